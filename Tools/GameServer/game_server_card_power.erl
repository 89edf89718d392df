%% A card's combat power as its owner's card book works it out, so that a
%% card shown to another player (in chat, or from the owner's profile)
%% carries the figure its owner reads: the kind's values at the card's
%% level (with the owner's honour bonus on a card of the first category),
%% what its third-kind skills, its worn equipment, the sets those pieces
%% make, its star souls, the bonds its owner's team makes, its breakthrough
%% and, on the owner's main card, its surmount add (values, then percents),
%% each weighted by the card type's weight and scaled by its first- and
%% second-kind skills, plus 31 a skill level and each star soul's own worth
%% at its level.
%%
%% Left out: the player-wide bonuses the book adds to the player's own
%% cards of the first category (beasts, guild, astrolabe, ladder titles).
-module(game_server_card_power).
-export([tables/1, power/4, worn_souls/2]).

-define(KEYS, [<<"hp">>, <<"attack">>, <<"defence">>, <<"magic">>, <<"agility">>]).
-define(PCT_KEYS, [<<"hp_pct">>, <<"attack_pct">>, <<"defence_pct">>, <<"magic_pct">>, <<"agility_pct">>]).

%% What the reckoning reads from the record files: the equipment's values
%% and sets, the sets' steps, the star souls' effects and worth, the cards'
%% bonds and the breakthrough rules' step effects.
tables(Dir) ->
    Records = fun(File) -> game_server_tables:records(Dir, File) end,
    Get = fun(F, K, D) -> int(maps:get(K, F, D)) end,
    #{equips => maps:from_list(
                  [{int(Id), #{curve => Get(F, <<"expCurveSid">>, <<"7">>), set => Get(F, <<"setId">>, <<"0">>),
                               base => [Get(F, <<"base", K/binary>>, <<"0">>) || K <- [<<"Hp">>, <<"Attack">>, <<"Defence">>, <<"Magic">>, <<"Agility">>]],
                               growth => [Get(F, <<K/binary, "Growth">>, <<"0">>) || K <- [<<"hp">>, <<"attack">>, <<"defence">>, <<"magic">>, <<"agility">>]]}}
                   || {Id, F} <- Records("equip.rec")]),
      sets => maps:from_list([{int(Id), set_steps(maps:get(<<"steps">>, F, <<>>))} || {Id, F} <- Records("equip_set.rec")]),
      souls => maps:from_list(
                 [{int(Id), #{curve => Get(F, <<"expCurveSid">>, <<"6">>), effects => effects(maps:get(<<"effects">>, F, <<"0">>), <<"#">>),
                              worth => {Get(F, <<"valueBase">>, <<"0">>), Get(F, <<"valueStep">>, <<"0">>)}}}
                  || {Id, F} <- Records("star_soul.rec")]),
      bonds => maps:from_list([{int(Id), ints(maps:get(<<"bondSids">>, F, <<>>))} || {Id, F} <- Records("bond_list.rec")]),
      fetters => maps:from_list([{int(Id), #{members => ints(maps:get(<<"memberSids">>, F, <<>>)),
                                             bonuses => bonuses(maps:get(<<"bonuses">>, F, <<>>))}}
                                 || {Id, F} <- Records("fetters.rec")]),
      rules => maps:from_list(rule_rows(game_server_tables:lines(Dir, "card_rule.rec"))),
      surmounts => maps:from_list(rule_rows(game_server_tables:lines(Dir, "surmount.rec"))),
      categories => maps:from_list([{int(Id), Get(F, <<"category">>, <<"0">>)} || {Id, F} <- Records("card.rec")]),
      honours => maps:from_list([{int(Id), ints(maps:get(<<"bonuses">>, F, <<>>))} || {Id, F} <- Records("honor.rec")])}.

