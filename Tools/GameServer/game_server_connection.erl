%% The loopback server's "serve" and "develop" modes: the acceptor, each connection's loop and its frames answered by the rules.
-module(game_server_connection).
-export([serve/4]).

-import(game_server_frames, [handshake/4, known_names/1, lit/2, now_ms/0, send_outputs/2, serve_decode/2]).
-import(game_server_loader, [load_serve_modules/0, script_dir/0, serve_tables/0]).
%%
%% "serve <literals> <run folder> [<rules>]" serves the game's road with no time
%% bound until the VM is stopped: it prints "MODULES <n> compiled <n> cached" (its
%% modules compiled now or taken from the cache folder, NUVRA_GAME_SERVER_CACHE
%% or the user's cache), "RULES <n>" and "PORT <n>", accepts any number of
%% connections, prints "REQUEST <command> <keys>" for each request (never a
%% value) and "SERVED <command> by <file>:<line> <microseconds>", the rule
%% that answered and the time it spent, or "REFUSED <command> <reason>" for a
%% request it refuses (an unknown command or key, a frame that does not
%% decode, a request an action cannot read, or one no rule matches, each
%% answered with a failure status where it has a serial). It answers by the
%% rules beside this script (new_player.terms, then serve_rules.terms, after
%% the <rules> file's own), whose replies are filled from each role's
%% record and whose actions change it; the modules game_server_*.erl beside
%% the script hold the rules' reading, the roles' records, the actions, the
%% configuration tables and the battles. A login, and a login again after a
%% reconnect, is accepted only with a token that the local services issued
%% for that member into the run folder's hand-over file ("channel-tokens",
%% "<member id> <token>" a line); the roles are kept in the run folder's
%% "roles.terms" and "roles/<uid>.terms". It takes at most 512 connections
%% at once (half its descriptors when it may open fewer than 1,024), half
%% of those from one address, closes one that has not logged in 10 s after
%% its accept whatever it sent, and one that sends nothing for 180 s.
%%
%% "develop <literals> <run folder> [<rules>]" serves as "serve" does and
%% also takes the development login (an account and no token), for the
%% tests of the game's development road; never the README's run.

%% A session with no frame for this long is closed: the client's heartbeat
%% comes every 20 s, so only a connection that has gone quiet reaches it.
-define(IDLE_MS, 180000).
%% The most connections served at once; each holds a descriptor, and the
%% records and the log need theirs too.
-define(MAX_CONNECTIONS, 512).
%% How long a send may wait on a client that does not read.
-define(SEND_MS, 30000).
%% How long the acceptor waits after an accept error (descriptors run out,
%% a connection reset before it was taken) before it tries again.
-define(ACCEPT_RETRY_MS, 200).

serve(L, RunDir, ExtraFile, Develop) ->
    {Compiled, Cached} = load_serve_modules(),
    io:format("MODULES ~b compiled ~b cached~n", [Compiled, Cached]),
    ok = filelib:ensure_dir(filename:join(RunDir, "x")),
    {Rules, Config} = game_server_rules:load(script_dir(), ExtraFile),
    Tables = serve_tables(),
    game_server_roles:start(RunDir, maps:get(new_role, Config, #{}),
                            fun(R) -> game_server_actions:renew(R, #{tables => Tables, config => Config}) end),
    %% Replies and their pushes are small writes: sent at once, not held
    %% for the client's acknowledgement. A client that stops reading is
    %% dropped once a send has waited its time, not held for ever.
    {ok, Listen} = gen_tcp:listen(0, [binary, {active, false}, {ip, {127, 0, 0, 1}}, {packet, raw}, {backlog, 128},
                                      {nodelay, true}, {send_timeout, ?SEND_MS}, {send_timeout_close, true}]),
    {ok, Port} = inet:port(Listen),
    persistent_term:put(game_server_listen, Listen),
    io:format("RULES ~b~n", [length(Rules)]),
    io:format("PORT ~b~n", [Port]),
    Cap = connection_cap(),
    %% The rules may set a shorter (or longer) idle time; the default holds
    %% the README's run.
    IdleMs = case maps:get(idle_seconds, Config, ?IDLE_MS div 1000) of
                 Secs when is_integer(Secs), Secs > 0 -> Secs * 1000;
                 _ -> ?IDLE_MS
             end,
    LoginMs = game_server_hand_over:login_ms(Config),
    %% One address may hold at most half the places (fewer as the rules
    %% say), so one peer's flood leaves room for the others.
    Half = max(1, Cap div 2),
    PerAddress = case maps:get(connections_per_address, Config, Half) of
                     N when is_integer(N), N > 0 -> min(N, Half);
                     _ -> Half
                 end,
    io:format("CONNECTIONS at most ~b, ~b from one address, idle ~b s, login within ~b s~n",
              [Cap, PerAddress, IdleMs div 1000, LoginMs div 1000]),
    serve_accept(Listen, #{lit => L, rules => Rules, config => Config, run => RunDir, mode => serve, idle_ms => IdleMs,
                           login_ms => LoginMs,
                           known => known_names(L), tables => Tables, roles => true, development_logins => Develop,
                           acceptor => self()},
                 #{cap => Cap, per_address => PerAddress, sessions => #{}}).

%% At most MAX_CONNECTIONS, and never more than half of the descriptors
%% the VM may open, so a flood of connections leaves the rest for the
%% files the server writes.
connection_cap() ->
    %% One list of facts per poll set, each naming the same limit.
    Fds = try
              case erlang:system_info(check_io) of
                  [Set | _] when is_list(Set) -> proplists:get_value(max_fds, Set);
                  Set -> proplists:get_value(max_fds, Set)
              end
          catch _:_ -> undefined
          end,
    case is_integer(Fds) of
        true -> max(1, min(?MAX_CONNECTIONS, Fds div 2));
        false -> ?MAX_CONNECTIONS
    end.

%% The acceptor keeps the live sessions: each tells it when it ends, before
%% its log line says so, and one that fails is watched. A connection past
%% the cap is closed at once, and an accept error is waited out and tried
%% again, never the server's end.
serve_accept(Listen, Ctx, Count) ->
    Count2 = reap_sessions(Count),
    case gen_tcp:accept(Listen, 1000) of
        {ok, S} ->
            case reap_sessions(Count2) of
                Count3 = #{cap := Cap, sessions := Live} when map_size(Live) >= Cap ->
                    io:format("REFUSED connection: ~b connections already~n", [map_size(Live)]),
                    gen_tcp:close(S),
                    serve_accept(Listen, Ctx, Count3);
                Count3 = #{sessions := Live, per_address := PerAddress} ->
                    Address = case inet:peername(S) of {ok, {A, _}} -> A; _ -> unknown end,
                    case length([A || A <- maps:values(Live), A =:= Address]) of
                        From when From >= PerAddress ->
                            io:format("REFUSED connection: ~b connections from its address already~n", [From]),
                            gen_tcp:close(S),
                            serve_accept(Listen, Ctx, Count3);
                        _ ->
                            {Pid, _} = spawn_monitor(fun() -> receive go -> serve_connection(S, Ctx) end end),
                            case gen_tcp:controlling_process(S, Pid) of
                                ok -> Pid ! go;
                                {error, _} -> exit(Pid, kill), gen_tcp:close(S)
                            end,
                            serve_accept(Listen, Ctx, Count3#{sessions => Live#{Pid => Address}})
                    end
            end;
        {error, timeout} -> serve_accept(Listen, Ctx, Count2);
        {error, closed} ->
            case persistent_term:get(game_server_stopping, false) of
                %% The stop closed it: the stop ends the server.
                true -> receive after infinity -> ok end;
                false -> io:format("FAIL the listening socket closed~n"), halt(1)
            end;
        {error, Reason} ->
            io:format("ACCEPT error ~p, trying again~n", [Reason]),
            timer:sleep(?ACCEPT_RETRY_MS),
            serve_accept(Listen, Ctx, Count2)
    end.

%% The sessions that ended since the last look.
reap_sessions(Count = #{sessions := Live}) ->
    receive
        {session_ended, Pid} -> reap_sessions(Count#{sessions => maps:remove(Pid, Live)});
        {'DOWN', _, process, Pid, _} -> reap_sessions(Count#{sessions => maps:remove(Pid, Live)})
    after 0 -> Count
    end.

%% The session's end, told to the acceptor before the log says it.
session_end(St, Line) ->
    case St of #{acceptor := A} -> A ! {session_ended, self()}; _ -> ok end,
    io:format("~s~n", [Line]).

%% A session reads one frame at a time ({active, once}): a client that sends
%% faster than it reads is held back by its own connection, and the
%% session's mailbox stays open for the role keeper's word that a later
%% login took the role over.
serve_connection(S, Ctx) ->
    put(game_server_session, true),
    io:format("CONNECT~n"),
    SendSeed = rand:uniform(16#7FFFFFFF), RecvSeed = rand:uniform(16#7FFFFFFF),
    try
        LoginBy = game_server_hand_over:login_by(Ctx),
        St = handshake(SendSeed, RecvSeed, false, maps:merge(Ctx, #{sock => S, serial => 0, login_by => LoginBy})),
        serve_loop(St)
    catch Class:Reason ->
        gen_tcp:close(S),
        session_end(Ctx, io_lib:format("DROP ~p:~s", [Class, fault_kind(Reason)]))
    end,
    game_server_roles:left(self()).

serve_loop(St = #{sock := S}) ->
    ok = inet:setopts(S, [{active, once}]),
    serve_wait(St#{idle_at => now_ms() + maps:get(idle_ms, St, ?IDLE_MS)}).

%% A session that sends nothing for the idle time, or has not logged in
%% by its deadline, is closed; what other roles tell it in the meantime
%% does not keep it open.
serve_wait(St0 = #{sock := S, idle_at := IdleAt0}) ->
    {St, IdleAt, Close} = game_server_hand_over:next_deadline(St0, IdleAt0),
    receive
        {tcp, S, Frame} ->
            case serve_frame(Frame, St) of
                {closed, _} -> ok;
                St2 -> serve_loop(St2)
            end;
        {tcp_closed, S} -> session_end(St, "DISCONNECT");
        {tcp_error, S, _} -> gen_tcp:close(S), session_end(St, "DISCONNECT");
        %% Another role's action told this role something (a friend's
        %% share): its pushes, filled here, go out between two replies.
        {deliver, Pushes} ->
            case send_outputs(game_server_rules:pushes(Pushes, [], #{}, St), St) of
                {closed, _} -> session_end(St, "DISCONNECT");
                St2 -> io:format("DELIVERED ~b~n", [length(Pushes)]), serve_wait(St2)
            end;
        %% The server stops (SIGTERM): the connection closes, untold.
        stop_serving -> gen_tcp:close(S);
        taken_over ->
            game_server_hand_over:tell_taken_over(St),
            gen_tcp:close(S),
            session_end(St, "CLOSE taken over")
    after max(0, IdleAt - now_ms()) ->
        gen_tcp:close(S),
        session_end(St, Close)
    end.

%% One frame: decoded at the edge (a frame that does not decode is logged and
%% passed over, the connection goes on), answered, and the answer sent.
serve_frame(<<1>>, St) -> St;
serve_frame(Frame, St) ->
    case serve_decode(Frame, St) of
        {error, Why, none, St2} ->
            refused_frame(Why, Frame),
            St2;
        %% A frame whose serial can be read gets its refusal, so the
        %% client is not left waiting for its time-out.
        {error, Why, Serial, St2} ->
            refused_frame(Why, Frame),
            #{lit := L} = St2,
            Status = game_server_rules:status(St2, bad_request),
            case send_outputs([{reply, [{lit(L, 'CommonReplyKey'), Status}]}], St2#{serial => Serial}) of
                {closed, St3} -> {closed, St3};
                St3 -> St3
            end;
        {ok, Cmd, Pairs0, St2} ->
            case lists:reverse(Pairs0) of
                [{<<>>, Serial} | Rest] when is_integer(Serial) ->
                    Pairs = lists:reverse(Rest),
                    print_request(Cmd, Pairs),
                    Began = erlang:monotonic_time(microsecond),
                    {Outputs, St3} = game_server_rules:answer({Cmd, Pairs}, St2#{serial => Serial}),
                    case send_outputs(Outputs, St3) of
                        {closed, St4} -> session_end(St4, ["CLOSE ", printable(Cmd)]), {closed, St4};
                        St4 ->
                            io:format("SERVED ~s by ~s ~b~n",
                                      [printable(Cmd), maps:get(rule, St4, "-"), erlang:monotonic_time(microsecond) - Began]),
                            St4
                    end;
                _ ->
                    io:format("REFUSED ~s without its serial~n", [printable(Cmd)]),
                    St2
            end
    end.

%% A frame that does not decode is named by its fault's kind and its size:
%% the fault's terms can hold the frame's own bytes (a bad match carries
%% the rest of the message, a token or a name in it).
refused_frame(Why, Frame) ->
    io:format("REFUSED (frame) malformed: ~s, ~b bytes~n", [fault_kind(Why), byte_size(Frame)]).

fault_kind(R) when is_atom(R) -> atom_to_list(R);
fault_kind(R) when is_tuple(R), tuple_size(R) > 0, is_atom(element(1, R)) -> atom_to_list(element(1, R));
fault_kind(_) -> "error".

%% Keys only: values may be tokens or names.
print_request(Cmd, Pairs) ->
    io:format("REQUEST ~s~s~n", [printable(Cmd), [[" ", printable(K)] || {K, _} <- Pairs]]).

%% Outside text in the log, with anything that could break a line replaced.
printable(Text) ->
    [case C of C when C >= 32, C < 127 -> C; _ -> $? end || C <- binary_to_list(iolist_to_binary(Text))].
