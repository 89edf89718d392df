%% The serve mode's guild secret realms: timed dungeons of the realm table
%% (guild_mijing.rec) that a guild opens by paying its next opening price,
%% in guild funds (a manager) or in the player's gems; the members then
%% fight through the realm's points (guild_mijing_point.rec), each point
%% against its enemy team, the boss point last; when every point is cleared
%% the realm's prizes are given to the members who dealt the most damage in
%% it (the realm stays open, with nothing left to fight, until its time is
%% up). Called by game_server_features:action/3 under game_server_actions'
%% catch, so a throw here is a refusal as there.
%%
%% Where the state lives: the guild's shared record ("guild-<id>") keeps
%% realms => #{RealmId => #{opened, started, openings, points => #{Key =>
%% Percent}, attempts => #{Uid => N}, damage => #{Uid => N}, point_damage
%% => #{Key => #{Uid => N}}}}, the guild's spent funds (spent) and its
%% allocations => [{PrizeType, Name, Time}], newest first, and the award
%% queues, queues => #{RealmId => #{Prize => [{Uid, Time}]}}; a player's record
%% keeps realm => RealmId, the realm he last looked into, whose prizes the
%% award list shows.
-module(game_server_realms).
-import(game_server_rules, [client_text/1]).
-export([action/3]).

-import(game_server_rules, [status/2]).
-import(game_server_actions, [need_text/3]).

