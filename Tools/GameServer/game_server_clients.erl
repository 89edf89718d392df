%% The loopback server's client modes ("client" and "load"): plain clients of the game's own frames against a server.
-module(game_server_clients).
-export([plain_clients/4, load_clients/6, report_rate/4]).

-import(game_server_frames, [build_key/2, lit/2, scramble/3]).
%%
%% "client <literals> <port> <n> <rounds>" opens n connections to
%% 127.0.0.1:<port> at once and each runs the protocol test chain (a login,
%% then <rounds> times the notice number fed into the notice data request,
%% the purchase sent again while "busy", and the notice update), then prints
%% "PLAIN n=N requests=R us=T per_s=X", or "FAIL <reason>".
%%
%% "load <literals> <port> <n> <requests> <run folder> [reads]" plays a
%% served road's requests against a serve-mode server on that run folder:
%% n sessions at once, each a new member (its token handed over in the run
%% folder's "channel-tokens", as the local services hand one over) whose
%% role it creates, then its share of the requests in turn: the player's
%% record, an inventory, the mail, the missions' state, the chapters' state
%% and a purchase in the shop (with "reads", the army instead of the
%% purchase; with "cross", the first three sessions signed up for the
%% cross fight and its state instead of the purchase); it prints "LOAD sessions=N requests=R p50_us=.. p99_us=..
%% max_us=.. per_s=.. purchases=.. refused=..", each request timed from its
%% send to its reply.

%% --- a load of served requests ---------------------------------------------------

load_clients(L, Port, N, Requests, RunDir, Mix) ->
    Parent = self(),
    Began = erlang:monotonic_time(microsecond),
    Share = Requests div N,
    Pids = [spawn_link(fun() -> Parent ! {load_done, self(), load_client(L, Port, I, Share, RunDir, Mix)} end) || I <- lists:seq(1, N)],
    Results = [receive {load_done, Pid, R} -> R after 170000 -> {fail, timeout} end || Pid <- Pids],
    case [Why || {fail, Why} <- Results] of
        [] ->
            Times = lists:sort(lists:append([T || {T, _} <- Results])),
            Bought = lists:append([B || {_, B} <- Results]),
            Us = erlang:monotonic_time(microsecond) - Began,
            Pick = fun(P) -> lists:nth(max(1, min(length(Times), round(P * length(Times)))), Times) end,
            io:format("LOAD sessions=~b requests=~b p50_us=~b p99_us=~b max_us=~b per_s=~b purchases=~b refused=~b~n",
                      [N, length(Times), Pick(0.5), Pick(0.99), lists:last(Times), round(length(Times) * 1.0e6 / max(Us, 1)),
                       length(Bought), length([x || refused <- Bought])]),
            halt(0);
        [Why | _] -> io:format("FAIL ~p~n", [Why]), halt(1)
    end.

load_client(L, Port, I, Share, RunDir, Kind) ->
    try
        Member = "load" ++ integer_to_list(I) ++ "-" ++ integer_to_list(erlang:unique_integer([positive])),
        Token = binary_to_list(binary:encode_hex(rand:bytes(16))),
        ok = game_server_hand_over:hand_over_token(RunDir, Member, Token),
        {ok, S} = gen_tcp:connect({127, 0, 0, 1}, Port, [binary, {active, false}, {packet, raw}, {nodelay, true}], 15000),
        {ok, <<7, 9, SendSeed:32/signed, RecvSeed:32/signed>>} = gen_tcp:recv(S, 10, 15000),
        ok = inet:setopts(S, [{packet, 2}]),
        C0 = #{lit => L, sock => S, send_key => build_key(L, SendSeed), recv_key => build_key(L, RecvSeed), serial => 0, sent => 0},
        Login = [{'ChannelUserKey', Member}, {'LoginKeyB', 1}, {'ChannelTokenKey', Token}],
        {_, C1} = plain_call(C0, 'LoginCommand', Login),
        {_, C2} = plain_call(C1, 'RoleCommand', [{'RoleNameKey', "Ld" ++ integer_to_list(I)}]),
        {Entered, C3} = plain_call(C2, 'LoginCommand', Login),
        Entered =:= binary_to_atom(lit(L, 'LoginStatus1'), latin1) orelse error({login, Entered}),
        %% The cross mix: the first three sessions sign up for the cross
        %% fight, and every session's last request is the fight's state,
        %% which matches a signed-up role with another.
        {Last, C3b} = case Kind of
                          purchases -> {{'BuyCountCommand', [{'GoodsKey', 2}, {'CountKey', 1}]}, C3};
                          reads -> {{'ArmyListCommand', []}, C3};
                          cross when I =< 3 -> {{'IsfStateCommand', []}, element(2, plain_call(C3, 'IsfAwardCommand', []))};
                          cross -> {{'IsfStateCommand', []}, C3}
                      end,
        Mix = [{'PlayerInfoCommand', []}, {'InventoryCommand', [{'InventoryNameKey', "card_store"}]}, {'MailListCommand', []},
               {'FuBenInfoCommand', [{'KindKey', 1}]}, {'MissionInfoCommand', []}, Last],
        {Timed, _} = lists:mapfoldl(fun(K, C) ->
                                        {Cmd, Pairs} = lists:nth(K rem length(Mix) + 1, Mix),
                                        T0 = erlang:monotonic_time(microsecond),
                                        {Value, C4} = plain_call(C, Cmd, Pairs),
                                        Done = case Cmd of
                                                   'BuyCountCommand' when is_tuple(Value) -> [bought];
                                                   'BuyCountCommand' -> [refused];
                                                   _ -> []
                                               end,
                                        {{erlang:monotonic_time(microsecond) - T0, Done}, C4}
                                    end, C3b, lists:seq(1, Share)),
        gen_tcp:close(S),
        {[T || {T, _} <- Timed], lists:append([D || {_, D} <- Timed])}
    catch Class:Reason -> {fail, {I, Class, Reason}}
    end.

%% --- a plain client of the game's frames --------------------------------------

plain_clients(L, Port, N, Rounds) when N > 0, Rounds >= 0 ->
    Parent = self(),
    Began = erlang:monotonic_time(microsecond),
    Pids = [spawn_link(fun() -> Parent ! {plain_done, self(), plain_client(L, Port, I, Rounds)} end)
            || I <- lists:seq(1, N)],
    process_flag(trap_exit, true),
    Results = [receive
                   {plain_done, Pid, R} -> R;
                   {'EXIT', Pid, Why} when Why =/= normal -> {fail, Why}
               after 170000 -> {fail, timeout}
               end || Pid <- Pids],
    case [Why || {fail, Why} <- Results] of
        [] ->
            report_rate("PLAIN", N, lists:sum(Results), erlang:monotonic_time(microsecond) - Began),
            halt(0);
        [Why | _] ->
            io:format("FAIL ~p~n", [Why]), halt(1)
    end.

%% One connection through the chain; the requests it sent, or {fail, Why}.
plain_client(L, Port, I, Rounds) ->
    try
        {ok, S} = gen_tcp:connect({127, 0, 0, 1}, Port, [binary, {active, false}, {packet, raw}], 15000),
        {ok, <<7, 9, SendSeed:32/signed, RecvSeed:32/signed>>} = gen_tcp:recv(S, 10, 15000),
        ok = inet:setopts(S, [{packet, 2}]),
        C0 = #{lit => L, sock => S, send_key => build_key(L, SendSeed), recv_key => build_key(L, RecvSeed),
               serial => 0, sent => 0},
        {_, C1} = plain_call(C0, 'LoginCommand', [{'AccountKey', "harness" ++ integer_to_list(I)}]),
        C2 = lists:foldl(fun(_, C) -> plain_round(C) end, C1, lists:seq(1, Rounds)),
        gen_tcp:close(S),
        maps:get(sent, C2)
    catch Class:Reason -> {fail, {I, Class, Reason}}
    end.

