// Plays the kind-17 lucky-draw panel in its window in the running game on
// its prefab, against the loopback game server: the two counters, the open
// condition, the guarantee line and the ranking's ticker drawn, the draw
// buttons open only while the activity runs, a ten-draw paid and shown in
// the result window, a ten-draw the player cannot pay refused with its
// message box and nothing sent; the price icons and the activity's awards
// pushed at login shown once the counters are in. Then the notice window's
// variant of the score-and-rank panel, and a server's draw handed to the
// lucky-draw window. It logs one line per check and a summary.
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
        StorageManager.GetInstance().equips.SetCapacity(100);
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
        // The awards the login brought wait for the panel's counters, then
        // show over its window.
        yield return StartCoroutine(Until(() => windows.FindWindow<AllAwardViewWindow>() != null && windows.FindWindow<AllAwardViewWindow>().IsOpen, 8f));
        AllAwardViewWindow pending = windows.FindWindow<AllAwardViewWindow>();
        Check(pending != null && pending.awards != null && pending.awards.Length == 1 && pending.awards[0].sid == 71001 && pending.awards[0].num == 3
            && pending.tip == "The lucky draw's awards", "the awards pushed at login show once the panel has its counters");
        Check(AwardMailboxes.GetMailbox(ProtocolLiterals.LuckyDrawAwardSource).PeekAll() == null, "and wait no longer");
        if (pending != null) pending.CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindWindow<LuckyActivtyDrawWindow>() != null && windows.FindWindow<LuckyActivtyDrawWindow>().IsOpen
            && windows.FindWindow<LuckyActivtyDrawWindow>().panel.wired && Free(), 5f));
        LuckyActivtyDrawWindow host = windows.FindWindow<LuckyActivtyDrawWindow>();
        LuckyDrawPanel panel = host == null ? null : host.panel;
        Check(panel != null && panel.wired && panel.firstCount == 20 && panel.secondCount == -1, "the kind-17 panel has the activity's two counters");
        if (panel == null) { Finish(); yield break; }
        // A negative second counter has no limit.
        Check(panel.firstCountLabel.text == "20" && panel.secondCountLabel.text == "No limit", "the counters read 20 and no limit: "
            + panel.firstCountLabel.text + " " + panel.secondCountLabel.text);
        // The lucky draws open with no level of their own: no condition to tell.
        Check(!panel.openConditionLabel.gameObject.activeSelf, "no open level, no open condition line: " + panel.openConditionLabel.text);
        // The ticker of the ranking: the activity's first rows, one a line.
        Check(panel.rankTicker.shownLines == 2 && panel.rankTicker.lineParent.transform.Find("01").GetComponent<UITextLabel>().text == "1. Alda  300"
            && panel.rankTicker.lineParent.transform.Find("02").GetComponent<UITextLabel>().text == "2. tester  120",
            "the ranking's ticker shows its two rows: " + panel.rankTicker.shownLines);
        int left = now + 3600 - GameUtil.GetServerTimeSeconds();
        Check(!panel.tenButton.disabled && panel.countdownLabel.gameObject.activeSelf
            && (panel.countdownLabel.text == "Ends in " + TimeKit.FormatClock(left * 1000.0) || panel.countdownLabel.text == "Ends in " + TimeKit.FormatClock((left + 1) * 1000.0)),
            "while the activity runs the draws are open, with the time to the end: " + panel.countdownLabel.text);
        Check(panel.timer != null && panel.timer.IsRunning, "its countdown ticks every second");
        // The draw's guarantee table is off: its description stands in.
        Check(panel.guaranteeLabel.text == draw.GetDescription() && panel.guaranteeLabel.text != "", "the guarantee line: " + panel.guaranteeLabel.text);
        // The single draws are paid in coins, the ten at once in gems: each
        // price stands by its own currency's icon.
        Check(panel.priceIcons.Length == 3 && panel.priceIcons[0].spriteName == "currency_gold" && panel.priceIcons[1].spriteName == "currency_gold"
            && panel.priceIcons[2].spriteName == "currency_gem", "the price icons show each price's currency: "
            + string.Join(",", Array.ConvertAll(panel.priceIcons, i => i.spriteName)));
        // The balance is the premium currency's: a draw first priced in
        // coins shows no gem icon standing without its amount.
        Check(!panel.balanceLabel.transform.parent.gameObject.activeInHierarchy, "a coin-priced draw hides the gem balance: \""
            + panel.balanceLabel.text + "\"");
        // No broadcast of its channel came: the radio waits.
        Check(panel.broadcastButton.disabled, "without broadcasts of its channel the radio button is off");

        // Ten draws cost 900 gems; with 1000 they go out and their prizes
        // show in the gift window over the panel's window, with no reveal.
        player.currency2 = 1000;
        int boughtBefore = draw.options[1].GetBoughtPulls();
        Tap(panel.tenButton);
        yield return StartCoroutine(Until(() => windows.FindPopup<LuckyDrawShowGiftWindow>() != null && windows.FindPopup<LuckyDrawShowGiftWindow>().IsOpen
            && !windows.FindPopup<LuckyDrawShowGiftWindow>().IsOpenPending() && Free(), 10f));
        LuckyDrawShowGiftWindow gift = windows.FindPopup<LuckyDrawShowGiftWindow>();
        Check(gift != null && gift.icons.Count == 10 && gift.icons.TrueForAll(i => i.prize != null && i.count > 0), "the ten coin prizes show as gifts: "
            + (gift == null ? "none" : gift.icons.Count.ToString()));
        Check(windows.FindPopup<LuckyDrawShowWindow>() == null, "the draw opens no reveal");
        if (gift != null) Check(GiftFrameCheck.Fault(gift) == "clear", "the ten prizes' two rows stand in their frame, off the floating line: " + GiftFrameCheck.Fault(gift));
        if (gift == null) { Finish(); yield break; }
        Check(player.currency1 == 1400 && draw.options[1].GetBoughtPulls() == boughtBefore + 10, "the coins are added and the ten draws counted: "
            + player.currency1 + " " + draw.options[1].GetBoughtPulls());
        Tap(gift.transform.Find("Content/Frame"));
        yield return StartCoroutine(Until(() => windows.FindPopup<LuckyDrawShowGiftWindow>() == null && host.IsOpen && Free(), 6f));
        Check(host.IsOpen && host.panel == panel, "the gift window gone, the panel's window is there");
        // The draw's reply had the panel ask for its counters again: they
        // and the ticker follow the draw.
        yield return StartCoroutine(Until(() => panel.firstCountLabel.text == "10", 6f));
        Check(panel.firstCountLabel.text == "10" && panel.rankTicker.records != null && panel.rankTicker.records.Count == 2
              && ((RankItemKind1)panel.rankTicker.records[0]).name == "tester",
            "after the draw the counters are served again, 10 left, the tester first: " + panel.firstCountLabel.text);
        // The panel with its counters and ticker, its countdown over for a
        // steady frame: the frame of its golden.
        int end = panel.end;
        panel.end = GameUtil.GetServerTimeSeconds() - 10;
        panel.UpdateCountdown();
        Check(panel.tenButton.disabled && !panel.countdownLabel.gameObject.activeSelf, "an activity over closes the draws and hides its countdown");
        yield return StartCoroutine(CaptureSettled("luckydraw-ranking.png"));
        // Still without broadcasts, a finger on the shut radio button is told
        // why and opens nothing.
        Check(panel.broadcastButton.disabled && FingerTap(panel.broadcastButton) && LastLine() == "No draws have been broadcast yet."
              && windows.FindPopup<LuckyRadioWindow>() == null && Free(),
            "a tap on the shut broadcasts says why: " + LastLine());
        panel.end = end;
        panel.UpdateCountdown();

        // With 100 gems ten draws are refused with the message box, and
        // nothing is sent; the panel's window stays.
        player.currency2 = 100;
        Timer own = panel.timer;
        Tap(panel.tenButton);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() != null && windows.FindPopup<MessageWindow>().IsOpen, 15f));
        MessageWindow box = windows.FindPopup<MessageWindow>();
        Check(box != null && box.messageLabel.text == "Gems: not enough for this draw.", "a draw the player cannot pay names its price: "
            + (box == null ? "none" : box.messageLabel.text));
        Check(windows.FindWindow<LuckyActivtyDrawWindow>() == host && host.IsOpen, "and leaves the panel's window open");
        if (box != null) box.CloseWindow();
        yield return StartCoroutine(Until(() => (box == null || !box.IsOpen) && Free(), 5f));
        Tap(host.transform.Find("Content/close"));
        yield return StartCoroutine(Until(() => windows.FindWindow<LuckyActivtyDrawWindow>() == null && panel == null && Free(), 5f));
        Check(windows.FindWindow<LuckyActivtyDrawWindow>() == null, "its close closes the window");
        Check(own != null && !own.IsRunning && !TimerManager.get_Instance().Holds(own), "and the panel's timer went with it");
        Check(RankManager.GetInstance().luckyEntryRows.Count == 0, "as did its ranking");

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
        // Ten broadcasts came with its standing, a full channel: the button
        // opens their list.
        Check(!alt.broadcastButton.disabled, "the broadcast button works while there are broadcasts");
        Tap(alt.broadcastButton);
        yield return StartCoroutine(Until(() => windows.FindPopup<LuckyRadioWindow>() != null && windows.FindPopup<LuckyRadioWindow>().IsOpen && Free(), 5f));
        LuckyRadioWindow radio = windows.FindPopup<LuckyRadioWindow>();
        // The line "Alda drew a star card,5,2": the name, the count 5 and
        // card 2, Brann, in its quality's colour; the count reads "x5".
        RadioLineView line = radio == null || radio.lineGrid.transform.childCount != 10 ? null : radio.lineGrid.transform.GetChild(0).GetComponent<RadioLineView>();
        Check(radio != null && radio.shownLines == 10 && radio.titleLabel.text == "Lucky draw broadcasts" && line != null && line.gameObject.activeSelf
              && !radio.emptyLabel.gameObject.activeSelf,
            "the broadcasts window lists them under its title, a row each: " + (radio == null ? "none" : radio.shownLines + " " + radio.titleLabel.text));
        Check(line != null && line.nameLabel.text == "Alda drew a star card" && line.countRoot.activeSelf && line.countLabel.text == "x5"
              && line.itemLabel.text.StartsWith("won ") && line.itemLabel.text.EndsWith("Brann[-]"),
            "the row names the player, the count and the card: " + (line == null ? "none" : line.nameLabel.text + " / " + line.itemLabel.text));
        // A line of one card shows no count ("Cato,1,2"): only more than one
        // is counted, so its line reads as the uncounted ones do.
        RadioLineView single = radio == null || radio.lineGrid.transform.childCount < 3 ? null : radio.lineGrid.transform.GetChild(2).GetComponent<RadioLineView>();
        Check(single != null && single.nameLabel.text == "Cato" && !single.countRoot.activeSelf,
            "a line of one card shows no count: " + (single == null ? "none" : single.nameLabel.text + " " + single.countRoot.activeSelf));
        // Every row is drawn whole or not at all, inside the window's frame
        // and clear of its close; the rows out of view scroll in.
        if (radio != null) RadioRowsStandClear(radio);
        if (radio != null) RadioRowsLineUp(radio);
        // Ten lines, eight in view: the head under the column says more lie
        // below, none over it says any lie above.
        Transform aboveAt = radio == null ? null : radio.transform.Find("Content/Above");
        Transform belowAt = radio == null ? null : radio.transform.Find("Content/Below");
        GameObject above = aboveAt == null ? null : aboveAt.gameObject, below = belowAt == null ? null : belowAt.gameObject;
        Check(above != null && below != null && below.activeSelf && !above.activeSelf,
            "at the top of a channel longer than its view the head under the column shows, the one over it does not");
        // The title's mark pulses with the clock: the frame holds it lit.
        UIWidget pulse = radio == null ? null : radio.pulseWidget;
        if (radio != null)
        {
            radio.pulseWidget = null;
            pulse.alpha = 1f;
        }
        yield return StartCoroutine(CaptureSettled("luckydraw-broadcasts.png"));
        if (radio != null) radio.pulseWidget = pulse;
        // The column moved to its last line, as a drag up takes it: the
        // head over it shows, the one under it goes.
        UIDragScroller column = radio == null ? null : radio.lineGrid.GetComponentInParent<UIDragScroller>();
        if (column != null && above != null && below != null)
        {
            column.MoveBy(new Vector3(0f, 200f, 0f));
            column.RestrictToView(true);
            yield return StartCoroutine(Until(() => above.activeSelf && !below.activeSelf, 2f));
            Check(above.activeSelf && !below.activeSelf, "at its last line the head over the column shows and the one under it is gone");
        }
        if (radio != null) Tap(radio.transform.Find("Content/close"));
        yield return StartCoroutine(Until(() => windows.FindPopup<LuckyRadioWindow>() == null && Free(), 5f));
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
        LuckyDrawPanel servedPanel = served == null ? null : served.panel;
        Check(servedPanel != null && servedPanel.draw != null && servedPanel.draw.sid == 300 && servedPanel.notice == server
            && servedPanel.activityId == ServerLuckyNotice && servedPanel.firstCount == 0,
            "the lucky-draw window plays it, bound to its draw, with its counters: "
            + (servedPanel == null || servedPanel.draw == null ? "none" : servedPanel.draw.sid + " " + servedPanel.firstCount));
        Check(servedPanel != null && servedPanel.secondCountLabel.text == "Sold out", "none left: sold out");
        Finish();
    }

    // The lines with a count and those without stand in one list: their
    // names start in one column and their items in another, and a long
    // name is written at the size of a short one, on one line; a name of
    // sixteen wide letters, more than its column holds, is cut with a mark
    // of its cut at that size.
    private void RadioRowsLineUp(LuckyRadioWindow radio)
    {
        float nameLeft = float.NaN, itemLeft = float.NaN, shortSize = 0f, longSize = 0f, cutSize = 0f;
        string cut = null;
        int counted = 0, uncounted = 0, apart = 0, lines = 0;
        for (int i = 0; i < radio.lineGrid.transform.childCount; i++)
        {
            RadioLineView row = radio.lineGrid.transform.GetChild(i).GetComponent<RadioLineView>();
            if (row == null) continue;
            // In the column's own units, where a unit is a pixel of the layout.
            Transform grid = radio.lineGrid.transform;
            float n = grid.InverseTransformPoint(row.nameLabel.worldCorners[0]).x, it = grid.InverseTransformPoint(row.itemLabel.worldCorners[0]).x;
            if (float.IsNaN(nameLeft)) { nameLeft = n; itemLeft = it; }
            if (Mathf.Abs(n - nameLeft) > 0.5f || Mathf.Abs(it - itemLeft) > 0.5f) apart++;
            if (row.countRoot.activeSelf) counted++; else uncounted++;
            UITextLabel l = row.nameLabel;
            float size = l.keepCrisp ? l.printedFontSize : l.fontSize * l.glyphScale;
            if (row.nameLabel.text == "Bram") shortSize = size;
            if (row.nameLabel.text.StartsWith("WWW"))
            {
                cut = row.nameLabel.text;
                cutSize = size;
            }
            if (row.nameLabel.text == "Alda drew a star card")
            {
                longSize = size;
                lines = row.nameLabel.processedText.Split('\n').Length;
            }
        }
        Check(counted > 0 && uncounted > 0 && apart == 0,
            "the items of the lines with a count (" + counted + ") and without (" + uncounted + ") stand in one column; out of it " + apart);
        Check(shortSize > 0f && longSize == shortSize && lines == 1,
            "the long name is written on one line at the short names' size: " + longSize + " of " + shortSize + " on " + lines + " lines");
        Check(cut != null && cut.EndsWith("...") && cut.Length < 16 + 3 && cutSize == shortSize,
            "the name too wide for its column is cut and marked, at the short names' size: " + cut + " at " + cutSize);
    }

    // The rows of the broadcasts window as drawn: each row's words lie
    // whole inside the clip or wholly outside it, the clip ends inside the
    // frame above the close, and each line's item ends where the frame does.
    private void RadioRowsStandClear(LuckyRadioWindow radio)
    {
        UIPanel clip = radio.lineGrid.GetComponentInParent<UIPanel>();
        Vector3[] region = clip == null ? null : (Vector3[])clip.worldCorners.Clone();
        Vector3[] frame = (Vector3[])radio.transform.Find("Content/Frame").GetComponent<UIWidget>().worldCorners.Clone();
        Vector3[] close = (Vector3[])radio.transform.Find("Content/close").GetComponent<UIWidget>().worldCorners.Clone();
        bool clipped = clip != null && clip != radio.GetComponent<UIPanel>() && clip.clipMode != UIPanelClipMode.None;
        Check(clipped && region[0].y >= close[2].y && region[2].y <= frame[2].y && region[0].x >= frame[0].x && region[2].x <= frame[2].x,
            "the broadcasts stand in a clipped column inside the frame, above the close");
        if (!clipped) return;
        int inView = 0, cut = 0, wide = 0;
        // Half a unit of the layout, in the world's units.
        float half = 0.5f * (region[2].x - region[0].x) / clip.clipRegion.z;
        for (int i = 0; i < radio.lineGrid.transform.childCount; i++)
        {
            RadioLineView row = radio.lineGrid.transform.GetChild(i).GetComponent<RadioLineView>();
            if (row == null) continue;
            foreach (UITextLabel l in new[] { row.nameLabel, row.itemLabel, row.countLabel })
            {
                if (l == null || !l.gameObject.activeInHierarchy || string.IsNullOrEmpty(l.text)) continue;
                Vector3[] c = (Vector3[])l.worldCorners.Clone();
                bool inside = c[0].y >= region[0].y && c[2].y <= region[2].y;
                bool outside = c[2].y <= region[0].y || c[0].y >= region[2].y;
                if (!inside && !outside) cut++;
                if (c[2].x > region[2].x + half) wide++;
                if (l == row.nameLabel && inside) inView++;
            }
        }
        Check(cut == 0 && wide == 0 && inView >= 8 && inView < radio.shownLines,
            "the column holds " + inView + " of the " + radio.shownLines + " rows whole, the others out of view; rows cut at its edge " + cut
            + ", words past its side " + wide);
    }
}
