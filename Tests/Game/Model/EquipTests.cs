using System;
using System.Collections.Generic;
using System.Text;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class EquipTests
{
    // Refinement rows: level L gives attack L and, from level 10, hp 100.
    private static string RefineRows(int count)
    {
        StringBuilder b = new StringBuilder();
        for (int l = 1; l <= count; l++)
        {
            if (l > 1) b.Append('$');
            b.Append("attack,").Append(l).Append(",0");
            if (l >= 10) b.Append("#hp,100,0#attack,1,0");
        }
        return b.ToString();
    }

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        Write(null, new[]
        {
            EquipRow(501, 2, new[] { 10, 20, 30, 0, 5 }, new[] { 1, 0, 0, 0, 2 }, F(7, 9, 26, 1, 22, "hp,3,2", 23, "hp +%1")),
            EquipRow(502, 1, null, null, F(20, "7,0", 26, 2)),
            EquipRow(503, 1, null, null, F(20, "0,7")),
        }, null, null);
        ConfigFixture.Write(EquipLevelBonusSampleManager.TableName, "1|" + RefineRows(40) + "\n2|" + RefineRows(25));
        ConfigFixture.Write(SidCategoryManager.TableName, "2|503|material");
        ConfigFixture.Write(RefineCapSampleManager.TableName, "502|20");
        ConfigFixture.Write(PriceSampleManager.TableName, "3|50,100,200");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void DisplayEquipmentHasLevelOneValuesAndNoRefinement()
    {
        Equip e = EquipManager.CreateEquipBySid(501);
        Assert.AreEqual(new object[] { "", 1, 0, 0 }, new object[] { e.uid, e.level, e.GetRefineBonus(AttrType.Attack), e.stateBits });
        Assert.AreEqual(5925, e.GetCombatPower(), "10*35 + 20*115 + 30*90 + 0 + 5*115");
        Assert.AreEqual(9, e.GetSuitSampleId());
        Assert.AreEqual("hp +7", Equip.GetDescriptionAtLevel(501, 3));
        e.SetExp(300);
        Assert.AreEqual(new[] { 3, 12, 20, 9 }, new[] { e.level, e.GetHp(), e.GetAttack(), e.GetAgile() });
        AttrChange[] lines = e.GetAttrChanges();
        Assert.AreEqual(new[] { AttrKeys.Hp, AttrKeys.Attack, AttrKeys.Agile, AttrKeys.Defense },
            Array.ConvertAll(lines, l => l.key), "hp, attack, agility, magic, defence without zeros");
    }

    [Test]
    public void RefinementBonusMilestonesAndGain()
    {
        Equip e = EquipManager.CreateEquip("u", 501, 0, 0, 25);
        Assert.AreEqual(26, e.GetRefineBonus(AttrType.Attack), "both attack entries of row 25");
        Assert.AreEqual(100, e.GetRefineBonus(AttrType.Hp));
        Assert.AreEqual(new[] { 21, 31 }, e.GetRefineMilestones(AttrType.Attack), "rows 20 and 30, each with the extra 1");
        Assert.AreEqual(9002, e.GetSuitSampleId(), "suit 9 at grade 2");
        Assert.AreEqual(41 - 26, e.GetRefineGain(AttrType.Attack), "row 40 less row 25");
        Equip shortGroup = EquipManager.CreateEquip("v", 502, 0, 0, 25);
        Assert.AreEqual(new[] { 21, 0 }, shortGroup.GetRefineMilestones(AttrType.Attack), "25 rows have no next tenth");
        Assert.AreEqual(0, EquipManager.CreateEquip("w", 503, 0, 0, 25).GetRefineGain(AttrType.Hp), "no refinement record");
        Equip capped = EquipManager.CreateEquip("c", 502, 0, 0, 12);
        Assert.AreEqual(21 - 13, capped.GetRefineGain(AttrType.Attack), "the cap table stops at row 20");
        Assert.AreEqual(200, e.GetIntensifyPrice(), "quality 3");
        Assert.Throws<ArgumentException>(delegate { e.GetRefineBonus((AttrType)7); });
    }

    [Test]
    public void WearingRules()
    {
        Assert.IsTrue(EquipManager.CreateEquipBySid(501).CanBeWornBy(42), "list starts with 0");
        Assert.IsTrue(EquipManager.CreateEquipBySid(502).CanBeWornBy(7));
        Assert.IsFalse(EquipManager.CreateEquipBySid(502).CanBeWornBy(42), "a later 0 does not open it");
        Assert.IsTrue(EquipManager.IsWearableBySample(42, 502), "the sample test stops at any 0");
        Assert.IsFalse(EquipManager.CreateEquipBySid(503).CanBeWornBy(7), "material equipment is never worn");
    }

    [Test]
    public void ServerRecordsAndLists()
    {
        object[] parsed = EquipManager.ParseEquipList(A(A(S("e1"), N(501), N(100), N(1), N(3)), A(S("e2"), N(502), S("40"), N(0), N(0))));
        List<Equip> list = (List<Equip>)parsed[1];
        Assert.AreEqual(new[] { "e1", "e2" }, parsed[0]);
        Assert.AreEqual(new object[] { 501, 100L, 2, 1, 3 }, new object[] { list[0].sid, list[0].exp, list[0].level, list[0].stateBits, list[0].refineLevel });
        Assert.AreEqual(40L, list[1].exp, "a number sent as its text reads");
        Assert.Throws<ReplyFormatException>(delegate { EquipManager.ParseEquipList(A(A(S("e2"), N(502), S("x"), N(0), N(0)))); },
                                            "a number that does not read refuses the list");
        object[] empty = EquipManager.ParseEquipList(A());
        Assert.AreEqual(0, ((string[])empty[0]).Length);
        Assert.AreEqual(0, ((List<Equip>)empty[1]).Count);
        Assert.IsNull(EquipManager.ParseEquipList(null));
        Assert.IsNull(EquipManager.ParseEquipUids(A()));
        Assert.Throws<ReplyFormatException>(delegate { EquipManager.ParseEquip(A(S("e"), N(501), N(0), N(0))); });
        Equip e = new Equip();
        e.UpdateFromErlArray(1, A(N(9), S("e3"), N(501), N(300), N(1), N(12)));
        Assert.AreEqual(new object[] { "e3", 3, 12 }, new object[] { e.uid, e.level, e.refineLevel });
        Assert.IsTrue(e.IsSameItem(new Equip { uid = "e3" }));
        Assert.IsTrue(e.HasStateFlag(1) && !e.IsStateClear());
    }

    // The record's optional sixth element is the evolution value; both
    // readers take it, and a sixth element that is no whole number or is
    // negative refuses the record, leaving a held piece as it was.
    [TestCase(false, 0, TestName = "five elements: not evolved")]
    [TestCase(true, 23, TestName = "sixth element 23: tier 2, three stars")]
    public void TheRecordCarriesTheEvolutionValue(bool sixth, int value)
    {
        ErlTerm[] fields = { S("e5"), N(501), N(0), N(0), N(0), N(value) };
        ErlArray record = A(sixth ? fields : new[] { fields[0], fields[1], fields[2], fields[3], fields[4] });
        Equip parsed = EquipManager.ParseEquip(record);
        Equip updated = new Equip();
        updated.UpdateFromErlArray(0, record);
        Assert.AreEqual(new[] { value, value, value % 10, value / 10 },
            new[] { parsed.GetEvolveValue(), updated.GetEvolveValue(), parsed.GetEvolveStars(), parsed.GetEvolveTier() });
    }

    [TestCase("x", TestName = "a text")]
    [TestCase(null, TestName = "a negative number")]
    public void ABadEvolutionValueRefusesTheRecord(string text)
    {
        ErlTerm bad = text == null ? (ErlTerm)new ErlInt(-4) : S(text);
        ErlArray record = A(S("e6"), N(502), N(200), N(1), N(4), bad);
        Assert.Throws<ReplyFormatException>(delegate { EquipManager.ParseEquip(record); });
        Equip held = EquipManager.CreateEquip("e6", 501, 100, 0, 3);
        held.evolveValue = 12;
        Assert.Throws<ReplyFormatException>(delegate { held.UpdateFromErlArray(0, record); });
        Assert.AreEqual(new object[] { 501, 100L, 0, 3, 12 }, new object[] { held.sid, held.exp, held.stateBits, held.refineLevel, held.evolveValue });
    }

    [Test]
    public void SelectionStartsAndEndsEmpty()
    {
        EquipManager m = EquipManager.GetInstance();
        m.SetSelection(2, new Card(), 3);
        m.ClearSelection();
        Assert.AreEqual(new object[] { 0, null, -1 }, new object[] { m.selectedPart, m.selectedCard, m.selectedIndex });
        Assert.AreEqual("", m.GetPartName(2));
    }
}
