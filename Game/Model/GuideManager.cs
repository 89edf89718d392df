// The tutorial's progress: the current step of the one linear sequence of
// the guide table, the side guides (sub-guides 8 and 9) finished or begun,
// and what the windows ask of it. Steps compare by their row in the guide
// table; an id the table lacks stands at row 0. Every new step goes to the
// server, and at login the stored step is brought into line with what the
// player has actually done.
using System;
using System.Collections.Generic;

public class GuideManager
{
    public const int EndStep = 200001000;
    public const int NeverLevel = 1000;
    public const int DefaultTargetSid = 11231;
    public const int HoldStep = 50003000;
    public const int FirstTalkFreeStep = 10001000;
    // The story step of a new realm: its choice, announcement and talk.
    public const int RealmStoryStep = 210002000;

    // Condition kinds of the guide table.
    public const int LevelCondition = 1;
    public const int ObjectCondition = 2;
    public const int GuideOverCondition = 3;
    public const int MissionCondition = 4;
    public const int PassCondition1 = 5;
    public const int PassCondition2 = 6;
    public const int PassCondition3 = 7;

    public const int BeastSubGuide = 8;
    public const int SecondSubGuide = 9;
    public const int NoSubGuide = 0;

    public const string ShowCountKey = "_guide_shown_";
    // The preference under which the mission lists keep the mission the
    // player is at, for the guide to point at.
    public const string CurrentMissionKey = "_guide_current_mission_";

    public List<int> doneSubSteps = new List<int>();
    public List<int> sessionSubSteps;
    public GuideView view;
    public List<int> triggerLevels = new List<int>();
    public List<int> levelGuideSteps = new List<int>();
    public int stepIndex;
    public int stepId;
    public int subStepId;
    public bool newFunctionShown;
    public bool guideOverShown;
    public bool beastSubGuideOffered;

    public static int subGuideType;
    public static int guideTargetSid = DefaultTargetSid;

