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