%% A card's power: C the card (its skills filled in), R its owner's record
%% (#{} for a card known only by its kind), Level the card's level, T the
%% tables.
power(C, R, Level, T) ->
    P = maps:get(card_power, T, #{}),
    Kind = game_server_tables:card(T, maps:get(sid, C)),
    K = fun(Key) -> maps:get(Key, Kind, 0) end,
    Grown = [G + H || {G, H} <- lists:zip(
        [K(hp) + K(hp_growth) * (Level - 1), K(attack) + K(attack_growth) * (Level - 1),
         K(defence) + K(defence_growth) * (Level - 1), K(magic) + K(magic_growth) * (Level - 1),
         K(agility) + K(agility_growth) * (Level - 1)],
        honour_bonus(C, R, P))],
    Skills = maps:get(skill_powers, T, #{}),
    Skill = fun(Sid) -> maps:get(Sid, Skills, #{quality => 1, effects => []}) end,
    SkillEffects = [{Key, effect_at(Rest, 1)} || {Sid, _} <- maps:get(skills, C, []), [Key | Rest] <- maps:get(effects, Skill(Sid))],
    Pieces = worn_pieces(C, R, P, T),
    Souls = worn_souls(C, R),
    SoulEffects = [{Key, effect_at(Rest, soul_level(W, P, T))}
                   || W = {_, S} <- Souls, #{effects := Es} <- [soul(S, P)], [Key | Rest] <- first_of_each_key(Es)],
    Effects = SkillEffects ++ piece_effects(Pieces, T) ++ set_effects(Pieces, P) ++ SoulEffects
              ++ bond_effects(C, R, P) ++ rule_effects(C, Level, P, Kind) ++ surmount_effects(C, R, Level, P, Kind),
    Add = fun(Names) -> [lists:sum([V || {N, V} <- Effects, N =:= Name]) || Name <- Names] end,
    Values = [trunc((G + A) * (Pct + 100) / 100) || {G, A, Pct} <- lists:zip3(Grown, Add(?KEYS), Add(?PCT_KEYS))],
    Weights = maps:get(maps:get(card_type, Kind, 1), maps:get(power_weights, T, #{}), [0, 0, 0, 0, 0]),
    Rated = [{Sid, 1} || K2 <- [skills2, skills1], {Sid, _} <- maps:get(K2, C, [])],
    Sum = lists:sum([0.036 * maps:get(quality, Skill(Sid)) + 0.0017 * L + 0.5 || {Sid, L} <- Rated]),
    Scale = case Sum > 0 of true -> math:pow(Sum, 0.43); false -> 0.0 end,
    lists:sum([trunc(Scale * trunc(V * W) / 100) || {V, W} <- lists:zip(Values, Weights)])
        + 31 * lists:sum([L || {_, L} <- Rated])
        + lists:sum([soul_worth(S, P, T) || S <- Souls]).

%% The star souls a card of the record wears, by slot: [{Slot, Soul}].
worn_souls(C, R) ->
    Stored = maps:get(star_souls, R, []),
    lists:sort([{Slot, S} || {Slot, U} <- maps:get(souls, C, []), S <- Stored, maps:get(uid, S) =:= U]).

%% --- the sources -------------------------------------------------------------------------

%% The owner's pieces the card wears, in the order the card names them; a
%% uid he does not hold counts nothing.
worn_pieces(C, R, P, _T) ->
    Equips = maps:get(equips, P, #{}),
    [{E, maps:get(maps:get(sid, E), Equips)}
     || U <- maps:get(equips, C, []), E <- maps:get(equips, R, []), maps:get(uid, E) =:= U,
        maps:is_key(maps:get(sid, E), Equips)].

%% A piece's five values at its level on its curve.
piece_effects(Pieces, T) ->
    [{Key, B + G * (game_server_tables:level_of(T, Curve, maps:get(exp, E, 0)) - 1)}
     || {E, #{curve := Curve, base := Base, growth := Growth}} <- Pieces,
        {Key, B, G} <- lists:zip3(?KEYS, Base, Growth)].

%% The pieces grouped by set, each group's steps that its count reaches, in
%% order; a step without effects ends the whole sum, as the book's does.
set_effects(Pieces, P) ->
    Sets = lists:foldl(fun({_, #{set := 0}}, Acc) -> Acc;
                          ({_, #{set := S}}, Acc) ->
                               case lists:keyfind(S, 1, Acc) of
                                   {S, N} -> lists:keyreplace(S, 1, Acc, {S, N + 1});
                                   false -> Acc ++ [{S, 1}]
                               end
                       end, [], Pieces),
    Steps = [Step || {S, N} <- Sets, Step = {Need, _} <- maps:get(S, maps:get(sets, P, #{}), []), Need =< N],
    Reached = lists:takewhile(fun({_, Es}) -> Es =/= [] end, Steps),
    [{Key, effect_at(Rest, 1)} || {_, Es} <- Reached, [Key | Rest] <- Es].

soul(S, P) -> maps:get(maps:get(sid, S), maps:get(souls, P, #{}), #{curve => 6, effects => [], worth => {0, 0}}).

soul_level({_, S}, P, T) -> game_server_tables:level_of(T, maps:get(curve, soul(S, P)), maps:get(exp, S, 0)).

soul_worth(Worn = {_, S}, P, T) ->
    {Base, Step} = maps:get(worth, soul(S, P)),
    Base + Step * (soul_level(Worn, P, T) - 1).

%% A star soul counts the first effect of each key it names.
first_of_each_key(Es) ->
    lists:reverse(lists:foldl(fun(E = [Key | _], Acc) ->
                                      case lists:any(fun([K | _]) -> K =:= Key end, Acc) of
                                          true -> Acc;
                                          false -> [E | Acc]
                                      end
                              end, [], Es)).

%% The bonds of the card's kind whose members all stand in the owner's
%% team, while that team holds a card of this kind.
bond_effects(C, R, P) ->
    Cards = maps:get(cards, R, []),
    Team = [maps:get(sid, TC) || U <- maps:get(team, R, []), TC <- Cards, maps:get(uid, TC) =:= U],
    Sid = maps:get(sid, C),
    case lists:member(Sid, Team) of
        false -> [];
        true ->
            Fetters = maps:get(fetters, P, #{}),
            [{Key, V} || Id <- maps:get(Sid, maps:get(bonds, P, #{}), []), #{members := Ms, bonuses := Bs} <- [maps:get(Id, Fetters, #{members => [0], bonuses => []})],
                         lists:all(fun(M) -> lists:member(M, Team) end, Ms),
                         Key <- ?KEYS ++ ?PCT_KEYS, V <- [first_bonus(Key, Bs)]]
    end.

first_bonus(Key, Bs) ->
    case lists:keyfind(Key, 1, Bs) of
        {_, V} -> V;
        false -> 0
    end.

%% The breakthrough step the card's advance reached: its rule's effects for
%% that step, at the card's level.
rule_effects(C, Level, P, Kind) ->
    step_effects(maps:get(advance, C, 0), maps:get(group, Kind, 0) =/= 0, maps:get(group, Kind, 0), rules, Level, P).

%% The surmount step the owner's main card reached, at its level.
surmount_effects(C, R, Level, P, Kind) ->
    Main = maps:is_key(uid, C) andalso maps:get(uid, C) =:= maps:get(main_card, R, none),
    step_effects(maps:get(surmount, C, 0), Main, maps:get(group, Kind, 0), surmounts, Level, P).

step_effects(Step, true, Group, Table, Level, P) ->
    Steps = maps:get(Group, maps:get(Table, P, #{}), []),
    case Step > 0 andalso Step =< length(Steps) of
        true -> [{Key, effect_at(Rest, Level)} || [Key | Rest] <- lists:nth(Step, Steps)];
        false -> []
    end;
step_effects(_, false, _, _, _, _) -> [].

%% A card of the first category gains its owner's honour level's bonus, in
%% key order; a card known only by its kind has no owner to take it from.
honour_bonus(C, R, P) ->
    Bonus = case maps:get(maps:get(sid, C), maps:get(categories, P, #{}), 0) of
                1 when R =/= #{} ->
                    {Level, _} = game_server_honour:honour(R, #{}),
                    maps:get(Level, maps:get(honours, P, #{}), []);
                _ -> []
            end,
    case length(Bonus) of 5 -> Bonus; _ -> [0, 0, 0, 0, 0] end.

%% --- the records ---------------------------------------------------------------------------

%% "count*effect$effect*text#..." to [{count, effects}].
set_steps(B) ->
    [case binary:split(Step, <<"*">>, [global]) of
         [Need, Es | _] -> {int(Need), effects(Es, <<"$">>)};
         _ -> {0, []}
     end || Step <- binary:split(B, <<"#">>, [global]), Step =/= <<>>].

%% Effects "key,base,step" or "key,v1,v2..." joined by Sep; "0" is none.
effects(<<"0">>, _) -> [];
effects(B, Sep) -> [binary:split(E, <<",">>, [global]) || E <- binary:split(B, Sep, [global]), E =/= <<>>].

%% "key,value$key,value".
bonuses(B) ->
    [{K, number(V)} || E <- binary:split(B, <<"$">>, [global]), [K, V | _] <- [binary:split(E, <<",">>, [global])]].

%% A rule row's ninth column: "#" steps of "*"-separated effects, or "-".
rule_rows(Lines) ->
    [{int(Group), [case Step of <<"-">> -> []; _ -> effects(Step, <<"*">>) end
                   || Step <- binary:split(Effects, <<"#">>, [global])]}
     || L <- Lines, [Group, _, _, _, _, _, _, _, Effects | _] <- [binary:split(L, <<"|">>, [global])]].

%% An effect's value at a level: "base,step" grows by step a level; a list
%% of values is read by level, its key standing at level 1. A value that is
%% no number counts 0.
effect_at([Base, Step], L) -> number(Base) + (L - 1) * number(Step);
effect_at(Values, L) when L >= 2, L - 1 =< length(Values) -> number(lists:nth(L - 1, Values));
effect_at(_, _) -> 0.

number(B) ->
    case string:to_integer(string:trim(B)) of
        {N, <<>>} -> N;
        _ -> 0
    end.

int(B) -> number(B).

ints(B) -> [number(X) || X <- binary:split(B, <<",">>, [global]), X =/= <<>>].
