%% The serve mode's battles: a simple simulation of two teams that the
%% battle scene can replay, deterministic for a seed. Each round every
%% fighter still standing, fastest first (the lower unit id on a tie), hits
%% one standing fighter of the other side drawn by the seeded generator,
%% for its attack less half the target's defence (at least 1), varied by
%% 90 to 110 percent. The fight ends when a side has no one standing, or
%% after the round limit, when the side with more hit points left wins.
%%
%% The report is the battle body the battle report reader takes (the list
%% arrives reversed): the teams, the opening actions (none), then the
%% rounds two to a triple of actions, round effects (none) and further
%% actions, and the result {0, 1} (won) or {0, 2} (lost) for side 1.
%%
%% Each hit names its striker's skill, the first of its card's skills (a
%% scout's is its quick shot, a ranged triple shot), and carries its buffs;
%% neither changes anything of the fight's numbers. The buffs: the
%% striker's side's gauge fills by 2.5; the first hit of the fight dazes
%% its target and raises its striker's attack by 10; the first hit of the
%% second round takes the daze off again (a fallen card keeps nothing).
-module(game_server_battle).
-export([fight/3, fighter/4, body/3, rounds_text/1, stars/1]).

-define(ROUND_LIMIT, 10).
%% The skill a fighter whose card names none strikes with.
-define(SKILL, 1001).
%% The buff table's samples of the served buffs, their play states and the
%% id that pairs the daze's removal with its application.
-define(GAUGE, 2001).
-define(DAZE, 2002).
-define(ATTACK_RISE, 2003).
-define(APPLY, 1).
-define(REMOVE, 2).
-define(DAZE_ID, 1).

%% A fighter from a card kind's values at a level: #{side, unit, sid, name,
%% hp, attack, defence, agility, slot, leader, skill}: the skill is the
%% card's first, which every hit of the fighter names.
fighter(Card, {Side, Slot, Leader}, Sid, Level) ->
    Grow = fun(Base, Growth) -> maps:get(Base, Card, 0) + maps:get(Growth, Card, 0) * (Level - 1) end,
    #{side => Side, slot => Slot, leader => Leader, sid => Sid, level => Level,
      unit => case Leader of true -> Side; false -> Side * 10 + Slot end,
      name => maps:get(name, Card, integer_to_binary(Sid)),
      hp => max(1, Grow(hp, hp_growth)), attack => max(1, Grow(attack, attack_growth)),
      defence => Grow(defence, defence_growth), agility => maps:get(agility, Card, 0),
      skill => maps:get(skill, Card, ?SKILL)}.

