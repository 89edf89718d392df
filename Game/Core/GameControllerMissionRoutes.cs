// The ways back to the game's screens after a mission: to the main menu, and
// the mission's own route by the kind of its chapter; the tutorial's and
// the main card's ways back to the menu; the main scene loaded anew with
// the mission window.
using NuvraEngine;

public partial class GameController
{
    public const string TutorialReturnLine = "mission return: the tutorial is not over";
    public const string GuideStepReturnLine = "mission return at guide step ";
    public const string MissionReturnLine = "mission return, chapter kind ";
    public const string SpecialReturnLine = "mission return to a special chapter";
    public const int DungeonSentinel = 65535;
    public static readonly int[] MainMenuGuideSteps = { 12001000, 10001000, 16001000, 7001000, 23001000 };

    // The main menu a moment later; the mission and the hero road are left.
    public void ReturnToMainMenu(bool showGuide)
    {
        MaskWindow.Lock();
        if (showGuide)
        {
            WindowManager.get_Instance().ShowGuideLayer();
            GuideManager.GetInstance().ShowGuideObjects();
        }
        StartCoroutine(OpenMainMenuThenUnlock());
        MissionManager.GetInstance().ClearCurrentMission();
        HeroRoadManager.GetInstance().SetCurrentRoad(null);
    }

    // The lock holds the screen until the menu is there, not for ever.
    private System.Collections.IEnumerator OpenMainMenuThenUnlock()
    {
        yield return StartCoroutine(OpenMainMenuLater());
        MaskWindow.Unlock();
    }

    // The mission window's way back while the tutorial runs: the menu, no
    // mission, and the guide of the current step.
    public void OnGuideReturn()
    {
        WindowManager.get_Instance().OpenMainWindow();
        MissionManager.GetInstance().ClearCurrentMission();
        GuideManager.GetInstance().ShowGuide();
    }

    // Back from a battle of the main card's window: the views on, the menu,
    // and the tutorial's sub-step goes on once the menu is there.
    public void OnMainCardReturn()
    {
        if (instance != null) instance.SetAlternateView(true);
        WindowManager.get_Instance().OpenWindowWithCallback<MainMenuWindow>(delegate { GuideManager.GetInstance().ContinueSubGuide(); });
    }

    // A battle about to start from a window: the window is kept with the
    // cards it shows for the way back, which is the saved target's, or the
    // main card's while a sub-guide waits to go on from the menu.
    public void KeepBattleWindow(WindowBase window, string target, System.Collections.Generic.List<Card> cards,
        System.Collections.Generic.List<Card> secondCards, Card selected)
    {
        WindowManager.get_Instance().battleContext = new BattleContext
        {
            window = window, returnTarget = target, cards = cards, secondCards = secondCards, selectedCard = selected,
        };
        battleReturnHandler = GuideManager.subGuideType == GuideManager.NoSubGuide ? (System.Action)ReturnToSavedTarget : OnMainCardReturn;
    }

    // The kept window's way back is dropped (its own, or any with null):
    // the player closed the window, or its start went on to the road
    // instead of a battle, whose way back is the road's.
    public static void ForgetBattleWindow(WindowBase window)
    {
        WindowManager wm = WindowManager.get_Instance();
        BattleContext context = wm == null ? null : wm.battleContext;
        if (context == null || (window != null && context.window != window)) return;
        wm.battleContext = null;
        GameController game = instance;
        if (game != null && game.IsBattleWindowRoute(game.battleReturnHandler)) game.battleReturnHandler = null;
    }

    private bool IsBattleWindowRoute(System.Action handler)
    {
        return handler != null && (handler == (System.Action)ReturnToSavedTarget || handler == (System.Action)OnMainCardReturn
                                   || handler == (System.Action)OnMissionBattleReturn);
    }

    // A kept window waits for the battle's end only while its own way back
    // is the one installed: a battle that installed another (the road's)
    // goes back by that one's way.
    public static bool BattleWindowWaits()
    {
        WindowManager wm = WindowManager.get_Instance();
        GameController game = instance;
        return wm != null && wm.battleContext != null && game != null && game.IsBattleWindowRoute(game.battleReturnHandler);
    }

