// Works the main menu's entries in the running game on its own prefab,
// against the loopback game server whose port the run names: it logs in,
// opens the menu for a fixed player and taps the stamina, cross-server,
// activity-centre, friends, important-bulletin, bulletin-board, online-award, team, expedition and home entries in turn, and
// drives the switch-4 entry that its closed switch hides. After each it
// checks that the window came (the server's scenario checks the requests)
// and closes it; each close brings a new menu that asks its badges again. It
// logs one line per check and a summary.
using System;
using System.Linq;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class MainMenuScenarioDriver : ActivityPageDriver
{
    // How long a step may take on a loaded machine.
    private const float Patience = 15f;

    protected override string Tag { get { return "menu"; } }

    private static WindowManager Windows { get { return WindowManager.get_Instance(); } }

    private static GameObject Entry(MainMenuWindow menu, string path)
    {
        Transform t = menu.transform.Find(path);
        return t == null ? null : t.gameObject;
    }

    protected override IEnumerator Run()
    {
        // The start-up data of a player past the tutorial: level 6, VIP 3,
        // stamina 30 of 60, no guild.
        yield return StartCoroutine(LogInPastTheTutorial(me =>
        {
            me.name = "Ayla";
            me.level = 6;
            me.vipLevel = 3;
            me.stamina = 30;
            me.staminaMax = 60;
        }));
        Player p = PlayerManager.GetInstance().player;
        Windows.OpenMainWindow();
        MainMenuWindow menu = null;
        foreach (object step in UntilInPlace(() => (menu = BegunMenu(null)) != null && Free(), 10f)) yield return step;
        Check(menu != null, "the main menu opened and began");
        if (menu == null) { Finish(); yield break; }
        // Its begin requests are answered before the first touch.
        foreach (object step in UntilInPlace(() => InviteCodeManager.GetInstance().ownCode == "Players who entered your code: 0", Patience)) yield return step;
        Check(InviteCodeManager.GetInstance().ownCode == "Players who entered your code: 0", "the menu's begin requests were answered");
        Check(menu.badges.ContainsKey("guild") && menu.badges["guild"].shown, "the guild that invited the player marks the guild entry");
        Check(menu.Shown("stamina") == p.GetStamina() + "/60", "the header shows the stamina: " + menu.Shown("stamina"));
        // The server hears nothing more until the first touch.
        foreach (object step in HoldInPlace(0.5f)) yield return step;

        // Stamina: the team state, then the box over the menu.
        TapEntry(Entry(menu, "Content/Panels/Default/Stamina"));
        foreach (object step in UntilInPlace(() => Windows.FindPopup<TiliMessageWindow>() != null && Windows.FindPopup<TiliMessageWindow>().IsOpen, Patience)) yield return step;
        TiliMessageWindow box = Windows.FindPopup<TiliMessageWindow>();
        Check(box != null && box.potionNeed == 60 - p.GetStamina(), "the stamina entry asked the team state and shows what is missing: "
            + (box == null ? "no box" : box.potionNeed.ToString()));
        // The box at rest over the menu, its pictures in, against its golden.
        if (box != null)
        {
            foreach (object step in UntilInPlace(() => !box.IsOpenPending() && Free() && BundleLoader.loadsPending == 0, Patience)) yield return step;
            foreach (object step in HoldInPlace(0.5f)) yield return step;
            // The box alone: the menu under it (its countdown runs on the
            // real clock, its symbols come from a shared glyph texture) is
            // faded out of the frame, and back after it.
            UIPanel under = menu.GetComponent<UIPanel>();
            float alpha = under == null ? 1f : under.alpha;
            if (under != null) under.alpha = 0f;
            yield return null;
            KeptFrames.Capture("menu-stamina-box.png");
            yield return null;
            yield return null;
            if (under != null) under.alpha = alpha;
        }
        if (box != null) box.ButtonClicked(TitledWindow.CloseButton);
        foreach (object step in UntilInPlace(() => Windows.FindPopup<TiliMessageWindow>() == null && Free(), Patience)) yield return step;
        Check(Free() && !menu.isDestroyed, "the box closed over the same menu, the lock free");

        // Cross-server: its state first, then its window.
        InterServiceFightManager.GetInstance().refreshPending = true;
        foreach (object step in TapAndClose(menu, "Content/Panels/Group4/CrossServer", () => Windows.FindWindow<InterServiceFightWindow>(), "cross-server fight",
            m => menu = m)) yield return step;
        Check(!InterServiceFightManager.GetInstance().refreshPending && InterServiceFightManager.GetInstance().headValue == 9, "the fight state was read");

        // The activity centre asks its two queries once; the second touch opens it at once.
        foreach (object step in TapAndClose(menu, "Content/Panels/Group4/ActivityCentre", () => Windows.FindWindow<ActivityCentreWindow>(), "activity centre",
            m => menu = m)) yield return step;
        Check(p.activityDataLoaded, "the activity data are marked loaded");
        foreach (object step in TapAndClose(menu, "Content/Panels/Group4/ActivityCentre", () => Windows.FindWindow<ActivityCentreWindow>(), "activity centre again",
            m => menu = m)) yield return step;

        // The switch-4 entry: hidden while its switch is closed, so its row is
        // driven the way the entry's button hands it on.
        GameObject four = Entry(menu, "Content/Panels/Group1/SwitchFour");
        Check(four != null && !four.activeSelf, "the switch-4 entry is hidden while its switch is closed");
        bool wasNew = GuideManager.GetInstance().GetShowCount(MainMenuWindow.SwitchFourSubGuide) == 0;
        MaskWindow.Lock();
        menu.ButtonClicked(four);
        foreach (object step in UntilInPlace(() => Windows.FindWindow<TimedFeatureWindow>() != null && Windows.FindWindow<TimedFeatureWindow>().IsOpen && Free(), Patience)) yield return step;
        TimedFeatureWindow feature = Windows.FindWindow<TimedFeatureWindow>();
        Check(feature != null && p.switchFourDataLoaded, "the switch-4 query came back and its window opened");
        Check(wasNew && GuideManager.GetInstance().GetShowCount(MainMenuWindow.SwitchFourSubGuide) == 1, "the first touch counted the feature as seen");
        if (feature != null) feature.ButtonClicked(TitledWindow.CloseButton);
        MainMenuWindow old = menu;
        foreach (object step in UntilInPlace(() => (menu = BegunMenu(old)) != null && Free(), Patience)) yield return step;
        Check(menu != null, "a new menu after the switch-4 window");
        if (menu == null) { Finish(); yield break; }

        // Friends: the friend list first, then the window on its first page.
        foreach (object step in TapAndClose(menu, "Content/Panels/Default/More/Friends", () => Windows.FindWindow<FriendsWindow>(), "friends",
            m => menu = m)) yield return step;
        Check(FriendsManager.GetInstance().IsLoaded(), "the friend list came");

        // The important bulletin: the server pushes one after the friends'
        // menu; its entry then shows, its window shows it and its close sends
        // the read mark.
        foreach (object step in UntilInPlace(() => BulletinManager.GetInstance().GetPopupBulletins().Count > 0, Patience)) yield return step;
        GameObject bulletinEntry = Entry(menu, "Content/Panels/Group1/ImportantBulletin");
        Check(bulletinEntry != null && bulletinEntry.activeSelf, "the important bulletin's entry shows");
        // The broadcast pushed after the bulletin scrolls over the menu: on a
        // tick of its bar it comes in from beyond the right edge and moves
        // left, in the broadcast's own words.
        foreach (object step in Broadcast(menu)) yield return step;
        TapEntry(bulletinEntry);
        foreach (object step in UntilInPlace(() => Windows.FindWindow<ImportantBulletinWindow>() != null && Windows.FindWindow<ImportantBulletinWindow>().IsOpen && Free(), Patience)) yield return step;
        ImportantBulletinWindow board = Windows.FindWindow<ImportantBulletinWindow>();
        Check(board != null && board.titleLabel.text == "Maintenance" && board.textLabel.text == "Tonight from ten.", "the bulletin's window shows it");
        if (board != null)
        {
            Transform close = board.transform.Find("Content/Close");
            if (close != null) close.gameObject.SendMessage(UICamera.ClickEvent);
        }
        old = menu;
        foreach (object step in UntilInPlace(() => (menu = BegunMenu(old)) != null && Free(), Patience)) yield return step;
        Check(menu != null && BulletinManager.GetInstance().newBulletins[0].unread == 0, "its close button marked it read and a new menu began");
        if (menu == null) { Finish(); yield break; }

        // The bulletin board (rows named by their place in the game's number
        // format): the server's list (two texts, the first in
        // two lines), then the entry opens the board on it with the read
        // important bulletin after them; a row's tap shows its bulletin in
        // the detail view and the back button brings the list again.
        bool listed = false;
        PortRegistry.get_Instance().GetPort<BulletinListPort>().Access(delegate { listed = true; });
        foreach (object step in UntilInPlace(() => listed, Patience)) yield return step;
        Check(listed && BulletinManager.GetInstance().bulletins.Count == 2, "the bulletin list came");
        TapEntry(Entry(menu, "Content/Panels/Group4/Bulletin"));
        BulletinWindow bulletins = null;
        foreach (object step in UntilInPlace(() => (bulletins = Windows.FindWindow<BulletinWindow>()) != null && bulletins.IsOpen && !bulletins.IsOpenPending() && Free()
            && bulletins.bulletinList.laidOut, Patience)) yield return step;
        Transform rows = bulletins == null ? null : bulletins.transform.Find("Content/List/Rows");
        Transform row1 = rows == null ? null : rows.Find(GameUtil.FormatNumber(1));
        BulletinItemButton first = row1 == null ? null : row1.GetComponent<BulletinItemButton>();
        Transform row3 = rows == null ? null : rows.Find(GameUtil.FormatNumber(3));
        Check(first != null && row1.gameObject.activeInHierarchy && first.titleLabel.text == "Server maintenance" && row3 != null
            && row3.GetComponent<BulletinItemButton>().titleLabel.text == "Maintenance" && rows.Find(GameUtil.FormatNumber(4)) == null,
            "the board lists the two texts and the important bulletin, one row each: " + (first == null ? "no first row under " + (rows == null ? "no list" : ChildNames(rows) + " children, " + (bulletins.shown == null ? "none" : bulletins.shown.Count.ToString()) + " shown, laid out " + bulletins.bulletinList.laidOut + ", prefab " + (bulletins.bulletinList.itemPrefab != null)) : first.titleLabel.text));
        if (first != null) row1.gameObject.SendMessage(UICamera.ClickEvent);
        foreach (object step in UntilInPlace(() => bulletins.ShowsDetail && Free(), Patience)) yield return step;
        Check(bulletins != null && bulletins.ShowsDetail && !bulletins.listGroup.activeSelf && bulletins.titleLabel.text == "Server maintenance"
            && bulletins.contentLabel.text == "Tonight from ten\nuntil midnight." && Free(),
            "the row's tap shows its bulletin, the escaped breaks as line breaks, the lock free: " + (bulletins == null ? "" : bulletins.contentLabel.text));
        Transform back = bulletins == null ? null : bulletins.transform.Find("Content/Detail/Back");
        if (back != null) back.gameObject.SendMessage(UICamera.ClickEvent);
        foreach (object step in UntilInPlace(() => !bulletins.ShowsDetail && Free(), Patience)) yield return step;
        Check(back != null && bulletins.listGroup.activeSelf && !bulletins.ShowsDetail && Free(), "the back button shows the list again");
        Transform shut = bulletins == null ? null : bulletins.transform.Find("Content/Close");
        if (shut != null) shut.gameObject.SendMessage(UICamera.ClickEvent);
        old = menu;
        foreach (object step in UntilInPlace(() => (menu = BegunMenu(old)) != null && Free(), Patience)) yield return step;
        Check(menu != null, "the board's close button brought a new menu");
        if (menu == null) { Finish(); yield break; }

        // The online award, its switch opened here as its table row would:
        // the entry lists the bundle's awards; the next menu asks the award
        // state, shows the first award in its widget, and the widget's tap
        // claims it and moves on to the next.
        ReplaceSwitchRow("3|1|0|0|0|0");
        // The manager read its unlock level from the table's row when it was
        // made: this row unlocks the awards at any level.
        OnlineAwardManager.GetInstance().unlockLevel = 0;
        TapEntry(Entry(menu, "Content/Panels/Group4/OnlineAward"));
        foreach (object step in UntilInPlace(() => Windows.FindWindow<OnlineAwardWindow>() != null && Windows.FindWindow<OnlineAwardWindow>().IsOpen && Free(), Patience)) yield return step;
        OnlineAwardWindow list = Windows.FindWindow<OnlineAwardWindow>();
        Check(list != null && list.rows != null && list.rows.Length == 3 && list.rows[0] != null && list.rows[0].titleLabel.text == "Ten minutes online"
            && list.rows[0].gameObject.activeInHierarchy && list.rows[2].transform.localPosition.y == -320f,
            "the online award list shows the table's three awards, the shortest wait first, 160 apart");
        if (list != null) list.ButtonClicked(TitledWindow.CloseButton);
        old = menu;
        foreach (object step in UntilInPlace(() => (menu = BegunMenu(old)) != null && Free() && OnlineAwardManager.GetInstance().loaded, Patience)) yield return step;
        Check(menu != null && OnlineAwardManager.GetInstance().loaded, "a new menu asked for the award state");
        if (menu == null) { Finish(); yield break; }
        OnlineAwardTip tip = menu.onlineAwardWidget;
        Check(tip != null && tip.gameObject.activeSelf && tip.entry != null && tip.entry.id == 1 && tip.claimObject.activeSelf && !tip.remainingLabel.gameObject.activeSelf,
            "the widget shows the first award, reached: " + (tip == null || tip.entry == null ? "none" : tip.entry.id.ToString()));
        if (tip != null) tip.gameObject.SendMessage(UICamera.ClickEvent);
        foreach (object step in UntilInPlace(() => OnlineAwardManager.GetInstance().IsClaimed(1) && Free(), Patience)) yield return step;
        Check(OnlineAwardManager.GetInstance().IsClaimed(1) && tip.entry != null && tip.entry.id == 2 && Free(),
            "the widget's tap claimed it and shows the next, the lock free");

        // The ways window makes the first milestone above the player's level
        // current (level 12: the level-20 one); the help entry shows its
        // message in the box.
        p.level = 12;
        foreach (object step in OpenAndClose(menu, delegate { Windows.OpenWindow<IncreaseWayWindow>(); }, () => Windows.FindWindow<IncreaseWayWindow>(),
            "the ways window", m => menu = m)) yield return step;
        p.level = 6;
        TapEntry(Entry(menu, "Content/Panels/Group1/IncreaseHelp"));
        foreach (object step in UntilInPlace(() => Windows.FindPopup<MessageWindow>() != null && Windows.FindPopup<MessageWindow>().IsOpen, Patience)) yield return step;
        MessageWindow help = Windows.FindPopup<MessageWindow>();
        Check(help != null && help.text == "At level 20 cards wear star souls.", "the help shows the current milestone's message: " + (help == null ? "no box" : help.text));
        if (help != null) help.CloseWindow();
        foreach (object step in UntilInPlace(() => Windows.FindPopup<MessageWindow>() == null || !Windows.FindPopup<MessageWindow>().IsOpen, Patience)) yield return step;

        // The stamina box bought to its limit: at VIP 0 four purchases a day,
        // each asking the team state, then the purchase, whose yes closes the
        // box with the bought message; the fifth box says no purchase is left
        // (the raise-VIP box) and asks nothing.
        foreach (object step in BuyStamina(menu)) yield return step;

        // The team row: the editor on the first army; a card moved to a free
        // place and the close send one save of the changed army, and the new
        // menu follows the server's yes; opened again and closed unchanged
        // it sends nothing.
        foreach (object step in TeamEdit(menu, m => menu = m)) yield return step;
        if (menu == null) { Finish(); yield break; }

        // The expedition: its row asks the state once and opens the route on
        // it; the first box, reached, glows and opens with one request, its
        // award shown after the plain wait; the second, claimed, is open.
        // The route's close brings a new menu.
        foreach (object step in Expedition(menu, m => menu = m)) yield return step;
        if (menu == null) { Finish(); yield break; }

        // Home: the state query, the dungeon data and the mission info, then
        // the menu itself again, where it stands, refreshed and free.
        int refreshed = menu.refreshes;
        TapEntry(Entry(menu, "Content/Bar/Home"));
        foreach (object step in UntilInPlace(() => menu.refreshes > refreshed && Free(), Patience)) yield return step;
        Check(menu.refreshes > refreshed && Free() && Windows.mainMenuWindow == menu && menu.IsOpen
            && menu.contentObject.transform.localPosition == Vector3.zero && Windows.FindWindow<MissionMainWindow>() == null,
            "the way back ends on the menu where it stands, refreshed and free");
        // The way back to target 3: the state query, the mission info and
        // the data of chapter kind 3 (a listed kind, asked on every call),
        // then the chapters of kind 3.
        foreach (object step in TapAndClose(menu, "Content/Panels/Group2/Back3", FindChapters, "the way back to target 3",
            m => menu = m)) yield return step;
        Check(shownChapterKind == 3, "target 3 opened the chapters of kind 3, not the mission window: " + shownChapterKind);
        // The last menu's requests are answered before the connection closes.
        foreach (object step in HoldInPlace(1f)) yield return step;
        Check(Free(), "the lock is free at the end");
        Finish();
    }

    private const string PushedBroadcast = "The guild war begins at nine";

    private IEnumerable Broadcast(MainMenuWindow menu)
    {
        RadioMarquee bar = menu.GetComponentInChildren<RadioMarquee>();
        Check(bar != null, "the menu carries the broadcast bar");
        if (bar == null) yield break;
        Func<UITextLabel> passing = () => bar.activeLabels == null ? null
            : bar.activeLabels.FirstOrDefault(l => l != null && l.gameObject.activeSelf && l.text == PushedBroadcast);
        foreach (object step in UntilInPlace(() => passing() != null, 60f)) yield return step;
        UITextLabel label = passing();
        Check(label != null, "the pushed broadcast scrolls over the menu");
        if (label == null) yield break;
        // Its left end starts 100 beyond the right edge of the screen.
        float firstX = label.transform.localPosition.x;
        Check(firstX <= Screen.width / 2 + 100 && firstX > Screen.width / 2 - 100, "it comes in from beyond the right edge: " + firstX + " on a width of " + Screen.width);
        foreach (object step in UntilInPlace(() => label.transform.localPosition.x < firstX - 5f, Patience)) yield return step;
        Check(label.transform.localPosition.x < firstX - 5f, "it moves left: " + label.transform.localPosition.x);
    }

    private IEnumerable BuyStamina(MainMenuWindow menu)
    {
        Player p = PlayerManager.GetInstance().player;
        int vip = p.vipLevel;
        p.vipLevel = 0;
        p.currency2 = 100;
        p.staminaBuyCount = 0;
        for (int round = 1; round <= 5; round++)
        {
            TapEntry(Entry(menu, "Content/Panels/Default/Stamina"));
            TiliMessageWindow box = null;
            foreach (object step in UntilInPlace(() => (box = Windows.FindPopup<TiliMessageWindow>()) != null && box.IsOpen && Free(), Patience)) yield return step;
            Check(box != null && box.buyCountLabel.text == "Stamina bought today: " + (round - 1) + " of 4",
                "box " + round + " shows the purchases made of four: " + (box == null ? "none" : box.buyCountLabel.text));
            if (box == null) break;
            Transform buy = box.transform.Find("Content/" + TiliMessageWindow.BuyButton);
            if (buy != null) buy.gameObject.SendMessage(UICamera.ClickEvent);
            MessageWindow said = null;
            foreach (object step in UntilInPlace(() => (said = Windows.FindPopup<MessageWindow>()) != null && said.IsOpen
                && Windows.FindPopup<TiliMessageWindow>() == null && Free(), Patience)) yield return step;
            Check(said != null && p.staminaBuyCount == Math.Min(round, 4) && box.boughtReplies == (round <= 4 ? 1 : 0),
                round <= 4 ? "purchase " + round + " went through and the box closed with the bought message"
                           : "the fifth purchase is refused here, nothing sent: " + (said == null ? "no message" : said.text));
            if (said != null) said.CloseWindow();
            foreach (object step in UntilInPlace(() => Windows.FindPopup<MessageWindow>() == null && Free(), Patience)) yield return step;
        }
        p.vipLevel = vip;
    }

    private IEnumerable TeamEdit(MainMenuWindow menu, Action<MainMenuWindow> next)
    {
        Player p = PlayerManager.GetInstance().player;
        int level = p.level;
        // Every place open.
        p.level = 20;
        Card lead = CardManager.GetInstance().CreateCardBySid(101);
        lead.uid = "1";
        Card second = CardManager.GetInstance().CreateCardBySid(103);
        second.uid = "2";
        StorageManager.GetInstance().cards.Hold(lead);
        StorageManager.GetInstance().cards.Hold(second);
        ArmyManager armies = ArmyManager.GetInstance();
        armies.armies = new[] { new Army(1, 1, "", new[] { "1", Army.EmptyPosition, Army.EmptyPosition, Army.EmptyPosition, Army.EmptyPosition }, Army.EmptyRow(), 1) };
        TeamEditWindow team = null;
        foreach (object step in OpenEditor(menu, t => team = t)) yield return step;
        if (team == null) { p.level = level; next(null); yield break; }
        // The empty second place offers the stored cards; the second card
        // taken there completes the bond of cards 101 and 103: a mark over
        // the team and one on each of its two places. The editor shown again
        // saves the change.
        Transform place = team.transform.Find("Content/Main/Slot_2");
        if (place != null) place.gameObject.SendMessage(UICamera.ClickEvent);
        CardStoreWindow store = null;
        foreach (object step in UntilInPlace(() => (store = Windows.FindWindow<CardStoreWindow>()) != null && store.IsOpen && !store.IsOpenPending() && Free(), Patience))
            yield return step;
        RoleView offered = store == null ? null : Array.Find(store.views, v => v != null && v.card != null && v.card.uid == "2");
        Check(offered != null, "the empty place opens the stored cards with the second card");
        if (offered == null) { p.level = level; next(null); yield break; }
        offered.gameObject.SendMessage(UICamera.ClickEvent);
        foreach (object step in UntilInPlace(() => team.fetterEffects == 3 && !team.teamChanged && team.IsOpen && Free(), Patience)) yield return step;
        Func<Transform, int> bondMarks = t => Array.FindAll(t.GetComponentsInChildren<Transform>(), c => c.name.StartsWith("SlotBond") && c.gameObject.activeSelf).Length;
        Check(team.fetterEffects == 3 && team.mainViews[1].card == second && bondMarks(team.mainViews[0].transform) == 1
            && bondMarks(team.mainViews[1].transform) == 1 && team.saveRequests == 1 && armies.FirstArmy().mainUids[1] == "2",
            "the bond's three marks show, one on each of its places, and the editor shown again saved the new card: " + team.fetterEffects + " " + team.saveRequests
            + " " + (armies.workingArmy == null ? "no working copy" : string.Join(",", armies.workingArmy.mainUids)));
        // The formation button opens the choice over the hidden editor: at
        // level 20 only the full crescent is offered, marked as the chosen
        // one; its close hands the formation back to the editor.
        Transform formation = team.transform.Find("Content/" + TeamEditWindow.FormationButton);
        if (formation != null) formation.gameObject.SendMessage(UICamera.ClickEvent);
        FormationSelectWindow choice = null;
        foreach (object step in UntilInPlace(() => (choice = Windows.FindWindow<FormationSelectWindow>()) != null && choice.IsOpen && !choice.IsOpenPending() && Free(), Patience))
            yield return step;
        Transform offeredFormation = choice == null ? null : choice.listRoot.transform.Find(FormationSelectWindow.ItemPrefix + "0");
        Check(choice != null && !team.gameObject.activeSelf && choice.items.Count == 1 && offeredFormation != null
            && offeredFormation.Find("Label").GetComponent<UITextLabel>().text == "Full Crescent" && offeredFormation.Find("Chosen").gameObject.activeSelf,
            "the formation choice offers the full crescent, marked, over the hidden editor: " + (choice == null ? "none" : choice.items.Count.ToString()));
        FormationItemView offeredItem = offeredFormation == null ? null : offeredFormation.GetComponent<FormationItemView>();
        Check(offeredItem != null && Enumerable.Range(0, 15).Count(i => offeredItem.markers[i].activeSelf) == 5
            && new[] { 1, 4, 7, 10, 13 }.All(i => offeredItem.markers[i].activeSelf) && !offeredItem.normalBackground.activeSelf,
            "the offered formation's item lights its five battle positions and shows it chosen");
        // One formation offered: neither arrow moves the selection off it
        // (the right one stops at the child count less two). The power line
        // is the edited team's.
        foreach (string arrow in new[] { FormationSelectWindow.RightName, FormationSelectWindow.LeftName })
        {
            Transform arrowButton = choice == null ? null : choice.transform.Find("Content/" + arrow);
            if (arrowButton != null) arrowButton.gameObject.SendMessage(UICamera.ClickEvent);
            Check(arrowButton != null && choice.selectedIndex == 0, "the " + arrow + " arrow keeps the one formation selected: " + (choice == null ? -9 : choice.selectedIndex));
        }
        Check(choice != null && choice.powerLabel != null && choice.powerLabel.text == armies.workingArmy.GetCombatPower().ToString() && choice.powerLabel.text != "0",
            "the choice shows the team's combat power: " + (choice == null || choice.powerLabel == null ? "none" : choice.powerLabel.text));
        // The full crescent puts the team's five places on battle positions
        // 2, 5, 8, 11 and 14: each place's head stands on that board place,
        // the team's cards named on theirs, an empty place's head blank.
        if (choice != null && choice.memberHeads != null)
        {
            int[] crescent = { 2, 5, 8, 11, 14 };
            string[] uids = armies.workingArmy.mainUids;
            bool placed = choice.memberHeads.Length == 5;
            for (int j = 0; placed && j < 5; j++)
            {
                GameObject head = choice.memberHeads[j];
                CardHeadItem item = head == null ? null : head.GetComponent<CardHeadItem>();
                bool filled = Army.IsFilled(uids[j]);
                placed = item != null && head.activeSelf
                    && Vector3.Distance(head.transform.position, choice.positionAnchors[crescent[j] - 1].position) < 0.001f
                    && (filled ? item.card != null && item.card.uid == uids[j] && item.nameLabel.text == item.card.GetName() : item.card == null && item.nameLabel.gameObject.activeSelf && item.nameLabel.text == "Empty");
            }
            Check(placed, "each of the team's places has its head on the crescent's battle position, the cards named: " + string.Join(",", uids));
            Check(choice.bonusLabels.Length == 3 && choice.bonusLabels[0].text.StartsWith("Astrolabe: Defence +") && choice.bonusLabels[2].text.StartsWith("Astrolabe: HP +"),
                "the three astrolabe bonus lines show: " + (choice.bonusLabels.Length > 0 ? choice.bonusLabels[0].text : "none"));
        }
        else Check(false, "the formation choice made the team's heads");
        Transform choiceClose = choice == null ? null : choice.transform.Find("Content/" + FormationSelectWindow.CloseName);
        if (choiceClose != null) choiceClose.gameObject.SendMessage(UICamera.ClickEvent);
        foreach (object step in UntilInPlace(() => Windows.FindWindow<FormationSelectWindow>() == null && team.IsOpen && team.gameObject.activeSelf
            && team.formationChoices == 1 && Free(), Patience)) yield return step;
        Check(team.formationChoices == 1 && team.gameObject.activeSelf && team.formationLabel.text == "Full Crescent" && armies.workingArmy.formationSid == 3,
            "the choice's close hands the formation back to the editor shown again: " + team.formationChoices);
        // The full crescent stands on battle positions 2, 5, 8, 11 and 14:
        // two in the front row, one in the middle, two at the back; the
        // editor's formation view marks each position by its row with a
        // marker in both layers, and the choice's item lit those five.
        FormationLayoutView formationShown = team.formationView;
        Check(formationShown != null && Enumerable.Range(0, 5).All(i => formationShown.MarkerCount(i) == 2)
            && formationShown.positionObjects[0].transform.GetChild(0).name.StartsWith("Front") && formationShown.positionObjects[2].transform.GetChild(0).name.StartsWith("Middle")
            && formationShown.positionObjects[4].transform.GetChild(0).name.StartsWith("Back") && !formationShown.extraObject.activeSelf,
            "the formation view marks the five positions by their rows");
        Check(team.tabSprites.Length == 2 && team.tabSprites[0].spriteName == "tab_on" && team.tabSprites[1].spriteName == "tab_off",
            "the team's tab is the selected one");
        TeamCardDragItem dragged = team.mainViews[1].GetComponent<TeamCardDragItem>();
        dragged.home = dragged.transform.localPosition;
        dragged.homeKept = true;
        dragged.Resolve(team.mainViews[3].gameObject);
        Check(armies.workingArmy != null && armies.workingArmy.mainUids[3] == "2" && armies.FirstArmy().mainUids[1] == "2",
            "the moved card changes the working copy; the saved army waits for the server");
        Transform close = team.transform.Find("Content/" + TeamEditWindow.CloseButton);
        if (close != null) close.gameObject.SendMessage(UICamera.ClickEvent);
        MainMenuWindow m = null;
        foreach (object step in UntilInPlace(() => (m = BegunMenu(menu)) != null && Free(), Patience)) yield return step;
        Check(m != null && team.saveRequests == 2 && armies.FirstArmy().mainUids[3] == "2" && armies.FirstArmy().mainUids[1] == Army.EmptyPosition,
            "the close sent one save more and the menu came back with the army saved: " + team.saveRequests + " " + string.Join(",", armies.FirstArmy().mainUids));
        if (m == null) { p.level = level; next(null); yield break; }
        // Again, unchanged, at level 10 with a third card saved in the third
        // place: the first and last places are locked, the frame is kept
        // against its golden, and the close sends nothing.
        menu = m;
        p.level = 10;
        Card third = CardManager.GetInstance().CreateCardBySid(102);
        third.uid = "3";
        StorageManager.GetInstance().cards.Hold(third);
        armies.FirstArmy().mainUids[2] = "3";
        foreach (object step in OpenEditor(menu, t => team = t)) yield return step;
        if (team == null) { p.level = level; next(null); yield break; }
        Check(team.mainViews[3].card == second && team.mainViews[1].card == null && team.mainViews[2].card == third, "the editor opens on the saved change");
        UITextLabel firstLock = team.firstMainLock[0].GetComponent<UITextLabel>(), lastLock = team.lastMainLock[0].GetComponent<UITextLabel>();
        Check(firstLock.text == "Opens at level 11" && !team.mainFrames[0].GetComponent<Collider>().enabled && lastLock.text == "Opens at level 19"
            && !team.mainFrames[4].GetComponent<Collider>().enabled && team.mainFrames[1].GetComponent<Collider>().enabled,
            "at level 10 the first and last places are locked with their levels: " + firstLock.text + " / " + lastLock.text);
        Transform openIcon = team.transform.Find("Content/Alternate/Slot_1/LockIcon");
        Check(team.firstMainLock[1].activeSelf && team.lastMainLock[1].activeSelf && openIcon != null && !openIcon.gameObject.activeSelf,
            "the locked places show their lock's picture and an open place none");
        TeamEditWindow shown = team;
        // The formation list shows the formations the level offers, each
        // item keeping its formation's id, its picture drawn.
        List<int> formationsOffered = FormationManager.GetInstance().GetAvailableFormations();
        GameObject[] listed = Array.FindAll(team.formationItems, o => o.activeSelf);
        Check(formationsOffered.Count > 0 && listed.Length == formationsOffered.Count
            && Enumerable.Range(0, listed.Length).All(i => listed[i].GetComponent<TwoValueHolder>().GetFirst() == formationsOffered[i]),
            "the formation list shows the offered formations: " + listed.Length + " of " + formationsOffered.Count);
        foreach (object step in UntilInPlace(() => !shown.powerAnimating && BundleLoader.loadsPending == 0 && Free()
            && listed.All(o => o.transform.Find(TeamEditWindow.FormationItemPicture).GetComponent<UIWidget>().drawCall != null), Patience)) yield return step;
        foreach (object step in HoldInPlace(0.5f)) yield return step;
        KeptFrames.Capture("menu-team-edit.png");
        yield return null;
        yield return null;
        // A formation item's tap takes its formation into the team; the
        // formation it had is set back, so the close finds no change.
        int before = armies.workingArmy.formationSid;
        listed[0].SendMessage(UICamera.ClickEvent);
        foreach (object step in UntilInPlace(() => armies.workingArmy.formationSid == formationsOffered[0] && Free(), Patience)) yield return step;
        Check(armies.workingArmy.formationSid == formationsOffered[0] && team.formationView.MarkerCount(0) == 2,
            "the formation item's tap set its formation and the view shows it: " + armies.workingArmy.formationSid);
        team.SetFormation(before);
        close = team.transform.Find("Content/" + TeamEditWindow.CloseButton);
        if (close != null) close.gameObject.SendMessage(UICamera.ClickEvent);
        m = null;
        foreach (object step in UntilInPlace(() => (m = BegunMenu(menu)) != null && Free(), Patience)) yield return step;
        Check(m != null && team.saveRequests == 0, "closed unchanged it sent nothing and the menu came back");
        p.level = level;
        next(m);
    }

    private IEnumerable OpenEditor(MainMenuWindow menu, Action<TeamEditWindow> found)
    {
        TapEntry(Entry(menu, "Content/Panels/Default/TeamEdit"));
        TeamEditWindow team = null;
        foreach (object step in UntilInPlace(() => (team = Windows.FindWindow<TeamEditWindow>()) != null && team.IsOpen && !team.IsOpenPending()
            && team.entrancePlayed && Array.TrueForAll(team.mainViews, v => v == null || MotionTween.CountTweens(v.gameObject) == 0) && Free(), Patience))
            yield return step;
        Check(team != null && team.mainViews[0].card != null && team.mainViews[0].card.uid == "1", "the team row opened the editor on the first army");
        found(team);
    }

    private IEnumerable Expedition(MainMenuWindow menu, Action<MainMenuWindow> next)
    {
        ExpeditionManager expedition = ExpeditionManager.get_Instance();
        TapEntry(Entry(menu, "Content/Panels/Group2/Expedition"));
        ExpeditionWindow route = null;
        foreach (object step in UntilInPlace(() => (route = Windows.FindWindow<ExpeditionWindow>()) != null && route.IsOpen && !route.IsOpenPending() && Free(), Patience))
            yield return step;
        Check(route != null && expedition.loaded && route.currentStage == 0 && route.statusValueLabel.text == "100",
            "the expedition row opened the route on the served state: " + (route == null ? "none" : route.statusValueLabel.text));
        if (route == null) { next(null); yield break; }
        ExpeditionBoxButton first = route.boxSlots[0].GetComponentInChildren<ExpeditionBoxButton>();
        ExpeditionBoxButton second = route.boxSlots[1].GetComponentInChildren<ExpeditionBoxButton>();
        Check(first.glow.activeSelf && first.closedSprite.gameObject.activeSelf && !second.glow.activeSelf && second.openedSprite.gameObject.activeSelf,
            "the reached box glows closed, the claimed one shows open");
        Transform box = first.transform;
        if (box != null) box.gameObject.SendMessage(UICamera.ClickEvent);
        // The card among the awards is revealed on its quality's frame first.
        foreach (object step in UntilInPlace(() => first.reveal != null || Windows.FindWindow<AllAwardViewWindow>() != null, Patience)) yield return step;
        GameObject reveal = first.reveal;
        Transform revealFrame = reveal == null ? null : reveal.transform.Find(ExpeditionBoxButton.RevealChildName);
        Check(reveal != null && reveal.activeInHierarchy && reveal.transform.parent == route.transform && revealFrame != null && revealFrame.childCount == 1,
            "the box reveals its card over the route before the awards");
        AllAwardViewWindow awards = null;
        foreach (object step in UntilInPlace(() => (awards = Windows.FindWindow<AllAwardViewWindow>()) != null && awards.IsOpen && Free(), Patience))
            yield return step;
        Transform opened = box == null ? null : box.Find("Opened");
        Check(awards != null && first.claimReplies == 1 && first.lastWait == ExpeditionBoxButton.CardRevealSeconds && expedition.GetBoxState(0) == 1
            && opened != null && opened.gameObject.activeSelf && awards.awards != null && Array.Exists(awards.awards, a => a.type == 1 && a.num == 500)
            && Array.Exists(awards.awards, a => a.type == PrizeSample.TypeCard && a.sid == 101) && reveal == null && first.reveal == null,
            "the box opened with one request, its awards came after the card's reveal, which gave way to them, the lock free: " + first.claimReplies
            + " " + first.lastWait + " " + expedition.GetBoxState(0) + " " + (opened == null ? "no open picture" : opened.gameObject.activeSelf.ToString()));
        if (awards != null) awards.CloseWindow();
        foreach (object step in UntilInPlace(() => route.IsOpen && route.gameObject.activeInHierarchy && Free(), Patience)) yield return step;
        // A second press on the opened box sends nothing.
        if (box != null) box.gameObject.SendMessage(UICamera.ClickEvent);
        foreach (object step in HoldInPlace(0.3f)) yield return step;
        Check(first.claimReplies == 1 && Free(), "the opened box asks nothing more, the lock free");
        Transform close = route.transform.Find("Content/" + ExpeditionWindow.CloseName);
        if (close != null) close.gameObject.SendMessage(UICamera.ClickEvent);
        MainMenuWindow m = null;
        foreach (object step in UntilInPlace(() => (m = BegunMenu(menu)) != null && Free(), Patience)) yield return step;
        Check(m != null && Windows.FindWindow<ExpeditionWindow>() == null, "the route's close brought a new menu");
        next(m);
    }

    // The kind of the chapter window last seen open.
    private int shownChapterKind = -1;

    private WindowBase FindChapters()
    {
        ChapterWindow w = Windows.FindWindow<ChapterWindow>();
        if (w != null && w.IsOpen) shownChapterKind = w.chapterKind;
        return w;
    }

    private void TapEntry(GameObject entry)
    {
        Check(entry != null, "the entry is in the prefab: " + (entry == null ? "missing" : entry.name));
        if (entry != null) entry.SendMessage(UICamera.ClickEvent);
    }

    // Taps an entry, waits for its window, closes it and waits for the new
    // menu that follows.
    private IEnumerable TapAndClose(MainMenuWindow menu, string path, Func<WindowBase> find, string what, Action<MainMenuWindow> next)
    {
        return OpenAndClose(menu, delegate { TapEntry(Entry(menu, path)); }, find, what, next);
    }

    private IEnumerable OpenAndClose(MainMenuWindow menu, Action open, Func<WindowBase> find, string what, Action<MainMenuWindow> next)
    {
        open();
        foreach (object step in UntilInPlace(() => find() != null && find().IsOpen, Patience)) yield return step;
        WindowBase w = find();
        Check(w != null && w.IsOpen, what + " opened its window");
        if (w == null) yield break;
        // The menu's own least windows free the lock when they begin; the
        // feature windows of other parts of the game keep to their own flow.
        if (w is TitledWindow)
        {
            foreach (object step in UntilInPlace(Free, Patience)) yield return step;
            Check(Free(), what + ": the lock is free");
        }
        // A window closes back to the menu once its opening has ended.
        foreach (object step in UntilInPlace(() => !w.IsOpenPending(), Patience)) yield return step;
        foreach (object step in HoldInPlace(0.2f)) yield return step;
        w.CloseWindow();
        MainMenuWindow m = null;
        foreach (object step in UntilInPlace(() => (m = BegunMenu(menu)) != null && Free(), Patience)) yield return step;
        Check(m != null, "a new menu began after " + what);
        next(m ?? menu);
    }

    private static string ChildNames(Transform t)
    {
        string names = "";
        for (int i = 0; i < t.childCount; i++) names += t.GetChild(i).name + " ";
        return names;
    }
}
