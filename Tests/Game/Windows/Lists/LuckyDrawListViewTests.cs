using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

// The lucky draw column: where its buttons stand and the order of its draws.
[TestFixture]
public class LuckyDrawListViewTests
{
    [TestCase(0, 4, 108.125f)]
    [TestCase(1, 4, 324.375f)]
    [TestCase(2, 4, 540.625f)]
    [TestCase(3, 4, 756.875f)]
    [TestCase(0, 1, 432.5f)]
    public void TheButtonsSpreadEvenlyOverTheColumn(int i, int n, float y)
    {
        Assert.AreEqual(y, LuckyDrawListView.ColumnY(i, n, false));
    }

    [Test]
    public void DuringTheGuideTheOneButtonStandsAtTheGuidePlace()
    {
        Assert.AreEqual(108f, LuckyDrawListView.ColumnY(0, 5, true));
    }

    [Test]
    public void DrawsSortAscendingAndEqualOrdersKeepTheirPlaces()
    {
        ConfigFixture.Reset();
        try
        {
            // Draw sid -> sort order: 1 -> 5, 2 -> 3, 3 -> 5, 4 -> 1.
            int[][] orders = { new[] { 1, 5 }, new[] { 2, 3 }, new[] { 3, 5 }, new[] { 4, 1 } };
            List<string> rows = new List<string>();
            foreach (int[] o in orders)
                rows.Add(Rows.Make(o[0], Rows.LuckyDrawFields, F(1, "D" + o[0], 3, "about", 4, "C#1,101,0", 7, -1, 10, o[1], 11, "1*1*1*0*2*10", 12, 1, 14, "a#b")));
            ConfigFixture.Write(LuckyDrawSampleManager.TableName, string.Join("\n", rows.ToArray()));
            List<LuckyDraw> draws = new List<LuckyDraw>();
            foreach (int[] o in orders) draws.Add(new LuckyDraw(o[0]));
            List<LuckyDraw> sorted = LuckyDrawListView.Sorted(draws);
            Assert.AreEqual(new[] { 4, 2, 1, 3 }, sorted.ConvertAll(d => d.sid).ToArray());
        }
        finally { ConfigFixture.Cleanup(); }
    }
}
