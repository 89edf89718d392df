// Plays the star-soul window's bag, shop and equip pages in the running game
// on its prefab, against the loopback game server, each reached by its
// button on the hunt page: the bag's order and count, a selection and the
// sales it refuses without a request (nothing ticked, a kept star soul, a
// rare one not confirmed), a sale and a decompose; the shop's points and
// goods and a buy; the equip page's team view of the two teams and a card
// chosen on it, by a tap or by a portrait dragged onto the strip; a slot's
// star soul put on, taken off and changed for a stored one. It logs one
// line per check and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class StarSoulPanelsScenarioDriver : ActivityPageDriver
{
    private static StarSoulIconButton Icon(StarSoulBagPanel bag, string uid)
    {
        foreach (StarSoulIconButton b in bag.container.GetComponentsInChildren<StarSoulIconButton>())
            if (b.starSoul != null && b.starSoul.uid == uid) return b;
        return null;
    }

    private static StarSoulItemButton Row(StarSoulBagPanel bag, string uid)
    {
        foreach (StarSoulItemButton r in bag.container.GetComponentsInChildren<StarSoulItemButton>())
            if (r.starSoul != null && r.starSoul.uid == uid) return r;
        return null;
    }

    // A row's box in a selection, ticked or unticked by a tap.
    private static void Tick(StarSoulBagPanel bag, string uid) { Tap(Row(bag, uid).checkToggle); }

    private static bool Shown(WindowBase w) { return w != null && w.IsOpen; }

    private static string Order(List<StarSoul> list) { return string.Join(",", list.ConvertAll(x => x.uid).ToArray()); }

    // One frame of a finger through the event camera: over an object,
    // pressing, moving or letting go, as the shell hands touches on.
    private static void Touch(UICamera events, UICamera.MouseOrTouch finger, GameObject over, Vector2 move, bool press, bool release)
    {
        UICamera.activePointer = finger;
        UICamera.activeScheme = UICamera.PointerScheme.Touch;
        finger.lastTarget = finger.currentTarget;
        finger.currentTarget = over;
        finger.frameDelta = move;
        finger.position += move;
        events.ProcessTouch(press, release);
        UICamera.activePointer = null;
    }

    // A portrait of the strip carried by a finger and let go over an object.
    private static IEnumerator Drag(GameObject portrait, GameObject letGoOn)
    {
        UICamera events = UICamera.FindCameraForLayer(portrait.layer);
        UICamera.MouseOrTouch finger = new UICamera.MouseOrTouch();
        Touch(events, finger, portrait, Vector2.zero, true, false);
        yield return null;
        Touch(events, finger, portrait, new Vector2(60f, 40f), false, false);
        yield return null;
        Touch(events, finger, letGoOn, new Vector2(20f, 0f), false, true);
        yield return null;
    }

    private static Transform Child(Component c, string name) { return c.transform.Find(name); }

    private static Card NewCard(string uid, int level)
    {
        Card c = new Card();
        c.uid = uid;
        c.sid = 1;
        c.level = level;
        return c;
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();
        Player player = PlayerManager.GetInstance().player;
        player.uid = "tester-uid";
        player.level = 20;
        StorageManager storage = StorageManager.GetInstance();
        StarSoulManager souls = StarSoulManager.GetInstance();
        // Four star souls: two plain ones, one kept, one rare.
        storage.starSouls.SetCapacity(50);
        storage.starSouls.items.Add(souls.CreateStarSoulFull("b1", 301, 0, 0));
        storage.starSouls.items.Add(souls.CreateStarSoulFull("b2", 302, 0, 0));
        storage.starSouls.items.Add(souls.CreateStarSoulFull("b3", 301, 0, StarSoulBagPanel.KeptStateFlag));
        storage.starSouls.items.Add(souls.CreateStarSoulFull("b4", 303, 0, 0));
        storage.CountChange(StorageManager.StarSoulKind);
        // Team 1 holds two cards, the spare team 3 one.
        foreach (Card c in new[] { NewCard("1", 15), NewCard("2", 30), NewCard("3", 40) }) storage.AddCard(c);
        ArmyManager armies = ArmyManager.GetInstance();
        armies.SetArmy(1, 0, "", new[] { "1", "2" }, new string[0], 1);
        armies.spareArmies[0] = new Army(3, 0, "", new[] { "3" }, new string[0], 0);

        windows.OpenWindow<StarSoulWindow>();
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<StarSoulWindow>()) && souls.GetState() != null
            && windows.FindWindow<StarSoulWindow>().huntView != null && Free(), 10f));
        StarSoulWindow window = windows.FindWindow<StarSoulWindow>();
        Check(window != null && souls.GetPoints() == 120 && souls.bagFetched && storage.starSouls.Count == 4,
            "the window opens and fetches the star-soul state and the served bag: " + souls.GetPoints() + " points, " + storage.starSouls.Count + " star souls");
        if (window == null) { Finish(); yield break; }

        // The window opens on the hunt tab; the other pages are not made yet.
        StarSoulHuntView hunt = window.huntView;
        Check(hunt != null && hunt.gameObject.activeInHierarchy && window.currentTab == 0 && window.bagPanel == null
            && window.equipPanel == null && window.shopPanel == null && window.tabBar.GetSelectedIndex() == 0,
            "the window opens on the hunt tab, the other pages not made");
        // The main team's level 15 card has open empty slots the free bag
        // star souls fit.
        Check(window.noticeMarker.activeSelf, "the marker says a card could wear a star soul");
        // The hunt's tab again changes nothing.
        Tap(window.tabBar.tabs[0]);
        Check(window.huntView == hunt && hunt.gameObject.activeInHierarchy && Free(), "the tab in view tapped again changes nothing");

        // The bag, from its tab.
        Tap(window.tabBar.tabs[2]);
        StarSoulBagPanel bag = window.bagPanel;
        yield return StartCoroutine(Until(() => bag.gameObject.activeInHierarchy && Icon(bag, "b4") != null && Free(), 5f));
        Check(bag.gameObject.activeInHierarchy && !hunt.gameObject.activeInHierarchy && window.currentTab == 2,
            "the bag's tab shows the bag page alone");
        Check(bag.countLabel.text == "4/50" && bag.sorted.Count == 4 && Icon(bag, "b1") != null && Icon(bag, "b3") != null,
            "the bag lists its four star souls against its room: " + bag.countLabel.text);
        // Rarest first; among equals the bag's own order reads the storage
        // from its newest star soul back, a sift window's from its oldest.
        Check(bag.sortDirection == -1 && Order(bag.sorted) == "b4,b3,b2,b1", "the bag's own order, newest first among equals: " + Order(bag.sorted));
        bag.siftCondition = new SortCondition();
        bag.siftCondition.sortCondition = new Condition(Condition.SortType, new[] { 4 });
        bag.Rebuild();
        Check(bag.sortDirection == 1 && Order(bag.sorted) == "b4,b1,b2,b3" && bag.siftCondition == null,
            "a sift window's condition reads it oldest first, and is used once: " + Order(bag.sorted));
        bag.Rebuild();
        Check(bag.sortDirection == -1 && Order(bag.sorted) == "b4,b3,b2,b1", "then the bag's own order is back");
        Check(bag.buttons[0].gameObject.activeSelf && bag.buttons[1].gameObject.activeSelf && !bag.buttons[2].gameObject.activeSelf
            && !bag.buttons[3].gameObject.activeSelf && !bag.hintLabel.gameObject.activeSelf, "the normal layout: select and one-key");
        // Outside a selection a tap shows the star soul.
        Tap(Icon(bag, "b4"));
        yield return StartCoroutine(Until(() => Shown(windows.FindPopup<StarSoulAttrWindow>()) && Free(), 5f));
        StarSoulAttrWindow attr = windows.FindPopup<StarSoulAttrWindow>();
        Check(attr != null && attr.starSoul.uid == "b4" && attr.mode == 0 && attr.card == null && attr.nameLabel.text.EndsWith("Soul of Dawn")
            && !attr.wearerLabel.gameObject.activeSelf && !souls.IsSelected("b4"), "outside a selection a tap opens the star soul's view, no wearer line for a free one");
        Check(attr != null && attr.infoGroup.activeSelf && attr.levelLabel.text == attr.starSoul.level + "/" + attr.starSoul.GetMaxLevel()
            && attr.attrNameLabel.text != "" && !attr.lockMark.activeSelf,
            "the view shows the level against the maximum, the attribute and no lock: " + (attr == null ? "" : attr.levelLabel.text + " " + attr.attrNameLabel.text));
        if (attr != null) attr.ButtonClicked(StarSoulAWindow.CloseName);
        yield return StartCoroutine(Until(() => !Shown(windows.FindPopup<StarSoulAttrWindow>()) && Free(), 5f));

        Tap(bag.buttons[0]);
        yield return null;
        Check(!bag.buttons[0].gameObject.activeSelf && bag.buttons[2].gameObject.activeSelf && bag.buttons[3].gameObject.activeSelf
            && bag.hintLabel.gameObject.activeSelf && bag.hintLabel.text == "Tap the star souls to sell or decompose."
            && bag.container.mode == StarSoulItemButton.ChooseMode && Free(), "select: the selection layout, its hint and the rows' boxes");
        // Each refusal below sends nothing: the server would see a request
        // out of its order.
        Tap(bag.buttons[2]);
        yield return null;
        Check(LastLine() == "Choose the star souls first." && Free(), "a sale of nothing is refused with a line: " + LastLine());

        // A kept star soul offers no box: it cannot be ticked for a sale.
        Check(Row(bag, "b3") != null && !Row(bag, "b3").checkToggle.gameObject.activeSelf && Row(bag, "b4").checkToggle.gameObject.activeSelf,
            "a kept star soul's row has no box in a selection, a free one has");
        Tick(bag, "b4");
        Check(souls.IsSelected("b4"), "a tap on a row's box ticks the star soul");
        Tick(bag, "b4");
        Check(!souls.IsSelected("b4"), "a second tap unticks");
        Tick(bag, "b4");
        Tap(bag.buttons[2]);
        yield return StartCoroutine(Until(() => Shown(windows.FindPopup<MessageWindow>()), 5f));
        MessageWindow box = windows.FindPopup<MessageWindow>();
        Check(box != null && box.messageLabel.text.Contains("Some of them are rare."), "a rare star soul asks first");
        if (box != null) box.ButtonClicked(MessageWindow.DismissName);
        yield return StartCoroutine(Until(() => !Shown(windows.FindPopup<MessageWindow>()) && Free(), 5f));
        Check(storage.GetStarSoul("b4") != null && Free(), "and a cancelled question sells nothing");

        // A sale of b1: the server gives its price of one star soul, 100 gold.
        Tick(bag, "b4");
        Tick(bag, "b1");
        Tap(bag.buttons[2]);
        yield return StartCoroutine(Until(() => storage.GetStarSoul("b1") == null && Free(), 10f));
        yield return null;
        Check(storage.GetStarSoul("b1") == null && bag.countLabel.text == "3/50" && Icon(bag, "b1") == null, "the sold star soul leaves the bag: " + bag.countLabel.text);
        Check(bag.buttons[0].gameObject.activeSelf && !bag.buttons[2].gameObject.activeSelf && bag.container.mode == 0, "and the normal layout is back");
        Check(LastLine() == "Sold for 100 gold.", "with the gold it gave: " + LastLine());

        // A decompose of b2: the server gives its 100 experience a star soul.
        Tap(bag.buttons[0]);
        // The boxes the selection shows take taps from the next frame on.
        yield return null;
        Tick(bag, "b2");
        Tap(Child(bag, "decompose"));
        yield return StartCoroutine(Until(() => storage.GetStarSoul("b2") == null && Free(), 10f));
        yield return null;
        Check(bag.countLabel.text == "2/50" && souls.GetExp() == 100 && bag.container.mode == 0, "the decomposed star soul becomes experience: " + bag.countLabel.text);
        Check(LastLine() == "Decomposed into 100 experience.", "with its line: " + LastLine());
        Tap(bag.buttons[0]);
        Tap(bag.buttons[3]);
        Check(bag.buttons[0].gameObject.activeSelf && bag.container.mode == 0 && !souls.IsSelected("b4") && Free(), "cancel ends a selection");

        // The shop: the points and the two goods star points pay for, each
        // priced with the star's mark; the goods merit pays for stay out.
        Tap(window.tabBar.tabs[3]);
        StarSoulShopPanel shop = window.shopPanel;
        yield return StartCoroutine(Until(() => shop.container.goods != null && shop.container.goods.Count == 2
            && shop.container.GetComponentsInChildren<GoodsShopRow>().Length == 2, 10f));
        yield return null;
        Check(shop.gameObject.activeInHierarchy && !bag.gameObject.activeInHierarchy && shop.pointsLabel.text == "120", "the shop page shows the star points: " + shop.pointsLabel.text);
        GoodsShopRow stone = null, radiance = null;
        foreach (GoodsShopRow r in shop.container.GetComponentsInChildren<GoodsShopRow>())
            if (r.goods.sid == 503) stone = r; else if (r.goods.sid == 504) radiance = r;
        Check(stone != null && radiance != null && stone.priceLabel.text == "40" && radiance.priceLabel.text == "900"
            && stone.currencyIcon.spriteName == "sym_star" && stone.shopKind == GoodsShopRow.StarSoulShop,
            "the star-soul shop's goods in star points");
        if (stone == null) { Finish(); yield break; }

        // The equip page and its team view.
        Tap(window.tabBar.tabs[1]);
        StarSoulEquipPanel equip = window.equipPanel;
        yield return null;
        TeamCardGrid team = equip.teamView;
        Check(equip.gameObject.activeInHierarchy && equip.card != null && equip.card.uid == "1" && equip.tabState == 1,
            "the cards' tab opens on the main team's first card");
        Check(team.cards.Count == 2 && team.grid.transform.childCount == 2 && team.selectedView.transform.childCount == 1
            && team.selectedView.GetComponentInChildren<RoleView>().card.uid == "1", "the team view shows team 1's two cards and the first as chosen");
        StarSoulSlotButton third = equip.slotHolders[2].transform.GetChild(0).GetComponent<StarSoulSlotButton>();
        Check(third.card.uid == "1" && third.lockMark.activeSelf && third.lockLabel.text == "Opens at level 20", "slot 3 of the level 15 card is locked: " + third.lockLabel.text);
        Tap(equip.secondTeamButton);
        yield return null;
        Check(equip.tabState == 2 && team.cards.Count == 1 && team.cards[0].uid == "3" && team.grid.transform.childCount == 1 && Free(),
            "the second team button shows team 3");
        RoleView c3 = team.grid.transform.GetChild(0).GetComponent<RoleView>();
        Tap(c3);
        yield return null;
        Check(equip.card.uid == "3" && team.selectedView.GetComponentInChildren<RoleView>().card.uid == "3" && equip.targetPower == CombatPowerManager.GetInstance().GetCardCombatPower(equip.card),
            "a tap on a portrait dresses that card");
        Check(third.card.uid == "3" && !third.lockMark.activeSelf && third.GetComponent<Collider>().enabled, "its slots follow the card: slot 3 opens for a level 40 card");
        Tap(equip.firstTeamButton);
        yield return null;
        Check(equip.tabState == 1 && team.cards.Count == 2 && Free(), "the first team button shows team 1 again");
        // Slot 1 of the chosen card: the bag's fitting star souls, one put
        // on, then taken off again.
        StarSoulSlotButton first = equip.slotHolders[0].transform.GetChild(0).GetComponent<StarSoulSlotButton>();
        Tap(first);
        yield return StartCoroutine(Until(() => Shown(windows.FindPopup<StarSoulAWindow>()) && Free(), 5f));
        StarSoulAWindow slotWindow = windows.FindPopup<StarSoulAWindow>();
        Check(slotWindow != null && slotWindow.card == equip.card && slotWindow.slot == 1 && slotWindow.mode == StarSoulAWindow.SlotMode
            && slotWindow.starSoul == null && !slotWindow.takeOffButton.gameObject.activeSelf, "an open empty slot opens the slot window in mode 8 on its card and slot");
        if (slotWindow == null) { Finish(); yield break; }
        yield return StartCoroutine(Until(() => slotWindow.candidates.GetComponentsInChildren<StarSoulIconButton>().Length == 2, 5f));
        StarSoulIconButton rare = null;
        foreach (StarSoulIconButton b in slotWindow.candidates.GetComponentsInChildren<StarSoulIconButton>())
            if (b.starSoul.uid == "b4") rare = b;
        Check(slotWindow.choices.Count == 2 && rare != null, "it offers the bag's two star souls left: " + slotWindow.choices.Count);
        if (rare == null) { Finish(); yield break; }
        Tap(rare);
        yield return StartCoroutine(Until(() => first.starSoul != null && !Shown(windows.FindPopup<StarSoulAWindow>()) && Free(), 10f));
        Check(first.starSoul != null && first.starSoul.uid == "b4" && storage.GetStarSoul("b4").HasStateFlag(StarSoulManager.WornBit)
            && first.nameLabel.text.EndsWith("Soul of Dawn") && !first.openMarker.activeSelf, "the chosen star soul is worn in the slot: " + first.nameLabel.text);
        GoodsIconButton worn = first.iconHolder.transform.childCount == 1 ? first.iconHolder.transform.GetChild(0).GetComponent<GoodsIconButton>() : null;
        Check(worn != null && worn.prize.type == PrizeSample.TypeStarSoul && worn.prize.sid == 303 && !worn.markVisible
            && !worn.transform.Find("Count").gameObject.activeSelf && worn.ownerWindow == window, "the slot's icon shows the star soul without its mark and count");
        if (worn == null) { Finish(); yield break; }
        Tap(worn);
        yield return StartCoroutine(Until(() => Shown(windows.FindPopup<StarSoulAWindow>()) && Free(), 5f));
        slotWindow = windows.FindPopup<StarSoulAWindow>();
        Check(slotWindow != null && slotWindow.starSoul != null && slotWindow.starSoul.uid == "b4" && slotWindow.takeOffButton.gameObject.activeSelf
            && slotWindow.nameLabel.text.EndsWith("Soul of Dawn"), "a tap on the worn icon opens the slot window on its star soul with the take-off button");
        if (slotWindow == null) { Finish(); yield break; }
        Tap(slotWindow.takeOffButton);
        yield return StartCoroutine(Until(() => first.starSoul == null && !Shown(windows.FindPopup<StarSoulAWindow>()) && Free(), 10f));
        Check(first.starSoul == null && first.openMarker.activeSelf && equip.card.FindStarSoulSlot(1) == null && first.iconHolder.transform.childCount == 0,
            "taken off, the slot is open and empty again, its icon gone");
        Check(!storage.GetStarSoul("b4").HasStateFlag(StarSoulManager.WornBit) && StarSoulSlotButton.Choices(equip.card, 1).Count == 2,
            "and the star soul taken off is free to be chosen again");
        Check(LastLine().EndsWith("Soul of Dawn was taken off."), "the take-off's line names the star soul: " + LastLine());

        // Worn again, the slot window offers to change it for a stored one:
        // the stored star souls of a kind the card does not wear elsewhere.
        Tap(first);
        yield return StartCoroutine(Until(() => Shown(windows.FindPopup<StarSoulAWindow>()) && Free(), 5f));
        slotWindow = windows.FindPopup<StarSoulAWindow>();
        yield return StartCoroutine(Until(() => slotWindow.candidates.GetComponentsInChildren<StarSoulIconButton>().Length == 2, 5f));
        foreach (StarSoulIconButton b in slotWindow.candidates.GetComponentsInChildren<StarSoulIconButton>())
            if (b.starSoul.uid == "b4") rare = b;
        Tap(rare);
        yield return StartCoroutine(Until(() => first.starSoul != null && !Shown(windows.FindPopup<StarSoulAWindow>()) && Free(), 10f));
        worn = first.iconHolder.transform.GetChild(0).GetComponent<GoodsIconButton>();
        Tap(worn);
        yield return StartCoroutine(Until(() => Shown(windows.FindPopup<StarSoulAWindow>()) && Free(), 5f));
        slotWindow = windows.FindPopup<StarSoulAWindow>();
        Check(slotWindow != null && slotWindow.changeButton.gameObject.activeSelf && slotWindow.takeOffButton.gameObject.activeSelf,
            "a worn slot's window has its change button beside take-off");
        if (slotWindow == null) { Finish(); yield break; }
        Tap(slotWindow.changeButton);
        yield return StartCoroutine(Until(() => Shown(windows.FindPopup<StarSoulStoreAloneWindow>()) && !Shown(windows.FindPopup<StarSoulAWindow>()) && Free(), 5f));
        StarSoulStoreAloneWindow store = windows.FindPopup<StarSoulStoreAloneWindow>();
        Check(store != null && store.card == equip.card && store.starSoul.uid == "b4" && store.mode == 2 && souls.GetSelectedCard() == equip.card
            && souls.GetSelectedSlot() == 1, "change opens the stored star souls on (card, star soul, 2), the card and slot recorded");
        Check(!window.contentObject.activeInHierarchy, "the store stands alone: the star-soul pages under it are put away");
        if (store == null) { Finish(); yield break; }
        yield return StartCoroutine(Until(() => store.list != null && store.list.container.GetComponentsInChildren<StarSoulItemButton>().Length == 1, 5f));
        Check(store.list != null && Order(store.list.shown) == "b3" && store.list.transform.parent == store.listHolder.transform,
            "the list, made under its holder, offers the free star soul and not the worn one: " + (store.list == null ? "none" : Order(store.list.shown)));
        if (store.list == null || store.list.shown.Count != 1) { Finish(); yield break; }
        // b3 is locked: its row carries the lock mark and, in a replacing
        // list, the replace button and no choose button; its name has its
        // level and, worn by nobody, its line says what it gives.
        StarSoulItemButton row = store.list.container.GetComponentsInChildren<StarSoulItemButton>()[0];
        Check(row.starSoul.uid == "b3" && row.lockMark.activeSelf && row.actionButton.gameObject.activeSelf && !row.chooseButton.gameObject.activeSelf
            && !row.checkToggle.gameObject.activeSelf && row.actionButton.textLabel.text == "Replace" && row.nameLabel.text.EndsWith("Soul of Valour[-] Lv.1")
            && row.wearerLabel.text == row.starSoul.GetEffectText() && row.wearerLabel.text.Length > 0
            && row.iconHolder.transform.childCount == 1 && !row.icon.nameLabel.gameObject.activeSelf,
            "the row shows the star soul with its lock, level, effect and replace button: " + row.nameLabel.text + " / " + row.wearerLabel.text
            + " / " + row.actionButton.textLabel.text);
        row.Refresh();
        Check(row.iconHolder.transform.childCount == 1, "a row shown again keeps its one icon");
        // The same row in the other list modes. b4 is worn now; x1 is a free
        // star soul of a kind; x0 one the tables lack, of no kind.
        StarSoul worn4 = storage.GetStarSoul("b4");
        StarSoul free = new StarSoul("x1", 303, 0, 0);
        StarSoul atMost = new StarSoul("x2", 303, 0, 0);
        atMost.level = atMost.GetMaxLevel();
        StarSoul kindless = new StarSoul { uid = "x0", sid = 999 };
        souls.ClearLockChangesAndSelection();
        foreach (object[] c in new[]
        {
            // star soul, mode, action shown, choose shown, check shown, check
            // value (null: the mode leaves it)
            new object[] { worn4, 4, false, false, false, false },
            new object[] { free, 4, false, false, true, false },
            new object[] { row.starSoul, 3, false, false, true, true },
            new object[] { free, 0, true, true, false, null },
            new object[] { free, 1, true, false, false, null },
            new object[] { atMost, 0, false, true, false, null },
            new object[] { kindless, 0, false, true, false, null },
            new object[] { kindless, 1, false, false, false, null },
            new object[] { kindless, 2, false, false, false, null },
        })
        {
            StarSoul shown = (StarSoul)c[0];
            int m = (int)c[1];
            row.Init(shown, m);
            bool ok = row.actionButton.gameObject.activeSelf == (bool)c[2] && row.chooseButton.gameObject.activeSelf == (bool)c[3]
                && row.checkToggle.gameObject.activeSelf == (bool)c[4] && (c[5] == null || row.checkToggle.value == (bool)c[5]);
            Check(ok, "the row of " + shown.uid + " in mode " + m + " shows action " + row.actionButton.gameObject.activeSelf + ", choose "
                + row.chooseButton.gameObject.activeSelf + ", check " + row.checkToggle.gameObject.activeSelf + " " + row.checkToggle.value);
        }
        // The row shown last holds a free star soul: its line says what it gives.
        string lastEffect = StarSoulIconButton.SampleOf(kindless) == null ? "" : kindless.GetEffectText();
        Check(row.wearerLabel.text == lastEffect && !souls.HasLockChange("b3"), "setting the boxes by the modes keeps nothing as pending: " + row.wearerLabel.text);
        // Worn by the archer: the wearer is named.
        row.Init(worn4, 0);
        Check(row.wearerLabel.text.StartsWith("Worn by ") && row.wearerLabel.text.Contains(equip.card.GetName()), "the worn star soul names its wearer: " + row.wearerLabel.text);
        // The lock box ticked for the locked b3, untapped: kept as pending
        // and not sent.
        row.Init(storage.GetStarSoul("b3"), 3);
        yield return StartCoroutine(Until(() => Started(row.checkToggle), 5f));
        Check(!souls.HasLockChange("b3"), "the box starting on the star soul's lock keeps nothing as pending");
        Tap(row.checkToggle);
        Check(souls.HasLockChange("b3") && !souls.IsLockChangeOn("b3") && storage.GetStarSoul("b3").HasStateFlag(StarSoulManager.LockedBit),
            "the lock box untapped is kept as pending and the star soul stays locked");
        // The choose button picks its star soul alone.
        souls.SetSelected("b3", true);
        row.Init(free, 0);
        yield return StartCoroutine(Until(() => row.chooseButton.TakesTap(), 5f));
        Tap(row.chooseButton);
        yield return StartCoroutine(Until(() => Free(), 5f));
        Check(souls.IsSelected("x1") && !souls.IsSelected("b3"), "the choose button's star soul is the only one chosen");
        // With no slot chosen a wear sends nothing and frees the screen.
        Card chosenCard = souls.GetSelectedCard();
        int chosenSlot = souls.GetSelectedSlot();
        souls.ClearSelectedSlot();
        row.Init(free, 1);
        yield return StartCoroutine(Until(() => row.actionButton.TakesTap(), 5f));
        Tap(row.actionButton);
        yield return StartCoroutine(Until(() => Free(), 5f));
        Check(Free() && Shown(store), "a wear with no slot chosen frees the screen and leaves the store");
        souls.SetSelectedSlot(chosenCard, chosenSlot);
        souls.ClearLockChangesAndSelection();
        row.Init(storage.GetStarSoul("b3"), 2);
        Tap(row.actionButton);
        yield return StartCoroutine(Until(() => first.starSoul != null && first.starSoul.uid == "b3" && !Shown(windows.FindPopup<StarSoulStoreAloneWindow>()) && window.contentObject.activeSelf && Free(), 10f));
        Check(window.contentObject.activeInHierarchy, "the store gone after the choice, the pages show again");
        Check(first.starSoul != null && first.starSoul.uid == "b3" && equip.card.FindStarSoulSlot(1).uid == "b3"
            && !storage.GetStarSoul("b4").HasStateFlag(StarSoulManager.WornBit) && storage.GetStarSoul("b3").HasStateFlag(StarSoulManager.WornBit),
            "the chosen star soul replaces the slot's, which is free again");
        // What left the slot first, then what is in it now.
        List<string> said = Lines();
        Check(said.Count >= 2 && said[said.Count - 2] == "Taken off: Attack +40" && said[said.Count - 1] == "Now worn: Attack +20" && souls.GetSelectedSlot() == -1,
            "with its two lines, the recorded slot used: " + string.Join(" | ", said.ToArray()));
        // Closed without a choice, nothing is sent and the slot keeps its star soul.
        Tap(first.iconHolder.transform.GetChild(0).GetComponent<GoodsIconButton>());
        yield return StartCoroutine(Until(() => Shown(windows.FindPopup<StarSoulAWindow>()) && Free(), 5f));
        Tap(windows.FindPopup<StarSoulAWindow>().changeButton);
        yield return StartCoroutine(Until(() => Shown(windows.FindPopup<StarSoulStoreAloneWindow>()) && Free(), 5f));
        store = windows.FindPopup<StarSoulStoreAloneWindow>();
        Check(store != null && store.list != null && Order(store.list.shown) == "b4", "opened again, the list is made afresh: the star soul taken off is offered now");
        if (store == null) { Finish(); yield break; }
        Tap(Child(store, "Content/close"));
        yield return StartCoroutine(Until(() => !Shown(windows.FindPopup<StarSoulStoreAloneWindow>()) && window.contentObject.activeSelf && Free(), 5f));
        Check(!Shown(windows.FindPopup<StarSoulStoreAloneWindow>()) && first.starSoul.uid == "b3" && equip.gameObject.activeInHierarchy && Free(),
            "close shuts it and the pages show again, the slot unchanged");

        // The worn star soul strengthened from the pool the decompose
        // filled: 100 held against 500 for its next level, so only "to the
        // last level" is on, and it pours the whole pool in.
        Tap(first.iconHolder.transform.GetChild(0).GetComponent<GoodsIconButton>());
        yield return StartCoroutine(Until(() => Shown(windows.FindPopup<StarSoulAWindow>()) && Free(), 5f));
        slotWindow = windows.FindPopup<StarSoulAWindow>();
        Check(slotWindow.strengButton.gameObject.activeSelf, "a worn slot's window offers to strengthen its star soul");
        Tap(slotWindow.strengButton);
        yield return StartCoroutine(Until(() => Shown(windows.FindPopup<StarSoulStoreStrengWindow>()) && !Shown(windows.FindPopup<StarSoulAWindow>()) && Free(), 5f));
        StarSoulStoreStrengWindow streng = windows.FindPopup<StarSoulStoreStrengWindow>();
        if (streng == null) { Check(false, "strengthen opens the strengthening window"); Finish(); yield break; }
        Check(streng.starSoul.uid == "b3" && streng.poolLabel.text == "100" && streng.neededLabel.text == "500" && streng.info.levelLabel.text == "Lv.1"
            && streng.info.nameLabel.text == "Soul of Valour" && streng.info.attributeLabel.text.Trim() == "Attack" && streng.info.valueLabel.text == "+20",
            "the strengthening shows the star soul by its whole name, the pool and what its next level needs: " + streng.info.nameLabel.text + " " + streng.poolLabel.text + " " + streng.neededLabel.text + " " + streng.info.levelLabel.text + " " + streng.info.valueLabel.text);
        Check(streng.levelButton.IsDisabled() && !streng.maxButton.IsDisabled(), "a pool short of the next level leaves only the fill to the top on");
        Check(FingerTap(streng.levelButton) && LastLine() == "The experience pool holds too little for the next level." && Free() && souls.GetExp() == 100,
            "a tap on the shut One level says why: " + LastLine());
        // The strengthening's run waits for the line to go by.
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageLineWindow>() == null, 10f));
        Tap(streng.maxButton);
        yield return StartCoroutine(Until(() => storage.GetStarSoul("b3").exp == 100 && souls.GetExp() == 0 && Free(), 10f));
        Check(streng.expBar.totalGain == 100 && streng.before == null && !streng.gainNumbers[0].gameObject.activeSelf,
            "the reply ran the bar over the 100 added and, the level unchanged, counted no gain: " + streng.expBar.totalGain);
        Check(streng.poolLabel.text == "0" && streng.neededLabel.text == "400" && streng.maxButton.IsDisabled() && streng.levelButton.IsDisabled(),
            "the pool went into the star soul; with the pool empty both are off: " + streng.poolLabel.text + " " + streng.neededLabel.text);
        Check(FingerTap(streng.maxButton) && LastLine() == "The experience pool is empty." && Free(),
            "a tap on the shut To the last level says why: " + LastLine());
        Tap(Child(streng, "Content/close"));
        yield return StartCoroutine(Until(() => !Shown(windows.FindPopup<StarSoulStoreStrengWindow>()) && Free(), 5f));
        Check(equip.gameObject.activeSelf && first.starSoul.uid == "b3", "close leaves the pages with the slot as it was");

        // A portrait of the strip dragged and let go on the strip dresses
        // its card; let go elsewhere, nothing changes and it goes back.
        RoleView c2 = null;
        foreach (RoleView v in team.grid.GetComponentsInChildren<RoleView>()) if (v.card != null && v.card.uid == "2") c2 = v;
        Check(c2 != null && c2.GetComponent<TeamCardStripItem>() != null, "the strip's portraits can be carried");
        if (c2 == null) { Finish(); yield break; }
        Vector3 home = c2.transform.localPosition;
        yield return StartCoroutine(Drag(c2.gameObject, null));
        Check(equip.card.uid == "3" && c2.transform.localPosition == home && c2.transform.parent == team.grid.transform,
            "a portrait let go off the strip changes nothing and goes back to its place");
        yield return StartCoroutine(Drag(c2.gameObject, team.grid.gameObject));
        Check(equip.card.uid == "2" && team.selectedView.GetComponentInChildren<RoleView>().card.uid == "2"
            && c2.transform.localPosition == home && Free(), "a portrait let go on the strip dresses its card: " + equip.card.uid);
        RoleView c1 = null;
        foreach (RoleView v in team.grid.GetComponentsInChildren<RoleView>()) if (v.card != null && v.card.uid == "1") c1 = v;
        yield return StartCoroutine(Drag(c1.gameObject, c2.gameObject));
        Check(equip.card.uid == "1" && Free(), "and so does one let go on another portrait of the strip: " + equip.card.uid);

        // Back to the hunt and the bag: the pages made before are shown
        // again, never made twice.
        Tap(window.tabBar.tabs[0]);
        yield return null;
        Check(window.huntView == hunt && hunt.gameObject.activeInHierarchy && !equip.gameObject.activeInHierarchy && Free(),
            "the hunt's tab shows the hunt page made first, with the lock free");
        Tap(window.tabBar.tabs[2]);
        yield return null;
        bool once = true;
        foreach (RefHolderB holder in window.panelHolders) once &= holder.transform.childCount == 1 && holder.target == holder.transform.GetChild(0).gameObject;
        Check(window.bagPanel == bag && bag.gameObject.activeInHierarchy && once && Free(), "each page was made once and is reused");

        // The close clears the star souls' new marks (the menu it goes back
        // to holds the screen here, where it has no state).
        foreach (StarSoul soul in storage.starSouls.items) soul.flag = 1;
        Tap(window.TitleBarClose);
        yield return StartCoroutine(Until(() => window == null || window.isDestroyed, 5f));
        bool cleared = true;
        foreach (StarSoul soul in storage.starSouls.items) cleared &= soul.flag == 0;
        Check((window == null || window.isDestroyed) && cleared && windows.starSoulWindow == null, "the close clears the new marks and the window is gone");
        // Opened on its third tab: the bag comes first, the hunt is not made.
        windows.OpenWindowWithCallback<StarSoulWindow>(delegate(StarSoulWindow w) { w.SetTab(3); });
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<StarSoulWindow>()) && windows.FindWindow<StarSoulWindow>().bagPanel != null && Free(), 10f));
        window = windows.FindWindow<StarSoulWindow>();
        Check(window != null && window.bagPanel != null && window.bagPanel.gameObject.activeInHierarchy && window.huntView == null
            && window.tabBar.GetSelectedIndex() == 2 && windows.starSoulWindow == window, "opened on tab 3 the bag shows first, the hunt not made");
        Finish();
        yield break;
    }

    // A check box takes taps once it has started.
    private static bool Started(UICheckToggle toggle)
    {
        System.Reflection.FieldInfo f = typeof(UICheckToggle).GetField("hasStarted", System.Reflection.BindingFlags.NonPublic | System.Reflection.BindingFlags.Instance);
        return f != null && (bool)f.GetValue(toggle);
    }
}
