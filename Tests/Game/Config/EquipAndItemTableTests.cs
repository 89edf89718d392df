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
        // The equipment kind 40 has three steps: its first material list has three entries.
        ConfigFixture.Write(EquipStepTable.TableName, "40|1#10#20|0#0#2|5#6#7|8#9#10|71001#71002#71003|1#2#3||");
        Assert.AreSame(second, s.GetNextLevelEffects(new Equip { sid = 40, refineLevel = 3 }), "held at the last step");
        Assert.AreEqual(1, s.GetNextLevelEffects(new Equip { sid = 40, refineLevel = 0 })[0].ValueAtLevel(1));
        Assert.AreEqual(2, s.GetNextLevelEffects(new Equip { sid = 40, refineLevel = 1 }).Length, "bonus level 1 reads the second level");
        Assert.Throws<ConfigException>(delegate { s.GetNextLevelEffects(new Equip { sid = 41, refineLevel = 1 }); }, "a kind without steps");
        Assert.Throws<System.ArgumentOutOfRangeException>(delegate { s.GetLevelEffects(4); });
        Assert.Throws<System.ArgumentOutOfRangeException>(delegate { EquipLevelBonusSampleManager.GetInstance().GetSample(6).GetLevelEffects(1); });
    }

    [Test]
    public void EquipmentStepsReadTheirNineFields()
    {
        ConfigFixture.Write(EquipStepTable.TableName,
            "40|1#10#20|0#0#2|5#6#7|8#9#10|71001#71002#71003|1#2#3||\n41|1|0|0|0|71001|1\n42|1||||||71001|4");
        EquipStepSample s = EquipStepTable.GetInstance().GetSample(40);
        Assert.AreEqual(3, s.GetStepCount());
        Assert.AreEqual(new[] { 10, 0, 6, 9 }, new[] { s.GetValueA(1), s.GetValueB(1), s.GetValueC(1), s.GetValueD(1) });
        Assert.AreEqual(new[] { 71003, 3 }, s.GetMaterialA(3), "a step equal to the length answers the last pair");
        Assert.Throws<System.IndexOutOfRangeException>(delegate { s.GetMaterialA(4); });
        Assert.IsNull(s.materialIdsB, "an empty field is no list");
        List<PrizeSample> prizes = s.GetMaterialPrizesA(2);
        Assert.AreEqual(2, prizes.Count);
        Assert.AreEqual(new[] { 3, 71002, 2 }, new[] { prizes[1].type, prizes[1].sid, prizes[1].num });
        StringAssert.Contains("row 41: 6 fields after the id, the table needs 8",
            Assert.Throws<ConfigException>(delegate { EquipStepTable.GetInstance().GetSample(41); }).Message);
        Assert.AreEqual(new[] { 71001, 4 }, EquipStepTable.GetInstance().GetSample(42).GetMaterialB(0));
        Assert.AreEqual(0, EquipStepTable.GetInstance().GetSample(42).GetStepCount());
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

    // A gift pack's row holds its prizes; a prop without a row, or with the
    // "0" of none, is no pack.
    [TestCase(null, false)]
    [TestCase("0", false)]
    [TestCase("3,71001,3#1,0,500#2,0,10", true)]
    public void AGiftPacksRowHoldsItsPrizes(string prizes, bool pack)
    {
        ConfigFixture.Write(GiftPackTable.TableName, prizes == null ? "" : "71430|" + prizes);
        PrizeSample[] contents = GiftPackTable.GetInstance().ContentsOf(71430);
        Assert.AreEqual(pack, contents != null);
        if (!pack) return;
        GiftPackContent c = GiftPackContent.FromPrizes(contents);
        Assert.AreEqual(new object[] { 1, 71001, 3, 500, 10 }, new object[] { c.props.Count, c.props[0][0], c.props[0][1], c.amountA, c.amountB });
    }

    [Test]
    public void ShortItemRowFailsAndGuardHolds()
    {
        ConfigFixture.Write(PropSampleManager.TableName, "71001|Name|17|Text|3|0|1|0|7|0|0|0");
        Assert.Throws<ConfigException>(delegate { PropSampleManager.GetInstance().GetSample(71001); });
        Assert.Throws<ConfigException>(delegate { new PropSampleManager(); });
    }
}
