// Plays the Happy Sunday window of the timed-offers notice in the running
// game on its prefab, against the loopback game server: the notice opened
// as the activity list's row opens it, the Sunday draw's counters and next
// card from the draw's state, its goods asked for and shown one
// row each with the points they need, their stock and what the player may
// still buy, a buy through the count dialog that reloads the rows from the
// server's new counts, a goods bought up to its limit or short of its
// points shut, and a reply without its data that changes nothing; then the
// same notice on the notice window's page, with its gems, countdown and
// rows, whose timers stop with the page. It logs one line per check and a
// summary.
using System;
using System.Collections;
using NuvraEngine;

public class HappySundayOffersScenarioDriver : ActivityPageDriver
{
    public const int OffersNoticeId = 315;
    public const long SnapshotClockMs = 1700000000000L;

    private static ActivityGoodsItem Row(HappySundayWindow w, string id)
    {
        Transform t = w.grid.transform.Find(id);
        return t == null ? null : t.GetComponent<ActivityGoodsItem>();
    }

    private static int Rows(HappySundayWindow w)
    {
        int n = 0;
        foreach (ActivityGoodsItem r in w.grid.GetComponentsInChildren<ActivityGoodsItem>()) n++;
        return n;
    }

    // The draw's award items, past the grid's template.
    private static int DrawAwards(HappySundayWindow w)
    {
        int n = 0;
        foreach (Transform c in w.awardGrid.transform) if (c.gameObject != w.awardItemPrefab) n++;
        return n;
    }

    private static PrizeItem DrawAward(HappySundayWindow w)
    {
        foreach (Transform c in w.awardGrid.transform) if (c.gameObject != w.awardItemPrefab) return c.GetComponent<PrizeItem>();
        return null;
    }

