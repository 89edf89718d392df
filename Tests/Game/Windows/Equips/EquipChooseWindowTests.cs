using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

// The equipment choice list by mode: which pieces of the storage it lists
// for a card's slot, for upgrade material and for the other screens, and
// what its close leaves of the selection. The list in the running game is
// driven by the menu unlocks scenario.
[TestFixture]
public class EquipChooseWindowTests
{
    private Card card;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        RecordingMaskWindow.Install();
        ConfigFixture.Reset();
        // Weapons 601 (any card), 602 (card sample 7 only), 603 (any card,
        // highest level 10) and the armour 604; all at most level 10.
        Write(null, new[]
        {
            EquipRow(601, 1, null, null, F(20, "0")),
            EquipRow(602, 1, null, null, F(20, "7")),
            EquipRow(603, 1, null, null, F(20, "0")),
            EquipRow(604, 2, null, null, F(20, "0")),
            // For the evolution mode: qualities 5, 6, 5 and 4.
            EquipRow(605, 1, null, null, F(5, 5)),
            EquipRow(606, 2, null, null, F(5, 6)),
            EquipRow(607, 1, null, null, F(5, 5)),
            EquipRow(608, 1, null, null, F(5, 4)),
        }, null, null);
        StorageManager s = StorageManager.GetInstance();
        s.equips.Hold(EquipManager.CreateEquip("free", 601, 0, 0, 0));
        s.equips.Hold(EquipManager.CreateEquip("worn", 601, 0, Equip.WornBit, 0));
        s.equips.Hold(EquipManager.CreateEquip("other-card", 602, 0, 0, 0));
        Equip top = EquipManager.CreateEquip("top", 603, 0, 0, 0);
        top.level = 10;
        s.equips.Hold(top);
        s.equips.Hold(EquipManager.CreateEquip("armour", 604, 0, 0, 0));
        card = new Card { uid = "c9", sid = 9 };
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // Mode 2 (a card's weapon slot): free weapons the card may wear. Mode 5
    // (material): free pieces below their highest level, of any part and
    // wearer (the list sifts by the plain list condition, not the part).
    // Mode 1: the whole storage.
    [TestCase(2, 1, new[] { "free", "top" })]
    [TestCase(5, 1, new[] { "free", "other-card", "armour" })]
    [TestCase(1, 0, new[] { "free", "worn", "other-card", "top", "armour" })]
    public void EachModeListsItsPieces(int mode, int part, string[] expected)
    {
        EquipManager.GetInstance().SetSelection(part, card, 0);
        EquipChooseWindow w = new EquipChooseWindow();
        w.SetMode(mode);
        w.OnBegin();
        List<string> listed = w.equips.ConvertAll(e => e.uid);
        listed.Sort();
        List<string> wanted = new List<string>(expected);
        wanted.Sort();
        CollectionAssert.AreEqual(wanted, listed);
        // Whatever the mode lists, the count against the room is the five
        // pieces the storage holds.
        Assert.AreEqual("5/" + StorageManager.GetInstance().GetEquipCapacity(), w.shownCount);
    }

    // A slot no free piece fits says so in words, with the pieces held and
    // what leaves them out; a slot whose one piece is listed of the five
    // held says the others are left out.
    [TestCase(2, false, TestName = "OneArmourOfFiveSaysTheOthersAreLeftOut")]
    [TestCase(2, true, TestName = "NoArmourToChooseSaysSo")]
    public void AnEmptyChoiceSaysSo(int part, bool armourWorn)
    {
        TextTableManager.GetInstance().SetText(EquipChooseWindow.EmptyKey, "nothing to choose");
        TextTableManager.GetInstance().SetText(EquipChooseWindow.LeftOutKey, "%1 of %2 listed");
        TextTableManager.GetInstance().SetText(EquipChooseWindow.NoneFitKey(EquipChooseWindow.SlotMode), "none of %1 fit the slot");
        if (armourWorn) StorageManager.GetInstance().GetEquip("armour").stateBits = Equip.WornBit;
        EquipManager.GetInstance().SetSelection(part, card, 0);
        EquipChooseWindow w = new EquipChooseWindow { emptyLabel = new UITextLabel() };
        w.SetMode(2);
        w.OnBegin();
        Assert.AreEqual(armourWorn ? "none of 5 fit the slot" : "1 of 5 listed", w.emptyLabel.text);
    }