%% Fights Own (side 1) against Enemy (side 2) with Seed: #{result => won |
%% lost, rounds => [[{Actor, Target, Damage}]], fighters, left => #{Unit =>
%% Hp}}.
fight(Own, Enemy, Seed) ->
    State0 = rand:seed_s(exsss, {Seed, Seed bxor 16#5DEECE66D, 11}),
    Fighters = Own ++ Enemy,
    Hp0 = maps:from_list([{maps:get(unit, F), maps:get(hp, F)} || F <- Fighters]),
    {Rounds, Hp, _} = rounds(Fighters, Hp0, State0, 1, []),
    Standing = fun(Side) -> lists:sum([max(0, maps:get(maps:get(unit, F), Hp)) || F <- Fighters, maps:get(side, F) =:= Side]) end,
    Result = case {Standing(1), Standing(2)} of
                 {_, 0} -> won;
                 {0, _} -> lost;
                 {A, B} when A > B -> won;
                 _ -> lost
             end,
    #{result => Result, rounds => Rounds, fighters => Fighters, left => Hp}.

rounds(_, Hp, Rand, N, Acc) when N > ?ROUND_LIMIT -> {lists:reverse(Acc), Hp, Rand};
rounds(Fighters, Hp, Rand, N, Acc) ->
    case over(Fighters, Hp) of
        true -> {lists:reverse(Acc), Hp, Rand};
        false ->
            Order = lists:sort(fun(A, B) -> {-maps:get(agility, A), maps:get(unit, A)} =< {-maps:get(agility, B), maps:get(unit, B)} end,
                               Fighters),
            {Hits, Hp2, Rand2} = lists:foldl(fun(F, {H, P, R}) -> hit(F, Fighters, H, P, R) end, {[], Hp, Rand}, Order),
            rounds(Fighters, Hp2, Rand2, N + 1, [lists:reverse(Hits) | Acc])
    end.

over(Fighters, Hp) ->
    lists:any(fun(Side) -> [] =:= standing(Fighters, Hp, Side) end, [1, 2]).

standing(Fighters, Hp, Side) ->
    [F || F <- Fighters, maps:get(side, F) =:= Side, maps:get(maps:get(unit, F), Hp) > 0].

hit(F, Fighters, Hits, Hp, Rand) ->
    Unit = maps:get(unit, F),
    case maps:get(Unit, Hp) > 0 andalso standing(Fighters, Hp, 3 - maps:get(side, F)) of
        false -> {Hits, Hp, Rand};
        [] -> {Hits, Hp, Rand};
        Targets ->
            {I, Rand1} = rand:uniform_s(length(Targets), Rand),
            {V, Rand2} = rand:uniform_s(21, Rand1),
            T = lists:nth(I, Targets),
            Base = max(1, maps:get(attack, F) - maps:get(defence, T) div 2),
            Damage = max(1, Base * (89 + V) div 100),
            TU = maps:get(unit, T),
            {[{Unit, TU, Damage} | Hits], Hp#{TU => maps:get(TU, Hp) - Damage}, Rand2}
    end.

%% Three stars for a win with no one fallen, two with at most half fallen,
%% one otherwise; none for a loss.
stars(#{result := lost}) -> 0;
stars(#{fighters := Fighters, left := Hp}) ->
    Own = [F || F <- Fighters, maps:get(side, F) =:= 1],
    Fallen = length([F || F <- Own, maps:get(maps:get(unit, F), Hp) =< 0]),
    if Fallen =:= 0 -> 3;
       Fallen * 2 =< length(Own) -> 2;
       true -> 1
    end.

%% The report's body as it goes on the wire, with Code(N) the text of
%% action code N and Entry(Role) the atom naming a buff's entry.
body(#{result := Result, rounds := Rounds, fighters := Fighters}, Code, Entry) ->
    Teams = [{0, team_entry(F)} || F <- Fighters],
    Played = [{N, Hits} || {N, Hits} <- lists:zip(lists:seq(1, length(Rounds)), Rounds), Hits =/= []],
    Dazed = case Rounds of [[{_, T1, _} | _] | _] -> T1; _ -> none end,
    Skills = maps:from_list([{maps:get(unit, F), maps:get(skill, F, ?SKILL)} || F <- Fighters]),
    Groups = [[group(N, I, Hit, maps:get(element(1, Hit), Skills), Dazed, Code, Entry) || {I, Hit} <- lists:reverse(lists:zip(lists:seq(1, length(Hits)), Hits))]
              || {N, Hits} <- Played],
    Slots = triples(Groups),
    Outcome = [{0, case Result of won -> 1; lost -> 2 end}],
    lists:reverse([Teams, [] | Slots] ++ [Outcome]).

%% One hit of round N, its I-th, as a step group on the wire (last first):
%% the strike with the striker's skill, its hit-point change, then its buffs.
group(N, I, {A, T, D}, Skill, Dazed, Code, Entry) ->
    Buffs = [buff(Code, A, ?GAUGE, ?APPLY, [{Entry('BuffValueEntry'), 250}], A)]
        ++ case {N, I} of
               {1, 1} -> [buff(Code, A, ?DAZE, ?APPLY, [{Entry('BuffIdEntry'), ?DAZE_ID}], T),
                          buff(Code, A, ?ATTACK_RISE, ?APPLY, [{Entry('BuffChange1Entry'), 10}], A)];
               {2, 1} when Dazed =/= none -> [buff(Code, A, ?DAZE, ?REMOVE, [{Entry('BuffIdEntry'), ?DAZE_ID}], Dazed)];
               _ -> []
           end,
    lists:reverse([{Code(2), {A, Skill, 0, T, 0}}, {Code(3), {T, 1, -D}} | Buffs]).

%% A buff action: who gives it, its sample of the buff table, its play
%% state (1 apply, 2 remove), its entries and the fighter it is on.
buff(Code, Source, Sample, State, Entries, Target) ->
    {Code(9), {Source, Sample, State, Entries, Target}}.

%% The rounds two to a triple: [a, [], b, a, [], b, ..., a].
triples([A, B | Rest]) -> [A, [], B | triples(Rest)];
triples([A]) -> [A];
triples([]) -> [].

%% A fighter goes by its card's uid where it has one, else by its name.
team_entry(F = #{side := Side, leader := Leader}) ->
    {case Leader of true -> {Side}; false -> Side end, maps:get(sid, F), maps:get(unit, F),
     fighter_text(maps:get(key, F, maps:get(name, F))), maps:get(hp, F), 0, "x", maps:get(slot, F)}.

%% The rounds as text, one line a hit: "round 1: 11 hits 21 for 37 (163 left)".
rounds_text(#{rounds := Rounds, fighters := Fighters, result := Result}) ->
    Hp0 = maps:from_list([{maps:get(unit, F), maps:get(hp, F)} || F <- Fighters]),
    {Lines, _} = lists:mapfoldl(
        fun({N, Hits}, Hp) ->
            lists:mapfoldl(fun({A, T, D}, H) ->
                               Left = maps:get(T, H) - D,
                               {io_lib:format("round ~b: ~b hits ~b for ~b (~b left)~n", [N, A, T, D, Left]), H#{T => Left}}
                           end, Hp, Hits)
        end, Hp0, lists:zip(lists:seq(1, length(Rounds)), Rounds)),
    unicode:characters_to_binary([[io_lib:format("fighter ~b: ~ts hp ~b attack ~b defence ~b agility ~b~n",
                                     [maps:get(unit, F), maps:get(name, F), maps:get(hp, F), maps:get(attack, F),
                                      maps:get(defence, F), maps:get(agility, F)]) || F <- Fighters],
                      Lines, io_lib:format("result: ~p~n", [Result])]).

fighter_text(B) when is_binary(B) -> game_server_rules:wire_text(B);
fighter_text(L) -> L.
