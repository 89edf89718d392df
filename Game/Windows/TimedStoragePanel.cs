// The line under the store's prop list that tells of the items kept in the
// timed storage: how many are still valid and how long until the next one
// ends. While any stands a one-second timer rewrites it and drops the ones
// that ended; with none the line is empty and the timer stops.
using System.Collections.Generic;
using NuvraEngine;

public class TimedStoragePanel : BehaviourBase
{
    public const long TickMs = 1000;
    public const string TextKey = "store_timed_items";

    public UITextLabel label;
    [System.NonSerialized] public WindowBase owner;
    [System.NonSerialized] public List<TimedItem> items = new List<TimedItem>();
    [System.NonSerialized] public Timer tickTimer;

    public void Init(WindowBase owner)
    {
        this.owner = owner;
        items = StorageManager.GetInstance().GetUnexpiredTempItems();
        Show();
        if (items.Count == 0) return;
        // A stopped timer is finished and let go by the manager: a restart
        // takes a new one.
        if (tickTimer == null || tickTimer.IsFinished())
        {
            TimerManager timers = TimerManager.get_Instance();
            tickTimer = timers == null ? null : timers.CreateTimer(TickMs);
        }
        if (tickTimer != null && !tickTimer.IsRunning)
        {
            tickTimer.SetOnTick(OnTick);
            tickTimer.Start();
        }
    }

    public void StopTimer()
    {
        if (tickTimer != null) tickTimer.Stop();
    }

    public void OnTick()
    {
        // A window gone under the timer ends it.
        if (owner == null || owner.isDestroyed)
        {
            StopTimer();
            return;
        }
        Show();
        if (items.Count == 0) StopTimer();
    }

    // The items still valid at the server's second, the ended ones dropped.
    private void Show()
    {
        int now = GameUtil.GetServerTimeSeconds();
        items.RemoveAll(t => t.expireTime <= now);
        if (label != null) label.text = LineFor(items, now);
    }

    // Empty with no item; else the count and the minutes and seconds until
    // the soonest end.
    public static string LineFor(IList<TimedItem> items, int now)
    {
        if (items == null || items.Count == 0) return "";
        int soonest = int.MaxValue;
        foreach (TimedItem t in items)
            if (t.expireTime < soonest) soonest = t.expireTime;
        return TextTableManager.GetInstance().GetTextWithTwoArgs(TextKey,
            items.Count.ToString(System.Globalization.CultureInfo.InvariantCulture), TimeKit.FormatMinutesSeconds(soonest - (long)now));
    }

    public void OnDestroy() { StopTimer(); }
}
