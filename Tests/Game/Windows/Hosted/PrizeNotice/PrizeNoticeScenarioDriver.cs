// Plays the prize notices' pages in the running game on their prefabs,
// against the loopback game server's serve mode, the way a player taps
// them: the menu's notices, the hunters' prizes tab, whose page lists the
// coins and the stones the notice update sent; the stones' take, for which
// the server grants them once and the page shows them taken; a take the
// client still believes open, which the server refuses with a line and no
// grant; the festival's tab with its text; the close back to the menu. It
// logs one line per check and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class PrizeNoticeScenarioDriver : ServedMenuDriver
{
    public const int HuntersNotice = 9101;
    public const int FestivalNotice = 9102;
    public const int Stone = 71130;

    private static PrizeOfferItem Row(ActivityNoticePanel panel, int i)
    {
        if (panel == null || panel.list == null || panel.list.items == null || i >= panel.list.items.Count || panel.list.items[i] == null) return null;
        return panel.list.items[i].GetComponent<PrizeOfferItem>();
    }

    private static string Shown(PrizeOfferItem row)
    {
        if (row == null || row.entry == null) return "none";
        return row.entry.type + ":" + row.entry.sid + "x" + row.entry.num + " " + row.nameLabel.text + " " + row.takeLabel.text
            + (row.takeButton.disabled ? " off" : " on");
    }

    private IEnumerator Until(Func<bool> done)
    {
        foreach (object step in UntilInPlace(done, WaitLimit)) yield return step;
    }

    private IEnumerator ShowTab(NoticeWindow notices, int sid, Action<ActivityNoticePanel> found)
    {
        NoticeTabButton tab = notices.tabs.Find(t => t != null && t.GetNotice() != null && t.GetNotice().sid == sid);
        Check(tab != null, "the notice window has the tab of notice " + sid);
        if (tab == null) { found(null); yield break; }
        tab.gameObject.SendMessage(UICamera.ClickEvent);
        ActivityNoticePanel panel = null;
        yield return StartCoroutine(Until(() => notices.page != null && (panel = notices.page.GetComponent<ActivityNoticePanel>()) != null
            && panel.notice != null && panel.notice.sid == sid && Row(panel, 0) != null && Free()));
        found(panel);
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }
        // The notice update of the refresh after the login, which a run
        // whose role is still in the tutorial does not reach by itself.
        bool updated = false;
        PortRegistry.get_Instance().GetPort<NoticeUpdatePort>().Access(delegate { updated = true; });
        yield return StartCoroutine(Until(() => updated));
        Check(NoticeManager.GetInstance().FindNotice(HuntersNotice) != null && NoticeManager.GetInstance().FindNotice(FestivalNotice) != null,
            "the notice update brings both prize notices to a role of level 30");

        TapPath(menu, "Content/Panels/Group1/" + MainMenuWindow.NoticesButton);
        NoticeWindow notices = null;
        yield return StartCoroutine(Until(() => Settled(notices = Windows.FindWindow<NoticeWindow>()) && notices.tabs.Count > 0));
        List<string> captions = new List<string>();
        foreach (NoticeTabButton t in notices.tabs)
            if (t != null && t.GetNotice() != null && (t.GetNotice().sid == HuntersNotice || t.GetNotice().sid == FestivalNotice)) captions.Add(t.textLabel.text);
        Check(string.Join(" ", captions.ToArray()) == "Prizes Festival", "both prize notices have their tabs: " + string.Join(" ", captions.ToArray()));

        ActivityNoticePanel panel = null;
        yield return StartCoroutine(ShowTab(notices, HuntersNotice, p => panel = p));
        if (panel == null) { Finish(); yield break; }
        Check(panel.list.offerEntries.Count == 2 && Shown(Row(panel, 0)).StartsWith("1:0x5000 ") && Shown(Row(panel, 0)).EndsWith(" Take on")
            && Shown(Row(panel, 1)) == "3:71130x2 Inheritance Stone Take on",
            "the hunters' page lists the coins and the two stones, both to take: " + Shown(Row(panel, 0)) + " | " + Shown(Row(panel, 1)));

        // The stones' take: the server grants them, the line tells it and
        // the row shows them taken; the coins stay to take.
        int stones = StorageManager.GetInstance().GetPropCount(Stone);
        Tap(Row(panel, 1).takeButton);
        yield return StartCoroutine(Until(() => StorageManager.GetInstance().GetPropCount(Stone) == stones + 2 && Lines().Contains("Claimed.")
            && Shown(Row(panel, 1)).EndsWith(" Taken off") && Free()));
        Check(StorageManager.GetInstance().GetPropCount(Stone) == stones + 2 && Lines().Contains("Claimed."),
            "the server granted the two stones and the line tells it: " + (StorageManager.GetInstance().GetPropCount(Stone) - stones));
        Check(Shown(Row(panel, 1)).EndsWith(" Taken off") && Shown(Row(panel, 0)).EndsWith(" Take on"),
            "the stones show taken, the coins still to take: " + Shown(Row(panel, 0)) + " | " + Shown(Row(panel, 1)));

        // A client that still holds the stones open: the server, which keeps
        // the role's takes, refuses, and nothing is granted.
        PrizeOfferItem stale = Row(panel, 1);
        ((PrizeEntry)stale.entry).taken = false;
        stale.Take();
        yield return StartCoroutine(Until(() => Lines().Contains("The prize could not be taken.") && Free()));
        Check(Lines().Contains("The prize could not be taken.") && StorageManager.GetInstance().GetPropCount(Stone) == stones + 2 && Free(),
            "a second take is refused with a line, grants nothing and frees the screen");

        yield return StartCoroutine(ShowTab(notices, FestivalNotice, p => panel = p));
        if (panel == null) { Finish(); yield break; }
        PrizeActivityItem festival = Row(panel, 0) as PrizeActivityItem;
        Check(festival != null && panel.list.offerEntries.Count == 1 && Shown(festival).StartsWith("2:0x50 ") && Shown(festival).EndsWith(" Take on")
            && festival.textLabel.text == "Prizes of the harvest festival",
            "the festival's page shows its gems with the notice's text: " + Shown(festival) + " " + (festival == null ? "" : festival.textLabel.text));

        Timer ticker = panel.list.ticker;
        TapPath(notices, NoticeWindow.CloseButtonPath);
        yield return StartCoroutine(Until(() => (notices.isDestroyed || !notices.IsOpen) && Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free()));
        Check(Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), "the notice window's close leads back to the menu, the lock free");
        yield return StartCoroutine(Until(() => ticker == null || !TimerManager.get_Instance().Holds(ticker)));
        Check(ticker != null && !TimerManager.get_Instance().Holds(ticker), "the list's ticker went with its page");
        Finish();
    }
}
