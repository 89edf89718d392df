using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class ArenaTests
{
    private Func<int, int, int> savedRandom;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(ArenaFillerSampleManager.TableName, "1|11|a|100\n2|12|b|200");
        ConfigFixture.Write(ArenaAwardSampleManager.TableName, string.Join("\n", new[]
        {
            "30|2|t|7|3,71001,2#1,0,50|third",
            "10|2|t|5|1,0,10|first",
            "20|3|t|0|card,101,1|rank",
        }));
        ConfigFixture.Write(ArenaRankAwardSampleManager.TableName, "3|70|80");
        savedRandom = GameRandom.source;
        GameRandom.source = delegate(int min, int max) { return max - 1; };
    }

    [TearDown]
    public void TearDown()
    {
        GameRandom.source = savedRandom;
        ConfigFixture.Cleanup();
    }

    [Test]
    public void AwardRowsParseNumericPrizesInIdOrder()
    {
        ConfigFixture.Write(ArenaAwardSampleManager.TableName, "30|2|t|7|3,71001,2#1,0,50|third\n40|1|t|9|3,71001|broken");
        ArenaAwardSampleManager t = ArenaAwardSampleManager.GetInstance();
        ArenaAwardSample a = t.GetSample(30);
        Assert.AreEqual(new[] { 3, 1 }, new[] { a.prizes[0].type, a.prizes[1].type });
        Assert.AreEqual(new[] { 71001, 2, 50 }, new[] { a.prizes[0].sid, a.prizes[0].num, a.prizes[1].num });
        Assert.Throws<ConfigException>(delegate { t.GetSample(40); }, "a prize of two pieces");
        ArenaAwardSample copy = (ArenaAwardSample)a.Clone();
        copy.prizes[0].num = 99;
        Assert.AreEqual(2, a.prizes[0].num);
    }

    [Test]
    public void AnEmptyFillerTableStillPadsTheOpponentsToFive()
    {
        ConfigFixture.Write(ArenaFillerSampleManager.TableName, "");
        ArenaManager m = ArenaManager.GetInstance();
        m.SetOpponents(new List<ArenaFighterInfo>());
        Assert.AreEqual(5, m.opponents.Count);
        Assert.IsTrue(m.opponents.TrueForAll(o => o.isFiller && o.value2 == 0));
    }

    // Daily 5, used 4, bought 1: two left, three to buy; the cooldown runs
    // from its start for its length.
    [Test]
    public void TheAuditionEntrysCountsGiveTheChallengesLeft()
    {
        ArenaManager m = ArenaManager.GetInstance();
        m.auditionValue2 = 5;
        m.auditionValue4 = 4;
        m.auditionValue6 = 1;
        Assert.AreEqual(new[] { 2, 3 }, new[] { m.GetRemainingChallenges(), m.GetBuyableChallenges() });
        m.auditionValue7 = GameUtil.GetServerTimeSeconds() - 10;
        m.auditionValue8 = 60;
        Assert.That(m.GetCooldownLeft(), Is.InRange(49, 50));
        Assert.AreEqual(70, new ArenaCandidate { position = 3 }.GetRankAwardValueA());
    }

    [Test]
    public void GuardedTablesRefuseDirectConstruction()
    {
        Assert.Throws<ConfigException>(delegate { new ArenaFillerSampleManager(); });
        Assert.Throws<ConfigException>(delegate { new GuideDisplaySampleManager(); });
        Assert.IsNotNull(ArenaFillerSampleManager.GetInstance());
    }

    [Test]
    public void TheBracketsRangesAreCopiedAndARangePastItsEndIsAnError()
    {
        ArenaManager m = ArenaManager.GetInstance();
        m.bracket = new List<ArenaBracketEntry>();
        for (int i = 0; i < ArenaManager.BracketSize; i++) m.bracket.Add(new ArenaBracketEntry { slot = i });
        ArenaBracketEntry[] r = m.GetEntryRange(120, 4);
        Assert.AreEqual(new[] { 120, 123 }, new[] { r[0].slot, r[3].slot });
        Assert.Throws<ArgumentOutOfRangeException>(delegate { m.GetEntryRange(125, 3); });
    }

    [TestCase(0, 1, 2)]
    [TestCase(49, 1, 50)]
    [TestCase(1, 1, 4)]
    [TestCase(0, 50, 1348)]
    [TestCase(50, 3, 150)]
    public void PurchasePrices(int bought, int n, int price)
    {
        Assert.AreEqual(price, new ArenaBuyCount { boughtCount = bought }.GetPrice(n));
    }

    [Test]
    public void GuessesReplaysAndAwardLists()
    {
        ArenaGuessUser[] g = ArenaManager.ReadGuess(A(A(S("u"), S("U"), N(3), N(900), S("t"), S("True")), N(0)));
        Assert.AreEqual(new object[] { "u", 900, true, null }, new object[] { g[0].uid, g[0].power, g[0].isChosen, g[1] });
        ArenaReplayInfo r = ArenaManager.ReadReplay(A(N(2), N(1), A(S("a"), S("A"), N(5), S("True")), A(S("b"), S("B"), N(6), S("False")), A(S("r1"), S("r2"))));
        Assert.AreEqual(new object[] { 2, 1, true, "r2" }, new object[] { r.sideA.wins, r.sideB.wins, r.sideA.isWinner, r.replayIds[1] });

        Assert.AreEqual(new object[] { "third", "" }, new object[] { ArenaAwardSampleManager.GetInstance().FindKeyText(7), ArenaAwardSampleManager.GetInstance().FindKeyText(8) });
        List<ArenaAwardInfo> keyed = ArenaManager.BuildKeyedAwards(new[] { 7, 1, 5, 2 });
        Assert.AreEqual(new[] { 10, 30 }, keyed.ConvertAll(i => i.sample.sid).ToArray());
        Assert.AreEqual(new[] { 2, 1 }, keyed.ConvertAll(i => i.state).ToArray());
        List<ArenaAwardInfo> rank = ArenaManager.GetInstance().BuildRankAwards(6, new[] { 20 });
        Assert.AreEqual(new object[] { 1, 6, true, 0, 6 }, new object[] { rank.Count, rank[0].state, rank[0].isReceived, rank[0].sample.prizes[0].type, ArenaManager.GetInstance().ownAwardValue },
            "a type name is not read as a type here");
    }

    [Test]
    public void NextGivesUrgentItemsFirstThenRotates()
    {
        RotatingPriorityList l = new RotatingPriorityList();
        l.Add(0, 0, 0, 1, 2, false, 0, "a");
        l.Add(0, 0, 0, 1, 1, false, 0, "b");
        l.Sort();
        Assert.AreEqual(new[] { "a", "b", "a" }, new[] { l.Next().key, l.Next().key, l.Next().key }, "equal items keep their order");
        l.Add(0, 0, 0, 2, 0, true, 0, "u2");
        l.Add(0, 0, 0, 1, 5, true, 0, "u1");
        l.Sort();
        Assert.AreEqual(new[] { "u1", "u2", "a", "b" }, l.items.ConvertAll(i => i.key).ToArray());
        Assert.AreEqual("u1", l.Next().key);
        Assert.AreEqual(105, l.FindByKey("u1").priority);
        l.Clear();
        Assert.IsNull(l.Next());
    }
}
