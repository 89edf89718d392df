using System.Collections.Generic;
using NUnit.Framework;

// The evolving piece's detail: what its evolution adds to its main
// attribute, which attribute that is, and the chain of sets it passes
// through. The window itself runs in the card book's road test.
[TestFixture]
public class EquipEvoAttrWindowTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // Each step of the evolution value adds the table's step bonus of the
    // attribute; a piece without bonuses, or an index beyond the five, adds
    // nothing.
    [TestCase(23, 0, 46)]
    [TestCase(23, 1, 0)]
    [TestCase(23, 4, 5 * 23)]
    [TestCase(0, 0, 0)]
    [TestCase(23, 5, 0)]
    [TestCase(23, -1, 0)]
    public void TheEvolutionBonusGrowsWithTheEvolutionValue(int value, int attrIndex, int expected)
    {
        ConfigFixture.Write(EquipEvolveTable.TableName, "605|35|2,0,0,0,5\n606|23|0");
        Equip piece = new Equip { sid = 605, evolveValue = value };
        Assert.AreEqual(expected, piece.GetEvolveBonus(attrIndex));
        Assert.AreEqual(0, new Equip { sid = 606, evolveValue = value }.GetEvolveBonus(attrIndex));
    }

    [TestCase("605|35|2,0,0,0")]
    [TestCase("605|35|2,0,x,0,5")]
    public void ABonusListThatDoesNotReadFailsTheTable(string rows)
    {
        ConfigFixture.Write(EquipEvolveTable.TableName, rows);
        Assert.Throws<ConfigException>(delegate { EquipEvolveTable.GetInstance(); });
    }

    // The keys are tested hp, attack, defence, magic, agility and give 1, 0,
    // 2, 3 and 4; an unknown key keeps the index before.
    [TestCase(AttrKeys.Hp, 1)]
    [TestCase(AttrKeys.Attack, 0)]
    [TestCase(AttrKeys.Defense, 2)]
    [TestCase(AttrKeys.Magic, 3)]
    [TestCase(AttrKeys.Agile, 4)]
    [TestCase("luck", 3)]
    public void TheFirstAttributesKeyChoosesTheMainAttribute(string key, int expected)
    {
        Assert.AreEqual(expected, EquipEvoAttrWindow.MainAttrIndexFor(key, 3));
    }

    // Sets 1 -> 2 -> 2 (names itself), 5 (no next set), 6 -> 9 (missing),
    // and the ring 7 -> 8 -> 7, which stops at the walk's bound.
    [TestCase(1, new[] { 1, 2 })]
    [TestCase(2, new[] { 2 })]
    [TestCase(5, new[] { 5 })]
    [TestCase(6, new[] { 6 })]
    [TestCase(9, new int[0])]
    public void TheSetChainEndsAtASetNamingItselfOrAMissingOne(int setId, int[] expected)
    {
        WriteSets();
        List<int> ids = EquipEvoAttrWindow.ChainOf(setId).ConvertAll(s => s.sid);
        CollectionAssert.AreEqual(expected, ids);
    }

    [Test]
    public void ARingOfSetsIsWalkedOnlyToTheBound()
    {
        WriteSets();
        List<EquipSetSample> chain = EquipEvoAttrWindow.ChainOf(7);
        Assert.AreEqual(EquipEvoAttrWindow.MaxChain, chain.Count);
        Assert.AreEqual(new[] { 7, 8, 7 }, chain.GetRange(0, 3).ConvertAll(s => s.sid).ToArray());
    }

    [Test]
    public void OnlyQualityFivePiecesOpenTheEvolutionDetail()
    {
        ModelWorld.Write(null, new[]
        {
            ModelWorld.EquipRow(605, 1, null, null, ModelWorld.F(5, 5)),
            ModelWorld.EquipRow(606, 1, null, null, ModelWorld.F(5, 6)),
            ModelWorld.EquipRow(604, 1, null, null, ModelWorld.F(5, 4)),
        }, null, null);
        Assert.IsTrue(EquipEvoAttrWindow.Evolves(EquipManager.CreateEquipBySid(605)));
        Assert.IsFalse(EquipEvoAttrWindow.Evolves(EquipManager.CreateEquipBySid(606)));
        Assert.IsFalse(EquipEvoAttrWindow.Evolves(EquipManager.CreateEquipBySid(604)));
        Assert.IsFalse(EquipEvoAttrWindow.Evolves(null));
    }

    private static void WriteSets()
    {
        ConfigFixture.Write(EquipSetSampleManager.TableName, string.Join("\n", new[]
        {
            "1|Dawn|0|1|2*atk,1,1*t|0|2", "2|Tide|0|1|2*atk,1,1*t|0|2", "5|Lone|0|1|2*atk,1,1*t|0|0",
            "6|Lost|0|1|2*atk,1,1*t|0|9", "7|Ring A|0|1|2*atk,1,1*t|0|8", "8|Ring B|0|1|2*atk,1,1*t|0|7",
        }));
    }
}
