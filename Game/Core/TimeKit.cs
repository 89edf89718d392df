// The game clock: 64-bit milliseconds since a stored base, which timers,
// countdowns and the server's time read, and the monotonic counter, which
// the network's waits read. Tests drive both by replacing the clock source,
// or the game clock alone, whose frames may then outpace real time.
using System;
using System.Diagnostics;

public static class TimeKit
{
    private static readonly Stopwatch watch = Stopwatch.StartNew();
    private static Func<long> source;
    private static Func<long> monotonicSource;

    // The game's clock in milliseconds, less the offset SetClockOffset
    // sets. It runs on a monotonic counter: the network's time-outs and the
    // suspension watch take differences of it, which a change of the
    // device's wall clock must not move.
    public static long NowMs
    {
        get { return (source != null ? source() : watch.ElapsedMilliseconds) - clockOffsetMs; }
    }

    // The monotonic counter alone, in milliseconds: differences of it are
    // real time passed, whatever the game's frames, its clock source set by
    // SetGameClock or the clock offset do.
    public static long MonotonicMs
    {
        get { return monotonicSource != null ? monotonicSource() : watch.ElapsedMilliseconds; }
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

    // ---- the wall clock and its texts (dates at UTC+8) ----

    public const string DayTextKey = "t_day";
    public const string HourTextKey = "t_hou";
    public const string MinuteTextKey = "t_min";
    public const string SecondTextKey = "t_sec";
    private const string Pad = "0";
    private const string ClockSeparator = ":";

    // Offset that SetClockOffset puts between NowMs and the monotonic clock.
    private static long clockOffsetMs;

    // The wall clock: Unix milliseconds less eight hours (the epoch is
    // 08:00), rounded to the nearest, ties to even.
    public static long LocalNowMs
    {
        get { return (long)Math.Round((DateTime.UtcNow - Utc8Epoch).TotalMilliseconds, MidpointRounding.ToEven); }
    }

    // NowMs then follows the given time.
    public static void SetClockOffset(long serverMs)
    {
        clockOffsetMs += NowMs - serverMs;
    }

    public static long NowSeconds { get { return NowMs / 1000; } }
    public static long MsToSeconds(long ms) { return ms / 1000; }
    public static long SecondsToMs(long seconds) { return seconds * 1000; }

    // The Unix milliseconds of a UTC+8 wall-clock date.
    public static long ToMs(DateTime time)
    {
        return (long)Math.Round((time - Utc8Epoch).TotalMilliseconds, MidpointRounding.ToEven);
    }

    public static DateTime FromMilliseconds(long ms)
    {
        return Utc8Epoch.AddMilliseconds((double)ms);
    }

    private static string Padded(long part)
    {
        string text = part.ToString(System.Globalization.CultureInfo.InvariantCulture);
        return text.Length == 1 ? Pad + text : text;
    }

    // Minutes (not wrapped into hours) and seconds of a countdown, each
    // written with two digits at least: 3725 s is "62:05".
    public static string FormatMinutesSeconds(long seconds)
    {
        if (seconds < 0) seconds = 0;
        return Padded(seconds / 60) + ClockSeparator + Padded(seconds % 60);
    }

    // Hours (not limited to 24), minutes and seconds of a duration.
    public static string FormatClock(double ms)
    {
        double secs = ms / 1000.0;
        long hours = (long)(secs / 3600);
        long minutes = (long)((secs % 3600) / 60);
        long seconds = (long)((secs % 3600) % 60);
        return Padded(hours) + ClockSeparator + Padded(minutes) + ClockSeparator + Padded(seconds);
    }

    // The non-zero parts of a duration with their localised unit words.
    public static string FormatDuration(double x)
    {
        long days = (long)(x / 86400);
        long hours = (long)((x % 86400) / 3600);
        long minutes = (long)(((x % 86400) % 3600) / 60);
        long seconds = (long)(((x % 86400) % 3600) % 60);
        TextTableManager texts = TextTableManager.GetInstance();
        string result = "";
        if (days != 0) result += days + texts.GetText(DayTextKey);
        if (hours != 0) result += hours + texts.GetText(HourTextKey);
        if (minutes != 0) result += minutes + texts.GetText(MinuteTextKey);
        if (seconds != 0) result += seconds + texts.GetText(SecondTextKey);
        return result;
    }

    private static readonly DayOfWeek[] IsoDays = {
        DayOfWeek.Monday, DayOfWeek.Tuesday, DayOfWeek.Wednesday, DayOfWeek.Thursday,
        DayOfWeek.Friday, DayOfWeek.Saturday, DayOfWeek.Sunday };

    // Monday 1 .. Sunday 7; a value that is no day gives 1.
    public static int IsoDayNumber(DayOfWeek day)
    {
        int i = Array.IndexOf(IsoDays, day);
        return i < 0 ? 1 : i + 1;
    }

    // Replaces the clock source of the game clock and of the monotonic
    // counter (and drops the offset); null restores the real counter.
    public static void SetSource(Func<long> clock)
    {
        source = clock;
        monotonicSource = clock;
        clockOffsetMs = 0;
    }

    // Replaces the game clock's source alone (and drops the offset): a run
    // whose clock follows its frames still counts its network waits in real
    // time. Null restores the real counter.
    public static void SetGameClock(Func<long> clock)
    {
        source = clock;
        clockOffsetMs = 0;
    }

    // 1 once the engine's real-time clock answered, -1 outside the engine.
    private static int engineClock;

    // Seconds since the player started, from the engine's real-time clock
    // (it runs on while the application is paused). A clock source set with
    // SetSource (milliseconds on the same scale) drives it too; outside
    // the engine (the game's tests under plain mono) the monotonic counter
    // stands in. In double, so that a clock source's milliseconds survive
    // the conversion (a float of seconds drops them after an hour or so).
    public static double RealtimeSinceStartup
    {
        get
        {
            if (source != null) return source() / 1000.0;
            if (engineClock >= 0)
            {
                try
                {
                    float seconds = NuvraEngine.Time.realtimeSinceStartup;
                    engineClock = 1;
                    return seconds;
                }
                catch (MissingMethodException) { engineClock = -1; }
                catch (System.Security.SecurityException) { engineClock = -1; }
            }
            return watch.ElapsedMilliseconds / 1000.0;
        }
    }
}
