// The mission the player is in: its sample id and step, its chapter kind,
// the detail records, the battle formations and the point states the mission
// scene shows.
using System;
using System.Collections.Generic;

public class MissionDetail
{
    public int a;
    public int b;
    public int c;
}

// One entry of the mission-information reply.
public class MissionInfoEntry
{
    public int key;
    public int first;
    public int second;
}

public class Mission
{
    public readonly int sid;
    public readonly int step;
    public readonly int chapterKind;
    public List<MissionDetail> details = new List<MissionDetail>();
    public BattleFormationCard[] firstFormation;
    public BattleFormationCard[] secondFormation;
    // The pair the progress reply carries, stored together.
    public int valueA;
    public int valueB;
    // The result of the mission's last run as its reply gave it.
    public int resultValue;
    // The battle background its chapter names (the chapter's background
    // number); 0 when the chapter names none or the table lacks it.
    public int backgroundNumber;
    public readonly Dictionary<int, int> pointStates = new Dictionary<int, int>();
    // The state the mission pushes keep: a flag, a progress value, the
    // progress pair (new, previous), the remaining count of the current step
    // and the hooks the mission scene sets.
    public int flag;
    public int progressValue;
    public int newProgress;
    public int previousProgress;
    public int stepRemaining;
    // The stamina the player has spent inside this mission.
    public int staminaSpent;
    public bool stepFlag;
    public System.Action<int> progressHook;
    public System.Action stepHook;
    public System.Action<int> resultHook;

    public void StepFinished(bool flag)
    {
        stepRemaining--;
        if (stepHook != null) stepHook();
        stepFlag = flag;
    }

    public Mission(int sid, int step)
    {
        this.sid = sid;
        this.step = step;
        MissionSample sample = MissionSampleManager.GetInstance().GetSample(sid);
        StageSample stage = sample == null ? null : StageSampleManager.GetInstance().FindSample(sample.chapterSid);
        // The mission's row names its chapter; the chapter's kind is the
        // chapter's own (the story's second chapter is of the story's kind).
        chapterKind = sample == null ? -1 : stage != null ? stage.kind : sample.chapterKind;
        backgroundNumber = stage == null ? 0 : stage.number8;
        BuildEvents(sample);
    }

    // ---- the mission as the chapter screens show it ----

    public MissionSample GetSample() { return MissionSampleManager.GetInstance().GetSample(sid); }

    public string GetShortName() { MissionSample s = GetSample(); return s == null ? "" : s.name; }

    public string GetLongName() { MissionSample s = GetSample(); return s == null ? "" : s.text2; }

    // The awards of one run; none without a sample.
    public PrizeSample[] GetSampleAmount() { MissionSample s = GetSample(); return s == null ? new PrizeSample[0] : s.prizes; }

    // The boss kind is the first entry of the sample's text list; the boss
    // card its sixth column. A mission without either shows no boss.
    public string GetBossKindText()
    {
        MissionSample s = GetSample();
        return s == null || s.textList13.Length == 0 ? "" : s.textList13[0];
    }

    public int GetBossCardSid() { MissionSample s = GetSample(); return s == null ? 0 : s.number6; }

    // ---- the road's events ----

    public const string BadEventLine = "mission: an event entry needs a point, x and y: ";

    // The events along the road; null for a mission without a sample.
    public MissionEvent[] events;
    // The event the run stands at, from 0.
    public int stepIndex;
    // -1 after a failed progress request, 0 while running, 1 once the
    // current event is finished.
    public int eventState;
    public bool finished = true;
    public int entryMode;
    public int eventTotal;
    public readonly int[] challengeCounts = new int[2];
    // How many of the extra awards of its result show first as marked
    // awards, of the first kind and of the second.
    public readonly int[] markedAwards = new int[2];
    public MissionInfoEntry[] infoEntries;
    public Action<bool> progressCallback;
    public Action<MissionEventSample> eventResultCallback;
    public Action completionCallback;
    public Action infoRefreshCallback;
    public Action<int> outcomeCallback;

