// The window gallery: beside the controller, once the login window is up,
// opens every window class of the game from its prefab, one after another,
// keeps a picture of the screen with it (Documents/gallery/<Window>.png)
// and a contact sheet of them all (Documents/gallery/contact-sheet.png),
// then ends the player. Each window is opened in the form its prefab asks
// for (popup or not), with the game's texts and, where it shows nothing
// without them, the data the game gives it; one that does not open, draws
// nothing (or nothing over the background) or logs an error while it is
// shown is named in the summary. A window that shows only its frame (its
// close, its title, the captions its prefab gives, a field's hint, a lone
// number, counts of nothing) is counted as empty with what it shows.
// Each shown window is read by the legibility check; its faults are logged
// one a line ("gallery: legibility <fault>"), after the check has caught
// each kind of fault on a window planted with it. The contact sheet
// writes each window's name under its picture.
//
// On a role (StartOnRole, which the road's probe calls once a member
// logged in to the local servers stands at the main menu), each window is
// opened from the menu as the menu's own controls open theirs (a popup
// over it, any other window in its place), fills itself from the role's
// data and the server's replies to what it asks, is pictured once no
// reply is awaited, and the way back is the game's own return to the main
// menu. Its lines are "gallery role: ..."; at the end the probe is told
// in place of the player's quit.
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using NuvraEngine;

public partial class WindowGalleryDriver : MonoBehaviour
{
    private const string Tag = "gallery: ";
    private const int TileWidth = 160, TileHeight = 240, CaptionHeight = 46, Columns = 10;
    // A window opens within this many frames or is counted as not opening;
    // a loaded machine's loads take more frames, so the wait also runs until
    // OpenSeconds of the wall clock have passed: every wait ends on its
    // window's own mark (open, filled, in its panels) long before, and only
    // a window that never gets there reaches the bound.
    private const int OpenFrames = 120;
    // A press that brings nothing is given up after this many frames (a
    // second of the virtual clock) with no reply awaited and nothing loading.
    private const int QuietFrames = 60;
    private const double OpenSeconds = 300;

    // A window whose figures or parts still move to their rest (the team
    // editor's power rolling up, its columns dropping in, the dungeon's
    // award revealing itself piece by piece with its close last; on the
    // hero road the award's panel plays in its place).
    private static bool Settling(WindowBase w)
    {
        if (w == null || w.isDestroyed) return false;
        FubenAwardWindow award = w as FubenAwardWindow;
        if (award != null && award.IsOpen && !award.heroRoadMode && !award.IsStill()) return true;
        if (w.HasObject && TypewriterLabel.AnyTyping(w.gameObject)) return true;
        TalkWindow talk = w as TalkWindow;
        if (talk != null && talk.IsOpen && talk.Typing) return true;
        if (w.HasObject && LegibilityCheck.Animating(w.gameObject) != null) return true;
        if (w is BattleWindow && !BoardDrawn()) return true;
        return w.Settling;
    }

    // The battle's window shows the board behind it, which the battle sets
    // once its preload has come; the scene loader opens the window only
    // then, and a picture taken before would show the board's bare clear
    // colour under it.
    private static bool BoardDrawn()
    {
        BattleSceneController board = BattleSceneController.get_Instance();
        return board == null || board.GetInstanceID() == 0 || board.BoardSet;
    }

    private static bool StillWaiting(int frames, System.Diagnostics.Stopwatch wall)
    {
        return frames < OpenFrames || wall.Elapsed.TotalSeconds < patience;
    }

    // The wall-clock bound of a wait: on the deepest level of the presses a
    // press that leaves the game where nothing comes (a purchase's wait, a
    // scene of its own) gives its window up after a short one.
    private static double patience = OpenSeconds;
    private const double DeepestPatience = 30;

    private readonly List<string> errors = new List<string>();
    private bool listening;
    private bool onRole;
    private Action finished;
    private string tag = Tag;
    // Which share of the windows this run draws (of how many).
    private int share;
    private int shares = 1;
    // The menu's windows whose controls this share presses, and draws.
    private readonly HashSet<Type> menuShare = new HashSet<Type>();

    // The wall time the run spent for each of the menu's windows (pressing
    // the controls of the windows it leads to, their fights, drawing them),
    // told at the end: what the shares are balanced by.
    private readonly Dictionary<string, double> spent = new Dictionary<string, double>();

    private void Spend(string on, System.Diagnostics.Stopwatch since)
    {
        Spend(on, since.Elapsed.TotalSeconds);
    }

    private void Spend(string on, double seconds)
    {
        double before;
        spent.TryGetValue(on, out before);
        spent[on] = before + seconds;
    }

    // The gallery on the role of the member standing at the main menu;
    // `done` runs once the last window's picture and the contact sheet are
    // kept.
    public static WindowGalleryDriver StartOnRole(GameObject host, Action done)
    {
        WindowGalleryDriver driver = host.AddComponent<WindowGalleryDriver>();
        driver.onRole = true;
        driver.finished = done;
        driver.tag = "gallery role: ";
        // "k/n": this run takes the k-th of n shares of the windows, so that
        // the shares run beside one another; the menu's own presses are
        // every share's.
        string share = Environment.GetEnvironmentVariable("NUVRA_ROAD_GALLERY");
        int slash = share == null ? -1 : share.IndexOf('/');
        int k, n;
        if (slash > 0 && int.TryParse(share.Substring(0, slash), out k) && int.TryParse(share.Substring(slash + 1), out n) &&
            n > 0 && k >= 1 && k <= n)
        {
            driver.share = k - 1;
            driver.shares = n;
        }
        return driver;
    }

    void Awake()
    {
        DontDestroyOnLoad(gameObject);
    }

    void Start()
    {
        // The first start's gallery is handed its frames by the road.
        if (watching) return;
        Application.RegisterLogCallback(OnLog);
        StartCoroutine(Run());
    }

    private void OnLog(string message, string stack, LogType type)
    {
        if (listening && (type == LogType.Error || type == LogType.Exception || type == LogType.Assert))
            errors.Add(message);
    }

    // The base of the windows a reply fills keeps its place in the deal of
    // the windows to the shares, though it is no window of its own and is
    // not pictured: each share's fills are written for the windows the
    // deal gives it.
    private static readonly string[] DealtBases = { "FillableWindow" };

    private static List<Type> WindowClasses()
    {
        List<Type> found = new List<Type>();
        foreach (Type t in typeof(WindowBase).Assembly.GetTypes())
            if (t.IsSubclassOf(typeof(WindowBase)) && !t.IsAbstract && !t.IsGenericType) found.Add(t);
        found.Sort((a, b) => string.CompareOrdinal(a.Name, b.Name));
        return found;
    }

    private static string PrefabOf(Type t)
    {
        return WindowManager.PrefabFolder + char.ToLowerInvariant(t.Name[0]) + t.Name.Substring(1);
    }

    // The window the gallery comes back to between windows: the login
    // window, or on a role the main menu; null until it stands open.
    private WindowBase Home(WindowManager windows)
    {
        if (windows == null) return null;
        WindowBase home = onRole ? (WindowBase)windows.mainMenuWindow : windows.FindWindow<GameLoginWindow>();
        return home != null && !home.isDestroyed && home.IsOpen ? home : null;
    }

    // A menu control pressed as a player's tap reaches it: a control that
    // does work of its own beside the menu's handler (the ladder's entry
    // asks for the hub's seats and opens the hub itself) is clicked; the
    // others, whose whole work is the menu's handler, go to that handler.
    private void PressMenuControl(MainMenuWindow menu, string control)
    {
        ButtonBase own = OwnWorkControl(menu, control);
        if (own != null && own.TakesTap())
        {
            own.OnClick();
            return;
        }
        if (own != null) Debug.Log(tag + "the menu's " + control + " takes no tap now; its handler is called");
        menu.ButtonClicked(control);
    }

    // A window's fill that throws ends there, told as the window's error
    // (which fails the run), and the gallery goes on: out of the gallery's
    // own steps it would stop them for good, and the run would wait for
    // their end until its time limit.
    private bool FillStep(IEnumerator steps, string window)
    {
        try
        {
            return steps.MoveNext();
        }
        catch (Exception e)
        {
            Debug.LogError(tag + "the fill of " + window + " failed: " + (e.InnerException ?? e));
            return false;
        }
    }

    // A press whose handler fails is told, and the gallery goes on.
    private void PressMenuControlTold(MainMenuWindow menu, string control)
    {
        try
        {
            PressMenuControl(menu, control);
        }
        catch (Exception e)
        {
            Debug.Log(tag + "the menu's " + control + " failed: " + (e.InnerException ?? e).Message);
        }
    }

    // Such a control is made ready by the menu's begin step: a player taps
    // it on the menu as it stands then (one switched off stays so).
    private IEnumerator UntilReady(MainMenuWindow menu, string control)
    {
        ButtonBase own = menu == null ? null : OwnWorkControl(menu, control);
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        for (int f = 0; own != null && StillWaiting(f, wall) && !menu.isDestroyed && own.readyState != ButtonBase.Ready; f++) yield return null;
    }

    private static ButtonBase OwnWorkControl(MainMenuWindow menu, string control)
    {
        foreach (ButtonBase b in menu.GetComponentsInChildren<ButtonBase>(true))
        {
            if (b.gameObject.name != control) continue;
            // The ladder's entry; the menu's other controls that do work of
            // their own (the level-up reward's) are reached by the handler.
            return b is LadderEntryButton ? b : null;
        }
        return null;
    }

    // Windows whose fixture puts a made-up player's state in place of the
    // role's own: on a role they show the role's from the server instead.
    private static readonly HashSet<string> FixturesOverTheRole = new HashSet<string>
    {
        "ChatViewWindow", "GuildListWindow", "GuildWindow", "HonorWindow", "RankWindow",
    };

    // Windows of the way in, before a role is logged in: opened on a role,
    // the login window logs the member in again from the start. The login
    // screen's gallery draws them.
    private static readonly HashSet<string> BeforeTheRole = new HashSet<string> { "GameLoginWindow" };

    // The kinds of way that say which share draws the windows they reach:
    // the deeper ways and the gestures.
    private Func<Type, bool?>[] OwningWays()
    {
        return new Func<Type, bool?>[] { WayOwns, GestureOwns };
    }

    // A way's say over a window: it is drawn in the share that makes the
    // way (true) and in no other (false), unless that other reached it by
    // its own opener or presses it from the menu; null leaves it as it is.
    private bool OwnedBy(bool? says, bool ours, Type t)
    {
        if (says == true) return true;
        if (says == false && !innerOpeners.ContainsKey(t) && !menuShare.Contains(t)) return false;
        return ours;
    }

