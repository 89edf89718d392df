// Plays the growth fund's page of notice 311 in the activity notice window
// in the running game on its prefab, against the loopback game server: an
// options reply that does not read lists nothing; the options come sorted
// by price with their texts, the deadline counts down and stops past it,
// the buy button follows the chosen option's requirements, the preview
// lists an option's steps; a refused purchase keeps the buy page and one
// taken shows the award page; a refused claim says so and one made marks
// the step claimed and shows its awards; the window opened again shows the
// bought fund without asking. It logs one line per check and a summary.
using System;
using System.Collections;
using System.Text;
using NuvraEngine;

public class GrowthFundViewScenarioDriver : ActivityPageDriver
{
    public const int Now = 1800000000;
    public const int Sid = 311;

    private readonly StringBuilder logged = new StringBuilder();

    // The notice window over the login window, which stays beneath it: its
    // close goes back there, not to a main menu that would wait for start-up
    // data this run never loads, with the screen locked.
    private IEnumerator Open(Func<bool> ready)
    {
        WindowManager windows = WindowManager.get_Instance();
        windows.OpenWindowHidePreviousWithCallback<NoticeWindow>(delegate(NoticeWindow w) { w.number = Sid; });
        yield return StartCoroutine(Until(() => View() != null && ready() && Free(), 8f));
    }

