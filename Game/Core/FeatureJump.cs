// Turns a feature id (1001 to 1021) into navigation: the feature's window,
// opened at once or once the server has sent the data it shows. The caller
// has locked the screen; the opened window or the reply releases it, and an
// id without a feature only releases it.
using System;

public static class FeatureJump
{
    public const int FirstId = 1001;
    public const int LastId = 1021;
    public const int ChapterKindA = 101;
    public const int LadderLevelEntry = 1;
    public const string LadderLevelTextKey = "feature_jump_ladder_level";
    public const int LadderSeasonPage = 0;
    public const int ActivityNoticeA = 8;
    public const int ActivityNoticeB = 12;

    // One cached callback object per kind of callback, made on first use.
    private static Action<IntensifyCardWindow> markIntensify;
    private static Action<MissionMainWindow> markMission;
    private static Action<LuckyDrawListWindow> markLuckyDraw;
    private static Action<HonorWindow> refreshHonor;
    private static Action openLadder;
    private static Action openPlayerInfo;

    private static WindowManager Windows { get { return WindowManager.get_Instance(); } }
    private static PortRegistry Ports { get { return PortRegistry.get_Instance(); } }

    public static bool IsFeature(int id) { return id >= FirstId && id <= LastId; }

    public static void Jump(int id)
    {
        switch (id)
        {
            case 1001: Windows.OpenWindow<ShopWindow>(); break;
            case 1002: Windows.OpenWindow<StoreWindow>(); break;
            case 1003:
                if (markIntensify == null) markIntensify = w => w.jumpEntryA = true;
                Windows.OpenWindowWithCallback(markIntensify);
                break;
            case 1004: Windows.OpenWindow<MailWindow>(); break;
            case 1005: GoToChapter(ChapterKindA, false); break;
            case 1006: GoToChapter502(false); break;
            case 1007: GoToChapter501(false); break;
            case 1008: Windows.OpenWindow<StarSoulWindow>(); break;
            case 1009: Windows.OpenWindow<VipWindow>(); break;
            case 1010:
                if (refreshHonor == null) refreshHonor = w => w.Refresh();
                Windows.OpenWindowWithCallback(refreshHonor);
                break;
            case 1011: Windows.OpenWindow<FriendsWindow>(); break;
            case 1012: Windows.OpenWindow<GuildWindow>(); break;
            case 1013: JumpToLadder(); break;
            case 1014: JumpToNotice(ActivityNoticeA); break;
            case 1015: JumpToNotice(ActivityNoticeB); break;
            case 1016: GuideManager.GetInstance().NextGuideStep(); break;
            case 1017:
                if (openPlayerInfo == null) openPlayerInfo = delegate { Windows.OpenWindow<PlayerInfoWindow>(); };
                Ports.GetPort<PlayerInfoPort>().Access(delegate { Ports.GetPort<PlayerInfoPort>().Access(openPlayerInfo); });
                Windows.OpenWindow<PlayerInfoWindow>();
                break;
            case 1018:
                if (markMission == null) markMission = w => w.jumpEntryA = true;
                Windows.OpenWindowWithCallback(markMission);
                break;
            case 1019:
                System.Collections.Generic.List<Card> team = StorageManager.GetInstance().CollectArmyCards();
                if (team.Count > 0) CardBookWindow.Show(team[0], CardBookWindow.TeamMode);
                Windows.OpenWindow<ShopWindow>();
                break;
            case 1020:
                if (markLuckyDraw == null) markLuckyDraw = w => w.jumpEntryA = true;
                Windows.OpenWindowWithCallback(markLuckyDraw);
                break;
            case 1021: Windows.OpenWindow<PlatformFriendWindow>(); break;
            default: MaskWindow.Unlock(); break;
        }
    }

    public static void GoToChapter502(bool flag) { GoToChapter(FuBenManager.SpecialKind, flag); }
    public static void GoToChapter1(bool flag) { GoToChapter(FuBenManager.MainKind, flag); }
    public static void GoToChapter501(bool flag) { GoToChapter(FuBenManager.ActivityKind, flag); }

    // Without the flag the chapter's dungeon data is asked for first (the
    // port answers at once when it already holds them). With it, a mission
    // of the chapter's kind under way asks for its own information and its
    // chapter's data, and otherwise the chapter window opens at once.
    public static void GoToChapter(int kind, bool flag)
    {
        Action open = delegate { Windows.OpenWindowWithCallback<ChapterWindow>(w => w.chapterKind = kind); };
        Mission current = MissionManager.GetInstance().currentMission;
        if (flag && (current == null || current.chapterKind != kind))
        {
            open();
            return;
        }
        if (flag) current.RequestInfo();
        Ports.GetPort<FuBenInfoPort>().Access(open, kind);
    }

    public static void JumpToLadder()
    {
        Player player = PlayerManager.GetInstance().player;
        int[] levels = FuBenManager.GetInstance().levelList;
        int needed = levels != null && levels.Length > LadderLevelEntry ? levels[LadderLevelEntry] : 0;
        if (player.level < needed)
        {
            MaskWindow.Unlock();
            MessageWindow.Show(TextTableManager.GetInstance().GetText(LadderLevelTextKey));
            return;
        }
        if (openLadder == null) openLadder = delegate { Windows.OpenWindow<LaddersWindow>(); };
        // The running season's data opens the ladder at once; without it, or
        // once it has ended, the ladder's information is asked for first.
        Ports.GetPort<LadderSeasonPort>().Access(LadderSeasonPage, delegate
        {
            LadderSeason season = LadderManager.GetInstance().season;
            if (season != null && season.IsRunningAt(GameUtil.GetServerTimeSeconds())) openLadder();
            else Ports.GetPort<LadderInfoPort>().Access(delegate { openLadder(); });
        });
    }

    public static void JumpToNotice(int type)
    {
        Notice notice = NoticeManager.GetInstance().FindNoticeByType(type);
        if (notice == null)
        {
            MaskWindow.Unlock();
            return;
        }
        Windows.OpenWindowWithCallback<NoticeWindow>(w => w.number = notice.sid);
    }
}
