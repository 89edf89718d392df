// Plays the quiz notices' page in the running game on its prefabs, against
// the loopback game server's serve mode, the way a player taps it: the
// menu's notices, the scholar's quiz tab, whose intro names the quiz, its
// rules and its pair; the start shows the first of three questions; a right
// answer, a wrong one and a right one, each judged in a box whose OK shows
// the next; the summary counts the questions, the right answers and the
// score, whose tier (20 and up) is 3000 gold; the claim pays it and turns
// the page back to a finished intro; the final exam's tab shows its own
// page, and the quiz's tab again the server's finished state; the close
// leads back to the menu. It logs one line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class QuizScenarioDriver : ServedMenuDriver
{
    public const int ScoreQuiz = 331;
    public const int FinalQuiz = 332;

    private IEnumerator Until(Func<bool> done)
    {
        foreach (object step in UntilInPlace(done, Patience)) yield return step;
    }

    private static string Caption(ButtonBase b)
    {
        Transform t = b == null ? null : b.transform.Find("Label");
        UITextLabel l = t == null ? null : t.GetComponent<UITextLabel>();
        return l == null ? "" : l.text;
    }

    private static NoticeTabButton TabOf(NoticeWindow w, int sid)
    {
        return w == null ? null : w.tabs.Find(t => t != null && t.GetNotice() != null && t.GetNotice().sid == sid);
    }

    private QuizActivityPanel panel;

    private IEnumerator OpenTab(NoticeWindow notices, int sid, int replies)
    {
        NoticeTabButton tab = TabOf(notices, sid);
        Check(tab != null, "the notice window has the tab of quiz " + sid);
        panel = null;
        if (tab == null) yield break;
        tab.gameObject.SendMessage(UICamera.ClickEvent);
        yield return StartCoroutine(Until(() => notices.page != null && (panel = notices.page.GetComponent<QuizActivityPanel>()) != null
            && panel.stateReplies >= replies && Free()));
    }

    // One answer: the box's text, its OK, and the page that follows (the
    // box's answer comes a moment after the box has gone).
    private IEnumerator Answer(int answer, string judged)
    {
        string asked = panel.progressLabel.text;
        Tap(panel.answerButtons[answer - 1]);
        MessageWindow box = null;
        yield return StartCoroutine(Until(() => (box = Windows.FindPopup<MessageWindow>()) != null && box.IsOpen && !box.IsOpenPending()));
        Check(box != null && box.messageLabel.text == judged, "answer " + answer + " is judged: " + (box == null ? "no box" : box.messageLabel.text));
        if (box == null) yield break;
        Tap(box.singleButton);
        yield return StartCoroutine(Until(() => Windows.FindPopup<MessageWindow>() == null
            && (panel.progressLabel.text != asked || panel.summaryPage.activeSelf) && Free()));
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }

        TapPath(menu, "Content/Panels/Group1/" + MainMenuWindow.NoticesButton);
        NoticeWindow notices = null;
        yield return StartCoroutine(Until(() => Settled(notices = Windows.FindWindow<NoticeWindow>()) && notices.tabs.Count > 0));
        yield return StartCoroutine(OpenTab(notices, ScoreQuiz, 1));
        if (panel == null) { Finish(); yield break; }
        Check(panel.introPage.activeSelf && !panel.questionPage.activeSelf && !panel.summaryPage.activeSelf
            && panel.nameLabel.text == "Scholar's quiz", "the tab shows the quiz's intro: " + panel.nameLabel.text);
        Check(panel.introLabels[0].text == "Answer every question; each right answer scores." && panel.introLabels[2].gameObject.activeSelf,
            "the intro shows the three lines of the rules: " + panel.introLabels[0].text);
        Check(panel.pairLabelA.text == "Top prize" && panel.pairLabelB.text == "50 gems" && panel.pairLabelB.gameObject.activeSelf,
            "the pair shows its two parts: " + panel.pairLabelA.text + " / " + panel.pairLabelB.text);
        Check(!panel.startButton.IsDisabled() && Caption(panel.startButton) == "Start", "a quiz not begun can be started: " + Caption(panel.startButton));

        Tap(panel.startButton);
        yield return StartCoroutine(Until(() => panel.questionPage.activeSelf && Free()));
        Check(panel.progressLabel.text == "1/3" && panel.questionLabel.text == "How many stamina does a hero-road challenge take?"
            && panel.scoreLabel.text == "0" && Caption(panel.answerButtons[0]) == "Three",
            "the start shows the first question: " + panel.progressLabel.text + " " + panel.questionLabel.text);

        yield return StartCoroutine(Answer(1, "Right! +10 points."));
        Check(panel.progressLabel.text == "2/3" && panel.scoreLabel.text == "10" && Caption(panel.answerButtons[1]) == "Inheritance Stone",
            "the box's OK shows the second question with the score: " + panel.progressLabel.text + " " + panel.scoreLabel.text);
        yield return StartCoroutine(Answer(1, "Wrong, the answer was B. +2 points."));
        Check(panel.progressLabel.text == "3/3" && panel.scoreLabel.text == "12", "a wrong answer scores its own points: " + panel.scoreLabel.text);
        yield return StartCoroutine(Answer(3, "Right! +10 points."));

        yield return StartCoroutine(Until(() => panel.summaryPage.activeSelf && Free()));
        Check(panel.summaryPage.activeSelf && panel.summaryNumberLabels[0].text == "3" && panel.summaryNumberLabels[1].text == "2"
            && panel.summaryNumberLabels[2].text == "22" && !panel.summaryTextLabel.gameObject.activeSelf,
            "the summary counts 3 questions, 2 right and 22 points: " + panel.summaryNumberLabels[2].text);
        Check(panel.awardSet != null && panel.awardSet.prizes.Count == 1 && panel.awardSet.prizes[0].num == 3000 && !panel.claimButton.IsDisabled(),
            "22 points reach the tier of 3000 gold, claimable");
        int count;
        Check(TabOf(notices, ScoreQuiz).MarkOf(out count) == NoticeTabButton.Mark.Shown, "the quiz's tab marks the award to claim");

        int money = PlayerManager.GetInstance().player.currency1;
        Tap(panel.claimButton);
        yield return StartCoroutine(Until(() => PlayerManager.GetInstance().player.currency1 == money + 3000 && panel.introPage.activeSelf && Free()));
        Check(PlayerManager.GetInstance().player.currency1 == money + 3000, "the claim pays the tier's gold: " + PlayerManager.GetInstance().player.currency1);
        Check(panel.introPage.activeSelf && panel.startButton.IsDisabled() && Caption(panel.startButton) == "Finished",
            "the claimed quiz shows its intro finished: " + Caption(panel.startButton));
        Check(TabOf(notices, ScoreQuiz).MarkOf(out count) == NoticeTabButton.Mark.Hidden, "the claimed quiz's tab has no mark");

        // The final exam has its own rules and the quiz's state comes again
        // from the server.
        yield return StartCoroutine(OpenTab(notices, FinalQuiz, 1));
        Check(panel != null && panel.introPage.activeSelf && panel.nameLabel.text == "Final exam" && !panel.introLabels[2].gameObject.activeSelf
            && panel.pairLabelB.text == "Field Bandage x2" && !panel.startButton.IsDisabled(),
            "the final exam's intro shows two rule lines and can be started");
        yield return StartCoroutine(OpenTab(notices, ScoreQuiz, 1));
        Check(panel != null && panel.state != null && panel.state.state == ProgressEventRecord.Done && panel.startButton.IsDisabled(),
            "the server keeps the quiz claimed");

        TapPath(notices, NoticeWindow.CloseButtonPath);
        yield return StartCoroutine(Until(() => (notices.isDestroyed || !notices.IsOpen) && Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free()));
        Check(Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), "the notice window's close leads back to the menu, the lock free");
        Finish();
    }
}
