%% The serve mode's friends: the friend list, requests, answers, the
%% search and the recommendation, and the shares sent and received.
%% Called by game_server_actions:act/3 under its catch, so a throw here is
%% a refusal as there; a refused action leaves the record as it was.
-module(game_server_friends).
-export([action/3]).

-import(game_server_actions, [atom/2, client/1, currency_pushes/2, friend_records/1, gain_pushes/2, grant/3, level/2, need_int/3, need_text/3, record/1, tell/2, update/2, update_role/2]).

-define(FRIEND_LIMIT, 20).
-define(RECOMMENDED, 10).
%% Shares a player may send a day.
-define(SHARE_LIMIT, 50).

%% --- friends ------------------------------------------------------------------------

%% The friend list with each friend's name and levels as his role has them
%% now, and the count of requests waiting.
action(friend_overview, _, St) ->
    R = record(St),
    {ok, #{limit => ?FRIEND_LIMIT, friends => list_to_tuple(friend_records(maps:get(friends, R, []))),
           requests => length(maps:get(friend_requests, R, []))}, [], St};

%% Ending a friendship takes each from the other's list; a player who is
%% no friend is refused and nothing changes.
action(friend_delete, Pairs, St = #{uid := Own}) ->
    Other = other_player(Pairs, St),
    lists:member(Other, maps:get(friends, record(St), [])) orelse throw({refuse, atom(St, 'FriendStatus2'), "not a friend"}),
    Drop = fun(Gone) -> fun(R) -> {ok, R#{friends => maps:get(friends, R, []) -- [Gone]}} end end,
    update_roles(Other, Drop(Own), Own, Drop(Other)),
    io:format("FRIEND deleted~n"),
    {ok, #{}, [], St};

action(friend_requests, _, St) ->
    {ok, #{requests => friend_records(maps:get(friend_requests, record(St), []))}, [], St};

%% Adding a player by uid (from his player window) asks him, as a request
%% does: nobody becomes another's friend without his answer. A player who
%% has asked this one already is answered by it, and both are friends.
action(friend_add, Pairs, St = #{uid := Own}) ->
    Other = other_player(Pairs, St),
    case lists:member(Other, maps:get(friend_requests, record(St), [])) of
        true ->
            befriend(Own, Other, St),
            io:format("FRIEND added, answering his request~n"),
            {ok, #{}, [], St};
        false ->
            ask(Other, St),
            io:format("FRIEND added as a request~n"),
            {ok, #{}, [], St}
    end;

%% A request waits in the other player's list until he answers it.
action(friend_ask, Pairs, St) ->
    ask(other_player(Pairs, St), St),
    io:format("FRIEND asked~n"),
    {ok, #{}, [], St};

%% Accepting (kind 1) a waiting request makes both friends; refusing
%% (kind 2) deletes it. A request that is not waiting is gone.
action(friend_answer, Pairs, St = #{uid := Own}) ->
    Other = need_text(Pairs, 'UidKey', St),
    Kind = need_int(Pairs, 'KindKey', St),
    lists:member(Other, maps:get(friend_requests, record(St), [])) orelse
        throw({refuse, atom(St, 'FriendStatus7'), "no such request"}),
    Drop = fun() -> update(St, fun(R) -> {ok, R#{friend_requests => maps:get(friend_requests, R, []) -- [Other]}} end) end,
    case Kind of
        1 ->
            case game_server_roles:exists(Other) of
                true -> ok;
                false -> Drop(), throw({refuse, atom(St, 'FriendStatus2'), "no such player"})
            end,
            befriend(Own, Other, St),
            Drop(),
            io:format("FRIEND accepted~n");
        2 ->
            Drop(),
            io:format("FRIEND request deleted~n");
        _ -> throw({bad, 'KindKey'})
    end,
    {ok, #{}, [], St};

%% A search by uid (kind 0) or by a part of the name (kind 1, either case)
%% among the server's other roles; none found answers the search's "none"
%% status.
action(friend_search, Pairs, St = #{uid := Own}) ->
    Kind = need_int(Pairs, 'KindKey', St),
    Text = need_text(Pairs, 'SearchKey', St),
    Others = [U || U <- game_server_roles:uids(), U =/= Own],
    Found = case Kind of
                0 -> [U || U <- Others, U =:= Text];
                1 -> Part = string:lowercase(Text),
                     [U || U <- Others, Part =/= <<>>,
                           string:find(string:lowercase(maps:get(name, game_server_roles:record(U), <<>>)), Part) =/= nomatch];
                _ -> throw({bad, 'KindKey'})
            end,
    Found =/= [] orelse throw({refuse, atom(St, 'FriendStatus11'), "no player found"}),
    {ok, #{found => friend_records(lists:sublist(Found, ?FRIEND_LIMIT))}, [], St};

%% The players offered: the server's other roles that are not yet friends.
action(friend_recommend, _, St = #{uid := Own}) ->
    Friends = maps:get(friends, record(St), []),
    Offered = [U || U <- game_server_roles:uids(), U =/= Own, not lists:member(U, Friends)],
    {ok, #{found => friend_records(lists:sublist(Offered, ?RECOMMENDED))}, [], St};

%% --- friend sharing --------------------------------------------------------------------

%% The shares received (who shared, with the share's line), the friends
%% the player can still send to today (uid, line, level, VIP level) and the
%% shares sent today; the lines are game_server_share_lines'.
action(share_list, _, St = #{tables := T}) ->
    R = record(St),
    Received = [{client(U), game_server_share_lines:received(U, R, T)} || U <- maps:get(shares_in, R, [])],
    Sendable = [begin
                    F = game_server_roles:record(U),
                    {client(U), game_server_share_lines:sendable(U, T), integer_to_list(level(F, {player, T})),
                     integer_to_list(level(F, {vip, T}))}
                end || U <- share_targets(R)],
    {ok, #{list => [list_to_tuple(Received), list_to_tuple(Sendable), length(maps:get(shares_sent, R, []))]}, [], St};

%% Receiving every share: each gives the share's prop; the reply is
%% [prop, count], count 0 when there was nothing to receive.
action(share_receive_all, _, St = #{config := C}) ->
    {Sid, Each} = maps:get(friend_share_gift, C, {71001, 1}),
    {Gains, N, R2} = update(St, fun(R) ->
        N = length(maps:get(shares_in, R, [])) * Each,
        {G, R1} = grant([{3, Sid, N} || N > 0], R#{shares_in => []}, St),
        {{G, N, R1}, R1}
    end),
    io:format("SHARE received ~b~n", [N]),
    {ok, #{claimed => [Sid, N]}, gain_pushes(Gains, R2), St};

%% Sending a share to every friend not sent to today, up to the day's
%% limit: each share waits in the friend's received list and gives the
%% sender money, and every tenth share of the day the share's prop. The
%% reply is [prop, prop count, shares sent, money].
action(share_send_all, _, St = #{uid := Own, config := C, tables := T}) ->
    {Sid, _} = maps:get(friend_share_gift, C, {71001, 1}),
    Money = maps:get(friend_share_money, C, 100),
    R0 = record(St),
    Sent0 = length(maps:get(shares_sent, R0, [])),
    Targets = lists:sublist(share_targets(R0), max(0, ?SHARE_LIMIT - Sent0)),
    Targets =/= [] orelse throw({refuse, "nothing_to_send", "nobody to send a share to today"}),
    At = game_server_share_lines:sent_at(),
    [update_role(U, fun(F) ->
        In = maps:get(shares_in, F, []),
        case lists:member(Own, In) of
            true -> {ok};
            false -> {ok, F#{shares_in => In ++ [Own], share_times => (maps:get(share_times, F, #{}))#{Own => At}}}
        end
     end) || U <- Targets],
    N = length(Targets),
    Props = (Sent0 + N) div 10 - Sent0 div 10,
    {Gains, R2} = update(St, fun(R) ->
        {G, R1} = grant([{1, 0, N * Money}] ++ [{3, Sid, Props} || Props > 0],
                        R#{shares_sent => maps:get(shares_sent, R, []) ++ Targets}, St),
        {{G, R1}, R1}
    end),
    %% Each friend playing now sees the share among those received.
    [tell(U, [{push, 'FriendSharePush', [{'KindKey', {'$atom', 'ShareKind1'}},
                                         {'DataKey', {{client(Own), game_server_share_lines:received(Own, game_server_roles:record(U), T)}}}]}])
     || U <- Targets],
    io:format("SHARE sent ~b~n", [N]),
    {ok, #{sent => [Sid, Props, N, N * Money]}, currency_pushes([money], R2) ++ gain_pushes([G || G = {item, _, _} <- Gains], R2), St}.

%% --- helpers -----------------------------------------------------------------

%% A request of this role's to the other: it waits in his list (and his
%% session is told) until he answers it.
ask(Other, St = #{uid := Own}) ->
    R = record(St),
    lists:member(Other, maps:get(friends, R, [])) andalso throw({refuse, atom(St, 'FriendStatus1'), "already friends"}),
    length(maps:get(friends, R, [])) < ?FRIEND_LIMIT orelse throw({refuse, atom(St, 'FriendStatus5'), "the friend list is full"}),
    update_role(Other, fun(O) ->
        length(maps:get(friends, O, [])) < ?FRIEND_LIMIT orelse throw({refuse, atom(St, 'FriendStatus6'), "the other's friend list is full"}),
        Asked = maps:get(friend_requests, O, []),
        lists:member(Own, Asked) andalso throw({refuse, atom(St, 'FriendStatus3'), "asked before"}),
        {ok, O#{friend_requests => Asked ++ [Own]}}
    end),
    tell(Other, [friend_push('FriendRequestKind', Own)]).

%% The friends a share can go to today: those not sent one yet.
share_targets(R) -> [U || U <- maps:get(friends, R, []), not lists:member(U, maps:get(shares_sent, R, []))].

%% The uid of another player of this server the request names.
other_player(Pairs, St = #{uid := Own}) ->
    Other = need_text(Pairs, 'UidKey', St),
    Other =:= Own andalso throw({refuse, atom(St, 'FriendStatus4'), "the player's own uid"}),
    game_server_roles:exists(Other) orelse throw({refuse, atom(St, 'FriendStatus2'), "no such player"}),
    Other;
other_player(_, St) -> throw({refuse, atom(St, 'LoginStatus9'), "no role"}).

%% Both players become each other's friends; a full list on either side
%% refuses it, and a request either had from the other is answered by it.
befriend(Own, Other, St) ->
    Mine = record(St),
    lists:member(Other, maps:get(friends, Mine, [])) andalso throw({refuse, atom(St, 'FriendStatus1'), "already friends"}),
    length(maps:get(friends, Mine, [])) < ?FRIEND_LIMIT orelse throw({refuse, atom(St, 'FriendStatus5'), "the friend list is full"}),
    Join = fun(New, Full) -> fun(R) ->
        Friends = maps:get(friends, R, []),
        length(Friends) < ?FRIEND_LIMIT orelse throw(Full),
        {ok, R#{friends => (Friends -- [New]) ++ [New], friend_requests => maps:get(friend_requests, R, []) -- [New]}}
    end end,
    update_roles(Other, Join(Own, {refuse, atom(St, 'FriendStatus6'), "the other's friend list is full"}),
                 Own, Join(Other, {refuse, atom(St, 'FriendStatus5'), "the friend list is full"})),
    tell(Other, [friend_push('FriendAddedKind', Own)]).

%% The friend push of a kind about the player Uid, as his friend record.
friend_push(Kind, Uid) ->
    {push, 'FriendPush', [{'KindKey', {'$atom', Kind}}, {'DataKey', list_to_tuple(friend_records([Uid]))}]}.

%% Two roles changed as one: both records written, or neither.
update_roles(A, FunA, B, FunB) ->
    case game_server_roles:update_two(A, FunA, B, FunB) of
        {error, {throw, Thrown}} -> throw(Thrown);
        {error, Why} -> throw({refuse, refused, io_lib:format("the records could not be changed: ~p", [Why])});
        Result -> Result
    end.
