// Kind 1: windows of a fixed duration that repeat every duration + interval
// seconds from an absolute first start.
public class PeriodicTimeActivity : RepeatingTimeActivity
{
    public PeriodicTimeActivity(ScheduleDefinition row) : base(row, row.GetParam(0))
    {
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
}
