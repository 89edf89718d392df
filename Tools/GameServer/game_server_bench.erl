%% The loopback server's "bench" mode: the VM's own term codec timed on the benchmark term.
-module(game_server_bench).
-export([bench/2, bench_paced/2]).
%%
%% "bench <n> <out>" times term_to_binary/binary_to_term of the
%% benchmark term and writes it to <out> for the client's side of the run:
%% rounds of <n> calls each, the first a warm-up that is not counted, and the
%% median round's rate printed. "bench <n> <out> paced" runs a round for each
%% line that arrives on standard input and answers it with the round's rates
%% ("ROUND encode_per_s=.. decode_per_s=.."), after "READY" once <out> is
%% written, and reports when the input ends; a caller takes turns with its
%% own rounds, so that a change in the machine's load falls on both.

bench_term() ->
    Row = fun(I) -> {I, "item_" ++ integer_to_list(I), I * 7, -I, {1, 2, 3}, qualified} end,
    {ok, 12345, "player_name", [Row(I) || I <- lists:seq(1, 48)], {"a", "b", 300, 70000}}.

-define(BENCH_ROUNDS, 7).

bench(N, Out) ->
    {Size, Enc, Dec} = bench_calls(N, Out),
    bench_report(Size, [{round_rate(N, Enc), round_rate(N, Dec)} || _ <- lists:seq(1, ?BENCH_ROUNDS)]).

bench_paced(N, Out) ->
    {Size, Enc, Dec} = bench_calls(N, Out),
    io:format("READY~n"),
    bench_report(Size, paced_rounds(N, Enc, Dec, [])).

paced_rounds(N, Enc, Dec, Done) ->
    case io:get_line("") of
        eof -> lists:reverse(Done);
        _ ->
            {E, D} = {round_rate(N, Enc), round_rate(N, Dec)},
            io:format("ROUND encode_per_s=~b decode_per_s=~b~n", [E, D]),
            paced_rounds(N, Enc, Dec, [{E, D} | Done])
    end.

%% Writes the term's binary to Out; its size and the encoding and decoding
%% calls to time.
bench_calls(N, Out) ->
    T = bench_term(),
    B = term_to_binary(T, [{minor_version, 1}]),
    ok = file:write_file(Out, B),
    {byte_size(B),
     fun() -> repeat(N, fun() -> term_to_binary(T, [{minor_version, 1}]) end) end,
     fun() -> repeat(N, fun() -> binary_to_term(B) end) end}.

bench_report(Size, Rounds) ->
    [_Warm | Timed] = Rounds,
    io:format("ERLBENCH size=~b encode_per_s=~b decode_per_s=~b rounds=~b~n",
              [Size, median([E || {E, _} <- Timed]), median([D || {_, D} <- Timed]),
               length(Timed)]),
    halt(0).

round_rate(N, F) ->
    {Us, _} = timer:tc(F),
    round(N * 1.0e6 / max(Us, 1)).

median(Xs) -> lists:nth((length(Xs) + 1) div 2, lists:sort(Xs)).

repeat(0, _) -> ok;
repeat(N, F) -> F(), repeat(N - 1, F).
