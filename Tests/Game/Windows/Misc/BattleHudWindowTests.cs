using System.Collections.Generic;
using NUnit.Framework;

// The battle HUD's strength bars: a bar near its target snaps to it, one
// side at nothing never shows less than the floor, and the targets stay in
// 0..1.
[TestFixture]
public class BattleHudWindowTests
{
    [Test]
    public void ABarNearItsTargetSnapsAndBothRestThere()
    {
        float left = 0.9985f, right = 0.5f;
        BattleHudWindow.StepBars(ref left, 1f, ref right, 0.5f, 0.016f);
        Assert.AreEqual(1f, left);
        Assert.AreEqual(0.5f, right);
        Assert.GreaterOrEqual(left, BattleHudWindow.FullFrom, "the snapped bar shows full");
    }

    [Test]
    public void ASideOfNoStrengthStaysAtTheFloorWhileTheOtherMoves()
    {
        float left = 0f, right = 0.2f;
        for (int frame = 0; frame < 200; frame++)
        {
            BattleHudWindow.StepBars(ref left, 0f, ref right, 0.8f, 0.016f);
            Assert.GreaterOrEqual(left, 0.01f, "frame " + frame);
        }
        Assert.AreEqual(0.8f, right, 1e-6, "the other bar reached its target");
        Assert.Less(left, 0.011f);
    }

    [Test]
    public void TheTargetsStayWithinNothingAndFull()
    {
        BattleHudWindow w = new BattleHudWindow();
        float[][] cases = { new[] { 0.8f, 0.5f, 1f }, new[] { 0.3f, -0.5f, 0f }, new[] { 0.3f, -0.3f, 0f }, new[] { 0.2f, 0.3f, 0.5f } };
        foreach (float[] c in cases)
        {
            w.leftTarget = c[0];
            w.AddToBar(c[1], true);
            Assert.AreEqual(c[2], w.leftTarget, 1e-6, c[0] + " + " + c[1]);
        }
    }

    // The speeds are 1, 1.5 and 2: below level 30 without the privilege the
    // last is withheld and the step from 1.5 goes back to 1, telling why.
    [Test]
    public void TheHighestSpeedIsWithheldBelowLevelThirtyWithoutThePrivilege()
    {
        object[][] cases =
        {
            new object[] { 29, false, 0, 1, false },
            new object[] { 29, false, 1, 0, true },
            new object[] { 29, true, 1, 2, false },
            new object[] { 30, false, 1, 2, false },
            new object[] { 30, false, 2, 0, false },
        };
        foreach (object[] c in cases)
        {
            Player me = new Player { level = (int)c[0], speedPrivilege = (bool)c[1] };
            me.battleSpeedIndex = (int)c[2];
            bool told = BattleHudWindow.StepSpeed(me);
            string what = "level " + c[0] + ", privilege " + c[1] + ", from " + c[2];
            Assert.AreEqual((int)c[3], me.battleSpeedIndex, what);
            Assert.AreEqual((bool)c[4], told, what);
        }
    }

    // Who may skip: a mission not yet cleared (of the main chapters or the
    // activity chapter); a cleared one, a special chapter's (502), a hero
    // road's, a PvP or feature fight, or a fight without a mission may not.
    [Test]
    public void OnlyAMissionNotYetDoneMayBeSkipped()
    {
        FuBenManager dungeons = new FuBenManager();
        dungeons.normalCompleted = new[] { new[] { 1001, 3, 1 } };
        dungeons.activityCompleted = new[] { 5001 };
        object[][] cases =
        {
            new object[] { false, false, 1, 1002, false },
            new object[] { false, false, 1, 1001, true },
            new object[] { false, false, 501, 5002, false },
            new object[] { false, false, 501, 5001, true },
            new object[] { false, false, 502, 6001, true },
            new object[] { false, false, 0, 0, true },
            new object[] { true, false, 1, 1002, true },
            new object[] { false, true, 1, 1002, true },
        };
        foreach (object[] c in cases)
            Assert.AreEqual((bool)c[4], BattleHudWindow.LocksStage((bool)c[0], (bool)c[1], (int)c[2], (int)c[3], dungeons),
                "hero road " + c[0] + ", own way back " + c[1] + ", kind " + c[2] + ", mission " + c[3]);
    }