    public static GuideManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("GuideManager") as GuideManager;
    }

    private static GuideStepTable Table { get { return GuideStepTable.GetInstance(); } }

    private static Player CurrentPlayer { get { return PlayerManager.GetInstance().player; } }

    public static int IndexOf(int step) { return Table.IndexOfStep(step); }

    // --- questions ---

    public bool IsCurrentStep(int step) { return stepIndex != 0 && IndexOf(step) == stepIndex; }
    public bool IsBeforeStep(int step) { return stepIndex < IndexOf(step); }
    public bool IsStepPassed(int step) { return IndexOf(step) < stepIndex; }
    public bool IsAtOrAfterStep(int step) { return stepIndex >= IndexOf(step); }
    public bool IsNotCurrentStep(int step) { return stepIndex != IndexOf(step); }

    public bool IsSubStepDone(int step) { return doneSubSteps.Count > 0 && doneSubSteps.Contains(step); }

    public bool IsSubStepBegun(int step) { return sessionSubSteps != null && sessionSubSteps.Count > 0 && sessionSubSteps.Contains(step); }

    private static bool HasRow(int index) { return index >= 0 && index < Table.stepIds.Count; }

    public int GetTalkId() { return HasRow(stepIndex) ? Table.values2[stepIndex] : 0; }

    public string GetStepText() { return Caption(stepIndex); }

    public string GetSubStepText() { return Caption(IndexOf(subStepId)); }

    private static string Caption(int index)
    {
        return HasRow(index) ? Table.texts4[index].Replace("~", "\n") : "";
    }

    private GuideStepAction[] Conditions()
    {
        return HasRow(stepIndex) ? Table.GetActionsAt(stepIndex) : null;
    }

    // True when the current step belongs to no mission or to the largest
    // cleared one of the main chapters.
    public bool IsAtRequiredMission()
    {
        GuideStepAction[] conditions = Conditions();
        if (conditions == null) return true;
        foreach (GuideStepAction c in conditions)
            if (c.number == MissionCondition)
                return GameUtil.ParseInt(c.text) == FuBenManager.GetInstance().GetMaxCompletedMissionId();
        return true;
    }

    // True while the guide must not run: a sweep runs, or the current step
    // waits for a level, an object or the guide-over window.
    public bool IsGuideOver()
    {
        SweepManager sweep = SweepManager.GetInstance();
        if (sweep != null && sweep.active) return true;
        if (!HasRow(stepIndex)) return true;
        GuideStepAction[] conditions = Conditions();
        if (conditions == null) return false;
        foreach (GuideStepAction c in conditions)
        {
            switch (c.number)
            {
                case LevelCondition:
                    if (CurrentPlayer.level >= GameUtil.ParseInt(c.text)) return false;
                    break;
                case ObjectCondition:
                    return !EngineLog.ObjectExists(c.text);
                case GuideOverCondition:
                    if (!guideOverShown)
                    {
                        guideOverShown = true;
                        WindowManager.get_Instance().OpenPopupWithCallback<GuideOverWindow>(w => w.SetCallback(AdvanceReportAndShow));
                    }
                    return true;
                case PassCondition1:
                case PassCondition2:
                case PassCondition3:
                    return false;
            }
        }
        return true;
    }

    public int GetShowCount(int id)
    {
        return GamePrefs.GetInt(CurrentPlayer.uid + ShowCountKey + id, 0);
    }

    public void IncrementShowCount(int id)
    {
        GamePrefs.SetInt(CurrentPlayer.uid + ShowCountKey + id, GetShowCount(id) + 1);
    }

    // --- the main guide ---

    // Set once a login has brought the stored step.
    [NonSerialized] public bool initialised;

    public void InitGuide(int step, int[] done)
    {
        initialised = true;
        view = WindowManager.get_Instance().FindGuideView();
        firstTalkFreeShown = false;
        choiceOffered = false;
        stepId = step;
        doneSubSteps = new List<int>(done ?? new int[0]);
        GameController c = GameController.instance;
        if (c != null && c.skipTutorial) stepId = Math.Max(EndStep, step);
        loginStep = stepId;
        ResyncStep();
        resyncedStep = stepId;
    }

    // The step the login's reply gave, before the resync moved it, kept
    // until the main chapter's data has been read; 0 then.
    [NonSerialized] public int loginStep;
    // Where the last resync left the guide.
    [NonSerialized] private int resyncedStep;

    // The login reads the guide before the teams, and the main chapter's
    // data come only with the login's way to the first window, so the
    // resync's rules by the team and the cleared missions cannot hold at
    // the guide's reply: when the login chain ends, and again when the main
    // chapter's data are read, the step is brought into line again from the
    // step the reply gave, unless the guide has moved on meanwhile.
    public void ResyncAfterLogin(bool chapterRead)
    {
        if (loginStep == 0) return;
        if (stepId != resyncedStep)
        {
            loginStep = 0;
            return;
        }
        SetStep(loginStep);
        ResyncStep();
        resyncedStep = stepId;
        if (chapterRead) loginStep = 0;
    }

    public void SetStep(int step)
    {
        stepId = step;
        stepIndex = IndexOf(step);
    }

    // The rules run in order, each on the step the one before left. A
    // missing main card or team matches no rule.
    public void ResyncStep()
    {
        GameController c = GameController.instance;
        if (c != null && c.guideHold && IsBeforeStep(HoldStep)) return;
        SetStep(Table.GetValue1OfStep(stepId));

        Player player = CurrentPlayer;
        Card main = StorageManager.GetInstance().GetCard(player.mainCardUid);
        int m = FuBenManager.GetInstance().GetMaxCompletedMissionId();
        if (m == 41004 && stepId == 20001000) SetStep(23001000);
        else if (m == 41003 && stepId == 13001000) SetStep(16001000);
        else if (m == 41002 && stepId == 9001000) SetStep(12001000);
        else if (stepId == 7001000 && m == 41001 && StorageManager.GetInstance().GetPropCount(71006) <= 0) SetStep(8001000);

        if (stepId == 8001000 && TeamCardCount() > 1) SetStep(9001000);
        if (stepId == 9001000 && TeamCardCount() < 3) SetStep(8001000);
        if (stepId == 12001000 && m == 41002 && main != null && main.skills2 != null && Array.Exists(main.skills2, s => s != null && s.exp > 0))
            SetStep(13001000);
        bool beast = BeastEvolveManager.GetInstance().HasAnyBeast();
        if (stepId == 16001000 && m == 41003 && beast) SetStep(17001000);
        if (stepId == 17001000 && !beast) SetStep(16001000);
        if (stepId == 101001000 && GoddessAstrolabeManager.GetInstance().CountActivatedInGroup(1) >= 1) SetStep(108001000);
        if (stepId == 110001000 && player.honorLevel > 0) SetStep(103001000);

        BuildLevelGuides();
        ApplyLevelGuides(player.level);
    }

    private static bool IsFilled(string uid)
    {
        return !string.IsNullOrEmpty(uid) && uid != ConfigMarkers.None;
    }

    // The first team's cards, its positions and substitutes together.
    private static int TeamCardCount()
    {
        Army army = ArmyManager.GetInstance().FirstArmy();
        if (army == null) return 0;
        return Array.FindAll(army.mainUids, IsFilled).Length + Array.FindAll(army.substituteUids, IsFilled).Length;
    }

    public void BuildLevelGuides()
    {
        triggerLevels = new List<int>();
        levelGuideSteps = new List<int>();
        GuideStepTable table = Table;
        for (int i = 0; i < table.stepIds.Count; i++)
        {
            GuideStepAction[] conditions = table.GetActionsAt(i);
            if (conditions == null) continue;
            foreach (GuideStepAction c in conditions)
            {
                if (c.number != LevelCondition) continue;
                int level = GameUtil.ParseInt(c.text);
                if (level == NeverLevel || triggerLevels.Contains(level)) continue;
                triggerLevels.Add(level);
                levelGuideSteps.Add(table.stepIds[i]);
            }
        }
    }

    private void ApplyLevelGuides(int level)
    {
        int n = triggerLevels.Count;
        if (n == 0) return;
        if (n == levelGuideSteps.Count && triggerLevels[0] <= level && level <= triggerLevels[n - 1])
        {
            for (int i = 0; i < n; i++)
            {
                if (level == triggerLevels[i])
                {
                    int step = levelGuideSteps[i];
                    if (IsCurrentStep(step)) return;
                    if (IsBeforeStep(step) || IsStepPassed(step))
                    {
                        SetStep(i == n - 1 ? EndStep : levelGuideSteps[i + 1]);
                        return;
                    }
                }
                else if (level < triggerLevels[i])
                {
                    SetStep(levelGuideSteps[i]);
                    return;
                }
            }
        }
        else if (level > triggerLevels[n - 1]) SetStep(EndStep);
    }

    public void NextGuideStep()
    {
        if (IsGuideOver()) return;
        if (view != null)
        {
            view.ClearHighlights();
            view.SetMaskVisible(true);
        }
        AdvanceAndReport();
    }

    // The next row becomes the step; the end step and the last row are
    // never passed (the story steps after the end step are no part of the
    // tutorial's order).
    private void AdvanceAndReport()
    {
        if (stepId == EndStep || !HasRow(stepIndex + 1)) return;
        stepIndex++;
        stepId = Table.stepIds[stepIndex];
        ReportStep(stepId);
    }

    public void NextGuideStepAndShow()
    {
        NextGuideStep();
        ShowGuide();
    }

    // Handed to the windows that end a step: no over-check.
    public void AdvanceReportAndShow()
    {
        AdvanceAndReport();
        ShowGuide();
    }

    public void ReportStep(int step)
    {
        Report(GuideReportPort.MainReport, step);
    }

    // The report expects no reply; without a chosen server there is nobody
    // to tell, and the next login's resync repairs the step.
    private static void Report(int kind, int step)
    {
        if (ServerInfoManager.GetInstance().currentServer == null) return;
        PortRegistry.get_Instance().GetPort<GuideReportPort>().Access(kind, step);
    }

    public void ShowGuide()
    {
        if (IsGuideOver())
        {
            HideGuideObjects();
            return;
        }
        if (view != null) view.SetActive(true);
        if (stepId == 123004000)
        {
            Card main = StorageManager.GetInstance().GetCard(CurrentPlayer.mainCardUid);
            if (main != null && main.equipUids != null && main.equipUids.Length > 0 && IsFilled(main.equipUids[0])) SetStep(124004000);
        }
        if (stepId == 8003000)
        {
            Army army = ArmyManager.GetInstance().FirstArmy();
            if (army != null && Array.FindAll(army.mainUids, IsFilled).Length == 2) SetStep(8006000);
        }
        // The first battle's talk is said once on the menu, with the guide's
        // parts put away; said, the step points at the menu's missions,
        // which lead on.
        bool talkSaid = stepId == FirstTalkFreeStep && firstTalkFreeShown;
        if (stepId == FirstTalkFreeStep && !talkSaid) HideGuideObjects();
        else ShowGuideObjects();
        int talk = GetTalkId();
        if (talk == 0 || talkSaid) ShowStepInView();
        else OpenTalkWindow(talk);
    }

    // Over the first battle's awards, before its talk on the menu, the step
    // points at the way back to the menu (the awards' OK); any other step
    // keeps its parts put away there.
    public void ShowGuideOverAwards()
    {
        if (stepId != FirstTalkFreeStep || firstTalkFreeShown || IsGuideOver())
        {
            HideGuideObjects();
            return;
        }
        if (view != null) view.SetActive(true);
        ShowGuideObjects();
        ShowStepInView();
    }

    // A choice step's window is offered once a login: its close leads to
    // the main window, which shows the guide again as it opens and would
    // offer the choice again for ever. The next login offers it again.
    [NonSerialized] public bool choiceOffered;

    // The talk of the step that has no callbacks is shown once: the step
    // stays when it ends, and the window it comes back to shows the guide
    // again as it opens, which would open the talk again for ever.
    public bool firstTalkFreeShown;

    private void ShowStepInView()
    {
        if (view != null) view.ShowStep(stepId);
    }

    private void OpenTalkWindow(int talk)
    {
        if (OpenStoryWindow(talk)) return;
        bool plain = stepId == FirstTalkFreeStep;
        if (plain) firstTalkFreeShown = true;
        // The talk goes over the window the step is shown on, which comes
        // back once the talk has closed: closing it would leave the step
        // after the talk nothing to point at.
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<TalkWindow>(w =>
        {
            if (plain) w.Begin(talk, null, null);
            else w.Begin(talk, ShowGuide, NextGuideStep);
        });
    }

    // A story step tells its story in a window of its own, which hands over
    // to the step's talk; the story told, the step leaves the guide over.
    // A story already on screen is not opened again.
    private bool OpenStoryWindow(int talk)
    {
        if (talk != StoryPrologueWindow.TalkId && talk != LevelAnnounceWindow.TalkId) return false;
        HideGuideObjects();
        WindowManager windows = WindowManager.get_Instance();
        if (talk == StoryPrologueWindow.TalkId)
        {
            if (windows.FindWindow<StoryPrologueWindow>() == null)
                windows.OpenWindowHidePreviousWithCallback<StoryPrologueWindow>(w => w.next = EndStoryStepAndOpenMain);
            return true;
        }
        // The realm's story begins with the player's choice of the realm,
        // whose confirm announces it.
        if (talk == LevelAnnounceWindow.TalkId)
        {
            if (windows.FindWindow<LevelAnnounceWindow>() == null && windows.FindPopup<LevelInfoSelectWindow>() == null)
                windows.OpenPopup<LevelInfoSelectWindow>();
            return true;
        }
        return false;
    }

    public void EndStoryStep()
    {
        HideGuideObjects();
        SetStep(EndStep);
        ReportStep(EndStep);
    }

    private void EndStoryStepAndOpenMain()
    {
        EndStoryStep();
        WindowManager.get_Instance().OpenMainWindow();
    }

    public void HideGuideObjects()
    {
        if (view == null) return;
        view.SetMaskVisible(false);
        view.SetPointerVisible(false);
    }

    public void ShowGuideObjects()
    {
        if (view == null) return;
        view.SetMaskVisible(true);
        view.SetPointerVisible(true);
    }

    public void CloseGuideView()
    {
        if (view != null) view.Close();
    }

    // True when a window was opened for the player to read.
    public bool CheckNewFunction()
    {
        if (IsGuideOver()) return false;
        Player player = CurrentPlayer;
        if (stepId == 101001000 && player.guideMarkA)
        {
            SetStep(131001000);
            return false;
        }
        if (stepId == 110001000 && player.honorLevel > 1) SetStep(108001000);
        if (stepId == 108001000 && player.guideMarkB)
        {
            SetStep(127001000);
            return false;
        }
        GuideStepAction[] conditions = Conditions();
        if (conditions == null) return false;
        foreach (GuideStepAction c in conditions)
            if (c.number == ObjectCondition && !EngineLog.ObjectExists(c.text)) return false;
        foreach (GuideStepAction c in conditions)
        {
            if (c.number != LevelCondition || player.level < GameUtil.ParseInt(c.text)) continue;
            if (newFunctionShown) return false;
            MaskWindow.Lock();
            newFunctionShown = true;
            WindowManager.get_Instance().OpenPopupWithCallback<NewFunctionShowWindow>(w => w.Show(AdvanceReportAndShow));
            return true;
        }
        return false;
    }

    // --- the login navigation ---

    public void GoToRequiredMission()
    {
        PortRegistry ports = PortRegistry.get_Instance();
        ports.GetPort<FuBenInfoPort>().Access(delegate
        {
            ports.GetPort<MissionInfoPort>().Access(delegate(bool inMission)
            {
                if (inMission) ReturnToMission();
                else StartFirstMission();
            });
        }, FuBenManager.MainKind);
    }

    private void ReturnToMission()
    {
        HideGuideObjects();
        PortRegistry ports = PortRegistry.get_Instance();
        Mission mission = MissionManager.GetInstance().currentMission;
        ports.GetPort<MissionDetailPort>().Access(mission.sid);
        int kind = FuBenManager.GetInstance().GetMissionChapterKind(mission.sid);
        if (kind == FuBenManager.MainKind) OpenMissionList();
        else ports.GetPort<FuBenInfoPort>().Access(OpenMissionList, kind);
    }

    private void OpenMissionList()
    {
        PortRegistry.get_Instance().GetPort<MissionListPort>().Access(delegate
        {
            CloseLoadingWindow();
            if (stepId < FirstTalkFreeStep && stepId != 7001000) LoadMainSceneThen(OpenMissionWindow);
            else LoadMainSceneThen(delegate { WindowManager.get_Instance().OpenWindow<MainMenuWindow>(); });
        });
    }

    // A step past the first road that belongs to no mission under way
    // leads, through the fade and the main scene's load, to the mission
    // window, whose close leads to the main menu: the loading window is
    // closed first, as on every other way of the navigation.
    private void StartFirstMission()
    {
        if (stepIndex >= 8)
        {
            CloseLoadingWindow();
            LoadMainSceneThen(OpenMissionWindow);
            return;
        }
        PortRegistry.get_Instance().GetPort<MissionListPort>().Access(41001, FuBenManager.MainKind, delegate(int missionId)
        {
            CloseLoadingWindow();
            MissionManager.GetInstance().SetCurrentMission(missionId, 1);
            FuBenManager.GetInstance().AddChallenge(missionId, FuBenManager.CountedResult);
            ArmyManager army = ArmyManager.GetInstance();
            army.changeFlagA = 1;
            army.changeFlagB = 1;
            LoadMainSceneThen(OpenMissionWindow);
        });
    }

    private void OpenMissionWindow()
    {
        WindowManager.get_Instance().OpenWindowWithCallback<MissionWindow>(w => ShowGuide());
    }

    private static void CloseLoadingWindow()
    {
        LoadingWindow loading = WindowManager.get_Instance().FindWindow<LoadingWindow>();
        if (loading != null) loading.CloseWindow();
    }

    private static void LoadMainSceneThen(Action open)
    {
        WindowManager.get_Instance().OpenWindowWithCallback<SceneFadeWindow>(w =>
            w.then = delegate
            {
                SceneLoader.Instance.LoadScene(SceneLoader.MainScene, null, delegate
                {
                    PlayerManager.GetInstance().guideWayRunning = false;
                    open();
                });
            });
    }

    // --- the sub-guides ---

    public int TryStartBeastSubGuide()
    {
        if (!IsGuideOver())
        {
            MaskWindow.Unlock();
            return NoSubGuide;
        }
        List<BeastEvolve> chains = BeastEvolveManager.GetInstance().Chains();
        BeastEvolve chain = chains.Count > 0 ? chains[0] : null;
        if (CurrentPlayer.level >= 20 && chain != null && chain.CanEvolve(chain) && chain.IsAnyStageOwned()
            && chain.GetOwnedOrFirstStageCard().GetQuality() == 1)
        {
            beastSubGuideOffered = true;
            return BeastSubGuide;
        }
        EndSubGuide();
        return NoSubGuide;
    }

    public void ContinueSubGuide()
    {
        if (!IsGuideOver() || subGuideType == NoSubGuide) return;
        bool begun = false;
        if (subGuideType == BeastSubGuide) begun = RunSubGuide(BeastSubGuide, 900001000, 900004000);
        else if (subGuideType == SecondSubGuide) begun = RunSubGuide(SecondSubGuide, 900005000, 900007000);
        if (!begun) EndSubGuide();
    }

    // Begins the first step of the range not begun since login.
    public bool RunSubGuide(int type, int first, int last)
    {
        subGuideType = type;
        for (int step = first; step <= last; step += 1000)
        {
            if (IsSubStepBegun(step)) continue;
            BeginSubStep(step);
            return true;
        }
        EndSubGuide();
        return false;
    }

    public void BeginSubStep(int step)
    {
        if (sessionSubSteps == null) sessionSubSteps = new List<int>();
        sessionSubSteps.Add(step);
        SetSubStep(step);
        MaskWindow.Unlock();
    }

    public void SetSubStep(int step)
    {
        subStepId = step;
        if (view != null) view.ShowStep(step);
    }

    public void FinishSubGuideStep(int step)
    {
        if (IsSubStepDone(step)) return;
        doneSubSteps.Add(step);
        Report(GuideReportPort.SubReport, step);
        SetSubStep(step);
    }

    public void EndSubGuide()
    {
        if (subGuideType != NoSubGuide && view != null && view.IsHighlightVisible()) view.Close();
        if (sessionSubSteps != null && sessionSubSteps.Count > 0) sessionSubSteps.Clear();
        subGuideType = NoSubGuide;
    }

    public static void SetSubGuideType(int type) { subGuideType = type; }

    // How often the player used a feature, kept in the preferences by the
    // feature's kind.
    public const string FeatureUseKey = "_feature_use_";

    public void CountFeatureUse(int kind)
    {
        string key = FeatureUseKey + kind;
        GamePrefs.SetInt(key, GamePrefs.GetInt(key, 0) + 1);
    }
}
