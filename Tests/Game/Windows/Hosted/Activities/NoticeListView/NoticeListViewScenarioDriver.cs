// Plays the notice window's list in the running game on its prefabs,
// against the loopback game server: the window opened on tab 2 without a
// number, as the main menu's notices button opens it, lists the secondary
// notices by name; a tap on an item without a window of its own opens its
// detail and closes the other one's; the detail's entry of the growth fund
// notice shows its page, which asks for the fund's options. On the first
// tab the weekly market's row opens its exchange window, and the countdown
// event's its countdown window, each over the notices, whose close comes back. It logs one line per check and
// a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class NoticeListViewScenarioDriver : ActivityPageDriver
{
    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();
        PlayerManager.GetInstance().player.level = 10;
        // A server clock past the switches' start, so the growth fund
        // notices are open.
        GameUtil.SetServerTime(1800000000L * 1000, TimeKit.RealtimeSinceStartup, 0);

        // A new member's guide has not come to the growth fund yet: the
        // strip has no tab for it. Past the guide it has.
        GuideManager guide = GuideManager.GetInstance();
        Check(guide.IsBeforeStep(50001000), "the new member's guide is before the growth fund's step");
        windows.OpenWindowHidePrevious<NoticeWindow>();
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<NoticeWindow>()) && windows.FindWindow<NoticeWindow>().page != null && Free(), 5f));
        NoticeWindow early = windows.FindWindow<NoticeWindow>();
        Check(early != null && early.tabs.Count > 0 && !early.tabsById.ContainsKey(999999999) && early.tabs[0].GetKind() == 10001,
            "before the guide's growth fund step the strip has no growth fund tab");
        if (early != null) early.CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindWindow<NoticeWindow>() == null && Free(), 5f));
        guide.stepIndex = int.MaxValue;

        // Over the login window, which stays beneath: the close goes back
        // there, not to a main menu waiting for start-up data this run never
        // loads.
        windows.OpenWindowHidePreviousWithCallback<NoticeWindow>(delegate(NoticeWindow w) { w.tab = 2; });
        yield return StartCoroutine(Until(() => windows.FindWindow<NoticeWindow>() != null && windows.FindWindow<NoticeWindow>().IsOpen
            && windows.FindWindow<NoticeWindow>().page != null && Free(), 5f));
        NoticeWindow host = windows.FindWindow<NoticeWindow>();
        NoticeListView view = host == null || host.page == null ? null : host.page.GetComponent<NoticeListView>();
        Check(view != null, "the notice window opened without a number shows the notice list: "
            + (host == null ? "no window" : host.page == null ? "no page" : host.page.name));
        if (view == null) { Finish(); yield break; }

        // The list is the announcements' page: their tab comes first and is
        // the one chosen, the growth fund's tab after it. The fund's tab
        // shows its page; the announcements' tab the list again, made anew.
        NoticeTabButton news = host.tabs.Count > 1 ? host.tabs[0] : null;
        NoticeTabButton growth = host.tabs.Count > 1 ? host.tabs[1] : null;
        Check(news != null && news.GetKind() == 10001 && news.GetValue() == 9999998 && news.textLabel.text == "News"
            && news.IsSelected() && host.selectedTab == news && host.selectedId == 9999998,
            "the first tab is the announcements', chosen: " + (news == null ? "none" : news.GetKind() + " " + news.textLabel.text + " " + host.selectedId));
        Check(growth != null && growth.GetKind() == 10000 && growth.GetValue() == 999999999 && !growth.IsSelected(),
            "the growth fund's tab comes second, not chosen");
        if (news == null || growth == null) { Finish(); yield break; }
        GameObject listPage = host.page;
        Tap(growth);
        yield return StartCoroutine(Until(() => host.page != null && host.page != listPage && host.selectedId == 999999999 && Free(), 5f));
        Check(host.page != null && host.page.GetComponent<NoticeListView>() == null && growth.IsSelected() && !news.IsSelected() && Free(),
            "the growth fund's tab shows its own page in the list's place");
        Tap(news);
        yield return StartCoroutine(Until(() => host.page != null && host.page.GetComponent<NoticeListView>() != null && Free(), 5f));
        view = host.page == null ? null : host.page.GetComponent<NoticeListView>();
        Check(view != null && news.IsSelected() && !growth.IsSelected() && host.selectedId == 9999998 && Free(),
            "the announcements' tab shows the list again");
        if (view == null) { Finish(); yield break; }

        // Notices changed under the window (as a reloaded table does): the
        // tabs go at once and come back on the next frame, the choice reset
        // to the announcements, whose list is made anew.
        int tabCount = host.tabs.Count;
        GameObject before = host.page;
        Tap(growth);
        yield return StartCoroutine(Until(() => host.page != before && host.selectedId == 999999999 && Free(), 5f));
        host.RebuildNextFrame(true, 0);
        Check(host.tabs.Count == 0 && host.rebuildTimer != null, "the rebuild takes the tabs away at once");
        yield return StartCoroutine(Until(() => host.tabs.Count == tabCount && host.rebuildTimer == null && host.page != null
            && host.page.GetComponent<NoticeListView>() != null && Free(), 5f));
        Check(host.tabs.Count == tabCount && host.selectedId == 9999998 && host.selectedTab == host.tabs[0] && host.tabs[0].IsSelected()
            && host.page.GetComponent<NoticeListView>() != null, "the next frame builds them again with the announcements chosen");
        view = host.page == null ? null : host.page.GetComponent<NoticeListView>();
        if (view == null) { Finish(); yield break; }
        List<Notice> expected = NoticeManager.GetInstance().GetSecondaryNotices();
        yield return StartCoroutine(Until(() => view.list.items != null && view.list.items.Count == expected.Count, 3f));
        Check(expected.Count >= 2 && view.notices.Count == expected.Count && view.list.items.Count == expected.Count,
            "it lists tab 2's notices, one item each: " + expected.Count + " " + view.notices.Count + " " + (view.list.items == null ? -1 : view.list.items.Count));
        NoticeBannerItem fund = NoticeItem(view, 311);
        NoticeBannerItem other = null;
        foreach (GameObject o in view.list.items)
            if (o != null && o.GetComponent<NoticeBannerItem>() != fund) other = o.GetComponent<NoticeBannerItem>();
        Check(fund != null && fund.nameLabel.text == "Growth fund" && !fund.IsDetailShown, "the growth fund notice is listed by name, its detail closed");
        if (fund == null || other == null) { Finish(); yield break; }

        Tap(other);
        yield return StartCoroutine(Until(() => other.IsDetailShown && Free(), 3f));
        Check(other.IsDetailShown && !fund.IsDetailShown && Free(), "a tap opens an item's detail and frees the lock");
        Tap(fund);
        yield return StartCoroutine(Until(() => fund.IsDetailShown && Free(), 3f));
        Check(fund.IsDetailShown && !other.IsDetailShown && view.list.visits > 0, "the next tap closes the other's detail");

        Tap(fund.enterButton);
        yield return StartCoroutine(Until(() => host.page != null && host.page.GetComponent<GrowthFundView>() != null
            && GrowthFundRecord.Of(311).options.Length == 1 && Free(), 8f));
        GrowthFundView page = host.page == null ? null : host.page.GetComponent<GrowthFundView>();
        Check(page != null && GrowthFundRecord.Of(311).options.Length == 1 && Free(), "the entry shows the growth fund's page, which asks for its options");
        host.CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindWindow<NoticeWindow>() == null && Shown(windows.FindWindow<GameLoginWindow>()) && Free(), 5f));

        // The first tab lists the timed notices; the weekly market's row
        // opens its exchange window on the notice, which asks for its state.
        yield return StartCoroutine(EnterFirstTabNotice(102, "Weekly market"));
        if (entered == null) { Finish(); yield break; }
        NoticeBannerItem market = entered;
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<NoticeActivityExchangeWindow>()) && Free(), 5f));
        NoticeActivityExchangeWindow exchange = windows.FindWindow<NoticeActivityExchangeWindow>();
        yield return StartCoroutine(Until(() => exchange != null && exchange.stateRequests == 1, 5f));
        Check(exchange != null && exchange.notice == market.notice && exchange.stateRequests == 1 && market.openedWindow == "NoticeActivityExchangeWindow",
            "the market's row opens its exchange window, which asks for its state");
        if (exchange == null) { Finish(); yield break; }
        // The notices stay under the exchange window: its close shows them
        // again, with the row whose badge it reads.
        exchange.CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindWindow<NoticeActivityExchangeWindow>() == null
            && Shown(windows.FindWindow<NoticeWindow>()) && Free(), 5f));
        Check(windows.FindWindow<NoticeActivityExchangeWindow>() == null && Shown(windows.FindWindow<NoticeWindow>()),
            "the exchange window's close leads back to the notice window");
        windows.FindWindow<NoticeWindow>().CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindWindow<NoticeWindow>() == null && Free(), 5f));

        // The countdown event's row opens the countdown window over the
        // notice window, running toward the end; its close comes back.
        yield return StartCoroutine(EnterFirstTabNotice(104, "Countdown event"));
        if (entered == null) { Finish(); yield break; }
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<NoticeVipCountdownWindow>()) && Free(), 5f));
        NoticeVipCountdownWindow timed = windows.FindWindow<NoticeVipCountdownWindow>();
        yield return StartCoroutine(Until(() => timed != null && timed.countdownLabel.text != "", 3f));
        Check(Shown(timed) && timed.countdownLabel.text.StartsWith("Ends in") && !timed.actionButton.disabled && timed.timer != null,
            "its row opens the countdown window, counting down to the end with its action open: "
            + (timed == null ? "none" : timed.countdownLabel.text));
        if (timed == null) { Finish(); yield break; }
        Tap(timed.transform.Find("Content/close"));
        yield return StartCoroutine(Until(() => windows.FindWindow<NoticeVipCountdownWindow>() == null
            && Shown(windows.FindWindow<NoticeWindow>()) && Free(), 5f));
        Check(windows.FindWindow<NoticeVipCountdownWindow>() == null && Shown(windows.FindWindow<NoticeWindow>()) && Free(),
            "the countdown window's close leads back to the notice window");
        windows.FindWindow<NoticeWindow>().CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindWindow<NoticeWindow>() == null && Free(), 5f));
        Finish();
    }

    private NoticeWindow enteredHost;
    private NoticeBannerItem entered;

    // Opens the notice window on its first tab, finds the notice's item by
    // its name and taps it.
    private IEnumerator EnterFirstTabNotice(int sid, string name)
    {
        WindowManager windows = WindowManager.get_Instance();
        windows.OpenWindowHidePrevious<NoticeWindow>();
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<NoticeWindow>())
            && windows.FindWindow<NoticeWindow>().page != null && Free(), 5f));
        enteredHost = windows.FindWindow<NoticeWindow>();
        NoticeListView view = enteredHost == null || enteredHost.page == null ? null : enteredHost.page.GetComponent<NoticeListView>();
        yield return StartCoroutine(Until(() => NoticeItem(view, sid) != null, 3f));
        entered = NoticeItem(view, sid);
        Check(entered != null && entered.nameLabel.text == name, "the first tab lists the " + name.ToLowerInvariant());
        if (entered == null) yield break;
        Tap(entered);
    }
}
