// An activity panel whose claim button is open only inside the claim
// window the server gives (start and end in server seconds, kept by the
// notice manager). A one-second timer redraws it; once a window has ended
// the panel asks the server for the next one, one request at a time.
using System;
using NuvraEngine;

public class TimedClaimPanel : BehaviourBase
{
    public enum ClaimState { Open, Claimed, Closed, Ended }

    public const long TickMs = 1000;

    public TimedClaimButton claimButton;
    [NonSerialized] public Timer timer;
    [NonSerialized] public int[] times;
    [NonSerialized] public WindowBase host;
    // Set while the next window is asked for: the ticks meanwhile send
    // nothing more.
    [NonSerialized] public bool asking;

    // Open strictly inside the window and not yet claimed in it; a window
    // that has ended (strictly after its end) is to be asked for anew.
    public static ClaimState StateAt(int[] times, int now)
    {
        if (times == null || times.Length < TimedClaimInfoPort.TimesLength) return ClaimState.Closed;
        bool inside = times[1] < now && now < times[2];
        if (inside) return times[3] == 0 ? ClaimState.Open : ClaimState.Claimed;
        return now > times[2] ? ClaimState.Ended : ClaimState.Closed;
    }

    public void Init(WindowBase host)
    {
        this.host = host;
        if (claimButton != null)
        {
            claimButton.panel = this;
            claimButton.SetOwnerWindow(host);
        }
        Refresh();
        StartTimer();
    }

    public void StartTimer()
    {
        if (timer != null) return;
        timer = TimerManager.get_Instance().CreateTimer(TickMs);
        timer.SetOnTick(Refresh);
        timer.Start();
    }

    public void StopTimer()
    {
        if (timer == null) return;
        TimerManager.get_Instance().RemoveTimer(timer);
        timer = null;
    }

    // Also the timer's tick: a panel or button gone from the engine stops
    // its own timer.
    public void Refresh()
    {
        times = NoticeManager.GetInstance().timedClaimTimes;
        if (this == null || claimButton == null)
        {
            StopTimer();
            return;
        }
        ClaimState state = StateAt(times, GameUtil.GetServerTimeSeconds());
        claimButton.SetDisabled(state != ClaimState.Open);
        if (state != ClaimState.Ended || asking) return;
        asking = true;
        PortRegistry.get_Instance().GetPort<TimedClaimInfoPort>().Access(OnTimesReply);
    }

    public void OnTimesReply()
    {
        asking = false;
        times = NoticeManager.GetInstance().timedClaimTimes;
    }

    void OnDisable() { StopTimer(); }

    void OnDestroy() { StopTimer(); }
}
