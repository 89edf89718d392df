using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class ActivityAwardTableTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void KeyValuesReadAsTheirKindAndAMissingKeyFails()
    {
        ConfigFixture.Write(IntKeyValueTable.TableName, "1|12\n2|1\n4|1700000000123");
        IntKeyValueTable t = IntKeyValueTable.GetInstance();
        Assert.AreEqual(12, t.GetInt(1));
        Assert.IsTrue(t.GetFlag(2));
        Assert.IsFalse(t.GetFlag(1));
        Assert.AreEqual(1700000000123L, t.GetLong(4));
        Assert.Throws<ConfigException>(delegate { t.GetText(3); });
    }

    // The auditions' settings: a missing key or one below 0 reads as -1,
    // which the window takes for settings that cannot be used.
    [Test]
    public void AnArenaSettingTheTableLacksOrHoldsBelowZeroIsMinusOne()
    {
        ConfigFixture.Write(IntKeyValueTable.TableName, "4|3600\n5|-2");
        Assert.AreEqual(3600, ArenaAuditionsWindow.Setting(ArenaAuditionsWindow.RefreshWaitSetting, false));
        Assert.AreEqual(-1, ArenaAuditionsWindow.Setting(ArenaAuditionsWindow.ClearCostSetting, false));
        Assert.AreEqual(-1, ArenaAuditionsWindow.Setting(ArenaAuditionsWindow.PaidRefreshCostSetting, false));
    }

    [TestCase(5, 0, 0, TierAwardSample.MissesLevel)]
    [TestCase(10, 1, 0, TierAwardSample.MissesVipLevel)]
    [TestCase(10, 3, 50, TierAwardSample.MissesAmount)]
    [TestCase(10, 3, 100, TierAwardSample.MissesValue)]
    public void TierAwardsReportTheFirstMissedRequirement(int level, int vip, int currency, int expected)
    {
        ConfigFixture.Write(TierAwardSampleManager.TableName, "1|100|3|10|7|1,0,5#3,7,1$2,0,9");
        TierAwardSample s = TierAwardSampleManager.GetInstance().GetSample(1);
        Player p = new Player { level = level, vipLevel = vip, currency2 = currency };
        Assert.AreEqual(expected, s.CheckRequirements(p, 6));
        Assert.AreEqual(0, s.CheckRequirements(new Player { level = 10, vipLevel = 3, currency2 = 100 }, 7));
        Assert.AreEqual(2, s.tiers.Length);
        Assert.AreEqual(2, s.tiers[1].index);
        Assert.AreEqual(7, s.tiers[0].prizes[1].sid);
    }

    [Test]
    public void TheTierComparerNeverReportsEquality()
    {
        TierAwardSampleComparer c = new TierAwardSampleComparer();
        TierAwardSample a = new TierAwardSample { minAmount = 100 }, b = new TierAwardSample { minAmount = 100 };
        Assert.AreEqual(-1, c.Compare(a, b));
        Assert.AreEqual(-1, c.Compare(b, a));
        Assert.AreEqual(1, c.Compare(new TierAwardSample { minAmount = 500 }, a));
        Assert.AreEqual(-1, c.Compare(null, a));
    }

    [Test]
    public void WeekdayAwardsStoreSundayAsZeroAndShortAwardPartsAsEmpty()
    {
        ConfigFixture.Write(WeekdayAwardSampleManager.TableName, "1|0|7|0|1,0,5#3,7\n2|0|1|0|3,7,2");
        WeekdayAwardSampleManager m = WeekdayAwardSampleManager.GetInstance();
        Assert.IsTrue(m.IsSampleCreated(1) && m.IsSampleCreated(2));
        WeekdayAwardSample sunday = m.GetSample(1);
        Assert.AreEqual(0, sunday.weekday);
        Assert.AreEqual(5, sunday.awards[0].num);
        Assert.AreEqual(new AwardGoodsInfo(), sunday.awards[1]);
        Assert.AreEqual(1, m.GetSample(2).weekday);
    }

    [Test]
    public void GuideDisplaysHeroRoadTextsAndNumberRowsReadTheirRows()
    {
        ConfigFixture.Write(GuideDisplaySampleManager.TableName, "101007000|2|btn_go|1|45|3\n5|1|x|0|0");
        ConfigFixture.Write(HeroRoadTextSampleManager.TableName, "1|title|a~b~c");
        ConfigFixture.Write(NumberRowListTable.TableName, "1|2|3|4|5|6\n7|8|9|10|11|12");
        GuideDisplaySample g = GuideDisplaySampleManager.GetInstance().GetSample(101007000);
        Assert.AreEqual("btn_go", g.targetName);
        Assert.AreEqual(45, g.pointerAngle);
        Assert.Throws<ConfigException>(delegate { GuideDisplaySampleManager.GetInstance().GetSample(5); });
        Assert.AreEqual(3, HeroRoadTextSampleManager.GetInstance().GetSample(1).GetText2().Split('\n').Length);
        List<NumberRowRecord> rows = NumberRowListTable.GetInstance().GetList();
        Assert.AreEqual(2, NumberRowListTable.GetInstance().GetCount());
        Assert.AreEqual(12, rows[1].number5);
        Assert.AreEqual(0, rows[1].sid);
    }

    [Test]
    public void APushedTierAwardReadsItsRequirementsAndTiers()
    {
        ErlTerm money = A(new ErlAtom(ProtocolLiterals.AwardMoneyName), N(500));
        ErlTerm term = A(N(300), L(
            A(S("req"), L(A(S("vip"), N(2)), A(S("level"), N(15)), A(S("value"), N(4)))),
            A(S("tiers"), L(A(N(1), L(money)), A(N(2), L(money, money))))));
        TierAwardSample s = new TierAwardSample(term);
        Assert.AreEqual(new[] { 300, 2, 15, 4 }, new[] { s.minAmount, s.minVipLevel, s.minLevel, s.minValue });
        Assert.AreEqual(2, s.tiers.Length);
        Assert.AreEqual(2, s.tiers[1].prizes.Length);
        Assert.AreEqual(500, s.tiers[0].prizes[0].num);
        Assert.AreEqual(2, s.tiers[1].index);
        Assert.Throws<ReplyFormatException>(delegate { new TierAwardSample(A(N(300), L(A(S("req"), L())))); });
    }
}
