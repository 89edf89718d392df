%% The loopback game server's body: the VM's stop on SIGTERM and the mode its arguments name; game_server.escript starts it.
-module(game_server_main).
-export([main/1]).
%% The handler of the VM's signals while it runs (see stop_on_sigterm/0).
-export([init/1, handle_event/2, handle_call/2, handle_info/2, terminate/2]).

-import(game_server_frames, [enc_message/2, known_names/1, literals/1, lit/2, now_ms/0]).
-import(game_server_loader, [load_serve_modules/0, script_dir/0, serve_tables/0]).
%%
%% The loopback game server for the client's tests and the game's own run.
%% Its modes and the modules that play them:
%%   <literals> <scenario>                   a scripted scenario against one
%%                                            client (game_server_scenario)
%%   serve | develop <literals> <run folder> [<rules>]
%%                                            the game's road served by its rules
%%                                            (game_server_connection; the login's
%%                                            hand-over, game_server_hand_over)
%%   client | load <literals> <port> ...     plain clients of the game's frames
%%                                            against a server (game_server_clients)
%%   bench <n> <out> [paced]                 the VM's term codec timed
%%                                            (game_server_bench)
%%   reply <literals> <command> [Key=Term]   one request answered by the rules
%%   battle <seed> <mission>                 a served battle as text (both here)
%% The frames on the wire are game_server_frames'; the serve modules, the
%% game's tables and a scenario's rules are loaded by game_server_loader;
%% the serve mode's rules, roles and actions are the other game_server_*.erl
%% modules beside this one.
%%
%% "battle <seed> <mission>" prints the serve mode's battle of a new player's
%% team against the mission's opponent with that seed, as text: the
%% fighters, every hit of every round and the result.

%% How long a stop waits for the sessions to finish the requests they
%% are serving; only a session that hangs reaches it.
-define(STOP_MS, 5000).

%% SIGTERM (how the tests and the run command end a server) ends the VM
%% once every session has answered the request it is serving, then at
%% once: the runtime's own stop would take a second more, in each of the
%% tests' many server stops. A record is written before the reply that
%% follows its change (game_server_roles), so no answered change is lost;
%% what a session printed is out before it answered. The other signals
%% keep the runtime's own handling.
stop_on_sigterm() ->
    ok = gen_event:swap_handler(erl_signal_server, {erl_signal_handler, []}, {?MODULE, []}).

init(_) -> {ok, []}.

handle_event(sigterm, State) ->
    spawn(fun stop_serving/0),
    {ok, State};
handle_event(Signal, State) ->
    erl_signal_handler:handle_event(Signal, State).

handle_call(_, State) -> {ok, ok, State}.

handle_info(_, State) -> {ok, State}.

terminate(_, _) -> ok.

%% The listening socket is closed first: a client that comes back while
%% the sessions finish is refused at once, not taken into a server that
%% will never hand it a handshake. Each session is then told to end
%% between two requests; one serving a request ends once it has answered
%% it (the word waits in its mailbox behind the frames that came before it).
stop_serving() ->
    persistent_term:put(game_server_stopping, true),
    case persistent_term:get(game_server_listen, undefined) of
        undefined -> ok;
        Listen -> catch gen_tcp:close(Listen)
    end,
    Sessions = [P || P <- processes(), P =/= self(), is_session(P)],
    Watched = [{P, erlang:monitor(process, P)} || P <- Sessions],
    [P ! stop_serving || P <- Sessions],
    Until = now_ms() + ?STOP_MS,
    [receive {'DOWN', Ref, process, P, _} -> ok after max(0, Until - now_ms()) -> ok end || {P, Ref} <- Watched],
    halt(0).

is_session(P) ->
    case process_info(P, dictionary) of
        {dictionary, D} -> lists:keymember(game_server_session, 1, D);
        _ -> false
    end.

main(Args) ->
    stop_on_sigterm(),
    mode(Args).

mode(["bench", N, Out]) ->
    game_server_bench:bench(list_to_integer(N), Out);
mode(["serve", LiteralsFile, RunDir]) ->
    game_server_connection:serve(literals(LiteralsFile), RunDir, undefined, false);
mode(["serve", LiteralsFile, RunDir, ExtraRules]) ->
    game_server_connection:serve(literals(LiteralsFile), RunDir, ExtraRules, false);
