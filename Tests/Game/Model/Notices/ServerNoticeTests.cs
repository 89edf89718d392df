using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class ServerNoticeTests
{
    private const int Start = 1700000000;
    private int now;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        ConfigFixture.Write(WeekdayRewardTable.TableName, "1|0|0|0");
        NoticeManagerTests.Clock(Start);
        now = GameUtil.GetServerTimeSeconds();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static ErlArray P(string key, ErlTerm value) { return A(new ErlAtom(key), value); }

    [TestCase(null, typeof(ServerNotice))]
    [TestCase("sn_unknown", typeof(ServerNotice))]
    [TestCase(ProtocolLiterals.ServerNoticeRewardTable, typeof(RewardTableNotice))]
    [TestCase(ProtocolLiterals.ServerNoticeAwardRows, typeof(AwardRowsNotice))]
    [TestCase(ProtocolLiterals.ServerNoticeLuckyDraw, typeof(LuckyDrawNotice))]
    [TestCase(ProtocolLiterals.ServerNoticeLink, typeof(LinkServerNotice))]
    [TestCase(ProtocolLiterals.ServerNoticeInfo, typeof(InfoServerNotice))]
    [TestCase(ProtocolLiterals.ServerNoticeDailyPack, typeof(DailyPackNotice))]
    public void KindsMakeTheirClass(string kind, System.Type expected)
    {
        ServerNotice n = ServerNotice.CreateByKind(kind, 5);
        Assert.AreEqual(expected, n.GetType());
        Assert.AreEqual(5, n.sid);
        Assert.AreSame(n.GetSample(), n.GetSample(), "the own row is made once");
    }

    // A fixed window from start to start + 100, announced 5 s early.
    [TestCase(-6, false)]
    [TestCase(-5, false)]
    [TestCase(-4, true)]
    [TestCase(99, true)]
    [TestCase(100, false)]
    public void OpenStrictlyInsideTheAnnouncedWindow(int offset, bool open)
    {
        ServerNotice n = new ServerNotice(1);
        n.timeSpec = new ScheduleDefinition { kind = 5, number2 = 5, values = new[] { 0, now - offset, 100 } };
        Assert.AreEqual(open, n.IsOpen());
        CollectionAssert.AreEqual(new[] { now - offset, now - offset + 100 }, n.GetActivityTime());
    }

    [Test]
    public void WithoutTimeNumbersANoticeIsAlwaysOpen()
    {
        ServerNotice n = new ServerNotice(1);
        Assert.IsTrue(n.IsOpen(), "a fresh notice has no numbers");
        n.timeSpec = new ScheduleDefinition { kind = 9, values = new[] { 0, 0, 0, 7 } };
        Assert.IsTrue(n.IsOpen());
        Assert.AreEqual(new[] { 0, 0 }, n.GetActivityTime(), "no window, as a table notice without times");
        n.timeSpec.values = new[] { 0, 0, 1 };
        n.timeRuleDirty = true;
        Assert.IsFalse(n.IsOpen(), "a window of an unknown kind never opens");
    }

    // A server notice has no exchange offers to ask: only its own minimum
    // VIP level keeps it from the player.
    [TestCase(0, 0, true)]
    [TestCase(3, 4, true)]
    [TestCase(4, 4, true)]
    [TestCase(5, 4, false)]
    public void AServerNoticeAsksItsOwnVipLevel(int minimum, int vip, bool enough)
    {
        ServerNotice n = new ServerNotice(2);
        n.GetSample().minVipLevel = minimum;
        PlayerManager.GetInstance().player.vipLevel = vip;
        Assert.AreEqual(enough, n.IsVipEnough());
    }

    [Test]
    public void InfoNoticeReadsTitleBodyAndPairs()
    {
        InfoServerNotice n = (InfoServerNotice)ServerNotice.CreateByKind(ProtocolLiterals.ServerNoticeInfo, 3);
        ErlList record = L(P("a", N(0)), P("t", S("Title")), P("b", S("Body")), P("c", N(0)), P("p", L(A(N(1), N(300)), A(N(2), S("7")))));
        Assert.AreSame(n, n.ReadServerData(record));
        Assert.AreEqual("Title", n.title);
        Assert.AreEqual("Body", n.body);
        Assert.AreEqual(new[] { 1, 300, 2, 7 }, new[] { n.pairs[0].first, n.pairs[0].second, n.pairs[1].first, n.pairs[1].second });
        Assert.AreEqual(1021, n.linkId);

        InfoServerNotice bad = new InfoServerNotice(4);
        Assert.Throws<ReplyFormatException>(() => bad.ReadServerData(L(P("a", N(0)), P("t", S("T")), P("b", S("B")), P("c", N(0)), P("p", N(5)))));
        Assert.Throws<ReplyFormatException>(() => bad.ReadServerData(L(P("a", N(0)), P("t", S("T")))));
        Assert.Throws<ReplyFormatException>(() => bad.ReadServerData(L(P("a", N(0)), P("t", S("T")), P("b", S("B")), P("c", N(0)), P("p", L(A(N(2), S("x")))))));
        Assert.IsNull(bad.title, "a failed read changes nothing");
        Assert.IsNull(bad.pairs);
    }

    [Test]
    public void RewardTableReadsNamedGroups()
    {
        RewardTableNotice n = new RewardTableNotice(6);
        ErlList record = L(P("a", S("A")), P("b", S("B")), P("n", N(2)), P("c", S("C")), P("m", N(300)), P("d", S("D")),
            P("x", N(0)), P("r", S("First!1,0,50|3,71001,2;Second!2,0,9;")));
        n.ReadServerData(record);
        Assert.AreEqual(new[] { "A", "B", "C", "D" }, new[] { n.textA, n.textB, n.textC, n.textD });
        Assert.AreEqual(new[] { 2, 300 }, new[] { n.numberA, n.numberB });
        CollectionAssert.AreEqual(new[] { "First", "Second" }, n.groupNames);
        Assert.AreEqual(2, n.rewardGroups[0].Length);
        Assert.AreEqual(1, n.rewardGroups[1].Length);
        PrizeSample item = n.rewardGroups[0][1];
        Assert.AreEqual(new[] { 3, 71001, 2 }, new[] { item.type, item.sid, item.num });
        Assert.AreEqual(9, n.rewardGroups[1][0].num);
    }

    [Test]
    public void AwardListsKeepEveryPosition()
    {
        ErlList awards = L(A(new ErlAtom(ProtocolLiterals.AwardMoneyName), N(500)), A(new ErlAtom("unheard"), N(7)),
            A(new ErlAtom(ProtocolLiterals.ServerAwardEntry), A(N(4), N(201), N(3))), A(new ErlAtom(ProtocolLiterals.ServerAwardType20), N(12)));
        PrizeSample[] p = ServerNotice.ReadAwardList(awards);
        Assert.AreEqual(4, p.Length);
        Assert.AreEqual(new[] { 1, 500 }, new[] { p[0].type, p[0].num });
        Assert.AreEqual(1, p[1].num, "an unknown kind is a default prize");
        Assert.AreEqual(new[] { 4, 201, 3 }, new[] { p[2].type, p[2].sid, p[2].num });
        Assert.AreEqual(new[] { 20, 12 }, new[] { p[3].type, p[3].num });
        Assert.AreEqual(0, ServerNotice.ReadAwardList(new ErlNil()).Length);

        ErlArray list = A(A(new ErlAtom(ProtocolLiterals.AwardGemName), N(30), N(0)), A(new ErlAtom(ProtocolLiterals.AwardItemName), N(71001), N(2)));
        string text = ServerNotice.JoinAwardTexts(list);
        PrizeSample[] back = ServerNotice.PrizesFromText(text);
        Assert.AreEqual(new[] { 2, 30 }, new[] { back[0].type, back[0].num }, text);
        Assert.AreEqual(new[] { 3, 71001, 2 }, new[] { back[1].type, back[1].sid, back[1].num }, text);
    }

    [Test]
    public void ExchangeCountsOfAServerNoticeUseItsOffers()
    {
        ServerNotice n = new ServerNotice(90);
        ExchangeSample offer = new ExchangeSample { sid = 41, category = 2 };
        n.exchangeOffers = new List<ExchangeSample> { offer, new ExchangeSample { sid = 42 } };
        n.GetSample().noticeType = 19;
        NoticeManager.GetInstance().serverNotices.Add(n);
        NoticeDataManager d = NoticeDataManager.GetInstance();
        Assert.Throws<System.InvalidOperationException>(() => n.GetExchangeEntries(), "the notice data must exist");

        d.ParseNoticeData(A(N(90), N(NoticeDataManager.ServerExchangeKind), A(L(), L(L(A(N(0), N(1))), L(A(A(N(0), N(41)), N(6)))))));
        List<ServerNoticeExchange> entries = n.GetExchangeEntries();
        Assert.AreEqual(2, entries.Count);
        Assert.AreSame(offer, entries[0].GetSample());
        Assert.AreSame(n.timeSpec, entries[0].timeRecord);
        Assert.AreEqual(6, entries[0].count);
        Assert.AreEqual(0, entries[1].count);
        Assert.AreSame(entries[1], ((NoticeShopRecord)d.GetData(90)).entries.Get(42), "made once, then kept");
        Assert.AreEqual(0, d.CountClaimable(), "a server notice counts only its own claims");
    }
}
