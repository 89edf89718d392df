// The player's state in the three calendar reward schemes: the threshold
// ladder (unlocked by a server counter, claimed one by one), the weekly
// sign-in and the period rewards. The entries are the manager's own copies
// of the configured ones, so the state of one login never shows in the next.
using System;
using System.Collections.Generic;

public class ServerEntryState
{
    public int id;
    public int condition;
    public bool claimed;
}

public class TimeActivityManager
{
    public const int StatusNone = 0;
    public const int StatusClaimed = 1;
    public const int StatusClaimable = 2;
    public const int StatusMissed = 3;

    public int[] claimedEntryIds;
    public List<TimeActivityRecord> entries = new List<TimeActivityRecord>();
    public List<TimeActivityRecord> dailyItems;
    public List<TimeActivityRecord> periodItems;
    public TimeActivityRecord[] dailyList;
    public TimeActivityRecord[] periodList;
    public ServerEntryState[] serverEntries = new ServerEntryState[0];
    public int counter;
    public int periodCount;
    public int periodClaimed;
    public bool serverMode;
    public bool secondFlag;
    // The activity whose state the refresh asks for; 0 for none.
    public int pendingActivityId;

    public static TimeActivityManager GetInstance()
    {
        return TableGetter.Registry<TimeActivityManager>();
    }

    public TimeActivityManager()
    {
        TimeActivityScheduleManager schedule = TimeActivityScheduleManager.GetInstance();
        dailyItems = Copy(schedule.weeklyEntries);
        periodItems = Copy(schedule.periodEntries);
    }

    private static List<TimeActivityRecord> Copy(IList<TimeActivityRecord> source)
    {
        List<TimeActivityRecord> copy = new List<TimeActivityRecord>(source.Count);
        foreach (TimeActivityRecord e in source) copy.Add((TimeActivityRecord)e.Clone());
        return copy;
    }

    public void SetServerMode(bool flag)
    {
        serverMode = flag;
        entries = Copy(flag ? TimeActivityAwardManager.GetInstance().GetRecords() : TimeActivityAwardAltManager.GetInstance().GetRecords());
    }

    // The ladder's entries afresh from the configured ones of the mode in
    // force.
    public void RebuildEntries() { SetServerMode(serverMode); }

    public TimeActivityRecord FindActivity(int key) { return entries.Find(e => e.id == key); }

    // The exchanges of the timed activity the screens offer.
    public List<TimedExchangeEntry> exchanges = new List<TimedExchangeEntry>();

    public TimedExchangeEntry FindExchange(int id) { return exchanges.Find(e => e != null && e.id == id); }

    // A panel shows the count of exchanges made.
    public void RefreshPanel(ActivityExchangePanel panel)
    {
        if (panel != null) panel.SetCount(counter);
    }

    public ServerEntryState FindAward(int awardId) { return Array.Find(serverEntries, a => a.id == awardId); }

    public void AddClaimedEntryId(int id)
    {
        if (serverMode) return;
        int n = claimedEntryIds == null ? 0 : claimedEntryIds.Length;
        int[] grown = new int[n + 1];
        if (n > 0) Array.Copy(claimedEntryIds, grown, n);
        grown[n] = id;
        claimedEntryIds = grown;
    }

    // Each record is {weekday, claimed}.
    public void UpdateDailyItems(ErlTerm records)
    {
        foreach (ErlTerm t in ReplyTerms.Elements(records, "sign-in records"))
        {
            int[] r = ReplyTerms.SmallInts(t, "sign-in record");
            if (r.Length < 2) continue;
            int day = r[0];
            bool claimed = r[1] != 0;
            foreach (TimeActivityRecord e in dailyItems)
            {
                if (e.numberA != day) continue;
                e.available = true;
                e.claimed = claimed;
            }
        }
    }

    // {period counter, [claimed requirements]}.
    public void UpdatePeriodState(ErlTerm record)
    {
        ErlTerm[] f = ReplyTerms.Tuple(record, 2, "period state");
        int[] values = ReplyTerms.SmallInts(f[1], "claimed period rewards");
        periodCount = ReplyTerms.Int(f[0], "period counter");
        foreach (int requirement in values)
        {
            foreach (TimeActivityRecord e in periodItems)
                if (e.numberB == requirement) e.claimed = true;
        }
        periodClaimed = values.Length;
    }

