using System.Collections.Generic;
using NUnit.Framework;

// The time-activity rows' rules: the weekday the weekly entries are keyed
// by, the ladder's walk, the entry id a claim button carries, and where the
// holiday row puts its number.
[TestFixture]
public class TimeActivityRulesTests
{
    // 2023-11-13 00:00 at UTC+8, a Monday.
    private const long MondayMs = 1699804800000;
    private const long DayMs = 86400000;

    [TestCase(0, 1)]
    [TestCase(1, 2)]
    [TestCase(2, 3)]
    [TestCase(3, 4)]
    [TestCase(4, 5)]
    [TestCase(5, 6)]
    [TestCase(6, 7)]
    [TestCase(7, 1)]
    public void TheWeekdayIsTheUtc8CalendarsMondayToSunday(int daysAfterMonday, int weekday)
    {
        Assert.AreEqual(weekday, TimeActivityItem.DayOfWeek(MondayMs + daysAfterMonday * DayMs));
        Assert.AreEqual(weekday, TimeActivityItem.DayOfWeek(MondayMs + daysAfterMonday * DayMs + DayMs - 1), "the day's last millisecond");
    }

    [Test]
    public void TheDayTurnsAtMidnightUtc8NotUtc()
    {
        // 16:00 UTC on Sunday the 12th is already Monday at UTC+8.
        Assert.AreEqual(7, TimeActivityItem.DayOfWeek(MondayMs - 1));
        Assert.AreEqual(1, TimeActivityItem.DayOfWeek(MondayMs));
    }

    private static TimeActivityRecord[] Ladder(params int[] requirements)
    {
        List<TimeActivityRecord> list = new List<TimeActivityRecord>();
        foreach (int r in requirements) list.Add(r < 0 ? null : new TimeActivityRecord { id = list.Count + 1, numberC = r });
        return list.ToArray();
    }

    private static int[] Requirements(List<TimeActivityRecord> shown)
    {
        return shown.ConvertAll(e => e.numberC).ToArray();
    }

    [TestCase(31, new[] { 5, 30, 45, 60 }, TestName = "PastThirtyTheLadderShowsUpToSixty")]
    [TestCase(30, new[] { 5, 30 }, TestName = "AtThirtyTheLadderShowsUpToThirty")]
    public void TheLadderShowsEntriesUpToItsCap(int counter, int[] shown)
    {
        CollectionAssert.AreEqual(shown, Requirements(TimeActivityList.LadderEntries(Ladder(5, 30, 45, 60, 70, 10), counter)));
    }

    [Test]
    public void TheLadderWalkStopsAtTheFirstLargerEntryOrAHole()
    {
        CollectionAssert.AreEqual(new[] { 5 }, Requirements(TimeActivityList.LadderEntries(Ladder(5, 40, 10), 0)), "10 after 40 is not shown");
        CollectionAssert.AreEqual(new[] { 5 }, Requirements(TimeActivityList.LadderEntries(Ladder(5, -1, 10), 0)), "a missing entry ends the walk");
    }

    [TestCase("claim:501", 501)]
    [TestCase("claim:0", 0)]
    [TestCase("claim:", -1)]
    [TestCase("claim:5x", -1)]
    [TestCase("claim:-3", -1)]
    [TestCase("claim:99999999999", -1)]
    [TestCase("Close", -1)]
    [TestCase("", -1)]
    [TestCase(null, -1)]
    public void AClaimButtonsNameGivesItsEntryIdOrMinusOne(string name, int id)
    {
        Assert.AreEqual(id, TimeActivityItem.ClaimedId(name));
    }

    [TestCase("Gift", 84)]
    [TestCase("", -36)]
    [TestCase(null, -36)]
    public void TheHolidaysNumberFollowsTheEntrysText(string text, float x)
    {
        Assert.AreEqual(x, TimeActivityItem.HolidayValueX(text));
    }
}
