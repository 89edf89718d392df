using NUnit.Framework;
using static ModelWorld;

// A draw row's badge count and its free-draw countdown. The row in the
// running list is checked by the lucky draw's hosted run.
[TestFixture]
public class LuckyDrawEntryButtonTests
{
    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // Priced 30 a draw: 95 held pays for three, 29 for none. A draw that
    // costs nothing (or a price that did not read) gives no count at all.
    [TestCase(95, 30, 3)]
    [TestCase(90, 30, 3)]
    [TestCase(29, 30, 0)]
    [TestCase(95, 0, 0)]
    [TestCase(95, -1, 0)]
    [TestCase(-1, 30, 0)]
    public void TheBadgeCountsTheWholeDrawsTheHoldingsPayFor(long owned, int cost, long badge)
    {
        Assert.AreEqual(badge, LuckyDrawEntryButton.Affordable(owned, cost));
    }

    [Test]
    public void TheFreeCountdownRunsToTheNextFreeDrawAndIsEmptyOnceItWaits()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(LuckyDrawSampleManager.TableName,
            Rows.Make(1, Rows.LuckyDrawFields, F(1, "Daily", 3, "about", 4, "C#1,101,0", 7, -1, 11, "1*1*2*0*2*10", 12, 1, 14, "a")));
        NoticeManagerTests.Clock(1700000000);
        int now = GameUtil.GetServerTimeSeconds();
        TextTableManager.GetInstance().SetText(LuckyDrawEntryButton.FreeCountdownTextKey, "Free in %1");
        LuckyDraw draw = new LuckyDraw(1);
        draw.SetNextFreeTimeRaw(now + 3661);
        Assert.AreEqual("Free in " + TimeKit.FormatClock(3661 * 1000.0), LuckyDrawEntryButton.FreeCountdownText(draw));
        draw.SetNextFreeTimeRaw(now);
        Assert.AreEqual("", LuckyDrawEntryButton.FreeCountdownText(draw));
    }
}
