%% The serve mode's arena: one tournament for all roles, whose auditions run
%% for a season; a player registers in a group, meets a list of opponents
%% drawn from the group's other entrants (fillers where there are too few),
%% challenges them for score and points, climbs the group's ranking and
%% takes the score awards his score reached. Called by
%% game_server_features:action/3 under game_server_actions' catch, so a
%% throw here is a refusal as there.
%%
%% A season runs on the rules' clock: its auditions (state 1) for
%% season_seconds from its start, then the six rounds of the finals (states
%% 2 to 7) for round_seconds each, then the finals' end (state 8), when the
%% final awards are taken, for end_seconds; the next season starts at the
%% first request after that. As the auditions end, the season's 64 best
%% scores (all groups) take the bracket's first 64 places in their order,
%% two neighbours a match, empty places for missing players; as each round
%% ends its matches are decided, each a best of three fights between the two
%% players' teams, a walkover when one place is empty. The winner of match
%% M (the pair of places 2M and 2M + 1) takes place 64 + M, so place 126 is
%% the champion.
%%
%% Where the state lives:
%%   - the shared record "arena" keeps season => N and started => Seconds,
%%     and, from the end of the auditions, finals => #{bracket (127 places,
%%     a uid or empty), decided (the last round decided), matches => #{M =>
%%     #{wins, seeds, teams}}};
%%   - an entrant's record keeps arena => #{season, group, score, points,
%%     wins, day, used, bought, refreshed, opponents, beaten, taken,
%%     cooled}: the
%%     season he registered for (an older one is no registration), his
%%     group, score and points, his wins, the day his challenges were
%%     counted on and how many he used, the challenges bought, when his
%%     opponents were drawn, the opponents (uids, or filler), the places
%%     he beat, the score awards he took and when his last challenge's
%%     cooldown started (0 or missing: none);
%%   - any role's record keeps arena_bets => #{season, bets => #{M => Uid}},
%%     its guesses of the winners, and arena_taken => #{season, final, tally
%%     => #{Key => N}}, the final award and the tallies it took.
%% Times the client reads are on the client's clock.
-module(game_server_arena).
-import(game_server_rules, [client_text/1]).
-export([action/3]).

-import(game_server_rules, [status/2]).
-import(game_server_actions, [need_int/3]).

-define(AUDITIONS, 1).
-define(OPPONENTS, 5).
-define(MAX_BUYS, 10).
-define(PAGE, 20).
-define(RANKED, 100).
-define(SHARED, <<"arena">>).
%% What the rules' {arena, #{...}} leaves out.
-define(DEFAULTS, #{season_seconds => 604800, round_seconds => 3600, end_seconds => 86400, groups => 3, level => 1, daily => 5,
                    refresh_seconds => 3600, win => {20, 10}, loss => {5, 2},
                    cooldown_seconds => 0, clear_cost => 10, refresh_cost => 10}).
-define(PLACES, 127).
-define(QUALIFIED, 64).
-define(FIRST_ROUND, 2).
-define(LAST_ROUND, 7).
-define(END, 8).
%% A match is won by the first to win this many fights.
-define(WINS, 2).
%% The tallies of the arena awards' kind 2: the winners guessed, the
%% finals' matches won.
-define(TALLY_GUESSES, 1).
-define(TALLY_WINS, 2).

%% --- the tournament's state ----------------------------------------------------------