plain_round(C) ->
    {Value, C1} = plain_call(C, 'NoticeValueCommand', []),
    is_integer(Value) orelse error({notice_value, Value}),
    {_, C2} = plain_call(C1, 'NoticeDataCommand', [{'NoticeIdKey', integer_to_list(Value)}]),
    C3 = plain_status(C2),
    {_, C4} = plain_call(C3, 'NoticeUpdateCommand', []),
    C4.

%% A reply's status as text, whatever form it came in.
text(V) when is_list(V) -> unicode:characters_to_binary(V);
text(V) when is_binary(V) -> V;
text(V) when is_integer(V) -> integer_to_binary(V);
text(_) -> undefined.

%% The purchase is sent again while the server answers "busy".
plain_status(C = #{lit := L}) ->
    {Status, C1} = plain_call(C, 'StaminaBuyCommand', []),
    Text = text(case is_atom(Status) of true -> atom_to_list(Status); false -> Status end),
    case Text of
        <<"busy">> -> plain_status(C1);
        _ ->
            lists:member(Text, [lit(L, 'SuccessStatus'), lit(L, 'SecondSuccessStatus')])
                orelse error({status, Status}),
            C1
    end.

%% Sends a request and waits for the reply of its serial; the reply's common
%% value.
plain_call(C = #{lit := L, sock := S, send_key := Key, serial := Serial0}, CmdRole, Pairs) ->
    Serial = Serial0 + 1,
    Msg = iolist_to_binary([client_field(lit(L, CmdRole)) |
        [[client_field(lit(L, K)), client_value(V)] || {K, V} <- Pairs] ++ [[<<0>>, client_value(Serial)]]]),
    {Flag, Body} = case byte_size(Msg) < 64 of
                       true -> {16#0D, <<(erlang:adler32(Msg)):32, Msg/binary>>};
                       false -> {16#0B, stored_zlib(Msg)}
                   end,
    {Key2, Out} = scramble(L, Key, Body),
    ok = gen_tcp:send(S, <<Flag, Out/binary>>),
    plain_reply(C#{send_key => Key2, serial => Serial, sent => maps:get(sent, C) + 1}).

plain_reply(C = #{lit := L, sock := S, recv_key := Key, serial := Serial}) ->
    {ok, <<Flag, Body0/binary>>} = gen_tcp:recv(S, 0, 15000),
    {Key2, Body} = case Flag band 8 of 8 -> scramble(L, Key, Body0); 0 -> {Key, Body0} end,
    Msg = case Flag of
              16#0D -> <<Sum:32, M/binary>> = Body, Sum =:= erlang:adler32(M) orelse error(adler), M;
              16#0B -> zlib:uncompress(Body);
              1 -> Body;
              _ -> error({flag, Flag})
          end,
    <<CL, Cmd:CL/binary, Rest/binary>> = Msg,
    Pairs = server_pairs(Rest),
    C2 = C#{recv_key => Key2},
    case Cmd =:= lit(L, 'ReplyCommand') andalso lists:keyfind(<<>>, 1, Pairs) of
        {<<>>, Serial} ->
            Common = lit(L, 'CommonReplyKey'),
            {case lists:keyfind(Common, 1, Pairs) of {_, V} -> V; false -> undefined end, C2};
        _ -> plain_reply(C2)                    % a push or another serial's reply
    end.

client_field(B) -> <<(byte_size(B)), B/binary>>.

%% The client's own value forms, the ones strip/1 undoes.
client_value(V) when is_integer(V), V >= 0, V =< 255 -> <<2:16, 16#61, V>>;
client_value(V) when is_integer(V) -> <<5:16, 16#62, V:32/signed>>;
client_value(V) when is_list(V) -> B = list_to_binary(V), <<(byte_size(B) + 1):16, 16#6B, B/binary>>.

server_pairs(<<>>) -> [];
server_pairs(<<KL, K:KL/binary, Len:16, V:Len/binary, R/binary>>) ->
    T = case V of <<131, _/binary>> -> binary_to_term(V); _ -> binary_to_term(<<131, V/binary>>) end,
    [{K, T} | server_pairs(R)].

%% A long message goes as zlib of stored blocks, as the client sends it.
stored_zlib(Msg) ->
    Z = zlib:open(),
    ok = zlib:deflateInit(Z, none),
    Out = iolist_to_binary(zlib:deflate(Z, Msg, finish)),
    ok = zlib:deflateEnd(Z), zlib:close(Z),
    Out.

%% The rate line of n clients at once ("PLAIN ...", and the scenario's
%% "CLIENTS ..."): the requests over the time they took together.
report_rate(Tag, N, Requests, Us) ->
    io:format("~s n=~b requests=~b us=~b per_s=~b~n", [Tag, N, Requests, Us, round(Requests * 1.0e6 / max(Us, 1))]).
