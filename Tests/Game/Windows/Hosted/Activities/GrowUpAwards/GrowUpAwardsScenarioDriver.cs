// Plays the level fund in the running game on its prefabs, against the
// loopback game server's own rules: the notice list's level fund entry
// shows the purchase panel, a purchase the server takes turns the page to
// the fund's award list, whose rows show each award's level and pay with a
// claim link once the level is reached; the panel's button opens the
// fund's award table, whose claim is asked first (a no claims nothing, a
// yes closes the table and the page drops the award the server took); a
// claim the server refuses keeps the row; the fund opened again shows its
// awards without asking. The game is
// told the player is of level 20 while the server's role is of level 10, so
// the server refuses the claim of level 20 and takes the one of level 10.
// It logs one line per check and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class GrowUpAwardsScenarioDriver : ActivityPageDriver
{
    private static string Rows(GrowUpAwardPanel panel)
    {
        List<string> shown = new List<string>();
        foreach (TextLinkRow r in panel.list.rows)
            shown.Add(r.gameObject.name + " " + r.textLabel.text + (r.button.gameObject.activeSelf ? " [" + r.button.textValue + " " + r.button.intValue + "]" : ""));
        return string.Join(" | ", shown.ToArray());
    }

    // The fund table's level rewards, in their list's order: each award's
    // level, and "+" for a claim that takes taps, "-" for one that does not.
    private static List<LevelAwardRow> TableRowList(GrowUpGoldAwardWindow table)
    {
        List<LevelAwardRow> rows = new List<LevelAwardRow>();
        if (table.fundList == null || table.fundList.items == null) return rows;
        foreach (GameObject item in table.fundList.items)
            if (item != null && item.activeSelf) rows.Add(item.GetComponent<LevelAwardRow>());
        return rows;
    }

    private static string TableRows(GrowUpGoldAwardWindow table)
    {
        List<string> shown = new List<string>();
        foreach (LevelAwardRow r in TableRowList(table))
            shown.Add(r.levelLabel.text + " " + (r.claimButton.gameObject.activeSelf && !r.claimButton.disabled ? "+" : "-"));
        return string.Join(" | ", shown.ToArray());
    }

    // The list's notice list entry of the level fund, entered.
    private IEnumerator EnterLevelFund(WindowManager windows)
    {
        windows.OpenWindowWithCallback<NoticeWindow>(delegate(NoticeWindow w) { w.tab = 2; });
        yield return StartCoroutine(Until(() => windows.FindWindow<NoticeWindow>() != null && windows.FindWindow<NoticeWindow>().IsOpen
            && windows.FindWindow<NoticeWindow>().page != null && Free(), 5f));
        NoticeWindow host = windows.FindWindow<NoticeWindow>();
        NoticeListView view = host == null || host.page == null ? null : host.page.GetComponent<NoticeListView>();
        yield return StartCoroutine(Until(() => NoticeItem(view, 313) != null, 3f));
        NoticeBannerItem fund = NoticeItem(view, 313);
        Check(fund != null && fund.nameLabel.text == "Level fund", "the notice list shows the level fund by name");
        if (fund == null) yield break;
        Tap(fund);
        yield return StartCoroutine(Until(() => fund.IsDetailShown && Free(), 3f));
        Tap(fund.enterButton);
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        // The notices were asked for, as the login's refresh does: the main
        // menu the notice window's close shows does not lock the screen to
        // wait for them.
        NoticeManager.requested = true;
        WindowManager windows = WindowManager.get_Instance();
        Player player = PlayerManager.GetInstance().player;
        player.level = 20;
        player.vipLevel = 2;
        player.currency2 = 600;
        GrowUpAwardManager fund = GrowUpAwardManager.GetInstance();

        yield return StartCoroutine(EnterLevelFund(windows));
        NoticeWindow host = windows.FindWindow<NoticeWindow>();
        yield return StartCoroutine(Until(() => host != null && host.page != null && host.page.GetComponent<GrowthFundPanel>() != null && fund.loaded && Free(), 5f));
        GrowthFundPanel buy = host == null || host.page == null ? null : host.page.GetComponent<GrowthFundPanel>();
        Check(buy != null && fund.loaded, "its entry shows the purchase panel, which asked for the fund's state");
        if (buy == null) { Finish(); yield break; }

        buy.smallOption.value = true;
        Tap(buy.buyButton);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() != null && windows.FindPopup<MessageWindow>().IsOpen && Free(), 5f));
        MessageWindow box = windows.FindPopup<MessageWindow>();
        if (box == null) { Check(false, "the purchase is confirmed"); Finish(); yield break; }
        Tap(box.confirmButton.transform);
        yield return StartCoroutine(Until(() => host.page != null && host.page.GetComponent<GrowUpAwardPanel>() != null
            && host.page.GetComponent<GrowUpAwardPanel>().list.rows.Count > 0 && Free(), 8f));
        GrowUpAwardPanel panel = host.page == null ? null : host.page.GetComponent<GrowUpAwardPanel>();
        Check(panel != null && fund.fundAmount == 500, "the purchase the server takes turns the page to the award list, asked anew: " + fund.fundAmount);
        if (panel == null) { Finish(); yield break; }
        string rows = Rows(panel);
        Check(rows == "01 Level 10: 50 gems [Claim 10] | 02 Level 20: 75 gems [Claim 20] | 03 Level 30: 100 gems | 04 Level 40: 125 gems | 05 Level 50: 150 gems",
            "one row an award with its pay from the fund, a claim link up to the player's level 20: " + rows);
        Check(panel.button.intValue == NoticeWindow.GrowUpKind && panel.list.rows[0].button.ownerWindow == host,
            "the panel's button carries the kind and the rows' links answer to the notice window");

        // Each row lies under the one before by its height (text 32, line 4,
        // and 5), the line 10 under the text.
        TextLinkRow second = panel.list.rows[1];
        Check(second.GetHeight() == 41 && Math.Abs(second.transform.localPosition.y + 41) < 0.01f
            && Math.Abs(panel.list.rows[2].transform.localPosition.y + 82) < 0.01f
            && Math.Abs(second.secondObject.transform.localPosition.y - (-16 - 32 - 10)) < 0.01f,
            "rows stack by their height and the line sits under the text: " + second.GetHeight() + " " + second.transform.localPosition.y
            + " " + second.secondObject.transform.localPosition.y);

        // The panel's button opens the fund's table: the fund activity's
        // value asked first, then a row an award still to claim, whose claim
        // button takes taps up to the player's level.
        Tap(panel.button);
        yield return StartCoroutine(Until(() => windows.FindPopup<GrowUpGoldAwardWindow>() != null && windows.FindPopup<GrowUpGoldAwardWindow>().IsOpen
            && windows.FindPopup<GrowUpGoldAwardWindow>().stateReplies > 0 && !windows.FindPopup<GrowUpGoldAwardWindow>().fundList.IsReloadPending
            && TableRowList(windows.FindPopup<GrowUpGoldAwardWindow>()).Count > 0 && Free(), 8f));
        GrowUpGoldAwardWindow fundTable = windows.FindPopup<GrowUpGoldAwardWindow>();
        Check(fundTable != null, "the panel's button opens the fund's award table");
        if (fundTable == null) { Finish(); yield break; }
        Check(TableRows(fundTable) == "10 + | 20 + | 30 - | 40 - | 50 -" && fundTable.fundState == 0 && fundTable.headingLabel.text == "Awards of the 500 gem fund",
            "the table lists the five awards with a claim up to level 20, after the activity's value 0: " + TableRows(fundTable) + " " + fundTable.fundState);
        Check(fundTable.levelsAheadLabel.gameObject.activeSelf && fundTable.levelsAheadLabel.text == "Each award opens at its level; you are level 20.",
            "the table says why the claims past level 20 are shut: " + fundTable.levelsAheadLabel.text);
        Tap(TableRowList(fundTable)[2].claimButton);
        yield return null;
        Check(windows.FindPopup<MessageWindow>() == null && Free(), "a claim above the player's level asks nothing");
        string lineBefore = LastLine();
        Tap(TableRowList(fundTable)[0].claimButton);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() != null && windows.FindPopup<MessageWindow>().IsOpen && Free(), 5f));
        MessageWindow ask = windows.FindPopup<MessageWindow>();
        Check(ask != null && ask.messageLabel.text == "Claim the award of level 10 now?", "the claim is asked first: " + (ask == null ? "no box" : ask.messageLabel.text));
        if (ask == null) { Finish(); yield break; }
        Tap(ask.dismissButton);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() == null && Free(), 5f));
        Check(windows.FindPopup<GrowUpGoldAwardWindow>() == fundTable && fundTable.IsOpen && TableRowList(fundTable).Count == 5 && LastLine() == lineBefore
            && GrowUpAwardManager.GetInstance().claimedIds.Length == 0,
            "a no leaves the table open and claims nothing");
        Tap(TableRowList(fundTable)[0].claimButton);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() != null && windows.FindPopup<MessageWindow>().IsOpen && Free(), 5f));
        ask = windows.FindPopup<MessageWindow>();
        if (ask == null) { Check(false, "the claim is asked again"); Finish(); yield break; }
        Tap(ask.confirmButton);
        yield return StartCoroutine(Until(() => LastLine() != lineBefore && windows.FindPopup<GrowUpGoldAwardWindow>() == null && Free(), 8f));
        rows = Rows(panel);
        Check(windows.FindPopup<GrowUpGoldAwardWindow>() == null && LastLine() == "Award claimed."
            && rows == "01 Level 20: 75 gems [Claim 20] | 02 Level 30: 100 gems | 03 Level 40: 125 gems | 04 Level 50: 150 gems",
            "a yes closes the table, the server takes the claim and the fund's page drops the award: " + LastLine() + " " + rows);

        // The server's role is of level 10: the claim of level 20 is refused.
        string refusedBefore = LastLine();
        Tap(panel.list.rows[0].button);
        yield return StartCoroutine(Until(() => LastLine() != refusedBefore && Free(), 5f));
        rows = Rows(panel);
        Check(LastLine() == "The award could not be claimed." && panel.list.rows.Count == 4, "a claim the server refuses says so and keeps the row: " + LastLine() + " " + rows);
        Check(Free(), "the lock is free after the claim's reply");

        Tap(panel.button);
        yield return StartCoroutine(Until(() => windows.FindPopup<GrowUpGoldAwardWindow>() != null && windows.FindPopup<GrowUpGoldAwardWindow>().IsOpen && Free(), 5f));
        GrowUpGoldAwardWindow table = windows.FindPopup<GrowUpGoldAwardWindow>();
        Check(table != null, "the panel's button opens the fund's award table");
        if (table != null) table.CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindPopup<GrowUpGoldAwardWindow>() == null && Free(), 5f));

        host.CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindWindow<NoticeWindow>() == null && Free(), 5f));
        yield return new WaitForSeconds(0.5f);
        yield return StartCoroutine(EnterLevelFund(windows));
        host = windows.FindWindow<NoticeWindow>();
        yield return StartCoroutine(Until(() => host != null && host.page != null && host.page.GetComponent<GrowUpAwardPanel>() != null && Free(), 5f));
        panel = host == null || host.page == null ? null : host.page.GetComponent<GrowUpAwardPanel>();
        rows = panel == null ? "" : Rows(panel);
        Check(rows == "01 Level 20: 75 gems [Claim 20] | 02 Level 30: 100 gems | 03 Level 40: 125 gems | 04 Level 50: 150 gems", "the fund opened again shows its awards at once: " + rows);
        Finish();
    }
}
