// Kind 4: open on listed days of the month, ascending.
public class MonthDayTimeActivity : TimeActivity
{
    public int[] days;

    public MonthDayTimeActivity(ScheduleDefinition row) : base(row)
    {
        days = row.values;
    }

    public override void ComputeDisplayWindow(int now)
    {
        if (days.Length == 0)
        {
            CloseBroken("no days listed");
            return;
        }
        int d0 = TimeKit.FromSeconds(now).Day;
        int d = FirstListed(days, d0, false);
        if (d < 0)
        {
            closed = true;
            return;
        }
        long start = TimeKit.DayStart(now) + (long)(d - d0) * Day;
        SetDisplay(start, start + Day);
    }

    public override void ComputeActivityWindow(int now)
    {
        if (now >= displayEnd && displayEnd != 0) ComputeDisplayWindow(now);
        if (closed) return;
        ComputeSegmentWindow(now);
    }

    protected override long NextOpenDay(long d)
    {
        return NextListedDay(d, days, TimeKit.FromSeconds(d).Day);
    }
}
