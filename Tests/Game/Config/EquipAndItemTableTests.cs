using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class EquipAndItemTableTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static string EquipRow(int id, string effects, string groups)
    {
        return Rows.Make(id, Rows.EquipFields, new Dictionary<int, string>
        {
            { 1, "Sword" }, { 8, "80" }, { 9, "9" }, { 13, "13" }, { 14, "14" }, { 22, effects }, { 25, groups },
        });
    }

    [TestCase("0", false)]
    [TestCase("1,2$3", false)]
    [TestCase("1,2$3,4", true)]
    public void ResolveGroupsNeedTwoElementsEach(string groups, bool present)
    {
        ConfigFixture.Write(EquipSampleManager.TableName, EquipRow(1, "0", groups));
        EquipSample s = EquipSampleManager.GetInstance().GetSample(1);
        Assert.AreEqual(present, s.resolveGroups != null);
        if (present) CollectionAssert.AreEqual(new[] { 3, 4 }, s.resolveGroups[1]);
    }

    [Test]
    public void EffectsAttributesAndClone()
    {
        ConfigFixture.Write(EquipSampleManager.TableName, EquipRow(1, "0", "0") + "\n" + EquipRow(2, "atk,1,1#hp,2,2", "1,2$3,4"));
        EquipSampleManager t = EquipSampleManager.GetInstance();
        Assert.IsNull(t.GetSample(1).effects);
        EquipSample b = t.GetSample(2);
        Assert.AreEqual(new[] { "atk", "hp" }, new[] { b.effects[0].key, b.effects[1].key });
        Assert.AreEqual(9, t.GetBaseAttr(1, 0));
        Assert.AreEqual(80, t.GetBaseAttr(1, 1));
        Assert.AreEqual(14, t.GetAttrGrowth(1, 0));
        Assert.Throws<ConfigException>(delegate { t.GetAttrGrowth(1, 5); });
        EquipSample c = (EquipSample)b.Clone();
        c.resolveGroups[0][0] = 99;
        c.effects[0].key = "x";
        Assert.AreEqual(1, b.resolveGroups[0][0]);
        Assert.AreEqual("atk", b.effects[0].key);
    }

    [Test]
    public void BonusLevelsParseIntoTheCurrentEffects()
    {
        ConfigFixture.Write(EquipLevelBonusSampleManager.TableName, "5|atk,1,1$atk,2,2#hp,3,3$0\n6|0");
        EquipLevelBonusSample s = EquipLevelBonusSampleManager.GetInstance().GetSample(5);
        LevelEffect[] first = s.GetLevelEffects(1);
        LevelEffect[] second = s.GetLevelEffects(2);
        Assert.AreNotSame(first, second);
        Assert.AreSame(second, s.currentEffects);
        Assert.AreEqual(3, s.FindCurrentEffect("hp").ValueAtLevel(1));
        Assert.AreSame(second, s.GetLevelEffects(3), "a level of \"0\" keeps the effects parsed before");
        Assert.AreSame(second, s.GetNextLevelEffects(3, 3), "held at the last step");
        Assert.AreEqual(1, s.GetNextLevelEffects(0, 3)[0].ValueAtLevel(1));
        Assert.AreEqual(2, s.GetNextLevelEffects(1, 3).Length);
        Assert.Throws<System.ArgumentOutOfRangeException>(delegate { s.GetLevelEffects(4); });
        Assert.Throws<System.ArgumentOutOfRangeException>(delegate { EquipLevelBonusSampleManager.GetInstance().GetSample(6).GetLevelEffects(1); });
    }

    [TestCase("1", true)]
    [TestCase("2", false)]
    [TestCase("0", false)]
    [TestCase("x", false)]
    public void ItemFlagIsSetByOneOnly(string field, bool flag)
    {
        ConfigFixture.Write(PropSampleManager.TableName, "71001|Name|17|Text~more|3|0|" + field + "|0|7|0|0|0|0");
        PropSample s = PropSampleManager.GetInstance().GetSample(71001);
        Assert.AreEqual(flag, s.flag);
        Assert.AreEqual(new object[] { "Name", 17, "Text~more", 3, 7 }, new object[] { s.name, s.iconId, s.description, s.quality, s.propType });
        Assert.AreSame(s, PropSampleManager.GetInstance().GetSample(71001));
    }

    [Test]
    public void ShortItemRowFailsAndGuardHolds()
    {
        ConfigFixture.Write(PropSampleManager.TableName, "71001|Name|17|Text|3|0|1|0|7|0|0|0");
        Assert.Throws<ConfigException>(delegate { PropSampleManager.GetInstance().GetSample(71001); });
        Assert.Throws<ConfigException>(delegate { new PropSampleManager(); });
    }
}
