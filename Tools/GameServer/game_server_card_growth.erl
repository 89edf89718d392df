%% The serve mode's card strengthening: the strengthening kinds, feeding,
%% the inheritance, the breakthroughs, the skills chosen and learned and
%% the main card's advance.
%% Called by game_server_actions:act/3 under its catch, so a throw here is
%% a refusal as there; a refused action leaves the record as it was.
-module(game_server_card_growth).
-export([action/3]).

-import(game_server_rules, [arg_text/3, lit/2]).
-import(game_server_actions, [atom/2, card_group/2, card_pushes/3, find/4, gain_pushes/2, grant/3, need_int/3, need_text/3, prop_pushes/2, quality_price/3, take_props/4, update/2]).

%% A card's five attribute values.
-define(ATTRS, [t1, t2, t3, t4, t5]).

%% A card's five attributes strengthened by material cards: each material's
%% attribute values and a training level's worth are added to the card's,
%% for 1000 money a material.
action(intensify_card, Pairs, St) ->
    strengthen(need_text(Pairs, 'MainCardKey', St), need_text(Pairs, 'MaterialsKey', St), St);

%% The other strengthening requests strengthen the same way: the plain one
%% names its card under the summon key, the extra one may add one more
%% material under its own key; the counted one's three numbers change
%% nothing of it.
action(intensify_plain, Pairs, St) ->
    strengthen(need_text(Pairs, 'SummonKey', St), need_text(Pairs, 'MaterialsKey', St), St);
action(Cmd, Pairs, St) when Cmd =:= intensify_guided; Cmd =:= intensify_count ->
    strengthen(need_text(Pairs, 'MainCardKey', St), need_text(Pairs, 'MaterialsKey', St), St);
