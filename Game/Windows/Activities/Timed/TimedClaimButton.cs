// The timed claim panel's claim button: a claim the server takes counts in
// the kept window, so the panel shuts the button until the next window.
using System;
using NuvraEngine;

public class TimedClaimButton : ButtonBase
{
    public const string ClaimedTextKey = "timed_claim_done";
    public const string RefusedTextKey = "timed_claim_refused";

    [NonSerialized] public TimedClaimPanel panel;

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (panel == null) return;
        PortRegistry.get_Instance().GetPort<TimedClaimPort>().Access(OnReply);
    }

    public void OnReply(bool ok)
    {
        int[] times = NoticeManager.GetInstance().timedClaimTimes;
        if (ok && times != null && times.Length >= TimedClaimInfoPort.TimesLength) times[3]++;
        WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(ok ? ClaimedTextKey : RefusedTextKey));
        if (panel != null) panel.Refresh();
        MaskWindow.Unlock();
    }
}
