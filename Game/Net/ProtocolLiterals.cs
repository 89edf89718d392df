// Every text and constant the game server protocol fixes: command names,
// keys, status texts, text ids and the scrambler constants. The loopback test
// server reads this file too, so both ends of the connection share one
// table. Keep each entry on one line of the form
//     public const string Name = "text";   or   public const int Name = 123;
public static class ProtocolLiterals
{
    // Stream scrambler: step(x) = t - q * Modulus (+ Correction when
    // negative), t = (x ^ Mask) * Multiplier, q = t / Divisor rounded through
    // single precision; key word i = step(word i-1) + Addend i.
    public const int ScrambleMask = 0x3C6EF372;
    public const int ScrambleMultiplier = 0x41C64E6D;
    public const int ScrambleDivisor = 7;
    public const int ScrambleModulus = 9;
    public const int ScrambleCorrection = 0x7FFFFFED;
    public const int ScrambleAddend0 = 0x1234567;
    public const int ScrambleAddend1 = 0x2345678;
    public const int ScrambleAddend2 = 0x3456789;
    public const int ScrambleAddend3 = 0x456789A;
    public const int ScrambleAddend4 = 0x56789AB;
    public const int ScrambleAddend5 = 0x6789ABC;
    public const int ScrambleAddend6 = 0x789ABCD;
    public const int ScrambleAddend7 = 0x89ABCDE;

    // Dispatcher.
    public const string ReplyCommand = "r";
    public const string ReplyCommandAlt = "rx";
    public const string CommandKey = "cmd";
    public const string TimeoutCommand = "timeout";
    public const string PingCommand = "ping";
    public const string PollFailureTextId = "net_connection_error";
    public const string NotReadyLine = "connection not ready, state ";

    // Shared by every port.
    public const string CommonReplyKey = "msg";
    public const string SuccessStatus = "ok";

    // Login and role creation.
    public const string LoginCommand = "login";
    public const string ReloginCommand = "relogin";
    public const string LogoutCommand = "logout";
    public const string RoleCommand = "role_create";
    public const string ReportCommand = "client_report";
    public const string LoginKeyA = "sid";
    public const string LoginKeyB = "server";
    public const string LoginKeyC = "device";
    public const string LoginKeyD = "os";
    public const string LoginKeyE = "sign";
    public const string AccountKey = "account";
    public const string ChannelUserKey = "channel_uid";
    public const string ChannelTokenKey = "channel_token";
    public const string NameListKey = "names";
    public const string RoleNameKey = "name";
    public const string RoleKeyA = "sex";
    public const string RoleKeyB = "job";
    public const string RoleKeyC = "head";
    public const string LoginStatus1 = "login_ok";
    public const string LoginStatus2 = "name_taken";
    public const string LoginStatus3 = "no_role";
    public const string LoginStatus4 = "queued";
    public const string LoginStatus5 = "login_busy";
    public const string LoginStatus6 = "no_role_names";
    public const string LoginStatus7 = "relogin_ok";
    public const string LoginStatus8 = "banned";
    public const string LoginStatus9 = "bad_account";
    public const string LoginStatus10 = "server_full";
    public const string LoginStatus11 = "server_closed";
    public const string LoginStatus12 = "old_version";
    public const string LoginStatus13 = "kicked";
    public const string RoleStatus1 = "role_ok";
    public const string RoleStatus2 = "role_exists";
    public const string RoleStatus3 = "bad_name";
    public const string RoleStatus4 = "name_dirty";
    public const string RoleStatus5 = "name_taken";
    public const string RoleStatus6 = "name_length";
    public const string RoleStatus7 = "role_banned";
    public const string RoleStatus8 = "role_limit";
    public const string LoginRefusal8TextId = "login_refused_banned";
    public const string LoginRefusal9TextId = "login_refused_account";
    public const string LoginRefusal10TextId = "login_refused_full";
    public const string LoginRefusal11TextId = "login_refused_closed";
    public const string LoginRefusal12TextId = "login_refused_version";
    public const string LoginRefusal13TextId = "login_refused_kicked";
    public const string RoleRejectTextId = "role_name_rejected";
    public const string RoleNameTakenTextId = "role_name_taken";
    public const string RoleCaptionTextId = "role_caption";
    public const string RoleMessageTextId1 = "role_name_length";
    public const string RoleMessageTextId2 = "role_limit_reached";
    public const string CommonCaptionTextId = "common_caption";

    // Player data.
    public const string PlayerInfoCommand = "player_info";
    public const string PlayerTextListCommand = "player_texts";
    public const string StorageRefreshCommand = "storage_refresh";
    public const string PlayerRefreshCommand = "player_refresh";
    public const string PlayerNamePlaceholder1 = "-";
    public const string PlayerNamePlaceholder2 = "$noname";
    public const string DefaultNameTextId = "player_default_name";
    public const string LocalSettingSuffix = "_local";
    // The login chain's further requests: client info, the inventories by
    // request name, the extra data and the enter-game notice.
    public const string ClientInfoCommand = "client_info";
    public const string InventoryCommand = "inventory";
    public const string InventoryNameKey = "store";
    public const string InventoryName1 = "card_store";
    public const string InventoryName2 = "equip_store";
    public const string InventoryName3 = "prop_store";
    public const string InventoryName4 = "temp_store";
    public const string BeastInventoryName = "card2_store";
    public const string TempItemKind = "temp";
    public const string PlayerExtraDataCommand = "player_extra";
    public const string EnterGameCommand = "enter_game";

    // Server pushes, one per push port.
    public const string PlayerDataPush = "p_player";
    public const string MissionStatePush = "p_mission";
    public const string TeamInfoPush = "p_team";
    public const string ServerStatePush = "p_server";
    public const string PlayerAttrPush = "p_attr";
    public const string StorageChangePush = "p_storage";
    public const string GameEventPush = "p_event";
    public const string ChatMessagePush = "p_chat";
    public const string ChatListPush = "p_chat_list";
    public const string TaskStatePush = "p_task";
    public const string MailPush = "p_mail";
    public const string FriendPush = "p_friend";
    public const string FriendSharePush = "p_friend_share";
    public const string GuildPush = "p_guild";
    public const string AstrolabePush = "p_astrolabe";
    public const string ItemGainPush = "p_item_gain";
    public const string LadderPush = "p_ladder";
    public const string PopupMessagePush = "p_popup";
    public const string HappySundayStatePush = "p_sunday";
    public const string NoticeDataPush = "p_notice_data";
    public const string InterServiceFightPush = "p_isf";
    public const string BattleReportPush = "p_battle";
    public const string StorageListPush = "p_storage_list";
    public const string AwardTierPush = "p_award_tier";

    // Keys and texts shared across port families.
    public const string KindKey = "kind";
    public const string IdKey = "id";
    public const string IntKey = "n";
    public const string UidListKey = "uids";
    public const string ListSeparator = ",";
    public const string TimeKey = "time";
    public const string SpecialStatus = "special";
    public const string ShownTextStatus = "show_text";
    public const string FalseStatus = "false";

    // Dungeons and missions.
    public const string FuBenInfoCommand = "fuben_info";
    public const string ChapterListKey = "chapters";
    public const string EntryListKey = "entries";
    public const string UsedKey = "used";
    public const string ExtraKey = "extra";
    public const string FurtherKey = "further";
    public const string CountListKey = "counts";
    public const string BoughtKey = "bought";
    public const string MissionStartCommand = "mission_start";
    public const string MissionStartSilentCommand = "mission_start_quiet";
    public const string ActivityFightCommand = "activity_fight";
    public const string MissionProgressCommand = "mission_progress";
    public const string MissionKey = "mission";
    public const string StepKey = "step";
    public const string ProgressKey = "point";
    public const string ProgressStatus = "progress";
    public const string FinishedStatus = "finished";
    public const string UnlockStatus = "unlock";
    public const string RefusedStatus = "refused";
    public const string MissionLimitTextId = "mission_limit";
    public const string MissionInfoCommand = "mission_info";
    public const string MissionIdKey = "mission_id";
    public const string MissionDetailCommand = "mission_detail";
    public const string MissionEventCommand = "mission_event";
    public const string MissionEventYes = "event_yes";
    // A practice run's end: the best time before the run and the run's own.
    public const string PracticeKey = "practice";
    public const string MissionEventNo = "event_no";
    public const string MissionStepCommand = "mission_step";
    public const string MissionGoStatus = "go";
    public const string MissionStopStatus = "stop";
    public const string StepDetailKey = "detail";
    public const string MissionPlayerListCommand = "mission_players";
    public const string LadderPairKeyA = "ladder_a";
    public const string LadderPairKeyB = "ladder_b";
    public const string MissionFormationCommand = "mission_formation";
    public const string MissionExitCommand = "mission_exit";
    public const string MissionTeamChangeCommand = "mission_team";
    public const string MissionTeamSwapCommand = "mission_team_swap";

    // The tutorial: step reports (kind 2 the main guide, 3 a sub-guide) and
    // the guide state of the login reply; the mission list it navigates by.
    public const string GuideStepCommand = "guide_step";
    public const string GuideStepKey = "guide_step_id";
    public const string GuideKey = "guide";
    public const string MissionListCommand = "mission_list";
    public const string WeekdayRewardCommand = "weekday_reward";
    public const string InviteCodeCommand = "invite_code";

    // The PvP cup: its sign-up and knock-out phases, and the name of a
    // contestant without one.
    public const string PvpSignUpState = "sign_up";
    public const string PvpKnockoutState = "knockout";
    public const string PvpNamePlaceholder = "--";

    // Progress events and the rankings.
    public const string ProgressEventCommand = "progress_event_info";
    public const string NoticeProgressCommand = "notice_progress";
    public const string RankListCommand = "rank_list";
    public const string PvpRankCommand = "pvp_rank";
    public const string HeroRoadCommand = "hero_road";

