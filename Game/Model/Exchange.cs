// The player's state of one exchange offer: how often it was taken and, for
// offers of an activity notice, its time window.
public class Exchange
{
    public const int Unlimited = 999;

    public int[] timeWindow;
    public int sid;
    public int count;
    public int category;

    public Exchange(int sid, int count, int category)
    {
        this.sid = sid;
        this.count = count;
        this.category = category;
    }

    public Exchange(int sid, int count)
    {
        this.sid = sid;
        this.count = count;
        ExchangeSample s = GetSample();
        category = s == null ? 0 : s.category;
    }

    public virtual ExchangeSample GetSample()
    {
        return ExchangeSampleManager.GetInstance().GetSample(sid);
    }

    // Whether GetSample finds a sample; an offer the tables do not know is
    // left out of the counts.
    public virtual bool HasSample()
    {
        return ExchangeSampleManager.GetInstance().HasSample(sid);
    }

    public virtual int GetEndTime()
    {
        if (timeWindow == null || timeWindow.Length == 0) return 0;
        return timeWindow.Length == 2 ? timeWindow[1] : timeWindow[0];
    }

    public virtual int GetStartTime()
    {
        return timeWindow != null && timeWindow.Length == 2 ? timeWindow[0] : 0;
    }

    public void SetTimeWindow(int[] window) { timeWindow = window; }
    public int GetCount() { return count; }
    public void SetCount(int n) { count = n; }
    public void AddCount(int n) { count += n; }

    private int Limit()
    {
        ExchangeSample s = GetSample();
        return s == null ? 0 : s.limit;
    }

    // An offer whose sample sets no limit (0 or below) may be taken any
    // number of times; GetRemainingTimes then answers Unlimited, which is a
    // cap for counts, not a number to show.
    public bool IsUnlimited()
    {
        return Limit() < 1;
    }

    public bool CanTakeMore()
    {
        return IsUnlimited() || count < Limit();
    }

    public int GetRemainingTimes()
    {
        int limit = Limit();
        return limit < 1 ? Unlimited : System.Math.Max(limit - count, 0);
    }

    public bool RefreshTimeWindow()
    {
        timeWindow = NoticeManager.GetInstance().GetExchangeValue(sid);
        return timeWindow != null && timeWindow.Length > 1;
    }

    public bool IsExpired(int now)
    {
        int[] w = NoticeManager.GetInstance().GetExchangeValue(sid);
        return w != null && w.Length > 1 && w[1] < now;
    }

    // Strictly inside the window; 0 leaves a side open.
    public static bool IsInsideStrict(int start, int end, long now)
    {
        if (start == 0 && end == 0) return true;
        if (start == 0) return end > 0 && now < end;
        if (end == 0) return start > 0 && now > start;
        return start > 0 && end > 0 && start < now && now < end;
    }

    public bool IsOutOfTime(int now)
    {
        return !IsInsideStrict(GetStartTime(), GetEndTime(), now);
    }
}
