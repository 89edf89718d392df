using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class MissionEventTableTests
{
    private System.Func<int, int, int> savedRandom;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        savedRandom = GameRandom.source;
    }

    [TearDown]
    public void TearDown()
    {
        GameRandom.source = savedRandom;
        ConfigFixture.Cleanup();
    }

    [Test]
    public void PlotsOfOneKeyFailOnlyWithinOneKind()
    {
        ConfigFixture.Write(MissionEventSampleManager.TableName, string.Join("\n", new[]
        {
            "1|1|2|3|4|5|2,7,1,1#3,7,2,2#1,8,0,0|6|7",
            "2|0|0|0|0|0|2,7,1,1#2,7,2,2|0|0",
            "3|0|0|0|0|0|-|0|0",
            "4|0|0|0|0|0|-|0",
        }));
        MissionEventSampleManager t = MissionEventSampleManager.GetInstance();
        MissionEventSample s = t.GetSample(1);
        Assert.AreEqual(new[] { 1, 2, 2, 6, 7 }, new[] { s.plotsOfKind2.Count, s.otherPlots.Count, s.otherPlots[7].value1, s.number7, s.number8 });
        Assert.Throws<ConfigException>(delegate { t.GetSample(2); }, "two story plots of key 7");
        Assert.IsNull(t.GetSample(3).plotsOfKind2);
        Assert.IsNull(t.GetSample(3).otherPlots);
        Assert.Throws<ConfigException>(delegate { t.GetSample(4); }, "a row needs exactly nine fields");
        Assert.AreSame(s.otherPlots, ((MissionEventSample)s.Clone()).otherPlots, "clones share their plots");
        Assert.AreEqual(0, new MissionEventSampleManager().GetAllSids().Length, "built outside its getter it stays empty");
    }

    [Test]
    public void EventParametersAndNormalStages()
    {
        ConfigFixture.Write(MissionEventParamSampleManager.TableName, "5|1|2|3");
        ConfigFixture.Write(StageSampleManager.TableName, "1|A|t|1|0|0|1|-|0|1\n2|B|t|501|0|0|2|-|0|1|9\n3|C|t|1|0|0|3|-|0|1");
        MissionEventParamSample p = MissionEventParamSampleManager.GetInstance().GetSample(5);
        Assert.AreEqual(new[] { 1, 2, 3 }, new[] { p.param1, p.param2, p.param3 });
        StageSampleManager stages = StageSampleManager.GetInstance();
        List<StageSample> normal = stages.GetNormalStages();
        CollectionAssert.AreEquivalent(new[] { 1, 3 }, normal.ConvertAll(s => s.sid));
        Assert.AreSame(normal, stages.GetNormalStages());
    }

    [TestCase(0, new[] { 5, 5 }, 1)]
    [TestCase(10, new[] { 4, 4 }, 3)]
    [TestCase(-1, new[] { 4, 4 }, 0)]
    public void RandomRoadsPickStepsUntilTheyPassTheirLength(int length, int[] source, int steps)
    {
        GameRandom.source = delegate(int min, int max) { return max - 1; };
        MissionRoadSample road = new MissionRoadSample(9, "a", "b", length, MissionRoadSample.RandomMarker);
        Assert.IsTrue(road.isRandom);
        road.BuildRandomPath(source);
        Assert.AreEqual(steps, road.steps.Length);
        if (steps > 0) Assert.AreEqual("1", road.steps[0]);
    }

    [Test]
    public void RoadsOfNoLengthEndAndPlainRoadsKeepTheirSteps()
    {
        MissionRoadSample road = new MissionRoadSample(9, "a", "b", 3, MissionRoadSample.RandomMarker);
        road.BuildRandomPath(new[] { 0, 0 });
        Assert.IsNotNull(road.steps, "entries of no length do not make the road endless");
        road.BuildRandomPath(new int[0]);
        Assert.AreEqual(0, road.steps.Length);
        MissionRoadSample plain = new MissionRoadSample(9, "a", "b", 3, "1,2");
        CollectionAssert.AreEqual(new[] { "1", "2" }, plain.steps);
        Assert.AreEqual(NuvraEngine.Vector3.zero, plain.GetStepPosition(2));
        CollectionAssert.Contains(TestWorld.sink.lines, "error:" + MissionRoadSample.MissingStepText + 2);
    }

    private const string MissionRow = "7|Gate|t|101|5|0#0#3|6|a#b|1,0,500#3,71001,2|0|3,4|11|1#2,5#6|x#y|1,2|3|7|8,9";

    [Test]
    public void MissionRowsFillEveryFieldAndTheirPairs()
    {
        MissionSample m = MissionSample.Parse(MissionRow);
        Assert.AreEqual("Gate", m.name);
        Assert.AreEqual(101, m.chapterSid);
        Assert.AreEqual(2, m.prizes.Length);
        Assert.AreEqual(71001, m.prizes[1].sid);
        Assert.AreEqual(new[] { 3, 4 }, new[] { m.pairA10, m.pairB10 });
        Assert.AreEqual(new[] { 1, 2, 5, 6 }, new[] { m.GetFirstPairFirst(), m.GetFirstPairSecond(), m.GetPairFirst(2), m.GetPairSecond(2) });
        Assert.AreEqual(9, m.GetNumber17(1));
        Assert.AreEqual(new[] { "x", "y" }, m.textList13);
        Assert.AreEqual(3, m.GetDailyLimit());
        Assert.AreEqual(new[] { 3, 7 }, new[] { m.maxRating, m.limitValue });
        MissionSample none = MissionSample.Parse(MissionRow.Replace("|3,4|", "|-|"));
        Assert.AreEqual(new[] { 0, 0 }, new[] { none.pairA10, none.pairB10 });
    }

    [TestCase("|3,4|", "|3|")]
    [TestCase("|1#2,5#6|", "|1#2,5|")]
    [TestCase("|8,9", "")]
    public void AMissionRowOutOfFormatFailsWithAClearError(string part, string replacement)
    {
        Assert.Throws<ConfigException>(delegate { MissionSample.Parse(MissionRow.Replace(part, replacement)); });
    }

    [Test]
    public void AMissionCopyOwnsItsListsAndAShortRowSaysWhatItLacks()
    {
        MissionSample m = MissionSample.Parse(MissionRow);
        MissionSample copy = (MissionSample)m.Clone();
        copy.prizes[1].sid = 1;
        copy.limits[2] = 9;
        copy.pairFirsts[0] = 4;
        Assert.AreEqual(new[] { 71001, 3, 1 }, new[] { m.prizes[1].sid, m.GetDailyLimit(), m.GetFirstPairFirst() });
        ConfigException e = Assert.Throws<ConfigException>(delegate { MissionSample.Parse(MissionRow.Replace("|8,9", "")); });
        StringAssert.Contains("row 7: 16 fields after the id, the table needs 17", e.Message);
    }

    [Test]
    public void ADuplicateMissionIdFailsTheLoad()
    {
        ConfigFixture.Write(MissionSampleManager.TableName, MissionRow + "\n" + MissionRow.Replace("|Gate|", "|Again|"));
        ConfigException e = Assert.Throws<ConfigException>(delegate { MissionSampleManager.GetInstance(); });
        StringAssert.Contains("duplicate id", e.Message);
    }

    // Chapter rows as the table writes them: prizes in field 7 as
    // "first*second*prize$prize" entries, ten fields and an eleventh only for
    // an activity kind.
    [TestCase("1|A|t|1|5|0|11,12|1*3*1,0,500$3,71001,2#2*6*2,0,20|0|0", true)]
    [TestCase("1|A|t|1|5|0|11,12|-|0|0|9", false)]
    [TestCase("2|B|t|501|0|0|21|-|0|1|4,5", true)]
    [TestCase("2|B|t|501|0|0|21|-|0|1", false)]
    [TestCase("3|C|t|7|0|0|31|-|0|1|6", true)]
    [TestCase("3|C|t|7|0|0|31|-|0|1", false)]
    public void ChapterRowsTakeTheirFieldCountByKind(string row, bool loads)
    {
        SidListHelper.kinds = new[] { 7 };
        try
        {
            ConfigFixture.Write(StageSampleManager.TableName, row);
            int id = int.Parse(row.Substring(0, 1));
            if (!loads)
            {
                Assert.Throws<ConfigException>(delegate { StageSampleManager.GetInstance().GetSample(id); });
                return;
            }
            StageSample s = StageSampleManager.GetInstance().GetSample(id);
            if (s.kind == 1)
            {
                Assert.AreEqual(2, s.rewardEntries.Length);
                StageRewardEntry e = s.rewardEntries[0];
                Assert.AreEqual(new[] { 1, 3, 2, 1, 500, 71001 }, new[] { e.first, e.second, e.prizes.Length, e.prizes[0].type, e.prizes[0].num, e.prizes[1].sid });
                Assert.IsNull(s.activityList);
            }
            else
            {
                Assert.IsNull(s.rewardEntries, "the no-entry marker");
                Assert.IsNotNull(s.activityList);
            }
        }
        finally
        {
            SidListHelper.kinds = null;
        }
    }

    [Test]
    public void AChapterCopyOwnsItsPrizesAndAMissingIdIsAnError()
    {
        ConfigFixture.Write(StageSampleManager.TableName, "1|A|t|1|5|0|11,12|1*3*1,0,500|0|0");
        StageSampleManager table = StageSampleManager.GetInstance();
        StageSample s = table.GetSample(1);
        StageSample copy = (StageSample)s.Clone();
        copy.rewardEntries[0].prizes[0].num = 1;
        copy.rewardEntries[0].second = 9;
        copy.missionIds[0] = 99;
        Assert.AreEqual(new[] { 500, 3, 11 }, new[] { s.rewardEntries[0].prizes[0].num, s.rewardEntries[0].second, s.missionIds[0] });
        Assert.Throws<ConfigException>(delegate { table.GetSample(404); });
        Assert.IsNull(table.FindSample(404));
    }
}
