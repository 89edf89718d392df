using System;
using NUnit.Framework;
using static ModelWorld;

// The equipment controls' rules: the card book slot's refine text, slot
// number and marker; the strengthening entry's state text; the equipment
// row's stars, its action caption by owner and list, and its list modes.
// The controls in the running game are driven by the menu unlocks and
// equipment strengthening runs and the card book's equipment road.
[TestFixture]
public class EquipItemControlsTests
{
    private Card card;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        RecordingMaskWindow.Install();
        ConfigFixture.Reset();
        GuideFixture.Table(GuideFixture.Row(104, 104, 0, "-"),
            GuideFixture.Row(EquipChangeItemButton.FirstGuideStep, EquipChangeItemButton.FirstGuideStep, 0, "-"),
            GuideFixture.Row(EquipChangeItemButton.SecondGuideStep, EquipChangeItemButton.SecondGuideStep, 0, "-"),
            GuideFixture.Row(GuideManager.EndStep, GuideManager.EndStep, 0, "-"));
        GuideManager.GetInstance().stepIndex = GuideManager.IndexOf(GuideManager.EndStep);
        // Weapons 601 (any card) and 602 (card sample 7 only), the armour
        // 604; quality 3, at most level 10. 605 is a quality-5 weapon.
        Write(new[] { CardRow(9, 0, null) }, new[]
        {
            EquipRow(601, 1, new[] { 0, 30, 0, 0, 0 }, null, F(20, "0")),
            EquipRow(602, 1, null, null, F(20, "7")),
            EquipRow(604, 2, new[] { 50, 0, 0, 0, 0 }, null, F(20, "0")),
            EquipRow(605, 1, null, null, F(5, 5, 20, "0")),
        }, null, null);
        card = new Card { uid = "c9", sid = 9 };
        StorageManager.GetInstance().AddCard(card);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [TestCase(0, "")]
    [TestCase(9, "")]
    [TestCase(10, "+1")]
    [TestCase(25, "+2")]
    public void TheSlotsRefineTextCountsWholeTens(int refine, string shown)
    {
        Assert.AreEqual(shown, CardEquipSlotButton.RefineText(refine));
    }

    [TestCase("Equip1", 1)]
    [TestCase("Equip5", 5)]
    [TestCase("5", 5)]
    [TestCase("Equip", 0)]
    [TestCase("", 0)]
    [TestCase(null, 0)]
    public void TheSlotNumberIsTheLastCharacterOfTheName(string name, int number)
    {
        Assert.AreEqual(number, CardEquipSlotButton.SlotNumberOf(name));
    }

    private CardEquipSlotButton Slot(string name, int context)
    {
        return new CardEquipSlotButton { nameWithoutObject = name, slotContext = context, ownerWindow = new CardBookWindow { cardUid = card.uid, mode = 0 } };
    }

    // The marker tells of a free piece of the player's that the card may
    // wear in the slot's part; a book that only shows (context 100), or no
    // context, never marks; a filled slot is not marked.
    [Test]
    public void AnEmptySlotIsMarkedOnlyForAFreePieceThatFitsAndOnlyWhereTheBookChanges()
    {
        StorageManager s = StorageManager.GetInstance();
        s.equips.Hold(EquipManager.CreateEquip("worn", 601, 0, Equip.WornBit, 0));
        s.equips.Hold(EquipManager.CreateEquip("other-card", 602, 0, 0, 0));
        CardEquipSlotButton weapon = Slot("Equip1", CardEquipSlotButton.ChangeContext);
        weapon.ShowEquip(null);
        Assert.IsFalse(weapon.HintShown, "a worn weapon and one for another card fit no slot");
        Equip free = EquipManager.CreateEquip("free", 601, 0, 0, 0);
        s.equips.Hold(free);
        weapon.ShowEquip(null);
        Assert.IsTrue(weapon.HintShown, "a free weapon fits the weapon slot");
        Assert.AreEqual(1, weapon.slotIndex);
        CardEquipSlotButton armour = Slot("Equip2", CardEquipSlotButton.ChangeContext);
        armour.ShowEquip(null);
        Assert.IsFalse(armour.HintShown, "no armour is held");
        foreach (int context in new[] { CardEquipSlotButton.ReadOnlyContext, CardEquipSlotButton.NoContext })
        {
            CardEquipSlotButton shown = Slot("Equip1", context);
            shown.ShowEquip(null);
            Assert.IsFalse(shown.HintShown, "context " + context);
        }
        weapon.ShowEquip(free);
        Assert.IsFalse(weapon.HintShown, "a filled slot");
        Assert.AreSame(free, weapon.equip);
    }

