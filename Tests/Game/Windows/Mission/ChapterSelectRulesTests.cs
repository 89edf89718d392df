using NUnit.Framework;

// The dungeon map's scroll limits and its node names.
[TestFixture]
public class ChapterSelectRulesTests
{
    // The highest map position by the two time-switched nodes at the map's
    // end: no limit of its own (the default) while the last one shows.
    [TestCase(true, true, 0)]
    [TestCase(false, true, 0)]
    [TestCase(true, false, 3296)]
    [TestCase(false, false, 3089)]
    public void TheScrollLimitFollowsTheSwitchedNodes(bool node18, bool node19, int limit)
    {
        Assert.AreEqual(limit, ChapterSelectWindow.ScrollLimitFor(node18, node19));
    }

    // A node above the middle leaves the map where it is; one below moves
    // the map up by its distance, no further than the limit (3488 when the
    // limit is 0).
    [TestCase(0f, 120f, 0, 0f)]
    [TestCase(0f, -700f, 0, -700f)]
    [TestCase(0f, -3600f, 0, -3488f)]
    [TestCase(200f, -3400f, 3296, -3096f)]
    [TestCase(0f, -3200f, 3089, -3089f)]
    [TestCase(0f, -3089f, 3089, -3089f)]
    public void TheMapScrollsTheNewestNodeToTheMiddleWithinItsLimit(float y, float offsetY, int limit, float moved)
    {
        Assert.AreEqual(moved, ChapterSelectWindow.ScrollOffset(y, offsetY, limit), 1e-4f);
    }

    [TestCase("stage_1", 1)]
    [TestCase("stage_20", 20)]
    [TestCase("stage_", -1)]
    [TestCase("stage_x2", -1)]
    [TestCase("stage_-3", -1)]
    [TestCase("stages", -1)]
    [TestCase(null, -1)]
    public void ANodeNamesItsStageNumber(string name, int n)
    {
        Assert.AreEqual(n, ChapterSelectWindow.NodeNumber(name));
    }

    // The timed chapters' rows: shorter once more than four chapters share
    // the list.
    [TestCase(1, 220)]
    [TestCase(4, 220)]
    [TestCase(5, 170)]
    [TestCase(9, 170)]
    public void TheChapterListsCellShrinksPastFourChapters(int chapters, int cell)
    {
        Assert.AreEqual(cell, FuBenChapterListView.CellSizeFor(chapters));
    }
}
