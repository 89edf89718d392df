// A configured chapter with timed opening: its counters, the schedules its
// keys name with their windows, and a countdown per window.
using System.Collections.Generic;

public class FuBenInfo : ChapterRecord
{
    public int value;
    public int[] keys = new int[0];
    public List<long[]> windows = new List<long[]>();
    public List<CountdownState> countdowns = new List<CountdownState>();
    public bool flag;
    public object further;

    public FuBenInfo(int chapterSid) : base(chapterSid)
    {
    }

    // Builds the window and the countdown of every key for now; a key
    // without a schedule row is left out.
    public void SetKeys(int[] keyList)
    {
        keys = keyList ?? new int[0];
        windows.Clear();
        countdowns.Clear();
        int now = GameUtil.GetServerTimeSeconds();
        foreach (int key in keys)
        {
            TimeActivity a = TimeActivity.Create(KeyedRecordListManager.FindByKey(key));
            if (a == null) continue;
            a.Update(now);
            long[] w = { a.GetActivityStart(), a.GetActivityEnd() };
            windows.Add(w);
            countdowns.Add(new CountdownState(null).Update(w));
        }
    }

    // Open now in one of its windows.
    public virtual bool IsAvailable()
    {
        long now = GameUtil.GetServerTimeSeconds();
        foreach (long[] w in windows)
            if (w[0] <= now && now <= w[1]) return true;
        return false;
    }

    // The remaining seconds of the first countdown; chapters without one sort
    // last.
    public long GetSortKey()
    {
        return countdowns.Count > 0 ? countdowns[0].remaining : long.MaxValue;
    }
}
