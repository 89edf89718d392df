// Plays the VIP exchange's shop in the running game on its prefabs, against
// the loopback game server's serve mode, the way a player taps it: the
// menu's VIP, the VIP window's exchange, whose shop lists the table's three
// entries and the gems held; the second entry asks with its price and
// amount, the box's cancel sends nothing, its confirm sends entry 2, and
// the shop shows the gems the reply left, the gold arriving with them; the
// shop's close shows the VIP window again, a second opening lists each
// entry once, and the VIP window's close leads back to the menu. It logs
// one line per check and a summary. Then the notices' VIP prizes tab: the
// exchange's prizes, the offer's end and their claim, once.
using System;
using System.Collections;
using NuvraEngine;

public class VipExchangeScenarioDriver : ServedMenuDriver
{
    private IEnumerator Until(Func<bool> done)
    {
        foreach (object step in UntilInPlace(done, Patience)) yield return step;
    }

    private static int Entries(VipExchangeShopWindow w)
    {
        int n = 0;
        foreach (ExchangeEntryItem i in w.entryGrid.GetComponentsInChildren<ExchangeEntryItem>()) if (i.gameObject.activeSelf) n++;
        return n;
    }

    private IEnumerator Box(Action<MessageWindow> found)
    {
        MessageWindow box = null;
        yield return StartCoroutine(Until(() => (box = Windows.FindPopup<MessageWindow>()) != null && box.IsOpen && !box.IsOpenPending()));
        found(box);
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }
        Player p = PlayerManager.GetInstance().player;
        Check(p.vipLevel >= 1 && p.currency2 == 500, "the role is past VIP 1 with 500 gems: VIP " + p.vipLevel + ", " + p.currency2);

        TapPath(menu, "Content/Header/" + MainMenuWindow.VipButton);
        VipWindow vip = null;
        yield return StartCoroutine(Until(() => Settled(vip = Windows.FindWindow<VipWindow>())));
        if (!Settled(vip)) { Check(false, "the menu's VIP opened the VIP window"); Finish(); yield break; }
        TapPath(vip, "Content/" + VipWindow.ExchangeName);
        VipExchangeShopWindow shop = null;
        yield return StartCoroutine(Until(() => Settled(shop = Windows.FindWindow<VipExchangeShopWindow>()) && Entries(shop) == 3));
        Check(Settled(shop) && Entries(shop) == 3 && shop.balanceLabel.text == "500",
            "the VIP window's exchange opens the shop with the table's three entries and the 500 gems: " + (shop == null ? "no window" : Entries(shop) + " " + shop.balanceLabel.text));
        if (!Settled(shop)) { Finish(); yield break; }
        Transform second = FindEntry(shop, "2");
        Check(second != null && second.Find("Name").GetComponent<UITextLabel>().text == "A chest of gold: 12000 gold"
            && second.Find("Price").GetComponent<UITextLabel>().text == "100", "the second entry shows its name, its 12000 gold and its price of 100 gems");
        if (second == null) { Finish(); yield break; }

        Tap(second.gameObject);
        MessageWindow box = null;
        yield return StartCoroutine(Box(b => box = b));
        Check(box != null && box.messageLabel.text == "Give 100 gems for 12000 gold?" && shop.selectedEntryId == 2,
            "the entry asks with its price and amount: " + (box == null ? "no box" : box.messageLabel.text));
        if (box == null) { Finish(); yield break; }
        box.ButtonClicked(MessageWindow.DismissName);
        yield return StartCoroutine(Until(() => Windows.FindPopup<MessageWindow>() == null && Free()));
        Check(p.currency2 == 500 && shop.balanceLabel.text == "500", "the cancel sends nothing");

        int gold = p.currency1;
        Tap(second.gameObject);
        box = null;
        yield return StartCoroutine(Box(b => box = b));
        if (box == null) { Check(false, "the entry asks again"); Finish(); yield break; }
        Tap(box.confirmButton);
        yield return StartCoroutine(Until(() => shop.balanceLabel.text == "400" && p.currency1 == gold + 12000 && Free()));
        Check(shop.balanceLabel.text == "400" && p.currency2 == 400 && p.currency1 == gold + 12000,
            "the server changed entry 2's 100 gems for 12000 gold and the shop shows the gems left: " + shop.balanceLabel.text + " " + p.currency1);

