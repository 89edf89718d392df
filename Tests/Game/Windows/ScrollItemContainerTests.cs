using System.Collections.Generic;
using NUnit.Framework;

// The scrolling container's window of items and its row moves, on a
// container made with new: its slots carry names and cells, no objects.
[TestFixture]
public class ScrollItemContainerTests
{
    private sealed class RecordingContainer : ScrollItemContainer
    {
        public readonly List<int> fills = new List<int>();
        public override void FillItem(NuvraEngine.GameObject item, int dataIndex) { fills.Add(dataIndex); }
    }

    private const float Far = ScrollItemContainer.Unbounded;

    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    private static RecordingContainer Laid(int count, int start)
    {
        RecordingContainer c = new RecordingContainer();
        c.clipRegion = new NuvraEngine.Vector4(0f, 0f, 570f, 960f);
        c.ReloadFrom(count, start);
        c.RunPendingReload();
        return c;
    }

    // Items, more than the window, first and last data index, the bounds
    // and the container's y.
    [TestCase(10, 0, 10, false, 0, 9, -Far, Far, 0f, TestName = "TenEntriesNeedNoRecycling")]
    [TestCase(100, 0, 27, true, 0, 26, -Far, 720f, 0f, TestName = "AHundredEntriesKeepAWindowOf27")]
    [TestCase(100, 90, 27, true, 73, 99, 6720f, Far, 6840f, TestName = "AStartNearTheEndPutsTheWindowAtTheEnd")]
    [TestCase(101, 100, 27, true, 74, 100, 6720f, Far, 7440f, TestName = "TheLastRowOpensAtTheBottom")]
    [TestCase(100, 45, 27, true, 33, 59, 2835f, 3315f, 3240f, TestName = "AStartInTheMiddleCentresTheWindow")]
    public void TheWindowFollowsTheStart(int count, int start, int items, bool more, int first, int last,
        float lower, float upper, float y)
    {
        RecordingContainer c = Laid(count, start);
        Assert.AreEqual(new object[] { items, more, first, last, lower, upper, y, true },
            new object[] { c.slots.Count, c.hasMore, c.firstIndex, c.lastIndex, c.lowerBound, c.upperBound, c.ContentY, c.laidOut });
        Assert.AreEqual(items, c.fills.Count, "every slot is filled once");
        Assert.AreEqual(new object[] { GameUtil.FormatNumber(first + 1), (first % 3) * 190f, -(first / 3) * 240f },
            new object[] { c.slots[0].name, c.slots[0].x, c.slots[0].y }, "the first slot sits in its data index's cell");
    }

    [Test]
    public void DraggingPastTheUpperBoundMovesTheTopRowToTheBottom()
    {
        RecordingContainer c = Laid(100, 0);
        c.fills.Clear();
        NuvraEngine.Vector2 topCell = new NuvraEngine.Vector2(c.SlotOf(0).x, c.SlotOf(0).y);
        c.ContentY = 721f;
        c.UpdateScroll();
        CollectionAssert.AreEqual(new[] { 27, 28, 29 }, c.fills);
        Assert.AreEqual(new object[] { 3, 29, true, null }, new object[] { c.firstIndex, c.lastIndex, c.moved, c.SlotOf(0) });
        Assert.AreEqual(new object[] { GameUtil.FormatNumber(28), topCell.x, topCell.y - 240 * 9 },
            new object[] { c.SlotOf(27).name, c.SlotOf(27).x, c.SlotOf(27).y });
        Assert.AreEqual(new[] { 720f, 960f }, new[] { c.lowerBound, c.upperBound });
        c.UpdateScroll();
        Assert.IsFalse(c.moved, "the first still frame after the move reports the stop");
    }

    [Test]
    public void ABackwardMoveFromAPartialLastRowMovesOnlyItsItems()
    {
        RecordingContainer c = Laid(101, 100);
        c.fills.Clear();
        c.ContentY = 6700f;
        c.UpdateScroll();
        CollectionAssert.AreEqual(new[] { 73, 72 }, c.fills);
        Assert.AreEqual(new object[] { 72, 98, null, null }, new object[] { c.firstIndex, c.lastIndex, c.SlotOf(100), c.SlotOf(99) });
        Assert.IsNotNull(c.SlotOf(98));
    }

    [Test]
    public void TwoReloadsInAFramePrepareOnceWithTheLatest()
    {
        RecordingContainer c = new RecordingContainer();
        c.ReloadFrom(10, 0);
        c.ReloadFrom(100, 90);
        c.RunPendingReload();
        c.RunPendingReload();
        Assert.AreEqual(new object[] { 27, 73, 27 }, new object[] { c.slots.Count, c.firstIndex, c.fills.Count });
    }

    [Test]
    public void AShorterListTrimsTheSlotsAndAnEmptyOneLeavesNone()
    {
        RecordingContainer c = Laid(100, 0);
        c.ReloadFrom(4, 0);
        c.RunPendingReload();
        CollectionAssert.AreEqual(new[] { 1, 2, 3, 4 }, c.slots.ConvertAll(s => GameUtil.ParseInt(s.name)));
        c.ReloadFrom(0, 0);
        c.RunPendingReload();
        Assert.AreEqual(0, c.slots.Count);
    }

