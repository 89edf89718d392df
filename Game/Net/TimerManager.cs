// The list of game timers, advanced once per frame from the main
// controller's update.
using System.Collections.Generic;

public class TimerManager
{
    private static TimerManager instance;

    private readonly List<Timer> timers = new List<Timer>();

    public static TimerManager get_Instance()
    {
        if (instance == null) instance = new TimerManager();
        return instance;
    }

    public static void SetInstance(TimerManager manager)
    {
        instance = manager;
    }

    public int Count { get { return timers.Count; } }

    public bool Holds(Timer timer) { return timers.Contains(timer); }

    // Whether a timer still runs towards its completion.
    public bool AnyCompleting()
    {
        foreach (Timer t in timers)
            if (t.Completes) return true;
        return false;
    }

    public Timer CreateTimer(long interval)
    {
        return CreateRepeatTimer(interval, 0);
    }

    public Timer CreateRepeatTimer(long interval, int repeatLimit)
    {
        Timer t = new Timer(interval, repeatLimit);
        timers.Add(t);
        return t;
    }

    // Visits each timer once: finished ones leave the list, the others
    // advance. Timers created by a callback wait for the next update.
    public void Update()
    {
        int n = timers.Count;
        int i = 0;
        while (i < timers.Count && n > 0)
        {
            n--;
            Timer t = timers[i];
            if (t.IsFinished())
            {
                timers.RemoveAt(i);
                continue;
            }
            t.Advance();
            i++;
        }
    }

    // Stops the timer, held or not (a manager put in place since, or one
    // that cleared its list, no longer holds it), and lets it go.
    public void RemoveTimer(Timer timer)
    {
        if (timer == null) return;
        timer.Stop();
        timers.Remove(timer);
    }

    public void ClearAll()
    {
        if (timers.Count == 0) return;
        foreach (Timer t in timers) t.Stop();
        timers.Clear();
    }
}
