using System;
using NUnit.Framework;

[TestFixture]
public class ShopRefreshTableTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ShopRefreshTable.openLevel = 50;
        ShopRefreshTable.openTime = 0;
    }

    [TearDown]
    public void TearDown()
    {
        ConfigFixture.Cleanup();
        ShopRefreshTable.openLevel = 50;
        ShopRefreshTable.openTime = 0;
    }

    private static ShopRefreshTable Load(string rows)
    {
        ConfigFixture.Write(ShopRefreshTable.TableName, rows);
        return ShopRefreshTable.get_Instance();
    }

    [TestCase(0, 20)]
    [TestCase(2, 100)]
    [TestCase(7, 100)]
    public void RenewalPricesGrowWithTheDaysCountAndStayAtTheLast(int count, int price)
    {
        ShopRefreshTable t = Load("1|4#5|20,50,100#30|9:00,21:00#12:00|40#0");
        PlayerManager.GetInstance().player.shopRefreshCounts[0] = count;
        Assert.AreEqual(price, t.GetRefreshCost(0));
    }

    [TestCase(9, 0, "21:00")]
    [TestCase(8, 59, "9:00")]
    [TestCase(22, 30, "9:00")]
    public void TheNextRenewalIsTheFirstTimeAfterNow(int hour, int minute, string next)
    {
        ShopRefreshTable t = Load("1|4|20|9:00,21:00|40#0");
        Assert.AreEqual(next, t.GetNextRefreshTime(new DateTime(2026, 12, 19, hour, minute, 0), 0));
    }

    [Test]
    public void TabsOutsideTheTableAnswerNothingInsteadOfFailing()
    {
        ShopRefreshTable t = Load("1|4#5|20|9:00|40#0");
        Assert.AreEqual(new[] { 4, 5, 0, 0 }, new[] { t.GetTabValue(0), t.GetTabValue(1), t.GetTabValue(-1), t.GetTabValue(2) });
        Assert.AreEqual(ShopRefreshTable.NoCost, t.GetRefreshCost(1), "no price list");
        Assert.AreEqual(ShopRefreshTable.NoCost, t.GetRefreshCost(-1));
        Assert.IsNull(t.GetNextRefreshTime(new DateTime(2026, 1, 1, 10, 0, 0), 1), "no time list");
    }

    [Test]
    public void TheShopOpensAtItsLevelAndSecond()
    {
        Player p = PlayerManager.GetInstance().player;
        p.level = 49;
        Assert.IsFalse(ShopRefreshTable.get_Instance().IsOpen(), "level 49 with no row: the initial level 50");
        GameUtil.SetServerTime(2000L * 1000 + 1500, 0);
        ConfigFixture.Reset();
        ShopRefreshTable t = Load("1|1|20|9:00|40#1000\n2|1|20|9:00|45#3000");
        p = PlayerManager.GetInstance().player;
        Assert.AreEqual(new[] { 45, 3000 }, new[] { ShopRefreshTable.openLevel, ShopRefreshTable.openTime }, "the last row holds");
        p.level = 45;
        Assert.IsFalse(t.IsOpen(), "before its second");
        GameUtil.SetServerTime(3000L * 1000 + 1500, 0);
        Assert.IsTrue(t.IsOpen());
    }

    [Test]
    public void ARowOfAnotherFieldCountStopsTheLoad()
    {
        ConfigFixture.Write(ShopRefreshTable.TableName, "1|4|20|9:00");
        ConfigException e = Assert.Throws<ConfigException>(delegate { ShopRefreshTable.get_Instance(); });
        StringAssert.Contains("ShopRefreshTable", e.Message);
        StringAssert.Contains("4", e.Message);
    }
}
