// Stands in for the window prefabs under plain mono: every open request is
// recorded (class, flags, callback) and completed at once with a window
// made by new, which the manager attaches as it would a loaded one.
using System;
using System.Collections.Generic;
using System.Reflection;

public sealed class RecordingWindowLoader : IWindowLoader
{
    public readonly List<WindowOpenRequest> requests = new List<WindowOpenRequest>();
    public readonly List<WindowBase> made = new List<WindowBase>();
    // Off: requests stay pending until Complete is called.
    public bool completeAtOnce = true;

    public static RecordingWindowLoader Install()
    {
        RecordingWindowLoader r = new RecordingWindowLoader();
        WindowManager.loader = r;
        return r;
    }

    public static RecordingWindowLoader Current { get { return WindowManager.loader as RecordingWindowLoader; } }

    public void Load(WindowOpenRequest request)
    {
        requests.Add(request);
        if (completeAtOnce) Complete(request);
    }

    public WindowBase Complete(WindowOpenRequest request)
    {
        WindowBase w = (WindowBase)Activator.CreateInstance(request.windowType);
        // A window made by new keeps its class's popup flag from the open,
        // as its prefab would carry it.
        w.isPopup = request.isPopup;
        made.Add(w);
        // What the engine's awake and enable would run, with the attach
        // between them so that the opener's set-up precedes the begin step.
        Invoke(w, "Setup");
        request.manager.Attach(request, w, null);
        Invoke(w, "BeginOpen");
        return w;
    }

    private static void Invoke(WindowBase w, string method)
    {
        typeof(WindowBase).GetMethod(method, BindingFlags.Instance | BindingFlags.NonPublic).Invoke(w, null);
    }

    public List<string> Names()
    {
        List<string> names = new List<string>();
        foreach (WindowBase w in made) names.Add(w.Name);
        return names;
    }

    // What the opened windows show: a box's text, a line's text, else the
    // window's class.
    public List<string> Shown()
    {
        List<string> texts = new List<string>();
        foreach (WindowBase w in made)
        {
            if (w is MessageWindow) texts.Add(((MessageWindow)w).text);
            else if (w is MessageLineWindow)
                foreach (KeyValuePair<string, int> l in ((MessageLineWindow)w).shownLines) texts.Add(l.Key);
            else texts.Add(w.Name);
        }
        return texts;
    }

    public T Last<T>() where T : WindowBase
    {
        for (int i = made.Count - 1; i >= 0; i--) if (made[i] is T) return (T)made[i];
        return null;
    }
}
