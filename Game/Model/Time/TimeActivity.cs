// The time window of one schedule row for a given moment: the display window
// (the days or period in which a feature shows) and, inside it, the activity
// window (the hours in which it is open), plus a closed flag that, once set,
// stays set on the object. All times are server seconds; calendar values are
// those of UTC+8.
using System;

public abstract class TimeActivity
{
    public const int Day = 86400;

    public ScheduleDefinition sample;
    public int displayStart;
    public int displayEnd;
    public int leadTime;
    public int activityStart = -1;
    public int activityEnd = -1;
    public bool closed;
    // Worked out while the server had not given its clock yet.
    public bool beforeServerClock;

    protected TimeActivity(ScheduleDefinition row)
    {
        sample = row;
        leadTime = row.number2;
    }

    // A new, not yet computed window of the row's kind; null for no row or a
    // kind outside 1 to 6.
    public static TimeActivity Create(ScheduleDefinition row)
    {
        if (row == null) return null;
        switch (row.kind)
        {
            case 1: return new PeriodicTimeActivity(row);
            case 2: return new ServerRelativeTimeActivity(row);
            case 3: return new WeekdayTimeActivity(row);
            case 4: return new MonthDayTimeActivity(row);
            case 5:
            case 6: return new FixedTimeActivity(row);
            default: return null;
        }
    }

    // The window of the key's row, computed for now.
    public static TimeActivity CreateByKey(int key)
    {
        TimeActivity a = Create(KeyedRecordListManager.FindByKey(key));
        if (a != null) a.Update(GameUtil.GetServerTimeSeconds());
        return a;
    }

    public virtual void ComputeActivityWindow(int now)
    {
    }

    public virtual void ComputeDisplayWindow(int now)
    {
    }

    public virtual void Update(int now)
    {
        CheckAvailable(now);
        if (closed) return;
        ComputeDisplayWindow(now);
        ComputeActivityWindow(now);
    }

    // Recomputes a kept window once the moment it describes has passed.
    public void Refresh()
    {
        if (RenewIfBeforeServerClock()) return;
        int now = GameUtil.GetServerTimeSeconds();
        if ((activityEnd > 0 && now > activityEnd) || (displayEnd > 0 && now > displayEnd) || IsAvailable(now))
            Update(now);
    }

    public bool IsAvailable(int now)
    {
        return sample.number3 == 0 || now >= GameUtil.serverBaseTime + sample.number3;
    }

    public void CheckAvailable(int now)
    {
        beforeServerClock = !GameUtil.hasServerTime;
        if (!IsAvailable(now)) closed = true;
    }

    // A window worked out before the server gave its clock describes the
    // first seconds of 1970, not the server's now, and a close it brought
    // about would stand for good: once the clock has come, the window is
    // worked out afresh, its close with it. True when it was.
    public bool RenewIfBeforeServerClock()
    {
        if (!beforeServerClock || !GameUtil.hasServerTime) return false;
        closed = false;
        displayStart = displayEnd = 0;
        activityStart = activityEnd = -1;
        Update(GameUtil.GetServerTimeSeconds());
        return true;
    }

    public int GetDisplayStart() { return displayStart; }
    public int GetDisplayEnd() { return displayEnd; }
    public int GetActivityStart() { return activityStart; }
    public int GetActivityEnd() { return activityEnd; }
    public bool IsClosed() { return closed; }
    public int GetAnnounceTime() { return displayStart - leadTime; }

    // A schedule that cannot give a window (a period that never advances, an
    // empty day list) is closed rather than looped over or indexed into.
    protected void CloseBroken(string reason)
    {
        if (!closed) Log.Warn("schedule " + sample.key + " closed: " + reason);
        closed = true;
    }

    protected static int ToInt(long v)
    {
        if (v > int.MaxValue) return int.MaxValue;
        if (v < int.MinValue) return int.MinValue;
        return (int)v;
    }

    protected void SetDisplay(long start, long end)
    {
        displayStart = ToInt(start);
        displayEnd = ToInt(end);
    }

    protected void SetActivity(long start, long end)
    {
        activityStart = ToInt(start);
        activityEnd = ToInt(end);
    }

    // The start of the open day after day start d; may close the schedule,
    // in which case d itself is returned.
    protected abstract long NextOpenDay(long d);

    // Places the activity window at t from the row's segments: the segment
    // holding t, else the next one today, else the earliest one on the next
    // open day. Without segments the activity window is the display window.
    protected void ComputeSegmentWindow(long now)
    {
        ScheduleTimeEntry[] segs = sample.timeEntries;
        if (segs == null || segs.Length == 0)
        {
            activityStart = displayStart;
            activityEnd = displayEnd;
            return;
        }
        long d = TimeKit.DayStart(now);
        long t = now - d;
        bool repeating = segs[0].c != 0;
        ScheduleTimeEntry later = null;
        long laterStart = 0;
        ScheduleTimeEntry earliest = null;
        foreach (ScheduleTimeEntry seg in segs)
        {
            long ws = seg.a;
            if (repeating)
            {
                long period = (long)seg.b + seg.c;
                if (period <= 0)
                {
                    CloseBroken("segment period " + period);
                    return;
                }
                ws = seg.a + (t - seg.a) / period * period;
            }
            if (ws <= t && t <= ws + seg.b)
            {
                SetActivity(d + ws, d + ws + seg.b);
                return;
            }
            if (t < ws && (later == null || seg.a < later.a))
            {
                later = seg;
                laterStart = ws;
            }
            if (earliest == null || seg.a < earliest.a) earliest = seg;
        }
        if (later != null)
        {
            SetActivity(d + laterStart, d + laterStart + later.b);
            return;
        }
        long next = NextOpenDay(d);
        SetActivity(next + earliest.a, next + earliest.a + earliest.b);
    }

    // The day start of the first listed day after today (today being d's
    // day in the list's numbering); closes the schedule when there is none.
    protected long NextListedDay(long d, int[] days, int today)
    {
        int next = FirstListed(days, today, true);
        if (next < 0)
        {
            closed = true;
            return d;
        }
        return d + (long)(next - today) * Day;
    }

    // The first listed value at or above (strictly above when strict) v;
    // -1 when there is none.
    protected static int FirstListed(int[] days, int v, bool strict)
    {
        foreach (int x in days)
            if (strict ? x > v : x >= v) return x;
        return -1;
    }
}