    private IEnumerator Run()
    {
        WindowManager windows = WindowManager.get_Instance();
        // A role's login may bring a page over the menu (the notices): the
        // gallery starts from the menu alone.
        if (onRole && windows != null)
        {
            IEnumerator startUp = BeforeTheMenu(windows);
            while (startUp.MoveNext()) yield return startUp.Current;
            IEnumerator toTheMenu = Restore(windows, null);
            while (toTheMenu.MoveNext()) yield return toTheMenu.Current;
        }
        WindowBase home = Home(windows);
        while (home == null)
        {
            yield return null;
            windows = WindowManager.get_Instance();
            home = Home(windows);
        }
        LegibilityCheck.LoadRecipes(Environment.GetEnvironmentVariable("NUVRA_LEGIBILITY_CONTENT"));
        LegibilityCheck.LoadTexts(Environment.GetEnvironmentVariable("NUVRA_LEGIBILITY_CONTENT"));
        LegibilityCheck.LoadKnown(Environment.GetEnvironmentVariable("NUVRA_LEGIBILITY_KNOWN"));
        Debug.Log(tag + "legibility reads " + LegibilityCheck.RecipeCount + " picture recipes");
        // The check proves itself once, on the login screen's gallery.
        if (!onRole)
        {
            IEnumerator planting = Planted(home);
            while (planting.MoveNext()) yield return planting.Current;
        }
        string folder = Path.Combine(Application.persistentDataPath, "gallery");
        Directory.CreateDirectory(folder);
        List<Type> classes = WindowClasses();
        if (onRole)
        {
            List<string> left = new List<string>();
            foreach (Type t in classes)
                if (BeforeTheRole.Contains(t.Name)) left.Add(t.Name);
            classes.RemoveAll(t => BeforeTheRole.Contains(t.Name));
            Debug.Log(tag + "left to the login screen's gallery: " + string.Join(", ", left.ToArray()));
            System.Diagnostics.Stopwatch pressing = System.Diagnostics.Stopwatch.StartNew();
            IEnumerator finding = FindMenuOpeners(windows);
            while (finding.MoveNext()) yield return finding.Current;
            Spend("the menu's presses", pressing);
            IEnumerator inner = FindInnerOpeners(windows);
            while (inner.MoveNext()) yield return inner.Current;
            IEnumerator fights = Fights(windows);
            while (fights.MoveNext()) yield return fights.Current;
            IEnumerator ownFights = RoleStateFights(windows);
            while (ownFights.MoveNext()) yield return ownFights.Current;
            IEnumerator deeper = TakeDeeperWays(windows);
            while (deeper.MoveNext()) yield return deeper.Current;
            IEnumerator gestures = TakeGestures(windows);
            while (gestures.MoveNext()) yield return gestures.Current;
            home = Home(windows) ?? home;
            if (TraceNames != null)
                classes.RemoveAll(t => !Traced(t.Name));
            else if (shares > 1)
            {
                // This share's windows: the menu's windows it pressed, those
                // their controls opened, and every n-th of the others. A
                // window another share reached by its opener may be drawn
                // here from its prefab as well.
                List<Type> mine = new List<Type>();
                List<string> deal = classes.ConvertAll(c => c.Name);
                deal.AddRange(DealtBases);
                deal.Sort(string.CompareOrdinal);
                for (int i = 0; i < classes.Count; i++)
                {
                    Type t = classes[i];
                    string came;
                    bool ours = innerOpeners.ContainsKey(t) || menuShare.Contains(t) ||
                                (cameWith.TryGetValue(t, out came) && !came.StartsWith("the menu's ", StringComparison.Ordinal)) ||
                                (!menuOpeners.ContainsKey(t) && deal.IndexOf(t.Name) % shares == share);
                    foreach (Func<Type, bool?> owns in OwningWays()) ours = OwnedBy(owns(t), ours, t);
                    if (LeftToARoleStateRun(t)) ours = false;
                    if (OutOfTheGuild.Contains(t.Name)) ours = GuildHere();
                    bool last;
                    if (LastOfItsShare(t, out last)) ours = last;
                    if (ours) mine.Add(t);
                }
                classes = mine;
                Debug.Log(tag + "share " + (share + 1) + " of " + shares + ": " + classes.Count + " windows");
            }
            KeepTheRoleStateWindows(classes);
            if (GuildHere())
            {
                List<Type> last = classes.FindAll(t => OutOfTheGuild.Contains(t.Name));
                classes.RemoveAll(t => OutOfTheGuild.Contains(t.Name));
                classes.AddRange(last);
            }
            classes = InTheLastWaysOrder(classes);
        }
        bool leftTheGuild = false;
        int rows = (classes.Count + Columns - 1) / Columns;
        int sheetWidth = TileWidth * Columns, sheetHeight = (TileHeight + CaptionHeight) * Math.Max(1, rows) + SheetTitleHeight;
        Color32[] sheet = new Color32[sheetWidth * sheetHeight];
        for (int i = 0; i < sheet.Length; i++) sheet[i] = new Color32(24, 24, 28, 255);
        int notOpened = 0;
        Tally tally = new Tally();

        List<string> names = new List<string>();
        // The screen with no window but the standing background on it: a
        // window whose picture is this shows nothing of its own (its form
        // has nothing in it yet; the background window itself is this).
        home.gameObject.SetActive(false);
        IEnumerator bare = TakeTheBareScreen(windows, home);
        while (bare.MoveNext()) yield return bare.Current;
        Texture2D bareShot = bareScreen;
        Color32[] backdrop = bareShot.GetPixels32();
        Color32[] backdropTile = new Color32[TileWidth * TileHeight];
        Place(backdropTile, TileWidth, bareShot, 0, 0, 0);
        DestroyEngineObject(bareShot);
        if (onRole) home.gameObject.SetActive(true);
        MethodInfo open = typeof(WindowManager).GetMethod("OpenWindowCore");
        System.Diagnostics.Stopwatch drawing = null;
        string drawnFor = null;
        // A window its way does not open again is shown as the gallery first
        // reached it, in its place on the sheet; then the home window stands.
        Func<string, FirstReach, Type, int, bool, IEnumerator> asFirstReached = (why, reach, t, at, pop) => ShownAsFirstReached(t.Name + why,
            () => ShowFirstReach(reach, t, at, pop, folder, sheet, sheetWidth, rows, backdropTile, names, tally), windows, home, w => home = w);
        double drawnElsewhere = 0;
        for (int n = 0; n < classes.Count; n++)
        {
            if (drawing != null) Spend(drawnFor, drawing.Elapsed.TotalSeconds - drawnElsewhere);
            drawnElsewhere = 0;
            // A window that took long is named with its time: where a share's
            // time went.
            if (drawing != null && drawing.Elapsed.TotalSeconds > 20)
                Debug.Log(tag + classes[n - 1].Name + " took " + (int)drawing.Elapsed.TotalSeconds + " s to reach and draw");
            drawing = System.Diagnostics.Stopwatch.StartNew();
            Type type = classes[n];
            InnerOpener under;
            drawnFor = innerOpeners.TryGetValue(type, out under) ? under.first.Name : menuOpeners.ContainsKey(type) ? type.Name : "windows from their prefabs";
            if (onRole)
            {
                // The fights of a last way are their way's menu window's.
                double lastWayFrom = drawing.Elapsed.TotalSeconds;
                IEnumerator lastWay = BeforeTheLastWindows(windows, type);
                while (lastWay.MoveNext()) yield return lastWay.Current;
                home = Home(windows) ?? home;
                drawnElsewhere = drawing.Elapsed.TotalSeconds - lastWayFrom;
            }
            if (onRole && !leftTheGuild && (OutOfTheGuild.Contains(type.Name) || OtherGuilds.Contains(type.Name)) && GuildHere())
            {
                leftTheGuild = true;
                NoteTheGuildLeft();
                IEnumerator leaving = LeaveTheGuild(windows);
                while (leaving.MoveNext()) yield return leaving.Current;
                IEnumerator others = AfterTheLeave(windows);
                while (others.MoveNext()) yield return others.Current;
                home = Home(windows) ?? home;
            }
            GameObject prefab = Resources.Load(PrefabOf(type)) as GameObject;
            WindowBase shape = prefab == null ? null : prefab.GetComponent(type) as WindowBase;
            bool popup = shape != null && shape.isPopup;
            WindowBase opened = null;
            errors.Clear();
            listening = true;
            // Over the login screen the window stands alone; from the menu a
            // window takes the menu's place and a popup stands over it.
            if (!onRole && home != null && !home.isDestroyed) home.gameObject.SetActive(false);
            Action<WindowBase> done = w => opened = w;
            Type callbackType = typeof(Action<>).MakeGenericType(type);
            Delegate callback = Delegate.CreateDelegate(callbackType, done.Target, done.Method);
            string control;
            InnerOpener inner;
            bool byOpener = false;
            // Opened here with the set-up its opener gives it.
            bool openedWithData = false;
            // Drawn over a battle its share brought for it (a replay).
            bool replayed = false;
            // Reached by a way a player takes (the menu's control, or a
            // control of the windows it leads to); else from its prefab.
            bool byWay = false;
            System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
            if (onRole && innerOpeners.TryGetValue(type, out inner))
            {
                // The control of the window that opens it, reached from the
                // menu as a player reaches it, then tapped.
                IEnumerator reaching = ReachWindow(windows, inner, type, w => opened = w);
                while (reaching.MoveNext()) yield return reaching.Current;
                byOpener = opened != null;
                byWay = byOpener;
                FirstReach reach;
                if (!byOpener && firstReaches.TryGetValue(type, out reach))
                {
                    // As it stood when the gallery first reached it.
                    IEnumerator shown = asFirstReached(": " + inner + " did not open it again; shown as its first reach pictured it", reach, type, n, popup);
                    while (shown.MoveNext()) yield return shown.Current;
                    continue;
                }
                if (!byOpener)
                {
                    Debug.Log(tag + type.Name + ": " + inner + " did not open it again; opened from its prefab");
                    IEnumerator back = Restore(windows, home);
                    while (back.MoveNext()) yield return back.Current;
                    home = Home(windows) ?? home;
                    wall = System.Diagnostics.Stopwatch.StartNew();
                    try
                    {
                        open.MakeGenericMethod(type).Invoke(windows, new object[] { callback, popup, false, !popup });
                    }
                    catch (Exception e)
                    {
                        errors.Add((e.InnerException ?? e).Message);
                    }
                }
            }
            else if (onRole && !menuOpeners.ContainsKey(type) && cameWith.TryGetValue(type, out control) && firstReaches.ContainsKey(type))
            {
                // A window the server's push (or its opener's own step)
                // brought beside the one a control opened: as it came.
                IEnumerator shown = asFirstReached(" came with " + control + "; shown as it first came", firstReaches[type], type, n, popup);
                while (shown.MoveNext()) yield return shown.Current;
                continue;
            }
            else if (onRole && menuOpeners.TryGetValue(type, out control))
            {
                // The menu's own control, as a player's tap: the window comes
                // with what its opener asked the server for first.
                IEnumerator ready = UntilReady((MainMenuWindow)(Home(windows) ?? home), control);
                while (ready.MoveNext()) yield return ready.Current;
                HashSet<WindowBase> before = new HashSet<WindowBase>(OpenWindows(windows));
                try
                {
                    // The menu stands again after each window's way back,
                    // a new one where that way made it anew.
                    PressMenuControl((MainMenuWindow)(Home(windows) ?? home), control);
                }
                catch (Exception e)
                {
                    errors.Add((e.InnerException ?? e).Message);
                }
                // A control that no longer opens its window is given up as
                // the first presses gave up a control: a second of the
                // virtual clock with nothing awaited and nothing loading.
                for (int f = 0, quiet = 0; StillWaiting(f, wall) && opened == null && quiet < QuietFrames; f++)
                {
                    yield return null;
                    foreach (WindowBase w in OpenWindows(windows))
                        if (!before.Contains(w) && w.GetType() == type && Begun(w)) opened = w;
                    quiet = Awaiting() || BundleLoader.loadsPending > 0 ? 0 : quiet + 1;
                }
                byWay = opened != null;
                FirstReach reach;
                if (!byWay && firstReaches.TryGetValue(type, out reach))
                {
                    // The menu's control no longer opens it (a reward taken
                    // when the gallery first pressed its controls): as it
                    // stood then.
                    IEnumerator shown = asFirstReached(": the menu's " + control + " did not open it again; shown as its first reach pictured it", reach, type, n, popup);
                    while (shown.MoveNext()) yield return shown.Current;
                    continue;
                }
            }
            else if (OpensOverAReplay(type))
            {
                // Where the game draws it: over a battle, the raid's replay.
                openedWithData = true;
                replayed = true;
                IEnumerator replaying = OpenOverAReplay(windows, type, done);
                while (FillStep(replaying, type.Name)) yield return replaying.Current;
                wall = System.Diagnostics.Stopwatch.StartNew();
                if (opened == null && Application.loadedLevel == SceneLoader.MainScene && BattleSceneController.get_Instance() == null)
                {
                    // No replay came: its prefab, with what the game gives it first.
                    openedWithData = replayed = false;
                    try
                    {
                        open.MakeGenericMethod(type).Invoke(windows, new object[] { callback, popup, false, !popup });
                    }
                    catch (Exception e)
                    {
                        errors.Add((e.InnerException ?? e).Message);
                    }
                }
            }
            else if (OpensWithItsData12(type))
            {
                openedWithData = true;
                IEnumerator withData = OpenWithItsData12(windows, type, popup, done);
                while (FillStep(withData, type.Name)) yield return withData.Current;
                wall = System.Diagnostics.Stopwatch.StartNew();
            }
            else
            {
                try
                {
                    open.MakeGenericMethod(type).Invoke(windows, new object[] { callback, popup, false, onRole && !popup });
                }
                catch (Exception e)
                {
                    errors.Add((e.InnerException ?? e).Message);
                }
            }
            // Made, then open: its opening animation has run.
            for (int f = 0; StillWaiting(f, wall) && (opened == null || !Begun(opened)); f++) yield return null;
            if (opened == null || !opened.IsOpen)
            {
                notOpened++;
                listening = false;
                Debug.Log(tag + type.Name + " did not open" + Reasons());
                if (opened != null && !opened.isDestroyed && opened != home) opened.DestroyWindow();
                IEnumerator back = Restore(windows, home);
                while (back.MoveNext()) yield return back.Current;
                home = Home(windows) ?? home;
                continue;
            }
            bool isHome = onRole && opened == home;
            // The data the window shows in the game, where it needs some.
            Func<WindowBase, IEnumerator> fixture = null;
            // A window its opener's control opened shows what that opener
            // gave it.
            bool fixed_ = !byOpener && !openedWithData && !(onRole && FixturesOverTheRole.Contains(type.Name)) && Fixtures().TryGetValue(type.Name, out fixture);
            if (!fixed_ && onRole && !byOpener && !openedWithData) fixed_ = PrefabData34(type.Name, out fixture);
            if (!fixed_ && onRole && !byOpener && !openedWithData) fixed_ = RoleFixtures().TryGetValue(type.Name, out fixture);
            if (fixed_)
            {
                IEnumerator steps = fixture(opened);
                wall = System.Diagnostics.Stopwatch.StartNew();
                for (int f = 0; StillWaiting(f, wall) && FillStep(steps, type.Name); f++) yield return steps.Current;
            }
            if (onRole) TypeAsAPlayer(opened);
            // On a role, what the window asked the server for as it opened
            // has come back and is shown.
            wall = System.Diagnostics.Stopwatch.StartNew();
            for (int f = 0; onRole && StillWaiting(f, wall) && Awaiting(); f++) yield return null;
            // Widgets the window made as it opened (rows, tabs) join its
            // panel at their first update; the panel puts them in its draw
            // calls at its next late update, drawn in that frame: the
            // picture waits for the joining, then those two frames.
            wall = System.Diagnostics.Stopwatch.StartNew();
            for (int f = 0; StillWaiting(f, wall) && !AllInPanels(opened); f++) yield return null;
            // The pictures it asked for have come.
            wall = System.Diagnostics.Stopwatch.StartNew();
            for (int f = 0; StillWaiting(f, wall) && BundleLoader.loadsPending > 0; f++) yield return null;
            // What rolls or drops in as it opens has come to rest.
            wall = System.Diagnostics.Stopwatch.StartNew();
            for (int f = 0; StillWaiting(f, wall) && Settling(opened); f++) yield return null;
            IEnumerator calm = UntilRepliesAndPicturesCome(onRole);
            while (calm.MoveNext()) yield return calm.Current;
            // A box is pictured over the screens under it at rest, their
            // figures at the values they roll to (a tip held on a page
            // whose power still counts up).
            if (popup)
            {
                IEnumerator resting = BeneathAtRest(opened);
                while (resting.MoveNext()) yield return resting.Current;
            }
            yield return null;
            yield return null;
            yield return new WaitForEndOfFrame();
            Texture2D shot = ScreenShots.Shot();
            // A figure under the box still on its way is one the screen
            // does not come to: the picture shows a figure it never keeps.
            if (popup && SettlingBeneath(opened)) errors.Add(type.Name + " was pictured over a screen whose figures still rolled");
            Color32[] pixels = shot.GetPixels32();
            int shotWidth = shot.width, shotHeight = shot.height;
            bool onlyBackdrop = ScreenShots.SamePixels(pixels, backdrop);
            File.WriteAllBytes(Path.Combine(folder, type.Name + ".png"), shot.EncodeToPNG());
            bool drew = Place(sheet, sheetWidth, shot, n % Columns, rows - 1 - n / Columns);
            // Behind the menu no background stands: the bare screen is one
            // colour, and a window that shows only it is named as showing
            // only the backdrop.
            if (onRole && onlyBackdrop) drew = true;
            DestroyEngineObject(shot);
            names.Add(SheetName(opened, type));
            // Its words as the picture shows them, and as its widgets lay
            // them out.
            GameObject[] floating = LegibilityCheck.FloatingTexts();
            List<string> faults = LegibilityCheck.Check(opened.gameObject, type.Name, floating);
            faults.AddRange(LegibilityCheck.CheckFrame(opened.gameObject, type.Name, pixels, shotWidth, shotHeight, floating));
            ReadFaults(tally, faults);
            if (onRole)
            {
                foreach (object step in UntilFiguresStand(opened.gameObject)) yield return step;
                CheckTruth(opened.gameObject, type.Name);
            }
            // The floating chat entry stands over the menu, outside its tree.
            if (type == typeof(MainMenuWindow)) ReadChatEntry(tally);
            // Signed in through the channel, its button floats over the
            // window at its starting place.
            if (onRole) CountUnder(tally, type.Name, UnderAt(opened.gameObject));
            if (onRole && opened is MainMenuWindow)
            {
                IEnumerator groups = UnderTheMenusGroups((MainMenuWindow)opened, tally);
                while (groups.MoveNext()) yield return groups.Current;
            }
            string empty = onlyBackdrop ? "only the backdrop" : Emptiness(opened, prefab);
            string bar = CloseOutsideFrame(opened);
            if (bar != null) errors.Add(bar);
            if (Settling(opened)) errors.Add(type.Name + " was pictured before it came to rest");
            errors.AddRange(HalfTyped(opened));
            if (fixed_ && !onRole) Undo(type.Name);
            listening = false;
            CountWindow(tally, type.Name, drew, onlyBackdrop, empty, popup, onRole && !byWay && !isHome);
            if (replayed)
            {
                IEnumerator leaving = LeaveTheReplay(windows);
                while (leaving.MoveNext()) yield return leaving.Current;
            }
            if (!isHome && !opened.isDestroyed) opened.DestroyWindow();
            IEnumerator restoring = Restore(windows, home);
            while (restoring.MoveNext()) yield return restoring.Current;
            home = Home(windows) ?? home;
            yield return null;
        }
        if (drawing != null) Spend(drawnFor, drawing.Elapsed.TotalSeconds - drawnElsewhere);
        CountErrorsOfTheWaysLeft(tally);
        CountTheBoards(tally);
        if (onRole)
        {
            List<string> told = new List<string>();
            foreach (KeyValuePair<string, double> entry in spent) told.Add(entry.Key + " " + (int)Math.Round(entry.Value) + " s");
            told.Sort(string.CompareOrdinal);
            Debug.Log(tag + "time spent on: " + string.Join(", ", told.ToArray()));
        }
        WriteNames(sheet, sheetWidth, rows, names);
        WriteSheetTitle(sheet, sheetWidth, sheetHeight, (shares > 1 ? "Share " + (share + 1) + " of " + shares + ": t" : "T") +
                        "he windows in the order the gallery opened them, each named; each picture at full size beside this sheet");
        Texture2D contact = new Texture2D(sheetWidth, sheetHeight, TextureFormat.RGB24, false);
        contact.SetPixels32(sheet);
        contact.Apply();
        File.WriteAllBytes(Path.Combine(folder, "contact-sheet.png"), contact.EncodeToPNG());
        Debug.Log(tag + classes.Count + " windows, " + tally.drawn + " drawn, " + notOpened + " did not open, " + tally.blank +
                  " drew nothing, " + tally.erred + " logged errors, " + tally.bareNames.Count + " only the backdrop" +
                  (tally.bareNames.Count > 0 ? " (" + string.Join(", ", tally.bareNames.ToArray()) + ")" : "") + ", in frame " + Time.frameCount);
        Debug.Log(tag + "opened " + (classes.Count - notOpened) + ", drawn full " + tally.full + ", empty " + tally.emptyNames.Count +
                  " (each named above, \"drew empty\", with what it shows)");
        if (onRole)
            Debug.Log(tag + "reached by their ways " + (classes.Count - notOpened - tally.fromPrefab) + ", from their prefabs " + tally.fromPrefab +
                      " (" + tally.prefabEmpty + " of them empty); with no reason listed: " +
                      (tally.unexplained.Count > 0 ? string.Join(", ", tally.unexplained.ToArray()) : "none"));
        Debug.Log(tag + "legibility: " + tally.faultCount + " faults in " + tally.faultWindows + " windows, " + (tally.faultCount - tally.newFaults) +
                  " known, " + tally.newFaults + " new");
        if (onRole) TellTruth();
        if (onRole)
        {
            Debug.Log(tag + "the channel's button at its starting place stands over " + tally.underLabels[0] + " words and controls in " +
                      tally.underWindows[0] + " windows");
            List<string> places = new List<string>();
            for (int place = 1; place < 9; place++)
                places.Add(place + ": " + tally.underLabels[place] + " words and controls in " + tally.underWindows[place] + " windows");
            Debug.Log(tag + "the channel's button would stand over, by its starting place: " + string.Join("; ", places.ToArray()));
            places.Clear();
            for (int p = 0; p < ChannelPoints.Length; p++)
                places.Add(ChannelPoints[p].x + "," + ChannelPoints[p].y + ": " + tally.underLabels[9 + p] + " words and controls in " + tally.underWindows[9 + p] + " windows");
            Debug.Log(tag + "the channel's button would stand over, by its starting point: " + string.Join("; ", places.ToArray()));
        }
        foreach (string gone in LegibilityCheck.KnownNotSeen()) Debug.Log(tag + "legibility known fault no longer seen: " + gone);
        if (finished != null) finished();
        else Application.Quit();
    }

    // Logs why a window is shown as it was first reached, shows it so and
    // brings the home window back, handing on the one that stands then.
    private IEnumerator ShownAsFirstReached(string line, Action show, WindowManager windows, WindowBase home, Action<WindowBase> homeAgain)
    {
        listening = false;
        Debug.Log(tag + line);
        show();
        IEnumerator back = Restore(windows, home);
        while (back.MoveNext()) yield return back.Current;
        homeAgain(Home(windows) ?? home);
    }

    // A window's picture and reading as the gallery first reached it, in
    // its place on the sheet and in the sums.
    private void ShowFirstReach(FirstReach reach, Type type, int n, bool popup, string folder, Color32[] sheet, int sheetWidth, int rows,
                                Color32[] backdropTile, List<string> names, Tally tally)
    {
        File.WriteAllBytes(Path.Combine(folder, type.Name + ".png"), reach.png);
        PlaceTile(sheet, sheetWidth, reach.tile, n % Columns, rows - 1 - n / Columns);
        bool backdropOnly = ScreenShots.SamePixels(reach.tile, backdropTile);
        bool shown = reach.varied || backdropOnly;
        names.Add(reach.name ?? type.Name);
        ReadFaults(tally, reach.faults);
        if (onRole) CountUnder(tally, type.Name, reach.under);
        errors.Clear();
        errors.AddRange(reach.errors);
        CountWindow(tally, type.Name, shown, backdropOnly, backdropOnly ? "only the backdrop" : reach.empty, popup, false);
    }

    // What the gallery's windows showed, summed for its last lines.
    private sealed class Tally
    {
        public int drawn, blank, erred, full, faultCount, faultWindows, newFaults, fromPrefab, prefabEmpty;
        public readonly List<string> unexplained = new List<string>();
        public readonly List<string> emptyNames = new List<string>();
        public readonly List<string> bareNames = new List<string>();
        // Labels under the channel's button, and windows with any: at its
        // starting place (0), and at each place of its table (1 to 8).
        public readonly int[] underLabels = new int[9 + ChannelPoints.Length], underWindows = new int[9 + ChannelPoints.Length];
    }

