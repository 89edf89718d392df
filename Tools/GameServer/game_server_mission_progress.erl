%% The serve mode's answer to a mission's details: where the road of the
%% mission in progress stands. The role's record keeps the mission in
%% progress (current => #{mission, event, cursor, ...}, written by the
%% start, the steps and the events in game_server_actions); a road entered
%% again asks for its mission's details before its scene loads, and finds
%% there, under the key -1, the event the road stands at (from 0) and the
%% next sub-event of that event (from 1), so its figure stands where the
%% player left it. A mission other than the one in progress, or none, has
%% no details. Called by game_server_features:action/3.
-module(game_server_mission_progress).
-export([action/3]).

-import(game_server_rules, [arg_int/3]).
-import(game_server_actions, [record/1]).

%% The key of the road's progress among the details; the other keys are
%% the road's boss ids, never negative.
-define(PROGRESS_KEY, -1).

action(mission_progress_detail, Pairs, St) ->
    Asked = case arg_int(Pairs, 'MissionKey', St) of
                {ok, M} -> M;
                _ -> 0
            end,
    Details = case maps:get(current, record(St), #{}) of
                  #{mission := Id, event := Event, cursor := Cursor} when Id =/= 0, Id =:= Asked ->
                      [{?PROGRESS_KEY, Event, Cursor}];
                  _ -> []
              end,
    {ok, #{details => Details}, [], St}.
