// Kind 3: open on listed weekdays (Monday 1 .. Sunday 7, ascending). The
// display window is the next listed day, the length of the first segment or
// a whole day.
public class WeekdayTimeActivity : TimeActivity
{
    public int[] days;

    public WeekdayTimeActivity(ScheduleDefinition row) : base(row)
    {
        days = row.values;
    }

    public override void Update(int now)
    {
        CheckAvailable(now);
        if (days.Length == 0)
        {
            CloseBroken("no weekdays listed");
            return;
        }
        ComputeDisplayWindow(now);
        ComputeActivityWindow(displayStart);
        long next = NextOpenTime(now);
        if (next > 0) ComputeSegmentWindow(next);
    }

    public override void ComputeDisplayWindow(int now)
    {
        if (days.Length == 0)
        {
            CloseBroken("no weekdays listed");
            return;
        }
        int w = TimeKit.Weekday(now);
        long d = TimeKit.DayStart(now);
        long start;
        if (days[days.Length - 1] < w) start = d + (long)(7 - w + days[0]) * Day;
        else start = d + (long)(FirstListed(days, w, false) - w) * Day;
        ScheduleTimeEntry[] segs = sample.timeEntries;
        long length = segs != null && segs.Length > 0 ? segs[0].b : Day;
        SetDisplay(start, start + length);
    }

    public override void ComputeActivityWindow(int t)
    {
        if (t >= displayEnd && displayEnd != 0) ComputeDisplayWindow(t);
        if (closed) return;
        ComputeSegmentWindow(t);
    }

    // The next listed weekday after d's within the same week.
    protected override long NextOpenDay(long d)
    {
        return NextListedDay(d, days, TimeKit.Weekday(d));
    }

    // The start of the next listed day once the current activity window has
    // passed; -1 while it runs.
    public long NextOpenTime(int now)
    {
        if (GameUtil.GetServerTimeSeconds() < activityEnd) return -1;
        int w = TimeKit.Weekday(now);
        long d = TimeKit.DayStart(now);
        if (w >= days[days.Length - 1]) return d + (long)(7 - w + days[0]) * Day;
        int next = FirstListed(days, w, true);
        return next < 0 ? -1 : d + (long)(next - w) * Day;
    }
}
