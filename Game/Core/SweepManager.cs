// The one sweep in progress: which mission, how many runs, when it started
// and what one run costs. The server runs the sweep; each run takes a fixed
// number of seconds, so the runs done follow from the start time and the
// clock. Missions of chapter kind 1 (and of the side-list kinds) sweep on
// the main track, paid with stamina; kind 501 on the activity track, paid
// with that chapter's challenges.
using System;

public class SweepManager
{
    public const int MainMode = 0;
    public const int ActivityMode = 1;
    public const int UnlockLevel = 15;
    public const int DefaultSecondsPerSweep = 180;
    public const string ProgressSeparator = "/";

    public int result;
    public int extraValue;
    public int pendingCount;
    public bool storageChanged;
    public int staminaPerSweep;
    public int secondsPerSweep = DefaultSecondsPerSweep;
    public bool active;
    public int status;
    public int missionSid;
    public int missionParam;
    // Set once the server has finished the runs and their awards wait to be
    // collected; the dungeon entrance then opens the sweep window.
    public bool windowFlag;
    public int startExtra;
    public int mainTotal, mainDone, mainStart, mainEnd;
    public int activityTotal, activityDone, activityStart, activityEnd;
    public int mode;
    // 0 a mission's sweep, 1 a sweep the cup came into (its award window
    // sets it).
    public int sweepType;

    // What the sweep windows are showing; while a PvP cup is watched from
    // them a closed cup sets the flag so they know the cup went.
    public static int windowMode;
    public byte cupClosedFlag;

    // The last finish: the awards it gave, and what the sweep did to the
    // player's and the army's experience (the same record, which carries
    // the player's level change and one entry a card).
    public AwardRecord awardRecord;
    public AwardRecord resultRecord;

