using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class TimeActivityManagerTests
{
    // 2024-01-07 12:00 at UTC+8, a Sunday.
    private const int Sunday = 1704600000;
    private const int D = 86400;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.CopyGenerated(TextTableManager.TableName);
        string[] config =
        {
            "1|0|-|1|day|0|1,0,10|1,0,10", "2|0|-|2|day|0|1,0,10|1,0,10", "3|0|-|3|day|0|1,0,1|1,0,1", "4|0|-|4|day|0|1,0,1|1,0,1",
            "5|0|-|5|day|0|1,0,1|1,0,1", "6|0|-|6|day|0|1,0,1|1,0,1", "7|0|-|7|day|0|1,0,1|1,0,1",
            "11|1|1|5|0|1,0,1", "12|1|1|10|0|1,0,1", "13|1|2|5|0|1,0,1",
            "1,winter,2024-01-01 00:00:00,2024-01-31 23:59:59",
            "2,spring,2024-03-05 00:00:00,2024-03-20 00:00:00",
        };
        ConfigFixture.Write(TimeActivityScheduleManager.TableName, string.Join("\n", config));
        ConfigFixture.Write(TimeActivityAwardAltManager.TableName, "1|5|0|1,0,1\n2|10|0|1,0,1\n3|30|0|1,0,1\n4|8|0|1,0,1");
        ConfigFixture.Write(TimeActivityAwardManager.TableName, "1|5|0|1,0,1\n2|10|0|1,0,1\n3|20|0|1,0,1\n4|30|0|1,0,1");
        Clock(Sunday, Sunday - 10 * D);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static void Clock(long now, long baseTime)
    {
        GameUtil.SetServerTime(now * 1000 + 1000, baseTime);
    }

    private static int[] Statuses(TimeActivityRecord[] entries)
    {
        return System.Array.ConvertAll(entries, e => e.status);
    }

    [Test]
    public void LocalLadderStopsAtTheFirstEntryNotReached()
    {
        TimeActivityManager m = TimeActivityManager.GetInstance();
        m.SetServerMode(false);
        m.SetCounterState(12, new[] { 1 });
        Assert.AreEqual(new[] { 1, 0, 0, 0 }, Statuses(m.GetEntries()));
        // Entry 4 needs only 8 but stands after the unreached entry 3.
        Assert.AreEqual(1, m.CountClaimableEntries());
        m.AddClaimedEntryId(2);
        Assert.AreEqual(0, m.CountClaimableEntries());
        Assert.IsNull(m.GetEntryAtCounter(), "counter 12 points past the ladder");
        m.counter = 2;
        Assert.AreEqual(2, m.GetEntryAtCounter().id);
    }

    [Test]
    public void ServerLadderMarksUnlistedLowerEntriesMissed()
    {
        TimeActivityManager m = TimeActivityManager.GetInstance();
        m.SetServerMode(true);
        m.serverEntries = new[] { new ServerEntryState { id = 10, claimed = true }, new ServerEntryState { id = 20 } };
        Assert.AreEqual(new[] { 3, 1, 2, 0 }, Statuses(m.GetEntries()));
        Assert.AreEqual(1, m.CountClaimableEntries());
        m.AddClaimedEntryId(3);
        Assert.IsNull(m.claimedEntryIds, "claims are the server's in server mode");
    }

    [TestCase(Sunday, 6, TestName = "on Sunday every available day counts")]
    [TestCase(Sunday - 4 * D, 2, TestName = "on Wednesday days up to three count")]
    public void SignInCountsAvailableUnclaimedDaysUpToToday(long now, int expected)
    {
        Clock(now, now - 10 * D);
        TimeActivityManager m = TimeActivityManager.GetInstance();
        m.UpdateDailyItems(L(A(N(1), N(0)), A(N(2), N(1)), A(N(3), N(0)), A(N(4), N(0)), A(N(5), N(0)), A(N(6), N(0)), A(N(7), N(0))));
        Assert.AreEqual(expected, m.CountClaimableDaily());
        Assert.IsTrue(m.HasClaimableDaily());
        m.MarkDailyClaimed(1);
        Assert.AreEqual(expected - 1, m.CountClaimableDaily());
    }

    [TestCase(5 * D, true)]
    [TestCase(5 * D - 60, false)]
    public void SignInOpensAfterFourWholeDays(int since, bool open)
    {
        // The base time counts from its whole minute.
        Clock(Sunday, Sunday - since + 59);
        Assert.AreEqual(open, TimeActivityManager.GetInstance().IsSignInOpen());
    }

    [Test]
    public void PeriodRewardsFollowTheCurrentPeriod()
    {
        TimeActivityManager m = TimeActivityManager.GetInstance();
        Assert.AreEqual(1, m.GetCurrentPeriodId());
        Assert.AreEqual(new[] { 11, 12 }, System.Array.ConvertAll(m.GetCurrentPeriodItems(), e => e.id));
        // [5] arrives as a character list.
        m.UpdatePeriodState(A(N(12), ErlCodec.ReadTerm(new ByteBuffer(TestWorld.Hex("6B 00 01 05")))));
        Assert.AreEqual(1, m.GetPeriodClaimed());
        Assert.AreEqual(1, m.CountClaimablePeriod(), "requirement 5 claimed, 10 reached");
        Assert.IsTrue(m.HasPeriodReward());
        m.MarkPeriodClaimed(99);
        Assert.AreEqual(1, m.GetPeriodClaimed(), "an unknown id changes nothing");
        Assert.AreEqual("1/1 - 1/31", m.GetPeriodText());
    }

    // Sunday is in the winter period; 40 days on, in none. The sign-in is
    // open 10 days after the base time, not 3 days after.
    [TestCase(0, 10, 3, 2, false, HolidayWindow.StateRewards, TestName = "a running holiday with one reward left")]
    [TestCase(0, 10, 2, 2, true, HolidayWindow.StateSignIn, TestName = "a running holiday with all taken falls to the sign-in")]
    [TestCase(40, 10, 5, 0, true, HolidayWindow.StateSignIn, TestName = "no holiday, the sign-in open with today's entry")]
    [TestCase(40, 10, 5, 0, false, HolidayWindow.StateNothing, TestName = "no holiday, today's entry not served")]
    [TestCase(40, 3, 5, 0, true, HolidayWindow.StateNothing, TestName = "no holiday, the sign-in not open yet")]
    public void TheHolidayEntrysStateIsTheRewardsThenTheSignIn(int daysOn, int daysSinceBase, int count, int claimed, bool todayServed, int expected)
    {
        long now = Sunday + daysOn * D;
        Clock(now, now - daysSinceBase * D);
        TimeActivityManager m = TimeActivityManager.GetInstance();
        m.periodCount = count;
        m.periodClaimed = claimed;
        // Today is a Sunday (day 7) or, 40 days on, a Friday (day 5).
        int today = daysOn == 0 ? 7 : 5;
        m.UpdateDailyItems(todayServed ? L(A(N(today), N(1))) : L(A(N(today == 7 ? 1 : 7), N(0))));
        Assert.AreEqual(expected, HolidayWindow.State());
    }

    [Test]
    public void TheHolidaysRebuildMakesTheLadderAfreshInItsMode()
    {
        TimeActivityManager m = TimeActivityManager.GetInstance();
        m.SetServerMode(true);
        m.entries.Clear();
        HolidayWindow.Rebuild();
        Assert.AreEqual(new[] { 5, 10, 20, 30 }, m.entries.ConvertAll(e => e.numberC).ToArray(), "the server mode's ladder");
    }

    [Test]
    public void DatesAreReadYearMonthDayWhateverTheCulture()
    {
        System.Globalization.CultureInfo saved = System.Threading.Thread.CurrentThread.CurrentCulture;
        try
        {
            System.Threading.Thread.CurrentThread.CurrentCulture = new System.Globalization.CultureInfo("de-DE");
            Clock(Sunday + 60 * D, Sunday);
            TimeActivityManager m = TimeActivityManager.GetInstance();
            Assert.AreEqual(2, m.GetCurrentPeriodId());
            Assert.AreEqual("3/5 - 3/20", m.GetPeriodText());
        }
        finally
        {
            System.Threading.Thread.CurrentThread.CurrentCulture = saved;
        }
    }

    [Test]
    public void OutsideEveryPeriodNothingIsClaimable()
    {
        Clock(Sunday + 40 * D, Sunday);
        TimeActivityManager m = TimeActivityManager.GetInstance();
        m.periodCount = 50;
        Assert.IsNull(m.GetCurrentPeriodItems());
        Assert.AreEqual(0, m.CountClaimablePeriod());
        Assert.IsFalse(m.HasPeriodReward());
        Assert.AreEqual("", m.GetPeriodText());
    }

    [Test]
    public void ABadPeriodDateFailsTheTable()
    {
        ConfigFixture.Write(TimeActivityScheduleManager.TableName, "1,x,05/03/2024,2024-03-20 00:00:00");
        ConfigException e = Assert.Throws<ConfigException>(() => TimeActivityScheduleManager.GetInstance());
        StringAssert.Contains(TimeActivityScheduleManager.DateFormat, e.Message);
    }

    [TestCase(59, "0h0m59s")]
    [TestCase(86400, "24h0m0s")]
    [TestCase(86401, "1d0h")]
    [TestCase(259200, "3d0h")]
    [TestCase(259201, "3d")]
    public void DurationTexts(long seconds, string text)
    {
        Assert.AreEqual(text, DurationText.Format(seconds));
    }

    [Test]
    public void CountdownKeepsItsStateAfterTheEnd()
    {
        CountdownState c = new CountdownState(null);
        Assert.AreEqual("Starts in 0h1m40s", c.Update(new long[] { Sunday + 100, Sunday + 200 }).GetText());
        Clock(Sunday + 150, 0);
        c.Update(new long[] { Sunday + 100, Sunday + 200 });
        Assert.AreEqual(new long[] { 2, 50 }, new long[] { c.state, c.remaining });
        Assert.AreEqual(ModelTexts.CountdownColourTag + "Ends in 0h0m50s", c.GetText());
        Clock(Sunday + 300, 0);
        c.Update(new long[] { Sunday + 100, Sunday + 200 });
        Assert.AreEqual(new long[] { 2, 50 }, new long[] { c.state, c.remaining });
    }
}
