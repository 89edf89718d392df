using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class GoodsTests
{
    private const int Now = 1700000000;

    private static string Row(int sid, int limit, int mode, string spec, int start, int end, int type, int item)
    {
        // id|name|shop|icon|goods type|item|count|cost type|n8|price|limit|n11|start|end|n14|shown price|text
        return sid + "|G" + sid + "|" + mode + "|0|" + type + "|" + item + "|0|0|0|0|" + limit + "|0|" + start + "|" + end + "|0|0|" + spec;
    }

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.CopyGenerated(VipSampleManager.TableName);
        ConfigFixture.CopyGenerated(PropSampleManager.TableName);
        ConfigFixture.Write(GoodsSampleManager.TableName, string.Join("\n", new[]
        {
            Row(1, 0, 1, "9,3,1", 0, 0, 3, 71001),
            Row(2, 0, 1, "9,3", 0, 0, 4, 2001),
            Row(3, 10, 0, "2", Now + 100, Now + 200, 3, 71001),
            Row(76005, 5, 0, "1", 0, Now - 5, 3, 71001),
        }));
        GameUtil.SetServerTime((long)Now * 1000 + 1000, 0);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void ExtraLimitNeedsExactlyThreeParts()
    {
        Goods three = new Goods(1) { boughtCount = 1 };
        Assert.IsTrue(three.HasExtraLimit());
        Assert.AreEqual(2, three.GetRemainingBuyCount());
        Assert.AreEqual(9, three.GetSortOrder());
        Goods two = new Goods(2) { boughtCount = 1 };
        Assert.IsFalse(two.HasExtraLimit());
        Assert.AreEqual(-1, two.GetRemainingBuyCount());
        Assert.AreEqual("", two.GetRemainingText());
    }

    [TestCase(10, false, 0)]
    [TestCase(12, true, -2)]
    [TestCase(3, true, 7)]
    public void OnlyAnExactZeroIsSoldOut(int bought, bool onSale, int remaining)
    {
        Goods g = new Goods(3) { boughtCount = bought };
        Assert.AreEqual(remaining, g.GetRemainingBuyCount());
        Assert.AreEqual(onSale, g.IsOnSale());
    }

    [TestCase(0)]
    [TestCase(3)]
    public void TheVipBonusGoesToOneGoodsOnly(int vip)
    {
        PlayerManager.GetInstance().player.vipLevel = vip;
        int bonus = vip == 0 ? 0 : VipManager.GetInstance().GetVipSample(vip).GetPrivilege(7);
        Assert.AreEqual(5 + bonus, new Goods(76005).GetBuyLimit());
        Assert.AreEqual(10, new Goods(3).GetBuyLimit());
    }

    [Test]
    public void SaleWindowAndTexts()
    {
        TextTableManager.GetInstance().SetText(Goods.StartsTextKey, " opens");
        TextTableManager.GetInstance().SetText(Goods.RemainingTextKey, "%1 left");
        Goods later = new Goods(3);
        Assert.IsTrue(later.IsOnSale(), "a sale that has not begun counts as on sale");
        Assert.AreEqual(TimeKit.FormatDate(Now + 100, Goods.DateFormat) + " opens", later.GetSaleTimeText());
        Assert.AreEqual("10 left" + Goods.LimitSeparator + later.GetSaleTimeText(), later.GetLimitText());
        Assert.IsTrue(new Goods(1).IsOnSale(), "no end");
        Assert.AreEqual("", new Goods(1).GetSaleTimeText());
        Assert.IsTrue(new Goods(76005).IsOnSale(), "start 0 with a past end is on sale");
        Assert.AreEqual("", new Goods(76005).GetSaleTimeText());
        Assert.AreEqual("2023-11-15 06:13", TimeKit.FormatDate(Now, Goods.DateFormat), "UTC+8 calendar fields");
    }

    [Test]
    public void ShopListsReadByteAndIntegerIdsAndKeepOnlyGoodsOnSale()
    {
        ShopManager shop = ShopManager.GetInstance();
        shop.ApplyGoodsIds(2, A(N(3), new ErlInt(76005), N(1), new ErlInt(2), S("junk")));
        List<Goods> list = shop.GetGoods(2);
        Assert.AreEqual(new[] { 76005, 3, 1, 2 }, list.ConvertAll(g => g.sid).ToArray(), "sorted by sort order, ties in server order");
        shop.ApplyBuyRecords(2, 2, A(A(S("3"), S("10")), A(S("1"), S("1"))));
        Goods three = list.Find(g => g.sid == 3);
        Assert.AreEqual(new[] { 10, 1, 2 }, new[] { three.boughtCount, three.hasBuyRecord, three.recordKey });
        Assert.IsFalse(three.IsOnSale());
        shop.ApplyBuyRecords(2, 2, A());
        Assert.AreEqual(0, three.hasBuyRecord, "a new list clears the marks of its key");
        shop.AddGoods(3, 1);
        Assert.IsEmpty(shop.GetGoods(3), "only the general shop takes announced goods");
        shop.AddGoods(1, 1);
        Assert.AreEqual(new[] { 1, 2 }, shop.GetGoods(1).ConvertAll(g => g.sid).ToArray(), "the general shop's table goods, the announced one listed once");
    }

    [Test]
    public void PropGoodsKinds()
    {
        Assert.IsFalse(new Goods(2).IsSpecialPropGoods(), "equipment goods");
        PropSample p = PropSampleManager.GetInstance().GetSample(71001);
        Assert.AreEqual(p.propType == 7, new Goods(1).IsExchangePropGoods());
        Assert.AreEqual(p.propType >= 7 && p.propType <= 9, new Goods(1).IsSpecialPropGoods());
    }
}
