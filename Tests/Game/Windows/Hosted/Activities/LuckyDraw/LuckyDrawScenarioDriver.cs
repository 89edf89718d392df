// Plays the lucky-draw activity panel in its window in the running game on
// its prefab, against the loopback game server: the standing and the
// ranking drawn, the draw buttons open only while the activity runs, a
// ten-draw the player cannot pay refused with its message box and nothing
// sent, a ten-draw paid and shown in the result window, and the panel
// back with its standing asked for anew once that window has gone; the
// featured card in its slot, the price icons, the activity's awards pushed
// at login shown once the standing is in, and the broadcasts window. It
// logs one line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class LuckyDrawScenarioDriver : ActivityPageDriver
{
    public const int Activity = 501;
    public const int DrawSid = 1;
    // The game's lucky-draw notice, whose content names draw 1.
    public const int LuckyNotice = 318;
    public const int ServerLuckyNotice = 60;

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();

        Player player = PlayerManager.GetInstance().player;
        player.currency1 = 0;
        player.currency2 = 100;
        // Room for the draws' cards and items.
        StorageManager.GetInstance().cards.SetCapacity(100);
        StorageManager.GetInstance().tempItems.SetCapacity(100);
        LuckyDrawManager draws = LuckyDrawManager.GetInstance();
        draws.InitDraws();
        LuckyDraw draw = draws.GetDrawBySid(DrawSid);
        int now = GameUtil.GetServerTimeSeconds();
        // The draw window opens over a window of the stack, as over the
        // main menu in the game: closing it goes back there.
        windows.OpenWindow<NoticeWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<NoticeWindow>() != null && windows.FindWindow<NoticeWindow>().IsOpen && Free(), 5f));
        windows.OpenWindowWithCallback<LuckyActivtyDrawWindow>(delegate(LuckyActivtyDrawWindow w)
        {
            w.MakeAwardPanel().InitDraw(draw, null, w, Activity, now - 60, now + 3600);
        });
        // The awards the login brought wait for the panel's standing, then
        // show over its window.
        yield return StartCoroutine(Until(() => windows.FindWindow<AllAwardViewWindow>() != null && windows.FindWindow<AllAwardViewWindow>().IsOpen, 8f));
        AllAwardViewWindow pending = windows.FindWindow<AllAwardViewWindow>();
        Check(pending != null && pending.awards != null && pending.awards.Length == 1 && pending.awards[0].sid == 71001 && pending.awards[0].num == 3
            && pending.tip == "The lucky draw's awards", "the awards pushed at login show once the panel has its standing");
        Check(AwardMailboxes.GetMailbox(ProtocolLiterals.LuckyDrawAwardSource).PeekAll() == null, "and wait no longer");
        if (pending != null) pending.CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindWindow<LuckyActivtyDrawWindow>() != null && windows.FindWindow<LuckyActivtyDrawWindow>().IsOpen
            && windows.FindWindow<LuckyActivtyDrawWindow>().panel.wired && Free(), 5f));
        LuckyActivtyDrawWindow host = windows.FindWindow<LuckyActivtyDrawWindow>();
        LuckyDrawActivityPanel panel = host == null ? null : host.panel;
        Check(panel != null && panel.wired && panel.score == 120 && panel.rank == 2, "the panel shows the player's standing");
        if (panel == null) { Finish(); yield break; }
        Check(panel.scoreLabel.text == "120" && panel.rankLabel.text == "2" && panel.rankLabel.gameObject.activeSelf, "score and rank: "
            + panel.scoreLabel.text + " " + panel.rankLabel.text);
        yield return StartCoroutine(Until(() => panel.rankList.items != null && panel.rankList.items.Count == 3 && panel.rankList.items[2] != null, 3f));
        Check(panel.rankList.items != null && panel.rankList.items.Count == 3, "the ranking lists its three rows");
        RankRowView second = panel.rankList.items != null && panel.rankList.items.Count > 1 ? panel.rankList.items[1].GetComponent<RankRowView>() : null;
        Check(second != null && second.cellLabels[1].text.Contains("tester"), "the player's row is second: " + (second == null ? "none" : second.cellLabels[1].text));
        Check(panel.rankList.transform.Find("RowTemplate") != null, "the row template stays under the list");
        int left = now + 3600 - GameUtil.GetServerTimeSeconds();
        Check(!panel.tenButton.disabled && panel.countdownLabel.gameObject.activeSelf
            && (panel.countdownLabel.text == TimeKit.FormatClock(left * 1000.0) || panel.countdownLabel.text == TimeKit.FormatClock((left + 1) * 1000.0)),
            "while the activity runs the draws are open, with the time left: " + panel.countdownLabel.text);
        Check(panel.timer != null && panel.timer.IsRunning, "its countdown ticks every second");
        // The bonus every 4 draws is the nearest to the first draw (3 away).
        Check(panel.hintLabel.text == "4 more draws to Star chest", "the hint names the nearest bonus: " + panel.hintLabel.text);

        // The featured card: the draw's first showcase card, in the slot
        // made from its template, framed by its quality.
        Transform slot = panel.cardSlot.childCount > 0 ? panel.cardSlot.GetChild(0) : null;
        RoleView featured = slot == null ? null : slot.GetComponent<RoleView>();
        Check(featured != null && featured.card != null && featured.card.sid == draw.GetShowcaseCardSid() && featured.detailMode == 11 && !featured.suppressInTeamMark,
            "the featured card sits in its slot: " + (featured == null || featured.card == null ? "none" : featured.card.sid.ToString()));
        Check(slot != null && slot.GetComponent<UIAtlasSprite>().spriteName == "quality_s_" + featured.card.GetQuality() && !slot.GetChild(0).gameObject.activeSelf,
            "framed by its quality, its mark hidden: " + (slot == null ? "none" : slot.GetComponent<UIAtlasSprite>().spriteName));
        // The first price is in coins, so all three icons show coins.
        Check(Array.TrueForAll(panel.priceIcons, i => i.spriteName == "currency_gold"), "the price icons show the first price's currency: "
            + string.Join(",", Array.ConvertAll(panel.priceIcons, i => i.spriteName)));

        // One broadcast came with the standing: the button opens its list.
        Check(!panel.broadcastButton.disabled, "the broadcast button works while there are broadcasts");
        Tap(panel.broadcastButton);
        yield return StartCoroutine(Until(() => windows.FindPopup<LuckyRadioWindow>() != null && windows.FindPopup<LuckyRadioWindow>().IsOpen && Free(), 5f));
        LuckyRadioWindow radio = windows.FindPopup<LuckyRadioWindow>();
        // The line "Alda drew a star card,5,2": the name, the count 5 and
        // card 2, Brann, in its quality's colour.
        RadioLineView line = radio == null || radio.lineGrid.transform.childCount != 1 ? null : radio.lineGrid.transform.GetChild(0).GetComponent<RadioLineView>();
        Check(radio != null && radio.shownLines == 1 && radio.titleLabel.text == "Lucky draw broadcasts" && line != null && line.gameObject.activeSelf,
            "the broadcasts window lists them under its title, a row each: " + (radio == null ? "none" : radio.shownLines + " " + radio.titleLabel.text));
        Check(line != null && line.nameLabel.text == "Alda drew a star card" && line.countRoot.activeSelf && line.countLabel.text == "5"
              && line.itemLabel.text.StartsWith("won ") && line.itemLabel.text.EndsWith("Brann[-]"),
            "the row names the player, the count and the card: " + (line == null ? "none" : line.nameLabel.text + " / " + line.itemLabel.text));
        if (radio != null) Tap(radio.transform.Find("Content/close"));
        yield return StartCoroutine(Until(() => windows.FindPopup<LuckyRadioWindow>() == null && Free(), 5f));

        // Ten draws cost 900 gems; with 1000 they go out and their results
        // show in the result window over the panel's window.
        player.currency2 = 1000;
        int boughtBefore = draw.options[1].GetBoughtPulls();
        Tap(panel.tenButton);
        // The reveal plays its stages with the screen locked; its close
        // shows once the last has come.
        yield return StartCoroutine(Until(() => windows.FindPopup<LuckyDrawShowWindow>() != null && windows.FindPopup<LuckyDrawShowWindow>().IsOpen
            && windows.FindPopup<LuckyDrawShowWindow>().IsShowDone() && Free(), 10f));
        LuckyDrawShowWindow shown = windows.FindPopup<LuckyDrawShowWindow>();
        Check(shown != null && shown.results != null && shown.results.GetShowList().Count == 10 && shown.draw == draw && shown.activity == Activity,
            "the ten results are shown");
        if (shown == null) { Finish(); yield break; }
        Check(shown.resultsLabel.text.Split('\n').Length == 10, "one line each");
        Check(player.currency1 == 1400 && draw.options[1].GetBoughtPulls() == boughtBefore + 10, "the coins are added and the ten draws counted: "
            + player.currency1 + " " + draw.options[1].GetBoughtPulls());
        Check(!host.gameObject.activeInHierarchy || host.GetState() != (int)WindowState.Open, "the panel's window steps aside");

        // The coins drawn show in the gift window over the reveal.
        yield return StartCoroutine(Until(() => windows.FindPopup<LuckyDrawShowGiftWindow>() != null && windows.FindPopup<LuckyDrawShowGiftWindow>().IsOpen
            && !windows.FindPopup<LuckyDrawShowGiftWindow>().IsOpenPending() && Free(), 10f));
        Check(windows.FindPopup<LuckyDrawShowGiftWindow>() != null && windows.FindPopup<LuckyDrawShowGiftWindow>().icons.Count == 10, "the ten coin prizes show as gifts");

        // The result window gone, the panel's window is back and asks for
        // its standing again.
        Tap(shown.transform.Find("Content/End/close"));
        yield return StartCoroutine(Until(() => panel.score == 130 && host.IsOpen && Free(), 6f));
        Check(panel.score == 130 && panel.rank == 1 && panel.rankLabel.text == "1", "back, with the new standing: " + panel.score + " " + panel.rank);
        // Eleven draws on, both bonuses are one away: the higher priority wins.
        Check(panel.hintLabel.text == "2 more draws to Gold chest", "at a tie the bonus of higher priority is named: " + panel.hintLabel.text);
        yield return StartCoroutine(Until(() => panel.rankList.items != null && panel.rankList.items.Count == 2 && panel.rankList.items[1] != null, 3f));
        Check(panel.rankList.items != null && panel.rankList.items.Count == 2, "and the new ranking of two rows");
        // The panel with its ranking, its countdown over for a steady
        // frame: the frame of its golden.
        int end = panel.end;
        panel.end = GameUtil.GetServerTimeSeconds() - 10;
        panel.UpdateCountdown();
        // Pictures from their bundles are in before the frame.
        yield return StartCoroutine(Until(() => BundleLoader.loadsPending == 0, 10f));
        yield return StartCoroutine(Until(KeptFrames.Settled, 0.5f));
        yield return new WaitForEndOfFrame();
        KeptFrames.Capture("luckydraw-ranking.png");
        yield return null;
        yield return null;
        panel.end = end;
        panel.UpdateCountdown();

        // With 100 gems ten draws are refused: the window closes for the
        // message box and nothing is sent.
        player.currency2 = 100;
        Timer own = panel.timer;
        Tap(panel.tenButton);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() != null && windows.FindPopup<MessageWindow>().IsOpen, 15f));
        MessageWindow box = windows.FindPopup<MessageWindow>();
        Check(box != null && box.messageLabel.text == "Gems: not enough for this draw.", "a draw the player cannot pay names its price: "
            + (box == null ? "none" : box.messageLabel.text));
        yield return StartCoroutine(Until(() => windows.FindWindow<LuckyActivtyDrawWindow>() == null && panel == null, 5f));
        Check(windows.FindWindow<LuckyActivtyDrawWindow>() == null, "a draw priced in gems closes the panel's window");
        Check(own != null && !own.IsRunning && !TimerManager.get_Instance().Holds(own), "and the panel's timer went with it");
        Check(RankManager.GetInstance().luckyActivityRows.Count == 0, "as did its ranking");
        string[] left2 = RadioManager.GetInstance().GetAll(LuckyDrawActivityPanel.RadioKind);
        Check(left2 == null || left2.Length == 0, "and its broadcasts");

        // An activity of a kind without a panel here (the shake draw, kind
        // 12) leaves the lucky-draw window empty; its close leads back.
        windows.OpenWindowWithCallback<LuckyActivtyDrawWindow>(delegate(LuckyActivtyDrawWindow w) { w.Init(new Notice(317)); });
        yield return StartCoroutine(Until(() => windows.FindWindow<LuckyActivtyDrawWindow>() != null && windows.FindWindow<LuckyActivtyDrawWindow>().IsOpen && Free(), 8f));
        LuckyActivtyDrawWindow empty = windows.FindWindow<LuckyActivtyDrawWindow>();
        Check(empty != null && empty.shownKind == 12 && empty.panel == null && empty.panelParent.transform.childCount == 0,
            "an activity of another kind leaves the window empty: " + (empty == null ? "none" : empty.shownKind + " " + empty.panelParent.transform.childCount));
        if (empty != null) Tap(empty.transform.Find("Content/close"));
        yield return StartCoroutine(Until(() => windows.FindWindow<LuckyActivtyDrawWindow>() == null && Free(), 5f));
        Check(windows.FindWindow<LuckyActivtyDrawWindow>() == null && Free(), "and its close closes it, the lock free");

        // The game's lucky-draw notice opens the notice window's variant of
        // the panel, bound to the notice's draw.
        // A server clock of a real day (this login sent no snapshot), inside
        // the notice's weekly schedule.
        GameUtil.SetServerTime(1735689600000L, 0);
        Notice lucky = NoticeManager.GetInstance().CreateNotice(LuckyNotice);
        windows.OpenWindowWithCallback<NoticeWindow>(delegate(NoticeWindow w) { w.ShowNotice(lucky); });
        yield return StartCoroutine(Until(() => windows.FindWindow<NoticeWindow>() != null && windows.FindWindow<NoticeWindow>().IsOpen
            && windows.FindWindow<NoticeWindow>().page != null && windows.FindWindow<NoticeWindow>().page.GetComponent<LuckyDrawActivityPanelAlt>().wired && Free(), 8f));
        NoticeWindow notices = windows.FindWindow<NoticeWindow>();
        LuckyDrawActivityPanelAlt alt = notices == null || notices.page == null ? null : notices.page.GetComponent<LuckyDrawActivityPanelAlt>();
        Check(alt != null && alt.wired && alt.draw == draw && alt.notice == lucky && alt.activityId == LuckyNotice,
            "the notice window shows the lucky draw of its notice");
        if (alt == null) { Finish(); yield break; }
        Card featuredCard = alt.card;
        Check(featuredCard != null && alt.qualityNameLabel.text == "Featured: " + QualityManager.GetQualityLabel(featuredCard.GetQuality()) + featuredCard.GetName(),
            "it names the featured card with its quality: " + alt.qualityNameLabel.text);
        Check(alt.rankLabel.text == "Not ranked" && alt.rankLabel.gameObject.activeSelf && !alt.rankOther.activeSelf,
            "without a score it says so, its rank objects as they were: " + alt.rankLabel.text);
        Check(alt.countdownLabel.text.StartsWith("Ends in ") && !alt.tenButton.disabled, "its countdown reads as the time to the end: " + alt.countdownLabel.text);
        Transform altSlot = alt.cardSlot.childCount > 0 ? alt.cardSlot.GetChild(0) : null;
        Check(altSlot != null && altSlot.GetComponent<UIAtlasSprite>().spriteName == "frame_white" && altSlot.GetChild(0).gameObject.activeSelf,
            "its card slot keeps its frame and mark");
        // Ten draws it cannot pay: the message box, its window stays.
        player.currency2 = 100;
        Tap(alt.tenButton);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() != null && windows.FindPopup<MessageWindow>().IsOpen, 10f));
        MessageWindow altBox = windows.FindPopup<MessageWindow>();
        yield return new WaitForSeconds(0.5f);
        Check(altBox != null && notices.IsOpen && !notices.IsDestroyed(), "a draw it cannot pay leaves the notice window open under the message box");
        if (altBox != null) altBox.CloseWindow();
        yield return StartCoroutine(Until(() => (altBox == null || !altBox.IsOpen) && Free(), 5f));
        Check(altBox != null && !altBox.IsOpen && Free(), "the message box closed, the lock is free");

        // A lucky draw the server defines, as the login's notice update
        // brings it: the notice window opens the lucky-draw window for it.
        bool updated = false;
        PortRegistry.get_Instance().GetPort<NoticeUpdatePort>().Access(delegate { updated = true; });
        yield return StartCoroutine(Until(() => updated, 8f));
        Notice server = NoticeManager.GetInstance().FindNotice(ServerLuckyNotice);
        Check(server is LuckyDrawNotice && server.GetNoticeType() == NoticeWindow.LuckyDrawKind, "the notice update brings the server's lucky draw");
        notices.ShowNotice(server);
        yield return StartCoroutine(Until(() => windows.FindWindow<LuckyActivtyDrawWindow>() != null && windows.FindWindow<LuckyActivtyDrawWindow>().IsOpen
            && windows.FindWindow<LuckyActivtyDrawWindow>().panel.wired && Free(), 8f));
        LuckyActivtyDrawWindow served = windows.FindWindow<LuckyActivtyDrawWindow>();
        LuckyDrawActivityPanel servedPanel = served == null ? null : served.panel;
        Check(servedPanel != null && servedPanel.draw != null && servedPanel.draw.sid == 300 && servedPanel.notice == server
            && servedPanel.activityId == ServerLuckyNotice && servedPanel.score == 40 && servedPanel.rank == 3,
            "the lucky-draw window plays it, bound to its draw, with its standing: "
            + (servedPanel == null || servedPanel.draw == null ? "none" : servedPanel.draw.sid + " " + servedPanel.score));
        Finish();
    }
}