    // The main scene anew, with the mission window once it is loaded.
    public void LoadMainSceneThenOpenWindow()
    {
        LoadingWindow.loading = false;
        SceneLoader.Instance.LoadScene(SceneLoader.MainScene, null, delegate { WindowManager.get_Instance().OpenWindow<MissionMainWindow>(); });
    }

    // Back from a mission's road or battle, by where the tutorial stands and
    // the kind of the mission's chapter.
    public void OnMissionBattleReturn()
    {
        if (instance != null) instance.SetAlternateView(true);
        MaskWindow.Unlock();
        GuideManager guide = GuideManager.GetInstance();
        if (!guide.IsGuideOver())
        {
            Log.Debug(TutorialReturnLine);
            ReturnToMainMenu(true);
            return;
        }
        foreach (int step in MainMenuGuideSteps)
            if (guide.IsCurrentStep(step))
            {
                Log.Debug(GuideStepReturnLine + step);
                ReturnToMainMenu(true);
                return;
            }
        MissionManager missions = MissionManager.GetInstance();
        Mission mission = missions.currentMission;
        if (mission == null) return;
        int kind = mission.chapterKind;
        Log.Debug(MissionReturnLine + kind);
        WindowManager wm = WindowManager.get_Instance();
        switch (kind)
        {
            case MissionManager.ActivityChapterKind:
                missions.ClearCurrentMission();
                if (wm.FindWindow<MissionMainWindow>() == null) wm.OpenMainWindow();
                else wm.OpenWindowWithCallback<ChapterWindow>(delegate(ChapterWindow w) { w.chapterKind = MissionManager.ActivityChapterKind; });
                // The cover the way into the road left behind.
                if (wm.emptyWindow != null && !wm.emptyWindow.isDestroyed) wm.emptyWindow.DestroyWindow();
                wm.emptyWindow = null;
                return;
            case MissionManager.HeroRoadChapterKind:
                OnHeroRoadBattleReturn();
                return;
            case MissionManager.SpecialChapterKind:
                ReturnToMainMenu(false);
                return;
            case MissionManager.MainChapterKind:
                ReturnToMainChapter(missions);
                return;
        }
        if (SidListHelper.Contains(kind))
        {
            Log.Debug(SpecialReturnLine);
            wm.OpenWindowWithCallback<ChapterWindow>(delegate(ChapterWindow w) { w.chapterKind = kind; });
            missions.OpenDungeonWithCallback(DungeonSentinel);
        }
    }

    // A mission fought at once, without a road, goes back the way its
    // chapter's missions go back from their roads; it stays no current
    // mission, as it is over.
    public void ReturnFromMissionFoughtAtOnce(int missionId)
    {
        MissionManager missions = MissionManager.GetInstance();
        missions.SetCurrentMission(missionId, 1);
        Mission fought = missions.currentMission;
        OnMissionBattleReturn();
        if (missions.currentMission == fought) missions.ClearCurrentMission();
    }

    public const string NoSelectionReturnLine = "mission return without a chapter selected";

    // A main-story chapter: with the dungeon's selection kept, the next
    // open mission of the chapter when the player goes on, else its mission
    // list; without a selection, the menu.
    private void ReturnToMainChapter(MissionManager missions)
    {
        FuBenManager dungeon = FuBenManager.GetInstance();
        WindowManager wm = WindowManager.get_Instance();
        if (dungeon.selectionA == 0 || dungeon.selectionB == 0)
        {
            Log.Debug(NoSelectionReturnLine);
            ReturnToMainMenu(true);
            return;
        }
        int chapter = dungeon.selectionB;
        if (!missions.continueFlag)
        {
            wm.OpenWindowWithCallback<MissionWindow>(delegate(MissionWindow w) { w.currentChapter = chapter; });
            return;
        }
        Mission next = NextOpenMission(dungeon, missions);
        if (next != null) wm.OpenWindowWithCallback<MissionWindow>(delegate(MissionWindow w) { w.currentChapter = chapter; });
        else wm.OpenWindowWithCallback<ChapterWindow>(delegate(ChapterWindow w) { w.chapterKind = MissionManager.MainChapterKind; });
    }

