// Which level ranges the list shows for a level, and where.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class LevelRangeListWindowTests
{
    // Rows as {max, min}: 1-19, 20-39, 40-200.
    private static readonly List<int[]> Rows = new List<int[]> { new[] { 19, 1 }, new[] { 39, 20 }, new[] { 200, 40 } };

    [TestCase(19, new[] { 0, -1, -1 })]
    [TestCase(20, new[] { -1, 0, -1 })]
    [TestCase(1, new[] { 0, -1, -1 })]
    [TestCase(40, new[] { -1, -1, 0 })]
    [TestCase(201, new[] { -1, -1, -1 })]
    public void BothBoundsHoldTheLevel(int level, int[] places)
    {
        Assert.AreEqual(places, LevelRangeListWindow.Places(Rows, level));
    }

    [Test]
    public void SkippedRowsLeaveNoGap()
    {
        List<int[]> rows = new List<int[]> { new[] { 5, 1 }, new[] { 30, 10 }, new[] { 9, 6 }, new[] { 50, 20 } };
        Assert.AreEqual(new[] { -1, 0, -1, 1 }, LevelRangeListWindow.Places(rows, 25));
    }
}
