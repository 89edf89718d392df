%% The serve mode's mines: a player sends a team of his cards to work a
%% mine for one of three times, watches its output grow, and collects it
%% once the time is over; he searches other players' working mines (a
%% filler mine of this server when nobody else works one), raids the found
%% mine by beating its defending teams one after the other, and takes its
%% reward, which the mine's owner loses from his output; both read it in
%% their mine logs. Called by game_server_features:action/3 under
%% game_server_actions' catch, so a throw here is a refusal as there.
%%
%% A player may also send a team into a free place of another player's
%% working mine (looked up by its id): that team works there until the
%% mine's end, its cards are busy, it makes its own output, which its
%% player collects as from a mine of his own, and a raid on the mine must
%% beat every team working it, each losing its share of what it made.
%%
%% Where the state lives: a role's record keeps mine => #{mines, logs,
%% searches, regen, new_log, searched, next}: his mines (each #{id, start,
%% duration, slots, rate, cards, power, lost}; the owner's also helpers, the
%% uids of the roles that joined it; a joined one also owner, the uid of
%% the mine's owner, its start being the join), his log lines (newest
%% first, each {Opponent, Time, Report, Result}), the searches left and the
%% second the last one was regained, whether a log line is unread, the
%% mine found by his last search (#{id, owner, beaten}, owner a uid or
%% filler, beaten the uids of the teams his raid has beaten), the counter his mine ids are made from and the one his filler
%% mines are named by. A raid's fight is seeded by the raider and the mine,
%% so a run plays again as it did. Times are kept in this server's seconds
%% and given in the replies on the client's clock.
-module(game_server_mines).
-import(game_server_rules, [client_text/1]).
-export([action/3]).

-import(game_server_rules, [status/2, lit/2]).
-import(game_server_actions, [need_int/3, need_text/3]).

%% The three work times of a new mine, in seconds, by the time option.
-define(TIMES, [{1, 4 * 3600}, {2, 8 * 3600}, {3, 12 * 3600}]).
%% Output per 1000 seconds a working card gives.
-define(CARD_RATE, 1000).
-define(SLOTS, 5).
-define(MOST_RUNNING, 2).
-define(MOST_SEARCHES, 4).
-define(SEARCH_PERIOD, 9000).
-define(ATTEMPT_GEMS, 10).
%% What a raid takes from the mine it beats: this share of its output.
-define(RAID_PERCENT, 20).
-define(FILLER_LEVEL, 5).
-define(FILLER_POWER, 300).
-define(MOST_LOGS, 20).

%% --- the player's mines ----------------------------------------------------------------

%% The log-in snapshot: the finished mines by position, the working ones by
%% key, the cards busy in mines, the searched mine, the searches left with
%% the second of the last regained one, and whether a log line is unread.
action(mine_snapshot, _, St = #{uid := Uid}) ->
    R = game_server_actions:record(St),
    M = regen(mine(R), now_s()),
    Now = now_s(),
    {Done, Working} = lists:partition(fun(Mn) -> finished(Mn, Now) end, maps:get(mines, M)),
    Searched = case maps:get(searched, M) of
                   none -> [];
                   S -> [searched_keys(S, St)]
               end,
    {ok, #{snapshot => {[positional(Mn) || Mn <- Done], [keyed(Mn, Uid, R, St) || Mn <- Working],
                        [client_text(C) || Mn <- maps:get(mines, M), C <- maps:get(cards, Mn)], Searched,
                        {maps:get(searches, M), client_time(maps:get(regen, M), St)}, atom(maps:get(new_log, M), St)}}, [], St};

