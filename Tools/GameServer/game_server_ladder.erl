%% The ladder of the serve mode, kept per role under ladder => #{...}: the
%% nine seats (three groups of three, each a robot beaten or not), the fights
%% used on the day, the ladder honour, the rank and the fight records, newest
%% first. The seats show once the ladder has been entered in the session
%% (the login's own ladder request is answered with nothing, as before). A
%% seat's fight takes one of the day's fights and is a battle against the
%% seat's team (its group's {opponent, {ladder, Group}, ...} of the rules, or
%% the default one); a won seat is beaten, and a group of three beaten seats
%% marks its chest, whose claim gives its prizes and puts three new robots in
%% the group. A seat may hold another role of this server instead of a
%% robot (player => Uid, as a role's record is seeded, or brought by new
%% seats): it is fought by that role's own team. A refusal changes nothing.
%%
%% The seasons are this server's, one for all roles, kept in the shared
%% record "ladder_season" as season => N and started => Seconds (this
%% server's clock): a season lasts the rules' ladder_season_seconds, and
%% the first request after its end starts the next one where the last
%% ended (several, when the server was away longer), so every role reads
%% the same season and the same end, which goes out on the role's clock.
%% The rank's prize is claimed once a season: the record keeps the season
%% it was claimed in.
-module(game_server_ladder).
-export([action/3, standing/1, season/1]).

-import(game_server_rules, [status/2, arg_int/3, arg_text/3, lit/2]).
-import(game_server_actions, [record/1, update/2, need_int/3, need_text/3, client_time/2]).

-define(DAILY_FIGHTS, 10).
%% The friendly fights a day the client offers from a player's seat.
-define(DAILY_FRIEND_FIGHTS, 3).
-define(START_HONOUR, 90).
-define(START_RANK, 500).
-define(WIN_HONOUR, 10).
-define(LOSS_HONOUR, 2).
-define(WIN_MONEY, 200).
%% The chests' percentages: the third is the enhanced one.
-define(CHEST_PERCENT, #{1 => 100, 2 => 100, 3 => 120}).
%% A chest gives money and honour by its group.
-define(CHEST_MONEY, 1000).
-define(CHEST_HONOUR, 20).
%% The shared record of the seasons.
-define(SEASON, <<"ladder_season">>).

action(ladder_hub_enter, _Pairs, St) ->
    {ok, #{}, [], St#{ladder_entered => true}};

%% The running season and its end on the role's clock, whatever page is
%% asked: the client only ever asks for the running one.
action(ladder_hub_season, _Pairs, St) ->
    {N, _Start, End} = season(St),
    {ok, #{season => {N, client_time(End, St)}}, [], St};

%% One chest's slot as the ladder reply lists it: its number, its percentage
%% and its rank.
action(ladder_hub_slot, Pairs, St) ->
    Group = need_int(Pairs, 'LadderSlotKey', St),
    case lists:keyfind(Group, 1, slots()) of
        false -> throw({refuse, status(St, no_seat), "no such ladder slot"});
        Slot -> {ok, #{slot => Slot}, [], St}
    end;

action(ladder_hub_info, _Pairs, St) ->
    case maps:get(ladder_entered, St, false) of
        false -> {ok, #{state => {}}, [], St};
        true -> {ok, #{state => state(ladder(record(St)), St)}, [], St}
    end;

%% A seat named by its group and its place in it; a fight that names no
%% seat (a friend's, or a player's by his id) is the other fights' battle,
%% reported as a ladder battle so that it comes back to the ladder.
action(ladder_hub_fight, Pairs, St) ->
    Group = case arg_int(Pairs, 'LadderSlotKey', St) of {ok, G0} -> G0; _ -> 0 end,
    case Group of
        0 -> case game_server_actions:act(pvp_battle, Pairs, St) of
                 {refused, Status, Why, _} -> throw({refuse, Status, Why});
                 {ok, Binds, Pushes, St2} -> {ok, Binds, [as_ladder_battle(P, friendly(Pairs, St), St) || P <- Pushes], St2}
             end;
        _ -> seat_fight(Group, need_int(Pairs, 'IdKey', St), St)
    end;

%% A chest whose three seats are beaten: its money and honour, and three new
%% robots in its group.
action(ladder_hub_chest, Pairs, St) ->
    Group = need_int(Pairs, 'LadderSlotKey', St),
    R2 = update(St, fun(R) ->
        L = ladder(R),
        Seats = [S || S = #{group := G} <- maps:get(seats, L), G =:= Group],
        (Seats =/= [] andalso lists:all(fun(#{beaten := B}) -> B end, Seats))
            orelse throw({refuse, status(St, chest_not_ready), "the chest's seats are not all beaten"}),
        Percent = maps:get(Group, ?CHEST_PERCENT, 100),
        L2 = L#{seats => [case S of #{group := Group} -> S#{beaten => false}; _ -> S end || S <- maps:get(seats, L)],
                honour => maps:get(honour, L) + ?CHEST_HONOUR * Percent div 100},
        R1 = R#{ladder => L2, money => maps:get(money, R) + ?CHEST_MONEY * Percent div 100},
        {R1, R1}
    end),
    io:format("LADDER chest ~b claimed~n", [Group]),
    {ok, #{}, game_server_actions:currency_pushes([money], R2), St};

%% New seats: the beaten ones stand again, the players who sat keep their
%% seats, and other roles of this server with a team take the first seat of
%% a group that holds no player yet, in the order of their uids.
action(ladder_hub_refresh, _Pairs, St) ->
    %% The roles are read before the change: the change runs in their keeper.
    Players = [U || U <- lists:sort(game_server_roles:uids()), Rec <- [game_server_roles:record(U)],
                    maps:get(team, Rec, []) =/= [], maps:get(offered, maps:get(ladder, Rec, #{}), true)],
    L2 = update(St, fun(R) ->
        L = ladder(R),
        [throw({refuse, status(St, chest_not_ready), "a chest waits to be claimed"}) || G <- [1, 2, 3], chest_ready(L, G)],
        L1 = L#{seats => drawn_seats(maps:get(seats, L), maps:get(uid, R), Players)},
        {L1, R#{ladder => L1}}
    end),
    io:format("LADDER seats drawn with ~b players~n", [length([P || #{player := P} <- maps:get(seats, L2)])]),
    {ok, #{}, [], St};

%% The ladder's lists, from what the roles keep: the standing of every role
%% that has a ladder (the best rank first), the member's own seats, and his
%% fight records, newest first.
action(ladder_hub_list, _Pairs, St) ->
    Own = maps:get(uid, record(St)),
    Top = [{Rank, case U of Own -> 1; _ -> 0 end, Name, Level, Vip, "", Honour}
           || {U, Rank, Name, Level, Vip, Honour} <- standings(St)],
    L = ladder(record(St)),
    Seats = [seat_row(S, St) || S <- maps:get(seats, L)],
    {ok, #{lists => {Top, Seats}}, [], St};

%% The ranking: each role's name, its honour and the ladder fights it has
%% fought, its rank, its head, its VIP level and
%% experience (the row's level comes from it); no title.
action(ladder_hub_rank, _Pairs, St) ->
    Rows = [{Name, "", Honour, maps:get(fights, ladder(R), 0), Rank, head(R), Vip,
             integer_to_list(maps:get(exp, R, 0)), 0}
            || {U, Rank, Name, _Level, Vip, Honour} <- standings(St), R <- [game_server_roles:record(U)]],
    {ok, #{ranking => Rows}, [], St};

%% A record: its number (the newest the highest), the time on the role's
%% clock, won or not, the honour it brought, the opponent's VIP level (none
%% for a guard) and his name.
action(ladder_hub_records, _Pairs, St) ->
    Logs = maps:get(logs, ladder(record(St)), []),
    N = length(Logs),
    Vip = fun("0") -> 0;
             (Who) -> game_server_actions:level(game_server_roles:record(list_to_binary(Who)), {vip, maps:get(tables, St)})
          end,
    Rows = [{N - I + 1, integer_to_list(Time), case Result of "win" -> 1; _ -> 0 end, Gain, Vip(Who), Name}
            || {I, {Time, Who, Result, Gain, Name, _}} <- lists:zip(lists:seq(1, N), Logs)],
    {ok, #{records => Rows}, [], St};

%% The ladder fights left to the member today.
action(ladder_hub_count, _Pairs, St) ->
    L = ladder(record(St)),
    {ok, #{count => max(0, ?DAILY_FIGHTS - used(L, St))}, [], St};

%% More fights today for gems: no more than the fights used, and no more
%% than the member's VIP level allows a day in all; each one costs the
%% ladder's price.
action(ladder_hub_buy, Pairs, St = #{tables := T, config := C}) ->
    Count = need_int(Pairs, 'CountKey', St),
    Count > 0 orelse throw({refuse, status(St, ladder_buy_limit), "no fights to buy"}),
    Price = maps:get(ladder_fight_gems, C, 20),
    R2 = update(St, fun(R) ->
        L = ladder(R),
        Used = used(L, St),
        Count =< Used orelse throw({refuse, status(St, ladder_buy_limit), "more fights bought than used"}),
        Bought = bought(L),
        Bought + Count =< purchases(R, T) orelse throw({refuse, status(St, ladder_buy_vip), "the VIP level allows no more"}),
        maps:get(gems, R) >= Count * Price orelse throw({refuse, status(St, ladder_buy_no_gem), "not enough gems"}),
        L1 = L#{used => Used - Count, day => today(), bought => {today(), Bought + Count}},
        R1 = R#{ladder => L1, gems => maps:get(gems, R) - Count * Price},
        {R1, R1}
    end),
    {ok, #{}, game_server_actions:currency_pushes([gems], R2), St};

%% Whether the member's team sits in other members' ladders when their seats
%% are drawn anew; a member who sits already is told so.
action(Toggle, _Pairs, St) when Toggle =:= ladder_hub_on; Toggle =:= ladder_hub_off ->
    On = Toggle =:= ladder_hub_on,
    update(St, fun(R) ->
        L = ladder(R),
        maps:get(offered, L, true) =/= On orelse throw({refuse, status(St, ladder_toggle_same), "the ladder stands so already"}),
        {ok, R#{ladder => L#{offered => On}}}
    end),
    {ok, #{}, [], St};

%% The seat the member aims at next (1 to 9, by group then place).
action(ladder_hub_target, Pairs, St) ->
    Position = need_int(Pairs, 'IdKey', St),
    Position >= 1 andalso Position =< 9 orelse throw({refuse, status(St, no_seat), "no such ladder seat"}),
    update(St, fun(R) -> {ok, R#{ladder => (ladder(R))#{target => Position}}} end),
    {ok, #{}, [], St};

%% The season's prize of the member's rank, once a season: the first row of
%% the rank prizes that covers his rank.
action(ladder_hub_rank_reward, _Pairs, St = #{tables := T}) ->
    {Season, _, _} = season(St),
    {Gains, R2} = update(St, fun(R) ->
        L = ladder(R),
        Prizes = case rank_prizes(maps:get(rank, L), T) of
                     none -> throw({refuse, status(St, nothing_to_claim), "no prize for the rank"});
                     P -> P
                 end,
        claimed_in(L, Season) andalso throw({refuse, status(St, 'ClaimLimitStatus'), "claimed this season"}),
        {G, R1} = game_server_actions:grant(Prizes, R#{ladder => L#{rank_reward_claimed => Season}}, St),
        {{G, R1}, R1}
    end),
    io:format("LADDER rank reward claimed in season ~b~n", [Season]),
    {ok, #{}, game_server_actions:gain_pushes(Gains, R2), St}.

rank_prizes(Rank, T) ->
    case [P || {Bound, P} <- game_server_tables:ladder_rank_prizes(T), Rank =< Bound] of
        [P | _] -> P;
        [] -> none
    end.

%% The rank reward as the ladder reply tells it: the rank, the season's end
%% until which it can be claimed (on the role's clock), and whether it is
%% claimed (a rank no prize covers has none to claim).
rank_reward(L, St = #{tables := T}) ->
    {Season, _, End} = season(St),
    Claimed = claimed_in(L, Season) orelse rank_prizes(maps:get(rank, L), T) =:= none,
    {maps:get(rank, L), client_time(End, St), case Claimed of true -> 1; false -> 0 end}.

%% Whether the rank's prize was claimed in the season: a record from before
%% the seasons ran keeps true, a claim of the first season.
claimed_in(L, Season) ->
    case maps:get(rank_reward_claimed, L, false) of
        true -> Season =:= 1;
        N -> N =:= Season
    end.

%% The running season, {number, start, end} on this server's clock: the
%% first one starts at the first request that asks, and one that ended is
%% followed by the next where it ended.
season(#{config := C}) ->
    Length = case maps:get(ladder_season_seconds, C, 604800) of
                 L when is_integer(L), L > 0 -> L;
                 _ -> 604800
             end,
    Now = erlang:system_time(second),
    Changed = game_server_roles:transact(fun(V) ->
        S0 = V({shared, ?SEASON}),
        S1 = case S0 of
                 #{season := N0, started := Start0} when is_integer(N0), is_integer(Start0) ->
                     %% A clock set back keeps the season it is in.
                     Passed = max(0, Now - Start0) div Length,
                     S0#{season => N0 + Passed, started => Start0 + Passed * Length};
                 _ -> #{season => 1, started => Now}
             end,
        [io:format("LADDER season ~b~n", [maps:get(season, S1)]) || maps:get(season, S1) =/= maps:get(season, S0, none)],
        {S1, [{shared, ?SEASON, S1} || S1 =/= S0]}
    end),
    case Changed of
        #{season := N, started := Start} -> {N, Start, Start + Length};
        {error, Why} -> throw({refuse, refused, io_lib:format("the ladder's season could not be kept: ~p", [Why])})
    end.

%% Every role's ladder standing, the best rank first (the older uid first
%% between equal ranks): {uid, rank, name, level, VIP level, honour}.
standings(#{tables := T}) ->
    Rows = [{U, maps:get(rank, ladder(R)), game_server_actions:client(maps:get(name, R, U)),
             game_server_tables:level_of(T, 1, maps:get(exp, R, 0)), game_server_actions:level(R, {vip, T}),
             maps:get(honour, ladder(R))}
            || U <- game_server_roles:uids(), R <- [game_server_roles:record(U)], is_map(R), maps:is_key(ladder, R)],
    lists:sort(fun({U1, A, _, _, _, _}, {U2, B, _, _, _, _}) -> {A, byte_size(U1), U1} =< {B, byte_size(U2), U2} end, Rows).

%% A seat as the lists show it: a robot's rank and level are none.
seat_row(S = #{group := G, place := P, beaten := B}, #{tables := T}) ->
    Beaten = case B of true -> 1; false -> 0 end,
    case maps:get(player, S, none) of
        none -> {0, 0, "", 0, 0, "", 0, P, G, Beaten};
        Uid ->
            R = game_server_roles:record(Uid),
            {maps:get(rank, ladder(R)), 0, game_server_actions:client(maps:get(name, R, Uid)), game_server_tables:level_of(T, 1, maps:get(exp, R, 0)),
             game_server_actions:level(R, {vip, T}), "", maps:get(honour, ladder(R)), P, G, Beaten}
    end.

%% A role's head as the seats and the ranking serve it: the head picture's
%% number his record keeps (1 when it keeps none, or an uploaded picture's
%% path, which the ladder's rows cannot carry).
head(R) -> case maps:get(head, R, 1) of H when is_integer(H), H >= 1 -> H; _ -> 1 end.

%% The fights bought on this day.
bought(L) ->
    case maps:get(bought, L, {0, 0}) of
        {Day, N} -> case Day =:= today() of true -> N; false -> 0 end
    end.

%% The fights a day the role's VIP level may buy (its thirteenth privilege).
purchases(R, T) ->
    case game_server_tables:vip(T, game_server_actions:level(R, {vip, T})) of
        #{privileges := Ps} when length(Ps) >= 13 -> lists:nth(13, Ps);
        _ -> 0
    end.

%% --- the state -------------------------------------------------------------

%% A role's ladder as it stands, the defaults filled in for a role that
%% never fought there.
standing(R) -> ladder(R).

ladder(R) ->
    Default = #{seats => seats(), honour => ?START_HONOUR, rank => ?START_RANK, used => 0, day => today(), logs => [], fights => 0},
    maps:merge(Default, maps:get(ladder, R, #{})).

seats() -> [#{group => G, place => P, beaten => false} || G <- [1, 2, 3], P <- [1, 2, 3]].

%% Players: the uids of the roles with a team, in order.
drawn_seats(Old, Own, Players) ->
    Kept = [S#{beaten => false} || S = #{player := P} <- Old, P =/= Own, lists:member(P, Players)],
    Seated = [P || #{player := P} <- Kept],
    Taken = [G || #{group := G} <- Kept],
    Others = [U || U <- Players, U =/= Own, not lists:member(U, Seated)],
    Open = [G || G <- [1, 2, 3], not lists:member(G, Taken)],
    Brought = [#{group => G, place => 1, beaten => false, player => U} || {G, U} <- lists:zip(lists:sublist(Open, length(Others)), lists:sublist(Others, length(Open)))],
    Sat = Kept ++ Brought,
    [case [S || S = #{group := G2, place := P2} <- Sat, G2 =:= G, P2 =:= P] of
         [S | _] -> S;
         [] -> #{group => G, place => P, beaten => false}
     end || G <- [1, 2, 3], P <- [1, 2, 3]].

today() -> (erlang:system_time(second) + 28800) div 86400.

used(L, _St) ->
    case maps:get(day, L, today()) =:= today() of true -> maps:get(used, L, 0); false -> 0 end.

%% The chests' slots: the number, none, the percentage, the rank.
slots() -> [{G, 0, maps:get(G, ?CHEST_PERCENT), 0} || G <- [1, 2, 3]].

chest_ready(L, G) -> lists:all(fun(#{beaten := B}) -> B end, [S || S = #{group := X} <- maps:get(seats, L), X =:= G]).

%% The ladder reply's entries: the chests, the seats by group, the honour,
%% the day's allowance, the fights used on the client's day, the friendly
%% fights a day, the rank reward (claimed), the records, no cooldown, the
%% rank and the ladder's announcements.
state(L, St) ->
    ClientDay = (client_time(erlang:system_time(second), St) + 28800) div 86400,
    Slots = slots(),
    Groups = [{G, [seat_entry(S, St) || S = #{group := X} <- maps:get(seats, L), X =:= G]} || G <- [1, 2, 3]],
    {{"slots", Slots}, {"opponents", Groups}, {"ladder_bonus_a", maps:get(honour, L)}, {"ladder_d", ?DAILY_FIGHTS},
     {"ladder_l", ClientDay, used(L, St)}, {"ladder_j", ClientDay, bought(L)}, {"ladder_i", ?DAILY_FRIEND_FIGHTS}, {"ladder_state", rank_reward(L, St)},
     {"ladder_log", maps:get(logs, L, [])}, {"ladder_m", 0}, {"ladder_rank", maps:get(rank, L)},
     {"ladder_news", news(L, St)}}.

%% The announcements the ladder's ticker runs: the member's own standing.
news(L, St) ->
    Name = maps:get(name, record(St), <<"A member">>),
    [unicode:characters_to_binary(io_lib:format("~ts holds rank ~b of the ladder.", [Name, maps:get(rank, L)]))].

%% A robot's seat is the placeholder id; a player's names his uid, his
%% ladder rank, his level and his head's number. His name
%% comes with the platform's profiles the client asks for next.
seat_entry(S = #{beaten := B}, #{tables := T}) ->
    Beaten = case B of true -> 1; false -> 0 end,
    case maps:get(player, S, none) of
        none -> {"0", Beaten, 0};
        Uid ->
            R = game_server_roles:record(Uid),
            {binary_to_list(Uid), Beaten, maps:get(rank, ladder(R)), game_server_tables:level_of(T, 1, maps:get(exp, R, 0)), head(R), 0}
    end.

%% The team a seat fights with: a player's own team, or the robots' of the
%% seat's group.
seat_team(#{player := Uid}, _Group, St) -> game_server_actions:side_team(game_server_roles:record(Uid), 2, St);
seat_team(_Seat, Group, St) -> game_server_actions:opponent({ladder, Group}, St).

%% A seat's fight: one of the day's fights, a battle against the seat's
%% team; a won seat is beaten; the honour, the rank and the records follow.
seat_fight(Group, Place, St) ->
    R = record(St),
    L = ladder(R),
    Seat = case [X || X = #{group := G, place := P} <- maps:get(seats, L), G =:= Group, P =:= Place] of
               [X] -> X;
               [] -> throw({refuse, status(St, no_seat), "no such ladder seat"})
           end,
    maps:get(beaten, Seat) andalso throw({refuse, status(St, seat_beaten), "the seat is beaten already"}),
    used(L, St) < ?DAILY_FIGHTS orelse throw({refuse, status(St, no_fights), "no ladder fights left today"}),
    Fights = maps:get(fights, L, 0),
    Enemy = seat_team(Seat, Group, St),
    Fight = game_server_battle:fight(game_server_actions:side_team(R, 1, St), Enemy, erlang:phash2({maps:get(uid, R), Group, Place, Fights})),
    Won = maps:get(result, Fight) =:= won,
    {Who, WhoName} = case maps:get(player, Seat, none) of
                         none -> {"0", "a guard"};
                         P -> {binary_to_list(P), binary_to_list(maps:get(name, game_server_roles:record(P), P))}
                     end,
    R2 = update(St, fun(Rec) ->
        L0 = ladder(Rec),
        Gain = case Won of true -> ?WIN_HONOUR; false -> ?LOSS_HONOUR end,
        Rank0 = maps:get(rank, L0),
        Rank = case Won of true -> max(1, Rank0 - 10); false -> Rank0 end,
        Log = {client_time(erlang:system_time(second), St), Who, case Won of true -> "win"; false -> "lose" end, Gain, WhoName, Rank0 - Rank},
        L1 = L0#{seats => [case X of Seat -> X#{beaten => Won}; _ -> X end || X <- maps:get(seats, L0)],
                 used => used(L0, St) + 1, day => today(), fights => Fights + 1,
                 honour => maps:get(honour, L0) + Gain, rank => Rank, logs => lists:sublist([Log | maps:get(logs, L0, [])], 20)},
        R1 = Rec#{ladder => L1, money => maps:get(money, Rec) + case Won of true -> ?WIN_MONEY; false -> 0 end},
        {R1, R1}
    end),
    L2 = maps:get(ladder, R2),
    case maps:get(player, Seat, none) of
        none -> io:format("LADDER fight seat ~p~n", [maps:get(result, Fight)]);
        Player -> io:format("LADDER fight seat of ~s ~p~n", [Player, maps:get(result, Fight)])
    end,
    Lit = maps:get(lit, St),
    Kind = {binary_to_list(lit(Lit, 'BattleKind6')), 1},
    {push, Push, ReportPairs} = game_server_actions:report_push(Fight, Kind, St),
    Award = {"ladder", {{"win", {{binary_to_list(lit(Lit, 'AwardCounterKind16')), maps:get(honour, L2)},
                                 {binary_to_list(lit(Lit, 'AwardMoneyName')), maps:get(money, R2)}}}}},
    {ok, #{}, [{push, Push, ReportPairs ++ [{'ItemGainPush', Award}]}], St}.

%% A friend's fight moves no seat and brings no honour: it is the ladder's
%% kind that reports its value in a line instead of the ladder's result.
%% Any other fight off the seats (a player's by his id) is a ladder fight.
as_ladder_battle({push, 'BattleReportPush', Pairs}, true, St) ->
    Kind = {binary_to_list(lit(maps:get(lit, St), 'BattleKind7')), 1},
    Texts = [{'BattleTextAKey', "won; only the ladder's seats bring honour"},
             {'BattleTextBKey', "lost; no honour is lost"}],
    {push, 'BattleReportPush', lists:keystore('ArgumentKey', 1, Pairs, {'ArgumentKey', Kind}) ++ Texts};
as_ladder_battle({push, 'BattleReportPush', Pairs}, false, St) ->
    Kind = {binary_to_list(lit(maps:get(lit, St), 'BattleKind6')), 1},
    {push, 'BattleReportPush', lists:keystore('ArgumentKey', 1, Pairs, {'ArgumentKey', Kind})};
as_ladder_battle(Push, _, _) -> Push.

%% Whether the fight's opponent is one of the role's friends.
friendly(Pairs, St) ->
    case arg_text(Pairs, 'LadderOpponentKey', St) of
        {ok, Opp} -> lists:member(Opp, maps:get(friends, record(St), []));
        _ -> false
    end.