    // The growth fund: its three requests and the three kinds of info reply.
    public const string GrowUpInfoCommand = "growup_info";
    public const string GrowUpClaimCommand = "growup_claim";
    public const string GrowUpBuyCommand = "growup_buy";
    public const string GrowUpKey = "text";
    public const string GrowUpInfoKind1 = "growup_text1";
    public const string GrowUpInfoKind2 = "growup_text2";
    public const string GrowUpInfoKind3 = "growup_state";
    public const string ChallengeTimesBuyCommand = "challenge_buy";
    public const string ChallengeKindKey = "challenge_kind";
    public const string TimedRecordCommand = "timed_record";
    public const string SimpleNoticeCommand = "simple_notice";

    // Guilds.
    public const string CommonConfirmTextId = "common_confirm";
    public const string GuildAllocationListCommand = "guild.allocation_list";
    public const string GuildAllotCommand = "guild.allot";
    public const string GuildAnswerRefusedTextId = "guild_answer_refused";
    public const string GuildAnswerStatus = "guild_answer_status";
    public const string GuildAppliedListCommand = "guild.applied_list";
    public const string GuildApplyCommand = "guild.apply";
    public const string GuildApplyCancelCommand = "guild.apply_cancel";
    public const string GuildApplyFullTextId = "guild_apply_full";
    public const string GuildApplyInGuildTextId = "guild_apply_in_guild";
    public const string GuildApplyLaterTextId = "guild_apply_later";
    public const string GuildApplyStatus = "guild_apply_status";
    public const string GuildApplyWaitTextId = "guild_apply_wait";
    public const string GuildAppointElderCommand = "guild.appoint_elder";
    public const string GuildAppointViceCommand = "guild.appoint_vice";
    public const string GuildBoardCommand = "guild.board";
    public const string GuildBuildOrderCommand = "guild.build_order";
    public const string GuildBuildUpCommand = "guild.build_up";
    public const string GuildBuildUpgradeCommand = "guild.build_upgrade";
    public const string GuildBuildingKey = "guild_building";
    public const string GuildBuildingLimitTextId = "guild_building_limit";
    public const string GuildBuildingListCommand = "guild.building_list";
    public const string GuildBuildingUpTextId = "guild_building_up";
    public const string GuildCountCommand = "guild.count";
    public const string GuildCountKey = "guild_count";
    public const string GuildDeclarationCommand = "guild.declaration";
    public const string GuildDeclarationKey = "guild_declaration";
    public const string GuildDevelopCommand = "guild.develop";
    public const string GuildDevelopKey = "guild_develop";
    public const string GuildDevelopListCommand = "guild.develop_list";
    public const string GuildDonateCommand = "guild.donate";
    public const string GuildDonateLimitTextId = "guild_donate_limit";
    public const string GuildDonateStatus = "guild_donate_status";
    public const string GuildDonationKey = "guild_donation";
    public const string GuildElderFullStatus = "guild_elder_full_status";
    public const string GuildElderFullTextId = "guild_elder_full";
    public const string GuildElderRankStatus = "guild_elder_rank_status";
    public const string GuildElderRankTextId = "guild_elder_rank";
    public const string GuildEntryKey = "guild_entry";
    public const string GuildExchangeCommand = "guild.exchange";
    public const string GuildExchangeFailedTextId = "guild_exchange_failed";
    public const string GuildFailedTextId = "guild_failed";
    public const string GuildFullStatus = "guild_full_status";
    public const string GuildFullTextId = "guild_full";
    public const string GuildGoneStatus = "guild_gone_status";
    public const string GuildGoneTextId = "guild_gone_message";
    public const string GuildIdCommand = "guild.id";
    public const string GuildIdKey = "guild_id";
    public const string GuildInfoCommand = "guild.info";
    public const string GuildInsideRankCommand = "guild.inside_rank";
    public const string GuildIntCommand = "guild.int";
    public const string GuildBattleCheckCommand = "guild.battle_check";
    public const string GuildBattleStateCommand = "guild.battle_state";
    // The guild activity: its record ({level, the member's contribution,
    // attempts used, [{uid, name, value}]}), and an enter using an attempt.
    public const string GuildActivityCommand = "guild.activity";
    public const string GuildActivityEnterCommand = "guild.activity_enter";
    public const string GuildInvitationAnswerCommand = "guild.invitation_answer";
    public const string GuildInvitationDropCommand = "guild.invitation_drop";
    public const string GuildInvitationListCommand = "guild.invitation_list";
    public const string GuildInvitationOverTextId = "guild_invitation_over";
    public const string GuildInviteCommand = "guild.invite";
    public const string GuildInviteInGuildTextId = "guild_invite_in_guild";
    public const string GuildInviteLaterTextId = "guild_invite_later";
    public const string GuildInviteLevelTextId = "guild_invite_level";
    public const string GuildInviteNoPlayerTextId = "guild_invite_no_player";
    public const string GuildInviteSentTextId = "guild_invite_sent";
    public const string GuildInviteStatus = "guild_invite_status";
    public const string GuildJoinedTextId = "guild_joined";
    public const string GuildKickCommand = "guild.kick";
    public const string GuildKickKey = "guild_kick";
    public const string GuildKickRefusedTextId = "guild_kick_refused";
    public const string GuildKickStatus = "guild_kick_status";
    public const string GuildListCommand = "guild.list";
    public const string GuildMemberDemote2Command = "guild.member_demote_2";
    public const string GuildMemberDemoteCommand = "guild.member_demote";
    public const string GuildMemberKeyA = "guild_member_a";
    public const string GuildMemberKeyB = "guild_member_b";
    public const string GuildMemberKeyC = "guild_member_c";
    public const string GuildMemberListCommand = "guild.member_list";
    public const string GuildNoticeCommand = "guild.notice";
    public const string GuildNoticeKey = "guild_notice";
    public const string GuildOrderATextId = "guild_order_late";
    public const string GuildOrderBTextId = "guild_order_short";
    public const string GuildOrderDoneTextId = "guild_order_done";
    public const string GuildOrderKeyA = "guild_order_a";
    public const string GuildOrderKeyB = "guild_order_b";
    public const string GuildOrderShownTextId = "guild_order_shown";
    public const string GuildOrderStatusA = "guild_order_status_a";
    public const string GuildOrderStatusB = "guild_order_status_b";
    public const string GuildPendingAcceptCommand = "guild.pending_accept";
    public const string GuildPendingAnswerCommand = "guild.pending_answer";
    public const string GuildPendingGoneTextId = "guild_pending_gone";
    public const string GuildPendingListCommand = "guild.pending_list";
    public const string GuildPendingStatus = "guild_pending_status";
    public const string GuildPlayerKey = "guild_player";
    public const string GuildQueryKey = "guild_query";
    public const string GuildQuitCommand = "guild.quit";
    public const string GuildQuitTextId = "guild_quit";
    public const string GuildSearchCommand = "guild.search";
    public const string GuildStatusA = "guild_status_a";
    public const string GuildStatusB = "guild_status_b";
    public const string GuildStatusC = "guild_status_c";
    public const string GuildStatusD = "guild_status_d";
    public const string GuildStatusE = "guild_status_e";
    public const string GuildTakeLeadCommand = "guild.take_lead";
    public const string GuildTakeLeadLaterTextId = "guild_take_lead_later";
    public const string GuildTakeLeadTextId = "guild_take_lead";
    public const string GuildAllotKey = "guild_allot";
    public const string GuildTimeCommand = "guild.time";
    public const string GuildTransferLeaderCommand = "guild.transfer_leader";
    public const string GuildViceTakenTextId = "guild_vice_taken";

    // Shops, selling and resolving.
    public const string GoodsKey = "goods";
    public const string CountKey = "count";
    public const string ListKey = "list";
    public const string ShopKey = "shop";
    public const string BuyCountCommand = "shop_buy";
    public const string ShopListCommand = "shop_list";
    public const string ActivityStateCommand = "activity_state";
    public const string ActivityStateTextCommand = "activity_state_text";
    public const string ActivityStateTextBCommand = "activity_state_txt";
    public const string RefreshShopInfoCommand = "rshop_info";
    public const string RefreshShopCommand = "rshop_refresh";
    public const string RefreshCountCommand = "rshop_refresh_count";
    public const string RefreshShopBuyCommand = "rshop_buy";
    public const string RefreshShopName0 = "mystic";
    public const string RefreshShopName1 = "honour";
    public const string RefreshShopName2 = "wander";
    public const string ItemSellCommand = "item_sell";
    public const string SellListKey = "sell_items";
    public const string ItemResolveCommand = "item_resolve";
    public const string ResolveListKey = "resolve_items";
    public const string PurchaseFailedTextId = "shop_purchase_failed";