action(intensify_extra, Pairs, St = #{lit := L}) ->
    Materials = need_text(Pairs, 'MaterialsKey', St),
    Extra = case arg_text(Pairs, 'ExtraMaterialKey', St) of {ok, E} when E =/= <<>> -> E; _ -> <<>> end,
    All = case Extra of <<>> -> Materials; _ -> <<Materials/binary, (lit(L, 'ListSeparator'))/binary, Extra/binary>> end,
    strengthen(need_text(Pairs, 'MainCardKey', St), All, St);

%% A card fed with material cards: 100 and half of each one's experience go
%% to it, for the strengthening price of each material's quality.
action(card_feed, Pairs, St = #{tables := T}) ->
    Main = need_text(Pairs, 'MainCardKey', St),
    {Card, Given, R2} = update(St, fun(R) ->
        C = find(uid, Main, maps:get(cards, R), {refuse, atom(St, 'IntensifyFail3'), "no such card"}),
        {Uids, Used} = card_materials(Main, need_text(Pairs, 'MaterialsKey', St), R, St),
        R1 = pay(lists:sum([feed_price(T, M) || M <- Used]), R, St),
        C2 = C#{exp => maps:get(exp, C, 0) + lists:sum([100 + maps:get(exp, M, 0) div 2 || M <- Used])},
        {Gains, R2} = grant(refunds(T, Used), consume(C2, Uids, R1), St),
        {{C2, {Uids, Gains}, R2}, R2}
    end),
    {Gone, Refunded} = Given,
    {ok, #{}, card_pushes(Card, Gone, R2) ++ gain_pushes(Refunded, R2), St};

%% A source card hands its experience and attribute values to a target and
%% leaves the bag; the options add its surmounts (at most 10 in all) and
%% swap the two cards' equipment. It costs 50 L^2 money and L div 10
%% inheritance stones (L the source's level).
action(card_inherit, Pairs, St) ->
    inherit(need_text(Pairs, 'MainCardKey', St), need_text(Pairs, 'InheritSourceKey', St),
            need_int(Pairs, 'InheritEquipKey', St) =:= 1, need_int(Pairs, 'InheritSurmountKey', St) =:= 1, St);

%% The two-card control's request is the same inheritance: the target and
%% the source under its two card keys, the equipment swap and the surmounts
%% added as its two options.
action(text_pair, Pairs, St) ->
    inherit(need_text(Pairs, 'TextPairKeyA', St), need_text(Pairs, 'TextPairKeyB', St),
            need_int(Pairs, 'MijingEventName', St) =:= 1, need_int(Pairs, 'TextPairKeyD', St) =:= 1, St);

%% A card raised one surmount step: by a spare card of the same sample
%% (kind other than 2) or, with kind 2, by the props its group's rule names
%% for the card's next step (refused when the rule names none); each step
%% costs 1000 money.
action(card_surmount, Pairs, St) ->
    surmount(need_text(Pairs, 'SurmountKey', St), need_text(Pairs, 'SurmountOtherKey', St),
             need_int(Pairs, 'SurmountMaterialKindKey', St), St);

%% The surmount window's own request is the same step: the card under the
%% result key, the spare (or the none mark) under the other key and the
%% material kind under the index key.
action(surmount_third, Pairs, St) ->
    surmount(need_text(Pairs, 'UpgradeResultKey', St), need_text(Pairs, 'SurmountOtherKey', St),
             need_int(Pairs, 'IndexKey', St), St);

%% The skill choice of two cards combined: the first card keeps the chosen
%% skills, pairs "uid:sid" joined by "," that each name one of the two cards
%% and a skill sample, every sample once; the second card leaves the bag.
%% Both must be the player's and apart, the second neither the main card nor
%% in the team, and at least one skill chosen, no more than the first card's
%% third-list slots. The kept skills are the first card's third skill list
%% from then on (at no EXP); the reply names it.
action(card_skill_choose, Pairs, St) ->
    First = need_text(Pairs, 'MainCardKey', St),
    Second = need_text(Pairs, 'SkillChooseOtherKey', St),
    Fail = atom(St, 'SkillChooseRefusedStatus'),
    First =/= Second orelse throw({refuse, Fail, "a card is its own material"}),
    Chosen = skill_choice(need_text(Pairs, 'SkillChooseListKey', St), [First, Second], Fail),
    {Card, R2} = update(St, fun(R) ->
        Cards = maps:get(cards, R),
        C = find(uid, First, Cards, {refuse, Fail, "no such card"}),
        _ = find(uid, Second, Cards, {refuse, Fail, "a material the player lacks"}),
        Second =/= maps:get(main_card, R, none) orelse throw({refuse, Fail, "the main card is no material"}),
        lists:member(Second, maps:get(team, R, [])) andalso throw({refuse, Fail, "the material stands in the team"}),
        length(Chosen) =< maps:get(skill_slots, C, 0) orelse throw({refuse, Fail, "more skills than the card's slots"}),
        C2 = C#{skills => [{Sid, 0} || Sid <- Chosen]},
        R1 = consume(C2, [Second], R),
        {{C2, R1}, R1}
    end),
    io:format("SKILLS ~s keeps ~w~n", [First, Chosen]),
    {ok, #{card => First}, card_pushes(Card, [Second], R2), St};

%% A skill learned from another card into one slot of a card: the giving
%% card gives up the skill of the kind (1, 2 or 3) and the learning card
%% takes it in the slot's place, or at the list's end for an empty slot (0).
%% Both are the player's and apart; the giver is neither the main card nor
%% in the team and owns the skill; the learner does not own it already and
%% has the named slot skill. The money is the learning cost of the giver's
%% quality. The reply names the learning card; both cards are pushed.
action(card_skill_learn, Pairs, St = #{tables := T}) ->
    Target = need_text(Pairs, 'SkillLearnTargetKey', St),
    Source = need_text(Pairs, 'SkillLearnSourceKey', St),
    Kind = need_int(Pairs, 'SkillLearnKindKey', St),
    Skill = need_int(Pairs, 'SkillLearnSkillKey', St),
    Slot = need_int(Pairs, 'SkillLearnSlotKey', St),
    Fail = atom(St, 'SkillLearnRefusedStatus'),
    Key = case Kind of 1 -> skills1; 2 -> skills2; 3 -> skills; _ -> throw({refuse, Fail, "no such skill kind"}) end,
    Target =/= Source orelse throw({refuse, Fail, "a card learns from itself"}),
    {Learner, Giver, R2} = update(St, fun(R) ->
        Cards = maps:get(cards, R),
        C = find(uid, Target, Cards, {refuse, Fail, "no such card"}),
        G = find(uid, Source, Cards, {refuse, Fail, "a giver the player lacks"}),
        Source =/= maps:get(main_card, R, none) orelse throw({refuse, Fail, "the main card gives no skill"}),
        lists:member(Source, maps:get(team, R, [])) andalso throw({refuse, Fail, "the giver stands in the team"}),
        Given = maps:get(Key, G, []),
        Owned = maps:get(Key, C, []),
        lists:keymember(Skill, 1, Given) orelse throw({refuse, Fail, "the giver lacks the skill"}),
        lists:keymember(Skill, 1, Owned) andalso throw({refuse, Fail, "the card has the skill already"}),
        Slot =:= 0 orelse lists:keymember(Slot, 1, Owned) orelse throw({refuse, Fail, "the card has no such slot skill"}),
        Cost = learn_cost(T, maps:get(quality, game_server_tables:card(T, maps:get(sid, G)), 1)),
        maps:get(money, R) >= Cost orelse throw({refuse, atom(St, 'SkillLearnMoneyStatus'), "not enough money"}),
        R0 = R#{money => maps:get(money, R) - Cost},
        Entry = lists:keyfind(Skill, 1, Given),
        Learned = case Slot of
                      0 -> Owned ++ [Entry];
                      _ -> lists:keyreplace(Slot, 1, Owned, Entry)
                  end,
        C2 = C#{Key => Learned},
        G2 = G#{Key => lists:keydelete(Skill, 1, Given)},
        R1 = R0#{cards => [replace_card(replace_card(X, C2), G2) || X <- maps:get(cards, R0)]},
        {{C2, G2, R1}, R1}
    end),
    io:format("LEARN ~s takes ~w from ~s~n", [Target, Skill, Source]),
    {ok, #{card => Target}, card_pushes(Giver, [], R2) ++ card_pushes(Learner, [], R2), St};

%% The main card's advance (one step of its card group's rule) and its
%% surmount (one stage of its main-card steps), each for the step's money
%% and items: the advance asks for the rule's card and player levels, the
%% surmount for the advance steps of its stage. Money short answers the
%% surmount redirect status; the card's new record is pushed.
action(main_card_advance, Pairs, St = #{tables := T}) ->
    Uid = need_text(Pairs, 'SurmountKey', St),
    Fail = atom(St, 'SurmountATextId'),
    {Card, Needs, R2} = update(St, fun(R) ->
        C = main_card(Uid, R, Fail),
        Rule = case game_server_tables:card_rule(T, card_group(T, C)) of undefined -> throw({refuse, Fail, "the card has no advance rule"}); Ru -> Ru end,
        Step = maps:get(advance, C, 0),
        Step < maps:get(steps, Rule) orelse throw({refuse, Fail, "the card is at its last advance"}),
        game_server_tables:level_of(T, 2, maps:get(exp, C, 0)) >= nth0(Step, maps:get(card_levels, Rule))
            orelse throw({refuse, Fail, "the card's level is too low"}),
        game_server_tables:level_of(T, 1, maps:get(exp, R, 0)) >= nth0(Step, maps:get(player_levels, Rule))
            orelse throw({refuse, Fail, "the player's level is too low"}),
        Needs = nth_list(Step, maps:get(needs, Rule)),
        R1 = take_needs(Needs, short_pay(step_cost(Step, maps:get(costs, Rule)), R, St), St),
        C2 = C#{advance => Step + 1},
        R3 = R1#{cards => [replace_card(X, C2) || X <- maps:get(cards, R1)]},
        {{C2, Needs, R3}, R3}
    end),
    {ok, #{}, card_pushes(Card, [], R2) ++ need_pushes(Needs, R2), St};
action(main_card_surmount, Pairs, St = #{tables := T}) ->
    Uid = need_text(Pairs, 'SurmountKey', St),
    Fail = atom(St, 'SurmountBTextId'),
    {Card, Needs, R2} = update(St, fun(R) ->
        C = main_card(Uid, R, Fail),
        Steps = case game_server_tables:surmount(T, card_group(T, C)) of undefined -> throw({refuse, Fail, "the card has no surmount steps"}); Su -> Su end,
        Stage = maps:get(surmount, C, 0),
        Stage < maps:get(max, Steps) orelse throw({refuse, Fail, "the card is at its last surmount"}),
        maps:get(advance, C, 0) >= nth0(Stage, maps:get(required, Steps)) orelse throw({refuse, Fail, "the card's advance is too low"}),
        Needs = nth_list(Stage, maps:get(needs, Steps)),
        R1 = take_needs(Needs, short_pay(step_cost(Stage, maps:get(costs, Steps)), R, St), St),
        C2 = C#{surmount => Stage + 1},
        R3 = R1#{cards => [replace_card(X, C2) || X <- maps:get(cards, R1)]},
        {{C2, Needs, R3}, R3}
    end),
    {ok, #{}, card_pushes(Card, [], R2) ++ need_pushes(Needs, R2), St}.

%% --- helpers -----------------------------------------------------------------

%% The material cards named in the request: held, not the card itself, in
%% no team; they leave the bag.
card_materials(Main, Text, R, St) ->
    Fail = atom(St, 'IntensifyFail3'),
    Uids = [U || U <- binary:split(Text, lit(maps:get(lit, St), 'ListSeparator'), [global]), U =/= <<>>],
    Uids =/= [] orelse throw({refuse, Fail, "no materials"}),
    lists:member(Main, Uids) andalso throw({refuse, Fail, "the card is its own material"}),
    [throw({refuse, atom(St, 'IntensifyFail5'), "a material stands in the team"}) || U <- Uids, lists:member(U, maps:get(team, R, []))],
    [throw({refuse, atom(St, 'IntensifyFail5'), "a material stands in the main card's slot"}) || U <- Uids, lists:member(U, game_server_card_slots:slotted(R))],
    {Uids, [find(uid, U, maps:get(cards, R), {refuse, Fail, "a material the player lacks"}) || U <- Uids]}.

%% A card's five attributes strengthened by material cards: each material's
%% attribute values and 100 are added to the card's, for 1000 money a
%% material; the materials leave the bag.
strengthen(Main, MaterialsText, St) ->
    {Card, Given, R2} = update(St, fun(R) ->
        C = find(uid, Main, maps:get(cards, R), {refuse, atom(St, 'IntensifyFail3'), "no such card"}),
        {Uids, Used} = card_materials(Main, MaterialsText, R, St),
        R1 = pay(1000 * length(Used), R, St),
        Worth = material_worth(maps:get(tables, St, #{})),
        C2 = lists:foldl(fun(K, Acc) -> Acc#{K => maps:get(K, Acc, 0) + lists:sum([maps:get(K, M, 0) + Worth || M <- Used])} end, C, ?ATTRS),
        {Gains, R2} = grant(refunds(maps:get(tables, St, #{}), Used), consume(C2, Uids, R1), St),
        {{C2, {Uids, Gains}, R2}, R2}
    end),
    {Gone, Refunded} = Given,
    {ok, #{levels => length(Gone)}, card_pushes(Card, Gone, R2) ++ gain_pushes(Refunded, R2), St}.

%% What the consumed materials give back, as the player is told: a material
%% broken through S steps returns its group rule's money up to that step
%% and, by its quality, refund stones (quality 3: S; 4: 10 S; 5: 10 S of the
%% rare stone).
refunds(T, Used) -> lists:append([refund(T, M) || M <- Used]).

refund(T, M) ->
    case maps:get(advance, M, 0) of
        S when S > 0 ->
            Money = case game_server_tables:card_rule(T, card_group(T, M)) of
                        undefined -> 0;
                        Rule -> nth0(S - 1, maps:get(costs, Rule))
                    end,
            Quality = maps:get(quality, game_server_tables:card(T, maps:get(sid, M)), 1),
            Stones = case Quality of 3 -> S; Q when Q =:= 4; Q =:= 5 -> 10 * S; _ -> 0 end,
            Stone = case Quality of 5 -> 71151; _ -> 71150 end,
            [{1, 0, Money} || Money > 0] ++ [{3, Stone, Stones} || Stones > 0];
        _ -> []
    end.

%% What a material brings each attribute besides its own values: the EXP of
%% the first training level (the training curve's first step above 0), so
%% that every spare card strengthens by a level the player sees.
material_worth(T) ->
    case maps:get(66, maps:get(levels, T, #{}), []) of
        [_, First | _] when First > 0 -> First;
        _ -> 100
    end.

%% A card raised one surmount step by a spare of its sample or, with kind
%% 2, by its group rule's props, for 1000 money. A spare's attribute
%% training goes to the card with it; the reply names the card's five
%% training values before and after.
surmount(Uid, Other, Kind, St = #{tables := T}) ->
    Fail = atom(St, 'IntensifyFail3'),
    {Card, Gone, Prop, R2, Was} = update(St, fun(R) ->
        C = find(uid, Uid, maps:get(cards, R), {refuse, Fail, "no such card"}),
        maps:get(surmount, C, 0) < 10 orelse throw({refuse, atom(St, 'IntensifyFail1'), "the card is at its last surmount"}),
        R0 = pay(1000, R, St),
        {Uids, PropSid, R1, Trained} = case Kind of
            2 ->
                {Sid, Count} = surmount_prop(T, C, Fail),
                {[], Sid, take_props(Sid, Count, R0, St), C};
            _ ->
                Other =/= Uid orelse throw({refuse, Fail, "the card is its own material"}),
                M = find(uid, Other, maps:get(cards, R), {refuse, Fail, "a material the player lacks"}),
                maps:get(sid, M) =:= maps:get(sid, C) orelse throw({refuse, Fail, "a spare of another card"}),
                lists:member(Other, maps:get(team, R, [])) andalso throw({refuse, atom(St, 'IntensifyFail5'), "the spare stands in the team"}),
                {[Other], 71150, R0, lists:foldl(fun(K, Acc) -> Acc#{K => maps:get(K, Acc, 0) + maps:get(K, M, 0)} end, C, ?ATTRS)}
        end,
        C2 = Trained#{surmount => maps:get(surmount, C, 0) + 1},
        R2 = consume(C2, Uids, R1),
        {{C2, Uids, PropSid, R2, C}, R2}
    end),
    Training = fun(X) -> list_to_tuple([maps:get(K, X, 0) || K <- ?ATTRS]) end,
    io:format("SURMOUNT ~s step ~w by ~s, training ~w to ~w~n",
              [Uid, maps:get(surmount, Card), case Kind of 2 -> "props"; _ -> Other end, Training(Was), Training(Card)]),
    {ok, #{training => {Training(Was), Training(Card)}}, card_pushes(Card, Gone, R2) ++ prop_pushes(Prop, R2), St}.

%% A source card's experience and attribute values handed to a target,
%% with its surmounts (at most 10 in all) and the two cards' equipment
%% swapped as asked; the source leaves the bag.
inherit(Target, Source, Swap, AddSurmount, St = #{tables := T}) ->
    Fail = atom(St, 'IntensifyFail3'),
    Target =/= Source orelse throw({refuse, Fail, "a card is its own source"}),
    {Card, R2} = update(St, fun(R) ->
        Cards = maps:get(cards, R),
        C = find(uid, Target, Cards, {refuse, Fail, "no such target"}),
        S = find(uid, Source, Cards, {refuse, Fail, "no such source"}),
        lists:member(Source, maps:get(team, R, [])) andalso throw({refuse, atom(St, 'IntensifyFail5'), "the source stands in the team"}),
        L = game_server_tables:level_of(T, 2, maps:get(exp, S, 0)),
        R1 = take_props(71130, L div 10, pay(50 * L * L, R, St), St),
        C1 = lists:foldl(fun(K, Acc) -> Acc#{K => maps:get(K, Acc, 0) + maps:get(K, S, 0)} end,
                         C#{exp => maps:get(exp, C, 0) + maps:get(exp, S, 0)}, ?ATTRS),
        C2 = case AddSurmount of
                 true -> C1#{surmount => min(10, maps:get(surmount, C1, 0) + maps:get(surmount, S, 0))};
                 false -> C1
             end,
        C3 = case Swap of true -> C2#{equips => maps:get(equips, S, [])}; false -> C2 end,
        R2 = consume(C3, [Source], R1),
        {{C3, R2}, R2}
    end),
    {ok, #{}, card_pushes(Card, [Source], R2) ++ prop_pushes(71130, R2), St}.

%% The money a strengthening costs is paid, or it is refused.
pay(Cost, R, St) ->
    maps:get(money, R) >= Cost orelse throw({refuse, atom(St, 'IntensifyFail2'), "not enough money"}),
    R#{money => maps:get(money, R) - Cost}.

%% The bag without the consumed cards, the strengthened one in its place.
consume(Card, Uids, R) ->
    %% A material that stood in the team leaves its place empty.
    Empty = fun(Row) -> [case lists:member(U, Uids) of true -> <<"-">>; false -> U end || U <- Row] end,
    R#{cards => [replace_card(X, Card) || X <- maps:get(cards, R), not lists:member(maps:get(uid, X), Uids)],
       team => Empty(maps:get(team, R, [])), team_subs => Empty(maps:get(team_subs, R, []))}.

%% N props of a sample leave the bag, or the request is refused.
%% The prop (sid and count) a card's group rule names for the card's next
%% surmount step: the step's first item need.
surmount_prop(T, C, Fail) ->
    Rule = case game_server_tables:card_rule(T, card_group(T, C)) of undefined -> throw({refuse, Fail, "the card has no advance rule"}); Ru -> Ru end,
    Step = maps:get(surmount, C, 0),
    Step < maps:get(steps, Rule) orelse throw({refuse, Fail, "the rule names no further step"}),
    case [{Sid, N} || {3, Sid, N} <- nth_list(Step, maps:get(needs, Rule)), N > 0] of
        [Prop | _] -> Prop;
        [] -> throw({refuse, Fail, "the rule's step takes no props"})
    end.

%% The strengthening price of a material card's quality (the price table's
%% card row, element quality - 1) and of an equipment piece's.
feed_price(T, Card) -> quality_price(T, 2, maps:get(quality, game_server_tables:card(T, maps:get(sid, Card)), 1)).
%% The money a card of the quality costs as a skill's giver: its entry of
%% the learning costs (row 6 of the card-quality values), the list's ends
%% for a quality outside it.
learn_cost(T, Quality) ->
    case game_server_tables:learn_costs(T) of
        [] -> 0;
        Costs -> lists:nth(max(1, min(length(Costs), Quality)), Costs)
    end.

%% The skill samples of a choice "uid:sid,...": each pair names one of the
%% cards and a sample above 0, no sample twice, at least one pair.
skill_choice(Text, Cards, Fail) ->
    Pairs = [P || P <- binary:split(Text, <<",">>, [global]), P =/= <<>>],
    Pairs =/= [] orelse throw({refuse, Fail, "no skill chosen"}),
    Sids = [case binary:split(P, <<":">>) of
                [U, S] ->
                    lists:member(U, Cards) orelse throw({refuse, Fail, "a skill of another card"}),
                    case string:to_integer(S) of
                        {N, <<>>} when N > 0 -> N;
                        _ -> throw({refuse, Fail, "a skill that is no sample"})
                    end;
                _ -> throw({refuse, Fail, "a pair that does not read"})
            end || P <- Pairs],
    length(lists:usort(Sids)) =:= length(Sids) orelse throw({refuse, Fail, "a skill chosen twice"}),
    Sids.

%% The role's own main card by its uid; any other is refused.
main_card(Uid, R, Fail) ->
    Uid =:= maps:get(main_card, R) orelse throw({refuse, Fail, "not the main card"}),
    find(uid, Uid, maps:get(cards, R), {refuse, Fail, "no such card"}).

%% Step s of cumulative costs costs its own less the step before.
step_cost(S, Costs) -> nth0(S, Costs) - case S of 0 -> 0; _ -> nth0(S - 1, Costs) end.

nth0(I, L) when I >= 0, I < length(L) -> lists:nth(I + 1, L);
nth0(_, _) -> 0.

nth_list(I, L) when I >= 0, I < length(L) -> lists:nth(I + 1, L);
nth_list(_, _) -> [].

short_pay(Cost, R, St) ->
    maps:get(money, R) >= Cost orelse throw({refuse, atom(St, 'SurmountRedirectStatus'), "not enough money"}),
    R#{money => maps:get(money, R) - Cost}.

%% A step's needs: money (kind 1) and items (kind 3); all are checked
%% before any is taken, as take_props refuses without a change.
take_needs(Needs, R, St) ->
    lists:foldl(fun({1, _, N}, Acc) -> short_pay(N, Acc, St);
                   ({3, Sid, N}, Acc) -> take_props(Sid, N, Acc, St);
                   (_, Acc) -> Acc
                end, R, Needs).

%% The stacks of the items a step took.
need_pushes(Needs, R) -> lists:append([prop_pushes(Sid, R) || {3, Sid, _} <- Needs]).

replace_card(X, C) ->
    case maps:get(uid, X) =:= maps:get(uid, C) of true -> C; false -> X end.
