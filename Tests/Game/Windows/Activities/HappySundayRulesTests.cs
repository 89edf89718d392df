using System;
using NUnit.Framework;

// The Happy Sunday window's rules: the server's day count (in units of
// 2,880 seconds), the weekday from Sunday, which records are listed, the
// second phase's countdown, and a row's progress and claim button.
[TestFixture]
public class HappySundayRulesTests
{
    [TestCase(2879, 0)]
    [TestCase(2880, 1)]
    [TestCase(28800, 10)]
    [TestCase(86400, 30)]
    public void TheDayCountCountsUnitsOf2880Seconds(long since, long expected)
    {
        Assert.AreEqual(expected, HappySundayWindow.DayCount(1000000 + since, 1000000));
    }

    [TestCase(2026, 12, 20, 0)]
    [TestCase(2026, 12, 21, 1)]
    [TestCase(2026, 12, 26, 6)]
    public void WeekdaysCountFromSunday(int y, int m, int d, int expected)
    {
        Assert.AreEqual(expected, HappySundayWindow.WeekdayOf(new DateTime(y, m, d, 23, 59, 0)));
    }

    private static WeekdayAwardSample Record(int weekday, int minDays)
    {
        return new WeekdayAwardSample { sid = 1, number1 = 10, weekday = weekday, number3 = minDays };
    }

    [TestCase(0, 5, 0, 5, true)]
    [TestCase(0, 6, 0, 5, false)]
    [TestCase(1, 0, 0, 5, false)]
    public void ARecordIsListedOnItsWeekdayOnceItsDaysHaveRun(int weekday, int minDays, int today, long days, bool listed)
    {
        Assert.AreEqual(listed, HappySundayWindow.IsListed(Record(weekday, minDays), today, days));
    }

    [TestCase(0, 100, 200, 150, HappySundayWindow.Phase.AlwaysOpen)]
    [TestCase(50, 100, 200, 99, HappySundayWindow.Phase.StartsIn)]
    [TestCase(50, 100, 200, 100, HappySundayWindow.Phase.EndsIn)]
    [TestCase(50, 100, 200, 199, HappySundayWindow.Phase.EndsIn)]
    [TestCase(50, 100, 200, 200, HappySundayWindow.Phase.Ended)]
    public void TheSecondPhaseCountdown(int firstEnd, int start, int end, int now, HappySundayWindow.Phase expected)
    {
        Assert.AreEqual(expected, HappySundayWindow.PhaseAt(firstEnd, start, end, now));
    }

    [TestCase(25, 10, false, 10, false)]
    [TestCase(5, 10, false, 5, true)]
    [TestCase(5, 10, true, 5, true)]
    [TestCase(25, 10, true, 10, true)]
    public void ARowsProgressAndButton(int progress, int target, bool claimed, int shown, bool disabled)
    {
        Assert.AreEqual(shown, HappySundayAwardItem.ShownProgress(progress, target));
        Assert.AreEqual(disabled, HappySundayAwardItem.IsClaimDisabled(claimed, progress, target));
    }
}
