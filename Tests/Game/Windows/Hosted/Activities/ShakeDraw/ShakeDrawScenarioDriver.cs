// Plays the shake draw page of the activity notice window in the running
// game on its prefab, shaken by the run's timeline of acceleration samples,
// against the loopback game server: the page and its countdown, the free
// draw started by a shake, the reveal steps of its result, the friend
// request to the met player, the way back to the main page with the notice
// window's page objects, and shakes that send nothing while the next free
// draw lies ahead; then the goddess selection of the notice's paid-draw
// options with the awards the draw can give, a paid draw refused for gems that sends nothing, a paid draw
// whose results fill the grid, the goddess page of the view itself, and a
// draw whose first result reply holds none, asked for again by the page's
// button.
// It logs one line per check and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class ShakeDrawScenarioDriver : ActivityPageDriver
{
    // The game's shake draw notice: two paid-draw options and a stray value.
    private const int ShakeNotice = 317;

    private static string Rows(IEnumerable<ValueToggleRow> rows)
    {
        List<string> shown = new List<string>();
        foreach (ValueToggleRow r in rows)
            if (r.gameObject.activeSelf) shown.Add(r.valueLabel.text + "/" + r.countLabel.text + (r.toggle.value ? "*" : ""));
        return string.Join(" | ", shown.ToArray());
    }

    // The rows shown in the page's list (its templates stay hidden there).
    private static int Listed(ShakeDrawView view)
    {
        int n = 0;
        Transform t = view.listGrid.transform;
        for (int i = 0; i < t.childCount; i++) if (t.GetChild(i).gameObject.activeSelf) n++;
        return n;
    }

    private IEnumerator OpenSelection(WindowManager windows, ShakeDrawView view)
    {
        Tap(view.goddessButton);
        yield return StartCoroutine(Until(() => windows.FindPopup<GoddessSelectWindow>() != null && windows.FindPopup<GoddessSelectWindow>().IsOpen && Free(), 8f));
    }
    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();

        // Open all day, a free draw due, two rewards listed, room for cards.
        LevelInfoManager levels = LevelInfoManager.GetInstance();
        levels.SetWindowStart(0);
        levels.SetWindowEnd(86399);
        levels.SetClaimableAfter(0);
        levels.pairs = new[] { 1, 1, 2, 2 };
        StorageManager.GetInstance().cards.SetCapacity(100);
        FriendsManager.GetInstance().SetFriendLimit(50);
        // The page's window opens over another window of the stack, as over
        // the main menu in the game: closing it goes back there.
        windows.OpenWindow<NoticeWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<NoticeWindow>() != null && windows.FindWindow<NoticeWindow>().IsOpen && Free(), 5f));
        NoticeWindow under = windows.FindWindow<NoticeWindow>();
        windows.OpenWindowWithCallback<NoticeWindow>(delegate(NoticeWindow w) { w.ShowNotice(new Notice(ShakeNotice)); });
        yield return StartCoroutine(Until(() => windows.FindWindow<NoticeWindow>() != under && windows.FindWindow<NoticeWindow>().IsOpen, 5f));
        NoticeWindow host = windows.FindWindow<NoticeWindow>();
        ShakeDrawView view = host == null || host.page == null ? null : host.page.GetComponent<ShakeDrawView>();
        Check(view != null && view.mainPage.activeSelf && !view.singlePanel.activeSelf, "the notice window shows the shake draw's main page");
        if (view == null) { Finish(); yield break; }
        Check(Listed(view) == 2 && view.titleLabel.text == "Shake your device to draw", "its two rewards are listed under the title");
        Check(view.countdownLabel.text == "Ready" && view.timer == null, "a free draw due shows as ready, with no countdown running");

        // The timeline shakes the device: one free draw and its result.
        yield return StartCoroutine(Until(() => view.busy, 20f));
        Check(view.busy, "a shake starts the free draw");
        host.pageObjects[0].SetActive(false);
        yield return StartCoroutine(Until(() => view.closeResultButton.gameObject.activeSelf, 10f));
        Check(view.singlePanel.activeSelf && !view.mainPage.activeSelf, "the result replaces the main page");
        Check(string.Join(",", view.stepsRun.ConvertAll(s => s.ToString()).ToArray()) == "1,2,3,4,5",
            "the reveal runs its five steps once each: " + string.Join(",", view.stepsRun.ConvertAll(s => s.ToString()).ToArray()));
        Check(view.resultLabel.text == "You met Mira!" && view.cardPortrait.activeSelf && !view.recordImage.activeSelf, "the met player is named with a portrait");
        RoleView portrait = view.cardPortrait.GetComponent<RoleView>();
        Check(portrait.cardSample != null && portrait.cardSample.sid == 2 && portrait.ownerWindow == host, "the portrait shows the met player's card");
        Check(view.extraCards[0].activeSelf && !view.extraCards[1].activeSelf && view.multiplierObject.activeSelf, "one extra card and the multiplier show");
        GoodsIconButton icon = view.prizeIcons[0];
        Check(icon.prize != null && icon.prize.sid == 3 && icon.count == 2 && view.prizeIcons[1].prize == null, "the extra card's icon counts it twice");
        // Its count as the page draws it: the card's name with the doubled
        // count (a card prize names itself on its count's plate), 12 px or more.
        UITextLabel count = icon.countLabel;
        float size = count == null ? 0f : GoodsIconButton.DrawnSize(count) * ReadableWords.PlaceScale(count.transform, view.transform);
        Check(count != null && count.gameObject.activeInHierarchy && count.text == "Cyra x2" && size >= 12f,
            "the icon writes its count where a player reads it: " + (count == null ? "none" : count.text + " at " + size));
        Check(view.friendButton.gameObject.activeSelf && view.friendButton.playerId == "u77", "the friend button asks for the met player");
        Check(view.busy, "shakes during the result are ignored");

        Tap(view.friendButton);
        yield return StartCoroutine(Until(() => view.friendButton.disabled && Free(), 8f));
        Check(view.friendButton.disabled, "the friend request is sent and the button shut");

        Tap(view.closeResultButton);
        yield return StartCoroutine(Until(() => view.mainPage.activeSelf && Free(), 5f));
        Check(view.mainPage.activeSelf && !view.singlePanel.activeSelf && !view.busy, "back on the main page, no longer busy");
        Check(host.pageObjects[0].activeSelf, "the notice window's page objects show again");
        int left = 2000000000 - GameUtil.GetServerTimeSeconds();
        Check(view.timer != null && view.timer.IsRunning && (view.countdownLabel.text == TimeKit.FormatClock(left * 1000.0)
            || view.countdownLabel.text == TimeKit.FormatClock((left + 1) * 1000.0)), "the next free draw lies ahead and is counted down: " + view.countdownLabel.text);

        // Shakes go on, but the next free draw is not due: only a line.
        yield return StartCoroutine(Until(() => LastLine() == "Your next free shake is not due yet.", 5f));
        Check(LastLine() == "Your next free shake is not due yet." && !view.busy, "further shakes send nothing: " + LastLine());
        yield return StartCoroutine(Until(() => Free(), 5f));
        Check(Free(), "the lock is free at the end of the draw");

        // The goddess selection lists the notice's whole pairs, the
        // selected first option ticked.
        Player player = PlayerManager.GetInstance().player;
        Check(view.goddessButton.gameObject.activeSelf && !view.paidButton.gameObject.activeSelf && !view.backButton.gameObject.activeSelf,
            "the main page offers the goddess selection");
        yield return StartCoroutine(OpenSelection(windows, view));
        GoddessSelectWindow selection = windows.FindPopup<GoddessSelectWindow>();
        Check(selection != null && Rows(selection.optionRows) == "10 draws/x 100* | 50 draws/x 450",
            "the selection shows the two whole options, the first ticked: " + (selection == null ? "none" : Rows(selection.optionRows)));
        if (selection == null) { Finish(); yield break; }

        // The awards: a card for each listed reward, with its line; the
        // selection steps aside and comes back with the awards' close. The
        // line frees the screen before the awards have begun, so the wait is
        // on their icons.
        NoticeWindow notices = windows.FindWindow<NoticeWindow>();
        Tap(selection.transform.Find("Content/awards").gameObject);
        AllAwardViewWindow awards = null;
        string line = "";
        yield return StartCoroutine(Until(() => (line = Lines().Find(l => l.Contains("cards can come")) ?? "") != "", WaitLimit));
        yield return StartCoroutine(Until(() => Shown(awards = windows.FindWindow<AllAwardViewWindow>()) && awards.shownIcons > 0 && Free(), WaitLimit));
        List<string> cards = new List<string>();
        if (awards != null && awards.awards != null)
            foreach (PrizeSample p in awards.awards) cards.Add(p.type + ":" + p.sid + "x" + p.num);
        Check(awards != null && string.Join(" ", cards.ToArray()) == "5:1x1 5:2x1" && awards.shownIcons == 2 && awards.valueA == 0,
            "the awards show one card of each listed reward: " + string.Join(" ", cards.ToArray()) + " shown " + (awards == null ? -1 : awards.shownIcons));
        Check(line == "Any of these cards can come from the draw." && !selection.gameObject.activeSelf,
            "the line tells what they are and the selection stands aside: " + line + " / " + string.Join(" | ", Lines().ToArray()));
        if (awards == null) { Finish(); yield break; }
        // The awards' close steps a tutorial on; this player's is not where
        // the draw is.
        GuideManager guide = GuideManager.GetInstance();
        int step = guide.stepIndex;
        guide.stepIndex = int.MaxValue;
        awards.ButtonClicked(AllAwardViewWindow.CloseName);
        guide.stepIndex = step;
        yield return StartCoroutine(Until(() => windows.FindWindow<AllAwardViewWindow>() == null || !Shown(windows.FindWindow<AllAwardViewWindow>()), WaitLimit));
        yield return StartCoroutine(Until(() => selection.gameObject.activeSelf && Shown(selection) && Shown(notices) && Free(), WaitLimit));
        Check(Shown(selection) && Shown(notices) && Rows(selection.optionRows) == "10 draws/x 100* | 50 draws/x 450",
            "the awards' close shows the notices and the selection again as they were");

        Tap(selection.optionRows[1]);
        yield return StartCoroutine(Until(() => Free(), 3f));
        Tap(selection.optionRows[1]);
        yield return StartCoroutine(Until(() => Free(), 3f));
        Check(view.selectedGoddess == 2 && Rows(selection.optionRows) == "10 draws/x 100 | 50 draws/x 450*",
            "a tap ticks the second option alone, a second tap changes nothing: " + Rows(selection.optionRows));

        // x 450 are more than the player has: the selection closes for
        // the message box and nothing is sent.
        player.currency2 = 100;
        Tap(selection.paidButton);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() != null && windows.FindPopup<MessageWindow>().IsOpen, 10f));
        MessageWindow box = windows.FindPopup<MessageWindow>();
        Check(box != null && box.messageLabel.text == "You need more gems for this draw.", "a draw the player cannot pay says so: "
            + (box == null ? "none" : box.messageLabel.text));
        yield return StartCoroutine(Until(() => windows.FindPopup<GoddessSelectWindow>() == null, 5f));
        Check(windows.FindPopup<GoddessSelectWindow>() == null && !view.busy, "the selection closed and no draw began");
        if (box != null) box.CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() == null && Free(), 5f));

        // Ten draws for x 100: the results come as a grid.
        player.currency2 = 1000;
        yield return StartCoroutine(OpenSelection(windows, view));
        selection = windows.FindPopup<GoddessSelectWindow>();
        Check(selection != null && Rows(selection.optionRows) == "10 draws/x 100 | 50 draws/x 450*", "the selection keeps the chosen option");
        if (selection == null) { Finish(); yield break; }
        Tap(selection.optionRows[0]);
        yield return StartCoroutine(Until(() => Free(), 3f));
        Tap(selection.paidButton);
        Check(view.busy, "the paid draw begins");
        yield return StartCoroutine(Until(() => view.multiPage.activeSelf && windows.FindPopup<GoddessSelectWindow>() == null && Free(), 15f));
        List<string> items = new List<string>();
        foreach (RewardTierRow item in view.multiGrid.GetComponentsInChildren<RewardTierRow>())
            if (item.gameObject.activeSelf)
                items.Add(item.name + " " + item.nameLabel.text + (item.cardIcon.gameObject.activeSelf ? " card" : "") + (item.tierIcon.gameObject.activeSelf ? " record" : "")
                          + (item.rewardIcons[0].gameObject.activeSelf ? " reward" : ""));
        string grid = string.Join(" | ", items.ToArray());
        Check(view.multiPage.activeSelf && !view.mainPage.activeSelf && !view.singlePanel.activeSelf && view.resultMode == ShakeDrawView.PaidMode,
            "the paid results replace the main page");
        // A player met is a row with his card (Sela's card 4 is not in the
        // table: his row stands without it); a record found, its name and
        // picture; results without extra cards show no reward icons.
        Check(items.Count == 3 && items[0] == "01 Sela" && items[1].StartsWith("02 ") && items[1].EndsWith(" record") && items[1].Length > " record".Length + 3
            && items[2] == "03 Tam card", "each of the three results has its row in order: " + grid);
        Check(windows.FindPopup<GoddessSelectWindow>() == null && !host.pageObjects[0].activeSelf, "the selection closed and the page objects gave way");
        Tap(view.multiPageButton);
        yield return StartCoroutine(Until(() => view.mainPage.activeSelf && Free(), 5f));
        int left2 = 0;
        foreach (RewardTierRow item in view.multiGrid.GetComponentsInChildren<RewardTierRow>())
            if (item.gameObject != view.multiItemPrefab) left2++;
        Check(view.mainPage.activeSelf && !view.multiPage.activeSelf && !view.busy && left2 == 0 && host.pageObjects[0].activeSelf,
            "closing the results empties the grid and shows the main page and page objects: " + left2);

        // The view's own goddess page: the same options in its list.
        view.ShowGoddessPage();
        yield return null;
        Check(Rows(view.GoddessRows()) == "10 draws/x 100* | 50 draws/x 450" && view.titleLabel.text == "Choose a goddess to draw with"
            && view.backButton.gameObject.activeSelf && view.paidButton.gameObject.activeSelf && !view.goddessButton.gameObject.activeSelf,
            "the goddess page lists the options with its back and draw buttons: " + Rows(view.GoddessRows()));
        // The page's own draw button draws its ticked option.
        Tap(view.paidButton);
        Check(view.busy, "the goddess page's draw button begins the paid draw");
        yield return StartCoroutine(Until(() => view.multiPage.activeSelf && Free(), 15f));
        int drawn = 0;
        foreach (RewardTierRow item in view.multiGrid.GetComponentsInChildren<RewardTierRow>())
            if (item.gameObject.activeSelf) drawn++;
        Check(view.multiPage.activeSelf && drawn == 1, "its one result fills the grid: " + drawn);
        Tap(view.multiPageButton);
        yield return StartCoroutine(Until(() => view.mainPage.activeSelf && Free(), 5f));
        view.ShowGoddessPage();
        yield return null;
        Tap(view.backButton);
        yield return StartCoroutine(Until(() => Free(), 3f));
        Check(view.GoddessRows().Length == 0 && Listed(view) == 2 && view.goddessButton.gameObject.activeSelf,
            "back lists the rewards again: " + Listed(view));
        // The shake button, a free draw due again: a display record, with
        // no one to befriend.
        levels.SetClaimableAfter(0);
        Vector3 closeAt = view.closeResultButton.transform.localPosition;
        Tap(view.shakeButton);
        // The draw is granted but its first result reply holds nothing: the
        // result page offers to ask again, with the page's own handler.
        yield return StartCoroutine(Until(() => view.fetchResultButton.gameObject.activeSelf && Free(), 15f));
        Check(view.singlePanel.activeSelf && view.closeResultButton.gameObject.activeSelf && !view.friendButton.gameObject.activeSelf
            && view.fetchResultButton.replyCallback == (Action)view.OnResultReply && view.fetchResultButton.ownerWindow == host,
            "a result reply without a result offers to ask again, the page's result handler stored on the button");
        Check(view.closeResultButton.transform.localPosition.x != 0f, "beside it the close button keeps its side");
        Tap(view.fetchResultButton);
        // The result page hides the close button until its last step.
        yield return StartCoroutine(Until(() => !view.fetchResultButton.gameObject.activeSelf, 10f));
        yield return StartCoroutine(Until(() => view.closeResultButton.gameObject.activeSelf && Free(), 10f));
        Check(!view.fetchResultButton.gameObject.activeSelf && view.stepsRun.Count > 0, "asked again, the result comes and the button goes");
        Check(view.recordImage.activeSelf && !view.cardPortrait.activeSelf && view.resultLabel.text.StartsWith("You found "),
            "the shake button draws a display record, named with its picture: " + view.resultLabel.text);
        Check(!view.friendButton.gameObject.activeSelf && view.closeResultButton.transform.localPosition.x == 0f
            && view.closeResultButton.transform.localPosition.y == closeAt.y, "its close button is centred and there is no friend button");
        Check(string.Join(",", view.stepsRun.ConvertAll(st => st.ToString()).ToArray()) == "1,2,3,4,5" && !view.extraCards[0].activeSelf && !view.multiplierObject.activeSelf,
            "without extras the steps between pass at once");
        UITextureImage picture = view.recordImage.GetComponentInChildren<UITextureImage>();
        yield return StartCoroutine(Until(() => picture.mainTexture != null, 5f));
        Check(picture.mainTexture != null && picture.mainTexture.name == "level_info_1",
            "the record's picture is its number's picture bundle: " + (picture.mainTexture == null ? "none" : picture.mainTexture.name));
        UIPositionAnimator slide = view.resultHeading.GetComponent<UIPositionAnimator>();
        Check(slide != null && slide.from == slide.to + new Vector3(0f, -300f, 0f) && view.resultHeading.transform.localPosition == slide.to,
            "the heading slid in from below to its place");
        Tap(view.closeResultButton);
        yield return StartCoroutine(Until(() => view.mainPage.activeSelf && Free(), 5f));

        Timer own = view.timer;
        host.CloseWindow();
        yield return StartCoroutine(Until(() => view == null, 5f));
        Check(own != null && !own.IsRunning && !TimerManager.get_Instance().Holds(own), "the countdown went with the page");
        yield return new WaitForSeconds(2f);
        Finish();
    }
}
