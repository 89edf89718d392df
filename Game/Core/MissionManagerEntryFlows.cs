// The ways from the main screens into the dungeon's chapter views and into
// a mission's road: each chains its server requests and ends in a window or
// the road scene. The handlers that need nothing of the call are made once.
using System;

public partial class MissionManager
{
    public const int MainChapterKind = 1;
    public const int HeroRoadChapterKind = 101;
    public const int ActivityChapterKind = 501;
    public const int SpecialChapterKind = 502;
    public const int AnyChapterKind = 65535;
    // The sentinel's chapter view is the one of chapter kind 3.
    public const int SentinelChapterKind = 3;
    public const int TeamEntryMode = 1;

    private static Action specialChapterHandler;
    private static Action activityChapterHandler;
    private static Action sentinelChapterHandler;

    private static PortRegistry Ports { get { return PortRegistry.get_Instance(); } }
    private static WindowManager Windows { get { return WindowManager.get_Instance(); } }

    // Into the dungeon: a running sweep shows its own window and stops there;
    // otherwise the activity chapters are asked, then the special ones, and
    // only that last reply runs the callback.
    public void OpenDungeon(Action callback)
    {
        SweepManager sweep = SweepManager.GetInstance();
        if (sweep.IsInProgress())
        {
            int state = sweep.GetState();
            if (state == SweepManager.RunningState)
            {
                int missionId = sweep.missionSid, repeats = sweep.GetTotal();
                Windows.OpenWindowWithCallback<SweepMainWindow>(w => w.Show(missionId, repeats));
            }
            else if (state == SweepManager.FinishedState) Windows.OpenWindow<SweepMainWindow>();
            return;
        }
        CheckPendingNotice();
        RequestDungeonState();
        FuBenInfoPort port = Ports.GetPort<FuBenInfoPort>();
        port.Access(delegate { port.Access(callback, SpecialChapterKind); }, ActivityChapterKind);
    }

    // The dungeon, then the mission the server names, checked against the
    // chapter kind asked for.
    public void OpenDungeonWithCallback(int kind)
    {
        OpenDungeon(delegate { Ports.GetPort<MissionInfoPort>().Access(delegate(bool inProgress) { OnMissionNamed(kind, inProgress); }); });
    }

    // The server's count of notices while the player's pushed count waits.
    public void CheckPendingNotice()
    {
        Player player = PlayerManager.GetInstance().player;
        if (player == null || !player.IsCounterPending()) return;
        Ports.GetPort<SimpleNoticePort>().Access(player.ResetCounter, null);
    }

    public void RequestDungeonState()
    {
        Ports.GetPort<TimeActivityStatePort>().Access(0, null);
    }

    public void OpenChapterByKind(int kind)
    {
        FuBenInfoPort port = Ports.GetPort<FuBenInfoPort>();
        switch (kind)
        {
            case MainChapterKind:
                Windows.OpenWindow<MissionWindow>();
                return;
            case SpecialChapterKind:
                if (specialChapterHandler == null) specialChapterHandler = OnSpecialChapterData;
                port.Access(specialChapterHandler, SpecialChapterKind);
                return;
            case ActivityChapterKind:
                if (activityChapterHandler == null) activityChapterHandler = OnActivityChapterData;
                port.Access(activityChapterHandler, ActivityChapterKind);
                return;
            case AnyChapterKind:
                if (sentinelChapterHandler == null) sentinelChapterHandler = OnSentinelChapterData;
                port.Access(sentinelChapterHandler, SentinelChapterKind);
                return;
            case HeroRoadChapterKind:
                OpenChapterWindow(HeroRoadChapterKind);
                return;
        }
    }

    // The chapter's data, the mission list, then the road scene: the
    // background window goes when the scene starts and the mission window
    // opens when it is loaded.
    public void EnterMissionRoad(int kind)
    {
        Ports.GetPort<FuBenInfoPort>().Access(delegate
        {
            Ports.GetPort<MissionListPort>().Access(delegate
            {
                // The fade goes over the background window; without one
                // the way in would stop here, so it is shown first.
                WindowManager windows = Windows;
                BackGroundWindow background = windows.backgroundWindow;
                if (background != null && !background.isDestroyed) FadeIntoRoad();
                else windows.OpenPopupNoHide<BackGroundWindow>(w => FadeIntoRoad());
            });
        }, kind);
    }

