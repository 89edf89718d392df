// A notice of the login ladder: the sentence with the ladder's count and the
// picture of the first prize its entry at that count gives, and one button
// that leads to the login awards, which ask for their data first. The
// notice stays open under them. A card shows its picture; another prize
// (gems, an item) its icon with its name and amount under it. A count
// without an entry, or an entry without prizes, shows the sentence alone.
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
    // The name and amount of a prize that is not a card.
    public UITextLabel prizeLabel;
    [NonSerialized] public int shownCardSid;
    [NonSerialized] public string shownIconPath;

    // A card's picture stands upright; another prize's icon is square.
    public const int CardWidth = 128;
    public const int CardHeight = 192;
    public const int IconSide = 96;

    private static readonly Action<TotalLoginWindow> OpenAwards = delegate(TotalLoginWindow w) { w.Init(); };

    public override void OnBegin()
    {
        try { ShowTip(); }
        catch (Exception e) { EngineLog.LogError("time activity tip: " + e.Message); }
        MaskWindow.Unlock();
    }

    // Entry n - 1's first prize, or null when there is none.
    public static PrizeSample FirstPrizeAt(TimeActivityRecord[] entries, int n)
    {
        if (entries == null || n < 1 || n > entries.Length) return null;
        TimeActivityRecord e = entries[n - 1];
        if (e == null || e.prizes == null || e.prizes.Length == 0) return null;
        return e.prizes[0];
    }

    public static bool IsCard(PrizeSample p) { return p != null && (p.type == PrizeSample.TypeCard || p.type == PrizeSample.TypeCard2); }

    // The card sid of entry n - 1's first prize, or 0 when there is none or
    // it is not a card.
    public static int CardSidAt(TimeActivityRecord[] entries, int n)
    {
        PrizeSample p = FirstPrizeAt(entries, n);
        if (!IsCard(p)) return 0;
        return CardSampleManager.GetInstance().IsRowMissing(p.sid) ? 0 : p.sid;
    }

    private void ShowTip()
    {
        TimeActivityManager activities = TimeActivityManager.GetInstance();
        int n = activities.GetCounter();
        if (textLabel != null) textLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(TextKey, n.ToString());
        PrizeSample prize = FirstPrizeAt(activities.GetEntries(), n);
        shownCardSid = CardSidAt(activities.GetEntries(), n);
        shownIconPath = null;
        if (prizeLabel != null) prizeLabel.text = "";
        if (shownCardSid != 0)
        {
            Card card = CardManager.GetInstance().CreateCardBySid(shownCardSid);
            ShowPicture(PicturePrefix + card.GetIconId(), CardWidth, CardHeight);
            return;
        }
        if (prize == null || IsCard(prize))
        {
            if (pictureWidget != null) pictureWidget.gameObject.SetActive(false);
            return;
        }
        if (prizeLabel != null) prizeLabel.text = prize.GetName() + " " + GoodsIconButton.CountMark + prize.num;
        shownIconPath = prize.GetIconPath();
        ShowPicture(shownIconPath, IconSide, IconSide);
    }

    private void ShowPicture(string path, int width, int height)
    {
        if (pictureWidget == null) return;
        pictureWidget.gameObject.SetActive(true);
        pictureWidget.width = width;
        pictureWidget.height = height;
        ResourcesManager.get_Instance().LoadBundle(path, pictureWidget);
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