%% A new mine worked by a team (IdListKey, the card uids joined by the list
%% separator) for the time option's time (KindKey): the cards must be the
%% player's, none of them already working, and at most two mines work at
%% once. Answers the new mine by key.
action(mine_team_create, Pairs, St = #{uid := Uid, tables := T}) ->
    Option = need_int(Pairs, 'KindKey', St),
    Duration = case lists:keyfind(Option, 1, ?TIMES) of
                   {_, D} -> D;
                   false -> throw({refuse, status(St, mine_bad_time), "no such time option"})
               end,
    Cards = cards(need_text(Pairs, 'MineIdListKey', St), St),
    Now = now_s(),
    {Mine, R2} = game_server_actions:update(St, fun(R) ->
        M = mine(R),
        Owned = [maps:get(uid, C) || C <- maps:get(cards, R)],
        lists:all(fun(C) -> lists:member(C, Owned) end, Cards)
            orelse throw({refuse, status(St, mine_not_own_card), "a card the player lacks"}),
        Busy = [C || Mn <- maps:get(mines, M), C <- maps:get(cards, Mn)],
        [] =:= [C || C <- Cards, lists:member(C, Busy)] orelse throw({refuse, status(St, mine_busy), "a card works already"}),
        length([Mn || Mn <- maps:get(mines, M), not finished(Mn, Now)]) < ?MOST_RUNNING
            orelse throw({refuse, status(St, mine_two_running), "two mines work already"}),
        N = maps:get(next, M),
        Id = iolist_to_binary([Uid, "-m", integer_to_list(N)]),
        Mn = #{id => Id, start => Now, duration => Duration, slots => ?SLOTS, rate => ?CARD_RATE * length(Cards),
               cards => Cards, power => team_power(Cards, R, T), lost => 0},
        R1 = R#{mine => M#{mines => maps:get(mines, M) ++ [Mn], next => N + 1}},
        {{Mn, R1}, R1}
    end),
    io:format("MINE occupied ~s for ~b s~n", [maps:get(id, Mine), Duration]),
    {ok, #{mine => keyed(Mine, Uid, R2, St)}, [], St};

%% A worked mine by position: its id, its reward (the output kept so far),
%% its rate and its output; a finished one marks itself complete on the
%% client.
action(mine_refresh, Pairs, St) ->
    Mn = own_mine(need_text(Pairs, 'MineSecondKey', St), game_server_actions:record(St), St),
    {ok, #{mine => positional(Mn)}, [], St};

%% Another player's working mine by its id (MineIdKey), as a mine by key
%% with every team working it: what a look-up from outside the mines shows
%% before a team joins it.
action(mine_look_up, Pairs, St = #{uid := Uid}) ->
    Id = need_text(Pairs, 'MineIdKey', St),
    Owner = owner_of(Id, now_s(), St),
    OR = game_server_roles:record(Owner),
    io:format("MINE looked up ~s by ~s~n", [Id, Uid]),
    {ok, #{mine => keyed(entry(Id, OR), Owner, OR, St)}, [], St};

%% A team (MineIdListKey, the card uids joined by the list separator) sent
%% into a free place of another player's working mine (MineIdKey): it works
%% there from now to the mine's end at the cards' rate. The cards must be
%% the player's and free, at most two mines work for him at once, and he
%% may not already work the mine. Answers the mine by key, as he now works
%% it; a mine gone, full, or a card busy is a refusal the team window
%% closes on.
action(mine_team_join, Pairs, St = #{uid := Uid, tables := T}) ->
    Id = need_text(Pairs, 'MineIdKey', St),
    Cards = cards(need_text(Pairs, 'MineIdListKey', St), St),
    Now = now_s(),
    Owner = owner_of(Id, Now, St),
    Owner =/= Uid orelse throw({refuse, status(St, mine_joined), "the player's own mine"}),
    Joined = change(fun(V) ->
        R = V({role, Uid}),
        M = mine(R),
        OR = V({role, Owner}),
        OM = mine(OR),
        Mn = case entry(Id, OR) of
                 E = #{} -> E;
                 none -> throw({refuse, status(St, mine_gone), "the mine was collected"})
             end,
        not finished(Mn, Now) orelse throw({refuse, status(St, mine_gone), "the mine's time is over"}),
        entry(Id, R) =:= none orelse throw({refuse, status(St, mine_joined), "the player works the mine already"}),
        length(teams(Id, Owner, fun(U) -> V({role, U}) end)) < maps:get(slots, Mn)
            orelse throw({refuse, status(St, mine_taken), "every place of the mine is taken"}),
        Owned = [maps:get(uid, C) || C <- maps:get(cards, R)],
        lists:all(fun(C) -> lists:member(C, Owned) end, Cards)
            orelse throw({refuse, status(St, mine_not_own_card), "a card the player lacks"}),
        Busy = [C || X <- maps:get(mines, M), C <- maps:get(cards, X)],
        [] =:= [C || C <- Cards, lists:member(C, Busy)] orelse throw({refuse, status(St, mine_busy), "a card works already"}),
        length([X || X <- maps:get(mines, M), not finished(X, Now)]) < ?MOST_RUNNING
            orelse throw({refuse, status(St, mine_two_running), "two mines work already"}),
        Team = #{id => Id, owner => Owner, start => Now, duration => end_time(Mn) - Now, slots => maps:get(slots, Mn),
                 rate => ?CARD_RATE * length(Cards), cards => Cards, power => team_power(Cards, R, T), lost => 0},
        Helpers = maps:get(helpers, Mn, []) ++ [Uid],
        OMines = [case maps:get(id, X) of Id -> X#{helpers => Helpers}; _ -> X end || X <- maps:get(mines, OM)],
        {Team, [{role, Uid, R#{mine => M#{mines => maps:get(mines, M) ++ [Team]}}},
                {role, Owner, OR#{mine => OM#{mines => OMines}}}]}
    end),
    io:format("MINE joined ~s by ~s for ~b s~n", [Id, Uid, maps:get(duration, Joined)]),
    {ok, #{mine => keyed(Joined, Uid, game_server_actions:record(St), St)}, [], St};

%% The collection of a finished mine: its work seconds, its whole output
%% and what raids took of it, with its log lines; the rest comes to the
%% player as money, the cards are free again and the mine is gone.
action(mine_log_award, Pairs, St) ->
    Id = need_text(Pairs, 'MineSecondKey', St),
    Now = now_s(),
    {Award, Logs, R2} = game_server_actions:update(St, fun(R) ->
        M = mine(R),
        Mn = own_mine(Id, R, St),
        finished(Mn, Now) orelse throw({refuse, status(St, mine_not_finished), "the mine still works"}),
        Total = output(Mn, Now),
        Lost = min(Total, maps:get(lost, Mn)),
        R1 = R#{money => maps:get(money, R) + (Total - Lost),
                mine => M#{mines => [X || X <- maps:get(mines, M), maps:get(id, X) =/= Id]}},
        {{{maps:get(duration, Mn), Total, Lost}, maps:get(logs, M), R1}, R1}
    end),
    io:format("MINE collected ~s: ~p~n", [Id, Award]),
    {ok, #{award => {Award, [log_tuple(L) || L <- Logs]}},
     game_server_actions:currency_pushes([money], R2), St};

%% A team called back from a mine it works (MineIdKey), its own or one it
%% joined: its work ends now, so what it made so far waits to be collected
%% as a finished mine's, and its cards are free once it is. A mine the
%% player does not work, or one whose time is over, has no team to call.
action(mine_recall, Pairs, St) ->
    Id = need_text(Pairs, 'MineIdKey', St),
    Now = now_s(),
    game_server_actions:update(St, fun(R) ->
        M = mine(R),
        Mn = own_mine(Id, R, St),
        not finished(Mn, Now) orelse throw({refuse, status(St, mine_not_working), "the mine's time is over"}),
        Cut = Mn#{duration => Now - maps:get(start, Mn)},
        {ok, R#{mine => M#{mines => [case maps:get(id, X) of Id -> Cut; _ -> X end || X <- maps:get(mines, M)]}}}
    end),
    io:format("MINE recalled ~s~n", [Id]),
    {ok, #{}, [], St};

%% One of the player's mines opened in the mine window (MineSecondKey): its
%% place among his mines (from 1) and the output it keeps so far.
action(mine_open, Pairs, St) ->
    Id = need_text(Pairs, 'MineSecondKey', St),
    R = game_server_actions:record(St),
    Mn = own_mine(Id, R, St),
    Place = length(lists:takewhile(fun(X) -> maps:get(id, X) =/= Id end, maps:get(mines, mine(R)))) + 1,
    Kept = max(0, output(Mn, now_s()) - maps:get(lost, Mn)),
    {ok, #{mine => {Place, {client_text(Id), Kept}}}, [], St};

%% The player's log lines, newest first; reading them leaves none unread.
action(mine_log_list, _, St) ->
    {Logs, _} = game_server_actions:update(St, fun(R) ->
        M = mine(R),
        R1 = R#{mine => M#{new_log => false}},
        {{maps:get(logs, M), R1}, R1}
    end),
    {ok, #{logs => [log_tuple(L) || L <- Logs]}, [], St};

%% --- searching and raiding ---------------------------------------------------------------

%% A search, one of the attempts left (regained one each 9000 seconds, at
%% most four): another player's working mine, or a filler mine when nobody
%% else works one. Answers the found mine by key; it is the raid's target
%% until it is beaten or another search replaces it.
action(mine_view, _, St = #{uid := Uid}) ->
    Now = now_s(),
    Found = change(fun(V) ->
        R = V({role, Uid}),
        M = regen(mine(R), Now),
        maps:get(searches, M) > 0 orelse throw({refuse, status(St, mine_search_none), "no search left"}),
        Others = [{U, Mn} || U <- V(uids), U =/= Uid, Mn <- maps:get(mines, mine(V({role, U}))),
                             not finished(Mn, Now), not maps:is_key(owner, Mn),
                             not lists:member(Uid, maps:get(helpers, Mn, []))],
        S = case Others of
                [] -> #{id => iolist_to_binary(["filler-", Uid, "-", integer_to_list(maps:get(found, M))]), owner => filler, beaten => []};
                _ ->
                    {U, Mn} = lists:nth(1 + erlang:phash2({Uid, Now}, length(Others)), Others),
                    #{id => maps:get(id, Mn), owner => U, beaten => []}
            end,
        Searches = maps:get(searches, M),
        Regen = case Searches of ?MOST_SEARCHES -> Now; _ -> maps:get(regen, M) end,
        {S, [{role, Uid, R#{mine => M#{searches => Searches - 1, regen => Regen, searched => S, found => maps:get(found, M) + 1}}}]}
    end),
    io:format("MINE found ~s of ~p~n", [maps:get(id, Found), maps:get(owner, Found)]),
    {ok, #{mine => searched_keys(Found, St)}, [], St};

%% The defending team of the searched mine's occupant (IdKey, from 1): the
%% team's power, its cards {sample id, level, value} and its beast's sample
%% id (0: the defenders bring none).
action(mine_team_list, Pairs, St) ->
    Id = need_text(Pairs, 'MineSecondKey', St),
    Place = need_int(Pairs, 'IdKey', St),
    S = searched(Id, game_server_actions:record(St), St),
    Defenders = defenders(S, St),
    Place >= 1 andalso Place =< length(Defenders) orelse throw({refuse, status(St, mine_gone), "no such defender"}),
    {_, Cards, Power} = lists:nth(Place, Defenders),
    {ok, #{teams => {Power, [{Sid, Level, Level} || {Sid, Level} <- Cards], 0}}, [], St};

%% The raid's fight (MineIdKey, the searched mine): the player's team
%% against the first team working the mine that his raid has not beaten
%% yet. A won fight beats it; with every team beaten each loses its share
%% of what it made, which together come to the player as money, and the
%% raider and each beaten team's player read the raid in their logs.
%% Answered as a success with the fight's report; a mine whose owner
%% collected it meanwhile is gone.
action(mine_search, Pairs, St) ->
    raid(need_text(Pairs, 'MineIdKey', St), St);

%% The raid under way goes on (no key): its next fight, against the next
%% team of the searched mine still standing, as above.
action(mine_search_on, _, St) ->
    case maps:get(searched, mine(game_server_actions:record(St))) of
        #{id := Id, beaten := [_ | _]} -> raid(Id, St);
        _ -> throw({refuse, status(St, mine_gone), "no raid under way"})
    end;

%% A raid's fight report: the fights of the log line the report id names
%% (one: the raid's), each {raider, his level, his head, the defender, his
%% level, his head, the result for the asker, the replay id}. A line kept
%% before fights were kept, or an id no line has, is refused.
action(mine_search_list, Pairs, St) ->
    Report = need_text(Pairs, 'MineSecondKey', St),
    #{row := {A, LA, HA, B, LB, HB, Code, Replay}} = kept_fight(Report, St),
    {ok, #{fights => [{client_text(A), LA, HA, client_text(B), LB, HB, atom_to_list(Code), client_text(Replay)}]}, [], St};

%% A fight of a report played again from its teams and seed: watched, not
%% fought, it comes as a battle of the kind that goes back once its result
%% stood (where the mines' log opens again).
action(mine_search_text, Pairs, St) ->
    Replay = need_text(Pairs, 'MineSearchWordKey', St),
    #{own := Own, enemy := Enemy, seed := Seed} = kept_fight(Replay, St),
    io:format("MINE replay of ~s~n", [Replay]),
    {ok, #{}, [game_server_actions:report_push(game_server_battle:fight(Own, Enemy, Seed), kind('BattleKind4', St), St)], St};

%% The searches left (the query: nothing is bought).
action(mine_query, _, St) ->
    {ok, #{left => maps:get(searches, regen(mine(game_server_actions:record(St)), now_s()))}, [], St};

%% A raid attempt bought for gems: one search more, refused when the
%% searches are full or the gems short.
action(mine_buy_attempt, _, St) ->
    {Left, R2} = game_server_actions:update(St, fun(R) ->
        M = regen(mine(R), now_s()),
        maps:get(searches, M) < ?MOST_SEARCHES orelse throw({refuse, status(St, mine_search_full), "the searches are full"}),
        R1 = game_server_actions:spend(2, ?ATTEMPT_GEMS, R, St),
        N = maps:get(searches, M) + 1,
        R3 = R1#{mine => M#{searches => N}},
        {{N, R3}, R3}
    end),
    io:format("MINE attempt bought, ~b searches~n", [Left]),
    {ok, #{}, game_server_actions:currency_pushes([gems], R2), St}.

%% A raid's fight on the searched mine Id (see mine_search).
raid(Id, St = #{uid := Uid}) ->
    Now = now_s(),
    R0 = game_server_actions:record(St),
    S = searched(Id, R0, St),
    Beaten = maps:get(beaten, S),
    {Target, Enemy} = case maps:get(owner, S) of
                          filler -> {filler, game_server_actions:opponent(pvp, St)};
                          Owner ->
                              Standing = [{U, TR, E} || {U, TR, E} <- teams(Id, Owner, fun game_server_roles:record/1),
                                                        not lists:member(U, Beaten)],
                              case Standing of
                                  [{U, TR, E} | _] -> {U, game_server_actions:side_team(TR#{team => maps:get(cards, E)}, 2, St)};
                                  [] -> throw({refuse, status(St, mine_gone), "the mine was collected"})
                              end
                      end,
    Own = game_server_actions:side_team(R0, 1, St),
    Seed = erlang:phash2({Uid, Id, Target}),
    Fight = game_server_battle:fight(Own, Enemy, Seed),
    Won = maps:get(result, Fight) =:= won,
    Gains = change(fun(V) ->
        R = V({role, Uid}),
        M = mine(R),
        S1 = searched(Id, R, St),
        Read = fun(U) -> V({role, U}) end,
        Teams = case maps:get(owner, S1) of
                    filler -> filler;
                    O -> case teams(Id, O, Read) of
                             [] -> throw({refuse, status(St, mine_gone), "the mine was collected"});
                             Ts -> Ts
                         end
                end,
        Beaten1 = case Won of true -> maps:get(beaten, S1) ++ [Target]; false -> maps:get(beaten, S1) end,
        Left = case Teams of
                   filler -> [];
                   _ -> [U || {U, _, _} <- Teams, not lists:member(U, Beaten1)]
               end,
        case {Won, Left} of
            {false, _} -> {0, []};
            {true, [_ | _]} ->
                %% More teams stand: the raid goes on against the next.
                {0, [{role, Uid, R#{mine => M#{searched => S1#{beaten => Beaten1}}}}]};
            {true, []} ->
                Shares = case Teams of
                             filler -> [];
                             _ -> [{U, TR, E, reward(E, Now)} || {U, TR, E} <- Teams]
                         end,
                Reward = case Teams of filler -> reward(filler, Now); _ -> lists:sum([Sh || {_, _, _, Sh} <- Shares]) end,
                OwnerRec = case Teams of filler -> none; [{_, OR, _} | _] -> OR end,
                Name = maps:get(name, R, <<"Role">>),
                Report = iolist_to_binary(["r", integer_to_list(Now)]),
                %% Each line keeps its raid's last fight (the two sides as
                %% the report shows them, the teams and the seed) for the
                %% fight report and its replay.
                Kept = fun(Code) ->
                    #{row => {Name, level(R, St), head(R), owner_name(OwnerRec), owner_level(OwnerRec, St), owner_head(OwnerRec),
                              Code, Report},
                      own => Own, enemy => Enemy, seed => Seed}
                end,
                Line = fun(Opp, Result, Code) -> {Opp, Now, Report, Result, Kept(Code)} end,
                Raider = R#{money => maps:get(money, R) + Reward,
                            mine => M#{searched => none,
                                       logs => lists:sublist([Line(owner_name(OwnerRec), won, won) | maps:get(logs, M)], ?MOST_LOGS)}},
                Writes = [begin
                              TM = mine(TR),
                              Mines = [case maps:get(id, X) of Id -> X#{lost => maps:get(lost, X) + Share}; _ -> X end
                                       || X <- maps:get(mines, TM)],
                              Logs = lists:sublist([Line(Name, robbed, lost) | maps:get(logs, TM)], ?MOST_LOGS),
                              {role, U, TR#{mine => TM#{mines => Mines, logs => Logs, new_log => true}}}
                          end || {U, TR, _, Share} <- Shares],
                {Reward, [{role, Uid, Raider} | Writes]}
        end
    end),
    io:format("MINE raid on ~s ~s, ~b taken~n", [Id, case Won of true -> "won"; false -> "lost" end, Gains]),
    Pushes = case Gains of
                 0 -> [];
                 _ -> game_server_actions:currency_pushes([money], game_server_actions:record(St))
             end,
    {ok, #{}, [game_server_actions:report_push(Fight, kind('BattleKind2', St), St) | Pushes], St}.

%% A battle's kind tuple in the first mode: the raid's fight is the mines'
%% own kind, whose way back is the mines' hub.
kind(Kind, #{lit := L}) ->
    {binary_to_list(lit(L, Kind)), binary_to_list(lit(L, 'BattleMode1'))}.

%% --- the records ---------------------------------------------------------------------------

mine(R) ->
    maps:merge(#{mines => [], logs => [], searches => ?MOST_SEARCHES, regen => 0, new_log => false, searched => none, next => 1, found => 1},
               maps:get(mine, R, #{})).

%% One search regained a period after the last, up to the most.
regen(M = #{searches := N, regen := At}, Now) when N < ?MOST_SEARCHES, At > 0, At + ?SEARCH_PERIOD =< Now ->
    regen(M#{searches => N + 1, regen => At + ?SEARCH_PERIOD}, Now);
regen(M, _) -> M.

finished(Mn, Now) -> Now >= end_time(Mn).

end_time(#{start := S, duration := D}) -> S + D.

%% The output so far, in 64 bits: rate per 1000 seconds up to the end.
output(Mn = #{start := S, rate := Rate}, Now) -> (min(Now, end_time(Mn)) - S) * Rate div 1000.

reward(filler, _) -> ?FILLER_POWER;
reward(Mn, Now) -> max(0, output(Mn, Now) - maps:get(lost, Mn)) * ?RAID_PERCENT div 100.

%% The role's entry of a mine id (his own mine or his team in another's),
%% none without one.
entry(Id, R) ->
    case [Mn || Mn <- maps:get(mines, mine(R)), maps:get(id, Mn) =:= Id] of
        [Mn | _] -> Mn;
        [] -> none
    end.

%% The owner of a working mine id: the role whose own mine it is.
owner_of(Id, Now, St) ->
    Owners = [U || U <- game_server_roles:uids(),
                   Mn <- [entry(Id, game_server_roles:record(U))], Mn =/= none,
                   not maps:is_key(owner, Mn), not finished(Mn, Now)],
    case Owners of
        [O | _] -> O;
        [] -> throw({refuse, status(St, mine_gone), "no working mine of that id"})
    end.

%% The teams working a mine, its owner's first, then the teams that joined
%% it in their order: {uid, record, entry}, each role's record read by
%% Read. A team whose player collected it is no more there.
teams(Id, Owner, Read) ->
    OR = Read(Owner),
    case entry(Id, OR) of
        none -> [];
        Mn -> [{Owner, OR, Mn} | [{H, HR, HE} || H <- maps:get(helpers, Mn, []), HR <- [Read(H)],
                                               HE <- [entry(Id, HR)], HE =/= none]]
    end.

own_mine(Id, R, St) ->
    case [Mn || Mn <- maps:get(mines, mine(R)), maps:get(id, Mn) =:= Id] of
        [Mn] -> Mn;
        [] -> throw({refuse, status(St, mine_gone), "no such mine of the player"})
    end.

searched(Id, R, St) ->
    case maps:get(searched, mine(R)) of
        S = #{id := Id} -> S;
        _ -> throw({refuse, status(St, mine_gone), "not the searched mine"})
    end.

%% The ids a team request names, each a card uid without the separator's
%% pieces; an empty team is refused.
cards(Joined, St) ->
    Sep = lit(maps:get(lit, St), 'ListSeparator'),
    Cards = [C || C <- binary:split(Joined, Sep, [global]), C =/= <<>>, C =/= <<"-">>],
    Cards =/= [] orelse throw({refuse, status(St, mine_no_team), "no card in the team"}),
    length(Cards) =:= length(lists:usort(Cards)) orelse throw({refuse, status(St, mine_no_team), "a card twice"}),
    Cards.

team_power(Cards, R, T) ->
    lists:sum([game_server_tables:level_of(T, 2, maps:get(exp, C, 0)) * 100
               || C <- maps:get(cards, R), lists:member(maps:get(uid, C), Cards)]).

%% The defending teams {uid, cards {sid, level}, power}: the teams working
%% the mine, or the filler's guard.
defenders(#{owner := filler}, _) -> [{filler, [{101, ?FILLER_LEVEL}], ?FILLER_POWER}];
defenders(#{owner := Owner, id := Id}, #{tables := T}) ->
    [{U, [{maps:get(sid, C), game_server_tables:level_of(T, 2, maps:get(exp, C, 0))}
          || C <- maps:get(cards, R), lists:member(maps:get(uid, C), maps:get(cards, E))],
      team_power(maps:get(cards, E), R, T)}
     || {U, R, E} <- teams(Id, Owner, fun game_server_roles:record/1)].

owner_name(none) -> <<"Mine guard">>;
owner_name(R) -> maps:get(name, R, <<"Role">>).

owner_level(none, _) -> ?FILLER_LEVEL;
owner_level(R, St) -> level(R, St).

owner_head(none) -> 0;
owner_head(R) -> head(R).

%% The fight a log line of the role keeps, by its report id.
kept_fight(Id, St) ->
    case [K || {_, _, Report, _, K} <- maps:get(logs, mine(game_server_actions:record(St))), Report =:= Id] of
        [K | _] -> K;
        [] -> throw({refuse, status(St, mine_no_report), "no fight kept for that report"})
    end.

%% --- the reply shapes ---------------------------------------------------------------------

%% The times a reply gives are on the client's clock, which the player's
%% data set at login (the server keeps its own); a regained-search time of
%% 0 means none yet.
client_time(0, _) -> 0;
client_time(T, St) -> game_server_actions:client_time(T, St).

%% {id, 0, reward, rate, output}: a worked mine's kept output as its reward.
positional(Mn) ->
    Out = output(Mn, now_s()),
    Kept = max(0, Out - maps:get(lost, Mn)),
    {client_text(maps:get(id, Mn)), 0, Kept, maps:get(rate, Mn), Out}.

%% A mine by key: the id pair first, then its start (sent one more), time,
%% slots, the extra value, its occupants (every team working it, the
%% owner's first, each from its own start at its own rate) and the output
%% they made together. Uid and R are the asking role's, whose team Mn is
%% when he works the mine.
keyed(Mn, Uid, R, St) ->
    Id = maps:get(id, Mn),
    Read = fun(U) when U =:= Uid -> R; (U) -> game_server_roles:record(U) end,
    Teams = case teams(Id, maps:get(owner, Mn, Uid), Read) of
                [] -> [{Uid, R, Mn}];
                Ts -> Ts
            end,
    [{_, _, Whole} | _] = Teams,
    Now = now_s(),
    Occupants = [occupant(U, maps:get(name, TR, <<"Role">>), maps:get(power, E), 0, client_time(maps:get(start, E), St),
                          maps:get(rate, E), head(TR), level(TR, St), 0) || {U, TR, E} <- Teams],
    Start = client_time(maps:get(start, Whole), St),
    pairs([{'MineStartName', client_text(Id)}, {'MineKeyStart', Start + 1},
           {'MineKeyDuration', maps:get(duration, Whole)}, {'MineKeySlots', maps:get(slots, Whole)}, {'MineKeyExtra', 0},
           {'MineKeyOccupants', Occupants}, {'MineKeyOutput', lists:sum([output(E, Now) || {_, _, E} <- Teams])}], St).

%% The searched mine by key: the teams working it as its occupants, each
%% beaten by the raid or not, and as its output what a won raid takes of
%% it; the filler's guard alone on a filler mine.
searched_keys(S = #{id := Id, owner := filler}, St) ->
    Now = now_s(),
    Beaten = case maps:get(beaten, S) of [] -> 0; _ -> 1 end,
    At = client_time(Now, St),
    pairs([{'MineStartName', client_text(Id)}, {'MineKeyStart', At + 1}, {'MineKeyDuration', 3600},
           {'MineKeySlots', ?SLOTS}, {'MineKeyExtra', 0},
           {'MineKeyOccupants', [occupant("filler", <<"Mine guard">>, ?FILLER_POWER, 0, At, ?CARD_RATE, 0, ?FILLER_LEVEL, Beaten)]},
           {'MineKeyOutput', ?FILLER_POWER}], St);
searched_keys(S = #{id := Id, owner := Owner}, St) ->
    Now = now_s(),
    Teams = teams(Id, Owner, fun game_server_roles:record/1),
    {Start, Duration} = case Teams of
                            [{_, _, Mn} | _] -> {maps:get(start, Mn), maps:get(duration, Mn)};
                            [] -> {Now, 0}
                        end,
    Beaten = maps:get(beaten, S),
    Occupants = [occupant(U, maps:get(name, TR, <<"Role">>), Power, 0, client_time(maps:get(start, E), St), maps:get(rate, E),
                          head(TR), level(TR, St), case lists:member(U, Beaten) of true -> 1; false -> 0 end)
                 || {{U, TR, E}, {U, _, Power}} <- lists:zip(Teams, defenders(S, St))],
    pairs([{'MineStartName', client_text(Id)}, {'MineKeyStart', client_time(Start, St) + 1}, {'MineKeyDuration', Duration},
           {'MineKeySlots', ?SLOTS}, {'MineKeyExtra', 0}, {'MineKeyOccupants', Occupants},
           {'MineKeyOutput', lists:sum([reward(E, Now) || {_, _, E} <- Teams])}], St).

%% {uid, 0, power, name, base output, start + 1, rate, head, level, beaten}.
occupant(Uid, Name, Power, Base, Start, Rate, Head, Level, Beaten) ->
    {client_text(Uid), 0, Power, client_text(Name), Base, Start + 1, Rate, Head, Level, Beaten}.

pairs(KVs, #{lit := L}) -> [{binary_to_atom(lit(L, K), utf8), V} || {K, V} <- KVs].

log_tuple({Opp, Time, Report, Result}) -> {client_text(Opp), Time, client_text(Report), atom_to_list(Result)};
log_tuple({Opp, Time, Report, Result, _}) -> log_tuple({Opp, Time, Report, Result}).

atom(true, #{lit := L}) -> binary_to_atom(lit(L, 'MineTrueText'), utf8);
atom(false, _) -> false.

head(R) -> case maps:get(head, R, 0) of H when is_integer(H) -> H; _ -> 0 end.

level(R, #{tables := T}) -> game_server_actions:level(R, {player, T}).

change(Fun) ->
    case game_server_roles:transact(Fun) of
        {error, {throw, Thrown}} -> throw(Thrown);
        {error, Why} -> throw({refuse, refused, io_lib:format("the mines could not be changed: ~p", [Why])});
        Result -> Result
    end.

now_s() -> erlang:system_time(second).

