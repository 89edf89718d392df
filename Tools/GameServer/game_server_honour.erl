%% The honour of the serve mode: a role's honour level and points
%% (honor_level => L, honor_points => P in the record; a role without them
%% holds the rules' honor_level and honor_points, level 3 with 40 points by
%% default). A rise costs the points the honour table (honor_level.rec)
%% names for the role's level; it is refused at the table's last level and
%% when the points do not reach the cost, and a refusal changes nothing.
-module(game_server_honour).
-export([action/3, honour/1, honour/2]).

-import(game_server_rules, [status/2]).
-import(game_server_actions, [record/1, update/2]).

action(honor_rise, _Pairs, St = #{tables := T}) ->
    Cost = update(St, fun(R) ->
        {Level, Points} = honour(R, St),
        Costs = maps:get(honor_costs, T, #{}),
        Cost = case maps:find(Level, Costs) of
                   {ok, C} -> C;
                   error -> throw({refuse, status(St, honor_unknown), "the role's honour level is not in the table"})
               end,
        maps:is_key(Level + 1, Costs) orelse throw({refuse, status(St, honor_max), "the honour is at its last level"}),
        Points >= Cost orelse throw({refuse, status(St, honor_short), "the honour points do not reach the cost"}),
        {Cost, R#{honor_level => Level + 1, honor_points => Points - Cost}}
    end),
    io:format("HONOUR risen for ~p~n", [Cost]),
    {ok, #{cost => Cost}, [], St}.

%% The role's {level, points}, for the player's record.
honour(St) -> honour(record(St), St).

honour(R, #{config := C}) ->
    {maps:get(honor_level, R, maps:get(honor_level, C, 3)), maps:get(honor_points, R, maps:get(honor_points, C, 40))};
honour(R, _) ->
    {maps:get(honor_level, R, 3), maps:get(honor_points, R, 40)}.
