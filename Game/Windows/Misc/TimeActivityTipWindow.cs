// A notice of the login ladder: the sentence with the ladder's count and the
// picture of the card its entry at that count gives, and one button that
// leads to the login awards, which ask for their data first. The notice
// stays open under them. A count without an entry, or an entry without a
// card among its prizes' first, shows the sentence with no picture.
//
// It is a login notice: the main menu's first begin of a login opens it,
// before the notice chain, when the ladder's entry at the count waits to
// be claimed and the count has reached it. Its cross closes it; every
// other tap leads to the awards.
using System;
using NuvraEngine;

public class TimeActivityTipWindow : WindowBase
{
    public const string TextKey = "time_activity_tip";
    public const string PicturePrefix = RoleView.PicturePrefix;
    public const string CloseName = "tipClose";

    public UITextLabel textLabel;
    public UITextureImage pictureWidget;
    [NonSerialized] public int shownCardSid;

    private static readonly Action<TotalLoginWindow> OpenAwards = delegate(TotalLoginWindow w) { w.Init(); };

    public override void OnBegin()
    {
        try { ShowTip(); }
        catch (Exception e) { EngineLog.LogError("time activity tip: " + e.Message); }
        MaskWindow.Unlock();
    }

    // The card sid of entry n - 1's first prize, or 0 when there is none or
    // it is not a card.
    public static int CardSidAt(TimeActivityRecord[] entries, int n)
    {
        if (entries == null || n < 1 || n > entries.Length) return 0;
        TimeActivityRecord e = entries[n - 1];
        if (e == null || e.prizes == null || e.prizes.Length == 0 || e.prizes[0] == null) return 0;
        PrizeSample p = e.prizes[0];
        if (p.type != PrizeSample.TypeCard && p.type != PrizeSample.TypeCard2) return 0;
        return CardSampleManager.GetInstance().IsRowMissing(p.sid) ? 0 : p.sid;
    }

    private void ShowTip()
    {
        TimeActivityManager activities = TimeActivityManager.GetInstance();
        int n = activities.GetCounter();
        if (textLabel != null) textLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(TextKey, n.ToString());
        shownCardSid = CardSidAt(activities.GetEntries(), n);
        if (pictureWidget == null) return;
        pictureWidget.gameObject.SetActive(shownCardSid != 0);
        if (shownCardSid == 0) return;
        Card card = CardManager.GetInstance().CreateCardBySid(shownCardSid);
        ResourcesManager.get_Instance().LoadBundle(PicturePrefix + card.GetIconId(), pictureWidget);
        pictureWidget.transform.localScale = Vector3.one;
    }

    public override void ButtonClicked(string name)
    {
        if (name == CloseName)
        {
            CloseWindow();
            return;
        }
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback(OpenAwards);
    }

    // Whether the login's start-up shows the notice: once a login, when the
    // ladder's entry at its count is there, reached by the count and not
    // claimed.
    public static bool FollowsStartUp()
    {
        PlayerManager players = PlayerManager.GetInstance();
        if (players.activityTipShown) return false;
        try
        {
            TimeActivityManager activities = TimeActivityManager.GetInstance();
            return WaitsAtCount(activities.GetEntries(), activities.GetCounter());
        }
        catch (Exception e)
        {
            // A ladder that cannot be read shows no notice.
            EngineLog.LogError("time activity tip: " + e.Message);
            return false;
        }
    }

    public static bool WaitsAtCount(TimeActivityRecord[] entries, int n)
    {
        if (entries == null || n < 1 || n > entries.Length || entries[n - 1] == null) return false;
        TimeActivityRecord e = entries[n - 1];
        return e.numberC <= n && e.status != TimeActivityManager.StatusClaimed;
    }

    // Considered once a login, shown or not.
    public static bool OpenAtStartUp()
    {
        bool show = FollowsStartUp();
        PlayerManager.GetInstance().activityTipShown = true;
        if (show) WindowManager.get_Instance().OpenWindow<TimeActivityTipWindow>();
        return show;
    }
}
