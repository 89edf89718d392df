using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class SkillAndStarSoulTableTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static string SkillRow(int id, string effects, string f16, string f17)
    {
        return Rows.Make(id, Rows.SkillFields, new Dictionary<int, string>
        {
            { 1, "Blade" }, { 4, effects }, { 16, f16 }, { 17, f17 }, { 21, "1001" }, { 22, "3" }, { 24, "fx" }, { 28, f17 },
            { 29, f16 }, { 30, "fx_second" }, { 31, "fx_impact" },
        });
    }

    [Test]
    public void BuiltinSkillsExistOnAnEmptyTableAndWinOverRows()
    {
        ConfigFixture.Write(SkillSampleManager.TableName, SkillRow(-3, "0", "0", "0"));
        SkillSampleManager t = SkillSampleManager.GetInstance();
        SkillSample s = t.GetSample(-5);
        Assert.AreEqual(new[] { -5, 17, 1, 25, 22, 1000, 2 },
            new[] { s.sid, s.type, s.actionKind, s.tipTextIdA, s.tipTextIdD, s.tipTextIdE, s.castAnimationKind });
        Assert.AreEqual(11, t.GetSample(-3).type);
        Assert.AreNotEqual("Blade", t.GetSample(-3).name);
    }

    [Test]
    public void RowsParseEffectsAndFlags()
    {
        ConfigFixture.Write(SkillSampleManager.TableName,
            SkillRow(1, "atk,10,5#hp,100,20", "1", ConfigMarkers.Flag) + "\n" + SkillRow(2, "0", "2", "x"));
        SkillSampleManager t = SkillSampleManager.GetInstance();
        SkillSample a = t.GetSample(1);
        Assert.AreEqual(new[] { 20, 140 }, new[] { a.effects[0].ValueAtLevel(3), a.effects[1].ValueAtLevel(3) });
        Assert.AreEqual(new[] { 10, 100 }, new[] { a.effects[0].ValueAtLevel(1), a.effects[1].ValueAtLevel(1) });
        Assert.IsTrue(a.numberFlag && a.secondTextFlag);
        Assert.IsTrue(new Skill { sid = 1 }.GetCriticalFlag(), "the last column marks a skill whose hits land critical");
        Assert.AreEqual(1001, a.tipTextIdE);
        Assert.AreEqual("fx", a.castEffectName);
        Skill skill = new Skill { sid = 1 };
        Assert.AreEqual(new[] { "fx", "fx_second", "fx_impact" },
            new[] { skill.GetCastEffectName(), skill.GetSecondEffectName(), skill.GetImpactEffectName() });
        Assert.AreEqual(Skill.StrikeClipOf(1), skill.GetStrikeClip(), "the strike style picks the strike clip");
        SkillSample b = t.GetSample(2);
        Assert.IsNull(b.effects);
        Assert.IsFalse(b.numberFlag || b.secondTextFlag || b.critical);
        Assert.IsNull(((SkillSample)b.Clone()).effects);
        SkillSample c = (SkillSample)a.Clone();
        c.effects[0] = null;
        Assert.IsNotNull(a.effects[0]);
    }

    [Test]
    public void BadEffectFailsAndStoresNothing()
    {
        ConfigFixture.Write(SkillSampleManager.TableName, SkillRow(1, "atk", "0", "0"));
        SkillSampleManager t = SkillSampleManager.GetInstance();
        Assert.Throws<ConfigException>(delegate { t.GetSample(1); });
        Assert.IsFalse(t.IsSampleCreated(1));
    }

    [Test]
    public void StarSoulsAndGroups()
    {
        ConfigFixture.Write(StarSoulSampleManager.TableName,
            Rows.Make(1, Rows.StarSoulFields, new Dictionary<int, string> { { 9, "0" }, { 11, "10" }, { 12, "4" } }) + "\n" +
            Rows.Make(2, Rows.StarSoulFields, new Dictionary<int, string> { { 9, "atk,1,1#hp,5,5" } }));
        ConfigFixture.Write(StarSoulGroupSampleManager.TableName, "3|Group|1,2|0|text");
        StarSoulSample a = StarSoulSampleManager.GetInstance().GetSample(1);
        Assert.IsNull(a.FindEffect("atk"));
        Assert.AreEqual(10, a.GetValueAtLevel(1));
        Assert.AreEqual(26, a.GetValueAtLevel(5));
        Assert.AreEqual("hp", StarSoulSampleManager.GetInstance().GetSample(2).FindEffect("hp").key);
        StarSoulGroupSample g = StarSoulGroupSampleManager.GetInstance().GetSample(3);
        CollectionAssert.AreEqual(new[] { 1, 2 }, g.members);
        Assert.IsNull(g.effects);
    }

    [Test]
    public void EquipmentSetStepsCarryTheirSet()
    {
        ConfigFixture.Write(EquipSetSampleManager.TableName,
            "7|Set|0|1,2,3|2*atk,10,5$hp,100,20*two#3*atk,1,1*three#4*hp,1,1*four|9|extra\n8|Bad|0|1|2|0");
        EquipSetSampleManager t = EquipSetSampleManager.GetInstance();
        EquipSetSample s = t.GetSample(7);
        Assert.AreEqual(3, s.steps.Length);
        Assert.AreEqual(2, s.steps[0].effects.Length);
        Assert.AreEqual("three", s.FindStep(3).text);
        Assert.IsNull(s.FindStep(5));
        foreach (EquipSetStep step in s.steps) Assert.AreEqual(7, step.setId);
        Assert.AreEqual(9, s.number5);
        EquipSetSample c = (EquipSetSample)s.Clone();
        c.steps[0].effects[0] = null;
        Assert.IsNotNull(s.steps[0].effects[0]);
        Assert.Throws<ConfigException>(delegate { t.GetSample(8); });
    }

    [Test]
    public void DirectlyBuiltSetTableIsEmpty()
    {
        ConfigFixture.Write(EquipSetSampleManager.TableName, "7|Set|0|1|2*atk,1,1*t|0|0");
        EquipSetSampleManager direct = new EquipSetSampleManager();
        Assert.Throws<ConfigException>(delegate { direct.GetSample(7); });
        Assert.IsNotNull(EquipSetSampleManager.GetInstance().GetSample(7));
    }
}