    [Test]
    public void AFilledSlotShowsTheQualityFrameLevelAndRefineAndAnEmptyOneItsOwnSprite()
    {
        CardEquipSlotButton slot = Slot("Equip1", CardEquipSlotButton.ChangeContext);
        slot.frameSprite = new UIAtlasSprite();
        slot.levelLabel = new UITextLabel();
        Equip piece = EquipManager.CreateEquip("p", 601, 0, 0, 10);
        piece.level = 4;
        slot.ShowEquip(piece);
        Assert.AreEqual(QualityManager.GetQualityFrameSprite(3), slot.frameSprite.spriteName);
        Assert.AreEqual("Lv.4", slot.levelLabel.text);
        slot.ShowEquip(null);
        Assert.AreEqual(slot.emptySpriteName, slot.frameSprite.spriteName);
        Assert.AreEqual("", slot.levelLabel.text);
        Assert.IsNull(slot.equip);
    }

    // With no piece chosen a piece at its highest level says so; once one
    // is chosen a worn piece other than it is in use.
    [Test]
    public void AStrengtheningEntrysStateTextFollowsWhetherAPieceIsChosen()
    {
        Equip top = EquipManager.CreateEquip("top", 601, 0, 0, 0);
        top.level = 10;
        Equip low = EquipManager.CreateEquip("low", 601, 0, 0, 0);
        Equip worn = EquipManager.CreateEquip("worn", 601, 0, Equip.WornBit, 0);
        Assert.AreEqual(EquipChangeItemButton.MaxLevelTextKey, EquipChangeItemButton.StateTextKey(top, null));
        Assert.IsNull(EquipChangeItemButton.StateTextKey(low, null));
        Assert.IsNull(EquipChangeItemButton.StateTextKey(worn, null), "no piece chosen: use is not told");
        Assert.AreEqual(EquipChangeItemButton.InUseTextKey, EquipChangeItemButton.StateTextKey(worn, low));
        Assert.IsNull(EquipChangeItemButton.StateTextKey(worn, worn), "the chosen piece itself");
        Assert.IsNull(EquipChangeItemButton.StateTextKey(top, low), "max level is told only before a choice");
    }

    [TestCase(5, 23, 3, 2)]
    [TestCase(5, 20, 0, 2)]
    [TestCase(5, 7, 7, 0)]
    [TestCase(4, 23, 0, 0)]
    [TestCase(5, 0, 0, 0)]
    public void ARowsStarsAreTheCountModuloTenAndTheBadgeTheTens(int quality, int stars, int lit, int badge)
    {
        Assert.AreEqual(lit, EquipListItem.LitStars(quality, stars));
        Assert.AreEqual(badge, EquipListItem.BadgeNumber(quality, stars));
    }

    [Test]
    public void ARowsCaptionFollowsItsListAndTheStrengtheningWindowsListsChoose()
    {
        Assert.AreEqual(EquipActionButton.StrengthenKey, EquipListItem.CaptionKeyFor(EquipListItem.StrengthenList, new StoreWindow()));
        EquipChooseWindow slotList = new EquipChooseWindow();
        slotList.SetMode(EquipChooseWindow.SlotMode);
        Assert.AreEqual(EquipActionButton.WearKey, EquipListItem.CaptionKeyFor(EquipListItem.WearList, slotList));
        Assert.AreEqual(EquipActionButton.ShowKey, EquipListItem.CaptionKeyFor(EquipListItem.ShowList, null));
        foreach (int mode in new[] { EquipListItem.StrengthenList, EquipListItem.WearList, EquipListItem.ShowList })
        {
            Assert.AreEqual(EquipActionButton.ChooseKey, EquipListItem.CaptionKeyFor(mode, new EquipChangeWindow()), "list " + mode);
            EquipChooseWindow evolveList = new EquipChooseWindow();
            evolveList.SetMode(EquipChooseWindow.EvolveMode);
            Assert.AreEqual(EquipActionButton.ChooseKey, EquipListItem.CaptionKeyFor(mode, evolveList), "evolution list, list " + mode);
        }
    }

