%% The serve mode's equipment: wearing and changing a card's pieces, their
%% strengthening and stars, and the card book's automatic equipping.
%% Called by game_server_actions:act/3 under its catch, so a throw here is
%% a refusal as there; a refused action leaves the record as it was.
-module(game_server_equipment).
-export([action/3]).

-import(game_server_rules, [lit/2, status/2]).
-import(game_server_actions, [atom/2, client/1, currency_pushes/2, find/4, need_int/3, need_text/3, prop_pushes/2, quality_price/3, record/1, replace/4, starred_record/1, take_props/4, update/2]).

%% --- equipment -------------------------------------------------------------------

%% Wearing or taking off a piece: the reply names the card and what it now
%% wears in that part; a piece another card wore leaves that card.
action(equip_wear, Pairs, St) ->
    CardUid = need_text(Pairs, 'CardUidKey', St),
    EquipUid = need_text(Pairs, 'EquipWearEquipKey', St),
    Part = need_int(Pairs, 'EquipWearPartKey', St),
    {Worn, _} = wear(CardUid, EquipUid, Part, lit(maps:get(lit, St), 'EquipTakeOffUid'), St),
    {ok, #{card => client(CardUid), worn => client(Worn)}, [], St};

%% A card's equipment change: the card under the surmount key puts on the
%% piece under the slot key in the part the change names, or takes off that
%% part's piece for the take-off mark. The reply names the card, what it now
%% wears there and what it wore there before (the mark for none); a part
%% already empty has nothing to take off.
action(card_equip_change, Pairs, St = #{lit := L}) ->
    CardUid = need_text(Pairs, 'SurmountKey', St),
    TakeOff = lit(L, 'EquipTakeOffUid'),
    EquipUid = case need_text(Pairs, 'EquipSlotKey', St) of <<>> -> TakeOff; U -> U end,
    Part = need_int(Pairs, 'EquipChangeKey', St),
    {Now, Before} = wear(CardUid, EquipUid, Part, TakeOff, St),
    {Now, Before} =/= {TakeOff, TakeOff} orelse throw({refuse, status(St, equip_part_empty), "the part is empty"}),
    {ok, #{change => client({CardUid, Now, Before})}, [], St};

%% A card's worn pieces.
action(card_equips, Pairs, St) ->
    Uid = need_text(Pairs, 'CardEquipKey', St),
    Card = find(uid, Uid, maps:get(cards, record(St)), {refuse, "no_card", "no such card"}),
    {ok, #{card => client(Uid), equips => client(maps:get(equips, Card, []))}, [], St};

%% A piece strengthened by other pieces the player holds: the materials
%% leave the bag (a worn piece or the piece itself is no material) and
%% their experience, what each sample is worth as a material (its table
%% row) and what each had gathered, goes to it, for the strengthening
%% price of each material's quality.
action(equip_intensify, Pairs, St = #{lit := L, tables := T}) ->
    Main = need_text(Pairs, 'UpgradeResultKey', St),
    Materials = [U || U <- binary:split(need_text(Pairs, 'SurmountOtherKey', St), lit(L, 'ListSeparator'), [global]), U =/= <<>>],
    Fail = atom(St, 'EquipFail1'),
    Materials =/= [] orelse throw({refuse, Fail, "no materials"}),
    lists:member(Main, Materials) andalso throw({refuse, Fail, "the piece is its own material"}),
    {Piece, R2} = update(St, fun(R) ->
        Equips = maps:get(equips, R),
        E = find(uid, Main, Equips, {refuse, Fail, "no such piece"}),
        Worn = lists:append([maps:get(equips, C, []) || C <- maps:get(cards, R)]),
        Used = [find(uid, U, Equips, {refuse, Fail, "a material the player lacks"}) || U <- Materials],
        [throw({refuse, Fail, "a worn material"}) || U <- Materials, lists:member(U, Worn)],
        Cost = lists:sum([quality_price(T, 3, game_server_tables:equip_quality(T, maps:get(sid, M))) || M <- Used]),
        maps:get(money, R) >= Cost orelse throw({refuse, atom(St, 'EquipFail3'), "not enough money"}),
        E2 = E#{exp => maps:get(exp, E, 0) + lists:sum([game_server_tables:equip_material_exp(T, maps:get(sid, M)) + maps:get(exp, M, 0) || M <- Used])},
        Kept = [case maps:get(uid, X) of Main -> E2; _ -> X end || X <- Equips, not lists:member(maps:get(uid, X), Materials)],
        R1 = R#{equips => Kept, money => maps:get(money, R) - Cost},
        {{E2, R1}, R1}
    end),
    {ok, #{equip => client(Main)},
     [{push, 'StorageChangePush', [{'StorageRemoveKey', {{"equip", client(Materials)}}},
                                   {'StorageChangePush', {{"equip", starred_record(Piece)}}}]}] ++ currency_pushes([money], R2), St};

%% A piece raised one star level; the reply's result is its new level. It
%% takes the star table's material and money for the piece's star level:
%% strengthening stones from the bag, or plain pieces of the material's
%% sample (no experience, no stars, worn by no card, not the piece itself).
action(equip_star_up, Pairs, St = #{tables := T}) ->
    Uid = need_text(Pairs, 'EquipStarUpKey', St),
    Fail = atom(St, 'EquipFail1'),
    {Piece, Mat, R2} = update(St, fun(R) ->
        Equips = maps:get(equips, R),
        E = find(uid, Uid, Equips, {refuse, Fail, "no such piece"}),
        Star = maps:get(star, E, 0),
        {Mat, Count, Money} = case game_server_tables:equip_star_step(T, maps:get(sid, E), Star) of
            none -> throw({refuse, Fail, "the piece is at its last star level"});
            Step -> Step
        end,
        maps:get(money, R) >= Money orelse throw({refuse, atom(St, 'EquipFail3'), "not enough money"}),
        R0 = R#{money => maps:get(money, R) - Money},
        {Used, R1} = case game_server_tables:equip_part(T, Mat) of
            0 -> {[], take_props(Mat, Count, R0, St)};
            _ ->
                Worn = lists:append([maps:get(equips, C, []) || C <- maps:get(cards, R)]),
                Plain = [U || X = #{uid := U, sid := S} <- Equips, S =:= Mat, U =/= Uid, not lists:member(U, Worn),
                              maps:get(exp, X, 0) =:= 0, maps:get(star, X, 0) =:= 0],
                length(Plain) >= Count orelse throw({refuse, Fail, "fewer plain pieces held than needed"}),
                Pieces = lists:sublist(Plain, Count),
                {Pieces, R0#{equips => [X || X <- Equips, not lists:member(maps:get(uid, X), Pieces)]}}
        end,
        E2 = E#{star => Star + 1},
        R2 = R1#{equips => replace(uid, Uid, E2, maps:get(equips, R1))},
        {{E2, {Mat, Used}, R2}, R2}
    end),
    Taken = case Mat of
        {MatSid, []} -> prop_pushes(MatSid, R2);
        {_, Pieces} -> [{push, 'StorageChangePush', [{'StorageRemoveKey', {{"equip", client(Pieces)}}}]}]
    end,
    {ok, #{star => maps:get(star, Piece)},
     [{push, 'StorageChangePush', [{'StorageChangePush', {{"equip", starred_record(Piece)}}}]}]
     ++ Taken ++ currency_pushes([money], R2), St};

%% --- the card book's automatic equipping ---------------------------------------------

%% Each part the card leaves empty takes the free piece of that part of the
%% highest quality (the first uid among equals); no other card wears a free
%% piece. The reply is the card, the kind (1 something was put on, 3
%% nothing better was free) and what the card now wears.
action(auto_equip, Pairs, St) ->
    CardUid = need_text(Pairs, 'CardUidKey', St),
    Tables = maps:get(tables, St),
    {Kind, Worn} = update(St, fun(R) ->
        Cards = maps:get(cards, R),
        Card = find(uid, CardUid, Cards, {refuse, status(St, no_card), "no such card"}),
        Pieces = maps:get(equips, R),
        PartOf = fun(E) -> game_server_tables:equip_part(Tables, maps:get(sid, E)) end,
        Taken = lists:append([maps:get(equips, C, []) || C <- Cards]),
        Own = maps:get(equips, Card, []),
        Filled = [PartOf(E) || E <- Pieces, lists:member(maps:get(uid, E), Own)],
        Free = [E || E <- Pieces, not lists:member(maps:get(uid, E), Taken)],
        Rank = fun(E) -> {-game_server_tables:equip_quality(Tables, maps:get(sid, E)), maps:get(uid, E)} end,
        Picks = [maps:get(uid, hd(lists:sort(fun(A, B) -> Rank(A) =< Rank(B) end, Fit)))
                 || P <- [1, 2, 3, 4, 5], not lists:member(P, Filled),
                    Fit <- [[E || E <- Free, PartOf(E) =:= P]], Fit =/= []],
        New = Own ++ Picks,
        K = case Picks of [] -> 3; _ -> 1 end,
        {{K, New}, R#{cards => replace(uid, CardUid, Card#{equips => New}, Cards)}}
    end),
    {ok, #{card => client(CardUid), kind => Kind, worn => client(list_to_tuple(Worn))}, [], St}.

%% --- helpers -----------------------------------------------------------------

%% A card puts on a piece in its part, or takes off the part's piece when
%% the piece is TakeOff: {what it now wears there, what it wore there
%% before} (TakeOff for none). The piece is one the player holds, of that
%% part; another card that wore it lets it go.
wear(CardUid, EquipUid, Part, TakeOff, St) ->
    Tables = maps:get(tables, St),
    update(St, fun(R) ->
        Cards = maps:get(cards, R),
        Card = find(uid, CardUid, Cards, {refuse, status(St, no_card), "no such card"}),
        PartOf = fun(U) -> case find(uid, U, maps:get(equips, R), none) of
                               none -> none;
                               E -> game_server_tables:equip_part(Tables, maps:get(sid, E))
                           end end,
        Kept = [U || U <- maps:get(equips, Card, []), PartOf(U) =/= Part, U =/= EquipUid],
        {New, Now} = case EquipUid of
                         TakeOff -> {Kept, TakeOff};
                         _ ->
                             find(uid, EquipUid, maps:get(equips, R), {refuse, status(St, no_equip), "no such piece"}),
                             PartOf(EquipUid) =:= Part orelse throw({refuse, status(St, no_equip), "the piece is of another part"}),
                             {Kept ++ [EquipUid], EquipUid}
                     end,
        Others = [C#{equips => [U || U <- maps:get(equips, C, []), U =/= EquipUid]} || C <- Cards],
        Cards2 = replace(uid, CardUid, Card#{equips => New}, Others),
        %% The pieces keep their worn bit, which the next login's bag tells.
        Worn2 = lists:append([maps:get(equips, C, []) || C <- Cards2]),
        Equips2 = [E#{state => case lists:member(U, Worn2) of
                                   true -> maps:get(state, E, 0) bor 1;
                                   false -> maps:get(state, E, 0) band (bnot 1)
                               end} || E = #{uid := U} <- maps:get(equips, R)],
        Before = case [U || U <- maps:get(equips, Card, []), PartOf(U) =:= Part] of [B | _] -> B; [] -> TakeOff end,
        {{Now, Before}, R#{cards => Cards2, equips => Equips2}}
    end).
