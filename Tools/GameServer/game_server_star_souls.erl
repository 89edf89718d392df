%% The serve mode's star souls: worn and taken off, broken down, hunted,
%% collected and fed, and the items broken down or sold with them; and both
%% storages with their number of places, so that a hunt knows the room it has.
%% Called by game_server_actions:act/3 under its catch, so a throw here is
%% a refusal as there; a refused action leaves the record as it was.
-module(game_server_star_souls).
-export([action/3, soul_record/1]).

-import(game_server_rules, [arg/3, lit/2, status/2]).
-import(game_server_actions, [record/1, client/1, currency_pushes/1, currency_pushes/2, find/4, gain_pushes/2, grant/3, level/2, need_int/3, need_text/3, new_uid/2, replace/4, spend/4, update/2, worn_souls/1]).

%% The props a card broken down yields, in the order of its sample's values.
-define(RESOLVE_PROPS, [71150, 71151, 71232]).
%% The strengthening stone pieces of equipment break down into.
-define(EQUIP_STONE, 71196).

%% Both storages' places, bound for the storage query's patterns: the
%% record's own, else the rules', else 50, the rule the hunts and the
%% collect count their room by.
action(star_soul_storage, _, St = #{config := C}) ->
    R = record(St),
    {ok, #{bag_places => places(star_soul_places, R, C), held_places => places(star_soul_held_places, R, C)}, [], St};

%% A held star soul goes into a card's open slot (a slot opens at its player
%% level): off any card that wore it, and the slot's old one comes off.
action(star_soul_equip, Pairs, St = #{tables := T}) ->
    CardUid = need_text(Pairs, 'StarSoulCardKey', St),
    Slot = need_int(Pairs, 'StarSoulSlotKey', St),
    Soul = need_text(Pairs, 'StarSoulIdKey', St),
    update(St, fun(R) ->
        Opens = maps:get(slots, game_server_tables:hunt(T), []),
        (Slot >= 1 andalso Slot =< length(Opens)) orelse throw({refuse, status(St, no_slot), "no such slot"}),
        level(R, {player, T}) >= lists:nth(Slot, Opens) orelse throw({refuse, status(St, slot_locked), "the slot is not open yet"}),
        find(uid, CardUid, maps:get(cards, R), {refuse, status(St, no_card), "no such card"}),
        find(uid, Soul, maps:get(star_souls, R, []), {refuse, status(St, no_star_soul), "no such star soul"}),
        Cards = [C#{souls => [{S, U} || {S, U} <- maps:get(souls, C, []), U =/= Soul]} || C <- maps:get(cards, R)],
        Card = find(uid, CardUid, Cards, none),
        Card2 = Card#{souls => lists:keysort(1, [{Slot, Soul} | [{S, U} || {S, U} <- maps:get(souls, Card), S =/= Slot]])},
        {ok, worn_souls(R#{cards => replace(uid, CardUid, Card2, Cards)})}
    end),
    {ok, #{data => {client(CardUid), integer_to_list(Slot), client(Soul)}}, [], St};

action(star_soul_unequip, Pairs, St) ->
    CardUid = need_text(Pairs, 'StarSoulCardKey', St),
    Slot = need_int(Pairs, 'StarSoulSlotKey', St),
    Soul = update(St, fun(R) ->
        Card = find(uid, CardUid, maps:get(cards, R), {refuse, status(St, no_card), "no such card"}),
        case lists:keyfind(Slot, 1, maps:get(souls, Card, [])) of
            {Slot, U} ->
                Card2 = Card#{souls => lists:keydelete(Slot, 1, maps:get(souls, Card))},
                {U, worn_souls(R#{cards => replace(uid, CardUid, Card2, maps:get(cards, R))})};
            false -> throw({refuse, status(St, no_star_soul), "the slot is empty"})
        end
    end),
    {ok, #{data => {client(CardUid), integer_to_list(Slot), client(Soul)}}, [], St};

%% Stored star souls that no card wears become experience of the hunt's
%% pool: each its resolve value and half its own experience.
action(star_soul_resolve, Pairs, St = #{config := C, lit := L}) ->
    Ids = soul_ids(need_text(Pairs, 'StarSoulIdKey', St)),
    Gained = update(St, fun(R) ->
        Souls = loose_souls(Ids, R, St),
        G = lists:sum([maps:get(star_soul_resolve_exp, C, 100) + maps:get(exp, S, 0) div 2 || S <- Souls]),
        Hunt = maps:get(star_soul_hunt, R),
        {G, R#{star_souls => maps:get(star_souls, R) -- Souls, star_soul_hunt => Hunt#{exp => maps:get(exp, Hunt) + G}}}
    end),
    {ok, #{resolved => {binary_to_list(lit(L, 'StarSoulResolveKind1')), integer_to_list(Gained), list_to_tuple(client(Ids))}}, [], St};

%% Cards broken down ("card,<uid>,..."), all or none: each must be held,
%% not the main card nor in the team, wear nothing and have the resolve
%% yields of its sample (the sample's values times its breakthrough step
%% + 1 of the three resolve props); a card past step 0 also gives 7/10 of
%% its rule's cost of that step in money. The reply is the gains
%% {prop 1, prop 2, prop 3, money}. Pieces of equipment ("equip,<uid>,...")
%% break down the same way, all or none (resolve_equips), with the reply
%% {stones, money}.
action(item_resolve, Pairs, St = #{tables := T}) ->
    case need_text(Pairs, 'ResolveListKey', St) of
        <<"equip", Pieces/binary>> -> resolve_equips(sell_uids(Pieces), St, T);
        List -> resolve_cards(List, St, T)
    end;

%% The sell screen's list "card,<uid>,...;equip,<uid>,..." sells cards and
%% pieces of equipment; any other list names star souls.
action(item_sell, Pairs, St = #{tables := T}) ->
    case binary:split(need_text(Pairs, 'SellListKey', St), <<";">>) of
        [<<"card", Cards/binary>>, <<"equip", Equips/binary>>] -> sell_items(sell_uids(Cards), sell_uids(Equips), St, T);
        _ -> sell_star_souls(Pairs, St)
    end;

%% A hunt in mode 0 spends the money of the current hunter (hunt level 1
%% to 5) and may call the next hunter, else the first comes back; mode 1
%% spends the gems of a premium hunt and needs its VIP level. Both need the
%% hunt's player level, and the star soul found waits in the holding area
%% until it is collected. The request names its mode under the kind key;
%% one without it is refused. The reply names the hunt level after the hunt.
action(star_soul_hunt, Pairs, St) ->
    Mode = hunt_mode(Pairs, St),
    {Found, After, R2} = update(St, fun(R) ->
        Hunt = maps:get(star_soul_hunt, R),
        Level = maps:get(level, Hunt, 1),
        soul_room(R, St) >= 1 orelse throw({refuse, status(St, bag_full), "no room for a star soul"}),
        R1 = pay_hunts(Mode, 1, false, R, St),
        {[Soul], R3} = hunt_souls(1, R1, St),
        Next = case Mode of
                   0 -> next_hunter(Level, maps:get(uid, R), maps:get(uid, Soul));
                   1 -> Level
               end,
        R4 = R3#{star_soul_hunt => Hunt#{level => Next}},
        {{Soul, Next, R4}, R4}
    end),
    io:format("HUNT star soul ~b, hunt level ~b~n", [maps:get(sid, Found), After]),
    {ok, #{level => After, found => {soul_record(Found)}}, currency_pushes(R2), St};

%% The batch hunt: in mode 0 as many hunts as the money pays and the
%% holding area and the bag have room for, in mode 1 as many as the gems pay
%% and fit but never fewer than 2; each needs the batch VIP level of its
%% mode. The hunter stays the one the batch began with.
action(star_soul_hunt_batch, Pairs, St) ->
    Mode = hunt_mode(Pairs, St),
    {Souls, R2} = update(St, fun(R) ->
        Free = soul_room(R, St),
        Free >= 1 orelse throw({refuse, status(St, bag_full), "no room for a star soul"}),
        Count = case Mode of
                    0 -> min(maps:get(money, R) div max(1, hunt_cost(0, R, St)), Free);
                    1 -> max(min(maps:get(gems, R) div max(1, hunt_cost(1, R, St)), Free), 2)
                end,
        Count =< Free orelse throw({refuse, status(St, bag_full), "no room for the batch's star souls"}),
        R1 = pay_hunts(Mode, max(Count, 1), true, R, St),
        {Found, R3} = hunt_souls(Count, R1, St),
        {{Found, R3}, R3}
    end),
    io:format("HUNT batch of ~b star souls~n", [length(Souls)]),
    {ok, #{found => list_to_tuple([soul_record(S) || S <- Souls])}, currency_pushes(R2), St};

%% Collecting the holding area. The named star souls (a list the window
%% joins with ",") all move into the bag. With the player's setting (a
%% quality from 1 to 5; any other counts as 1) every held star soul below
%% that quality is released for star points, its quality times the points
%% of one, and the rest move into the bag. The bag must have room for all
%% that move; the reply is {points gained, released ids, kept ids}.
action(star_soul_collect, Pairs, St = #{config := C, tables := T}) ->
    Chosen = case arg(Pairs, 'StarSoulSelectionKey', St) of
                 {ok, _} -> {ids, soul_ids(need_text(Pairs, 'StarSoulSelectionKey', St))};
                 missing -> case need_int(Pairs, 'StarSoulSettingKey', St) of
                                Setting when Setting >= 1, Setting =< 5 -> {below, Setting};
                                _ -> {below, 1}
                            end
             end,
    {Points, Released, Kept} = update(St, fun(R) ->
        Held = maps:get(star_souls_held, R, []),
        {Free, Kept} = case Chosen of
                           {ids, Ids} ->
                               {[], [find(uid, Id, Held, {refuse, status(St, no_star_soul), "no such star soul held"}) || Id <- Ids]};
                           {below, Least} ->
                               lists:partition(fun(S) -> game_server_tables:star_soul_quality(T, maps:get(sid, S)) < Least end, Held)
                       end,
        Bag = maps:get(star_souls, R, []),
        length(Bag) + length(Kept) =< places(star_soul_places, R, C)
            orelse throw({refuse, status(St, bag_full), "the star-soul bag has no room"}),
        P = lists:sum([maps:get(star_soul_points, C, 10) * game_server_tables:star_soul_quality(T, maps:get(sid, S)) || S <- Free]),
        Hunt = maps:get(star_soul_hunt, R),
        R1 = R#{star_souls_held => Held -- (Free ++ Kept), star_souls => Bag ++ Kept,
                star_soul_hunt => Hunt#{points => maps:get(points, Hunt, 0) + P}},
        {{P, Free, Kept}, R1}
    end),
    io:format("COLLECT ~b star souls kept, ~b released~n", [length(Kept), length(Released)]),
    Ids = fun(L) -> list_to_tuple([client(maps:get(uid, S)) || S <- L]) end,
    {ok, #{collected => {Points, Ids(Released), Ids(Kept)}}, [], St};

%% Feeding a stored star soul experience out of the hunt's pool: the pool
%% must hold that much, and the experience (a decimal text, 64-bit) must be
%% above 0.
action(star_soul_feed, Pairs, St) ->
    Id = need_text(Pairs, 'StarSoulIdKey', St),
    Exp = need_int(Pairs, 'StarSoulExpKey', St),
    (Exp >= 1 andalso Exp < 1 bsl 63) orelse throw({refuse, status(St, bad_count), "experience below 1 or beyond 64 bits"}),
    update(St, fun(R) ->
        Soul = find(uid, Id, maps:get(star_souls, R, []), {refuse, status(St, no_star_soul), "no such star soul"}),
        Hunt = maps:get(star_soul_hunt, R),
        Pool = maps:get(exp, Hunt, 0),
        Pool >= Exp orelse throw({refuse, status(St, no_soul_exp), io_lib:format("the pool is ~b short", [Exp - Pool])}),
        Fed = Soul#{exp => maps:get(exp, Soul, 0) + Exp},
        R1 = R#{star_souls => replace(uid, Id, Fed, maps:get(star_souls, R)), star_soul_hunt => Hunt#{exp => Pool - Exp}},
        {ok, R1}
    end),
    {ok, #{data => {client(Id), integer_to_list(Exp)}}, [], St};

%% The bag's locks as the player ticked them: "uid,1;uid,0", each star soul
%% kept (its state's bit 2 set) or let go; every one named must be held,
%% and a mark is 0 or 1, else nothing changes.
action(star_soul_marks, Pairs, St) ->
    Marks = soul_marks(need_text(Pairs, 'StarSoulMarkKey', St), St),
    update(St, fun(R) ->
        Souls = lists:foldl(fun({Id, Keep}, Acc) ->
            S = find(uid, Id, Acc, {refuse, status(St, no_star_soul), "no such star soul"}),
            State = case Keep of true -> maps:get(state, S, 0) bor 2; false -> maps:get(state, S, 0) band (bnot 2) end,
            replace(uid, Id, S#{state => State}, Acc)
        end, maps:get(star_souls, R, []), Marks),
        {ok, R#{star_souls => Souls}}
    end),
    io:format("STAR SOUL marks ~s~n", [string:join([binary_to_list(I) ++ case K of true -> " kept"; false -> " free" end || {I, K} <- Marks], ", ")]),
    {ok, #{}, [], St}.

%% --- helpers -----------------------------------------------------------------

%% The marks of a text "uid,1;uid,0" (at least one; a mark is 0 or 1).
soul_marks(Text, St) ->
    Bad = fun(Why) -> throw({refuse, status(St, bad_count), Why}) end,
    Marks = [case binary:split(P, <<",">>) of
                 [Id, <<"1">>] when Id =/= <<>> -> {Id, true};
                 [Id, <<"0">>] when Id =/= <<>> -> {Id, false};
                 _ -> Bad("a mark that is not \"uid,0\" or \"uid,1\"")
             end || P <- binary:split(Text, <<";">>, [global]), P =/= <<>>],
    Marks =/= [] orelse Bad("no marks"),
    Marks.

%% The star-soul ids of a list the window joins with ",".
soul_ids(Text) ->
    case lists:usort([I || I <- binary:split(Text, <<",">>, [global]), I =/= <<>>]) of
        [] -> throw({refuse, "nothing_selected", "no star souls named"});
        Ids -> Ids
    end.

%% The named star souls, each held and worn by no card.
loose_souls(Ids, R, St) ->
    [case find(uid, Id, maps:get(star_souls, R, []), {refuse, status(St, no_star_soul), "no such star soul"}) of
         S -> maps:get(state, S, 0) band 1 =:= 0 orelse throw({refuse, status(St, star_soul_worn), "a card wears the star soul"}), S
     end || Id <- Ids].

%% A star soul as a card's record carries it: its id, sample, experience, state.
soul_record(S) -> {client(maps:get(uid, S)), maps:get(sid, S), integer_to_list(maps:get(exp, S, 0)), maps:get(state, S, 0)}.

%% Stored star souls that no card wears are sold for money; the reply is the
%% amount.
sell_star_souls(Pairs, St = #{config := C}) ->
    Ids = soul_ids(need_text(Pairs, 'SellListKey', St)),
    {Amount, R2} = update(St, fun(R) ->
        Souls = loose_souls(Ids, R, St),
        A = maps:get(star_soul_price, C, 100) * length(Souls),
        R1 = R#{star_souls => maps:get(star_souls, R) -- Souls, money => maps:get(money, R) + A},
        {{A, R1}, R1}
    end),
    {ok, #{amount => integer_to_list(Amount)}, currency_pushes([money], R2), St}.

%% The resolve list "card,<uid>,..." breaks cards down.
resolve_cards(List, St, T) ->
    Uids = case List of
               <<"card", Rest/binary>> -> sell_uids(Rest);
               _ -> throw({refuse, "nothing_to_resolve", "not a card list"})
           end,
    Uids =/= [] orelse throw({refuse, "nothing_to_resolve", "no cards named"}),
    length(lists:usort(Uids)) =:= length(Uids) orelse throw({refuse, "cannot_resolve", "a card named twice"}),
    Bad = fun(Why) -> throw({refuse, "cannot_resolve", Why}) end,
    {Gains, Granted, R2} = update(St, fun(R) ->
        Team = maps:get(team, R, []) ++ maps:get(team_subs, R, []),
        Cards = [find(uid, U, maps:get(cards, R), {refuse, status(St, no_card), "no such card"}) || U <- Uids],
        [Bad("the main card") || U <- Uids, U =:= maps:get(main_card, R, none)],
        [Bad("a card of the team") || U <- Uids, lists:member(U, Team)],
        [Bad("a card wearing equipment") || C <- Cards, maps:get(equips, C, []) =/= []],
        Yields = [resolve_yield(C, T) || C <- Cards],
        [Bad("a card without resolve yields") || none <- Yields],
        G = lists:foldl(fun({A, B, Cx, M}, {A0, B0, C0, M0}) -> {A0 + A, B0 + B, C0 + Cx, M0 + M} end, {0, 0, 0, 0}, Yields),
        {P1, P2, P3, Money} = G,
        Prizes = [{3, Sid, N} || {Sid, N} <- lists:zip(?RESOLVE_PROPS, [P1, P2, P3]), N > 0] ++ [{1, 0, Money} || Money > 0],
        R0 = R#{cards => [C || C <- maps:get(cards, R), not lists:member(maps:get(uid, C), Uids)]},
        {Gained, R1} = grant(Prizes, R0, St),
        {{G, Gained, R1}, R1}
    end),
    io:format("RESOLVE ~b cards for ~p~n", [length(Uids), Gains]),
    {P1, P2, P3, Money} = Gains,
    {ok, #{gains => {P1, P2, P3, Money}},
     [{push, 'StorageChangePush', [{'StorageRemoveKey', {{"card", client(Uids)}}}]}] ++ gain_pushes(Granted, R2), St}.

%% The resolve list "equip,<uid>,..." breaks pieces of equipment down into
%% the strengthening stones and money of each sample's dismantling record
%% at the piece's evolution value. Worn, locked and strengthened pieces and
%% pieces without a record are refused, and nothing changes.
resolve_equips([], _, _) -> throw({refuse, "nothing_to_resolve", "no pieces named"});
resolve_equips(Uids, St, T) ->
    length(lists:usort(Uids)) =:= length(Uids) orelse throw({refuse, "cannot_resolve", "a piece named twice"}),
    Bad = fun(Why) -> throw({refuse, "cannot_resolve", Why}) end,
    {Gains, Granted, R2} = update(St, fun(R) ->
        Worn = lists:append([maps:get(equips, C, []) || C <- maps:get(cards, R)]),
        Pieces = [find(uid, U, maps:get(equips, R), {refuse, status(St, no_equip), "no such piece"}) || U <- Uids],
        [Bad("a worn piece") || U <- Uids, lists:member(U, Worn)],
        [Bad("a locked piece") || E <- Pieces, maps:get(state, E, 0) =/= 0],
        [Bad("a strengthened piece") || E <- Pieces, maps:get(exp, E, 0) > 0],
        Yields = [game_server_tables:equip_resolve(T, maps:get(sid, E), maps:get(star, E, 0)) || E <- Pieces],
        [Bad("a piece without a dismantling record") || none <- Yields],
        {Stones, Money} = lists:foldl(fun({A, B}, {A0, B0}) -> {A0 + A, B0 + B} end, {0, 0}, Yields),
        Prizes = [{3, ?EQUIP_STONE, Stones} || Stones > 0] ++ [{1, 0, Money} || Money > 0],
        R0 = R#{equips => [E || E <- maps:get(equips, R), not lists:member(maps:get(uid, E), Uids)]},
        {Gained, R1} = grant(Prizes, R0, St),
        {{{Stones, Money}, Gained, R1}, R1}
    end),
    io:format("RESOLVE ~b pieces for ~p~n", [length(Uids), Gains]),
    {Stones, Money} = Gains,
    {ok, #{gains => {Stones, Money}},
     [{push, 'StorageChangePush', [{'StorageRemoveKey', {{"equip", client(Uids)}}}]}] ++ gain_pushes(Granted, R2), St}.

sell_uids(Text) -> [U || U <- binary:split(Text, <<",">>, [global]), U =/= <<>>].

%% What breaking a card down gives: {prop 1, prop 2, prop 3, money}, or
%% none for a card whose sample has no resolve yields.
resolve_yield(Card, T) ->
    Step = maps:get(advance, Card, 0),
    Sample = game_server_tables:card(T, maps:get(sid, Card)),
    case maps:get(resolve, Sample, []) of
        [] -> none;
        Base ->
            [A, B, C | _] = [V * (Step + 1) || V <- Base] ++ [0, 0, 0],
            Costs = case game_server_tables:card_rule(T, maps:get(group, Sample, 0)) of
                        undefined -> [];
                        Rule -> maps:get(costs, Rule, [])
                    end,
            Money = case Step >= 1 andalso Step =< length(Costs) of
                        true -> lists:nth(Step, Costs) * 7 div 10;
                        false -> 0
                    end,
            {A, B, C, Money}
    end.

%% Cards and pieces sold at their tables' prices, all or none: a card that
%% is not held, is the main card, stands in the team, wears equipment or
%% has no price, and a piece that is not held, is worn or has no price
%% refuse the whole sale. The storage loses what was sold.
sell_items([], [], _, _) -> throw({refuse, "nothing_selected", "nothing to sell"});
sell_items(CardUids, EquipUids, St, T) ->
    Bad = fun(Why) -> throw({refuse, "cannot_sell", Why}) end,
    length(lists:usort(CardUids)) =:= length(CardUids) andalso length(lists:usort(EquipUids)) =:= length(EquipUids)
        orelse Bad("an item named twice"),
    {Amount, R2} = update(St, fun(R) ->
        Team = maps:get(team, R, []) ++ maps:get(team_subs, R, []),
        Cards = [find(uid, U, maps:get(cards, R), {refuse, status(St, no_card), "no such card"}) || U <- CardUids],
        [Bad("the main card") || U <- CardUids, U =:= maps:get(main_card, R, none)],
        [Bad("a card of the team") || U <- CardUids, lists:member(U, Team)],
        [Bad("a card wearing equipment") || C <- Cards, maps:get(equips, C, []) =/= []],
        CardPrices = [game_server_tables:card_price(T, maps:get(sid, C)) || C <- Cards],
        [Bad("a card without a price") || P <- CardPrices, P =< 0],
        Worn = lists:append([maps:get(equips, C, []) || C <- maps:get(cards, R)]),
        Pieces = [find(uid, U, maps:get(equips, R), {refuse, status(St, no_equip), "no such piece"}) || U <- EquipUids],
        [Bad("a worn piece") || U <- EquipUids, lists:member(U, Worn)],
        EquipPrices = [game_server_tables:equip_price(T, maps:get(sid, E)) || E <- Pieces],
        [Bad("a piece without a price") || P <- EquipPrices, P =< 0],
        A = lists:sum(CardPrices) + lists:sum(EquipPrices),
        R1 = R#{cards => [C || C <- maps:get(cards, R), not lists:member(maps:get(uid, C), CardUids)],
                equips => [E || E <- maps:get(equips, R), not lists:member(maps:get(uid, E), EquipUids)],
                money => maps:get(money, R) + A},
        {{A, R1}, R1}
    end),
    io:format("SELL ~b cards, ~b pieces for ~b~n", [length(CardUids), length(EquipUids), Amount]),
    Removed = list_to_tuple([{"card", client(CardUids)} || CardUids =/= []] ++ [{"equip", client(EquipUids)} || EquipUids =/= []]),
    {ok, #{amount => integer_to_list(Amount)}, [{push, 'StorageChangePush', [{'StorageRemoveKey', Removed}]}] ++ currency_pushes([money], R2), St}.

%% The hunt's mode from the request: 0 (money) or 1 (gems).
hunt_mode(Pairs, St) ->
    case need_int(Pairs, 'KindKey', St) of
        M when M =:= 0; M =:= 1 -> M;
        _ -> throw({bad, 'KindKey'})
    end.

%% One hunt's price in its mode: the current hunter's money, or the gems of
%% a premium hunt.
hunt_cost(0, R, St = #{tables := T}) ->
    Costs = maps:get(costs, hunt_table(T), []),
    Costs =/= [] orelse throw({refuse, status(St, no_hunt), "no hunt table"}),
    lists:nth(max(1, min(maps:get(level, maps:get(star_soul_hunt, R), 1), length(Costs))), Costs);
hunt_cost(1, _, #{tables := T}) -> maps:get(gem_cost, hunt_table(T), 0).

hunt_table(T) ->
    case game_server_tables:hunt(T) of undefined -> #{}; H -> H end.

%% Checks the hunt's player level and the mode's VIP level (the batch's own
%% in a batch) and spends Count hunts' price.
pay_hunts(Mode, Count, Batch, R, St = #{tables := T}) ->
    H = hunt_table(T),
    level(R, {player, T}) >= maps:get(top_level, H, 1) orelse throw({refuse, status(St, hunt_locked), "below the hunt's player level"}),
    {B0, B1} = maps:get(batch_vips, H, {0, 0}),
    Vip = case {Mode, Batch} of {0, false} -> 0; {1, false} -> maps:get(gem_vip, H, 0); {0, true} -> B0; {1, true} -> B1 end,
    level(R, {vip, T}) >= Vip orelse throw({refuse, status(St, vip_short), "below the hunt's VIP level"}),
    Count >= 1 orelse throw({refuse, status(St, no_money), "no hunt is paid"}),
    spend(Mode + 1, hunt_cost(Mode, R, St) * Count, R, St).

%% Count star souls found into the holding area, each of a kind the star
%% souls' table has, picked by the role and the soul's new uid.
hunt_souls(Count, R, St = #{tables := T}) ->
    Kinds = maps:get(star_souls, T),
    Kinds =/= [] orelse throw({refuse, status(St, no_hunt), "no star souls to find"}),
    {Souls, R2} = lists:foldl(fun(_, {Acc, R0}) ->
                                     {Uid, R1} = new_uid("s", R0),
                                     Sid = lists:nth(1 + erlang:phash2({maps:get(uid, R), Uid}, length(Kinds)), Kinds),
                                     {[#{uid => Uid, sid => Sid, exp => 0, state => 0} | Acc], R1}
                             end, {[], R}, lists:seq(1, Count)),
    Found = lists:reverse(Souls),
    {Found, R2#{star_souls_held => maps:get(star_souls_held, R2, []) ++ Found}}.

%% After a hunt of the chain the next hunter comes (or, after the last, the
%% first) when the hunt's roll says so, else the first comes back: the roll
%% is the role's and the found soul's, so a run is played the same again.
next_hunter(Level, RoleUid, SoulUid) ->
    case erlang:phash2({RoleUid, SoulUid, hunter}, 2) of
        0 when Level < 5 -> Level + 1;
        _ -> 1
    end.

%% The places left for found star souls: the smaller of the holding area's
%% and the bag's free places.
soul_room(R, #{config := C}) ->
    min(places(star_soul_held_places, R, C) - length(maps:get(star_souls_held, R, [])),
        places(star_soul_places, R, C) - length(maps:get(star_souls, R, []))).

%% A storage's number of places: the record's own, else the rules', else 50.
places(Field, R, C) -> maps:get(Field, R, maps:get(Field, C, 50)).
