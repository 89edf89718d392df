// The windows a fight's road brings past its team's own, and the box of a
// lost connection. The road's team and the lineup's exchange offer a
// wounded or fallen card's prop (the gallery's rules send the eagle's
// nest's team out with its archer wounded), whose use box is pictured and
// put away unused. Last of all in one share the game server goes down
// under the role: the game's silent reconnection finds no server and its
// retry box says so in words, the share's last picture.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    // The controls of the road's team windows that offer a card's heal or
    // revive; each stands (or takes a tap) only for a card short of hit
    // points.
    private static readonly Dictionary<string, string[]> TeamHeals = new Dictionary<string, string[]>
    {
        { typeof(TeamAlternateWindow).Name, new[] { TeamAlternateWindow.HealButton, TeamAlternateWindow.ReviveButton } },
        { typeof(ChangeAlternateWindow).Name, new[] { ChangeAlternateWindow.StatusAName } },
    };

    // A team window a fight's control opened: its heals pressed once each,
    // the use box each opens pictured and closed, nothing used.
    private IEnumerator PressTheTeamsHeals(WindowManager windows, WindowBase opened, string way, HashSet<WindowBase> seen, List<string> reached)
    {
        string[] heals;
        if (opened == null || opened.isDestroyed || !opened.IsOpen || !TeamHeals.TryGetValue(opened.GetType().Name, out heals)) yield break;
        IEnumerator settling = Settle(opened);
        while (settling.MoveNext()) yield return settling.Current;
        IEnumerator pressing = PressOnce(windows, opened, leaf => Array.IndexOf(heals, leaf) >= 0, way, seen, reached);
        while (pressing.MoveNext()) yield return pressing.Current;
    }

    // The share whose last window is the lost connection's box: the second,
    // one of the two shortest.
    private const int LostConnectionShare = 1;
    private const int SigTerm = 15;
    private bool connectionLost;

    [DllImport("__Internal")]
    private static extern int kill(int pid, int signal);

    // The lost connection's box is the last window of its share, or of a
    // traced run that names it.
    private bool LostConnectionLast(Type t, out bool ours)
    {
        ours = false;
        if (t != typeof(SystemMessageWindow)) return false;
        ours = TraceNames != null ? Traced(t.Name) : share == LostConnectionShare % Math.Max(1, shares);
        return true;
    }

    // Before the box is drawn: the game server stopped as a server going
    // down stops (the road's harness names it), which closes the role's
    // connection; the game reconnects silently, finds no server, and once
    // that wait has run out asks the player whether to try again. The box
    // is pictured as it came; nothing is pressed on it, and the run ends
    // with it.
    private IEnumerator LoseTheConnection(WindowManager windows, Type type)
    {
        if (connectionLost || type != typeof(SystemMessageWindow) || !onRole || RoleState != null) yield break;
        connectionLost = true;
        int pid;
        if (!int.TryParse(Environment.GetEnvironmentVariable("NUVRA_GAME_SERVER_PID"), out pid) || pid <= 0)
        {
            Debug.Log(tag + "the lost connection: no game server named to stop; the box is drawn from its prefab");
            yield break;
        }
        HashSet<WindowBase> before = new HashSet<WindowBase>(OpenWindows(windows));
        Debug.Log(tag + "the lost connection: the game server " + pid + " is stopped at " + (int)Time.realtimeSinceStartup + " s");
        if (kill(pid, SigTerm) != 0)
        {
            Debug.Log(tag + "the lost connection: the game server " + pid + " could not be stopped; the box is drawn from its prefab");
            yield break;
        }
        WindowBase box = null;
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        for (int f = 0; box == null && StillWaiting(f, wall); f++)
        {
            yield return null;
            foreach (WindowBase w in OpenWindows(windows))
                if (box == null && w is SystemMessageWindow && !before.Contains(w) && Begun(w)) box = w;
        }
        if (box == null)
        {
            Debug.Log(tag + "the lost connection: no box came in " + (int)wall.Elapsed.TotalSeconds + " s; it is drawn from its prefab");
            yield break;
        }
        IEnumerator settling = Settle(box);
        while (settling.MoveNext()) yield return settling.Current;
        List<string> reached = new List<string>();
        IEnumerator picturing = PictureFightWindow(box, "the game server stopped under the role", reached);
        while (picturing.MoveNext()) yield return picturing.Current;
        Debug.Log(tag + "the lost connection: the box came after " + (int)wall.Elapsed.TotalSeconds + " s: \"" + ((MessageWindow)box).text + "\"");
    }
}
