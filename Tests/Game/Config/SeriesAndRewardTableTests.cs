using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class SeriesAndRewardTableTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void SeriesFromOneHundredUpGetOneDisplayCardFromTheirFirstSample()
    {
        ConfigFixture.CopyGenerated(LevelExpSampleManager.TableName);
        ConfigFixture.Write(CombatPowerManager.TableName, "0|1|1|1|1|1|0");
        ConfigFixture.Write(CardSampleManager.TableName, string.Join("\n", new[]
        {
            CardRow(7, 0, F(31, "99")),
            CardRow(12, 0, F(31, "100")),
            CardRow(9, 0, F(31, "100")),
            CardRow(20, 0, F(31, "201", 30, "21")),
            CardRow(21, 0, F(31, "201")),
        }));
        CardSeriesIndex index = CardSeriesIndex.GetInstance();
        Assert.IsFalse(index.samplesBySeries.ContainsKey(99), "series 99 is not indexed");
        Assert.AreEqual(new[] { 9, 12 }, index.samplesBySeries[100].ConvertAll(s => s.sid).ToArray());
        Assert.AreEqual(new[] { 9, 21 }, index.seriesCards.ConvertAll(c => c.sid).ToArray(), "one card per series, from the first sample in id order");
        Assert.AreSame(index.seriesCards[1], index.GetSeriesCard(201));
        Assert.AreSame(index, CardSeriesIndex.GetInstance(), "built once");
        SortCondition cond = SortConditionManager.GetInstance().GetCondition(CardSeriesIndex.SeriesSortKind);
        Assert.AreEqual(new object[] { 6, 4, 0 }, new object[] { cond.sortCondition.conditionType, cond.sortCondition.values[0], cond.siftConditions.Length });
    }

    [Test]
    public void RewardRowsKeepFileOrderAndTheSummaryHasOnlyItsAwards()
    {
        ConfigFixture.Write(FriendRewardTable.TableName, "summary|2,0,50\ninvite_1|5|1|1,0,500#3,71001,2");
        FriendRewardRow[] rows = FriendRewardTable.GetInstance().GetRows();
        Assert.AreEqual(new object[] { true, 1, 50, 0 }, new object[] { rows[0].IsSummary, rows[0].awards.Length, rows[0].awards[0].num, rows[0].target });
        Assert.AreEqual(new object[] { "invite_1", 5, 1, 2, 71001 }, new object[] { rows[1].key, rows[1].target, rows[1].valueB, rows[1].awards.Length, rows[1].awards[1].sid });
    }

    [TestCase("give|5|1")]
    [TestCase("give|5|1|1,0")]
    [TestCase("summary")]
    public void ARewardRowMissingItsFieldsIsAClearError(string row)
    {
        ConfigFixture.Write(FriendRewardTable.TableName, row);
        Assert.Throws<ConfigException>(delegate { FriendRewardTable.GetInstance(); });
    }
}
