using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class ShopManagerTests
{
    private const int Now = 1700000000;

    // id|name|shop|icon|goods type|prop|count|cost type|n8|price|limit|n11|start|end|n14|mark|sort value,...
    private static string Row(int sid, int shop, int limit, int prop, string sort)
    {
        return sid + "|G" + sid + "|" + shop + "|0|3|" + prop + "|1|1|0|10|" + limit + "|0|0|0|0|0|" + sort;
    }

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(GoodsSampleManager.TableName, string.Join("\n", new[]
        {
            Row(31, 3, 5, 71001, "1"), Row(32, 3, 0, 71001, "2"),
            Row(71, 7, 0, 71001, "5"), Row(72, 7, 0, 71001, "3"), Row(73, 7, 0, 71001, "5"), Row(74, 7, 0, 71001, "1"),
            Row(91, 9, 1, 72001, "1"), Row(92, 9, 1, 71001, "1"),
            Row(181, 18, 0, 71001, "1"), Row(182, 18, 0, 71001, "2"),
            Row(11, 1, 0, 71001, "1"),
            Row(101, 10, 1, 71001, "1"),
        }));
        GameUtil.SetServerTime((long)Now * 1000 + 1500, 0);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static ShopManager Shops { get { return ShopManager.GetInstance(); } }

    private static int[] Sids(List<Goods> list) { return list.ConvertAll(g => g.sid).ToArray(); }

    [Test]
    public void TheActivityShopListsItsGoodsBySortOrderThenId()
    {
        ConfigFixture.Write(GoodsSampleManager.TableName, string.Join("\n", new[]
        {
            Row(181, 18, 0, 71001, "3"), Row(182, 18, 0, 71001, "1"), Row(184, 18, 0, 71001, "2"), Row(183, 18, 0, 71001, "2"),
        }));
        Assert.AreEqual(new[] { 182, 183, 184, 181 }, Sids(Shops.GetActivityShopGoods()));
        Assert.AreNotSame(Shops.GetActivityShopGoods(), Shops.GetActivityShopGoods(), "every call rebuilds the list");
    }

    [TestCase(5, false)]
    [TestCase(4, true)]
    public void SoldOutLimitedGoodsLeaveTheViewAndUnlimitedOnesStay(int bought, bool shown)
    {
        Shops.UpdateAllBoughtCounts(A(A(N(31), N(bought)), A(N(32), N(99))));
        List<Goods> view = Shops.GetKind3View();
        Assert.AreEqual(shown, view.Exists(g => g.sid == 31), "limit 5, bought " + bought);
        Assert.IsTrue(view.Exists(g => g.sid == 32), "limit 0 is always shown");
        Assert.AreNotSame(view, Shops.GetKind3View(), "every view is a fresh list");
    }

    [Test]
    public void TheExpeditionShopHidesOnlyItsOwnSoldOutProps()
    {
        Shops.UpdateAllBoughtCounts(A(A(N(91), N(1)), A(N(92), N(1))));
        Assert.AreEqual(new[] { 92 }, Sids(Shops.GetKind9View()), "a prop outside the fixed set is shown sold out");
    }

    [Test]
    public void BoughtCountsFromOneReplyForEveryPlainShop()
    {
        Shops.UpdateAllBoughtCounts(A());
        Assert.AreEqual(new[] { 181, 182 }, Sids(Shops.GetKind18Goods().items), "an empty reply removes nothing");
        Shops.UpdateAllBoughtCounts(null);
        Assert.AreEqual(2, Shops.GetKind18Goods().items.Count, "no reply is an empty one");

        // Kind 1 reads triples: the second element, or the third when it is 0.
        Shops.UpdateAllBoughtCounts(A(A(N(181), N(2)), A(N(11), N(0), N(6)), A(N(101), N(1))));
        Assert.AreEqual(new[] { 181 }, Sids(Shops.GetKind18Goods().items), "one pair drops the other activity goods");
        Assert.AreEqual(2, Shops.GetKind18Goods().items[0].boughtCount);
        Assert.AreEqual(6, Shops.GetKind1Goods().FindBySid(11).boughtCount);
        Assert.AreEqual(new[] { 101 }, Sids(Shops.GetKind10Goods().view), "kind 10 shows every goods, sold out too");
        Shops.GetKind1Goods().AddBoughtCounts(A(A(N(11), N(3))));
        Assert.AreEqual(9, Shops.GetKind1Goods().FindBySid(11).boughtCount, "the snapshot adds");
    }

    [Test]
    public void TheRotatingShopSortsStablyAndOffersPerTab()
    {
        Assert.AreEqual(new[] { 74, 72, 71, 73 }, Sids(Shops.GetKind7Goods().items), "equal sort values keep the table order");
        Shops.UpdateKind7Offer(A(A(N(71), N(1)), A(N(72), N(0))), 1);
        Shops.UpdateKind7Offer(A(A(N(73), N(2)), A(N(999), N(1))), 2);
        Assert.AreEqual(new[] { 72, 71 }, Sids(Shops.GetKind7View(1)), "tab 2's offer leaves tab 1 alone");
        Assert.AreEqual(new[] { 73 }, Sids(Shops.GetKind7View(2)));
        Assert.AreEqual(2, Shops.GetKind7Goods().FindBySid(73).boughtCount);
        Shops.UpdateKind7Offer(null, 1);
        Assert.IsEmpty(Shops.GetKind7View(1), "no entries only takes the tab's goods off");
        Assert.AreEqual(new[] { 73 }, Sids(Shops.GetKind7View(2)));
        // The refresh reply lists bare ids.
        Shops.SetGoods(L(N(74)), 1);
        Assert.AreEqual(new[] { 74 }, Sids(Shops.GetKind7View(1)));
    }

    [Test]
    public void RememberedOfferValuesAreWrittenOnlyWhenTheyChange()
    {
        PlayerManager.GetInstance().player.uid = "p7";
        CountingPrefs prefs = new CountingPrefs();
        GamePrefs.Store = prefs;
        Shops.RememberKind7ValueA(0, 0);
        Shops.RememberKind7ValueA(0, 0);
        Assert.AreEqual(2, prefs.writes, "a stored 0 counts as none");
        Shops.RememberKind7ValueA(8, 0);
        Shops.RememberKind7ValueA(8, 0);
        Assert.AreEqual(3, prefs.writes, "the same value is not written again");
        Shops.RememberKind7ValueB(8, 2);
        Assert.AreEqual(8, prefs.GetInt("p7" + PrefsKeys.ShopOfferKeyA, 0), "tab 0 has no suffix");
        Assert.AreEqual(8, prefs.GetInt("p7" + PrefsKeys.ShopOfferKeyB + "2", 0));
        Assert.AreEqual(4, prefs.saves, "every write is saved");
    }

    [Test]
    public void OnlyTheManagersKindsAreBuiltAndOnlyTheGeneralShopTakesAnnouncedGoods()
    {
        Shops.InitKind(4);
        Assert.IsNull(Shops.GetGoods(4));
        Assert.AreEqual(new[] { 11 }, Sids(Shops.GetKind1Goods().items));
        Shops.AddNewGoods(3, 32);
        Shops.AddNewGoods(1, 92);
        Shops.AddNewGoods(1, 92);
        Assert.AreEqual(new[] { 11, 92 }, Sids(Shops.GetKind1Goods().items), "announced twice, listed once");
        Assert.AreEqual(new[] { 31, 32 }, Sids(Shops.GetKind3Goods().items));
    }

    private class CountingPrefs : IPrefStore
    {
        private readonly Dictionary<string, int> ints = new Dictionary<string, int>();
        public int writes;
        public int saves;
        public string GetString(string key) { return ""; }
        public void SetString(string key, string value) { }
        public int GetInt(string key, int defaultValue) { int v; return ints.TryGetValue(key, out v) ? v : defaultValue; }
        public void SetInt(string key, int value) { writes++; ints[key] = value; }
        public void DeleteKey(string key) { ints.Remove(key); }
        public void Save() { saves++; }
    }
}
