// Kinds 1 and 2: windows of a fixed duration repeating every duration +
// interval seconds from a first start; a display window that has passed
// closes the schedule.
public abstract class RepeatingTimeActivity : TimeActivity
{
    public int first;
    public int duration;
    public int interval;

    protected RepeatingTimeActivity(ScheduleDefinition row, long firstStart) : base(row)
    {
        first = ToInt(firstStart);
        duration = row.GetParam(1);
        interval = row.GetParam(2);
    }

    public override void ComputeActivityWindow(int now)
    {
        if (now >= displayEnd && displayEnd != 0) closed = true;
        if (closed) return;
        ComputeSegmentWindow(now);
    }

    protected override long NextOpenDay(long d)
    {
        long next = d + Day;
        if (duration != 0 && next >= displayEnd)
        {
            closed = true;
            return d;
        }
        return next;
    }
}