    // The first reachable mission of the selected chapter that is neither
    // done nor locked; null when every one is.
    public static Mission NextOpenMission(FuBenManager dungeon, MissionManager missions)
    {
        foreach (int id in dungeon.GetReachableMissions(dungeon.selectionB))
        {
            Mission m = missions.CreateMission(id);
            if (m != null && dungeon.IsMissionNotDone(m.chapterKind, m.sid) && dungeon.IsMissionUnlocked(m.sid)) return m;
        }
        return null;
    }

    // ---- the way back to the window a battle was started from ----

    public const string CardTargetPrefix = "card";
    public const string CardBookCode = "b";
    public const string IntensifyCode = "i";
    public const string TeamTarget = "team";
    public const string PrepareTarget = "prepare";
    public const string BookTarget = "book";
    public const string BookAllTarget = "book_all";
    public const string MineRaidTarget = "mine_raid";
    // A raid's fight that was lost: the mines' hub as it was, nothing to weigh.
    public const string MineHubTarget = "mine_hub";
    public const int IntensifyOrigin = 400;
    public const int ReturnBookMode = 3;

    // The battle was started from a window that asked to come back: its
    // target names the window and what it shows again.
    public void ReturnToSavedTarget()
    {
        WindowManager wm = WindowManager.get_Instance();
        BattleContext context = wm.battleContext;
        if (context == null) return;
        string target = context.TakeReturnTarget();
        Mission mission = MissionManager.GetInstance().currentMission;
        int kind = mission == null ? 0 : mission.chapterKind;
        if (kind == MissionManager.ActivityChapterKind || kind == MissionManager.SpecialChapterKind)
        {
            if (MissionSceneController.instance != null) MissionSceneController.instance.ResetScene();
            ArmyManager armies = ArmyManager.GetInstance();
            if (armies.armies != null && armies.armies.Length > 0 && armies.armies[0] != null) armies.armies[0].isActive = 0;
        }
        PvpInfoManager pvp = PvpInfoManager.GetInstance();
        if (pvp != null) pvp.Clear();
        MissionManager.GetInstance().ClearCurrentMission();
        MainMenuWindow menu = wm.FindWindow<MainMenuWindow>();
        wm.DestroyWindowsExcept(menu == null ? new WindowBase[0] : new WindowBase[] { menu });
        if (target == null)
        {
            // Nothing to show again: the menu, so the screen is never left
            // without a window.
            if (menu == null) wm.OpenMainWindow();
            return;
        }
        if (target.StartsWith(CardTargetPrefix, System.StringComparison.Ordinal))
        {
            string[] parts = target.Split(':');
            if (parts.Length < 2) return;
            if (parts[1] == CardBookCode)
            {
                System.Collections.Generic.List<Card> cards = context.cards;
                wm.OpenWindowWithCallback<CardBookWindow>(delegate(CardBookWindow w) { w.Init(cards, 0, ReturnBookMode, 0); });
            }
            else if (parts[1] == IntensifyCode) IntensifyManager.GetInstance().OpenIntensifyWindowOfKind(IntensifyOrigin);
            return;
        }
        // A raid's fight goes back to the mines' hub, which then weighs the
        // raid.
        if (target == MineRaidTarget) wm.OpenWindowWithCallback<MineWindow>(delegate(MineWindow w) { w.afterRaidFight = true; });
        else if (target == MineHubTarget) wm.OpenWindow<MineWindow>();
        else if (target == TeamTarget) wm.OpenWindowWithCallback<TeamEditWindow>(delegate(TeamEditWindow w) { w.backFromBattle = 1; });
        else if (target == PrepareTarget)
        {
            // The window the battle was started from is gone: only its fields are read.
            TeamPrepareWindow before = context.window as TeamPrepareWindow;
            wm.OpenWindowWithCallback<TeamPrepareWindow>(delegate(TeamPrepareWindow w)
            {
                w.backFromBattle = 1;
                w.PrepareAgain(before);
            });
        }
        else if (target == BookTarget || target == BookAllTarget)
        {
            System.Collections.Generic.List<Card> list = context.secondCards;
            int index = list == null ? -1 : list.IndexOf(context.selectedCard);
            wm.OpenWindowWithCallback<CardBookWindow>(delegate(CardBookWindow w) { w.Init(list, index, ReturnBookMode, 0); });
        }
    }
}
