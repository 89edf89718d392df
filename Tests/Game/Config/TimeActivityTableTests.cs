using System;
using NUnit.Framework;

[TestFixture]
public class TimeActivityTableTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static void Today(int month, int day)
    {
        GameUtil.SetServerTime(TimeKit.ToSeconds(new DateTime(2026, month, day, 12, 0, 0)) * 1000, 0);
    }

    private static string Prizes(TimeActivityRecord r)
    {
        return string.Join("#", Array.ConvertAll(r.prizes, p => p.type + "," + p.sid + "," + p.num));
    }

    // Days 1 to 6 of the year are week 0, the first (odd) week: field 7.
    [TestCase(1, 1, "2,0,7")]
    [TestCase(1, 6, "2,0,7")]
    [TestCase(1, 7, "1,0,6#2,0,6")]
    [TestCase(1, 13, "1,0,6#2,0,6")]
    [TestCase(1, 14, "2,0,7")]
    public void WeeklyEntriesTakeThePrizesOfTheWeekTheTableLoadsIn(int month, int day, string prizes)
    {
        Today(month, day);
        ConfigFixture.Write(TimeActivityScheduleManager.TableName, "5|0|-|3|Wednesday|9|1,0,6#2,0,6|2,0,7");
        TimeActivityRecord r = TimeActivityScheduleManager.GetInstance().GetWeeklyEntries()[0];
        Assert.AreEqual(new object[] { 5, 3, "Wednesday", 9 }, new object[] { r.id, r.numberA, r.text, r.numberD });
        Assert.AreEqual(prizes, Prizes(r));
    }

    [Test]
    public void PeriodEntriesTakeTheTextsOfTheLatestPeriodAboveThem()
    {
        Today(3, 10);
        ConfigFixture.Write(TimeActivityScheduleManager.TableName, string.Join("\n", new[]
        {
            "7|1|3|2|4|1,0,10",
            "3,first,2026-03-01 00:00:00,2026-03-05 00:00:00|9,other,2026-03-01 00:00:00,2026-03-31 00:00:00",
            "3,second,2026-03-06 00:00:00,2026-03-20 00:00:00",
            "8|1|3|5|6|1,0,20#2,0,3",
            "9|1|4|1|0|1,0,1",
            "10|2|3|1|0|1,0,1",
            "11|0|-|1|Monday|0|1,0,1|1,0,1",
        }));
        TimeActivityScheduleManager t = TimeActivityScheduleManager.GetInstance();
        TimeActivityRecord[] entries = t.GetPeriodEntries();
        Assert.AreEqual(new[] { 7, 8, 9 }, Array.ConvertAll(entries, e => e.id), "kind 2 is skipped");
        Assert.AreEqual(new[] { 11 }, Array.ConvertAll(t.GetWeeklyEntries(), e => e.id));
        // Entry 7 stands above every period row; 9's key has no period.
        foreach (TimeActivityRecord e in new[] { entries[0], entries[2] })
            Assert.AreEqual(new[] { "", "", "" }, new[] { e.periodName, e.periodStart, e.periodEnd });
        TimeActivityRecord r = entries[1];
        Assert.AreEqual(new object[] { 3, 5, 6, "second", "2026-03-06 00:00:00", "2026-03-20 00:00:00", "1,0,20#2,0,3" },
            new object[] { r.periodKey, r.numberB, r.numberD, r.periodName, r.periodStart, r.periodEnd, Prizes(r) });
        Assert.AreEqual(3, t.GetPeriods().Length);
        Assert.AreEqual("other", t.GetPeriodPart("9", TimeActivityScheduleManager.PeriodNamePart));
        Assert.AreEqual("", t.GetPeriodPart("03", TimeActivityScheduleManager.PeriodNamePart), "keys match as written");
        // The later row's key 3 holds now; the earlier one is over.
        Assert.AreEqual(3, t.GetCurrentPeriodKey(TimeKit.ToSeconds(new DateTime(2026, 3, 10))));
        Assert.AreEqual(9, t.GetCurrentPeriodKey(TimeKit.ToSeconds(new DateTime(2026, 3, 25))));
        Assert.AreEqual(0, t.GetCurrentPeriodKey(TimeKit.ToSeconds(new DateTime(2026, 4, 1))));
    }

    [Test]
    public void AwardListsKeepTheirRowsInFileOrder()
    {
        ConfigFixture.Write(TimeActivityAwardManager.TableName, "4|30|2|1,0,100#2,0,5\n1|5|0|2,0,1");
        ConfigFixture.Write(TimeActivityAwardAltManager.TableName, "");
        TimeActivityRecord[] records = TimeActivityAwardManager.GetInstance().GetRecords();
        Assert.AreEqual(new[] { 4, 1 }, Array.ConvertAll(records, r => r.id));
        Assert.AreEqual(new object[] { 30, 2, "1,0,100#2,0,5" }, new object[] { records[0].numberC, records[0].numberD, Prizes(records[0]) });
        Assert.AreNotSame(records, TimeActivityAwardManager.GetInstance().GetRecords(), "a new array each call");
        Assert.IsEmpty(TimeActivityAwardAltManager.GetInstance().GetRecords());
    }

    [TestCase(TimeActivityAwardManager.TableName, "1|5|1,0,10", "needs 4 fields")]
    [TestCase(TimeActivityAwardManager.TableName, "1|5|0|1,0", "type, a sid and a count")]
    [TestCase(TimeActivityAwardManager.TableName, "1|5|0|0", "type, a sid and a count")]
    [TestCase(TimeActivityScheduleManager.TableName, "1|0|-|1|Monday|0|1,0,1", "needs 8 fields")]
    [TestCase(TimeActivityScheduleManager.TableName, "1|1|2|3|0", "needs 6 fields")]
    [TestCase(TimeActivityScheduleManager.TableName, "1,x,2026-01-01 00:00:00", "a name and two dates")]
    public void BadRowsFailTheLoadAndTheNextCallTriesAgain(string table, string row, string message)
    {
        ConfigFixture.Write(table, row);
        Func<object> get = table == TimeActivityAwardManager.TableName
            ? (Func<object>)TimeActivityAwardManager.GetInstance
            : TimeActivityScheduleManager.GetInstance;
        StringAssert.Contains(message, Assert.Throws<ConfigException>(() => get()).Message);
        ConfigFixture.Write(table, "");
        Assert.IsNotNull(get());
    }
}