    public static SweepManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("SweepManager") as SweepManager;
    }

    private static Player Me { get { return PlayerManager.GetInstance().player; } }

    public bool IsSweepUnlocked() { return Me.level >= UnlockLevel; }

    public void StartSweep(int status, int missionSid, int missionParam, int count, int startTime, int startExtra)
    {
        this.status = status;
        this.missionSid = missionSid;
        this.missionParam = missionParam;
        this.startExtra = startExtra;
        mainDone = 0;
        activityDone = 0;
        Mission mission = MissionManager.GetInstance().CreateMission(missionSid);
        int kind = mission == null ? -1 : mission.chapterKind;
        if (kind == FuBenManager.MainKind || (kind != FuBenManager.ActivityKind && SidListHelper.Contains(kind)))
        {
            mode = MainMode;
            StartTrack(count, startTime, out mainTotal, out mainStart, out mainEnd, out mainDone);
        }
        else if (kind == FuBenManager.ActivityKind)
        {
            mode = ActivityMode;
            StartTrack(count, startTime, out activityTotal, out activityStart, out activityEnd, out activityDone);
        }
    }

    // Before a start reply has given the seconds of a run (after Reset) no
    // run counts as done: the track waits for the end it cannot know.
    private void StartTrack(int n, int t, out int total, out int start, out int end, out int done)
    {
        total = n;
        start = t;
        end = (int)Math.Min(int.MaxValue, (long)t + (long)n * secondsPerSweep);
        int now = GameUtil.GetServerTimeSeconds();
        if (now >= end) done = n;
        else done = secondsPerSweep > 0 ? (int)Math.Max(0, ((long)now - t) / secondsPerSweep) : 0;
        active = true;
    }

    // The runs still to come, rounded up; none without the seconds of a run.
    private int RunsLeft(int end, int now)
    {
        if (secondsPerSweep <= 0) return 0;
        return (int)Math.Ceiling((double)(end - now) / secondsPerSweep);
    }

    // What a stop gives back: the runs left, never more than were ordered
    // (a start time far from the clock would otherwise refund runs never
    // paid for).
    private int RunsToRefund(int end, int now, int total) { return Math.Max(0, Math.Min(total, RunsLeft(end, now))); }

    // Recounts the track's done runs by the clock and answers the time left.
    public string UpdateProgress(int mode)
    {
        int now = GameUtil.GetServerTimeSeconds();
        long remaining = 0;
        if (mode == MainMode)
        {
            if (now < mainEnd)
            {
                remaining = (long)mainEnd - now;
                mainDone = secondsPerSweep > 0 ? Math.Max(0, mainTotal - RunsLeft(mainEnd, now)) : 0;
            }
            else mainDone = mainTotal;
        }
        else if (mode == ActivityMode)
        {
            if (now < activityEnd)
            {
                remaining = (long)activityEnd - now;
                activityDone = secondsPerSweep > 0 ? activityTotal - RunsLeft(activityEnd, now) : 0;
            }
            else activityDone = activityTotal;
        }
        return TimeKit.FormatClock(remaining * 1000.0);
    }

    public string GetProgressText(int mode)
    {
        if (mode == MainMode) return mainDone + ProgressSeparator + mainTotal;
        if (mode == ActivityMode) return activityDone + ProgressSeparator + activityTotal;
        return "";
    }

    public bool IsRunning(int mode)
    {
        if (mode == MainMode) return mainDone < mainTotal;
        if (mode == ActivityMode) return activityDone < activityTotal;
        return false;
    }

    public void ClearActive() { active = false; }

    // Every ordered run's cost back: stamina on the main track, the
    // activity chapter's challenges on the other.
    public void RefundAll()
    {
        if (mode == MainMode) Me.stamina += mainTotal * staminaPerSweep;
        else if (mode == ActivityMode)
        {
            ChapterRecord chapter = FuBenManager.GetInstance().GetActivityChapter();
            if (chapter != null) chapter.usedTimes -= activityTotal;
        }
    }

    // The cost of the runs not yet done, for a sweep that did not finish at
    // once (a VIP level or level at the track's threshold does).
    public void RefundRemaining()
    {
        Player me = Me;
        SweepTable table = SweepTable.get_Instance();
        int now = GameUtil.GetServerTimeSeconds();
        if (mode == MainMode)
        {
            if (me.vipLevel < table.instantVipMain && me.level < table.instantLevelMain && now < mainEnd)
                me.stamina += RunsToRefund(mainEnd, now, mainTotal) * staminaPerSweep;
        }
        else if (mode == ActivityMode)
        {
            if (me.vipLevel < table.instantVipActivity && me.level < table.instantLevelActivity && now < activityEnd)
            {
                ChapterRecord chapter = FuBenManager.GetInstance().GetActivityChapter();
                if (chapter != null) chapter.usedTimes -= RunsToRefund(activityEnd, now, activityTotal);
            }
        }
    }

    public void Reset()
    {
        result = extraValue = pendingCount = secondsPerSweep = status = missionSid = missionParam = 0;
        active = windowFlag = storageChanged = false;
        awardRecord = resultRecord = null;
    }

    public int GetResult() { return result; }
    public void ClearResult() { result = 0; }
    public bool GetStorageChanged() { return storageChanged; }
    public void ClearStorageChanged() { storageChanged = false; }
    public void SetExtraValue(int v) { extraValue = v; }
    public void ClearExtraValue() { extraValue = 0; }
    public int GetExtraValue() { return extraValue; }
    public void SetPendingCount(int n) { pendingCount = n; }

    public Army GetSweepArmy() { return ArmyManager.GetInstance().FirstArmy(); }

    public const int ResultSound = 600049;

    // Collects the sweep's outcome: awards close the sweep window and show
    // the sweep's result (its experience, then its awards); nothing to
    // collect ends the sweep with the server's confirmation, after which the
    // manager starts afresh. The experience of the player and the army's
    // cards is kept before the request: the server sends their new values
    // before its reply.
    public void RequestResult()
    {
        SweepCollect collect = new SweepCollect(this, StorageManager.GetInstance().tempVersion, ExpSnapshot.Take(GetSweepArmy()));
        SweepFinishPort port = PortRegistry.get_Instance().GetPort<SweepFinishPort>();
        if (port != null) port.Access(collect.OnResult);
    }

    // Hands a value of the sweep windows to the server.
    public void SendControl(int value)
    {
        SweepControlPort port = PortRegistry.get_Instance().GetPort<SweepControlPort>();
        if (port != null) port.Access(value);
    }

    private static void CloseSweepWindow()
    {
        SweepMainWindow open = WindowManager.get_Instance().FindWindow<SweepMainWindow>();
        if (open != null) open.CloseWindow();
    }

    private class SweepCollect
    {
        private readonly SweepManager manager;
        private readonly int tempVersion;
        private readonly ExpSnapshot before;

        public SweepCollect(SweepManager manager, int tempVersion, ExpSnapshot before)
        {
            this.manager = manager;
            this.tempVersion = tempVersion;
            this.before = before;
        }

        // The award record when there was something to collect, none when
        // there was not.
        public void OnResult(AwardRecord awards)
        {
            if (StorageManager.GetInstance().tempVersion != tempVersion) manager.storageChanged = true;
            int a = awards == null ? 0 : 1;
            manager.result = a;
            if (a != 0)
            {
                before.Fill(awards);
                manager.awardRecord = awards;
                manager.resultRecord = awards;
                CloseSweepWindow();
                WindowManager.get_Instance().OpenWindow<SweepResultWindow>();
                SoundManager.GetInstance().PlaySound(ResultSound);
                return;
            }
            SweepConfirmPort confirm = PortRegistry.get_Instance().GetPort<SweepConfirmPort>();
            if (confirm != null) confirm.Access(OnConfirmed);
        }

        private void OnConfirmed()
        {
            BattleVisualsState.sweepMarker = 0;
            PvpInfoManager.GetInstance().Clear();
            manager.Reset();
            if (manager.mode == MainMode || manager.mode == ActivityMode) CloseSweepWindow();
        }
    }

    public void CountDownPending()
    {
        pendingCount--;
        if (pendingCount < 0) pendingCount = 0;
    }

    public int GetPendingCount() { return pendingCount > 0 ? pendingCount : 0; }

    // The runs of the track in progress.
    public int GetTotal() { return mode == ActivityMode ? activityTotal : mainTotal; }

    // A sweep runs or waits for its collection.
    public bool IsInProgress() { return active || windowFlag; }

    public const int RunningState = 0;
    public const int FinishedState = 1;

    public int GetState() { return active ? RunningState : windowFlag ? FinishedState : -1; }

    // The server finished the runs; the awards wait.
    public void Finished()
    {
        active = false;
        windowFlag = true;
    }
}

