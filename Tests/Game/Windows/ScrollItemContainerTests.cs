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
}