        TapPath(shop, "Content/close");
        yield return StartCoroutine(Until(() => (shop.isDestroyed || !shop.IsOpen) && Settled(vip)));
        Check(Settled(vip), "the shop's close shows the VIP window again");
        if (!Settled(vip)) { Finish(); yield break; }
        // Shown again, the shop lists each entry once.
        TapPath(vip, "Content/" + VipWindow.ExchangeName);
        yield return StartCoroutine(Until(() => Settled(shop = Windows.FindWindow<VipExchangeShopWindow>()) && Entries(shop) >= 3));
        Check(Settled(shop) && Entries(shop) == 3 && shop.balanceLabel.text == "400",
            "the shop opened again lists its three entries once and the 400 gems: " + (shop == null ? "no window" : Entries(shop).ToString()));
        if (!Settled(shop)) { Finish(); yield break; }
        TapPath(shop, "Content/close");
        yield return StartCoroutine(Until(() => (shop.isDestroyed || !shop.IsOpen) && Settled(vip)));
        TapPath(vip, "Content/" + VipWindow.CloseName);
        yield return StartCoroutine(Until(() => Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free()));
        Check(Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), "the VIP window's close leads back to the menu, the lock free");

        // The VIP exchange notice's page: the table's five prizes with the
        // arrow to those past the view, the offer's end and the claim, once.
        TapPath(Windows.mainMenuWindow, "Content/Panels/Group1/" + MainMenuWindow.NoticesButton);
        NoticeWindow notices = null;
        yield return StartCoroutine(Until(() => Settled(notices = Windows.FindWindow<NoticeWindow>()) && notices.tabs.Count > 0));
        NoticeTabButton tab = notices == null ? null : notices.tabs.Find(t => t != null && t.GetNotice() != null && t.GetNotice().sid == PrizesNotice);
        Check(tab != null, "the notice window has the VIP prizes' tab");
        if (tab == null) { Finish(); yield break; }
        int count;
        Check(tab.MarkOf(out count) == NoticeTabButton.Mark.Shown, "the exchange's reply told the prizes claimable: the tab is marked");
        Tap(tab);
        VipExchangeNoticePanel panel = null;
        yield return StartCoroutine(Until(() => notices.page != null && (panel = notices.page.GetComponent<VipExchangeNoticePanel>()) != null
            && panel.stateReplies == 1 && Free()));
        if (panel == null) { Check(false, "the tab shows the VIP prizes' page"); Finish(); yield break; }
        int icons = panel.prizeGrid.GetComponentsInChildren<GoodsIconButton>().Length;
        // Four fit the row's view: at its start only the forward arrow hints at the fifth.
        yield return StartCoroutine(Until(() => panel.rightArrow.activeSelf));
        Check(icons == 5 && panel.rightArrow.activeSelf && !panel.leftArrow.activeSelf,
            "the page shows the five prizes and, at the row's start, the forward arrow alone: " + icons);
        Check(panel.dateLabel.text == "Offer ends 28/2/2027" && !panel.claimButton.IsDisabled(),
            "the state's reply gives the end date and a claim to take: " + panel.dateLabel.text);
        int gems = p.currency2;
        Tap(panel.claimButton);
        yield return StartCoroutine(Until(() => panel.claimButton.IsDisabled() && p.currency2 == gems + 50 && Free()));
        Check(panel.claimButton.IsDisabled() && p.currency2 == gems + 50 && tab.MarkOf(out count) == NoticeTabButton.Mark.Hidden,
            "the claim pays the prizes (50 gems among them) once, the button and the mark then off: " + p.currency2);
        Check(BackGroundWindow.background == "bg_common" && !BackGroundWindow.hidden, "the notices stand on the shared picture");

        // The arrows beside the heading: back one tab, then on one tab.
        int at = notices.tabs.IndexOf(tab);
        TapPath(notices, "Content/Heading/previous");
        yield return StartCoroutine(Until(() => notices.selectedTab == notices.tabs[Math.Max(at - 1, 0)] && Free()));
        Check(notices.selectedTab == notices.tabs[Math.Max(at - 1, 0)] && !tab.IsSelected(), "the left arrow selects the tab before the prizes'");
        TapPath(notices, "Content/Heading/next");
        yield return StartCoroutine(Until(() => notices.selectedTab == tab && notices.page != null
            && notices.page.GetComponent<VipExchangeNoticePanel>() != null && Free()));
        Check(notices.selectedTab == tab && tab.IsSelected(), "the right arrow comes back to the prizes' tab and page");

        TapPath(notices, NoticeWindow.CloseButtonPath);
        yield return StartCoroutine(Until(() => Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free()));
        Check(Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), "the notice window's close leads back to the menu");
        Finish();
    }

    public const int PrizesNotice = 341;

    private static Transform FindEntry(VipExchangeShopWindow w, string id)
    {
        foreach (ExchangeEntryItem i in w.entryGrid.GetComponentsInChildren<ExchangeEntryItem>())
            if (i.button != null && i.button.gameObject.name == id) return i.button.transform;
        return null;
    }
}