action(arena_state, _, St) ->
    S = season(St),
    {ok, #{state => {state(S, St), client(state_ends(S, St), St)}}, [], St};

%% The state, when it ends, the matches of the round being played, the
%% seconds left of the state less 60, and the bracket from the asking
%% player's side (none during the auditions).
action(arena_bracket, _, St) ->
    S = season(St),
    State = state(S, St),
    Ends = state_ends(S, St),
    Left = max(0, Ends - seconds()) - 60,
    Round = case State >= ?FIRST_ROUND andalso State =< ?LAST_ROUND of true -> length(matches_of(State)); false -> 0 end,
    Places = case S of
                 #{finals := F} when State >= ?FIRST_ROUND -> list_to_tuple(places(F, S, St));
                 _ -> {}
             end,
    {ok, #{bracket => {State, client(Ends, St), Round, Left, Places}}, [], St};

%% --- registration --------------------------------------------------------------------

action(arena_check, _, St) ->
    Season = season(St),
    _ = entry(game_server_actions:record(St), Season, St),
    {ok, #{}, [], St};

%% Registration in a group (IdKey, 1 to the rules' group count), once a
%% season, from the level the rules name; the opponents are drawn at once.
action(arena_register, Pairs, St = #{uid := Uid, tables := T}) ->
    Group = need_int(Pairs, 'IdKey', St),
    C = conf(St),
    Season = #{season := N} = auditions(St),
    change(fun(V) ->
        R = V({role, Uid}),
        registered(R, Season) andalso throw({refuse, status(St, arena_registered), "registered already"}),
        (Group >= 1 andalso Group =< maps:get(groups, C)) orelse throw({refuse, status(St, arena_bad_group), "no such group"}),
        game_server_actions:level(R, {player, T}) >= maps:get(level, C)
            orelse throw({refuse, status(St, arena_level), "below the arena's level"}),
        A0 = #{season => N, group => Group, score => 0, points => 0, wins => 0, day => today(), used => 0, bought => 0,
               taken => []},
        {ok, [{role, Uid, R#{arena => draw(Uid, A0, V)}}]}
    end),
    io:format("ARENA registered in group ~b~n", [Group]),
    {ok, #{}, [], St};

%% --- the auditions -------------------------------------------------------------------

action(arena_audition, _, St) -> audition(St);

action(arena_audition_refresh, _, St = #{uid := Uid}) ->
    Season = auditions(St),
    Wait = maps:get(refresh_seconds, conf(St)),
    change(fun(V) ->
        R = V({role, Uid}),
        A = entry(R, Season, St),
        Left = maps:get(refreshed, A) + Wait - seconds(),
        Left =< 0 orelse throw({refuse, status(St, arena_refresh_wait), io_lib:format("~b s to the next refresh", [Left])}),
        {ok, [{role, Uid, R#{arena => draw(Uid, A, V)}}]}
    end),
    audition(St);

%% Opponents drawn again before the free wait is over, for the rules'
%% refresh_cost in gems; too few gems is refused and changes nothing.
action(arena_audition_paid_refresh, _, St = #{uid := Uid}) ->
    Season = auditions(St),
    Cost = maps:get(refresh_cost, conf(St)),
    R2 = change(fun(V) ->
        R = V({role, Uid}),
        A = entry(R, Season, St),
        maps:get(gems, R, 0) >= Cost orelse throw({refuse, status(St, arena_no_gems), "too few gems"}),
        R1 = R#{gems => maps:get(gems, R, 0) - Cost, arena => draw(Uid, A, V)},
        {R1, [{role, Uid, R1}]}
    end),
    io:format("ARENA opponents drawn for ~b gems~n", [Cost]),
    {ok, Reply, [], _} = audition(St),
    {ok, Reply, game_server_actions:currency_pushes([gems], R2), St};

%% The cooldown a challenge started, cleared for the rules' clear_cost in
%% gems; none running or too few gems is refused and changes nothing.
action(arena_clear_cooldown, _, St = #{uid := Uid}) ->
    Season = auditions(St),
    C = conf(St),
    Cost = maps:get(clear_cost, C),
    R2 = change(fun(V) ->
        R = V({role, Uid}),
        A = entry(R, Season, St),
        cooldown_left(A, C) > 0 orelse throw({refuse, status(St, arena_no_cooldown), "no cooldown to clear"}),
        maps:get(gems, R, 0) >= Cost orelse throw({refuse, status(St, arena_no_gems), "too few gems"}),
        R1 = R#{gems => maps:get(gems, R, 0) - Cost, arena => A#{cooled => 0}},
        {R1, [{role, Uid, R1}]}
    end),
    io:format("ARENA cooldown cleared for ~b gems~n", [Cost]),
    {ok, #{}, game_server_actions:currency_pushes([gems], R2), St};

%% A challenge of the opponent at a 1-based place (ValueKey): one of the
%% day's challenges, won when the player's power reaches the opponent's
%% (a fill-in is always beaten).
action(arena_challenge, Pairs, St = #{uid := Uid, tables := T}) ->
    Place = need_int(Pairs, 'ValueKey', St),
    Season = auditions(St),
    C = conf(St),
    Won = change(fun(V) ->
        R = V({role, Uid}),
        A = today_counted(entry(R, Season, St)),
        Opponents = maps:get(opponents, A),
        (Place >= 1 andalso Place =< length(Opponents)) orelse throw({refuse, status(St, arena_no_opponent), "no opponent there"}),
        lists:member(Place, maps:get(beaten, A)) andalso throw({refuse, status(St, arena_beaten), "beaten already"}),
        remaining(A, C) > 0 orelse throw({refuse, status(St, arena_no_challenges), "no challenge left today"}),
        cooldown_left(A, C) =< 0 orelse throw({refuse, status(St, arena_cooldown), "the cooldown is running"}),
        W = case lists:nth(Place, Opponents) of
                filler -> true;
                O -> power(R, T) >= power(V({role, O}), T)
            end,
        {Score, Points} = maps:get(case W of true -> win; false -> loss end, C),
        A2 = A#{used => maps:get(used, A) + 1, score => maps:get(score, A) + Score, points => maps:get(points, A) + Points,
                wins => maps:get(wins, A) + case W of true -> 1; false -> 0 end,
                beaten => [Place || W] ++ maps:get(beaten, A),
                cooled => case maps:get(cooldown_seconds, C) > 0 of true -> seconds(); false -> 0 end},
        {W, [{role, Uid, R#{arena => A2}}]}
    end),
    io:format("ARENA challenge at ~b ~s~n", [Place, case Won of true -> "won"; false -> "lost" end]),
    {ok, #{}, [], St};

%% More of the day's challenges (ValueKey, the count as text), paid in gems:
%% the n more after the b already bought cost cost(b + n) - cost(b), as the
%% client prices them. At most as many as the player used and not bought
%% back, and at most ?MAX_BUYS a day; a refusal changes nothing.
action(arena_buy_times, Pairs, St = #{uid := Uid}) ->
    N = need_int(Pairs, 'ValueKey', St),
    Season = auditions(St),
    {Price, R2} = change(fun(V) ->
        R = V({role, Uid}),
        A = today_counted(entry(R, Season, St)),
        Bought = maps:get(bought, A),
        Buyable = min(maps:get(used, A) - Bought, ?MAX_BUYS - Bought),
        (N >= 1 andalso N =< Buyable) orelse throw({refuse, status(St, arena_no_buys), "no such purchase of challenges"}),
        P = buy_cost(Bought + N) - buy_cost(Bought),
        maps:get(gems, R, 0) >= P orelse throw({refuse, status(St, arena_no_gems), "too few gems"}),
        R1 = R#{gems => maps:get(gems, R, 0) - P, arena => A#{bought => Bought + N}},
        {{P, R1}, [{role, Uid, R1}]}
    end),
    io:format("ARENA bought ~b challenges for ~b gems~n", [N, Price]),
    {ok, #{}, game_server_actions:currency_pushes([gems], R2), St};

%% The player data of the opponent at a 1-based place of the asker's list
%% (IdKey, as text): his score, group and place in the group, and his
%% profile with his team's cards at their places and his arena power. A
%% fill-in is one of the server's own players: his name, team and levels,
%% the asker's group, a place after the group's entrants.
action(arena_player, Pairs, St = #{uid := Uid, tables := T}) ->
    Place = need_int(Pairs, 'IdKey', St),
    Season = season(St),
    V = view(),
    A = entry(V({role, Uid}), Season, St),
    Opponents = maps:get(opponents, A),
    (Place >= 1 andalso Place =< length(Opponents)) orelse throw({refuse, status(St, arena_no_opponent), "no opponent there"}),
    Player = case lists:nth(Place, Opponents) of
                 filler ->
                     Asker = V({role, Uid}),
                     {Name, _, Level, Vip, Team} = fill_in_player(Place),
                     Exp = level_exp(T, fill_in_level(Asker, Level, T)),
                     Fill = game_server_actions:cup_player({fill_in_uid(Place), Name, Exp, fill_in_power(Asker, Level, T),
                                                            [{Sid, P - 1} || {P, Sid} <- lists:zip(lists:seq(1, length(Team)), Team)]}),
                     %% The fill-ins stand after the group's entrants.
                     Before = length([F || F <- lists:sublist(Opponents, Place), F =:= filler]),
                     {fill_in_score(A, Place), maps:get(group, A), length(ranked(maps:get(group, A), Season, V)) + Before,
                      setelement(9, Fill, Vip)};
                 O ->
                     ROpp = V({role, O}),
                     {ok, #{profile := Profile}, _, _} = game_server_actions:role_profile(O, St),
                     {Group, InGroup} = case registered(ROpp, Season) of
                                            {true, #{group := G}} ->
                                                {G, length(lists:takewhile(fun({U, _, _}) -> U =/= O end, ranked(G, Season, V))) + 1};
                                            false -> {0, 0}
                                        end,
                     {score(ROpp, Season), Group, InGroup, setelement(8, Profile, power(ROpp, T))}
             end,
    io:format("ARENA player at ~b~n", [Place]),
    {ok, #{player => Player}, [], St};

%% --- the ranking and the score awards ----------------------------------------------------

%% The first entrants of a group (RankingKey; 0 all groups) by score, as
%% many as asked for (ValueKey, at most the hundred the list holds; none
%% asked for gives a page of 20): uid, name, no badge, score.
action(arena_ranking, Pairs, St) ->
    Group = need_int(Pairs, 'RankingKey', St),
    Count = case need_int(Pairs, 'ValueKey', St) of N when N < 1 -> ?PAGE; N -> min(N, ?RANKED) end,
    Season = season(St),
    V = view(),
    Rows = [{client_text(U), client_text(maps:get(name, R, <<>>)), 0, maps:get(score, A)}
            || {U, R, A} <- ranked(Group, Season, V)],
    {ok, #{ranking => list_to_tuple(lists:sublist(Rows, Count))}, [], St};

%% --- the finals: guesses, replays, the final and tally awards -----------------------

%% The two players of match ValueKey of round ArenaKey: uid, name, portrait
%% (as the auditions show him), power, guild, whether the asking player
%% guessed him; none for an empty place.
action(arena_guess_users, Pairs, St = #{tables := T}) ->
    {S, M} = finals_match(Pairs, St),
    #{finals := #{bracket := B}} = S,
    Bet = maps:get(M, bets(game_server_actions:record(St), S), none),
    Side = fun(empty) -> none;
              (U) -> R = game_server_roles:record(U),
                     {client_text(U), client_text(maps:get(name, R, <<>>)), head(U), power(R, T),
                      guild_name(R, St), U =:= Bet}
           end,
    {ok, #{users => {Side(lists:nth(2 * M + 1, B)), Side(lists:nth(2 * M + 2, B))}}, [], St};

%% A guess of the winner (BetKey, a uid) of a match of the round being
%% played whose two places are filled; a second guess replaces the first.
action(arena_guess_bet, Pairs, St = #{uid := Uid}) ->
    {Round, M} = {need_int(Pairs, 'ArenaKey', St), need_int(Pairs, 'ValueKey', St)},
    Bet = iolist_to_binary(game_server_actions:need_text(Pairs, 'ArenaBetKey', St)),
    %% The season advanced first, so the bracket of a round just begun is
    %% drawn and decided before the guess is checked against it.
    _ = season(St),
    change(fun(V) ->
        S = V({shared, ?SHARED}),
        State = state(S, St),
        (State >= ?FIRST_ROUND andalso State =< ?LAST_ROUND andalso Round =:= State andalso maps:is_key(finals, S)
         andalso lists:member(M, matches_of(Round))) orelse throw({refuse, status(St, arena_no_guess), "no match of this round open"}),
        #{finals := #{bracket := B}} = S,
        Players = [lists:nth(2 * M + 1, B), lists:nth(2 * M + 2, B)],
        (not lists:member(empty, Players)) orelse throw({refuse, status(St, arena_no_guess), "a walkover has no guess"}),
        lists:member(Bet, Players) orelse throw({refuse, status(St, arena_no_guess), "no player of this match"}),
        R = V({role, Uid}),
        {ok, [{role, Uid, R#{arena_bets => #{season => maps:get(season, S), bets => (bets(R, S))#{M => Bet}}}}]}
    end),
    io:format("ARENA guess of match ~b~n", [M]),
    {ok, #{}, [], St};

%% A decided match's replay: each side's fights won, the sides (uid, name,
%% level, won, head: the figure the window stands for the player), the fights' numbers and each fight's winner (a uid), found
%% by playing the fight again from its seed as the match was decided.
action(arena_replay_info, Pairs, St = #{tables := T}) ->
    {S, M} = finals_match(Pairs, St),
    #{wins := {WA, WB}, seeds := Seeds, teams := {TA, TB}} = fought(S, M, St),
    #{finals := #{bracket := B}} = S,
    {UA, UB} = {lists:nth(2 * M + 1, B), lists:nth(2 * M + 2, B)},
    Side = fun(U, Won) -> R = game_server_roles:record(U),
                          {client_text(U), client_text(maps:get(name, R, <<>>)), game_server_actions:level(R, {player, T}), Won, head(U)} end,
    Winners = [case maps:get(result, game_server_battle:fight(TA, TB, Seed)) of won -> client_text(UA); lost -> client_text(UB) end
               || Seed <- Seeds],
    {ok, #{replay => {WA, WB, Side(UA, WA > WB), Side(UB, WB > WA),
                      [integer_to_list(I) || I <- lists:seq(1, length(Seeds))], Winners}}, [], St};

%% A fight of a decided match (ArenaKey the round, ReplayFirstKey the match,
%% ReplaySecondKey the fight from 1) played again from the teams and the
%% seed it was fought with: its report comes as any battle's.
action(arena_replay_play, Pairs, St) ->
    Round = need_int(Pairs, 'ArenaKey', St),
    M = need_int(Pairs, 'ArenaReplayFirstKey', St),
    N = need_int(Pairs, 'ArenaReplaySecondKey', St),
    S = season(St),
    round_of_match(M) =:= Round orelse throw({refuse, status(St, arena_no_replay), "no such match in that round"}),
    #{seeds := Seeds, teams := {TA, TB}} = fought(S, M, St),
    (N >= 1 andalso N =< length(Seeds)) orelse throw({refuse, status(St, arena_no_replay), "no such fight"}),
    Fight = game_server_battle:fight(TA, TB, lists:nth(N, Seeds)),
    io:format("ARENA replay of match ~b fight ~b~n", [M, N]),
    %% Watched, not fought: the replay stands a long while on its result
    %% and goes back.
    Kind = {binary_to_list(game_server_rules:lit(maps:get(lit, St), 'BattleKind8')), 1, 0, 0},
    {ok, #{}, [game_server_actions:report_push(Fight, Kind, St)], St};

%% Whether the final award was taken: the shared flag literal once it was.
action(arena_final_award, _, St = #{lit := L}) ->
    S = season(St),
    Taken = maps:get(final, taken(game_server_actions:record(St), S), false),
    Status = case Taken of true -> 'SharedFlagLiteral'; false -> 'SuccessStatus' end,
    {ok, #{final => binary_to_atom(lit_text(L, Status), latin1)}, [], St};

%% The final award of the player's final place (1 a place among the 64 to
%% 7 the champion), once, at the finals' end.
action(arena_final_award_take, _, St = #{uid := Uid}) ->
    S = season(St),
    state(S, St) =:= ?END orelse throw({refuse, status(St, arena_no_award), "the finals have not ended"}),
    Place = final_place(Uid, S),
    Place > 0 orelse throw({refuse, status(St, arena_no_award), "not in the finals"}),
    Row = case [W || W = #{kind := 1, need := K} <- awards(St), K =:= Place] of
              [W | _] -> W;
              [] -> throw({refuse, status(St, arena_no_award), "no award for this place"})
          end,
    R2 = game_server_actions:update(St, fun(R) ->
        Tk = taken(R, S),
        maps:get(final, Tk, false) andalso throw({refuse, status(St, arena_award_taken), "taken already"}),
        {_, R1} = game_server_actions:grant(maps:get(prizes, Row), R, St),
        R3 = R1#{arena_taken => Tk#{final => true}},
        {R3, R3}
    end),
    io:format("ARENA final award of place ~b taken~n", [Place]),
    {ok, #{}, game_server_actions:currency_pushes([money, gems], R2), St};

%% The tallies not yet taken: the winners guessed, the finals' matches won.
action(arena_tally_award, _, St) ->
    S = season(St),
    R = game_server_actions:record(St),
    {ok, #{tallies => list_to_tuple(lists:append([[K, N] || {K, N} <- tallies(R, S)]))}, [], St};

%% A tally award (ArenaKey, a kind-2 row's key): its prizes once for each
%% unit of the tally not yet taken.
action(arena_tally_award_take, Pairs, St) ->
    Key = need_int(Pairs, 'ArenaKey', St),
    S = season(St),
    Row = case [W || W = #{kind := 2, need := K} <- awards(St), K =:= Key] of
              [W | _] -> W;
              [] -> throw({refuse, status(St, arena_no_award), "no such tally award"})
          end,
    R2 = game_server_actions:update(St, fun(R) ->
        N = proplists:get_value(Key, tallies(R, S), 0),
        N > 0 orelse throw({refuse, status(St, arena_award_taken), "nothing to take"}),
        {_, R1} = game_server_actions:grant([{Ty, Sid, C * N} || {Ty, Sid, C} <- maps:get(prizes, Row)], R, St),
        Tk = taken(R1, S),
        Tally = maps:get(tally, Tk, #{}),
        R3 = R1#{arena_taken => Tk#{tally => Tally#{Key => maps:get(Key, Tally, 0) + N}}},
        {R3, R3}
    end),
    io:format("ARENA tally award ~b taken~n", [Key]),
    {ok, #{}, game_server_actions:currency_pushes([money, gems], R2), St};

action(arena_score_award, _, St) ->
    Season = season(St),
    Reply = case registered(game_server_actions:record(St), Season) of
                {true, A} -> {maps:get(score, A), list_to_tuple(maps:get(taken, A))};
                false -> {0, {}}
            end,
    {ok, #{awards => Reply}, [], St};

%% A score award (IdKey, a kind-3 row of the arena awards) taken once, when
%% the score reached the row's key; its prizes arrive.
action(arena_score_award_take, Pairs, St) ->
    Id = need_int(Pairs, 'IdKey', St),
    Season = season(St),
    Row = case [W || W = #{id := I, kind := 3} <- awards(St), I =:= Id] of
              [W | _] -> W;
              [] -> throw({refuse, status(St, arena_no_award), "no such score award"})
          end,
    R2 = game_server_actions:update(St, fun(R) ->
        A = entry(R, Season, St),
        lists:member(Id, maps:get(taken, A)) andalso throw({refuse, status(St, arena_award_taken), "taken already"}),
        maps:get(score, A) >= maps:get(need, Row) orelse throw({refuse, status(St, arena_score_low), "the score is too low"}),
        {_, R1} = game_server_actions:grant(maps:get(prizes, Row), R, St),
        R3 = R1#{arena => A#{taken => maps:get(taken, A) ++ [Id]}},
        {R3, R3}
    end),
    io:format("ARENA score award ~b taken~n", [Id]),
    {ok, #{}, game_server_actions:currency_pushes([money, gems], R2), St};

action(Name, _, St) ->
    {refused, status(St, no_action), io_lib:format("no action ~p", [Name]), St}.

%% --- the audition reply ---------------------------------------------------------------

%% The player's audition: uid, name, head, group, score, place in the group,
%% points, power, the day's challenges, {daily, used}, {the most buys,
%% bought}, the cooldown {start, length, locked} ({0, 0, 0} when none runs),
%% the opponents ({uid, name, head, score,
%% power, beaten 1/0, level, VIP level}; a fill-in as one of the
%% fill-in players below) and when they were drawn.
audition(St = #{uid := Uid, tables := T}) ->
    Season = season(St),
    V = view(),
    R = V({role, Uid}),
    A = today_counted(entry(R, Season, St)),
    C = conf(St),
    Daily = maps:get(daily, C),
    Cooldown = case cooldown_left(A, C) > 0 of
                   true -> {client(maps:get(cooled, A), St), maps:get(cooldown_seconds, C), 1};
                   false -> {0, 0, 0}
               end,
    Place = length(lists:takewhile(fun({U, _, _}) -> U =/= Uid end, ranked(maps:get(group, A), Season, V))) + 1,
    Beaten = maps:get(beaten, A),
    Opponents = [case O of
                     filler -> fill_in(I, flag(lists:member(I, Beaten)), R, A, T);
                     _ -> ROpp = V({role, O}),
                          {client_text(O), client_text(maps:get(name, ROpp, <<>>)), head(O), score(ROpp, Season), power(ROpp, T),
                           flag(lists:member(I, Beaten)), game_server_actions:level(ROpp, {player, T}),
                           game_server_actions:level(ROpp, {vip, T})}
                 end || {I, O} <- lists:zip(lists:seq(1, length(maps:get(opponents, A))), maps:get(opponents, A))],
    {ok, #{audition => {client_text(Uid), client_text(maps:get(name, R, <<>>)), head(Uid), maps:get(group, A), maps:get(score, A), Place,
                        maps:get(points, A), power(R, T), Daily, {Daily, maps:get(used, A)}, {?MAX_BUYS, maps:get(bought, A)},
                        Cooldown, list_to_tuple(Opponents), client(maps:get(refreshed, A), St)}}, [], St}.

%% --- the fill-in players -----------------------------------------------------------

%% A group with fewer entrants than places is filled with players of the
%% server's own: each place its own name, face, team and VIP level, a
%% level near the asker's (never below 1), a score near his and the power
%% of a player of that level. They are always beaten.
fill_in_player(1) -> {"Marek Stone", "101", 1, 2, [101, 102, 103]};
fill_in_player(2) -> {"Ilsa Wren", "104", 0, 1, [104, 105, 106]};
fill_in_player(3) -> {"Tobin Ash", "107", -1, 3, [107, 101, 104]};
fill_in_player(4) -> {"Nella Brook", "102", 2, 1, [102, 106, 107]};
fill_in_player(_) -> {"Corwin Vale", "105", -2, 2, [105, 103, 102]}.

%% The experience a player reaches a level with: the level's threshold.
level_exp(T, Level) ->
    case maps:get(1, maps:get(levels, T), []) of
        Thresholds when length(Thresholds) >= Level -> lists:nth(Level, Thresholds);
        _ -> 0
    end.

fill_in_uid(Place) -> "fill-in-" ++ integer_to_list(Place).

fill_in_level(R, Offset, T) -> max(1, game_server_actions:level(R, {player, T}) + Offset).

fill_in_power(R, Offset, T) -> fill_in_level(R, Offset, T) * 100 + 3 * fill_in_level(R, Offset, T).

fill_in_score(A, Place) -> max(0, maps:get(score, A) + 30 - 15 * Place).

fill_in(Place, Beaten, R, A, T) ->
    {Name, Head, Level, Vip, _} = fill_in_player(Place),
    {fill_in_uid(Place), Name, Head, fill_in_score(A, Place), fill_in_power(R, Level, T), Beaten,
     fill_in_level(R, Level, T), Vip}.

%% --- the state --------------------------------------------------------------------------

conf(St = #{config := C}) -> maps:merge(maps:merge(?DEFAULTS, table_conf(St)), maps:get(arena, C, #{})).

%% The prices and the redraw wait come from the settings table the client
%% reads them from (4 the seconds between free redraws, 5 the clearing of
%% the cooldown, 6 an early redraw), so that the two cannot disagree; the
%% rules may still set their own. A setting the table lacks keeps the
%% default, and one below 0 is reported and kept out.
table_conf(#{tables := T}) ->
    maps:from_list(lists:append([case game_server_tables:setting(T, Key) of
                                     undefined -> [];
                                     V when V < 0 -> io:format("TABLE int_key_value.rec: setting ~b below 0~n", [Key]), [];
                                     V -> [{Name, V}]
                                 end || {Key, Name} <- [{4, refresh_seconds}, {5, clear_cost}, {6, refresh_cost}]]));
table_conf(_) -> #{}.

%% The running season, advanced to now: the next one started when the last
%% has ended, the bracket drawn when its auditions end, each round decided
%% once it has ended.
season(St) ->
    C = conf(St),
    change(fun(V) ->
        S0 = V({shared, ?SHARED}),
        S1 = case S0 of
                 #{started := _} -> S0;
                 #{ends := E} -> maps:remove(ends, S0#{started => E - maps:get(season_seconds, C)});
                 _ -> S0#{season => 0, started => 0, over => true, first => true}
             end,
        S2 = case maps:get(over, S1, false) orelse seconds() >= season_end(S1, C) of
                 true -> next_season(S1, C);
                 false -> S1
             end,
        S3 = advance(S2, V, St),
        {S3, [{shared, ?SHARED, S3} || S3 =/= S0]}
    end).

%% The season whose auditions still run; refused once they ended.
auditions(St) ->
    S = season(St),
    state(S, St) =:= ?AUDITIONS orelse throw({refuse, status(St, arena_closed), "the auditions are over"}),
    S.

%% A run's first season starts where the rules' start => {State, Seconds}
%% puts it, Seconds into State; any later one at its auditions' beginning.
%% A season started past its auditions had none to enter: its bracket takes
%% the roles the server holds.
next_season(S = #{season := N}, C) ->
    Back = case maps:get(first, S, false) of
               true -> start_offset(C);
               false -> 0
           end,
    io:format("ARENA season ~b~n", [N + 1]),
    S1 = #{season => N + 1, started => seconds() - Back},
    case Back >= maps:get(season_seconds, C) of
        true -> S1#{from_roles => true};
        false -> S1
    end.

start_offset(C) ->
    case maps:get(start, C, none) of
        none -> 0;
        {1, Into} when is_integer(Into), Into >= 0 -> Into;
        {State, Into} when is_integer(State), State >= ?FIRST_ROUND, State =< ?END, is_integer(Into), Into >= 0 ->
            maps:get(season_seconds, C) + (State - ?FIRST_ROUND) * maps:get(round_seconds, C) + Into;
        Other ->
            io:format("ARENA start ~p is no state and seconds: the season starts at its auditions~n", [Other]),
            0
    end.

auditions_end(#{started := T}, C) -> T + maps:get(season_seconds, C).
season_end(S, C) -> auditions_end(S, C) + 6 * maps:get(round_seconds, C) + maps:get(end_seconds, C).

state(S, St) ->
    C = conf(St),
    Past = seconds() - auditions_end(S, C),
    Round = maps:get(round_seconds, C),
    if Past < 0 -> ?AUDITIONS;
       Round > 0, Past < 6 * Round -> ?FIRST_ROUND + Past div Round;
       true -> ?END
    end.

state_ends(S, St) ->
    C = conf(St),
    case state(S, St) of
        ?AUDITIONS -> auditions_end(S, C);
        ?END -> season_end(S, C);
        N -> auditions_end(S, C) + (N - 1) * maps:get(round_seconds, C)
    end.

%% The bracket drawn at the auditions' end; the rounds before the current
%% state decided.
advance(S, V, St) ->
    State = state(S, St),
    case State >= ?FIRST_ROUND of
        false -> S;
        true ->
            F0 = case S of
                     #{finals := F} -> F;
                     _ -> draw_bracket(S, V, St)
                 end,
            S#{finals => decide(F0, State - 1, S, V, St)}
    end.

draw_bracket(S, V, St = #{tables := T}) ->
    %% Of the roles the server holds, one that fields no card has no team
    %% to fight with and does not enter.
    Entrants = case S of
                   #{from_roles := true} -> [U || {_, U} <- lists:sort([{-power(V({role, U}), T), U} || U <- V(uids),
                                                                        game_server_actions:side_team(V({role, U}), 1, St) =/= []])];
                   _ -> [U || {U, _, _} <- ranked(0, S, V)]
               end,
    Qualified = lists:sublist(Entrants, ?QUALIFIED),
    io:format("ARENA finals of ~b players~n", [length(Qualified)]),
    #{bracket => Qualified ++ lists:duplicate(?PLACES - length(Qualified), empty), decided => ?AUDITIONS, matches => #{}}.

decide(F = #{decided := D}, Upto, _, _, _) when D >= Upto -> F;
decide(F = #{decided := D}, Upto, S, V, St) ->
    Round = D + 1,
    F2 = lists:foldl(fun(M, Acc) -> play_match(M, Acc, S, V, St) end, F, matches_of(Round)),
    io:format("ARENA round ~b decided~n", [Round]),
    decide(F2#{decided => Round}, Upto, S, V, St).

%% Match M: a walkover when a place is empty, else fights until one side
%% has won two; the winner takes place 64 + M.
play_match(M, F = #{bracket := B, matches := Ms}, #{season := N}, V, St) ->
    {A, Bp} = {lists:nth(2 * M + 1, B), lists:nth(2 * M + 2, B)},
    {Winner, Ms2} =
        case {A, Bp} of
            {_, empty} -> {A, Ms};
            {empty, _} -> {Bp, Ms};
            _ ->
                Teams = {game_server_actions:side_team(V({role, A}), 1, St), game_server_actions:side_team(V({role, Bp}), 2, St)},
                {Wins, Seeds} = fights(Teams, {N, M}, {0, 0}, []),
                {case Wins of {?WINS, _} -> A; _ -> Bp end, Ms#{M => #{wins => Wins, seeds => Seeds, teams => Teams}}}
        end,
    F#{bracket => replace_nth(64 + M + 1, Winner, B), matches => Ms2}.

fights(_, _, Wins = {?WINS, _}, Seeds) -> {Wins, lists:reverse(Seeds)};
fights(_, _, Wins = {_, ?WINS}, Seeds) -> {Wins, lists:reverse(Seeds)};
fights(Teams = {TA, TB}, Key, {WA, WB}, Seeds) ->
    Seed = erlang:phash2({Key, length(Seeds) + 1}),
    Wins = case maps:get(result, game_server_battle:fight(TA, TB, Seed)) of
               won -> {WA + 1, WB};
               lost -> {WA, WB + 1}
           end,
    fights(Teams, Key, Wins, [Seed | Seeds]).

%% The matches of a round: round 2 the 32 pairs of places 0 to 63, round 3
%% the 16 of places 64 to 95, and so on to round 7, the final.
matches_of(Round) ->
    {Start, Count} = lists:nth(Round - 1, [{0, 64}, {64, 32}, {96, 16}, {112, 8}, {120, 4}, {124, 2}]),
    lists:seq(Start div 2, (Start + Count) div 2 - 1).

round_of_place(I) ->
    length(lists:takewhile(fun(Start) -> I >= Start end, [64, 96, 112, 120, 124, 126])) + ?FIRST_ROUND.

round_of_match(M) when M >= 0, M =< 62 -> round_of_place(2 * M);
round_of_match(_) -> none.

%% The 127 places from the asking player's side: {place, head, power, uid,
%% name, guessing start, guessing end, guessed by him, level, advanced,
%% guess award}, or {place, empty} for an empty one. A place's guessing runs
%% through its round; the guess award is the arena award a right guess pays
%% (the tally award of the winners guessed), 0 when the table has none.
places(#{bracket := B}, S, St = #{tables := T}) ->
    C = conf(St),
    GuessAward = case [I || #{id := I, kind := 2, need := 1} <- awards(St)] of [G | _] -> G; [] -> 0 end,
    Bets = bets(game_server_actions:record(St), S),
    Round = maps:get(round_seconds, C),
    Empty = binary_to_list(lit_text(maps:get(lit, St), 'ArenaEmptySlot')),
    Indexed = lists:zip(lists:seq(0, ?PLACES - 1), B),
    [case U of
         empty -> {I, Empty};
         _ ->
             R = game_server_roles:record(U),
             Rd = round_of_place(I),
             Start = auditions_end(S, C) + (Rd - ?FIRST_ROUND) * Round,
             Advanced = I =:= ?PLACES - 1 orelse lists:nth(64 + I div 2 + 1, B) =:= U,
             {I, head(U), power(R, T), client_text(U), client_text(maps:get(name, R, <<>>)), client(Start, St), client(Start + Round, St),
              maps:get(I div 2, Bets, none) =:= U, game_server_actions:level(R, {player, T}), Advanced, GuessAward}
     end || {I, U} <- Indexed].

%% The season with its finals drawn and the match of the request (ArenaKey
%% the round, ValueKey the match) in that round.
finals_match(Pairs, St) ->
    Round = need_int(Pairs, 'ArenaKey', St),
    M = need_int(Pairs, 'ValueKey', St),
    S = season(St),
    (maps:is_key(finals, S) andalso round_of_match(M) =:= Round)
        orelse throw({refuse, status(St, arena_no_match), "no such match in the finals"}),
    {S, M}.

%% A match decided by fights (no walkover).
fought(#{finals := #{matches := Ms}}, M, St) ->
    case maps:find(M, Ms) of
        {ok, Match} -> Match;
        error -> throw({refuse, status(St, arena_no_replay), "the match was not fought"})
    end;
fought(_, _, St) -> throw({refuse, status(St, arena_no_replay), "no finals"}).

%% The player's final place: the last round he reached less one (7 the
%% champion), 0 outside the bracket.
final_place(Uid, #{finals := #{bracket := B}}) ->
    case [round_of_place(I) || {I, U} <- lists:zip(lists:seq(0, ?PLACES - 1), B), U =:= Uid] of
        [] -> 0;
        Rounds -> lists:max(Rounds) - 1
    end;
final_place(_, _) -> 0.

bets(#{arena_bets := #{season := N, bets := Bets}}, #{season := N}) -> Bets;
bets(_, _) -> #{}.

taken(#{arena_taken := Tk = #{season := N}}, #{season := N}) -> Tk;
taken(_, #{season := N}) -> #{season => N}.

%% Each tally counted this season less what was taken of it.
tallies(R = #{uid := Uid}, S) ->
    Decided = case S of
                  #{finals := #{bracket := B, matches := Ms}} ->
                      [{M, lists:nth(64 + M + 1, B)} || M <- maps:keys(Ms), lists:nth(64 + M + 1, B) =/= empty];
                  _ -> []
              end,
    Guessed = length([M || {M, W} <- Decided, maps:get(M, bets(R, S), none) =:= W]),
    Won = length([M || {M, W} <- Decided, W =:= Uid]),
    Taken = maps:get(tally, taken(R, S), #{}),
    [{K, N - maps:get(K, Taken, 0)} || {K, N} <- [{?TALLY_GUESSES, Guessed}, {?TALLY_WINS, Won}]].

replace_nth(I, X, L) -> lists:sublist(L, I - 1) ++ [X] ++ lists:nthtail(I, L).

guild_name(R, #{config := C}) ->
    case maps:get(guild, R, none) of
        #{id := Id} -> case [G || G = #{id := GId} <- maps:get(guilds, C, []), iolist_to_binary([GId]) =:= iolist_to_binary([Id])] of
                           [#{name := Name} | _] -> Name;
                           [] -> "none"
                       end;
        _ -> "none"
    end.

client(Seconds, St) -> game_server_actions:client_time(Seconds, St).

lit_text(L, Role) -> game_server_rules:lit(L, Role).

%% What the first X challenges bought cost in all.
buy_cost(X) ->
    M = min(X, 49),
    trunc(0.5 * M * M + 2.0 * M + 50.0 * max(X - 49, 0) + 2).

registered(#{arena := A = #{season := N}}, #{season := N}) -> {true, A};
registered(_, _) -> false.

entry(R, Season, St) ->
    case registered(R, Season) of
        {true, A} -> A;
        false -> throw({refuse, status(St, arena_not_registered), "not registered this season"})
    end.

%% The day's challenges start again on a new day.
today_counted(A) ->
    case maps:get(day, A) =:= today() of
        true -> A;
        false -> A#{day => today(), used => 0, bought => 0}
    end.

remaining(A, C) -> maps:get(daily, C) + maps:get(bought, A) - maps:get(used, A).

%% The seconds left of the cooldown the last challenge started.
cooldown_left(A, C) ->
    case maps:get(cooled, A, 0) of
        0 -> 0;
        At -> At + maps:get(cooldown_seconds, C) - seconds()
    end.

%% Up to five opponents of the player's group, those nearest his score
%% first, fillers for the places left; none beaten yet.
draw(Uid, A = #{season := N, group := G, score := Own}, V) ->
    Season = #{season => N},
    Others = [{abs(score(R, Season) - Own), U} || U <- V(uids), U =/= Uid, R <- [V({role, U})],
                                                  case registered(R, Season) of {true, #{group := G}} -> true; _ -> false end],
    Picked = [U || {_, U} <- lists:sublist(lists:sort(Others), ?OPPONENTS)],
    A#{opponents => Picked ++ lists:duplicate(?OPPONENTS - length(Picked), filler), beaten => [], refreshed => seconds()}.

%% This season's entrants of a group (0 all) by score, the higher first;
%% an equal score ranks by uid.
ranked(Group, Season, V) ->
    Rows = [{U, R, A} || U <- V(uids), R <- [V({role, U})], {true, A} <- [registered(R, Season)],
                         Group =:= 0 orelse maps:get(group, A) =:= Group],
    lists:sort(fun({U1, _, #{score := S1}}, {U2, _, #{score := S2}}) -> {-S1, U1} =< {-S2, U2} end, Rows).

score(R, Season) ->
    case registered(R, Season) of {true, #{score := S}} -> S; false -> 0 end.

%% A role's power: 100 a player level and the levels of the cards in its
%% team.
power(R, T) ->
    Team = maps:get(team, R, []),
    game_server_actions:level(R, {player, T}) * 100
        + lists:sum([game_server_tables:level_of(T, 2, maps:get(exp, C, 0))
                     || C <- maps:get(cards, R, []), lists:member(maps:get(uid, C, none), Team)]).

head(Uid) -> element(2, hd(game_server_actions:friend_records([Uid]))).

%% The rows of the arena awards: id, kind, key (a score award's score, a
%% final award's place, a tally award's tally) and the prizes.
awards(#{tables := T}) -> game_server_tables:arena_awards(T).

change(Fun) ->
    case game_server_roles:transact(Fun) of
        {error, {throw, Thrown}} -> throw(Thrown);
        {error, Why} -> throw({refuse, refused, io_lib:format("the arena could not be changed: ~p", [Why])});
        Result -> Result
    end.

view() ->
    fun(uids) -> game_server_roles:uids();
       ({role, U}) -> game_server_roles:record(U);
       ({shared, N}) -> game_server_roles:shared(N)
    end.

flag(true) -> 1;
flag(false) -> 0.

seconds() -> erlang:system_time(second).

today() ->
    {Date, _} = calendar:local_time(),
    Date.

