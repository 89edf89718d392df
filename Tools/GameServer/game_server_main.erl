%% -*- erlang -*-
%% The loopback game server's body; game_server.escript starts it.
-module(game_server_main).
-export([main/1]).
%% The handler of the VM's signals while it runs (see stop_on_sigterm/0).
-export([init/1, handle_event/2, handle_call/2, handle_info/2, terminate/2]).
%%
%% Loopback game server for the client's tests. It reads the protocol
%% literals from the client's own table (Game/Net/ProtocolLiterals.cs), listens
%% on 127.0.0.1 port 0, prints "PORT <n>", sends the handshake, and plays a
%% scenario of steps read with file:consult:
%%   {handshake, SendSeed, ReceiveSeed}      client send seed, client receive seed
%%   {handshake_split, SendSeed, ReceiveSeed} the same in two writes
%%   {expect, CommandRole, [{KeyRole, Term}]}  next client frame must be this
%%   {expect_within, Ms, CommandRole, [{KeyRole, Term}]}  expect, waiting up to
%%                                            Ms (at least 120 s) and passing over
%%                                            heartbeat frames
%%                                            (a client busy with a long scene)
%%   {expect_exact, CommandRole, [{KeyRole, Term}]}  the same, and the request
%%                                            carries these keys only, in order
%%   {request, CommandRole, [Term]}           expect_exact with the command's
%%                                            keys from request_keys()
%%   {reply, [{KeyRole, Term}]}               reply to the last expected request
%%   {expect_signal, CommandRole}             the next client frame must be this
%%                                            command; it gets no reply and the
%%                                            request before it stays the one a
%%                                            reply answers (a client's sign that
%%                                            it has seen what it waits for)
%%   {reply_plain, [{KeyRole, Term}]}         the same with flag 01
%%   {push, CommandRole, [{KeyRole, Term}]}
%%   {delay, Ms} | close | expect_closed
%%   {expect_silence, Ms}                    no client frame may come within Ms
%%                                            of the last exchange (the server's
%%                                            last send, or the last frame it
%%                                            read); a close is silence too, and
%%                                            a frame read once that time is past
%%                                            is left to the next step
%%   A heartbeat ping met by the expect, silence and close steps is answered
%%   and passed over.
%%   {time_bound, Ms}                        as the very first step: the whole run's
%%                                            bound instead of 570 s (at most 600 s)
%%   {frame_timeout, Ms}                     next (or first): how long an expect step
%%                                            waits for its frame instead of 120 s
%%                                            (never less: a shorter one is raised)
%%   {accept_timeout, Ms}                    as the first step: how long the first
%%                                            connection may take (a client that
%%                                            starts up first)
%%   accept                                  closes this connection and waits for
%%                                            the client's next one (a handshake
%%                                            step follows)
%%   {clients, N, Steps}                     this connection and N - 1 more, each
%%                                            playing Steps on its own at the same
%%                                            time; every one must pass
%%                                            (then it prints
%%                                            "CLIENTS n=N requests=R us=T per_s=X", the
%%                                            requests the Steps expect over the time
%%                                            from the step's start to the last one done)
%%   {repeat, K, Steps}                      plays Steps K times over
%%   served                                  answers the request the last expect
%%                                            step took as the serve mode's rules
%%                                            answer it for a new player held in
%%                                            memory (the reply and its pushes);
%%                                            the role keeps what its served
%%                                            requests change for the whole run
%%   {served_role, Fields}                   the player's own role for the
%%                                            served and serve steps after it: a new
%%                                            player's record with these fields
%%                                            changed; before the first served
%%                                            step
%%   {served_roles, [Fields]}                other roles beside the player's,
%%                                            each a new player's record with
%%                                            these fields changed (uids p1002
%%                                            on), for the served steps and
%%                                            the serve step after it; before
%%                                            the first of them
%% Roles are the names of the table's entries; in terms, {'$atom', Role} and
%% {'$lit', Role} stand for the literal as an atom or a string. Client values
%% are checked with the VM's binary_to_term after undoing the client's
%% departures from the standard format; replies are made with term_to_binary.
%% It prints "OK" or "FAIL <reason>" and always exits within a bounded time.
%%
%%   {serve, Rules, UntilRole}               answers each request by the first rule
%%                                            of Rules that matches (see below) until
%%                                            a request of UntilRole has been
%%                                            answered, then prints "ORDER" and the
%%                                            commands in the order they came;
%%                                            the atom serve_rules among Rules
%%                                            stands for the serve mode's rules,
%%                                            and {new_role_with, Map} changes
%%                                            fields of the role it serves
%%
%% "serve <literals> <run folder> [<rules>]" instead serves the game's road with no time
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
%% The scripted {serve, Rules, UntilRole} step answers by the same rules
%% from a role kept in memory, and acknowledges ("ACK <command>") a request
%% no rule matches.
%%
%% "client <literals> <port> <n> <rounds>" is a plain client of the game's
%% own frames instead: it opens n connections to 127.0.0.1:<port> at once
%% and each runs the protocol test chain (a login, then <rounds> times the
%% notice number fed into the notice data request, the purchase sent again
%% while "busy", and the notice update), then prints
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
%%
%% "battle <seed> <mission>" prints the serve mode's battle of a new player's
%% team against the mission's opponent with that seed, as text: the
%% fighters, every hit of every round and the result.
%%
%% "bench <n> <out>" instead times term_to_binary/binary_to_term of the
%% benchmark term and writes it to <out> for the client's side of the run:
%% rounds of <n> calls each, the first a warm-up that is not counted, and the
%% median round's rate printed. "bench <n> <out> paced" runs a round for each
%% line that arrives on standard input and answers it with the round's rates
%% ("ROUND encode_per_s=.. decode_per_s=.."), after "READY" once <out> is
%% written, and reports when the input ends; a caller takes turns with its
%% own rounds, so that a change in the machine's load falls on both.

%% The run's bound guards against a hang only: a loaded machine takes its
%% time, and the runner's own limit (600 s) comes after it.
-define(BOUND_MS, 570000).
%% How long an expect step waits for its frame: a client loading a scene on
%% a loaded machine may take many seconds between two requests; only a
%% client that hangs reaches it.
-define(RECV_MS, 120000).

%% A session with no frame for this long is closed: the client's heartbeat
%% comes every 20 s, so only a connection that has gone quiet reaches it.
-define(IDLE_MS, 180000).
%% A connection that has not logged in this long after it was accepted is
%% closed: the game logs in as soon as its connection stands.
-define(LOGIN_MS, 10000).
%% The most connections served at once; each holds a descriptor, and the
%% records and the log need theirs too.
-define(MAX_CONNECTIONS, 512).
%% How long a send may wait on a client that does not read.
-define(SEND_MS, 30000).
%% How long the acceptor waits after an accept error (descriptors run out,
%% a connection reset before it was taken) before it tries again.
-define(ACCEPT_RETRY_MS, 200).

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

%% A scenario's own frame wait only ever lengthens the one above: a wait
%% that a loaded machine could outlast would make its verdict the machine's.
frame_wait(Ms) when is_integer(Ms), Ms > ?RECV_MS -> Ms;
frame_wait(_) -> ?RECV_MS.

main(Args) ->
    stop_on_sigterm(),
    mode(Args).

mode(["bench", N, Out]) ->
    bench(list_to_integer(N), Out);
mode(["serve", LiteralsFile, RunDir]) ->
    serve(literals(LiteralsFile), RunDir, undefined, false);
mode(["serve", LiteralsFile, RunDir, ExtraRules]) ->
    serve(literals(LiteralsFile), RunDir, ExtraRules, false);
mode(["develop", LiteralsFile, RunDir]) ->
    serve(literals(LiteralsFile), RunDir, undefined, true);
mode(["develop", LiteralsFile, RunDir, ExtraRules]) ->
    serve(literals(LiteralsFile), RunDir, ExtraRules, true);
mode(["load", LiteralsFile, Port, N, Requests, RunDir]) ->
    load_clients(literals(LiteralsFile), list_to_integer(Port), list_to_integer(N), list_to_integer(Requests), RunDir, purchases);
mode(["load", LiteralsFile, Port, N, Requests, RunDir, "reads"]) ->
    load_clients(literals(LiteralsFile), list_to_integer(Port), list_to_integer(N), list_to_integer(Requests), RunDir, reads);
mode(["load", LiteralsFile, Port, N, Requests, RunDir, "cross"]) ->
    load_clients(literals(LiteralsFile), list_to_integer(Port), list_to_integer(N), list_to_integer(Requests), RunDir, cross);
mode(["reply", LiteralsFile, CommandRole | Keys]) ->
    reply_once(literals(LiteralsFile), CommandRole, Keys);
mode(["battle", Seed, Mission]) ->
    battle_text(list_to_integer(Seed), list_to_integer(Mission));
mode(["client", LiteralsFile, Port, N, Rounds]) ->
    plain_clients(literals(LiteralsFile), list_to_integer(Port), list_to_integer(N), list_to_integer(Rounds));
mode(["bench", N, Out, "paced"]) ->
    bench_paced(list_to_integer(N), Out);
mode([LiteralsFile, ScenarioFile]) ->
    register(bound, spawn(fun() -> bound(?BOUND_MS) end)),
    try run(literals(LiteralsFile), ScenarioFile) of
        ok -> io:format("OK~n"), halt(0)
    catch
        Class:Reason:Stack ->
            Text = io_lib:format("~p:~p ~p~s", [Class, Reason, Stack, at_step()]),
            io:format("FAIL ~s~n", [re:replace(Text, "\\s*\\n\\s*", " ", [global, {return, list}])]),
            halt(1)
    end.

at_step() ->
    case get(step) of
        {N, Step} -> io_lib:format(" at step ~b: ~0p", [N, Step]);
        _ -> ""
    end.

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

lit(L, Role) when is_atom(Role) -> maps:get(Role, L);
lit(_, Bin) when is_binary(Bin) -> Bin.

resolve(L, {'$atom', Role}) -> binary_to_atom(lit(L, Role), latin1);
resolve(L, {'$lit', Role}) -> binary_to_list(lit(L, Role));
resolve(L, T) when is_tuple(T) -> list_to_tuple([resolve(L, E) || E <- tuple_to_list(T)]);
resolve(L, [H | T]) -> [resolve(L, H) | resolve(L, T)];
resolve(_, X) -> X.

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

%% --- the commands' request keys ---------------------------------------------
%% Each command's keys in the order its request carries them; a command that
%% is not listed carries no key. {request, CommandRole, Values} checks the
%% next client frame against this table.

request_keys() ->
    Id = ['GuildIdKey'], Shop = ['ShopKey'], Materials = ['MainCardKey', 'MaterialsKey'],
    #{'FuBenInfoCommand' => ['KindKey'],
      'MissionStartCommand' => ['MissionKey', 'IntKey', 'StepKey'], 'ActivityFightCommand' => ['MissionKey', 'IntKey', 'StepKey'],
      'MissionStartSilentCommand' => ['MissionKey', 'IntKey', 'StepKey'],
      'MissionDetailCommand' => ['MissionKey'],
      'MissionTeamChangeCommand' => ['UidListKey'],
      'MissionTeamSwapCommand' => ['UidListKey'],
      'ChallengeTimesBuyCommand' => ['ChallengeKindKey', 'UsedKey'],
      'TimedRecordCommand' => ['MissionIdKey'],
      'GuildSearchCommand' => ['GuildQueryKey'],
      'GuildInvitationAnswerCommand' => Id, 'GuildInvitationDropCommand' => Id,
      'GuildApplyCommand' => Id, 'GuildIdCommand' => Id,
      'GuildApplyCancelCommand' => Id,
      'GuildCreateCommand' => ['GuildPriceKey', 'GuildNameKey'],
      'GuildInviteCommand' => ['GuildPlayerKey'],
      'GuildDevelopCommand' => ['GuildDevelopKey'],
      'GuildNoticeCommand' => ['GuildNoticeKey'],
      'GuildPendingAnswerCommand' => ['GuildEntryKey'], 'GuildPendingAcceptCommand' => ['GuildEntryKey'],
      'GuildMemberDemoteCommand' => ['GuildMemberKeyA'], 'GuildMemberDemote2Command' => ['GuildMemberKeyC'],
      'GuildAppointElderCommand' => ['GuildMemberKeyA'], 'GuildTransferLeaderCommand' => ['GuildMemberKeyB'],
      'GuildAppointViceCommand' => ['GuildMemberKeyC'],
      'GuildExchangeCommand' => ['IdKey', 'GuildCountKey'],
      'GuildBuildUpgradeCommand' => ['GuildBuildingKey'], 'GuildBuildUpCommand' => ['GuildBuildingKey'],
      'GuildAllotCommand' => ['GuildAllotKey', 'GuildCountKey'],
      'GuildIntCommand' => ['IntKey'],
      'GuildKickCommand' => ['GuildKickKey'],
      'GuildBuildOrderCommand' => ['GuildOrderKeyA', 'GuildOrderKeyB'],
      'GuildDeclarationCommand' => ['GuildDeclarationKey'],
      'GuildDonateCommand' => ['GuildDonationKey'],
      'BuyCountCommand' => ['GoodsKey', 'CountKey'],
      'RefreshShopBuyCommand' => ['ShopKey', 'CountKey', 'GoodsKey'],
      'RefreshShopInfoCommand' => Shop, 'RefreshShopCommand' => Shop, 'RefreshCountCommand' => Shop,
      'ItemSellCommand' => ['SellListKey'], 'ItemResolveCommand' => ['ResolveListKey'],
      'EquipRemakeClaimCommand' => ['RemakeOfferKey'], 'EquipRemakeCommand' => ['RemakeOfferKey', 'CountKey'],
      'IntensifyCardCommand' => Materials, 'IntensifyGuidedCommand' => Materials, 'CardFeedCommand' => Materials,
      'CardInheritCommand' => ['MainCardKey', 'InheritSourceKey', 'InheritEquipKey', 'InheritSurmountKey'],
      'CardSurmountCommand' => ['SurmountKey', 'SurmountOtherKey', 'SurmountMaterialKindKey'],
      'IntensifyPlainCommand' => ['SummonKey', 'MaterialsKey'],
      'IntensifyCountCommand' => Materials ++ ['IndexKey', 'IntensifyThirdKey', 'IntensifySecondKey'],
      'EquipIntensifyCommand' => ['UpgradeResultKey', 'SurmountOtherKey'],
      'CardEquipSetCommand' => ['CardEquipKey'],
      'CardEquipChangeCommand' => ['SurmountKey', 'EquipChangeKey', 'EquipSlotKey', 'EquipValueKey'],
      'EquipCheckCommand' => ['EquipSlotKey'],
      'SurmountFirstCommand' => ['SurmountKey'], 'SurmountSecondCommand' => ['SurmountKey'],
      'SurmountThirdCommand' => ['UpgradeResultKey', 'SurmountOtherKey', 'IndexKey'],
      'ArmyInfoCommand' => ['ArmyKey'],
      'TeamEditCommand' => ['TeamEditKeyA', 'TeamEditKeyB'],
      'ArmySendCommand' => ['ValueKey', 'ArmyNoteKey', 'ArmyCardsKey', 'ArmySubstitutesKey'],
      'BeastHallowsLevelCommand' => ['LevelKey'],
      'BeastSummonCommand' => ['SummonKey'], 'BeastSummonCountCommand' => ['IdKey'],
      'CardTrainingTimeCommand' => ['TrainingKeyA', 'TrainingKeyB', 'TrainingModeKey', 'TrainingSlotKey'],
      'UsePropCommand' => ['IdKey', 'CountKey'],
      'StarSoulObtainCommand1' => ['KindKey'], 'StarSoulObtainCommand2' => ['KindKey'],
      'StarSoulCollectCommand1' => ['StarSoulSelectionKey'], 'TaskClaimCommand' => ['IdKey'],
      'SweepStartCommand' => ['SweepMissionKey', 'SweepValueBKey', 'SweepValueDKey', 'SweepRepeatsKey', 'SweepValueEKey'],
      'SweepControlCommand' => ['SweepControlKey'],
      'ItemControlCommandA' => ['ItemValueKey'], 'ItemControlCommandB' => ['ItemValueKey'],
      'IdNumberCommand' => ['IdKey'], 'VipGiftCommand' => ['LevelKey'],
      'ArenaAuditionConfirmCommand' => ['IdKey'], 'ArenaAuditionPickCommand' => ['ValueKey'],
      'ExchangeCommand' => ['IdKey', 'CountKey'], 'ExchangeExtraCommand' => ['IdKey', 'ValueKey', 'CountKey'],
      'MailReadCommand' => ['IdKey'], 'MailDeleteCommand' => ['IdKey'], 'MailTakeCommand' => ['IdKey'],
      'FriendAddCommand' => ['UidKey'], 'FriendAskCommand' => ['UidKey'], 'FriendAnswerCommand' => ['UidKey', 'KindKey'],
      'FriendSearchCommand' => ['KindKey', 'SearchKey'],
      'GiftBoxOpenCommand' => ['UidKey'], 'AstrolabeLightCommand' => ['MissionIdKey'],
      'TimeActivityStateCommand' => ['IdKey'], 'TimeActivityAwardCommand' => ['IdKey'],
      'TimeActivityChoiceCommand' => ['IdKey', 'ChoiceKey'],
      'LadderSlotRefreshCommand' => ['LadderSlotKey'], 'PlatformFriendCommand' => ['PlatformFriendKey'],
      'BulletinOneCommand' => ['IdKey'], 'BulletinReadCommand' => ['IdKey'], 'PlatformReportCommand' => ['ChannelAccountIdKey', 'ChannelAccountNameKey'],
      'NoticeDataCommand' => ['NoticeIdKey'], 'NoticeListCommand' => ['NoticeListKey'],
      'CardViewCommand' => ['CardUidKey', 'PlayerKey'],
      'ArenaTallyAwardTakeCommand' => ['ArenaKey'], 'ArenaScoreAwardTakeCommand' => ['IdKey'],
      'ArenaGuessUsersCommand' => ['ArenaKey', 'ValueKey'], 'ArenaGuessBetCommand' => ['ArenaKey', 'ValueKey', 'ArenaBetKey'],
      'ArenaRankMoneyCommand' => ['RankingKey', 'ValueKey'], 'ArenaReplayInfoCommand' => ['ArenaKey', 'ValueKey'],
      'ArenaReplayPlayCommand' => ['ArenaKey', 'ArenaReplayFirstKey', 'ArenaReplaySecondKey'],
      'IsfEntryCommand' => ['IsfAccountKey', 'IsfServerKey'], 'IsfAwardCommand' => ['IsfAccountKey', 'IsfServerKey'],
      'IsfRankCommand' => ['IsfRankKey'],
      'InviteCodeUseCommand' => ['InviteCodeKey'], 'InviteAwardClaimCommand' => ['InviteAwardKey'], 'InviteSendCommand' => ['InviteSendKey'],
      'RealmInfoCommand' => ['RealmIdKey'], 'RealmOpenCommand' => ['RealmIdKey', 'RealmPaymentKey'],
      'RealmFightPointCommand' => ['RealmIdKey', 'RealmTargetKey', 'RealmSecondKey'], 'RealmRankCommand' => ['RealmIdKey', 'RealmSecondKey'],
      'ExpeditionBuyCommand' => ['KindKey'],
      'MineTeamSendCommand' => ['MineIdKey', 'MineIdListKey', 'MineTeamIntKey', 'MineTeamNameKey'], 'MineRecallCommand' => ['MineIdKey'],
      'MineJoinCommand' => ['MineIdKey'], 'MineSearchCommand' => ['MineIdKey'], 'MineSearchListCommand' => ['MineSecondKey', 'KindKey'],
      'MineSearchTextCommand' => ['MineSearchWordKey'], 'MineRefreshCommand' => ['MineSecondKey'], 'MineLogAwardCommand' => ['MineSecondKey'],
      'MineTeamCreateCommand' => ['KindKey', 'MineIdListKey', 'MineTeamIntKey', 'MineTeamNameKey'], 'MineTeamListCommand' => ['MineSecondKey', 'IdKey'],
      'StarSoulFeedCommand' => ['StarSoulIdKey', 'StarSoulExpKey'], 'StarSoulEquipCommand' => ['StarSoulCardKey', 'StarSoulSlotKey', 'StarSoulIdKey'],
      'StarSoulUnequipCommand' => ['StarSoulCardKey', 'StarSoulSlotKey'], 'StarSoulResolveCommand' => ['StarSoulIdKey'],
      'StarSoulMarksCommand' => ['StarSoulMarkKey'],
      'LevelupClaimCommand' => ['LevelupClaimKey'], 'ChapterAwardListCommand' => ['ChapterKey'], 'ChapterAwardClaimCommand' => ['NoticeAwardKey'],
      'ActivityAwardCommand' => ['ActivityKindKey', 'ActivityAwardValueKey'], 'ActivityItemAwardCommand' => ['ActivityKindKey', 'ActivityItemValueKey'],
      'ActivityValueCommand' => ['ActivityKindKey'],
      'FunctionOpenCommandA' => ['ActivityKindKey'], 'FunctionOpenCommandB' => ['ActivityKindKey'],
      'OnlineAwardClaimCommand' => ['NoticeIdKey'], 'LevelRewardBuyCommand' => ['GoodsKey', 'CountKey'],
      'GuildBriefCommand' => ['GuildIdKey'], 'NoticeCountCommand' => ['CountKey'],
      'PvpFightCommand' => ['PvpModeKey', 'KindKey', 'PvpStageKey', 'LadderOpponentKey'],
      'HeroRoadStartCommand' => ['IdKey', 'ValueKey'], 'TextPairCommand' => ['TextPairKeyA', 'TextPairKeyB', 'MijingEventName', 'TextPairKeyD'],
      'CardBookCommand' => ['CardBookKeyA', 'CardBookKeyB', 'IdKey'],
      'TimeActivityClaimAwardCommand' => ['TimeActivityAwardKey'], 'TimeActivityClaimIdCommand' => ['TimeActivityAwardKey'],
      'NoticeExchangeCheckCommand' => ['NoticeIdKey'], 'NoticeExchangeCommand' => ['NoticeIdKey', 'CountKey'],
      'NoticeAwardCommand' => ['NoticeIdKey', 'NoticeAwardKey'], 'NoticePrivilegeBuyCommand' => ['GoodsKey'],
      'NoticeEntrySetCommand' => ['NoticeIdKey', 'NoticeSecondValueKey'], 'NoticeEntryClaimCommand' => ['NoticeIdKey'],
      'NoticeLimitClaimCommand' => ['NoticeSecondLimitKey'], 'HappySundayCountClaimCommand' => ['HappySundayStateKey'],
      'LadderChestCommand' => ['LadderSlotKey'], 'LadderTargetCommand' => ['IdKey'],
      'LadderFightCommand' => ['LadderOpponentKey', 'IdKey', 'LadderSlotKey'], 'LadderBuyCommand' => ['CountKey'],
      'PlayerCommand' => ['PlayerKey', 'PlayerDetailKey'], 'ArenaPlayerCommand' => ['IdKey'], 'HappySundayClaimCommand' => ['RewardKey'], 'DivineAwardCommand' => ['IndexKey'],
      'LuckyDrawCommand' => ['LuckyDrawKeyA', 'LuckyDrawKeyB', 'LuckyDrawKeyC', 'ActivityKindKey'],
      'LuckyActivityRankCommand' => ['ActivityKindKey'],
      'StateQueryCommand' => ['ValueKey'], 'IndexedQueryCommand' => ['IndexedQueryKey'],
      'RankListCommand' => ['KindKey'], 'AlchemyCommand' => ['AlchemyCountKey'], 'GrowUpBuyCommand' => ['GrowUpKey'], 'ShakePaidDrawCommand' => ['ShakeActivityKey', 'ShakeCountKey'], 'NoticeActionCommand' => ['NoticeActionKey'], 'LuckyItemRankCommand' => ['ActivityKindKey'], 'ActivityRankCommand' => ['ActivityKindKey'],
      'GrowthFundOptionCommand' => ['NoticeIdKey'], 'GrowthFundBuyCommand' => ['NoticeIdKey', 'IdKey'], 'GrowthFundClaimCommand' => ['NoticeIdKey', 'IdKey'],
      'MineOpenCommand' => ['MineSecondKey'], 'LadderSeasonCommand' => ['LadderSeasonPageKey'],
      'GrowUpClaimCommand' => ['IdKey']}.