    // Card and equipment upgrades.
    public const string CardEquipChangeCommand = "card_equip_change";
    public const string CardEquipKey = "card_equip";
    public const string CardEquipSetCommand = "card_equip_set";
    public const string EquipChangeKey = "equip_change";
    public const string EquipCheckCommand = "equip_check";
    public const string EquipCheckTextId = "equip_check_limit";
    public const string EquipFail1 = "equip_fail_1";
    public const string EquipFail1TextId = "equip_fail_none";
    public const string EquipFail2 = "equip_fail_2";
    public const string EquipFail2TextId = "equip_fail_level";
    public const string EquipFail3 = "equip_fail_3";
    public const string EquipFail3TextId = "equip_fail_money";
    public const string EquipFail4 = "equip_fail_4";
    public const string EquipFail4TextId = "equip_fail_material";
    public const string EquipFail5TextId = "equip_fail";
    public const string EquipIntensifyCommand = "equip_intensify";
    public const string EquipResultKey = "equip_result";
    public const string EquipSlotKey = "equip_slot";
    public const string EquipValueKey = "equip_value";
    public const string ExtraMaterialKey = "extra_material";
    public const string IndexKey = "index";
    public const string IntensifyCardCommand = "intensify_card";
    // Feeding and inheritance between cards.
    public const string CardFeedCommand = "card_feed";
    public const string CardInheritCommand = "card_inherit";
    public const string InheritSourceKey = "inherit_source";
    public const string InheritEquipKey = "inherit_equip";
    public const string InheritSurmountKey = "inherit_surmount";
    public const string SurmountMaterialKindKey = "surmount_kind";
    public const string SurmountTrainingKey = "surmount_training";
    public const string CardSurmountCommand = "card_surmount";
    public const string IntensifyCountCommand = "intensify_count";
    public const string IntensifyExtraCommand = "intensify_extra";
    public const string IntensifyFail1 = "intensify_fail_1";
    public const string IntensifyFail1TextId = "intensify_fail_level";
    public const string IntensifyFail2 = "intensify_fail_2";
    public const string IntensifyFail2TextId = "intensify_fail_money";
    public const string IntensifyFail3 = "intensify_fail_3";
    public const string IntensifyFail3TextId = "intensify_fail_material";
    public const string IntensifyFail4 = "intensify_fail_4";
    public const string IntensifyFail4TextId = "intensify_fail_locked";
    public const string IntensifyFail5 = "intensify_fail_5";
    public const string IntensifyFail5TextId = "intensify_fail_team";
    public const string IntensifyFailTextId = "intensify_fail";
    public const string IntensifyGuidedCommand = "intensify_guided";
    public const string IntensifyPlainCommand = "intensify_plain";
    public const string IntensifySecondKey = "intensify_second";
    public const string IntensifyThirdKey = "intensify_third";
    public const string MainCardKey = "main_card";
    public const string MaterialsKey = "materials";
    public const string ShortageAskTextId = "shortage_ask";
    public const string ShortageTextId = "shortage_caption";
    public const string SummonKey = "summon";
    public const string SurmountATextId = "surmount_fail";
    public const string SurmountBTextId = "surmount_lacking";
    public const string SurmountFirstCommand = "surmount_first";
    public const string SurmountKey = "surmount";
    public const string SurmountOtherKey = "surmount_other";
    public const string SurmountRedirectStatus = "surmount_redirect_status";
    public const string SurmountSecondCommand = "surmount_second";
    public const string SurmountSecondStatus = "surmount_second_status";
    public const string SurmountThirdCommand = "surmount_third";
    public const string TrainingLimitStatus = "training_limit_status";
    public const string UpgradeResultKey = "upgrade_result";

    // Armies, beasts and card training.
    public const string ActiveArmyKey = "active_army";
    public const string ArmyCardsKey = "army_cards";
    public const string ArmyInfoCommand = "army_info";
    public const string ArmyKey = "army";
    public const string ArmyListCommand = "army_list";
    public const string ArmySavedStatus = "army_saved_status";
    public const string ArmySendCommand = "army_send";
    public const string ArmySubstitutesKey = "army_substitutes";
    public const string ArmyNoteKey = "army_note";
    public const string BeastEvolveStateCommand = "beast_evolve_state";
    public const string BeastHallowsCommand = "beast_hallows";
    public const string BeastHallowsLevelCommand = "beast_hallows_level";
    public const string BeastSummonCommand = "beast_summon";
    public const string BeastSummonCountCommand = "beast_summon_count";
    // An owned beast evolved to its chain's next stage: the beast's uid.
    public const string BeastEvolveCommand = "beast_evolve";
    public const string BeastUidKey = "beast_uid";
    public const string CardTrainingListCommand = "card_training_list";
    public const string CardTrainingTimeCommand = "card_training_time";
    public const string LevelKey = "level";
    public const string TeamEditCommand = "team_edit";
    public const string TeamEditKeyA = "team_edit_a";
    public const string TeamEditKeyB = "team_edit_b";
    public const string Training1TextId = "training_limit";
    public const string Training2TextId = "training_busy";
    public const string Training3TextId = "training_money";
    public const string Training4TextId = "training_level";
    public const string Training5TextId = "training_closed";
    public const string TrainingKeyA = "training_a";
    public const string TrainingKeyB = "training_b";
    public const string TrainingModeKey = "training_mode";
    public const string TrainingSlotKey = "training_slot";
    public const string TrainingStatus2 = "training_status_2";
    public const string TrainingStatus3 = "training_status_3";
    public const string TrainingStatus4 = "training_status_4";
    public const string TrainingStatus5 = "training_status_5";
    public const string ValueKey = "value";

    // Props.
    public const string UsePropCommand = "prop_use";
    public const string PropExhaustedStatus = "prop_exhausted";
    public const string PropRefusedStatus = "prop_refused";
    public const string PropRefusedTextId = "prop_use_refused";

    // Award type names as award texts, storage kinds and push keys spell
    // them; the award item's type table reads the same constants.
    public const string AwardItemName = "item";
    public const string AwardEquipName = "equipment";
    public const string AwardCardName = "card";
    public const string AwardCard2Name = "card2";
    public const string AwardEquip2Name = "equip";
    public const string AwardProp2Name = "prop";
    public const string AwardMoneyName = "money";
    public const string AwardGemName = "gem";
    // A battle report's experience prize.
    public const string AwardExpName = "exp";
    // An award entry with a card's new experience: {name, card uid, exp}.
    public const string AwardCardExpName = "card_exp";
    public const string AwardStarSoulName = "starsoul";
    public const string AwardHonorName = "honor";
    public const string AwardMeritName = "merit";
    // The player's merit points in the plain shops' list reply.
    public const string MeritKey = "merit";
    public const string AwardGiftName = "gift";
    public const string AwardContributionName = "contribution";
    public const string StarSoul2Kind = "starsoul2";
    public const string OtherItemKind = "other";

    // Pushes of the player's state and limits.
    public const string ThirdCounterKey = "counter3";
    public const string GuildValueKey = "guild_value";
    public const string ExpKey = "exp";
    public const string VipExpKey = "vip_exp";
    public const string Resource1CapKey = "stamina_max";
    public const string Resource2CapKey = "energy_max";
    public const string Resource3CapKey = "spirit_max";
    public const string Resource1ElapsedKey = "stamina_elapsed";
    public const string Resource2ElapsedKey = "energy_elapsed";
    public const string Resource3TimerKey = "spirit_timer";
    public const string Resource1AmountKey = "stamina";
    public const string Resource2AmountKey = "energy";
    public const string Resource3AmountKey = "spirit";
    public const string FriendLimitKey = "friend_limit";
    public const string CardStorageSizeKey = "card_slots";
    public const string EquipStorageSizeKey = "equip_slots";
    public const string ItemStorageSizeKey = "item_slots";
    public const string Card2StorageSizeKey = "card2_slots";
    public const string OtherStorageSizeKey = "other_slots";
    public const string LadderValueKey = "ladder_value";
    public const string NoticeTableKey = "notice_table";
    public const string HeldIdKey = "held_id";
    public const string LastCounterKey = "counter_last";
    public const string NoticeUpdateKey = "notice_update";
    public const string NoticeRemovalKey = "notice_remove";
    public const string MineListKey = "mine_list";
    public const string MineCountKey = "mine_count";
    public const string MineTeamKey = "mine_team";
    public const string ActivityKindKey = "activity";
    public const string BulletinKey = "bulletin";
    public const string MineLogKey = "mine_log";
    public const string MessageLineKey = "message_line";
    public const string MineStateKey = "mine_state";
    public const string ShopSaleKey = "shop_sale";
    public const string MineStartName = "mine_start";
    public const string MineStateOn = "mine_on";
    public const string MessageLineTextId = "push_message_line";
    public const string NoticeReloadTextId = "notice_reloaded";
    public const string NoticeKind0 = "n_limited";
    public const string NoticeKind1 = "n_list";
    public const string NoticeKind2 = "n_list_plain";
    public const string NoticeKind3 = "n_second_list";
    public const string NoticeKind4 = "n_items";
    public const string NoticeTextKind = "n_text";
    public const string NoticeIcon1 = "notice_icon_1";
    public const string NoticeIcon2 = "notice_icon_2";
    public const string NoticeIcon3 = "notice_icon_3";
    public const string NoticeIcon4 = "notice_icon_4";
    public const string NoticeRemovalLine = "notice removed";
    // Kinds of the notices the server defines at run time, and the award
    // kinds of their award lists.
    public const string ServerNoticeRewardTable = "sn_reward_table";
    public const string ServerNoticeAwardRows = "sn_award_rows";
    public const string ServerNoticeLuckyDraw = "sn_lucky_draw";
    public const string ServerNoticeLink = "sn_link";
    public const string ServerNoticeInfo = "sn_info";
    public const string ServerNoticeDailyPack = "sn_daily_pack";
    public const string ServerAwardType7 = "award_t7";
    public const string ServerAwardType9 = "award_t9";
    public const string ServerAwardType8 = "award_t8";
    public const string ServerAwardEntry = "award_entry";
    public const string ServerAwardType20 = "award_t20";
    public const string NoticeRemovalIdLine = "notice id ";
    public const string LimitsPushLine = "player limits pushed";
    public const string BulletinLineA = "bulletin push";
    public const string BulletinLineB = "bulletin list";
    public const string BulletinLineC = "bulletin done";

