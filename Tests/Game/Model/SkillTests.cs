using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class SkillTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        Write(null, null, new[]
        {
            SkillRow(1001, "hp,5,1#attack_pct,2,1#luck,9,9", 3),
            Rows.Make(1002, Rows.SkillFields, F(1, "Cast", 3, 5, 4, "0", 14, 3, 22, 4, 25, 0, 11, 7, 9, 8, 21, 99)),
            Rows.Make(1004, Rows.SkillFields, F(1, "Loud", 3, 5, 4, "0", 14, 3, 25, 12)),
        }, null);
        // The same ids key the tips; a resource name never reads them.
        ConfigFixture.Write(PrefixedTextTable.TableName, "7|Hits hard.\n8|Grows stronger with every level.");
        ConfigFixture.Write(ResourceNameTable.TableName, "7|cast/hit^_big\n8|aura");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void DisplaySkillsAndTheMaximumLevel()
    {
        Skill s = SkillManager.CreateSkillBySid(1001);
        Assert.AreEqual(new object[] { 0L, 0, 1 }, new object[] { s.exp, s.kind, s.level });
        s.SetLevel(3);
        Assert.IsTrue(s.IsMaxLevel());
        s.SetLevel(4);
        Assert.IsTrue(s.IsMaxLevel(), "above the maximum counts too");
        s.SetLevel(2);
        Assert.IsFalse(s.IsMaxLevel());
    }

    [Test]
    public void ServerListsSendExperienceOrLevel()
    {
        ErlArray entries = A(A(S("1001"), S("5")), A(N(1002), N(30)));
        Skill[] withExp = SkillManager.ParseSkillsWithExp(entries, 3);
        Assert.AreEqual(new object[] { 1001, 5L, 3 }, new object[] { withExp[0].sid, withExp[0].exp, withExp[0].kind });
        Assert.Throws<ReplyFormatException>(delegate { SkillManager.ParseSkillsWithExp(A(A(S("1001"), S("-5"))), 3); }, "no negative experience");
        Assert.AreEqual(3, withExp[1].level, "30 experience starts level 3 on curve 5");
        Skill[] withLevel = SkillManager.ParseSkillsWithLevel(A(A(N(1001), N(7))), 1);
        Assert.AreEqual(new object[] { 7, 0L, 1 }, new object[] { withLevel[0].level, withLevel[0].exp, withLevel[0].kind });
        withLevel[0].SetExp(10);
        Assert.AreEqual(4, withLevel[0].level, "the scan starts at level 7 and stops at the curve end; from 0 it would give 2");
        Assert.IsNull(SkillManager.ParseSkillsWithExp(A(), 1));
        Assert.IsNull(SkillManager.ParseSkillsWithLevel(null, 1));
    }

    [Test]
    public void AttributeBonusTakesOnlyAttributeKeysAtTheSkillLevel()
    {
        Skill s = SkillManager.CreateSkill(1001, 10, 3);
        CardAttr a = s.GetAttrBonus();
        Assert.AreEqual(new object[] { 6, 0, 3f, 0f }, new object[] { a.hp, a.attack, a.attackPercent, a.hpPercent });
        Assert.AreEqual(0, SkillManager.CreateSkillBySid(1002).GetAttrBonus().hp, "no effects");
    }

    [Test]
    public void FixedNamesKindNamesAndSound()
    {
        Skill s = SkillManager.CreateSkillBySid(1002);
        Assert.AreEqual(ModelTexts.SkillFixedNames[0], s.GetFixedName22(), "4 reads as 1");
        System.Collections.Generic.List<int> played = new System.Collections.Generic.List<int>();
        SkillManager.playSound = played.Add;
        s.PlaySkillSound();
        SkillManager.CreateSkillBySid(1004).PlaySkillSound();
        SkillManager.playSound = null;
        Assert.AreEqual(new[] { 12 }, played.ToArray(), "sound 0 plays nothing");
        Assert.AreEqual(new[] { "effect_aura", "effect_cast/hit_big", "hit2_big", "" },
            new[] { s.GetResourceName9(), s.GetResourceName11(), s.GetResourceName11Part("2"), s.GetResourceName21() });
        TextTableManager.GetInstance().SetText(ModelTexts.SkillKind2TextKey, "Active");
        Assert.AreEqual("Active", SkillManager.GetInstance().GetKindName(2));
        Assert.AreEqual("", SkillManager.GetInstance().GetKindName(4));
    }
}
