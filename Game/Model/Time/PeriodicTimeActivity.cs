// Kind 1: windows of a fixed duration that repeat every duration + interval
// seconds from an absolute first start.
public class PeriodicTimeActivity : TimeActivity
{
    public int first;
    public int duration;
    public int interval;

    public PeriodicTimeActivity(TimeActivitySample row) : base(row)
    {
        first = row.GetParam(0);
        duration = row.GetParam(1);
        interval = row.GetParam(2);
    }

    public override void ComputeDisplayWindow(int now)
    {
        if (duration == 0)
        {
            displayStart = first;
            return;
        }
        if (interval == 0)
        {
            SetDisplay(first, (long)first + duration);
            if (now >= displayEnd) closed = true;
            return;
        }
        if (now < first)
        {
            SetDisplay(first, (long)first + duration);
            return;
        }
        long period = (long)duration + interval;
        if (period <= 0)
        {
            CloseBroken("period " + period);
            return;
        }
        long start = first + ((long)now - first) / period * period;
        if (now >= start + duration) start += period;
        SetDisplay(start, start + duration);
    }

    public override void ComputeActivityWindow(int now)
    {
        ComputePeriodicActivity(now, duration);
    }

    protected override long NextOpenDay(long d)
    {
        return NextPeriodicDay(d, duration);
    }
}
