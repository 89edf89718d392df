%% The serve mode's fights against other players and the PvP cup: the
%% cup's state and ranking, the PvP rank, and another player's profile and
%% cards as the cup shows them.
%% Called by game_server_actions:act/3 under its catch, so a throw here is
%% a refusal as there; a refused action leaves the record as it was.
-module(game_server_pvp).
-export([action/3]).

-import(game_server_rules, [arg_int/3, arg_text/3, lit/2, status/2]).
-import(game_server_actions, [client/1, client_time/2, cup_card_uid/2, cup_player/1, find/4, grant/3, need_int/3, need_text/3, now_ms/0, opponent/2, own_cup_player/2, own_team/2, prize_entries/3, pvp_points/1, pvp_regen/2, record/1, report_push/2, role_profile/2, shared_card/3, side_team/3, team_places/1, update/2]).

%% The cup's fights (their mode), and the PvP points: a new role's, and
%% their maximum.
-define(CUP_FIGHT_MODE, 3).
%% The experience each team card gains from a won cup fight.
-define(CUP_CARD_EXP, 40).
%% The merit a won cup fight earns ({cup_merit, N} in the rules).
-define(CUP_MERIT, 10).

%% --- fights against other players --------------------------------------------

%% A fight against another player (the ladder, the cup, a friend): the
%% player's team against this server's opponent team, or, when the ladder's
%% opponent is one of the player's friends, against that friend's own team
%% from the friend's record; reported as any battle. The role keeps its
%% count of such fights and wins, and of the day's friend fights.
action(pvp_battle, Pairs, St) ->
    %% A cup fight takes its points first: one for a normal attack, three
    %% for a full one; short of them nothing is fought.
    Cost = case arg_int(Pairs, 'PvpModeKey', St) of
               {ok, ?CUP_FIGHT_MODE} -> cup_fight_cost(need_int(Pairs, 'KindKey', St), St);
               _ -> 0
           end,
    Cost > 0 andalso update(St, fun(R) ->
        R0 = pvp_regen(R, now_ms()),
        Points = pvp_points(R0),
        Points >= Cost orelse throw({refuse, status(St, no_pvp_points), io_lib:format("~b PvP points of ~b", [Points, Cost])}),
        {ok, R0#{pvp_points => Points - Cost}}
    end),
    R = record(St),
    Fights = maps:get(pvp_fights, R, 0),
    Friend = case arg_text(Pairs, 'LadderOpponentKey', St) of
                 {ok, Opp} -> case lists:member(Opp, maps:get(friends, R, [])) of true -> Opp; false -> none end;
                 _ -> none
             end,
    Enemy = case Friend of
                none -> opponent(pvp, St);
                _ -> side_team(game_server_roles:record(Friend), 2, St)
            end,
    Fight = game_server_battle:fight(own_team(R, St), Enemy, erlang:phash2({maps:get(uid, R), Friend, Fights})),
    Won = maps:get(result, Fight) =:= won,
    %% A won cup fight gives each card of the team its experience, kept in
    %% the role's record and told with the report as the cards' award.
    Gain = case Won andalso Cost > 0 of
               true -> maps:get(cup_card_exp, maps:get(config, St, #{}), ?CUP_CARD_EXP);
               false -> 0
           end,
    %% A won cup fight in the final makes the player the champion, who
    %% takes the cup's prizes.
    {Phase, _} = maps:get(pvp_cup_phase, maps:get(config, St, #{}), {1, 1800}),
    Prizes = case Won andalso Cost > 0 andalso Phase =:= 3 of
                 true -> maps:get(pvp_cup_champion, maps:get(config, St, #{}), []);
                 false -> []
             end,
    %% A won cup fight's own prizes (none unless the server is given some)
    %% go with the cards' experience in the fight's PvP part.
    WinPrizes = case Won andalso Cost > 0 of
                    true -> maps:get(pvp_win_prizes, maps:get(config, St, #{}), []);
                    false -> []
                end,
    {Won2, WonOwn, R2} = update(St, fun(Rec) ->
        Rec1 = team_gains_exp(Rec#{pvp_fights => Fights + 1,
                                   pvp_wins => maps:get(pvp_wins, Rec, 0) + case Won of true -> 1; false -> 0 end,
                                   friend_fights => maps:get(friend_fights, Rec, 0) + case Friend of none -> 0; _ -> 1 end}, Gain),
        %% A bag too full for a prize keeps the win and loses no points.
        Merit = case Won andalso Cost > 0 of
                    true -> maps:get(cup_merit, maps:get(config, St, #{}), ?CUP_MERIT);
                    false -> 0
                end,
        Rec1M = Rec1#{merit => maps:get(merit, Rec1, 0) + Merit},
        {W, RecW} = try grant(WinPrizes, Rec1M, St) catch throw:{refuse, _, _} -> {[], Rec1M} end,
        {G, Rec2} = try grant(Prizes, RecW, St) catch throw:{refuse, _, _} -> {[], RecW} end,
        {{G, prize_entries(W, RecW, St), Rec2}, Rec2}
    end),
    io:format("BATTLE ~s ~p~n", [case Friend of none -> "pvp"; _ -> "friend" end, maps:get(result, Fight)]),
    %% A fight of the cup comes as a PvP fight; any other is a common one.
    Report = case Cost > 0 of
                 true -> game_server_actions:report_push(Fight, {binary_to_list(lit(maps:get(lit, St), 'BattleKind3')),
                                                                 binary_to_list(lit(maps:get(lit, St), 'BattleMode1'))}, St);
                 false -> report_push(Fight, St)
             end,
    case Gain > 0 of
        true ->
            {push, Push, ReportPairs} = Report,
            io:format("CARD EXP ~s~n", [lists:join(" ", [[maps:get(uid, X), "=", integer_to_list(maps:get(exp, X, 0))] || X <- team_cards(R2)])]),
            Awards = case Won2 of
                         [] -> cup_award(R2, WonOwn, St);
                         _ ->
                             io:format("CUP champion~n"),
                             [cup_award(R2, WonOwn, St), champion_award(Won2, R2, St)]
                     end,
            {ok, #{}, [{push, Push, ReportPairs ++ [{'ItemGainPush', Awards}]}], St};
        false -> {ok, #{}, [Report], St}
    end;

%% --- PvP cup ------------------------------------------------------------------

%% The cup's state: the running phase (1 first round, 2 semi-final, 3 final)
%% and its end, the configured length from now, and its players in bracket
%% order: the player first, then the cup's drawn players of the rules
%% ({pvp_cup_players, [{Uid, Name, Exp, Power, [{CardSid, Place}]}]}).
%% While the cup takes its entries ({pvp_cup_state, sign_up}) the players
%% are its first three drawn ones, the opponents the player may pick from.
action(pvp_cup, _, St = #{config := C, lit := L}) ->
    {Phase, Seconds} = maps:get(pvp_cup_phase, C, {1, 1800}),
    Drawn = maps:get(pvp_cup_players, C, []),
    {State, Players} =
        case {maps:get(pvp_cup_state, C, knockout), Drawn} of
            {_, []} -> {'PvpKnockoutState', []};
            {sign_up, _} -> {'PvpSignUpState', [drawn_player(P, C) || P <- lists:sublist(Drawn, 3)]};
            _ ->
                %% After a round each player says whether he won his last
                %% match: the rules may name the winners' places
                %% ({pvp_cup_advancing, [Index]}); by default the player and
                %% the first of each pair won the first round, and the
                %% player and the fifth won the semi-finals.
                Won = maps:get(pvp_cup_advancing, C, case Phase of 2 -> [0, 2, 4, 6]; 3 -> [0, 4]; _ -> [] end),
                All = [own_cup_player(record(St), St) | [drawn_player(P, C) || P <- Drawn]],
                {'PvpKnockoutState', [erlang:append_element(P, case lists:member(I, Won) of true -> 1; false -> 0 end)
                                      || {I, P} <- lists:zip(lists:seq(0, length(All) - 1), All)]}
        end,
    %% The end is on the role's clock, which the client counts down from.
    {ok, #{ends => client_time(erlang:system_time(second) + Seconds, St), phase => Phase, players => Players,
           state => binary_to_list(game_server_rules:lit(L, State))}, [], St};

%% The cup's round numbers: the number of its first round and the phase
%% it runs now, so that its n-th phase is round first + n - 1 (a won final
%% is told with the first round's number, the cup's own).
action(pvp_cup_rounds, _, St = #{config := C}) ->
    {Phase, _} = maps:get(pvp_cup_phase, C, {1, 1800}),
    First = case maps:get(pvp_cup_first_round, C, 1) of
                N when is_integer(N), N >= 1 -> N;
                _ -> 1
            end,
    {ok, #{first_round => First, phase => Phase}, [], St};

%% The rankings of kinds 1, 2, 3, 6 and 7, each the cup's drawn players
%% by the value the ranking is of, most first (a tie by power, strongest
%% first), renewed ten minutes from now; the player himself stands in none
%% of them. A row is {Uid, Name, Value, Badge}: the value is the player's
%% level (kind 1), his merit (kind 2, the PvP ranking), his gold (kind 3,
%% the wealth ranking), his power (kind 6) or the number of his cards
%% (kind 7); the badge is his VIP level (0 for none). Merit and gold are
%% the rules' ({pvp_cup_holdings, [{Uid, Gold, Merit}]}; 0 by default).
%% Kind 4 is the ladder's ranking of this server's roles, kind 5 the
%% guilds' ranking.
action(rank_list, _, St = #{config := C, tables := T}) ->
    Drawn = lists:reverse(lists:keysort(4, maps:get(pvp_cup_players, C, []))),
    Rows = fun(Kind) ->
                   Valued = [{rank_value(Kind, P, C, T), P} || P <- Drawn],
                   [{Uid, Name, Value, cup_vip(Uid, C)}
                    || {Value, {Uid, Name, _, _, _}} <- lists:sort(fun({A, _}, {B, _}) -> A >= B end, Valued)]
           end,
    Renewed = client_time(erlang:system_time(second) + 600, St),
    V = game_server_guilds:view(),
    Ladder = {4, Renewed, ladder_rows([{U, V({role, U})} || U <- V(uids)], T)},
    Guilds = {5, Renewed, game_server_guilds:ranking(St)},
    {ok, #{rankings => [{Kind, Renewed, Rows(Kind)} || Kind <- [1, 2, 3, 6, 7]] ++ [Ladder, Guilds]}, [], St};

%% The cup's ranking of players: the cup's drawn players by power,
%% strongest first, at most 50, each with his place, his power and his
%% level. The list goes out last place first: the client keeps it the other
%% way round. The player himself stands in none of it.
action(pvp_rank, _, St = #{config := C, tables := T}) ->
    Drawn = lists:sublist(lists:reverse(lists:keysort(4, maps:get(pvp_cup_players, C, []))), 50),
    Entries = [{Place, Power, game_server_tables:level_of(T, 1, Exp), cup_player(P)}
               || {Place, P = {_, _, Exp, Power, _}} <- lists:zip(lists:seq(1, length(Drawn)), Drawn)],
    {ok, #{ranking => lists:reverse(Entries)}, [], St};

%% Another player's profile by his id: one of the cup's drawn players, with
%% his cards at their places; an id the server does not know is refused.
action(player_profile, Pairs, St = #{config := C}) ->
    Uid = need_text(Pairs, 'PlayerKey', St),
    case [P || P = {U, _, _, _, _} <- maps:get(pvp_cup_players, C, []), unicode:characters_to_binary(U) =:= Uid] of
        [P | _] ->
            Profile = setelement(3, cup_player(P), "Ready for the cup."),
            {ok, #{profile => Profile}, [], St};
        [] -> role_profile(Uid, St)
    end;

%% One card of another player, as the card book shows it: a card a role of
%% this server holds in his own record, or a cup player's card at its
%% place; a card its owner does not hold is gone.
action(card_view, Pairs, St = #{config := C, tables := T}) ->
    Owner = need_text(Pairs, 'PlayerKey', St),
    CardUid = need_text(Pairs, 'CardUidKey', St),
    Gone = {refuse, status(St, 'CardGoneStatus'), "no such card"},
    V = game_server_guilds:view(),
    Shared = case lists:member(Owner, V(uids)) of
                 true ->
                     R = V({role, Owner}),
                     shared_card(find(uid, CardUid, maps:get(cards, R, []), Gone), R, T);
                 false ->
                     Cup = [Cards || {U, _, _, _, Cards} <- maps:get(pvp_cup_players, C, []), unicode:characters_to_binary(U) =:= Owner],
                     case [Sid || Cards <- Cup, {Sid, Place} <- Cards,
                                  unicode:characters_to_binary(cup_card_uid(Owner, Place)) =:= CardUid] of
                         [Sid | _] -> shared_card(#{uid => CardUid, sid => Sid, exp => 0}, #{}, T);
                         [] -> throw(Gone)
                     end
             end,
    {ok, #{card => {Shared}}, [], St}.

%% --- helpers -----------------------------------------------------------------

%% A drawn player of the cup as the client reads him, with the VIP level
%% the rules may give him ({pvp_cup_vip, [{Uid, Level}]}; 0 by default).
drawn_player(P = {Uid, _, _, _, _}, C) -> setelement(9, cup_player(P), cup_vip(Uid, C)).

%% What a drawn player counts in a ranking of players (above).
rank_value(2, {Uid, _, _, _, _}, C, _) -> element(3, cup_holdings(Uid, C));
rank_value(3, {Uid, _, _, _, _}, C, _) -> element(2, cup_holdings(Uid, C));
rank_value(6, {_, _, _, Power, _}, _, _) -> Power;
rank_value(7, {_, _, _, _, Cards}, _, _) -> length(Cards);
rank_value(_, {_, _, Exp, _, _}, _, T) -> game_server_tables:level_of(T, 1, Exp).

cup_holdings(Uid, C) ->
    case lists:keyfind(Uid, 1, maps:get(pvp_cup_holdings, C, [])) of
        H = {_, Gold, Merit} when is_integer(Gold), Gold >= 0, is_integer(Merit), Merit >= 0 -> H;
        _ -> {Uid, 0, 0}
    end.

cup_vip(Uid, C) ->
    case lists:keyfind(Uid, 1, maps:get(pvp_cup_vip, C, [])) of
        {_, Vip} when is_integer(Vip), Vip >= 0 -> Vip;
        _ -> 0
    end.

%% The ladder's rows {uid, name, "card name+honour", card uid, VIP level}:
%% by rank (1 the first), then by honour, most first; a role with no team
%% shows no card.
ladder_rows(Roles, T) ->
    Keyed = [{maps:get(rank, L), -maps:get(honour, L), Uid, R}
             || {Uid, R} <- Roles, L <- [game_server_ladder:standing(R)]],
    [begin
         {CardName, CardUid} = case team_places(R) of
                                   [{Sid, _, CU} | _] -> {client(maps:get(name, game_server_tables:card(T, Sid), <<"">>)), CU};
                                   [] -> {"", ""}
                               end,
         {client(Uid), client(maps:get(name, R, <<"Role">>)), CardName ++ "+" ++ integer_to_list(-Honour), CardUid,
          game_server_tables:level_of(T, 3, maps:get(vip_exp, R, 0))}
     end || {_, Honour, Uid, R} <- lists:sort(Keyed)].

%% A fight's report as a fight between players is pushed, with no awards.
%% The team's cards, in the team's order.
team_cards(R) ->
    Cards = maps:get(cards, R),
    [X || U <- maps:get(team, R), X <- Cards, maps:get(uid, X) =:= U].

team_gains_exp(R, 0) -> R;
team_gains_exp(R, Gain) ->
    Team = maps:get(team, R),
    R#{cards => [case lists:member(maps:get(uid, X), Team) of
                     true -> X#{exp => maps:get(exp, X, 0) + Gain};
                     false -> X
                 end || X <- maps:get(cards, R)]}.

%% A won cup fight's award payload: one PvP part with each team card's new
%% experience, then the entries of the fight's own prizes.
cup_award(R, Prizes, #{lit := L}) ->
    Name = binary_to_list(lit(L, 'AwardCardExpName')),
    %% The role's merit after the fight, which the merit shop spends.
    Merit = {binary_to_list(lit(L, 'AwardMeritName')), maps:get(merit, R, 0)},
    {"win", {{"pvp", list_to_tuple([{Name, binary_to_list(maps:get(uid, X)), maps:get(exp, X, 0)} || X <- team_cards(R)]
                                   ++ [Merit] ++ Prizes)}}}.

%% The champion's prizes, under the cup's own award source.
champion_award(Gains, R, St) ->
    {"pvp", {{"cup", list_to_tuple(prize_entries(Gains, R, St))}}}.

%% The cup's fight kinds and their points.
cup_fight_cost(1, _) -> 1;
cup_fight_cost(2, _) -> 3;
cup_fight_cost(_, St) -> throw({refuse, status(St, no_pvp_points), "a cup fight of no kind"}).
