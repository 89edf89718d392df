using NUnit.Framework;
using NuvraEngine;

[TestFixture]
public class ExpeditionShopLayoutTests
{
    // Four columns at x 0, 140, 280 and 420; the second row at y -215, clear of the middle of the left edge.
    [TestCase(0, 0f, 0f)]
    [TestCase(3, 420f, 0f)]
    [TestCase(4, 0f, -215f)]
    [TestCase(7, 420f, -215f)]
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

[TestFixture]
public class ExpeditionBuyHeldTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        // Row 5's costs: 100 money, then 4 of a prop (type 3); row 6 costs
        // money only.
        ConfigFixture.Write(ExchangeSampleManager.TableName,
            "5|S|1|3|71150|0|0|0|0|0|1*0*100#3*71150*4\n6|T|1|3|71150|0|0|0|0|0|1*0*100");
    }

    // Without an exchange row only the held count shows; with one, the
    // first type-3 cost gives what the exchange needs.
    [TestCase(3, 71200, "3")]
    [TestCase(2, 5, "2/4")]
    [TestCase(1, 6, "1")]
    public void TheHeldCountShowsWhatTheExchangeNeeds(int held, int sid, string shown)
    {
        Assert.AreEqual(shown, ExpeditionBuyWindow.HeldText(held, sid));
    }
}
