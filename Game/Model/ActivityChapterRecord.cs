// A chapter that is open only in configured time windows: the time rules
// that open it, each rule's window and countdown, the activity's own bonus
// challenges and the server's open flag for before any window has begun.
using System;
using System.Collections.Generic;

public class ActivityChapterRecord : ChapterRecord
{
    // The chapters whose purchases are counted by their price list.
    public static readonly int[] PriceCountedSids = { 4005, 4006, 4007 };
    public const int NoVipActivityBuyLimit = 1;

    public int[] timeRuleIds = new int[0];
    public List<long[]> timeWindows = new List<long[]>();
    public List<CountdownState> countdowns = new List<CountdownState>();
    public TimeActivity lastTimeRule;
    public object extraObject;
    public int bonusTimes;
    public bool openFlag;

    public ActivityChapterRecord(int stageSid) : base(stageSid)
    {
    }

    public int GetActivityRemainingTimes() { return Math.Max(0, bonusTimes + boughtTimes + extraTimes - usedTimes); }

    public int GetNextBuyPriceOfActivity() { return GetBuyPrice(boughtTimes + 1); }

    // A window and a countdown per rule, for now; a rule id the table lacks
    // gets an empty window that never opens.
    public void SetTimeRules(int[] ids)
    {
        timeRuleIds = ids ?? new int[0];
        timeWindows.Clear();
        countdowns.Clear();
        int now = GameUtil.GetServerTimeSeconds();
        foreach (int id in timeRuleIds)
        {
            countdowns.Add(new CountdownState(null));
            TimeActivity rule = TimeActivity.Create(KeyedRecordListManager.FindByKey(id));
            lastTimeRule = rule;
            long[] w = { long.MaxValue, long.MaxValue };
            if (rule != null)
            {
                rule.Update(now);
                w = new long[] { rule.GetActivityStart(), rule.GetActivityEnd() };
            }
            timeWindows.Add(w);
        }
        RefreshCountdowns();
    }

    public void RefreshCountdowns()
    {
        for (int i = 0; i < countdowns.Count && i < timeWindows.Count; i++) countdowns[i].Update(timeWindows[i]);
    }

    // Open once one window has begun; before that, as the server says.
    public override bool IsOpen()
    {
        foreach (CountdownState c in countdowns)
            if (c.state != CountdownState.BeforeStart) return true;
        return openFlag;
    }

    // Open now, inside one of its windows.
    public bool IsAvailable()
    {
        long now = GameUtil.GetServerTimeSeconds();
        foreach (long[] w in timeWindows)
            if (w[0] <= now && now <= w[1]) return true;
        return false;
    }

    // The remaining seconds of the first countdown; chapters without one sort
    // last.
    public long GetSortKey()
    {
        return countdowns.Count > 0 ? countdowns[0].remaining : long.MaxValue;
    }

    public override bool HasHigherVipBuyLimit() { return HasHigherLimit(ActivityBuyLimitPrivilege); }

    public override int GetRemainingBuyTimes()
    {
        if (Array.IndexOf(PriceCountedSids, stageSid) >= 0)
        {
            int[] prices = GetBuyPrices();
            return Math.Max(0, (prices == null ? 0 : prices.Length) - 1 - boughtTimes);
        }
        int limit = VipLevel() <= 0 ? NoVipActivityBuyLimit : Privilege(ActivityBuyLimitPrivilege);
        return Math.Max(0, limit - boughtTimes);
    }
}
