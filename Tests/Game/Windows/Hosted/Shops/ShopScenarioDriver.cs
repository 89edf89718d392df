// Buys from the shops, renews the rotating shop, opens a gift box from the
// store's row and works the platform friends' screen in the running game on
// its own prefabs and tables, against the loopback game server whose port
// the run names. It logs one line per check and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class ShopScenarioDriver : ActivityPageDriver
{
    // The run reads the shops' tag.
    protected override string Tag { get { return "shops"; } }

    private static int[] Sids(List<Goods> list) { return list.ConvertAll(g => g.sid).ToArray(); }

    private static string Join(int[] v) { return string.Join(",", Array.ConvertAll(v, x => x.ToString())); }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();
        Player player = PlayerManager.GetInstance().player;
        player.uid = "tester-uid";
        player.level = 60;

        yield return StartCoroutine(Shops());
        yield return StartCoroutine(GiftBoxes(windows, player));
        yield return StartCoroutine(Friends(windows, player));
        yield return StartCoroutine(Jump(windows));
        Finish();
    }

    // Every award of the reply shows in the overview's grid, the first
    // award first.
    private IEnumerator AwardPages(AllAwardViewWindow awards)
    {
        yield return StartCoroutine(Until(() => awards.IsOpen && Free(), 5f));
        int n = awards.awards == null ? 0 : awards.awards.Length;
        Check(awards.IsOpen && awards.shownIcons == n && n > 0, "the overview shows all " + n + " awards: " + awards.shownIcons);
    }

    private IEnumerator Shops()
    {
        ShopManager shops = ShopManager.GetInstance();
        PortRegistry ports = PortRegistry.get_Instance();
        bool listed = false;
        ports.GetPort<ShopListPort>().Access(delegate { listed = true; });
        yield return StartCoroutine(Until(() => listed, 5f));
        Check(listed, "the shop list came back");
        // Goods 301 has a limit of 5 and the server counts 5 bought; 302 has
        // no limit, nor have the guild's further goods 303 to 310.
        Check(Join(Sids(shops.GetKind3View())) == "302,303,304,305,306,307,308,309,310", "the guild shop leaves out its sold-out goods: " + Join(Sids(shops.GetKind3View())));
        Check(shops.GetKind3Goods().FindBySid(301).boughtCount == 5 && shops.GetKind1Goods().FindBySid(1).boughtCount == 2,
            "bought counts, the general shop's from its triple's third element");

        int before = StorageManager.GetInstance().GetPropCount(71151);
        int boughtId = 0;
        ports.GetPort<BuyCountPort>().Access(302, 1, delegate(int id, int n) { boughtId = id; });
        yield return StartCoroutine(Until(() => boughtId != 0, 5f));
        Check(boughtId == 302 && StorageManager.GetInstance().GetPropCount(71151) == before + 1, "the purchase put its item in the storage");

        ShopRefreshTable table = ShopRefreshTable.get_Instance();
        Check(table.IsOpen() && table.GetRefreshCost(0) == 20, "the rotating shop is open; its first renewal costs 20: " + table.GetRefreshCost(0));
        string next = table.GetNextRefreshTime(GameUtil.GetServerDateTime(), 0);
        Check(next == "9:00" || next == "21:00", "the next renewal is one of the tab's times: " + next);

        bool info = false;
        ports.GetPort<RefreshShopInfoPort>().Access(delegate { info = true; }, 0);
        yield return StartCoroutine(Until(() => info, 5f));
        Check(Join(Sids(shops.GetKind7View(0))) == "702,701", "the rotating shop offers the server's goods in sort order: " + Join(Sids(shops.GetKind7View(0))));
        Check(shops.GetKind7Goods().FindBySid(702).boughtCount == 1, "with their bought counts");
        Check(GamePrefs.GetInt(ShopManager.Kind7Key(PrefsKeys.ShopOfferKeyA, 0), 0) == 5 && GamePrefs.GetInt(ShopManager.Kind7Key(PrefsKeys.ShopOfferKeyB, 0), 0) == 6,
            "the reply's two values are kept in the preferences");

        bool renewed = false;
        ports.GetPort<RefreshShopPort>().Refresh(delegate { renewed = true; }, 0);
        yield return StartCoroutine(Until(() => renewed, 5f));
        Check(Join(Sids(shops.GetKind7View(0))) == "701,703", "the renewal replaced the offer: " + Join(Sids(shops.GetKind7View(0))));
        Check(PlayerManager.GetInstance().player.shopRefreshCounts[0] == 1 && table.GetRefreshCost(0) == 50, "a paid renewal counts; the next costs 50: " + table.GetRefreshCost(0));

        int rotating = 0;
        ports.GetPort<RefreshShopBuyPort>().Access(703, delegate(int id, int n) { rotating = id; }, 0);
        yield return StartCoroutine(Until(() => rotating != 0, 5f));
        Check(rotating == 703, "bought from the rotating shop");
    }

    private IEnumerator GiftBoxes(WindowManager windows, Player player)
    {
        StorageManager storage = StorageManager.GetInstance();
        yield return StartCoroutine(Until(() => storage.giftBoxes.items.Count == 1, 5f));
        Check(storage.giftBoxes.items.Count == 1, "the pushed gift box is held");
        if (storage.giftBoxes.items.Count == 0) yield break;
        GiftBox box = storage.giftBoxes.items[0];
        Check(box.uid == "g1" && box.sid == 502 && box.openStart == 0 && box.openEnd == 2000000000, "with its opening period");
        player.currency2 = 100;

        windows.OpenWindowHidePrevious<StoreWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<StoreWindow>() != null && windows.FindWindow<StoreWindow>().IsOpen && Free(), 5f));
        StoreWindow store = windows.FindWindow<StoreWindow>();
        Check(store != null && store.IsOpen, "the store opens");
        if (store == null || store.giftBoxStrip == null) { Check(false, "the store has its gift-box row"); yield break; }
        GiftBoxStrip strip = store.giftBoxStrip;
        // The row is laid out when the store begins, the frame after it opened.
        yield return StartCoroutine(Until(() => strip.slots.Count >= GiftBoxStrip.MinSlots, 3f));
        Check(strip.slots.Count == GiftBoxStrip.MinSlots && strip.slots[0].box == box, "four slots, the box in the first: " + strip.slots.Count
            + " (boxes " + strip.boxes.Count + ", content " + (strip.content != null) + ", slot " + (strip.slotPrefab != null)
            + ", children " + (strip.content == null ? -1 : strip.content.transform.childCount) + ")");
        if (strip.slots.Count < GiftBoxStrip.MinSlots) yield break;
        Check(!strip.slots[1].gameObject.activeSelf, "the empty slots are hidden");
        Check(strip.slots[0].openableMarker.activeSelf && strip.slots[0].countdownLabel.gameObject.activeSelf, "the box shows it can be opened, with its countdown: "
            + strip.slots[0].countdownLabel.text);
        Check(strip.slots[0].kindLabel.text == "Fixed awards", "the box says what kind of gifts it holds: " + strip.slots[0].kindLabel.text);
        Check(strip.expiryTimer != null && strip.expiryTimer.IsRunning, "the row checks its boxes every second");
        strip.ScrollForward();
        Check(strip.ForwardLimit() == 0f, "one box: the row does not page forward");

        Tap(strip.slots[0]);
        yield return StartCoroutine(Until(() => windows.FindPopup<GiftBoxViewWindow>() != null && windows.FindPopup<GiftBoxViewWindow>().IsOpen && Free(), 5f));
        GiftBoxViewWindow view = windows.FindPopup<GiftBoxViewWindow>();
        Check(view != null && view.IsOpen, "the box's window opens: a box with fixed awards only");
        if (view == null) yield break;
        Check(view.shownAwards.Count == 5 && view.gridWidget.height == view.baseHeight + GiftBoxWindowBase.RowHeight,
            "five awards in two rows: " + view.gridWidget.height);
        Check(view.gridParent.transform.childCount == 2 + 5, "one icon per award beside the two templates: " + view.gridParent.transform.childCount);
        // Each award named whole with its count on its icon's plate, at a
        // size a player reads (12 px or more), the plate within the icon.
        string[] named = { "Coins x2000", "Gems x50", "Healing Draught x3", "Breakthrough Stone x2", "Radiant Stone x1" };
        for (int i = 0; i < named.Length; i++)
        {
            Transform icon = view.gridParent.transform.GetChild(2 + i);
            GoodsIconButton button = icon.GetComponent<GoodsIconButton>();
            UITextLabel count = button == null ? null : button.countLabel;
            UIWidget frame = icon.GetComponent<UIWidget>();
            float size = count == null ? 0f : GoodsIconButton.DrawnSize(count) * icon.localScale.y;
            Check(count != null && count.text == named[i] && count.processedText.Replace("\n", " ") == named[i] && size >= 12f
                && count.width <= frame.width && count.height <= frame.height / 2,
                "award " + (i + 1) + " named on its plate: " + (count == null ? "none" : "\"" + count.text + "\" laid \"" + count.processedText
                + "\" at " + size + " px, " + count.width + "x" + count.height + " on " + frame.width + "x" + frame.height));
        }
        Check(view.periodLabel.text.Length > 0 && view.boxTitleLabel.text == TextTableManager.GetInstance().GetText(GiftBoxWindowBase.TitleTextKey), "title and period: " + view.periodLabel.text);

        Tap(view.transform.Find("Content/open").GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => windows.FindWindow<AllAwardViewWindow>() != null && Free(), 5f));
        AllAwardViewWindow awards = windows.FindWindow<AllAwardViewWindow>();
        Check(box.opened, "the box is opened");
        Check(awards != null && awards.awards != null && Array.Exists(awards.awards, p => p.type == PrizeSample.TypeItem && p.sid == 71001 && p.num == 3),
            "the awards the server gave are shown: " + (awards == null || awards.awards == null ? "none" : awards.awards.Length.ToString()));
        if (awards != null && awards.awards != null)
        {
            // The icons come when the window begins, a frame after it opened.
            Transform grid = awards.awardGrid.transform;
            yield return StartCoroutine(Until(() => grid.childCount > 0, 3f));
            Check(grid.childCount == awards.awards.Length && grid.Find(GameUtil.FormatNumber(1)) != null && awards.tipLabel.text == "Your awards",
                "one icon per award in the grid, named in order, under the tip: " + grid.childCount + " of " + awards.awards.Length + ", \"" + awards.tipLabel.text + "\"");
            Check(awards.clipPanel.clipRegion.w == 224f + AllAwardViewWindow.ExtraHeight(awards.awards.Length), "the clip grows with the rows: " + awards.clipPanel.clipRegion.w);
        }
        Check(windows.FindPopup<GiftBoxViewWindow>() == null || !windows.FindPopup<GiftBoxViewWindow>().IsOpen, "the box's window closed");
        Check(storage.GetPropCount(71001) >= 3, "the awards are in the storage");
        if (awards != null) yield return StartCoroutine(AwardPages(awards));
        // The row goes on ticking while the awards hide the store; the
        // window's own close leads back.
        if (awards != null) Tap(awards.transform.Find("Content/close").GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => store.IsOpen && store.gameObject.activeInHierarchy && Free(), 3f));
        Check(store.IsOpen && store.gameObject.activeInHierarchy && windows.GetTopWindow() == store,
            "the store comes back when the awards close: state " + store.GetState() + ", top " + (windows.GetTopWindow() == null ? "none" : windows.GetTopWindow().Name));
        yield return StartCoroutine(Until(() => strip.boxes.Count == 0 && !strip.expiryTimer.IsRunning, 3f));
        Check(strip.boxes.Count == 0 && strip.slots.Count == GiftBoxStrip.MinSlots && strip.slots[0].box == null, "the opened box left the row at the next tick: "
            + strip.boxes.Count + " boxes, " + strip.slots.Count + " slots, first " + (strip.slots.Count == 0 || strip.slots[0] == null ? "none" : strip.slots[0].box == null ? "empty" : strip.slots[0].box.uid)
            + ", timer " + (strip.expiryTimer == null ? "none" : strip.expiryTimer.IsRunning.ToString()));
        Check(!strip.expiryTimer.IsRunning, "and the row's timer stopped with its last box");
        store.CloseWindow();
        yield return StartCoroutine(Until(() => Free(), 3f));
    }

    private static Dictionary<string, string> Record(string uid, string name, string game, string level)
    {
        return new Dictionary<string, string>
        {
            { PlatformFriendManager.UidKey, uid }, { PlatformFriendManager.NameKey, name }, { PlatformFriendManager.GameKey, game },
            { PlatformFriendManager.LevelKey, level }, { PlatformFriendManager.PictureKey, "pic" + uid },
            { PlatformFriendManager.BadgeKey, PlatformFriendManager.Placeholder },
        };
    }

    private IEnumerator Friends(WindowManager windows, Player player)
    {
        player.staminaMax = 100;
        player.stamina = 50;
        player.SetStaminaNextIn(100000000);
        PlatformFriendManager friends = PlatformFriendManager.GetInstance();
        bool listed = false;
        // The platform's friends as its layer hands them over.
        friends.ImportFriends(new List<Dictionary<string, string>>
        {
            Record("f1", "Cy", "0", "0"), Record("f2", "Ann P", "1", "4"), Record("f3", "Gone", "1", "0"),
            Record("f4", "Bo P", "1", "0"), Record("f5", "Di", "0", "0"), Record("f6", "Ed", "0", "0"),
        }, delegate { listed = true; });
        yield return StartCoroutine(Until(() => listed, 5f));
        Check(listed, "the friends' game records came back");
        Check(friends.friends.Length == 5 && Array.Find(friends.friends, f => f.uid == "f3") == null, "the friend the server names by the placeholder is dropped");
        Check(friends.receiveLimit == 20 && friends.giveLimit == 3 && friends.givenToday == 1 && friends.pendingGifts == 1,
            "the day's limits and counters: " + friends.givenToday + " " + friends.pendingGifts);

        windows.OpenWindowHidePrevious<PlatformFriendWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<PlatformFriendWindow>() != null && windows.FindWindow<PlatformFriendWindow>().IsOpen && Free(), 5f));
        PlatformFriendWindow w = windows.FindWindow<PlatformFriendWindow>();
        Check(w != null && w.IsOpen, "the friends' screen opens");
        if (w == null) yield break;
        yield return StartCoroutine(Until(() => w.friendList.items != null && w.friendList.items.Count == 5 && w.friendList.items[4] != null, 3f));
        Check(w.friendList.items != null && w.friendList.items.Count == 5, "one row per friend");
        if (w.friendList.items == null || w.friendList.items.Count < 5) yield break;
        Check(!w.noFriendsLabel.activeSelf, "a list of friends carries no empty words");
        // The friend activity has no entries yet: its page says so in words.
        FriendActivityManager.GetInstance().entries = new FriendRewardRow[0];
        w.ShowRewardPage();
        UITextLabel noRewards = w.noRewardsLabel.GetComponent<UITextLabel>();
        // The label reads its text as it starts, before it is first drawn.
        yield return StartCoroutine(Until(() => !noRewards.text.StartsWith("@"), 3f));
        Check(w.noRewardsLabel.activeInHierarchy && noRewards.text == "Nothing is left to claim here.", "an empty reward page reads: " + noRewards.text);
        w.ShowFriendPage();
        yield return StartCoroutine(Until(() => w.friendList.items != null && w.friendList.items.Count == 5 && w.friendList.items[4] != null, 3f));
        Check(w.receiveCountLabel.text == "20/20" && w.giveCountLabel.text == "2/3", "the counters: " + w.receiveCountLabel.text + " " + w.giveCountLabel.text);
        Check(w.giftBadge.activeSelf && w.giftBadgeLabel.text == "1" && !w.rewardBadge.activeSelf, "the waiting gift's badge, no reward badge");

        PlatformFriendRow cy = w.friendList.items[0].GetComponent<PlatformFriendRow>();
        PlatformFriendRow ann = w.friendList.items[1].GetComponent<PlatformFriendRow>();
        PlatformFriendRow bo = w.friendList.items[2].GetComponent<PlatformFriendRow>();
        PlatformFriendRow di = w.friendList.items[3].GetComponent<PlatformFriendRow>();
        PlatformFriendRow ed = w.friendList.items[4].GetComponent<PlatformFriendRow>();
        Check(ann.nameLabel.text == "Ann" && ann.kindLabel.gameObject.activeSelf && ann.levelSprite.spriteName == "lv3" && ann.levelLabel.gameObject.activeSelf,
            "a marked game friend shows its kind and levels: " + ann.nameLabel.text + " " + ann.levelSprite.spriteName);
        Check(ann.receiveButton.gameObject.activeSelf && !ann.receiveButton.disabled && ann.inviteButton.gameObject.activeSelf && !ann.giveButton.gameObject.activeSelf,
            "and can be invited and received from");
        Check(!bo.inviteButton.gameObject.activeSelf && !bo.receiveButton.gameObject.activeSelf && !bo.giveButton.gameObject.activeSelf, "a plain game friend has no buttons");
        Check(cy.giveButton.gameObject.activeSelf && !cy.giveButton.disabled && cy.nameLabel.text == "Cy" && !ann.pictureRequested,
            "a friend without a game record can be given stamina; a picture that is no https address is not fetched");

        Tap(ann.receiveButton);
        yield return StartCoroutine(Until(() => friends.receivedToday == 1 && Free(), 5f));
        Check(friends.receivedToday == 1 && player.stamina == 52 && friends.pendingGifts == 0, "received 2 stamina: " + player.stamina);
        Check(w.receiveCountLabel.text == "19/20" && !w.giftBadge.activeSelf && ann.receiveButton.disabled, "the counter, the badge and the button follow");

        Tap(cy.giveButton);
        yield return StartCoroutine(Until(() => friends.givenToday == 2 && Free(), 5f));
        Check(friends.givenToday == 2 && cy.giveButton.disabled && w.giveCountLabel.text == "1/3", "gave stamina: " + w.giveCountLabel.text);
        Tap(di.giveButton);
        yield return StartCoroutine(Until(() => friends.givenToday == 3 && Free(), 5f));
        Check(w.giveCountLabel.text == "0/3", "the day's last gift: " + w.giveCountLabel.text);

        TextTableManager texts = TextTableManager.GetInstance();
        string refused = texts.GetText(PlatformFriendManager.InviteFailedTextKey);
        Tap(ann.inviteButton);
        yield return StartCoroutine(Until(() => Lines().Contains(refused) && Free(), 5f));
        Check(ann.friend.inviteState == 2 && Lines().Contains(refused), "a refused invitation is told and changes nothing");

        // Beyond the limits nothing is sent (the server expects silence).
        string giveLimit = texts.GetText(PlatformFriendManager.GiveLimitTextKey);
        Tap(ed.giveButton);
        yield return StartCoroutine(Until(() => Lines().Contains(giveLimit), 3f));
        Check(Lines().Contains(giveLimit), "the give beyond the day's limit is refused: " + string.Join(" | ", Lines().ToArray()));
        string full = texts.GetText(PlatformFriendManager.StaminaFullTextKey);
        player.stamina = 99;
        friends.ReceiveStamina(ann.friend, null);
        yield return StartCoroutine(Until(() => Lines().Contains(full), 3f));
        Check(Lines().Contains(full), "the receive beyond the stamina's maximum is refused: " + string.Join(" | ", Lines().ToArray()));
        Check(friends.givenToday == 3 && player.stamina == 99, "and change nothing");

        Tap(w.transform.Find("Content/FriendPage/listToggle").GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => w.friendList.items != null && w.friendList.items.Count == 4, 3f));
        Check(w.friendList.listType == PlatformFriendList.ListNotKind2 && w.friendList.friends.Length == 4, "the toggle leaves out the plain game friends: " + w.friendList.friends.Length);

        // A new list reply (a day later: nothing given yet, Ann's gift
        // taken) redraws the open screen.
        bool again = false;
        friends.RefreshList(delegate { again = true; });
        yield return StartCoroutine(Until(() => again && w.giveCountLabel.text == "3/3", 5f));
        Check(w.giveCountLabel.text == "3/3" && w.receiveCountLabel.text == "19/20" && w.friendList.listType == PlatformFriendList.ListAll,
            "the next list reply redraws the open screen: " + w.giveCountLabel.text + " " + w.receiveCountLabel.text);
    }

    private IEnumerator Jump(WindowManager windows)
    {
        MaskWindow.Lock();
        FeatureJump.Jump(1006);
        Check(windows.FindWindow<ChapterWindow>() == null, "the special chapters' jump asks first and opens nothing yet");
        yield return StartCoroutine(Until(() => windows.FindWindow<ChapterWindow>() != null && windows.FindWindow<ChapterWindow>().IsOpen, 5f));
        ChapterWindow chapters = windows.FindWindow<ChapterWindow>();
        Check(chapters != null && chapters.chapterKind == FuBenManager.SpecialKind, "its reply opens the chapter window of kind 502");
        Check(FuBenManager.GetInstance().GetSpecialCompleted() != null, "with the dungeon data of the reply");
        // Its row names the chapter of the stage table and stands whole in
        // the list's clip, its name and picture included.
        yield return StartCoroutine(Until(() => FirstRow(chapters) != null, 5f));
        ChapterEntryButton row = FirstRow(chapters);
        UIPanel clip = chapters == null ? null : chapters.chapterList.GetComponent<UIPanel>();
        Check(row != null && row.nameLabel.text == "Summit", "the special chapter's row is named Summit: " + (row == null ? "no row" : row.nameLabel.text));
        Check(row != null && clip != null && Whole(clip, row.GetComponent<UIAtlasSprite>()) && Whole(clip, row.nameLabel) && Whole(clip, row.iconTexture),
            "the row, its name and its picture stand whole inside the list's clip");
    }

    private static ChapterEntryButton FirstRow(ChapterWindow chapters)
    {
        if (chapters == null || chapters.chapterList.items == null || chapters.chapterList.items.Count == 0 || chapters.chapterList.items[0] == null) return null;
        return chapters.chapterList.items[0].GetComponent<ChapterEntryButton>();
    }

    private static bool Whole(UIPanel clip, UIWidget w)
    {
        if (clip == null || w == null) return false;
        foreach (Vector3 corner in w.worldCorners) if (!clip.IsPointVisible(corner)) return false;
        return true;
    }
}
