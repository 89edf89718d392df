// Plays the growth fund's purchase panel in the activity notice window in
// the running game on its prefab, against the loopback game server: the
// panel asks for the fund's state, a buy without an option, with too few
// gems or below the option's VIP level sends nothing and says why, its
// awards button shows the picked option's award table, a
// confirmed purchase the server refuses leaves the window as it was, and
// one it takes refreshes the notice window. It logs one line per check and
// a summary.
using System;
using System.Collections;
using NuvraEngine;

public class GrowthFundScenarioDriver : ActivityPageDriver
{
    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();

        Player player = PlayerManager.GetInstance().player;
        player.currency2 = 400;
        player.vipLevel = 1;
        GrowUpAwardManager fund = GrowUpAwardManager.GetInstance();
        windows.OpenWindowWithCallback<NoticeWindow>(delegate(NoticeWindow w) { w.ShowGrowthFundPanel(); });
        yield return StartCoroutine(Until(() => windows.FindWindow<NoticeWindow>() != null && windows.FindWindow<NoticeWindow>().IsOpen && fund.loaded && Free(), 5f));
        NoticeWindow host = windows.FindWindow<NoticeWindow>();
        GrowthFundPanel panel = host == null || host.page == null ? null : host.page.GetComponent<GrowthFundPanel>();
        Check(panel != null && fund.loaded, "the notice window holds the growth fund panel, which asked for the fund's state");
        if (panel == null) { Finish(); yield break; }
        Check(panel.buyButton.ownerWindow == host && panel.awardsButton.ownerWindow == host, "its buttons answer to the notice window");

        panel.smallOption.value = false;
        panel.largeOption.value = false;
        string[] refusals = { "Choose a fund first.", "You do not have enough gems.", "The 500 gem fund needs VIP 2." };
        for (int i = 0; i < refusals.Length; i++)
        {
            if (i == 1) panel.smallOption.value = true;
            if (i == 2) player.currency2 = 500;
            Tap(panel.buyButton);
            yield return StartCoroutine(Until(() => LastLine() == refusals[i] && Free(), 3f));
            Check(LastLine() == refusals[i] && windows.FindPopup<MessageWindow>() == null, "refused with \"" + refusals[i] + "\": " + LastLine());
            Check(Free(), "and the lock is free");
        }

        // Before the fund is bought its awards button opens the award table
        // of the option picked, with no request: each step's level and the
        // gems it gives out of that fund (a tenth at level 10, 15 in the
        // hundred at level 20), the small fund's and then the large one's.
        int[] amounts = { 500, 2000 };
        int[] firstGems = { 50, 200 }, secondGems = { 75, 300 };
        System.Collections.Generic.List<int> ownPrices = null;
        for (int i = 0; i < amounts.Length; i++)
        {
            panel.smallOption.value = i == 0;
            panel.largeOption.value = i == 1;
            Tap(panel.awardsButton);
            yield return StartCoroutine(Until(() => Shown(windows.FindPopup<GrowUpGoldAwardWindow>()) && Free(), 5f));
            GrowUpGoldAwardWindow table = windows.FindPopup<GrowUpGoldAwardWindow>();
            System.Collections.Generic.List<LevelAwardEntry> rows = table == null || table.fundList == null ? null : table.fundList.entries;
            Check(table != null && table.headingLabel.text == "Awards of the " + amounts[i] + " gem fund" && table.fundList.gameObject.activeSelf && rows.Count == 5
                && rows[0].level == "10" && rows[0].award.num == firstGems[i] && rows[1].level == "20" && rows[1].award.num == secondGems[i]
                && rows[4].level == "50",
                "the " + amounts[i] + " gem fund's table, so headed, lists its steps with their gems (" + (table == null ? "" : table.headingLabel.text + ", ") + (rows == null ? "none" : rows.Count + " rows, "
                + (rows.Count > 0 ? rows[0].level + ": " + rows[0].award.num : "")) + ")");
            if (table == null) { Finish(); yield break; }
            table.ButtonClicked(GrowUpGoldAwardWindow.CloseName);
            yield return StartCoroutine(Until(() => windows.FindPopup<GrowUpGoldAwardWindow>() == null && Free(), 5f));
            if (i == 0) ownPrices = fund.GetAwardSamples().ConvertAll(a => a.prize.num);
        }
        string before = string.Join(",", ownPrices.ConvertAll(n => n.ToString()).ToArray());
        string after = string.Join(",", fund.GetAwardSamples().ConvertAll(a => a.prize.num.ToString()).ToArray());
        Check(ownPrices.Count == 5 && !ownPrices.Contains(50) && after == before,
            "and the fund's own prices are left as they were (" + before + ", then " + after + ")");
        panel.smallOption.value = true;
        panel.largeOption.value = false;

        // VIP 2 with exactly 500 gems may buy the small fund; the server
        // first refuses, then takes it.
        player.vipLevel = 2;
        for (int attempt = 0; attempt < 2; attempt++)
        {
            Tap(panel.buyButton);
            yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() != null && windows.FindPopup<MessageWindow>().IsOpen && Free(), 5f));
            MessageWindow box = windows.FindPopup<MessageWindow>();
            Check(box != null && box.messageLabel.text == "Put 500 gems into the growth fund?", "the purchase is confirmed first");
            if (box == null) { Finish(); yield break; }
            int refreshes = host.refreshCount;
            const string Refused = "The fund could not be bought.";
            Tap(box.confirmButton.transform);
            // Each attempt waits on its own reply: the first refusal's status
            // and line stay while the second purchase is on its way, and a
            // line fades on its own time.
            if (attempt == 0)
                yield return StartCoroutine(Until(() => fund.statusText == "no" && Free() && Lines().Contains(Refused), 5f));
            else
                yield return StartCoroutine(Until(() => fund.statusText == "ok" && Free() && host.refreshCount > refreshes, 5f));
            if (attempt == 0)
                Check(fund.statusText == "no" && host.refreshCount == refreshes && Lines().Contains(Refused),
                    "a refused purchase only says so: " + fund.statusText + " " + string.Join(" | ", Lines().ToArray()));
            else
                Check(fund.statusText == "ok" && host.refreshCount == refreshes + 1, "a purchase the server takes refreshes the notice window");
            Check(Free(), "the lock is free after the reply");
            yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() == null, 3f));
        }
        Finish();
    }
}