    public void MarkDailyClaimed(int id)
    {
        TimeActivityRecord e = FindDailyItem(id);
        if (e != null) e.claimed = true;
    }

    public void MarkPeriodClaimed(int id)
    {
        TimeActivityRecord e = FindPeriodItem(id);
        if (e == null) return;
        e.claimed = true;
        periodClaimed++;
    }

    public int GetCounter() { return counter; }
    public bool GetSecondFlag() { return secondFlag; }

    // The ladder with its statuses worked out afresh.
    public TimeActivityRecord[] GetEntries()
    {
        if (serverMode)
        {
            int highest = 0;
            foreach (ServerEntryState s in serverEntries) if (s.id > highest) highest = s.id;
            foreach (TimeActivityRecord e in entries)
            {
                ServerEntryState s = FindServerEntry(e.numberC);
                if (s != null) e.status = s.claimed ? StatusClaimed : StatusClaimable;
                else e.status = e.numberC < highest ? StatusMissed : StatusNone;
            }
        }
        else
        {
            foreach (TimeActivityRecord e in entries)
                if (claimedEntryIds != null && Array.IndexOf(claimedEntryIds, e.id) >= 0) e.status = StatusClaimed;
        }
        return entries.ToArray();
    }

    public int CountClaimableEntries()
    {
        int n = 0;
        foreach (TimeActivityRecord e in GetEntries())
        {
            if (e.status == StatusClaimed || e.status == StatusMissed) continue;
            if (serverMode)
            {
                if (e.status != StatusNone) n++;
                continue;
            }
            if (e.numberC > counter) break;
            n++;
        }
        return n;
    }

    public TimeActivityRecord[] GetDailyItems()
    {
        dailyList = dailyItems.ToArray();
        return dailyList;
    }

    private bool IsDailyClaimable(TimeActivityRecord e, int today)
    {
        return !e.claimed && e.available && e.numberA <= today;
    }

    public bool HasClaimableDaily()
    {
        int today = TimeKit.Weekday(GameUtil.GetServerTimeSeconds());
        foreach (TimeActivityRecord e in dailyItems) if (IsDailyClaimable(e, today)) return true;
        return false;
    }

    // Whether the server served today's sign-in entry.
    public bool IsTodaysEntryAvailable()
    {
        int today = TimeKit.Weekday(GameUtil.GetServerTimeSeconds());
        foreach (TimeActivityRecord e in dailyItems) if (e.numberA == today && e.available) return true;
        return false;
    }

    // Open once more than four whole days have passed since the server's
    // base time.
    public bool IsSignInOpen()
    {
        TimeSpan since = TimeKit.FromSeconds(GameUtil.GetServerTimeSeconds()) - TimeKit.FromSecondsToMinute(GameUtil.serverBaseTime);
        return since.Days > 4;
    }

    public int CountClaimableDaily()
    {
        if (!IsSignInOpen()) return 0;
        int today = TimeKit.Weekday(GameUtil.GetServerTimeSeconds());
        int n = 0;
        foreach (TimeActivityRecord e in dailyItems) if (IsDailyClaimable(e, today)) n++;
        return n;
    }

    // The key of the schedule's period holding the server's now; 0 when none.
    private static int CurrentPeriod()
    {
        return TimeActivityScheduleManager.GetInstance().GetCurrentPeriodKey(GameUtil.GetServerTimeSeconds());
    }

    public int GetCurrentPeriodId() { return CurrentPeriod(); }

    // The holiday whose state the holiday window asks for: the one the
    // activity list named, else the one running now; 0 for none.
    public int HolidayRequestValue() { return pendingActivityId != 0 ? pendingActivityId : CurrentPeriod(); }

    public TimeActivityRecord[] GetCurrentPeriodItems()
    {
        int key = CurrentPeriod();
        if (key == 0) return null;
        periodList = periodItems.FindAll(delegate(TimeActivityRecord e) { return e.periodKey == key; }).ToArray();
        return periodList;
    }

