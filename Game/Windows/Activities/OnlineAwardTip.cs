// The small widget of the next online award on the main menu: the prize, the
// time still to wait, and once it is reached the claim mark; a tap then
// claims it.
using System;
using NuvraEngine;

public class OnlineAwardTip : MonoBehaviour
{
    public GameObject claimObject;
    public GoodsIconButton prizeIcon;
    public UITextLabel prizeNameLabel;
    public UITextLabel remainingLabel;
    [NonSerialized] public Timer timer;
    [NonSerialized] public OnlineAwardEntry entry;
    [NonSerialized] public WindowBase owner;
    [NonSerialized] public int claims;

    private int Remaining
    {
        get { return entry.sample.requiredSeconds - OnlineAwardManager.GetInstance().GetOnlineSeconds(); }
    }

    public void Init(WindowBase owner, OnlineAwardEntry entry)
    {
        this.owner = owner;
        this.entry = entry;
        PrizeSample prize = entry.sample.prize;
        if (prizeIcon != null) prizeIcon.SetPrize(prize, prize == null ? 0 : prize.num);
        if (prizeNameLabel != null) prizeNameLabel.text = PrizeName(prize);
        if (Remaining > 0)
        {
            SetActive(claimObject, false);
            ShowRemaining();
            if (timer == null)
            {
                timer = TimerManager.get_Instance().CreateTimer(1000);
                timer.SetOnTick(OnTick);
            }
            timer.Start();
        }
        else
        {
            SetActive(claimObject, true);
            if (remainingLabel != null) remainingLabel.gameObject.SetActive(false);
        }
    }

    private static string PrizeName(PrizeSample prize)
    {
        if (prize == null) return "";
        try { return prize.GetName(); }
        catch (ConfigException) { return ""; }
    }

    private void ShowRemaining()
    {
        if (remainingLabel == null) return;
        remainingLabel.gameObject.SetActive(true);
        remainingLabel.text = TimeKit.FormatClock(Remaining * 1000.0);
    }

    public void OnTick()
    {
        // A widget that is gone or hidden touches nothing.
        if (this == null || entry == null || !gameObject.activeInHierarchy) return;
        if (Remaining > 0)
        {
            ShowRemaining();
            return;
        }
        SetActive(claimObject, true);
        if (remainingLabel != null) remainingLabel.gameObject.SetActive(false);
        if (timer != null) timer.Stop();
    }

    // The event camera's tap on the widget's collider: before the time
    // nothing happens.
    public void OnClick()
    {
        if (entry == null || Remaining > 0) return;
        MaskWindow.Lock();
        claims++;
        OnlineAwardManager.GetInstance().Claim(entry, OnClaimed);
    }

    public void OnClaimed()
    {
        MainMenuWindow menu = owner as MainMenuWindow;
        if (menu != null && !menu.isDestroyed) menu.RefreshOnlineAward();
        MaskWindow.Unlock();
    }

    public void StopTimer()
    {
        if (timer == null) return;
        timer.Stop();
        TimerManager.get_Instance().RemoveTimer(timer);
        timer = null;
    }

    void OnDestroy() { StopTimer(); }

    private static void SetActive(GameObject g, bool on)
    {
        if (g != null) g.SetActive(on);
    }
}
