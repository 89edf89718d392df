// Plays the alchemy page of the activity notice window in the running game
// on its own prefabs, against the loopback game server: the page opened as
// the notice window's content, its prices and gold drawn, one use through
// the tip window, the do-not-ask box for one use only, a use sent without
// asking, a ten-use tip cancelled and confirmed, the results window and the
// uses counted when it closes, and a use the player cannot pay. It logs one
// line per check and a summary.
// The first use is played by the run's timeline as a player plays it: it
// registers a member on the channel's login screen (so that screen leaves
// the game's window), then taps the once button and the tip's confirm when
// the driver raises their marks.
using System;
using System.Collections;
using System.Runtime.InteropServices;
using NuvraEngine;

public class AlchemyScenarioDriver : ActivityPageDriver
{
    // The game's step once the channel has signed a member in, and those of
    // a failed and a cancelled sign-in; the steps after it follow at once.
    private const int SignedInStep = 7;
    private const int FailedStep = 8;
    private const int CancelledStep = 9;

    [DllImport("__Internal")]
    private static extern void _timelineMark(string name);

    private bool signedIn;
    private int touchFrames;

    private IEnumerator WatchChannel()
    {
        while (!signedIn)
        {
            GameController c = GameController.instance;
            if (c != null && c.lastStep >= SignedInStep && c.lastStep != FailedStep && c.lastStep != CancelledStep) signedIn = true;
            yield return null;
        }
    }

    // Waits for a condition, counting the frames in which a touch was down.
    private IEnumerator UntilTouched(Func<bool> c, float seconds)
    {
        foreach (object step in UntilInPlace(() => { if (Input.touchCount > 0) touchFrames++; return c(); }, seconds)) yield return step;
    }

