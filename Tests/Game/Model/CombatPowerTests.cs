using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class CombatPowerTests
{
    private CombatPowerManager m;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        // Card type 3 with 1000 HP and 500 attack at level 1; one skill of
        // quality 10.
        Write(new[] { CardRow(101, 2, F(8, 1000, 9, 500, 25, 3)) }, null,
            new[] { Rows.Make(1001, Rows.SkillFields, F(1, "S", 3, 5, 4, "0", 5, "", 14, 30, 15, 10)) }, null);
        ConfigFixture.Write(LevelExpSampleManager.TableName, Curves + "\n4|0,10,30,60");
        ConfigFixture.Write(CombatPowerManager.TableName, "3|2|3|0|0|0|5\n7|0|0|0|0|0|0,10,20,30,40\n8|1|1|1|1|1|9|extra");
        m = CombatPowerManager.GetInstance();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static Card CardWithSkill(string uid, int skillLevel)
    {
        Card c = CardManager.GetInstance().CreateCard(uid, 101, 0, 0);
        Skill s = new Skill(1001, 0, 2);
        s.level = skillLevel;
        c.skills2 = new[] { s };
        return c;
    }

    [Test]
    public void RowsKeepTheirValueListsAndSingleNumbersGiveNone()
    {
        Assert.IsNull(m.GetSample(3).values);
        Assert.IsNull(m.GetSample(8).values, "fields beyond the seventh are not read");
        CombatPowerSample beast = m.GetSample(7);
        CombatPowerSample copy = (CombatPowerSample)beast.Clone();
        copy.values[1] = 99;
        Assert.AreEqual(new[] { 10, 30 }, new[] { m.GetBeastLevelValue(1), m.GetBeastLevelValue(3) }, "the copy has its own list");
        Assert.Throws<ConfigException>(delegate { m.GetBeastLevelValue(5); });
        ConfigFixture.Write(CombatPowerManager.TableName, "3|2|3|0|0|0");
        TestWorld.Reset();
        Assert.Throws<ConfigException>(delegate { CombatPowerManager.GetInstance().GetSample(3); });
    }

    [Test]
    public void CardAndBeastFormulasOnAWorkedExample()
    {
        Card plain = CardManager.GetInstance().CreateCard("p", 101, 0, 0);
        CardAttr t = CardManager.GetInstance().GetTotalAttr(plain);
        Assert.AreEqual(new[] { 1000, 500 }, new[] { t.GetHp(), t.GetAttack() });
        Assert.AreEqual(0, m.GetCardCombatPower(plain), "no skills: every term is 0");
        // S = 0.036 x 10 + 0.0017 x 20 + 0.5 = 0.894, S^0.43 = 0.95296:
        // 19 + 14 from HP and attack, 620 from the skill levels.
        Assert.AreEqual(653, m.GetCardCombatPower(CardWithSkill("c", 20)));
        // Beast level 3 on curve 4, value 30, times 0.2 x 10 + 0.2; base
        // (2000 + 1500) / 100 x 5.
        BeastEvolveManager.GetInstance().SetBeastExp(35);
        Assert.AreEqual(175 + 66, m.GetBeastCombatPower(CardWithSkill("b", 1)));
    }

    [TestCase(100, 686 + 686 + 66)]
    [TestCase(150, 686 + 686 + 66)]
    [TestCase(50, 686 + 343 + 66)]
    [TestCase(-5, 686 + 66)]
    public void TeamsAddTheBeastAndScaledSubstitutes(int percent, int expected)
    {
        StorageManager s = StorageManager.GetInstance();
        s.cards.Hold(CardWithSkill("c1", 20));
        s.beasts.Hold(CardWithSkill("b1", 1));
        BeastEvolveManager.GetInstance().SetBeastExp(35);
        Army army = new Army(1) { beastUid = "b1" };
        army.mainUids = new[] { "c1", "-", "", null, "gone" };
        army.substituteUids = new[] { "c1" };
        // In the team the beast's 1000 HP and 500 attack join the card's:
        // 38 + 28 + 620.
        Assert.AreEqual(new[] { 686, 686 + 66 }, new[] { m.GetArmyMainPower(army), m.GetArmyCombatPower(army) });
        Assert.AreEqual(expected, m.GetArmyPowerWithSubstitutes(army, percent));
    }

    [Test]
    public void RollingStepsTowardTheTargetAndResets()
    {
        m.StartRoll(100, 95);
        Assert.AreEqual(new object[] { 1, true }, new object[] { m.rollStep, m.IsRolling() });
        m.StartRoll(1000, 0);
        List<string> texts = new List<string>();
        while (m.IsRolling()) texts.Add(m.NextRollText());
        Assert.AreEqual(21, texts.Count);
        Assert.AreEqual(new[] { "50", "100", "1000", "1000" }, new[] { texts[0], texts[1], texts[19], texts[20] });
        Assert.AreEqual(0, m.rollTarget);
        m.StartRoll(0, 30);
        Assert.AreEqual("29", m.NextRollText());
    }
}
