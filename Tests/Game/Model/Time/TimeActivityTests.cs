using NUnit.Framework;

[TestFixture]
public class TimeActivityTests
{
    // 2024-01-01 00:00 at UTC+8, a Monday.
    private const int Monday = 1704038400;
    private const int H = 3600;
    private const int D = 86400;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(KeyedRecordListManager.TableName, string.Join("\n", new[]
        {
            "1|1|0|0|1000,100,50|0",
            "2|1|0|0|1000,100,0|0",
            "3|2|0|0|0,100,50|0",
            "4|5|0|0|500,3000,100|0",
            "5|6|0|0|500,0,100|0",
            "6|1|0|5000|1000,100,50|0",
            "7|4|0|0|1,5|0",
            "8|3|0|0|1,3|0",
            "9|1|0|0|" + Monday + "," + 30 * D + ",1|" + 10 * H + "," + H + ",0#" + 14 * H + "," + H + ",0",
            "10|1|0|0|" + Monday + "," + 30 * D + ",1|" + 10 * H + ",600,3000",
            "11|9|0|0|0|0",
            "12|2|0|0|0,1,1|0",
            "13|2|0|0|0,5,-10|0",
            "14|3|0|0||0",
            "15|3|30|0|1,3|0",
        }));
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static TimeActivity At(int key, long now, long baseTime)
    {
        GameUtil.SetServerTime(now * 1000 + 1000, baseTime);
        return TimeActivity.CreateByKey(key);
    }

    // key, now, base time -> display window, activity window, closed.
    [TestCase(1, 1500, 0, 1450, 1550, 1450, 1550, false, TestName = "periodic inside a later window")]
    [TestCase(1, 1450, 0, 1450, 1550, 1450, 1550, false, TestName = "periodic at a window's start is inside")]
    [TestCase(1, 1550, 0, 1600, 1700, 1600, 1700, false, TestName = "periodic at a window's end moves to the next")]
    [TestCase(1, 900, 0, 1000, 1100, 1000, 1100, false, TestName = "periodic before the first window")]
    [TestCase(2, 1100, 0, 1000, 1100, -1, -1, true, TestName = "periodic without interval closes at its end")]
    [TestCase(3, 1500, 1000, 1451, 1551, 1451, 1551, false, TestName = "server-relative windows run one second late")]
    [TestCase(4, 2000, 1000, 3000, 3100, 3000, 3100, false, TestName = "fixed start ignores the base offset")]
    [TestCase(5, 1200, 1000, 1500, 1600, 1500, 1600, false, TestName = "fixed window from the base offset")]
    [TestCase(6, 2000, 1000, 0, 0, -1, -1, true, TestName = "not yet available is closed and uncomputed")]
    [TestCase(7, Monday + 9 * D, 0, 0, 0, -1, -1, true, TestName = "month day after the last listed day is closed")]
    [TestCase(7, Monday + 2 * D, 0, Monday + 4 * D, Monday + 5 * D, Monday + 4 * D, Monday + 5 * D, false, TestName = "month day waits for the next listed day")]
    [TestCase(8, Monday + 3 * D, 0, Monday + 7 * D, Monday + 8 * D, Monday + 7 * D, Monday + 8 * D, false, TestName = "weekday past the last listed day goes to next week")]
    public void WindowsForNow(int key, long now, long baseTime, int ds, int de, int act, int aend, bool closed)
    {
        TimeActivity a = At(key, now, baseTime);
        Assert.AreEqual(new[] { ds, de, act, aend }, new[] { a.GetDisplayStart(), a.GetDisplayEnd(), a.GetActivityStart(), a.GetActivityEnd() });
        Assert.AreEqual(closed, a.IsClosed());
    }

    // Second of the day -> the activity window relative to the Monday.
    [TestCase(9, 10 * H + 1800, 10 * H, 11 * H, TestName = "inside the first segment")]
    [TestCase(9, 11 * H, 10 * H, 11 * H, TestName = "a segment's end is still inside")]
    [TestCase(9, 12 * H, 14 * H, 15 * H, TestName = "a later segment today before tomorrow's first")]
    [TestCase(9, 16 * H, D + 10 * H, D + 11 * H, TestName = "after the last segment the next day's first")]
    [TestCase(10, 12 * H + 300, 12 * H, 12 * H + 600, TestName = "repeating segment at its current turn")]
    [TestCase(10, 9 * H + 1800, 10 * H, 10 * H + 600, TestName = "repeating segment later today")]
    public void SegmentsPlaceTheActivityWindow(int key, int second, int start, int end)
    {
        TimeActivity a = At(key, Monday + second, 0);
        Assert.AreEqual(new[] { Monday + start, Monday + end }, new[] { a.GetActivityStart(), a.GetActivityEnd() });
        Assert.IsFalse(a.IsClosed());
    }