    // A one-column list of rows 100 high (their widgets centred on their
    // origins) in a clip of the given height whose top is on the first
    // row's top, placed at baseY in its parent. A drag is walked in frames
    // of 10 as the scroller moves it: as far as the rows made when it was
    // pressed let it go (their last row on the clip's foot, or their first
    // on its top), then at its end sprung to where the rows made by then
    // let it rest. Every frame is checked for rows in view no slot shows.
    private const float Row = 100f;

    private static RecordingContainer LaidAt(int count, float baseY, float clipHeight)
    {
        RecordingContainer c = new RecordingContainer();
        c.columns = 1;
        c.cellWidth = 500;
        c.cellHeight = (int)Row;
        c.visibleRows = 4;
        c.clipRegion = new NuvraEngine.Vector4(0f, Row * 0.5f - clipHeight * 0.5f, 500f, clipHeight);
        c.plainY = baseY;
        c.baseY = baseY;
        c.ReloadFrom(count, 0);
        c.RunPendingReload();
        return c;
    }

    private static float Offset(RecordingContainer c) { return c.ContentY - c.baseY; }

    // The data rows the clip shows at the list's place.
    private static List<int> RowsInView(RecordingContainer c)
    {
        float clipTop = c.clipRegion.y + c.clipRegion.w * 0.5f - Offset(c);
        float clipFoot = c.clipRegion.y - c.clipRegion.w * 0.5f - Offset(c);
        List<int> rows = new List<int>();
        for (int d = 0; d < c.totalCount; d++)
            if (-d * Row - Row * 0.5f < clipTop && -d * Row + Row * 0.5f > clipFoot) rows.Add(d);
        return rows;
    }

    // Where the scroller lets the rows made now go one way.
    private static float Reach(RecordingContainer c, int direction)
    {
        float cy = c.clipRegion.y, h = c.clipRegion.w;
        float nearest = cy + h * 0.5f + c.firstIndex * Row - Row * 0.5f;
        float furthest = cy - h * 0.5f + (c.firstIndex + c.slots.Count - 1) * Row + Row * 0.5f;
        // Rows that fit the clip stay with their top on its top.
        return direction > 0 ? System.Math.Max(furthest, nearest) : nearest;
    }

    private static void WalkTo(RecordingContainer c, float target)
    {
        for (int frames = 0; frames < 10000 && System.Math.Abs(target - Offset(c)) > 0.01f; frames++)
        {
            c.ContentY = c.baseY + Offset(c) + System.Math.Max(-10f, System.Math.Min(10f, target - Offset(c)));
            c.UpdateScroll();
            foreach (int d in RowsInView(c))
                Assert.IsNotNull(c.SlotOf(d), "row " + d + " is in view with no slot at offset " + Offset(c));
        }
    }

    // One drag as far as it goes and its end's spring back, when the rows
    // made by then leave the list past where they let it rest; false when
    // it moved nothing.
    private static bool Drag(RecordingContainer c, int direction)
    {
        float from = Offset(c);
        WalkTo(c, Reach(c, direction));
        float rest = Reach(c, direction);
        if (direction * (Offset(c) - rest) > 0f) WalkTo(c, rest);
        return System.Math.Abs(Offset(c) - from) > 0.01f;
    }

    // Rows, the list's place in its parent, the clip's height and the most
    // drags that may make the last row: each moves on the rows the clip
    // shows when the window holds more than twice them, at least one row
    // when the clip shows most of the window.
    [TestCase(40, 0f, 400f, 9, TestName = "AListAtItsParentsTopReachesItsLastRowAndBack")]
    [TestCase(40, -300f, 400f, 9, TestName = "AListPlacedLowerInItsParentReachesItsLastRowAndBack")]
    [TestCase(40, 300f, 400f, 9, TestName = "AListPlacedHigherInItsParentReachesItsLastRowAndBack")]
    [TestCase(40, -300f, 600f, 34, TestName = "AClipTallerThanItsWindowWantsStillLetsEachDragMoveOn")]
    [TestCase(12, 200f, 500f, 1, TestName = "TwelveRowsPlacedHigherMakeTheTwelfthInOneDrag")]
    [TestCase(3, -300f, 400f, 0, TestName = "AListShorterThanItsClipStaysAtItsPlace")]
    public void DragsReachTheLastRowFromTheListsOwnPlace(int count, float baseY, float clipHeight, int drags)
    {
        RecordingContainer c = LaidAt(count, baseY, clipHeight);
        Assert.AreEqual(new object[] { baseY, 0 }, new object[] { c.ContentY, RowsInView(c)[0] }, "the list opens at its own place on its first row");
        c.UpdateScroll();
        Assert.AreEqual(count > c.WindowSize ? -1 : 0, c.edgeState, "at its top edge, when it has more rows than its window");
        int n = 0;
        while (c.SlotOf(count - 1) == null && Drag(c, 1)) n++;
        Assert.IsTrue(c.SlotOf(count - 1) != null && n <= drags, "the last row made within the drags: " + n + " drags, rows "
            + c.firstIndex + " to " + c.lastIndex + " made");
        while (Drag(c, 1)) { }
        Assert.Contains(count - 1, RowsInView(c), "the drags' end shows it");
        while (Drag(c, -1)) { }
        Assert.AreEqual(new object[] { 0, baseY }, new object[] { RowsInView(c)[0], c.ContentY }, "drags back bring the first row at its place");
    }
}
