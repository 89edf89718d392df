%% The serve mode's practice runs: a road of the special chapter (kind 502)
%% is timed from its first event to its end, and the end's answer carries
%% the role's best time of the mission before this run and this run's time,
%% in whole seconds on the server's clock; a lower time is the new best.
%% Every road's event goes through here: the road's own event answer
%% (game_server_actions' mission_event) is given as it is, and only a
%% special chapter's end adds the practice pair. Called by
%% game_server_features:action/3 under game_server_actions' catch.
%%
%% Where the state lives: the role's record keeps practice_run =>
%% {Mission, StartedMs}, the run under way, and practice_best =>
%% [{Mission, Seconds}], the best time of each mission run to its end.
-module(game_server_practice).
-export([action/3]).

-import(game_server_actions, [record/1, update/2]).

-define(SPECIAL_CHAPTER, 502).
%% The end's sub-event kind.
-define(END_KIND, 5).

action(practice_event, Pairs, St = #{tables := T}) ->
    Cur = maps:get(current, record(St), #{}),
    Id = maps:get(mission, Cur, 0),
    Special = Id =/= 0 andalso chapter_kind(T, Id) =:= ?SPECIAL_CHAPTER,
    Special andalso maps:get(event, Cur, 0) =:= 0 andalso maps:get(cursor, Cur, 1) =:= 1
        andalso begin
                    Now = erlang:system_time(millisecond),
                    update(St, fun(R) -> {ok, R#{practice_run => {Id, Now}}} end)
                end,
    End = Special andalso sub_kind(Cur, T) =:= ?END_KIND,
    case game_server_actions:act(mission_event, Pairs, St) of
        {ok, Binds, Pushes, St2} when End -> {ok, Binds#{practice => finish(Id, St2)}, Pushes, St2};
        Other -> Other
    end.

%% The run's time against the best before it; the best becomes the lower.
%% A first run has no best before it: the run's own time stands for it.
finish(Id, St) ->
    Now = erlang:system_time(millisecond),
    update(St, fun(R) ->
        Seconds = case maps:get(practice_run, R, none) of
                      {Id, Started} -> max(0, (Now - Started) div 1000);
                      _ -> 0
                  end,
        Bests = maps:get(practice_best, R, []),
        Before = proplists:get_value(Id, Bests, Seconds),
        io:format("PRACTICE mission ~b best ~b run ~b~n", [Id, Before, Seconds]),
        {{Before, Seconds},
         maps:remove(practice_run, R#{practice_best => lists:keystore(Id, 1, Bests, {Id, min(Before, Seconds)})})}
    end).

chapter_kind(T, Id) ->
    case game_server_tables:mission(T, Id) of
        undefined -> 0;
        M -> case maps:get(maps:get(chapter, M), game_server_tables:stages(T), undefined) of
                 #{kind := Kind} -> Kind;
                 _ -> 0
             end
    end.

%% The kind of the sub-event the road stands at, as the road's event
%% answer finds it: the current event's sub-event at the cursor.
sub_kind(Cur, T) ->
    Events = case game_server_tables:mission(T, maps:get(mission, Cur)) of
                 undefined -> [];
                 M -> [lists:nthtail(3, tuple_to_list(P)) || P <- maps:get(points, M), tuple_size(P) >= 3]
             end,
    Event = maps:get(event, Cur, 0) + 1,
    Subs = case Event =< length(Events) of
               true -> lists:nth(Event, Events);
               false -> []
           end,
    Cursor = maps:get(cursor, Cur, 1),
    case Cursor =< length(Subs) of
        true -> maps:get(kind, game_server_tables:sub_event(T, lists:nth(Cursor, Subs)));
        false -> 0
    end.
