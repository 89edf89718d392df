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
    public const string RoleCaptionTextId = "role_caption";
    public const string RoleMessageTextId1 = "role_name_length";
    public const string RoleMessageTextId2 = "role_limit_reached";
    public const string CommonCaptionTextId = "common_caption";

    // Player data.
    public const string PlayerInfoCommand = "player_info";
    public const string PlayerTextListCommand = "player_texts";
    public const string StorageRefreshCommand = "storage_refresh";
    public const string PlayerNamePlaceholder1 = "-";
    public const string PlayerNamePlaceholder2 = "$noname";
    public const string DefaultNameTextId = "player_default_name";
    public const string LocalSettingSuffix = "_local";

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
    public const string ChallengeTimesBuyCommand = "challenge_buy";
    public const string ChallengeKindKey = "challenge_kind";
    public const string TimedRecordCommand = "timed_record";
    public const string SimpleNoticeCommand = "simple_notice";
}
