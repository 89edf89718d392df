%% The serve mode's stamina: the day's timed claims, the stamina
%% purchases and the request that settles the stamina regained.
%% Called by game_server_actions:act/3 under its catch, so a throw here is
%% a refusal as there; a refused action leaves the record as it was.
-module(game_server_stamina).
-export([action/3, next_point/3]).


-import(game_server_rules, [status/2]).
-import(game_server_actions, [client_time/2, currency_pushes/2, gain_pushes/2, grant/3, now_ms/0, record/1, regen/2, spend/4, stamina_gain/2, stamina_pushes/2, update/2]).

%% The timed claims: each day's windows (seconds of the day on the role's
%% clock) and what a claim inside one grants. The window is the one the
%% role's clock stands in, else the next one, as [number, start, end,
%% claims made in it]; a claim outside every window, or a second one in the
%% same window, is refused and grants nothing.
action(timed_claim_info, _, St = #{config := C}) ->
    {N, Start, End, _} = timed_window(maps:get(timed_claims, C, []), client_time(erlang:system_time(second), St)),
    Claims = case Start > 0 andalso maps:get(timed_claimed, record(St), 0) =:= Start of
                 true -> 1;
                 false -> 0
             end,
    {ok, #{window => [N, Start, End, Claims]}, [], St};

action(timed_claim, _, St = #{config := C}) ->
    Now = client_time(erlang:system_time(second), St),
    {_, Start, End, Prizes} = timed_window(maps:get(timed_claims, C, []), Now),
    Start < Now andalso Now < End orelse throw({refuse, status(St, not_open), "no claim window is open"}),
    {Gains, R} = update(St, fun(R0) ->
        maps:get(timed_claimed, R0, 0) =/= Start orelse throw({refuse, status(St, limit_reached), "claimed in this window"}),
        {G, R1} = grant(Prizes, R0#{timed_claimed => Start}, St),
        {{G, R1}, R1}
    end),
    {ok, #{}, gain_pushes(Gains, R) ++ stamina_gain(Gains, R), St};

%% A stamina purchase: four a day, priced from the first entry of the
%% price list on; the stamina bought is the role's maximum.
action(stamina_buy, _, St) ->
    Costs = [5, 5, 5, 5, 10, 10, 20, 20, 40, 40],
    Now = now_ms(),
    {Gain, R2} = update(St, fun(R0) ->
        R = regen(R0, Now),
        Bought = maps:get(stamina_bought, R, 0),
        %% The server's VIP records keep no privileges: above VIP 0 the
        %% client's limit is the one shown, and this one stays at four.
        Bought < 4 orelse throw({refuse, status(St, limit_reached), "no stamina purchases left today"}),
        R1 = spend(2, lists:nth(min(Bought + 1, length(Costs)), Costs), R, St),
        Max = maps:get(stamina_max, R1, 60),
        R3 = R1#{stamina => maps:get(stamina, R1) + Max, stamina_bought => Bought + 1},
        {{Max, R3}, R3}
    end),
    {ok, #{stamina => Gain}, currency_pushes([gems], R2) ++ stamina_pushes(R2, Now), St};

%% The stamina request: the points regained since the stamina's clock
%% (one each 450 s, up to the role's maximum) are written into the record,
%% the clock moved on by the points counted, and the player's attributes
%% pushed with the stamina and the time waited toward the next point.
action(stamina_request, _, St) ->
    Now = now_ms(),
    R = update(St, fun(R0) -> R1 = regen(R0, Now), {R1, R1} end),
    {ok, #{}, stamina_pushes(R, Now), St}.

%% --- helpers -----------------------------------------------------------------

%% When the role's next stamina point comes, on the role's clock (ms), from
%% a record whose stamina has grown to Now (this server's clock, ms), with
%% RoleNow the role's clock at that moment; 0 while the stamina is full,
%% when no point is coming.
next_point(R, Now, RoleNow) ->
    case maps:get(stamina, R) >= maps:get(stamina_max, R, 60) of
        true -> 0;
        false -> RoleNow + maps:get(stamina_at, R) + game_server_actions:stamina_point_ms() - Now
    end.

%% A moment of this server's clock (seconds) on the client's clock, which
%% the player's data set and which has run on since. Worked in milliseconds
%% and rounded down once: the clocks' offset is no whole second, and div
%% rounds a negative one toward zero, a second late.
%% The timed claim window of the day the second falls in that holds it or
%% comes next (the next day's first once the day's last has ended):
%% {number (1-based), start, end, prizes}; none at all is {0, 0, 0, []}.
timed_window([], _) -> {0, 0, 0, []};
timed_window(Windows, Now) ->
    Day = Now div 86400 * 86400,
    Numbered = lists:zip(lists:seq(1, length(Windows)), Windows),
    Today = [{N, Day + S, Day + E, P} || {N, {S, E, P}} <- Numbered],
    case [W || W = {_, _, E, _} <- Today, Now < E] of
        [W | _] -> W;
        [] -> {1, S1, E1, P1} = hd(Today), {1, S1 + 86400, E1 + 86400, P1}
    end.