    [Test]
    public void UnknownKindsAndKeysGiveNoWindow()
    {
        Assert.IsNull(At(11, 1000, 0));
        Assert.IsNull(At(99, 1000, 0));
        Assert.IsNull(TimeActivity.Create(null));
    }

    [Test]
    public void AnnounceTimeLeadsTheDisplayStart()
    {
        Assert.AreEqual(Monday - 30, At(15, Monday + H, 0).GetAnnounceTime());
    }

    [Test]
    public void ServerRelativeCatchUpIsComputedNotStepped()
    {
        // Two-second periods counted from 1970: stepping would take 850
        // million turns.
        TimeActivity a = At(12, 1700000001, 0);
        Assert.AreEqual(new[] { 1700000001, 1700000002 }, new[] { a.GetDisplayStart(), a.GetDisplayEnd() });
        Assert.IsFalse(a.IsClosed());
    }

    [TestCase(13, TestName = "a non-positive period")]
    [TestCase(14, TestName = "an empty weekday list")]
    public void BrokenSchedulesCloseWithALogLine(int key)
    {
        TimeActivity a = At(key, 1700000001, 0);
        Assert.IsTrue(a.IsClosed());
        StringAssert.Contains("schedule " + key + " closed", TestWorld.stdout.ToString());
    }

    [Test]
    public void ClosedStaysClosedOnRefresh()
    {
        TimeActivity a = At(2, 1100, 0);
        GameUtil.SetServerTime(500 * 1000L + 1000, 0);
        a.Refresh();
        Assert.IsTrue(a.IsClosed());
    }

    [Test]
    public void AnOverrideThatDoesNotParseKeepsTheOldRow()
    {
        KeyedRecordListManager table = KeyedRecordListManager.GetInstance();
        Assert.IsFalse(table.SetRow(1, "1|1|0"));
        Assert.AreEqual(1000, KeyedRecordListManager.FindByKey(1).values[0]);
        Assert.IsTrue(table.SetRow(1, "1|1|0|0|2000,100,50|0"));
        Assert.AreEqual(2000, KeyedRecordListManager.FindByKey(1).values[0]);
        Assert.IsTrue(table.SetRow(42, "42|5|0|0|0,10,5|0"));
        Assert.AreEqual(5, KeyedRecordListManager.FindByKey(42).kind);
    }

    [Test]
    public void AnOverrideUpdatesTheFirstDefinitionInPlaceAndKeepsItsSegments()
    {
        KeyedRecordListManager table = KeyedRecordListManager.GetInstance();
        table.ParseRow("77|1|0|0|1|10,20,30#40,50,60");
        table.ParseRow("77|2|0|0|2|0");
        ScheduleDefinition first = KeyedRecordListManager.FindByKey(77);
        Assert.AreEqual(1, first.kind);
        Assert.AreEqual(2, first.timeEntries.Length);
        Assert.IsTrue(table.SetRow(77, "77|3|0|0|7|0"));
        Assert.AreSame(first, KeyedRecordListManager.FindByKey(77));
        Assert.AreEqual(3, first.kind);
        Assert.AreEqual(7, first.values[0]);
        Assert.AreEqual(40, first.timeEntries[1].a);
    }
}

[TestFixture]
public class TimeKitWeekdayTests
{
    // Seconds at UTC+8 noon of a date -> both weekday numberings.
    [TestCase(1704081600, 1, 1, TestName = "2024-01-01 Monday")]
    [TestCase(1704600000, 7, 0, TestName = "2024-01-07 Sunday")]
    [TestCase(1704513600, 6, 6, TestName = "2024-01-06 Saturday")]
    [TestCase(14400, 4, 4, TestName = "1970-01-01 Thursday")]
    public void WeekdayNumberings(long seconds, int fromMonday, int fromSunday)
    {
        Assert.AreEqual(fromMonday, TimeKit.Weekday(seconds));
        Assert.AreEqual(fromSunday, TimeKit.WeekdayFromSunday(seconds));
        Assert.AreEqual(seconds - 12 * 3600, TimeKit.DayStart(seconds));
    }
}
