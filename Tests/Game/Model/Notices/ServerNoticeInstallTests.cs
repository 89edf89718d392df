using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

// Server notices that install rows: daily packs, lucky draws, award rows,
// goods and exchange offers.
[TestFixture]
public class ServerNoticeInstallTests
{
    // 2023-11-14 22:13:20 UTC, 06:13:20 at UTC+8.
    private const int Now = 1700000000;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.CopyGenerated(TextTableManager.TableName);
        ConfigFixture.Write(WeekdayRewardTable.TableName, "1|0|0|0");
        ConfigFixture.Write(TimedSwitchManager.TableName, "6|1|0|0|x");
        ConfigFixture.Write(DailyPackSampleManager.TableName, "1|10|1,2,3,4,5,6,7\n2|30|1");
        Write(new[] { CardRow(101, 1, F(5, 3)) }, new[] { EquipRow(2001, 1, null, null, null) }, null, null);
        ConfigFixture.Write(PropSampleManager.TableName, Rows.Make(71001, 12, F(1, "Potion", 2, 7)));
        ConfigFixture.Write(AwardTextSampleManager.TableName, "5|item,71001,3#money,0,9");
        NoticeManagerTests.Clock(Now);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static ErlArray P(string key, ErlTerm value) { return A(new ErlAtom(key), value); }
    private static ErlTerm At(string a) { return new ErlAtom(a); }

    private static DailyPackNotice TablePack(string window = "5,1,1")
    {
        ConfigFixture.Write(NoticeSampleManager.TableName, NoticeManagerTests.Row(31, window, 0, 1, 31, "5#0#1,2"));
        return new DailyPackNotice(31);
    }

    [Test]
    public void ADailyPackCountsItsDaysFromTheDayOfTheChoice()
    {
        DailyPackNotice n = TablePack();
        Assert.IsTrue(n.usesTable);
        Assert.IsFalse(n.IsOpen(), "its row window lies in the past");
        PlayerManager.GetInstance().player.level = 20;
        int dayStart = (int)TimeKit.DayStart(Now);
        n.SetChosenPack(1, dayStart - 2 * 86400 + 100, new List<int> { 1, 2 });
        Assert.IsTrue(n.IsOpen(), "a chosen pack keeps the notice open");
        Assert.AreEqual(new object[] { 3, 1 }, new object[] { n.DayIndex(), n.CountClaimableEntries() }, "day 3, days 1 and 2 claimed");
        NoticeManagerTests.Clock(Now + 86400);
        Assert.AreEqual(2, n.CountClaimableEntries(), "on day 4 days 3 and 4");
        DailyPackDay[] open = n.GetOpenEntries();
        Assert.AreEqual("3+,4+,5-,6-,7-", string.Join(",", System.Array.ConvertAll(open, e => e.day + (e.reached ? "+" : "-"))));

        n.SetChosenPack(2, dayStart + 86400 - 60, new List<int>());
        NowAt(dayStart + 86400 - 30);
        Assert.AreEqual(1, n.DayIndex(), "the day of a choice at 23:59");
        NowAt(dayStart + 86400 + 30);
        Assert.AreEqual(2, n.DayIndex(), "a minute later it is day 2");
        n.AddClaimedDay(1);
        Assert.IsTrue(n.IsAllClaimed());
        Assert.IsFalse(n.IsOpen(), "the last claim drops the pack and the window decides again");
        Assert.IsNull(n.chosenPack);

        ConfigFixture.Write(TimedSwitchManager.TableName, "6|0|0|0|x");
        typeof(TimedSwitchManager).GetField("instance", System.Reflection.BindingFlags.Static | System.Reflection.BindingFlags.NonPublic).SetValue(null, null);
        n.SetChosenPack(1, Now, new List<int>());
        Assert.IsFalse(n.IsOpen(), "switch 6 closed closes the notice even with a chosen pack");
    }

