%% The loopback server's scripted mode: one client's frames checked and answered step by step from a scenario file.
-module(game_server_scenario).
-export([play_file/2]).

-import(game_server_frames, [build_key/2, catch_message/2, handshake/4, lit/2, literals/1, now_ms/0, resolve/2,
                             safe_pairs/1, scramble/3, send_message/4, send_outputs/2]).
-import(game_server_loader, [load_serve_modules/0, serve_tables/0, scripted_rules/1]).
%%
%% "<literals> <scenario>", for the client's tests: it reads the protocol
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
%% The scripted {serve, Rules, UntilRole} step answers by the same rules
%% from a role kept in memory, and acknowledges ("ACK <command>") a request
%% no rule matches.

%% The run's bound guards against a hang only: a loaded machine takes its
%% time, and the runner's own limit (600 s) comes after it.
-define(BOUND_MS, 570000).
%% How long an expect step waits for its frame: a client loading a scene on
%% a loaded machine may take many seconds between two requests; only a
%% client that hangs reaches it.
-define(RECV_MS, 120000).

%% A scenario's own frame wait only ever lengthens the one above: a wait
%% that a loaded machine could outlast would make its verdict the machine's.
frame_wait(Ms) when is_integer(Ms), Ms > ?RECV_MS -> Ms;
frame_wait(_) -> ?RECV_MS.

%% The scripted mode's run, its verdict printed and the VM ended with its
%% status.
play_file(LiteralsFile, ScenarioFile) ->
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
    game_server_clients:report_rate("CLIENTS", N, N * requests_of(Steps), erlang:monotonic_time(microsecond) - Began),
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
