using System.Collections.Generic;
using NUnit.Framework;

// Hero roads counted from cards of a group over the stage and mission
// tables.
[TestFixture]
public class HeroRoadTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        // Group 7 walks stage 70 (three missions), group 8 stage 80 (four).
        ModelWorld.Write(new[]
        {
            ModelWorld.CardRow(3001, 1, ModelWorld.F(31, 7)),
            ModelWorld.CardRow(3002, 1, ModelWorld.F(31, 8)),
            ModelWorld.CardRow(3003, 1, ModelWorld.F(31, 0)),
            ModelWorld.CardRow(3004, 1, ModelWorld.F(31, 9)),
        }, null, null, null);
        ConfigFixture.Write(IntPairSampleManager.TableName, "7|70|1\n8|80|2");
        ConfigFixture.Write(StageSampleManager.TableName, "70|a|b|1|0|0|1,2,3|-|0|0\n80|a|b|1|0|0|11,12,13,14|-|0|0");
        MissionSampleManager missions = MissionSampleManager.GetInstance();
        int[][] flags = { new[] { 1, 1, 0, 5 }, new[] { 0, 1 }, new[] { 0, 1 }, new[] { 0, 0 } };
        for (int i = 0; i < 4; i++)
            missions.Add(new MissionSample { sid = 11 + i, heroRoadFlags = flags[i], powerPercents = new[] { 50 }, requiredPowers = new[] { 1000 + 100 * i } });
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static Card C(int sid) { return CardManager.GetInstance().CreateCardBySid(sid); }

    [Test]
    public void CardsOfAGroupOpenItsMissionsUpToTheStagesCount()
    {
        HeroRoadManager m = HeroRoadManager.GetInstance();
        Assert.IsTrue(m.IsNewGroup(C(3001)));
        Assert.IsFalse(m.IsNewGroup(C(3003)), "group 0 is no group");
        bool[] added = { m.AddCard(C(3001)), m.AddCard(C(3001)), m.AddCard(C(3001)), m.AddCard(C(3001)), m.AddCard(C(3003)), m.AddCard(null) };
        Assert.AreEqual(new[] { true, true, true, false, false, false }, added);
        HeroRoad road = m.roads[7];
        Assert.AreEqual(new object[] { 3, 0, HeroRoad.StatePlayable, false }, new object[] { road.unlocked, road.progress, road.GetState(), m.IsNewGroup(C(3001)) });

        road.progress = 3;
        Assert.AreEqual(HeroRoad.StateCompleted, road.GetState(), "every mission of the stage cleared");
        m.AddCard(C(3002));
        m.AddCard(C(3002));
        m.AddCard(C(3002));
        m.roads[8].progress = 3;
        Assert.AreEqual(new object[] { HeroRoad.StateWaiting, true, false }, new object[] { m.roads[8].GetState(), m.IsAllPlayed(8), m.IsAllPlayed(5) });
    }

    [Test]
    public void AGroupWithoutARoadIsLoggedAndNotCounted()
    {
        Assert.IsFalse(HeroRoadManager.GetInstance().AddCard(C(3004)));
        Assert.IsFalse(HeroRoadManager.GetInstance().Contains(9));
        StringAssert.Contains("card group 9", string.Join("\n", TestWorld.sink.lines.ToArray()));
    }

    [Test]
    public void StageStatesCurrentMissionAndTheCountsOverRoads()
    {
        HeroRoadManager m = HeroRoadManager.GetInstance();
        for (int i = 0; i < 4; i++) m.AddCard(C(3002));
        m.AddCard(C(3001));
        HeroRoad road = m.roads[8];
        m.AdvanceProgress(8);
        m.AdvanceProgress(8);
        Assert.AreEqual(new[] { 1, 1, 0, -1 }, road.GetStageStates());
        Assert.AreEqual(new object[] { 13, true, "5", null, "0" }, new object[] { road.GetCurrentMission().sid, road.IsCurrentMissionFlagged() == false, road.GetMissionFlagText(0), road.GetMissionFlagText(9), road.GetMissionFlagText(3) });
        Assert.IsNull(m.roads[7].GetMissions()[0], "missions absent from the table");

        Assert.AreEqual(new object[] { 3, 2, 1, true }, new object[] { m.GetTotalPlayable(), m.GetTotalPlayableOfType(2), m.GetTotalPlayableOfType(1), m.HasAnyProgress() });
        m.AdvanceProgress(8);
        m.AdvanceProgress(8);
        List<HeroRoad> open = m.GetRoads(2, 0), named = m.GetRoads(2, 8);
        Assert.AreEqual(new[] { 0, 1 }, new[] { open.Count, named.Count }, "sid 0 asks for roads with a playable mission");

        // Current mission 14 needs 1300: 1000 + 50% of 600 reaches it, of 599 not.
        Assert.AreEqual(new[] { 1, 0 }, new[] { m.CountBeatableRoads(1000, 600), m.CountBeatableRoads(1000, 599) });

        m.SetCurrentRoad(m.roads[7]);
        m.roads[7].progress = 0;
        Assert.IsFalse(m.IsCurrentRoadMissionFlagged(), "mission 1 is not in the table");
        m.ClearCurrentRoad();
        Assert.IsNull(m.GetCurrentRoad());
    }

    [Test]
    public void CardPrizesCountTheFirstCardOnly()
    {
        HeroRoadManager m = HeroRoadManager.GetInstance();
        PrizeSample card = new PrizeSample { type = PrizeSample.TypeCard, sid = 3001 };
        PrizeSample other = new PrizeSample { type = PrizeSample.TypeItem, sid = 3001 };
        Assert.IsTrue(m.AddCardAwards(new[] { other, card, card }));
        Assert.AreEqual(1, m.roads[7].unlocked, "the later card prizes are not counted by that call");
        Assert.IsFalse(m.AddCardAwards(new[] { other }));
        Assert.IsFalse(m.AddCardAwards(null));
    }

    // Group 8's rule has thresholds 1 and 3; its road's first mission is
    // flagged, so one cleared mission is one completed stage.
    [TestCase(0, 1, false, TestName = "no mission cleared: no completed stage")]
    [TestCase(1, 3, true, TestName = "one stage done and the card on threshold 3")]
    [TestCase(1, 2, false, TestName = "between the thresholds")]
    public void TheRuleCountsTheGroupsDoneHeroRoadStages(int progress, int stage, bool onThreshold)
    {
        ConfigFixture.Write(CardRuleTable.TableName, "8|3|0|1,1,1|1,1,1|1,1,1|-|0,0,0|-|a#b#c|1,3|0");
        HeroRoadManager m = HeroRoadManager.GetInstance();
        for (int i = 0; i < 4; i++) m.AddCard(C(3002));
        m.roads[8].progress = progress;
        Card card = C(3002);
        card.breakthrough = stage;
        CardRuleTable rules = CardRuleTable.get_Instance();
        Assert.AreEqual(new object[] { progress, onThreshold }, new object[] { rules.CountCompletedHeroRoadStages(card), rules.IsOnThreshold(card) });
        Assert.AreEqual(0, rules.CountCompletedHeroRoadStages(C(3003)), "a group without a road");
    }
}
