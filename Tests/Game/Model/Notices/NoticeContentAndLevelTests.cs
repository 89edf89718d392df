using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class NoticeContentAndLevelTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static string NoticeRow(int sid, int type, string content)
    {
        return sid + "|N" + sid + "|0|t|0|0|1|" + type + "|" + content + "|0";
    }

    // Field 2 of a notice row: two parts give the first mode and the extra
    // value, three parts the three modes, one part none.
    [TestCase("5,9", new[] { 5 }, 9, false)]
    [TestCase("1,9", new[] { 1 }, 9, true)]
    [TestCase("1,2,3", new[] { 1, 2, 3 }, 0, true)]
    [TestCase("2,1", new[] { 2 }, 1, false)]
    [TestCase("7", null, 0, false)]
    [TestCase("1", null, 0, false)]
    public void TheModesFieldReadsByItsPartCount(string modes, int[] values, int extra, bool firstModeOne)
    {
        ConfigFixture.Write(NoticeSampleManager.TableName, "3|N|" + modes + "|t|0|0|1|1|0|0");
        NoticeSample n = NoticeSampleManager.GetInstance().GetSample(3);
        Assert.AreEqual(values, n.modeValues);
        Assert.AreEqual(new object[] { extra, firstModeOne }, new object[] { n.modeExtra, n.HasFirstModeOne() });
    }

    [Test]
    public void ContentsAreMadeByNoticeType()
    {
        ConfigFixture.Write(NoticeSampleManager.TableName, string.Join("\n", new[]
        {
            NoticeRow(1, 20, "1,2,30,4,5,x,7,8,9"),
            NoticeRow(2, 30, "7,101,102#8,201"),
            NoticeRow(3, 300, ""),
            NoticeRow(4, 20, "1,2,3"),
        }));
        NoticeSampleManager table = NoticeSampleManager.GetInstance();
        ThresholdContent t = (ThresholdContent)table.GetSample(1).content;
        Assert.AreEqual(new[] { 30, 4, 0, 9 }, new[] { t.GetMinLevel(), t.GetMinVipLevel(), t.GetValue5(), t.GetValue8() });

        GoodsGroup[] g = ((GoodsGroupsContent)table.GetSample(2).content).groups;
        Assert.AreEqual(new[] { 7, 8 }, new[] { g[0].key, g[1].key });
        CollectionAssert.AreEqual(new[] { 101, 102 }, g[0].ids);
        CollectionAssert.AreEqual(new[] { 201 }, g[1].ids);

        GoodsGroup[] empty = ((GoodsGroupsContent)table.GetSample(3).content).groups;
        Assert.AreEqual(1, empty.Length);
        Assert.AreEqual(0, empty[0].key);
        CollectionAssert.IsEmpty(empty[0].ids);

        ConfigException e = Assert.Throws<ConfigException>(() => table.GetSample(4));
        StringAssert.Contains("3" + ThresholdContent.ExpectedMessage + "9", e.Message);
    }

    [Test]
    public void NoticeRowsNeedTenColumnsAndOverridesParseFirst()
    {
        ConfigFixture.Write(NoticeSampleManager.TableName, NoticeRow(1, 5, "x") + "\n5|too|short");
        NoticeSampleManager table = NoticeSampleManager.GetInstance();
        Assert.Throws<ConfigException>(() => table.GetSample(5));
        Assert.AreEqual(5, table.GetSample(1).noticeType);
        Assert.IsFalse(table.OverrideRow(1, NoticeRow(1, 20, "1,2")));
        Assert.AreEqual(5, table.GetSample(1).noticeType, "the old row stays in force");
        NoticeSample held = table.GetSample(1);
        Assert.IsTrue(table.OverrideRow(1, NoticeRow(1, 30, "1,2")));
        Assert.AreSame(held, table.GetSample(1), "a sample handed out keeps its identity");
        Assert.AreEqual(30, held.noticeType);
        Assert.IsTrue(table.HasSample(1));
        Assert.IsFalse(table.HasSample(7));
    }

    [Test]
    public void LevelInfoReadsItsTextsAtEveryCreation()
    {
        ConfigFixture.Write(LevelTable.TableName, "3|40|extra|lvl_gold");
        TextTableManager t = TextTableManager.GetInstance();
        t.SetText("lvl_gold", "Gold");
        t.SetText("lvl_gold" + ModelTexts.LevelText1Suffix, "one");
        t.SetText("lvl_gold" + ModelTexts.LevelText3Suffix, "three");
        LevelInfo a = LevelInfoManager.GetInstance().CreateLevelInfo(3);
        LevelInfo b = LevelInfoManager.GetInstance().CreateLevelInfo(3);
        Assert.AreNotSame(a, b);
        foreach (LevelInfo i in new[] { a, b })
            Assert.AreEqual(new object[] { "Gold", "one", "three", "extra", ModelTexts.LevelIdPrefix + "3", 40 },
                new object[] { i.GetName(), i.GetText1(), i.GetText3(), i.GetExtraText(), i.GetPrefixedId(), i.GetValue() });
    }

    [Test]
    public void LevelStateAndRecords()
    {
        LevelInfoManager m = LevelInfoManager.GetInstance();
        m.ParseState(A(N(2), L(), N(500), N(3600), N(7200)));
        CollectionAssert.IsEmpty(m.GetPairs());
        m.ParseState(A(N(2), L(A(N(1), N(2)), A(N(3), N(4))), N(500), N(3600), N(7200)));
        CollectionAssert.AreEqual(new[] { 1, 2, 3, 4 }, m.GetPairs());
        Assert.AreEqual(new[] { 2, 500, 3600, 7200 }, new[] { m.state, m.GetClaimableAfter(), m.GetWindowStart(), m.GetWindowEnd() });

        m.ParseRecords(L(A(N(1), A(S("a"), S("19"), S("b"), N(3), N(4), N(5)), N(7), N(8), N(9)), A(N(2), N(60), N(1), N(2), N(3))), N(900));
        LevelRecord[] r = m.GetRecords();
        Assert.AreEqual(new object[] { "a", 19, "b", 5 }, new object[] { r[0].detailRecord.GetText0(), r[0].detailRecord.GetValue1(), r[0].detailRecord.GetText2(), r[0].detailRecord.GetValue5() });
        CollectionAssert.AreEqual(new[] { 7, 8, 9 }, r[0].GetValues());
        Assert.AreEqual(60, r[1].GetAmount());
        Assert.IsNull(r[1].GetDetailRecord());
        Assert.AreEqual(900, m.GetClaimableAfter());

        Assert.Throws<ReplyFormatException>(() => m.ParseRecords(L(A(N(1), A(S("a"), N(1)), N(0), N(0), N(0))), null));
        Assert.AreSame(r, m.GetRecords(), "a short detail record keeps the old records");
        Assert.Throws<ReplyFormatException>(() => m.ParseRecords(L(A(N(1), A(S("a"), S("x9"), S("b"), N(3), N(4), N(5)), N(7), N(8), N(9))), N(1)));
        Assert.AreSame(r, m.GetRecords(), "a detail value of no number keeps the old records");
        Assert.AreEqual(900, m.GetClaimableAfter());
    }
}

