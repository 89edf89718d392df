using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

// Notices the server defines, sent through the notice update and installing
// their draw and award rows, and a pull on the installed draw.
[TestFixture]
public class ServerNoticePortTests
{
    private const int Now = 1700000000;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.CopyGenerated(TextTableManager.TableName);
        Write(new[] { CardRow(101, 1, F(5, 3)) }, new[] { EquipRow(2001, 1, null, null, null) }, null, null);
        ConfigFixture.Write(PropSampleManager.TableName, Rows.Make(71001, 12, F(1, "Potion", 2, 7)));
        ConfigFixture.Write(LuckyDrawSampleManager.TableName, LuckyDrawTests.DrawRow(1, "1*1*1*0*2*10"));
        NoticeManagerTests.Clock(Now);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private const string Item = "{'$atom', 'AwardItemName'}", Money = "{'$atom', 'AwardMoneyName'}";

    private const string DrawRecord =
        "[{content, \"300\"}, {x, 0}, {draw, {\"card#1,101,0\", \"1*1*1*0*1*50#2*10*1*0*1*450\", \"Spring draw\"}}, " +
        "{numbered, [{1, [{" + Item + ", 71001, 2}]}, {2, [{" + Item + ", 71001, 5}]}]}, " +
        "{thresholds, [{{0, 10}, [{" + Money + ", 3}]}, {{0, 1}, [{" + Money + ", 1}]}]}, {kind, \"plain\"}, {options, [{\"other\", 1}, {\"vip\", 4}]}]";

    private const string AwardRowsRecord =
        "[{a, 0}, {b, 0}, {c, 0}, {numbered, [{4, [{" + Item + ", 71001, 1}]}]}, {thresholds, [{5, [{" + Money + ", 1}]}, {1, [{" + Money + ", 3}]}]}]";

    [Test]
    public void ServerNoticesInstallTheirRowsAndTheirDrawIsPulled()
    {
        string steps =
            "{request, 'NoticeUpdateCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {{1, {60, 0, 0, {{'$lit', 'ServerNoticeLuckyDraw'}, " + DrawRecord + "}}, {0, 5, {1, 2}}}, " +
                "{2, {70, 0, {{'$lit', 'ServerNoticeAwardRows'}, " + AwardRowsRecord + "}}, {0, 5, {1, 2}}}}}]}.\n" +
            "{request, 'LuckyDrawListCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {{300, 1, [{1, 2}], 0}}}]}.\n" +
            "{request, 'LuckyDrawCommand', [1, 1, 300, 60]}.\n" +
            "{reply, [{'CommonReplyKey', {{award, [{" + Money + ", 50}]}}}, {'IdKey', 300}, {'LuckyDrawCountKey', " + (Now + 600) + "}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            bool updated = false;
            PortRegistry.get_Instance().GetPort<NoticeUpdatePort>().Access(delegate { updated = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return updated; }), "notice update reply");
            NoticeManager notices = NoticeManager.GetInstance();
            Assert.IsInstanceOf<LuckyDrawNotice>(notices.FindNotice(60));
            Assert.IsInstanceOf<AwardRowsNotice>(notices.FindNotice(70));
            LuckyDrawSample s = LuckyDrawSampleManager.GetInstance().GetSample(300);
            Assert.AreEqual(new object[] { "Spring draw", 60, 4, 450 }, new object[] { s.text3, s.NoticeId, notices.FindNotice(60).GetSample().minVipLevel, s.packages[1].values[0] });
            FunctionOpenManager rows = FunctionOpenManager.GetInstance();
            Assert.AreEqual("60:1,60:10,70:1,70:5", string.Join(",", rows.tierEntries.ConvertAll(r => r.activityId + ":" + r.tierValue).ToArray()), "both notices' threshold rows");
            Assert.AreEqual("60:1,60:2,70:4", string.Join(",", rows.claimEntries.ConvertAll(r => r.activityId + ":" + r.claimValueA).ToArray()), "both notices' numbered rows");

