// Plays the lucky-draw entry activity in the running game on its prefabs,
// against the loopback game server's serve mode, the way a player taps it:
// the menu's notices, the star draw's tab, which opens the lucky-draw window
// over the notices on the entry panel: the activity runs (its countdown to
// the end shown, the entry open), the server's counters (20 draws, no prize
// limit), no broadcasts, and the ranking's two rows, whose tap opens the
// ranking window and whose close comes back; the ranking awards'
// tab opens the award window on its second page over the hidden draw
// window, whose close shows it again; the entry opens the star souls on
// their hunt, whose close shows the draw window again and asks the counters
// again; the window's close shows the notices, whose close leads back to
// the menu, the countdown's timer gone. It logs one line per check and a
// summary.
using System;
using System.Collections;
using NuvraEngine;

public class StarDrawScenarioDriver : ServedMenuDriver
{
    public const int StarDrawNotice = 351;

    private IEnumerator Until(Func<bool> done)
    {
        foreach (object step in UntilInPlace(done, Patience)) yield return step;
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }

        TapPath(menu, "Content/Panels/Group1/" + MainMenuWindow.NoticesButton);
        NoticeWindow notices = null;
        yield return StartCoroutine(Until(() => Settled(notices = Windows.FindWindow<NoticeWindow>()) && notices.tabs.Count > 0));
        NoticeTabButton tab = notices == null ? null : notices.tabs.Find(t => t != null && t.GetNotice() != null && t.GetNotice().sid == StarDrawNotice);
        Check(tab != null, "the notice window has the star draw's tab");
        if (tab == null) { Finish(); yield break; }
        Tap(tab);
        LuckyActivtyDrawWindow draw = null;
        yield return StartCoroutine(Until(() => Settled(draw = Windows.FindWindow<LuckyActivtyDrawWindow>())
            && draw.entryPanel != null && draw.entryPanel.infoReplies == 1));
        LuckyDrawEntryPanel panel = draw == null ? null : draw.entryPanel;
        if (panel == null) { Check(false, "the tab opens the lucky-draw window on the entry panel"); Finish(); yield break; }
        Check(!notices.IsOpen || !notices.gameObject.activeInHierarchy, "the draw window hides the notices");
        Check(panel.firstCountLabel.text == "20" && panel.secondCountLabel.text == "No limit" && !panel.soldOutObject.activeSelf,
            "the counters show 20 draws and no prize limit: " + panel.firstCountLabel.text + " " + panel.secondCountLabel.text);
        Check(panel.countdownLabel.gameObject.activeSelf && panel.countdownLabel.text.Length > 0 && !panel.enterButton.IsDisabled(),
            "the running activity counts down to its end and can be entered: " + panel.countdownLabel.text);
        Check(panel.radioButton.IsDisabled(), "without broadcasts the radio button is off");
        Transform firstLine = panel.rankTicker.lineParent.transform.Find(GameUtil.FormatNumber(1));
        UITextLabel firstRow = firstLine == null ? null : firstLine.GetComponent<UITextLabel>();
        Check(panel.rankTicker.shownLines == 2 && firstRow != null && firstRow.text.EndsWith(" 120") && firstRow.text.StartsWith("1. "),
            "the ticker shows the ranking's two rows: " + panel.rankTicker.shownLines + " " + (firstRow == null ? "none" : firstRow.text));
        Timer countdown = panel.timer;

