// What every hosted scenario driver against the loopback game server opens
// with: it stays across scenes, logs in to the server, counts its checks,
// and ends the run with a summary line. Each driver plays its scenario in
// Run. The log tag is the driver's class name without "ScenarioDriver", in
// lower case, as the test reads it; a driver whose run reads another tag
// names it.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public abstract class ActivityPageDriver : MonoBehaviour
{
    private int failures;
    private int checks;

    void Awake() { DontDestroyOnLoad(gameObject); }

    void Start() { StartCoroutine(Run()); }

    protected abstract IEnumerator Run();

    protected virtual string Tag
    {
        get
        {
            string name = GetType().Name;
            if (name.EndsWith("ScenarioDriver")) name = name.Substring(0, name.Length - "ScenarioDriver".Length);
            return name.ToLowerInvariant();
        }
    }

    protected void Check(bool ok, string what)
    {
        checks++;
        if (!ok) failures++;
        Debug.Log(Tag + " scenario: " + (ok ? "ok " : "FAILED ") + what);
    }

    protected static bool Shown(WindowBase w) { return w != null && !w.isDestroyed && w.IsOpen; }

    // A window that stands on the screen, open or still sliding in (the
    // loading window slides in over the scene it leaves).
    protected static bool Shows(WindowBase w)
    {
        return w != null && !w.isDestroyed && w.HasObject && w.gameObject.activeInHierarchy
            && (w.GetState() == (int)WindowState.Open || w.GetState() == (int)WindowState.Opening);
    }

    protected static bool Free() { return MaskWindow.instance != null && !MaskWindow.instance.IsLocked; }

    protected static void Tap(Component c) { c.gameObject.SendMessage(UICamera.ClickEvent); }

    protected static void Tap(GameObject g) { g.SendMessage(UICamera.ClickEvent); }

    // What the event camera's raycast at a button's middle hits: what a
    // finger there would tap, or null (a shut button without words has no
    // collider on).
    protected static GameObject FingerOn(ButtonBase button)
    {
        UICamera events = UICamera.FindCameraForLayer(button.gameObject.layer);
        UIWidget w = button.GetComponent<UIWidget>() ?? button.GetComponentInChildren<UIWidget>();
        Vector3[] rc = w.worldCorners;
        Vector3 centre = events.ownCamera.WorldToScreenPoint((rc[0] + rc[2]) * 0.5f);
        return UICamera.Raycast(new Vector3(centre.x, centre.y, 0f)) ? UICamera.pointerTarget : null;
    }

    // A finger's tap on a button, as the event camera delivers it; false
    // when nothing takes a tap there.
    protected static bool FingerTap(ButtonBase button)
    {
        GameObject hit = FingerOn(button);
        if (hit == null) return false;
        UICamera.Notify(hit, UICamera.ClickEvent, null);
        return hit == button.gameObject;
    }

    // A wait for an event of the game (a window shown, a reply read, the
    // lock freed): it ends on the frame the condition holds. `seconds` is
    // what the event takes on a quiet machine; the wait gives up only at a
    // limit a hang reaches, once both the game's time and the wall clock
    // have passed the larger of `seconds` and WaitLimit (a loaded machine
    // stalls frames, in which the game's time stands nearly still), and
    // says so in the log.
    protected IEnumerator Until(Func<bool> c, float seconds)
    {
        foreach (object step in UntilInPlace(c, seconds)) yield return step;
    }

    // The same wait walked by the caller's own routine
    // (foreach (object step in UntilInPlace(...)) yield return step;): a
    // condition that already holds costs no frame.
    protected static IEnumerable UntilInPlace(Func<bool> c, float seconds)
    {
        float limit = Math.Max(seconds, WaitLimit);
        float t0 = Time.time;
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        while (!c())
        {
            if (Time.time - t0 >= limit && wall.Elapsed.TotalSeconds >= limit)
            {
                Debug.Log("scenario wait: no event within " + limit + " s, " + Scene());
                yield break;
            }
            yield return null;
        }
    }

    // What the screen shows, for a wait that ran out: the windows on the
    // stack from the top, the popups and the lock (in one line without a
    // semicolon, which the runner takes as a list's separator).
    protected static string Scene()
    {
        WindowManager windows = WindowManager.get_Instance();
        if (windows == null) return "no window manager";
        List<string> stack = new List<string>(), popups = new List<string>();
        foreach (WindowBase w in windows.StackedWindows())
            if (w != null && !w.isDestroyed) stack.Add(w.GetType().Name + " " + (WindowState)w.GetState());
        foreach (WindowBase w in windows.popupWindows)
            if (w != null && !w.isDestroyed) popups.Add(w.GetType().Name + " " + (WindowState)w.GetState());
        stack.Reverse();
        return "windows " + (stack.Count == 0 ? "none" : string.Join(", ", stack.ToArray())) + ", popups "
            + (popups.Count == 0 ? "none" : string.Join(", ", popups.ToArray())) + ", screen " + (Free() ? "free" : "locked");
    }

    // A golden's frame, taken once the screen has settled: the pictures
    // from their bundles in and nothing moving; two frames pass after it, so
    // the capture is written before the run goes on.
    protected IEnumerator CaptureSettled(string file)
    {
        yield return StartCoroutine(Until(() => BundleLoader.loadsPending == 0, 10f));
        yield return StartCoroutine(Until(KeptFrames.Settled, 0.5f));
        yield return new WaitForEndOfFrame();
        KeptFrames.Capture(file);
        yield return null;
        yield return null;
    }

    // The limit of a wait on an event, which only a hang reaches.
    protected const float WaitLimit = 60f;

    // A pause of the game's time, for what only time brings about (a tween
    // that runs its course, a silence in which nothing may come); never
    // for an event the game announces.
    protected IEnumerator Hold(float seconds)
    {
        foreach (object step in HoldInPlace(seconds)) yield return step;
    }

    protected static IEnumerable HoldInPlace(float seconds)
    {
        for (float t0 = Time.time; Time.time - t0 < seconds; ) yield return null;
    }

    // The key of the newest line the message-line popup shows, or "".
    protected static string LastLine()
    {
        MessageLineWindow lines = WindowManager.get_Instance().FindPopup<MessageLineWindow>();
        return lines == null || lines.shownLines.Count == 0 ? "" : lines.shownLines[lines.shownLines.Count - 1].Key;
    }

    // Every floating line the message-line window has taken, shown or queued.
    protected static List<string> Lines()
    {
        List<string> lines = new List<string>();
        MessageLineWindow w = WindowManager.get_Instance().FindPopup<MessageLineWindow>();
        if (w == null) return lines;
        foreach (KeyValuePair<string, int> l in w.shownLines) lines.Add(l.Key);
        if (w.queue != null) lines.AddRange(w.queue);
        return lines;
    }

    // The notice list's item of the notice with the given server id, or null.
    protected static NoticeBannerItem NoticeItem(NoticeListView view, int sid)
    {
        if (view == null || view.list.items == null) return null;
        foreach (GameObject o in view.list.items)
        {
            NoticeBannerItem b = o == null ? null : o.GetComponent<NoticeBannerItem>();
            if (b != null && b.notice != null && b.notice.sid == sid) return b;
        }
        return null;
    }

    // A prefab made in the window's content, shown, its button answering to
    // the window.
    protected static T Make<T>(string prefab, WindowBase owner) where T : Component
    {
        GameObject made = (GameObject)Instantiate(BehaviourBase.LoadPrefab(prefab).prefab);
        made.transform.parent = owner.contentObject.transform;
        made.transform.localScale = Vector3.one;
        made.SetActive(true);
        T c = made.GetComponent<T>();
        ButtonBase b = c as ButtonBase;
        if (b != null) b.SetOwnerWindow(owner);
        return c;
    }

    // Waits for the login window and the connection pool, connects to the
    // loopback server on NUVRA_GAME_SERVER_PORT and logs in as the tester.
    protected IEnumerator LogIn() { return LogIn("logged in to the loopback server"); }

    protected IEnumerator LogIn(string what)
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
        Check(logged, what);
        // This login brings no player data, so no guide step: the tutorial's
        // tap on the first mission stands in, a running step whose next one
        // is reported and opens no talk over the window a run looks at. A
        // run that wants another step sets its own.
        GuideManager guide = GuideManager.GetInstance();
        if (guide.stepId == 0) guide.SetStep(StandInGuideStep);
    }

    public const int StandInGuideStep = 6002000;

    // A timed switch's row as a run wants it, in place of the table's row of
    // that id (the table refuses a second row of one id).
    protected static void ReplaceSwitchRow(string row)
    {
        TimedSwitchManager switches = TimedSwitchManager.GetInstance();
        int id = GameUtil.ParseInt(row.Split('|')[0]);
        List<string> kept = new List<string>();
        foreach (int sid in switches.GetAllSids()) if (sid != id) kept.Add(switches.GetRow(sid));
        switches.Clear();
        foreach (string r in kept) switches.ParseRow(r);
        switches.ParseRow(row);
    }

    // The login of a scripted run whose player is past the tutorial: logged
    // in, the guide over, the player as the run sets it up, and the notices
    // taken as asked for, so the main menu the run opens next asks the
    // scenario only for its own data.
    protected IEnumerator LogInPastTheTutorial(Action<Player> setUp)
    {
        yield return StartCoroutine(LogIn());
        GuideManager.GetInstance().stepIndex = int.MaxValue;
        if (setUp != null) setUp(PlayerManager.GetInstance().player);
        NoticeManager.requested = true;
    }

    // The live main menu once it has begun, other than the one given.
    protected static MainMenuWindow BegunMenu(MainMenuWindow old)
    {
        MainMenuWindow m = WindowManager.get_Instance().mainMenuWindow;
        return m != null && m != old && m.IsOpen && m.runBegins > 0 ? m : null;
    }

    // Logs the summary, closes the game's connections, if it has its pool,
    // and quits.
    protected void Finish()
    {
        Debug.Log(Tag + " scenario: " + checks + " checks, " + failures + " failed");
        if (ConnectManager.get_Instance().Pool != null) ConnectManager.get_Instance().CloseAll();
        Application.Quit();
    }
}
