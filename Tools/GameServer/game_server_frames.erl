%% The game's wire on the loopback server's side: the protocol literals, the scrambler, the value forms and the frames.
-module(game_server_frames).
-export([literals/1, lit/2, resolve/2, known_names/1, build_key/2, scramble/3, enc_message/2, handshake/4,
         send_message/4, send_outputs/2, serve_decode/2, catch_message/2, safe_pairs/1, now_ms/0]).
%%
%% The literals come from the client's own table (Game/Net/ProtocolLiterals.cs).
%% A client's values are read with the VM's binary_to_term after undoing the
%% client's departures from the standard format; the server's are made with
%% term_to_binary. A frame is read at the edge, here, with its checksum, a
%% bounded inflate and no new atoms; the scripted scenarios
%% (game_server_scenario) and the serve mode's sessions
%% (game_server_connection) read and write their frames through this module.

%% --- the shared table -------------------------------------------------------

literals(File) ->
    {ok, Text} = file:read_file(File),
    {match, Ms} = re:run(Text,
        "public const (string|int) (\\w+) = (?:\"([^\"]*)\"|(-?0x[0-9A-Fa-f]+|-?[0-9]+));",
        [global, {capture, all_but_first, binary}]),
    maps:from_list([literal(M) || M <- Ms]).

literal([<<"string">>, Name, Value | _]) -> {binary_to_atom(Name, utf8), Value};
literal([<<"int">>, Name, _, <<"0x", Hex/binary>>]) -> {binary_to_atom(Name, utf8), binary_to_integer(Hex, 16)};
literal([<<"int">>, Name, _, <<"-0x", Hex/binary>>]) -> {binary_to_atom(Name, utf8), -binary_to_integer(Hex, 16)};
literal([<<"int">>, Name, _, Dec]) -> {binary_to_atom(Name, utf8), binary_to_integer(Dec)}.

%% A literal by its role (a binary stands for itself); a role the table does
%% not hold is an error that names it.
lit(L, Role) when is_atom(Role) ->
    case maps:find(Role, L) of
        {ok, V} -> V;
        error -> error({no_literal, Role})
    end;
lit(_, Bin) when is_binary(Bin) -> Bin.

%% A term with each {'$atom', Role} and {'$lit', Role} in it replaced by the
%% literal as an atom or a string.
resolve(L, {'$atom', Role}) -> binary_to_atom(lit(L, Role), latin1);
resolve(L, {'$lit', Role}) -> binary_to_list(lit(L, Role));
resolve(L, T) when is_tuple(T) -> list_to_tuple([resolve(L, E) || E <- tuple_to_list(T)]);
resolve(L, [H | T]) -> [resolve(L, H) | resolve(L, T)];
resolve(_, X) -> X.

%% The protocol's commands and keys: a request naming any other is refused.
%% A key prefix (a literal named ...KeyPrefix) followed by a number is a key
%% too: the numbered keys of one list, as the line-up's.
known_names(L) ->
    Commands = [V || {K, V} <- maps:to_list(L), is_binary(V), string:find(atom_to_list(K), "Command") =/= nomatch],
    Prefixes = [V || {K, V} <- maps:to_list(L), is_binary(V), lists:suffix("KeyPrefix", atom_to_list(K))],
    #{commands => sets:from_list(Commands), keys => sets:from_list([V || V <- maps:values(L), is_binary(V)]),
      prefixes => Prefixes}.

%% --- scrambler ---------------------------------------------------------------

s32(X) -> <<Y:32/signed>> = <<X:32>>, Y.

step(L, X) ->
    T = s32((X bxor lit(L, 'ScrambleMask')) * lit(L, 'ScrambleMultiplier')),
    Q0 = T div lit(L, 'ScrambleDivisor'),
    <<F:32/float>> = <<(float(Q0)):32/float>>,
    R = s32(T - trunc(F) * lit(L, 'ScrambleModulus')),
    if R < 0 -> s32(R + lit(L, 'ScrambleCorrection')); true -> R end.

build_key(L, Seed) ->
    Addends = [lit(L, list_to_atom("ScrambleAddend" ++ integer_to_list(I))) || I <- lists:seq(0, 7)],
    {Key, _} = lists:mapfoldl(fun(A, Prev) -> W = s32(step(L, Prev) + A), {W, W} end, Seed, Addends),
    Key.

scramble(L, Key, Body) ->
    Next = [step(L, W) || W <- Key],
    KeyBin = << <<W:32/signed>> || W <- Next >>,
    Out = list_to_binary([B bxor binary:at(KeyBin, I rem 32)
                          || {I, B} <- lists:zip(lists:seq(0, byte_size(Body) - 1), binary_to_list(Body))]),
    {Next, Out}.