    // Award and logout pushes.
    public const string AwardGroupsKey = "groups";
    public const string AwardLongKind = "long_value";
    public const string AwardNamedKind = "named_value";
    public const string AwardCounterKind1 = "counter_a";
    public const string AwardCounterKind2 = "counter_b";
    public const string AwardCounterKind3 = "counter_c";
    public const string AwardCounterKind4 = "counter_d";
    public const string AwardCounterKind5 = "counter_e";
    public const string SweepCounterKey = "sweep_count";
    public const string StarSoulObtainCommand1 = "star_soul_obtain";
    public const string StarSoulObtainCommand2 = "star_soul_obtain_more";
    public const string StarSoulCollectCommand1 = "star_soul_collect";
    public const string StarSoulCollectCommand2 = "star_soul_collect_auto";
    public const string StarSoulSelectionKey = "selection";
    public const string StarSoulSettingKey = "setting";
    public const string StarSoulCollectPrefSuffix = "_star_soul_collect";
    public const string StorageQueryCommand = "storage_query";
    public const string TaskListCommand = "task_list";
    public const string TaskClaimCommand = "task_claim";
    public const string TaskRefusedStatus = "task_refused";
    public const string SweepStartCommand = "sweep_start";
    public const string SweepStopCommand = "sweep_stop";
    public const string SweepFinishCommand = "sweep_finish";
    public const string SweepStateCommand = "sweep_state";
    public const string SweepConfirmCommand = "sweep_confirm";
    public const string SweepControlCommand = "sweep_control";
    public const string SweepControlKey = "sweep_value";
    public const string SweepStartTimeKey = "sweep_start_time";
    public const string SweepStaminaKey = "sweep_stamina";
    public const string SweepSecondsKey = "sweep_seconds";
    public const string SweepRepeatsKey = "sweep_repeats";
    public const string SweepMissionKey = "sweep_mission";
    public const string SweepValueBKey = "sweep_b";
    public const string SweepValueCKey = "sweep_c";
    public const string SweepValueDKey = "sweep_d";
    public const string SweepValueEKey = "sweep_e";
    public const string SweepDoneStatus = "sweep_done";
    public const string SweepQueuedStatus = "sweep_queued";
    public const string SweepNoStaminaStatus = "sweep_no_stamina";
    public const string SweepBusyStatus = "sweep_busy";
    public const string SweepNothingStatus = "sweep_nothing";
    public const string SweepNoneStatus = "sweep_none";
    public const string SweepNoStaminaTextId = "sweep_no_stamina";
    public const string SweepBusyTextId = "sweep_busy";
    public const string SweepNoneTextId = "sweep_none";
    public const string AwardCounterKind16 = "counter_p";
    public const string AwardSharedKind = "counter_q";
    public const string AwardCounterKind19 = "counter_s";
    public const string LogoutText1 = "logout_kicked";
    public const string LogoutText2 = "logout_closed";
    public const string LogoutLine = "server asks to log out";
    public const string Logout1CaptionTextId = "logout_kicked_caption";
    public const string Logout1TextId = "logout_kicked_text";
    public const string Logout2CaptionTextId = "logout_closed_caption";
    public const string Logout2TextId = "logout_closed_text";

    // Social pushes.
    public const string DataKey = "data";
    public const string FriendRequestKind = "friend_request";
    public const string FriendAddedKind = "friend_added";
    public const string FriendRemovedKind = "friend_removed";
    public const string FriendLogSeparator = " : ";
    public const string ShareKind1 = "share_first";
    public const string ShareKind2 = "share_second";

    // The kinds of timed storage entries.
    public const string TimedPropKind = "prop";
    public const string TimedEquipKind = "equip";
    public const string TimedCardKind = "card";
    public const string TimedCardKind2 = "role";
    public const string TimedStarSoulKind = "star_soul";
    public const string GuildActivityPushKey = "guild_activity";
    public const string GuildRankingPushKey = "guild_ranking";
    public const string GuildRankingClear = "guild_ranking_clear";
    public const string GuildExpelKey = "guild_expel";
    public const string GuildActivityCountKey = "guild_activity_count";
    public const string GuildExpelledTextId = "guild_expelled";
    public const string MailArrivalKey = "mail_new";
    public const string MailRemovalKey = "mail_remove";
    public const string MailKind20 = "mail_kind_20";
    public const string MailKind11 = "mail_kind_11";
    public const string BroadcastSenderTextId = "broadcast_sender";

    // Game state pushes.
    public const string MissionProgressPushKey = "mission_progress";
    public const string ProgressFlagKey = "progress_flag";
    public const string ProgressValueKey = "progress_value";
    public const string ProgressCountKey = "progress_count";
    public const string MissionResultKey = "mission_result";
    public const string MissionState1 = "state_flag";
    public const string MissionState2 = "state_idle";
    public const string MissionState3 = "state_step";
    public const string MissionState4 = "state_count";
    public const string MissionResultLost = "lost";
    public const string ProgressFlagOn = "1";
    public const string StorageRemoveKey = "storage_remove";
    public const string StorageAddKey = "storage_add";
    public const string ConfigNoticeTable = "notice";
    public const string ConfigGoodsTable = "goods";

    // Battle reports.
    public const string ArgumentKey = "arg";
    public const string BattleBodyKey = "battle";
    public const string BattleValue1Key = "battle_v1";
    public const string BattleValue2Key = "battle_v2";
    public const string BattleValue3Key = "battle_v3";
    public const string BattleValue4Key = "battle_v4";
    public const string BattleWeighted1Key = "battle_w1";
    public const string BattleWeighted2Key = "battle_w2";
    public const string BattleTextAKey = "battle_text_a";
    public const string BattleTextBKey = "battle_text_b";
    public const string BattleNamedKey = "battle_named";
    public const string BattleAward1Key = "battle_award1";
    public const string BattleAward2Key = "battle_award2";
    public const string FollowUpKey = "follow_up";
    public const string FollowUpFlagKey = "follow_up_flag";
    public const string FollowUp2Key = "follow_up2";
    public const string FollowUpFlagOn = "1";
    public const string BattleLogPrefix = "battle ";
    public const string BattleLogSeparator = " / ";
    public const string RoundEffectLine = "round effect skipped";
    public const string RoundEffectsCode = "effects";
    public const string BattleMode1 = "mode_1";
    public const string BattleMode2 = "mode_2";
    public const string BattleMode3 = "mode_3";
    public const string BattleKind1 = "battle_1";
    public const string BattleKind2 = "battle_2";
    public const string BattleKind3 = "battle_3";
    public const string BattleKind4 = "battle_4";
    public const string BattleKind5 = "battle_5";
    public const string BattleKind6 = "battle_6";
    public const string BattleKind7 = "battle_7";
    public const string BattleKind8 = "battle_8";
    public const string BattleKind9 = "battle_9";
    public const string BattleKind10 = "battle_10";
    public const string BattleKind11 = "battle_11";
    public const string ActionCode1 = "1";
    public const string ActionCode2 = "2";
    public const string ActionCode3 = "3";
    public const string ActionCode4 = "4";
    public const string ActionCode5 = "5";
    public const string ActionCode6 = "6";
    public const string ActionCode7 = "7";
    public const string ActionCode8 = "8";
    public const string ActionCode9 = "9";
    public const string ActionCode10 = "10";
    public const string ActionCode11 = "11";
    public const string ActionCode12 = "12";
    public const string ActionCode13 = "13";
    public const string ActionCode14 = "14";
    public const string ActionCode15 = "15";
    public const string ActionCode16 = "16";
    public const string ActionCode17 = "17";
    // A buff on a fighter is an action of code 9: {source, buff sample,
    // play state, entries, target}, the entries naming the buff's values:
    // its value (an HP or gauge change), its four attribute changes and the
    // id that pairs a buff's removal with its application.
    public const string BuffValueEntry = "value";
    public const string BuffChange1Entry = "change1";
    public const string BuffChange2Entry = "change2";
    public const string BuffChange3Entry = "change3";
    public const string BuffChange4Entry = "change4";
    public const string BuffIdEntry = "id";

    // Acknowledgement ports.
    public const string StaminaRequestCommand = "stamina_request";
    public const string StaminaRefusedTextId = "stamina_refused";
    public const string TeamStateCommand = "team_state";
    public const string ItemControlCommandA = "item_control_a";
    public const string ItemControlCommandB = "item_control_b";
    public const string ItemValueKey = "item_value";
    public const string SecondSuccessStatus = "done";
    public const string MailActionCommandA = "mail_action_a";
    public const string MailActionCommandB = "mail_action_b";
    public const string IdNumberCommand = "id_number";
    public const string VipGiftCommand = "vip_gift";
    public const string VipGiftListCommand = "vip_gift_list";
    public const string VipGiftLine = "vip gift not claimed: ";

    // Chat.
    public const string ChatFetchCommand = "chat_fetch";
    public const string ChatFetchMoreCommand = "chat_fetch_more";
    public const string ChatListKey = "chats";
    public const string ChatNoTextPlaceholder = "-";
    public const string ChatExtraKind = "extra";
    public const string ChatRecruitmentKind = "guild_recruit";

    // Award lists.
    public const string AwardType20Name = "ticket";
    public const string AwardCountOnlyName = "points";
    public const string Prize1NameTextId = "award_name_money";
    public const string Prize2NameTextId = "award_name_gem";
    public const string Prize14NameTextId = "award_name_honor";

    // Window callbacks of reply readers.
    public const string AmountTextId = "reply_amount";
    public const string ReplyLinePrefix = "reply: ";

    // Arena state, bracket and audition.
    public const string ArenaStateCommand = "arena_state";
    public const string ArenaBracketCommand = "arena_bracket";
    public const string ArenaAuditionInfoCommand = "arena_audition";
    public const string ArenaAuditionRefreshCommand = "arena_audition_refresh";
    public const string ArenaAuditionReloadCommand = "arena_audition_reload";
    public const string ArenaAuditionCheckCommand = "arena_audition_check";
    public const string ArenaAuditionConfirmCommand = "arena_audition_confirm";
    public const string ArenaAuditionPickCommand = "arena_audition_pick";
    public const string ArenaBuyTimesCommand = "arena_buy_times";
    public const string ArenaAuditionPaidRefreshCommand = "arena_audition_paid_refresh";
    public const string ArenaClearCooldownCommand = "arena_clear_cooldown";
    public const string ArenaEmptySlot = "empty";
    public const string ArenaFillerMarker = "filler";
    public const string ArenaFillerNamePrefix = "arena_filler_";

    // Exchange offers, player status and reports.
    public const string ExchangeCommand = "exchange";
    public const string ExchangeExtraCommand = "exchange_extra";
    public const string ExchangeListCommand = "exchange_list";
    public const string PlayerStatusCommand = "player_status";
    public const string PlainSignalCommand = "signal";
    public const string LoginReportCommand = "login_report";
    public const string ReportIdKey = "report_id";
    public const string ReportNoteKey = "report_note";
    public const string ReportNoneKey = "report_none";
    public const string NoneLiteral = "none";

