%% The serve mode's logins: the channel login with its token, the login
%% again after a reconnect, the logout, the role's creation and the player's
%% data the client reads on entering the game.
%% Called by game_server_actions:act/3 under its catch, so a throw here is
%% a refusal as there; a refused action leaves the record as it was.
-module(game_server_login).
-export([action/3]).

-import(game_server_rules, [arg_text/3]).
-import(game_server_actions, [atom/2, need_text/3, now_ms/0, pvp_points/1, pvp_regen/2, record/1, regen/2, update/2, update_role/2]).

%% The clock the player's data gives the client (its server time in ms when
%% the player's data was read, new_player.terms).
-define(CLIENT_CLOCK_MS, 1700000000000).
%% The longest role name the client's role window sends.
-define(ROLE_NAME_MAX, 6).
-define(PVP_POINTS_MAX, 10).

%% --- login and the role --------------------------------------------------------

%% A channel login names the member and the token the local services issued
%% for him. A development login names an account and no token: only the
%% test modes take one (a served role held in memory, a port test's
%% reply), never a served run folder, where anyone on the port could
%% otherwise play any account.
action(channel_login, Pairs, St) ->
    Get = fun(K) -> case arg_text(Pairs, K, St) of {ok, V} -> V; _ -> undefined end end,
    User = case {Get('ChannelUserKey'), Get('AccountKey')} of
               {undefined, undefined} -> {refused, "a login that names no member"};
               {undefined, Account} ->
                   case development_logins(St) of
                       true -> {account, Account};
                       false -> {refused, "a login without a channel token"}
                   end;
               {Member, _} -> case token_issued(Member, Get('ChannelTokenKey'), St) of
                                  true -> {member, Member};
                                  false -> {refused, "the token was not issued to the member"}
                              end
           end,
    case User of
        {refused, Why} -> {refused, atom(St, 'LoginStatus9'), Why, St};
        _ -> enter(User, 'LoginStatus1', St#{user => User})
    end;

%% The login again after a reconnect names the saved account. A served run
%% folder enters only the role of the member whose token the request
%% carries; the test modes also take a development account.
action(relogin, Pairs, St) ->
    Account = need_text(Pairs, 'AccountKey', St),
    Token = case arg_text(Pairs, 'ChannelTokenKey', St) of {ok, T} -> T; _ -> undefined end,
    User = case token_issued(Account, Token, St) of
               true -> {member, Account};
               false ->
                   development_logins(St) orelse
                       throw({refuse, atom(St, 'LoginStatus9'), "a login again without the member's token"}),
                   case game_server_roles:login({account, Account}) of
                       none -> {member, Account};
                       _ -> {account, Account}
                   end
           end,
    case game_server_roles:login(User) of
        none -> {refused, atom(St, 'LoginStatus9'), "a login again to no role", St};
        _ -> enter(User, 'LoginStatus7', St#{user => User})
    end;

%% A logout ends the member's token: the hand-over file keeps it no more,
%% so neither a login nor a login again takes it after; the member's next
%% sign-in at the local services hands a new one over.
action(logout, _, St = #{uid := _}) ->
    game_server_roles:left(self()),
    end_token(St),
    io:format("LOGOUT~n"),
    {ok, #{}, [], (maps:without([uid, role], St))#{logged_out => true}};
action(logout, _, St) -> {ok, #{}, [], St};

action(create_role, Pairs, St) ->
    Name = case arg_text(Pairs, 'RoleNameKey', St) of
               {ok, N} -> N;
               {bad, _} -> throw({refuse, atom(St, 'RoleStatus3'), "a name that is not UTF-8"});
               Missing -> throw(Missing)
           end,
    case {St, game_server_rules:name_problem(Name, ?ROLE_NAME_MAX)} of
        {#{user := _}, {length, Long}} -> throw({refuse, atom(St, 'RoleStatus6'), Long});
        {#{user := _}, {characters, Odd}} -> throw({refuse, atom(St, 'RoleStatus3'), Odd});
        _ -> ok
    end,
    case St of
        #{user := User} when byte_size(Name) > 0 ->
            case game_server_roles:create(User, Name) of
                {ok, Uid} ->
                    io:format("ROLE created~n"),
                    {ok, #{status => atom(St, 'RoleStatus1')}, [], St#{role => Name, uid => Uid}};
                {refused, role_exists} -> {refused, atom(St, 'RoleStatus2'), "the member has a role", St};
                {refused, name_taken} -> {refused, atom(St, 'RoleStatus5'), "the name is taken", St};
                {refused, Why} -> {refused, atom(St, 'RoleStatus8'), io_lib:format("~p", [Why]), St}
            end;
        #{user := _} -> {refused, atom(St, 'RoleStatus6'), "an empty name", St};
        _ -> {refused, atom(St, 'LoginStatus9'), "no login", St}
    end;

%% --- the player's data ---------------------------------------------------------

%% The player's record: stamina grown to now, and the time since its last
%% point. A role's first login finds its stamina a second before its next
%% point, as the new player's data always had it.
action(player_info, _, St) ->
    Now = now_ms(),
    %% The client's server clock runs from here (a sweep's times use it),
    %% from the role's own clock_ms when its record has one.
    Clock = maps:get(clock_ms, record(St), ?CLIENT_CLOCK_MS),
    {Elapsed, Next, PvpPoints, PvpElapsed} =
        update(St, fun(R) ->
                           R1 = pvp_regen(regen(R, Now), Now),
                           {{Now - maps:get(stamina_at, R1), game_server_stamina:next_point(R1, Now, Clock),
                             pvp_points(R1), pvp_elapsed(R1, Now)}, R1}
                   end),
    {ok, #{clock => integer_to_list(Clock), stamina_elapsed => Elapsed, stamina_next => integer_to_list(Next),
           pvp_points => PvpPoints, pvp_points_max => ?PVP_POINTS_MAX,
           pvp_points_elapsed => PvpElapsed,
           hero_challenges => element(1, game_server_hero_roads:challenges(record(St), St)),
           hero_challenges_elapsed => element(2, game_server_hero_roads:challenges(record(St), St)),
           honor_level => element(1, game_server_honour:honour(St)), honor_points => element(2, game_server_honour:honour(St))},
     [], St#{clock_at => Now, clock_ms => Clock}};

%% The state at start-up in one reply (the rule's tuple of 29 elements):
%% the sweep's state and what the sweep state gives with it, and the
%% elements that stand for another command's reply answered by that
%% command's own rule, so the snapshot says what the command would (the
%% guild the player is in, his tasks, his friends), not a constant. A
%% command's refusal is its element too, as its port would read it; its
%% pushes are left out (the command was not asked).
action(login_snapshot, Pairs, St) ->
    case game_server_actions:act(sweep_state, Pairs, St) of
        {ok, Binds, _, St1} ->
            Answered = maps:from_list([{Bind, answered(Role, Request, St1)} || {Bind, Role, Request} <- snapshot_answers()]),
            {ok, maps:merge(Binds, Answered#{friend_counters => friend_counters(St1)}), [], St1};
        Refused -> Refused
    end.

%% --- helpers -----------------------------------------------------------------

%% The snapshot's elements answered by their commands: the bind the rule's
%% element names, the command, and the request's pairs.
snapshot_answers() ->
    [{armies, 'ArmyListCommand', []}, {time_activity, 'TimeActivityListCommand', []}, {tasks, 'TaskListCommand', []},
     {pvp_cup, 'PvpInfoCommand', []}, {exchanges, 'ExchangeListCommand', []}, {lucky_draws, 'LuckyDrawListCommand', []},
     {activity_dungeons, 'FuBenInfoCommand', [{'KindKey', 501}]}, {special_dungeons, 'FuBenInfoCommand', [{'KindKey', 502}]},
     {hallows, 'BeastHallowsCommand', []}, {levels, 'LevelInfoCommand', []}, {friend_shares, 'FriendShareListCommand', []},
     {arena, 'ArenaStateCommand', []}, {guild, 'GuildInfoCommand', []}, {notice_limits, 'NoticeLimitCommand', []},
     {notice_privilege, 'NoticePrivilegeStateCommand', []}].

answered(Role, Request, St = #{lit := L}) ->
    Lit = fun(R) -> game_server_rules:lit(L, R) end,
    {Outputs, _} = game_server_rules:answer({Lit(Role), [{Lit(K), V} || {K, V} <- Request]}, St),
    case [P || {reply, P} <- Outputs] of
        [P | _] -> P;
        [] -> []
    end.

%% The friends' counters: the friends held and the most a role may hold,
%% as the friends' overview counts them.
friend_counters(St = #{lit := L}) ->
    case game_server_actions:act(friend_overview, [], St) of
        {ok, #{limit := Limit, friends := Friends}, _, _} ->
            [{game_server_rules:lit(L, 'CommonReplyKey'), {tuple_size(Friends), Limit}}];
        _ -> [{game_server_rules:lit(L, 'CommonReplyKey'), {0, 0}}]
    end.

%% The time since the last PvP point came, as the player's data gives it:
%% none at the maximum.
pvp_elapsed(R, Now) ->
    case pvp_points(R) >= ?PVP_POINTS_MAX of
        true -> 0;
        false -> Now - maps:get(pvp_points_at, R, Now)
    end.

%% --- entering the game ---------------------------------------------------------

%% A known user's role is entered, and a session that played it before is
%% told it was taken over and closed; a user without one is offered the
%% random names.
enter(User, Status, St) ->
    case game_server_roles:login(User) of
        none ->
            io:format("LOGIN no role~n"),
            {ok, #{status => atom(St, 'LoginStatus6'), names => name_lists(St)}, [], St};
        %% A record that did not read is kept aside, not replaced: the
        %% member is told the server cannot serve him now, and the log
        %% names the file to mend.
        {damaged, Uid} ->
            io:format("REFUSED the login: the record of ~s is damaged and set aside~n", [Uid]),
            {refused, atom(St, 'LoginStatus11'), "a damaged record", St};
        {Uid, Name} ->
            io:format("LOGIN role~n"),
            case game_server_roles:take_over(Uid, self()) of
                none -> ok;
                Previous ->
                    io:format("TAKEOVER the role's earlier session is closed~n"),
                    Previous ! taken_over
            end,
            %% The alchemy's uses count from the login, as the game's do; a
            %% login again after a reconnect keeps the game's count and so
            %% this one.
            Status =:= 'LoginStatus1' andalso
                update_role(Uid, fun(R) -> {ok, R#{alchemy_uses => 0}} end),
            {ok, #{status => atom(St, Status)}, [], (maps:remove(logged_out, St))#{role => Name, uid => Uid}}
    end.

name_lists(#{config := C}) ->
    case maps:find(name_lists, C) of
        {ok, {First, Second}} -> {First, Second};
        error -> {["Ann"], ["Lee"]}
    end.

%% Development logins (an account, no token) are the test modes' only: a
%% served run folder takes them only when started to develop.
development_logins(#{mode := serve, run := _} = St) -> maps:get(development_logins, St, false) =:= true;
development_logins(_) -> true.

%% Whether the token is the member's live one: the last line of the
%% hand-over file that names him is "<member> <token>", both whole words,
%% neither empty. A token handed over before his last sign-in is over.
token_issued(Member, Token, #{run := Run}) when is_binary(Member), Member =/= <<>>, is_binary(Token), Token =/= <<>>,
                                                is_list(Run) orelse is_binary(Run) ->
    case [T || [M, T] <- hand_over(Run), M =:= Member] of
        [] -> false;
        Tokens -> lists:last(Tokens) =:= Token
    end;
token_issued(_, _, _) -> false.

hand_over_file(Run) -> filename:join(Run, "channel-tokens").

%% The hand-over file's lines as [member, token].
hand_over(Run) ->
    case file:read_file(hand_over_file(Run)) of
        {ok, Text} -> [binary:split(string:trim(Line), <<" ">>) || Line <- binary:split(Text, <<"\n">>, [global, trim_all])];
        {error, _} -> []
    end.

%% The logged-out member's lines are taken out of the hand-over file,
%% written beside it and renamed over it (owner-only, as the local services
%% write it), so the file holds only live tokens.
end_token(#{user := {member, Member}, run := Run}) when is_list(Run) orelse is_binary(Run) ->
    Lines = hand_over(Run),
    case [L || L = [M | _] <- Lines, M =/= Member] of
        Lines -> ok;
        Kept ->
            File = hand_over_file(Run),
            Temp = iolist_to_binary([File, ".new"]),
            Text = [[lists:join(" ", L), "\n"] || L <- Kept],
            %% Made owner-only before a token is written into it.
            Written = case file:write_file(Temp, <<>>) of
                          ok -> case file:change_mode(Temp, 8#600) of ok -> file:write_file(Temp, Text); E -> E end;
                          E -> E
                      end,
            case Written of
                ok ->
                    case file:rename(Temp, File) of
                        ok -> io:format("TOKEN ended at the logout~n");
                        {error, Why} -> io:format("FAIL ending the token: ~p~n", [Why])
                    end;
                {error, Why} -> io:format("FAIL ending the token: ~p~n", [Why])
            end
    end;
end_token(_) -> ok.
