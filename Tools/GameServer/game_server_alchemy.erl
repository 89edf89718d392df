%% The alchemy of the serve mode: gems become money.
%%
%% The record keeps alchemy_uses => the uses made since the role's last
%% login (the login sets it back to 0, game_server_actions:enter), which is
%% the count the client prices its page from: it starts at 0 when the game
%% signs in and adds every use the server answers. A request of Count uses
%% (1 to 10) is priced and paid as the page shows it, with n the uses made
%% and d the alchemy discount of the role's VIP level:
%%   use i costs max(((n + i) div 2) * 2 - d, 0) gems,
%%   use i gives ((n + i) * 500 + 10000 + level * 50) * its multiplier money,
%% the multipliers taken in turn from alchemy_multipliers by the use's
%% number since the login. Too few gems refuse the whole request and change
%% nothing. The reply is the multipliers, one per use, in order.
-module(game_server_alchemy).
-export([action/3, price/3, gain/3]).

-import(game_server_rules, [status/2]).
-import(game_server_actions, [update/2, need_int/3, spend/4, currency_pushes/2, level/2]).

%% The VIP sample's privilege (0-based) that holds the alchemy discount.
-define(DISCOUNT_PRIVILEGE, 10).
-define(MAX_USES, 10).

action(alchemy_use, Pairs, St = #{uid := Uid, tables := T, config := C}) ->
    Count = need_int(Pairs, 'AlchemyCountKey', St),
    Count >= 1 andalso Count =< ?MAX_USES orelse
        throw({refuse, status(St, no_alchemy), io_lib:format("~b alchemy uses asked", [Count])}),
    Multipliers = case maps:get(alchemy_multipliers, C, [1]) of
                      [_ | _] = List -> List;
                      _ -> [1]
                  end,
    {Results, Paid, Gained, R2} = update(St, fun(R) ->
        N = maps:get(alchemy_uses, R, 0),
        Discount = discount(R, T),
        Level = level(R, {player, T}),
        Uses = lists:seq(N, N + Count - 1),
        Price = lists:sum([price(U, 0, Discount) || U <- Uses]),
        Paid = spend(2, Price, R, St),
        Ms = [lists:nth(U rem length(Multipliers) + 1, Multipliers) || U <- Uses],
        Gain = lists:sum([gain(U, Level, M) || {U, M} <- lists:zip(Uses, Ms)]),
        R1 = Paid#{money => maps:get(money, Paid) + Gain, alchemy_uses => N + Count},
        {{Ms, Price, Gain, R1}, R1}
    end),
    io:format("ALCHEMY ~s ~b uses for ~b gems, ~b money~n", [Uid, Count, Paid, Gained]),
    {ok, #{results => Results}, currency_pushes([money, gems], R2), St};
action(alchemy_use, _, St) ->
    throw({refuse, status(St, no_alchemy), "no role"}).

%% The gems of the use numbered N (0 for the first since the login).
price(N, I, Discount) -> max(((N + I) div 2) * 2 - Discount, 0).

%% The money of the use numbered N at a player level, times its multiplier.
gain(N, Level, Multiplier) -> (N * 500 + 10000 + Level * 50) * Multiplier.

discount(R, T) ->
    case level(R, {vip, T}) of
        V when V < 1 -> 0;
        V -> case game_server_tables:vip(T, V) of
                 #{privileges := Ps} when length(Ps) > ?DISCOUNT_PRIVILEGE -> lists:nth(?DISCOUNT_PRIVILEGE + 1, Ps);
                 _ -> 0
             end
    end.
