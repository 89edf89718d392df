// One row of the online award window: the award's title, prize and text and
// its claim button, enabled once the online time reaches the award's and
// never disabled again. Until then a tap on it says how much longer the
// player must stay online.
using System;
using NuvraEngine;

public class OnlineAwardItem : MonoBehaviour
{
    public UITextLabel prizeNameLabel;
    public GoodsIconButton prizeIcon;
    public UITextLabel textLabel;
    public UITextLabel titleLabel;
    public ButtonBase claimButton;
    [NonSerialized] public OnlineAwardWindow window;
    [NonSerialized] public OnlineAwardEntry entry;
    [NonSerialized] public bool buttonOpened;

    public void Init(OnlineAwardWindow window, OnlineAwardEntry entry)
    {
        this.window = window;
        this.entry = entry;
        if (claimButton != null)
        {
            // The row claims by itself; the window gets no click of it.
            claimButton.SetOwnerWindow(null);
            claimButton.clickCallback = delegate { OnClick(); };
        }
        if (titleLabel != null) titleLabel.text = entry.sample.title;
        PrizeSample prize = entry.sample.prize;
        if (prizeIcon != null)
        {
            prizeIcon.SetPrize(prize, prize == null ? 0 : prize.num);
            prizeIcon.SetOwnerWindow(window);
        }
        if (prizeNameLabel != null) prizeNameLabel.text = PrizeName(prize);
        if (textLabel != null) textLabel.text = entry.sample.text;
        RefreshButton();
    }

    private static string PrizeName(PrizeSample prize)
    {
        if (prize == null) return "";
        try { return prize.GetName(); }
        catch (ConfigException) { return ""; }
    }

    private bool Reached
    {
        get { return OnlineAwardManager.GetInstance().GetOnlineSeconds() >= entry.sample.requiredSeconds; }
    }

    public const string DueInKey = "online_award_due_in";

    public void RefreshButton()
    {
        if (buttonOpened || entry == null || claimButton == null) return;
        if (!Reached)
        {
            int left = Math.Max(1, entry.sample.requiredSeconds - OnlineAwardManager.GetInstance().GetOnlineSeconds());
            claimButton.offText = TextTableManager.GetInstance().GetTextWithOneArg(DueInKey, TimeKit.FormatClock(left * 1000.0));
            claimButton.SetDisabled(true);
            return;
        }
        buttonOpened = true;
        claimButton.offText = null;
        claimButton.SetDisabled(false);
    }

    public void OnClick()
    {
        if (entry == null || !Reached) return;
        MaskWindow.Lock();
        OnlineAwardManager.GetInstance().Claim(entry, OnClaimed);
    }

    public void OnClaimed()
    {
        if (window != null && !window.isDestroyed) window.OnAwardClaimed();
        MaskWindow.Unlock();
    }
}
