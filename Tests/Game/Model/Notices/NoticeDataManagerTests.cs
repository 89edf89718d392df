using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class NoticeDataManagerTests
{
    private const int Now = 1700000000;
    private NoticeDataManager d;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(GoodsSampleManager.TableName, string.Join("\n", new[]
        {
            Rows.Goods(31, F(10, 20, 16, "1,5,9")),
            Rows.Goods(32, F(10, 20, 16, "1,5")),
        }));
        ConfigFixture.Write(ExchangeSampleManager.TableName, "41|X|2|3|1|0|0|0|0|0|1*0*1");
        ConfigFixture.Write(KeyedRecordListManager.TableName, "60|5|0|0|0," + (Now - 10) + ",10|0");
        ConfigFixture.Write(NoticeSampleManager.TableName, string.Join("\n", new[]
        {
            NoticeManagerTests.Row(70, "0", 0, 1, 19, "0"),
            NoticeManagerTests.Row(71, "1,0", 60, 1, 1, "0"),
        }));
        ConfigFixture.Write(WeekdayRewardTable.TableName, "1|0|0|0");
        NoticeManagerTests.Clock(Now);
        d = NoticeDataManager.GetInstance();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static ErlArray Shop(int id, int kind, ErlTerm personal, ErlTerm totals)
    {
        return A(N(id), N(kind), A(personal, L(L(A(N(0), N(77))), totals)));
    }

    [Test]
    public void ShopRecordsCountPersonalAndTotalPurchases()
    {
        d.ParseNoticeData(Shop(50, 1, L(A(N(31), N(2))), L(A(A(N(0), N(31)), N(6)), A(A(N(0), N(32)), N(4)))));
        NoticeShopRecord r = (NoticeShopRecord)d.GetData(50);
        NoticeGoods a = (NoticeGoods)r.entries.Get(31);
        NoticeGoods b = (NoticeGoods)r.entries.Get(32);
        Assert.AreEqual(new[] { 77, 2, 6, 5, 9, 20 }, new[] { r.value, a.personalBought, a.totalBought, a.personalLimit, a.extraValue, a.totalLimit });
        Assert.AreEqual(new[] { 0, 4, 0 }, new[] { b.personalBought, b.totalBought, b.totalLimit }, "only in the totals; two parts give no total limit");
        Assert.AreEqual("14/20", a.GetTotalRemainingText());
        Assert.AreEqual(new[] { 31, 32 }, d.GetGoodsEntries(new[] { new GoodsGroup { key = 50, ids = new[] { 31, 32 } }, new GoodsGroup { key = 99, ids = new[] { 31 } } }).ConvertAll(g => g.sid).ToArray());

        d.ParseNoticeData(A(N(50), N(1), L()));
        CollectionAssert.IsEmpty(((NoticeShopRecord)d.GetData(50)).entries.Values(), "empty data loses the counts");
    }

    [Test]
    public void FlagsReplaceEachOther()
    {
        d.ParseNoticeData(A(N(70), N(6), S("1")));
        d.ParseNoticeData(A(N(70), N(6), S("0")));
        Assert.IsFalse(((NoticeFlagRecord)d.GetData(70)).flag);
        d.ParseNoticeData(A(N(70), N(8), S("1")));
        Assert.IsFalse(((NoticeFlagRecord)d.GetData(70)).flag, "an unknown kind changes nothing");
    }

    [Test]
    public void ExchangeEntriesOfGroupsWhoseWindowHoldsNow()
    {
        d.ParseNoticeData(Shop(60, 4, L(), L(A(A(N(0), N(41)), N(3)))));
        GoodsGroup[] groups = { new GoodsGroup { key = 60, ids = new[] { 41 } } };
        NoticeManagerTests.Clock(Now - 10);
        NoticeExchange x = d.GetOpenExchangeEntries(groups)[0];
        Assert.AreEqual(new[] { 3, 60 }, new[] { x.count, x.noticeId });
        d.AddExchangeCount(60, 41, 2);
        Assert.AreEqual(5, x.count);
        Assert.IsTrue(ExchangeManager.GetInstance().HasTaken(41));
        NoticeManagerTests.Clock(Now);
        CollectionAssert.IsEmpty(d.GetOpenExchangeEntries(groups), "a fixed window closes at its end");
    }

    [Test]
    public void OverridesParseBeforeTheyReplace()
    {
        KeyedRecordListManager.GetInstance();
        NoticeSampleManager notices = NoticeSampleManager.GetInstance();
        Assert.AreEqual(19, notices.GetSample(70).noticeType);
        GameController.instance = new RecordingController();
        d.ApplyConfigOverrides(L(
            A(A(S(ModelTexts.NoticeOverrideKey), N(70)), S("70|bad")),
            A(A(S(ModelTexts.TimeWindowOverrideKey), N(60)), S("60|5|0|0|0,5,5|0")),
            A(A(S(ModelTexts.NoticeHideKey), N(3)), S(ModelTexts.NoticeShowMark)),
            A(S("short")),
            A(A(S(ModelTexts.GoodsOverrideKey), N(31)), S("31|x"))));
        Assert.AreEqual(19, notices.GetSample(70).noticeType, "a bad notice row keeps the old one");
        Assert.AreEqual(5, KeyedRecordListManager.FindByKey(60).GetParam(1));
        Assert.IsTrue(GameController.instance.configSwitch, "row id 3 sets the switch");
        Assert.AreEqual(20, GoodsSampleManager.GetInstance().GetSample(31).buyLimit);
        d.ApplyConfigOverride(A(A(S(ModelTexts.NoticeHideKey), N(71)), S("0")));
        CollectionAssert.Contains(NoticeManager.GetInstance().hiddenSids, 71);
    }

    [Test]
    public void WeekdayNoticesOpenOnListedDaysAndCountTodaysRewards()
    {
        // 2024-01-07 12:00 at UTC+8 is a Sunday; 2024-01-08 a Monday.
        GameUtil.SetServerTime(1704600000L * 1000 + 1000, 1704600000 - 86400);
        WeekdayRewardManager.GetInstance().OnReply(5, new System.Collections.Generic.List<int>());
        Notice weekday = NoticeManager.GetInstance().FindNotice(70);
        Assert.IsTrue(weekday.IsOpen());
        Assert.AreEqual(0, d.CountClaimable(), "weekday notices have no time rule, so they are not in the visible list");
        GameUtil.SetServerTime((1704600000L + 86400) * 1000 + 1000, 1704600000 - 86400);
        Assert.IsFalse(weekday.IsOpen(), "no row for Monday");
    }

    [TestCase(2, false)]
    [TestCase(3, true)]
    public void WeekdayNoticesWaitForTheFirstRowsDays(int days, bool open)
    {
        ConfigFixture.Write(WeekdayRewardTable.TableName, "1|0|0|3");
        GameUtil.SetServerTime(1704600000L * 1000 + 1000, 1704600000 - days * 86400 - 60);
        Assert.AreEqual(open, NoticeManager.GetInstance().FindNotice(70).IsOpen());
    }
}