    public string GetPeriodText()
    {
        int key = CurrentPeriod();
        if (key == 0) return "";
        TimeActivityScheduleManager schedule = TimeActivityScheduleManager.GetInstance();
        string keyText = key.ToString(System.Globalization.CultureInfo.InvariantCulture);
        long startSeconds, endSeconds;
        TimeActivityScheduleManager.TryParseDate(schedule.GetPeriodPart(keyText, TimeActivityScheduleManager.PeriodStartPart), out startSeconds);
        TimeActivityScheduleManager.TryParseDate(schedule.GetPeriodPart(keyText, TimeActivityScheduleManager.PeriodEndPart), out endSeconds);
        TextTableManager t = TextTableManager.GetInstance();
        DateTime start = TimeKit.FromSeconds(startSeconds);
        DateTime end = TimeKit.FromSeconds(endSeconds);
        return t.GetTextWithTwoArgs(ModelTexts.PeriodStartTextKey, start.Month, start.Day) + ModelTexts.PeriodSeparator
            + t.GetTextWithTwoArgs(ModelTexts.PeriodEndTextKey, end.Month, end.Day);
    }

    public bool HasPeriodReward()
    {
        return CurrentPeriod() != 0 && periodCount - periodClaimed > 0;
    }

    public int CountClaimablePeriod()
    {
        int key = CurrentPeriod();
        if (key == 0) return 0;
        int n = 0;
        foreach (TimeActivityRecord e in periodItems)
            if (e.periodKey == key && !e.claimed && e.numberB <= periodCount) n++;
        return n;
    }

    private static TimeActivityRecord FindById(List<TimeActivityRecord> list, int id)
    {
        return list.Find(delegate(TimeActivityRecord e) { return e.id == id; });
    }

    public TimeActivityRecord FindDailyItem(int id) { return FindById(dailyItems, id); }
    public TimeActivityRecord FindPeriodItem(int id) { return FindById(periodItems, id); }
    public TimeActivityRecord FindEntry(int id) { return FindById(entries, id); }

    public ServerEntryState FindServerEntry(int id)
    {
        foreach (ServerEntryState s in serverEntries) if (s.id == id) return s;
        return null;
    }

    public bool IsPlayerLevelAbove4()
    {
        return PlayerManager.GetInstance().player.level > 4;
    }

    public void SetCounterState(int value, int[] claimedIds)
    {
        counter = value;
        claimedEntryIds = claimedIds;
    }

    // null when the counter points outside the ladder.
    public TimeActivityRecord GetEntryAtCounter()
    {
        int i = counter - 1;
        return i >= 0 && i < entries.Count ? entries[i] : null;
    }

    // The login award panel's two kinds of entries: the weekly sign-in
    // entries (ids below StageIdStart) and the ladder's stages (ids from
    // StageIdStart), whose threshold is the ladder counter, the player's
    // accumulated value.
    public const int StageIdStart = 1000;
    public const int DailyClaimable = 1;

    // Set once the server reports the ladder's activity over; its stages
    // can then only be claimed while the server holds them claimable.
    public bool activityOver;

    public bool IsActivityOver() { return activityOver; }
    public int GetAccumulatedValue() { return counter; }

    public TimeActivityRecord[] GetDailyEntries() { return GetDailyItems(); }
    public TimeActivityRecord[] GetStageEntries() { return GetEntries(); }
    public TimeActivityRecord FindDailyEntry(int id) { return FindDailyItem(id); }
    public TimeActivityRecord FindStageEntry(int id) { return FindEntry(id); }

    // A sign-in entry's state: DailyClaimable on a day the server counts
    // that is not claimed and not after today, 0 otherwise.
    public int DailyState(TimeActivityRecord e)
    {
        if (e == null) return 0;
        return IsDailyClaimable(e, TimeKit.Weekday(GameUtil.GetServerTimeSeconds())) ? DailyClaimable : 0;
    }

    public ServerEntryState[] GetEntryArray() { return serverEntries; }
    public int GetPeriodCount() { return periodCount; }
    public int GetPeriodClaimed() { return periodClaimed; }
}