    // The choice list's rows by the list's mode: the chat's two shares show,
    // the card slot's list wears, the strengthening window's lists choose;
    // the browsing twin shows in the same two modes and wears in any other.
    [TestCase(1, false, EquipActionButton.ShowKey)]
    [TestCase(4, false, EquipActionButton.ShowKey)]
    [TestCase(2, false, EquipActionButton.WearKey)]
    [TestCase(5, false, EquipActionButton.ChooseKey)]
    [TestCase(6, false, EquipActionButton.ChooseKey)]
    [TestCase(1, true, EquipActionButton.ShowKey)]
    [TestCase(4, true, EquipActionButton.ShowKey)]
    [TestCase(2, true, EquipActionButton.WearKey)]
    [TestCase(3, true, EquipActionButton.WearKey)]
    public void AChoiceListsRowsCaptionFollowsTheListsMode(int mode, bool browse, string caption)
    {
        EquipChooseWindow list = browse ? new EquipShowWindow() : new EquipChooseWindow();
        list.SetMode(mode);
        Assert.AreEqual(caption, EquipListItem.CaptionKeyFor(list.RowListMode, list));
        Assert.AreEqual(caption == EquipActionButton.ShowKey, EquipActionButton.ShowsInChat(list));
    }

    // A piece shown from the private composer's list, or over the chat on
    // its private tab, goes to the chosen contact; over the world tab, or
    // from the bag browsed with no chat below, to the chat's channel.
    [TestCase(1, 1, 0, false)]
    [TestCase(1, 2, 0, false)]
    [TestCase(4, 1, 0, true)]
    [TestCase(1, 3, 0, true)]
    [TestCase(1, 1, 3, true)]
    [TestCase(1, 1, 1, false)]
    public void APieceIsShownToTheContactFromThePrivateComposerOrThePrivateTab(int mode, int chatChannel, int tabBelow, bool privately)
    {
        EquipChooseWindow list = new EquipChooseWindow();
        list.SetMode(mode);
        ChatWindow below = null;
        if (tabBelow > 0) below = new ChatWindow { channel = tabBelow };
        Assert.AreEqual(privately, EquipActionButton.ShowsPrivately(list, chatChannel, below));
    }

    [Test]
    public void AStrengthenRowAtItsHighestLevelCannotBeStrengthened()
    {
        TextTableManager.GetInstance().SetText(EquipActionButton.StrengthenKey, "Upgrade");
        EquipListItem row = new EquipListItem { actionButton = new EquipActionButton(), attrLabel = new UITextLabel(), levelLabel = new UITextLabel() };
        row.SetOwnerWindow(new StoreWindow());
        Equip piece = EquipManager.CreateEquip("p", 601, 0, 0, 0);
        piece.level = 10;
        row.ShowEquip(piece, EquipListItem.StrengthenList);
        Assert.IsTrue(row.actionButton.disabled, "at level 10 of 10");
        Assert.AreEqual("Upgrade", row.actionButton.caption);
        Assert.AreSame(piece, row.actionButton.equip);
        piece.level = 9;
        row.ShowEquip(piece, EquipListItem.StrengthenList);
        Assert.IsFalse(row.actionButton.disabled);
        // The main attribute is the first of the piece's, attack at index 1.
        Assert.AreEqual(1, row.attrIndex);
        StringAssert.EndsWith("+30", row.attrLabel.text);
    }

    [TestCase(0)]
    [TestCase(4)]
    public void ARowSetUpInAnUnknownListModeIsAnError(int mode)
    {
        EquipListItem row = new EquipListItem();
        ArgumentException e = Assert.Throws<ArgumentException>(() => row.ShowEquip(EquipManager.CreateEquip("p", 601, 0, 0, 0), mode));
        StringAssert.Contains("EquipListItem", e.Message);
        StringAssert.Contains(mode.ToString(), e.Message);
    }

    // On the tutorial's two steps on the strengthening's entries a long
    // press shows nothing; past them it shows the piece's detail.
    [TestCase(EquipChangeItemButton.FirstGuideStep, false)]
    [TestCase(EquipChangeItemButton.SecondGuideStep, false)]
    [TestCase(GuideManager.EndStep, true)]
    public void AStrengtheningEntrysLongPressShowsTheDetailOutsideTheTutorialsSteps(int step, bool opens)
    {
        GuideManager.GetInstance().stepIndex = GuideManager.IndexOf(step);
        Equip piece = EquipManager.CreateEquip("p", 601, 0, 0, 0);
        EquipChangeItemButton entry = new EquipChangeItemButton();
        entry.SetEquip(piece);
        entry.OnLongPress();
        EquipAttrWindow detail = TestWorld.Popup<EquipAttrWindow>();
        Assert.AreEqual(opens, detail != null);
        if (opens)
        {
            Assert.AreSame(piece, detail.equip);
            Assert.AreEqual(EquipChangeItemButton.DetailMode, detail.mode);
        }
    }

