using System;
using NUnit.Framework;

[TestFixture]
public class TimeKitTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void TheEpochIsEightInTheMorning()
    {
        Assert.AreEqual(new DateTime(1970, 1, 1, 8, 0, 0), TimeKit.FromSeconds(0));
        Assert.AreEqual(0L, TimeKit.ToMs(TimeKit.FromSeconds(0)));
        Assert.AreEqual(new DateTime(1970, 1, 1, 8, 1, 0), TimeKit.FromSecondsToMinute(119));
        Assert.AreEqual(1500L, TimeKit.ToMs(TimeKit.FromMilliseconds(1500)));
        long wall = (long)(DateTime.UtcNow - new DateTime(1970, 1, 1)).TotalMilliseconds - 28800000;
        Assert.AreEqual(wall, TimeKit.LocalNowMs, 2000);
    }

    [TestCase(3723000.0, "01:02:03")]
    [TestCase(108000000.0, "30:00:00")]
    [TestCase(0.0, "00:00:00")]
    [TestCase(-5000.0, "00:00:-5")]
    public void ClockTexts(double ms, string text)
    {
        Assert.AreEqual(text, TimeKit.FormatClock(ms));
    }

    [TestCase(90061.0, "1d1h1min1s")]
    [TestCase(3600.0, "1h")]
    [TestCase(0.0, "")]
    public void DurationTextsHaveTheirNonZeroParts(double seconds, string text)
    {
        ConfigFixture.Write(TextTableManager.TableName, "t_day|d\nt_hou|h\nt_min|min\nt_sec|s\n");
        Assert.AreEqual(text, TimeKit.FormatDuration(seconds));
    }

    [TestCase(DayOfWeek.Monday, 1)]
    [TestCase(DayOfWeek.Saturday, 6)]
    [TestCase(DayOfWeek.Sunday, 7)]
    [TestCase((DayOfWeek)9, 1)]
    public void IsoDays(DayOfWeek day, int number)
    {
        Assert.AreEqual(number, TimeKit.IsoDayNumber(day));
    }

    [Test]
    public void TheDayTurnsAtSixteenUtc()
    {
        int sixteen = (int)(new DateTime(2026, 5, 1, 16, 0, 0) - new DateTime(1970, 1, 1)).TotalSeconds;
        Assert.IsFalse(DateHelper.IsSameDay(sixteen, sixteen - 1), "two UTC+8 days");
        Assert.IsTrue(DateHelper.IsSameDay(sixteen, sixteen + 3600));
        Assert.AreEqual(sixteen, DateHelper.DayStartSeconds(sixteen + 5000));
        Assert.AreEqual(sixteen - 86400, DateHelper.DayStartSeconds(sixteen - 1));
    }

    [TestCase(600, "1000")]
    [TestCase(3723, "0102")]
    [TestCase(59, "0059")]
    public void HoursMinutesTexts(int seconds, string text)
    {
        Assert.AreEqual(text, DateHelper.FormatHoursMinutes(seconds));
    }

    [TestCase(0, 400 * 86400, "1y")]
    [TestCase(0, 65 * 86400, "2m")]
    [TestCase(0, 3 * 86400, "3d")]
    [TestCase(7200, 0, "2h")]
    [TestCase(0, 300, "5m")]
    [TestCase(0, 59, "0s")]
    public void ElapsedTextsUseTheLargestUnit(int a, int b, string text)
    {
        Assert.AreEqual(text, DateHelper.FormatElapsed(a, b));
    }

    [Test]
    public void TheClockOffsetMakesNowFollowTheGivenTime()
    {
        long now = 5000;
        TimeKit.SetSource(delegate { return now; });
        TimeKit.SetClockOffset(100000);
        Assert.AreEqual(100000L, TimeKit.NowMs);
        now += 250;
        Assert.AreEqual(100250L, TimeKit.NowMs);
        TimeKit.SetSource(delegate { return now; });
        Assert.AreEqual(now, TimeKit.NowMs, "a new source drops the offset");
    }
}
