// The game clock: 64-bit milliseconds since a stored base. Network times,
// timers and time-outs all read it, so tests can drive them by replacing the
// clock source.
using System;
using System.Diagnostics;

public static class TimeKit
{
    private static readonly Stopwatch watch = Stopwatch.StartNew();
    private static Func<long> source;

    public static long NowMs
    {
        get { return source != null ? source() : watch.ElapsedMilliseconds; }
    }

    private static readonly DateTime Utc8Epoch = new DateTime(1970, 1, 1, 8, 0, 0, DateTimeKind.Unspecified);

    // The date and time at UTC+8 of server seconds.
    public static DateTime FromSeconds(long seconds)
    {
        return Utc8Epoch.AddSeconds(seconds);
    }

    // The date and time of the seconds cut to the whole minute.
    public static DateTime FromSecondsToMinute(long seconds)
    {
        DateTime t = FromSeconds(seconds);
        return t.AddTicks(-(t.Ticks % TimeSpan.TicksPerMinute));
    }

    // The server seconds of a date and time at UTC+8.
    public static long ToSeconds(DateTime time)
    {
        return (time.Ticks - Utc8Epoch.Ticks) / TimeSpan.TicksPerSecond;
    }

    // Whole days from the calendar's origin (a Monday) to the date of the
    // seconds at UTC+8.
    public static long DayNumber(long seconds)
    {
        return FromSeconds(seconds).Ticks / TimeSpan.TicksPerDay;
    }

    // The weekday as the weekday tables number it: Sunday 0, Monday 1 ..
    // Saturday 6.
    public static int WeekdayFromSunday(long seconds)
    {
        return (int)((DayNumber(seconds) + 1) % 7);
    }

    // The weekday as the schedules number it: Monday 1 .. Sunday 7.
    public static int Weekday(long seconds)
    {
        int d = WeekdayFromSunday(seconds);
        return d == 0 ? 7 : d;
    }

    // The start (server seconds) of the UTC+8 day holding the seconds.
    public static long DayStart(long seconds)
    {
        long s = (seconds + 28800) % 86400;
        if (s < 0) s += 86400;
        return seconds - s;
    }

    public static string FormatDate(long seconds, string format)
    {
        return FromSeconds(seconds).ToString(format, System.Globalization.CultureInfo.InvariantCulture);
    }

    // Replaces the clock source; null restores the system clock.
    public static void SetSource(Func<long> clock)
    {
        source = clock;
    }
}
