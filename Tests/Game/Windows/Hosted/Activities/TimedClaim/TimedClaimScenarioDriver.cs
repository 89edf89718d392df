// Plays the timed claim panel of the activity notice window in the running
// game on its prefab, against the loopback game server, with the server
// clock set to 1800000000: the claim inside the window, the button shut at
// the window's end, one request for the next window however long its reply
// takes, the button open again in the new window, and the panel's timer
// gone with its window. It logs one line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class TimedClaimScenarioDriver : MonoBehaviour
{
    public const int Now = 1800000000;

    private int failures;
    private int checks;

    void Awake() { DontDestroyOnLoad(gameObject); }

    void Start() { StartCoroutine(Run()); }

    private void Check(bool ok, string what)
    {
        checks++;
        if (!ok) failures++;
        Debug.Log("timedclaim scenario: " + (ok ? "ok " : "FAILED ") + what);
    }

    private static bool Free() { return MaskWindow.instance != null && !MaskWindow.instance.IsLocked; }

    private static void Tap(Component c) { c.gameObject.SendMessage(UICamera.ClickEvent); }

    private IEnumerator Until(Func<bool> c, float seconds)
    {
        for (float t0 = Time.time; Time.time - t0 < seconds && !c(); ) yield return null;
    }

    private IEnumerator Run()
    {
        yield return StartCoroutine(Until(() => WindowManager.get_Instance() != null, 15f));
        WindowManager windows = WindowManager.get_Instance();
        yield return StartCoroutine(Until(() => windows.FindWindow<GameLoginWindow>() != null && windows.FindWindow<GameLoginWindow>().IsOpen, 15f));
        yield return StartCoroutine(Until(() => ConnectManager.get_Instance().Pool != null, 15f));
        int port = int.Parse(Environment.GetEnvironmentVariable("NUVRA_GAME_SERVER_PORT"));
        ServerInfoManager.GetInstance().currentServer = new Json_ServerInfo("1", "127.0.0.1", port, "loopback");
        bool ready = false, logged = false;
        ConnectManager.get_Instance().Open("127.0.0.1", port, delegate { ready = true; });
        yield return StartCoroutine(Until(() => ready, 10f));
        PortRegistry.get_Instance().GetPort<LoginPort>().Access("1", "1", "tester", delegate { logged = true; });
        yield return StartCoroutine(Until(() => logged, 10f));
        Check(logged, "logged in to the loopback server");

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
        yield return new WaitForSeconds(0.5f);
        Check(own != null && !own.IsRunning && !TimerManager.get_Instance().Holds(own), "no timer outlives the panel");
        yield return new WaitForSeconds(1.5f);
        Finish();
    }

    private void Finish()
    {
        Debug.Log("timedclaim scenario: " + checks + " checks, " + failures + " failed");
        ConnectManager.get_Instance().CloseAll();
        Application.Quit();
    }
}
