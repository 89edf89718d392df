%% The divine draw of the serve mode: a role's blessings (divine_count in
%% the record, none for a new role) grow by one at the first draw of a day,
%% the day counted on the client's clock at UTC+8 as the client dates it
%% (divine_day in the record); a second draw the same day is refused and
%% changes nothing.
-module(game_server_divine).
-export([action/3]).

-import(game_server_rules, [status/2]).
-import(game_server_actions, [update/2, client_time/2]).

-define(UTC8, 8 * 3600).

action(divine_draw, _Pairs, St) ->
    Day = (client_time(erlang:system_time(second), St) + ?UTC8) div 86400,
    Count = update(St, fun(R) ->
        maps:get(divine_day, R, none) =/= Day orelse throw({refuse, status(St, divine_drawn), "today's blessing is drawn"}),
        N = maps:get(divine_count, R, 0) + 1,
        {N, R#{divine_count => N, divine_day => Day}}
    end),
    io:format("DIVINE drawn, ~p blessings~n", [Count]),
    {ok, #{amount => Count, gain => 1}, [], St}.