    // One event per entry of the sample's event column ("point,x,y,sub,...",
    // entries "#"-separated): an entry short of its three parts is table
    // data gone wrong, logged and skipped.
    private void BuildEvents(MissionSample sample)
    {
        if (sample == null) return;
        List<MissionEvent> built = new List<MissionEvent>();
        foreach (string entry in sample.textList7)
        {
            if (string.IsNullOrEmpty(entry) || entry == ConfigMarkers.None) continue;
            string[] parts = entry.Split(',');
            if (parts.Length < 3)
            {
                Log.Error(BadEventLine + sid + " " + entry, null);
                continue;
            }
            string[] subs = new string[parts.Length - 3];
            Array.Copy(parts, 3, subs, 0, subs.Length);
            MissionEvent e = new MissionEvent(GameUtil.ParseInt(parts[0]),
                new[] { GameUtil.ParseInt(parts[1]), GameUtil.ParseInt(parts[2]) }, subs);
            built.Add(e);
            AddEventTotals(e);
        }
        events = built.ToArray();
    }

    // Sub-events whose flag is 1 add their value; an id the event table
    // lacks adds nothing.
    private void AddEventTotals(MissionEvent e)
    {
        foreach (string id in e.subEventIds)
        {
            MissionEventSample s = MissionEvent.SubEventSample(id);
            if (s != null && s.Flag == 1) eventTotal += s.Value;
        }
    }

    public MissionEvent GetEventAt(int i) { return events == null || i < 0 || i >= events.Length ? null : events[i]; }
    public MissionEvent GetCurrentEvent() { return GetEventAt(stepIndex); }
    public MissionEvent GetNextEvent() { return GetEventAt(stepIndex + 1); }

    public MissionEvent GetEventTwoAhead()
    {
        if (events == null || events.Length == 0) return null;
        return stepIndex + 2 < events.Length ? events[stepIndex + 2] : events[events.Length - 1];
    }

    public MissionEvent GetEventTwoBack()
    {
        if (events == null || events.Length == 0) return null;
        return stepIndex - 2 <= 0 ? events[0] : events[stepIndex - 2];
    }

    public MissionEvent GetEventAfter(MissionEvent e)
    {
        if (events == null) return null;
        for (int i = 0; i < events.Length; i++)
            if (events[i].IsSamePosition(e)) return i + 1 < events.Length ? events[i + 1] : null;
        return null;
    }

    public int GetCurrentEventType() { MissionEvent e = GetCurrentEvent(); return e == null ? 0 : e.GetEventType(); }

    public MissionEventSample GetCurrentSubEvent() { MissionEvent e = GetCurrentEvent(); return e == null ? null : e.GetCurrentSubEvent(); }

    public void SetStepCursor(int index, int value)
    {
        if (index != 0) stepIndex = index;
        MissionEvent e = GetEventAt(index);
        if (e != null) e.SetCursor(value);
    }

    public bool IsCurrentEventFinished()
    {
        if (eventState == 1) return true;
        if (eventState != 0) return false;
        MissionEvent e = GetCurrentEvent();
        return e == null || e.IsFinished();
    }

    // ---- counters and entries ----

    public int GetChallengeCount(int type) { return type == 1 || type == 2 ? challengeCounts[type - 1] : 0; }

    public void SetChallengeCounts(int a, int b) { challengeCounts[0] = a; challengeCounts[1] = b; }

    public void AddChallengeCount(int type) { if (type == 1 || type == 2) challengeCounts[type - 1]++; }

    public void SetInfoEntries(MissionInfoEntry[] entries) { infoEntries = entries == null || entries.Length == 0 ? null : entries; }

    public MissionInfoEntry FindInfoEntry(int key)
    {
        if (infoEntries == null) return null;
        foreach (MissionInfoEntry e in infoEntries) if (e != null && e.key == key) return e;
        return null;
    }

    public void AddStaminaSpent(int n) { staminaSpent += n; }

    public void SetValuePair(int a, int b) { valueA = a; valueB = b; }

    public MissionEvent[] GetEvents() { return events; }
    public int GetStepIndex() { return stepIndex; }
    public void SetStepIndex(int index) { stepIndex = index; }
    public void SetEventState(int value) { eventState = value; }

    public void SetCompletionCallback(Action callback) { completionCallback = callback; }
    public void SetInfoRefreshCallback(Action callback) { infoRefreshCallback = callback; }
    public void SetOutcomeCallback(Action<int> callback) { outcomeCallback = callback; }

    // ---- the run's handlers ----

    // A completion nobody listens to is nothing to do.
    public void NotifyCompletion() { if (completionCallback != null) completionCallback(); }