    // A blank cover, then the road scene by the one way in the main menu
    // uses too.
    private static void FadeIntoRoad()
    {
        Windows.OpenWindowWithCallback<EmptyWindow>(delegate(EmptyWindow w)
        {
            Windows.emptyWindow = w;
            FuBenManager.GetInstance().SetRoadEnteredCallback(OnDungeonRoadEntered);
            MainMenuWindow.EnterMissionScene();
        });
    }

    // The dungeon's road is in: its cover goes if the load left it standing
    // (the reference stays for the way back), then the road goes on as it
    // would on any entry.
    public static void OnDungeonRoadEntered()
    {
        EmptyWindow cover = Windows.emptyWindow;
        if (cover != null && !cover.isDestroyed && cover.IsOpen) cover.CloseWindow();
        MissionSceneController road = MissionSceneController.instance;
        if (road != null) road.StartCoroutine(road.ContinueAfter(0));
    }

    private static void OnSpecialChapterData()
    {
        // Dungeon data without the chapter open nothing, and leave the screen
        // free.
        int chapter = TeamPrepareWindow.SelectSpecialChapter(TeamEntryMode);
        if (chapter == 0)
        {
            MaskWindow.Unlock();
            return;
        }
        Windows.OpenWindowWithCallback<TeamPrepareWindow>(w => w.Init(chapter, TeamEntryMode));
    }

    private static void OnActivityChapterData()
    {
        FuBenManager f = FuBenManager.GetInstance();
        if (f.GetActivityChapter() == null)
        {
            MaskWindow.Unlock();
            return;
        }
        f.currentMissionId = f.GetActivityChapter().stageSid;
        f.entryMode = TeamEntryMode;
        OpenChapterWindow(ActivityChapterKind);
    }

    private static void OnSentinelChapterData()
    {
        FuBenManager.GetInstance().entryMode = TeamEntryMode;
        OpenChapterWindow(SentinelChapterKind);
    }

    private static void OpenChapterWindow(int kind)
    {
        Windows.OpenWindowWithCallback<ChapterWindow>(w => w.chapterKind = kind);
    }

    public const string OtherChapterTextKey = "mission_in_other_chapter";
    public const string GoOnTextKey = "mission_go_on";
    public const string GiveUpTextKey = "mission_give_up";
    public const int GoOnResult = 1;
    public const int GiveUpResult = 2;

    // The server named the mission in progress, or none: none opens the
    // chapter view asked for; one of that chapter goes back onto its road;
    // one of another chapter asks the player whether to go on with it or
    // give it up, which ends it and opens the chapter view.
    private void OnMissionNamed(int kind, bool inProgress)
    {
        Mission mission = currentMission;
        if (!inProgress || mission == null)
        {
            OpenChapterByKind(kind);
            return;
        }
        if (MatchesKind(mission, kind))
        {
            GoOnWithMission(mission);
            return;
        }
        Windows.OpenPopupWithCallback<MessageWindow>(w => w.Init(3, WindowManager.Text(GoOnTextKey), WindowManager.Text(GiveUpTextKey),
            WindowManager.Text(OtherChapterTextKey), delegate(MessageHandle h) { OnOtherChapterAnswer(h.resultCode, mission, kind); }));
    }

    public static bool MatchesKind(Mission mission, int kind)
    {
        return mission.chapterKind == kind || (kind == AnyChapterKind && SidListHelper.Contains(mission.chapterKind));
    }

    private void OnOtherChapterAnswer(int result, Mission mission, int kind)
    {
        if (result == GoOnResult) GoOnWithMission(mission);
        else if (result == GiveUpResult)
        {
            // The given-up mission no longer holds the first team.
            ArmyManager armies = ArmyManager.GetInstance();
            if (armies.armies != null && armies.armies.Length > 0 && armies.armies[0] != null) armies.armies[0].isActive = 0;
            Ports.GetPort<MissionProgressPort>().AccessProgress(delegate { OpenChapterByKind(kind); });
        }
    }

    private void GoOnWithMission(Mission mission)
    {
        mission.RequestInfo();
        EnterMissionRoad(mission.chapterKind);
    }
}