    // Mail.
    public const string MailListCommand = "mail_list";
    public const string MailReadCommand = "mail_read";
    public const string MailDeleteCommand = "mail_delete";
    public const string MailTakeCommand = "mail_take";
    public const string MailDeleteAllCommand = "mail_delete_all";
    public const string MailTakeAllCommand = "mail_take_all";
    public const string MailboxEmptyStatus = "mailbox_empty";
    public const string MailboxEmptyTextId = "mail_box_empty";
    // The temporary storage, emptied or taken whole from the mailbox.
    public const string TempStorageTakeAllCommand = "temp_store_take_all";
    public const string TempStorageClearCommand = "temp_store_clear";
    // One temporary item, named by its place in the storage (from 1).
    public const string TempItemTakeCommand = "temp_store_take";
    public const string TempItemDiscardCommand = "temp_store_discard";

    // Friends.
    public const string UidKey = "uid";
    public const string SearchKey = "search";
    public const string FriendOverviewCommand = "friend_overview";
    public const string FriendAddCommand = "friend_add";
    public const string FriendAskCommand = "friend_ask";
    public const string FriendAnswerCommand = "friend_answer";
    public const string FriendRecommendCommand = "friend_recommend";
    public const string FriendSearchCommand = "friend_search";
    public const string FriendRequestListCommand = "friend_requests";
    public const string FriendDeleteCommand = "friend_delete";
    public const string FriendStatus1 = "friend_is_friend";
    public const string FriendStatus2 = "friend_no_player";
    public const string FriendStatus3 = "friend_asked_before";
    public const string FriendStatus4 = "friend_own";
    public const string FriendStatus5 = "friend_full";
    public const string FriendStatus6 = "friend_other_full";
    public const string FriendStatus7 = "friend_request_gone";
    public const string FriendStatus8 = "friend_too_often";
    public const string FriendStatus9 = "friend_search_empty";
    public const string FriendStatus10 = "friend_search_busy";
    public const string FriendStatus11 = "friend_search_none";
    public const string FriendAddedTextId = "friend_line_added";
    public const string FriendLine2TextId = "friend_line_is_friend";
    public const string FriendLine3TextId = "friend_line_no_player";
    public const string FriendAskedTextId = "friend_line_asked";
    public const string FriendLine5TextId = "friend_line_not_found";
    public const string FriendLine6TextId = "friend_line_asked_before";
    public const string FriendLine7TextId = "friend_line_own";
    public const string FriendLine9TextId = "friend_line_other_full";
    public const string FriendAcceptedTextId = "friend_line_accepted";
    public const string FriendLine11TextId = "friend_line_try_later";
    public const string FriendLine12TextId = "friend_line_none_found";

    // Gift boxes and the astrolabe.
    public const string GiftBoxOpenCommand = "gift_box_open";
    // The award source of an opened box's awards.
    public const string GiftBoxAwardSource = "gift_box";
    public const string MissionAwardSource = "mission";
    public const string AstrolabeLightCommand = "astrolabe_light";

    // The sign-in platform's friends: their game records, invitations,
    // stamina gifts, and the friend activity's log and rewards.
    public const string ChatLinkQueryCommand = "chat_link_query";
    public const string PlatformFriendListCommand = "pf_list";
    public const string PlatformFriendInviteCommand = "pf_invite";
    public const string PlatformFriendReceiveCommand = "pf_receive";
    public const string PlatformFriendGiveCommand = "pf_give";
    public const string FriendActivityLogCommand = "pf_log";
    public const string FriendSummaryClaimCommand = "pf_summary_claim";
    public const string FriendRewardClaimCommand = "pf_reward_claim";
    public const string FriendRewardProgressCommand = "pf_progress";
    public const string PlatformFriendShareCommand = "pf_share";
    public const string PlatformFriendUidsKey = "pf_uids";
    public const string PlatformFriendNameKey = "pf_name";
    public const string PlatformFriendUidKey = "pf_uid";
    public const string FriendRewardIdKey = "pf_reward";

    // Time-limited activities.
    public const string TimeActivityProgressCommand = "time_activity_progress";
    public const string TimeActivityStateCommand = "time_activity_state";
    public const string TimeActivityAwardCommand = "time_activity_award";
    public const string TimeActivityChoiceCommand = "time_activity_choice";
    public const string ChoiceKey = "choice";
    public const string ClaimLimitStatus = "claim_limit";

    // Ladder requests and the player record.
    public const string LadderEnterCommand = "ladder_enter";
    public const string LadderRankRewardCommand = "ladder_rank_reward";
    public const string LadderChestCommand = "ladder_chest";
    public const string LadderToggleOnCommand = "ladder_on";
    public const string LadderToggleOffCommand = "ladder_off";
    public const string LadderTargetCommand = "ladder_target";
    public const string LadderFightCommand = "ladder_fight";
    public const string LadderBuyCommand = "ladder_buy";
    public const string LadderCountCommand = "ladder_count";
    public const string LadderSlotKey = "slot";
    public const string LadderOpponentKey = "opponent";
    public const string LadderBuyStatus1 = "ladder_buy_no_gem";
    public const string LadderBuyStatus2 = "ladder_buy_limit";
    public const string LadderBuyStatus3 = "ladder_buy_vip";
    public const string LadderBuyLine1TextId = "ladder_buy_no_gem";
    public const string LadderBuyLine2TextId = "ladder_buy_limit";
    public const string LadderBuyLine3TextId = "ladder_buy_vip";
    public const string LadderBuyLine4TextId = "ladder_buy_failed";
    public const string PlayerCommand = "player";
    public const string PlayerKey = "player_id";
    public const string PlayerDetailKey = "detail";
    public const string CardViewCommand = "card_view";
    public const string CardUidKey = "card_uid";
    public const string CardGoneTextId = "card_view_gone";

    // The ladder snapshot and its bonuses.
    public const string LadderInfoCommand = "ladder_info";
    public const string LadderEntryA = "slots";
    public const string LadderEntryB = "opponents";
    public const string LadderEntryC = "ladder_bonus_a";
    public const string LadderEntryD = "ladder_d";
    public const string LadderEntryE = "ladder_e";
    public const string LadderEntryF = "ladder_f";
    public const string LadderEntryG = "ladder_state";
    public const string LadderEntryH = "ladder_log";
    public const string LadderEntryI = "ladder_i";
    public const string LadderEntryJ = "ladder_j";
    public const string LadderEntryK = "ladder_k";
    public const string LadderEntryL = "ladder_l";
    public const string LadderEntryM = "ladder_m";
    public const string LadderEntryNews = "ladder_news";
    public const string LadderEntryRank = "ladder_rank";
    public const string PlaceholderId = "0";
    public const string LadderLogWonLiteral = "win";
    public const string LadderBonusCommand = "ladder_bonus";
    public const string LadderBonusAttrKey = "ladder_attrs";
    public const string LadderSecondKind = "ladder_bonus_b";
    public const string LadderSlotRefreshCommand = "ladder_slot_refresh";
    // The nine seats drawn anew: kind 1 free, 2 paid (the cooldown cleared).
    public const string LadderRefreshCommand = "ladder_refresh";

    // Activity notice data, limits and server-defined records, and the
    // notice update.
    public const string NoticeDataCommand = "notice_data";
    public const string NoticeIdKey = "notice_id";
    public const string NoticeDataListCommand = "notice_data_list";
    public const string NoticeListCommand = "notice_list";
    public const string NoticeListKey = "notice_ask";
    public const string NoticeValueCommand = "notice_value";
    public const string NoticeLimitCommand = "notice_limits";
    public const string NoticeFirstLimitKey = "notice_limit_a";
    public const string NoticeSecondLimitKey = "notice_limit_b";
    public const string NoticeRecordCommand = "notice_records";
    public const string NoticeRecordKind = ServerNoticeInfo;
    public const string NoticeUpdateCommand = "notice_refresh";
    public const string NoticeUpdateLogPrefix = "notice update kind ";
    public const string NoticeFirstKind1 = "nu_plain";
    public const string NoticeFirstKind2 = "nu_entries_2";
    public const string NoticeFirstKind3 = "nu_entries_1";
    public const string NoticeFirstKind4 = "nu_exchange";
    public const string NoticeFirstKind5 = "nu_entries_5";
    public const string NoticePrizeKind = "nu_prize";
    public const string NoticeSecondKind1 = "nu_rewards";
    public const string NoticeSecondKind2 = ServerNoticeLink;
    public const string NoticeTextP = "notice_p";
    public const string NoticeTextQ = "notice_q";
    public const string NoticeTextR = "notice_r";
    public const string NoticeTextS = "notice_s";
    public const string NoticeTextT = "notice_t";
    public const string NoticeRewardsTextId = "notice_rewards";
    public const string NoticeRewardSeparatorTextId = "list_separator";
    public const string NoticeRewardTextPrefix = "notice_reward_";

    public const string LoginSnapshotCommand = "login_snapshot";

    // Feeding, wearing, resolving and marking star souls.
    public const string StarSoulFeedCommand = "star_soul_feed";
    public const string StarSoulEquipCommand = "star_soul_equip";
    public const string StarSoulUnequipCommand = "star_soul_unequip";
    public const string StarSoulFeedKind = "fed";
    public const string StarSoulEquipKind = "worn";
    public const string StarSoulUnequipKind = "taken_off";
    public const string StarSoulIdKey = "soul_id";
    public const string StarSoulCardKey = "card_id";
    public const string StarSoulSlotKey = "soul_slot";
    public const string StarSoulExpKey = "soul_exp";
    public const string StarSoulResolveCommand = "star_soul_resolve";
    public const string StarSoulResolveKind1 = "resolve_stored";
    public const string StarSoulResolveKind2 = "resolve_held";
    public const string StarSoulInfoCommand = "star_soul_info";
    public const string StarSoulMarksCommand = "star_soul_marks";
    public const string StarSoulMarkKey = "marks";
    public const string StarSoulMarksKind = "marked";
    public const string StarSoulRecordKind = ListKey;