mode(["develop", LiteralsFile, RunDir]) ->
    game_server_connection:serve(literals(LiteralsFile), RunDir, undefined, true);
mode(["develop", LiteralsFile, RunDir, ExtraRules]) ->
    game_server_connection:serve(literals(LiteralsFile), RunDir, ExtraRules, true);
mode(["load", LiteralsFile, Port, N, Requests, RunDir]) ->
    game_server_clients:load_clients(literals(LiteralsFile), list_to_integer(Port), list_to_integer(N),
                                     list_to_integer(Requests), RunDir, purchases);
mode(["load", LiteralsFile, Port, N, Requests, RunDir, "reads"]) ->
    game_server_clients:load_clients(literals(LiteralsFile), list_to_integer(Port), list_to_integer(N),
                                     list_to_integer(Requests), RunDir, reads);
mode(["load", LiteralsFile, Port, N, Requests, RunDir, "cross"]) ->
    game_server_clients:load_clients(literals(LiteralsFile), list_to_integer(Port), list_to_integer(N),
                                     list_to_integer(Requests), RunDir, cross);
mode(["reply", LiteralsFile, CommandRole | Keys]) ->
    reply_once(literals(LiteralsFile), CommandRole, Keys);
mode(["battle", Seed, Mission]) ->
    battle_text(list_to_integer(Seed), list_to_integer(Mission));
mode(["client", LiteralsFile, Port, N, Rounds]) ->
    game_server_clients:plain_clients(literals(LiteralsFile), list_to_integer(Port), list_to_integer(N),
                                      list_to_integer(Rounds));
mode(["bench", N, Out, "paced"]) ->
    game_server_bench:bench_paced(list_to_integer(N), Out);
mode([LiteralsFile, ScenarioFile]) ->
    game_server_scenario:play_file(LiteralsFile, ScenarioFile).

battle_text(Seed, Mission) ->
    load_serve_modules(),
    {_, Config} = game_server_rules:load(script_dir(), undefined),
    St = #{tables => serve_tables(), config => Config},
    io:format("~ts", [game_server_actions:battle_text(maps:get(new_role, Config), Mission, Seed, St)]),
    halt(0).

%% One request answered by the serve mode's own rules for a new player held
%% in memory, printed as "REPLY <hex>" (the reply message as it goes on the
%% wire, before its frame) and "PUSH <hex>" for each push: the replies the
%% client's port tests read, from the same rules the server plays by. Keys
%% are "KeyRole=Term" with Term in Erlang's syntax ("KindKey=2"). Each
%% reply is also printed as "STEP {reply, Pairs}." on one line, the step a
%% scripted scenario answers with (its keys the protocol's own texts).
reply_once(L, CommandRole, Keys) ->
    load_serve_modules(),
    {Rules, Config} = game_server_rules:load(script_dir(), undefined),
    game_server_roles:start_memory(maps:get(new_role, Config, #{})),
    Pairs = [begin
                 [K, T] = string:split(KV, "="),
                 {ok, Tokens, _} = erl_scan:string(T ++ "."),
                 {ok, Term} = erl_parse:parse_term(Tokens),
                 {lit(L, list_to_atom(K)), Term}
             end || KV <- Keys],
    St = #{lit => L, rules => Rules, config => Config, mode => serve, tables => serve_tables(), roles => true,
           known => known_names(L), uid => <<"p1001">>, role => <<"Role">>},
    {Outputs, _} = game_server_rules:answer({lit(L, list_to_atom(CommandRole)), Pairs}, St),
    Hex = fun(B) -> [io_lib:format("~2.16.0B", [X]) || <<X>> <= B] end,
    [case O of
         {reply, P} ->
             io:format("REPLY ~s~n", [Hex(enc_message(lit(L, 'ReplyCommand'), P))]),
             Step = io_lib:format("~tp.", [{reply, P}]),
             io:format("STEP ~ts~n", [re:replace(Step, "\\s*\\n\\s*", " ", [global, unicode, {return, binary}])]);
         {push, Cmd, P} -> io:format("PUSH ~s~n", [Hex(enc_message(Cmd, P))]);
         close -> io:format("CLOSE~n")
     end || O <- Outputs],
    halt(0).
