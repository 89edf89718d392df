// The login totals in the running game: opened by its main menu entry, the
// window asks the ladder's state and this week's sign-ins and shows both on
// the award panel. On the served Wednesday only Wednesday's sign-in entry
// can be claimed and no stage is reached; the sign-in's claim pays its gems
// and counts one sign-in, and the window opened again offers the first
// stage, whose claim pays and marks it claimed. Entries that cannot be
// claimed open one box and send nothing.
using System;
using System.Collections;
using NuvraEngine;

public class TotalLoginScenarioDriver : ServedMenuDriver
{
    public const string EntryPath = "Content/Panels/Group4/LoginAwards";
    public const int Wednesday = 103;
    public const int FirstStage = 1001;
    public const int SecondStage = 1002;

    private static ActivityStageItem Stage(TotalLoginWindow w, int id)
    {
        foreach (ActivityStageItem row in w.awardPanel.stageList.GetComponentsInChildren<ActivityStageItem>())
            if (row.entry != null && row.entry.id == id && row.gameObject.activeInHierarchy) return row;
        return null;
    }

    private IEnumerator Open(MainMenuWindow menu, Action<TotalLoginWindow> found)
    {
        TapPath(menu, EntryPath);
        TotalLoginWindow w = null;
        foreach (object step in UntilInPlace(() => Settled(w = Windows.FindWindow<TotalLoginWindow>()) && Stage(w, FirstStage) != null, Patience)) yield return step;
        Check(w != null && Stage(w, FirstStage) != null, "the login awards opened with their stages");
        found(w != null && Stage(w, FirstStage) != null ? w : null);
    }

    private IEnumerator ExpectBox(string what)
    {
        MessageWindow box = null;
        foreach (object step in UntilInPlace(() => (box = Windows.FindPopup<MessageWindow>()) != null && box.IsOpen, Patience)) yield return step;
        Check(box != null, what);
        if (box != null) box.CloseWindow();
        foreach (object step in UntilInPlace(() => (Windows.FindPopup<MessageWindow>() == null || !Windows.FindPopup<MessageWindow>().IsOpen) && Free(), Patience)) yield return step;
    }

    private IEnumerator Close(TotalLoginWindow w)
    {
        TapPath(w, "Content/Close");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<TotalLoginWindow>() == null && Settled(Windows.mainMenuWindow), Patience)) yield return step;
        Check(Windows.FindWindow<TotalLoginWindow>() == null && Free(), "the close goes back to the menu");
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }

        TotalLoginWindow w = null;
        yield return StartCoroutine(Open(menu, x => w = x));
        if (w == null) { Finish(); yield break; }
        ActivityAwardPanel panel = w.awardPanel;
        TimeActivityManager manager = TimeActivityManager.GetInstance();

        // The week's seven entries, Monday first; only the served day's can
        // be claimed, the days before were not signed in on.
        TimeActivityItem monday = panel.dailyItems[0], wednesday = panel.dailyItems[2], thursday = panel.dailyItems[3];
        Check(wednesday.entry != null && wednesday.entry.id == Wednesday && wednesday.claimShown && !wednesday.claimButton.disabled
            && wednesday.claimButton.name == TimeActivityItem.ClaimButtonPrefix + Wednesday,
            "Wednesday's sign-in entry can be claimed under its id: " + (wednesday.entry == null ? "none" : wednesday.claimButton.name));
        Check(!monday.claimShown && !thursday.claimShown, "Monday (not signed in) and Thursday (to come) cannot");

        // No sign-in counted yet: every stage waits for its threshold and says how many sign-ins are still to come.
        ActivityStageItem first = Stage(w, FirstStage), second = Stage(w, SecondStage);
        Check(manager.GetAccumulatedValue() == 0 && !first.claimButton.gameObject.activeSelf && !first.claimDecor.activeSelf
            && !first.claimedMark.activeSelf && first.conditionLabel.text == "Sign-ins needed: 1, 1 more to go" && first.awardIcons[0].gameObject.activeSelf,
            "the first stage asks for one sign-in and cannot be claimed: " + first.conditionLabel.text);
        Check(second != null && second.claimButton.name == TimeActivityItem.ClaimButtonPrefix + SecondStage, "the second stage's button carries its id");

        // A stage not reached: one box, nothing sent.
        panel.OnAwardButtonClicked(TimeActivityItem.ClaimButtonPrefix + FirstStage);
        yield return StartCoroutine(ExpectBox("a stage not reached opens the box that says so"));
        Check(panel.replies == 0, "and nothing was claimed");

        // The day's sign-in: its gems, then the row drawn again as received.
        Player player = PlayerManager.GetInstance().player;
        int gems0 = player.currency2;
        Tap(wednesday.claimButton);
        foreach (object step in UntilInPlace(() => Free() && panel.replies == 1 && wednesday.claimButton.disabled && player.currency2 == gems0 + 20, Patience)) yield return step;
        Check(panel.replies == 1 && wednesday.entry.claimed && wednesday.claimButton.disabled && player.currency2 == gems0 + 20 && Free(),
            "the sign-in paid its 20 gems and shows received, the screen free: " + gems0 + " -> " + player.currency2);
        Check(Lines().Contains("Received Gems x20."), "its line names the award and its count a word apart: " + string.Join(" | ", Lines().ToArray()));

        // Claimed before: one box, nothing sent.
        panel.OnAwardButtonClicked(TimeActivityItem.ClaimButtonPrefix + Wednesday);
        yield return StartCoroutine(ExpectBox("a sign-in claimed before opens the box that says so"));
        Check(panel.replies == 1, "and nothing was sent");
        yield return StartCoroutine(Close(w));

        // Opened again from the menu shown again: one sign-in counted, the
        // first stage offered.
        yield return StartCoroutine(Open(Windows.mainMenuWindow, x => w = x));
        if (w == null) { Finish(); yield break; }
        panel = w.awardPanel;
        first = Stage(w, FirstStage);
        second = Stage(w, SecondStage);
        Check(manager.GetAccumulatedValue() == 1 && first.claimButton.gameObject.activeSelf && first.claimDecor.activeSelf && !second.claimButton.gameObject.activeSelf,
            "one sign-in counted: the first stage can be claimed, the second (5) not: " + manager.GetAccumulatedValue());
        int gems1 = player.currency2;
        Tap(first.claimButton);
        foreach (object step in UntilInPlace(() => Free() && panel.replies == 1 && (first = Stage(w, FirstStage)) != null && first.claimedMark.activeSelf, Patience)) yield return step;
        Check(first != null && first.claimedMark.activeSelf && first.closedMark.activeSelf && !first.claimButton.gameObject.activeSelf
            && player.currency2 == gems1 + 10 && Free(),
            "the stage paid its 10 gems and shows claimed, the screen free: " + gems1 + " -> " + player.currency2);
        // Asked again, the server refuses the claimed stage: the panel is
        // told, draws again and frees the screen, and nothing is paid.
        int gems2 = player.currency2;
        panel.OnAwardButtonClicked(TimeActivityItem.ClaimButtonPrefix + FirstStage);
        foreach (object step in UntilInPlace(() => Free() && panel.replies == 2, Patience)) yield return step;
        Check(panel.replies == 2 && player.currency2 == gems2 && Free() && (first = Stage(w, FirstStage)) != null && first.claimedMark.activeSelf,
            "a refused stage claim still answers: the panel draws again with the screen free and nothing paid");
        yield return StartCoroutine(Close(w));
        Finish();
    }
}
