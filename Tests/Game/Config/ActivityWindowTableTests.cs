using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class ActivityWindowTableTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void TiersAreFoundInFileOrderByKindAndThreshold()
    {
        ConfigFixture.Write(LuckyActivityTierManager.TableName, "1|1|100|1,0,10\n2|1|50|1,0,5#3,7,1\n3|2|0|2,0,1");
        LuckyActivityTierManager m = LuckyActivityTierManager.GetInstance();
        Assert.AreEqual(1, m.FindTierForValue(120).tierId);
        Assert.AreEqual(2, m.FindTierForValue(70).tierId);
        Assert.IsNull(m.FindTierForValue(10));
        Assert.AreEqual(3, m.FindFirstKind2().tierId);
        Assert.AreEqual(7, m.FindTierForValue(70).prizes[1].sid);
    }

    [Test]
    public void AnEmptyTierTableFindsNothing()
    {
        Assert.IsNull(LuckyActivityTierManager.GetInstance().FindTierForValue(5));
        Assert.IsNull(LuckyActivityTierManager.GetInstance().FindFirstKind2());
    }

    [Test]
    public void TheLuckyActivityRowGivesGoalsByKeyPrizesAndItsValue()
    {
        ConfigFixture.Write(LuckyActivityConfigManager.TableName, "1,first,3,10#2,second,4,20|0|7");
        LuckyActivityConfigManager m = LuckyActivityConfigManager.GetInstance();
        Assert.AreEqual(7, m.GetValue2());
        Assert.AreEqual("second", m.GetGoal(20).text);
        Assert.AreEqual(4, m.GetGoal(20).number3);
        Assert.IsNull(m.GetGoal(30));
        CollectionAssert.AreEquivalent(new[] { 10, 20 }, m.GetGoalKeys());
        Assert.AreEqual(1, m.GetPrizes().Count);
        Assert.AreEqual(0, m.GetPrizes()[0].type);
        Assert.AreEqual(1, m.GetPrizes()[0].num);
    }

    [Test]
    public void ADuplicateGoalKeyFailsAndKeepsTheEarlierRow()
    {
        LuckyActivityConfigManager m = LuckyActivityConfigManager.GetInstance();
        m.ParseRow("1,first,3,10|0|7");
        Assert.Throws<ConfigException>(delegate { m.ParseRow("1,a,3,10#2,b,4,10|0|8"); });
        Assert.AreEqual(7, m.GetValue2());
        Assert.AreEqual("first", m.GetGoal(10).text);
    }

    [Test]
    public void CrossFightAwardsReadWholeRowsAndRejectOtherFieldCounts()
    {
        ConfigFixture.Write(CrossFightAwardSampleManager.TableName, "5|2|3,7,1|a|b\n6|1|1,0,50|c|d");
        CrossFightAwardSampleManager m = CrossFightAwardSampleManager.GetInstance();
        CrossFightAwardSample[] all = m.GetAllSamples();
        Assert.AreEqual(2, all.Length);
        Assert.AreEqual(new[] { 5, 6 }, System.Array.ConvertAll(m.BuildLogItems(), i => i.sid));
        Assert.AreEqual(7, m.GetSample(5).prize.sid);
        Assert.AreEqual("d", m.GetSample(6).text4);
        m.ParseRow("9|1|1,0,50|c");
        Assert.Throws<ConfigException>(delegate { m.GetSample(9); });
    }

    [Test]
    public void LuckyActivitySamplesAndNoticeRecordsReadTheirFields()
    {
        ConfigFixture.Write(LuckyActivitySampleManager.TableName, "4|a#b|2|3|4|five");
        LuckyActivitySample s = LuckyActivitySampleManager.GetInstance().GetSample(4);
        CollectionAssert.AreEqual(new[] { "a", "b" }, s.texts);
        Assert.AreEqual("five", s.text5);
        NoticeRowSample n = new NoticeRowSample("8|one|two|entry,12");
        Assert.AreEqual(8, n.sid);
        Assert.AreEqual("two", n.text2);
        Assert.AreEqual(12, n.entries[0].value);
        Assert.AreEqual(-1, new NoticeValueList().GetFirstInt());
        Assert.AreEqual(-1, new NoticeValueList { items = new List<object>() }.GetFirstInt());
        Assert.AreEqual(3, new NoticeValueList { items = new List<object> { "3" } }.GetFirstInt());
    }
}
