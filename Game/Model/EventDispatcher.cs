// The game's in-process event bus. Windows register a callback for an
// (event id, name) pair while they are open; ports and managers raise the
// pair when the data those windows show has changed.
using System;
using System.Collections.Generic;

public class EventDispatcher
{
    private const string AddedPrefix = "event listener added: ";
    private const string RemovedPrefix = "event listener removed: ";

    private static EventDispatcher instance;

    private readonly List<EventListener> listeners = new List<EventListener>();

    public static EventDispatcher GetInstance()
    {
        if (instance == null) instance = new EventDispatcher();
        return instance;
    }

    public int Count { get { return listeners.Count; } }

    // Registers the callback for the pair unless that very registration
    // exists already.
    public static void AddEventListener(int eventId, string name, Action<int> callback)
    {
        List<EventListener> list = GetInstance().listeners;
        foreach (EventListener l in list)
            if (l.Matches(eventId, name) && Equals(l.callback, callback)) return;
        Log.Debug(AddedPrefix + name);
        list.Add(new EventListener(eventId, name, callback));
    }

    // Calls every callback of the pair in registration order. Callbacks may
    // register or remove listeners while the walk runs: a listener appended
    // is reached in this walk, and one that removes itself (or others) makes
    // the walk start over, skipping the entries already called, so the entry
    // that moved into its place is not skipped.
    public static void SendEvent(int eventId, string name)
    {
        List<EventListener> list = GetInstance().listeners;
        HashSet<EventListener> called = null;
        for (int i = 0; i < list.Count; i++)
        {
            EventListener l = list[i];
            if (!l.Matches(eventId, name) || (called != null && called.Contains(l))) continue;
            if (called == null) called = new HashSet<EventListener>();
            called.Add(l);
            if (l.callback != null) l.callback(eventId);
            if (i >= list.Count || list[i] != l) i = -1;
        }
    }

    public static void RemoveEventListener(int eventId, string name, Action<int> callback)
    {
        List<EventListener> list = GetInstance().listeners;
        for (int i = 0; i < list.Count; i++)
        {
            if (!list[i].Matches(eventId, name) || !Equals(list[i].callback, callback)) continue;
            Log.Debug(RemovedPrefix + name);
            list.RemoveAt(i);
            return;
        }
    }
}
