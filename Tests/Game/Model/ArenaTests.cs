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
    public void QualifyingRoundPadsToFiveAndKeepsOldStateOnAText()
    {
        ArenaManager m = ArenaManager.GetInstance();
        ErlArray reply = A(S("me"), S("Me"), N(1), N(2), N(3), N(4), N(5), N(6), N(3), A(N(0), N(4)), A(N(0), N(1)), A(N(100), N(60), N(0)),
            A(A(S("u1"), S("One"), N(6), N(500), N(0), N(1)), A(S(ArenaManager.FillerMarker), N(1))), N(2));
        Assert.IsTrue(m.ReadQualifying(reply));
        List<ArenaCandidate> c = m.GetCandidates();
        Assert.AreEqual(5, c.Count);
        Assert.AreEqual(new object[] { "u1", 1, true, false }, new object[] { c[0].uid, c[0].position, c[0].isFlagged, c[0].isFiller });
        Assert.AreEqual(new object[] { ArenaManager.FillerIdPrefix + "1", 12, 200, true, true }, new object[] { c[1].uid, c[1].appearanceId, c[1].score, c[1].isFiller, c[1].isFlagged });
        CollectionAssert.AreEqual(new[] { 3, 4, 5 }, new[] { c[2].position, c[3].position, c[4].position });
        Assert.IsTrue(c[4].isFiller);
        Assert.AreEqual(new[] { 3, 4, 3, 4 }, new[] { m.GetBuyableChallenges(), m.usedChallenges, m.GetOwnValue(), m.ownEntry.valueB });
        Assert.IsFalse(m.ReadQualifying(S("closed")));
        Assert.AreEqual("me", m.ownEntry.uid);
        Assert.AreEqual(70, new ArenaCandidate { position = 3 }.GetRankAwardValueA());
    }

    [Test]
    public void AnEmptyFillerTableAddsNoFillersAndTheRoundStillReads()
    {
        ConfigFixture.Write(ArenaFillerSampleManager.TableName, "");
        ArenaManager m = ArenaManager.GetInstance();
        ErlArray reply = A(S("me"), S("Me"), N(1), N(2), N(3), N(4), N(5), N(6), N(3), A(N(0), N(4)), A(N(0), N(1)), A(N(100), N(60), N(0)),
            A(A(S("u1"), S("One"), N(6), N(500), N(0), N(1)), A(S(ArenaManager.FillerMarker), N(1))), N(2));
        Assert.IsTrue(m.ReadQualifying(reply));
        List<ArenaCandidate> c = m.GetCandidates();
        Assert.AreEqual(2, c.Count, "the server's entries only");
        Assert.AreEqual(new object[] { true, 0, 0 }, new object[] { c[1].isFiller, c[1].appearanceId, c[1].score });
        List<ArenaFighterInfo> opponents = new List<ArenaFighterInfo>();
        m.SetOpponents(opponents);
        Assert.IsTrue(m.opponents.TrueForAll(o => o.isFiller && o.value2 == 0));
    }

    [Test]
    public void GuardedTablesRefuseDirectConstruction()
    {
        Assert.Throws<ConfigException>(delegate { new ArenaFillerSampleManager(); });
        Assert.Throws<ConfigException>(delegate { new GuideDisplaySampleManager(); });
        Assert.IsNotNull(ArenaFillerSampleManager.GetInstance());
    }

    [Test]
    public void BracketStagesAndNodes()
    {
        ArenaManager m = ArenaManager.GetInstance();
        ErlTerm[] nodes = new ErlTerm[ArenaManager.BracketSize];
        for (int i = 0; i < nodes.Length; i++) nodes[i] = A(N(i), S(i == 0 ? ArenaManager.NoWinnerMarker : "w" + i));
        nodes[5] = A(N(5), N(1), N(2), S("pa"), S(""), N(0), N(0), S(" true "), N(0), S("FALSE"));
        m.ReadBracket(A(N(3), N(9000), N(0), N(-70), A(nodes)));
        Assert.AreEqual(new[] { 3, 9000, -10, -10 }, new[] { m.stage, m.nextStageTime, m.stageDelay, m.stageDelayShown });
        ArenaBracketNode[] r = m.GetEntryRange(0, 6);
        Assert.AreEqual(new object[] { null, false, "w1", true, false, true, false }, new object[] { r[0].winner, r[0].HasPlayers(), r[1].winner, r[5].HasPlayers(), r[5].HasPlayerB(), r[5].flagA, r[5].flagB });
        Assert.Throws<ArgumentOutOfRangeException>(delegate { m.GetEntryRange(125, 3); });
        m.ReadBracket(A(N(9), N(0), N(0), N(0), A()));
        Assert.IsNull(m.bracketNodes, "stage 9 has no bracket");
        m.ReadBracket(S("none"));
        Assert.AreEqual(new object[] { -1, null }, new object[] { m.stage, m.bracketNodes });
        nodes[5] = A(N(5), N(1), N(2), S("pa"), S(""), N(0), N(0), S("maybe"), N(0), S("false"));
        Assert.Throws<FormatException>(delegate { m.ReadBracket(A(N(3), N(0), N(0), N(0), A(nodes))); });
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
        Assert.AreEqual(new object[] { 1, 6, true, 0, 6 }, new object[] { rank.Count, rank[0].state, rank[0].isReceived, rank[0].sample.prizes[0].type, ArenaManager.GetInstance().GetOwnValue() },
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
