// Plays the ladder hegemony notice window in the running game on its
// prefab, against the loopback game server: opened without an event
// notice, it shows its unavailable and companion texts and the server's
// points; a goods' exchange cancelled sends nothing, confirmed it is sent,
// answered, reported on the message line and the points refreshed. It logs
// one line per check and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class LadderHegemonyScenarioDriver : ActivityPageDriver
{
    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();

        windows.OpenWindowWithCallback<NoticeLadderHegemoneyWindow>(delegate(NoticeLadderHegemoneyWindow w)
        {
            w.Init(new Notice(101), 2);
            w.InitSecond(null);
        });
        yield return StartCoroutine(Until(() => windows.FindWindow<NoticeLadderHegemoneyWindow>() != null
            && windows.FindWindow<NoticeLadderHegemoneyWindow>().IsOpen && Free(), 5f));
        NoticeLadderHegemoneyWindow win = windows.FindWindow<NoticeLadderHegemoneyWindow>();
        Check(win != null, "the hegemony window opens");
        if (win == null) { Finish(); yield break; }
        Check(win.notice == null && win.timeLabel.text == "The event is not running." && win.secondTimeLabel.text == "No companion event.",
            "another kind of notice is held as none: " + win.timeLabel.text + " / " + win.secondTimeLabel.text);
        Check(win.pageViewA.page == 2 && win.pageViewB.page == 2, "both page views keep the page");
        yield return StartCoroutine(Until(() => win.pointsLabel.text == "Your points: 120", 5f));
        Check(win.pointsLabel.text == "Your points: 120", "the server's points: " + win.pointsLabel.text);

        // The event's goods, as the list shows them.
        win.SetEntries(new List<Goods> { new Goods(1) });
        win.goodsList.Setup(new List<Goods> { new Goods(1) }, NoticeLadderHegemoneyWindow.GoodsViewKind, null, win, win);
        win.goodsList.Reload(win.entries.Count);
        yield return null;
        GoodsShopRow row = win.goodsList.GetComponentInChildren<GoodsShopRow>();
        Check(row != null && row.nameLabel.text.EndsWith("Full Draught") && row.shopKind == GoodsShopRow.PointsShop && row.ownerWindow == win,
            "the goods row is the points shop's row of its goods");
        if (row == null) { Finish(); yield break; }

        // The window's own exchange of an entry, asked first.
        HegemonyGoodsEntry entry = win.entries[0];
        win.ConfirmExchange(entry);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() != null && windows.FindPopup<MessageWindow>().IsOpen && Free(), 5f));
        MessageWindow box = windows.FindPopup<MessageWindow>();
        Check(box != null && win.pendingExchange != null && box.messageLabel.text.EndsWith("for x 1?"), "the exchange asks first: "
            + (box == null ? "no box" : box.messageLabel.text));
        if (box == null) { Finish(); yield break; }
        Tap(box.dismissButton.transform);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() == null && win.pendingExchange == null && Free(), 5f));
        Check(win.pendingExchange == null && Free(), "a cancel forgets the goods and frees the lock: "
            + (win.pendingExchange == null ? "forgotten" : "still pending") + ", " + (Free() ? "free" : "locked"));
        yield return new WaitForSeconds(0.5f);

        win.ConfirmExchange(entry);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() != null && windows.FindPopup<MessageWindow>().IsOpen && Free(), 5f));
        box = windows.FindPopup<MessageWindow>();
        if (box == null) { Check(false, "the box asks again"); Finish(); yield break; }
        Tap(box.confirmButton.transform);
        yield return StartCoroutine(Until(() => LastLine() == "Exchange complete." && Free(), 5f));
        Check(LastLine() == "Exchange complete." && win.pendingExchange == null, "confirmed, the exchange is sent and reported: " + LastLine());
        yield return StartCoroutine(Until(() => win.pointsLabel.text == "Your points: 90", 5f));
        Check(win.pointsLabel.text == "Your points: 90" && Free(), "the points after the exchange, and the lock is free: " + win.pointsLabel.text);

        // The function-open page of notice 501, a function notice of the
        // game's table, on its prefab, with its four award entries.
        GameObject made = (GameObject)Instantiate(BehaviourBase.LoadPrefab("Activities/functionOpenNoticeView").prefab);
        made.transform.parent = win.contentObject.transform;
        made.transform.localScale = Vector3.one;
        FunctionOpenNoticeView page = made.GetComponent<FunctionOpenNoticeView>();
        page.Setup(win, 501);
        yield return null;
        FunctionOpenItemView[] items = page.list.GetComponentsInChildren<FunctionOpenItemView>();
        Check(page.titleLabel.text == "Award tiers" && page.list.entries.Length == 4 && items.Length == 4
            && items[0].textLabel.text == "Ten wins" && items[0].ownerWindow == win,
            "the function-open page lists the notice's four entries: " + page.titleLabel.text + ", " + items.Length);
        Destroy(made);

        // A ladder ranking row places its medal by the record's own rank.
        GameObject rowObject = (GameObject)Instantiate(BehaviourBase.LoadPrefab("Activities/ladderRankRow").prefab);
        rowObject.transform.parent = win.contentObject.transform;
        rowObject.transform.localScale = Vector3.one;
        LadderRankRow rank = rowObject.GetComponent<LadderRankRow>();
        rank.SetData(new LadderRankRecord { name = "Ann", rank = 4, vipLevel = 0, exp = 0 }, 1);
        Check(!rank.medalObject.activeSelf && !rank.medalTextureA.gameObject.activeSelf && !rank.vipBadge.gameObject.activeSelf
            && rank.nameLabel.text.EndsWith("Ann"), "rank 4 in the first place shows no medal and no badge: " + rank.nameLabel.text);
        rank.SetData(new LadderRankRecord { name = "Bo", rank = 1, vipLevel = 3 }, 7);
        Check(rank.medalObject.activeSelf && rank.medalLabel.text == "Champion" && rank.vipBadge.gameObject.activeSelf
            && rank.vipBadge.spriteName == "vip_3" && !rank.vipLabel.gameObject.activeSelf,
            "rank 1 in the seventh place shows the first medal and the badge, which alone says the VIP level");
        // Filled again for a player without a title, the row keeps nothing
        // of the last one's.
        rank.SetData(new LadderRankRecord { name = "Cy", rank = 2, titleId = 1 }, 2);
        bool titled = rank.titleSprite.gameObject.activeSelf && rank.titleLabel.text != "";
        rank.SetData(new LadderRankRecord { name = "Di", rank = 5, titleId = 0 }, 3);
        Check(titled && !rank.titleSprite.gameObject.activeSelf && rank.titleLabel.text == "",
            "a titled player's row shows his title, and filled again for one without, no badge and no title");
        Destroy(rowObject);

        Tap(win.transform.Find("Content/close").GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => windows.FindWindow<NoticeLadderHegemoneyWindow>() == null || !windows.FindWindow<NoticeLadderHegemoneyWindow>().IsOpen, 5f));
        Check(windows.FindWindow<NoticeLadderHegemoneyWindow>() == null || !windows.FindWindow<NoticeLadderHegemoneyWindow>().IsOpen, "the close button closes it");
        yield return new WaitForSeconds(0.5f);

        // The resolve window's cards: a tap picks a card and marks it, a
        // second lets it go.
        windows.OpenWindow<ResolveWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<ResolveWindow>() != null && windows.FindWindow<ResolveWindow>().IsOpen && Free(), 5f));
        ResolveWindow resolve = windows.FindWindow<ResolveWindow>();
        Check(resolve != null, "the resolve window opens");
        if (resolve == null) { Finish(); yield break; }
        CardManager cardMaker = CardManager.GetInstance();
        resolve.cardList.ownerWindow = resolve;
        resolve.cardList.SetCards(new List<Card> { cardMaker.CreateCardBySid(1), cardMaker.CreateCardBySid(2) });
        yield return null;
        RoleView second = resolve.cardList.FindItem(2);
        Check(second != null && second.selectionMark != null && !second.selectionMark.activeSelf && second.transform.localScale.x == 1f,
            "the cards show at full size, none picked");
        Check(resolve.cardList.FindItem(99999) == null, "a sample no listed card has finds nothing");
        if (second == null) { Finish(); yield break; }
        Tap(second);
        yield return StartCoroutine(Until(() => resolve.selectedCards.Count == 1 && Free(), 3f));
        Check(resolve.IsCardSelected(second.card) && second.selectionMark.activeSelf && Free(), "a tap picks the card and marks it");
        Tap(second);
        yield return StartCoroutine(Until(() => resolve.selectedCards.Count == 0 && Free(), 3f));
        Check(!resolve.IsCardSelected(second.card) && !second.selectionMark.activeSelf && Free(), "a second tap lets it go");
        // Held: the card book shows the card over the window, which the
        // book's close shows again as it was (a second pick would move the
        // guide on again).
        second.HandlePress(true);
        second.StepPress(ButtonBase.LongPressSeconds);
        yield return StartCoroutine(Until(() => windows.FindWindow<CardBookWindow>() != null && windows.FindWindow<CardBookWindow>().IsOpen && Free(), 20f));
        CardBookWindow book = windows.FindWindow<CardBookWindow>();
        Check(book != null && book.IsOpen && book.CurrentCard() == second.card && !resolve.IsOpen, "a long press shows the card in the book over the window");
        if (book != null) book.CloseWindow();
        yield return StartCoroutine(Until(() => resolve.IsOpen && Free(), 20f));
        Check(resolve.IsOpen && !resolve.IsCardSelected(second.card) && !second.selectionMark.activeSelf && Free(), "the book's close shows the window as it was");
        resolve.CloseWindow();
        yield return new WaitForSeconds(0.5f);

        // The equipment resolve window: the same pick and release.
        windows.OpenWindow<EquipResolveWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<EquipResolveWindow>() != null && windows.FindWindow<EquipResolveWindow>().IsOpen && Free(), 5f));
        EquipResolveWindow equips = windows.FindWindow<EquipResolveWindow>();
        Check(equips != null, "the equipment resolve window opens");
        if (equips == null) { Finish(); yield break; }
        equips.equipList.ownerWindow = equips;
        Equip blade = new Equip("e1", 2001, 0, 0, 0);
        equips.equipList.SetEquips(new List<Equip> { blade });
        yield return null;
        GoodsIconButton icon = equips.equipList.GetComponentInChildren<GoodsIconButton>();
        Check(icon != null && icon.gameObject.name == GameUtil.FormatNumber(1) && icon.equip != null && icon.count == 1 && !ResolveEquipList.MarkShown(icon.gameObject),
            "the equipment shows as one of it, not picked: "
            + (icon == null ? "no icon" : icon.gameObject.name + " " + (icon.equip != null) + " " + icon.count + " " + ResolveEquipList.MarkShown(icon.gameObject)));
        if (icon == null) { Finish(); yield break; }
        Check(icon.countLabel.text == "Dawn Blade" && icon.countLabel.fontSize == ResolveEquipList.CountFontSize && !icon.nameLabel.gameObject.activeSelf,
            "its count label shows the equipment's name at size 20, the name object hidden: " + icon.countLabel.text + " " + icon.countLabel.fontSize);
        Tap(icon);
        yield return StartCoroutine(Until(() => equips.selected.Count == 1 && Free(), 3f));
        Check(equips.IsSelected(blade) && ResolveEquipList.MarkShown(icon.gameObject) && Free(), "a tap picks it and marks it");
        Tap(icon);
        yield return StartCoroutine(Until(() => equips.selected.Count == 0 && Free(), 3f));
        Check(!equips.IsSelected(blade) && !ResolveEquipList.MarkShown(icon.gameObject) && Free(), "a second tap lets it go");
        equips.CloseWindow();
        yield return new WaitForSeconds(1f);
        Finish();
    }
}
