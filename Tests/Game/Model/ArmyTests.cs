using System;
using System.Collections.Generic;
using System.Linq;
using NUnit.Framework;

[TestFixture]
public class ArmyTests
{
    private const string E = Army.EmptyPosition;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        // 1 -> 2 at level 10, 2 -> 3 at level 20; 7 and 8 point at each other.
        ConfigFixture.Write(FormationSampleManager.TableName, string.Join("\n", new[]
        {
            "1|One|0|0|2,0,5,0,8|1|10|2|first",
            "2|Two|0|0|2,5,8,11,14|10|20|3|",
            "3|Three|0|0|1,2,3,4,5,6,7,8,9|20|0|0|",
            "7|Loop|0|0|1|1|5|8|",
            "8|Back|0|0|1|5|5|7|",
        }));
        StorageManager s = StorageManager.GetInstance();
        foreach (string uid in new[] { "c1", "c2", "c3", "c4" })
            s.cards.Hold(new Card { uid = uid, sid = 100 + uid[1] - '0' });
        s.beasts.Hold(new Card { uid = "b1", sid = 900 });
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static Army Team(int formation, string beast, string[] main, string[] subs)
    {
        ArmyManager.GetInstance().SetArmy(1, formation, beast, main, subs, 0);
        return ArmyManager.GetInstance().FirstArmy();
    }

    [Test]
    public void FormationRowsGiveCapacityPositionsAndTheirLevelWindow()
    {
        FormationSample one = FormationSampleManager.GetInstance().GetSample(1);
        Assert.AreEqual(3, one.GetCapacity());
        CollectionAssert.AreEqual(new[] { 2, 0, 5, 0, 8 }, one.positions, "unused slots stay as 0");
        FormationManager f = FormationManager.GetInstance();
        Assert.AreEqual(new[] { 5, -1, -1, -1 }, new[] { f.GetFormationPosition(1, 2), f.GetFormationPosition(3, 9), f.GetFormationPosition(1, -1), f.GetFormationPosition(99, 0) });
        CollectionAssert.AreEquivalent(new[] { 1, 7 }, f.GetFormationsAt(1));
        CollectionAssert.AreEquivalent(new[] { 1 }, f.GetFormationsAt(9));
        CollectionAssert.AreEquivalent(new[] { 2 }, f.GetFormationsAt(10), "replaced from its upgrade level on");
        CollectionAssert.AreEquivalent(new[] { 3 }, f.GetFormationsAt(500), "upgrade level 0 is never replaced");
        FormationSample copy = (FormationSample)one.Clone();
        copy.positions[0] = 99;
        Assert.AreEqual(2, one.positions[0], "a clone has its own positions");
    }

    [Test]
    public void PositionsCountOverBothRows()
    {
        Army a = Team(1, "b1", new[] { "c1", E, "c2", E, E }, new[] { E, "c3", E, E, E });
        Assert.AreEqual(new[] { 0, 2, 6, -1 }, new[] { a.IndexOfUid("c1"), a.IndexOfUid("c2"), a.IndexOfUid("c3"), a.IndexOfUid("zz") });
        Assert.AreEqual(new[] { 2, 1, 5, 0 }, new[] { a.GetCardCount(), a.GetSubstituteCount(), a.GetFormationPosition("c2"), a.GetFormationPosition("c3") });
        Assert.AreEqual(new[] { 1, 2, 3, 1 }, new[] { Army.RowOf(5), Army.RowOf(6), Army.RowOf(11), Army.RowOf(-1) });
        a.SwapPositions(0, 6);
        CollectionAssert.AreEqual(new[] { "c3", E, "c2", E, E }, a.mainUids);
        CollectionAssert.AreEqual(new[] { E, "c1", E, E, E }, a.substituteUids);
        Assert.Throws<IndexOutOfRangeException>(delegate { a.SwapPositions(0, 10); });
        List<Card> slotted = a.GetCardsWithSlots();
        Assert.AreEqual(new[] { 0, 2, 6 }, slotted.ConvertAll(c => c.teamSlot).ToArray());
        Assert.IsTrue(a.ContainsSample(101) && a.HasBeast() && a.GetBeast().uid == "b1");
        Assert.IsFalse(a.ContainsSample(104));

        Army gap = Team(1, "", new[] { "c1", "lost" }, null);
        Assert.AreEqual(new[] { 2, 0 }, new[] { gap.GetMainCards().Count, gap.GetSubstituteCards().Count });
        Assert.IsNull(gap.GetMainCards()[1], "a uid the storage lacks gives a null card");
        Assert.AreEqual(1, ArmyManager.GetInstance().CollectTeamCards().Count, "collecting skips it");

        Assert.AreEqual(new[] { "", "a", "a,b,c" }, new[] { Army.JoinUids(new string[0]), Army.JoinUids(new[] { "a" }), Army.JoinUids(new[] { "a", "b", "c" }) });
    }

    [TestCase(1, 2)]
    [TestCase(2, 1)]
    [TestCase(0, 0)]
    public void TeamViewModeToggles(int from, int to)
    {
        ArmyManager m = ArmyManager.GetInstance();
        m.teamViewMode = from;
        Assert.AreEqual(to, m.ToggleTeamViewMode());
    }

