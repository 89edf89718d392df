// Kinds 5 and 6: one window, from an absolute start or, when that is 0, from
// the server base time plus an offset. The activity window is the display
// window.
public class FixedTimeActivity : TimeActivity
{
    public int first;
    public int fixedStart;
    public int duration;

    public FixedTimeActivity(ScheduleDefinition row) : base(row)
    {
        first = ToInt(GameUtil.serverBaseTime + row.GetParam(0));
        fixedStart = row.GetParam(1);
        duration = row.GetParam(2);
    }

    public override void ComputeDisplayWindow(int now)
    {
        long start = fixedStart != 0 ? fixedStart : first;
        SetDisplay(start, start + duration);
        if (now >= displayEnd) closed = true;
        activityStart = displayStart;
        activityEnd = displayEnd;
    }

    protected override long NextOpenDay(long d)
    {
        return d;
    }
}
