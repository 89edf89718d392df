// Plays the shake draw page of the activity notice window in the running
// game on its prefab, shaken by the run's timeline of acceleration samples,
// against the loopback game server: the page and its countdown, the free
// draw started by a shake, the reveal steps of its result, the friend
// request to the met player, the way back to the main page with the notice
// window's page objects, and shakes that send nothing while the next free
// draw lies ahead. It logs one line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class ShakeDrawScenarioDriver : ActivityPageDriver
{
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
        windows.OpenWindowWithCallback<NoticeWindow>(delegate(NoticeWindow w) { w.ShowPage(NoticeWindow.ShakeDrawKind); });
        yield return StartCoroutine(Until(() => windows.FindWindow<NoticeWindow>() != under && windows.FindWindow<NoticeWindow>().IsOpen, 5f));
        NoticeWindow host = windows.FindWindow<NoticeWindow>();
        ShakeDrawView view = host == null || host.page == null ? null : host.page.GetComponent<ShakeDrawView>();
        Check(view != null && view.mainPage.activeSelf && !view.singlePanel.activeSelf, "the notice window shows the shake draw's main page");
        if (view == null) { Finish(); yield break; }
        Check(view.listGrid.transform.childCount == 3 && view.titleLabel.text == "Shake your device to draw", "its two rewards are listed under the title");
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
        Check(view.extraCards[0].activeSelf && !view.extraCards[1].activeSelf && view.multiplierObject.activeSelf, "one extra card and the multiplier show");
        GoodsIconButton icon = view.prizeIcons[0];
        Check(icon.prize != null && icon.prize.sid == 3 && icon.count == 2 && view.prizeIcons[1].prize == null, "the extra card's icon counts it twice");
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
        Timer own = view.timer;
        host.CloseWindow();
        yield return StartCoroutine(Until(() => view == null, 5f));
        Check(own != null && !own.IsRunning && !TimerManager.get_Instance().Holds(own), "the countdown went with the page");
        yield return new WaitForSeconds(2f);
        Finish();
    }
}
