// Day comparisons and two short duration texts over the time kit's UTC+8
// dates.
using System;

public static class DateHelper
{
    private const string Pad = "0";
    private const string Years = "y";
    private const string Months = "m";
    private const string Days = "d";
    private const string Hours = "h";
    private const string Seconds = "s";

    public static bool IsSameDay(int a, int b)
    {
        DateTime x = TimeKit.FromSecondsToMinute(a), y = TimeKit.FromSecondsToMinute(b);
        return x.Year == y.Year && x.DayOfYear == y.DayOfYear;
    }

    // The Unix seconds of 00:00:00 of the UTC+8 day holding the second.
    public static int DayStartSeconds(int seconds)
    {
        DateTime d = TimeKit.FromSeconds(seconds);
        d = d.AddHours(-d.Hour).AddMinutes(-d.Minute).AddSeconds(-d.Second);
        return (int)(TimeKit.ToMs(d) / 1000);
    }

    private static string Two(int part)
    {
        return part < 10 ? Pad + part : part.ToString(System.Globalization.CultureInfo.InvariantCulture);
    }

    // Hours and minutes when there are hours, else minutes and seconds.
    public static string FormatHoursMinutes(int s)
    {
        int h = s / 3600, m = (s / 60) % 60, sec = s % 60;
        return h > 0 ? Two(h) + Two(m) : Two(m) + Two(sec);
    }

    // The distance of two times in its largest unit (minutes are written
    // with the months suffix, as the texts have it).
    public static string FormatElapsed(int a, int b)
    {
        TimeSpan d = (TimeKit.FromSecondsToMinute(a) - TimeKit.FromSecondsToMinute(b)).Duration();
        long days = d.Ticks / 864000000000L;
        if (days >= 365) return days / 365 + Years;
        if (days >= 30) return days / 30 + Months;
        if (days >= 1) return days + Days;
        if (d.Hours >= 1) return d.Hours + Hours;
        if (d.Minutes >= 1) return d.Minutes + Months;
        return d.Seconds + Seconds;
    }
}
