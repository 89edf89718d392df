// The content of the holiday window: the running holiday's dates and its
// activities, each claimed by its row's button once the holiday's counter
// reaches what it asks. Without a running holiday the empty mark shows.
using System;
using NuvraEngine;

public class HolidayActivityView : BehaviourBase
{
    public const string ReceivedTextKey = "holiday_received";
    public const string StorageHintTextKey = "holiday_storage_hint";
    public const string LimitTextKey = "holiday_claim_limit";
    public const string ClaimedTextKey = "holiday_claimed";
    public const string HeroRoadTextKey = "holiday_hero_road";
    public const string Separator = "~";
    public const string PeriodTextKey = "holiday_period_and_days";
    public const float RefreshDelay = 0.5f;

    public TimeActivityList activityList;
    public GameObject emptyMark;
    public UITextLabel timeLabel;
    [NonSerialized] public TimeActivityRecord selectedActivity;
    [NonSerialized] public HolidayWindow ownerWindow;

    public void Init(HolidayWindow window)
    {
        ownerWindow = window;
        if (activityList != null) activityList.ownerWindow = window;
        Refresh();
    }

    public void Refresh()
    {
        TimeActivityManager manager = TimeActivityManager.GetInstance();
        // The dates, and the holiday days the player has counted so far,
        // which each row's day is measured against.
        string period = manager.GetPeriodText();
        if (timeLabel != null)
            timeLabel.text = string.IsNullOrEmpty(period) ? "" : TextTableManager.GetInstance().GetTextWithTwoArgs(PeriodTextKey, period, manager.periodCount);
        if (activityList != null) activityList.Clear();
        TimeActivityRecord[] activities = manager.GetCurrentPeriodItems();
        bool none = activities == null || activities.Length == 0;
        if (emptyMark != null) emptyMark.SetActive(none);
        if (!none && activityList != null) activityList.SetEntries(activities, TimeActivityItem.HolidayMode);
    }

    // A tap the window hands on: only a row's claim button claims.
    public void OnClick(GameObject clicked)
    {
        if (clicked == null) return;
        OnClickNamed(clicked.name);
    }

    public void OnClickNamed(string name)
    {
        int id = TimeActivityItem.ClaimedId(name);
        if (id < 0) return;
        TimeActivityManager manager = TimeActivityManager.GetInstance();
        selectedActivity = manager.FindPeriodItem(id);
        TextTableManager texts = TextTableManager.GetInstance();
        if (selectedActivity == null)
        {
            MaskWindow.Unlock();
            return;
        }
        if (selectedActivity.claimed)
        {
            MessageWindow.Show(texts.GetText(ReceivedTextKey));
            return;
        }
        string full;
        if (StorageManager.GetInstance().CheckAwardRoom(selectedActivity.prizes, out full))
        {
            MessageWindow.Show(full + Separator + texts.GetText(StorageHintTextKey));
            return;
        }
        PortRegistry.get_Instance().GetPort<TimeActivityChoicePort>().Access(selectedActivity.id, selectedActivity.periodKey, selectedActivity.numberB, OnClaimed);
    }

    public void OnClaimed(int result)
    {
        // The rows show the record as the reply left it before the line
        // tells of it, so a taken award no longer offers its claim under
        // the line that says it was received.
        Refresh();
        TextTableManager texts = TextTableManager.GetInstance();
        WindowManager windows = WindowManager.get_Instance();
        switch (result)
        {
            case TimeActivityClaimBase.Claimed:
            {
                int counted = 0;
                HeroRoadManager roads = HeroRoadManager.GetInstance();
                if (selectedActivity != null)
                    foreach (PrizeSample p in selectedActivity.prizes)
                        if (p != null && p.type == PrizeSample.TypeCard && roads.AddCard(CardManager.GetInstance().CreateCardBySid(p.sid))) counted++;
                string text = texts.GetText(ClaimedTextKey);
                windows.ShowMessageLine(counted > 0 ? text + Separator + texts.GetText(HeroRoadTextKey) : text);
                break;
            }
            case TimeActivityClaimBase.AtLimit:
                windows.ShowMessageLine(texts.GetText(LimitTextKey));
                break;
            default:
                windows.ShowMessageLine(texts.GetText(StorageHintTextKey));
                break;
        }
        if (HasObject && gameObject.activeInHierarchy) StartCoroutine(SceneLoader.DelayCall(Refresh, RefreshDelay));
        else Refresh();
    }

    private bool HasObject { get { return GetInstanceID() != 0; } }
}