request_pairs(CmdRole, Values) ->
    Keys = maps:get(CmdRole, request_keys(), []),
    length(Keys) =:= length(Values) orelse error({request_values, CmdRole, Keys, Values}),
    lists:zip(Keys, Values).

%% The run's time bound; a scenario's {time_bound, Ms} sets it anew.
bound(Ms) ->
    receive {bound, NewMs} -> bound(NewMs)
    after Ms -> io:format("FAIL time bound~n"), halt(2)
    end.

%% --- the scenario ------------------------------------------------------------

run(L, ScenarioFile) ->
    {ok, Steps00} = file:consult(ScenarioFile),
    Steps0 = case Steps00 of
                 [{time_bound, BoundMs} | Rest0] when is_integer(BoundMs), BoundMs > 0, BoundMs =< 600000 ->
                     bound ! {bound, BoundMs}, Rest0;
                 _ -> Steps00
             end,
    {FrameMs, Steps1} = case Steps0 of
                            [{frame_timeout, FMs} | Rest1] when is_integer(FMs), FMs > 0, FMs =< 60000 -> {FMs, Rest1};
                            _ -> {?RECV_MS, Steps0}
                        end,
    {AcceptMs, Steps} = case Steps1 of
                            [{accept_timeout, Ms} | Rest] -> {Ms, Rest};
                            _ -> {?RECV_MS, Steps1}
                        end,
    %% A scenario that serves by rules has their modules compiled before
    %% the client can connect, so no request waits on the compiler.
    serves(Steps) andalso load_serve_modules(),
    %% The game's tables and the steps' rules are read then too: the first
    %% served request would otherwise wait on them, on a loaded machine
    %% past the client's own request limit.
    serves(Steps) andalso begin serve_tables(), [scripted_rules(R) || R <- serve_rule_sets(Steps)] end,
    %% The socket backend keeps what the client sent before its close
    %% readable after a send has met that close (the classic backend drops it).
    {ok, Listen} = gen_tcp:listen(0, [{inet_backend, socket}, binary, {active, false}, {ip, {127, 0, 0, 1}},
                                      {packet, raw}, {backlog, 128}]),
    {ok, Port} = inet:port(Listen),
    io:format("PORT ~b~n", [Port]),
    {ok, S} = gen_tcp:accept(Listen, AcceptMs),
    play(Steps, #{lit => L, sock => S, listen => Listen, serial => 0, recv_ms => frame_wait(FrameMs)}).

serve_rule_sets(Steps) when is_list(Steps) -> lists:usort(lists:append([serve_rule_sets(S) || S <- Steps]));
serve_rule_sets({serve, Rules, _}) -> [Rules];
serve_rule_sets(served) -> [[serve_rules]];
serve_rule_sets({clients, _, Steps}) -> serve_rule_sets(Steps);
serve_rule_sets({repeat, _, Steps}) -> serve_rule_sets(Steps);
serve_rule_sets(_) -> [].

serves(Steps) when is_list(Steps) -> lists:any(fun serves/1, Steps);
serves({serve, _, _}) -> true;
serves(served) -> true;
serves({clients, _, Steps}) -> serves(Steps);
serves({repeat, _, Steps}) -> serves(Steps);
serves(_) -> false.

%% The step under way is kept for the verdict: a FAIL names where it came.
play([], _) -> ok;
play([Step | Rest], St) ->
    put(step, {maps:get(step_count, St, 0) + 1, Step}),
    play(Rest, do(Step, St#{step_count => maps:get(step_count, St, 0) + 1})).

do({handshake, SendSeed, RecvSeed}, St) -> handshake(SendSeed, RecvSeed, false, St);
do({handshake_split, SendSeed, RecvSeed}, St) -> handshake(SendSeed, RecvSeed, true, St);
do({delay, Ms}, St) -> timer:sleep(Ms), St;
do({serve, Rules, UntilRole}, St) -> serve_scripted(Rules, UntilRole, St);
do(close, St = #{sock := S}) -> gen_tcp:close(S), St;
do(accept, St = #{sock := S, listen := Listen}) ->
    gen_tcp:close(S),
    {ok, S2} = gen_tcp:accept(Listen, ?RECV_MS),
    maps:remove(held, St#{sock => S2});
do({clients, N, Steps}, St) when is_integer(N), N > 0 -> clients(N, Steps, St);
do({repeat, K, Steps}, St) when is_integer(K), K >= 0 ->
    lists:foldl(fun(_, Acc) -> play_steps(Steps, Acc) end, St, lists:seq(1, K));
%% The window counts from the last exchange, the client's own event that
%% the silence follows, not from when this process came to the step: a
%% server held up on a loaded machine would otherwise open its window late
%% and find the client's next request, sent well after the window, inside
%% it. Only a frame read before the window's end is known to have come
%% within it; one read later (the server late to the socket) may have come
%% after it, so it is kept for the next step, whose expect checks it.
do({expect_silence, Ms}, St) ->
    silence_until(maps:get(last_io, St, now_ms()) + Ms, St);
do(expect_closed, St = #{lit := L}) ->
    case recv_frame(?RECV_MS, St) of
        {error, closed} -> St;
        {ok, Frame, St1} ->
            {Cmd, Pairs, St2} = frame_message(Frame, St1),
            case Cmd =:= lit(L, 'PingCommand') of
                true -> do(expect_closed, answer_ping(Pairs, St2));
                false -> error({request_before_close, Cmd, Pairs})
            end
    end;
%% Whatever the client still sends goes unanswered until it closes.
do(drain_until_closed, St) ->
    case recv_frame(?RECV_MS, St) of
        {ok, _, St2} -> do(drain_until_closed, St2);
        {error, closed} -> St
    end;
do({expect_within, Ms, CmdRole, Expected}, St) ->
    St2 = do({expect, CmdRole, Expected}, St#{recv_ms => frame_wait(Ms), skip_heartbeats => true}),
    %% The run's own frame wait (frame_timeout) holds again after this step.
    lists:foldl(fun(K, Acc) -> case maps:find(K, St) of
                                   {ok, V} -> Acc#{K => V};
                                   error -> maps:remove(K, Acc)
                               end end, St2, [recv_ms, skip_heartbeats]);
do({expect, CmdRole, Expected}, St = #{lit := L}) ->
    {Cmd, Pairs, St2} = recv_request(St),
    Want = lit(L, CmdRole),
    Cmd =:= Want orelse error({command, Cmd, Want}),
    {<<>>, Serial} = lists:last(Pairs),
    [check_pair(L, Pairs, K, V) || {K, V} <- Expected],
    St2#{serial => Serial, last_request => {Cmd, lists:droplast(Pairs)}};
do({expect_signal, CmdRole}, St) ->
    St2 = do({expect, CmdRole, []}, St),
    case maps:find(serial, St) of
        {ok, Serial} -> St2#{serial => Serial};
        error -> maps:remove(serial, St2)
    end;
do({request, CmdRole, Values}, St) -> do({expect_exact, CmdRole, request_pairs(CmdRole, Values)}, St);
do({expect_exact, CmdRole, Expected}, St = #{lit := L}) ->
    {Cmd, Pairs, St2} = recv_request(St),
    Want = lit(L, CmdRole),
    Cmd =:= Want orelse error({command, Cmd, Want}),
    {<<>>, Serial} = lists:last(Pairs),
    GotKeys = [K || {K, _} <- lists:droplast(Pairs)],
    WantKeys = [lit(L, K) || {K, _} <- Expected],
    GotKeys =:= WantKeys orelse error({keys, GotKeys, WantKeys}),
    [check_pair(L, Pairs, K, V) || {K, V} <- Expected],
    St2#{serial => Serial, last_request => {Cmd, lists:droplast(Pairs)}};
do({served_roles, Roles}, St) -> St#{served_roles => Roles};
do({served_role, Fields}, St) -> St#{served_role => Fields};
do(served, St = #{last_request := {Cmd, Pairs}}) ->
    {Rules, Config} = scripted_rules([serve_rules]),
    served_keeper(maps:merge(maps:get(new_role, Config, #{}), maps:get(served_role, St, #{})), maps:get(served_roles, St, [])),
    {Outputs, _} = game_server_rules:answer({Cmd, Pairs}, St#{rules => Rules, config => Config, mode => scripted,
                                                              tables => serve_tables(), roles => true,
                                                              uid => <<"p1001">>, role => <<"Role">>}),
    case send_outputs(Outputs, St) of
        {closed, St2} -> St2;
        St2 -> St2
    end;
do(served, _) -> error(served_before_any_request);
do({reply, Pairs}, St) -> send_message(reply_command(St), reply_pairs(Pairs, St), normal, St);
do({reply_plain, Pairs}, St) -> send_message(reply_command(St), reply_pairs(Pairs, St), plain, St);
do({push, CmdRole, Pairs}, St = #{lit := L}) ->
    send_message(lit(L, CmdRole), [{lit(L, K), resolve(L, V)} || {K, V} <- Pairs], normal, St).

reply_command(#{lit := L}) -> lit(L, 'ReplyCommand').

%% The served steps' cards carry the skills their kinds give, as the serve
%% mode's own records do; nothing else of a record is renewed, so a
%% scenario's day and shop counts stay as its steps left them.
with_skills() ->
    Tables = serve_tables(),
    fun(R) -> game_server_actions:sample_skills(R, Tables) end.

%% The served steps' roles, held in memory for the whole run, so that what
%% one served request changes the next one finds: the player's own role
%% first, then the scenario's other roles (its served_roles step before the
%% first served step).
served_keeper(Template, Others) ->
    Keeper = whereis(game_server_roles),
    case Keeper =/= undefined andalso persistent_term:get(served_keeper, none) =:= Keeper of
        true -> ok;
        false -> persistent_term:put(served_keeper, game_server_roles:start_memory(Template, Others, with_skills()))
    end.

reply_pairs(Pairs, #{lit := L, serial := Serial}) ->
    [{lit(L, K), resolve(L, V)} || {K, V} <- Pairs] ++ [{<<>>, Serial}].

check_pair(L, Pairs, KeyRole, Expected) ->
    Key = lit(L, KeyRole),
    case lists:keyfind(Key, 1, Pairs) of
        {Key, Got} ->
            Want = resolve(L, Expected),
            Got =:= Want orelse error({value, Key, Got, Want});
        false -> error({missing, Key})
    end.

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

%% The client's heartbeat comes whenever its timer fires: a scenario step
%% answers it and goes on to the next frame.
recv_request(St = #{lit := L}) ->
    {Cmd, Pairs, St2} = recv_message(St),
    case Cmd =:= lit(L, 'PingCommand') of
        true -> recv_request(answer_ping(Pairs, St2));
        false -> {Cmd, Pairs, St2}
    end.

answer_ping(Pairs, St) ->
    {<<>>, Serial} = lists:last(Pairs),
    do({reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}, St#{serial => Serial}).

recv_message(St0) ->
    {ok, Frame, St} = recv_frame(maps:get(recv_ms, St0, ?RECV_MS), St0),
    case Frame of
        <<1>> -> case maps:get(skip_heartbeats, St, false) of
                     true -> recv_message(St);
                     false -> frame_message(Frame, St)
                 end;
        _ -> frame_message(Frame, St)
    end.

%% The next client frame: the one a silence step kept, or the socket's.
%% Every frame read marks the last exchange a silence counts from.
recv_frame(_Ms, St = #{held := Frame}) -> {ok, Frame, maps:remove(held, St)};
recv_frame(Ms, St = #{sock := S}) ->
    case gen_tcp:recv(S, 0, Ms) of
        {ok, Frame} -> {ok, Frame, St#{last_io => now_ms()}};
        Error -> Error
    end.

now_ms() -> erlang:monotonic_time(millisecond).

silence_until(End, St = #{sock := S, lit := L}) ->
    case End - now_ms() of
        Left when Left =< 0 -> St;
        Left ->
            case gen_tcp:recv(S, 0, Left) of
                {error, timeout} -> St;
                {error, closed} -> St;
                {ok, Frame} ->
                    case now_ms() < End of
                        false -> St#{held => Frame};
                        true ->
                            {Cmd, Pairs, St2} = frame_message(Frame, St),
                            case Cmd =:= lit(L, 'PingCommand') of
                                true -> silence_until(End, answer_ping(Pairs, St2));
                                false -> error({request_during_silence, Cmd, Pairs})
                            end
                    end
            end
    end.

%% A scenario's client frame, read by the serve mode's own decoder (the
%% checksum, the bounded inflate, the pairs without new atoms); the
%% scenario also holds the client to its framing: a small message plain
%% with its checksum, a larger one deflated in stored blocks.
frame_message(<<Flag, Body0/binary>>, St = #{lit := L, recv_key := Key}) ->
    {Key2, Body1} = case Flag band 8 of 8 -> scramble(L, Key, Body0); 0 -> {Key, Body0} end,
    Msg = case catch_message(Flag, Body1) of
              {ok, M} -> M;
              {error, Why} -> error(Why)
          end,
    client_framing(Flag, Body1, Msg),
    <<CL, Cmd:CL/binary, Rest/binary>> = Msg,
    {Cmd, safe_pairs(Rest), St#{recv_key => Key2}}.

client_framing(16#0D, _, M) -> byte_size(M) < 64 orelse error({unzipped_size, byte_size(M)});
client_framing(16#0B, <<16#78, 16#01, Stored, _/binary>>, M) ->
    Stored band 6 =:= 0 orelse error(not_stored),
    byte_size(M) >= 64 orelse error({zipped_size, byte_size(M)});
client_framing(16#0B, _, _) -> error(not_stored).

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

%% --- serving by rules --------------------------------------------------------
%% The serve mode's rules, roles and actions are modules beside this script
%% (game_server_*.erl), compiled when a run first serves by rules.

-define(SERVE_MODULES, ["game_server_tables", "game_server_roles", "game_server_rules", "game_server_actions",
                        "game_server_battle", "game_server_features", "game_server_guilds", "game_server_arena",
                        "game_server_realms", "game_server_mines", "game_server_cross", "game_server_hero_roads",
                        "game_server_honour", "game_server_divine", "game_server_ladder", "game_server_online",
                        "game_server_expedition", "game_server_invites",
                        "game_server_astrolabe", "game_server_chat", "game_server_card_power", "game_server_alchemy",
                        "game_server_gift_boxes", "game_server_friend_rewards",
                        "game_server_weekday_rewards", "game_server_platform_friends",
                        "game_server_login", "game_server_equipment", "game_server_team", "game_server_training",
                        "game_server_card_growth", "game_server_hallows", "game_server_stamina", "game_server_bag",
                        "game_server_lucky_draws", "game_server_mail", "game_server_shops", "game_server_notices", "game_server_notice_trades",
                        "game_server_pvp", "game_server_vip",
                        "game_server_missions", "game_server_tutorial", "game_server_friends", "game_server_star_souls",
                        "game_server_tasks", "game_server_sweeps", "game_server_mission_progress", "game_server_practice",
                        "game_server_share_lines", "game_server_card_slots",
                        "game_server_realm_story", "game_server_special_battle", "game_server_cross_tile",
                        "game_server_sunday", "game_server_points_shop", "game_server_star_soul_shop"]).
%% A request inflated beyond this is refused: the client's own requests are
%% a few kilobytes at most.
-define(MAX_REQUEST_BYTES, 1048576).

script_dir() -> filename:dirname(escript:script_name()).

%% Each module's compiled form is kept in a cache folder under a name made
%% of its source's digest and the runtime's release, so a start after the
%% first loads it instead of compiling the module again; a changed source
%% has another name. A cached file that does not load is compiled again and
%% replaced; a folder that cannot be written only costs the compile.
%% A module already loaded is left as it is: loading it again would end the
%% processes still running its older code.
%% It returns how many modules it compiled and how many it took from the
%% cache.
load_serve_modules() ->
    Cache = serve_cache_dir(),
    Loaded = [load_serve_module(M, Cache) || M <- ?SERVE_MODULES, code:is_loaded(list_to_atom(M)) =:= false],
    {length([x || compiled <- Loaded]), length([x || cached <- Loaded])}.

%% No home to keep a user's cache in: the modules are compiled each start.
serve_cache_dir() ->
    case os:getenv("NUVRA_GAME_SERVER_CACHE") of
        Dir when is_list(Dir), Dir =/= "" -> Dir;
        _ -> try filename:basedir(user_cache, "nuvra-game-server") catch _:_ -> none end
    end.

load_serve_module(M, Cache) ->
    File = filename:join(script_dir(), M ++ ".erl"),
    Mod = list_to_atom(M),
    case file:read_file(File) of
        {ok, Source} ->
            Digest = binary_to_list(binary:encode_hex(erlang:md5([Source, erlang:system_info(otp_release)]))),
            Beam = case Cache of none -> none; _ -> filename:join(Cache, M ++ "-" ++ Digest ++ ".beam") end,
            case Beam =/= none andalso file:read_file(Beam) of
                {ok, Cached} ->
                    case code:load_binary(Mod, File, Cached) of
                        {module, Mod} -> cached;
                        _ -> compile_serve_module(Mod, File, Beam)
                    end;
                _ -> compile_serve_module(Mod, File, Beam)
            end;
        {error, Why} -> io:format("FAIL read ~s: ~p~n", [File, Why]), halt(1)
    end.

compile_serve_module(Mod, File, Beam) ->
    case compile:file(File, [binary, return_errors]) of
        {ok, Mod, Bin} ->
            {module, Mod} = code:load_binary(Mod, File, Bin),
            %% Written beside and renamed into place, so a server starting
            %% at the same time reads the whole file or none.
            _ = case Beam of
                    none -> ok;
                    _ ->
                        Temp = Beam ++ "." ++ os:getpid() ++ ".tmp",
                        case filelib:ensure_dir(Beam) =:= ok andalso file:write_file(Temp, Bin) =:= ok of
                            true -> case file:rename(Temp, Beam) of ok -> ok; _ -> file:delete(Temp) end;
                            false -> file:delete(Temp)
                        end
                end,
            compiled;
        {error, Errors, _} -> io:format("FAIL compile ~s: ~p~n", [File, Errors]), halt(1)
    end.

%% The game's tables, which the client's are built from.
%% The game's tables and a scenario's rules are read once a run: the files
%% do not change while it plays, and a scenario of many served steps would
%% otherwise read them all again at each one (on a loaded machine, seconds
%% of a reply's way).
serve_tables() ->
    once({serve_tables}, fun() -> game_server_tables:load(filename:join([script_dir(), "..", "ConfigGen", "Data"])) end).

scripted_rules(Rules0) ->
    once({scripted_rules, Rules0}, fun() -> game_server_rules:load_scripted(script_dir(), Rules0) end).

once(Key, Make) ->
    case persistent_term:get(Key, undefined) of
        undefined -> V = Make(), persistent_term:put(Key, V), V;
        V -> V
    end.

%% The protocol's commands and keys: a request naming any other is refused.
%% A key prefix (a literal named ...KeyPrefix) followed by a number is a key
%% too: the numbered keys of one list, as the line-up's.
known_names(L) ->
    Commands = [V || {K, V} <- maps:to_list(L), is_binary(V), string:find(atom_to_list(K), "Command") =/= nomatch],
    Prefixes = [V || {K, V} <- maps:to_list(L), is_binary(V), lists:suffix("KeyPrefix", atom_to_list(K))],
    #{commands => sets:from_list(Commands), keys => sets:from_list([V || V <- maps:values(L), is_binary(V)]),
      prefixes => Prefixes}.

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
    LoginMs = case maps:get(login_seconds, Config, ?LOGIN_MS div 1000) of
                  LSecs when is_integer(LSecs), LSecs > 0 -> LSecs * 1000;
                  _ -> ?LOGIN_MS
              end,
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
        LoginBy = now_ms() + maps:get(login_ms, Ctx, ?LOGIN_MS),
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

%% A connection holds one of the server's places: one that has not logged
%% in by its deadline is closed whatever it sends (a heartbeat renews its
%% idle time, never this), so no one keeps the players out with
%% connections that never log in. Once a login has been answered (the
%% session knows its user) the deadline is gone.
login_deadline(St = #{user := _}) -> maps:remove(login_by, St);
login_deadline(St) -> St.

%% A session that sends nothing for the idle time is closed; what other
%% roles tell it in the meantime does not keep it open.
serve_wait(St0 = #{sock := S, idle_at := IdleAt0}) ->
    St = login_deadline(St0),
    {IdleAt, Close} = case St of
                          #{login_by := By} when By < IdleAt0 -> {By, "CLOSE no login"};
                          _ -> {IdleAt0, "CLOSE idle"}
                      end,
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
            #{lit := L} = St,
            catch send_message(lit(L, 'ServerStatePush'),
                               [{lit(L, 'CommonReplyKey'), binary_to_atom(lit(L, 'LogoutText1'), latin1)}], normal, St),
            timer:sleep(200),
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

%% Keys only: values may be tokens or names.
print_request(Cmd, Pairs) ->
    io:format("REQUEST ~s~s~n", [printable(Cmd), [[" ", printable(K)] || {K, _} <- Pairs]]).

%% Outside text in the log, with anything that could break a line replaced.
printable(Text) ->
    [case C of C when C >= 32, C < 127 -> C; _ -> $? end || C <- binary_to_list(iolist_to_binary(Text))].

%% The scripted serve step: the same answers, from a role kept in memory
%% only, and an acknowledgement for a request no rule matches (a scenario
%% asserts the order of what came, not every answer).
serve_scripted(Rules0, UntilRole, St = #{lit := L}) ->
    Until = lit(L, UntilRole),
    {Rules, Config} = scripted_rules(Rules0),
    %% The scenario's other roles (its served_roles step before this one)
    %% are served beside the player's, as the served steps serve them; the
    %% player's own role takes the fields of a served_role step before
    %% this one, the other roles keep the new player's.
    NewRole = maps:get(new_role, Config, #{}),
    Own = maps:get(served_role, St, #{}),
    Others = [maps:merge(maps:with(maps:keys(Own), NewRole), F) || F <- maps:get(served_roles, St, [])],
    game_server_roles:start_memory(maps:merge(NewRole, Own), Others, with_skills()),
    St2 = serve_until(St#{rules => Rules, config => Config, mode => scripted, tables => serve_tables(), roles => true,
                          uid => <<"p1001">>, role => <<"Role">>},
                      Until, []),
    game_server_roles:stop(),
    maps:without([rules, config, mode, tables, roles, uid, role, user, rule], St2).

serve_until(St0, Until, Order) ->
    case recv_frame(maps:get(recv_ms, St0, ?RECV_MS), St0) of
        {error, closed} -> print_order([<<"closed">> | Order]), St0;
        {error, Reason} -> error({serve, Reason});
        {ok, <<1>>, St} when map_get(skip_heartbeats, St) =:= true -> serve_until(St, Until, Order);
        {ok, Frame, St} -> serve_frame_until(frame_message(Frame, St), Until, Order)
    end.

%% A client that closes ends the step as its last request would: the
%% order so far, with "closed" at its end.
serve_frame_until({Cmd, Pairs0, St2}, Until, Order) ->
    {<<>>, Serial} = lists:last(Pairs0),
    Order2 = [Cmd | Order],
    {Outputs, St3} = game_server_rules:answer({Cmd, lists:droplast(Pairs0)}, St2#{serial => Serial}),
    case send_outputs(Outputs, St3) of
        {closed, St4} -> print_order(Order2), St4;
        St4 when Cmd =:= Until -> print_order(Order2), St4;
        St4 -> serve_until(St4, Until, Order2)
    end.

print_order(Order) ->
    io:format("ORDER~s~n", [[[" ", C] || C <- lists:reverse(Order)]]).

text(V) when is_list(V) -> unicode:characters_to_binary(V);
text(V) when is_binary(V) -> V;
text(V) when is_integer(V) -> integer_to_binary(V);
text(_) -> undefined.

%% --- benchmark ---------------------------------------------------------------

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

%% --- many clients at once ---------------------------------------------------

clients(N, Steps, St = #{sock := First, listen := Listen}) ->
    Began = erlang:monotonic_time(microsecond),
    Parent = self(),
    Start = fun(Sock, I) ->
                Pid = spawn(fun() ->
                                receive go -> ok end,
                                Result = try play(Steps, St#{sock => Sock, serial => 0}), ok
                                         catch Class:Reason -> {fail, {Class, Reason}}
                                         end,
                                catch gen_tcp:close(Sock),
                                Parent ! {client_done, I, Result}
                            end),
                ok = gen_tcp:controlling_process(Sock, Pid),
                Pid ! go
            end,
    Start(First, 1),
    lists:foreach(fun(I) ->
                      {ok, S} = gen_tcp:accept(Listen, 15000),
                      Start(S, I)
                  end, lists:seq(2, N)),
    lists:foreach(fun(_) ->
                      receive
                          {client_done, _, ok} -> ok;
                          {client_done, I, {fail, Why}} -> error({client, I, Why})
                      end
                  end, lists:seq(1, N)),
    report_rate("CLIENTS", N, N * requests_of(Steps), erlang:monotonic_time(microsecond) - Began),
    St#{sock => First}.

play_steps(Steps, St) -> lists:foldl(fun(Step, Acc) -> do(Step, Acc) end, St, Steps).

%% The client requests a list of steps waits for (heartbeats aside).
requests_of(Steps) -> lists:sum([step_requests(S) || S <- Steps]).

step_requests({expect, _, _}) -> 1;
step_requests({expect_exact, _, _}) -> 1;
step_requests({expect_within, _, _, _}) -> 1;
step_requests({request, _, _}) -> 1;
step_requests({repeat, K, Steps}) -> K * requests_of(Steps);
step_requests({clients, N, Steps}) -> N * requests_of(Steps);
step_requests(_) -> 0.

report_rate(Tag, N, Requests, Us) ->
    io:format("~s n=~b requests=~b us=~b per_s=~b~n", [Tag, N, Requests, Us, round(Requests * 1.0e6 / max(Us, 1))]).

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
        ok = file:write_file(filename:join(RunDir, "channel-tokens"), [Member, " ", Token, "\n"], [append]),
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