    // Mode 6 lists pieces of quality 5 and up whose evolution value is not
    // their sample's last step in the evolution table; a sample without a
    // row does not evolve. Worn pieces stay listed.
    [Test]
    public void TheEvolutionModeListsThePiecesStillToEvolve()
    {
        ConfigFixture.Write(EquipEvolveTable.TableName, "605|23|0\n606|35|0\n608|9|0");
        StorageManager s = StorageManager.GetInstance();
        foreach (object[] p in new[]
        {
            new object[] { "rising", 605, 13, 0 }, new object[] { "topped", 605, 23, 0 }, new object[] { "worn-fresh", 606, 0, Equip.WornBit },
            new object[] { "no-row", 607, 3, 0 }, new object[] { "quality-4", 608, 1, 0 },
        })
        {
            Equip e = EquipManager.CreateEquip((string)p[0], (int)p[1], 0, (int)p[3], 0);
            e.evolveValue = (int)p[2];
            s.equips.Hold(e);
        }
        EquipManager.GetInstance().SetSelection(1, card, 0);
        EquipChooseWindow w = new EquipChooseWindow();
        w.SetMode(EquipChooseWindow.EvolveMode);
        w.OnBegin();
        List<string> listed = w.equips.ConvertAll(e => e.uid);
        listed.Sort();
        CollectionAssert.AreEqual(new[] { "rising", "worn-fresh" }, listed);
    }

    // A bad evolution row is named, not read as a value.
    [TestCase("605|x", "row is not")]
    [TestCase("605|-3|0", "negative value")]
    [TestCase("605|23|0\n605|24|0", "duplicate sid 605")]
    public void ABadEvolutionRowIsAClearError(string rows, string message)
    {
        ConfigFixture.Write(EquipEvolveTable.TableName, rows);
        ConfigException x = Assert.Throws<ConfigException>(delegate { EquipEvolveTable.GetInstance(); });
        StringAssert.Contains(message, x.Message);
    }

    // The candidate test of the detail's change button agrees: a free weapon
    // for the card exists; for the armour slot, once the armour is worn,
    // none does.
    [Test]
    public void TheChangeButtonFindsCandidatesOnlyWhereTheListWouldShowSome()
    {
        EquipManager.GetInstance().SetSelection(1, card, 0);
        Assert.IsTrue(EquipAttrWindow.HasCandidates());
        StorageManager.GetInstance().GetEquip("armour").stateBits = Equip.WornBit;
        EquipManager.GetInstance().SetSelection(2, card, 0);
        Assert.IsFalse(EquipAttrWindow.HasCandidates());
    }

    [TestCase(2, true)]
    [TestCase(1, false)]
    [TestCase(4, false)]
    public void ClosingClearsTheSelectionOutsideModesOneAndFour(int mode, bool cleared)
    {
        EquipManager selection = EquipManager.GetInstance();
        selection.SetSelection(1, card, 0);
        EquipChooseWindow w = new EquipChooseWindow();
        w.SetMode(mode);
        w.ButtonClicked(TitledWindow.CloseButton);
        Assert.AreEqual(cleared ? null : card, selection.selectedCard);
        Assert.AreEqual(cleared ? -1 : 1, selection.selectedPart);
    }

    // After the tutorial the pieces the player's favoured wearer may put on
    // go last, each group keeping its order: for card 9 only the piece for
    // card 7 does not fit; for card 7 all fit; an unset wearer (no text)
    // fits only the pieces open to any card.
    [TestCase("9", new[] { "other-card", "free", "top", "armour" })]
    [TestCase("7", new[] { "free", "other-card", "top", "armour" })]
    [TestCase("", new[] { "other-card", "free", "top", "armour" })]
    public void AfterTheTutorialTheFavouredWearersPiecesGoLast(string wearer, string[] expected)
    {
        Assert.IsTrue(GuideManager.GetInstance().IsGuideOver());
        PlayerManager.GetInstance().player.favouredWearer = wearer;
        StorageManager s = StorageManager.GetInstance();
        List<Equip> list = new List<Equip> { s.GetEquip("free"), s.GetEquip("other-card"), s.GetEquip("top"), s.GetEquip("armour") };
        CollectionAssert.AreEqual(expected, EquipChooseWindow.OrderForGuide(list).ConvertAll(e => e.uid));
    }
    // Shown again over a sift that changed the conditions, the list is built
    // again once and the flag cleared; shown again without a change it is
    // kept as it was.
    [Test]
    public void ShownAgainTheListIsRebuiltOnlyAfterTheSiftChangedIt()
    {
        EquipManager.GetInstance().SetSelection(1, card, 0);
        EquipChooseWindow w = new EquipChooseWindow();
        w.SetMode(EquipChooseWindow.SlotMode);
        w.OnBegin();
        Assert.AreEqual(2, w.equips.Count);
        w.closedByAnimation = true;
        StorageManager.GetInstance().equips.Hold(EquipManager.CreateEquip("new", 601, 0, 0, 0));
        w.OnBegin();
        Assert.AreEqual(2, w.equips.Count, "no change of the conditions: the list is kept");
        SortManager.GetInstance().conditionsChanged = true;
        w.OnBegin();
        Assert.AreEqual(3, w.equips.Count, "the sift changed them: the list is built again");
        Assert.IsFalse(SortManager.GetInstance().conditionsChanged, "and the flag is cleared");
    }
}
