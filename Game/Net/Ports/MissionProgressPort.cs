// Starts a mission and moves through it; its reader is where a mission's
// outcome reaches the current mission, the active army, the challenge
// counters, the guide and the mission scene.
using System;

public class MissionProgressPort : PortBase
{
    public const int DefaultStep = 1;
    public const int MissionScene = 4;
    public const int GuideEndStep = 50001000;
    private static readonly int[] EventGuideSteps = { 9006000, 13005000, 20005000 };

    private const string StartLogPrefix = "mission request ";
    private const string StartLogSeparator = ": ";
    private const string EventLogText = "mission random event";
    private const string ProgressLogPrefix = "mission point ";
    private const string ProgressLogSeparator = " state ";
    private const string FinishedLogText = "mission finished";
    private const string UnlockWarningText = "mission unlocked by the server";
    private const string NoCandidatesText = "mission event without candidates: ";

    public Action<int, int> onStarted;
    public Action onProgress;
    public Action<bool> onChecked;
    public Action<int, int> onEntered;
    public int missionId;
    public int stepValue;

    private static Action sceneLoadedWithGuide;
    private static Action sceneLoaded;

    public void Access(int missionId, int stepValue, int third, Action<int, int> onStarted)
    {
        this.onStarted = onStarted;
        SendStart(ProtocolLiterals.MissionStartCommand, missionId, stepValue, third);
    }

    public void AccessEnter(int missionId, int stepValue, int third, Action<int, int> onEntered)
    {
        this.onEntered = onEntered;
        SendStart(ProtocolLiterals.MissionStartCommand, missionId, stepValue, third);
    }

    public void AccessDefault(int missionId, int third, Action<int, int> onStarted)
    {
        Access(missionId, DefaultStep, third, onStarted);
    }

    public void AccessSilent(int missionId, int stepValue, int third)
    {
        SendStart(ProtocolLiterals.MissionStartSilentCommand, missionId, stepValue, third);
    }

    public void AccessProgress(Action onProgress)
    {
        this.onProgress = onProgress;
        Send(new ErlKVMessage(ProtocolLiterals.MissionProgressCommand));
    }

    public void AccessCheck(Action<bool> onChecked)
    {
        this.onChecked = onChecked;
        Send(new ErlKVMessage(ProtocolLiterals.MissionProgressCommand));
    }

    // The mission the last start fought at once, without a road (0 for
    // none): its battle goes back by that mission's way, as there is no
    // road to go back to. The battle's way back takes it, whichever way
    // that is.
    public static int foughtAtOnce;

    public static int TakeFoughtAtOnce()
    {
        int id = foughtAtOnce;
        foughtAtOnce = 0;
        return id;
    }

    public const string DungeonStartLine = "mission start: a challenge of the chapter used by mission ";

    // A dungeon's fight is one of its chapter's challenges from the moment
    // the server starts it, won or lost: the count follows the start's reply.
    public static void CountDungeonStart(int missionId)
    {
        FuBenManager dungeons = FuBenManager.GetInstance();
        int kind = dungeons.GetMissionChapterKind(missionId);
        if (kind <= 0 || kind == FuBenManager.MainKind) return;
        dungeons.AddChallenge(missionId, FuBenManager.CountedResult);
        Log.Debug(DungeonStartLine + missionId);
    }

    private void SendStart(string command, int missionId, int stepValue, int third)
    {
        this.missionId = missionId;
        BattleReportPort.missionFightAsked = true;
        this.stepValue = stepValue;
        ErlKVMessage m = new ErlKVMessage(command);
        m.Put(ProtocolLiterals.MissionKey, new ErlInt(missionId));
        m.Put(ProtocolLiterals.IntKey, new ErlInt(third));
        m.Put(ProtocolLiterals.StepKey, new ErlInt(stepValue));
        Log.Debug(StartLogPrefix + command + StartLogSeparator + m.ToText());
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = ReplyTerms.Status(message);
        if (status == ProtocolLiterals.SuccessStatus)
        {
            CountDungeonStart(missionId);
            foughtAtOnce = missionId;
            return;
        }
        foughtAtOnce = 0;
        if (status == ProtocolLiterals.FalseStatus) ReadRandomEvent();
        else if (status == ProtocolLiterals.ProgressStatus) ReadProgress(message);
        else if (status == ProtocolLiterals.FinishedStatus)
        {
            ApplyResult(missionId, stepValue);
            Log.Debug(FinishedLogText);
            onStarted = null;
        }
        else if (status == ProtocolLiterals.UnlockStatus)
        {
            EngineLog.LogWarning(UnlockWarningText);
            MaskWindow.UnlockEx(true);
        }
        else if (status == ProtocolLiterals.RefusedStatus)
        {
            if (onChecked != null) onChecked(false);
            else NoBattleComes();
        }
        else if (status == ProtocolLiterals.ShownTextStatus)
            MessageWindow.Show(TextTableManager.GetInstance().GetText(ProtocolLiterals.MissionLimitTextId));
        else
        {
            MessageWindow.Show(status);
            onStarted = null;
            NoBattleComes();
        }
    }

