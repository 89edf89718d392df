// Runs callbacks on the main thread: any thread may post one, and the
// component runs everything posted, in posting order, in its next frame
// update. The list is swapped out under the lock and run outside it, so a
// callback that posts again lands in the next frame and a callback that
// throws neither blocks the others nor runs again.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class MainThreadQueue : MonoBehaviour
{
    public static MainThreadQueue instance;

    private LinkedList<Action> pending = new LinkedList<Action>();
    private readonly object gate = new object();

    public void Awake()
    {
        OnCreate();
    }

    public void OnCreate()
    {
        // A second queue (the start scene loaded again) leaves the live one
        // in place.
        if ((object)instance != null && instance != this && instance.isAlive) return;
        instance = this;
        lock (gate) pending = new LinkedList<Action>();
    }

    public void Update()
    {
        Drain();
    }

    public void Drain()
    {
        LinkedList<Action> now;
        lock (gate)
        {
            if (pending.Count == 0) return;
            now = pending;
            pending = new LinkedList<Action>();
        }
        foreach (Action callback in now)
        {
            try { callback(); }
            catch (Exception e) { EngineLog.LogError("main-thread callback failed: " + e); }
        }
    }

    public void Enqueue(Action callback)
    {
        if (callback == null) return;
        lock (gate) pending.AddLast(callback);
    }

    // Dropped when no queue component lives.
    public static void Post(Action callback)
    {
        MainThreadQueue q = instance;
        if ((object)q != null && q.isAlive) q.Enqueue(callback);
    }

    // Set on wake-up and cleared when the component goes; Post reads it from
    // any thread, where the engine's destroyed test may not be asked.
    private volatile bool isAlive;

    public void OnEnable() { isAlive = true; }
    public void OnDestroy() { isAlive = false; }
}
