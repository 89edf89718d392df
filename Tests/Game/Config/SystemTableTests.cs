using NUnit.Framework;

[TestFixture]
public class SystemTableTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void TimedSwitchesOpenAfterTheirSecondAndKeepTheirTail()
    {
        GameUtil.SetServerTime(1000000L * 1000, 0);
        int now = GameUtil.GetServerTimeSeconds();
        ConfigFixture.Write(TimedSwitchManager.TableName, string.Join("\n", new[]
        {
            "1|1|0|" + now + "|a|b", "2|1|0|" + (now - 1) + "|last", "3|0|0|0|x", "4|1|two",
        }));
        TimedSwitchManager t = TimedSwitchManager.GetInstance();
        Assert.AreEqual(new[] { false, true, false, false, false }, new[] { t.IsOpenNow(1), t.IsOpenNow(2), t.IsOpenNow(3), t.IsOpenNow(4), t.IsOpenNow(9) });
        Assert.AreEqual(new[] { "a|b", "last", "two", "" }, new[] { t.GetRowTail(1), t.GetRowTail(2), t.GetRowTail(4), t.GetRowTail(9) });
    }

    [Test]
    public void PresetsExistWithAnEmptyTable()
    {
        PresetSampleManager t = PresetSampleManager.GetInstance();
        Assert.AreEqual(new[] { 2, 1 }, new[] { t.GetSample(-1).value5, t.GetSample(-2).value3 });
        Assert.IsFalse(t.GetSample(-1).flag);
        Assert.AreEqual(0, new PresetSampleManager().GetAllSids().Length, "built outside its getter it stays empty");
    }

    [Test]
    public void PresetFlagsAndSingleValuePrizes()
    {
        ConfigFixture.Write(PresetSampleManager.TableName, "5|a|1|1|2|3|4|5|z\n6|b||0|0|0|0|0|");
        ConfigFixture.Write(SingleValueSampleManager.TableName, "1|3,71001,2#item,5,1|ignored|too\n2|3,1");
        Assert.IsTrue(PresetSampleManager.GetInstance().GetSample(5).flag);
        Assert.IsFalse(PresetSampleManager.GetInstance().GetSample(6).flag);
        SingleValueSample s = SingleValueSampleManager.GetInstance().GetSample(1);
        Assert.AreEqual(new[] { 3, 2, 0 }, new[] { s.prizes[0].type, s.prizes[0].num, s.prizes[1].type }, "a type word gives 0");
        SingleValueSample c = (SingleValueSample)s.Clone();
        c.prizes[0].num = 9;
        Assert.AreEqual(2, s.prizes[0].num);
        Assert.Throws<ConfigException>(delegate { SingleValueSampleManager.GetInstance().GetSample(2); });
    }

    [TestCase(9, false)]
    [TestCase(10, true)]
    [TestCase(20, true)]
    [TestCase(21, false)]
    public void LevelRangesIncludeBothBounds(int level, bool inRange)
    {
        ConfigFixture.Write(LevelRangeSampleManager.TableName, "2|a|b|c|20|10|0");
        PlayerManager.GetInstance().player.level = level;
        Assert.AreEqual(inRange, LevelRangeSampleManager.GetInstance().HasRangeForPlayerLevel());
        CollectionAssert.AreEqual(new[] { 2 }, LevelRangeSampleManager.GetInstance().GetSortedIds());
    }
}