    protected override IEnumerator Run()
    {
        StartCoroutine(WatchChannel());
        yield return StartCoroutine(Until(() => WindowManager.get_Instance() != null && WindowManager.get_Instance().FindWindow<GameLoginWindow>() != null
            && WindowManager.get_Instance().FindWindow<GameLoginWindow>().IsOpen, 15f));
        // The channel's screen leaves once its member is signed in, and the
        // game takes the channel's server list; the welcome banner fades for
        // three seconds. Only then does the driver log in to the loopback
        // server, so the list does not replace the server it uses.
        _timelineMark("alchemy-channel");
        yield return StartCoroutine(Until(() => signedIn, 45f));
        Check(signedIn, "the channel signed the new member in on its own screen");
        if (!signedIn) { Finish(); yield break; }
        yield return StartCoroutine(Until(() => ServerInfoManager.GetInstance().GetServers().Count > 0, 10f));
        // The banner's fade runs in wall time, which a span of the game's
        // time never undercuts.
        yield return StartCoroutine(Hold(3.5f));
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();

        // Level 40 without VIP, one use made today: the next use is free,
        // the one after costs 2.
        Player player = PlayerManager.GetInstance().player;
        player.level = 40;
        player.vipLevel = 0;
        player.currency2 = 100;
        NoticeManager notices = NoticeManager.GetInstance();
        notices.SetAlchemyCount(1);

        windows.OpenWindowWithCallback<NoticeWindow>(delegate(NoticeWindow w) { w.ShowPage(NoticeWindow.AlchemyKind); });
        yield return StartCoroutine(Until(() => windows.FindWindow<NoticeWindow>() != null && windows.FindWindow<NoticeWindow>().IsOpen && Free(), 5f));
        NoticeWindow host = windows.FindWindow<NoticeWindow>();
        AlchemyView page = host == null || host.page == null ? null : host.page.GetComponent<AlchemyView>();
        Check(page != null && page.transform.parent == host.contentArea.transform, "the notice window holds the alchemy page in its content area");
        if (page == null) { Finish(); yield break; }
        Check(page.goldLabel.text == "12500", "one use gives 1 x 500 + 10000 + 40 x 50 gold: " + page.goldLabel.text);
        Check(page.priceLabel.text == "0" && page.tenPriceLabel.text == "50",
            "the next use is free and ten cost 0+2+2+4+4+6+6+8+8+10: " + page.priceLabel.text + " " + page.tenPriceLabel.text);
        Check(page.discountLabel.text == "Become VIP 1: each use costs " + AlchemyView.GetVipDiscount(1) + " gems less.",
            "without VIP the page advertises level 1's discount: " + page.discountLabel.text);
        Check(page.onceButton.ownerWindow == host && page.tenButton.ownerWindow == host, "the page's buttons answer to the notice window");
        // The page as it opens: the frame of its golden.
        // Pictures from their bundles are in before the frame.
        yield return StartCoroutine(Until(() => BundleLoader.loadsPending == 0, 10f));
        yield return new WaitForSeconds(0.5f);
        KeptFrames.Capture("alchemy-page.png");
        yield return null;
        yield return null;

        // One use through the tip window, tapped by the timeline; the server
        // doubles it.
        _timelineMark("alchemy-once");
        yield return StartCoroutine(UntilTouched(() => windows.FindPopup<AlchemyBuyTipWindow>() != null && windows.FindPopup<AlchemyBuyTipWindow>().IsOpen && Free(), 5f));
        AlchemyBuyTipWindow tip = windows.FindPopup<AlchemyBuyTipWindow>();
        Check(touchFrames > 0 && tip != null && tip.count == 1 && tip.priceLabel.text == "0" && tip.questionLabel.text == "This alchemy costs no gems. Use it?",
            "a touch on once asks first, with the price of one use: " + touchFrames + " frames touched");
        if (tip == null) { Finish(); yield break; }
        Check(!tip.skipToggle.value, "the do-not-ask box starts unticked");
        touchFrames = 0;
        _timelineMark("alchemy-confirm");
        yield return StartCoroutine(UntilTouched(() => notices.GetAlchemyCount() == 2 && Free(), 5f));
        Check(touchFrames > 0 && notices.GetAlchemyCount() == 2, "a touch on the tip's confirm sends the use and the reply's one result is counted");
        Check(LastLine() == "Double! You made 25000 gold.", "the double's message line: " + LastLine());
        Check(page.priceLabel.text == "2" && page.goldLabel.text == "13000",
            "the prices are drawn anew: " + page.priceLabel.text + " " + page.goldLabel.text);
        Check(page.effectObject.activeSelf && page.critObjects[0].activeSelf && !page.critObjects[1].activeSelf, "the effect and the double's mark show");
        yield return new WaitForSeconds(1f);
        Check(!page.effectObject.activeSelf && !page.critObjects[0].activeSelf, "and hide again");
        Check(Free() && !notices.alchemySkipOnce, "the lock is free and no flag was set");

        // Ticked and confirmed: only the one-use flag is set.
        Tap(page.onceButton);
        yield return StartCoroutine(Until(() => windows.FindPopup<AlchemyBuyTipWindow>() != null && windows.FindPopup<AlchemyBuyTipWindow>().IsOpen && Free(), 5f));
        tip = windows.FindPopup<AlchemyBuyTipWindow>();
        tip.skipToggle.value = true;
        Tap(tip.transform.Find("Content/confirm"));
        yield return StartCoroutine(Until(() => notices.GetAlchemyCount() == 3 && Free(), 5f));
        Check(notices.alchemySkipOnce && !notices.alchemySkipTen, "ticking the box for one use sets only its flag");
        Check(LastLine() == "You made 13000 gold.", "a plain result's line: " + LastLine());

        // Now one use goes out without asking.
        Tap(page.onceButton);
        yield return StartCoroutine(Until(() => notices.GetAlchemyCount() == 4 && Free(), 5f));
        AlchemyBuyTipWindow stale = windows.FindPopup<AlchemyBuyTipWindow>();
        Check(notices.GetAlchemyCount() == 4 && (stale == null || stale == tip && !stale.IsOpen), "the next use is sent without the tip window");
        Check(page.critObjects[3].activeSelf, "the eight times mark shows");

        // Ten uses still ask; a cancel sends nothing and sets nothing.
        Tap(page.tenButton);
        yield return StartCoroutine(Until(() => windows.FindPopup<AlchemyBuyTipWindow>() != null && windows.FindPopup<AlchemyBuyTipWindow>().IsOpen && Free(), 5f));
        tip = windows.FindPopup<AlchemyBuyTipWindow>();
        Check(tip != null && tip.count == 10 && tip.priceLabel.text == page.GetTotalPrice(10).ToString()
            && tip.questionLabel.text == "Spend these gems on ten alchemies?", "the ten-use button still asks, with the price of ten");
        if (tip == null) { Finish(); yield break; }
        tip.skipToggle.value = true;
        Tap(tip.transform.Find("Content/cancel"));
        yield return StartCoroutine(Until(() => windows.FindPopup<AlchemyBuyTipWindow>() == null && Free(), 5f));
        Check(!notices.alchemySkipTen && notices.GetAlchemyCount() == 4, "a cancel sets no flag and sends nothing");

        // Confirmed: ten results; the uses count only once the list closes.
        Tap(page.tenButton);
        yield return StartCoroutine(Until(() => windows.FindPopup<AlchemyBuyTipWindow>() != null && windows.FindPopup<AlchemyBuyTipWindow>().IsOpen && Free(), 5f));
        tip = windows.FindPopup<AlchemyBuyTipWindow>();
        Tap(tip.transform.Find("Content/confirm"));
        yield return StartCoroutine(Until(() => windows.FindPopup<AlchemyContentAddWindow>() != null && windows.FindPopup<AlchemyContentAddWindow>().IsOpen && Free(), 5f));
        AlchemyContentAddWindow list = windows.FindPopup<AlchemyContentAddWindow>();
        // Four uses made at level 40: the first use yields 4 x 500 + 40 x 50
        // + 10000 = 14000 at x1, the second 14500 at x2; only a multiplier
        // above 1 shows its line.
        Check(list != null && list.multipliers.Length == 10 && list.gainLabels[0].text == "14000 gold" && list.gainLabels[1].text == "29000 gold"
            && !list.multiplierLabels[0].gameObject.activeSelf && list.multiplierLabels[1].gameObject.activeSelf && list.multiplierLabels[1].text == "x2",
            "the results window lists the ten uses: " + (list == null ? "none" : list.gainLabels[0].text + " " + list.gainLabels[1].text + " " + list.multiplierLabels[1].text));
        Check(notices.GetAlchemyCount() == 4, "and the uses are not counted yet");
        if (list == null) { Finish(); yield break; }
        Tap(list.transform.Find("Content/close"));
        yield return StartCoroutine(Until(() => windows.FindPopup<AlchemyContentAddWindow>() == null && notices.GetAlchemyCount() == 14 && Free(), 5f));
        Check(notices.GetAlchemyCount() == 14 && page.priceLabel.text == "14", "closed, the ten uses are counted: " + page.priceLabel.text);

        // Fourteen uses made: one more costs 14 gems, and the player has 10.
        player.currency2 = 10;
        Tap(page.onceButton);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() != null && windows.FindPopup<MessageWindow>().IsOpen, 5f));
        MessageWindow box = windows.FindPopup<MessageWindow>();
        Check(box != null && box.messageLabel.text == "You do not have enough gems.", "a use the player cannot pay shows the missing gems box");
        Check(Free(), "the lock is free at the end");
        if (box != null)
        {
            // The box offers its OK alone: this client has no way to buy gems.
            Check(box.singleButton.activeSelf && !box.dismissButton.activeSelf, "the missing gems box offers only its OK");
            Tap(box.singleButton);
            yield return StartCoroutine(Until(() => (windows.FindPopup<MessageWindow>() == null || !windows.FindPopup<MessageWindow>().IsOpen) && Free(), 5f));
        }

        // The window's own way back: its close button.
        Transform close = host.transform.Find(NoticeWindow.CloseButtonPath);
        Check(close != null && close.gameObject.activeInHierarchy, "the notice window has its close button");
        if (close != null) Tap(close.GetComponent<ButtonBase>());
        // The way back leads to the main menu, which holds the screen until
        // the start-up data this scenario does not serve: the close is the
        // notice window's own end.
        yield return StartCoroutine(Until(() => !host.IsOpen, 5f));
        Check(!host.IsOpen, "the close button closes the notice window");
        Finish();
    }
}