    // Arena awards, bets, the money ranking and replays.
    public const string ArenaFinalAwardCommand = "arena_final_award";
    public const string ArenaTallyAwardCommand = "arena_tally_award";
    public const string ArenaScoreAwardCommand = "arena_score_award";
    public const string ArenaFinalAwardTakeCommand = "arena_final_award_take";
    public const string ArenaTallyAwardTakeCommand = "arena_tally_award_take";
    public const string ArenaScoreAwardTakeCommand = "arena_score_award_take";
    public const string ArenaGuessUsersCommand = "arena_guess_users";
    public const string ArenaGuessBetCommand = "arena_guess_bet";
    public const string ArenaRankMoneyCommand = "arena_rank_money";
    public const string ArenaReplayPlayCommand = "arena_replay_play";
    public const string ArenaReplayInfoCommand = "arena_replay_info";
    public const string ArenaKey = "arena";
    public const string ArenaBetKey = "bet";
    public const string RankingKey = "ranking";
    public const string ArenaReplayFirstKey = "replay_first";
    public const string ArenaReplaySecondKey = "replay_second";
    public const string SharedFlagLiteral = "yes";
    public const string RankBadgePrefix = "[";
    public const string RankBadgeSuffix = "] ";

    // The cross-server fight.
    public const string IsfStateCommand = "isf_state";
    public const string IsfTimeCommand = "isf_time";
    public const string IsfCountCommand = "isf_count";
    public const string IsfLineupCommand = "isf_lineup";
    public const string IsfEntryCommand = "isf_entry";
    public const string IsfLogCommand = "isf_log";
    public const string IsfOpponentCommand = "isf_opponent";
    public const string IsfRankCommand = "isf_rank";
    public const string IsfAwardCommand = "isf_award";
    // The season as the competitions' hall's tile reads it.
    public const string CrossTileCommand = "cross_tile";
    public const string IsfActionCommand = "isf_action";
    public const string IsfAwardStateCommand = "isf_award_state";
    public const string IsfCommandCommand = "isf_command";
    public const string IsfAccountKey = "isf_account";
    public const string IsfServerKey = "isf_server";
    public const string IsfLineupKeyPrefix = "isf_line";
    public const string IsfOpponentKeyA = "isf_opponent_a";
    public const string IsfOpponentKeyB = "isf_opponent_b";
    public const string IsfRankKey = "isf_rank_page";
    public const string IsfGroupPushKey = "isf_group";
    public const string IsfTimePushKey = "isf_start";
    public const string IsfDisplayPushKey = "isf_display";
    public const string IsfNoAwardStatus = "isf_no_award";
    public const string IsfClosedStatus = "isf_closed";
    public const string IsfRankStatus = "isf_rank_closed";
    public const string IsfAwardTextId = "isf_award_text";
    public const string IsfStateFailedTextId = "isf_state_failed";
    public const string IsfLogClosedTextId = "isf_log_closed";
    public const string IsfRankTextId = "isf_rank_text";

    // Invitation codes.
    public const string InviteCodeUseCommand = "invite_use";
    public const string InviteAwardClaimCommand = "invite_claim";
    public const string InviteSendCommand = "invite_send";
    public const string InviteCodeKey = "invite_code_text";
    public const string InviteAwardKey = "invite_award";
    public const string InviteSendKey = "invite_send_code";
    public const string InviteUseFailStatus1 = "invite_own_code";
    public const string InviteUseFailStatus2 = "invite_no_code";
    public const string InviteUseFailStatus3 = "invite_code_gone";
    public const string InviteClaimFailStatus1 = "invite_not_reached";
    public const string InviteClaimFailStatus2 = "invite_claim_no_code";
    public const string InviteSendFailStatus1 = "invite_send_empty";
    public const string InviteSendFailStatus2 = "invite_send_used";
    public const string InviteSendFailStatus3 = "invite_send_level";
    public const string InviteSendFailStatus4 = "invite_send_late";
    public const string InviteAwardTipTextId = "invite_award_tip";
    public const string InviteUseFail1TextId = "invite_use_own";
    public const string InviteUseFail2TextId = "invite_use_unknown";
    public const string InviteClaimFailTextIdA = "invite_claim_not_reached";
    public const string InviteClaimFailTextIdC = "invite_claim_limit";
    public const string InviteSendFail1TextId = "invite_send_empty_text";
    public const string InviteSendFail2TextId = "invite_send_used_text";
    public const string InviteSendFail3TextId = "invite_send_level_text";
    public const string InviteSendFail4TextId = "invite_send_late_text";

    // The guild secret realm.
    public const string RealmListCommand = "realm_list";
    public const string RealmInfoCommand = "realm_info";
    public const string RealmOpenCommand = "realm_open";
    public const string RealmFightPointCommand = "realm_fight_point";
    public const string RealmRankCommand = "realm_rank";
    public const string RealmAwardListCommand = "realm_awards";
    public const string RealmApplyFlag = "1";
    public const string RealmWithdrawFlag = "0";
    public const string RealmIdKey = "realm_id";
    public const string RealmPaymentKey = "realm_payment";
    public const string RealmTargetKey = "realm_target";
    public const string RealmSecondKey = "realm_second";
    public const string RealmGuildPayment = "guild";
    public const string RealmRefusedTextId = "realm_refused";
    public const string RealmFightPointTextId = "realm_fight_point_done";

    // The expedition.
    public const string ExpeditionInfoCommand = "expedition_info";
    public const string ExpeditionShopCommand = "expedition_shop";
    public const string ExpeditionCommand = "expedition_command";
    public const string ExpeditionBuyCommand = "expedition_buy";
    public const string ExpeditionTeamListCommand = "expedition_teams";
    public const string ExpeditionTeamListStatus = "expedition_no_teams";
    public const string ExpeditionTeamListTextId = "expedition_no_teams";

    // Mines.
    public const string MineQueryCommand = "mine_query";
    public const string MineQuerySecondCommand = "mine_query_state";
    public const string MineTeamSendCommand = "mine_team_send";
    public const string MineRecallCommand = "mine_recall";
    public const string MineJoinCommand = "mine_join";
    public const string MineSearchCommand = "mine_search";
    public const string MineSearchAllCommand = "mine_search_all";
    public const string MineSearchListCommand = "mine_search_list";
    public const string MineSearchTextCommand = "mine_search_text";
    public const string MineViewCommand = "mine_view";
    public const string MineRefreshCommand = "mine_refresh";
    public const string MineLogAwardCommand = "mine_log_award";
    public const string MineSnapshotCommand = "mine_snapshot";
    public const string MineLogListCommand = "mine_log_list";
    public const string MineTeamCreateCommand = "mine_team_create";
    public const string MineTeamListCommand = "mine_team_list";
    public const string MineIdKey = "mine_id";
    public const string MineSecondKey = "mine_second";
    public const string MineIdListKey = "mine_cards";
    public const string MineTeamIntKey = "mine_team_value";
    public const string MineTeamNameKey = "mine_team_text";
    public const string MineSearchWordKey = "mine_search_key";
    public const string MineEventName = "mine_changed";
    public const string MineStatus2 = "mine_taken";
    public const string MineStatus3 = "mine_gone";
    public const string MineStatus4 = "mine_busy";
    public const string MineSearchStatus1 = "mine_search_none";
    public const string MineSearchStatus2 = "mine_search_level";
    public const string MineSearchStatus3 = "mine_search_full";
    public const string MineSearchStatus4 = "mine_search_own";
    public const string MineSearchStatus5 = "mine_search_late";
    public const string MineSearchStatus6 = "mine_search_closed";
    public const string MineTrueText = "true";
    // A mine's keys beside its id (MineStartName): its start, work time,
    // slots, extra value, occupants and output; a log line's two results.
    public const string MineKeyStart = "mine_begin";
    public const string MineKeyDuration = "mine_time";
    public const string MineKeySlots = "mine_slots";
    public const string MineKeyExtra = "mine_extra";
    public const string MineKeyOccupants = "mine_teams";
    public const string MineKeyOutput = "mine_output";
    public const string MineLogWon = "won";
    public const string MineLogRobbed = "robbed";
    public const string MineRecalledTextId = "mine_recalled";

    // Commands of the direct-send ports that the current ports name too.
    public const string DirectReportCommand = "direct_report";
    public const string GuideStateCommand = "guide_state";
    public const string LuckyDrawListCommand = "lucky_draw_list";
    public const string HeroRoadListCommand = "hero_road_list";
    public const string HeroRoadListSecondCommand = "hero_road_list_more";
    public const string AstrolabeInfoCommand = "astrolabe_info";
    // The astrolabe state's keys: the lit star ids (the star table's name),
    // the progress, the four bonus groups with the state's name, and the four
    // capacity bonuses.
    public const string AstrolabeActivatedKey = "goddess_astrolabe_star";
    public const string AstrolabeProgressKey = "astrolabe_progress";
    public const string AstrolabeBonusKey = "astrolabe_bonus";
    public const string AstrolabeExtraKey = "astrolabe_extra";
    public const string AstrolabeBonus1 = "bonus_1";
    public const string AstrolabeBonus2 = "bonus_2";
    public const string AstrolabeBonus3 = "bonus_3";
    public const string AstrolabeBonus4 = "bonus_4";
    public const string AstrolabeNameBonus = "bonus_name";
    public const string AstrolabeExtra1 = "extra_friends";
    public const string AstrolabeExtra2 = "extra_equips";
    public const string AstrolabeExtra3 = "extra_cards";
    public const string AstrolabeExtra4 = "extra_counter";
    public const string AstrolabeFlatKind = "flat";
    public const string AstrolabePercentKind = "percent";

    // Lucky draws and the lucky activities' rankings.
    public const string LuckyDrawCommand = "lucky_draw";
    public const string LuckyDrawKeyA = "draw_a";
    public const string LuckyDrawKeyB = "draw_b";
    public const string LuckyDrawKeyC = "draw_c";
    public const string LuckyDrawCountKey = "draw_count";
    public const string LuckyActivityRankCommand = "lucky_activity_rank";
    public const string ActivityStandingKey = "standing";
    public const string LuckyItemRankCommand = "lucky_item_rank";
    public const string ActivityRankCommand = "activity_rank";
    public const string LuckyLineNamePrefix = "[c]";
    public const string LuckyLinePrefix = "[l]";
    public const string LuckyLinePlayerLevelTextId = "lucky_line_player_level";
    public const string LuckyLineJointTextId = "lucky_line_joint";
    public const string LuckyLinePlayerTextId = "lucky_line_player";
    public const string LuckyLineItemTextId = "lucky_line_item";

