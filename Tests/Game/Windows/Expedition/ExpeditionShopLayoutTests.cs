using NUnit.Framework;
using NuvraEngine;

[TestFixture]
public class ExpeditionShopLayoutTests
{
    // Four columns at x 0, 140, 280 and 420; the second row at y -180.
    [TestCase(0, 0f, 0f)]
    [TestCase(3, 420f, 0f)]
    [TestCase(4, 0f, -180f)]
    [TestCase(7, 420f, -180f)]
    public void GoodsStandInFourColumnsOnRowsDownwards(int index, float x, float y)
    {
        Assert.AreEqual(new Vector3(x, y, 0f), ExpeditionShopWindow.ItemPlace(index));
    }

    // A tip is split at its first ":"; one without it is shown whole as
    // the title.
    [TestCase("Supplies:Heal for points", "Supplies", "Heal for points")]
    [TestCase("Order:one:two", "Order", "one:two")]
    [TestCase("No colon here", "No colon here", "")]
    [TestCase("", "", "")]
    public void ATipIsItsTitleAndText(string tip, string title, string text)
    {
        CollectionAssert.AreEqual(new[] { title, text }, ExpeditionShopWindow.SplitTip(tip));
    }
}