%% A plain member may not pay with the guild's funds.
-define(MEMBER, 4).
%% The kind of the point fought last, and the second text of the realm's
%% own ranking (any other is a point's key).
-define(BOSS, <<"boss">>).
-define(REALM_RANKING, <<"1">>).
%% What the rules' {realm, #{...}} leaves out: a member's fights a realm
%% opening.
-define(DEFAULTS, #{attempts => 3}).

%% Each realm of the table: id, opened, its completion, whether it can be
%% entered, the index of the next guild and gem price.
action(realm_list, _, St = #{uid := Uid, lit := L}) ->
    {G, _, _} = guild(Uid, St),
    Realms = realm_states(G, St),
    Flag = fun(B) -> case B of true -> lit_atom(L, 'SharedFlagLiteral'); false -> no end end,
    {ok, #{realms => [{integer_to_list(Id), Flag(open(S, Row)), progress(S, Row), Flag(open(S, Row)), openings(S), openings(S)}
                      || {Id, Row} <- lists:sort(maps:to_list(table(St))), S <- [maps:get(Id, Realms, #{})]]}, [], St};

%% An opening paid by the guild (the guild payment text) or by the player's
%% gems, at the realm's next price; a realm still open is not opened again.
action(realm_open, Pairs, St = #{uid := Uid}) ->
    Id = realm_id(Pairs, St),
    Row = row(Id, St),
    Guild = need_text(Pairs, 'RealmPaymentKey', St) =:= game_server_rules:lit(maps:get(lit, St), 'RealmGuildPayment'),
    Now = seconds(),
    R2 = game_server_guilds:change(St, fun(V) ->
        {G, R, M} = game_server_guilds:own(V, Uid, St),
        S = game_server_guilds:shared(V, G),
        Realm = maps:get(Id, maps:get(realms, S, #{}), #{}),
        open(Realm, Row) andalso throw({refuse, status(St, realm_open), "the realm is open"}),
        Prices = maps:get(case Guild of true -> guild_prices; false -> gem_prices end, Row),
        N = openings(Realm),
        N < length(Prices) orelse throw({refuse, status(St, realm_no_price), "no more openings at this price list"}),
        Price = lists:nth(N + 1, Prices),
        Opened = Realm#{opened => true, started => Now, openings => N + 1, points => #{}, attempts => #{}, damage => #{},
                        point_damage => #{}},
        S2 = S#{realms => (maps:get(realms, S, #{}))#{Id => Opened}},
        case Guild of
            true ->
                maps:get(job, M) =/= ?MEMBER orelse throw({refuse, status(St, guild_no_right), "a member may not spend the funds"}),
                game_server_guilds:funds(G, V) >= Price orelse throw({refuse, status(St, funds_short), "the guild's funds are short"}),
                {R, [{shared, game_server_guilds:key(G), S2#{spent => maps:get(spent, S, 0) + Price}}]};
            false ->
                R1 = game_server_actions:spend(2, Price, R, St),
                {R1, [{shared, game_server_guilds:key(G), S2}, {role, Uid, R1}]}
        end
    end),
    io:format("REALM ~b opened by the ~s~n", [Id, case Guild of true -> "guild"; false -> "player" end]),
    {ok, #{}, game_server_actions:currency_pushes([gems], R2), St};

%% An open realm's state: its start on the client's clock, the player's
%% fights in it, each point's completion. The realm becomes the one whose
%% prizes the award list shows.
action(realm_info, Pairs, St = #{uid := Uid}) ->
    Id = realm_id(Pairs, St),
    Row = row(Id, St),
    {G, _, _} = guild(Uid, St),
    Realm = maps:get(Id, realm_states(G, St), #{}),
    open(Realm, Row) orelse throw({refuse, status(St, realm_closed), "the realm is not open"}),
    game_server_actions:update(St, fun(R) -> {ok, R#{realm => Id}} end),
    Points = maps:get(points, Realm),
    {ok, #{info => {integer_to_list(Id), game_server_actions:client_time(maps:get(started, Realm), St),
                    maps:get(Uid, maps:get(attempts, Realm), 0),
                    [{client_text(K), maps:get(K, Points, 0)} || #{key := K} <- maps:get(points, Row)]}}, [], St};

%% A fight at a point (RealmSecondKey its key) of an open realm: one of the
%% player's fights there, from the realm's player level, refused at a
%% cleared point, and at the boss while another point stands. The point's completion is the most of its enemies'
%% hit points any fight took, a win clearing it and giving its prizes; the
%% damage dealt counts for the rankings. The report comes as any battle's.
action(realm_fight_point, Pairs, St = #{uid := Uid, tables := T}) ->
    Id = realm_id(Pairs, St),
    Row = row(Id, St),
    Key = need_text(Pairs, 'RealmSecondKey', St),
    Point = case [P || P = #{key := K} <- maps:get(points, Row), K =:= Key] of
                [P | _] -> P;
                [] -> throw({refuse, status(St, realm_no_point), "no such point"})
            end,
    Limit = maps:get(attempts, conf(St)),
    Enemy = [game_server_battle:fighter(game_server_tables:card(T, Sid), {2, I, false}, Sid, maps:get(level, Point))
             || {I, Sid} <- lists:zip(lists:seq(1, length(maps:get(cards, Point))), maps:get(cards, Point))],
    {Fight, Gains, R2, Cleared} = game_server_guilds:change(St, fun(V) ->
        {G, R, _} = game_server_guilds:own(V, Uid, St),
        S = game_server_guilds:shared(V, G),
        Realm = maps:get(Id, maps:get(realms, S, #{}), #{}),
        open(Realm, Row) orelse throw({refuse, status(St, realm_closed), "the realm is not open"}),
        game_server_actions:level(R, {player, T}) >= maps:get(level, Row)
            orelse throw({refuse, status(St, realm_level), "below the realm's level"}),
        Done = maps:get(points, Realm),
        maps:get(Key, Done, 0) < 100 orelse throw({refuse, status(St, realm_point_done), "the point is cleared"}),
        Used = maps:get(Uid, maps:get(attempts, Realm), 0),
        Used < Limit orelse throw({refuse, status(St, realm_no_attempts), "no fight left in this realm"}),
        maps:get(kind, Point) =/= ?BOSS orelse
            lists:all(fun(#{key := K, kind := Kd}) -> Kd =:= ?BOSS orelse maps:get(K, Done, 0) >= 100 end, maps:get(points, Row))
            orelse throw({refuse, status(St, realm_boss_locked), "the other points stand"}),
        %% The fight is drawn from the opening and the player's fights in it, not
        %% from the clock the realm opened at, so one fight plays the same each time.
        F = game_server_battle:fight(game_server_actions:side_team(R, 1, St), Enemy,
                                     erlang:phash2({Uid, Id, Key, Used, openings(Realm)})),
        {Percent, Damage} = taken(F),
        Won = maps:get(result, F) =:= won,
        Value = case Won of true -> 100; false -> max(maps:get(Key, Done, 0), min(99, Percent)) end,
        Add = fun(U, N, Map) -> Map#{U => maps:get(U, Map, 0) + N} end,
        PointDamage = maps:get(point_damage, Realm),
        Realm2 = Realm#{points => Done#{Key => Value}, attempts => Add(Uid, 1, maps:get(attempts, Realm)),
                        damage => Add(Uid, Damage, maps:get(damage, Realm)),
                        point_damage => PointDamage#{Key => Add(Uid, Damage, maps:get(Key, PointDamage, #{}))}},
        {Gn, R1} = case Won of
                       true -> game_server_actions:grant(maps:get(prizes, Point), R, St);
                       false -> {[], R}
                   end,
        IsCleared = lists:all(fun(#{key := K}) -> maps:get(K, maps:get(points, Realm2), 0) >= 100 end, maps:get(points, Row)),
        {Realm3, Allocations, Given} = case IsCleared of
                                           true -> allocate(Row, Realm2, [{Uid, R1}], V, St);
                                           false -> {Realm2, [], []}
                                       end,
        S2 = S#{realms => (maps:get(realms, S))#{Id => Realm3},
                allocations => Allocations ++ maps:get(allocations, S, [])},
        Own = proplists:get_value(Uid, Given, R1),
        {{F, Gn, Own, IsCleared},
         [{shared, game_server_guilds:key(G), S2}, {role, Uid, Own} | [{role, U, RU} || {U, RU} <- Given, U =/= Uid]]}
    end),
    io:format("REALM ~b point ~s ~p~s~n", [Id, Key, maps:get(result, Fight), case Cleared of true -> ", the realm cleared"; false -> "" end]),
    {ok, #{}, [game_server_actions:report_push(Fight, St) | game_server_actions:gain_pushes(Gains, R2)], St};

%% The ranking of a realm (RealmSecondKey the realm ranking's text) or of
%% one of its points (a point's key) by damage dealt: uid, name, fights,
%% VIP level, damage.
action(realm_rank, Pairs, St = #{uid := Uid, tables := T}) ->
    Id = realm_id(Pairs, St),
    _ = row(Id, St),
    Second = need_text(Pairs, 'RealmSecondKey', St),
    {G, _, _} = guild(Uid, St),
    Realm = maps:get(Id, realm_states(G, St), #{}),
    Damage = case Second of
                 ?REALM_RANKING -> maps:get(damage, Realm, #{});
                 _ -> maps:get(Second, maps:get(point_damage, Realm, #{}), #{})
             end,
    Attempts = maps:get(attempts, Realm, #{}),
    Rows = [{client_text(U), client_text(maps:get(name, R, <<>>)), maps:get(U, Attempts, 0), game_server_actions:level(R, {vip, T}), D}
            || {D, U} <- ranked(Damage), R <- [game_server_roles:record(U)]],
    {ok, #{ranking => Rows}, [], St};

%% The prizes of the realm the player last looked into: each prize's place
%% in the realm's prize list (its leading number, from 1), its count, and
%% its queue of applicants, first first: uid, name, level, VIP level, when
%% (the client's clock).
action(realm_awards, _, St = #{uid := Uid, tables := T}) ->
    Id = looked_into(St),
    Row = row(Id, St),
    {G, _, _} = guild(Uid, St),
    Queues = queues(game_server_roles:shared(game_server_guilds:key(G)), Id),
    Applicant = fun({U, Time}) ->
                    R = game_server_roles:record(U),
                    {client_text(U), client_text(maps:get(name, R, <<>>)), game_server_actions:level(R, {player, T}),
                     game_server_actions:level(R, {vip, T}), game_server_actions:client_time(Time, St)}
                end,
    {ok, #{awards => [{I, Count, [Applicant(A) || A <- maps:get(I, Queues, [])]}
                      || {I, {_, _, Count}} <- lists:zip(lists:seq(1, length(maps:get(prizes, Row))), maps:get(prizes, Row))]},
     [], St};

%% An application for a prize of the realm last looked into (GuildCountKey
%% its leading number): GuildAllotKey "1" joins the end of its queue,
%% leaving any other queue of the realm (a member stands in one queue at a
%% time); "0" leaves this queue, refused when he is not in it. A refusal
%% changes nothing.
action(realm_award_apply, Pairs, St = #{uid := Uid}) ->
    Id = looked_into(St),
    Row = row(Id, St),
    Prize = game_server_actions:need_int(Pairs, 'GuildCountKey', St),
    (Prize >= 1 andalso Prize =< length(maps:get(prizes, Row)))
        orelse throw({refuse, status(St, realm_no_prize), "no such prize"}),
    Join = case need_text(Pairs, 'GuildAllotKey', St) of
               <<"1">> -> true;
               <<"0">> -> false;
               _ -> throw({refuse, status(St, realm_no_prize), "neither an application nor a withdrawal"})
           end,
    game_server_guilds:change(St, fun(V) ->
        {G, _, _} = game_server_guilds:own(V, Uid, St),
        S = game_server_guilds:shared(V, G),
        Queues = queues(S, Id),
        Queue = maps:get(Prize, Queues, []),
        Queues2 = case Join of
                      true ->
                          Left = maps:map(fun(_, Q) -> lists:keydelete(Uid, 1, Q) end, Queues),
                          Left#{Prize => maps:get(Prize, Left, []) ++ [{Uid, seconds()}]};
                      false ->
                          lists:keymember(Uid, 1, Queue)
                              orelse throw({refuse, status(St, realm_not_applied), "not in the prize's queue"}),
                          Queues#{Prize => lists:keydelete(Uid, 1, Queue)}
                  end,
        {ok, [{shared, game_server_guilds:key(G), S#{queues => (maps:get(queues, S, #{}))#{Id => Queues2}}}]}
    end),
    io:format("REALM ~b prize ~b ~s~n", [Id, Prize, case Join of true -> "applied for"; false -> "withdrawn from" end]),
    {ok, #{}, [], St};

%% The guild's allocations, newest first: the prize's type, the member it
%% went to, when (the client's clock).
action(guild_allocation_list, _, St = #{uid := Uid}) ->
    {G, _, _} = guild(Uid, St),
    S = game_server_roles:shared(game_server_guilds:key(G)),
    {ok, #{allocations => [[Type, client_text(Name), game_server_actions:client_time(Time, St)]
                           || {Type, Name, Time} <- maps:get(allocations, S, [])]}, [], St};

action(Name, _, St) ->
    {refused, status(St, no_action), io_lib:format("no action ~p", [Name]), St}.

%% --- the state --------------------------------------------------------------------

%% A cleared realm's prizes: the first to the member who dealt the most
%% damage in it, the next to the next, round again when there are more
%% prizes than members. The realm stays open, every point cleared, until
%% its time is up.
allocate(Row, Realm, Held, V, St) ->
    Ranked = [U || {_, U} <- ranked(maps:get(damage, Realm))],
    Now = seconds(),
    {Allocations, Given} =
        lists:foldl(fun({I, Prize = {Type, _, _}}, {As, Gs}) ->
                        U = lists:nth((I - 1) rem length(Ranked) + 1, Ranked),
                        R = proplists:get_value(U, Gs, V({role, U})),
                        {_, R2} = game_server_actions:grant([Prize], R, St),
                        {[{Type, maps:get(name, R2, <<>>), Now} | As], lists:keystore(U, 1, Gs, {U, R2})}
                    end, {[], Held}, lists:zip(lists:seq(1, length(maps:get(prizes, Row))), maps:get(prizes, Row))),
    io:format("REALM ~b prizes given~n", [length(Allocations)]),
    {Realm, Allocations, Given}.

%% The enemy's hit points a fight took, in percent, and the damage dealt.
taken(#{fighters := Fighters, left := Left}) ->
    Enemy = [F || F = #{side := 2} <- Fighters],
    Total = lists:sum([maps:get(hp, F) || F <- Enemy]),
    Dealt = lists:sum([maps:get(hp, F) - max(0, maps:get(maps:get(unit, F), Left)) || F <- Enemy]),
    {case Total of 0 -> 100; _ -> Dealt * 100 div Total end, Dealt}.

%% An open realm: opened and not past its duration.
open(#{opened := true, started := T}, #{duration := D}) -> seconds() < T + D;
open(_, _) -> false.

progress(Realm, Row) ->
    Points = maps:get(points, Realm, #{}),
    Keys = [K || #{key := K} <- maps:get(points, Row)],
    case open(Realm, Row) of
        true -> lists:sum([min(100, maps:get(K, Points, 0)) || K <- Keys]) div max(1, length(Keys));
        false -> 0
    end.

openings(Realm) -> maps:get(openings, Realm, 0).

ranked(Map) -> lists:sort(fun({D1, U1}, {D2, U2}) -> {-D1, U1} =< {-D2, U2} end, [{D, U} || {U, D} <- maps:to_list(Map)]).

guild(Uid, St) -> game_server_guilds:own(game_server_guilds:view(), Uid, St).

realm_states(G, _St) -> maps:get(realms, game_server_roles:shared(game_server_guilds:key(G)), #{}).

realm_id(Pairs, St) -> game_server_actions:need_int(Pairs, 'RealmIdKey', St).

looked_into(St) ->
    case game_server_actions:record(St) of
        #{realm := I} -> I;
        _ -> throw({refuse, status(St, realm_closed), "no realm looked into"})
    end.

queues(S, Id) -> maps:get(Id, maps:get(queues, S, #{}), #{}).

table(#{tables := T}) -> game_server_tables:realms(T).

row(Id, St) ->
    case maps:find(Id, table(St)) of
        {ok, Row} -> Row;
        error -> throw({refuse, status(St, realm_unknown), "no such realm"})
    end.

conf(#{config := C}) -> maps:merge(?DEFAULTS, maps:get(realm, C, #{})).

lit_atom(L, Role) -> binary_to_atom(game_server_rules:lit(L, Role), latin1).

seconds() -> erlang:system_time(second).