    // Below level 60 the evolve button only tells the level; at 60 it opens
    // the strengthening window on the piece, which is marked as being
    // changed until that window goes.
    [Test]
    public void TheEvolveButtonOpensTheStrengtheningFromLevelSixtyAndTheMarkGoesWithIt()
    {
        Equip top = EquipManager.CreateEquip("top", 605, 0, 0, 0);
        EquipListItem row = new EquipListItem();
        row.SetOwnerWindow(new StoreWindow());
        row.ShowEquip(top, EquipListItem.StrengthenList);
        PlayerManager.GetInstance().player.level = 59;
        row.OnEvolveClicked();
        Assert.IsNotNull(TestWorld.Popup<MessageWindow>(), "the level's message");
        Assert.IsNull(TestWorld.Popup<EquipChangeWindow>());
        Assert.IsFalse(top.beingChanged);
        PlayerManager.GetInstance().player.level = 60;
        row.OnEvolveClicked();
        EquipChangeWindow change = TestWorld.Popup<EquipChangeWindow>();
        Assert.IsNotNull(change);
        Assert.AreSame(top, change.equip);
        Assert.IsTrue(top.beingChanged);
        change.DestroyWindow();
        Assert.IsFalse(top.beingChanged);
    }

    // The compact row's detail by its owner: the store's own view, a
    // chooser's view in its modes 1, 2 and 4 and none in the others, the
    // plain view for any other owner; with no detail the screen is freed.
    [TestCase("store", 0, 1)]
    [TestCase("choose", 1, EquipAttrWindow.ViewOnlyMode)]
    [TestCase("choose", 2, EquipAttrWindow.ViewOnlyMode)]
    [TestCase("choose", 4, EquipAttrWindow.ViewOnlyMode)]
    [TestCase("choose", 3, -1)]
    [TestCase("choose", 5, -1)]
    [TestCase("other", 0, EquipAttrWindow.ViewOnlyMode)]
    public void ACompactRowsTapOpensTheDetailInItsOwnersMode(string owner, int chooseMode, int detailMode)
    {
        WindowBase w = owner == "store" ? new StoreWindow() : owner == "other" ? (WindowBase)new CardBookWindow() : null;
        if (owner == "choose")
        {
            EquipChooseWindow chooser = new EquipChooseWindow();
            chooser.SetMode(chooseMode);
            w = chooser;
        }
        Equip piece = EquipManager.CreateEquip("p", 601, 0, 0, 0);
        EquipInfoItem row = new EquipInfoItem();
        row.SetOwnerWindow(w);
        row.ShowEquip(piece);
        RecordingMaskWindow.Install().locked = true;
        row.DoClickCallback();
        EquipAttrWindow detail = TestWorld.Popup<EquipAttrWindow>();
        Assert.AreEqual(detailMode >= 0, detail != null);
        if (detail != null)
        {
            Assert.AreSame(piece, detail.equip);
            Assert.AreEqual(detailMode, detail.mode);
        }
        else Assert.IsFalse(TestWorld.Mask.locked);
    }

    // The compact row always shows the stars, whoever owns it: 23 on top
    // quality is 3 lit and the badge 2; a lower quality shows none.
    [TestCase(605, 23, 3, 2)]
    [TestCase(605, 20, 0, 2)]
    [TestCase(601, 23, 0, 0)]
    public void ACompactRowShowsItsPiecesStarsNameLevelAndUse(int sid, int stars, int lit, int badge)
    {
        Equip piece = EquipManager.CreateEquip("p", sid, 0, Equip.WornBit, 0);
        piece.evolveValue = stars;
        piece.level = 4;
        TextTableManager.GetInstance().SetText(EquipListItem.InUseKey, "In use");
        EquipInfoItem row = new EquipInfoItem { nameLabel = new UITextLabel(), levelLabel = new UITextLabel(), inUseLabel = new UITextLabel(), qualityFrame = new UIAtlasSprite() };
        row.ShowEquip(piece);
        Assert.AreEqual(new[] { lit, badge }, new[] { row.litStars, row.badgeNumber });
        int quality = piece.GetQuality();
        Assert.AreEqual(QualityManager.GetQualityColorTag(quality) + "E" + sid, row.nameLabel.text);
        Assert.AreEqual(QualityManager.GetQualityColorTag(quality) + "Lv.4", row.levelLabel.text);
        Assert.AreEqual("In use", row.inUseLabel.text);
        Assert.AreEqual(QualityManager.GetQualityFrameSprite(quality), row.qualityFrame.spriteName);
    }
}
