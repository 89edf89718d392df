%% The serve mode's arena: one tournament for all roles, whose auditions run
%% for a season; a player registers in a group, meets a list of opponents
%% drawn from the group's other entrants (fillers where there are too few),
%% challenges them for score and points, climbs the group's ranking and
%% takes the score awards his score reached. Called by
%% game_server_features:action/3 under game_server_actions' catch, so a
%% throw here is a refusal as there.
%%
%% Where the state lives:
%%   - the shared record "arena" keeps season => N and ends => Seconds, when
%%     the current season's auditions end; a season that ended gives way to
%%     the next at the first request after its end;
%%   - an entrant's record keeps arena => #{season, group, score, points,
%%     wins, day, used, bought, refreshed, opponents, beaten, taken}: the
%%     season he registered for (an older one is no registration), his
%%     group, score and points, his wins, the day his challenges were
%%     counted on and how many he used, the challenges bought, when his
%%     opponents were drawn, the opponents (uids, or filler), the places
%%     he beat and the score awards he took.
%% The tournament's state is 1 (the auditions) while a season runs; the
%% finals' states (2 to 8) are not played by this server.
-module(game_server_arena).
-export([action/3]).

-import(game_server_rules, [status/2]).
-import(game_server_actions, [need_int/3]).

-define(AUDITIONS, 1).
-define(OPPONENTS, 5).
-define(MAX_BUYS, 10).
-define(PAGE, 20).
-define(SHARED, <<"arena">>).
%% What the rules' {arena, #{...}} leaves out.
-define(DEFAULTS, #{season_seconds => 604800, groups => 3, level => 1, daily => 5, refresh_seconds => 3600,
                    win => {20, 10}, loss => {5, 2}}).

%% --- the tournament's state ----------------------------------------------------------

action(arena_state, _, St) ->
    #{ends := Ends} = season(St),
    {ok, #{state => {?AUDITIONS, Ends}}, [], St};

%% No bracket during the auditions.
action(arena_bracket, _, St) ->
    #{ends := Ends} = season(St),
    {ok, #{bracket => {?AUDITIONS, Ends, 0, 0, {}}}, [], St};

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
    Season = #{season := N} = season(St),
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
    Season = season(St),
    Wait = maps:get(refresh_seconds, conf(St)),
    change(fun(V) ->
        R = V({role, Uid}),
        A = entry(R, Season, St),
        Left = maps:get(refreshed, A) + Wait - seconds(),
        Left =< 0 orelse throw({refuse, status(St, arena_refresh_wait), io_lib:format("~b s to the next refresh", [Left])}),
        {ok, [{role, Uid, R#{arena => draw(Uid, A, V)}}]}
    end),
    audition(St);

%% A challenge of the opponent at a 1-based place (ValueKey): one of the
%% day's challenges, won when the player's power reaches the opponent's
%% (a filler is always beaten).
action(arena_challenge, Pairs, St = #{uid := Uid, tables := T}) ->
    Place = need_int(Pairs, 'ValueKey', St),
    Season = season(St),
    C = conf(St),
    Won = change(fun(V) ->
        R = V({role, Uid}),
        A = today_counted(entry(R, Season, St)),
        Opponents = maps:get(opponents, A),
        (Place >= 1 andalso Place =< length(Opponents)) orelse throw({refuse, status(St, arena_no_opponent), "no opponent there"}),
        lists:member(Place, maps:get(beaten, A)) andalso throw({refuse, status(St, arena_beaten), "beaten already"}),
        remaining(A, C) > 0 orelse throw({refuse, status(St, arena_no_challenges), "no challenge left today"}),
        W = case lists:nth(Place, Opponents) of
                filler -> true;
                O -> power(R, T) >= power(V({role, O}), T)
            end,
        {Score, Points} = maps:get(case W of true -> win; false -> loss end, C),
        A2 = A#{used => maps:get(used, A) + 1, score => maps:get(score, A) + Score, points => maps:get(points, A) + Points,
                wins => maps:get(wins, A) + case W of true -> 1; false -> 0 end,
                beaten => [Place || W] ++ maps:get(beaten, A)},
        {W, [{role, Uid, R#{arena => A2}}]}
    end),
    io:format("ARENA challenge at ~b ~s~n", [Place, case Won of true -> "won"; false -> "lost" end]),
    {ok, #{}, [], St};

%% --- the ranking and the score awards ----------------------------------------------------

%% The entrants of a group (RankingKey; 0 all groups) by score, a page of
%% 20 (ValueKey, from 1): uid, name, no badge, score.
action(arena_ranking, Pairs, St) ->
    Group = need_int(Pairs, 'RankingKey', St),
    Page = max(1, need_int(Pairs, 'ValueKey', St)),
    Season = season(St),
    V = view(),
    Rows = [{text(U), text(maps:get(name, R, <<>>)), 0, maps:get(score, A)}
            || {U, R, A} <- ranked(Group, Season, V)],
    Page2 = lists:sublist(lists:nthtail(min(length(Rows), (Page - 1) * ?PAGE), Rows), ?PAGE),
    {ok, #{ranking => list_to_tuple(Page2)}, [], St};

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
%% bought}, no cooldown {0, 0, 0}, the opponents ({uid, name, head, score,
%% power, beaten 1/0}, or {filler, beaten}) and when they were drawn.
audition(St = #{uid := Uid, tables := T}) ->
    Season = season(St),
    V = view(),
    R = V({role, Uid}),
    A = today_counted(entry(R, Season, St)),
    Daily = maps:get(daily, conf(St)),
    Place = length(lists:takewhile(fun({U, _, _}) -> U =/= Uid end, ranked(maps:get(group, A), Season, V))) + 1,
    Beaten = maps:get(beaten, A),
    Opponents = [case O of
                     filler -> {"filler", flag(lists:member(I, Beaten))};
                     _ -> ROpp = V({role, O}),
                          {text(O), text(maps:get(name, ROpp, <<>>)), head(O), score(ROpp, Season), power(ROpp, T),
                           flag(lists:member(I, Beaten))}
                 end || {I, O} <- lists:zip(lists:seq(1, length(maps:get(opponents, A))), maps:get(opponents, A))],
    {ok, #{audition => {text(Uid), text(maps:get(name, R, <<>>)), head(Uid), maps:get(group, A), maps:get(score, A), Place,
                        maps:get(points, A), power(R, T), Daily, {Daily, maps:get(used, A)}, {?MAX_BUYS, maps:get(bought, A)},
                        {0, 0, 0}, list_to_tuple(Opponents), maps:get(refreshed, A)}}, [], St}.

%% --- the state --------------------------------------------------------------------------

conf(#{config := C}) -> maps:merge(?DEFAULTS, maps:get(arena, C, #{})).

%% The running season, the next one started when the last has ended.
season(St) ->
    Length = maps:get(season_seconds, conf(St)),
    change(fun(V) ->
        S = V({shared, ?SHARED}),
        case S of
            #{ends := E} -> case seconds() < E of true -> {S, []}; false -> next_season(S, Length) end;
            _ -> next_season(S#{season => 0}, Length)
        end
    end).

next_season(S = #{season := N}, Length) ->
    S2 = S#{season => N + 1, ends => seconds() + Length},
    io:format("ARENA season ~b until ~b~n", [N + 1, maps:get(ends, S2)]),
    {S2, [{shared, ?SHARED, S2}]}.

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

%% The kind-3 rows of the arena awards: id, the score needed (the row's
%% key) and the prizes.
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

text(B) when is_binary(B) -> unicode:characters_to_list(B);
text(L) when is_list(L) -> L.
