// Plays the timed claim panel of the activity notice window in the running
// game on its prefab, against the loopback game server, with the server
// clock set to 1800000000: the claim inside the window, the button shut at
// the window's end, one request for the next window however long its reply
// takes, the button open again in the new window, and the panel's timer
// gone with its window. It logs one line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class TimedClaimScenarioDriver : ActivityPageDriver
{
    public const int Now = 1800000000;

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();

        // The window ends three seconds from now.
        GameUtil.SetServerTime((long)Now * 1000 + 1000, TimeKit.RealtimeSinceStartup, 0);
        NoticeManager notices = NoticeManager.GetInstance();
        notices.timedClaimTimes = new[] { 0, Now - 100, Now + 3, 0 };

        // The page's window opens over another window of the stack, as over
        // the main menu in the game: closing it goes back there.
        windows.OpenWindow<NoticeWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<NoticeWindow>() != null && windows.FindWindow<NoticeWindow>().IsOpen && Free(), 5f));
        NoticeWindow under = windows.FindWindow<NoticeWindow>();
        windows.OpenWindowHidePreviousWithCallback<NoticeWindow>(delegate(NoticeWindow w) { w.ShowTimedClaim(); });
        yield return StartCoroutine(Until(() => windows.FindWindow<NoticeWindow>() != under && windows.FindWindow<NoticeWindow>().IsOpen && Free(), 5f));
        NoticeWindow host = windows.FindWindow<NoticeWindow>();
        TimedClaimPanel panel = host == null ? null : host.timedClaimPanel;
        Check(panel != null && panel.gameObject.activeInHierarchy && panel.timer != null && panel.timer.IsRunning,
            "the notice window shows its timed claim panel with its one-second timer");
        if (panel == null) { Finish(); yield break; }
        Check(!panel.claimButton.disabled && panel.claimButton.ownerWindow == host, "inside the window the claim is open");

        Tap(panel.claimButton);
        yield return StartCoroutine(Until(() => notices.timedClaimTimes[3] == 1 && Free(), 5f));
        Check(notices.timedClaimTimes[3] == 1 && panel.claimButton.disabled, "the claim counts and shuts the button");
        Check(Free(), "the lock is free after the claim");

        // At the end second itself nothing is asked; after it, one request.
        yield return StartCoroutine(Until(() => GameUtil.GetServerTimeSeconds() >= Now + 3, 5f));
        yield return null;
        Check(GameUtil.GetServerTimeSeconds() != Now + 3 || !panel.asking, "at the window's end the panel asks nothing yet");
        yield return StartCoroutine(Until(() => panel.asking, 5f));
        Check(panel.asking && panel.claimButton.disabled, "after the end the next window is asked for");
        yield return StartCoroutine(Until(() => !panel.asking, 6f));
        Check(notices.timedClaimTimes[2] == Now + 100 && !panel.asking, "the late reply brings the next window");
        yield return StartCoroutine(Until(() => !panel.claimButton.disabled, 3f));
        Check(!panel.claimButton.disabled, "and the claim is open in it");
        Check(Free(), "the background request never held the lock");

        // The panel's timer goes with its window.
        Timer own = panel.timer;
        host.CloseWindow();
        yield return StartCoroutine(Until(() => panel == null, 5f));
        yield return StartCoroutine(Until(() => under.IsOpen && Free(), 3f));
        WindowBase top = windows.GetTopWindow();
        Check(top == under && under.IsOpen && Free(), "the close goes back to the notice window below and leaves the lock free; on top: "
            + (top == null ? "none" : top.Name + " state " + top.GetState()));
        yield return StartCoroutine(Until(() => own == null || !own.IsRunning && !TimerManager.get_Instance().Holds(own), 0.5f));
        Check(own != null && !own.IsRunning && !TimerManager.get_Instance().Holds(own), "no timer outlives the panel");
        yield return new WaitForSeconds(1.5f);
        Finish();
    }
}
