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
    // Empty by default, the bare clock; a tip that sets it shows the clock
    // in these words ("in %1"), so it says what it counts to.
    public string remainingKey = "";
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
        int count = prize == null ? 0 : prize.num;
        if (prizeIcon != null)
        {
            // The frame the icon came with, before the prize draws its own.
            if (prizeIcon.originalFrame == null && prizeIcon.frameSprite != null) prizeIcon.originalFrame = prizeIcon.frameSprite.spriteName;
            prizeIcon.SetPrize(prize, count);
            ShapeIcon(prizeIcon, count);
        }
        if (prizeNameLabel != null) prizeNameLabel.text = PrizeName(prize);
        if (Remaining > 0)
        {
            SetActive(claimObject, false);
            if (prizeIcon != null) prizeIcon.SetEffectVisible(false);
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
            if (prizeIcon != null) prizeIcon.SetEffectVisible(true);
            if (remainingLabel != null) remainingLabel.gameObject.SetActive(false);
        }
    }

    // The widget's own look of the shared icon: a larger picture, the award
    // frame in place of the plain one and the top quality frame in place of
    // any other, and a count only for more than one. The frame is chosen
    // from the one the icon came with, so that showing the next award does
    // not turn the award frame into the other.
    public const int PictureSize = 120;
    public const string PlainFrame = "frame_white";
    public const string AwardFrame = "frame_gold";
    public const string OtherFrame = "quality_frame_6_a";

    public static void ShapeIcon(GoodsIconButton icon, int count)
    {
        if (icon.pictureWidget != null)
        {
            icon.pictureWidget.width = PictureSize;
            icon.pictureWidget.height = PictureSize;
        }
        if (icon.frameSprite != null)
        {
            if (icon.originalFrame == null) icon.originalFrame = icon.frameSprite.spriteName;
            icon.frameSprite.spriteName = icon.originalFrame == PlainFrame ? AwardFrame : OtherFrame;
        }
        if (icon.countLabel != null) icon.countLabel.text = count < 2 ? "" : GameUtil.FormatNumber(count);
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
        string clock = TimeKit.FormatClock(Remaining * 1000.0);
        remainingLabel.text = string.IsNullOrEmpty(remainingKey) ? clock : TextTableManager.GetInstance().GetTextWithOneArg(remainingKey, clock);
    }

    public void OnTick()
    {
        // A widget whose object is gone stops its tick; a hidden one
        // touches nothing.
        if (GetInstanceID() != 0 && this == null)
        {
            StopTimer();
            return;
        }
        if (entry == null || !gameObject.activeInHierarchy) return;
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
        MissionMainWindow mission = owner as MissionMainWindow;
        if (menu != null && !menu.isDestroyed) menu.RefreshOnlineAward();
        else if (mission != null && !mission.isDestroyed) mission.RefreshOnlineAward();
        MaskWindow.Unlock();
    }

    public void StopTimer()
    {
        if (timer == null) return;
        TimerManager.get_Instance().RemoveTimer(timer);
        timer = null;
    }

    void OnDestroy() { StopTimer(); }

    private static void SetActive(GameObject g, bool on)
    {
        if (g != null) g.SetActive(on);
    }
}