// The player's and the army's cards' experience before a sweep's finish;
// after it, the changes as the result window shows them. A card no longer
// stored has no entry.
public class ExpSnapshot
{
    private int playerLevel;
    private long playerExp;
    private readonly System.Collections.Generic.List<Card> cards = new System.Collections.Generic.List<Card>();
    private readonly System.Collections.Generic.List<Card> copies = new System.Collections.Generic.List<Card>();

    public static ExpSnapshot Take(Army army)
    {
        ExpSnapshot s = new ExpSnapshot();
        Player me = PlayerManager.GetInstance().player;
        s.playerLevel = me.level;
        s.playerExp = me.exp;
        if (army == null) return s;
        System.Collections.Generic.List<Card> all = army.GetAllCards();
        Card beast = army.GetBeast();
        if (beast != null && !all.Contains(beast)) all.Add(beast);
        foreach (Card c in all)
        {
            if (c == null) continue;
            Card copy = CardManager.GetInstance().CreateEmptyCard();
            copy.sid = c.sid;
            copy.level = c.GetLevel();
            copy.exp = c.GetExp();
            s.cards.Add(c);
            s.copies.Add(copy);
        }
        return s;
    }

    public void Fill(AwardRecord result)
    {
        Player me = PlayerManager.GetInstance().player;
        LevelExpSampleManager levels = LevelExpSampleManager.GetInstance();
        result.levelChange = Change(playerLevel, playerExp, me.level, me.exp,
            (level) => levels.GetLevelStartExp(Player.PlayerCurve, level), (level) => levels.GetNextLevelExp(Player.PlayerCurve, level));
        result.expGain = (int)Math.Max(0, me.exp - playerExp);
        StorageManager storage = StorageManager.GetInstance();
        for (int i = 0; i < cards.Count; i++)
        {
            Card now = storage.GetCard(cards[i].uid) ?? storage.GetBeast(cards[i].uid);
            if (now == null) continue;
            Card old = copies[i];
            CardExpAward entry = new CardExpAward();
            entry.cardUid = now.uid;
            entry.newExp = now.GetExp();
            entry.expGain = (int)Math.Max(0, now.GetExp() - old.exp);
            entry.progress = Change(old.level, old.exp, now.GetLevel(), now.GetExp(), now.GetLevelStartExp, now.GetNextLevelExp);
            result.cardExps.Add(entry);
        }
    }

    private static LevelChangeInfo Change(int oldLevel, long oldExp, int newLevel, long newExp, Func<int, long> start, Func<int, long> next)
    {
        return new LevelChangeInfo
        {
            oldLevel = oldLevel, oldExp = oldExp, oldLevelStartExp = start(oldLevel), oldNextLevelExp = next(oldLevel),
            newLevel = newLevel, newExp = newExp, newLevelStartExp = start(newLevel), newNextLevelExp = next(newLevel),
        };
    }
}

// When the sweep shows and when it completes at once: the player levels of
// the sweep buttons and, per track, a VIP level and a player level either of
// which finishes a sweep at once, and the seconds of a run the sweep window
// shows. One row of eight "|"-separated numbers; the last row holds.
public class SweepTable : ConfigManagerBase
{
    public const string TableName = "sweep";
    public const int RowFields = 8;

    public int missionListLevel;
    public int missionWindowLevel;
    public int instantVipActivity;
    public int instantVipMain;
    public int activityRunSeconds;
    public int mainRunSeconds;
    public int instantLevelActivity;
    public int instantLevelMain;

    private static SweepTable instance;

    public static SweepTable get_Instance()
    {
        return TableGetter.Plain(ref instance, () => new SweepTable());
    }

    public SweepTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = row.Split(FieldSeparator);
        if (f.Length < RowFields)
            throw new ConfigException(TableName + " row has " + f.Length + " fields, " + RowFields + " wanted");
        missionListLevel = GameUtil.ParseInt(f[0]);
        missionWindowLevel = GameUtil.ParseInt(f[1]);
        instantVipActivity = GameUtil.ParseInt(f[2]);
        instantVipMain = GameUtil.ParseInt(f[3]);
        activityRunSeconds = GameUtil.ParseInt(f[4]);
        mainRunSeconds = GameUtil.ParseInt(f[5]);
        instantLevelActivity = GameUtil.ParseInt(f[6]);
        instantLevelMain = GameUtil.ParseInt(f[7]);
    }
}
