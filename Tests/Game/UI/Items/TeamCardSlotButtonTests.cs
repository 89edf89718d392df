using NUnit.Framework;
using static ModelWorld;

// The team editor's card slot: what a drop writes into the edited army's
// rows (a move, a swap, the refused move of the last main card, a passive
// slot), a slot index past its row, and the training bonus it shows. The
// slots in the running editor are driven by the main menu and window
// scenarios and the team roads.
[TestFixture]
public class TeamCardSlotButtonTests
{
    private Army army;
    private Card a, b;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        RecordingMaskWindow.Install();
        ConfigFixture.Reset();
        Write(new[] { CardRow(9, 0, null) }, null, null, null);
        TextTableManager.GetInstance().SetText(TeamCardSlotButton.LastCardTitleKey, "Last card");
        TextTableManager.GetInstance().SetText(TeamCardSlotButton.LastCardTextKey, "The team needs a card in front.");
        a = new Card { uid = "a", sid = 9 };
        b = new Card { uid = "b", sid = 9 };
        army = new Army(1) { mainUids = new[] { "a", Army.EmptyPosition, Army.EmptyPosition, Army.EmptyPosition, Army.EmptyPosition } };
        ArmyManager.GetInstance().workingArmy = army;
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static TeamCardSlotButton Slot(int index, bool substitute, Card card, int mode = TeamCardSlotButton.TeamEditMode)
    {
        TeamCardSlotButton s = new TeamCardSlotButton { slotIndex = index, isSubstitute = substitute, mode = mode };
        s.card = card;
        return s;
    }

    [Test]
    public void TheOnlyMainCardDroppedOnAnEmptyAlternatePlaceIsRefusedWithTheNotice()
    {
        TeamCardSlotButton main = Slot(0, false, a), alternate = Slot(0, true, null);
        Assert.IsFalse(alternate.DropFrom(main));
        CollectionAssert.AreEqual(new[] { "a", Army.EmptyPosition, Army.EmptyPosition, Army.EmptyPosition, Army.EmptyPosition }, army.mainUids);
        CollectionAssert.AreEqual(Army.EmptyRow(), army.substituteUids);
        Assert.AreSame(a, main.card);
        Assert.IsNull(alternate.card);
        MessageWindow box = TestWorld.Popup<MessageWindow>();
        Assert.IsNotNull(box, "the notice");
        StringAssert.Contains("The team needs a card in front.", box.text);
        Assert.AreEqual(0, alternate.teamRefreshes);
    }

    [Test]
    public void ACardDroppedOnAnEmptyMainPlaceMovesAndLeavesItsPlaceEmpty()
    {
        TeamCardSlotButton from = Slot(0, false, a), to = Slot(2, false, null);
        Assert.IsTrue(to.DropFrom(from));
        CollectionAssert.AreEqual(new[] { Army.EmptyPosition, Army.EmptyPosition, "a", Army.EmptyPosition, Army.EmptyPosition }, army.mainUids);
        Assert.AreSame(a, to.card);
        Assert.IsNull(from.card);
        Assert.AreEqual(1, to.teamRefreshes);
    }

    [Test]
    public void TwoFilledPlacesSwapBothUidsInOneDrop()
    {
        army.substituteUids[3] = "b";
        TeamCardSlotButton main = Slot(0, false, a), alternate = Slot(3, true, b);
        Assert.IsTrue(alternate.DropFrom(main), "with a card in the alternate place the main row keeps one");
        Assert.AreEqual("b", army.mainUids[0]);
        Assert.AreEqual("a", army.substituteUids[3]);
        Assert.AreEqual(1, alternate.teamRefreshes, "the team is worked out once");
    }

    [TestCase(TeamCardSlotButton.PassiveMode)]
    [TestCase(TeamCardSlotButton.ShowOnlyMode)]
    public void APassiveSlotTakesNoDrop(int mode)
    {
        TeamCardSlotButton from = Slot(0, false, a), to = Slot(2, false, null, mode);
        Assert.IsFalse(to.DropFrom(from));
        Assert.AreEqual("a", army.mainUids[0]);
        Assert.IsNull(to.card);
    }

    [Test]
    public void ASlotPastItsRowWritesNothing()
    {
        army.substituteUids = new[] { "x" };
        TeamCardSlotButton far = Slot(4, true, null);
        far.SetCard(a, TeamCardSlotButton.TeamEditMode);
        CollectionAssert.AreEqual(new[] { "x" }, army.substituteUids);
        Slot(-1, false, null).SetCard(null, TeamCardSlotButton.TeamEditMode);
        Assert.AreEqual("a", army.mainUids[0]);
    }

    [Test]
    public void TheBonusIsTheSumOfTheFiveTrainingLevelsAndShowsOnlyAboveZero()
    {
        Assert.AreEqual(0, TeamCardSlotButton.TrainingBonus(a));
        Assert.AreEqual("", TeamCardSlotButton.TrainingBonusText(0));
        // Training curve 66: 50 points are level 1, 150 level 2.
        Card trained = new Card { uid = "t", sid = 9, training1 = 50, training3 = 150, training5 = 50 };
        Assert.AreEqual(4, TeamCardSlotButton.TrainingBonus(trained));
        Assert.AreEqual("+4", TeamCardSlotButton.TrainingBonusText(4));
    }
}
