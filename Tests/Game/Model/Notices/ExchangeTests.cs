using NUnit.Framework;

[TestFixture]
public class ExchangeTests
{
    private const int Now = 1700000000;
    private ExchangeManager m;
    private Player player;

    private static string Row(int sid, int category, int kind, int limit, string conditions, string costs)
    {
        return sid + "|X" + sid + "|" + category + "|" + kind + "|9001|0|" + limit + "|0|0|" + conditions + "|" + costs;
    }

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.CopyGenerated(TextTableManager.TableName);
        ConfigFixture.Write(ExchangeSampleManager.TableName, string.Join("\n", new[]
        {
            Row(1, 1, 5, 0, "0", "1*0*100"),
            Row(2, 1, 3, 3, "level*10*Lv10", "3*71001*2"),
            Row(3, 1, 5, 0, "vip*2*V2#unknown*1*x", "1*0*50#2*0*10"),
            Row(4, 2, 3, 0, "closed*0*-", "1*0*1"),
            Row(5, 2, 3, 0, "taken*2*T", "9*0*1"),
            Row(6, 2, 3, 0, "0", "1*0*0"),
            Row(7, 2, 5, 0, "0", "5*3001*1"),
            Row(8, 4, 5, -1, "0", "1*0*100"),
        }));
        GameUtil.SetServerTime(Now * 1000L + 1000, 0);
        m = ExchangeManager.GetInstance();
        player = PlayerManager.GetInstance().player;
        player.currency1 = 250;
        player.level = 10;
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // A limit of 0 or below sets none: such an offer is unlimited, whatever
    // its count, and its remaining times are the cap 999.
    [TestCase(0, 0, true, 999)]
    [TestCase(0, 1200, true, 999)]
    [TestCase(-1, 5, true, 999)]
    [TestCase(3, 3, false, 0)]
    [TestCase(3, 5, false, 0)]
    [TestCase(3, 1, true, 2)]
    public void LimitsAndRemainingTimes(int limit, int count, bool takeable, int remaining)
    {
        Exchange e = m.FindExchange(limit == 0 ? 1 : limit < 0 ? 8 : 2);
        e.count = count;
        Assert.AreEqual(takeable, e.CanTakeMore());
        Assert.AreEqual(remaining, e.GetRemainingTimes());
        Assert.AreEqual(limit < 1, e.IsUnlimited());
    }

    [Test]
    public void WindowBoundsOfOneAndTwoElements()
    {
        Exchange e = new Exchange(1, 0);
        Assert.AreEqual(1, e.category);
        e.SetTimeWindow(new[] { Now + 5 });
        Assert.AreEqual(new[] { 0, Now + 5 }, new[] { e.GetStartTime(), e.GetEndTime() });
        e.SetTimeWindow(new[] { Now, Now + 5 });
        Assert.IsTrue(m.IsReady(e), "the start itself counts for readiness");
        Assert.IsTrue(e.IsOutOfTime(Now), "but not for the strict window");
    }

    [Test]
    public void ConditionTexts()
    {
        ExchangeSampleManager t = ExchangeSampleManager.GetInstance();
        Assert.AreEqual("", m.CheckCondition(t.GetSample(2).conditions[0]));
        player.level = 9;
        StringAssert.StartsWith("Lv10", m.GetFirstFailureText(t.GetSample(2)));
        string[] texts = m.GetConditionTexts(t.GetSample(3));
        Assert.AreNotEqual("", texts[0]);
        Assert.AreEqual(TextTableManager.GetInstance().GetText(ModelTexts.ExchangeMetTextKey), texts[1], "an unknown key is met");
        Assert.AreEqual(ModelTexts.ExchangeFixedAnswer, m.CheckCondition(t.GetSample(4).conditions[0]));
        Assert.IsFalse(m.AreConditionsMet(t.GetSample(5)));
        m.SetTakenCount(2, 1);
        Assert.IsTrue(m.AreConditionsMet(t.GetSample(5)));
        m.SetTakenCount(99, 1);
        Assert.IsFalse(m.HasTaken(99), "no row, no mark");
    }

    [Test]
    public void CostsAndTimesTakeable()
    {
        Assert.AreEqual(2, m.GetMaxTakeTimes(m.FindExchange(1)), "250 gold at 100 each");
        Assert.AreEqual(0, m.GetMaxTakeTimes(m.FindExchange(2)), "a prop not held");
        Assert.IsFalse(m.HasEnoughCosts(m.FindExchange(2).GetSample()));
        StorageManager.GetInstance().props.Hold(new Prop(71001, 7));
        m.FindExchange(2).count = 2;
        Assert.AreEqual(1, m.GetMaxTakeTimes(m.FindExchange(2)), "capped by the one time left");
        Assert.IsTrue(m.HasEnoughCosts(m.FindExchange(5).GetSample()), "a cost of another type is skipped");
        Assert.AreEqual(0, m.GetMaxTakeTimes(m.FindExchange(5)), "but allows no exchange");
        Assert.AreEqual(0, m.GetMaxTakeTimes(m.FindExchange(6)), "a cost of no amount allows none rather than dividing by zero");

        Card spare = new Card();
        spare.uid = "c1";
        spare.sid = 3001;
        StorageManager.GetInstance().cards.Hold(spare);
        Assert.IsTrue(m.HasEnoughCosts(m.FindExchange(7).GetSample()), "a card cost with no team formed yet");
        ArmyManager.GetInstance().armies[0] = new Army(1, 1, "", new[] { "c1" }, new string[0], 1);
        Assert.IsFalse(m.HasEnoughCosts(m.FindExchange(7).GetSample()), "a card in the team is not spent");
    }

    [Test]
    public void DisplayOrderAndTabs()
    {
        player.vipLevel = 0;
        player.level = 1;
        // 1 ready; 2 fails its level; 3 fails its VIP level.
        CollectionAssert.AreEqual(new[] { 1, 2, 3 }, m.GetOffers(1).ConvertAll(e => e.sid));
        player.currency1 = 0;
        player.vipLevel = 2;
        // 3 now met but not ready; 1 met, not ready; 2 failed.
        CollectionAssert.AreEqual(new[] { 1, 3, 2 }, m.GetOffers(1).ConvertAll(e => e.sid));
        Assert.AreEqual(new[] { 0, 0, 0 }, new[] { m.CountReadyInTab(3), m.CountReadyInTab(-1), m.CountReadyInTab(0) });
    }

    [Test]
    public void NoticeOffersFollowTheirWindows()
    {
        NoticeManager notices = NoticeManager.GetInstance();
        notices.PutExchangeValue(4, new[] { Now - 10, Now - 1 });
        notices.PutExchangeValue(5, new[] { Now - 10, Now + 10 });
        m.SetTakenCount(2, 0);
        CollectionAssert.AreEqual(new[] { 5 }, m.GetNoticeOffers(new[] { 4, 5 }, 2, false).ConvertAll(e => e.sid), "4 has expired");
        CollectionAssert.AreEqual(new[] { 5 }, m.GetAvailableNoticeOffers(new[] { 4, 5 }, 2, Now).ConvertAll(e => e.sid));
        m.FindExchange(1).count = 1;
        CollectionAssert.AreEqual(new[] { 1 }, m.GetNoticeOffers(new[] { 1 }, 1, false).ConvertAll(e => e.sid), "no window: while takeable");
    }
}
