// The cross-server fight's season from its table: divisions by score, the
// round and stage at a time, the zone, the purchase levels, the award
// event, the log's grade scan and the ladder's bar.
using NUnit.Framework;

[TestFixture]
public class InterServiceFightManagerTests
{
    private const int Start = 1000;

    // Divisions 1 to 6 at minimums 10 to 60; two zones; rounds as given.
    private static string Table(string rounds)
    {
        return "1|i1|One|5,6|1|10\n2|i2|Two|5,6|2|20\n3|i3|Three|5,6|3|30\n4|i4|Four|5,6|4|40\n5|i5|Five|5,6|5|50\n"
            + "6|i6|Six|5,6|6|60\n100|" + Start + "|500|" + rounds + "|60|1#2#3|0,0#1,50#2,100|0\n"
            + "101|30,3,a#20,2,b#1,1,c\n102|-5,2,d#-100,1,e\n103|z1,z2\n104|East,West\n105|1,0,500#1,0,800\n";
    }

    private static InterServiceFightManager Load(string rounds)
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(ISFDanSampleManager.TableName, Table(rounds));
        InterServiceFightManager.Reset();
        return InterServiceFightManager.GetInstance();
    }

    [TearDown]
    public void TearDown()
    {
        InterServiceFightManager.Reset();
        ConfigFixture.Cleanup();
    }

    [TestCase(0, 0)]
    [TestCase(9, 0)]
    [TestCase(10, 1)]
    [TestCase(19, 1)]
    [TestCase(20, 2)]
    [TestCase(59, 5)]
    [TestCase(60, 6)]
    [TestCase(5000, 6)]
    public void AScoreBelongsToTheHighestDivisionWhoseMinimumItReaches(int score, int division)
    {
        Load("0,10,20,30");
        Assert.AreEqual(division, InterServiceFightManager.GetDivisionForScore(score));
    }

    // Round 0 at 1000..1030, round 1 at 1100..1130, the last round as given.
    [TestCase("0,10,20,30#100,110,120,130#200,210,220,230", 999, 0, 0, TestName = "before the first point: round 0, stage 0")]
    [TestCase("0,10,20,30#100,110,120,130#200,210,220,230", 1000, 0, 1, TestName = "at the first point: stage 1")]
    [TestCase("0,10,20,30#100,110,120,130#200,210,220,230", 1025, 0, 3, TestName = "between the third and fourth: stage 3")]
    [TestCase("0,10,20,30#100,110,120,130#200,210,220,230", 1035, 1, 0, TestName = "a passed round makes the next current, stage 0")]
    [TestCase("0,10,20,30#100,110,120,130#200,210,220,230", 1112, 1, 2, TestName = "the next round's second period")]
    [TestCase("0,10,20,30#100,110,120,130#200,210,220,230", 1300, 2, 0, TestName = "after the last point the last round stays, stage 0")]
    [TestCase("0,10,20,30#100,110,120,130#200,210", 1300, 2, 2, TestName = "a passed last round of two points stays at stage 2")]
    public void TheRoundAndStageFollowTheTimePoints(string rounds, int now, int round, int stage)
    {
        InterServiceFightManager isf = Load(rounds);
        Assert.AreEqual(new[] { round, stage }, new[] { isf.RoundAt(now), isf.StageAt(now) });
    }

    [Test]
    public void TheTableGivesTheSeasonZonesPricesAndSignUpAwards()
    {
        InterServiceFightManager isf = Load("0,10,20,30");
        Assert.AreEqual(new object[] { Start, 500, 60, 3 }, new object[] { isf.seasonStart, isf.seasonLength, isf.searchCooldown, isf.purchaseLevels.Count });
        Assert.AreEqual(new[] { 1, 50 }, isf.PurchaseLevel(1));
        Assert.IsNull(isf.PurchaseLevel(3), "past the last level");
        Assert.AreEqual(2, isf.RoundFactor(1));
        Assert.AreEqual(0, isf.RoundFactor(7), "a round the table lacks has no factor");
        isf.SetZone("z2");
        Assert.AreEqual(new object[] { 1, "West", 800, 6 },
            new object[] { isf.zoneIndex, isf.ZoneName(), isf.signUpAwards[isf.zoneIndex].num, ISFDanSampleManager.GetInstance().GetSample(3).GetZoneAward() });
        isf.SetZone("z9");
        Assert.AreEqual(new object[] { 0, "East" }, new object[] { isf.zoneIndex, isf.ZoneName() }, "an unknown zone shows the first");
        isf.SetZone(null);
        Assert.AreEqual(0, isf.zoneIndex);
    }

    [Test]
    public void SettingTheAwardTakenSendsItsEventEveryTime()
    {
        InterServiceFightManager isf = Load("0,10,20,30");
        int sent = 0;
        EventDispatcher.AddEventListener(InterServiceFightManager.GroupCEventId, InterServiceFightManager.GroupCEventName, delegate { sent++; });
        isf.SetAwardTaken(true);
        isf.SetAwardTaken(true);
        Assert.AreEqual(new object[] { 2, true }, new object[] { sent, isf.awardTaken });
    }

    [TestCase(new[] { 30, 20, 1 }, 45, 0)]
    [TestCase(new[] { 30, 20, 1 }, 30, 0)]
    [TestCase(new[] { 30, 20, 1 }, 25, 1)]
    [TestCase(new[] { 30, 20, 1 }, 0, -1)]
    [TestCase(new int[0], 10, -1)]
    public void TheLogTakesTheFirstGradeFromTheTopThatTheValueReaches(int[] thresholds, int value, int index)
    {
        Assert.AreEqual(index, InterServiceFightLogItem.GradeIndex(thresholds, value));
    }

    // Minimums 10, 20, ... 60: the bar rises a fifth a division.
    [TestCase(0, 5, 0f)]
    [TestCase(1, 10, 0f)]
    [TestCase(2, 25, 0.3f)]
    [TestCase(5, 50, 0.8f)]
    public void TheLadderBarStandsAtTheScoresShareOfItsDivision(int division, int score, float scale)
    {
        Load("0,10,20,30");
        Assert.AreEqual(scale, InterServiceFightDanWindow.BarScale(division, score).Value, 1e-5);
    }

    [Test]
    public void TheLadderBarKeepsItsPrefabAtTheTopAndIsFullOverAnEmptySpan()
    {
        Load("0,10,20,30");
        Assert.IsNull(InterServiceFightDanWindow.BarScale(6, 70));
        ConfigFixture.Reset();
        ConfigFixture.Write(ISFDanSampleManager.TableName, Table("0").Replace("2|i2|Two|5,6|2|20", "2|i2|Two|5,6|2|10"));
        Assert.AreEqual(0.2f, InterServiceFightDanWindow.BarScale(1, 10).Value, 1e-5, "two divisions at one minimum");
    }
}
