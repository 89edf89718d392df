// Tells a scripted run when each window has settled: once a window is open
// and the screen has been free for a few frames (no lock, no request's wait
// up), the timeline mark "<Class>.settled.<n>" is raised, n counting the
// arrivals of that class from 1. A headless timeline taps on these marks
// ("at mark MainMenuWindow.settled.1 +20 begin touch 1 at 35,390") instead
// of on frame counts. A window that leaves before it settles raises nothing
// and takes no number. The end-to-end tests' probe raises the same marks by
// its own finer rules and turns these off.
using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;

public static class WindowSettleMarks
{
    // Frames a window stands open on a free screen before it counts as
    // settled.
    public const int SettleFrames = 3;

    public static bool enabled = true;

    [DllImport("__Internal")]
    private static extern void _timelineMark(string name);

    private static bool markable = true;
    private static readonly Dictionary<string, int> arrivals = new Dictionary<string, int>();
    private static readonly Dictionary<WindowBase, int> freeFrames = new Dictionary<WindowBase, int>();
    private static readonly HashSet<WindowBase> settled = new HashSet<WindowBase>();

    public static void Reset()
    {
        arrivals.Clear();
        freeFrames.Clear();
        settled.Clear();
    }

    // Once a frame, after the frame's windows have moved.
    public static void Watch()
    {
        if (!enabled || !markable) return;
        WindowManager windows = WindowManager.Current;
        if (windows == null) return;
        List<WindowBase> open = windows.StackedWindows();
        open.AddRange(windows.popupWindows);
        HashSet<WindowBase> now = new HashSet<WindowBase>();
        foreach (WindowBase w in open)
            if (w != null && !w.isDestroyed && w.IsOpen) now.Add(w);
        // A window that left is counted again when it next opens.
        settled.RemoveWhere(w => !now.Contains(w));
        List<WindowBase> gone = new List<WindowBase>();
        foreach (WindowBase w in freeFrames.Keys)
            if (!now.Contains(w)) gone.Add(w);
        foreach (WindowBase w in gone) freeFrames.Remove(w);
        bool free = ScreenFree();
        foreach (WindowBase w in now)
        {
            if (settled.Contains(w)) continue;
            int frames;
            freeFrames.TryGetValue(w, out frames);
            frames = free ? frames + 1 : 0;
            freeFrames[w] = frames;
            if (frames < SettleFrames) continue;
            freeFrames.Remove(w);
            settled.Add(w);
            string type = w.GetType().Name;
            int n;
            arrivals.TryGetValue(type, out n);
            arrivals[type] = ++n;
            Raise(type + ".settled." + n);
        }
    }

    private static bool ScreenFree()
    {
        MaskWindow m = MaskWindow.instance;
        return m == null || (!m.IsLocked && !m.IsWaiting);
    }

    private static void Raise(string name)
    {
        try
        {
            _timelineMark(name);
        }
        catch (Exception e)
        {
            // A host without the player's timeline has nothing to tell.
            if (!(e is DllNotFoundException) && !(e is EntryPointNotFoundException)) throw;
            markable = false;
        }
    }
}