[TestFixture]
public class WeekdayRewardTests
{
    // 2024-01-07 12:00 at UTC+8, a Sunday.
    private const int Sunday = 1704600000;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(WeekdayRewardTable.TableName, "1|0|5|3\n2|0|10|0\n3|0|20|10\n4|1|0|0");
        GameUtil.SetServerTime(Sunday * 1000L + 1000, Sunday - 5 * 86400 - 100);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void TodaysRowsCountBelowTheServerValueOnceTheirDaysHavePassed()
    {
        WeekdayRewardManager m = WeekdayRewardManager.GetInstance();
        m.OnReply(10, new List<int>());
        // Row 2's threshold equals the value; row 3 needs ten days; row 4 is Monday's.
        Assert.AreEqual(1, m.CountClaimableToday());
        m.SetServerValue(11);
        Assert.AreEqual(2, m.CountClaimableToday());
        m.MarkTaken(1);
        Assert.AreEqual(1, m.CountClaimableToday());
        Assert.IsTrue(m.IsTaken(1));
    }

    [Test]
    public void TheStateIsAskedOfTheServerBeforeTheFirstCount()
    {
        string steps =
            "{expect_exact, 'WeekdayRewardCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {12, [2]}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            GameUtil.SetServerTime(Sunday * 1000L + 1000, Sunday - 5 * 86400 - 100);
            WeekdayRewardManager m = WeekdayRewardManager.GetInstance();
            Assert.AreEqual(0, m.CountClaimableToday(), "nothing known yet");
            Assert.IsTrue(net.PumpUntil(delegate { return m.takenIds != null; }), "weekday reply");
            Assert.AreEqual(12, m.serverValue);
            Assert.AreEqual(1, m.CountClaimableToday(), "row 2 taken, row 1 counts");
        });
    }
}
