// The notice window's choice of tab once its strip is built, the tab shown
// for a choice, and its ticker's end.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class NoticeWindowSelectionTests
{
    private static readonly int[] List = { 40, 41, 42, 43 };
    private static readonly bool[] AllBuilt = { true, true, true, true };

    // selected, announcements, growth fund, preferred, guide step, chosen
    [TestCase(0, true, true, -1, false, NoticeWindow.AnnouncementsId, TestName = "TheAnnouncementsTabTakesAnEmptySelection")]
    [TestCase(0, false, true, 2, false, NoticeWindow.GrowthFundId, TestName = "WithoutAnnouncementsTheGrowthFundTabTakesIt")]
    [TestCase(42, true, true, -1, false, 42, TestName = "AKeptSelectionStays")]
    [TestCase(0, false, false, 2, false, 42, TestName = "TheNoticeAtThePreferredPosition")]
    [TestCase(0, false, false, -1, false, 41, TestName = "NothingElseTakesThePositionOneNoticeNotTheFirst")]
    [TestCase(0, false, false, 9, false, 41, TestName = "APreferredPositionPastTheListFallsToPositionOne")]
    [TestCase(42, true, true, 0, true, NoticeWindow.GuideSelectedId, TestName = "TheGuidesStepForcesItsNotice")]
    public void TheTabChosen(int selected, bool announcements, bool growthFund, int preferred, bool guide, int chosen)
    {
        Assert.AreEqual(chosen, NoticeWindow.ChooseSelection(selected, announcements, growthFund, List, AllBuilt, preferred, guide));
    }

    [Test]
    public void ANoticeNotBuiltAtThePreferredPositionIsPassedOver()
    {
        // Position 2 was skipped (below the player's level): position 1 is
        // taken.
        Assert.AreEqual(41, NoticeWindow.ChooseSelection(0, false, false, List, new[] { true, true, false, true }, 2, false));
    }

    [Test]
    public void OneNoticeOrNoneChoosesNothing()
    {
        Assert.AreEqual(0, NoticeWindow.ChooseSelection(0, false, false, new[] { 40 }, new[] { true }, -1, false));
        Assert.AreEqual(0, NoticeWindow.ChooseSelection(0, false, false, new int[0], new bool[0], 0, false));
    }

    [Test]
    public void AChoiceWithoutATabShowsTheFirstBuiltTabOrNone()
    {
        Dictionary<int, string> byId = new Dictionary<int, string> { { 40, "a" }, { 43, "d" } };
        List<string> built = new List<string> { null, "a", "d" };
        Assert.AreEqual("d", NoticeWindow.TabForSelection(byId, built, 43));
        Assert.AreEqual("a", NoticeWindow.TabForSelection(byId, built, 41), "the chosen notice has no tab");
        Assert.IsNull(NoticeWindow.TabForSelection(new Dictionary<int, string>(), new List<string>(), 41), "no tab at all");
    }

    [Test]
    public void TheTickerOfAWindowGoneStopsAtItsNextTick()
    {
        NoticeWindow w = new NoticeWindow();
        Timer t = new Timer(NoticeWindow.TickMilliseconds, 0);
        t.Start();
        w.ticker = t;
        w.isDestroyed = true;
        w.OnTick();
        Assert.IsNull(w.ticker);
        Assert.IsFalse(t.IsRunning);
        Assert.AreEqual(0, w.ticks);
    }
    // The arrows: one tab on or back, held at the strip's ends; nothing
    // selected steps to the first tab.
    [TestCase(1, 4, 1, 2)]
    [TestCase(3, 4, 1, 3)]
    [TestCase(2, 4, 2, 1)]
    [TestCase(0, 4, 2, 0)]
    [TestCase(-1, 4, 1, 0)]
    [TestCase(-1, 4, 2, 0)]
    [TestCase(0, 0, 1, -1)]
    public void AnArrowStepsOneTabHeldAtTheEnds(int at, int count, int direction, int expected)
    {
        Assert.AreEqual(expected, NoticeWindow.StepIndex(at, count, direction));
    }

    // The strip: 576 wide, tabs 144 apart, so four show whole at once. A
    // tab shown stays put; one past either side of the view is brought in
    // by the least scroll; the strip never scrolls past its first or last
    // tab.
    [TestCase(3, 14, 0f, 0f, TestName = "TheFourthTabShowsUnscrolled")]
    [TestCase(4, 14, 0f, -144f, TestName = "TheFifthTabScrollsTheStripOneStep")]
    [TestCase(13, 14, 0f, -1440f, TestName = "TheLastTabEndsTheStripAtItsRightEnd")]
    [TestCase(0, 14, -1440f, 0f, TestName = "TheFirstTabScrollsTheStripBack")]
    [TestCase(5, 14, -1440f, -720f, TestName = "ATabLeftOfTheViewComesInAtItsLeft")]
    [TestCase(0, 14, -100f, 0f, TestName = "ATabHalfDraggedAwayComesInWhole")]
    [TestCase(13, 14, -2000f, -1440f, TestName = "AStripDraggedPastItsEndComesBack")]
    [TestCase(2, 3, 0f, 0f, TestName = "AFewTabsNeverScroll")]
    public void ASelectedTabShowsWholeInTheStrip(int at, int count, float offset, float expected)
    {
        Assert.AreEqual(expected, NoticeWindow.StripOffsetShowing(at, count, offset, 144f, 576f), 0.01f);
    }

    // A drag let go rests on the nearest whole tab, inside the tabs' ends.
    [TestCase(-200f, 14, -144f)]
    [TestCase(-220f, 14, -288f)]
    [TestCase(60f, 14, 0f)]
    [TestCase(-1500f, 14, -1440f)]
    [TestCase(-100f, 3, 0f)]
    public void ADraggedStripRestsOnAWholeTab(float offset, int count, float expected)
    {
        Assert.AreEqual(expected, NoticeWindow.SnappedStripOffset(offset, count, 144f, 576f), 0.01f);
    }
}
