using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class ShopPortTests
{
    private int calls;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(GoodsSampleManager.TableName, string.Join("\n", new[]
        {
            Rows.Goods(301, F(1, "G301", 2, 7, 9, 50)),
            Rows.Goods(302, F(1, "G302", 2, 7, 9, 10)),
            Rows.Goods(303, F(1, "G303", 2, 3, 9, 10)),
        }));
        calls = 0;
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static ErlKVMessage Value(ErlTerm v) { return PortSession.Reply(ProtocolLiterals.CommonReplyKey, v); }

    private static ErlArray Items() { return A(A(S("prop"), A(N(71001), N(2)))); }

    [Test]
    public void StarSoulGoodsArePaidOnceAfterTheReply()
    {
        TextTableManager.GetInstance().SetText(ProtocolLiterals.PurchaseFailedTextId, "failed");
        StarSoulManager.GetInstance().SetState(new StarSoulState { points = 1000 });
        BuyCountPort port = PortRegistry.get_Instance().GetPort<BuyCountPort>();
        List<int> got = new List<int>();
        Action<int, int> cb = delegate(int id, int n) { got.Add(id); got.Add(n); };
        PortSession.SetField(port, "goodsId", 301);
        PortSession.SetField(port, "count", 3);
        PortSession.SetField(port, "shopKind", BuyCountPort.StarSoulShop);
        PortSession.SetField(port, "callback", cb);
        port.ReadReply(Value(S("no_money")));
        Assert.AreEqual(1000, StarSoulManager.GetInstance().GetPoints(), "nothing paid on a refusal");
        CollectionAssert.AreEqual(new[] { "failed" }, TestWorld.Lines());
        PortSession.SetField(port, "callback", cb);
        port.ReadReply(Value(Items()));
        Assert.AreEqual(850, StarSoulManager.GetInstance().GetPoints());
        PortSession.SetField(port, "callback", cb);
        port.ReadReply(Value(Items()));
        Assert.AreEqual(850, StarSoulManager.GetInstance().GetPoints(), "the kind is used once");
        CollectionAssert.AreEqual(new[] { 301, 3, 301, 3 }, got);
        Assert.AreEqual(4, StorageManager.GetInstance().GetPropCount(71001), "both replies' props are held");
        port.ReadReply(PortSession.Reply());
        Assert.AreEqual(2, TestWorld.Lines().Count, "a missing value is a failure");
    }

    // Goods 301 cost 50 contribution each.
    [Test]
    public void AGuildShopPurchaseTakesItsPriceFromTheContributionNeverBelowZero()
    {
        TextTableManager.GetInstance().SetText(ProtocolLiterals.PurchaseFailedTextId, "failed");
        string steps =
            "{request, 'BuyCountCommand', [301, 2]}.\n" +
            "{reply, [{'CommonReplyKey', {{\"prop\", {71001, 2}}}}]}.\n" +
            "{request, 'BuyCountCommand', [301, 2]}.\n" +
            "{reply, [{'CommonReplyKey', \"no_money\"}]}.\n" +
            "{request, 'BuyCountCommand', [301, 1]}.\n" +
            "{reply, [{'CommonReplyKey', {{\"prop\", {71001, 1}}}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            // The session's world is new: the guild is set inside it.
            GuildManager.GetInstance().guild = new Guild { contribution = 120 };
            GuildShopBuyPort port = PortRegistry.get_Instance().GetPort<GuildShopBuyPort>();
            int bought = 0;
            port.Access(301, 2, delegate(int id, int n) { bought += n; });
            Assert.IsTrue(net.PumpUntil(delegate { return bought == 2; }), "first reply");
            Assert.AreEqual(20, GuildManager.GetInstance().guild.contribution, "two at 50 from 120");
            Assert.AreEqual(2, StorageManager.GetInstance().GetPropCount(71001));
            port.Access(301, 2, delegate(int id, int n) { bought += n; });
            Assert.IsTrue(net.PumpUntil(delegate { return TestWorld.Lines().Count == 1; }), "the refusal is told");
            Assert.AreEqual(20, GuildManager.GetInstance().guild.contribution, "a refused purchase takes nothing");
            // The contribution fell while the purchase was on its way.
            port.Access(301, 1, delegate(int id, int n) { bought += n; });
            Assert.IsTrue(net.PumpUntil(delegate { return bought == 3; }), "third reply");
            Assert.AreEqual(0, GuildManager.GetInstance().guild.contribution, "50 from 20 stops at zero");
        });
    }

    [Test]
    public void ShopListKeepsItsCallbackUntilSuccess()
    {
        ShopListPort port = PortRegistry.get_Instance().GetPort<ShopListPort>();
        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
        port.ReadReply(Value(new ErlAtom("busy")));
        Assert.AreEqual(0, calls);
        ErlKVMessage ok = PortSession.Status(ProtocolLiterals.SuccessStatus);
        ok.Put(ProtocolLiterals.ListKey, A(A(new ErlInt(303), N(4)), A(new ErlInt(301), N(2))));
        port.ReadReply(ok);
        port.ReadReply(ok);
        Assert.AreEqual(1, calls);
        ShopManager shops = ShopManager.GetInstance();
        Assert.AreEqual(4, shops.GetKind3Goods().FindBySid(303).boughtCount, "the plain shops take their bought counts");
        Assert.AreEqual(0, shops.GetKind7Goods().FindBySid(301).boughtCount, "the rotating shop is not touched");
    }

    [TestCase(2, 5, 1)]
    [TestCase(0, 5, 0)]
    [TestCase(0, 0, 1)]
    [TestCase(1, 0, 1)]
    public void RefreshCountsPaidRefreshesAndTheThirdShopAlways(int shop, int tokens, int counted)
    {
        RefreshShopPort port = PortRegistry.get_Instance().GetPort<RefreshShopPort>();
        PortSession.SetField(port, "mode", RefreshShopPort.RefreshMode);
        PortSession.SetField(port, "shopIndex", shop);
        PortSession.SetField(port, "tokensHeld", tokens);
        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
        port.ReadReply(Value(L(new ErlInt(301))));
        Assert.AreEqual(counted, PlayerManager.GetInstance().player.shopRefreshCounts[shop]);
        Assert.AreEqual(new[] { 301 }, ShopManager.GetInstance().GetKind7View(shop).ConvertAll(g => g.sid).ToArray());
        Assert.Throws<ReplyFormatException>(delegate { port.ReadReply(Value(S("x"))); });
        Assert.AreEqual(counted, PlayerManager.GetInstance().player.shopRefreshCounts[shop]);
        PortSession.SetField(port, "mode", RefreshShopPort.CountMode);
        port.ReadReply(Value(N(7)));
        port.ReadReply(Value(S("8")));
        Assert.AreEqual(7, PlayerManager.GetInstance().player.shopRefreshCounts[shop]);
        Assert.AreEqual(3, calls);
    }

    // The level shop's places open with the level: four from level 1,
    // eight from 15, all twelve from 30.
    [TestCase(14, 4)]
    [TestCase(15, 8)]
    [TestCase(30, 9)]
    public void TheLevelShopCountsTheGoodsInThePlacesTheLevelOpens(int level, int buyable)
    {
        ErlTerm[] ids = new ErlTerm[9];
        for (int i = 0; i < ids.Length; i++) ids[i] = N(301);
        PortRegistry.get_Instance().GetPort<LevelShopPort>().ReadReply(Value(A(L(ids), L(), N(1), N(0))));
        Assert.AreEqual(buyable, StorageManager.GetInstance().CountBuyableGoods(ShopManager.LevelShopKind, level));
        Assert.IsTrue(StoreWindow.CanRefreshFree(), "the next renewal costs nothing");
    }

    private static IEnumerable<TestCaseData> BadLevelShopReplies()
    {
        yield return new TestCaseData(A(L(N(301)), L(), N(1))).SetName("TheLevelShopKeepsItsListOnAShortReply");
        yield return new TestCaseData(A(N(5), L(), N(1), N(0))).SetName("TheLevelShopKeepsItsListWhenTheGoodsAreNoList");
        yield return new TestCaseData(A(L(N(301)), L(A(N(301))), N(1), N(0))).SetName("TheLevelShopKeepsItsListOnAHalfBuyRecord");
        yield return new TestCaseData(A(L(N(301)), L(), N(1), L())).SetName("TheLevelShopKeepsItsListWhenThePriceIsNoNumber");
        yield return new TestCaseData(A(L(N(301)), L(), N(1), new ErlInt(-5))).SetName("TheLevelShopKeepsItsListOnANegativePrice");
    }

    // A reply that cannot be read is refused whole: the goods, their bought
    // counts and the renewal state that came before stay.
    [TestCaseSource(nameof(BadLevelShopReplies))]
    public void ABadLevelShopReplyChangesNothing(ErlArray bad)
    {
        LevelShopPort port = PortRegistry.get_Instance().GetPort<LevelShopPort>();
        port.ReadReply(Value(A(L(N(301), N(302)), L(A(N(302), N(4))), N(2), N(20))));
        Assert.Throws<ReplyFormatException>(delegate { port.ReadReply(Value(bad)); });
        ShopManager shops = ShopManager.GetInstance();
        CollectionAssert.AreEqual(new[] { 301, 302 }, shops.GetKind2Goods().ConvertAll(g => g.sid));
        Assert.AreEqual(4, shops.GetKind2Goods()[1].boughtCount);
        Assert.AreEqual(new[] { 2, 20 }, new[] { shops.levelShopRefreshCount, shops.levelShopRefreshCost });
        Assert.IsFalse(StoreWindow.CanRefreshFree(), "a renewal priced 20 is not free");
    }

    [Test]
    public void InfoSellAndResolve()
    {
        RefreshShopInfoPort info = PortRegistry.get_Instance().GetPort<RefreshShopInfoPort>();
        PortSession.SetField(info, "shopIndex", 1);
        PortSession.SetField(info, "callback", (Action)delegate { calls++; });
        info.ReadReply(Value(A(S("4"), S("5"), L(new ErlInt(302)))));
        ShopManager shops = ShopManager.GetInstance();
        Assert.AreEqual(new[] { 4, 5, 302 }, new[] { GamePrefs.GetInt(ShopManager.Kind7Key(PrefsKeys.ShopOfferKeyA, 1), 0),
            GamePrefs.GetInt(ShopManager.Kind7Key(PrefsKeys.ShopOfferKeyB, 1), 0), shops.GetKind7View(1)[0].sid });
        info.ReadReply(PortSession.Reply());
        Assert.AreEqual(2, calls, "called back even without a value");
        Assert.Throws<ArgumentException>(delegate { info.Access(null, 3); });

        ItemSellPort sell = PortRegistry.get_Instance().GetPort<ItemSellPort>();
        int amount = 0;
        PortSession.SetField(sell, "callback", (Action<int>)delegate(int a) { amount = a; });
        sell.ReadReply(Value(S("120")));
        Assert.AreEqual(120, amount);
        sell.ReadReply(Value(S("cannot sell")));
        sell.ReadReply(Value(S("99")));
        Assert.AreEqual(120, amount, "a refusal drops the callback");

        ItemResolvePort resolve = PortRegistry.get_Instance().GetPort<ItemResolvePort>();
        PortSession.SetField(resolve, "callback", (Action)delegate { calls++; });
        resolve.ReadReply(Value(A()));
        resolve.ReadReply(Value(new ErlAtom("locked")));
        CollectionAssert.AreEqual(new[] { "cannot sell", "locked" }, PortSession.Windows());
        Assert.AreEqual(3, calls);
    }

    [Test]
    public void BuyAndRefreshShopPurchaseOverTheServer()
    {
        string steps =
            "{request, 'BuyCountCommand', [301, 2]}.\n" +
            "{reply, [{'CommonReplyKey', {{\"prop\", {71001, 2}}}}]}.\n" +
            "{request, 'RefreshShopBuyCommand', [{'$lit', 'RefreshShopName2'}, 1, 302]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            int bought = 0;
            PortRegistry.get_Instance().GetPort<BuyCountPort>().Access(301, 2, delegate(int id, int n) { bought = n; });
            Assert.IsTrue(net.PumpUntil(delegate { return bought == 2; }), "buy reply");
            Assert.AreEqual(2, StorageManager.GetInstance().GetPropCount(71001), "the bought prop is held at once");
            int refreshed = 0;
            PortRegistry.get_Instance().GetPort<RefreshShopBuyPort>().Access(302, delegate(int id, int n) { refreshed = id; }, 2);
            Assert.IsTrue(net.PumpUntil(delegate { return refreshed == 302; }), "refresh shop reply");
        });
    }
}
