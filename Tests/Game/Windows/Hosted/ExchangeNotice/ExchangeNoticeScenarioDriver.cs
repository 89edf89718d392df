// Plays the exchange notice's page in the running game on its prefabs,
// against the loopback game server's serve mode, the way a player taps it:
// the menu's notices, the market stall's tab, whose page lists its three
// offers with their costs and its period; the first offer's exchange asks
// with its cost and product, the box's cancel sends nothing, its confirm
// sends the exchange, for which the server takes the stone; the success
// line rebuilds the list; the window's close leads back to the menu and
// leaves no ticker behind. It logs one line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class ExchangeNoticeScenarioDriver : ServedMenuDriver
{
    public const int StallNotice = 321;

    private static ExchangeNoticeItem Row(ExchangeNoticePanel panel, int i)
    {
        if (panel == null || panel.list == null || panel.list.items == null || i >= panel.list.items.Count || panel.list.items[i] == null) return null;
        return panel.list.items[i].GetComponent<ExchangeNoticeItem>();
    }

    private static string IconName(GoodsIconButton icon)
    {
        return icon == null || icon.prop == null ? "" : icon.prop.GetName();
    }

    private IEnumerator Until(Func<bool> done)
    {
        foreach (object step in UntilInPlace(done, Patience)) yield return step;
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }
        Player p = PlayerManager.GetInstance().player;

        TapPath(menu, "Content/Panels/Group1/" + MainMenuWindow.NoticesButton);
        NoticeWindow notices = null;
        yield return StartCoroutine(Until(() => Settled(notices = Windows.FindWindow<NoticeWindow>()) && notices.tabs.Count > 0));
        NoticeTabButton stall = notices == null ? null : notices.tabs.Find(t => t != null && t.GetNotice() != null && t.GetNotice().sid == StallNotice);
        Check(stall != null, "the notice window has the market stall's tab");
        if (stall == null) { Finish(); yield break; }
        stall.gameObject.SendMessage(UICamera.ClickEvent);
        ExchangeNoticePanel panel = null;
        yield return StartCoroutine(Until(() => notices.page != null && (panel = notices.page.GetComponent<ExchangeNoticePanel>()) != null
            && Row(panel, 0) != null && Row(panel, 1) != null && Free()));
        Check(panel != null && panel.periodLabel.text == "Always open" && panel.list.exchangeEntries.Count == 3,
            "the tab shows the stall's page, its three offers and no period: " + (panel == null ? "no page" : panel.periodLabel.text));
        ExchangeNoticeItem first = Row(panel, 0);
        if (first == null) { Finish(); yield break; }
        Check(first.entry.record.sid == 401 && IconName(first.costIcons[0]) == "Inheritance Stone" && first.costIcons[0].GetCount() == 1
            && !first.costIcons[1].gameObject.activeSelf && IconName(first.resultIcon) == "Radiant Stone" && !first.exchangeButton.disabled,
            "the first offer shows one inheritance stone for a radiant stone and can be taken: " + IconName(first.costIcons[0]) + " for " + IconName(first.resultIcon));

        // The box's cancel sends nothing.
        int stones = StorageManager.GetInstance().GetPropCount(71130);
        Tap(first.exchangeButton);
        MessageWindow box = null;
        yield return StartCoroutine(Until(() => (box = Windows.FindPopup<MessageWindow>()) != null && box.IsOpen && !box.IsOpenPending()));
        Check(box != null && box.messageLabel.text == "Give Inheritance Stone:1 for Radiant Stone x1?" && panel.pendingEntry == first.entry,
            "the exchange asks with its cost and product: " + (box == null ? "no box" : box.messageLabel.text));
        if (box == null) { Finish(); yield break; }
        box.ButtonClicked(MessageWindow.DismissName);
        // The box's answer comes a moment after it has gone.
        yield return StartCoroutine(Until(() => Windows.FindPopup<MessageWindow>() == null && panel.pendingEntry == null && Free()));
        Check(panel.pendingEntry == null && StorageManager.GetInstance().GetPropCount(71130) == stones, "the cancel forgets the offer and spends nothing");

        // The confirm sends it; the server takes the coins.
        Tap(first.exchangeButton);
        box = null;
        yield return StartCoroutine(Until(() => (box = Windows.FindPopup<MessageWindow>()) != null && box.IsOpen && !box.IsOpenPending()));
        if (box == null) { Check(false, "the exchange asks again"); Finish(); yield break; }
        Tap(box.confirmButton);
        yield return StartCoroutine(Until(() => StorageManager.GetInstance().GetPropCount(71130) == stones - 1 && LastLine() == "Exchanged." && Row(panel, 1) != null && Free()));
        Check(StorageManager.GetInstance().GetPropCount(71130) == stones - 1 && LastLine() == "Exchanged." && panel.pendingEntry == null,
            "the server took the stone and the line tells it: " + StorageManager.GetInstance().GetPropCount(71130) + " " + LastLine());
        Check(panel.list.exchangeEntries.Count == 3 && Row(panel, 0).entry.record.sid == 401, "the list is rebuilt with its three offers");

        Timer ticker = panel.list.ticker;
        TapPath(notices, NoticeWindow.CloseButtonPath);
        yield return StartCoroutine(Until(() => (notices.isDestroyed || !notices.IsOpen) && Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free()));
        Check(Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), "the notice window's close leads back to the menu, the lock free");
        yield return StartCoroutine(Until(() => ticker == null || !TimerManager.get_Instance().Holds(ticker)));
        Check(ticker != null && !TimerManager.get_Instance().Holds(ticker), "the list's ticker went with its page");
        Finish();
    }
}
