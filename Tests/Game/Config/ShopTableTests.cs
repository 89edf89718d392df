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
            // id|name|shop|icon|goods type|item|count|cost type|n8|price|limit|n11|start|end|n14|shown price|text
            "1|A|4|7|3|71001|2|1|8|50|5|11|100|200|14|60|3,1001,2",
            "2|B|5|0|0|0|0|0|0|0|0|0|0|0|0|0|0",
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
        GoodsSample a = g.GetSample(1);
        Assert.AreEqual(new object[] { "A", 4, 7, 3, 71001, 2, 1, 8, 50, 5, 11, 100, 200, 14, 60, "3,1001,2", 3 },
            new object[] { a.name, a.shopType, a.iconId, a.goodsType, a.itemSid, a.itemCount, a.costType, a.number8, a.unitPrice,
                a.buyLimit, a.number11, a.saleStart, a.saleEnd, a.number14, a.markValue, a.extraSpec, a.sortOrder });
    }

    [Test]
    public void ServerGoodsRowsHaveTheSameSeventeenFields()
    {
        GoodsSampleManager g = GoodsSampleManager.GetInstance();
        GoodsSample held = g.GetSample(2);
        g.UpdateRow(2, "2|B2|5|0|3|71002|1|1|0|30|0|0|0|0|0|0|4");
        Assert.AreSame(held, g.GetSample(2));
        Assert.AreEqual(new object[] { "B2", 71002, 30, 4 }, new object[] { held.name, held.itemSid, held.unitPrice, held.sortOrder });
        Assert.Throws<ConfigException>(delegate { g.UpdateRow(2, "2|B3|5|0|3|71002|1|1|0|30|0|0|0|0|0|0|4|extra"); });
        Assert.AreEqual("B2", held.name, "a row with an extra field changes nothing");
    }

    [Test]
    public void AGoodsRowWithAnExtraFieldFailsTheLoad()
    {
        ConfigFixture.Write(GoodsSampleManager.TableName, "4|A|4|7|3|71001|2|1|8|50|5|11|100|200|14|60|3|more");
        ConfigException e = Assert.Throws<ConfigException>(delegate { GoodsSampleManager.GetInstance().GetSample(4); });
        StringAssert.Contains("row 4: 17 fields after the id, the table needs 16", e.Message);
    }

    [Test]
    public void ExchangeCopiesOwnTheirConditionsAndCosts()
    {
        ExchangeSample held = ExchangeSampleManager.GetInstance().GetSample(10);
        ExchangeSample copy = (ExchangeSample)held.Clone();
        copy.conditions[0].value = 99;
        copy.costs[0].num = 99;
        Assert.AreEqual(new[] { 1, 10 }, new[] { held.conditions[0].value, held.costs[0].num });
    }

    [Test]
    public void MissingIdsAreTheFrameworksMissingRowError()
    {
        Assert.Throws<ConfigException>(delegate { GoodsSampleManager.GetInstance().GetSample(99); });
        Assert.Throws<ConfigException>(delegate { ExchangeSampleManager.GetInstance().GetSample(99); });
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
