// Works what the server's extra data open on the main menu, in the running
// game against the loopback game server whose port the run names: the
// player part of the extra data unlocks the first locked entry and keeps the
// second shut; the start-up bulletin board hands over to the notice chain
// when it closes, once a login; the store lists the props held and opens a
// prop's detail, and its level shop's list lights the store badge; the chat
// button over the windows is hidden by the menu, opens the chat over the
// card book and comes back when the chat closes; and on a card of the card book a piece of equipment is
// worn, changed through the choice list, taken off and sent to the
// strengthening page; and the mission team's heal goes through the prop
// popup, each request answered by the server. It logs one line per check
// and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class MenuUnlocksScenarioDriver : ActivityPageDriver
{
    private const float Patience = 15f;

    protected override string Tag { get { return "unlocks"; } }

    private static WindowManager Windows { get { return WindowManager.get_Instance(); } }

    private static bool Opened<T>() where T : WindowBase
    {
        T w = Windows.FindWindow<T>();
        return w != null && w.IsOpen && !w.IsOpenPending();
    }

    private static GameObject Child(Component root, string path)
    {
        return root == null ? null : Child(root.gameObject, path);
    }

    private static GameObject Child(GameObject root, string path)
    {
        Transform t = root == null ? null : root.transform.Find(path);
        return t == null ? null : t.gameObject;
    }

    private static string CandidateText(EquipChangeWindow w)
    {
        GameObject g = Child(w, "Content/Intensify/List/" + GameUtil.FormatNumber(1));
        EquipChangeItemButton b = g == null ? null : g.GetComponent<EquipChangeItemButton>();
        return b == null ? "no candidate" : (b.equip == null ? "empty" : b.equip.uid) + " role " + b.role + " owner " + (b.ownerWindow == null ? "none" : b.ownerWindow.GetType().Name)
            + " ready " + b.readyState + " active " + g.activeInHierarchy;
    }

    private void Tap(Component root, string path)
    {
        GameObject g = Child(root, path);
        Check(g != null, "the control " + path + " is there");
        if (g != null) g.SendMessage(UICamera.ClickEvent);
    }

    // Fields, not locals: an anonymous method in a coroutine reads locals
    // wrong in this runtime.
    private bool flagsRead;
    private bool listed;
    private bool expeditionRead;
    private bool chatEntryShownAtClose;
    private MainMenuWindow menu;
    private Card card;
    private Equip blade;
    private Equip spareBlade;
    private Equip mail;

    protected override IEnumerator Run()
    {
        // A level-7 player past the tutorial, with the start-up bulletins of
        // this login still to show.
        yield return StartCoroutine(LogInPastTheTutorial(me =>
        {
            me.name = "Ayla";
            me.level = 7;
        }));

        // The login's extra data: the server keeps the first unlock flag, an
        // unlock counter of 1, the popup flag and the favoured wearer for
        // this player, and says the start-up board is due.
        PortRegistry.get_Instance().GetPort<PlayerExtraDataPort>().Access(OnFlagsRead);
        foreach (object step in UntilInPlace(() => flagsRead, Patience)) yield return step;
        Player p = PlayerManager.GetInstance().player;
        Check(flagsRead && p.firstUnlockFlag && p.unlockCounter == 1 && p.popupFlag && p.favouredWearer == "1", "the extra data set the player's flags");
        Check(GameController.instance.showBulletins, "the extra data said the start-up board is due this login");

        PortRegistry.get_Instance().GetPort<BulletinListPort>().Access(OnListed);
        foreach (object step in UntilInPlace(() => listed, Patience)) yield return step;
        Windows.OpenMainWindow();
        // The menu begins, and its start-up board comes first; its close
        // hands over to the notice chain.
        BulletinWindow board = null;
        foreach (object step in UntilInPlace(() => (board = Windows.FindWindow<BulletinWindow>()) != null && board.IsOpen && !board.IsOpenPending(), Patience)) yield return step;
        Check(board != null && !GameController.instance.showBulletins, "the start-up bulletin board opened and cleared the controller's flag");
        if (board == null) { Finish(); yield break; }
        Tap(board, "Content/Close");
        NoticeWindow notice = null;
        foreach (object step in UntilInPlace(() => (notice = Windows.FindWindow<NoticeWindow>()) != null && notice.IsOpen && !notice.IsOpenPending() && Free(), Patience)) yield return step;
        Check(notice != null && notice.IsOpen && Windows.FindWindow<BulletinWindow>() == null && Free(),
            "closing the board opened the notice chain's window, the lock free");
        if (notice == null) { Finish(); yield break; }
        foreach (object step in HoldInPlace(0.5f)) yield return step;
        MainMenuWindow old = Windows.mainMenuWindow;
        notice.CloseWindow();
        foreach (object step in UntilInPlace(() => (menu = BegunMenu(null)) != null && Free() && Windows.FindWindow<NoticeWindow>() == null, Patience)) yield return step;
        foreach (object step in HoldInPlace(1f)) yield return step;
        Check(menu != null && Windows.FindWindow<NoticeWindow>() == null && Windows.FindWindow<BulletinWindow>() == null && Free(),
            "back at the menu nothing opens again this login");
        if (menu == null) { Finish(); yield break; }

        // Nothing of the level shop is known yet, so the store badge is
        // dark; the chat button over the windows is there and the menu keeps
        // it hidden.
        BadgeView storeBadge;
        menu.badges.TryGetValue("store", out storeBadge);
        Check(!storeBadge.shown && menu.storeBadge != null && !menu.storeBadge.activeSelf, "before the level shop's list the store badge is dark");
        ChatEntry chatEntry = Windows.chatEntry;
        Check(chatEntry != null && !chatEntry.IsShown, "the window manager holds the chat button, hidden under the menu");

        // Every menu's begin opens what the player's flags allow.
        GameObject honour = Child(menu, "Content/Panels/Group2/Honour");
        GameObject hallows = Child(menu, "Content/Panels/Group4/Hallows");
        ButtonBase honourButton = honour == null ? null : honour.GetComponent<ButtonBase>();
        ButtonBase hallowsButton = hallows == null ? null : hallows.GetComponent<ButtonBase>();
        GameObject honourLock = Child(honour, "Lock");
        Check(honourButton != null && !honourButton.disabled && FeatureUnlockGate.On(honourButton) == null && Child(honour, "Normal").activeSelf
            && (honourLock == null || !honourLock.activeSelf),
            "the first unlock flag opened its entry: the button works, its look shows, the lock went");
        Check(hallowsButton != null && hallowsButton.disabled && FeatureUnlockGate.On(hallowsButton) != null && !Child(hallows, "Normal").activeSelf
            && Child(hallows, "Lock").activeSelf, "a counter of 1 keeps the second entry locked");

        // The extra data's notice part: no daily value left and the reward
        // flag set light the activity badge with 2; the next login's part,
        // with 3 left and no flag, leaves the next menu's badge dark.
        BadgeView activity;
        menu.badges.TryGetValue("activity", out activity);
        Check(activity.shown && activity.label == "2" && menu.activityBadge.activeSelf,
            "the daily value used up and the reward flag light the activity badge: " + activity.label);
        flagsRead = false;
        PortRegistry.get_Instance().GetPort<PlayerExtraDataPort>().Access(OnFlagsRead);
        foreach (object step in UntilInPlace(() => flagsRead, Patience)) yield return step;
        Check(flagsRead && NoticeManager.GetInstance().GetDailyRemaining() == 3 && NoticeManager.GetInstance().IsRewardFlagClear(),
            "the second extra data left 3 and cleared the flag");

        // The mine and the expedition, whose switches the table opens:
        // nothing waits, so the arena badge is dark; then the expedition's
        // state says 2 results wait and the server pushes the mine's new
        // log, and the next menu's badge counts 3.
        BadgeView arena;
        // The server's clock, as the login snapshot would set it.
        long clockWas = GameUtil.GetServerTimeMs();
        long nowSeconds = (long)(DateTime.UtcNow - new DateTime(1970, 1, 1)).TotalSeconds;
        GameUtil.SetServerTime(nowSeconds * 1000, nowSeconds - 10 * 86400);
        // The login snapshot sets the clock before the menu takes its day: a
        // clock set here is no new server day, whose daily requests the
        // menu's day timer would send at its next tick.
        GameController.instance.lastServerDay = GameUtil.GetServerDay();
        Check(TimedSwitchManager.GetInstance().IsOpenNow(1) && TimedSwitchManager.GetInstance().IsOpenNow(2), "the mine's and the expedition's switches are open");
        menu.badges.TryGetValue("arena", out arena);
        Check(!arena.shown && !menu.arenaBadge.activeSelf, "with nothing waiting the arena badge is dark");
        expeditionRead = false;
        PortRegistry.get_Instance().GetPort<ExpeditionInfoPort>().Access(delegate { expeditionRead = true; });
        foreach (object step in UntilInPlace(() => expeditionRead && MineManager.get_Instance().hasNewLog, Patience)) yield return step;
        Check(ExpeditionManager.get_Instance().GetPendingCount() == 2 && MineManager.get_Instance().GetPendingCount() == 1,
            "the expedition's state and the mine's push were read");


        // The store: the props held in its second list; a row's tap shows
        // the prop's detail.
        StorageManager storage = StorageManager.GetInstance();
        Prop held = PropManager.GetInstance().CreatePropBySidCount(71001, 3);
        storage.props.Hold(held);
        Tap(menu, "Content/Panels/Group1/Store");
        StoreWindow store = null;
        foreach (object step in UntilInPlace(() => (store = Windows.FindWindow<StoreWindow>()) != null && store.IsOpen && !store.IsOpenPending() && Free()
            && store.propList.laidOut, Patience)) yield return step;
        Transform propRow = store == null ? null : store.propList.transform.Find(GameUtil.FormatNumber(1));
        PropListItem propItem = propRow == null ? null : propRow.GetComponent<PropListItem>();
        Check(propItem != null && propItem.prop == held && propItem.countLabel.text == "x3"
            && propItem.nameLabel.text == QualityManager.GetQualityColorTag(held.GetQuality()) + held.GetName()
            && store.propList.transform.Find(GameUtil.FormatNumber(2)) == null,
            "the store lists the prop held, one row: " + (propItem == null ? "none of " + RowNames(store == null ? null : store.propList.transform) : propItem.nameLabel.text + " " + propItem.countLabel.text));
        Check(store != null && store.goodsList.entries.Length == ShopManager.GetInstance().GetKind1View().Count, "the goods list holds the shop's goods");
        if (propRow != null) propRow.gameObject.SendMessage(UICamera.ClickEvent);
        PropAttrWindow detail = null;
        foreach (object step in UntilInPlace(() => (detail = Windows.FindPopup<PropAttrWindow>()) != null && detail.IsOpen && Free(), Patience)) yield return step;
        Check(detail != null && detail.prop == held, "the row's tap opened the prop's detail");
        if (detail != null) detail.ButtonClicked("any");
        foreach (object step in UntilInPlace(() => Windows.FindPopup<PropAttrWindow>() == null && Free(), Patience)) yield return step;
        // The level shop: the server lists five goods, one of them sold out,
        // and a renewal that costs nothing; the goods list shows them.
        if (store != null) Tap(store, "Content/levelShop");
        foreach (object step in UntilInPlace(() => store != null && store.levelShopShown && Free(), Patience)) yield return step;
        List<Goods> levelGoods = ShopManager.GetInstance().GetKind2Goods();
        Check(store != null && store.levelShopShown && levelGoods.Count == 5 && store.goodsList.entries.Length == 5
            && levelGoods.Find(g => g.sid == 1).boughtCount == 5 && StoreWindow.CanRefreshFree(),
            "the level shop's list came: five goods in the list, the potion bought out, a free renewal: " + levelGoods.Count);
        old = menu;
        if (store != null) Tap(store, "Content/close");
        foreach (object step in UntilInPlace(() => (menu = BegunMenu(old)) != null && Free(), Patience)) yield return step;
        Check(menu != null, "the store's close brought a new menu");
        if (menu == null) { Finish(); yield break; }
        menu.badges.TryGetValue("activity", out activity);
        Check(!activity.shown && activity.label == "" && !menu.activityBadge.activeSelf, "the new menu's activity badge is dark");
        menu.badges.TryGetValue("arena", out arena);
        Check(arena.shown && arena.label == "3" && menu.arenaBadge.activeSelf, "the mine and the expedition light the arena badge: " + arena.label);
        // Three goods a level-7 player can buy (the fifth place opens at a
        // higher level, the potion is sold out) and the free renewal.
        menu.badges.TryGetValue("store", out storeBadge);
        Check(storeBadge.shown && storeBadge.label == "4" && menu.storeBadge.activeSelf, "the level shop lights the store badge: " + storeBadge.label);

        // The menu's chat entry: the menu's close hides the chat button
        // (shown here as a chat closed over the menu would leave it); the
        // chat's close brings it back, and the new menu's refresh hides it
        // again.
        old = menu;
        if (chatEntry != null) chatEntry.Show();
        // A line typed in Chinese, drawn in the frame below.
        ChatManager.GetInstance().AddChat("u2", "小明", 0, 1, 0, 0, 1, 0, "今晚一起去打副本吗？", null, "", "", 0, "");
        Tap(menu, "Content/Bar/Chat");
        ChatWindow chat = null;
        foreach (object step in UntilInPlace(() => (chat = Windows.FindWindow<ChatWindow>()) != null && chat.IsOpen && !chat.IsOpenPending() && Free(), Patience)) yield return step;
        Check(chat != null && chatEntry != null && !chatEntry.IsShown, "the chat opened, the menu's close hid the chat button");
        Check(chat != null && chat.channel == 1 && chat.messageList != null && chat.messageList.count == 1,
            "the chat opened on the channel chosen last, with its message: " + (chat == null || chat.messageList == null ? "none" : chat.messageList.count.ToString()));
        if (chat == null) { Finish(); yield break; }
        foreach (object step in UntilInPlace(() => BundleLoader.loadsPending == 0, Patience)) yield return step;
        foreach (object step in HoldInPlace(0.5f)) yield return step;
        KeptFrames.Capture("unlocks-chat.png");
        yield return null;
        chatEntryShownAtClose = false;
        ChatEntry entryAtClose = chatEntry;
        chat.onClosedCallbacks.Add(delegate { chatEntryShownAtClose = entryAtClose != null && entryAtClose.IsShown; });
        Tap(chat, "Content/Close");
        foreach (object step in UntilInPlace(() => (menu = BegunMenu(old)) != null && Free(), Patience)) yield return step;
        Check(menu != null && chatEntryShownAtClose, "the chat's close showed the chat button");
        if (menu == null) { Finish(); yield break; }
        Check(chatEntry != null && !chatEntry.IsShown, "the new menu's refresh hid the chat button");
        // The rest of the run keeps the clock it had.
        GameUtil.SetServerTime(clockWas + 1000, 0);
        GameController.instance.lastServerDay = GameUtil.GetServerDay();

        // The equipment of a card in the card book.
        card = CardManager.GetInstance().CreateCardBySid(1);
        card.uid = "m1";
        storage.cards.Hold(card);
        blade = EquipManager.CreateEquip("e1", 2001, 0, 0, 0);
        spareBlade = EquipManager.CreateEquip("e3", 2001, 0, 0, 0);
        mail = EquipManager.CreateEquip("e2", 2002, 0, 0, 0);
        storage.equips.Hold(blade);
        storage.equips.Hold(spareBlade);
        storage.equips.Hold(mail);
        CardBookWindow.ShowCard("m1", 3, OnBookClosed);
        CardBookWindow book = null;
        foreach (object step in UntilInPlace(() => (book = Windows.FindWindow<CardBookWindow>()) != null && book.IsOpen && !book.IsOpenPending(), Patience)) yield return step;
        Check(book != null, "the card book opened on the card");
        if (book == null) { Finish(); yield break; }

        // The chat button over the book (shown as a chat closed over it would
        // leave it): its tap hides it and opens the chat's entry panel, whose
        // open chat shows the chat over the book; the chat's close brings
        // back the book and the button.
        ChatWindow overBook = null;
        if (chatEntry != null)
        {
            chatEntry.Show();
            Tap(chatEntry, "Button");
        }
        NewChatWindow entryPanel = null;
        foreach (object step in UntilInPlace(() => (entryPanel = Windows.FindPopup<NewChatWindow>()) != null && entryPanel.IsOpen && !entryPanel.IsOpenPending() && Free(), Patience)) yield return step;
        Check(entryPanel != null && !chatEntry.IsShown, "the chat button's tap opened the chat's entry panel and hid the button");
        if (entryPanel != null) Tap(entryPanel, "Content/openChat");
        foreach (object step in UntilInPlace(() => (overBook = Windows.FindWindow<ChatWindow>()) != null && overBook.IsOpen && !overBook.IsOpenPending() && Free(), Patience)) yield return step;
        Check(overBook != null && overBook.channel == 1 && !chatEntry.IsShown && book.hiddenByNext && !book.isDestroyed,
            "the chat button's tap opened the chat over the book, hiding both");
        if (overBook != null) Tap(overBook, "Content/Close");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<ChatWindow>() == null && book.IsOpen && !book.IsOpenPending() && Free(), Patience)) yield return step;
        Check(Windows.FindWindow<ChatWindow>() == null && book.IsOpen && !book.hiddenByNext && Windows.StackedWindows()[Windows.StackedWindows().Count - 1] == book
            && chatEntry != null && chatEntry.IsShown, "the chat's close brought back the book with the chat button");

        // Wear: the book's empty weapon slot lists the free weapons; the
        // blade's row opens its detail, which offers wearing it.
        Check(book.equipSlots != null && book.equipSlots.Length == 5 && book.equipSlots[0].equip == null && book.equipSlots[0].slotContext == 2 && book.equipSlots[0].HintShown,
            "the book shows the card's five slots, the weapon slot empty and open to changes");
        Tap(book, "Content/Equipment/Equip1");
        EquipChooseWindow choose = null;
        foreach (object step in UntilInPlace(() => (choose = Windows.FindWindow<EquipChooseWindow>()) != null && choose.IsOpen && !choose.IsOpenPending() && Free()
            && choose.equipList.laidOut, Patience)) yield return step;
        Check(choose != null && choose.mode == 2 && choose.equips.Count == 2 && choose.equips.Contains(blade) && choose.equips.Contains(spareBlade)
            && EquipManager.GetInstance().selectedCard == card && EquipManager.GetInstance().selectedPart == 1 && EquipManager.GetInstance().wornEquip == null,
            "the empty slot's tap listed the two free weapons for the card's weapon part: " + (choose == null ? "no window" : choose.equips.Count.ToString()));
        // The slot list's sift is locked to the weapon part: the other parts
        // are off and greyed, and no part toggle takes a tap. Its close
        // keeps the conditions and the list.
        if (choose != null)
        {
            Tap(choose, "Content/Sift");
            SiftEquipWindow slotSift = null;
            foreach (object step in UntilInPlace(() => (slotSift = Windows.FindWindow<SiftEquipWindow>()) != null && slotSift.IsOpen && !slotSift.IsOpenPending() && Free(), Patience))
                yield return step;
            bool partLocked = slotSift != null && slotSift.lockedPart == 1 && !SiftEquipWindow.IsTouchable(slotSift.partToggles[0])
                && !SiftEquipWindow.IsTouchable(slotSift.partToggles[1]) && slotSift.partToggles[1].GetComponent<SiftToggleItem>().frame.color == Color.gray
                && slotSift.partToggles[0].GetComponent<SiftToggleItem>().frame.color == Color.white && SiftEquipWindow.IsTouchable(slotSift.qualityToggles[0]);
            Check(slotSift != null && slotSift.windowType == 1 && partLocked && slotSift.sortToggles[3].value,
                "the slot list's sift is locked to the weapon part and shows the list's order: " + partLocked);
            if (slotSift != null) Tap(slotSift, "Content/Close");
            foreach (object step in UntilInPlace(() => Windows.FindWindow<SiftEquipWindow>() == null && choose.IsOpen && Free(), Patience)) yield return step;
            Check(choose.IsOpen && choose.equips.Count == 2 && !SortManager.GetInstance().conditionsChanged, "the sift's close left the list as it was");
        }
        Transform row = choose == null ? null : choose.equipList.transform.Find(GameUtil.FormatNumber(choose.equips.IndexOf(blade) + 1));
        if (row != null) row.gameObject.SendMessage(UICamera.ClickEvent);
        EquipAttrWindow w = null;
        foreach (object step in UntilInPlace(() => (w = Windows.FindWindow<EquipAttrWindow>()) != null && w.IsOpen && !w.IsOpenPending() && Free(), Patience)) yield return step;
        Check(w != null && w.equip == blade && w.mode == 2 && w.shownGroup == 1, "the blade's detail offers wearing: group " + (w == null ? -2 : w.shownGroup));
        if (w != null) Tap(w, "Content/Actions/Group2/Wear");
        foreach (object step in UntilInPlace(() => Wears("e1") && Opened<CardBookWindow>() && Windows.FindWindow<EquipAttrWindow>() == null
            && Windows.FindWindow<EquipChooseWindow>() == null && Free(), Patience)) yield return step;
        Check(Wears("e1") && book.changedEquipUid == "e1" && book.equipSlots[0].equip == blade && book.IsOpen && Free(),
            "the server's answer put the blade on the card and the book's weapon slot shows it");
        Check(EquipManager.GetInstance().selectedCard == null && EquipManager.GetInstance().selectedPart == -1, "the selection was cleared");

        // Change: the worn blade's detail offers the change; the choice list
        // holds the spare blade only, whose detail offers wearing it.
        blade.stateBits = Equip.WornBit;
        foreach (object step in TapSlot(book, 1, blade, x => w = x)) yield return step;
        Check(w != null && w.shownGroup == 4, "the worn piece's detail offers the change: group " + (w == null ? -2 : w.shownGroup));
        if (w != null) Tap(w, "Content/Actions/Group5/Change");
        choose = null;
        foreach (object step in UntilInPlace(() => (choose = Windows.FindWindow<EquipChooseWindow>()) != null && choose.IsOpen && !choose.IsOpenPending() && Free()
            && choose.equipList.laidOut, Patience)) yield return step;
        row = choose == null ? null : choose.equipList.transform.Find(GameUtil.FormatNumber(1));
        EquipListItem item = row == null ? null : row.GetComponent<EquipListItem>();
        Check(choose != null && choose.mode == 2 && item != null && item.equip == spareBlade && choose.equipList.transform.Find(GameUtil.FormatNumber(2)) == null
            && choose.equips.Count == 1,
            "the choice list holds the free weapon only: " + (choose == null ? "no window" : choose.equips.Count + " " + choose.shownCount));
        if (row != null) row.gameObject.SendMessage(UICamera.ClickEvent);
        w = null;
        foreach (object step in UntilInPlace(() => (w = Windows.FindWindow<EquipAttrWindow>()) != null && w.IsOpen && !w.IsOpenPending() && Free(), Patience)) yield return step;
        Check(w != null && w.equip == spareBlade && w.mode == 2 && w.shownGroup == 1, "the chosen piece's detail offers wearing it");
        if (w != null) Tap(w, "Content/Actions/Group2/Wear");
        foreach (object step in UntilInPlace(() => Wears("e3") && Opened<CardBookWindow>() && Windows.FindWindow<EquipChooseWindow>() == null
            && Windows.FindWindow<EquipAttrWindow>() == null && Free(), Patience)) yield return step;
        Check(Wears("e3") && !Wears("e1") && book.changedEquipUid == "e3" && Windows.FindWindow<EquipChooseWindow>() == null && book.IsOpen && Free(),
            "the change put the spare blade in the blade's place and the list went: " + Wears("e3") + " " + Wears("e1") + " " + book.changedEquipUid
            + " " + (Windows.FindWindow<EquipChooseWindow>() != null) + " " + Free() + " " + Opened<CardBookWindow>() + " " + (Windows.FindWindow<EquipAttrWindow>() != null));

        // Take off: a worn piece at its highest level.
        spareBlade.stateBits = Equip.WornBit;
        spareBlade.level = spareBlade.GetMaxLevel();
        foreach (object step in TapSlot(book, 1, spareBlade, x => w = x)) yield return step;
        Check(w != null && w.shownGroup == 3, "the worn piece at its highest level offers taking it off");
        if (w != null) Tap(w, "Content/Actions/Group4/TakeOff");
        foreach (object step in UntilInPlace(() => !Wears("e3") && book.changedEquipUid == "-" && Free(), Patience)) yield return step;
        Check(!Wears("e3") && !Wears("e1") && book.changedEquipUid == "-" && Free(), "taking it off left the weapon slot empty: "
            + Wears("e3") + " " + Wears("e1") + " " + book.changedEquipUid + " " + Free());
        Check(book.equipSlots[0].equip == null, "the book's weapon slot is empty again");

        // Upgrade: the card wears the mail (as a login's card record would
        // say); its slot's detail offers the upgrade below the highest level.
        mail.stateBits = Equip.WornBit;
        card.SetEquipUidsCopy(new string[] { "e2" });
        book.Refresh();
        Check(book.equipSlots[1].equip == mail && book.equipSlots[1].levelLabel.text == "Lv." + mail.level && !book.equipSlots[1].HintShown, "the armour slot shows the mail at its level");
        foreach (object step in TapSlot(book, 2, mail, x => w = x)) yield return step;
        Check(w != null && w.shownGroup == 4, "a worn piece below its highest level offers the upgrade: group " + (w == null ? -2 : w.shownGroup));
        if (w != null) Tap(w, "Content/Actions/Group5/Upgrade");
        EquipChangeWindow upgrade = null;
        foreach (object step in UntilInPlace(() => (upgrade = Windows.FindWindow<EquipChangeWindow>()) != null && upgrade.IsOpen && !upgrade.IsOpenPending() && Free(), Patience)) yield return step;
        Check(upgrade != null && upgrade.equip == mail && upgrade.kind == 5 && upgrade.equipLabel.text == "Dawn Mail", "the slot's upgrade opened the strengthening page on the piece");
        if (upgrade == null) { Finish(); yield break; }
        // The mail is of quality 3: the page opens on its intensify tab, the
        // star-up tab closed to it.
        Check(upgrade.currentTab == EquipChangeWindow.IntensifyTab && upgrade.intensifyPanel.activeSelf && !upgrade.starPanel.activeSelf
            && upgrade.tabBar.tabs[EquipChangeWindow.StarUpTab].IsDisabled() && upgrade.mainSlot.equip != null && upgrade.mainSlot.equip.uid == mail.uid,
            "the strengthening page shows the mail in its intensify tab, the star-up tab closed: tab " + upgrade.currentTab
            + " " + upgrade.intensifyPanel.activeSelf + " " + upgrade.starPanel.activeSelf + " " + upgrade.tabBar.tabs[EquipChangeWindow.StarUpTab].IsDisabled()
            + " " + (upgrade.mainSlot.equip == null ? "none" : upgrade.mainSlot.equip.uid));
        Check(upgrade.materialExpLabel.text == "+0", "before a material is chosen the materials give +0: " + upgrade.materialExpLabel.text);
        // A tapped candidate goes into the first material slot with its
        // experience shown; a tap on the slot takes it out again.
        foreach (object step in UntilInPlace(() => Child(upgrade, "Content/Intensify/List/" + GameUtil.FormatNumber(1)) != null && Free(), Patience)) yield return step;
        Tap(upgrade, "Content/Intensify/List/" + GameUtil.FormatNumber(1));
        foreach (object step in UntilInPlace(() => upgrade.materialSlots[0].equip != null && Free(), Patience)) yield return step;
        Check(upgrade.materialSlots[0].equip != null && upgrade.materialSlots[1].equip == null && upgrade.materialExpLabel.text.StartsWith(EquipChangeWindow.ExpPrefix)
            && upgrade.materialExpLabel.text != EquipChangeWindow.NoMainExpText && EquipIntensifyManager.GetInstance().GetMaterials().Count == 1,
            "the tapped candidate fills the first material slot and shows its experience: " + upgrade.materialExpLabel.text + " " + CandidateText(upgrade));
        Tap(upgrade, "Content/Intensify/Slots/Slot1");
        foreach (object step in UntilInPlace(() => upgrade.materialSlots[0].equip == null && Free(), Patience)) yield return step;
        Check(upgrade.materialSlots[0].equip == null && EquipIntensifyManager.GetInstance().IsMaterialListEmpty(), "a tap on the slot empties it");
        // The server has added pieces with their evolution values; a record
        // whose evolution value is no number is refused whole and changes
        // nothing.
        foreach (object step in UntilInPlace(() => storage.equips.ContainsUid("e9"), Patience)) yield return step;
        Equip risen = storage.equips.GetByUid("e7") as Equip;
        Equip topped = storage.equips.GetByUid("e8") as Equip;
        Equip plate = storage.equips.GetByUid("e9") as Equip;
        Check(risen != null && risen.GetEvolveValue() == 13 && topped != null && topped.GetEvolveValue() == 23 && plate != null
            && plate.GetEvolveValue() == 0 && !storage.equips.ContainsUid("e11") && storage.equips.ContainsUid("e1"),
            "the pushed pieces carry their evolution values, and the bad record changed nothing: "
            + (risen == null ? -1 : risen.GetEvolveValue()) + " " + storage.equips.ContainsUid("e11"));

        // The page's evolve button lists the pieces of quality 5 and up
        // below their last step; the list's sift is locked to quality 5 with
        // the quality orders off.
        Tap(upgrade, "Content/Evolve");
        EquipChooseWindow evolve = null;
        foreach (object step in UntilInPlace(() => (evolve = Windows.FindWindow<EquipChooseWindow>()) != null && evolve.IsOpen && !evolve.IsOpenPending() && evolve.shownCount.Length > 0 && Free(), Patience))
            yield return step;
        Check(evolve != null && evolve.mode == 6 && evolve.equips.Count == 2 && evolve.equips.Contains(risen) && evolve.equips.Contains(plate)
            && evolve.equipList.equips.Count == 2,
            "the evolution list holds the two pieces still to evolve: " + (evolve == null ? "none" : evolve.shownCount));
        if (evolve == null) { Finish(); yield break; }
        Tap(evolve, "Content/Sift");
        SiftEquipWindow sift = null;
        foreach (object step in UntilInPlace(() => (sift = Windows.FindWindow<SiftEquipWindow>()) != null && sift.IsOpen && !sift.IsOpenPending() && Free(), Patience))
            yield return step;
        bool qualityLocked = sift != null && !SiftEquipWindow.IsTouchable(sift.qualityToggles[0]) && !SiftEquipWindow.IsTouchable(sift.qualityToggles[3])
            && SiftEquipWindow.IsTouchable(sift.qualityToggles[4]) && sift.qualityToggles[0].GetComponent<SiftToggleItem>().label.color == Color.gray;
        bool ordersOff = sift != null && !sift.sortToggles[2].value && !sift.sortToggles[3].value && !SiftEquipWindow.IsTouchable(sift.sortToggles[3])
            && SiftEquipWindow.IsTouchable(sift.sortToggles[0]);
        Check(sift != null && sift.owner == evolve && sift.windowType == 1 && qualityLocked && ordersOff
            && sift.qualityToggles[4].GetComponent<SiftToggleItem>().label.text == "Gold",
            "the sift opened over the list at quality 5 with the third and fourth orders off: " + qualityLocked + " " + ordersOff);
        if (sift == null) { Finish(); yield break; }
        Tap(sift, "Content/Qualities/Quality_5");
        Tap(sift, "Content/Confirm");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<SiftEquipWindow>() == null && evolve.IsOpen && Free(), Patience)) yield return step;
        SortCondition kept = SortConditionManager.GetInstance().GetCondition(EquipChooseWindow.ListKind);
        Check(evolve.IsOpen && !SortManager.GetInstance().conditionsChanged && evolve.equips.Count == 1 && evolve.equips[0] == risen
            && kept.siftConditions.Length == 3 && kept.siftConditions[1].conditionType == 2 && kept.siftConditions[1].values.Count == 1
            && kept.siftConditions[1].values[0] == 5,
            "the sift's confirm handed the quality filter back, and the list came back sifted with the flag cleared: " + evolve.shownCount);
        // Confirming again without touching a toggle stores nothing and sets
        // no flag; the list is still told to sort again.
        Condition[] keptSift = kept.siftConditions;
        Tap(evolve, "Content/Sift");
        foreach (object step in UntilInPlace(() => (sift = Windows.FindWindow<SiftEquipWindow>()) != null && sift.IsOpen && !sift.IsOpenPending() && Free(), Patience))
            yield return step;
        Check(sift != null && sift.qualityToggles[4].value && !sift.qualityToggles[0].value, "the sift opened again on the stored quality");
        if (sift == null) { Finish(); yield break; }
        Tap(sift, "Content/Confirm");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<SiftEquipWindow>() == null && evolve.IsOpen && Free(), Patience)) yield return step;
        Check(kept.siftConditions == keptSift && !SortManager.GetInstance().conditionsChanged && evolve.equips.Count == 1,
            "an untouched confirm stored nothing and the list stayed sifted");
        Tap(evolve, "Content/Close");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<EquipChooseWindow>() == null && upgrade.IsOpen && !upgrade.IsOpenPending() && Free(), Patience))
            yield return step;
        Check(Windows.FindWindow<EquipChooseWindow>() == null && upgrade.IsOpen && EquipManager.GetInstance().selectedPart == -1,
            "the list's close cleared the selection and went back to the strengthening page");
        // The other equipment lists start from the defaults again.
        SortConditionManager.GetInstance().CreateCondition(EquipChooseWindow.ListKind);
        if (upgrade != null) Tap(upgrade, "Content/Close");
        // The page's close lands on the menu (the card book is not on the
        // stack beneath it).
        foreach (object step in UntilInPlace(() => Windows.FindWindow<EquipChangeWindow>() == null && Free(), Patience)) yield return step;
        // The menu has begun again under the closed page; the book's own
        // close ends with it shown.
        book.CloseWindow();
        foreach (object step in UntilInPlace(() => (menu = BegunMenu(null)) != null && bookClosed && Free(), Patience)) yield return step;
        Check(menu != null && bookClosed, "the book's close brought the menu back, begun again");
        if (menu == null) { Finish(); yield break; }

        // The mission team as the road opens it: one wounded card and one
        // fallen; the player holds bandages but no feather.
        Card other = CardManager.GetInstance().CreateCardBySid(103);
        other.uid = "o2";
        storage.cards.Hold(other);
        storage.props.Hold(PropManager.GetInstance().CreatePropBySidCount(TeamAlternateWindow.HealPropSid, 2));
        Mission mission = new Mission(1, 1);
        mission.firstFormation = new BattleFormationCard[10];
        wounded = new BattleFormationCard(card, 0);
        wounded.SetMaxHp(100);
        wounded.SetCurrentHp(40);
        BattleFormationCard fallen = new BattleFormationCard(other, 1);
        fallen.SetMaxHp(100);
        fallen.SetCurrentHp(0);
        mission.firstFormation[0] = wounded;
        mission.firstFormation[1] = fallen;
        MissionManager.GetInstance().currentMission = mission;
        savedTeam = new Army(1, 0, "", new[] { "m1", "o2", "-", "-", "-" }, new[] { "-", "-", "-", "-", "-" }, 1);
        ArmyManager.GetInstance().armies = new[] { savedTeam };
        this.fallen = fallen;
        Windows.OpenWindowHidePrevious<TeamAlternateWindow>();
        TeamAlternateWindow team = null;
        foreach (object step in UntilInPlace(() => (team = Windows.FindWindow<TeamAlternateWindow>()) != null && team.IsOpen && !team.IsOpenPending() && team.army != null && Free(), Patience)) yield return step;
        Check(team != null && !team.healButton.disabled && !team.reviveButton.disabled, "the team window offers healing and reviving");
        if (team == null) { Finish(); yield break; }
        // The portraits: each filled position shows its frame and its main
        // card; the alternate behind it shows only the empty marker; the
        // empty positions keep the prefab's hidden portraits and frames.
        Check(team.mainViews[0].card == card && team.mainViews[1].card == other && team.frames[0].activeSelf && team.frames[1].activeSelf
            && !team.frames[2].activeSelf && !team.mainViews[2].gameObject.activeSelf && !team.alternateViews[4].gameObject.activeSelf
            && team.mainViews[1].nameLabel.text == other.GetName(),
            "the team's two cards fill their positions' portraits and frames, the rest stay hidden: " + Describe(team));
        Check(team.alternateViews[1].gameObject.activeSelf && team.alternateViews[1].card == null && OnlyEmptyShown(team.alternateViews[1]),
            "the empty alternate behind a card shows only its empty marker");
        Check(team.positionButtons[0].activeSelf && team.positionButtons[1].activeSelf && !team.positionButtons[2].activeSelf
            && !team.positionButtons[3].activeSelf && !team.positionButtons[4].activeSelf,
            "a swap is offered only at the positions that hold a card");

        // Reviving without a feather: the popup shows none held and cannot
        // be used; its close only closes.
        Tap(team, "Content/Revive");
        PropUseInChangeAlternateWindow use = null;
        foreach (object step in UntilInPlace(() => (use = Windows.FindPopup<PropUseInChangeAlternateWindow>()) != null && use.IsOpen && Free(), Patience)) yield return step;
        Check(use != null && use.prop.sid == TeamAlternateWindow.RevivePropSid && use.countLabel.text == "x0" && use.useButton.disabled
            && use.hintLabel.text == "Revive fallen cards: 1 waiting." && use.target.Length == 1 && use.target[0] == "o2",
            "the revive popup shows no feather held, the fallen card, and cannot be used: " + (use == null ? "none" : use.countLabel.text + " " + use.hintLabel.text));
        Check(use != null && Plate(use, "Content/Use") == "btn_blue_disabled" && Plate(use, "Content/Close") == "btn_blue_normal",
            "its use shows the greyed plate of a switched-off button, its close its own: " + (use == null ? "none" : Plate(use, "Content/Use") + " " + Plate(use, "Content/Close")));
        if (use != null) Tap(use, "Content/Close");
        foreach (object step in UntilInPlace(() => PopupGone() && Free(), Patience)) yield return step;
        Check(PopupGone() && Free(), "its close closed it, the lock free: " + PopupGone() + " " + Free());

        // Healing: the bandages held, the wounded card; the use sends the
        // heal, whose success restores the card and leaves none to heal.
        Tap(team, "Content/Heal");
        foreach (object step in UntilInPlace(() => (use = Windows.FindPopup<PropUseInChangeAlternateWindow>()) != null && use.IsOpen && Free(), Patience)) yield return step;
        Check(use != null && use.prop.sid == TeamAlternateWindow.HealPropSid && use.countLabel.text == "x2" && !use.useButton.disabled
            && use.hintLabel.text == "Heal wounded cards: 1 waiting." && Plate(use, "Content/Use") == "btn_blue_normal",
            "the heal popup shows the bandages, the wounded card and a use on its own plate");
        if (use != null) Tap(use, "Content/Use");
        foreach (object step in UntilInPlace(() => wounded.currentHpOverride == BattleFormationCard.None && Free(), Patience)) yield return step;
        Check(wounded.currentHpOverride == BattleFormationCard.None && wounded.maxHpOverride == BattleFormationCard.None && team.healButton.disabled
            && !team.reviveButton.disabled && Free(), "the server's success healed the card, and nothing is left to heal: " + wounded.currentHpOverride + " "
            + team.healButton.disabled + " " + team.reviveButton.disabled + " " + Free());
        // Swapping: below level 13 the level text; the leader stays; at 13
        // the second position's card goes behind it, in the working team and
        // the mission's battle list, and the close saves the team.
        Tap(team, "Content/Positions/2");
        MessageWindow message = null;
        foreach (object step in UntilInPlace(() => (message = Windows.FindPopup<MessageWindow>()) != null && message.IsOpen && Free(), Patience)) yield return step;
        Check(message != null && message.text == "Cards can be swapped from level 13." && team.army.mainUids[1] == "o2",
            "below level 13 the swap shows the level text and changes nothing: " + (message == null ? "none" : message.text));
        if (message != null) message.CloseWindow();
        foreach (object step in UntilInPlace(() => Windows.FindPopup<MessageWindow>() == null && Free(), Patience)) yield return step;
        PlayerManager.GetInstance().player.level = 13;
        Tap(team, "Content/Positions/1");
        foreach (object step in UntilInPlace(() => Free(), Patience)) yield return step;
        Check(team.army.mainUids[0] == "m1" && mission.firstFormation[0] == wounded, "the leader is not moved to the alternates");
        // Two swaps of a position in quick succession restore the team, the
        // battle list and the portraits, which end at their own places.
        Vector3 frontHome = team.mainViews[1].transform.localPosition;
        Vector3 backHome = team.alternateViews[1].transform.localPosition;
        Tap(team, "Content/Positions/2");
        Tap(team, "Content/Positions/2");
        foreach (object step in HoldInPlace(0.5f)) yield return step;
        Check(team.army.mainUids[1] == "o2" && team.army.substituteUids[1] == "-" && mission.firstFormation[1] == fallen && mission.firstFormation[6] == null
            && team.mainViews[1].card == other && team.alternateViews[1].card == null
            && team.mainViews[1].transform.localPosition == frontHome && team.alternateViews[1].transform.localPosition == backHome,
            "two quick swaps restore the position, and its portraits end at their places");
        Tap(team, "Content/Positions/2");
        UIPositionAnimator fromBehind = team.mainViews[1].GetComponent<UIPositionAnimator>();
        UIPositionAnimator fromFront = team.alternateViews[1].GetComponent<UIPositionAnimator>();
        float rows = team.mainViews[1].transform.parent.localPosition.y - team.alternateViews[1].transform.parent.localPosition.y;
        Check(fromBehind != null && fromFront != null && fromBehind.durationSeconds == 0.2f && fromFront.durationSeconds == 0.2f
            && fromBehind.from.y == fromBehind.to.y - rows && fromFront.from.y == fromFront.to.y + rows && fromFront.from.x == fromFront.to.x,
            "the swapped portraits slide over 0.2 s from each other's place");
        foreach (object step in HoldInPlace(0.5f)) yield return step;
        Check(team.alternateViews[1].card == other && team.mainViews[1].card == null && OnlyEmptyShown(team.mainViews[1])
            && team.alternateViews[1].transform.localPosition == fromFront.to && team.mainViews[1].transform.localPosition == fromBehind.to,
            "after the slide the card is behind its position and the front shows only the empty marker");
        foreach (object step in UntilInPlace(() => Free(), Patience)) yield return step;
        Check(team.army.mainUids[1] == "-" && team.army.substituteUids[1] == "o2" && mission.firstFormation[1] == null && mission.firstFormation[6] == fallen
            && savedTeam.mainUids[1] == "o2", "the swap put the card behind its position, and the saved team waits for the server");
        begunBefore = menu.runBegins;
        Tap(team, "Content/Close");
        foreach (object step in UntilInPlace(() => (menu = BegunMenu(null)) != null && menu.runBegins > begunBefore && Free(), Patience)) yield return step;
        Check(menu != null && Windows.FindWindow<TeamAlternateWindow>() == null && savedTeam.mainUids[1] == "-" && savedTeam.substituteUids[1] == "o2",
            "the close saved the swapped team at the server's yes and returned to the menu: " + (menu != null) + " "
            + (Windows.FindWindow<TeamAlternateWindow>() == null) + " " + savedTeam.mainUids[1] + " " + savedTeam.substituteUids[1]);

        // With formation 1 the first and fifth positions are left out: the
        // leader's portraits and frame stay hidden; the second position
        // shows the card behind it and the empty front. Leave sends nothing.
        ArmyManager.GetInstance().FirstArmy().formationSid = 1;
        Windows.OpenWindowHidePrevious<TeamAlternateWindow>();
        foreach (object step in UntilInPlace(() => (team = Windows.FindWindow<TeamAlternateWindow>()) != null && team.IsOpen && !team.IsOpenPending() && team.army != null && Free(), Patience)) yield return step;
        Check(team != null && !team.mainViews[0].gameObject.activeSelf && !team.frames[0].activeSelf && team.mainViews[0].card == null
            && team.frames[1].activeSelf && team.alternateViews[1].card == other && team.mainViews[1].gameObject.activeSelf && OnlyEmptyShown(team.mainViews[1]),
            "formation 1 leaves the first position unfilled and fills the second: " + Describe(team));
        Check(team != null && !team.positionButtons[0].activeSelf && team.positionButtons[1].activeSelf,
            "the position formation 1 leaves out offers no swap, the second still does");
        if (team == null) { Finish(); yield break; }
        begunBefore = menu.runBegins;
        Tap(team, "Content/Leave");
        foreach (object step in UntilInPlace(() => (menu = BegunMenu(null)) != null && menu.runBegins > begunBefore && Free(), Patience)) yield return step;
        Check(menu != null && Windows.FindWindow<TeamAlternateWindow>() == null, "leave closed the team window without a request");
        foreach (object step in HoldInPlace(1f)) yield return step;
        Finish();
    }

    private bool bookClosed;
    private BattleFormationCard wounded;
    private BattleFormationCard fallen;
    private Army savedTeam;
    private int begunBefore;
    private void OnBookClosed() { bookClosed = true; }
    private void OnFlagsRead() { flagsRead = true; }
    private void OnListed() { listed = true; }

    // The sprite a button's plate shows.
    private static string Plate(WindowBase w, string path)
    {
        Transform t = w.transform.Find(path);
        UIAtlasSprite plate = t == null ? null : t.GetComponent<UIAtlasSprite>();
        return plate == null ? "none" : plate.spriteName;
    }

    private static string Describe(TeamAlternateWindow team)
    {
        if (team == null) return "none";
        string d = "";
        for (int i = 0; i < 5; i++)
        {
            RoleView m = team.mainViews == null ? null : team.mainViews[i];
            RoleView a = team.alternateViews == null ? null : team.alternateViews[i];
            GameObject f = team.frames == null ? null : team.frames[i];
            d += "[" + (m == null ? "null" : (m.gameObject.activeSelf ? "on " : "off ") + (m.card == null ? "-" : m.card.uid))
                + " " + (a == null ? "null" : (a.gameObject.activeSelf ? "on " : "off ") + (a.card == null ? "-" : a.card.uid))
                + " " + (f == null ? "null" : f.activeSelf ? "frame" : "noframe") + "]";
        }
        return d;
    }

    private static bool OnlyEmptyShown(RoleView v)
    {
        Transform t = v.transform;
        for (int c = 0; c < t.childCount; c++)
            if (t.GetChild(c).gameObject.activeSelf != (t.GetChild(c).name == TeamAlternateWindow.EmptyMarkerName)) return false;
        return t.childCount > 1;
    }

    // A list's rows by name, each with the row script it carries.
    private static string RowNames(Transform list)
    {
        if (list == null) return "no list";
        var names = new List<string>();
        for (int i = 0; i < list.childCount; i++)
        {
            Transform row = list.GetChild(i);
            names.Add(row.name + (row.GetComponent<PropListItem>() != null ? ":prop" : row.GetComponent<StoreItem>() != null ? ":plain" : ""));
        }
        return names.Count == 0 ? "no rows" : string.Join(",", names.ToArray());
    }

    private static bool PopupGone()
    {
        PropUseInChangeAlternateWindow p = Windows.FindPopup<PropUseInChangeAlternateWindow>();
        return p == null || !p.IsOpen;
    }

    private bool Wears(string uid)
    {
        string[] uids = card.GetEquipUids();
        return uids != null && Array.IndexOf(uids, uid) >= 0;
    }

    // A tap on one of the book's equipment slots, and the detail it opens.
    private IEnumerable TapSlot(CardBookWindow book, int part, Equip piece, Action<EquipAttrWindow> found)
    {
        foreach (object step in UntilInPlace(() => book.IsOpen && !book.IsOpenPending() && Free(), Patience)) yield return step;
        Check(book.IsOpen && book.equipSlots[part - 1].equip == piece, "the book is back and slot " + part + " shows the worn piece");
        Tap(book, "Content/Equipment/Equip" + part);
        EquipAttrWindow w = null;
        foreach (object step in UntilInPlace(() => (w = Windows.FindWindow<EquipAttrWindow>()) != null && w.IsOpen && !w.IsOpenPending() && w.equip == piece && Free(), Patience))
            yield return step;
        bool selected = EquipManager.GetInstance().selectedCard == card && EquipManager.GetInstance().selectedPart == part && EquipManager.GetInstance().wornEquip == piece;
        Check(w != null && w.mode == 2 && w.ownerCard == card && selected, "the slot opened the detail of its piece for the card in mode 2");
        found(w != null && w.equip == piece ? w : null);
    }
}
