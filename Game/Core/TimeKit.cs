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

    // Replaces the clock source; null restores the system clock.
    public static void SetSource(Func<long> clock)
    {
        source = clock;
    }
}
