%% The serve mode's cross-server fight on one local server: a season of a
%% week from Monday 00:00 UTC, a sign-up into a zone, a search that matches
%% the player with another signed-up role of this server (a guard of a far
%% server when nobody else has signed up), the fight against the matched
%% opponent with its score, wins, losses and exchange points, the fight log
%% and the rank list of the signed-up roles. Called by
%% game_server_features:action/3 under game_server_actions' catch, so a
%% throw here is a refusal as there, and a refused request leaves the
%% record as it was.
%%
%% Where the state lives: a signed-up role's record keeps cross => #{zone,
%% score, wins, losses, points, purchases, opponent, last_search, logs,
%% fights}: the zone id, the season's figures, the matched opponent (none,
%% or #{id, server, name, level, score, wins, losses}), the second of the
%% last search, the fight log lines (newest first) and the fight counter a
%% fight's outcome is seeded by, so a run plays again as it did.
-module(game_server_cross).
-import(game_server_rules, [client_text/1]).
-export([action/3, spend_points/3]).
%% The season's clock and schedule, read by the hall's tile (game_server_cross_tile).
-export([now_s/1, season_start/1, rounds/1, signed_up_now/2, client_time/2, stamped/1]).

-import(game_server_rules, [status/2, lit/2]).

-define(SEASON_LENGTH, 7 * 86400).
-define(ZONE, <<"z1">>).
-define(SEARCH_COOLDOWN, 60).
-define(WIN_SCORE, 30).
-define(LOSS_SCORE, 10).
-define(WIN_POINTS, 10).
-define(LOSS_POINTS, 3).
-define(MOST_LOGS, 20).
-define(GUARD, #{id => <<"far-guard">>, server => <<"far">>, name => <<"Far guard">>, level => 5, score => 0, wins => 0, losses => 0}).

%% The season's start on the client's clock and whether the mode is open.
action(isf_time, _, St) ->
    Start = season_start(now_s(St)),
    {ok, #{time => {0, client_time(Start, St), 0, 0, 0, flag(true, St)}}, [], St};

%% The state snapshot: rank, own figures, the opponent, purchases, the
%% award (none yet), no notices, the rank inside the own division; a
%% promotion the last fight earned is pushed with it, once.
action(isf_state, _, St = #{uid := Uid}) ->
    stamped(St),
    R0 = matched(St),
    {R, Promotion} = case maps:get(promoted, cross(R0, St), 0) of
                         0 -> {R0, []};
                         D ->
                             R1 = game_server_actions:update(St, fun(Rec) ->
                                 Rec1 = Rec#{cross => maps:remove(promoted, cross(Rec, St))},
                                 {Rec1, Rec1}
                             end),
                             {R1, [{push, 'InterServiceFightPush', [{'IsfDisplayPushKey', D}]}]}
                     end,
    C = cross(R, St),
    Award = case maps:get(award, C) of
                #{score := S, taken := T} -> {S, flag(T, St)};
                _ -> {}
            end,
    Ranked = ranked(St),
    {ok, #{state => {rank(Uid, Ranked), own(R, C, St), opponent(maps:get(opponent, C, none)), maps:get(purchases, C, 0), 0, Award, {},
                     division_rank(Uid, C, Ranked, St)}}, Promotion, St};

%% The sign-up into the zone, once a season: answered with the zone, and
%% the zone's sign-up award paid.
action(isf_award, _, St) ->
    Prize = signup_prize(St),
    R2 = game_server_actions:update(St, fun(R) ->
        signed_up_now(R, St) andalso throw({refuse, status(St, isf_signed_up), "signed up already"}),
        {_, R1} = game_server_actions:grant([Prize], R#{cross => (fresh(St))#{award => maps:get(award, cross(R, St))}}, St),
        {R1, R1}
    end),
    {ok, #{signup => {0, binary_to_list(?ZONE)}}, game_server_actions:currency_pushes([money, gems], R2), St};

%% The zone query: the zone and the second of the last search on the
%% client's clock, or the no-zone answer before the sign-up.
action(isf_award_state, _, St) ->
    R = stamped(St),
    Zone = case signed_up_now(R, St) of
               false -> binary_to_atom(lit(maps:get(lit, St), 'IsfNoAwardStatus'), utf8);
               true -> C = cross(R, St), {binary_to_list(maps:get(zone, C)), client_time(maps:get(last_search, C), St)}
           end,
    {ok, #{zone => Zone}, [], St};

%% The exchange points.
action(isf_count, _, St) ->
    {ok, #{count => maps:get(points, cross(game_server_actions:record(St), St), 0)}, [], St};

%% The search for an opponent: signed up, not within the cooldown of the
%% last search; another signed-up role of this server, the one whose score
%% is nearest, or the far server's guard.
action(isf_entry, _, St) ->
    Now = now_s(St),
    Others = others(St),
    game_server_actions:update(St, fun(R) ->
        C = signed_up(R, St),
        Now - maps:get(last_search, C) >= ?SEARCH_COOLDOWN
            orelse throw({refuse, status(St, isf_search_cooldown), "searched within the cooldown"}),
        round_open(C, Now, St) orelse throw({refuse, status(St, isf_round_closed), "the round is closed for the role"}),
        R1 = R#{cross => C#{opponent => nearest(C, Others, St), last_search => Now}},
        {R1, R1}
    end),
    {ok, #{}, [], St};

%% The fight against the matched opponent, played as a battle: the role's
%% team against the opponent's (another role's team, or the far guard's),
%% seeded by the role, the opponent and the fight counter. The score, wins
%% or losses and the exchange points move by the battle's result, a log
%% line keeps the teams and the seed so the fight can be played again, and
%% the opponent is gone. Answered with the opponent's view: id, name,
%% level, level, no team, score; the battle's report follows.
action(isf_opponent, _, St = #{uid := Uid}) ->
    R0 = game_server_actions:record(St),
    C0 = signed_up(R0, St),
    Opp = case maps:get(opponent, C0) of
              none -> throw({refuse, status(St, isf_no_opponent), "no opponent"});
              O -> O
          end,
    N = maps:get(fights, C0),
    Own = game_server_actions:side_team(R0, 1, St),
    Enemy = opponent_team(Opp, St),
    Seed = erlang:phash2({Uid, maps:get(id, Opp), N}),
    Fight = game_server_battle:fight(Own, Enemy, Seed),
    Won = maps:get(result, Fight) =:= won,
    Fought = game_server_actions:update(St, fun(R) ->
        C = signed_up(R, St),
        maps:get(opponent, C) =:= Opp orelse throw({refuse, status(St, isf_no_opponent), "the opponent changed"}),
        {Kind, Delta, Points, WinsKey} = case Won of
                                             true -> {1, ?WIN_SCORE, ?WIN_POINTS, wins};
                                             false -> {2, -?LOSS_SCORE, ?LOSS_POINTS, losses}
                                         end,
        Line = {Kind, Delta, maps:get(name, R, <<"Role">>), maps:get(name, Opp), level(R, St), maps:get(level, Opp),
                head(R), replay_key(N + 1), #{own => Own, enemy => Enemy, seed => Seed}},
        C1 = C#{score => max(0, maps:get(score, C) + Delta), WinsKey => maps:get(WinsKey, C) + 1,
                points => maps:get(points, C) + Points, opponent => none, fights => N + 1,
                fought_round => round_of(now_s(St), St),
                logs => lists:sublist([Line | maps:get(logs, C)], ?MOST_LOGS)},
        %% A fight that lifts the role into a higher division is announced
        %% once the battle is over: with the next state the hub reads.
        Before = division(maps:get(score, C), St),
        After = division(maps:get(score, C1), St),
        C2 = case After > Before of true -> C1#{promoted => After}; false -> C1 end,
        io:format("ISF fought ~s: ~s~n", [maps:get(id, Opp), if Won -> "won"; true -> "lost" end]),
        R1 = R#{cross => C2},
        {ok, R1}
    end),
    ok = Fought,
    L = maps:get(level, Opp),
    %% The report carries the fight's score change, which the battle's end
    %% shows as the fight's grade.
    Delta = case Won of true -> ?WIN_SCORE; false -> -?LOSS_SCORE end,
    {push, ReportPush, ReportPairs} = report(Fight, 'BattleKind1', St),
    {ok, #{view => {client_text(maps:get(id, Opp)), client_text(maps:get(name, Opp)), L, L, {0, {}, []}, maps:get(score, Opp)}},
     [{push, ReportPush, ReportPairs ++ [{'BattleValue1Key', Delta}]}], St};

%% A fight of the log played again: the line-up's first key names the
%% log line (its replay key); the teams and the seed it was fought with
%% give the same battle, whose report comes as any battle's. A line kept
%% before fights were kept, or a key no line has, is refused.
action(isf_lineup, Pairs, St = #{lit := Lit}) ->
    Key = case game_server_rules:arg_text(Pairs, <<(lit(Lit, 'IsfLineupKeyPrefix'))/binary, "1">>, St) of
              {ok, K0} -> K0;
              _ -> none
          end,
    C = cross(game_server_actions:record(St), St),
    Kept = [{D, K} || {_, D, _, _, _, _, _, LineKey, K} <- maps:get(logs, C), iolist_to_binary(LineKey) =:= Key],
    case Kept of
        [{Delta, #{own := Own, enemy := Enemy, seed := Seed}} | _] ->
            io:format("ISF replay of fight ~s~n", [Key]),
            %% A replay changes nothing: its report says what the fight
            %% brought, for a won and a lost result alike.
            {push, Push, Pairs1} = report(game_server_battle:fight(Own, Enemy, Seed), 'BattleKind5', St),
            Value = score_text(Delta),
            {ok, #{}, [{push, Push, Pairs1 ++ [{'BattleTextAKey', Value}, {'BattleTextBKey', Value}]}], St};
        _ -> throw({refuse, status(St, isf_no_replay), "no such fight kept"})
    end;

%% A purchase level bought with gems, at the next level's price; refused at
%% the last level.
action(isf_action, _, St) ->
    Levels = purchase_levels(St),
    R2 = game_server_actions:update(St, fun(R) ->
        C = signed_up(R, St),
        P = maps:get(purchases, C),
        P + 1 < length(Levels) orelse throw({refuse, status(St, isf_purchase_max), "at the last purchase level"}),
        [_, Price | _] = lists:nth(P + 2, Levels),
        R1 = game_server_actions:spend(2, Price, R, St),
        R3 = R1#{cross => C#{purchases => P + 1}},
        {R3, R3}
    end),
    {ok, #{}, game_server_actions:currency_pushes([gems], R2), St};

%% The award of the season that ended, paid once: its division's award for
%% the role's zone, as money.
action(isf_command, _, St) ->
    R2 = game_server_actions:update(St, fun(R) ->
        C = cross(R, St),
        case maps:get(award, C) of
            #{score := Score, taken := false} ->
                Amount = zone_award(division(Score, St), maps:get(zone, C), St),
                Amount > 0 orelse throw({refuse, status(St, isf_no_award_due), "no award for the division"}),
                {_, R1} = game_server_actions:grant([{1, 0, Amount}], R#{cross => C#{award => #{score => Score, taken => true}}}, St),
                {R1, R1};
            #{taken := true} -> throw({refuse, status(St, isf_award_taken), "award taken already"});
            _ -> throw({refuse, status(St, isf_no_award_due), "no award"})
        end
    end),
    {ok, #{}, game_server_actions:currency_pushes([money], R2), St};

%% The fight log, newest first: kind, score change, the two names, the
%% replay key (none for a line kept before fights were kept), the two
%% levels, the player's head and the opponent's.
action(isf_log, _, St) ->
    C = signed_up(game_server_actions:record(St), St),
    {ok, #{logs => [log_line(Line) || Line <- maps:get(logs, C)]}, [], St};

%% The rank list of a division (its sid, the table's row id) among the
%% signed-up roles, by score: rank, wins, losses, name, score and two
%% unused values.
action(isf_rank, Pairs, St) ->
    Division = list_to_integer_or(game_server_actions:need_text(Pairs, 'IsfRankKey', St), 0),
    In = [E || E = {_, _, C} <- ranked(St), division(maps:get(score, C), St) =:= Division],
    {ok, #{ranks => [{I, maps:get(wins, C), maps:get(losses, C), client_text(maps:get(name, R, <<"Role">>)), maps:get(score, C), 0, 0}
                     || {I, {_, R, C}} <- lists:zip(lists:seq(1, length(In)), In)]}, [], St}.

%% The exchange points a purchase of the exchange shop pays, of this
%% season's figures: refused when too few are held (or not signed up).
spend_points(Amount, R, St) ->
    C = signed_up(R, St),
    Have = maps:get(points, C),
    Have >= Amount orelse throw({refuse, status(St, isf_no_points), io_lib:format("points ~b short", [Amount - Have])}),
    R#{cross => C#{points => Have - Amount}}.

%% --- helpers ---------------------------------------------------------------------------

log_line({K, D, A, B, LA, LB, H}) -> {K, D, client_text(A), client_text(B), {}, LA, LB, H, 0};
log_line({K, D, A, B, LA, LB, H, Key, _}) -> {K, D, client_text(A), client_text(B), {client_text(Key)}, LA, LB, H, 0}.

replay_key(N) -> integer_to_binary(N).

%% A score change as a fight's value line reads it.
score_text(D) when D >= 0 -> "+" ++ integer_to_list(D) ++ " score";
score_text(D) -> integer_to_list(D) ++ " score".

%% A fight's report as the client's cross-server kinds: the fight itself
%% goes back to the opponent's view over the hub, a replay to the hub.
report(Fight, Kind, St = #{lit := L}) ->
    game_server_actions:report_push(Fight, {binary_to_list(lit(L, Kind)), 1}, St).

%% The opponent's side: a role of this server fields its own team; the far
%% server's guard the server's PvP opponent.
opponent_team(#{id := Id}, St) ->
    case game_server_roles:exists(Id) of
        true -> game_server_actions:side_team(game_server_roles:record(Id), 2, St);
        false -> game_server_actions:opponent(pvp, St)
    end.

%% The role's record, matched first when the current round is in its
%% matching stage, the role has signed up, has no opponent and has not
%% fought this round.
matched(St) ->
    R = game_server_actions:record(St),
    Now = now_s(St),
    case signed_up_now(R, St) andalso round_open(cross(R, St), Now, St) andalso maps:get(opponent, cross(R, St)) =:= none of
        false -> R;
        true ->
            Others = others(St),
            game_server_actions:update(St, fun(R0) ->
                C = cross(R0, St),
                R1 = R0#{cross => C#{opponent => nearest(C, Others, St)}},
                {R1, R1}
            end)
    end.

%% The round is in its matching stage and the role has not fought it.
round_open(C, Now, St) ->
    stage_of(Now, St) =:= 1 andalso maps:get(fought_round, C, -1) =/= round_of(Now, St).

%% The other signed-up roles of this server, each as the opponent it would
%% be, read before the change that matches: the change runs in the keeper
%% and reads no other record.
others(St = #{uid := Uid}) ->
    [{U, opponent_of(U, O, C, St)} || {U, O, C} <- signed(St), U =/= Uid].

%% The signed-up roles with their figures of this season, read in one call.
signed(St) ->
    [{U, R, cross(R, St)} || {U, R} <- game_server_roles:records(), is_map(R), signed_up_now(R, St)].

opponent_of(U, R, C, St) ->
    #{id => U, server => <<"local">>, name => maps:get(name, R, <<"Role">>), level => level(R, St),
      score => maps:get(score, C), wins => maps:get(wins, C), losses => maps:get(losses, C)}.

%% The other role whose score is nearest (ties by uid), or the far server's
%% guard.
nearest(C, Others, _St) ->
    Score = maps:get(score, C),
    case lists:sort([{abs(maps:get(score, O) - Score), U, O} || {U, O} <- Others]) of
        [] -> ?GUARD;
        [{_, _, O} | _] -> O
    end.

%% The rounds' time points as offsets from the season's start (the
%% table's row 100), and the round and stage at a second as the client
%% reckons them: the first round with a point ahead (the last once all
%% have passed), and the points of it passed (four passed is 0 again).
rounds(#{tables := T}) ->
    case game_server_tables:isf(T, 100) of
        [_, _, Rounds | _] -> [ints(Rd) || Rd <- binary:split(Rounds, <<"#">>, [global]), Rd =/= <<>>];
        _ -> []
    end.

round_of(Now, St) ->
    Start = season_start(Now),
    Rounds = rounds(St),
    case [I || {I, Points} <- lists:zip(lists:seq(0, length(Rounds) - 1), Rounds), lists:any(fun(P) -> Now < Start + P end, Points)] of
        [I | _] -> I;
        [] -> max(0, length(Rounds) - 1)
    end.

stage_of(Now, St) ->
    case rounds(St) of
        [] -> 0;
        Rounds ->
            Points = lists:nth(round_of(Now, St) + 1, Rounds),
            case length([P || P <- Points, Now >= season_start(Now) + P]) of
                Passed when Passed =:= length(Points) -> if Passed =:= 4 -> 0; true -> Passed end;
                Passed -> Passed
            end
    end.

fresh(St) ->
    #{season => season_start(now_s(St)), zone => ?ZONE, score => 0, wins => 0, losses => 0, points => 0, purchases => 0,
      opponent => none, last_search => 0, logs => [], fights => 0, award => none}.

%% The role's figures of this season. A record of an earlier season is
%% read as not signed up, its score kept as the award still to take.
cross(R, St) ->
    Now = season_start(now_s(St)),
    case maps:get(cross, R, none) of
        none -> fresh(St);
        C0 ->
            C = maps:merge(fresh(St), C0#{season => maps:get(season, C0, Now)}),
            case maps:get(season, C) of
                Now -> C;
                _ -> (fresh(St))#{award => #{score => maps:get(score, C), taken => false}, ended => true}
            end
    end.

%% The role's record, its cross fight figures stamped with the season they
%% are read in when they were kept without one (by a server of before the
%% seasons were kept): they stand for that season, and once it ends the
%% role reads as not signed up as any other. A record with its season, or
%% without figures, is read as it is and not written.
stamped(St) ->
    R = game_server_actions:record(St),
    case maps:get(cross, R, none) of
        C when is_map(C) andalso not is_map_key(season, C) ->
            game_server_actions:update(St, fun(R0) ->
                R1 = case maps:get(cross, R0, none) of
                         C0 when is_map(C0) andalso not is_map_key(season, C0) ->
                             R0#{cross => C0#{season => season_start(now_s(St))}};
                         _ -> R0
                     end,
                {R1, R1}
            end);
        _ -> R
    end.

signed_up_now(R, St) -> maps:is_key(cross, R) andalso not maps:get(ended, cross(R, St), false).

signed_up(R, St) ->
    signed_up_now(R, St) orelse throw({refuse, status(St, isf_not_signed_up), "not signed up"}),
    cross(R, St).

%% The table's parameters: the purchase levels ([value, price] each) and
%% the first zone's sign-up award.
purchase_levels(#{tables := T}) ->
    case game_server_tables:isf(T, 100) of
        [_, _, _, _, _, Levels | _] -> [ints(L) || L <- binary:split(Levels, <<"#">>, [global]), L =/= <<>>];
        _ -> []
    end.

signup_prize(#{tables := T}) ->
    case game_server_tables:isf(T, 105) of
        [Awards | _] ->
            case [ints(A) || A <- binary:split(Awards, <<"#">>, [global]), A =/= <<>>] of
                [[Type, Sid, N] | _] -> {Type, Sid, N};
                _ -> {0, 0, 0}
            end;
        _ -> {0, 0, 0}
    end.

%% Division 0 (below the first) to 6 by the table's minimum scores.
division(Score, #{tables := T}) ->
    Mins = [case game_server_tables:isf(T, D) of [_, _, _, _, Min | _] -> binary_to_integer(Min); _ -> 0 end
            || D <- lists:seq(1, 6)],
    length(lists:takewhile(fun(Min) -> Score >= Min end, Mins)).

%% A division's award for a zone (the zone's place in row 103).
zone_award(0, _, _) -> 0;
zone_award(D, Zone, #{tables := T}) ->
    Zones = case game_server_tables:isf(T, 103) of [Z | _] -> binary:split(Z, <<",">>, [global]); _ -> [] end,
    I = length(lists:takewhile(fun(Z) -> Z =/= Zone end, Zones)) + 1,
    case game_server_tables:isf(T, D) of
        [_, _, Awards | _] ->
            case ints(Awards) of
                A when I =< length(A) -> lists:nth(I, A);
                [First | _] -> First;
                [] -> 0
            end;
        _ -> 0
    end.

ints(B) -> [binary_to_integer(string:trim(X)) || X <- binary:split(B, <<",">>, [global]), X =/= <<>>].

list_to_integer_or(V, Default) ->
    try list_to_integer(string:trim(client_text(V))) catch _:_ -> Default end.

%% The signed-up roles, best score first (ties by uid).
ranked(St) ->
    lists:sort(fun({U1, _, C1}, {U2, _, C2}) -> {-maps:get(score, C1), U1} =< {-maps:get(score, C2), U2} end,
               signed(St)).

%% The role's overall rank; 0 when not signed up.
rank(Uid, Ranked) ->
    case [I || {I, {U, _, _}} <- lists:zip(lists:seq(1, length(Ranked)), Ranked), U =:= Uid] of
        [I] -> I;
        _ -> 0
    end.

%% {card sid, level, wins, losses, score, card value}.
own(R, C, St) ->
    Sid = case maps:get(cards, R, []) of
              [Card | _] when is_map(Card) -> case maps:get(sid, Card, 0) of S when is_integer(S) -> S; _ -> 0 end;
              _ -> 0
          end,
    {Sid, level(R, St), maps:get(wins, C), maps:get(losses, C), maps:get(score, C), 0}.

%% {id, server, name, card sid, level, wins, losses, score, card value}, or
%% none as an empty tuple.
opponent(none) -> {};
opponent(O) ->
    {client_text(maps:get(id, O)), client_text(maps:get(server, O)), client_text(maps:get(name, O)), 0, maps:get(level, O),
     maps:get(wins, O), maps:get(losses, O), maps:get(score, O), 0}.

level(R, #{tables := T}) -> game_server_actions:level(R, {player, T}).

head(R) -> case maps:get(head, R, 0) of H when is_integer(H) -> H; _ -> 0 end.

flag(true, #{lit := L}) -> binary_to_list(lit(L, 'SharedFlagLiteral'));
flag(false, _) -> "0".

%% The role's rank among the signed-up roles of its own division; 0 when
%% not signed up.
division_rank(Uid, C, Ranked, St) ->
    D = division(maps:get(score, C), St),
    In = [U || {U, _, OC} <- Ranked, division(maps:get(score, OC), St) =:= D],
    case lists:takewhile(fun(U) -> U =/= Uid end, In) of
        Before when length(Before) < length(In) -> length(Before) + 1;
        _ -> 0
    end.

client_time(0, _) -> 0;
client_time(T, St) -> game_server_actions:client_time(T - now_s(St) + wall_s(), St).

%% Monday 00:00 UTC of the week that holds the second.
season_start(Now) ->
    Days = Now div 86400,
    (Days - ((Days + 3) rem 7)) * 86400.

%% The mode's clock in seconds: the wall clock, or, when the rules set
%% {cross_clock, Seconds}, that second at the login and running on from
%% there, so a run can stand at a chosen moment of the season.
now_s(St = #{config := C}) ->
    case maps:get(cross_clock, C, none) of
        none -> wall_s();
        Clock when is_integer(Clock) -> Now = erlang:system_time(millisecond),
            Clock + (Now - maps:get(clock_at, St, Now)) div 1000
    end.

wall_s() -> erlang:system_time(second).

