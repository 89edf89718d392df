using NUnit.Framework;
using static ModelWorld;

// A draw row's badge count, its free-draw countdown and where a tap on a
// draw tied to a notice or not yet open leads. The row in the running list
// is checked by the lucky draw's hosted run.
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
    public void TheFreeCountdownRunsToTheNextFreeDrawAndIsEmptyOnceItWaitsOrWithoutATimer()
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
        // A draw without a free timer (-1) counts down to nothing.
        draw.SetNextFreeTimeRaw(-1);
        Assert.AreEqual("", LuckyDrawEntryButton.FreeCountdownText(draw), "no free timer, no countdown");
    }

    // Draw 1 tied to notice 4242, draw 2 opening a day from now.
    private static RecordingMaskWindow Tapped(int sid)
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        RecordingMaskWindow mask = RecordingMaskWindow.Install();
        NoticeManagerTests.Clock(1700000000);
        ConfigFixture.Write(LuckyDrawSampleManager.TableName, string.Join("\n", new[]
        {
            Rows.Make(1, Rows.LuckyDrawFields, F(1, "Tied", 3, "about", 4, "C#1,101,0", 7, -1, 11, "1*1*1*0*2*10", 12, 1, 13, 4242, 14, "a")),
            Rows.Make(2, Rows.LuckyDrawFields, F(1, "Later", 3, "about", 4, "C#1,101,0", 7, -1, 8, 1700086400, 11, "1*1*1*0*2*10", 12, 1, 14, "a")),
        }));
        TextTableManager.GetInstance().SetText(LuckyDrawEntryButton.NotOpenTextKey, "Not open yet");
        LuckyDrawEntryButton row = new LuckyDrawEntryButton { draw = new LuckyDraw(sid) };
        mask.locked = true;
        row.DoClickCallback();
        return mask;
    }

    [Test]
    public void ADrawTiedToANoticeThePlayerDoesNotHaveFreesTheScreenAndOpensNothing()
    {
        Assert.IsFalse(Tapped(1).locked);
        Assert.AreEqual(0, TestWorld.Windows.Count, "no window opens");
    }

    [Test]
    public void ADrawNotYetOpenSaysSoAndOpensNotTheDraw()
    {
        Tapped(2);
        Assert.IsTrue(TestWorld.Windows.Exists(w => w is MessageWindow && ((MessageWindow)w).text == "Not open yet"));
        Assert.IsFalse(TestWorld.Windows.Exists(w => w is LuckyDrawDetailWindow));
    }
}