    // Words or a control under the button where it starts are a fault of
    // legibility as any other: the player sees the button there before he
    // moves it.
    private void CountUnder(Tally tally, string name, List<string>[] under)
    {
        if (under == null) return;
        List<string> faults = new List<string>();
        foreach (string path in under[0])
        {
            Debug.Log(tag + "under the channel's button: " + name + ": " + path);
            faults.Add(name + ": " + path + ": " + LegibilityCheck.UnderChannel);
        }
        ReadFaults(tally, faults);
        for (int place = 0; place < under.Length; place++)
        {
            tally.underLabels[place] += under[place].Count;
            if (under[place].Count > 0) tally.underWindows[place]++;
        }
    }

    private void ReadChatEntry(Tally tally)
    {
        ReadFaults(tally, ChatEntryFaults());
    }

    // The floating chat entry's faults, when it stands over the menu.
    private List<string> ChatEntryFaults()
    {
        ChatEntry entry = (ChatEntry)FindObjectOfType(typeof(ChatEntry));
        if (entry != null && entry.gameObject.activeInHierarchy) return LegibilityCheck.Check(entry.gameObject, "ChatEntry");
        Debug.Log(tag + "legibility: the chat entry is not shown over the menu");
        return new List<string>();
    }

    // Names each fault of legibility a window showed, known or new.
    private void ReadFaults(Tally tally, List<string> faults)
    {
        foreach (string fault in faults)
        {
            bool known = LegibilityCheck.IsKnown(fault);
            if (!known) tally.newFaults++;
            Debug.Log(tag + "legibility " + (known ? "known " : "new ") + fault);
        }
        tally.faultCount += faults.Count;
        if (faults.Count > 0) tally.faultWindows++;
    }

    // Counts a window as it was drawn and names it so, with the errors
    // logged while it stood: `empty` says what it showed when only its
    // frame (null when more).
    // On a role, a window opened from its prefab or drawn empty is told
    // with why, as the gallery's list of reasons gives it.
    private void CountWindow(Tally tally, string name, bool drew, bool onlyBackdrop, string empty, bool popup, bool fromPrefab)
    {
        JoinErrorsOfTheWays(name);
        if (!drew) tally.blank++;
        if (errors.Count > 0) tally.erred++;
        if (drew) tally.drawn++;
        if (onlyBackdrop) tally.bareNames.Add(name);
        if (drew && empty == null) tally.full++;
        else if (drew) tally.emptyNames.Add(name + " (" + empty + ")");
        bool emptied = !drew || onlyBackdrop || empty != null;
        if (fromPrefab) tally.fromPrefab++;
        if (fromPrefab && emptied) tally.prefabEmpty++;
        string why = null;
        if (onRole && (fromPrefab || emptied))
        {
            why = WhyOf(name);
            if (why == null) tally.unexplained.Add(name);
        }
        Debug.Log(tag + name + (!drew ? " drew nothing" : onlyBackdrop ? " drew only the backdrop" : empty != null ? " drew empty: " + empty : " drew full") +
                  (popup ? " (popup)" : "") + (fromPrefab ? ", from its prefab" : "") +
                  (onRole && (fromPrefab || emptied) ? "; why: " + (why ?? "no reason listed") : "") + Reasons());
    }

    // Why a window is opened from its prefab or shows only its frame, by
    // its name: "<Window> | <why>" a line in the file NUVRA_GALLERY_REASONS
    // names (# starts a comment).
    private static Dictionary<string, string> reasons;

    private static string WhyOf(string window)
    {
        if (reasons == null)
        {
            reasons = new Dictionary<string, string>();
            string file = Environment.GetEnvironmentVariable("NUVRA_GALLERY_REASONS");
            if (!string.IsNullOrEmpty(file) && File.Exists(file))
                foreach (string line in File.ReadAllLines(file))
                {
                    int bar = line.IndexOf('|');
                    if (line.StartsWith("#") || bar < 0) continue;
                    reasons[line.Substring(0, bar).Trim()] = line.Substring(bar + 1).Trim();
                }
        }
        string why;
        return reasons.TryGetValue(window, out why) ? why : null;
    }

    // Open, and its begin step (which builds its tabs and rows) has run.
    private static bool Begun(WindowBase w)
    {
        return w.IsOpen && w.beginsRun > 0;
    }

    // The windows on the stack and the popups, live.
    private static List<WindowBase> OpenWindows(WindowManager windows)
    {
        List<WindowBase> all = windows.StackedWindows();
        all.AddRange(windows.popupWindows);
        return all.FindAll(w => w != null && !w.isDestroyed);
    }

    // The menu's controls that change the menu in place, lead out of the
    // game or start a guide: not pressed to find what they open.
    private static readonly HashSet<string> ControlsNotPressed = new HashSet<string>
    {
        "HomeButton", "HomeButton2", "PanelButton1", "PanelButton2", "PanelButton4", "DefaultPanelButton", "MoreButton",
        "PowerModeButton", "LockedButton", "SubGuideStartButton", "SubGuideStepButton", "BackButton1", "BackButton2",
        "BackButton3", "SwitchFourButton",
    };

    // Each window a control of the menu opens, by the control's name.
    private readonly Dictionary<Type, string> menuOpeners = new Dictionary<Type, string>();

    // Presses each of the menu's controls once, from the menu, and keeps
    // the window it opens (the first new one open once no reply is
    // awaited); a control that opens nothing within a second of the
    // virtual clock with nothing awaited is passed by.
    private IEnumerator FindMenuOpeners(WindowManager windows)
    {
        foreach (FieldInfo field in typeof(MainMenuWindow).GetFields(BindingFlags.Public | BindingFlags.Static))
        {
            if (!field.IsLiteral || field.FieldType != typeof(string) || !field.Name.EndsWith("Button") || ControlsNotPressed.Contains(field.Name))
                continue;
            string control = (string)field.GetRawConstantValue();
            if (!PressedOnThisRun(control)) continue;
            IEnumerator begun = UntilTheMenuBegun(windows);
            while (begun.MoveNext()) yield return begun.Current;
            MainMenuWindow menu = Home(windows) as MainMenuWindow;
            if (menu == null) break;
            IEnumerator ready = UntilReady(menu, control);
            while (ready.MoveNext()) yield return ready.Current;
            HashSet<WindowBase> before = new HashSet<WindowBase>(OpenWindows(windows));
            PressMenuControlTold(menu, control);
            WindowBase found = null, popup = null;
            System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
            for (int f = 0, quiet = 0; StillWaiting(f, wall) && quiet < QuietFrames; f++)
            {
                yield return null;
                foreach (WindowBase w in OpenWindows(windows))
                    if (found == null && w != popup && !before.Contains(w) && !(w is MainMenuWindow) && Begun(w)) found = w;
                // A popup first may be a push that came with the control's
                // reply before the control's own window: pictured as it
                // came (it may close by itself), and the control waited on
                // until nothing more comes.
                if (found != null && found.isPopup && popup == null)
                {
                    popup = found;
                    IEnumerator picturing = PictureFirstReach(popup);
                    while (picturing.MoveNext()) yield return picturing.Current;
                    found = null;
                    foreach (WindowBase w in OpenWindows(windows))
                        if (found == null && !before.Contains(w) && !w.isPopup && !(w is MainMenuWindow) && Begun(w)) found = w;
                }
                if (found != null && !Awaiting()) break;
                quiet = Awaiting() || BundleLoader.loadsPending > 0 ? 0 : quiet + 1;
            }
            // Of the windows that came, the control's is the one under the
            // others; a popup alone is the control's own.
            if (popup != null && found == null) found = popup;
            else if (popup != null && found != popup && !menuOpeners.ContainsKey(popup.GetType()) && !cameWith.ContainsKey(popup.GetType()))
            {
                cameWith[popup.GetType()] = "the menu's " + control;
                Debug.Log(tag + popup.GetType().Name + " came with the menu's " + control);
            }
            if (found != null && !menuOpeners.ContainsKey(found.GetType()))
            {
                menuOpeners[found.GetType()] = control;
                Debug.Log(tag + "the menu's " + control + " opens " + found.GetType().Name);
            }
            if (found != null)
            {
                IEnumerator arrivals = PictureArrivals(windows, before, found, "the menu's " + control);
                while (arrivals.MoveNext()) yield return arrivals.Current;
            }
            IEnumerator back = Restore(windows, null);
            while (back.MoveNext()) yield return back.Current;
        }
    }

    // The way to a window no menu control opens: the menu's control, then
    // the controls tapped on each window it leads through, the last one on
    // the window that opens it.
    // A tap that keeps its window and changes what it shows (a tab, a
    // page's arrow) stays: the next tap is on the same window. Its taps are
    // those of a deeper way, walked by the same walk.
    private sealed class InnerOpener
    {
        public string menuControl;
        public Type first;
        public List<WayTap> taps = new List<WayTap>();

        public InnerOpener Then(Type window, string path)
        {
            return Then(window, path, false);
        }

        public InnerOpener Then(Type window, string path, bool stay)
        {
            InnerOpener longer = new InnerOpener { menuControl = menuControl, first = first };
            longer.taps.AddRange(taps);
            longer.taps.Add(new WayTap { window = window, path = path, lead = stay ? Lead.Stays : Lead.Found });
            return longer;
        }

        // The same way with the window's own taps before the last one.
        public InnerOpener Then(Type window, List<string> within, string path)
        {
            InnerOpener longer = this;
            foreach (string step in within) longer = longer.Then(window, step, true);
            return longer.Then(window, path);
        }

        public override string ToString()
        {
            List<string> steps = new List<string>();
            foreach (WayTap tap in taps) steps.Add(tap.window.Name + "'s " + tap.path);
            return string.Join(", then ", steps.ToArray()) + " (from the menu's " + menuControl + ")";
        }
    }

    private readonly Dictionary<Type, InnerOpener> innerOpeners = new Dictionary<Type, InnerOpener>();

    // A window as the gallery first reached it by its opener: its picture,
    // what it showed (null when more than its frame), its faults of
    // legibility and the errors logged while it stood. Shown in its place
    // where its way no longer opens it (a gift sent, a draw made).
    private sealed class FirstReach
    {
        public byte[] png;
        public Color32[] tile;
        // Its name on the sheet, read as it was pictured.
        public string name;
        public bool varied;
        public string empty;
        public List<string> faults;
        public List<string> errors;
        public List<string>[] under;
    }

    private readonly Dictionary<Type, FirstReach> firstReaches = new Dictionary<Type, FirstReach>();

    // Windows that came beside the one a control opened (a push the
    // server sends with its reply), by the control.
    private readonly Dictionary<Type, string> cameWith = new Dictionary<Type, string>();

    // Pictures each window not known yet that came beside `found` once the
    // replies are in, as it first came.
    private IEnumerator PictureArrivals(WindowManager windows, HashSet<WindowBase> before, WindowBase found, string way)
    {
        IEnumerator settling = Settle(found);
        while (settling.MoveNext()) yield return settling.Current;
        foreach (WindowBase w in OpenWindows(windows))
        {
            Type type = w.GetType();
            if (before.Contains(w) || w == found || w is MainMenuWindow || !Begun(w)) continue;
            if (menuOpeners.ContainsKey(type) || innerOpeners.ContainsKey(type) || cameWith.ContainsKey(type)) continue;
            cameWith[type] = way;
            Debug.Log(tag + type.Name + " came with " + way);
            IEnumerator picturing = PictureHeard(w);
            while (picturing.MoveNext()) yield return picturing.Current;
        }
    }

    // What a window shows when it shows only its frame (null when more):
    // the battle's window stands over the board the battle scene draws,
    // whose figures are its content while they stand.
    private static string Emptiness(WindowBase w, GameObject prefab)
    {
        string empty = WindowFrame.OnlyFrame(w, WindowFrame.PrefabTexts(prefab));
        if (empty == null || !(w is BattleWindow)) return empty;
        int figures = 0;
        foreach (BattleUnitView view in NuvraEngine.Object.FindObjectsOfType<BattleUnitView>())
            if (view != null && view.gameObject.activeInHierarchy) figures++;
        return figures > 0 ? null : empty;
    }

    // Windows that stand only while something loads, by the test of their
    // own fill: the loading screen, over a scene's load, once its begin has
    // chosen its tip and its own picture has come. Each is pictured on that
    // fill and not once every load has ended, since the end of the loads
    // it stands over puts it away.
    private static readonly Dictionary<Type, Predicate<WindowBase>> LoadingWindows = new Dictionary<Type, Predicate<WindowBase>>
    {
        { typeof(LoadingWindow), w => Begun(w) && (((LoadingWindow)w).picture == null || ((LoadingWindow)w).picture.mainTexture != null) },
    };

    // Windows that stand only while a request they sent is on its way, by
    // the same test: the arena's pre-fight faces the two names while the
    // challenge goes out from its opened callback, and the local server's
    // answer closes it within frames, which may come before its begin has
    // run. Each is pictured in the first frame it stands open with its
    // names filled, not once the replies are in.
    private static readonly Dictionary<Type, Predicate<WindowBase>> FleetingWindows = new Dictionary<Type, Predicate<WindowBase>>
    {
        { typeof(ArenaPreFightWindow), w => w.IsOpen && Filled(((ArenaPreFightWindow)w).leftNameLabel) && Filled(((ArenaPreFightWindow)w).rightNameLabel) },
    };

    private static bool Filled(UITextLabel label)
    {
        return label != null && !string.IsNullOrEmpty(label.text);
    }

    private static bool StandsWhileLoading(WindowBase w)
    {
        return w != null && (LoadingWindows.ContainsKey(w.GetType()) || FleetingWindows.ContainsKey(w.GetType()));
    }

    private static bool Fleeting(WindowBase w)
    {
        return w != null && FleetingWindows.ContainsKey(w.GetType());
    }

    private static bool OwnFillIn(WindowBase w)
    {
        Predicate<WindowBase> filled;
        return (LoadingWindows.TryGetValue(w.GetType(), out filled) || FleetingWindows.TryGetValue(w.GetType(), out filled)) && filled(w);
    }

    // Pictures a window just reached once the replies it asked for and the
    // pictures those asked for have come (a shop's rows, made on its list's
    // reply, ask for their goods' icons then), and reads it as the gallery
    // reads every window.
    private IEnumerator PictureFirstReach(WindowBase w)
    {
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        if (StandsWhileLoading(w))
        {
            // Pictured in the frame its own fill is seen in: the loads it
            // stands over end it, so no frame after them is waited for.
            for (int f = 0; StillWaiting(f, wall) && w != null && !w.isDestroyed && w.IsOpen && !OwnFillIn(w); f++) yield return null;
        }
        else
        {
            TypeAsAPlayer(w);
            for (int f = 0; StillWaiting(f, wall) && (Awaiting() || BundleLoader.loadsPending > 0 || Settling(w)); f++) yield return null;
            IEnumerator calm = UntilRepliesAndPicturesCome(true);
            while (calm.MoveNext()) yield return calm.Current;
            if (w.isPopup)
            {
                IEnumerator resting = BeneathAtRest(w);
                while (resting.MoveNext()) yield return resting.Current;
            }
            yield return null;
            yield return null;
        }
        yield return new WaitForEndOfFrame();
        if (w == null || w.isDestroyed || !w.IsOpen) yield break;
        Texture2D shot = ScreenShots.Shot();
        FirstReach kept = new FirstReach { png = shot.EncodeToPNG(), tile = new Color32[TileWidth * TileHeight] };
        kept.varied = Place(kept.tile, TileWidth, shot, 0, 0, 0);
        kept.name = SheetName(w, w.GetType());
        Color32[] pixels = shot.GetPixels32();
        int shotWidth = shot.width, shotHeight = shot.height;
        DestroyEngineObject(shot);
        GameObject prefab = Resources.Load(PrefabOf(w.GetType())) as GameObject;
        kept.empty = Emptiness(w, prefab);
        // A fight's window is read with the texts floating over its cards.
        GameObject[] floating = LegibilityCheck.FloatingTexts();
        kept.faults = LegibilityCheck.Check(w.gameObject, w.GetType().Name, floating);
        kept.faults.AddRange(LegibilityCheck.CheckFrame(w.gameObject, w.GetType().Name, pixels, shotWidth, shotHeight, floating));
        foreach (object step in UntilFiguresStand(w.gameObject)) yield return step;
        if (w == null || w.isDestroyed || !w.IsOpen) yield break;
        CheckTruth(w.gameObject, w.GetType().Name);
        if (w is MainMenuWindow) kept.faults.AddRange(ChatEntryFaults());
        kept.under = UnderAt(w.gameObject);
        kept.errors = new List<string>(errors);
        string bar = CloseOutsideFrame(w);
        if (bar != null) kept.errors.Add(bar);
        if (Settling(w)) kept.errors.Add(w.GetType().Name + " was pictured before it came to rest");
        kept.errors.AddRange(HalfTyped(w));
        firstReaches[w.GetType()] = kept;
    }