        // The ticker's tap: the ranking window on the same rows, over the
        // hidden draw window, whose close shows it again.
        Tap(panel.rankTicker);
        RankWindow ranking = null;
        yield return StartCoroutine(Until(() => Settled(ranking = Windows.FindWindow<RankWindow>())));
        Check(Settled(ranking) && ranking.shownKind == LuckyDrawEntryPanel.RankKind && ranking.rankList.records.Count == 2,
            "the ticker's tap opens the ranking window on the activity's two rows");
        if (!Settled(ranking)) { Finish(); yield break; }
        // The role stands first in the activity's ranking: his own line
        // tells that place, not that he is outside the top.
        Check(ranking.ownRankLabel.text == "Your place: 1" && ranking.OwnRank(LuckyDrawEntryPanel.RankKind) == 1,
            "the role first in the ranking reads his own place on his line: " + ranking.ownRankLabel.text);
        // The rows' values are the draw's scores, and the column says so.
        Check(ranking.valueHeadLabel.text == "Score",
            "the ranking's value column is headed by the score it holds: " + ranking.valueHeadLabel.text);
        // No tab holds the draw's ranking: the tabs give way to its name,
        // so no tab of another ranking stands over its rows.
        Check(!ranking.tabBar.gameObject.activeInHierarchy && ranking.pageTitleLabel.gameObject.activeInHierarchy
              && ranking.pageTitleLabel.text == "Lucky draw ranking",
            "the draw's ranking is named where the tabs stood: " + ranking.tabBar.gameObject.activeInHierarchy + " " + ranking.pageTitleLabel.text);
        ranking.ButtonClicked(RankWindow.CloseName);
        yield return StartCoroutine(Until(() => Settled(draw)));
        Check(Settled(draw) && panel != null, "the ranking window's close shows the draw window again");
        // A ranking that comes back empty says so in its box; the rows the
        // reply brought stand again after.
        panel.rankTicker.Init(LuckyDrawEntryPanel.RankKind, new System.Collections.Generic.List<RankTickerRecord>(), draw);
        Transform emptyLine = panel.rankTicker.lineParent.transform.Find(RankTickerButton.EmptyLineName);
        UITextLabel emptyWords = emptyLine == null ? null : emptyLine.GetComponent<UITextLabel>();
        Check(panel.rankTicker.shownLines == 0 && emptyWords != null && emptyLine.gameObject.activeSelf && emptyWords.text == "No one is ranked yet.",
            "an empty ranking says so in the ticker: " + (emptyWords == null ? "no words" : "\"" + emptyWords.text + "\""));
        panel.rankTicker.Init(LuckyDrawEntryPanel.RankKind, RankManager.GetInstance().luckyEntryRows, draw);

        // The ranking awards' tab.
        Tap(panel.awardTabButton1);
        LucklyActivityAwardWindow awards = null;
        yield return StartCoroutine(Until(() => (awards = Windows.FindPopup<LucklyActivityAwardWindow>()) != null && awards.IsOpen && !awards.IsOpenPending() && Free()));
        Check(awards != null && awards.page == 1 && awards.noticeSid == StarDrawNotice && awards.value == 20,
            "the ranking awards' tab opens the award window on its second page with the notice and the counter");
        if (awards == null) { Finish(); yield break; }
        awards.ButtonClicked(LucklyActivityAwardWindow.CloseName);
        yield return StartCoroutine(Until(() => Windows.FindPopup<LucklyActivityAwardWindow>() == null && Settled(draw)));
        Check(Settled(draw), "the award window's close shows the draw window again");

        // The entry: the star souls on their hunt.
        Tap(panel.enterButton);
        StarSoulWindow souls = null;
        yield return StartCoroutine(Until(() => Settled(souls = Windows.FindWindow<StarSoulWindow>())));
        Check(Settled(souls) && GamePrefs.GetInt(StarSoulHuntView.ModePrefName(), 0) == 1, "the entry opens the star souls on their hunt");
        if (!Settled(souls)) { Finish(); yield break; }
        if (souls.titleBarTrigger != null) TapPath(souls.titleBarTrigger, UiNames.CloseChild);
        yield return StartCoroutine(Until(() => Settled(draw) && panel.infoReplies == 2));
        Check(Settled(draw) && panel.infoReplies == 2, "the star souls' close shows the draw window again and asks the counters again");

        TapPath(draw, "Content/" + LuckyActivtyDrawWindow.CloseName);
        yield return StartCoroutine(Until(() => Settled(notices)));
        Check(Settled(notices), "the draw window's close shows the notices again");
        yield return StartCoroutine(Until(() => countdown == null || !TimerManager.get_Instance().Holds(countdown)));
        Check(countdown != null && !TimerManager.get_Instance().Holds(countdown), "the countdown's timer went with its panel");
        TapPath(notices, NoticeWindow.CloseButtonPath);
        yield return StartCoroutine(Until(() => Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free()));
        Check(Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), "the notices' close leads back to the menu, the lock free");
        Finish();
    }
}
