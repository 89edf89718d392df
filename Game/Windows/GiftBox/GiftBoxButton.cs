// A gift box in a list: its icon and quality frame, a marker while it can
// be opened, and a countdown to its start or to its end, ticked once a
// second. A tap opens the window of the box's award lists.
using NuvraEngine;

public class GiftBoxButton : ButtonBase
{
    public const string IconBundlePrefix = "Textures/gift_box_";
    public const string StartsInTextKey = "gift_box_starts_in";
    public const string EndsInTextKey = "gift_box_ends_in";
    public const string DaysTextKey = "duration_days";
    public const string HoursTextKey = "duration_hours";
    public const string MinutesTextKey = "duration_minutes";
    public const string SecondsTextKey = "duration_seconds";
    public const long TickMs = 1000;

    public UITextureImage icon;
    public UIAtlasSprite frame;
    public GameObject openableMarker;
    public UITextLabel countdownLabel;
    // What kind of gifts the box holds: fixed, random or both.
    public UITextLabel kindLabel;
    public const string FixedKindKey = "gift_box_kind_fixed";
    public const string RandomKindKey = "gift_box_kind_random";
    public const string BothKindKey = "gift_box_kind_both";
    [System.NonSerialized] public GiftBox box;
    [System.NonSerialized] public Timer timer;

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    public void SetBox(GiftBox box)
    {
        this.box = box;
        Refresh();
    }

    public void Refresh()
    {
        if (box == null)
        {
            if (icon != null) icon.mainTexture = null;
            StopTimer();
            if (frame != null) frame.spriteName = QualityManager.GetQualityFrameSprite(0);
            if (openableMarker != null) openableMarker.SetActive(false);
            if (HasObject) gameObject.SetActive(false);
            return;
        }
        GiftBoxSample s = box.GetSample();
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (icon != null && resources != null) resources.LoadBundle(IconBundlePrefix + s.iconId, icon);
        if (frame != null) frame.spriteName = QualityManager.GetQualityFrameSprite(s.quality);
        if (kindLabel != null) kindLabel.text = KindText(s.HasFixedAwards(), s.HasRandomAwards());
        UpdateCountdown();
        // A stopped timer has lost its tick and is finished: a new box
        // takes a new one.
        if (timer == null || timer.IsFinished())
        {
            TimerManager timers = TimerManager.get_Instance();
            if (timers == null) return;
            timer = timers.CreateTimer(TickMs);
        }
        timer.SetOnTick(UpdateCountdown);
        if (!timer.IsRunning) timer.Start();
    }

    private void StopTimer()
    {
        if (timer != null) timer.Stop();
    }

    public void UpdateCountdown()
    {
        if (box == null) return;
        int now = GameUtil.GetServerTimeSeconds();
        int remaining;
        string key;
        bool marker;
        if (now < box.openStart) { remaining = box.openStart - now; key = StartsInTextKey; marker = false; }
        else if (now < box.openEnd) { remaining = box.openEnd - now; key = EndsInTextKey; marker = true; }
        else { remaining = -1; key = null; marker = false; }
        if (openableMarker != null) openableMarker.SetActive(marker);
        if (remaining < 0) StopTimer();
        if (remaining <= 0) return;
        if (countdownLabel == null) return;
        countdownLabel.gameObject.SetActive(true);
        countdownLabel.text = Texts.GetTextWithOneArg(key, FormatDuration(remaining));
    }

    // The words for a box's kind of gifts; none for a box of neither.
    public static string KindText(bool fixedGifts, bool randomGifts)
    {
        if (fixedGifts && randomGifts) return Texts.GetText(BothKindKey);
        if (fixedGifts) return Texts.GetText(FixedKindKey);
        return randomGifts ? Texts.GetText(RandomKindKey) : "";
    }

    // The largest unit that is not zero, truncated.
    public static string FormatDuration(int seconds)
    {
        TextTableManager t = Texts;
        if (seconds / 86400 > 0) return t.GetTextWithOneArg(DaysTextKey, seconds / 86400);
        if (seconds / 3600 > 0) return t.GetTextWithOneArg(HoursTextKey, seconds / 3600);
        if (seconds / 60 > 0) return t.GetTextWithOneArg(MinutesTextKey, seconds / 60);
        return t.GetTextWithOneArg(SecondsTextKey, seconds);
    }

    public override void OnClick()
    {
        if (!IsUsable()) return;
        MaskWindow.Lock();
        OpenBoxWindow();
    }

    // The window of the box's award lists; outside the period (after its
    // end second, not at it) only the lock is released.
    public void OpenBoxWindow()
    {
        int now = GameUtil.GetServerTimeSeconds();
        if (box == null || now < box.openStart || now > box.openEnd)
        {
            MaskWindow.Unlock();
            return;
        }
        GiftBoxSample s = box.GetSample();
        GiftBox b = box;
        WindowManager windows = WindowManager.get_Instance();
        if (s.HasFixedAwards() && s.HasRandomAwards())
            windows.OpenPopupWithCallback<GiftBoxRandomViewWindow>(delegate(GiftBoxRandomViewWindow w) { w.Init(b); });
        else if (s.HasFixedAwards())
            windows.OpenPopupWithCallback<GiftBoxViewWindow>(delegate(GiftBoxViewWindow w) { w.Init(b); });
        else if (s.HasRandomAwards())
            windows.OpenPopupWithCallback<GiftBoxRandomWindow>(delegate(GiftBoxRandomWindow w) { w.Init(b); });
        else MaskWindow.Unlock();
    }
}
