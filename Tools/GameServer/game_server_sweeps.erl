%% The serve mode's sweeps: a cleared mission fought again by the clock
%% or at once, its runs' state, stopped, finished and confirmed.
%% Called by game_server_actions:act/3 under its catch, so a throw here is
%% a refusal as there; a refused action leaves the record as it was.
-module(game_server_sweeps).
-export([action/3]).

-import(game_server_rules, [lit/2, status/2]).
-import(game_server_actions, [atom/2, card_record/1, chapter_kind/2, cleared/2, equip_record/1, grant/3, level/2, mission_prizes/3, need_int/3, now_ms/0, record/1, regen/2, stamina_pushes/2, update/2]).

%% A sweep's most runs; the server clock the player record gives at login
%% (the player data's thirtieth element in new_player.terms).
-define(SWEEP_MOST, 5).
-define(LOGIN_CLOCK_MS, 1700000000000).

%% A sweep repeats a cleared mission of the story (or the activity chapter)
%% without its fights. The start pays every run's stamina and counts every
%% run among the day's starts; each run takes the sweep table's seconds
%% (the role's VIP or player level at the table's thresholds makes them
%% done at once); a stop ends the runs early and gives back the stamina of
%% those not made; the finish gives the prizes and experience of the runs
%% made, once; the confirmation ends the sweep and frees the team. The
%% sweep is kept in the role's record, so it outlives the session.
action(sweep_start, Pairs, St = #{tables := T, config := C}) ->
    Id = need_int(Pairs, 'SweepMissionKey', St),
    Type = need_int(Pairs, 'SweepValueBKey', St),
    Army = need_int(Pairs, 'SweepValueDKey', St),
    Repeats = need_int(Pairs, 'SweepRepeatsKey', St),
    (Repeats >= 1 andalso Repeats =< ?SWEEP_MOST) orelse throw({refuse, status(St, bad_count), "a sweep of that many runs"}),
    M = case game_server_tables:mission(T, Id) of
            undefined -> throw({refuse, status(St, no_mission), "no such mission"});
            Found -> Found
        end,
    Track = sweep_track(maps:get(chapter, M), St),
    Cost = case Track of main -> maps:get(mission_stamina, C, 5); activity -> 0 end,
    Now = now_ms(),
    Begun = Now - sweep_head_start(C) * 1000,
    R2 = update(St, fun(R0) ->
        R = regen(R0, Now),
        %% A sweep whose awards were given and that was never confirmed
        %% (its award window closed) gives way to the new one.
        case maps:get(sweep, R, none) of
            none -> ok;
            #{collected := true} -> ok;
            _ -> throw({refuse, atom(St, 'SweepBusyStatus'), "a sweep is under way"})
        end,
        cleared(R, Id) orelse throw({refuse, status(St, mission_locked), "the mission is not cleared"}),
        Starts = maps:get(starts, R, []),
        Today = proplists:get_value(Id, Starts, 0),
        Daily = maps:get(daily, M),
        (Daily =:= 0 orelse Today + Repeats =< Daily) orelse throw({refuse, atom(St, 'ShownTextStatus'), "the daily limit is reached"}),
        maps:get(stamina, R) >= Cost * Repeats orelse throw({refuse, atom(St, 'SweepNoStaminaStatus'), "stamina short"}),
        Sweep = #{mission => Id, type => Type, army => Army, repeats => Repeats, track => Track, cost => Cost,
                  start_ms => Begun, seconds => sweep_seconds(Track, T, C)},
        R1 = R#{stamina => maps:get(stamina, R) - Cost * Repeats, starts => lists:keystore(Id, 1, Starts, {Id, Today + Repeats}),
                sweep => Sweep},
        {R1, R1}
    end),
    io:format("SWEEP started ~b x~b~n", [Id, Repeats]),
    {ok, #{state => sweep_pairs(maps:get(sweep, R2), R2, true, Now, St)}, stamina_pushes(R2, Now), St};

%% The sweep under way, or the text that there is none.
%% The login snapshot answers from it too: with the activity chapter's
%% challenges used (its missions' starts) and bought, and the Sunday draw's
%% state (game_server_sunday).
action(sweep_state, _, St = #{tables := T}) ->
    Now = now_ms(),
    R = record(St),
    Roads = game_server_hero_roads:roads(R, St),
    Kind = 501,
    Times = #{activity_used => lists:sum([N || {Id, N} <- maps:get(starts, R, []), chapter_kind(T, Id) =:= Kind]),
              activity_bought => maps:get(Kind, maps:get(chapter_bought, R, #{}), 0),
              sunday => game_server_sunday:state(St),
              beast_state => game_server_features:beast_state(R, T)},
    case maps:get(sweep, R, none) of
        none -> {ok, Times#{state => atom(St, 'SweepNoneStatus'), hero_roads => Roads}, [], St};
        S -> {ok, Times#{state => sweep_pairs(S, R, false, Now, St), hero_roads => Roads}, [], St}
    end;

%% The runs end where they stand; the stamina of the runs not made comes
%% back. A stopped or finished sweep stays as it is.
action(sweep_stop, _, St) ->
    Now = now_ms(),
    R2 = update(St, fun(R0) ->
        R = regen(R0, Now),
        S = case maps:get(sweep, R, none) of
                none -> throw({refuse, atom(St, 'SweepNoneStatus'), "no sweep"});
                Found -> Found
            end,
        R1 = end_runs(S, R, Now, St),
        {R1, R1}
    end),
    io:format("SWEEP stopped after ~b~n", [maps:get(made, maps:get(sweep, R2))]),
    {ok, #{}, stamina_pushes(R2, Now), St};

%% The awards of the runs made, once: the mission's first prizes and its
%% experience each run, the same experience for each card of the team. The
%% experience goes first, as the player's and the cards' new values, then
%% the reply names what the runs gave (the currencies' new amounts and the
%% items). Runs still going end here as a stop would end them. A second
%% finish finds nothing to collect.
action(sweep_finish, _, St = #{tables := T, config := C}) ->
    Now = now_ms(),
    Done = update(St, fun(R0) ->
        R = regen(R0, Now),
        case maps:get(sweep, R, none) of
            none -> throw({refuse, atom(St, 'SweepNoneStatus'), "no sweep"});
            #{collected := true} -> {nothing, R};
            _ ->
                R1 = end_runs(maps:get(sweep, R), R, Now, St),
                S = maps:get(sweep, R1),
                Made = maps:get(made, S),
                Prizes = lists:append(lists:duplicate(Made, mission_prizes(maps:get(mission, S), T, C))),
                {Gains, R2} = grant(Prizes, R1, St),
                Gain = Made * maps:get(mission_exp, C, 50),
                Team = maps:get(team, R2),
                Cards = [case lists:member(maps:get(uid, X), Team) of
                             true -> X#{exp => maps:get(exp, X, 0) + Gain};
                             false -> X
                         end || X <- maps:get(cards, R2)],
                R3 = R2#{cards => Cards, sweep => S#{collected => true}},
                {{Made, Gains, R3}, R3}
        end
    end),
    case Done of
        nothing -> {ok, #{awards => atom(St, 'SweepNothingStatus')}, [], St};
        {Made, Gains, R} ->
            io:format("SWEEP finished ~b runs~n", [Made]),
            Team = [X || X <- maps:get(cards, R), lists:member(maps:get(uid, X), maps:get(team, R))],
            Exp = [{push, 'GameEventPush', [{'ExpKey', maps:get(exp, R)}]} || lists:member({currency, exp}, Gains)],
            Changed = [{push, 'StorageChangePush', [{'StorageChangePush', {{"card", card_record(X)}}}]} || X <- Team],
            Entries = [{"money", maps:get(money, R)} || lists:member({currency, money}, Gains)]
                      ++ [{"gem", maps:get(gems, R)} || lists:member({currency, gems}, Gains)]
                      ++ [sweep_entry(G) || {item, _, _} = G <- Gains],
            {silent, #{awards => list_to_tuple(Entries)},
             Exp ++ Changed ++ stamina_pushes(R, Now) ++ [{reply, [{'CommonReplyKey', {'$b', awards}}]}], St}
    end;

%% A collected sweep ends and the team is free; one whose awards wait is
%% kept, so they cannot be lost.
action(sweep_confirm, _, St) ->
    update(St, fun(R) ->
        case maps:get(sweep, R, none) of
            none -> throw({refuse, atom(St, 'SweepNoneStatus'), "no sweep"});
            #{collected := true} -> {ok, maps:remove(sweep, R)};
            _ -> throw({refuse, atom(St, 'SweepBusyStatus'), "the sweep's awards are not collected"})
        end
    end),
    io:format("SWEEP confirmed~n"),
    {ok, #{}, [], St}.

%% --- helpers -----------------------------------------------------------------

%% The story's chapters and the listed kinds sweep on the main track, paid
%% with stamina; the activity chapter on its own; no other kind sweeps.
sweep_track(1, _) -> main;
sweep_track(501, _) -> activity;
sweep_track(_, St) -> throw({refuse, atom(St, 'ShownTextStatus'), "the mission's chapter does not sweep"}).

%% A run's seconds: the table's for its track, unless the server's rules
%% give every run its own ({sweep_run_seconds, Seconds}).
sweep_seconds(Track, T, C) ->
    {A, M} = maps:get(seconds, game_server_tables:sweep(T)),
    Table = case Track of main -> M; activity -> A end,
    case maps:get(sweep_run_seconds, C, Table) of
        Sec when is_integer(Sec) -> max(1, Sec);
        _ -> max(1, Table)
    end.

%% The seconds a sweep's runs are counted from before its start: none,
%% unless the server's rules give a head start
%% ({sweep_head_start_seconds, Seconds}), so that a road's sweep has runs
%% made the moment it starts, on the server's clock and in the start's
%% reply alike. A head start that is no whole number of seconds from 0 to
%% a day is none.
sweep_head_start(C) ->
    case maps:get(sweep_head_start_seconds, C, 0) of
        Sec when is_integer(Sec), Sec >= 0, Sec =< 86400 -> Sec;
        _ -> 0
    end.

%% Whether the role's VIP level or level makes the track's runs done at once.
sweep_instant(Track, R, #{tables := T}) ->
    Table = game_server_tables:sweep(T),
    Pick = fun({A, M}) -> case Track of main -> M; activity -> A end end,
    level(R, {vip, T}) >= Pick(maps:get(instant_vip, Table)) orelse level(R, {player, T}) >= Pick(maps:get(instant_level, Table)).

%% The runs made by now: all once their time is over or for a role that
%% sweeps at once, else the whole runs the time since the start holds.
runs_made(#{made := Made}, _, _, _) -> Made;
runs_made(S = #{repeats := N, start_ms := Start, seconds := Sec}, R, Now, St) ->
    case sweep_instant(maps:get(track, S), R, St) of
        true -> N;
        false -> min(N, max(0, (Now - Start) div (Sec * 1000)))
    end.

%% The runs end where they stand: the stamina of those not made comes back
%% (the day's starts stay counted, as the client counts them).
end_runs(S = #{made := _}, R, _, _) -> R#{sweep => S};
end_runs(S, R, Now, St) ->
    Made = runs_made(S, R, Now, St),
    Back = (maps:get(repeats, S) - Made) * maps:get(cost, S),
    R#{stamina => maps:get(stamina, R) + Back, sweep => S#{made => Made}}.

%% The sweep as its start and state replies carry it: {key, value} pairs,
%% its start time on the client's clock. Ended runs read as a sweep whose
%% time is over.
sweep_pairs(S, R, WithStamina, Now, St = #{lit := L}) ->
    K = fun(Role) -> binary_to_list(lit(L, Role)) end,
    Sec = maps:get(seconds, S),
    {Repeats, Start} = case maps:find(made, S) of
                           {ok, Made} -> {Made, client_clock(Now, St) - Made * Sec};
                           error -> {maps:get(repeats, S), client_clock(Now, St) - (Now - maps:get(start_ms, S)) div 1000}
                       end,
    _ = R,
    [{K('SweepCounterKey'), 0}, {K('SweepStartTimeKey'), Start}, {K('SweepSecondsKey'), Sec},
     {K('SweepRepeatsKey'), Repeats}, {K('SweepMissionKey'), maps:get(mission, S)}, {K('SweepValueBKey'), maps:get(type, S)},
     {K('SweepValueCKey'), 0}, {K('SweepValueDKey'), maps:get(army, S)}]
    ++ [{K('SweepStaminaKey'), maps:get(cost, S) * Repeats} || WithStamina].

%% The client's server clock in seconds: the clock the player record gave
%% it at the session's login (new_player.terms), run on since then.
client_clock(Now, St) -> (maps:get(clock_ms, St, ?LOGIN_CLOCK_MS) + Now - maps:get(clock_at, St, Now)) div 1000.

%% An item a sweep gave as the award reader takes it.
sweep_entry({item, prop, {Sid, N}}) -> {"item", Sid, N};
sweep_entry({item, equip, E}) -> {"equip", equip_record(E)};
sweep_entry({item, card, X}) -> {"card", card_record(X)}.