    private IEnumerator Close()
    {
        WindowManager windows = WindowManager.get_Instance();
        NoticeWindow w = windows.FindWindow<NoticeWindow>();
        if (w != null) w.CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindWindow<NoticeWindow>() == null && Shown(windows.FindWindow<GameLoginWindow>()) && Free(), 5f));
    }

    private static GrowthFundView View()
    {
        NoticeWindow w = WindowManager.get_Instance().FindWindow<NoticeWindow>();
        return w == null || !w.IsOpen || w.page == null ? null : w.page.GetComponent<GrowthFundView>();
    }

    private static T Row<T>(UIChildLayout grid, string name) where T : Component
    {
        Transform t = grid == null ? null : grid.transform.Find(name);
        return t == null ? null : t.GetComponent<T>();
    }

    private static bool Shown(GameObject o) { return o != null && o.activeSelf; }

    protected override IEnumerator Run()
    {
        Application.RegisterLogCallback(delegate(string line, string trace, LogType type) { logged.Append(line).Append('\n'); });
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();
        Player player = PlayerManager.GetInstance().player;
        player.level = 10;
        player.vipLevel = 1;
        player.currency2 = 600;
        GrowthFundRecord fund = GrowthFundRecord.Of(Sid);

        // The first options reply is cut short: nothing is listed or kept.
        yield return StartCoroutine(Open(() => logged.ToString().Contains("growth fund options not read")));
        GrowthFundView view = View();
        Check(view != null && Shown(view.pageObjects[0]) && !Shown(view.pageObjects[1]), "notice 311 opens the growth fund's buy page");
        if (view == null) { Finish(); yield break; }
        Check(fund.options.Length == 0 && view.selected == null && view.buyButton.disabled && Free(),
            "an options reply that does not read lists nothing and leaves buying off");
        yield return StartCoroutine(Close());

        // The fund's deadline is six seconds away.
        GameUtil.SetServerTime((long)Now * 1000, TimeKit.RealtimeSinceStartup, 0);
        yield return StartCoroutine(Open(() => fund.options.Length == 2));
        view = View();
        Check(view != null && fund.options.Length == 2 && fund.value == 5, "the options reply is kept in the notice's fund");
        if (view == null) { Finish(); yield break; }
        yield return StartCoroutine(Until(() => Row<GrowthFundOptionRow>(view.optionGrid, "01") != null, 3f));
        GrowthFundOptionRow cheap = Row<GrowthFundOptionRow>(view.optionGrid, "00");
        GrowthFundOptionRow dear = Row<GrowthFundOptionRow>(view.optionGrid, "01");
        Check(cheap != null && dear != null && cheap.option.id == 2 && dear.option.id == 1, "the cheaper option is listed first");
        if (cheap == null || dear == null) { Finish(); yield break; }
        Check(cheap.priceLabel.text == "300G" && cheap.descriptionLabel.text == "Needs 10 in total"
            && dear.priceLabel.text == "500G" && dear.descriptionLabel.text == "Needs VIP 2",
            "each row shows its price and its requirement: " + cheap.descriptionLabel.text + " / " + dear.descriptionLabel.text);
        Check(view.selected == cheap && cheap.background.spriteName != dear.background.spriteName && view.buyButton.disabled,
            "the first row is chosen, and a total of 5 against 10 leaves buying off");
        string left = view.deadlineLabel.text;
        Check(left != "" && view.timer != null && view.timer.IsRunning, "the deadline counts down: " + left);

        Tap(dear);
        yield return StartCoroutine(Until(() => view.selected == dear && Free(), 3f));
        Check(view.selected == dear && view.buyButton.disabled && Free(), "choosing the VIP 2 option at VIP 1 leaves buying off, and the lock is free");
        Tap(dear);
        yield return StartCoroutine(Until(Free, 3f));
        Check(view.selected == dear && dear.isSelected && Free(), "choosing the chosen row again changes nothing and frees the lock");

        // Past the deadline the label shows no time left and the timer stops.
        yield return StartCoroutine(Until(() => view.timer == null, 8f));
        Check(view.timer == null && view.deadlineLabel.text == TimeKit.FormatDuration(0), "past the deadline the countdown stops");

        Tap(dear.previewButton);
        yield return StartCoroutine(Until(() => windows.FindPopup<GrowUpGoldAwardWindow>() != null && windows.FindPopup<GrowUpGoldAwardWindow>().IsOpen && Free(), 5f));
        GrowUpGoldAwardWindow preview = windows.FindPopup<GrowUpGoldAwardWindow>();
        Transform second = preview == null ? null : preview.rowGrid.transform.Find("01");
        GrowUpGoldAwardRow step = second == null ? null : second.GetComponent<GrowUpGoldAwardRow>();
        Check(preview != null && preview.headingLabel.text == "Awards of the 500 gem fund" && step != null && step.stepLabel.text == "20",
            "the preview heads the option's price and lists its steps");
        Check(step != null && step.iconGrid.transform.childCount == 2 && step.iconGrid.transform.GetChild(1).localPosition.x == 120f,
            "a step's prize icons stand 120 apart");
        if (preview != null) Tap(preview.transform.Find("Content/close").GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => windows.FindPopup<GrowUpGoldAwardWindow>() == null && Free(), 5f));

        // At VIP 2 with 600 gems the 500 gem option may be bought; the
        // server refuses once, then takes it.
        player.vipLevel = 2;
        Tap(cheap);
        yield return StartCoroutine(Until(() => view.selected == cheap && Free(), 3f));
        Tap(dear);
        yield return StartCoroutine(Until(() => view.selected == dear && Free(), 3f));
        Check(!view.buyButton.disabled, "at VIP 2 buying is on");
        Tap(view.buyButton);
        yield return StartCoroutine(Until(() => LastLine() == "The fund could not be bought." && Free(), 5f));
        Check(LastLine() == "The fund could not be bought." && view.shownPage == 0 && !fund.IsBought, "a refused purchase says so and keeps the buy page");
        Tap(view.buyButton);
        yield return StartCoroutine(Until(() => LastLine() == "The growth fund is yours." && Free(), 5f));
        Check(fund.IsBought && fund.bought.id == 1 && view.shownPage == 1 && Shown(view.pageObjects[1]) && !Shown(view.pageObjects[0]),
            "a purchase taken shows the award page: " + LastLine());

        yield return StartCoroutine(Until(() => Row<GrowthFundAwardRow>(view.awardGrid, "01") != null, 3f));
        GrowthFundAwardRow first = Row<GrowthFundAwardRow>(view.awardGrid, "00");
        GrowthFundAwardRow later = Row<GrowthFundAwardRow>(view.awardGrid, "01");
        Check(first != null && later != null && first.stepLabel.text == "10" && later.stepLabel.text == "20"
            && !first.claimButton.disabled && later.claimButton.disabled, "each step is listed, claimable only when the server says so");
        if (first == null) { Finish(); yield break; }
        Check(first.iconGrid.transform.childCount == 1 && first.iconGrid.transform.GetChild(0).GetComponent<GoodsIconButton>().count == 1000,
            "a step shows its prizes");

        Tap(first.claimButton);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() != null && windows.FindPopup<MessageWindow>().IsOpen && Free(), 5f));
        MessageWindow box = windows.FindPopup<MessageWindow>();
        Check(box != null && box.messageLabel.text == "The award could not be claimed." && !first.claimButton.disabled, "a refused claim says so in a message window");
        // A box of one button: its answer is that button.
        if (box != null) Tap(box.singleButton.transform);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() == null && Free(), 5f));

        Tap(first.claimButton);
        yield return StartCoroutine(Until(() => windows.FindWindow<AllAwardViewWindow>() != null && Free(), 5f));
        AllAwardViewWindow shown = windows.FindWindow<AllAwardViewWindow>();
        Check(first.claimButton.disabled && first.claimLabel.text == "Claimed" && fund.Awards[0].claimed,
            "a claim made marks the step claimed");
        Check(shown != null && shown.awards != null && shown.awards.Length == 1 && shown.awards[0].num == 1000, "and shows the awards of the reply");
        if (shown != null) shown.CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindWindow<AllAwardViewWindow>() == null && Free(), 5f));
        yield return StartCoroutine(Close());

        // Opened again, the bought fund goes straight to its awards.
        yield return StartCoroutine(Open(() => true));
        view = View();
        yield return StartCoroutine(Until(() => view != null && Row<GrowthFundAwardRow>(view.awardGrid, "00") != null, 3f));
        first = view == null ? null : Row<GrowthFundAwardRow>(view.awardGrid, "00");
        Check(view != null && view.shownPage == 1 && view.timer == null && first != null && first.claimButton.disabled,
            "opened again, the bought fund shows its awards with the claimed step off");
        yield return StartCoroutine(Close());
        Check(Free(), "the lock is free at the end");
        Finish();
    }
}