            bool listed = false;
            PortRegistry.get_Instance().GetPort<LuckyDrawListPort>().Access(delegate { listed = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return listed; }), "draw list reply");
            LuckyDraw draw = LuckyDrawManager.GetInstance().GetDrawBySid(300);
            Assert.AreEqual(new[] { 1, 2 }, new[] { draw.freePulls, draw.options[0].boughtPulls }, "the installed draw takes its state");

            PlayerManager.GetInstance().player.currency1 = 0;
            LuckyDrawResults results = null;
            PortRegistry.get_Instance().GetPort<LuckyDrawPort>().Access(1, 1, 300, 60, draw, delegate(LuckyDrawResults r) { results = r; });
            Assert.IsTrue(net.PumpUntil(delegate { return results != null; }), "pull reply");
            Assert.AreEqual(new object[] { 1, 50, 50L, Now + 600 }, new object[] { results.GetShowList().Count, results.GetShowList()[0].count,
                PlayerManager.GetInstance().player.currency1, draw.nextFreeTime });
        });
    }
    private const string Gem = "{'$atom', 'AwardGemName'}";

    private static string GoodsRecord(int id, int sid) { return "{" + id + ", 0, 1, 0, 3, " + sid + ", 2, 1, 0, 40, 0, 0, 0, 0, 0, 0, 0, 0}"; }

    // The update's exchange notice keeps its offers, which its state reply
    // then counts; link notices offer their goods, as a shop's or as a
    // goods group of their own.
    [Test]
    public void TheNoticeUpdateHandsItsGoodsAndOffersToTheNotices()
    {
        ConfigFixture.Write(GoodsSampleManager.TableName, Rows.Goods(9000, F(1, "old", 4, 3, 5, 71001, 9, 1)));
        string offer = "{\"3\", [{" + Gem + ", 20, 0}], \"list\", {{" + Item + ", 71001, 4}}}";
        string exchange = "[{a, 0}, {text, \"Trade\"}, {b, 0}, {c, 0}, {offers, [" + offer + ", " + offer + "]}]";
        string link = "[{a, 0}, {data, {\"Goods\", [" + GoodsRecord(9001, 71001) + "], \"Come and buy\"}}]";
        string group = "[{a, 0}, {data, {\"Group\", [" + GoodsRecord(9002, 71001) + "]}}]";
        string steps =
            "{request, 'NoticeUpdateCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {{1, {90, 0, 0, {{'$lit', 'NoticeFirstKind4'}, " + exchange + "}}, {0, 5, {1, 2}}}, " +
                "{2, {80, 0, {{'$lit', 'ServerNoticeLink'}, " + link + "}}, {0, 5, {1, 2}}}, " +
                "{1, {81, 0, 0, {{'$lit', 'ServerNoticeLink'}, " + group + "}}, {0, 5, {1, 2}}}}}]}.\n" +
            "{expect_exact, 'NoticeDataCommand', [{'NoticeIdKey', \"90\"}]}.\n" +
            "{reply, [{'CommonReplyKey', {{90, 9, [[], [[{v, 0}], [{{e, 2}, 3}]]]}}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            bool updated = false, stated = false;
            PortRegistry.get_Instance().GetPort<NoticeUpdatePort>().Access(delegate { updated = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return updated; }), "notice update reply");
            NoticeManager notices = NoticeManager.GetInstance();
            ServerNotice trade = (ServerNotice)notices.FindNotice(90);
            Assert.AreEqual(new[] { 1, 2 }, trade.exchangeOffers.ConvertAll(x => x.sid).ToArray(), "the offers of field 4");

            LinkServerNotice shop = (LinkServerNotice)notices.FindNotice(80);
            Assert.AreEqual(new object[] { "Goods", "Come and buy" }, new object[] { shop.GetSample().text3, shop.body });
            Assert.AreEqual("Potion", GoodsSampleManager.GetInstance().GetSample(9001).name);
            Assert.Contains(9001, ShopManager.GetInstance().GetGoods(1).ConvertAll(g => g.sid), "the link's goods are on sale");
            LinkServerNotice grouped = (LinkServerNotice)notices.FindNotice(81);
            Assert.AreEqual(new[] { 9002 }, ((GoodsGroupsContent)grouped.ownSample.content).groups[0].ids, "the goods group of its own");

            PortRegistry.get_Instance().GetPort<NoticeDataPort>().Access(90, delegate { stated = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return stated; }), "notice state reply");
            List<ServerNoticeExchange> entries = trade.GetExchangeEntries();
            Assert.AreEqual(new object[] { 0, 3 }, new object[] { entries[0].count, entries[1].count }, "offer 2 counted by the state");
            Assert.AreSame(trade.exchangeOffers[1], entries[1].GetSample(), "the counted offer reads the notice's offer");
        });
    }
}