    public void NotifyOutcome(int code) { if (outcomeCallback != null) outcomeCallback(code); }

    public void OnInfoRefreshed(bool flag)
    {
        MissionEvent e = GetCurrentEvent();
        if (e != null) e.StepCursorBack();
        if (infoRefreshCallback != null) infoRefreshCallback();
        infoReceived = flag;
    }

    public bool infoReceived;

    // ---- requests ----

    public const string ProgressKeySeparator = "00";

    // The mission's detail records; the port's reader stores them.
    public void RequestInfo()
    {
        PortRegistry.get_Instance().GetPort<MissionDetailPort>().Access(sid);
    }

    // The step request: the port answers -1 when the road cannot go on,
    // -2 when the mission is finished and 0 otherwise.
    public void RequestProgress(Action<bool> callback)
    {
        if (callback != null) progressCallback = callback;
        PortRegistry.get_Instance().GetPort<MissionStepPort>().Access(OnProgressResult);
    }

    public void RequestEvent(Action<MissionEventSample> callback)
    {
        if (callback != null) eventResultCallback = callback;
        PortRegistry.get_Instance().GetPort<MissionEventPort>().Access(OnEventResult);
    }

    public void RequestTeams(Action callback)
    {
        MissionEvent e = GetCurrentEvent();
        if (e != null) e.confirmed = true;
        PortRegistry.get_Instance().GetPort<MissionFormationPort>().Access(callback);
    }

    public long GetProgressKey()
    {
        return GameUtil.ParseLong(sid.ToString(System.Globalization.CultureInfo.InvariantCulture) + ProgressKeySeparator
            + stepIndex.ToString(System.Globalization.CultureInfo.InvariantCulture));
    }

    // A card of the first formation that can fight: slots 0 to 4 for a
    // sub-event whose further value is 2, else 0 to 9.
    public bool HasActiveFormationCard()
    {
        MissionSample sample = MissionSampleManager.GetInstance().GetSample(sid);
        if (sample != null && sample.number11 == 1) return true;
        MissionEventSample sub = GetCurrentSubEvent();
        int slots = sub != null && sub.FurtherValue == 2 ? 5 : 10;
        if (firstFormation == null) return false;
        for (int i = 0; i < slots && i < firstFormation.Length; i++)
        {
            if (firstFormation[i] == null) continue;
            int hp = firstFormation[i].GetMaxHp();
            if (hp == -1 || hp > 0) return true;
        }
        return false;
    }

    public void FinishWithoutRequest(Action<bool> callback)
    {
        if (callback != null) progressCallback = callback;
        OnProgressResult(-2);
    }

    // -1 a failed progress request, -2 the mission finished, 0 a step on.
    public void OnProgressResult(int code)
    {
        if (code == -1)
        {
            eventState = -1;
            if (MissionSceneController.instance != null) MissionSceneController.instance.ContinueRoad();
            return;
        }
        stepIndex++;
        eventState = 0;
        if (code == -2)
        {
            finished = true;
            Mission current = MissionManager.GetInstance().currentMission;
            MissionEvent e = current == null ? null : current.GetCurrentEvent();
            if (e != null) e.ClearSubEventIds();
            if (progressCallback != null) progressCallback(true);
            return;
        }
        finished = false;
        if (progressCallback != null) progressCallback(false);
    }

    public void OnEventResult(bool ok)
    {
        if (!ok)
        {
            GameController game = GameController.instance;
            if (game != null)
            {
                game.SetAlternateView(false);
                game.SetSceneObjectActive(false);
            }
            return;
        }
        MissionEventSample sub = GetCurrentSubEvent();
        MissionEvent e = GetCurrentEvent();
        if (e != null) e.NextSubEvent();
        if (eventResultCallback != null) eventResultCallback(sub);
        ApplyEventResult(sub);
    }

    public void ApplyEventResult(MissionEventSample sub)
    {
        if (sub == null) return;
        if (sub.Kind == 8) stepIndex++;
        else if (sub.Kind == MissionEvent.BattleKind || sub.Kind == MissionEvent.BossKind)
        {
            MissionEvent e = GetCurrentEvent();
            if (e != null) e.confirmed = false;
        }
    }

    // ---- the mission table's row ----

    private MissionSample Sample() { return MissionSampleManager.GetInstance().GetSample(sid); }