    private static CountdownNoticePanel CountdownPage(WindowManager windows)
    {
        NoticeWindow w = windows.FindWindow<NoticeWindow>();
        return w == null || !w.IsOpen || w.page == null ? null : w.page.GetComponent<CountdownNoticePanel>();
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();
        PlayerManager.GetInstance().player.currency2 = 600;
        // Past the tutorial, whose steps the count dialog would report.
        GuideManager.GetInstance().stepIndex = int.MaxValue;

        // This login brings no player data: the clock is the one the local
        // server's snapshot gives, a moment inside the notice's weekly window.
        GameUtil.SetServerTime(SnapshotClockMs, TimeKit.RealtimeSinceStartup, 0);

        Notice offers = NoticeManager.GetInstance().FindNotice(OffersNoticeId);
        Check(offers != null && offers.GetNoticeType() == HappySundayWindow.TimedKind, "the game's offers notice is of kind 30");
        if (offers == null) { Finish(); yield break; }
        // Its first use is the notice list's open test, as in the game, so
        // the window it keeps is its row's weekly one.
        Check(offers.IsOpen() && offers.IsInActivityTime() && offers.GetActivityTime() != null,
            "the offers are open and in their weekly window");
        Check(NoticeBannerItem.OpenWindowOf(offers, null) == "HappySundayWindow", "the activity list's row opens the Happy Sunday window for it");
        yield return StartCoroutine(Until(() => windows.FindWindow<HappySundayWindow>() != null && windows.FindWindow<HappySundayWindow>().IsOpen, 5f));
        HappySundayWindow sunday = windows.FindWindow<HappySundayWindow>();
        Check(sunday != null && sunday.kind == HappySundayWindow.TimedKind, "the Happy Sunday window shows the offers");
        if (sunday == null) { Finish(); yield break; }
        Check(sunday.background.height == HappySundayWindow.TimedHeight && sunday.layoutObjects[0].activeSelf
            && !sunday.layoutObjects[1].activeSelf && sunday.layoutObjects[2].activeSelf && sunday.balanceLabel.text == "600",
            "laid out for kind 30 with the gem balance: " + sunday.balanceLabel.text);

        ResourcesManager resources = ResourcesManager.get_Instance();
        yield return StartCoroutine(Until(() => resources.GetBundleEntry(HappySundayWindow.TimedBundle) != null, 5f));
        Check(resources.GetBundleEntry(HappySundayWindow.SharedFirstBundle) != null && resources.GetBundleEntry(HappySundayWindow.SharedSecondBundle) != null
            && resources.GetBundleEntry(HappySundayWindow.TimedBundle) != null && resources.GetBundleEntry(HappySundayWindow.WeekdayBundle) == null,
            "the window asked for the two shared bundles and the kind-30 one, not the kind-19 one");

        // The server has one chest of two bought already.
        yield return StartCoroutine(Until(() => Rows(sunday) == 2 && Free(), 10f));
        ActivityGoodsItem chest = Row(sunday, "3001"), crown = Row(sunday, "3002");
        Check(Rows(sunday) == 2 && chest != null && crown != null, "one row per goods of the notice: " + Rows(sunday));
        if (chest == null || crown == null) { Finish(); yield break; }
        Check(sunday.timedData != null && chest.ownerWindow == (IGoodsOfferHost)sunday && chest.goods != null && chest.goods.sid == 3001,
            "each row keeps the window and its goods, and the window the notice's shop");
        GoodsIconButton chestIcon = chest.iconRoot.transform.childCount == 0 ? null : chest.iconRoot.transform.GetChild(0).GetComponent<GoodsIconButton>();
        int points = sunday.timedData == null ? -1 : sunday.timedData.value;
        Check(points == 0 && chest.priceLabel.text == "60" && chest.limitLabel.text == "1/2" && chest.stockLabel.text == "10" && chest.progressLabel.text == "0/0"
            && chestIcon != null && chestIcon.prop != null && chestIcon.prop.sid == 71150 && !chest.buyButton.disabled,
            "the chest: its icon, 60 gems, a stock of 10, one of two left, no points needed, on: " + chest.limitLabel.text + " " + chest.stockLabel.text + " " + points);
        Check(crown.titleLabel.text == "At 5 points" && crown.progressLabel.text == "0/5" && crown.neededLabel.text == "5" && crown.buyButton.disabled,
            "the crown needs five points the player lacks and is off: " + crown.progressLabel.text + " " + crown.neededLabel.text);
        Check(chest.transform.localPosition.y > crown.transform.localPosition.y, "the rows stand one under the other");

        // The Sunday draw as the state gave it: none of the week's one draw
        // made, the Sorceress next, one award item made from the template.
        PrizeItem next = DrawAward(sunday);
        Check(sunday.layoutObjects[3].activeSelf && sunday.drawsMadeLabel.text == "Draws this week: 0" && sunday.drawsAllowedLabel.text == "Draws each week: 1"
            && DrawAwards(sunday) == 1 && next != null && next.prize.type == PrizeSample.TypeCard && next.prize.sid == 104 && !sunday.targetSlot.activeSelf,
            "the draw's counters and its next card: " + sunday.drawsMadeLabel.text + " / " + sunday.drawsAllowedLabel.text + ", " + DrawAwards(sunday) + " awards");

        // A buy: the count dialog, whose close buys nothing; its buy sends the
        // count, and the row asks its window to reload, which fills the same
        // rows from the server's new counts.
        Tap(chest.buyButton);
        BuyWindow box = null;
        yield return StartCoroutine(Until(() => Shown(box = windows.FindPopup<BuyWindow>()) && Free(), 10f));
        Check(box != null && box.maxCount == 1, "the buy asks the count, at most the one the limit leaves: " + (box == null ? "no dialog" : box.maxCount.ToString()));
        if (box == null) { Finish(); yield break; }
        box.ButtonClicked(BuyWindow.CloseName);
        yield return StartCoroutine(Until(() => windows.FindPopup<BuyWindow>() == null && Free(), 10f));
        Tap(chest.buyButton);
        yield return StartCoroutine(Until(() => Shown(box = windows.FindPopup<BuyWindow>()) && Free(), 10f));
        if (box == null) { Check(false, "the buy asks again"); Finish(); yield break; }
        box.ButtonClicked(BuyWindow.BuyName);
        yield return StartCoroutine(Until(() => chest.limitLabel.text == "0/2" && Free(), 10f));
        Check(chest.limitLabel.text == "0/2" && chest.buyButton.disabled, "the chest bought up to its limit is shut: " + chest.limitLabel.text);
        Check(Rows(sunday) == 2 && Row(sunday, "3001") == chest, "the reload refills the rows it made");
        Check(LastLine() == "Bought Breakthrough Stone.", "the buy's line: " + LastLine());

        // A tap on a shut row sends nothing.
        Tap(crown.buyButton);
        yield return null;
        Check(Free() && windows.FindPopup<BuyWindow>() == null, "a tap on a shut row sends nothing and the lock is free");

        // A row left over from a longer list (a copy of the crown's) is
        // hidden by the next reply, and no row is made past the two goods.
        GameObject stray = (GameObject)NuvraEngine.Object.Instantiate(crown.gameObject);
        stray.name = "stray";
        stray.transform.parent = sunday.grid.transform;
        stray.SetActive(true);
        int replies = sunday.dataReplies, children = sunday.grid.transform.childCount;
        sunday.Reload();
        yield return StartCoroutine(Until(() => sunday.dataReplies > replies && Free(), 10f));
        Check(!stray.activeSelf && Rows(sunday) == 2 && Row(sunday, "3001") == chest && Row(sunday, "3002") == crown
            && chest.goods.sid == 3001 && crown.goods.sid == 3002 && sunday.grid.transform.childCount == children,
            "a row past the goods is hidden on the next reply and no row is made: " + Rows(sunday) + " shown, stray " + stray.activeSelf);
        Check(DrawAwards(sunday) == 1 && DrawAward(sunday) == next, "the award grid's item is filled again, none made");

        // A reply without its notice data changes nothing the rows show.
        int before = sunday.timedEntries.Count, answered = sunday.dataReplies;
        sunday.Reload();
        yield return StartCoroutine(Until(() => sunday.dataReplies > answered && Free(), 10f));
        Check(Rows(sunday) == 2 && sunday.timedEntries.Count == before && chest.limitLabel.text == "0/2" && chest.buyButton.disabled && Free(),
            "a reply without its data keeps the rows as they were");

        // The notice window's tab of the same notice: its own page asks the
        // data and shows the gems, the countdown and a row per goods, made
        // from the page's row and owned by the page; both timers go with it.
        sunday.CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindWindow<HappySundayWindow>() == null || !windows.FindWindow<HappySundayWindow>().IsOpen, 5f));
        windows.OpenWindowWithCallback<NoticeWindow>(delegate(NoticeWindow w) { w.ShowNotice(offers); });
        CountdownNoticePanel page = null;
        yield return StartCoroutine(Until(() => (page = CountdownPage(windows)) != null && page.list.items != null && page.list.items.Count == 2
            && page.list.items[1] != null && Free(), 10f));
        Check(page != null && windows.FindWindow<HappySundayWindow>() == null || !windows.FindWindow<HappySundayWindow>().IsOpen,
            "the notice window shows the offers on its page, not in the Happy Sunday window");
        if (page == null || page.list.items == null || page.list.items.Count < 2) { Check(false, "the page's rows"); Finish(); yield break; }
        ActivityGoodsItem first = page.list.items[0].GetComponent<ActivityGoodsItem>(), second = page.list.items[1].GetComponent<ActivityGoodsItem>();
        Check(first.goods.sid == 3001 && first.limitLabel.text == "0/2" && first.buyButton.disabled && first.ownerWindow == (IGoodsOfferHost)page
            && second.goods.sid == 3002 && second.titleLabel.text == "At 5 points" && second.buyButton.disabled,
            "the page's rows: the chest bought up, the crown short of points: " + first.limitLabel.text + " " + second.titleLabel.text);
        Check(page.balanceLabel.text == PlayerManager.GetInstance().player.currency2.ToString() && page.countdownLabel.text != ""
            && page.timer != null && page.list.ticker != null, "the page's gems, its countdown \"" + page.countdownLabel.text + "\" and its timers");
        Timer countdown = page.timer, ticker = page.list.ticker;
        // The page goes as another tab's page replaces it (the menu under the
        // notices would ask the server for what this scenario does not serve).
        NuvraEngine.Object.Destroy(page.gameObject);
        yield return StartCoroutine(Until(() => page == null, 10f));
        Check(!TimerManager.get_Instance().Holds(countdown) && !TimerManager.get_Instance().Holds(ticker), "no timer outlives the page");
        Finish();
    }
}
