// The guild's goods: the table's rows and their refusals, the goods name by
// award type, the grid's arrows by page, and the share of a price the held
// contribution covers. The grid, the list and the details run in the
// founder's hosted run.
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class GuildGoodsTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(PropSampleManager.TableName, Rows.Make(3001, Rows.PropFields, F(1, "Lantern", 3, "Lights the way", 4, 3)));
        ConfigFixture.Write(CardSampleManager.TableName, CardRow(12, 0, null));
        ConfigFixture.Write(EquipSampleManager.TableName, EquipRow(2001, 1, new int[5], new int[5], null));
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void GoodsKeepTheTableOrder()
    {
        ConfigFixture.Write(GuildGoodsTable.TableName, "2|120|4|2001|1\n1|50|3|3001|2\n3|0|6|12|1");
        Assert.AreEqual(new[] { "2:120:4:2001x1", "1:50:3:3001x2", "3:0:6:12x1" },
            GuildGoodsTable.GetInstance().GetGoods().ConvertAll(g => g.id + ":" + g.price + ":" + g.awardType + ":" + g.sid + "x" + g.count).ToArray());
    }

    [TestCase("1|50|0|3001|1", TestName = "an award type below 1 is refused")]
    [TestCase("1|50|7|3001|1", TestName = "an award type above 6 is refused")]
    [TestCase("1|50|3|3001|0", TestName = "goods of none are refused")]
    [TestCase("1|-5|3|3001|1", TestName = "a negative price is refused")]
    [TestCase("1|50|3|3001", TestName = "a row cut before its count is refused")]
    public void ABadGoodsRowRefusesTheTableAndTheViewsListNothing(string row)
    {
        ConfigFixture.Write(GuildGoodsTable.TableName, "1|10|3|3001|1\n" + row);
        Assert.Throws<ConfigException>(delegate { GuildGoodsTable.GetInstance(); });
        Assert.AreEqual(0, GuildGoodsTable.LoadGoods().Count, "the views get no goods, and no exception");
    }

    [TestCase(1, 0, "", TestName = "coins have no name")]
    [TestCase(2, 0, "", TestName = "gems have no name")]
    [TestCase(3, 3001, "Lantern x2", TestName = "a prop is its name and count")]
    [TestCase(4, 2001, "E2001", TestName = "an equipment is its name")]
    [TestCase(5, 12, "C12", TestName = "a card is its name")]
    [TestCase(6, 12, "C12", TestName = "the second card type is its name too")]
    public void TheGoodsNameByAwardType(int type, int sid, string name)
    {
        GuildGoods g = new GuildGoods { price = 10, awardType = type, sid = sid, count = 2 };
        Assert.AreEqual(name, GuildShopGoodsItem.GoodsName(g));
        // An equipment's or a card's frame is read from its own table, not
        // from the prop table that has no row for it.
        Assert.DoesNotThrow(delegate { GuildShopGoodsItem.Quality(g); });
        // What the goods give is pictured, from its own table; coins and
        // gems as goods have no picture of their own.
        Assert.AreEqual(type > 2, GuildShopGoodsItem.IconPath(g) != null);
    }

    // page, goods -> left, right
    [TestCase(1, 1, false, true, TestName = "one goods: its page shows the right arrow, as page 1 always does")]
    [TestCase(1, 3, false, true, TestName = "page 1 of 3: only the right arrow")]
    [TestCase(2, 3, true, true, TestName = "page 2 of 3: both")]
    [TestCase(3, 3, true, false, TestName = "the last page: only the left arrow")]
    public void TheArrowsByPage(int page, int count, bool left, bool right)
    {
        Assert.AreEqual(new[] { left, right }, GuildShopGoodsGrid.Arrows(page, count));
    }

    [TestCase(0f, 50f, 0f, false)]
    [TestCase(25f, 50f, 0.5f, false)]
    [TestCase(50f, 50f, 1f, true)]
    [TestCase(80f, 50f, 1f, true)]
    [TestCase(-10f, 50f, 0f, false)]
    [TestCase(10f, 0f, 1f, true)]
    public void TheShareOfThePriceHeld(float owned, float price, float share, bool affordable)
    {
        Assert.AreEqual(share, AffordabilityBar.Share(owned, price), 1e-6);
        Assert.AreEqual(affordable, AffordabilityBar.Affordable(owned, price));
    }
}
