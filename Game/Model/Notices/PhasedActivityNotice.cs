// A notice of an activity in two phases (types 1106 and 1107): shown from
// the first phase's start less its lead, and active strictly inside its
// second phase. The record is kept and refreshed between calls; the
// visibility test always reads it afresh.
public class PhasedActivityNotice : Notice
{
    public const string CreatedLine = "phased notice ";
    public TimeActivity record;

    public PhasedActivityNotice(int sid) : this(sid, true)
    {
    }

    protected PhasedActivityNotice(int sid, bool logged) : base(sid)
    {
        if (logged) Log.Debug(CreatedLine + sid);
    }

    public static bool VisibleAt(bool closed, int firstStart, int lead, int now) { return !closed && now >= firstStart - lead; }

    public static bool SecondPhaseAt(bool closed, int secondStart, int secondEnd, int now)
    {
        return !closed && secondStart < now && now < secondEnd;
    }

    public static int[] Span(bool closed, int start, int end) { return closed ? null : new[] { start, end }; }

    private TimeActivity Kept()
    {
        if (record != null) record.Update(Now());
        else record = RowWindow();
        return record;
    }

    public override bool IsOpen()
    {
        record = RowWindow();
        return record != null && VisibleAt(record.closed, record.displayStart, record.leadTime, Now());
    }

    public override bool IsInActivityTime()
    {
        TimeActivity r = Kept();
        return r != null && SecondPhaseAt(r.closed, r.activityStart, r.activityEnd, Now());
    }

    public override int[] GetActivityTime()
    {
        TimeActivity r = Kept();
        return r == null ? null : Span(r.closed, r.activityStart, r.activityEnd);
    }

    public override int[] GetShowTime()
    {
        TimeActivity r = Kept();
        return r == null ? null : Span(r.closed, r.displayStart, r.displayEnd);
    }
}

// Type 1107: the same phases, without the creation line.
public class PhasedActivityNoticeAlt : PhasedActivityNotice
{
    public PhasedActivityNoticeAlt(int sid) : base(sid, false)
    {
    }
}