    public string GetName() { MissionSample m = Sample(); return m == null ? "" : m.name; }
    public int GetStageId() { MissionSample m = Sample(); return m == null ? 0 : m.chapterSid; }
    public int GetRequiredLevel() { MissionSample m = Sample(); return m == null ? 0 : m.requiredLevel; }
    public int GetChapterKind() { return chapterKind; }

    // Element i - 1 of column 5; 0 past the list.
    public int GetSampleColumn5Value(int i)
    {
        MissionSample m = Sample();
        return m != null && i >= 1 && i <= m.limits.Length ? m.limits[i - 1] : 0;
    }

    public PrizeSample[] GetFirstAwards() { MissionSample m = Sample(); return m == null ? new PrizeSample[0] : m.prizes; }
    public PrizeSample[] GetSecondAwards() { MissionSample m = Sample(); return m == null ? new PrizeSample[0] : m.prizes2; }

    // Every award the mission's sample lists, its first row then its second.
    public PrizeSample[] GetAwardList()
    {
        PrizeSample[] first = GetFirstAwards(), second = GetSecondAwards();
        PrizeSample[] all = new PrizeSample[(first == null ? 0 : first.Length) + (second == null ? 0 : second.Length)];
        if (first != null) first.CopyTo(all, 0);
        if (second != null) second.CopyTo(all, first == null ? 0 : first.Length);
        return all;
    }
    public int GetSampleColumn10First() { MissionSample m = Sample(); return m == null ? 0 : m.pairA10; }
    public int GetSampleColumn11() { MissionSample m = Sample(); return m == null ? 0 : m.number11; }

    // Column 13 is a "#"-separated text list; empty without a sample.
    public string[] GetSampleColumn13() { MissionSample m = Sample(); return m == null ? new string[0] : (string[])m.textList13.Clone(); }

    // Element i of column 17; 0 past the list.
    public int GetSampleListValue(int i)
    {
        MissionSample m = Sample();
        return m != null && i >= 0 && i < m.numberList17.Length ? m.numberList17[i] : 0;
    }

    // The mission's stamina total less what was spent inside it.
    public int GetStaminaLeft() { MissionSample m = Sample(); return (m == null ? 0 : m.limitValue) - staminaSpent; }

    // ---- state text ----

    // The four states of a mission; each text is also the sprite of its look.
    public const string NotOpenText = "mission_waiting";
    public const string CompletedText = "mission_done";
    public const string LockedText = "mission_not_unlocked";
    public const string AvailableText = "mission_open";

    // -1 from creation; 0 closes the mission whatever else holds.
    public int statusFlag = -1;

    // A mission whose row the table lacks cannot be played: it stays not
    // open rather than reading as completed.
    public string GetStateText()
    {
        if (statusFlag == 0 || Sample() == null) return NotOpenText;
        FuBenManager dungeons = FuBenManager.GetInstance();
        if (!dungeons.IsMissionNotDone(chapterKind, sid)) return CompletedText;
        Player me = PlayerManager.GetInstance().player;
        if (me != null && me.level < GetRequiredLevel()) return NotOpenText;
        if (!dungeons.IsMissionUnlocked(sid)) return LockedText;
        return AvailableText;
    }

    public bool IsAvailable() { return GetStateText() == AvailableText; }

    public void SetPointState(int point, int state) { pointStates[point] = state; }

    public void SetDetails(List<MissionDetail> records) { details = records; }

    // The detail record of the road's progress: the event the road stands
    // at (from 0) and the next sub-event of that event (from 1).
    public const int RoadProgressKey = -1;
    public const string BadRoadProgressLine = "mission: the road's progress names no event of the mission: ";

    // Puts the road at the event and sub-event its progress record names;
    // a record naming no event of this mission changes nothing.
    public void RestoreRoadProgress()
    {
        MissionDetail progress = FindDetail(RoadProgressKey);
        if (progress == null) return;
        if (events == null || progress.b < 0 || progress.b >= events.Length || progress.c < 0)
        {
            Log.Error(BadRoadProgressLine + sid + " " + progress.b + " " + progress.c, null);
            return;
        }
        stepIndex = progress.b;
        SetStepCursor(progress.b, progress.c);
    }

    // The first detail record whose first value is a.
    public MissionDetail FindDetail(int a)
    {
        foreach (MissionDetail d in details) if (d.a == a) return d;
        return null;
    }
}