    // Hero roads and single player commands.
    public const string HeroRoadStartCommand = "hero_road_start";
    public const string HeroRoadYesStatus = "road_yes";
    public const string HeroRoadNoStatus = "road_no";
    public const string HeroRoadFullStatus = "road_full";
    public const string HeroRoadFullTextId = "hero_road_full";
    public const string HonorCommand = "honor";
    public const string TextPairCommand = "card_pair";
    public const string TextPairKeyA = "card_a";
    public const string TextPairKeyB = "card_b";
    public const string MijingEventName = "mijing_changed";
    public const string TextPairKeyD = "option_d";
    public const string CardBookCommand = "card_book";
    public const string CardBookKeyA = "book_a";
    public const string CardBookKeyB = "book_b";
    public const string CardBookLine1TextId = "card_book_done";
    public const string CardBookLine2TextId = "card_book_done_plain";
    public const string CardBookLine3TextId = "card_book_failed";
    public const string CardBookLine4TextId = "card_book_failed_plain";

    // The PvP cup.
    public const string PvpInfoCommand = "pvp_info";
    public const string PvpFightCommand = "pvp_fight";
    public const string PvpResultCommand = "pvp_result";
    public const string PvpModeKey = "pvp_mode";
    public const string PvpStageKey = "stage";
    public const string PvpSpecialKind = PlayerDataPush;
    public const string PvpClosedStatus = "cup_closed";
    public const string PvpStatusA = "cup_over";
    public const string PvpStatusB = "cup_busy";
    public const string PvpLineATextId = "pvp_cup_over";
    public const string PvpLineBTextId = "pvp_cup_busy";

    // Function-open marks, the online award, level rewards, guild briefs and
    // counts.
    public const string FunctionOpenCommandA = "function_marks";
    public const string FunctionOpenCommandB = "function_marks_2";
    public const string OnlineAwardStateCommand = "online_award";
    public const string OnlineAwardClaimCommand = "online_award_claim";
    public const string LevelInfoCommand = "level_info";
    public const string LevelRewardCommand = "level_reward";
    public const string LevelRewardBuyCommand = "level_reward_buy";
    public const string LevelExtraKey = "level_extra";
    public const string GuildBriefCommand = "guild_brief";
    public const string NoticeCountCommand = "notice_count";
    public const string NoticeFunctionListCommand = "notice_function_list";
    public const string NoticeAwardListCommand = "notice_award_list";
    public const string NoticeCountListKey = "numbers";
    public const string NoticeCountFailedTextId = "notice_count_failed";
    public const string FlagQueryCommand = "flag_query";
    public const string TextStatusCommand = "text_status";
    public const string TextStatusKey = "status_text";

    // Level-up, chapter and activity rewards.
    public const string LevelupRewardCommand = "levelup_reward";
    public const string LevelupClaimCommand = "levelup_claim";
    public const string LevelupListKind = "levelup_list";
    public const string LevelupClaimKind = "levelup_claiming";
    public const string LevelupClaimKey = "levelup_index";
    public const string AwardReceivedTextId = "award_received";
    public const string ChapterAwardListCommand = "chapter_awards";
    public const string ChapterAwardClaimCommand = "chapter_award_claim";
    public const string ChapterKey = "chapter";
    public const string ChapterAwardRefusedText = ": chapter awards refused: ";
    public const string ActivityAwardCommand = "activity_award";
    public const string ActivityAwardValueKey = "activity_value";
    public const string ActivityItemAwardCommand = "activity_item_award";
    public const string ActivityItemValueKey = "activity_item_value";
    public const string ActivityValueCommand = "activity_value_query";

    // Activity notice actions and the Sunday event.
    public const string NoticeExchangeCheckCommand = "notice_exchange_check";
    public const string NoticeExchangeCommand = "notice_exchange";
    public const string NoticeExchangeCheckKind = "check";
    public const string NoticeExchangeKind = "exchanged";
    public const string NoticeExchangeStatus1 = "ne_closed";
    public const string NoticeExchangeStatus2 = "ne_no_goods";
    public const string NoticeExchangeStatus3 = "ne_limit";
    public const string NoticeExchangeStatus4 = "ne_storage_full";
    public const string NumericStatusA = "301";
    public const string NumericStatusB = "302";
    public const string NoticeExchangeStatus6 = "ne_expired";
    public const string NoticeExchangeLine1TextId = "notice_exchange_closed";
    public const string NoticeExchangeLine2TextId = "notice_exchange_no_goods";
    public const string NoticeExchangeLine3TextId = "notice_exchange_limit";
    public const string NoticeExchangeLine4TextId = "notice_exchange_storage_full";
    public const string NoticeExchangeLine5TextId = "notice_exchange_not_yet";
    public const string NoticeExchangeLine6TextId = "notice_exchange_expired";
    public const string NoticeAwardCommand = "notice_award";
    public const string NoticeAwardKey = "award";
    public const string NoticeAwardLineText = "award not claimed: ";
    public const string NoticePrivilegeStateCommand = "privilege_state";
    public const string NoticePrivilegeClaimCommand = "privilege_claim";
    public const string NoticePrivilegeBuyCommand = "privilege_buy";
    public const string NoticePrivilegeClaimTextId = "privilege_claimed";
    public const string NoticePrivilegeBuyTextId = "privilege_bought";
    public const string NoticeEntryListCommand = "notice_entries";
    public const string NoticeEntrySetCommand = "notice_entry_set";
    public const string NoticeEntryClaimCommand = "notice_entry_claim";
    public const string NoticeSecondValueKey = "value2";
    public const string NoticeEntrySetLogText = "notice entry not set: ";
    public const string NoticeEntryClaimLogText = "notice entry not claimed: ";
    public const string NoticeLimitClaimCommand = "notice_limit_claim";
    public const string HappySundayStateCommand = "sunday_state";
    public const string HappySundayCountClaimCommand = "sunday_count_claim";
    public const string HappySundayStateKey = "sunday";
    public const string HappySundayClaimStatus = "sunday_used";
    public const string HappySundayClaimTextId = "sunday_claim_used";

    // Bulletins and the login platform's friends.
    public const string BulletinListCommand = "bulletin_list";
    public const string BulletinCommand = "bulletin_now";
    public const string BulletinOneCommand = "bulletin_one";
    public const string BulletinReadCommand = "bulletin_read";
    // The activity and new bulletins: the two requests, the key of their
    // list in both replies and the properties of a bulletin. The id key is
    // also the one the read report sends.
    public const string ActivityBulletinCommand = "bulletin_activity";
    public const string NewBulletinCommand = "bulletin_new";
    public const string BulletinListKey = "bulletins";
    public const string BulletinIdKey = "id";
    public const string BulletinUnreadKey = "unread";
    public const string BulletinKindKey = "kind";
    public const string BulletinTitleKey = "title";
    public const string NewBulletinContentKey = "text";
    public const string NewBulletinExtraKey = "text_extra";
    public const string ActivityBulletinContentKey = "content";
    public const string ActivityBulletinExtraKey = "content_extra";
    public const string BulletinImportantKey = "important";
    public const string NewBulletinPushKey = "bulletin_push";
    public const string PlatformReportCommand = "platform_report";
    public const string PlatformFriendCommand = "platform_friends";
    public const string PlatformFriendKey = "friend";
    public const string ChannelAccountIdKey = "account_id";
    public const string ChannelAccountNameKey = "account_name";

    // Player views and chat messages.
    public const string ArenaPlayerCommand = "arena_player";
    public const string ChatSendCommand = "chat_send";
    public const string ChatChannelKey = "channel";
    public const string ChatMessageKey = "message";
    public const string ChatTargetKey = "target";
    public const string ChatSenderKey = "sender";
    public const string ChatLinkKeyA = "link_a";
    public const string ChatLinkKeyB = "link_b";
    public const string ChatStatus1 = "too_fast";
    public const string ChatStatus2 = "chat_silenced";
    public const string ChatStatus3 = "chat_no_target";
    public const string ChatLine1TextId = "chat_too_fast";
    public const string ChatLine2TextId = "chat_not_sent";
    public const string ChatLine3TextId = "chat_server_busy";

    // Activity awards and the weekend event.
    public const string FlagText = "1";
    public const string CardGoneStatus = "card_gone";
    public const string RefusedTextId = "request_refused";
    public const string TimeActivityListCommand = "time_activity_list";
    public const string TimeActivityClaimAwardCommand = "time_claim_award";
    public const string TimeActivityClaimIdCommand = "time_claim_id";
    public const string TimeActivityAwardKey = "time_award";
    public const string TimeActivityIgnoreStatus = "time_claim_ignored";
    // Beside the activity list's state: 1 once the ladder's activity is over.
    public const string TimeActivityOverKey = "time_over";
    public const string HappySundayInfoCommand = "weekend_info";
    public const string HappySundayClaimCommand = "weekend_claim";
    public const string RewardKey = "reward";
    public const string HappySundayLimitTextId = "weekend_claim_limit";
    // A weekday award claimed before its target is reached.
    public const string NotReachedStatus = "not_reached";
    public const string HappySundayNotReachedTextId = "weekend_claim_not_reached";
    public const string ItemUsePropKey = "use_prop";
    public const string ItemUseLinkedPropKey = "use_linked_prop";

    // Friend sharing.
    public const string FriendShareListCommand = "share_list";
    public const string FriendShareClaimAllCommand = "share_claim_all";
    public const string FriendShareClaimCommand = "share_claim";

    // Divine awards.
    public const string DivineAwardCommand = "divine_award";
    public const string DivineAwardClosedStatus = "divine_closed";

