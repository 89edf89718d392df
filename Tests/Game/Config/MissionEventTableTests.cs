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
}
