%% The serve mode's shops: the fixed shops, the level shop, the guild's
%% exchanges and the rotating shops with their renewals.
%% Called by game_server_actions:act/3 under its catch, so a throw here is
%% a refusal as there; a refused action leaves the record as it was.
-module(game_server_shops).
-export([action/3]).

-import(game_server_rules, [lit/2, status/2]).
-import(game_server_actions, [currency_pushes/1, currency_pushes/2, find/4, gain_pushes/2, grant/3, item_pairs/1, need_int/3, need_text/3, pick_goods/3, record/1, replace/4, spend/4, take_props/3, turn/1, update/2]).

%% The exchange table's category of the guild's exchanges.
-define(GUILD_EXCHANGES, 8).
%% The prop a rotating shop's renewal takes before it costs gems.
-define(REFRESH_TOKEN, 71131).
%% The level shop's goods are those of this shop kind.
-define(LEVEL_SHOP, 2).

%% --- the shops -----------------------------------------------------------------------

%% A purchase spends its price and puts the goods in the bag; not enough
%% money or a full bag is refused and changes nothing.
action(shop_buy, Pairs, St = #{tables := T}) ->
    GoodsId = need_int(Pairs, 'GoodsKey', St),
    Count = need_int(Pairs, 'CountKey', St),
    Count >= 1 orelse throw({refuse, status(St, bad_count), "a count below 1"}),
    Goods = case game_server_tables:goods(T, GoodsId) of
                undefined -> throw({refuse, status(St, no_goods), "no such goods"});
                G -> G
            end,
    {Items, R2} = update(St, fun(R) ->
        Bought = proplists:get_value(GoodsId, maps:get(bought, R, []), 0),
        Limit = maps:get(limit, Goods),
        (Limit =:= 0 orelse Bought + Count =< Limit) orelse throw({refuse, status(St, limit_reached), "over the goods' limit"}),
        R1 = spend(maps:get(cost_type, Goods), maps:get(price, Goods) * Count, R, St),
        Prize = {maps:get(type, Goods), maps:get(sid, Goods), maps:get(count, Goods) * Count},
        {Gains, R3} = grant([Prize], R1, St),
        R4 = R3#{bought => lists:keystore(GoodsId, 1, maps:get(bought, R3, []), {GoodsId, Bought + Count})},
        {{item_pairs(Gains), R4}, R4}
    end),
    %% Goods paid in merit push the merit left, as the currencies are.
    Merit = case maps:get(cost_type, Goods) of
                4 -> [{push, 'GameEventPush', [{'AwardMeritName', maps:get(merit, R2, 0)}]}];
                _ -> []
            end,
    {ok, #{items => list_to_tuple(Items)}, currency_pushes(R2) ++ Merit, St};

%% A guild exchange (the exchange table's category 8) taken by a member, as
%% many times as asked, up to its limit for him: its costs paid (guild
%% contribution, cost type 11, or money and gems), its item granted; the
%% member's record keeps the times under his guild's exchanged. The guild's
%% exchange counts are those times.
action(guild_exchange, Pairs, St = #{tables := T}) ->
    Id = need_int(Pairs, 'IdKey', St),
    N = need_int(Pairs, 'GuildCountKey', St),
    N >= 1 orelse throw({refuse, status(St, bad_count), "a count below 1"}),
    Offer = case game_server_tables:exchange(T, Id) of
                O = #{category := ?GUILD_EXCHANGES} -> O;
                _ -> throw({refuse, status(St, no_exchange), "no such guild exchange"})
            end,
    {Items, R2} = update(St, fun(R) ->
        M = game_server_guilds:membership(R, St),
        Taken = proplists:get_value(Id, maps:get(exchanged, M, []), 0),
        Limit = maps:get(limit, Offer),
        (Limit < 1 orelse Taken + N =< Limit) orelse throw({refuse, status(St, limit_reached), "the exchange's limit"}),
        R1 = lists:foldl(fun({Type, _, Num}, Acc) -> spend(Type, Num * N, Acc, St) end, R, maps:get(costs, Offer)),
        M1 = maps:get(guild, R1),
        R3 = R1#{guild => M1#{exchanged => lists:keystore(Id, 1, maps:get(exchanged, M1, []), {Id, Taken + N})}},
        {Gains, R4} = grant([{maps:get(kind, Offer), maps:get(sid, Offer), N}], R3, St),
        {{item_pairs(Gains), R4}, R4}
    end),
    io:format("GUILD exchange ~b x~b~n", [Id, N]),
    {ok, #{items => list_to_tuple(Items)}, currency_pushes(R2), St};
action(guild_exchange_counts, _, St) ->
    R = record(St),
    M = game_server_guilds:membership(R, St),
    {ok, #{counts => [{Id, Times} || {Id, Times} <- maps:get(exchanged, M, [])]}, [], St};

%% The plain shops' bought counts: one {goods id, count, 0} each, which the
%% client reads as a pair or as the general shop's triple.
%% The activity points shop's goods the role bought none of follow with
%% 0, so that its list keeps every goods on offer.
action(shop_list, _, St = #{tables := T}) ->
    R = record(St),
    Bought = maps:get(bought, R, []),
    {ok, #{bought => list_to_tuple([{Id, N, 0} || {Id, N} <- Bought] ++ game_server_points_shop:unbought(T, Bought)),
           merit => maps:get(merit, R, 0)}, [], St};

%% The level shop: its goods (those of shop kind 2, by id), what the player
%% bought of them, the day's renewals and the next renewal's price.
action(level_shop, _, St = #{tables := T, config := C}) ->
    R = record(St),
    Ids = [maps:get(id, G) || G <- game_server_tables:goods_of_shop(T, ?LEVEL_SHOP)],
    Renewals = maps:get(renewals, R, 0),
    Prices = maps:get(level_shop_prices, C, [20]),
    {ok, #{goods => Ids, bought => [{Id, N} || {Id, N} <- maps:get(bought, R, []), lists:member(Id, Ids)],
           renewals => Renewals, price => lists:nth(min(Renewals + 1, length(Prices)), Prices)}, [], St};

%% A renewal of the level shop: the day's next price in gems is paid and the
%% goods' purchases count again; the reply is the shop as the level shop
%% command answers it.
action(level_shop_refresh, Pairs, St = #{tables := T, config := C}) ->
    Ids = [maps:get(id, G) || G <- game_server_tables:goods_of_shop(T, ?LEVEL_SHOP)],
    Prices = maps:get(level_shop_prices, C, [20]),
    R2 = update(St, fun(R) ->
        Renewals = maps:get(renewals, R, 0),
        R1 = spend(2, lists:nth(min(Renewals + 1, length(Prices)), Prices), R, St),
        Bought = [{Id, N} || {Id, N} <- maps:get(bought, R1, []), not lists:member(Id, Ids)],
        R3 = R1#{renewals => Renewals + 1, bought => Bought},
        {R3, R3}
    end),
    io:format("LEVEL SHOP renewed ~b~n", [maps:get(renewals, R2)]),
    {ok, Reply, _, _} = action(level_shop, Pairs, St),
    {ok, Reply, currency_pushes(R2), St};

%% --- the rotating shops -------------------------------------------------------------------

%% A rotating shop's goods on offer with what was bought of each since its
%% last renewal, and the marks: the renewals done and the goods' count.
action(rshop_info, Pairs, St) ->
    Shop = rotating_shop(Pairs, St),
    R = ensure_offer(Shop, St),
    Offer = offer(Shop, R),
    {ok, #{info => {integer_to_list(maps:get(renewals, Offer)), integer_to_list(length(maps:get(goods, Offer))), offer_list(Offer)}},
     [], St};

action(rshop_refresh_count, Pairs, St) ->
    Shop = rotating_shop(Pairs, St),
    {ok, #{count => maps:get(renewals, offer(Shop, ensure_offer(Shop, St)))}, [], St};

%% A renewal spends the shop's number of refresh tokens (the table's
%% number of the shop, 1 when it has none) when the player holds that many,
%% else the gems of the day's next renewal (the last price repeats); the
%% goods change and their purchases count again from none.
action(rshop_refresh, Pairs, St = #{tables := T}) ->
    Shop = rotating_shop(Pairs, St),
    ensure_offer(Shop, St),
    Tokens = case maps:get(numbers, game_server_tables:shop_refresh(T), []) of
                 Ns when length(Ns) > Shop -> max(1, lists:nth(Shop + 1, Ns));
                 _ -> 1
             end,
    R2 = update(St, fun(R) ->
        Offer = offer(Shop, R),
        Done = maps:get(renewals, Offer),
        R1 = case find(sid, ?REFRESH_TOKEN, maps:get(props, R), none) of
                 #{count := N} when N > Tokens -> R#{props => replace(sid, ?REFRESH_TOKEN, #{sid => ?REFRESH_TOKEN, count => N - Tokens}, maps:get(props, R))};
                 #{count := Tokens} -> R#{props => [P || P <- maps:get(props, R), maps:get(sid, P) =/= ?REFRESH_TOKEN]};
                 _ ->
                     Prices = lists:nth(Shop + 1, maps:get(prices, game_server_tables:shop_refresh(T))),
                     spend(2, lists:nth(min(Done + 1, length(Prices)), Prices), R, St)
             end,
        Turn = turn(Offer) + 1,
        R3 = set_offer(Shop, Offer#{renewals => Done + 1, turn => Turn, goods => pick_goods(Shop, Turn, St), bought => []}, R1),
        {R3, R3}
    end),
    {ok, #{goods => offer_list(offer(Shop, R2))}, currency_pushes([gems], R2), St};

%% A purchase of goods on offer, within its limit since the last renewal.
action(rshop_buy, Pairs, St = #{tables := T}) ->
    Shop = rotating_shop(Pairs, St),
    GoodsId = need_int(Pairs, 'GoodsKey', St),
    Count = need_int(Pairs, 'CountKey', St),
    Count >= 1 orelse throw({refuse, status(St, bad_count), "a count below 1"}),
    ensure_offer(Shop, St),
    {Gains, R2} = update(St, fun(R) ->
        Offer = offer(Shop, R),
        lists:member(GoodsId, maps:get(goods, Offer)) orelse throw({refuse, status(St, no_goods), "the goods are not on offer"}),
        Goods = game_server_tables:goods(T, GoodsId),
        Bought = proplists:get_value(GoodsId, maps:get(bought, Offer), 0),
        Limit = maps:get(limit, Goods),
        (Limit =:= 0 orelse Bought + Count =< Limit) orelse throw({refuse, status(St, limit_reached), "over the goods' limit since the renewal"}),
        R1 = spend_goods(Goods, Count, R, St),
        {G, R3} = grant([{maps:get(type, Goods), maps:get(sid, Goods), maps:get(count, Goods) * Count}], R1, St),
        R4 = set_offer(Shop, Offer#{bought => lists:keystore(GoodsId, 1, maps:get(bought, Offer), {GoodsId, Bought + Count})}, R3),
        {{G, R4}, R4}
    end),
    {ok, #{}, currency_pushes(R2) ++ gain_pushes([G || G = {item, _, _} <- Gains], R2), St}.

%% --- helpers -----------------------------------------------------------------

%% A rotating shop's goods cost their alternative price when they have one
%% (above 0), else their unit price; cost type 3 pays with the goods' cost
%% prop, which the role must hold enough of.
spend_goods(Goods = #{cost_type := 3}, Count, R, St) ->
    Sid = maps:get(cost_prop, Goods, 0),
    Amount = goods_price(Goods) * Count,
    Held = case find(sid, Sid, maps:get(props, R), none) of #{count := N} -> N; none -> 0 end,
    Held >= Amount orelse throw({refuse, status(St, no_props), io_lib:format("~b of prop ~b short", [Amount - Held, Sid])}),
    take_props(Sid, Amount, R);
spend_goods(Goods, Count, R, St) ->
    spend(maps:get(cost_type, Goods), goods_price(Goods) * Count, R, St).

goods_price(#{alt_price := A}) when A > 0 -> A;
goods_price(Goods) -> maps:get(price, Goods).

%% The shop's index (0..2) from the name the request gives.
rotating_shop(Pairs, St = #{lit := L}) ->
    Name = need_text(Pairs, 'ShopKey', St),
    case [I || I <- [0, 1, 2], lit(L, list_to_atom("RefreshShopName" ++ integer_to_list(I))) =:= Name] of
        [I] -> I;
        [] -> throw({refuse, status(St, no_shop), "no such shop"})
    end.

offer(Shop, R) -> maps:get(Shop, maps:get(rotating, R, #{}), #{renewals => 0, goods => [], bought => []}).

set_offer(Shop, Offer, R) -> R#{rotating => (maps:get(rotating, R, #{}))#{Shop => Offer}}.

%% The record with the shop's first goods on offer, set at its first visit.
ensure_offer(Shop, St) ->
    update(St, fun(R) ->
        case maps:is_key(Shop, maps:get(rotating, R, #{})) of
            true -> {R, R};
            false ->
                Offer = #{renewals => 0, turn => 0, goods => pick_goods(Shop, 0, St), bought => [],
                          renewed_at => erlang:system_time(second)},
                R1 = set_offer(Shop, Offer, R), {R1, R1}
        end
    end).

offer_list(Offer) ->
    [{G, proplists:get_value(G, maps:get(bought, Offer), 0)} || G <- maps:get(goods, Offer)].