    private static void NowAt(int t) { GameUtil.SetServerTime((long)t * 1000, GameUtil.serverBaseTime); }

    [Test]
    public void ADailyPackFromTheServerReadsItsPacks()
    {
        DailyPackNotice n = (DailyPackNotice)ServerNotice.CreateByKind(ProtocolLiterals.ServerNoticeDailyPack, 77);
        Assert.IsFalse(n.usesTable);
        n.ReadServerData(L(A(N(8), N(30), L(N(1), N(2))), A(N(9), N(20), L(N(1)))));
        DailyPackContent c = (DailyPackContent)n.GetSample().content;
        Assert.AreEqual(new object[] { 31, 20, 2, 2 }, new object[] { n.GetSample().noticeType, c.minLevel, n.GetPacks().Length, n.FindPack(8).entries.Length });
        c.minLevel = 4;
        c.ReadServer(L());
        Assert.AreEqual(new object[] { 0, 4 }, new object[] { c.GetPacks().Length, c.minLevel }, "no packs leave the level");
        Assert.Throws<ReplyFormatException>(() => n.ReadServerData(L(A(N(8), N(30)))));
    }

    [Test]
    public void ProgressEventsTakeTheirWindowAndRecords()
    {
        ConfigFixture.Write(KeyedRecordListManager.TableName, "7|5|0|0|0," + (Now - 100) + ",200|");
        ConfigFixture.Write(NoticeSampleManager.TableName, NoticeManagerTests.Row(15, "1,0", 7, 1, 15, "7") + "\n" + NoticeManagerTests.Row(40, "1,0", 7, 1, 40, "7"));
        ProgressEventNotice n = (ProgressEventNotice)NoticeManager.GetInstance().CreateNotice(15);
        Assert.IsTrue(n.IsOpen());
        Assert.AreEqual("", n.GetStateText(), "no record");
        Assert.IsTrue(n.IsReady(), "without a record the window decides");
        ProgressEventManager m = ProgressEventManager.GetInstance();
        bool called = false;
        m.ReadRecords(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(A(N(7), N(0), N(1), N(0), N(10), L(A(N(1), N(50)), A(N(2), N(60))), N(3)), A(N(7), N(0), N(1), N(0), N(0), L(), N(0)))),
            () => called = true);
        Assert.IsTrue(called);
        ProgressEventRecord r = m.FindRecord(n);
        Assert.AreEqual(new object[] { 10, 3, new[] { 50, 60 } }, new object[] { r.progress, r.valueG, r.queue.ToArray() });
        m.AddProgress(n, 5, true);
        Assert.AreEqual(new object[] { 15, 1, new[] { 60 }, 5 }, new object[] { r.progress, r.count, r.queue.ToArray(), m.records[1].progress }, "an empty queue still takes the amount");
        Assert.AreEqual(TextTableManager.GetInstance().GetText(ModelTexts.EventRunningTextId), n.GetStateText());
        m.SetDone(n, true);
        Assert.IsFalse(n.IsReady());
        m.ReadRecords(PortSession.Reply(ProtocolLiterals.CommonReplyKey, S("busy")), null);
        Assert.AreEqual(2, m.records.Count, "a reply that is no list keeps the records");
        m.ReadRecords(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(A(N(7)))), null);
        Assert.AreEqual(2, m.records.Count, "a short record keeps the records");

        Assert.IsInstanceOf<OpenEndedNotice>(NoticeManager.GetInstance().CreateNotice(40));
    }

    [TestCase(1700006400 - 28800 + 86400, "On 11-15")]
    [TestCase(1700006400 - 28800 + 86400 + 1, "From 11-14 to 11-15")]
    public void AnEventEndingAtMidnightShowsTheDayBefore(int end, string text)
    {
        int start = 1700006400 - 28800 + 3600;
        ConfigFixture.Write(KeyedRecordListManager.TableName, "7|5|0|0|0," + start + "," + (end - start) + "|");
        ConfigFixture.Write(NoticeSampleManager.TableName, NoticeManagerTests.Row(15, "1,0", 7, 1, 15, "7"));
        ProgressEventNotice n = new ProgressEventNotice(15);
        Assert.AreEqual(text.Replace("11-15", TimeKit.FormatDate(end - 1, "MM-dd")).Replace("11-14", TimeKit.FormatDate(start, "MM-dd")), n.GetTimeText());
    }

    [Test]
    public void BulletinContentNeedsSevenParts()
    {
        BulletinContent c = new BulletinContent();
        c.Parse("a#b#c#1#2#d");
        Assert.IsNull(c.line1);
        c.Parse("a#b#c#1#2#d#e");
        Assert.AreEqual(new object[] { "a", "c", 1, 2, "d", "e" }, new object[] { c.line1, c.line3, c.valueA, c.valueB, c.line4, c.line5 });
        Assert.IsInstanceOf<BulletinContent>(NoticeContent.Create(600));
        Assert.IsInstanceOf<DailyPackContent>(NoticeContent.Create(31));
    }

    private static ErlList Awards(int money) { return L(A(At(ProtocolLiterals.AwardMoneyName), N(money))); }
    private static ErlList AwardTexts(int sid, int n) { return L(A(At(ProtocolLiterals.AwardItemName), N(sid), N(n))); }

    private static ErlList DrawRecord(string kind, ErlTerm thresholds)
    {
        return L(P("content", S("300")), P("x", N(0)), P("draw", A(S("card#1,101,0"), S("1*1*1*0*1*50#2*10*1*0*1*450"), S("Spring draw"))),
            P("numbered", L(A(N(1), AwardTexts(71001, 2)), A(N(2), AwardTexts(71001, 5)))),
            P("thresholds", thresholds), P("kind", S(kind)), P("options", L(A(S("other"), N(1)), A(S(LuckyDrawNotice.VipOption), N(4)))));
    }

    [Test]
    public void ALuckyDrawNoticeInstallsItsDrawAndRows()
    {
        LuckyDrawNotice n = (LuckyDrawNotice)ServerNotice.CreateByKind(ProtocolLiterals.ServerNoticeLuckyDraw, 60);
        Assert.AreSame(n.GetSample(), NoticeSampleManager.GetInstance().GetSample(60));
        n.timeSpec = new ScheduleDefinition { kind = 5, values = new[] { 0, Now - 10, 1000 } };
        n.ReadServerData(DrawRecord("plain", L(A(A(N(0), N(10)), Awards(3)), A(A(N(0), N(1)), Awards(1)), A(A(N(0), N(5)), Awards(2)))));
        LuckyDrawSample s = LuckyDrawSampleManager.GetInstance().GetSample(300);
        Assert.AreEqual(new object[] { "C", "Spring draw", 2, 60, 17, 4 }, new object[] { s.priceKind, s.text3, s.packages.Length, s.NoticeId, n.GetNoticeType(), n.GetSample().minVipLevel });
        FunctionOpenManager f = FunctionOpenManager.GetInstance();
        Assert.AreEqual(new[] { 1, 5, 10 }, f.tierEntries.ConvertAll(r => r.tierValue).ToArray());
        System.Func<int, string> Range = i => f.tierEntries[i].text;
        TextTableManager texts = TextTableManager.GetInstance();
        Assert.AreEqual(new[] { texts.GetTextWithOneArg(ModelTexts.AwardRangeTextId, "1"), texts.GetTextWithOneArg(ModelTexts.AwardRangeTextId, "2-5"), texts.GetTextWithOneArg(ModelTexts.AwardRangeTextId, "6-10") },
            new[] { Range(0), Range(1), Range(2) });
        Assert.AreEqual(new[] { 1, 2 }, f.claimEntries.ConvertAll(r => r.claimValueB).ToArray());
        Assert.AreEqual(5, f.claimEntries[1].prizes[0].num);

        NoticeManager.GetInstance().serverNotices.Add(n);
        List<LuckyDraw> listed = LuckyDrawManager.GetInstance().GetListedDraws();
        Assert.AreEqual(1, listed.Count);
        Assert.AreEqual(new[] { Now - 10, Now + 990 }, new[] { s.StartTime, s.EndTime }, "the draw takes the notice's window");
        Assert.AreEqual(450, listed[0].options[1].GetDrawCost(0));

        n.ReadServerData(DrawRecord("featured", L(A(A(N(0), N(3)), Awards(1)))));
        Assert.AreEqual(new object[] { 1, 2, 1111 }, new object[] { f.tierEntries.Count, f.claimEntries.Count, n.GetNoticeType() }, "a second read replaces the rows");
        Assert.AreEqual(texts.GetTextWithOneArg(ModelTexts.AwardRangeTextId, "2-3"), f.tierEntries[0].text);
        Assert.AreEqual(1, LuckyDrawManager.GetInstance().draws.Length);

        ErlList bad = DrawRecord("plain", L());
        ((ErlArray)bad.value[2]).value[1] = A(S("c#1,101,0"), S("1*1*1*0*1*5"), S("a|b"));
        Assert.Throws<ReplyFormatException>(() => n.ReadServerData(bad));
        Assert.AreEqual(new object[] { 1, "Spring draw" }, new object[] { f.tierEntries.Count, LuckyDrawSampleManager.GetInstance().GetSample(300).text3 }, "a refused record installs nothing");
    }

    [Test]
    public void EqualThresholdsAreExchangedAndUnregisterRemovesOnlyItsRows()
    {
        AwardRowsNotice n = new AwardRowsNotice(70);
        n.ReadServerData(L(P("a", N(0)), P("b", N(0)), P("c", N(0)), P("numbered", L(A(N(4), AwardTexts(71001, 1)))),
            P("thresholds", L(A(N(5), Awards(1)), A(N(5), Awards(2)), A(N(1), Awards(3))))));
        FunctionOpenManager f = FunctionOpenManager.GetInstance();
        Assert.AreEqual(new[] { 3, 2, 1 }, f.tierEntries.ConvertAll(r => r.prizes[0].num).ToArray(), "1, the second 5, the first 5");
        new AwardRowsNotice(71).ReadServerData(L(P("a", N(0)), P("b", N(0)), P("c", N(0)), P("numbered", L()), P("thresholds", L(A(N(2), Awards(9))))));
        n.Unregister();
        Assert.AreEqual(new object[] { 1, 71, 0 }, new object[] { f.tierEntries.Count, f.tierEntries[0].activityId, f.claimEntries.Count });
        Assert.IsFalse(NoticeSampleManager.GetInstance().IsSampleCreated(70));
        Assert.IsTrue(NoticeSampleManager.GetInstance().IsSampleCreated(71));
    }

    // A server goods record: id, -, shop kind, -, item type, sid, count,
    // cost type, -, price, buy limit, -, sale start and end, -, mark,
    // extra limit, third part.
    private static ErlArray GoodsRecord(ErlTerm id, int shop, int type, int sid, int price)
    {
        return A(id, N(0), N(shop), N(0), N(type), N(sid), N(2), N(1), N(0), N(price), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0));
    }

    [Test]
    public void ServerGoodsBecomeGoodsRowsInServerOrder()
    {
        ConfigFixture.Write(GoodsSampleManager.TableName, Rows.Goods(9001, F(1, "old", 4, 3, 5, 71001, 9, 1)));
        LinkServerNotice n = new LinkServerNotice(80);
        n.AddServerGoods(L());
        Assert.IsEmpty(ShopManager.GetInstance().GetGoods(1) ?? new List<Goods>());
        Assert.AreEqual("old", GoodsSampleManager.GetInstance().GetSample(9001).name);
        n.AddServerGoods(L(GoodsRecord(new ErlInt(9001), 1, 3, 71001, 40), GoodsRecord(N(12), 2, 4, 2001, 70)));
        GoodsSample a = GoodsSampleManager.GetInstance().GetSample(9001), b = GoodsSampleManager.GetInstance().GetSample(12);
        Assert.AreEqual(new object[] { "Potion", 7, 40, 0, "E2001", 1 }, new object[] { a.name, a.iconId, a.unitPrice, a.sortOrder, b.name, b.sortOrder });
        Assert.AreEqual(new[] { 9001 }, ShopManager.GetInstance().GetGoods(1).ConvertAll(g => g.sid).ToArray(), "only shop kind 1 sells");

        n.ReadGoodsNotice(L(), 81, "Goods");
        GoodsGroupsContent c = (GoodsGroupsContent)NoticeSampleManager.GetInstance().GetSample(81).content;
        Assert.AreEqual(new object[] { 81, 0 }, new object[] { c.groups[0].key, c.groups[0].ids.Length });
        n.ReadGoodsNotice(L(GoodsRecord(N(13), 1, 5, 101, 1)), 82, "Goods");
        Assert.AreSame(n.ownSample, NoticeSampleManager.GetInstance().GetSample(82));
        Assert.AreEqual(new[] { 13 }, ((GoodsGroupsContent)n.ownSample.content).groups[0].ids);

        Assert.Throws<ReplyFormatException>(() => n.AddServerGoods(L(GoodsRecord(S("9001"), 1, 3, 71001, 40))), "the id must be a number");
        ErlArray shifted = GoodsRecord(N(14), 1, 3, 71001, 40);
        shifted.value[7] = S("1|2");
        Assert.Throws<ReplyFormatException>(() => n.AddServerGoods(L(GoodsRecord(N(15), 1, 3, 71001, 40), shifted)));
        Assert.IsFalse(GoodsSampleManager.GetInstance().IsSampleCreated(15), "nothing of a refused list is stored");
    }

    [Test]
    public void ExchangeOffersAreNumberedFromOneAndReplacedWhole()
    {
        ServerNotice n = new ServerNotice(90);
        System.Func<ErlTerm, ErlTerm, ErlArray> Offer = (form, reward) =>
            A(S("3"), L(A(At(ProtocolLiterals.AwardGemName), N(20), N(0)), A(At(ProtocolLiterals.AwardItemName), N(71001), N(2))), form, reward);
        ErlArray listed = Offer(S(ServerNotice.RewardListForm), A(A(At(ProtocolLiterals.AwardItemName), N(71001), N(4))));
        n.ReadExchangeOffers(L(listed, Offer(S("id"), N(5)), listed, listed, listed));
        Assert.AreEqual(5, n.exchangeOffers.Count);
        n.ReadExchangeOffers(L(listed, Offer(S("id"), N(5)), listed));
        Assert.AreEqual(new[] { 1, 2, 3 }, n.exchangeOffers.ConvertAll(x => x.sid).ToArray());
        ExchangeSample a = n.exchangeOffers[0], b = n.exchangeOffers[1];
        Assert.AreEqual(new object[] { 3, 71001, 4, 3, 2 }, new object[] { a.itemKind, a.itemSid, a.number5, a.limit, a.costs.Length });
        Assert.AreEqual(new object[] { 2, 20, 3, 71001, 2 }, new object[] { a.costs[0].type, a.costs[0].num, a.costs[1].type, a.costs[1].sid, a.costs[1].num });
        Assert.AreEqual(new object[] { 3, 3 }, new object[] { b.itemKind, b.number5 }, "the configured award text");
        Assert.AreSame(b, n.FindExchangeOffer(2));
        Assert.Throws<ReplyFormatException>(() => n.ReadExchangeOffers(L(listed, Offer(S("id"), S("5")))));
        Assert.AreEqual(3, n.exchangeOffers.Count, "a refused read keeps the offers");
    }
}
