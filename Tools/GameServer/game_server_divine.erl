%% The divine draw of the serve mode: a role's blessings (divine_count in
%% the record, none for a new role) grow by one at the first draw of a day,
%% the day counted on the client's clock at UTC+8 as the client dates it
%% (divine_day in the record), and the draw's award (the award text the
%% rules' divine_award names, whose goods the award window shows) goes into
%% the record with it and is pushed, so the header and the bags follow. A
%% second draw the same day, or one whose goods the bags cannot hold, is
%% refused and changes nothing.
-module(game_server_divine).
-export([action/3]).

-import(game_server_rules, [status/2]).
-import(game_server_actions, [update/2, client_time/2]).

-define(UTC8, 8 * 3600).
-define(AWARD, 129864).

action(divine_draw, _Pairs, St = #{tables := T}) ->
    Day = (client_time(erlang:system_time(second), St) + ?UTC8) div 86400,
    Prizes = case game_server_tables:award_text(T, maps:get(divine_award, maps:get(config, St, #{}), ?AWARD)) of
                 none -> [];
                 P -> P
             end,
    {Count, Gains, R2} = update(St, fun(R) ->
        maps:get(divine_day, R, none) =/= Day orelse throw({refuse, status(St, divine_drawn), "today's blessing is drawn"}),
        N = maps:get(divine_count, R, 0) + 1,
        {G, R1} = game_server_actions:grant(Prizes, R#{divine_count => N, divine_day => Day}, St),
        {{N, G, R1}, R1}
    end),
    io:format("DIVINE drawn, ~p blessings, ~b goods given~n", [Count, length(Prizes)]),
    {ok, #{amount => Count, gain => 1}, game_server_actions:gain_pushes(Gains, R2), St}.
