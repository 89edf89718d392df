%% The hero roads of the serve mode. A card group whose road row (int_pair.rec)
%% names a stage of the hero road kind has a road for a role that holds one
%% of its cards: every card of the group held opens one more of the stage's
%% missions (up to all of them), and the missions of the stage the role has
%% cleared, in order, are the road's progress. Nothing else is kept: the
%% cards and the cleared missions are the record's own, so a road follows
%% the role's cards and battles. A road's fight spends one of the role's hero
%% road challenges (hero_challenges => N in the record, a new role's start
%% from the rules' hero_road_challenges, up to hero_road_challenges_max,
%% one point back every five minutes) and enters the road of its next mission
%% as a mission's start does; the client then plays that road.
-module(game_server_hero_roads).
-export([action/3, roads/2, challenges/2]).

-import(game_server_rules, [arg_int/3, arg_text/3, status/2]).
-import(game_server_actions, [record/1, update/2]).

-define(HERO_ROAD_KIND, 101).
-define(POINT_MS, 300000).

%% The role's roads as the client reads them: [{group, {collected, progress}}].
action(hero_road_list, _Pairs, St) ->
    {ok, #{roads => roads(record(St), St)}, [], St};

%% A road's fight, named by its group: refused when the role has no such
%% road, no stage of it is open, or no challenge is left; otherwise one
%% challenge is spent and the road of the stage's mission is entered.
action(hero_road_start, Pairs, St = #{tables := T}) ->
    Group = case arg_text(Pairs, 'IdKey', St) of
                {ok, G} -> to_int(G);
                _ -> throw({refuse, status(St, hero_road_unknown), "no road named"})
            end,
    update(St, fun(R) ->
        {Missions, Collected, Progress} =
            case lists:keyfind(Group, 1, road_states(R, St)) of
                false -> throw({refuse, status(St, hero_road_unknown), "no such road for the role"});
                Found -> element(2, Found)
            end,
        Progress < Collected orelse throw({refuse, status(St, hero_road_closed), "no stage of the road is open"}),
        Now = erlang:system_time(millisecond),
        {Left, _, At} = challenge_state(R, St, Now),
        Left >= 1 orelse throw({refuse, status(St, hero_road_no_challenge), "no challenge left"}),
        Id = lists:nth(Progress + 1, Missions),
        game_server_tables:mission(T, Id) =/= undefined
            orelse throw({refuse, status(St, no_mission), "the stage's mission is not in the mission table"}),
        %% A full count starts its next point's time at this spend.
        Since = case Left >= max_challenges(St) of true -> Now; false -> At end,
        R1 = R#{hero_challenges => Left - 1, hero_challenges_at => Since,
                current => #{mission => Id, step => 1, event => 0, cursor => 1, stars => 3, fought => false}},
        {ok, R1}
    end),
    {ok, #{}, [], St}.

roads(R, St) ->
    [{Group, {Collected, Progress}} || {Group, {_, Collected, Progress}} <- road_states(R, St)].

%% The challenges held now and the time since the last point came, as the
%% player's record tells them: one point comes back every five minutes up
%% to the maximum. A role that never spent one counts from its session's
%% login, as the client does from the elapsed time it is given.
challenges(R, St) ->
    {N, Elapsed, _} = challenge_state(R, St, erlang:system_time(millisecond)),
    {N, Elapsed}.

challenge_state(R, St = #{config := C}, Now) ->
    Max = max_challenges(St),
    N0 = maps:get(hero_challenges, R, maps:get(hero_road_challenges, C, 2)),
    At0 = maps:get(hero_challenges_at, R, maps:get(clock_at, St, Now)),
    case N0 >= Max of
        true -> {N0, 0, Now};
        false ->
            Gained = max(0, Now - At0) div ?POINT_MS,
            N = min(Max, N0 + Gained),
            At = At0 + Gained * ?POINT_MS,
            case N >= Max of
                true -> {N, 0, Now};
                false -> {N, Now - At, At}
            end
    end.

max_challenges(#{config := C}) -> maps:get(hero_road_challenges_max, C, 5).

%% {group, {missions, collected, progress}} of every road the role's cards
%% open, by group.
road_states(R, #{tables := T}) ->
    Rows = maps:get(hero_road_rows, T, #{}),
    Stages = game_server_tables:stages(T),
    Held = lists:foldl(fun(Card, Acc) ->
                               Group = maps:get(group, game_server_tables:card(T, maps:get(sid, Card)), 0),
                               maps:update_with(Group, fun(N) -> N + 1 end, 1, Acc)
                       end, #{}, maps:get(cards, R, [])),
    Cleared = [maps:get(id, M) || M <- maps:get(missions, R, [])],
    lists:sort(
      [{Group, {Missions, min(N, length(Missions)), progress(Missions, Cleared)}}
       || {Group, N} <- maps:to_list(Held),
          {ok, StageSid} <- [maps:find(Group, Rows)],
          #{kind := ?HERO_ROAD_KIND, missions := Missions} <- [maps:get(StageSid, Stages, #{})],
          Missions =/= []]).

%% The stage's missions cleared in a row from its first.
progress(Missions, Cleared) ->
    length(lists:takewhile(fun(M) -> lists:member(M, Cleared) end, Missions)).

to_int(V) when is_integer(V) -> V;
to_int(V) when is_binary(V) -> binary_to_integer(string:trim(V));
to_int(V) when is_list(V) -> list_to_integer(string:trim(V)).
