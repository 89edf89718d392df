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
-export([action/3]).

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
    Start = season_start(now_s()),
    {ok, #{time => {0, game_server_actions:client_time(Start, St), 0, 0, 0, flag(true, St)}}, [], St};

%% The state snapshot: rank, own figures, the opponent, purchases, the
%% award (none yet), no notices, the rank inside the own division.
action(isf_state, _, St = #{uid := Uid}) ->
    R = game_server_actions:record(St),
    C = cross(R),
    {ok, #{state => {rank(Uid), own(R, C, St), opponent(maps:get(opponent, C, none)), maps:get(purchases, C, 0), 0, {}, {},
                     rank(Uid)}}, [], St};

%% The sign-up into the zone; a role signs up once a season.
action(isf_entry, _, St) ->
    game_server_actions:update(St, fun(R) ->
        maps:is_key(cross, R) andalso throw({refuse, status(St, isf_signed_up), "signed up already"}),
        R1 = R#{cross => fresh()},
        {R1, R1}
    end),
    {ok, #{}, [], St};

%% The zone query: the zone and the second of the last search on the
%% client's clock, or the no-zone answer before the sign-up.
action(isf_award_state, _, St) ->
    R = game_server_actions:record(St),
    Zone = case maps:get(cross, R, none) of
               none -> binary_to_atom(lit(maps:get(lit, St), 'IsfNoAwardStatus'), utf8);
               C -> {binary_to_list(maps:get(zone, C)), client_time(maps:get(last_search, C), St)}
           end,
    {ok, #{zone => Zone}, [], St};

%% The exchange points.
action(isf_count, _, St) ->
    {ok, #{count => maps:get(points, cross(game_server_actions:record(St)), 0)}, [], St};

%% The search for an opponent: signed up, not within the cooldown of the
%% last search; another signed-up role of this server, the one whose score
%% is nearest, or the far server's guard.
action(isf_action, _, St = #{uid := Uid}) ->
    Now = now_s(),
    Others = [{U, maps:get(cross, O)} || U <- game_server_roles:uids(), U =/= Uid,
                                         O <- [game_server_roles:record(U)], is_map(O), maps:is_key(cross, O)],
    game_server_actions:update(St, fun(R) ->
        C = signed_up(R, St),
        Now - maps:get(last_search, C) >= ?SEARCH_COOLDOWN
            orelse throw({refuse, status(St, isf_search_cooldown), "searched within the cooldown"}),
        Score = maps:get(score, C),
        Opp = case lists:sort([{abs(maps:get(score, OC) - Score), U, OC} || {U, OC} <- Others]) of
                  [] -> ?GUARD;
                  [{_, U, OC} | _] ->
                      OR = game_server_roles:record(U),
                      #{id => U, server => <<"local">>, name => maps:get(name, OR, <<"Role">>), level => level(OR, St),
                        score => maps:get(score, OC), wins => maps:get(wins, OC), losses => maps:get(losses, OC)}
              end,
        R1 = R#{cross => C#{opponent => Opp, last_search => Now}},
        {R1, R1}
    end),
    {ok, #{}, [], St};

%% The fight against the matched opponent: won or lost by the fight
%% counter's seed; the score, wins or losses and the exchange points move,
%% a log line is kept and the opponent is gone.
action(isf_command, _, St = #{uid := Uid}) ->
    game_server_actions:update(St, fun(R) ->
        C = signed_up(R, St),
        Opp = case maps:get(opponent, C) of
                  none -> throw({refuse, status(St, isf_no_opponent), "no opponent"});
                  O -> O
              end,
        N = maps:get(fights, C),
        Won = erlang:phash2({Uid, maps:get(id, Opp), N}, 3) =/= 0,
        {Kind, Delta, Points, WinsKey} = case Won of
                                             true -> {1, ?WIN_SCORE, ?WIN_POINTS, wins};
                                             false -> {2, -?LOSS_SCORE, ?LOSS_POINTS, losses}
                                         end,
        Line = {Kind, Delta, maps:get(name, R, <<"Role">>), maps:get(name, Opp), level(R, St), maps:get(level, Opp),
                head(R)},
        C1 = C#{score => max(0, maps:get(score, C) + Delta), WinsKey => maps:get(WinsKey, C) + 1,
                points => maps:get(points, C) + Points, opponent => none, fights => N + 1,
                logs => lists:sublist([Line | maps:get(logs, C)], ?MOST_LOGS)},
        io:format("ISF fought ~s: ~s~n", [maps:get(id, Opp), if Won -> "won"; true -> "lost" end]),
        R1 = R#{cross => C1},
        {R1, R1}
    end),
    {ok, #{}, [], St};

%% The fight log, newest first: kind, score change, the two names, no
%% replays, the two levels, the player's head and the opponent's.
action(isf_log, _, St) ->
    C = signed_up(game_server_actions:record(St), St),
    {ok, #{logs => [{K, D, text(A), text(B), {}, LA, LB, H, 0} || {K, D, A, B, LA, LB, H} <- maps:get(logs, C)]}, [], St};

%% The rank list of the signed-up roles by score: rank, wins, losses,
%% name, score and two unused values.
action(isf_rank, _, St) ->
    {ok, #{ranks => [{I, maps:get(wins, C), maps:get(losses, C), text(maps:get(name, R, <<"Role">>)), maps:get(score, C), 0, 0}
                     || {I, {_, R, C}} <- lists:zip(lists:seq(1, length(ranked())), ranked())]}, [], St}.

%% --- helpers ---------------------------------------------------------------------------

fresh() ->
    #{zone => ?ZONE, score => 0, wins => 0, losses => 0, points => 0, purchases => 0, opponent => none,
      last_search => 0, logs => [], fights => 0}.

cross(R) -> maps:merge(fresh(), maps:get(cross, R, #{})).

signed_up(R, St) ->
    maps:is_key(cross, R) orelse throw({refuse, status(St, isf_not_signed_up), "not signed up"}),
    cross(R).

%% The signed-up roles, best score first (ties by uid).
ranked() ->
    lists:sort(fun({U1, _, C1}, {U2, _, C2}) -> {-maps:get(score, C1), U1} =< {-maps:get(score, C2), U2} end,
               [{U, R, cross(R)} || U <- game_server_roles:uids(), R <- [game_server_roles:record(U)], is_map(R),
                                    maps:is_key(cross, R)]).

%% The role's overall rank; 0 when not signed up.
rank(Uid) ->
    case [I || {I, {U, _, _}} <- lists:zip(lists:seq(1, length(ranked())), ranked()), U =:= Uid] of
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
    {text(maps:get(id, O)), text(maps:get(server, O)), text(maps:get(name, O)), 0, maps:get(level, O),
     maps:get(wins, O), maps:get(losses, O), maps:get(score, O), 0}.

level(R, #{tables := T}) -> game_server_actions:level(R, {player, T}).

head(R) -> case maps:get(head, R, 0) of H when is_integer(H) -> H; _ -> 0 end.

flag(true, #{lit := L}) -> binary_to_list(lit(L, 'SharedFlagLiteral')).

client_time(0, _) -> 0;
client_time(T, St) -> game_server_actions:client_time(T, St).

%% Monday 00:00 UTC of the week that holds the second.
season_start(Now) ->
    Days = Now div 86400,
    (Days - ((Days + 3) rem 7)) * 86400.

now_s() -> erlang:system_time(second).

text(B) when is_binary(B) -> unicode:characters_to_list(B);
text(L) when is_list(L) -> L;
text(A) when is_atom(A) -> atom_to_list(A).