    // Stars are the standing share of the team in fifths, at least one.
    [Test]
    public void TheStarsAreTheStandingShareInFifthsAtLeastOne()
    {
        int[][] cases = { new[] { 5, 5, 5 }, new[] { 3, 5, 3 }, new[] { 1, 3, 1 }, new[] { 2, 3, 3 }, new[] { 0, 5, 1 }, new[] { 0, 0, 1 } };
        foreach (int[] c in cases)
            Assert.AreEqual(c[2], BattleHudWindow.StarsFor(c[0], c[1]), c[0] + " of " + c[1]);
    }

    // A card lags when exactly one of its skill lists holds skills and
    // that list's first skill is at most five levels above the card.
    [Test]
    public void ACardWithOneSkillListLagsWhenItsFirstSkillIsNearItsLevel()
    {
        object[][] cases =
        {
            new object[] { 10, new[] { 15 }, null, true },
            new object[] { 10, new[] { 16 }, null, false },
            new object[] { 10, null, new[] { 12, 40 }, true },
            new object[] { 10, new[] { 12 }, new[] { 12 }, false },
            new object[] { 10, null, null, false },
        };
        foreach (object[] c in cases)
        {
            Card card = new Card { level = (int)c[0], skills1 = Skills((int[])c[1]), skills2 = Skills((int[])c[2]) };
            Assert.AreEqual((bool)c[3], BattleHudWindow.Lags(card), "level " + c[0]);
        }
    }

    private static Skill[] Skills(int[] levels)
    {
        if (levels == null) return new Skill[0];
        Skill[] list = new Skill[levels.Length];
        for (int i = 0; i < levels.Length; i++) list[i] = new Skill { level = levels[i] };
        return list;
    }
}

// The lost battle's equipment hint looks only at the free pieces the card
// may wear: a missing part first while it wears four or fewer, else a
// piece of a worn part with a higher rank.
[TestFixture]
public class BattleHudEquipHintTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ModelWorld.Write(new[] { ModelWorld.CardRow(101, 1, null) },
            new[]
            {
                ModelWorld.EquipRow(501, 3, null, null, null),
                ModelWorld.EquipRow(502, 1, new[] { 10, 20, 30, 0, 5 }, null, null),
                // Stronger than 502 but for card 7 only.
                ModelWorld.EquipRow(503, 1, new[] { 20, 20, 30, 0, 5 }, null, ModelWorld.F(20, "7")),
                ModelWorld.EquipRow(504, 1, new[] { 11, 20, 30, 0, 5 }, null, null),
            },
            new string[0], new string[0]);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void OnlyPiecesTheCardMayWearMakeAHint()
    {
        Storage<Equip> store = StorageManager.GetInstance().equips;
        store.Hold(EquipManager.CreateEquip("worn", 502, 0, 1, 0));
        Card card = CardManager.GetInstance().CreateCard("u1", 101, 0, 0);
        card.equipUids = new[] { "worn" };
        object[][] cases =
        {
            new object[] { new[] { 503 }, null },
            new object[] { new[] { 502 }, null },
            new object[] { new[] { 504 }, BattleHudWindow.BetterEquipName },
            new object[] { new[] { 504, 501 }, BattleHudWindow.MissingEquipName },
            new object[] { new[] { 503, 501 }, BattleHudWindow.MissingEquipName },
        };
        foreach (object[] c in cases)
        {
            List<Equip> free = new List<Equip>();
            foreach (int sid in (int[])c[0]) free.Add(EquipManager.CreateEquip("free" + sid, sid, 0, 0, 0));
            Assert.AreEqual((string)c[1], BattleHudWindow.EquipHintFor(card, free), "free " + string.Join(",", (int[])c[0]));
        }
    }
}
