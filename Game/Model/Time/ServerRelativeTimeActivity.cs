// Kind 2: periodic windows counted from the server base time plus an
// offset. After the first window every window starts one second later than
// the plain period would put it.
public class ServerRelativeTimeActivity : RepeatingTimeActivity
{
    public ServerRelativeTimeActivity(ScheduleDefinition row) : base(row, GameUtil.serverBaseTime + row.GetParam(0))
    {
    }

    public override void ComputeDisplayWindow(int now)
    {
        displayStart = first;
        if (duration == 0) return;
        long start = first;
        long end = (long)first + duration;
        if (interval == 0)
        {
            SetDisplay(start, end);
            if (now >= end) closed = true;
            return;
        }
        if (now > end)
        {
            start++;
            end++;
        }
        if (end < now)
        {
            // The number of whole periods that bring the window's end to now
            // or past it, by division rather than stepping.
            long period = (long)duration + interval;
            if (period <= 0)
            {
                CloseBroken("period " + period);
                return;
            }
            long k = (now - end + period - 1) / period;
            start += k * period;
            end += k * period;
        }
        SetDisplay(start, end);
    }
}