    // The state query of the way back to the menu, and the indexed queries
    // of the activity centre and the switch-4 feature.
    public const string StateQueryCommand = "state_query";
    public const string IndexedQueryCommand = "indexed_query";
    public const string IndexedQueryKey = "query";
    public const string IndexedQueryActivityList = "activity_list";
    public const string IndexedQueryActivityInfo = "activity_info";
    public const string IndexedQuerySwitchFour = "switch_four";

    // The activity pages: alchemy, the timed claim window and the growth
    // fund's options.
    public const string AlchemyCommand = "alchemy";
    public const string AlchemyCountKey = "alchemy_count";
    public const string TimedClaimInfoCommand = "timed_claim_info";
    public const string TimedClaimCommand = "timed_claim";

    // The shake draw: the free draw, then its result; the paid draw of a
    // number of results for an activity.
    public const string ShakeFreeDrawCommand = "shake_free";
    public const string ShakeResultCommand = "shake_result";
    public const string ShakePaidDrawCommand = "shake_paid";
    public const string ShakeActivityKey = "shake_activity";
    public const string ShakeCountKey = "shake_count";

    // The notice action, confirmed with the player's counter.
    public const string NoticeActionCommand = "notice_action";
    public const string NoticeActionKey = "notice_action_id";

    // The VIP levels whose gift the player has claimed, in the login's
    // extra data.
    public const string VipClaimedKey = "vip_claimed";

    // A guild member looked up from a ranking row.
    public const string GuildMemberQueryCommand = "guild.member_query";
    public const string GuildMemberQueryKey = "guild_member_query";
    public const string GuildMemberNotFoundStatus = "not_found";

    // The looked-at player's team: one shared card record per place, an
    // empty list for an empty place.
    public const string ViewedTeamKey = "player_team";

    // The ladder's lists: the challenge screen's top three and opponents,
    // and the ladder ranking.
    public const string LadderListCommand = "ladder_list";
    public const string LadderRankCommand = "ladder_rank";
    public const string LadderRecordCommand = "ladder_records";

    // The timed activity's exchanges, beside its state.
    public const string TimeExchangeKey = "time_exchange";

    // The growth fund view: the options of a notice's fund, the purchase of
    // one option and the claim of one award step.
    public const string GrowthFundOptionCommand = "growth_fund_options";
    public const string GrowthFundBuyCommand = "growth_fund_buy";
    public const string GrowthFundClaimCommand = "growth_fund_claim";

    // The mission step reply's road values, each optional: the scene
    // decorations to pick one from (0 none, 1-4) and the number of
    // final-stretch steps.
    public const string DecorationKey = "decoration";
    public const string FinalStretchKey = "final_stretch";

    // The time-activity list names the activity whose details the refresh
    // asks for next (absent or 0: none).
    public const string PendingActivityKey = "pending_activity";

    // Putting a piece of equipment on a card, or taking it off (the
    // placeholder for the piece's uid); the reply is {card uid, piece uid}.
    public const string EquipWearCommand = "equip_wear";
    public const string EquipWearCardSidKey = "card_sid";
    public const string EquipWearEquipKey = "equip_uid";
    public const string EquipWearPartKey = "part";
    public const string EquipTakeOffUid = "-";

    // The card book's automatic equipping: the card's uid; the reply is
    // {card uid, result kind, the uids the card now wears} (kind 1 something
    // was put on, 3 nothing better was free).
    public const string AutoEquipCommand = "card_auto_equip";

    // Reviving fallen cards and healing wounded ones during a mission, each
    // with the cards' uids joined by commas; the reply is the status.
    public const string CardReviveCommand = "card_revive";
    public const string CardHealCommand = "card_heal";
    public const string CardUidListKey = "card_uids";

    // The stamina purchase from the stamina box; the storage expansion; the
    // opening of one mine from the search list.
    public const string StaminaBuyCommand = "stamina_buy";
    public const string StorageExpandCommand = "storage_expand";
    public const string MineOpenCommand = "mine_open";

    // The ladder's season: asked for by page, the reply names the season and
    // its end (server seconds).
    public const string LadderSeasonCommand = "ladder_season";
    public const string LadderSeasonPageKey = "season_page";

    // The levels the dungeon's features open at, beside a dungeon reply.
    public const string LevelListKey = "level_list";
    // The daily claim of the player's level-info record.
    public const string LevelInfoClaimCommand = "level_info_claim";


    // The expedition's results waiting for the player, beside its state.
    public const string ExpeditionPendingKey = "expedition_pending";

    // The level shop's list (asked with its shop kind): goods, bought
    // counts, the day's renewals and the next renewal's price.
    public const string LevelShopCommand = "level_shop";
    public const string LevelShopRefreshCommand = "level_shop_refresh";

    // The source of the awards a lucky-draw activity gives (its ranking
    // awards), kept for its panel.
    public const string LuckyDrawAwardSource = "lucky_draw";

    // A lucky-draw standing's bonus table: an on/off number, then
    // (priority, period, bonus name) triples, all texts.
    public const string LuckyBonusKey = "lucky_bonus";

    // Moving a card's worn star souls onto the card that replaces it in
    // the team.
    public const string StarSoulTransferCommand = "star_soul_transfer";
    public const string StarSoulFromKey = "from_uid";
    public const string StarSoulToKey = "to_uid";
    // A piece of equipment raised one star level: the piece's uid; the
    // reply's status, and its result the piece's new star level.
    public const string EquipStarUpCommand = "equip_star_up";
    public const string EquipStarUpKey = "equip_uid";

    // Founding a guild: the price's code and the name, both texts; the
    // reply's status. A name taken or out of length, and a player below the
    // founding level, have statuses of their own.
    public const string GuildCreateCommand = "guild.create";
    public const string GuildPriceKey = "guild_price";
    public const string GuildNameKey = "guild_name";
    public const string GuildNameStatus = "guild_name_status";
    public const string GuildLevelStatus = "guild_level_status";
    public const string GuildNameTakenTextId = "guild_name_taken";
    // Opening boxes from the bag: the box's sample id and the count; the
    // reply's result is the award groups of what they held, or a refusal.
    public const string PropBoxOpenCommand = "prop_box_open";
    public const string BoxKeyMissingStatus = "box_key_missing";
    public const string BoxAwardSource = "prop_box";

    // The VIP exchange: an entry's id under IdKey; the reply is the
    // success status with the gems left under ValueKey, or a refusal.
    public const string VipExchangeCommand = "vip_exchange";
    // The claim of the VIP exchange's prizes and the claim's state: their
    // replies (and the exchange's) carry the state (0 claimable, 1 not)
    // under StateKey and the offer's end, {day, month, year}, under DateKey.
    public const string VipExchangeClaimCommand = "vip_exchange_claim";
    public const string VipExchangeStateCommand = "vip_exchange_state";
    public const string StateKey = "state";
    public const string DateKey = "date";

    // The quizzes: the notice's id under IdKey, an answer (1 to 3) under
    // ChoiceKey; the answer's reply holds its result under ValueKey (1
    // right, 0 wrong, -1 not judged). The claim's reply is the success
    // status, the prizes coming with the server's own updates.
    public const string QuizAnswerCommand = "quiz_answer";
    public const string QuizClaimCommand = "quiz_claim";

    // A lucky-draw entry activity's counters: the notice's id under IdKey;
    // the reply holds {first, second} under ValueKey (a second below 0 has
    // no limit) and the activity's ranking, {name, value} each, under
    // EntryListKey.
    public const string LuckyDrawEntryInfoCommand = "lucky_draw_entry_info";
    public const string LuckyDrawEntryAwardSource = "lucky_draw_entry";

    // The skill choice of two cards combined: the first card (MainCardKey)
    // keeps the chosen skills, "uid:sid" pairs joined by ",", and the
    // second leaves the bag. The reply names the first card.
    public const string SkillChooseCommand = "card_skill_choose";
    public const string SkillChooseOtherKey = "skill_choose_other";
    public const string SkillChooseListKey = "skill_choose_list";
    public const string SkillChooseCardKey = "skill_choose_card";
    public const string SkillChooseRefusedStatus = "skill_choose_refused";
    // A skill learned from another card into one slot: the learning card,
    // the giving card, the skill kind (1 to 3), the given skill and the
    // slot's skill (0 for an empty slot). The reply names the learning card.
    public const string SkillLearnCommand = "card_skill_learn";
    public const string SkillLearnTargetKey = "skill_learn_target";
    public const string SkillLearnSourceKey = "skill_learn_source";
    public const string SkillLearnKindKey = "skill_learn_kind";
    public const string SkillLearnSkillKey = "skill_learn_skill";
    public const string SkillLearnSlotKey = "skill_learn_slot";
    public const string SkillLearnCardKey = "skill_learn_card";
    public const string SkillLearnRefusedStatus = "skill_learn_refused";
    public const string SkillLearnMoneyStatus = "skill_learn_money";
    // The remake offers: the offer (its notice's id) under RemakeOfferKey,
    // the remake's count of material under CountKey. Both replies are the
    // success status, the pieces, props and mails coming with the server's
    // own updates; a refusal is its status.
    public const string EquipRemakeClaimCommand = "equip_remake_claim";
    public const string EquipRemakeCommand = "equip_remake";
    public const string RemakeOfferKey = "remake_offer";
    // The guild exchanges a member has taken: [{exchange id, times}].
    public const string GuildExchangeCountsCommand = "guild.exchange_counts";
    // Another guild's members by its id, in the member list's records.
    public const string GuildMembersOfCommand = "guild.members_of";
    // A gift code redeemed: the code under GiftCodeKey; the reply is the
    // award payload of its prizes, or a refusal status.
    public const string GiftCodeCommand = "gift_code";
    public const string GiftCodeKey = "gift_code_text";
    public const string GiftCodeUnknownStatus = "gift_code_unknown";
    public const string GiftCodeUsedStatus = "gift_code_used";
    public const string GiftAwardSource = "notice";
    public const string LevelSelectCancelCommand = "level_select_cancel";
}