    [Test]
    public void FormationsFollowTheirChainAsFarAsTheLevelReaches()
    {
        ArmyManager m = ArmyManager.GetInstance();
        Player p = PlayerManager.GetInstance().player;
        Assert.IsFalse(m.UpgradeFormations(), "no team yet: nothing to report, nothing to send");
        Team(1, "", new[] { "c1" }, null);
        p.level = 9;
        Assert.IsFalse(m.UpgradeFormations());
        p.level = 25;
        Assert.IsTrue(m.UpgradeFormations());
        Assert.AreEqual(3, m.FirstArmy().formationSid, "two thresholds in one pass");
        p.level = 6;
        Assert.AreEqual(8, m.UpgradeFormation(7), "a chain that loops back stops where it would repeat");
    }

    [Test]
    public void ATeamIsCompleteWithTwiceItsCapacityAndABeast()
    {
        Assert.IsTrue(ArmyManager.GetInstance().IsTeamComplete(), "no team");
        Team(1, E, new[] { "c1", "c2", "c3", E, E }, new[] { "c4", "x", "y", E, E });
        Assert.IsFalse(ArmyManager.GetInstance().IsTeamComplete());
        ArmyManager.GetInstance().FirstArmy().beastUid = "b1";
        Assert.IsTrue(ArmyManager.GetInstance().IsTeamComplete());
    }

    [Test]
    public void ClonesEqualitySamplesAndChecks()
    {
        ArmyManager m = ArmyManager.GetInstance();
        Army a = Team(1, "b1", new[] { "c1", "c2", E, E, E }, new[] { "c3", E, E, E, E });
        Army copy = ArmyManager.CloneArmy(a);
        Assert.AreNotSame(a.mainUids, copy.mainUids);
        copy.isActive = 1;
        Assert.IsTrue(ArmyManager.ArmiesEqual(a, copy), "the active flag is not compared");
        m.workingArmy = copy;
        Assert.AreEqual(0, m.GetChangedArmies().Length);
        Assert.IsFalse(m.SaveArmies(delegate { Assert.Fail("nothing was sent"); }));
        copy.substituteUids[0] = "c4";
        Assert.AreSame(copy, m.GetChangedArmies()[0]);

        CollectionAssert.AreEqual(new[] { 1, 0 }, ArmyManager.MapSamplesToPositions(new[] { 102, 101 }, a));
        CollectionAssert.AreEqual(new[] { 5 }, ArmyManager.MapSamplesToPositions(new[] { 103 }, a));
        Assert.IsNull(ArmyManager.MapSamplesToPositions(new[] { 101, 104 }, a));
        Assert.IsTrue(ArmyManager.IntArraysMatch(new[] { 1, 2 }, new[] { 2, 1 }));
        Assert.IsFalse(ArmyManager.IntArraysMatch(new[] { 1, 2 }, new[] { 2 }));

        Assert.IsFalse(ArmyManager.IsCardInCheckArmy("c1"));
        m.checkArmy = a;
        Assert.IsTrue(ArmyManager.IsCardInCheckArmy("c3"));
        Assert.IsFalse(ArmyManager.IsCardInCheckArmy(E));
        m.Reset();
        Assert.IsNull(m.FirstArmy());
        Assert.Throws<IndexOutOfRangeException>(delegate { m.GetFirstArmy(); });
        Assert.AreEqual(0, m.GetFirstArmyUids().Count);
    }

    [Test]
    public void ASavedTeamMovesTheInTeamFlagsAfterTheServerAgrees()
    {
        string steps =
            "{request, 'ArmyInfoCommand', [\"1|1|b1|c1,c3,-,-,-|-,-,-,-,-\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'ArmySavedStatus'}}]}.\n";
        ArmyManager m = null;
        StorageManager s = null;
        PortSession.Run(steps, delegate(NetHarness net)
        {
            // The login starts from fresh storages.
            m = ArmyManager.GetInstance();
            s = StorageManager.GetInstance();
            foreach (string uid in new[] { "c1", "c2", "c3" }) s.cards.Hold(new Card { uid = uid, sid = 1 });
            s.beasts.Hold(new Card { uid = "b1", sid = 900 });
            Team(1, "", new[] { "c1", "c2", E, E, E }, Army.EmptyRow());
            foreach (string uid in new[] { "c1", "c2" }) s.GetCard(uid).AddStateFlag(ArmyManager.InTeamFlag);
            Army working = ArmyManager.CloneArmy(m.FirstArmy());
            working.mainUids[1] = "c3";
            working.beastUid = "b1";
            m.workingArmy = working;
            bool saved = false;
            Assert.IsTrue(m.SaveArmies(delegate { saved = true; }));
            Assert.IsTrue(net.PumpUntil(delegate { return saved; }), "team saved");
            Assert.AreNotSame(working.mainUids, m.FirstArmy().mainUids);
        });
        Assert.AreEqual("c3", m.FirstArmy().mainUids[1]);
        CollectionAssert.AreEqual(new[] { true, false, true }, new[] { "c1", "c2", "c3" }.Select(u => s.GetCard(u).HasStateFlag(ArmyManager.InTeamFlag)));
        Assert.IsTrue(s.beasts.Get("b1").HasStateFlag(ArmyManager.InTeamFlag));
        CollectionAssert.AreEqual(new[] { "c1", "c3", E, E, E }, m.GetMainUidCache());
    }
}
