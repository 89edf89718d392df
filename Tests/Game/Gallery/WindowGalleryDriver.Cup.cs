// The gallery while the cup takes its entries: a run of its own
// (NUVRA_GALLERY_CUP) on a server whose cup is in its entry phase, whose
// login says the bulletins' board is due and whose ladder's entry at the
// count waits, on a role whose clock stands in the spring festival's hours.
// It draws only the windows that state opens, which the other runs draw
// from their prefabs: the spring festival's board that the first menu
// after the login opens, the login ladder's tip that the next menu's begin
// opens once the board has gone, the cup's opponents that the cup's door's
// enter opens, and a sweep's awards with the cup, which come once the
// cup's door has asked for its state. To stay short it presses only the
// arena's and the missions' controls and, below them, only the controls of
// the cup's door and of the missions' screens down to a mission's join.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    private const string CupFlag = "NUVRA_GALLERY_CUP";

    // The menu's controls pressed while the cup takes its entries: the
    // arena's, which leads to the cup's door.
    private static readonly HashSet<string> CupMenuControls = new HashSet<string> { MainMenuWindow.ArenaButton, MainMenuWindow.MissionButton };

    // The windows whose controls are pressed, down from the menu's: the
    // cup's door, whose enter leads to the opponents, and the missions'
    // screen and its chapter's map, whose rows lead to a mission's join.
    // The opponents' own controls are fights, and are not pressed.
    private static readonly HashSet<string> CupHosts = new HashSet<string> { "PvpCupEntryWindow", "MissionWindow", "MissionChapterWindow" };

    // The windows drawn while the cup takes its entries.
    private static readonly HashSet<string> CupWindows = new HashSet<string>
    {
        "SpringFestivalBulletinWindow", "TimeActivityTipWindow", "PvpCupOpponentsWindow", "CupSweepAwardWindow",
    };

    // The run's one way, a sweep the player leaves running to look in on
    // the cup: a mission's join starts a sweep (the cup the menu's presses
    // asked for being on, the start asks first, and its confirm leaves the
    // cup for the sweep); the menu's arena opens the cup's door, which asks
    // for the cup's state again, and its information; the menu's missions
    // then show the sweep, its one run made (the rules' head start), and
    // its stop's result's close shows its awards with the cup. They are collected
    // (the cup being on, the collect asks first) so that no sweep is left
    // running. The other runs' ways lead to windows they draw.
    private static void AddCupWays(List<DeepWay> ways)
    {
        ways.Clear();
        ways.Add(new DeepWay(typeof(CupSweepAwardWindow), typeof(MissionJoinWindow))
                     .Named(typeof(MissionJoinWindow), MissionDetailPanel.SweepPrefix, Lead.Opens)
                     .Named(typeof(SweepNumberWindow), SweepNumberWindow.StartName, Lead.Taps)
                     .NamedIfShown(typeof(MessageWindow), MessageWindow.ConfirmName, Lead.Taps)
                     .Menu(MainMenuWindow.ArenaButton)
                     .Tap(typeof(PvpCupEntryWindow), "Content/info", Lead.Taps)
                     .Menu(MainMenuWindow.MissionButton)
                     .Named(typeof(SweepMainWindow), SweepMainWindow.StopName, Lead.Taps)
                     .NamedIfShown(typeof(MessageWindow), MessageWindow.ConfirmName, Lead.Taps)
                     .Named(typeof(SweepResultWindow), SweepResultWindow.CloseName, Lead.Opens)
                     .AfterwardsNamed(typeof(CupSweepAwardWindow), CupSweepAwardWindow.CollectName, Lead.Taps)
                     .AfterwardsIfShown(typeof(MessageWindow), MessageWindow.ConfirmName, Lead.Taps));
    }

    // The login's start-up: the festival's board with the first menu, then
    // the ladder's tip with the next menu's begin, each pictured as it came.
    private IEnumerator PictureTheCupsStartUp(WindowManager windows)
    {
        IEnumerator board = PictureTheStartUp(windows);
        while (board.MoveNext()) yield return board.Current;
        if (windows == null) yield break;
        IEnumerator tip = PictureTheNextBegin(windows);
        while (tip.MoveNext()) yield return tip.Current;
    }

    // The menu opened again once the board is pictured: its begin, with no
    // board due any more, considers the ladder's tip (once a login). Once
    // it has and nothing is awaited or loading, the run's windows standing
    // open are pictured as they came.
    private IEnumerator PictureTheNextBegin(WindowManager windows)
    {
        MainMenuWindow earlier = windows.mainMenuWindow;
        int begunBefore = earlier != null && !earlier.isDestroyed ? earlier.runBegins : 0;
        windows.OpenMainWindow();
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        for (int f = 0, quiet = 0; StillWaiting(f, wall) && quiet < QuietFrames; f++)
        {
            yield return null;
            MainMenuWindow menu = windows.mainMenuWindow;
            bool begun = PlayerManager.GetInstance().activityTipShown ||
                         (menu != null && !menu.isDestroyed && menu.runBegins > (menu == earlier ? begunBefore : 0));
            bool opening = OpenWindows(windows).Exists(w => CupWindows.Contains(w.GetType().Name) && !Begun(w));
            quiet = begun && !opening && !Awaiting() && BundleLoader.loadsPending == 0 ? quiet + 1 : 0;
        }
        List<string> came = new List<string>();
        foreach (WindowBase w in OpenWindows(windows))
        {
            if (w is MainMenuWindow || !Begun(w) || !CupWindows.Contains(w.GetType().Name) || cameWith.ContainsKey(w.GetType())) continue;
            came.Add(w.GetType().Name);
            cameWith[w.GetType()] = "the next menu's begin after the login's board";
            IEnumerator picturing = PictureHeard(w);
            while (picturing.MoveNext()) yield return picturing.Current;
        }
        Debug.Log(tag + "the next menu's begin after the login's board brought " + (came.Count > 0 ? string.Join(", ", came.ToArray()) : "nothing"));
    }

    // The herald's crossing, the role's mission in progress in season: the
    // menu's missions lead onto its road, whose go, once the road is free,
    // runs its PvP point; the cup, asked for there, counts its phase down,
    // and its notice shows over the road. It goes by itself after its
    // seconds, and is pictured as it comes; then the road is left, its
    // mission still in progress.
    private IEnumerator TheHeraldsRoad(WindowManager windows)
    {
        const string way = "the menu's " + MainMenuWindow.MissionButton + " (the mission in progress's road), then MissionMainWindow's " + MissionMainWindow.GoName;
        IEnumerator back = Restore(windows, null);
        while (back.MoveNext()) yield return back.Current;
        MainMenuWindow menu = Home(windows) as MainMenuWindow;
        if (menu == null) yield break;
        IEnumerator ready = UntilReady(menu, MainMenuWindow.MissionButton);
        while (ready.MoveNext()) yield return ready.Current;
        PressMenuControlTold(menu, MainMenuWindow.MissionButton);
        // The road's scene loads before its window stands: the road is
        // waited for until it is free for the player's go.
        MissionMainWindow hud = null;
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        for (int f = 0; StillWaiting(f, wall) && hud == null; f++)
        {
            yield return null;
            MissionMainWindow standing = windows.FindWindow<MissionMainWindow>();
            if (standing != null && Begun(standing) && RoadFree(standing)) hud = standing;
        }
        string go = hud == null ? null : Controls(hud).Find(p => p.Substring(p.LastIndexOf('/') + 1) == MissionMainWindow.GoName);
        HashSet<WindowBase> before = new HashSet<WindowBase>(OpenWindows(windows));
        WindowBase notice = null;
        if (go != null && Tap(hud, go))
        {
            IEnumerator waiting = NewWindow(windows, before, typeof(PvpCupNoticeWindow), w => notice = w);
            while (waiting.MoveNext()) yield return waiting.Current;
        }
        Debug.Log(tag + "the herald's road: " + way + (hud == null ? ": the road did not stand free" : notice != null ? " opens PvpCupNoticeWindow" : " did not open PvpCupNoticeWindow"));
        if (notice != null)
        {
            IEnumerator picturing = PictureFightWindow(notice, way, new List<string>());
            while (picturing.MoveNext()) yield return picturing.Current;
        }
        IEnumerator home = Restore(windows, null);
        while (home.MoveNext()) yield return home.Current;
    }

    // The road takes the player's go: entered, not walking or busy with a
    // point, nothing locking the screen.
    private static bool RoadFree(MissionMainWindow hud)
    {
        MissionSceneController road = MissionSceneController.instance;
        return road != null && road.entered && !road.busy && hud.IsOpen && (road.roadView == null || !road.roadView.walking) &&
               (MaskWindow.instance == null || !MaskWindow.instance.IsLocked);
    }
}
