using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

// The dismantling's rules: which pieces it offers, what a pick yields, when
// a yield would overflow, the warning and the uid list. The window itself
// runs in the sell screen's road test.
[TestFixture]
public class EquipResolveWindowTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        // 601 yields 2 and 100 at evolution 0, 3 and 150 at 1; 602 has no
        // dismantling record; 603 is for card sample 7 only; 604 has an
        // empty wearer list; 605 is of quality 4.
        Write(null, new[]
        {
            EquipRow(601, 1, null, null, F(25, "2,100$3,150")),
            EquipRow(602, 1, null, null, F(25, "0")),
            EquipRow(603, 1, null, null, F(20, "7", 25, "2,100")),
            EquipRow(604, 1, null, null, F(20, "0,7", 25, "2,100")),
            EquipRow(605, 1, null, null, F(5, 4, 25, "5,400")),
        }, null, null);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static Equip Piece(string uid, int sid, long exp, int state)
    {
        Equip e = EquipManager.CreateEquip(uid, sid, exp, state, 0);
        return e;
    }

    [Test]
    public void OnlyFreeUntouchedPiecesForAnyCardWithARecordAreOffered()
    {
        List<Equip> all = new List<Equip>
        {
            Piece("free", 601, 0, 0), Piece("strengthened", 601, 5, 0), Piece("worn", 601, 0, 1), Piece("locked", 601, 0, 2),
            Piece("untradable", 601, 0, -1), Piece("no-record", 602, 0, 0), Piece("one-card", 603, 0, 0),
            Piece("two-wearers", 604, 0, 0), Piece("rare", 605, 0, 0),
        };
        CollectionAssert.AreEqual(new[] { "free", "rare" }, EquipResolveWindow.BuildCandidates(all).ConvertAll(e => e.uid));
    }

    // Each piece yields its record's group at its evolution value; a value
    // beyond the record yields nothing; nothing picked yields nothing.
    [Test]
    public void APickYieldsItsRecordsAtEachPiecesEvolution()
    {
        Equip plain = Piece("a", 601, 0, 0), risen = Piece("b", 601, 0, 0), beyond = Piece("c", 601, 0, 0);
        risen.evolveValue = 1;
        beyond.evolveValue = 2;
        CollectionAssert.AreEqual(new[] { 5, 250 }, EquipResolveWindow.GainsOf(new List<Equip> { plain, risen, beyond }));
        CollectionAssert.AreEqual(new[] { 0, 0 }, EquipResolveWindow.GainsOf(new List<Equip>()));
        Assert.IsFalse(EquipResolveWindow.HasGain(EquipResolveWindow.GainsOf(new List<Equip> { beyond })));
    }

    [TestCase(3, 2, "[ffffff]3+2[-]")]
    [TestCase(3, 0, "[ffffff]3[-]")]
    [TestCase(0, 2, "[ffffff]0+2[-]")]
    [TestCase(0, 0, "0")]
    [TestCase(10100, 200, "[ffffff]10100+200[-]")]
    public void TheYieldShowsWhatIsHeldAndTheGain(long held, int gain, string expected)
    {
        Assert.AreEqual(expected, EquipResolveWindow.YieldText(held, gain));
    }

    // Held amounts past 999 with separators or markup never matter: the
    // decision is made from the numbers.
    [TestCase(999996L, 2, false)]
    [TestCase(999997L, 2, true)]
    [TestCase(999999L, 0, false)]
    public void AYieldPastTheLimitOverflows(long held, int gain, bool expected)
    {
        Assert.AreEqual(expected, EquipResolveWindow.Overflows(new[] { held, 0L }, new[] { gain, 0 }));
    }

    [Test]
    public void ValuableOrStrengthenedPiecesAreWarnedAbout()
    {
        Equip plain = Piece("a", 601, 0, 0), rare = Piece("b", 605, 0, 0), raised = Piece("c", 601, 0, 0);
        raised.level = 2;
        Assert.AreEqual("", EquipResolveWindow.BuildWarning(new List<Equip> { plain }, "Q", "L", "C"));
        Assert.AreEqual("\nQ\nC", EquipResolveWindow.BuildWarning(new List<Equip> { plain, rare }, "Q", "L", "C"));
        Assert.AreEqual("\nL\nC", EquipResolveWindow.BuildWarning(new List<Equip> { raised }, "Q", "L", "C"));
        Assert.AreEqual("\nQ\nL\nC", EquipResolveWindow.BuildWarning(new List<Equip> { rare, raised }, "Q", "L", "C"));
    }

    [Test]
    public void TheRequestNamesEveryPickedPiece()
    {
        Assert.AreEqual("equip,e1,e4", EquipResolveWindow.BuildUidList(new List<Equip> { Piece("e1", 601, 0, 0), Piece("e4", 601, 0, 0) }));
    }
}