    // Controls of the menu's windows not pressed to find what they open,
    // by the window and the start of the control's name: each leads out of
    // the role (the account switch), into a fight or a mission, whose
    // windows the gallery's fights show after, or spends the role's mail,
    // which the mail windows show after, or takes the friend's share, which
    // the sharing page shows after.
    private static readonly string[] InnerControlsNotPressed =
    {
        "GameSettingWindow/switchAccount", "LaddersWindow/opponent", "MailWindow/takeAll", "MailWindow/clearAll",
        "FriendsShareWindow/receiveAll",
        "TeamPrepareWindow/start", "TeamPrepareWindow/practice", "HeroRoadTeamPrepareWindow/fight", "ExpeditionSupplyWindow/fight",
        "ExpeditionSupplyWindow/boost", "MissionJoinWindow/start", "InterServiceFightLogWindow/replay", "MineTeamViewWindow/fight",
        "MineTeamViewWindow/giveUp", "MineFightLogWindow/replay",
        "LadderRecordsWindow/0", "GuildMijingFightPointWindow/fight",
        // The cross-server hub's fight hands the screen over to its battle
        // behind the loading window: a way back to the menu taken then
        // would open the hub over that load, and the battle's window would
        // put it away before its other controls are pressed.
        "InterServiceFightWindow/fight",
        // The worn star soul's take-off empties the slot whose change and
        // strengthening lead on.
        "StarSoulAWindow/takeoff",
        // A mail's take and delete, as the mailbox's take-all and clear-all:
        // the mailbox keeps the role's mail for the windows after.
        "MailInfoWindow/take", "MailInfoWindow/delete",
        // A realm's opening, by the guild's funds or the role's gems (the
        // choice's rows, named by their place): it would open the second
        // realm, which the guild's realm building is not yet high enough
        // for, before the realm list is pictured.
        "GuildMijingOpenSelectWindow/01", "GuildMijingOpenSelectWindow/02",
    };

    private static bool NotPressed(Type host, string path)
    {
        string named = host.Name + "/" + path.Substring(path.LastIndexOf('/') + 1);
        foreach (string start in InnerControlsNotPressed)
            if (named.StartsWith(start, StringComparison.Ordinal)) return true;
        return false;
    }

    // A control that puts its window away.
    private static bool Closes(string path)
    {
        string leaf = path.Substring(path.LastIndexOf('/') + 1);
        return leaf.IndexOf("close", StringComparison.OrdinalIgnoreCase) >= 0 ||
               leaf.IndexOf("back", StringComparison.OrdinalIgnoreCase) >= 0;
    }

    private static string PathBelow(Transform t, Transform top)
    {
        string path = t.name;
        for (Transform p = t.parent; p != null && p != top; p = p.parent) path = p.name + "/" + path;
        return path;
    }

    // The controls a player can tap on a window now: shown, taking taps,
    // their collider on. By path below the window, in the tree's order.
    private static List<string> Controls(WindowBase w)
    {
        return Controls(w, false);
    }