%% --- client encoding back to the standard format -----------------------------

strip(<<16#68, N, R/binary>>) -> {Es, R2} = strip_n(N, R), {<<16#68, N, Es/binary>>, R2};
strip(<<16#69, N:32, R/binary>>) -> {Es, R2} = strip_n(N, R), {<<16#69, N:32, Es/binary>>, R2};
strip(<<16#6C, N:32, R/binary>>) ->
    {Es, <<16#6A, R2/binary>>} = strip_n(N, R),
    {<<16#6C, N:32, Es/binary, 16#6A>>, R2};
strip(<<16#6A, R/binary>>) -> {<<16#6A>>, R};
strip(<<16#64, Len:16, A:Len/binary, R/binary>>) -> {<<16#64, Len:16, A/binary>>, R};
strip(<<2:16, 16#61, V, R/binary>>) -> {<<16#61, V>>, R};
strip(<<5:16, 16#62, I:4/binary, R/binary>>) -> {<<16#62, I/binary>>, R};
strip(<<Len:16, 16#6B, R/binary>>) ->
    N = Len - 1, <<S:N/binary, R2/binary>> = R, {<<16#6B, N:16, S/binary>>, R2};
strip(<<Len:16, 16#6D, R/binary>>) ->
    N = Len - 1, <<S:N/binary, R2/binary>> = R, {<<16#6D, N:32, S/binary>>, R2}.

strip_n(0, R) -> {<<>>, R};
strip_n(N, R) -> {E, R1} = strip(R), {Es, R2} = strip_n(N - 1, R1), {<<E/binary, Es/binary>>, R2}.

%% --- server encoding ---------------------------------------------------------

%% A value's length is 16 bits: a longer one cannot be sent, and is the
%% caller's error, never a wrapped length.
enc_value(T) ->
    B = term_to_binary(T, [{minor_version, 1}]),
    V = case B of
            <<131, 97, _/binary>> -> binary:part(B, 1, byte_size(B) - 1);
            <<131, 98, _/binary>> -> binary:part(B, 1, byte_size(B) - 1);
            <<131, 107, _/binary>> -> binary:part(B, 1, byte_size(B) - 1);
            _ -> B
        end,
    byte_size(V) =< 16#FFFF orelse error({too_long, io_lib:format("a value of ~b bytes", [byte_size(V)])}),
    <<(byte_size(V)):16, V/binary>>.

enc_message(Cmd, Pairs) ->
    iolist_to_binary([<<(byte_size(Cmd))>>, Cmd |
        [[<<(byte_size(K))>>, K, enc_value(V)] || {K, V} <- Pairs]]).

%% --- the frames ---------------------------------------------------------------

handshake(SendSeed, RecvSeed, Split, St = #{sock := S, lit := L}) ->
    Bytes = <<7, 9, SendSeed:32/signed, RecvSeed:32/signed>>,
    case Split of
        true ->
            <<A:3/binary, B/binary>> = Bytes,
            ok = gen_tcp:send(S, A), timer:sleep(100), ok = gen_tcp:send(S, B);
        false -> ok = gen_tcp:send(S, Bytes)
    end,
    ok = inet:setopts(S, [{packet, 2}]),
    St#{recv_key => build_key(L, SendSeed), send_key => build_key(L, RecvSeed)}.

send_message(Cmd, Pairs, Mode, St = #{sock := S, lit := L, send_key := Key}) ->
    case Mode of
        plain -> send_frame(S, <<1, (enc_message(Cmd, Pairs))/binary>>), St#{last_io => now_ms()};
        normal ->
            {Flag, Body} = enc_frame(Cmd, Pairs),
            {Key2, Out} = scramble(L, Key, Body),
            send_frame(S, <<Flag, Out/binary>>),
            St#{send_key => Key2, last_io => now_ms()}
    end.

%% The frame's flag and body before scrambling; a body past the frame's
%% 16-bit length is an error, as a value past its own is.
enc_frame(Cmd, Pairs) ->
    Msg = enc_message(Cmd, Pairs),
    {Flag, Body} = case byte_size(Msg) < 64 of
                       true -> {16#0D, <<(erlang:adler32(Msg)):32, Msg/binary>>};
                       false -> {16#0B, zlib:compress(Msg)}
                   end,
    byte_size(Body) < 16#FFFF orelse error({too_long, io_lib:format("a frame of ~b bytes", [byte_size(Body) + 1])}),
    {Flag, Body}.

%% A client that has done its own checks may close while a reply or a
%% heartbeat's answer is still on its way (a slow machine runs the two sides
%% apart): a send to a connection the client closed is no fault. What the
%% client sent before it closed is still read by the steps that expect it,
%% and a step that expects more than it sent fails there.
send_frame(S, Frame) ->
    case gen_tcp:send(S, Frame) of
        ok -> ok;
        {error, Gone} when Gone =:= closed; Gone =:= econnreset; Gone =:= epipe -> ok
    end.

send_outputs([], St) -> St;
send_outputs([close | _], St = #{sock := S}) -> gen_tcp:close(S), {closed, St};
send_outputs([Out | Rest], St = #{lit := L, serial := Serial}) ->
    try
        St2 = case Out of
                  {reply, Pairs} -> send_message(lit(L, 'ReplyCommand'), Pairs ++ [{<<>>, Serial}], normal, St);
                  {push, Cmd, Pairs} -> send_message(Cmd, Pairs, normal, St)
              end,
        send_outputs(Rest, St2)
    catch
        error:{badmatch, {error, _}} -> {closed, St};
        %% A reply too long for its frame is refused with the status that
        %% says so, a push too long is left out; the log names either, and
        %% the session goes on (nothing was sent of it).
        error:{too_long, What} ->
            case Out of
                {reply, _} ->
                    io:format("REFUSED a reply: ~s~n", [What]),
                    send_outputs([{reply, [{lit(L, 'CommonReplyKey'), game_server_rules:status(St, too_long)}]} | Rest], St);
                _ ->
                    io:format("REFUSED a push: ~s~n", [What]),
                    send_outputs(Rest, St)
            end
    end.

%% --- reading a client's frame ------------------------------------------------

%% A request inflated beyond this is refused: the client's own requests are
%% a few kilobytes at most.
-define(MAX_REQUEST_BYTES, 1048576).

%% The scrambler's key moves on with every frame, whatever its content, so
%% it is stepped before anything else is read.
serve_decode(<<Flag, Body0/binary>>, St = #{lit := L, recv_key := Key}) ->
    {Key2, Body1} = case Flag band 8 of 8 -> scramble(L, Key, Body0); 0 -> {Key, Body0} end,
    St2 = St#{recv_key => Key2},
    case catch_message(Flag, Body1) of
        {ok, Msg} ->
            try
                <<CL, Cmd:CL/binary, Rest/binary>> = Msg,
                {ok, Cmd, safe_pairs(Rest), St2}
            catch _:Why -> {error, Why, readable_serial(Msg), St2}
            end;
        {error, Why} -> {error, Why, none, St2}
    end;
serve_decode(<<>>, St) -> {error, empty_frame, none, St}.

catch_message(Flag, Body) ->
    try
        case Flag of
            16#0D ->
                <<Sum:32, M/binary>> = Body,
                Sum =:= erlang:adler32(M) orelse error(adler),
                {ok, M};
            16#0B -> {ok, inflate_bounded(Body, ?MAX_REQUEST_BYTES)};
            _ -> error({flag, Flag})
        end
    catch _:Why -> {error, Why}
    end.

%% The serial is a message's last pair, under the empty key, in one of the
%% client's two integer forms: readable from the end whatever came before.
readable_serial(Msg) when byte_size(Msg) >= 5 ->
    case binary:part(Msg, byte_size(Msg) - 5, 5) of
        <<0, 2:16, 16#61, V>> -> V;
        _ when byte_size(Msg) >= 8 ->
            case binary:part(Msg, byte_size(Msg) - 8, 8) of
                <<0, 5:16, 16#62, V:32/signed>> -> V;
                _ -> none
            end;
        _ -> none
    end;
readable_serial(_) -> none.

%% The request's pairs with no new atoms made from outside input.
safe_pairs(<<>>) -> [];
safe_pairs(<<KL, K:KL/binary, R/binary>>) ->
    {Std, R2} = strip(R),
    [{K, binary_to_term(<<131, Std/binary>>, [safe])} | safe_pairs(R2)].

inflate_bounded(Data, Max) ->
    Z = zlib:open(),
    try
        ok = zlib:inflateInit(Z),
        inflate_more(Z, zlib:safeInflate(Z, Data), [], 0, Max)
    after
        zlib:close(Z)
    end.

inflate_more(Z, {Status, Out}, Acc, N0, Max) ->
    N = N0 + iolist_size(Out),
    N =< Max orelse error(request_too_large),
    case Status of
        continue -> inflate_more(Z, zlib:safeInflate(Z, []), [Out | Acc], N, Max);
        finished -> iolist_to_binary(lists:reverse([Out | Acc]))
    end.

%% The clock of the exchanges: a frame sent or read marks the last one
%% (last_io), which a scenario's silence counts from.
now_ms() -> erlang:monotonic_time(millisecond).
