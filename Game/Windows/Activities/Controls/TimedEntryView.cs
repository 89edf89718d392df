// One activity with a time window: a countdown to its start or end, or its
// end, and an entry button open only while it runs, which opens the
// activity's window with the notice.
using System;
using NuvraEngine;

public class TimedEntryView : BehaviourBase
{
    public const string StartsInTextKey = "timed_entry_starts_in";
    public const string EndsInTextKey = "timed_entry_ends_in";
    public const string EndedTextKey = "timed_entry_ended";
    public const long TickMs = 1000;

    public ButtonBase entryButton;
    public UITextLabel timeLabel;
    [NonSerialized] public int kind;
    [NonSerialized] public string timeText = "";
    [NonSerialized] public int start;
    [NonSerialized] public int end;
    [NonSerialized] public Notice notice;
    [NonSerialized] public Timer timer;

    public enum Phase { Before, Running, Ended }

    // Running from the start second through the end second.
    public static Phase PhaseAt(int start, int end, int now)
    {
        if (now < start) return Phase.Before;
        return now > end ? Phase.Ended : Phase.Running;
    }

    public void Init(int noticeKind, Notice shown)
    {
        kind = noticeKind;
        notice = shown;
        int[] times = shown == null ? null : shown.GetActivityTime();
        if (times != null && times.Length >= 2) SetTimes(times[0], times[1]);
    }

    public void SetTimes(int startTime, int endTime)
    {
        start = startTime;
        end = endTime;
    }

    void Start()
    {
        if (entryButton != null) entryButton.clickCallback = delegate { OnEntryClicked(); };
        UpdateTime();
        if (timer != null || PhaseAt(start, end, GameUtil.GetServerTimeSeconds()) == Phase.Ended) return;
        timer = TimerManager.get_Instance().CreateTimer(TickMs);
        timer.SetOnTick(UpdateTime);
        timer.Start();
    }

    // The activity's window is the time-limited feature window.
    public void OnEntryClicked()
    {
        MaskWindow.Lock();
        WindowManager.get_Instance().OpenWindow<TimedFeatureWindow>();
    }

    public void UpdateTime()
    {
        if (this == null || timeLabel == null)
        {
            StopTimer();
            return;
        }
        int now = GameUtil.GetServerTimeSeconds();
        switch (PhaseAt(start, end, now))
        {
            case Phase.Before:
                timeText = GetText(StartsInTextKey) + TimeKit.FormatDuration(start - now);
                if (entryButton != null) entryButton.SetDisabled(true);
                break;
            case Phase.Running:
                timeText = GetText(EndsInTextKey) + TimeKit.FormatDuration(end - now);
                if (entryButton != null) entryButton.SetDisabled(false);
                break;
            default:
                timeText = GetText(EndedTextKey);
                StopTimer();
                break;
        }
        timeLabel.text = timeText;
    }

    public void StopTimer()
    {
        if (timer == null) return;
        TimerManager.get_Instance().RemoveTimer(timer);
        timer = null;
    }

    void OnDisable() { StopTimer(); }

    void OnDestroy() { StopTimer(); }
}