    // With oneOfEachRow, a control whose path differs from one before it
    // only by numbers (the next row's, the next slot's) is left out: on
    // the deepest level a row's sisters open the same window.
    private static List<string> Controls(WindowBase w, bool oneOfEachRow)
    {
        List<string> paths = new List<string>();
        HashSet<string> rows = new HashSet<string>();
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(ButtonBase), false))
        {
            ButtonBase b = (ButtonBase)c;
            Collider hit = b.GetComponent<Collider>();
            string path = PathBelow(b.transform, w.transform);
            if (!b.gameObject.activeInHierarchy || !b.TakesTap() || hit == null || !hit.enabled)
            {
                if (TraceNames != null)
                    Debug.Log("gallery role: trace: " + w.GetType().Name + "'s " + path + " left: active " + b.gameObject.activeInHierarchy +
                              ", takes taps " + b.TakesTap() + ", collider " + (hit != null && hit.enabled));
                continue;
            }
            if (oneOfEachRow && !rows.Add(RowOf(path))) continue;
            if (!paths.Contains(path)) paths.Add(path);
        }
        return paths;
    }

    // A control's path with its numbers put by: the same for the controls
    // of one row, list or set of slots.
    private static string RowOf(string path)
    {
        return System.Text.RegularExpressions.Regex.Replace(path, "[0-9]+", "#");
    }

    // The way from the menu, after the way back to it.
    private IEnumerator OpenFromHome(WindowManager windows, string control, Type type, Action<WindowBase> done)
    {
        IEnumerator back = Restore(windows, null);
        while (back.MoveNext()) yield return back.Current;
        IEnumerator opening = OpenFromMenu(windows, control, type, done);
        while (opening.MoveNext()) yield return opening.Current;
    }

    private IEnumerator ReachFromHome(WindowManager windows, InnerOpener way, Type type, Action<WindowBase> done)
    {
        IEnumerator back = Restore(windows, null);
        while (back.MoveNext()) yield return back.Current;
        IEnumerator reaching = ReachWindow(windows, way, type, done);
        while (reaching.MoveNext()) yield return reaching.Current;
    }

    // The window of the type at the end of the way, or null.
    private IEnumerator Reach<T>(WindowManager windows, InnerOpener way, Action<T> done) where T : WindowBase
    {
        return ReachWindow(windows, way, typeof(T), w => done(w as T));
    }

    // A way given up: what stopped it told, and the way back to the menu.
    private IEnumerator GiveUp(WindowManager windows, string why)
    {
        Debug.Log(tag + why);
        IEnumerator back = Restore(windows, null);
        while (back.MoveNext()) yield return back.Current;
    }

    // The window opened, after the way back to the menu, by the menu's
    // control the gallery found for it; none where no control opens it,
    // which is told as "<what>: no control of the menu opens <Window>".
    private IEnumerator OpenByItsMenuControl(WindowManager windows, Type type, string what, Action<WindowBase, string> done)
    {
        string control;
        if (!FoundOrTold(menuOpeners, type, what + ": no control of the menu opens " + type.Name, out control))
        {
            done(null, null);
            yield break;
        }
        IEnumerator opening = OpenFromHome(windows, control, type, w => done(w, control));
        while (opening.MoveNext()) yield return opening.Current;
    }

    // The opener the gallery found for the window, or false, with the
    // words of what is left undone without it told.
    private bool FoundOrTold<T>(Dictionary<Type, T> openers, Type t, string without, out T opener)
    {
        if (openers.TryGetValue(t, out opener)) return true;
        Debug.Log(tag + without);
        return false;
    }

    // Opens the window of the menu's control, as the gallery's first
    // presses found it; null once it does not stand open with nothing
    // awaited.
    private IEnumerator OpenFromMenu(WindowManager windows, string control, Type type, Action<WindowBase> done)
    {
        MainMenuWindow menu = Home(windows) as MainMenuWindow;
        if (menu == null)
        {
            done(null);
            yield break;
        }
        IEnumerator ready = UntilReady(menu, control);
        while (ready.MoveNext()) yield return ready.Current;
        HashSet<WindowBase> before = new HashSet<WindowBase>(OpenWindows(windows));
        PressMenuControlTold(menu, control);
        WindowBase found = null;
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        // A press that brings no window (a reward the first presses took)
        // ends as a press of the first ones did: a second of the virtual
        // clock with nothing awaited and nothing loading.
        for (int f = 0, quiet = 0; StillWaiting(f, wall) && (found == null ? quiet < QuietFrames : Awaiting() || !AllInPanels(found)); f++)
        {
            yield return null;
            if (found == null)
                foreach (WindowBase w in OpenWindows(windows))
                    if (!before.Contains(w) && w.GetType() == type && Begun(w)) found = w;
            quiet = Awaiting() || BundleLoader.loadsPending > 0 ? 0 : quiet + 1;
        }
        done(found);
    }

    // Controls whose panel stands while the finger holds them: the
    // gallery's tap holds them down.
    private static bool Held(ButtonBase b)
    {
        return b is HeldTipsButton || b is PressTipsButton || b is BeastSkillTipsButton || b is HoldTipsButton;
    }

    private static bool SameSteps(List<string> a, List<string> b)
    {
        if (a.Count != b.Count) return false;
        for (int i = 0; i < a.Count; i++)
            if (a[i] != b[i]) return false;
        return true;
    }

    // Lifts the finger from a held control whose panel did not come.
    private static void Release(WindowBase w, string path)
    {
        Transform t = w == null || w.isDestroyed ? null : w.transform.Find(path);
        ButtonBase b = t == null ? null : t.GetComponent<ButtonBase>();
        if (b != null && Held(b)) b.OnPress(false);
    }

    // Controls that act on words a player types first, by the window and the
    // control's name: the words typed into the window's shown text field
    // before the tap (the friends' search looks the friend up by his name).
    private static readonly Dictionary<string, string> TypedBefore = new Dictionary<string, string>
    {
        { "FriendsWindow/search", "Fin" },
    };

    private static void TypeBefore(WindowBase w, string path)
    {
        string words;
        if (!TypedBefore.TryGetValue(w.GetType().Name + "/" + path.Substring(path.LastIndexOf('/') + 1), out words)) return;
        foreach (UITextInput field in w.GetComponentsInChildren<UITextInput>(false))
            if (field.gameObject.activeInHierarchy)
            {
                field.value = words;
                return;
            }
    }

    // Taps a control as the toolkit's click does (a held one as the finger
    // holds it); false when it is gone or takes no tap now.
    private bool Tap(WindowBase w, string path)
    {
        Transform t = w == null || w.isDestroyed ? null : w.transform.Find(path);
        // A window that names its rows by a count of its own (a page made
        // anew each time it opens) shows the same control under another
        // number: the first control of that row.
        if (t == null && w != null && !w.isDestroyed)
        {
            string row = RowOf(path);
            string same = Controls(w).Find(p => RowOf(p) == row);
            if (same != null) t = w.transform.Find(same);
        }
        ButtonBase b = t == null ? null : t.GetComponent<ButtonBase>();
        if (b == null || !b.gameObject.activeInHierarchy || !b.TakesTap()) return false;
        TypeBefore(w, path);
        try
        {
            if (Held(b)) b.OnPress(true);
            // A tab is chosen by its toolkit button's click, as a finger's
            // tap reaches every part of the control; the others by their own.
            else if (b is TabButton && b.GetInstanceID() != 0) b.gameObject.SendMessage("OnClick", SendMessageOptions.DontRequireReceiver);
            else b.OnClick();
        }
        catch (Exception e)
        {
            Debug.Log(tag + w.GetType().Name + "'s " + path + " failed: " + (e.InnerException ?? e).Message);
        }
        return true;
    }

    // Waits for a new window of the type among those open (none given:
    // any but the menu) once a tap's work is done; null when a second of the
    // virtual clock passes with nothing awaited and nothing new open.
    private IEnumerator NewWindow(WindowManager windows, HashSet<WindowBase> before, Type type, Action<WindowBase> done)
    {
        WindowBase found = null;
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        int quiet = 0;
        for (int f = 0; StillWaiting(f, wall) && quiet < QuietFrames; f++)
        {
            yield return null;
            if (found == null)
                foreach (WindowBase w in OpenWindows(windows))
                    if (found == null && !before.Contains(w) && (type == null ? !(w is MainMenuWindow) : w.GetType() == type) && (Begun(w) || Fleeting(w) && OwnFillIn(w))) found = w;
            if (found != null && !Awaiting() && AllInPanels(found)) break;
            // A window its own request's answer puts away is taken as it
            // stands filled, while that request is still awaited.
            if (found != null && Fleeting(found) && OwnFillIn(found) && AllInPanels(found)) break;
            quiet = Awaiting() || BundleLoader.loadsPending > 0 ? 0 : quiet + 1;
        }
        // Only the wall's bound ended the wait: what the game still waited on.
        if (found == null && quiet < QuietFrames)
            Debug.Log(tag + "a press waited " + (int)wall.Elapsed.TotalSeconds + " s for " + (type == null ? "a window" : type.Name) + "; awaited: " +
                      RequestDispatcher.Instance.DescribePending() + ", the mask waiting " + (MaskWindow.instance != null && MaskWindow.instance.IsWaiting) +
                      ", loads " + BundleLoader.loadsPending + ", open " + string.Join(", ", OpenWindows(windows).ConvertAll(w => w.GetType().Name).ToArray()));
        done(found);
    }

    // From the menu, by the way's controls, to the window of the type;
    // null when a step does not open what it opened before (what the first
    // press did may have changed what the control does now: a gift sent, a
    // box opened).
    private IEnumerator ReachWindow(WindowManager windows, InnerOpener way, Type type, Action<WindowBase> done)
    {
        WindowBase at = null;
        IEnumerator opening = OpenFromMenu(windows, way.menuControl, way.first, w => at = w);
        while (opening.MoveNext()) yield return opening.Current;
        // A reach leaves held what its taps held (a deeper way's lift of its
        // own hold waits on it).
        Action held = letGo;
        IEnumerator walking = Walk(windows, at, way.taps, type, null, way.ToString(), w => at = w);
        while (walking.MoveNext()) yield return walking.Current;
        letGo = held;
        done(at);
    }

    // A window after a tap that kept it: no reply awaited, no picture on
    // its way, what the tap made in its panels.
    private IEnumerator Settle(WindowBase w)
    {
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        for (int f = 0; StillWaiting(f, wall) && (Awaiting() || BundleLoader.loadsPending > 0 || !AllInPanels(w) || Settling(w)); f++) yield return null;
    }

    // The windows whose controls are pressed: the menu's, those their
    // controls open, and those the controls of these open.
    private const int PressedDepth = 3;

    // The wall seconds each of the menu's windows took in its share, the
    // four shares run beside one another on two cores each
    // ("time spent on: ..." at a run's end): the ways below it pressed, the
    // fights its ways reach and the last ways after them, the deeper ways
    // that start on its windows, its windows drawn. A window not listed
    // counts as Unmeasured.
    private static readonly Dictionary<string, int> MeasuredSeconds = new Dictionary<string, int>
    {
        { "GuildMainWindow", 182 }, { "MissionWindow", 105 }, { "CardStoreWindow", 75 }, { "NoticeWindow", 75 },
        { "IncreaseWayWindow", 74 }, { "LaddersWindow", 71 }, { "StoreWindow", 71 }, { "TeamEditWindow", 67 }, { "ExpeditionWindow", 42 },
        { "MineWindow", 42 }, { "PvpCupEntryWindow", 36 }, { "ArenaHallWindow", 30 }, { "IntensifyCardWindow", 25 },
        { "StarSoulWindow", 23 }, { "InterServiceFightWindow", 22 }, { "LuckyDrawListWindow", 21 }, { "VipWindow", 19 },
        { "FriendsShareWindow", 17 }, { "TotalLoginWindow", 16 }, { "ExChangeWindow", 14 }, { "BeastAttrWindow", 12 }, { "ChatWindow", 12 },
        { "FriendsWindow", 7 }, { "TaskAwardWindow", 7 }, { "HolidayWindow", 6 }, { "ShopWindow", 4 }, { "BulletinWindow", 3 },
        { "IntensifyHallowsWindow", 3 }, { "MailWindow", 3 }, { "EquipShowWindow", 2 }, { "GameSettingWindow", 2 },
        { "ActivityCentreWindow", 1 }, { "DivineDrawWindow", 1 }, { "HonorWindow", 1 }, { "ImportantBulletinWindow", 1 },
        { "LevelRangeListWindow", 1 }, { "LevelupRewardWindow", 1 }, { "MessageWindow", 1 }, { "OnlineAwardWindow", 1 },
        { "PlayerInfoWindow", 1 }, { "TiliMessageWindow", 1 },
    };

    private const int Unmeasured = 20;

    // The menu's windows a share presses: the heaviest first, each to the
    // share with the fewest seconds so far (the lowest share on a tie), so
    // that the shares end close together. It depends on the windows' names
    // and measures alone, the same in every share whatever order its
    // presses came in; a measured window a share did not find still holds
    // its place, so a press missed in one share moves no other window.
    private static HashSet<string> MenuWindowsOfShare(List<string> found, int share, int shares)
    {
        List<string> all = new List<string>(MeasuredSeconds.Keys);
        foreach (string name in found)
            if (!MeasuredSeconds.ContainsKey(name)) all.Add(name);
        Func<string, int> cost = name => MeasuredSeconds.ContainsKey(name) ? MeasuredSeconds[name] : Unmeasured;
        all.Sort((a, b) => cost(a) != cost(b) ? cost(b).CompareTo(cost(a)) : string.CompareOrdinal(a, b));
        int[] load = new int[Math.Max(1, shares)];
        HashSet<string> ours = new HashSet<string>();
        foreach (string name in all)
        {
            int least = 0;
            for (int k = 1; k < load.Length; k++)
                if (load[k] < load[least]) least = k;
            load[least] += cost(name);
            if (least == share) ours.Add(name);
        }
        return ours;
    }

    // Windows that lead on from the deepest level a player reaches them
    // at: the realm (its map opens its fight points, its prizes and its
    // ranks) is four windows below the menu. Their controls are pressed one
    // level further, on the same terms as the deepest level (a point's
    // fight is the fights' own).
    private static readonly HashSet<string> LeadDeeper = new HashSet<string> { "GuildMijingWindow", "GuildMijingAwardListWindow", "GuildMijingFightPointWindow" };

    // The windows of a player in no guild. The role is a member: the share
    // that presses the guild's controls draws them last, once the role has
    // left its guild by the guild home's leave and its confirmation, as a
    // player leaves it; the menu's guild then opens the page of a player in
    // no guild, whose controls are pressed as the menu's windows' are.
    private static readonly HashSet<string> OutOfTheGuild = new HashSet<string>
    {
        "GuildMainNoJoinWindow", "GuildCreateWindow", "GuildInviteWindow", "GuildSearchWindow", "GuildListWindow",
    };

    private bool GuildHere()
    {
        return TraceNames != null ? Traced(typeof(GuildMainWindow).Name) : menuShare.Contains(typeof(GuildMainWindow));
    }

    private IEnumerator LeaveTheGuild(WindowManager windows)
    {
        IEnumerator back = Restore(windows, null);
        while (back.MoveNext()) yield return back.Current;
        InnerOpener toTheHome;
        WindowBase guildHome = null;
        if (innerOpeners.TryGetValue(typeof(GuildMainJoinWindow), out toTheHome))
        {
            IEnumerator reaching = ReachWindow(windows, toTheHome, typeof(GuildMainJoinWindow), w => guildHome = w);
            while (reaching.MoveNext()) yield return reaching.Current;
        }
        string leave = guildHome == null ? null : Controls(guildHome).Find(p => p.Substring(p.LastIndexOf('/') + 1) == GuildMainJoinWindow.LeaveName);
        HashSet<WindowBase> before = new HashSet<WindowBase>(OpenWindows(windows));
        WindowBase asked = null;
        if (leave != null && Tap(guildHome, leave))
        {
            IEnumerator waiting = NewWindow(windows, before, typeof(MessageWindow), w => asked = w);
            while (waiting.MoveNext()) yield return waiting.Current;
        }
        string confirm = asked == null ? null : Controls(asked).Find(p => p.Substring(p.LastIndexOf('/') + 1) == MessageWindow.ConfirmName);
        if (confirm == null || !Tap(asked, confirm))
        {
            Debug.Log(tag + "the role could not leave its guild (" + (guildHome == null ? "the guild home not reached" : "its leave asked nothing") + ")");
            yield break;
        }
        // The leave's reply takes the player back to the menu.
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        for (int f = 0; StillWaiting(f, wall) && (Awaiting() || Home(windows) == null); f++) yield return null;
        IEnumerator home = Restore(windows, null);
        while (home.MoveNext()) yield return home.Current;
        Debug.Log(tag + "the role left its guild by GuildMainJoinWindow's " + leave + (Guilds().guild == null ? "" : ", but is still a member"));
        // The menu's guild now leads to the page of a player in no guild.
        MainMenuWindow menu = Home(windows) as MainMenuWindow;
        string control;
        if (menu == null || !menuOpeners.TryGetValue(typeof(GuildMainWindow), out control)) yield break;
        WindowBase page = null;
        before = new HashSet<WindowBase>(OpenWindows(windows));
        PressMenuControl(menu, control);
        IEnumerator opening = NewWindow(windows, before, null, w => page = w);
        while (opening.MoveNext()) yield return opening.Current;
        if (page == null) yield break;
        Type pageType = page.GetType();
        if (!menuOpeners.ContainsKey(pageType)) menuOpeners[pageType] = control;
        Debug.Log(tag + "the menu's " + control + " opens " + pageType.Name + " out of the guild");
        IEnumerator closing = Restore(windows, null);
        while (closing.MoveNext()) yield return closing.Current;
        List<KeyValuePair<Type, InnerOpener>> from = new List<KeyValuePair<Type, InnerOpener>>();
        from.Add(new KeyValuePair<Type, InnerOpener>(pageType, new InnerOpener { menuControl = control, first = pageType }));
        IEnumerator inner = FindInnerOpeners(windows, from, 1);
        while (inner.MoveNext()) yield return inner.Current;
        IEnumerator link = GuildLinkOutOfTheGuild(windows);
        while (link.MoveNext()) yield return link.Current;
    }

    private static GuildManager Guilds() { return GuildManager.GetInstance(); }

    // Presses each control of each window the menu opens, from that window
    // as the menu opened it, and keeps the window each opens that no menu
    // control opens (the first new one open once no reply is awaited); then
    // the same on those windows, reached by the way found. The way back to
    // a window is the menu again. A control that opens nothing within a
    // second of the virtual clock with nothing awaited is passed by, and
    // the next is pressed on the window as it stands.
    private IEnumerator FindInnerOpeners(WindowManager windows)
    {
        return FindInnerOpeners(windows, null, int.MaxValue);
    }

    // From the given hosts (null: this share's windows of the menu), down to
    // the given depth.
    private IEnumerator FindInnerOpeners(WindowManager windows, List<KeyValuePair<Type, InnerOpener>> from, int deepest)
    {
        List<KeyValuePair<Type, InnerOpener>> hosts = new List<KeyValuePair<Type, InnerOpener>>();
        foreach (KeyValuePair<Type, string> entry in menuOpeners)
            hosts.Add(new KeyValuePair<Type, InnerOpener>(entry.Key, new InnerOpener { menuControl = entry.Value, first = entry.Key }));
        hosts.Sort((a, b) => string.CompareOrdinal(a.Key.Name, b.Key.Name));
        // Each share presses the controls of its part of the menu's windows,
        // and of the windows those open.
        List<string> menuNames = hosts.ConvertAll(h => h.Key.Name);
        HashSet<string> ours = MenuWindowsOfShare(menuNames, share, shares);
        List<KeyValuePair<Type, InnerOpener>> shared = new List<KeyValuePair<Type, InnerOpener>>();
        for (int i = 0; i < hosts.Count; i++)
            if (TraceNames != null ? Traced(hosts[i].Key.Name) : ours.Contains(hosts[i].Key.Name)) shared.Add(hosts[i]);
        hosts = shared;
        if (from != null) hosts = from;
        foreach (KeyValuePair<Type, InnerOpener> entry in hosts) menuShare.Add(entry.Key);
        hosts = RoleStateHostsOf(hosts);
        int pressed = 0;
        for (int depth = 1; hosts.Count > 0; depth++)
        {
            if (depth > deepest) break;
            if (depth > PressedDepth)
            {
                hosts = hosts.FindAll(h => LeadDeeper.Contains(h.Key.Name));
                if (hosts.Count == 0) break;
            }
            patience = depth >= PressedDepth ? DeepestPatience : OpenSeconds;
            List<KeyValuePair<Type, InnerOpener>> found = new List<KeyValuePair<Type, InnerOpener>>();
            foreach (KeyValuePair<Type, InnerOpener> entry in hosts)
            {
                Type hostType = entry.Key;
                if (depth >= PressedDepth) Debug.Log(tag + "pressing the controls of " + hostType.Name + " at " + (int)Time.realtimeSinceStartup + " s");
                System.Diagnostics.Stopwatch hostWall = System.Diagnostics.Stopwatch.StartNew();
                WindowBase host = null;
                List<string> paths = null;
                // The taps on the window each control needs first (a tab
                // that shows it), and those the window stands after now.
                Dictionary<string, List<string>> within = new Dictionary<string, List<string>>();
                List<string> standing = new List<string>();
                List<string> none = new List<string>();
                for (int i = 0; paths == null || i < paths.Count; i++)
                {
                    List<string> needed = paths == null || i >= paths.Count || !within.ContainsKey(paths[i]) ? none : within[paths[i]];
                    if (host != null && !SameSteps(standing, needed)) host = null;
                    if (host == null || host.isDestroyed || !host.IsOpen)
                    {
                        IEnumerator back = Restore(windows, null);
                        while (back.MoveNext()) yield return back.Current;
                        IEnumerator reaching = ReachWindow(windows, entry.Value, hostType, w => host = w);
                        while (reaching.MoveNext()) yield return reaching.Current;
                        if (host == null)
                        {
                            if (TraceNames != null) Debug.Log(tag + "trace: " + hostType.Name + " not reached again by " + entry.Value);
                            break;
                        }
                        IEnumerator laidOut = UntilControlsStand(host);
                        while (laidOut.MoveNext()) yield return laidOut.Current;
                        if (paths == null) paths = Controls(host, depth >= PressedDepth);
                        standing = new List<string>();
                        needed = i < paths.Count && within.ContainsKey(paths[i]) ? within[paths[i]] : none;
                        foreach (string step in needed)
                        {
                            if (!Tap(host, step)) break;
                            IEnumerator settling = Settle(host);
                            while (settling.MoveNext()) yield return settling.Current;
                            if (host.isDestroyed || !host.IsOpen) break;
                            standing.Add(step);
                        }
                        if (host.isDestroyed || !host.IsOpen || !SameSteps(standing, needed))
                        {
                            host = null;
                            continue;
                        }
                    }
                    if (i >= paths.Count) break;
                    string path = paths[i];
                    if (Closes(path) || NotPressed(hostType, path)) continue;
                    // The deepest level buys nothing: a purchase spends the
                    // role, and its window is known from the level above.
                    if (depth >= PressedDepth && path.Substring(path.LastIndexOf('/') + 1).StartsWith("buy", StringComparison.OrdinalIgnoreCase)) continue;
                    HashSet<WindowBase> before = new HashSet<WindowBase>(OpenWindows(windows));
                    if (!Tap(host, path)) continue;
                    pressed++;
                    WindowBase opened = null;
                    IEnumerator waiting = NewWindow(windows, before, null, w => opened = w);
                    while (waiting.MoveNext()) yield return waiting.Current;
                    if (opened == null)
                    {
                        if (TraceNames != null) Debug.Log(tag + "trace: " + hostType.Name + "'s " + path + " opened no window");
                        Release(host, path);
                        if (host.isDestroyed || !host.IsOpen)
                        {
                            host = null;
                            continue;
                        }
                        standing = new List<string>(standing);
                        standing.Add(path);
                        // Controls the tap brought onto the window (a tab's
                        // page): pressed after the window's own, each after
                        // the taps that showed it, one of each row. Only the
                        // window's own controls bring more.
                        if (TraceNames != null)
                            Debug.Log(tag + "trace: " + hostType.Name + " shows after it: " + string.Join(", ", Controls(host, true).ToArray()));
                        if (needed.Count == 0)
                        {
                            foreach (string shown in Controls(host, true))
                                if (!paths.Exists(p => EachRowItsOwn(hostType) ? p == shown : RowOf(p) == RowOf(shown)))
                                {
                                    paths.Add(shown);
                                    within[shown] = new List<string>(standing);
                                }
                        }
                        continue;
                    }
                    Type type = opened.GetType();
                    if (TraceNames != null) Debug.Log(tag + "trace: " + hostType.Name + "'s " + path + " opened " + type.Name + (opened is MessageWindow ? " (\"" + ((MessageWindow)opened).text + "\")" : ""));
                    if (type != hostType && !menuOpeners.ContainsKey(type) && !innerOpeners.ContainsKey(type))
                    {
                        InnerOpener way = entry.Value.Then(hostType, needed, path);
                        innerOpeners[type] = way;
                        found.Add(new KeyValuePair<Type, InnerOpener>(type, way));
                        Debug.Log(tag + hostType.Name + "'s " + path + " opens " + type.Name);
                        errors.Clear();
                        listening = true;
                        FirstReach earlier;
                        firstReaches.TryGetValue(type, out earlier);
                        IEnumerator picturing = PictureFirstReach(opened);
                        while (picturing.MoveNext()) yield return picturing.Current;
                        listening = false;
                        FirstReach pictured;
                        if (!firstReaches.TryGetValue(type, out pictured) || pictured == earlier)
                        {
                            // Gone before its picture (a reply put it away
                            // at once): left to a control it stays for.
                            innerOpeners.Remove(type);
                            found.RemoveAt(found.Count - 1);
                            Debug.Log(tag + type.Name + " went before its picture; left to another control that opens it");
                        }
                    }
                    IEnumerator arrivals = PictureArrivals(windows, before, opened, hostType.Name + "'s " + path);
                    while (arrivals.MoveNext()) yield return arrivals.Current;
                    // Back to the window by its way for the next press.
                    host = null;
                }
                Spend(entry.Value.first.Name, hostWall);
                if (hostWall.Elapsed.TotalSeconds > 20)
                    Debug.Log(tag + "pressing the controls of " + hostType.Name + " took " + (int)hostWall.Elapsed.TotalSeconds + " s");
            }
            hosts = RoleStateHostsOf(found);
        }
        patience = OpenSeconds;
        IEnumerator home = Restore(windows, null);
        while (home.MoveNext()) yield return home.Current;
        Debug.Log(tag + "pressed " + pressed + " controls of the menu's windows and theirs: " + innerOpeners.Count + " more windows by their openers");
    }

    // The fight's bound on the wall clock: a fight skipped to its end and
    // its awards take a few seconds, a mission's road a few of those; only
    // a fight that never comes back reaches it.
    private const double FightSeconds = 300;

    // Windows of the fight that go by themselves (the board, its HUD, the
    // result that stands a while, the line of messages, the loading
    // screen): the gallery waits on them rather than tapping them on.
    private static readonly HashSet<string> GoByThemselves = new HashSet<string>
    {
        "BattleWindow", "BattleHudWindow", "BattleResultWindow", "MessageLineWindow", "LoadingWindow", "SceneFadeWindow",
        "MainMenuWindow",
    };

    // HUD controls that end the fight: pressed last, the skip alone.
    private static readonly HashSet<string> HudEnds = new HashSet<string>
    {
        BattleHudWindow.SkipName, BattleHudWindow.ReturnName, BattleHudWindow.LeaveName,
    };

    // The mission road's own controls whose windows stand over the road
    // (its team, the boss's card, the lineup before the boss's fight, the
    // views of the road): pressed once as the road first stands. Its other
    // controls lead off the road or to windows the menu reaches.
    private static readonly HashSet<string> RoadControls = new HashSet<string>
    {
        MissionMainWindow.TeamName, MissionMainWindow.BossCardName, MissionMainWindow.FightName, MissionMainWindow.HoldName,
        MissionMainWindow.ViewName,
    };

    // The road's steps the gallery takes to walk a road to its end (its
    // reward, its boss and its fight, its end's talk and awards): only a
    // road that has not ended by then is left by its own leave, which keeps
    // its mission in progress.
    private const int RoadSteps = 16;

    // The road the gallery walks: the second chapter's second mission, whose
    // boss bars the road at its second point and whose end holds a talk
    // (the seeded role has cleared the first mission of that chapter).
    private const string BossRoadPath = "Content/Scroll/Path/2";

    // Windows of the fight taken on by their fight rather than their
    // confirm or close: the boss's card and the lineups before its fight.
    private static readonly Dictionary<string, string> TakenOnByFight = new Dictionary<string, string>
    {
        { "BattleCardInfoWindow", BattleCardInfoWindow.FightName }, { "BattleLineupWindow", BattleLineupWindow.FightName },
    };

    // The fights, each as a player starts it: a dungeon's preparation's
    // start and a mission's start onto its road, each from the window its
    // opener reached (the share that found that opener fights).
    private IEnumerator Fights(WindowManager windows)
    {
        if (!TheSharesFightsHere) yield break;
        // The trial halls' first mission, whose award is a blade a team card
        // can wear: its award offers to put it on.
        if (innerOpeners.ContainsKey(typeof(TeamPrepareWindow)))
        {
            InnerOpener toTheHalls = null;
            IEnumerator finding = FindTrialHalls(windows, w => toTheHalls = w);
            while (finding.MoveNext()) yield return finding.Current;
            if (toTheHalls != null)
            {
                IEnumerator halls = Fight(windows, toTheHalls, typeof(TeamPrepareWindow), "start", null);
                while (halls.MoveNext()) yield return halls.Current;
            }
        }
        IEnumerator dungeon = Fight(windows, typeof(TeamPrepareWindow), "start");
        while (dungeon.MoveNext()) yield return dungeon.Current;
        // The road with a boss, in the share that reached a mission's start:
        // the mission window's next chapter, its map, the road's mission.
        string missions;
        if (innerOpeners.ContainsKey(typeof(MissionJoinWindow)) && menuOpeners.TryGetValue(typeof(MissionWindow), out missions))
        {
            IEnumerator road = FightOnTheNextMap(windows, missions, BossRoadPath);
            while (road.MoveNext()) yield return road.Current;
            IEnumerator pass = StageRoad(windows, missions);
            while (pass.MoveNext()) yield return pass.Current;
        }
        // The raid on the mine the role found, in the share that presses the
        // mines' controls: the searched page's continue shows its guard's
        // team with the fight, which comes back to the mines.
        string mines;
        if (menuShare.Contains(typeof(MineWindow)) && menuOpeners.TryGetValue(typeof(MineWindow), out mines))
        {
            InnerOpener toTheGuard = new InnerOpener { menuControl = mines, first = typeof(MineWindow) }.Then(typeof(MineWindow), RaidPath);
            bool raided = false;
            IEnumerator raid = Fight(windows, toTheGuard, typeof(MineTeamViewWindow), MineTeamViewWindow.FightName, () => raided = true);
            while (raid.MoveNext()) yield return raid.Current;
            // The raid is the log's first line now: its report opens from it.
            InnerOpener toTheLog;
            if (raided && innerOpeners.TryGetValue(typeof(MineLogWindow), out toTheLog))
            {
                WindowBase log = null;
                IEnumerator reaching = ReachWindow(windows, toTheLog, typeof(MineLogWindow), w => log = w);
                while (reaching.MoveNext()) yield return reaching.Current;
                if (log != null)
                {
                    IEnumerator pressing = PressOnce(windows, log, leaf => true, "the mines' log after the raid", new HashSet<WindowBase>(OpenWindows(windows)),
                                                     new List<string>());
                    while (pressing.MoveNext()) yield return pressing.Current;
                }
                IEnumerator home = Restore(windows, null);
                while (home.MoveNext()) yield return home.Current;
            }
        }
        // A raid on the role's mine played again from the mines' log: the
        // result that stands over its end.
        IEnumerator replay = Fight(windows, typeof(MineFightLogWindow), "replay", null, true);
        while (replay.MoveNext()) yield return replay.Current;
    }

    // The way to the trial halls' first mission's preparation: the mission
    // window's stages, the dungeon map's trials, the first row of the
    // chapters and the first of its missions (rows found as they stand).
    private IEnumerator FindTrialHalls(WindowManager windows, Action<InnerOpener> done)
    {
        string missions;
        if (!menuOpeners.TryGetValue(typeof(MissionWindow), out missions)) yield break;
        InnerOpener way = new InnerOpener { menuControl = missions, first = typeof(MissionWindow) }
            .Then(typeof(MissionWindow), "Content/" + MissionWindow.StagesName)
            .Then(typeof(ChapterSelectWindow), TrialsPath);
        Type[] rows = { typeof(FuBenChapterListWindow), typeof(FuBenMissionListWindow) };
        for (int i = 0; i < rows.Length && way != null; i++)
        {
            WindowBase list = null;
            IEnumerator reaching = ReachFromHome(windows, way, rows[i], w => list = w);
            while (reaching.MoveNext()) yield return reaching.Current;
            // The list makes its rows once the chapters' state has come.
            Predicate<string> isRow = p => p.StartsWith(RowsPath, StringComparison.Ordinal);
            System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
            for (int f = 0; list != null && !list.isDestroyed && StillWaiting(f, wall) && Controls(list).Find(isRow) == null; f++) yield return null;
            string row = list == null || list.isDestroyed ? null : Controls(list).Find(isRow);
            Debug.Log(tag + "the trial halls: " + way + (list == null ? " did not open " + rows[i].Name : row == null
                      ? " shows no row among " + string.Join(", ", Controls(list).ToArray()) : " shows the row " + row));
            way = row == null ? null : way.Then(rows[i], row);
        }
        IEnumerator home = Restore(windows, null);
        while (home.MoveNext()) yield return home.Current;
        done(way);
    }

    private const string TrialsPath = "Content/Entries/trials";
    private const string RowsPath = "Content/List/";

    private IEnumerator Fight(WindowManager windows, Type hostType, string startLeaf)
    {
        return Fight(windows, hostType, startLeaf, null);
    }

    private IEnumerator Fight(WindowManager windows, Type hostType, string startLeaf, Action cameBack)
    {
        return Fight(windows, hostType, startLeaf, cameBack, false);
    }

    // A real fight against the server from the host's start: its start
    // brings the battle scene (or the mission's road, whose steps bring
    // its fight); each window the fight brings is pictured as it comes,
    // once nothing it asked for is awaited; the HUD's controls are pressed
    // (what each opens pictured and put away by its own close) and then
    // its skip; the road's own controls likewise, then its steps, then its
    // leave; each window that waits for the player is tapped on (its
    // confirm, its close, its continue, its first control) once it stands
    // quiet; the fight's own way back leads to the main scene, and the
    // game's return to the menu ends it. The windows it reached "came
    // with the fight".
    // A fight watched (a replay) is played to its end rather than skipped:
    // its result stands over the end of the board it played on.
    private IEnumerator Fight(WindowManager windows, Type hostType, string startLeaf, Action cameBack, bool watched)
    {
        InnerOpener way;
        if (!innerOpeners.TryGetValue(hostType, out way)) return Nothing();
        return Fight(windows, way, hostType, startLeaf, cameBack, watched);
    }

    private static IEnumerator Nothing() { yield break; }

    // The searched mine's page's continue (its page numbered anew each time
    // the mines open: the tap finds it by its row).
    private const string RaidPath = "Content/Strip/Pages/MinePage_1/continueRaid";

    private IEnumerator Fight(WindowManager windows, InnerOpener way, Type hostType, string startLeaf, Action cameBack)
    {
        return Fight(windows, way, hostType, startLeaf, cameBack, false);
    }

    private IEnumerator Fight(WindowManager windows, InnerOpener way, Type hostType, string startLeaf, Action cameBack, bool watched)
    {
        System.Diagnostics.Stopwatch fightWall = System.Diagnostics.Stopwatch.StartNew();
        IEnumerator fighting = FightCore(windows, way, hostType, startLeaf, cameBack, watched);
        while (fighting.MoveNext()) yield return fighting.Current;
        Spend(way.first.Name, fightWall);
    }

    private IEnumerator FightCore(WindowManager windows, InnerOpener way, Type hostType, string startLeaf, Action cameBack, bool watched)
    {
        WindowBase host = null;
        IEnumerator reaching = ReachFromHome(windows, way, hostType, w => host = w);
        while (reaching.MoveNext()) yield return reaching.Current;
        if (host == null)
        {
            Debug.Log(tag + "the fight: " + way + " did not open " + hostType.Name + " again; no fight");
            yield break;
        }
        // The first start, or with a leaf that ends in '$' the last (a
        // ladder's first seats may be players, whose profile comes first).
        bool lastStart = startLeaf.EndsWith("$", StringComparison.Ordinal);
        string leafStart = lastStart ? startLeaf.Substring(0, startLeaf.Length - 1) : startLeaf;
        Predicate<string> starts = p => p.Substring(p.LastIndexOf('/') + 1).StartsWith(leafStart, StringComparison.Ordinal);
        string start = lastStart ? Controls(host).FindLast(starts) : Controls(host).Find(starts);
        if (start == null)
        {
            Debug.Log(tag + "the fight: " + hostType.Name + " shows no start; no fight");
            yield break;
        }
        string fightWay = "the fight from " + hostType.Name + "'s " + start;
        HashSet<WindowBase> seen = new HashSet<WindowBase>(OpenWindows(windows));
        Debug.Log(tag + "the fight starts: " + way + ", then " + hostType.Name + "'s " + start + " at " + (int)Time.realtimeSinceStartup + " s");
        if (!Tap(host, start))
        {
            Debug.Log(tag + "the fight: " + hostType.Name + "'s start takes no tap; no fight");
            yield break;
        }
        // The texts floating over its board, read as they come.
        StartCoroutine(WatchTheBoard(windows, fightWay));
        List<string> reached = new List<string>();
        Dictionary<WindowBase, int> onwardTaps = new Dictionary<WindowBase, int>();
        bool began = false, ended = false, bossMet = false, teamPressed = false;
        int steps = 0;
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        for (int quiet = 0; wall.Elapsed.TotalSeconds < FightSeconds;)
        {
            yield return null;
            BattleSceneController board = BattleSceneController.get_Instance();
            bool onBoard = board != null && board.GetInstanceID() != 0;
            if (onBoard || Application.loadedLevel == SceneLoader.MissionScene) began = true;
            bool settled = !Awaiting() && BundleLoader.loadsPending == 0;
            // Back in the main scene with the board gone and nothing awaited,
            // once what the way back brings (a feature's award over its hub)
            // has come.
            if (began && !onBoard && settled && quiet >= 60 && Application.loadedLevel == SceneLoader.MainScene && windows.FindWindow<LoadingWindow>() == null)
            {
                ended = true;
                break;
            }
            // A start that led back to the menu with no fight: none comes.
            if (!began && settled && quiet >= 60 && TopWindow(windows) is MainMenuWindow) break;
            WindowBase arrived = null;
            foreach (WindowBase w in OpenWindows(windows))
                if (arrived == null && !seen.Contains(w) && Begun(w) && !(w is MainMenuWindow)) arrived = w;
            if (arrived != null)
            {
                quiet = 0;
                if (!(StandsWhileLoading(arrived) ? OwnFillIn(arrived) : settled) || !AllInPanels(arrived)) continue;
                seen.Add(arrived);
                IEnumerator picturing = PictureFightWindow(arrived, fightWay, reached);
                while (picturing.MoveNext()) yield return picturing.Current;
                BattleHudWindow hud = arrived as BattleHudWindow;
                if (hud != null)
                {
                    IEnumerator pressing = PressOnce(windows, hud, leaf => !HudEnds.Contains(leaf), fightWay, seen, reached);
                    while (pressing.MoveNext()) yield return pressing.Current;
                    if (hud.isDestroyed || !hud.IsOpen || watched) continue;
                    string skip = Controls(hud).Find(p => p.Substring(p.LastIndexOf('/') + 1) == BattleHudWindow.SkipName);
                    Debug.Log(tag + "the fight: BattleHudWindow's " + (skip ?? BattleHudWindow.SkipName) + " takes the fight to its end");
                    if (skip == null || !Tap(hud, skip)) hud.ButtonClicked(BattleHudWindow.SkipName);
                }
                if (arrived is MissionMainWindow)
                {
                    // The road's team shows the mission's battle cards, which
                    // the road's first fight brings: pressed once they came.
                    Mission current = MissionManager.GetInstance().currentMission;
                    bool teamShown = current != null && current.firstFormation != null;
                    teamPressed |= teamShown;
                    IEnumerator pressing = PressOnce(windows, arrived, leaf => (RoadControls.Contains(leaf) && (teamShown || leaf != MissionMainWindow.TeamName)) || RoadPopups.Contains(leaf),
                                                     fightWay, seen, reached);
                    while (pressing.MoveNext()) yield return pressing.Current;
                    // The road's view is a switch: pressed once it hides
                    // the road, whose go then waits for it to be shown
                    // again, so it is pressed back.
                    ShowRoadAgain(arrived);
                }
                // The lineup before the boss: each place once (a place with
                // its substitute opens their exchange), then its fight.
                if (arrived is BattleLineupWindow)
                {
                    IEnumerator pressing = PressOnce(windows, arrived, leaf => leaf != BattleLineupWindow.FightName && leaf != BattleLineupWindow.CloseName,
                                                     fightWay, seen, reached);
                    while (pressing.MoveNext()) yield return pressing.Current;
                }
                continue;
            }
            quiet = settled ? quiet + 1 : 0;
            if (quiet < 60 || (quiet % 60) != 0) continue;
            // The window on top that waits for the player's tap.
            // Taken on once at rest: a control tapped while it still comes
            // in is whichever has come by then.
            WindowBase top = TopWindow(windows);
            if (top == null || GoByThemselves.Contains(top.GetType().Name) || !seen.Contains(top) || Settling(top)) continue;
            if (top is MissionMainWindow)
            {
                if (ScreenLocked()) continue;
                // Back on the road after its first fight: its team, now
                // with the mission's battle cards.
                Mission current = MissionManager.GetInstance().currentMission;
                if (!teamPressed && current != null && current.firstFormation != null && !((MissionMainWindow)top).IsBusy())
                {
                    teamPressed = true;
                    IEnumerator pressing = PressOnce(windows, top, leaf => leaf == MissionMainWindow.TeamName, fightWay, seen, reached);
                    while (pressing.MoveNext()) yield return pressing.Current;
                    continue;
                }
                // The boss that bars the road: its card first, whose fight
                // goes on to the lineups.
                if (((MissionMainWindow)top).IsBusy() && !bossMet)
                {
                    bossMet = true;
                    string card = Controls(top).Find(p => p.Substring(p.LastIndexOf('/') + 1) == MissionMainWindow.BossCardName);
                    Debug.Log(tag + "the fight: the road's boss bars it after " + steps + " steps; its " + (card ?? MissionMainWindow.BossCardName) +
                              " is tapped");
                    if (card != null && Tap(top, card)) continue;
                }
                // A road a window stood over may stay hidden: its view's
                // switch shows it again before its go.
                GameController viewed = GameController.instance;
                if (viewed != null && !viewed.alternateView)
                {
                    ShowRoadAgain(top);
                    continue;
                }
                // The road's next step, and after its steps its leave.
                string go = steps < RoadSteps ? Controls(top).Find(p => p.Substring(p.LastIndexOf('/') + 1) == MissionMainWindow.GoName) : null;
                string leave = Controls(top).Find(p => p.Substring(p.LastIndexOf('/') + 1) == MissionMainWindow.LeaveName);
                steps++;
                if (go != null && Tap(top, go)) continue;
                if (steps > RoadSteps + 3) continue;
                MissionSceneController onRoad = MissionSceneController.instance;
                GameController shown = GameController.instance;
                Debug.Log(tag + "the fight: the road is left by its " + (leave ?? MissionMainWindow.LeaveName) + " after " + steps + " steps (the road " +
                          (onRoad != null && onRoad.busy ? "busy" : "free") + ", its view " + (shown != null && shown.alternateView ? "shown" : "hidden") +
                          ", its controls " + (((MissionMainWindow)top).controlsEnabled ? "on" : "off") + ")");
                if (leave == null || !Tap(top, leave)) top.ButtonClicked(MissionMainWindow.LeaveName);
                continue;
            }
            int taps;
            onwardTaps.TryGetValue(top, out taps);
            if (taps >= 3) continue;
            onwardTaps[top] = taps + 1;
            string onward = Onward(top);
            Debug.Log(tag + "the fight: " + top.GetType().Name + " taken on by " + (onward ?? "its close"));
            if (onward == null || !Tap(top, onward)) top.ButtonClicked("close");
            // What the tap leads to (the title a ladder win raised, after
            // its award's close) comes before the fight counts as ended.
            quiet = 0;
        }
        listening = false;
        if (ended && cameBack != null) cameBack();
        Debug.Log(tag + "the fight " + (ended ? "came back to the main scene" : began ? "did not come back" : "did not begin") + " at " +
                  (int)Time.realtimeSinceStartup + " s; it reached " + (reached.Count > 0 ? string.Join(", ", reached.ToArray()) : "no window"));
        IEnumerator home = Restore(windows, null);
        while (home.MoveNext()) yield return home.Current;
    }

    // The road hidden by its view's switch (or by a window that stood over
    // it) is shown again by that switch: its go waits for the road.
    private void ShowRoadAgain(WindowBase road)
    {
        GameController game = GameController.instance;
        if (game == null || game.alternateView || road.isDestroyed || !road.IsOpen) return;
        string view = Controls(road).Find(p => p.Substring(p.LastIndexOf('/') + 1) == MissionMainWindow.ViewName);
        Debug.Log(tag + "the fight: MissionMainWindow's " + (view ?? MissionMainWindow.ViewName) + " shows the road again");
        if (view == null || !Tap(road, view)) road.ButtonClicked(MissionMainWindow.ViewName);
    }

    // Pictures a window as it first came, the errors it logs while it is
    // shown heard as its own.
    private IEnumerator PictureHeard(WindowBase w)
    {
        errors.Clear();
        listening = true;
        IEnumerator picturing = PictureFirstReach(w);
        while (picturing.MoveNext()) yield return picturing.Current;
        listening = false;
    }

    // Pictures a window the fight brought, where no opener of its own is
    // known, and names it among those the fight reached.
    private IEnumerator PictureFightWindow(WindowBase w, string way, List<string> reached)
    {
        Type type = w.GetType();
        if (menuOpeners.ContainsKey(type) || innerOpeners.ContainsKey(type) || cameWith.ContainsKey(type)) yield break;
        cameWith[type] = way;
        reached.Add(type.Name);
        Debug.Log(tag + type.Name + " came with " + way);
        FirstReach earlier;
        firstReaches.TryGetValue(type, out earlier);
        IEnumerator picturing = PictureHeard(w);
        while (picturing.MoveNext()) yield return picturing.Current;
        FirstReach pictured;
        if (!firstReaches.TryGetValue(type, out pictured) || pictured == earlier)
        {
            // Gone before its picture: left to the next fight that brings it.
            cameWith.Remove(type);
            reached.Remove(type.Name);
            Debug.Log(tag + type.Name + " went before its picture; left to the next way that brings it");
        }
    }

    // Each control of a window of the fight the rule takes (by the
    // control's name), once, one of each row: a tip held until its panel
    // comes, what a control opens pictured and put away by its own close.
    private IEnumerator PressOnce(WindowManager windows, WindowBase host, Predicate<string> pressed, string fightWay, HashSet<WindowBase> seen,
                                  List<string> reached)
    {
        string hostName = host.GetType().Name;
        foreach (string path in Controls(host, true))
        {
            string leaf = path.Substring(path.LastIndexOf('/') + 1);
            if (!pressed(leaf) || Closes(path)) continue;
            if (host.isDestroyed || !host.IsOpen) yield break;
            HashSet<WindowBase> before = new HashSet<WindowBase>(OpenWindows(windows));
            if (!Tap(host, path)) continue;
            WindowBase opened = null;
            IEnumerator waiting = NewWindow(windows, before, null, w => opened = w);
            while (waiting.MoveNext()) yield return waiting.Current;
            Debug.Log(tag + "the fight: " + hostName + "'s " + path + (opened == null ? " opened no window" : " opens " + opened.GetType().Name));
            if (opened != null && !seen.Contains(opened))
            {
                seen.Add(opened);
                IEnumerator picturing = PictureFightWindow(opened, fightWay + ", then " + hostName + "'s " + path, reached);
                while (picturing.MoveNext()) yield return picturing.Current;
            }
            Release(host, path);
            IEnumerator heals = PressTheTeamsHeals(windows, opened, fightWay + ", then " + hostName + "'s " + path, seen, reached);
            while (heals.MoveNext()) yield return heals.Current;
            // What the control opened goes by its own close (a held tip
            // went as the finger lifted).
            if (opened != null && !opened.isDestroyed && opened.IsOpen && !GoByThemselves.Contains(opened.GetType().Name))
            {
                string close = Controls(opened).Find(Closes);
                if (close == null || !Tap(opened, close)) opened.ButtonClicked("close");
                System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
                for (int f = 0; StillWaiting(f, wall) && !opened.isDestroyed && opened.IsOpen; f++) yield return null;
                IEnumerator settling = Settle(host);
                while (settling.MoveNext()) yield return settling.Current;
            }
        }
    }

    // The window on top: the last popup, else the top of the stack.
    private static WindowBase TopWindow(WindowManager windows)
    {
        for (int i = windows.popupWindows.Count - 1; i >= 0; i--)
        {
            WindowBase p = windows.popupWindows[i];
            if (p != null && !p.isDestroyed && p.IsOpen) return p;
        }
        List<WindowBase> stacked = windows.StackedWindows();
        for (int i = stacked.Count - 1; i >= 0; i--)
            if (stacked[i] != null && !stacked[i].isDestroyed && stacked[i].IsOpen) return stacked[i];
        return null;
    }

    // The control that takes a window of the fight on: its confirm, its
    // close, its continue, or its first control.
    private static string Onward(WindowBase w)
    {
        List<string> controls = Controls(w);
        Func<string, string> leaf = p => p.Substring(p.LastIndexOf('/') + 1);
        string fight;
        if (TakenOnByFight.TryGetValue(w.GetType().Name, out fight))
        {
            string found = controls.Find(p => leaf(p) == fight);
            if (found != null) return found;
        }
        string pick = controls.Find(p => leaf(p) == MessageWindow.ConfirmName || leaf(p) == MessageWindow.SingleName);
        if (pick == null) pick = controls.Find(Closes);
        if (pick == null) pick = controls.Find(p => leaf(p).StartsWith("continue", StringComparison.OrdinalIgnoreCase));
        if (pick == null && controls.Count > 0) pick = controls[0];
        return pick;
    }

    // ---- The arena, the cup, the sweep and the mission's own windows ----

    // Windows whose controls are made after the window has begun (the
    // competitions' hall lays its tiles out once its list has its
    // entries): their controls are read, and their ways tapped, once these
    // stand.
    private static bool ControlsStand(WindowBase w)
    {
        ArenaHallWindow hall = w as ArenaHallWindow;
        if (hall != null) return hall.Items().Count > 0;
        return true;
    }

    // The mission road's popups a player opens from the road and closes
    // back onto it: its share text and its level shop (nothing bought).
    private static readonly HashSet<string> RoadPopups = new HashSet<string> { MissionMainWindow.ShareName, MissionMainWindow.LevelShopName };

    // Windows whose rows each lead to a window of their own (a notice's
    // row opens the window of its notice's kind): the control a row's tap
    // brings is pressed on every row, not on the first alone.
    private static bool EachRowItsOwn(Type host)
    {
        return host == typeof(NoticeWindow);
    }

    private IEnumerator UntilControlsStand(WindowBase w)
    {
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        for (int f = 0; StillWaiting(f, wall) && w != null && !w.isDestroyed && w.IsOpen && !ControlsStand(w); f++) yield return null;
    }

    // A developer's look at a few windows: NUVRA_GALLERY_TRACE names the
    // menu's windows whose controls are pressed (in place of the share's)
    // and the windows drawn, and the presses that opened nothing are told.
    private static readonly string[] TraceNames = ReadTraceNames();

    private static string[] ReadTraceNames()
    {
        string names = Environment.GetEnvironmentVariable("NUVRA_GALLERY_TRACE");
        return string.IsNullOrEmpty(names) ? null : names.Split(',');
    }

    private static bool Traced(string name)
    {
        return TraceNames != null && Array.IndexOf(TraceNames, name) >= 0;
    }

    // A request whose reply has not come yet, or the screen's wait for one.
    private static bool Awaiting()
    {
        MaskWindow mask = MaskWindow.instance;
        return RequestDispatcher.Instance.PendingCount > 0 || (mask != null && mask.IsWaiting);
    }

    // What a window shows when it shows nothing of its own but its frame:
    // none of its labels has a word beyond its title, and no picture but
    // its frame, backdrop and close shows. Null for a window with content.
    // The planted-fault table: one window a fault kind, each made of a
    // label (and a cover or a number picture) copied from the login
    // window's own; the check must name each with its kind.
    private static readonly string[][] PlantedFaults =
    {
        new[] { "PlantedRawKey", LegibilityCheck.RawKey, "arena_not_registered" },
        new[] { "PlantedPlaceholder", LegibilityCheck.Placeholder, "{0}: what it holds ({1})" },
        new[] { "PlantedStandInName", LegibilityCheck.StandIn, "Counter 1" },
        new[] { "PlantedOffScreen", LegibilityCheck.OffScreen, "Far away" },
        new[] { "PlantedCovered", LegibilityCheck.Covered, "Under a picture" },
        // A button's plate drawn over words not its own hides them, even
        // where it holds them whole as a frame would.
        new[] { "PlantedUnderAButton", LegibilityCheck.Covered, "Under a button" },
        // A plate (a frame with a filled centre) drawn after the words hides
        // them though it holds them whole; a hollow frame so drawn does not:
        // its row expects no fault at all.
        new[] { "PlantedUnderAPlate", LegibilityCheck.Covered, "Under a plate" },
        new[] { "PlantedInAHollowFrame", "", "In a hollow frame" },
        new[] { "PlantedInAPlateDrawnHollow", "", "In a plate drawn hollow" },
        new[] { "PlantedOverAButton", LegibilityCheck.OverControl, "Over a button" },
        // A label where the channel's floating button starts.
        new[] { "PlantedUnderTheChannel", LegibilityCheck.UnderChannel, "Hidden" },
        // A button's caption over the face beside the button.
        new[] { "PlantedCaptionOverAPicture", LegibilityCheck.OverPicture, "Profile" },
        new[] { "PlantedBareNumber", LegibilityCheck.BareNumber, "320" },
        new[] { "PlantedNumberPicture", LegibilityCheck.NumberPicture, "" },
        new[] { "PlantedEmptyPicture", LegibilityCheck.EmptyPicture, "" },
        // A button's caption written as words of no text of the game.
        new[] { "PlantedForeignCaption", LegibilityCheck.ForeignCaption, "Talk to us" },
        // Words their box cannot hold: the lines below a box's last cut off,
        // words shrunk to specks.
        new[] { "PlantedCutWords", LegibilityCheck.CutWords, "First line\nSecond line\nThird line" },
        new[] { "PlantedTooSmall", LegibilityCheck.TooSmall, "Far too many words for a box this small" },
        // A card's portrait in a square: its name squashed under its figure.
        new[] { "PlantedSquashedPicture", LegibilityCheck.Squashed, "" },
        // A shop's row selling goods with no picture in its frame; a total
        // under a row of values, which their heading does not caption.
        new[] { PlantedEmptyGoodsFrame, LegibilityCheck.EmptyPicture, "Stamina potion" },
        new[] { PlantedNumberUnderANumber, LegibilityCheck.BareNumber, "700" },
        // A goods icon's count on its figure, no plate under it.
        new[] { PlantedCountOverAPicture, LegibilityCheck.CountOverPicture, "x1" },
        // An award cell's count at its picture's corner, no plate under it.
        new[] { PlantedCellCountOverAPicture, LegibilityCheck.CountOverPicture, "x500" },
        // A card's square icon stretched tall.
        new[] { "PlantedStretchedIcon", LegibilityCheck.Squashed, "" },
        // A scene with its title, drawn wide, stretched over a tall screen.
        new[] { "PlantedStretchedScene", LegibilityCheck.Squashed, "" },
        new[] { "PlantedFaintCaption", LegibilityCheck.Faint, "Busy server" },
        // The same red name outlined in black: its edge parts it from the
        // plate, and it reads.
        new[] { PlantedOutlinedCaption, "", "Busy server" },
        // A card's small icon with its name drawn in, over a label that
        // writes the name again.
        new[] { "PlantedNameBesideItsLabel", LegibilityCheck.NameTwice, "Aster" },
        // A line's words, and the next words of the line begun inside them.
        new[] { "PlantedWordsOverWords", LegibilityCheck.WordsOverWords, "Become a member:" },
    };

    private IEnumerator Planted(WindowBase login)
    {
        UITextLabel model = login == null ? null : login.GetComponentInChildren<UITextLabel>();
        UIAtlasSprite cover = login == null ? null : login.GetComponentInChildren<UIAtlasSprite>();
        if (model == null || cover == null)
        {
            Debug.Log(tag + "legibility planted: no label or sprite to copy on the login window");
            yield break;
        }
        LegibilityCheck.AddRecipe("planted_number 64x64 icon id=7 color=#606060");
        LegibilityCheck.AddRecipe("planted_face 64x64 face element=1 quality=3 look=7");
        PlantCardPictureRecipes();
        PlantPictureRecipes();
        int caught = 0;
        foreach (string[] row in PlantedRows())
        {
            GameObject window = PlantedChild(row[0], login.transform.parent);
            window.layer = login.gameObject.layer;
            UIPanel panel = window.AddComponent<UIPanel>();
            panel.depth = 900;
            if (row[1] == LegibilityCheck.ForeignCaption)
            {
                // The button as a prefab would write it, its caption in words.
                window.AddComponent<ButtonBase>();
                LegibilityCheck.AddWrittenCaptions(new[] { row[0], "  Label", "    + UITextLabel font=common text=\"" + row[2] + "\"" }, new HashSet<string>());
            }
            GameObject labelObject = (GameObject)NuvraEngine.Object.Instantiate(model.gameObject);
            labelObject.name = "Label";
            labelObject.transform.parent = window.transform;
            if (row[1] == LegibilityCheck.OverPicture)
            {
                // The caption's button, and beside it in the window a face
                // drawn first, under the caption.
                GameObject buttonObject = PlantedChild("Button", window.transform);
                buttonObject.AddComponent<ButtonBase>();
                labelObject.transform.parent = buttonObject.transform;
                PlantedPicture("Head", window.transform, "planted_face", 96);
            }
            labelObject.transform.localScale = Vector3.one;
            labelObject.transform.localPosition = Vector3.zero;
            UITextLabel label = labelObject.GetComponent<UITextLabel>();
            // Cut by the screen's right edge: its left end a little inside.
            UICamera ui = UICamera.FindCameraForLayer(5);
            if (row[1] == LegibilityCheck.OffScreen && ui != null && ui.ownCamera != null)
            {
                label.pivot = UIWidget.Pivot.Left;
                Vector3 edge = ui.ownCamera.ScreenToWorldPoint(new Vector3(Screen.width - 20, Screen.height / 2, 0));
                labelObject.transform.position = new Vector3(edge.x, edge.y, labelObject.transform.position.z);
            }
            if (row[1] == LegibilityCheck.UnderChannel && ui != null && ui.ownCamera != null)
            {
                // The middle of the button's half on the screen.
                Rect button = LegibilityCheck.ChannelButton();
                Vector3 middle = ui.ownCamera.ScreenToWorldPoint(new Vector3((Mathf.Max(0f, button.xMin) + button.xMax) / 2f, button.center.y, 0));
                labelObject.transform.position = new Vector3(middle.x, middle.y, labelObject.transform.position.z);
                label.pivot = UIWidget.Pivot.Center;
            }
            label.text = row[2];
            label.depth = 30;
            label.gameObject.SetActive(row[2].Length > 0);
            if (row[1] == LegibilityCheck.CutWords)
            {
                label.overflowMode = UITextLabel.Overflow.Truncate;
                label.width = 200;
                label.height = 24;
            }
            if (row[1] == LegibilityCheck.TooSmall)
            {
                label.overflowMode = UITextLabel.Overflow.Shrink;
                label.width = 80;
                label.height = 12;
            }
            if (row[1] == LegibilityCheck.WordsOverWords)
            {
                GameObject nextObject = (GameObject)NuvraEngine.Object.Instantiate(labelObject);
                nextObject.name = "Next";
                nextObject.transform.parent = window.transform;
                nextObject.transform.localScale = Vector3.one;
                nextObject.transform.localPosition = Vector3.zero;
                UITextLabel next = nextObject.GetComponent<UITextLabel>();
                // Its left end where the first words stand, in their middle.
                next.pivot = UIWidget.Pivot.Left;
                nextObject.transform.localPosition = Vector3.zero;
                next.text = "then read on";
                // Words, not a control: the copy takes no taps.
                Collider taps = nextObject.GetComponent<Collider>();
                if (taps != null) DestroyEngineObject(taps);
            }
            bool framed = row[0] == "PlantedUnderAPlate" || row[0] == "PlantedInAHollowFrame" || row[0] == "PlantedInAPlateDrawnHollow";
            if (row[1] == LegibilityCheck.Covered || row[1] == LegibilityCheck.OverControl || row[1] == LegibilityCheck.NumberPicture || framed)
            {
                GameObject coverObject = (GameObject)NuvraEngine.Object.Instantiate(cover.gameObject);
                coverObject.name = row[1] == LegibilityCheck.NumberPicture ? "Picture" : "Cover";
                // A plate, not the login's button it was copied from: where
                // a row wants a control under or over the words, its
                // collider takes the taps.
                foreach (ButtonBase button in coverObject.GetComponents<ButtonBase>()) DestroyEngineObject(button);
                coverObject.transform.parent = window.transform;
                coverObject.transform.localScale = Vector3.one;
                coverObject.transform.localPosition = Vector3.zero;
                UIAtlasSprite sprite = coverObject.GetComponent<UIAtlasSprite>();
                sprite.type = UIImageBase.Type.Simple;
                sprite.depth = 40;
                sprite.width = 400;
                sprite.height = 120;
                if (row[0] == "PlantedUnderAButton" || row[0] == "PlantedOverAButton")
                {
                    sprite.type = UIImageBase.Type.Sliced;
                    coverObject.AddComponent<BoxCollider>();
                }
                // The common sheet's gold frame is a plate; the guide's hole
                // is an edge around a clear centre.
                if (framed)
                {
                    // The frame holds the words whole: both stand centred.
                    label.pivot = UIWidget.Pivot.Center;
                    label.width = 300;
                    sprite.type = UIImageBase.Type.Sliced;
                    sprite.spriteName = row[0] == "PlantedInAHollowFrame" ? "guide_hole" : "frame_gold";
                    // A plate may be drawn with its centre left out.
                    if (row[0] == "PlantedInAPlateDrawnHollow") sprite.centerMode = UIImageBase.RegionMode.Hidden;
                    // A frame that takes no taps: the button's collider the
                    // copy brought goes.
                    Collider taps = coverObject.GetComponent<Collider>();
                    if (taps != null) DestroyEngineObject(taps);
                }
                // Under the words: a small button drawn first, which the
                // label's box overhangs.
                if (row[0] == "PlantedOverAButton")
                {
                    sprite.depth = 20;
                    sprite.width = 120;
                    sprite.height = 40;
                    label.width = 500;
                }
                if (row[1] == LegibilityCheck.NumberPicture)
                {
                    // A picture of the number recipe, shown by its name.
                    coverObject.SetActive(false);
                    PlantedPicture("Picture", window.transform, "planted_number", 64);
                }
            }
            if (row[1] == LegibilityCheck.Squashed) PlantSquashedPicture(window, row[0]);
            if (row[1] == LegibilityCheck.NameTwice) PlantNameBesideLabel(window);
            if (row[1] == LegibilityCheck.EmptyPicture && row[0] != PlantedEmptyGoodsFrame && row[0] != PlantedStarSoulWithoutPicture)
            {
                // A goods icon holding a prize whose picture never came.
                GameObject iconObject = PlantedChild("Icon", window.transform);
                UITextureImage image = PlantedPicture("Picture", iconObject.transform, null, 64);
                GoodsIconButton icon = iconObject.AddComponent<GoodsIconButton>();
                icon.pictureWidget = image;
                icon.prize = PrizeSample.ConstructFromValues(2, 0, 20);
            }
            PlantNumber(row, window, label, cover, model);
            PlantGoodsAndCounts(row[0], window, label);
            PlantCountPlate(row[0], window, label, cover);
            PlantFaintCaption(row, window, cover, label);
            PlantOutlinedCaption(row[0], window, cover, label);
            PlantHiddenPicture(row[0], window);
            PlantCoveredButton(row, window, cover, label);
            PlantButtonByTheStar(row, window, cover, model);
            PlantNameIntoIcon(row, window, cover, label);
            PlantMark(row, window, cover, model);
            PlantCountOnStar(row, window, label, cover);
            PlantFrameWords(row, window, cover, label);
            PlantWordless(row, window, cover, model);
            PlantBoardTexts(row, window, cover, model);
            for (int f = 0; f < 3; f++) yield return null;
            List<string> faults = LegibilityCheck.Check(window, row[0]);
            if (ReadFromTheFrame(row))
            {
                // Read from the frame the planted words are drawn in.
                yield return new WaitForEndOfFrame();
                Texture2D shot = ScreenShots.Shot();
                faults.AddRange(LegibilityCheck.CheckFrame(window, row[0], shot.GetPixels32(), shot.width, shot.height));
                DestroyEngineObject(shot);
            }
            foreach (string path in UnderTheStar(window, LegibilityCheck.ChannelButton())) faults.Add(row[0] + ": " + path + ": " + LegibilityCheck.UnderChannel);
            // A fault of the planted kind, and only of that kind; a row of no
            // kind is caught clean, with no fault.
            string found = row[1].Length == 0 ? (faults.Count == 0 ? "no fault" : null) : faults.Find(x => x.Contains(": " + row[1]));
            bool alone = (row[1].Length == 0 ? faults.Count == 0 : faults.TrueForAll(x => x.Contains(": " + row[1]))) && !NamesFittingPicture(faults);
            if (found != null && alone) caught++;
            Debug.Log(tag + "legibility planted " + row[0] + " " + (found != null && alone ? "caught: " + found : "missed: " + string.Join(" | ", faults.ToArray())));
            DestroyEngineObject(window);
            yield return null;
        }
        Debug.Log(tag + "legibility planted: " + caught + " of " + PlantedRows().Length + " caught");
    }

    // A part of a planted window, at its parent's place and scale.
    private static GameObject PlantedChild(string name, Transform parent)
    {
        GameObject child = new GameObject(name);
        if (parent != null) child.layer = parent.gameObject.layer;
        child.transform.parent = parent;
        child.transform.localScale = Vector3.one;
        child.transform.localPosition = Vector3.zero;
        return child;
    }

    // A square picture of a planted window, drawn under its words, of the
    // named texture (none: a picture that never came).
    private static UITextureImage PlantedPicture(string name, Transform parent, string texture, int side)
    {
        UITextureImage image = PlantedChild(name, parent).AddComponent<UITextureImage>();
        if (texture != null)
        {
            Texture2D picture = new Texture2D(8, 8);
            picture.name = texture;
            image.mainTexture = picture;
        }
        image.width = side;
        image.height = side;
        image.depth = 20;
        return image;
    }

    // What a window is given to show, as the game gives it: each yields
    // frames until the window shows it (at most OpenFrames).
    private static Dictionary<string, Func<WindowBase, IEnumerator>> fixtures;

    private static Dictionary<string, Func<WindowBase, IEnumerator>> Fixtures()
    {
        if (fixtures != null) return fixtures;
        fixtures = new Dictionary<string, Func<WindowBase, IEnumerator>>();
        // A line the mail's take shows, in its row.
        fixtures["MessageLineWindow"] = w => Line((MessageLineWindow)w);
        // No server answers here: the first tab's list the ranking asked for
        // never comes, so it is pictured without waiting for it.
        fixtures["RankWindow"] = w => Once(() => ((RankWindow)w).listAwaited = false);
        // The third hit of a multi-hit.
        fixtures["BattleWindow"] = w => Hits((BattleWindow)w);
        // A fight under way: the player's side ahead, the enemy's bar full.
        fixtures["BattleHudWindow"] = w => Bars((BattleHudWindow)w);
        fixtures["BattleResultWindow"] = w => Once(() => ((BattleResultWindow)w).Init(true, 120, 350));
        // Two players' lines, one in Chinese, as the chat push adds them.
        fixtures["ChatViewWindow"] = w => Chats((ChatViewWindow)w);
        // The prize wheel on its draw, its prices and the player's gems.
        fixtures["LuckyWheelWindow"] = w => Once(delegate
        {
            ((LuckyWheelWindow)w).lotterySet = new LuckyDraw(LuckyWheelWindow.WheelDrawSid);
            w.Refresh();
        });
        // The draw's reply: 3 blessings, 1 of them new; the reply sets the
        // player's counter before the award opens, as the draw window does.
        fixtures["DivineAwardWindow"] = w => Once(delegate
        {
            PlayerManager.GetInstance().player.divineCount = 3;
            ((DivineAwardWindow)w).Init(3, 1);
        });
        // The draw with three blessings so far and the picture of the day.
        fixtures["DivineDrawWindow"] = w => Once(delegate
        {
            PlayerManager.GetInstance().player.divineCount = 3;
            ((DivineDrawWindow)w).ShowPicture();
        });
        fixtures["GuildListWindow"] = w => Once(delegate
        {
            GuildManager.GetInstance().guildList = new List<GuildRankInfo>
            {
                new GuildRankInfo { guildId = "g1", name = "Dawn Riders", value1 = 3, value4 = 18, value5 = 30, value6 = 900 },
                new GuildRankInfo { guildId = "g2", name = "北方之盾", value1 = 2, value4 = 9, value5 = 25, value6 = 600 },
                new GuildRankInfo { guildId = "g3", name = "Old Oak", value1 = 1, value4 = 4, value5 = 20, value6 = 100 },
            };
            ((GuildListWindow)w).ShowList();
        });
        fixtures["GuildWindow"] = w => Once(delegate
        {
            GuildManager.GetInstance().guild = new Guild("g1", "Dawn Riders", 3, 18, 30, 2000, 5200, "Donate every day; the realm opens at nine.",
                "", "Aria", 1, 40, 300, new List<GuildMsg>(), 0);
            ((GuildWindow)w).Show();
        });
        // 150 points against the first rise's 100: the rise is open.
        fixtures["HonorWindow"] = w => Honour((HonorWindow)w);
        // The pushed promotion to the third division, its picture loaded
        // and held on screen past its own three seconds.
        fixtures["DanUpLevelWindow"] = w => Division((DanUpLevelWindow)w);
        fixtures["LevelWindow"] = w => Once(() => ((LevelWindow)w).ShowLevel(1));
        // The level-10 guide's announcement, held on screen: its own close
        // after two seconds could come before the picture on a slow machine.
        fixtures["NewFunctionShowWindow"] = w => Once(delegate
        {
            GuideManager guide = GuideManager.GetInstance();
            int step = guide.stepId;
            guide.SetStep(113001000);
            NewFunctionShowWindow show = (NewFunctionShowWindow)w;
            show.Show(null);
            guide.SetStep(step);
            if (show.closeTimer != null) show.closeTimer.Stop();
        });
        // A held skill icon's values: the first skill.
        fixtures["SkillTipsWindow"] = w => Once(delegate
        {
            ((SkillTipsWindow)w).SetupFirst(1001, null);
            ((SkillTipsWindow)w).SetupSecond(null, null, null, null, null);
        });
        // The level choice on its first page, the first level picked.
        fixtures["LevelInfoSelectWindow"] = w => Once(delegate
        {
            LevelInfoSelectWindow choice = (LevelInfoSelectWindow)w;
            if (choice.pager != null) choice.pager.ScrollToPage(1);
            choice.ShowEntry(1);
        });
        AddPrefabFills(fixtures);
        AddWordless2Fills(fixtures);
        return fixtures;
    }

    // On a role, the windows a row of another window opens on one of the
    // role's own things, given it as that row's tap gives it: the first
    // mail, piece of equipment and prop the server sent.
    private static Dictionary<string, Func<WindowBase, IEnumerator>> roleFixtures;

    private const int SeededPracticeBest = 95;
    private const int SeededPracticeRun = 82;

    private static Dictionary<string, Func<WindowBase, IEnumerator>> RoleFixtures()
    {
        if (roleFixtures != null) return roleFixtures;
        roleFixtures = new Dictionary<string, Func<WindowBase, IEnumerator>>();
        roleFixtures["MailInfoWindow"] = w => Once(delegate
        {
            List<Mail> mails = MailManager.GetInstance().GetMails();
            if (mails.Count > 0) ((MailInfoWindow)w).Init(mails[0], mails[0].expiryTime);
        });
        roleFixtures["EquipAttrWindow"] = w => Once(delegate
        {
            IList<Equip> equips = StorageManager.GetInstance().equips.GetItems();
            if (equips.Count > 0) ((EquipAttrWindow)w).Init(equips[0], EquipRemakeWindow.DetailMode, null);
        });
        roleFixtures["PropAttrWindow"] = w => Once(delegate
        {
            IList<Prop> props = StorageManager.GetInstance().props.GetItems();
            if (props.Count > 0) ((PropAttrWindow)w).Init(props[0]);
        });
        // The role's first card's talents and evolution, its first star
        // soul's details, as the card book and the star soul page open them.
        roleFixtures["TalentSkillViewWindow"] = w => Once(delegate
        {
            IList<Card> cards = StorageManager.GetInstance().GetCardItems();
            if (cards.Count > 0) ((TalentSkillViewWindow)w).Show(cards[0]);
        });
        roleFixtures["CardEvolutionShowWindow"] = w => Once(delegate
        {
            IList<Card> cards = StorageManager.GetInstance().GetCardItems();
            if (cards.Count > 0) ((CardEvolutionShowWindow)w).Show(cards[0]);
        });
        // A practice run's end, as the summit path's end answers it: the
        // role's best before the run (practice_best in the seeded role) and
        // the run's own time, a new best.
        roleFixtures["PracticeAwardWindow"] = w => Once(() => ((PracticeAwardWindow)w).Init(new PracticeResult(SeededPracticeBest, SeededPracticeRun)));
        roleFixtures["StarSoulAWindow"] = w => Once(delegate
        {
            List<StarSoul> souls = new List<StarSoul>(StorageManager.GetInstance().starSouls.items);
            if (souls.Count > 0) ((StarSoulAWindow)w).Init(souls[0], 0);
        });
        return roleFixtures;
    }

    // The shared state a fixture set, put back once the picture is taken so
    // that the windows after it open on the login screen's state.
    private static void Undo(string window)
    {
        Player me = PlayerManager.GetInstance().player;
        switch (window)
        {
            case "ChatViewWindow": ChatManager.GetInstance().chats.Clear(); break;
            case "GuildListWindow": GuildManager.GetInstance().guildList = null; break;
            case "GuildWindow": GuildManager.GetInstance().guild = null; break;
            case "HonorWindow": me.honorPoints = 0; break;
        }
    }

    private static IEnumerator Once(Action fill)
    {
        fill();
        yield return null;
    }

    // The bars at 70 and 100 percent, both units pointed at, the centre
    // panel and the side panel's first marker, as a running battle shows
    // them.
    private static IEnumerator Bars(BattleHudWindow w)
    {
        w.AddToBar(0.7f, true);
        w.AddToBar(1f, false);
        Card own = new Card { uid = "c1", sid = 101, level = 12 }, enemy = new Card { uid = "c2", sid = 102, level = 9 };
        w.ShowUnitInfo(new BattleUnit { card = own, currentNumber3 = 420 }, own, true);
        w.ShowUnitInfo(new BattleUnit { card = enemy, currentNumber3 = 380 }, enemy, false);
        w.ShowCenterPanel();
        w.UpdateSidePanel(1, 3);
        // A won cross-server fight's grade over the battle.
        w.ShowGradeEmblem(true, 30);
        foreach (MonoBehaviour panel in new MonoBehaviour[] { w.leftInfoPanel, w.rightInfoPanel, w.centerPanel, w.sidePanel })
            while (panel != null && Moving(panel.gameObject)) yield return null;
        while (w.leftBar != null && w.rightBar != null && (w.leftBar.fillAmount != w.leftTarget || w.rightBar.fillAmount != w.rightTarget))
            yield return null;
    }

    private static bool Moving(GameObject go)
    {
        foreach (UIPropertyAnimator a in go.GetComponents<UIPropertyAnimator>())
            if (a.enabled) return true;
        return false;
    }

    private static IEnumerator Chats(ChatViewWindow w)
    {
        ChatManager chat = ChatManager.GetInstance();
        chat.AddChat("u1", "Aria", 0, 1, 1, 0, 1, 0, "Anyone for the tower tonight?", null, "", "", 0, null);
        chat.AddChat("u2", "小龙", 0, 1, 1, 0, 1, 0, "我来！等我五分钟。", null, "", "", 0, null);
        chat.AddChat("u1", "Aria", 0, 1, 1, 0, 1, 0, "Great, meet at the gate.", null, "", "", 0, null);
        w.Refresh();
        yield return null;
    }

    private static IEnumerator Honour(HonorWindow w)
    {
        PlayerManager.GetInstance().player.honorPoints = 150;
        w.ShowLevel();
        w.UpdateUpgradeState();
        // The bonuses count up to their values.
        foreach (UITextLabel l in w.currentValueLabels)
        {
            NumberTween t = l == null ? null : l.GetComponent<NumberTween>();
            while (t != null && t.enabled) yield return null;
        }
    }

    private static IEnumerator Division(DanUpLevelWindow w)
    {
        w.ShowDivision(3);
        if (w.closeTimer != null) w.closeTimer.Stop();
        while (w.divisionIcon != null && w.divisionIcon.mainTexture == null) yield return null;
        IEnumerator resting = BeneathAtRest(w);
        while (resting.MoveNext()) yield return resting.Current;
    }

    private static IEnumerator Line(MessageLineWindow w)
    {
        w.AddMessageEx(TextTableManager.GetInstance().GetText(MailInfoWindow.AttachmentsTakenTextKey), false);
        MessageLineItem item = null;
        while (item == null)
        {
            yield return null;
            item = w.GetComponentInChildren<MessageLineItem>();
        }
        while (item != null && Mathf.Abs(item.transform.localPosition.y - item.targetY) > 0.5f) yield return null;
    }

    private static IEnumerator Hits(BattleWindow w)
    {
        HitCounterLabel counter = w.hitCounter;
        if (counter == null) yield break;
        counter.Show(1);
        while (counter.state != HitCounterLabel.Shown) yield return null;
        counter.Show(3);
        // The number's pop.
        for (float t = 0f; t < HitCounterLabel.SlideSpan * 2f; t += Time.deltaTime) yield return null;
    }

    private static bool AllInPanels(WindowBase w)
    {
        if (w == null || w.isDestroyed) return true;
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(UIWidget), false))
        {
            UIWidget widget = (UIWidget)c;
            if (widget.enabled && widget.gameObject.activeInHierarchy && widget.panel == null) return false;
        }
        return true;
    }

    // Back to the login window alone (a window such as the main menu
    // destroys the others when it opens); the login window, if it is still
    // there, is shown again. On a role, back to the main menu by the game's
    // own return to it, which puts every other window away, until the menu
    // stands open again with no reply awaited.
    private IEnumerator Restore(WindowManager windows, WindowBase home)
    {
        if (onRole)
        {
            windows.OpenMainWindow();
            System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
            bool leftRoad = false;
            int roadTaps = 0;
            // The menu asked for may still be loading while the one it
            // replaces reads as open: a press then would be undone by its
            // arrival.
            for (int f = 0, quiet = 0; StillWaiting(f, wall) && (Home(windows) == null || Awaiting() || windows.StackedWindowsLoading); f++)
            {
                yield return null;
                quiet = !Awaiting() && BundleLoader.loadsPending == 0 ? quiet + 1 : 0;
                if (quiet < 60 || (quiet % 60) != 0) continue;
                // Back in town from a road left: the menu is asked for again.
                if (leftRoad && Application.loadedLevel == SceneLoader.MainScene && windows.FindWindow<LoadingWindow>() == null)
                {
                    leftRoad = false;
                    windows.OpenMainWindow();
                    continue;
                }
                // A mission's road still in progress (a way down to a
                // dungeon's preparation goes on along it) stands in the way:
                // it is left by its own back, its message's confirm and its
                // leave, as a player leaves it.
                if (Application.loadedLevel != SceneLoader.MissionScene || roadTaps >= 8) continue;
                WindowBase top = TopWindow(windows);
                if (top == null || GoByThemselves.Contains(top.GetType().Name) || ScreenLocked()) continue;
                roadTaps++;
                leftRoad = true;
                string onward = top is MissionMainWindow ? Controls(top).Find(p => p.Substring(p.LastIndexOf('/') + 1) == MissionMainWindow.LeaveName) : Onward(top);
                Debug.Log(tag + "the way back to the menu: the road's " + top.GetType().Name + " taken on by " + (onward ?? "its close"));
                if (onward == null || !Tap(top, onward)) top.ButtonClicked(top is MissionMainWindow ? MissionMainWindow.LeaveName : "close");
            }
            // Only the wall's bound ended the wait: what stood in the way.
            if (Home(windows) == null || Awaiting() || windows.StackedWindowsLoading)
                Debug.Log(tag + "the way back to the menu waited " + (int)wall.Elapsed.TotalSeconds + " s; the menu " + (Home(windows) != null ? "stands" : "does not stand") +
                          ", awaited: " + RequestDispatcher.Instance.DescribePending() + ", the mask waiting " + (MaskWindow.instance != null && MaskWindow.instance.IsWaiting) +
                          ", scene " + Application.loadedLevel + ", open " + string.Join(", ", OpenWindows(windows).ConvertAll(w => w.GetType().Name).ToArray()));
            yield break;
        }
        bool alive = home != null && !home.isDestroyed;
        windows.DestroyWindowsExcept(alive ? new WindowBase[] { home } : new WindowBase[0]);
        if (alive) home.gameObject.SetActive(true);
    }

    // The shared title bar stands at the top of the screen: a window that
    // has one reaches up under it, so its close stands inside the frame.
    // A window without the bar keeps its own close inside its frame too.
    private static string CloseOutsideFrame(WindowBase w)
    {
        GameObject close = w.TitleBarClose;
        Transform own = w.contentObject == null ? null : w.contentObject.transform.Find("close");
        bool bar = close != null;
        if (!bar && own != null) close = own.gameObject;
        Transform frame = w.contentObject == null ? null : w.contentObject.transform.Find("Frame");
        UIAtlasSprite frameSprite = frame == null ? null : frame.GetComponent<UIAtlasSprite>();
        UIAtlasSprite cross = close == null ? null : close.GetComponentInChildren<UIAtlasSprite>();
        if (frameSprite == null || cross == null) return null;
        // Corners come in one array a widget reuses: the frame's are read first.
        Vector3[] f = frameSprite.worldCorners;
        float left = f[0].x, bottom = f[0].y, right = f[2].x, top = f[2].y;
        foreach (Vector3 c in cross.worldCorners)
            if (c.x < left || c.x > right || c.y < bottom || c.y > top)
                return bar ? "the title bar's close stands outside the window's frame" : "the window's close stands outside its frame";
        return null;
    }

    private string Reasons()
    {
        if (errors.Count == 0) return "";
        return " (errors: " + string.Join(" | ", errors.ToArray()).Replace('\n', ' ') + ")";
    }

    private static void DestroyEngineObject(NuvraEngine.Object o) { NuvraEngine.Object.Destroy(o); }

    // A tile Place made into a single tile's pixels, put in its place on
    // the sheet.
    private static void PlaceTile(Color32[] sheet, int sheetWidth, Color32[] tile, int column, int row)
    {
        for (int y = 0; y < TileHeight; y++)
            for (int x = 0; x < TileWidth; x++)
                if (x < TileWidth - 2 && y < TileHeight - 2)
                    sheet[(row * (TileHeight + CaptionHeight) + CaptionHeight + y) * sheetWidth + column * TileWidth + x] = tile[y * TileWidth + x];
    }

    // Scales the shot into its tile of the sheet (nearest pixel); false when
    // the shot is one colour all over (nothing drawn).
    private static Color32 BlockMean(Color32[] pixels, int width, int height, int x, int y)
    {
        int x0 = x * width / TileWidth, x1 = Math.Max(x0 + 1, (x + 1) * width / TileWidth);
        int y0 = y * height / TileHeight, y1 = Math.Max(y0 + 1, (y + 1) * height / TileHeight);
        int r = 0, g = 0, b = 0, n = 0;
        for (int sy = y0; sy < y1 && sy < height; sy++)
            for (int sx = x0; sx < x1 && sx < width; sx++)
            {
                Color32 p = pixels[sy * width + sx];
                r += p.r; g += p.g; b += p.b; n++;
            }
        if (n == 0) return new Color32(0, 0, 0, 255);
        return new Color32((byte)(r / n), (byte)(g / n), (byte)(b / n), 255);
    }

    private static bool Place(Color32[] sheet, int sheetWidth, Texture2D shot, int column, int row)
    {
        return Place(sheet, sheetWidth, shot, column, row, CaptionHeight);
    }

    private static bool Place(Color32[] sheet, int sheetWidth, Texture2D shot, int column, int row, int caption)
    {
        Color32[] pixels = shot.GetPixels32();
        Color32 first = pixels.Length > 0 ? pixels[0] : new Color32();
        bool varied = false;
        for (int y = 0; y < TileHeight; y++)
            for (int x = 0; x < TileWidth; x++)
            {
                // A two-pixel gap between tiles; each tile pixel the mean of
                // the block of the picture it stands for, so that small
                // words blur rather than break into specks.
                if (x < TileWidth - 2 && y < TileHeight - 2)
                    sheet[(row * (TileHeight + caption) + caption + y) * sheetWidth + column * TileWidth + x] = BlockMean(pixels, shot.width, shot.height, x, y);
            }
        for (int i = 0; i < pixels.Length && !varied; i++)
            varied = pixels[i].r != first.r || pixels[i].g != first.g || pixels[i].b != first.b;
        return varied;
    }
}
