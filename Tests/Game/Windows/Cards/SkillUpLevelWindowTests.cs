using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

// The feeding window's rules: when a card's skills count as capped, the skill EXP a feed gives and the warnings
// before it.
[TestFixture]
public class SkillUpLevelWindowTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        // Card 101 is of quality 2, 104 of quality 4, both on curve 2 up to
        // level 10; skill 1001 tops out at level 3.
        Write(new[] { CardRow(101, 0, F(5, 2)), CardRow(104, 0, F(5, 4)) }, null, new[] { SkillRow(1001, "hp,5,1", 3) }, null);
        ConfigFixture.Write(TextTableManager.TableName,
            SkillUpLevelWindow.RareWarningKey + "|rare\n" + SkillUpLevelWindow.CapWarningKey + "|past the cap");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static Card C(int sid, int level, params int[] skillLevels)
    {
        Card c = new Card { uid = "c" + sid, sid = sid, level = level };
        if (skillLevels.Length == 0) return c;
        c.skills3 = new Skill[skillLevels.Length];
        for (int i = 0; i < skillLevels.Length; i++)
        {
            c.skills3[i] = SkillManager.CreateSkill(1001, 0, 3);
            c.skills3[i].SetLevel(skillLevels[i]);
        }
        return c;
    }

    [Test]
    public void SkillsAreCappedOnlyWhenTheCardHasSomeAndAllStandAtTheirCaps()
    {
        Assert.IsFalse(SkillUpLevelWindow.SkillsCapped(C(101, 1)), "a card without skills still feeds its level");
        Assert.IsTrue(SkillUpLevelWindow.SkillsCapped(C(101, 1, 3, 3)), "both at the maximum 3");
        Assert.IsFalse(SkillUpLevelWindow.SkillsCapped(C(101, 1, 3, 2)), "one can still rise");
    }

    [Test]
    public void AFeedGivesEachMaterialsBaseAndATenthOfItsSkillsExpTimesTheVipFactor()
    {
        Card a = C(101, 1, 1);
        a.skills3[0].exp = 55;
        Card b = C(101, 1);
        List<Card> materials = new List<Card> { a, b };
        Assert.AreEqual(205, SkillUpLevelWindow.MaterialSkillExp(materials, 0), "100 + 100 + 5.5, truncated");
        Assert.AreEqual(256, SkillUpLevelWindow.MaterialSkillExp(materials, 2500), "205.5 x 1.25 = 256.875, truncated");
    }

    [Test]
    public void TheWarningsComeRareMaterialFirstThenThePassedCap()
    {
        Card card = C(101, 1, 1);
        List<Card> rare = new List<Card> { C(101, 1), C(104, 1) };
        Assert.AreEqual(new object[] { "rare", "past the cap" }, SkillUpLevelWindow.Warnings(card, rare, 100000).ToArray());
        Assert.AreEqual("1. rare\n2. past the cap", MessageWindow.JoinNumbered(SkillUpLevelWindow.Warnings(card, rare, 100000)));
        Assert.AreEqual(new object[0], SkillUpLevelWindow.Warnings(card, new List<Card> { C(101, 1) }, 0).ToArray(), "a plain material within the cap");
        Assert.AreEqual("past the cap", MessageWindow.JoinNumbered(SkillUpLevelWindow.Warnings(card, new List<Card> { C(101, 1) }, 100000)),
            "one warning is not numbered");
    }
}