    // A start turned down brings no battle: the window kept for the
    // battle's way back is forgotten, and the screen the start locked is
    // free again, where the player was.
    private static void NoBattleComes()
    {
        BattleReportPort.missionFightAsked = false;
        GameController.ForgetBattleWindow(null);
        MaskWindow.Unlock();
    }

    // Every candidate can be drawn, and a mission without candidates leaves
    // the drawn value as it was instead of failing.
    private void ReadRandomEvent()
    {
        Log.Debug(EventLogText);
        MissionSample sample = MissionSampleManager.GetInstance().GetSample(missionId);
        int[] candidates = sample == null ? null : sample.candidates;
        if (candidates == null || candidates.Length == 0)
            EngineLog.LogWarning(NoCandidatesText + missionId);
        else
            MissionSceneController.drawnValue = candidates[GameRandom.Range(0, candidates.Length)];
        int id = missionId;
        missionId = 0;
        if (onStarted != null) onStarted(id, stepValue);
        ArmyManager.GetInstance().SetActiveArmy(1);
        GuideManager guide = GuideManager.GetInstance();
        foreach (int step in EventGuideSteps)
        {
            if (!guide.IsCurrentStep(step)) continue;
            guide.NextGuideStep();
            guide.HideGuideObjects();
            break;
        }
    }

    private void ReadProgress(ErlKVMessage message)
    {
        ErlTerm[] p = ReplyTerms.Tuple(ReplyTerms.Need(message, ProtocolLiterals.ProgressKey), 4, ProtocolLiterals.ProgressKey);
        int point = ReplyTerms.Int(p[0], "point");
        int state = ReplyTerms.Int(p[1], "point state");
        ErlTerm[] ab = ReplyTerms.Tuple(p[2], 2, "point values");
        int a = ReplyTerms.Int(ab[0], "point value");
        int b = ReplyTerms.Int(ab[1], "point value");
        int armyId = ReplyTerms.Int(p[3], "army");
        MissionManager missions = MissionManager.GetInstance();
        if (onEntered == null && missions.currentMission == null)
            throw new ReplyFormatException("mission progress without a current mission");

        // The start entered the mission's road: no battle came of it.
        BattleReportPort.missionFightAsked = false;
        MissionSceneController.pendingFlag = false;
        MissionSceneController.progressMark = point;
        if (onEntered != null) missions.SetCurrentMission(missionId, stepValue);
        Log.Debug(ProgressLogPrefix + point + ProgressLogSeparator + state);
        Mission mission = missions.currentMission;
        mission.SetPointState(point, state);
        ArmyManager.GetInstance().SetActiveArmy(armyId);
        mission.SetValuePair(a, b);
        if (onProgress != null)
        {
            Action call = onProgress;
            onProgress = null;
            call();
        }
        if (onEntered != null)
        {
            Action<int, int> call = onEntered;
            onEntered = null;
            int id = missionId;
            missionId = 0;
            call(id, stepValue);
        }
    }

    // Applies a finished mission and returns the player to the mission scene,
    // showing the guide while the tutorial still runs.
    public static void ApplyResult(int missionId, int stepValue)
    {
        MissionManager.GetInstance().SetCurrentMission(missionId, stepValue);
        GameController.ForgetBattleWindow(null);
        FuBenManager.GetInstance().AddChallenge(missionId, stepValue);
        ArmyManager.GetInstance().SetActiveArmy(1);
        if (sceneLoadedWithGuide == null)
        {
            // The road waits for the mission window before it is built: the
            // load ends by opening it, or the road would never start.
            sceneLoadedWithGuide = delegate
            {
                WindowManager.get_Instance().OpenWindow<MissionMainWindow>();
                GuideManager.GetInstance().ShowGuide();
            };
            sceneLoaded = delegate { WindowManager.get_Instance().OpenWindow<MissionMainWindow>(); };
        }
        WindowManager windows = WindowManager.get_Instance();
        MainMenuWindow menu = windows.FindWindow<MainMenuWindow>();
        windows.DestroyWindowsExcept(menu == null ? new WindowBase[0] : new WindowBase[] { menu });
        bool guide = GuideManager.GetInstance().stepId <= GuideEndStep;
        SceneLoader.Instance.LoadScene(MissionScene, null, guide ? sceneLoadedWithGuide : sceneLoaded);
    }
}
