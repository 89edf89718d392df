// The gallery's role-state runs: each a run of its own, on the seeded role
// in a state the shares' role does not stand in (the server in season, the
// role grown further, the cup taking its entries), which draws only the
// windows that state opens and the shares draw from their prefabs. A run
// is named by its flag, which
// the road sets together with the run's own rules, read before the seeded
// role's (Tests/Game/EndToEnd/RoadTests.cxx's role-state runs); it presses
// only the menu's controls that lead to its windows and, below them, only
// the controls of the windows on its ways, takes ways of its own and may
// picture what the start-up brings and fight where its windows come after
// a fight. The shares leave its windows to it, and no share's gestures are
// made on it.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    private sealed class RoleStateRun
    {
        // The environment's flag that makes the player's gallery this run.
        public readonly string flag;
        public readonly HashSet<string> menuControls;
        // The windows whose controls are pressed, down from the menu's.
        public readonly HashSet<string> hosts;
        // The windows the run draws.
        public readonly HashSet<string> windows;
        // Adds the run's ways to the deeper ways (or takes their place).
        public Action<List<DeepWay>> addWays;
        // Before the gallery starts from the menu: what the login brought.
        public Func<WindowGalleryDriver, WindowManager, IEnumerator> beforeTheMenu;
        // After the shares' fights: the run's own.
        public Func<WindowGalleryDriver, WindowManager, IEnumerator> fights;
        // Whether the shares' fights are fought where the run's presses
        // reach their starts (a run that reaches a mission's join for its
        // own way takes none of them).
        public bool sharesFights = true;

        public RoleStateRun(string flag, HashSet<string> menuControls, HashSet<string> hosts, HashSet<string> windows)
        {
            this.flag = flag;
            this.menuControls = menuControls;
            this.hosts = hosts;
            this.windows = windows;
        }

        public bool On { get { return Flagged(flag); } }

        public static bool Flagged(string flag)
        {
            return !string.IsNullOrEmpty(Environment.GetEnvironmentVariable(flag));
        }
    }

    private const string SeasonFlag = "NUVRA_GALLERY_SEASONS", RaisedFlag = "NUVRA_GALLERY_RAISED";

    // Whether this is the run in season, or the raised run, for a step
    // that asks of one of them alone.
    private static bool InSeason { get { return RoleStateRun.Flagged(SeasonFlag); } }
    private static bool Raised { get { return RoleStateRun.Flagged(RaisedFlag); } }

    private static RoleStateRun[] roleStateRuns;

    // The runs, made once the gallery has begun (their sets of names are
    // the driver's fields, in its other files). In season: the menu's
    // controls it presses, the windows whose controls it presses below
    // them, the windows it draws, its way to the alchemy's results, the
    // start-up's windows and its fights. Raised: the menu's controls, no
    // window's below them, the windows it draws and its ways, which take
    // the place of the other runs'. The cup taking entries: the menu's
    // controls, the cup's door and the missions' screens below them, the
    // windows it draws, its way to a sweep's awards, which takes the place
    // of the other runs', and the start-up's windows.
    private static RoleStateRun[] RoleStateRuns
    {
        get
        {
            return roleStateRuns ?? (roleStateRuns = new[]
            {
                new RoleStateRun(SeasonFlag, SeasonMenuControls, SeasonHosts, SeasonWindows)
                {
                    addWays = AddSeasonWays,
                    beforeTheMenu = (driver, windows) => driver.PictureTheStartUp(windows),
                    fights = (driver, windows) => driver.SeasonFights(windows),
                },
                new RoleStateRun(RaisedFlag, RaisedMenuControls, RaisedHosts, RaisedWindows) { addWays = AddRaisedWays },
                // The first start's windows and those of the guide's later
                // parts, pictured on the roads that play them
                // (WindowGalleryDriver.FirstStart.cs): no run of the
                // gallery's own presses anything for them.
                new RoleStateRun(FirstStartFlag, new HashSet<string>(), new HashSet<string>(), FirstStartWindows),
                new RoleStateRun(CupFlag, CupMenuControls, CupHosts, CupWindows)
                {
                    addWays = AddCupWays,
                    sharesFights = false,
                    beforeTheMenu = (driver, windows) => driver.PictureTheCupsStartUp(windows),
                },
            });
        }
    }

    // The role-state run this is; null for the shares.
    private static RoleStateRun RoleState { get { return Array.Find(RoleStateRuns, r => r.On); } }

    // The shares leave each role-state run's windows to it.
    private static bool LeftToARoleStateRun(Type t)
    {
        RoleStateRun here = RoleState;
        return Array.Exists(RoleStateRuns, r => r != here && r.windows.Contains(t.Name));
    }

    private static bool PressedOnThisRun(string menuControl)
    {
        RoleStateRun here = RoleState;
        return here == null || here.menuControls.Contains(menuControl);
    }

    private static List<KeyValuePair<Type, InnerOpener>> RoleStateHostsOf(List<KeyValuePair<Type, InnerOpener>> found)
    {
        RoleStateRun here = RoleState;
        return here == null ? found : found.FindAll(h => here.hosts.Contains(h.Key.Name));
    }

    private static void KeepTheRoleStateWindows(List<Type> classes)
    {
        RoleStateRun here = RoleState;
        if (here != null) classes.RemoveAll(t => !here.windows.Contains(t.Name));
    }

    private static void AddRoleStateWays(List<DeepWay> ways)
    {
        RoleStateRun here = RoleState;
        if (here != null && here.addWays != null) here.addWays(ways);
    }

    private static bool TheSharesFightsHere
    {
        get
        {
            RoleStateRun here = RoleState;
            return here == null || here.sharesFights;
        }
    }

    private IEnumerator RoleStateStep(Func<WindowGalleryDriver, WindowManager, IEnumerator> step, WindowManager windows)
    {
        if (step == null) yield break;
        IEnumerator steps = step(this, windows);
        while (steps.MoveNext()) yield return steps.Current;
    }

    private IEnumerator BeforeTheMenu(WindowManager windows)
    {
        RoleStateRun here = RoleState;
        return RoleStateStep(here == null ? null : here.beforeTheMenu, windows);
    }

    private IEnumerator RoleStateFights(WindowManager windows)
    {
        RoleStateRun here = RoleState;
        return RoleStateStep(here == null ? null : here.fights, windows);
    }
}
