%% The serve mode's VIP gifts: a level's gift claimed once, and the gifts
%% claimed.
%% Called by game_server_actions:act/3 under its catch, so a throw here is
%% a refusal as there; a refused action leaves the record as it was.
-module(game_server_vip).
-export([action/3]).

-import(game_server_rules, [status/2]).
-import(game_server_actions, [gain_pushes/2, grant/3, level/2, need_int/3, record/1, update/2]).

%% A VIP level's gift, once, from that level on; the reply names the gift.
action(vip_gift, Pairs, St = #{tables := T}) ->
    Level = need_int(Pairs, 'LevelKey', St),
    Gift = case game_server_tables:vip(T, Level) of
               undefined -> throw({refuse, status(St, no_gift), "no such VIP level"});
               V -> V
           end,
    {Gains, R2} = update(St, fun(R) ->
        level(R, {vip, T}) >= Level orelse throw({refuse, status(St, vip_too_low), "below the VIP level"}),
        Claimed = maps:get(vip_claimed, R, []),
        lists:member(Level, Claimed) andalso throw({refuse, status(St, claimed), "claimed before"}),
        {G, R1} = grant(maps:get(gift, Gift), R#{vip_claimed => lists:sort([Level | Claimed])}, St),
        {{G, R1}, R1}
    end),
    {ok, #{gift => maps:get(id, Gift)}, gain_pushes(Gains, R2), St};

%% The VIP gifts the role has claimed, as the claim answers one: the gift
%% of the highest VIP level claimed; none claimed is refused.
action(vip_gift_list, _, St = #{tables := T}) ->
    Ids = [maps:get(id, V) || L <- lists:reverse(maps:get(vip_claimed, record(St), [])),
                              V <- [game_server_tables:vip(T, L)], V =/= undefined],
    Ids =/= [] orelse throw({refuse, status(St, vip_gift_none), "no VIP gift claimed"}),
    {ok, #{gift => hd(Ids)}, [], St}.
