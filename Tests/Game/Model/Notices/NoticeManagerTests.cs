using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class NoticeManagerTests
{
    private const int Now = 1700000000;
    private NoticeManager m;
    private Player player;

    public static string Row(int sid, string times, int key, int order, int type, string content, int vip = 0, int number5 = 0)
    {
        return sid + "|N" + sid + "|" + times + "|t|" + key + "|" + number5 + "|" + order + "|" + type + "|" + content + "|" + vip;
    }

    public static void Clock(long now) { GameUtil.SetServerTime(now * 1000 + 1000, Now - 10 * 86400); }

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(KeyedRecordListManager.TableName, string.Join("\n", new[]
        {
            "100|5|50|0|0," + (Now - 100) + ",200|0",
            "101|5|0|0|0," + (Now + 100) + ",100|0",
            "103|1|0|0|" + (Now - 1000) + ",0,0|0",
            "12|5|0|0|0," + (Now - 5) + ",10|0",
        }));
        ConfigFixture.Write(NoticeSampleManager.TableName, string.Join("\n", new[]
        {
            Row(1, "0", 0, 5, 1, "0"),
            Row(2, "1,0", 100, 1, 1, "0"),
            Row(3, "1,0", 101, 1, 1, "0"),
            Row(4, "1,0", 103, 2, 17, "0"),
            Row(5, "1,0", 103, 2, 1, "0"),
            Row(6, "0", 0, 3, 21, "0"),
            Row(7, "1,0", 100, 3, 20, "1,1,5,2,0,0,0,0,0"),
            Row(9, "1,0", 100, 3, 300, "0"),
            Row(10, "1,0", 100, 3, 55, "0"),
            Row(12, "1,0", 100, 3, 30, "0"),
            Row(13, "0,5,9", 0, 4, 1, "0"),
            Row(14, "0", 0, 4, 2, "501,502"),
        }));
        ConfigFixture.Write(ExchangeSampleManager.TableName, "502|X|2|3|1|0|1|0|0|0|1*0*1");
        Clock(Now);
        m = NoticeManager.GetInstance();
        player = PlayerManager.GetInstance().player;
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private List<int> Sids(List<Notice> list) { return list.ConvertAll(n => n.sid); }

    [Test]
    public void NoticesSortByDisplayOrderKeepingKeyOrderOnTies()
    {
        List<Notice> list = m.EnsureNotices();
        CollectionAssert.AreEqual(new[] { 2, 3, 4, 5, 6, 7, 9, 10, 12, 13, 14, 1 }, Sids(list));
        Assert.AreEqual(new[] { 0, 11 }, new[] { list[0].index, list[11].index });
        Assert.IsInstanceOf<StartedNotice>(m.FindNotice(4));
        Assert.IsInstanceOf<WindowedNotice>(m.FindNoticeByType(300));
        Assert.AreEqual("2,3,4,5,6,7,9,10,12,13,14,1", m.GetNoticeIdText());
    }

    // sid -> open now.
    [TestCase(1, true, TestName = "no time rule is always open")]
    [TestCase(2, true, TestName = "inside the display window")]
    [TestCase(3, false, TestName = "before the display window")]
    [TestCase(4, true, TestName = "a started notice has no end")]
    [TestCase(5, false, TestName = "the same window without an end is shut for a plain notice")]
    [TestCase(6, false, TestName = "level ten is needed")]
    [TestCase(7, false, TestName = "the threshold needs its levels")]
    [TestCase(9, true, TestName = "a windowed notice inside its window")]
    [TestCase(10, true, TestName = "a one-time notice inside its window")]
    [TestCase(12, true, TestName = "a self-timed notice from its row's key")]
    [TestCase(14, true, TestName = "an exchange notice with an offer")]
    public void OpenRules(int sid, bool open)
    {
        Assert.AreEqual(open, m.FindNotice(sid).IsOpen());
    }

    [Test]
    public void LevelsAndFlagsOpenAndCloseNotices()
    {
        player.level = 10;
        Assert.IsTrue(m.FindNotice(6).IsOpen(), "level ten");
        player.level = 5;
        player.vipLevel = 2;
        Assert.IsTrue(m.FindNotice(7).IsOpen());
        NoticeDataManager.GetInstance().ParseNoticeData(A(N(7), N(5), S("1")));
        Assert.IsFalse(m.FindNotice(7).IsOpen(), "flagged done for good");
        Assert.IsFalse(NoticeTimeCheck.GetInstance().switchValue, "type 20 flags do not reach the switch");
        NoticeDataManager.GetInstance().ParseNoticeData(A(N(10), N(5), S("1")));
        Assert.IsTrue(NoticeTimeCheck.GetInstance().switchValue);
        Assert.IsFalse(m.FindNotice(10).IsOpen());
    }

    [Test]
    public void WindowBoundsAreStrict()
    {
        Clock(Now + 100);
        Assert.IsFalse(m.FindNotice(2).IsOpen(), "the display end counts as shut");
        Clock(Now - 150);
        Assert.IsFalse(m.FindNotice(2).IsOpen(), "the announcement itself is not yet open");
        Clock(Now - 149);
        Assert.IsTrue(m.FindNotice(2).IsOpen());
        Notice fixedTimes = m.FindNotice(13);
        CollectionAssert.AreEqual(new[] { 5, 9 }, fixedTimes.GetActivityTime());
        Assert.IsTrue(m.FindNotice(1).IsInActivityTime(), "no window is always in time");
    }

    [TestCase(Now + 99, true, TestName = "just before the end")]
    [TestCase(Now + 101, false, TestName = "after the end")]
    [TestCase(Now - 150, true, TestName = "at the announcement")]
    [TestCase(Now - 151, false, TestName = "before the announcement")]
    public void TimeCheckIncludesBothBounds(long now, bool open)
    {
        Clock(now);
        Assert.AreEqual(open, NoticeTimeCheck.GetInstance().IsNoticeOpen(10));
    }

    [Test]
    public void HiddenNoticesLeaveTheListsButNotTheLookUps()
    {
        m.SetNoticeHidden(2, false);
        m.SetNoticeHidden(1, false);
        CollectionAssert.DoesNotContain(Sids(m.GetOpenNotices()), 2);
        CollectionAssert.DoesNotContain(Sids(m.GetVisibleNotices()), 2);
        CollectionAssert.DoesNotContain(Sids(m.GetSecondaryNotices()), 1);
        Assert.IsNotNull(m.FindNotice(2));
        NoticeWindow w = TestWorld.Open<NoticeWindow>();
        m.SetNoticeHidden(3, true);
        m.SetNoticeHidden(2, false);
        Assert.AreEqual(2, w.refreshCount, "no change still refreshes the list");
        m.SetNoticeHidden(2, true);
        CollectionAssert.Contains(Sids(m.GetOpenNotices()), 2);
    }

    [Test]
    public void VisibleNoticesSortByActivityStart()
    {
        // 4 started at Now - 1000; 2, 9 and 10 at Now - 100.
        CollectionAssert.AreEqual(new[] { 4, 2, 9, 10, 12 }, Sids(m.GetVisibleNotices()));
        CollectionAssert.AreEqual(new[] { 13, 14, 1 }, Sids(m.GetSecondaryNotices()));
    }

    [Test]
    public void ValuesAndAlchemy()
    {
        // A value of no number refuses the notices; it is never read as 0.
        Assert.Throws<ReplyFormatException>(delegate { m.LoadNotices(L(A(S("2"), S("7")), A(S("9"), S("x")))); });
        m.LoadNotices(L(A(S("2"), S("7")), A(S("9"), S("0"))));
        Assert.AreEqual(new[] { 7, 0 }, new[] { m.FindNotice(2).value, m.FindNotice(9).value });
        m.MarkNoticeValue(9);
        Assert.IsTrue(NoticeManager.IsValueOne(m.FindNotice(9)));
        m.SetAlchemyCount(3);
        Assert.AreEqual(new[] { 2, 7 }, new[] { m.GetAlchemyPrice(0), m.GetAlchemyTotalPrice(3, 1) });
        Assert.AreEqual(0, m.FindAlertNotice(new int[0]));
    }

    [Test]
    public void AlertsByType()
    {
        Assert.AreEqual(0, m.FindAlertNotice(new[] { 8, 2 }), "no alchemy notice; the offer's cost is not held");
        player.currency1 = 5;
        Assert.AreEqual(14, m.FindAlertNotice(new[] { 8, 2 }));
        ConfigFixture.Cleanup();
        ConfigFixture.Reset();
        ConfigFixture.Write(NoticeSampleManager.TableName, Row(21, "0", 0, 1, 11, "0") + "\n" + Row(22, "0", 0, 1, 12, "0", 0, 20));
        Clock(Now);
        m = NoticeManager.GetInstance();
        m.switchOn = true;
        Assert.AreEqual(21, m.FindAlertNotice(new[] { 12, 11 }), "level 20 is not reached, the switch is on");
        m.switchOn = false;
        PlayerManager.GetInstance().player.level = 20;
        LevelInfoManager l = LevelInfoManager.GetInstance();
        int second = (Now + 28800) % 86400;
        l.SetWindowStart(second - 1);
        l.SetWindowEnd(second + 1);
        l.SetClaimableAfter(Now - 1);
        Assert.AreEqual(22, m.FindAlertNotice(new[] { 11, 12 }));
        l.SetClaimableAfter(Now);
        Assert.AreEqual(0, m.FindAlertNotice(new[] { 11, 12 }));
    }

    // The list port hands its tuples to the manager: a listed notice takes
    // its value, a discarded one comes back as a notice of its row's type;
    // a reply with a short tuple changes nothing and still calls back.
    [Test]
    public void TheListPortLoadsItsNoticeTuplesWhole()
    {
        string steps =
            "{request, 'NoticeListCommand', [\"all\"]}.\n" +
            "{reply, [{'CommonReplyKey', {{2, 7}, {14, 3}}}]}.\n" +
            "{request, 'NoticeListCommand', [\"all\"]}.\n" +
            "{reply, [{'CommonReplyKey', {{2, 9}, {5}}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            m = NoticeManager.GetInstance();
            m.EnsureNotices();
            m.RemoveNotice(14);
            Assert.IsNull(m.GetNotices().Find(n => n.sid == 14));
            int calls = 0;
            NoticeListPort port = PortRegistry.get_Instance().GetPort<NoticeListPort>();
            port.Access("all", delegate { calls++; });
            Assert.IsTrue(net.PumpUntil(delegate { return calls == 1; }), "notice list reply");
            Assert.AreEqual(7, m.FindNotice(2).value);
            Notice back = m.GetNotices().Find(n => n.sid == 14);
            Assert.IsInstanceOf<ExchangeNotice>(back, "a notice of its row's type");
            Assert.AreEqual(3, back.value);
            int count = m.GetNotices().Count;
            port.Access("all", delegate { calls++; });
            Assert.IsTrue(net.PumpUntil(delegate { return calls == 2; }), "a bad list still calls back");
            Assert.AreEqual(7, m.FindNotice(2).value, "the tuple before the short one is not applied");
            Assert.AreEqual(count, m.GetNotices().Count);
            Assert.AreEqual(1, TestWorld.sink.Count("log:[ERROR] notice list not loaded: notice tuple has 1 elements, needs 2"));
        });
    }

    [Test]
    public void ValuesOfNoticesWithoutRowsAreDropped()
    {
        ConfigFixture.Cleanup();
        ConfigFixture.Reset();
        m = NoticeManager.GetInstance();
        m.LoadNotices(L(A(S("2"), S("7"))));
        Assert.IsEmpty(m.GetNotices());
    }

    [Test]
    public void SelfTimedKeepsTheWindowOfItsFirstUse()
    {
        Notice byRow = m.FindNotice(12);
        Assert.IsTrue(byRow.IsOpen());
        CollectionAssert.AreEqual(new[] { Now - 100, Now + 100 }, byRow.GetActivityTime(), "the row's key");
        SelfTimedNotice byOwn = new SelfTimedNotice(12);
        CollectionAssert.AreEqual(new[] { Now - 5, Now + 5 }, byOwn.GetActivityTime(), "its own id");
    }

    // A notice used before the login's snapshot gives the server's clock
    // reads its window on the seconds since start-up, where a schedule that
    // opens a day after the server's base time is closed; once the clock
    // comes, the kept window is the one of the server's now, whichever use
    // came first.
    [TestCase(true, new[] { Now - 100, Now + 100 }, TestName = "first used by the open test: the row's key")]
    [TestCase(false, new[] { Now - 5, Now + 5 }, TestName = "first used by the activity time: its own id")]
    public void SelfTimedWindowWorkedOutBeforeTheServersClockIsWorkedOutAgainWhenItComes(bool openFirst, int[] window)
    {
        KeyedRecordListManager table = KeyedRecordListManager.GetInstance();
        table.SetRow(100, "100|5|50|86400|0," + (Now - 100) + ",200|0");
        table.SetRow(12, "12|5|0|86400|0," + (Now - 5) + ",10|0");
        GameUtil.SetServerTime(1000, 0);
        GameUtil.hasServerTime = false;
        SelfTimedNotice n = new SelfTimedNotice(12);
        if (openFirst) Assert.IsFalse(n.IsOpen(), "closed on the start-up clock");
        else Assert.IsNull(n.GetActivityTime(), "closed on the start-up clock");
        Clock(Now);
        Assert.IsTrue(n.IsOpen());
        CollectionAssert.AreEqual(window, n.GetActivityTime());
        Assert.IsTrue(n.IsInActivityTime());
    }
}
