// A periodic or counted timer on the game clock, advanced once per frame by
// the timer manager. Callbacks run on the main thread.
using System;

public class Timer
{
    private Action onTick;
    private Action onComplete;
    private int tickCount;
    private int repeatLimit;
    private long interval;
    private long startTime;
    private long currentTime;
    private volatile bool running;
    private volatile bool finished;

    public Timer(long interval, int repeatLimit)
    {
        this.interval = interval < 1 ? 1 : interval;
        this.repeatLimit = repeatLimit;
    }

    public int TickCount { get { return tickCount; } }
    public bool IsRunning { get { return running; } }
    // Running towards its completion (a timer of a set number of ticks);
    // one that repeats without end never completes.
    public bool Completes { get { return running && !finished && repeatLimit > 0; } }

    public long Interval { get { return interval; } }

    // A new interval counts from the next restart; an interval below 1 ms
    // is taken as 1 ms, since the ticks divide by it. The timer still ticks
    // at most once a frame.
    public void SetInterval(long value) { interval = value < 1 ? 1 : value; }

    public void SetOnTick(Action callback) { onTick = callback; }
    public void SetOnComplete(Action callback) { onComplete = callback; }

    public void Start() { Start(false); }

    public void Start(bool tickNow)
    {
        tickCount = tickNow ? -1 : 0;
        running = true;
        startTime = TimeKit.NowMs;
    }

    public void Restart()
    {
        startTime = TimeKit.NowMs;
        tickCount = 0;
        running = true;
    }

    public void Stop()
    {
        running = false;
        startTime = 0;
        tickCount = 0;
        onTick = null;
        onComplete = null;
        finished = true;
    }

    public int ElapsedTicks()
    {
        return (int)((currentTime - startTime) / interval);
    }

    public void Advance()
    {
        if (!running) return;
        currentTime = TimeKit.NowMs;
        int n = ElapsedTicks();
        if (n > tickCount)
        {
            tickCount = n;
            if (onTick != null) onTick();
        }
        if (repeatLimit > 0 && tickCount >= repeatLimit)
        {
            Action complete = onComplete;
            Stop();
            if (complete != null) complete();
            finished = true;
        }
        if (onTick == null && onComplete == null) Stop();
    }

    public void MarkFinished() { finished = true; }
    public bool IsFinished() { return finished; }
}
