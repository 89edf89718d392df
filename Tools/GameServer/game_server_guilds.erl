%% The serve mode's guilds: the server's own guilds (the rules' {guilds,
%% [#{...}]}), first led by no player, which a member may take the lead of.
%% Called by game_server_features:action/3 under game_server_actions' catch,
%% so a throw here is a refusal as there.
%%
%% Where the state lives:
%%   - a member's record keeps guild => #{id, job, contribution,
%%     contribution_total, funds_given, joined, donated, skills}: his job (2
%%     vice leader, 3 elder, 4 a plain member), his contribution to
%%     spend and ever gained, the funds his donations gave, when he joined,
%%     the day of his last donation and the guild skills he learned (id text
%%     => level);
%%   - a player's record keeps guild_invitations => [GuildId], the guilds
%%     that invited him;
%%   - the guild's shared record ("guild-<id>") keeps what its members share:
%%     leader => Uid (none, or a role no longer in the guild: the guild's own
%%     leader, no player), whose job is 1 whatever his record says, notice and
%%     declaration (none: the rules' texts), buildings => #{Id => Level} and
%%     spent, the funds its upgrades took, and recruited, when a leader or
%%     vice leader last called for recruits.
%% A change that reads other records (the room left, another member's job)
%% runs whole in the role keeper (game_server_roles:transact/1), so two
%% sessions at the same moment cannot both pass a check one of them breaks.
%% Each change writes one record, except leaving, whose second write (the
%% lead given back) a server killed between the two makes needless: a
%% leader who is no member leads nothing.
-module(game_server_guilds).
-import(game_server_rules, [client_text/1]).
-export([action/3]).
%% What the secret realms (game_server_realms) share of a guild.
-export([change/2, own/3, shared/2, key/1, funds/2, view/0]).
%% What the shops take of a member's guild contribution.
-export([spend_contribution/3, membership/2]).
%% The guild ranking the ranking window's guild page lists.
-export([ranking/1]).

-import(game_server_rules, [status/2]).
-import(game_server_actions, [need_text/3, need_int/3]).

-define(MEMBER, 4).
-define(ELDER, 3).
-define(VICE, 2).
-define(LEADER, 1).
%% The most elders a guild has.
-define(ELDERS, 2).
%% The player level an invited player must have reached.
-define(INVITE_LEVEL, 18).
%% The building whose level is the guild's level and bounds the others'.
-define(MAIN_HALL, <<"1">>).
-define(SKILL_HALL, <<"3">>).

%% The shared record of the guilds the players founded: guilds => [Guild],
%% each as the rules give one, with a binary id "f<n>".
-define(FOUNDED, <<"guilds_founded">>).
%% What founding a guild asks: the level, and the price by its code (the
%% toggle the client names): money or gems.
-define(FOUND_LEVEL, 18).
-define(FOUND_PRICES, #{<<"gold">> => {1, 1500000}, <<"second">> => {2, 350}}).
-define(FOUND_NAME_MAX, 8).
-define(FOUND_LIMIT, 20).
%% What a founded guild starts with in its funds, out of the price.
-define(FOUND_FUNDS, 1000).
%% The messages a guild keeps.
-define(LOG_KEPT, 20).
%% The game's day runs in UTC+8: its second of the day is the clock's plus
%% this, modulo a day.
-define(GAME_DAY_OFFSET, 28800).

%% --- the guild list, joining and leaving -----------------------------------------

%% A guild founded by a player without one, at the level, for its price,
%% under a name no guild has (letters compared without case): he leads it
%% alone from its first level with 1000 funds, and its texts start empty. Everything is
%% checked before the price is taken, in one change, so a refusal changes
%% nothing and two foundings at once cannot take one name.
action(guild_create, Pairs, St = #{uid := Uid, tables := T}) ->
    Price = need_text(Pairs, 'GuildPriceKey', St),
    Name = string:trim(need_text(Pairs, 'GuildNameKey', St)),
    {Type, Cost} = case maps:find(Price, ?FOUND_PRICES) of
                       {ok, P} -> P;
                       error -> throw({refuse, status(St, no_currency), "no such price"})
                   end,
    %% Checked as a role's name is: its length, and no character that
    %% breaks the lines or the texts other players are shown it in.
    case game_server_rules:name_problem(Name, ?FOUND_NAME_MAX) of
        ok -> ok;
        {length, _} -> throw({refuse, atom_of(St, 'GuildNameStatus'), "a name of 1 to 8 characters"});
        {characters, Why} -> throw({refuse, atom_of(St, 'GuildNameStatus'), Why})
    end,
    {Id, R2} = change(St, fun(V) ->
        R = V({role, Uid}),
        maps:is_key(guild, R) andalso throw({refuse, atom_of(St, 'GuildStatusB'), "in a guild already"}),
        level(R, T) >= ?FOUND_LEVEL orelse throw({refuse, atom_of(St, 'GuildLevelStatus'), "below the founding level"}),
        Lower = string:lowercase(Name),
        [] =:= [N || #{name := N} <- guilds(St, V), string:lowercase(unicode:characters_to_binary(N)) =:= Lower]
            orelse throw({refuse, atom_of(St, 'GuildNameStatus'), "the name is taken"}),
        R1 = game_server_actions:spend(Type, Cost, R, St),
        Founded = maps:get(guilds, V({shared, ?FOUNDED}), []),
        NewId = iolist_to_binary(["f", integer_to_list(length(Founded) + 1)]),
        G = #{id => NewId, name => Name, level => 1, limit => ?FOUND_LIMIT, funds => ?FOUND_FUNDS,
              notice => <<>>, declaration => <<>>, leader => maps:get(name, R1, <<>>)},
        R2 = join(G, R1),
        {{NewId, R2}, [{shared, ?FOUNDED, #{guilds => Founded ++ [G]}},
                       {shared, key(G), #{leader => Uid}},
                       {role, Uid, R2}]}
    end),
    io:format("GUILD founded ~s~n", [Id]),
    {ok, #{}, game_server_actions:currency_pushes([money, gems], R2), St};

action(guild_list, _, St) ->
    V = view(),
    {ok, #{guilds => [summary(G, V) || G <- guilds(St, V)]}, [], St};

action(guild_search, Pairs, St) ->
    Query = string:lowercase(need_text(Pairs, 'GuildQueryKey', St)),
    case [G || G = #{id := Id, name := Name} <- guilds(St, view()),
               Id =:= Query orelse (Query =/= <<>> andalso string:find(string:lowercase(Name), Query) =/= nomatch)] of
        [G | _] -> {ok, #{found => summary(G, view())}, [], St};
        [] -> throw({refuse, status(St, guild_not_found), "no guild matches"})
    end;

%% An application is taken at once while the guild has room; the room is
%% counted inside the change that adds the member.
action(guild_apply, Pairs, St = #{uid := Uid}) ->
    G = guild(need_text(Pairs, 'GuildIdKey', St), St, view()),
    change(St, fun(V) ->
        R = V({role, Uid}),
        maps:is_key(guild, R) andalso throw({refuse, atom_of(St, 'GuildStatusB'), "in a guild already"}),
        has_room(G, V) orelse throw({refuse, atom_of(St, 'GuildApplyStatus'), "the guild is full"}),
        {ok, [{role, Uid, join(G, R)}, logged(V, G, R, <<"joined">>)]}
    end),
    io:format("GUILD joined ~s~n", [maps:get(id, G)]),
    {ok, #{}, [], St};

%% The guilds that invited the player, as the join list shows them.
action(guild_invitations, _, St) ->
    V = view(),
    Own = maps:get(guild_invitations, game_server_actions:record(St), []),
    {ok, #{guilds => [summary(G, V) || G = #{id := Id} <- guilds(St, V), lists:member(Id, Own)]}, [], St};

%% An invitation taken: the player joins while the guild has room.
action(guild_invitation_answer, Pairs, St = #{uid := Uid}) ->
    Id = need_text(Pairs, 'GuildIdKey', St),
    change(St, fun(V) ->
        R = V({role, Uid}),
        Own = maps:get(guild_invitations, R, []),
        lists:member(Id, Own) orelse throw({refuse, atom_of(St, 'GuildStatusC'), "no such invitation"}),
        maps:is_key(guild, R) andalso throw({refuse, atom_of(St, 'GuildAnswerStatus'), "in a guild already"}),
        G = guild(Id, St, V),
        has_room(G, V) orelse throw({refuse, atom_of(St, 'GuildAnswerStatus'), "the guild is full"}),
        {ok, [{role, Uid, join(G, R#{guild_invitations => Own -- [Id]})}]}
    end),
    io:format("GUILD joined ~s by its invitation~n", [Id]),
    {ok, #{}, [], St};

action(guild_invitation_drop, Pairs, St) ->
    Id = need_text(Pairs, 'GuildIdKey', St),
    game_server_actions:update(St, fun(R) ->
        Own = maps:get(guild_invitations, R, []),
        lists:member(Id, Own) orelse throw({refuse, atom_of(St, 'GuildStatusC'), "no such invitation"}),
        {ok, R#{guild_invitations => Own -- [Id]}}
    end),
    {ok, #{}, [], St};

%% Leaving ends the membership; a leader who leaves gives the lead back to
%% the guild's own leader.
action(guild_quit, _, St = #{uid := Uid}) ->
    change(St, fun(V) ->
        {G, R, M} = own(V, Uid, St),
        {ok, [{role, Uid, maps:remove(guild, R)} | [{shared, key(G), maps:remove(leader, shared(V, G))}
                                                   || maps:get(job, M) =:= ?LEADER]]}
    end),
    io:format("GUILD left~n"),
    {ok, #{}, [], St};

%% --- what the guild shows --------------------------------------------------------

%% Another guild seen by its id: its summary and its members, the leader
%% first.
action(guild_brief, Pairs, St = #{tables := T}) ->
    V = view(),
    G = guild(need_text(Pairs, 'GuildIdKey', St), St, V),
    Members = members(G, V),
    Funds = funds(G, V),
    Npc = [{"npc", 1, client_text(maps:get(leader, G)), 0, 1} || not player_led(G, V)],
    Players = [{client_text(U), level(R, T), client_text(maps:get(name, R, <<>>)), maps:get(contribution_total, M), maps:get(job, M)}
               || {U, R = #{guild := M}} <- by_job(Members)],
    {ok, #{brief => {client_text(maps:get(id, G)), guild_level(G, V), client_text(maps:get(name, G)), member_count(G, V),
                     maps:get(limit, G), Funds, Funds, Npc ++ Players}}, [], St};

%% The player's guild as the guild reply gives it: id, name, level,
%% members, room, funds now and ever, notice, declaration, leader, the
%% player's job and contribution (to spend and ever), the guild's messages
%% (newest first), 0, and when he joined.
action(guild_info, _, St = #{uid := Uid}) ->
    V = view(),
    {G, _, M} = own(V, Uid, St),
    Funds = funds(G, V),
    {ok, #{guild => {client_text(maps:get(id, G)), client_text(maps:get(name, G)), guild_level(G, V), member_count(G, V),
                     maps:get(limit, G), Funds, Funds, client_text(guild_text(notice, G, V)), client_text(guild_text(declaration, G, V)),
                     client_text(leader_name(G, V)), maps:get(job, M), maps:get(contribution, M), maps:get(contribution_total, M),
                     [client_text(log_line(L, St)) || L <- maps:get(log, shared(V, G), [])], 0, recruit_ready_client(G, V, St)}}, [], St};

%% The members, the guild's own leader first while no player leads: uid,
%% level, VIP level, name, the contribution ever given, the job, 0, the
%% contribution to spend, 0 for the log-in and log-out times (a role of
%% this server is not followed), then nothing further.
action(guild_members, _, St = #{uid := Uid}) ->
    V = view(),
    {G, _, _} = own(V, Uid, St),
    {ok, #{members => member_records(G, V, St)}, [], St};

%% Another guild's members, in the same records, for a player looking at
%% the guild from its search row.
action(guild_members_of, Pairs, St) ->
    V = view(),
    G = guild(need_text(Pairs, 'GuildIdKey', St), St, V),
    {ok, #{members => member_records(G, V, St)}, [], St};

%% The members ranked by the contribution they ever gave, the most first:
%% {rank, name, contribution}.
action(guild_inside_rank, _, St = #{uid := Uid}) ->
    V = view(),
    {G, _, _} = own(V, Uid, St),
    Ranked = lists:sort(fun({_, A}, {_, B}) -> A >= B end,
                        [{maps:get(name, R, <<>>), maps:get(contribution_total, M)} || {_, R = #{guild := M}} <- members(G, V)]),
    {ok, #{ranks => [{I, client_text(N), C} || {I, {N, C}} <- lists:zip(lists:seq(1, length(Ranked)), Ranked)]}, [], St};

%% The guild's board: its level, its funds, its members' count, and each
%% member (uid, name, contribution ever gained), the most first.
action(guild_board, _, St = #{uid := Uid}) ->
    V = view(),
    {G, _, _} = own(V, Uid, St),
    Members = members(G, V),
    Rows = lists:sort(fun({U1, _, C1}, {U2, _, C2}) -> {-C1, U1} =< {-C2, U2} end,
                      [{U, maps:get(name, R, <<>>), maps:get(contribution_total, M)} || {U, R = #{guild := M}} <- Members]),
    {ok, #{board => {guild_level(G, V), integer_to_list(funds(G, V)), member_count(G, V),
                     [{client_text(U), client_text(N), integer_to_list(C)} || {U, N, C} <- Rows]}}, [], St};

%% A ranked guild's lookup, or a member's by his uid: a guild answers with
%% the profile of the player who leads it, a role with his own; a guild its
%% own leader (no player) leads, and an id the server does not know, are not
%% found, as the lookup's port reads it.
action(guild_member_query, Pairs, St) ->
    Id = need_text(Pairs, 'GuildMemberQueryKey', St),
    V = view(),
    NotFound = {refuse, atom_of(St, 'GuildMemberNotFoundStatus'), "no such guild or member"},
    Uid = case lists:member(Id, V(uids)) of
              true -> Id;
              false ->
                  case [G || G = #{id := I} <- guilds(St, V), I =:= Id] of
                      [G | _] -> leader(G, V);
                      [] -> none
                  end
          end,
    Uid =:= none andalso throw(NotFound),
    game_server_actions:role_profile(Uid, St);

%% The buildings' levels: {id text, level}, in the table's order.
action(guild_buildings, _, St = #{uid := Uid, tables := T}) ->
    V = view(),
    {G, _, _} = own(V, Uid, St),
    {ok, #{buildings => [{client_text(B), building_level(B, G, V)} || B <- lists:sort(maps:keys(game_server_tables:guild_buildings(T)))]},
     [], St};

%% The guild skills the player learned: {id text, level}.
action(guild_skills, _, St = #{uid := Uid}) ->
    {_, _, M} = own(view(), Uid, St),
    {ok, #{skills => [{client_text(S), L} || {S, L} <- lists:sort(maps:to_list(maps:get(skills, M, #{})))]}, [], St};

%% The applications waiting for the role's guild: the roles whose record
%% names the guild under guild_application and who joined none since (an
%% apply from the list joins at once, so only served roles wait), each
%% {uid, name, level, mark, picture index}.
action(guild_pending, _, St = #{uid := Uid, tables := T}) ->
    V = view(),
    {G, _, _} = own(V, Uid, St),
    {ok, #{entries => [{client_text(U), maps:get(name, R, <<>>), level(R, T), maps:get(guild_mark, R, 0),
                        integer_to_list(maps:get(head, R, 1))} || {U, R} <- applicants(G, V)]}, [], St};
%% An application answered by a leader or vice leader: accepted, the
%% applicant joins while the guild has room; refused, his application is
%% dropped. One that no longer waits is refused with the pending status.
action(guild_pending_accept, Pairs, St) -> answer_application(true, Pairs, St);
action(guild_pending_refuse, Pairs, St) -> answer_application(false, Pairs, St);

action(guild_pending_gone, _, St = #{uid := Uid}) ->
    _ = own(view(), Uid, St),
    throw({refuse, atom_of(St, 'GuildPendingStatus'), "no such application"});

%% --- a member's own actions ---------------------------------------------------------

%% A donation names its option (the donation table's id): once a day, for
%% the option's cost at the guild's level, it gives the member contribution
%% and the guild funds.
action(guild_donate, Pairs, St = #{uid := Uid, tables := T}) ->
    Option = case string:to_integer(need_text(Pairs, 'GuildDonationKey', St)) of
                 {N, <<>>} -> game_server_tables:guild_donation(T, N);
                 _ -> undefined
             end,
    Option =:= undefined andalso throw({refuse, status(St, no_goods), "no such donation"}),
    Type = case need_text(Pairs, 'GuildDonationKey', St) of <<"1">> -> 1; _ -> 2 end,
    Today = today(),
    {Funds, Contribution, R2} = change(St, fun(V) ->
        {G, R, M} = own(V, Uid, St),
        Level = guild_level(G, V),
        At = fun(K) -> lists:nth(max(1, min(Level, length(maps:get(K, Option)))), maps:get(K, Option)) end,
        {Cost, Gain, Given} = {At(costs), At(contributions), At(funds)},
        maps:get(donated, M, none) =/= Today orelse throw({refuse, atom_of(St, 'GuildDonateStatus'), "donated today"}),
        R1 = game_server_actions:spend(Type, Cost, R, St),
        M2 = M#{contribution => maps:get(contribution, M) + Gain, contribution_total => maps:get(contribution_total, M) + Gain,
                funds_given => maps:get(funds_given, M, 0) + Given, donated => Today},
        R2 = stored(R1, M2),
        {{Given, Gain, R2}, [{role, Uid, R2}, logged(V, G, R, <<"donated">>)]}
    end),
    io:format("GUILD donated ~b~n", [Funds]),
    {ok, #{donation => {Funds, Contribution}}, game_server_actions:currency_pushes([money, gems], R2), St};

%% A guild skill learned or raised one level for its contribution, while
%% the skill hall has the level the skill needs and the skill has a level
%% left.
action(guild_develop, Pairs, St = #{uid := Uid, tables := T}) ->
    Sid = need_text(Pairs, 'GuildDevelopKey', St),
    Skill = case game_server_tables:guild_skill(T, Sid) of
                undefined -> throw({refuse, status(St, no_skill), "no such guild skill"});
                S -> S
            end,
    change(St, fun(V) ->
        {G, R, M} = own(V, Uid, St),
        building_level(?SKILL_HALL, G, V) >= maps:get(required, Skill)
            orelse throw({refuse, status(St, skill_hall_low), "the skill hall is below the skill's level"}),
        Skills = maps:get(skills, M, #{}),
        Level = maps:get(Sid, Skills, 0),
        Costs = maps:get(costs, Skill),
        Level < length(Costs) orelse throw({refuse, status(St, skill_top), "the skill has no level left"}),
        Cost = lists:nth(Level + 1, Costs),
        maps:get(contribution, M) >= Cost
            orelse throw({refuse, status(St, contribution_short), io_lib:format("contribution ~b short", [Cost - maps:get(contribution, M)])}),
        M2 = M#{contribution => maps:get(contribution, M) - Cost, skills => Skills#{Sid => Level + 1}},
        {ok, [{role, Uid, stored(R, M2)}]}
    end),
    io:format("GUILD skill ~s learned~n", [Sid]),
    {ok, #{}, [], St};

%% The lead of a guild no player leads, taken by one of its members.
action(guild_take_lead, _, St = #{uid := Uid}) ->
    change(St, fun(V) ->
        {G, _, _} = own(V, Uid, St),
        player_led(G, V) andalso throw({refuse, atom_of(St, 'GuildStatusA'), "a player leads the guild"}),
        {ok, [{shared, key(G), (shared(V, G))#{leader => Uid}}]}
    end),
    io:format("GUILD lead taken~n"),
    {ok, #{}, [], St};

%% --- the leaders' commands ------------------------------------------------------------

%% An elder appointed by a leader or vice leader: a plain member, while the
%% guild has fewer than its most elders.
action(guild_appoint_elder, Pairs, St) ->
    appoint(need_text(Pairs, 'GuildMemberKeyA', St), ?ELDER, St);

%% The vice leader appointed by the leader, while the guild has none.
action(guild_appoint_vice, Pairs, St) ->
    appoint(need_text(Pairs, 'GuildMemberKeyC', St), ?VICE, St);

%% A member below the one who asks made a plain member again.
action(guild_demote, Pairs, St) ->
    appoint(need_text(Pairs, 'GuildMemberKeyA', St), ?MEMBER, St);
action(guild_demote_2, Pairs, St) ->
    appoint(need_text(Pairs, 'GuildMemberKeyC', St), ?MEMBER, St);

%% The lead handed to another member by the leader, who becomes a plain
%% member.
action(guild_transfer, Pairs, St = #{uid := Uid}) ->
    Target = need_text(Pairs, 'GuildMemberKeyB', St),
    change(St, fun(V) ->
        {G, _, M} = own(V, Uid, St),
        maps:get(job, M) =:= ?LEADER orelse throw(no_right(St)),
        _ = fellow(Target, G, V, atom_of(St, 'GuildGoneStatus')),
        Target =/= Uid orelse throw(no_right(St)),
        {ok, [{shared, key(G), (shared(V, G))#{leader => Target}}]}
    end),
    io:format("GUILD lead handed on~n"),
    {ok, #{}, [], St};

%% A member below the one who asks expelled by a leader or vice leader;
%% his live session is told at once, after the change is written.
action(guild_kick, Pairs, St = #{uid := Uid}) ->
    Target = need_text(Pairs, 'GuildKickKey', St),
    change(St, fun(V) ->
        {G, _, M} = own(V, Uid, St),
        manager(M) orelse throw({refuse, atom_of(St, 'GuildKickStatus'), "no right to expel"}),
        {TR, TM} = fellow(Target, G, V, atom_of(St, 'GuildKickStatus')),
        maps:get(job, TM) > maps:get(job, M) orelse throw({refuse, atom_of(St, 'GuildKickStatus'), "not below the one who expels"}),
        {ok, [{role, Target, maps:remove(guild, TR)}]}
    end),
    io:format("GUILD member expelled~n"),
    game_server_actions:tell(Target, [{push, 'GuildPush', [{'GuildExpelKey', 1}]}]),
    {ok, #{}, [], St};

%% A player invited by a leader or vice leader: the invitation waits in his
%% record until he answers it.
action(guild_invite, Pairs, St = #{uid := Uid, tables := T}) ->
    Target = need_text(Pairs, 'GuildPlayerKey', St),
    change(St, fun(V) ->
        {G, _, M} = own(V, Uid, St),
        manager(M) orelse throw(no_right(St)),
        lists:member(Target, V(uids)) orelse throw({refuse, atom_of(St, 'GuildStatusD'), "no such player"}),
        TR = V({role, Target}),
        maps:is_key(guild, TR) andalso throw({refuse, atom_of(St, 'GuildStatusB'), "the player is in a guild"}),
        level(TR, T) >= ?INVITE_LEVEL orelse throw({refuse, atom_of(St, 'GuildInviteStatus'), "the player's level is too low"}),
        has_room(G, V) orelse throw({refuse, atom_of(St, 'GuildStatusA'), "the guild is full"}),
        Own = maps:get(guild_invitations, TR, []),
        Id = maps:get(id, G),
        {ok, [{role, Target, TR#{guild_invitations => [Id | Own -- [Id]]}}]}
    end),
    io:format("GUILD invitation sent~n"),
    {ok, #{}, [], St};

%% The guild battle: any member may join; the check answers whether the role
%% is in a guild, and the join keeps the team he fights with on his own
%% membership (battle_team => N), a later join replacing it. A team below 1
%% is refused and changes nothing.
%% The battle's state for the role's guild: the served battle (the rules'
%% guild_battle, 0 for none) and the members who joined it, each with his
%% battle score (none scored yet: 0) and his contribution.
action(guild_battle_state, _, St = #{uid := Uid, config := C}) ->
    V = view(),
    {G, _, _} = own(V, Uid, St),
    Joined = [{maps:get(name, R, <<>>), maps:get(battle_score, M, 0), maps:get(contribution_total, M, 0)}
              || {_, R = #{guild := M}} <- members(G, V), maps:is_key(battle_team, M)],
    {ok, #{battle => {{maps:get(guild_battle, C, 0), 0}, Joined}}, [], St};
action(guild_battle_check, _, St = #{uid := Uid}) ->
    _ = own(view(), Uid, St),
    {ok, #{}, [], St};
action(guild_battle_join, Pairs, St = #{uid := Uid}) ->
    Team = need_int(Pairs, 'IntKey', St),
    Team >= 1 orelse throw({refuse, status(St, guild_battle_no_team), "no such team"}),
    change(St, fun(V) ->
        {_, R, _} = own(V, Uid, St),
        {ok, [{role, Uid, R#{guild => (maps:get(guild, R))#{battle_team => Team}}}]}
    end),
    io:format("GUILD battle joined with team ~b~n", [Team]),
    {ok, #{}, [], St};

%% The team the member joined the guild battle with (0 before he joined),
%% which the team window opens on in the guild's modes.
action(guild_count, _, St = #{uid := Uid}) ->
    {_, _, M} = own(view(), Uid, St),
    {ok, #{team => maps:get(battle_team, M, 0)}, [], St};

%% A call for recruits by a leader or vice leader, once a cooldown (the
%% guild parameter 5, in seconds) after the guild's last: too soon, the
%% answer is a refusal with the time the guild may call again; a full guild
%% or a plain member is refused and nothing is written. The guild keeps the
%% call on this server's clock; its times go out on the client's.
action(guild_recruit, _, St = #{uid := Uid}) ->
    Now = erlang:system_time(second),
    Result = change(St, fun(V) ->
        {G, R, M} = own(V, Uid, St),
        manager(M) orelse throw(no_right(St)),
        has_room(G, V) orelse throw({refuse, status(St, guild_full), "the guild is full"}),
        Ready = recruit_ready(G, V, St),
        case Now >= Ready of
            false -> {{later, Ready}, []};
            true ->
                {shared, K, S} = logged(V, G, R, <<"called_for_recruits">>),
                {{called, Now}, [{shared, K, S#{recruited => Now}}]}
        end
    end),
    case Result of
        {later, Ready} ->
            io:format("GUILD recruit too soon, ready at ~b~n", [Ready]),
            {ok, #{status => status(St, guild_recruit_wait), time => game_server_actions:client_time(Ready, St)}, [], St};
        {called, At} ->
            io:format("GUILD recruit called~n"),
            recruit_line(Uid, St),
            {ok, #{status => atom_of(St, 'SuccessStatus'), time => game_server_actions:client_time(At, St)}, [], St}
    end;
%% An application withdrawn: the guild (GuildIdKey) leaves the role's
%% applications; a guild he did not apply to is refused.
action(guild_apply_cancel, Pairs, St) ->
    Id = need_text(Pairs, 'GuildIdKey', St),
    game_server_actions:update(St, fun(R) ->
        Own = maps:get(guild_applications, R, []),
        lists:member(Id, Own) orelse throw({refuse, atom_of(St, 'GuildStatusC'), "no such application"}),
        {ok, R#{guild_applications => Own -- [Id]}}
    end),
    io:format("GUILD application withdrawn ~s~n", [Id]),
    {ok, #{}, [], St};
%% The guild activity for the role: the activity's level (the guild's
%% activity_level, 1 until one is kept), the role's contribution to spend,
%% the attempts he used today (activity_attempts on his membership, three a
%% day) and every member with the contribution he ever gave. An enter uses
%% one attempt; a fourth is refused and changes nothing.
action(guild_activity, _, St = #{uid := Uid}) ->
    V = view(),
    {G, _, M} = own(V, Uid, St),
    {ok, #{activity => activity_record(G, M, V)}, [], St};
action(guild_activity_enter, _, St = #{uid := Uid}) ->
    change(St, fun(V) ->
        {_, R, M} = own(V, Uid, St),
        Used = maps:get(activity_attempts, M, 0),
        Used < 3 orelse throw({refuse, status(St, guild_activity_no_attempt), "no attempt left"}),
        {ok, [{role, Uid, R#{guild => (maps:get(guild, R))#{activity_attempts => Used + 1}}}]}
    end),
    io:format("GUILD activity entered~n"),
    {ok, #{}, [], St};

%% The notice and the declaration, set by a leader or vice leader.
action(guild_notice, Pairs, St) ->
    set_text(notice, need_text(Pairs, 'GuildNoticeKey', St), St);
action(guild_declaration, Pairs, St) ->
    set_text(declaration, need_text(Pairs, 'GuildDeclarationKey', St), St);

%% A building raised one level by a leader or vice leader, for the funds
%% its table asks at its level, while the main hall has the level it needs;
%% at its highest level the building refuses with the limit status.
%% A guild named by its id: one of the server's or the players' guilds, or
%% gone.
action(guild_id, Pairs, St) ->
    Id = need_text(Pairs, 'GuildIdKey', St),
    [G || G = #{id := I} <- guilds(St, view()), I =:= Id] =/= []
        orelse throw({refuse, atom_of(St, 'GuildGoneStatus'), "no such guild"}),
    {ok, #{}, [], St};

action(guild_build_up, Pairs, St) ->
    build_up(need_text(Pairs, 'GuildBuildingKey', St), #{}, St);

%% A building order from the guild's building window raises the building its
%% first key names as the building upgrade does; a refusal is the order's:
%% not now (no right, the highest level, the main hall too low) or the
%% guild's funds short.
action(guild_build_order, Pairs, St) ->
    {ok, _, Pushes, St2} = build_up(need_text(Pairs, 'GuildOrderKeyA', St),
                                    #{late => atom_of(St, 'GuildOrderStatusA'), short => atom_of(St, 'GuildOrderStatusB')}, St),
    {ok, #{}, Pushes, St2};

action(Name, _, St) ->
    {refused, status(St, no_action), io_lib:format("no action ~p", [Name]), St}.

%% A building raised one level for the funds its table asks, by a leader
%% or vice leader while the main hall has the level it needs; Statuses may
%% name the refusals' own statuses (late, short).
build_up(Id, Statuses, St = #{uid := Uid, tables := T}) ->
    Building = case maps:find(Id, game_server_tables:guild_buildings(T)) of
                   {ok, B} -> B;
                   error -> throw({refuse, status(St, no_building), "no such building"})
               end,
    Level = change(St, fun(V) ->
        {G, _, M} = own(V, Uid, St),
        manager(M) orelse throw(case Statuses of #{late := Late} -> {refuse, Late, "no right"}; _ -> no_right(St) end),
        L = building_level(Id, G, V),
        L < maps:get(max, Building) orelse throw({refuse, maps:get(late, Statuses, atom_of(St, 'GuildStatusE')), "the building is at its highest level"}),
        Id =:= ?MAIN_HALL orelse building_level(?MAIN_HALL, G, V) >= at(L, maps:get(requirements, Building))
            orelse throw({refuse, maps:get(late, Statuses, atom_of(St, 'GuildStatusE')), "the main hall is below the level the building needs"}),
        Cost = at(L, maps:get(costs, Building)),
        Funds = funds(G, V),
        Funds >= Cost orelse throw({refuse, maps:get(short, Statuses, status(St, funds_short)), io_lib:format("funds ~b short", [Cost - Funds])}),
        S = shared(V, G),
        {L + 1, [{shared, key(G), S#{buildings => (maps:get(buildings, S, #{}))#{Id => L + 1},
                                     spent => maps:get(spent, S, 0) + Cost}}]}
    end),
    io:format("GUILD building ~s to level ~b~n", [Id, Level]),
    {ok, #{building => {client_text(Id), Level}}, [], St}.

%% --- the changes ------------------------------------------------------------------------

%% A member's job changed by one above him: an elder or the vice leader
%% named, or anyone made a plain member again.
appoint(Target, Job, St = #{uid := Uid}) ->
    change(St, fun(V) ->
        {G, _, M} = own(V, Uid, St),
        Mine = maps:get(job, M),
        case Job of
            ?VICE -> Mine =:= ?LEADER orelse throw(no_right(St));
            _ -> manager(M) orelse throw(no_right(St))
        end,
        {TR, TM} = fellow(Target, G, V, atom_of(St, 'GuildGoneStatus')),
        maps:get(job, TM) > Mine orelse throw({refuse, atom_of(St, 'GuildElderRankStatus'), "not below the one who appoints"}),
        Others = [J || {U, #{guild := #{job := J}}} <- members(G, V), U =/= Target],
        case Job of
            ?ELDER ->
                maps:get(job, TM) =:= ?MEMBER orelse throw({refuse, atom_of(St, 'GuildElderRankStatus'), "not a plain member"}),
                length([J || J <- Others, J =:= ?ELDER]) < ?ELDERS
                    orelse throw({refuse, atom_of(St, 'GuildElderFullStatus'), "the guild has its elders"});
            ?VICE ->
                not lists:member(?VICE, Others) orelse throw({refuse, atom_of(St, 'GuildMemberKeyC'), "the guild has a vice leader"});
            ?MEMBER -> ok
        end,
        {ok, [{role, Target, TR#{guild => TM#{job => Job}}}]}
    end),
    io:format("GUILD member's job now ~b~n", [Job]),
    {ok, #{}, [], St}.

set_text(Field, Text, St = #{uid := Uid}) ->
    change(St, fun(V) ->
        {G, _, M} = own(V, Uid, St),
        manager(M) orelse throw(no_right(St)),
        {ok, [{shared, key(G), (shared(V, G))#{Field => Text}}]}
    end),
    io:format("GUILD ~p set~n", [Field]),
    {ok, #{}, [], St}.

%% The call for recruits on the world channel of every other role online:
%% the caller's line naming his guild, with the guild as its attachment.
recruit_line(Uid, St) ->
    V = view(),
    {G, R, _} = own(V, Uid, St),
    Text = client_text(maps:get(name, G)) ++ " is looking for new members!",
    Line = {{client_text(Uid), client_text(maps:get(name, R, <<"Role">>)), maps:get(vip_exp, R, 0), 1, {'$clock', erlang:system_time(second)}, 1, 0, Text,
             {"guild_recruit", client_text(maps:get(id, G))}},
            {"", "", 0}},
    Push = [{push, 'ChatListPush', [{'CommonReplyKey', Line}]}],
    [game_server_actions:tell(U, Push) || U <- V(uids), U =/= Uid],
    ok.

%% The guild's message log, kept in its shared record as log => [Entry],
%% newest first, the last ?LOG_KEPT, each {logged, Second, Name, What}
%% (this server's second), shown as "hh:mm name what", three parts.
logged(V, G, R, What) ->
    Name = binary:replace(iolist_to_binary(maps:get(name, R, <<"Role">>)), <<" ">>, <<"_">>, [global]),
    Entry = {logged, erlang:system_time(second), Name, iolist_to_binary(What)},
    Shared = shared(V, G),
    {shared, key(G), Shared#{log => lists:sublist([Entry | maps:get(log, Shared, [])], ?LOG_KEPT)}}.

%% A kept message as the reader sees it: its time on the reader's clock, at
%% the hour and minute of the game's day (UTC+8), as every other time the
%% game shows him. The guild's members may read one message on clocks of
%% their own, so the line keeps the server's second and each reply writes
%% it out. A line kept as text before stays as it was written.
log_line({logged, At, Name, What}, St) when is_integer(At) ->
    Second = (game_server_actions:client_time(At, St) + ?GAME_DAY_OFFSET) rem 86400,
    Day = if Second < 0 -> Second + 86400; true -> Second end,
    unicode:characters_to_binary(io_lib:format("~2..0b:~2..0b ~ts ~ts", [Day div 3600, Day rem 3600 div 60, Name, What]));
log_line(Line, _) when is_binary(Line); is_list(Line) -> Line;
log_line(_, _) -> <<>>.

join(#{id := Id}, R) ->
    R#{guild => #{id => Id, job => ?MEMBER, contribution => 0, contribution_total => 0, funds_given => 0,
                  joined => erlang:system_time(second)}}.

%% Fun(View) -> {Result, Writes} as one change in the role keeper.
change(St, Fun) ->
    _ = game_server_actions:record(St),
    case game_server_roles:transact(Fun) of
        {error, {throw, Thrown}} -> throw(Thrown);
        {error, Why} -> throw({refuse, refused, io_lib:format("the guild could not be changed: ~p", [Why])});
        Result -> Result
    end.

%% The records as they are now, for a reply that changes nothing.
view() ->
    fun(uids) -> game_server_roles:uids();
       ({role, U}) -> game_server_roles:record(U);
       ({shared, N}) -> game_server_roles:shared(N)
    end.

%% The contribution a member spends in the guild's shop, out of his record
%% (the caller's change writes it); a player in no guild, or one whose
%% contribution is short, is refused.
spend_contribution(Amount, R, St) ->
    M = membership(R, St),
    Have = maps:get(contribution, M, 0),
    Have >= Amount orelse throw({refuse, status(St, contribution_short), io_lib:format("contribution ~b short", [Amount - Have])}),
    R#{guild => M#{contribution => Have - Amount}}.

%% --- the guild's state ---------------------------------------------------------------------

%% When the guild may call for recruits again, on this server's clock: its
%% last call and the cooldown; 0 for a guild that never called.
recruit_ready(G, V, #{tables := T}) ->
    case maps:get(recruited, shared(V, G), none) of
        none -> 0;
        At -> At + game_server_tables:guild_param(T, 5)
    end;
recruit_ready(_, _, _) -> 0.

%% The same on the client's clock, as the guild's record sends it.
recruit_ready_client(G, V, St) ->
    case recruit_ready(G, V, St) of
        0 -> 0;
        Ready -> game_server_actions:client_time(Ready, St)
    end.

%% The rules' guilds, then those the players founded, in founding order.
guilds(#{config := C}, V) ->
    [G#{id => unicode:characters_to_binary(Id)} || G = #{id := Id} <- maps:get(guilds, C, [])]
        ++ maps:get(guilds, V({shared, ?FOUNDED}), []).

guild(Id, St, V) ->
    case [G || G = #{id := I} <- guilds(St, V), I =:= Id] of
        [G | _] -> G;
        [] -> throw({refuse, status(St, guild_not_found), "no such guild"})
    end.

%% A role record's membership; a player in no guild is answered that the
%% guild is gone, as the guild ports read it.
membership(#{guild := M}, _) -> M;
membership(_, St) -> throw({refuse, atom_of(St, 'GuildGoneStatus'), "in no guild"}).

%% The player's guild, record and membership; without one a guild's command
%% answers that the guild is gone, as the ports read it.
own(V, Uid, St) ->
    R = V({role, Uid}),
    M = membership(R, St),
    case [G || G = #{id := I} <- guilds(St, V), I =:= maps:get(id, M)] of
        [G | _] -> {G, R, effective(Uid, M, G, V)};
        [] -> throw({refuse, atom_of(St, 'GuildGoneStatus'), "the guild is gone"})
    end.

applicants(#{id := Id}, V) ->
    [{U, R} || U <- V(uids), R <- [V({role, U})], maps:get(guild_application, R, undefined) =:= Id, not maps:is_key(guild, R)].

answer_application(Accept, Pairs, St = #{uid := Uid}) ->
    Target = need_text(Pairs, 'GuildEntryKey', St),
    change(St, fun(V) ->
        {G, _, M} = own(V, Uid, St),
        manager(M) orelse throw(no_right(St)),
        R = case [AR || {U, AR} <- applicants(G, V), U =:= Target] of
                [AR | _] -> AR;
                [] -> throw({refuse, atom_of(St, 'GuildPendingStatus'), "no such application"})
            end,
        Accept andalso (has_room(G, V) orelse throw({refuse, atom_of(St, 'GuildFullStatus'), "the guild is full"})),
        R1 = maps:remove(guild_application, R),
        case Accept of
            true -> {ok, [{role, Target, join(G, R1)}, logged(V, G, R1, <<"joined">>)]};
            false -> {ok, [{role, Target, R1}]}
        end
    end),
    io:format("GUILD application ~s~n", [case Accept of true -> "accepted"; false -> "refused" end]),
    {ok, #{}, [], St}.

activity_record(G, M, V) ->
    {maps:get(activity_level, G, 1), maps:get(contribution, M, 0), maps:get(activity_attempts, M, 0),
     [{client_text(U), maps:get(name, R, <<>>), maps:get(contribution_total, MM, 0)} || {U, R = #{guild := MM}} <- members(G, V)]}.

%% Another member of the same guild, by uid.
fellow(Uid, G = #{id := Id}, V, Refusal) ->
    lists:member(Uid, V(uids)) orelse throw({refuse, Refusal, "no such member"}),
    case V({role, Uid}) of
        R = #{guild := M = #{id := Id}} -> {R, effective(Uid, M, G, V)};
        _ -> throw({refuse, Refusal, "not a member of the guild"})
    end.

manager(#{job := J}) -> J =:= ?LEADER orelse J =:= ?VICE.

no_right(St) -> {refuse, status(St, guild_no_right), "no right to that"}.

key(#{id := Id}) -> <<"guild-", Id/binary>>.

shared(V, G) -> V({shared, key(G)}).

%% The roles in a guild, in the order they were made, each with the job he
%% holds: uid, level, VIP level (the badge), name, the contribution ever
%% gained, job, 0, the contribution to spend, 0, 0, 0, the contribution ever
%% gained again (the inner ranking's gained board ranks by it), 0, 0.
member_records(G, V, #{tables := T}) ->
    Now = erlang:system_time(second),
    Npc = [{"npc", 1, 0, client_text(maps:get(leader, G)), 0, 1, 0, 0, Now, Now, 0, 0, 0, 0} || not player_led(G, V)],
    Players = [{client_text(U), level(R, T), game_server_actions:level(R, {vip, T}), client_text(maps:get(name, R, <<>>)),
                maps:get(contribution_total, M), maps:get(job, M), 0, maps:get(contribution, M), 0, 0, 0, maps:get(contribution_total, M), 0, 0}
               || {U, R = #{guild := M}} <- by_job(members(G, V))],
    Npc ++ Players.

members(G = #{id := Id}, V) ->
    [{U, R#{guild => effective(U, M, G, V)}} || U <- V(uids), R <- [V({role, U})],
                                               M <- case R of #{guild := M0 = #{id := Id}} -> [M0]; _ -> [] end].

%% The membership with the job its role holds: the lead is the guild's
%% shared record's.
effective(Uid, M, G, V) ->
    case leader(G, V) of
        Uid -> M#{job => ?LEADER};
        _ -> M
    end.

%% The role that leads the guild, none while its own leader does (also
%% when the record names a role the server lacks or one who left).
leader(G = #{id := Id}, V) ->
    case shared(V, G) of
        #{leader := L} ->
            case lists:member(L, V(uids)) andalso V({role, L}) of
                #{guild := #{id := Id}} -> L;
                _ -> none
            end;
        _ -> none
    end.

%% A role's record with a changed membership, its own job kept: the lead
%% is not written into it.
stored(R = #{guild := #{job := Job}}, M) -> R#{guild => M#{job => Job}}.

%% The members with the higher jobs first, in the order they were made
%% within a job.
by_job(Members) -> lists:sort(fun({_, #{guild := #{job := A}}}, {_, #{guild := #{job := B}}}) -> A =< B end, Members).

%% The guild's members: the roles in it and, while no player leads it, its
%% own leader, who is listed among them and holds a place of its room. Every
%% count of members the guild sends, and its room, is this one.
member_count(G, V) ->
    length(members(G, V)) + case player_led(G, V) of true -> 0; false -> 1 end.

has_room(G, V) -> member_count(G, V) < maps:get(limit, G).

player_led(G, V) -> leader(G, V) =/= none.

leader_name(G, V) ->
    case leader(G, V) of
        none -> maps:get(leader, G);
        U -> maps:get(name, V({role, U}), <<>>)
    end.

guild_text(Field, G, V) -> maps:get(Field, shared(V, G), maps:get(Field, G)).

%% The guild's funds: its own, what its members' donations gave, less what
%% its upgrades took.
funds(G = #{funds := Base}, V) ->
    Base + lists:sum([maps:get(funds_given, M, 0) || {_, #{guild := M}} <- members(G, V)]) - maps:get(spent, shared(V, G), 0).

%% A building's level: the main hall starts at the guild's own level, the
%% others at 0.
building_level(Id, G, V) ->
    Start = case Id of ?MAIN_HALL -> maps:get(level, G); _ -> 0 end,
    maps:get(Id, maps:get(buildings, shared(V, G), #{}), Start).

guild_level(G, V) -> building_level(?MAIN_HALL, G, V).

%% A value of a per-level list at the current level, the last one past its
%% end, 0 for an empty list.
at(_, []) -> 0;
at(L, List) -> lists:nth(min(L + 1, length(List)), List).

%% The guilds ranked by level, then by funds, then by id: {id, name, level}.
ranking(St) ->
    V = view(),
    Ranked = lists:sort([{-guild_level(G, V), -funds(G, V), maps:get(id, G), G} || G <- guilds(St, V)]),
    [{client_text(Id), client_text(maps:get(name, G)), -Level} || {Level, _, Id, G} <- Ranked].

%% A guild as the join list shows it: id, level, name, declaration,
%% members, room, funds, leader, and the levels of the buildings it raised
%% (the main hall's always), so that its screen shows them.
summary(G, V) ->
    Buildings = lists:ukeysort(1, [{?MAIN_HALL, guild_level(G, V)} | maps:to_list(maps:get(buildings, shared(V, G), #{}))]),
    {client_text(maps:get(id, G)), guild_level(G, V), client_text(maps:get(name, G)), client_text(guild_text(declaration, G, V)),
     member_count(G, V), maps:get(limit, G), funds(G, V), client_text(leader_name(G, V)),
     [{client_text(K), L} || {K, L} <- Buildings]}.

level(R, T) -> game_server_actions:level(R, {player, T}).


today() ->
    {Date, _} = calendar:local_time(),
    Date.

atom_of(#{lit := L}, Role) -> binary_to_atom(game_server_rules:lit(L, Role), latin1).
