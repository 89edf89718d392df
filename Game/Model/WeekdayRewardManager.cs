// What the server says of the weekday rewards: the rows already taken and
// the number their thresholds are compared with.
using System;
using System.Collections.Generic;

public class WeekdayRewardManager
{
    public List<int> takenIds;
    public Action onRefreshed;
    public int serverValue;

    public static WeekdayRewardManager GetInstance()
    {
        return TableGetter.Registry<WeekdayRewardManager>();
    }

    public void Refresh(Action callback)
    {
        onRefreshed = callback;
        PortRegistry.get_Instance().GetPort<WeekdayRewardPort>().Access(OnReply);
    }

    public void OnReply(int value, List<int> taken)
    {
        serverValue = value;
        takenIds = taken ?? new List<int>();
        if (onRefreshed != null) onRefreshed();
    }

    public bool IsTaken(int id) { return takenIds != null && takenIds.Contains(id); }

    public void MarkTaken(int id)
    {
        if (takenIds == null) takenIds = new List<int>();
        takenIds.Add(id);
    }

    public void SetServerValue(int value) { serverValue = value; }

    // Whole days since the server's base time.
    public static long DaysSinceBase()
    {
        return (GameUtil.GetServerTimeSeconds() - GameUtil.serverBaseTime) / 3600 / 24;
    }

    // The same count without a request: 0 until a reply is held.
    public int CountClaimableKnown() { return takenIds == null ? 0 : CountClaimableToday(); }

    // Until the first reply nothing is known: a request goes out and the
    // count is 0.
    public int CountClaimableToday()
    {
        if (takenIds == null)
        {
            Refresh(null);
            return 0;
        }
        int today = TimeKit.WeekdayFromSunday(GameUtil.GetServerTimeSeconds());
        long days = DaysSinceBase();
        int n = 0;
        foreach (WeekdayRewardRow r in WeekdayRewardTable.GetInstance().rows)
            if (r.weekday == today && r.minDays <= days && r.threshold < serverValue && !takenIds.Contains(r.id)) n++;
        return n;
    }
}
