using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class ShopTableTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(GoodsSampleManager.TableName, string.Join("\n", new[]
        {
            Rows.Make(1, GoodsSample.DataFields, F(1, "A", 2, 4, 16, "3,1001,2")),
            Rows.Make(2, GoodsSample.DataFields, F(1, "B", 2, 5, 16, "0")),
        }));
        string costs = "|0|0|0|0|lvl*1*low|1*0*10";
        ConfigFixture.Write(ExchangeSampleManager.TableName, "30|C|1|7|1" + costs + "\n10|D|1|3|71001" + costs + "\n20|E|1|1|0" + costs);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void GoodsOfAShopAndTheirTextHead()
    {
        GoodsSampleManager g = GoodsSampleManager.GetInstance();
        CollectionAssert.AreEqual(new[] { 1 }, g.GetSidsOfShop(4));
        CollectionAssert.IsEmpty(g.GetSidsOfShop(99));
        Assert.AreEqual(new object[] { 3, "3,1001,2" }, new object[] { g.GetSample(1).sortOrder, g.GetSample(1).extraSpec });
    }

    [Test]
    public void ExchangeIdsAscendAndServerRowsUpdateInPlace()
    {
        ExchangeSampleManager x = ExchangeSampleManager.GetInstance();
        CollectionAssert.AreEqual(new[] { 10, 20, 30 }, x.GetAllSids());
        ExchangeSample held = x.GetSample(10);
        x.UpdateRow(10, "10|D2|1|3|71001|0|5|0|0|lvl*1*low|1*0*10");
        Assert.AreSame(held, x.GetSample(10));
        Assert.AreEqual(new object[] { "D2", 5 }, new object[] { held.name, held.limit });
        Assert.Throws<ConfigException>(delegate { x.UpdateRow(10, "10|short"); });
        Assert.AreEqual("D2", x.GetSample(10).name, "a row that does not parse changes nothing");
        x.UpdateRow(40, "40|F|2|1|0|0|0|0|0|lvl*1*low|1*0*10");
        Assert.AreEqual("F", x.GetSample(40).name);
        Assert.AreEqual(ExchangeSample.UnknownName, x.GetSample(30).GetAwardName(), "award type 7");
        TextTableManager.GetInstance().SetText(ExchangeSample.Award1TextKey, "gold");
        Assert.AreEqual("gold", x.GetSample(20).GetAwardName());
    }
}
