using NUnit.Framework;

// The exchange shop's confirmation text: every cost line of the offer
// times the count chosen, by name.
[TestFixture]
public class ExChangeWindowTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        ConfigFixture.CopyGenerated(TextTableManager.TableName);
        ConfigFixture.Write(PropSampleManager.TableName, Rows.Make(71150, Rows.PropFields, ModelWorld.F(1, "Stone")));
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static ExchangeSample Offer(string costs)
    {
        ExchangeSample s = new ExchangeSample();
        s.Parse(9, "9|Pouch|1|3|71151|1|0|0|0|0|" + costs);
        return s;
    }

    // A prop the table lacks is named by nothing, not a failure.
    [TestCase("1*0*1000#3*71150*1", 1, "Gold x1000 Stone x1")]
    [TestCase("1*0*1000#3*71150*1", 3, "Gold x3000 Stone x3")]
    [TestCase("3*71999*2", 2, " x4")]
    [TestCase("0", 5, "")]
    public void TheCostIsEveryLineTimesTheCount(string costs, int count, string expected)
    {
        Assert.AreEqual(expected, ExChangeWindow.CostText(Offer(costs), count));
    }
}
