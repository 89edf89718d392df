// The login award panel of the total login window: a fixed row of weekly
// sign-in entries and the scrolling ladder of stages, each entry claimed by
// its own command. The host window hands its clicks here; every claim
// reply, granted or not, draws the panel again half a second later.
using System;
using System.Globalization;
using NuvraEngine;

public class ActivityAwardPanel : BehaviourBase
{
    public const string NotClaimableTextKey = "login_award_not_claimable";
    public const string StorageFullTextKey = "login_award_storage_full";
    public const string ClaimedTextKey = "login_award_claimed";
    public const string HeroRoadTextKey = "login_award_hero_road";
    public const string DailyLimitTextKey = "login_award_daily_limit";
    public const string StagesCountTextKey = "login_award_stages_count";
    // The count stands a word apart from the award's name: "Gems x20".
    public const string CountPrefix = " x";
    public const string Separator = "~";
    public const int ClaimSound = 600014;
    public const float RefreshDelay = 0.5f;

    public ActivityStageList stageList;
    public TimeActivityItem[] dailyItems = new TimeActivityItem[0];
    public WindowBase ownerWindow;
    // The ladder's heading, which carries the sign-ins counted so far.
    public UITextLabel stagesTitle;
    [NonSerialized] public TimeActivityRecord currentEntry;
    // Claims answered, for the owner and its tests.
    [NonSerialized] public int replies;

    // The stage the list opens at: the last of the leading run of claimed
    // stages, 0 when the first is not claimed.
    public static int FocusIndex(TimeActivityRecord[] stages)
    {
        int focus = 0;
        if (stages == null) return focus;
        for (int i = 0; i < stages.Length && stages[i] != null && stages[i].status == TimeActivityManager.StatusClaimed; i++) focus = i;
        return focus;
    }

    public static bool IsStageId(int id) { return id >= TimeActivityManager.StageIdStart; }

    public void Init(WindowBase window)
    {
        ownerWindow = window;
        if (stageList != null) stageList.ownerWindow = window;
        Refresh();
    }

    public void Refresh()
    {
        if (stageList != null) stageList.stages = new System.Collections.Generic.List<TimeActivityRecord>();
        TimeActivityManager manager = TimeActivityManager.GetInstance();
        TimeActivityRecord[] daily = manager.GetDailyEntries();
        if (daily != null)
            // A table with fewer sign-in entries than slots leaves the rest
            // as they are.
            for (int i = 0; i < dailyItems.Length && i < daily.Length; i++)
                if (dailyItems[i] != null) dailyItems[i].Fill(daily[i], ownerWindow, TimeActivityItem.WeeklyMode);
        if (stagesTitle != null)
            stagesTitle.text = TextTableManager.GetInstance().GetTextWithOneArg(StagesCountTextKey,
                manager.GetAccumulatedValue().ToString(CultureInfo.InvariantCulture));
        TimeActivityRecord[] stages = manager.GetStageEntries();
        if (stageList != null) stageList.SetStages(stages, FocusIndex(stages));
    }

    public void OnAwardButtonClicked(GameObject clicked)
    {
        if (clicked != null) OnAwardButtonClicked(clicked.name);
    }

    public void OnAwardButtonClicked(string name)
    {
        int id = TimeActivityItem.ClaimedId(name);
        if (id < 0) return;
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(ClaimSound);
        TimeActivityManager manager = TimeActivityManager.GetInstance();
        TextTableManager texts = TextTableManager.GetInstance();
        bool stage = IsStageId(id);
        if (stage)
        {
            currentEntry = manager.FindStageEntry(id);
            if (currentEntry == null || (!manager.IsActivityOver() && manager.GetAccumulatedValue() < currentEntry.numberC))
            {
                MessageWindow.Show(texts.GetText(NotClaimableTextKey));
                return;
            }
        }
        else
        {
            currentEntry = manager.FindDailyEntry(id);
            if (manager.DailyState(currentEntry) != TimeActivityManager.DailyClaimable)
            {
                MessageWindow.Show(texts.GetText(NotClaimableTextKey));
                return;
            }
        }
        string full;
        if (StorageManager.GetInstance().CheckAwardRoom(currentEntry.prizes ?? new PrizeSample[0], out full))
        {
            MessageWindow.Show(full + Separator + texts.GetText(StorageFullTextKey));
            return;
        }
        PortRegistry ports = PortRegistry.get_Instance();
        if (stage) ports.GetPort<TimeActivityClaimPort>().AccessStage(id, OnStageClaimReply);
        else ports.GetPort<TimeActivityAwardPort>().Access(id, OnDailyClaimReply);
    }

    public void OnStageClaimReply(bool claimed)
    {
        if (claimed) ShowClaimed(true);
        else WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(NotClaimableTextKey));
        RefreshLater();
    }

    public void OnDailyClaimReply(int result)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        if (result == TimeActivityClaimBase.Claimed) ShowClaimed(false);
        else if (result == TimeActivityClaimBase.AtLimit) WindowManager.get_Instance().ShowMessageLine(texts.GetText(DailyLimitTextKey));
        else WindowManager.get_Instance().ShowMessageLine(texts.GetText(StorageFullTextKey));
        RefreshLater();
    }

    // The floating line naming the first award and its count; card awards
    // count into the hero road, a stage's once per unit of its count, a
    // sign-in entry's once.
    private void ShowClaimed(bool perUnit)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        PrizeSample[] awards = currentEntry == null || currentEntry.prizes == null ? new PrizeSample[0] : currentEntry.prizes;
        bool heroRoad = false;
        HeroRoadManager roads = HeroRoadManager.GetInstance();
        foreach (PrizeSample p in awards)
        {
            if (p == null || p.type != PrizeSample.TypeCard) continue;
            int units = perUnit ? Math.Max(p.num, 0) : 1;
            for (int i = 0; i < units; i++)
                if (roads.AddCard(CardManager.GetInstance().CreateCardBySid(p.sid))) heroRoad = true;
        }
        string first = "";
        if (awards.Length > 0 && awards[0] != null)
            first = AwardName(awards[0]) + CountPrefix + awards[0].num.ToString(CultureInfo.InvariantCulture);
        string line = texts.GetTextWithOneArg(ClaimedTextKey, first);
        if (heroRoad) line += Separator + texts.GetText(HeroRoadTextKey);
        WindowManager.get_Instance().ShowMessageLine(line);
    }

    private static string AwardName(PrizeSample prize)
    {
        try { return prize.GetName(); }
        catch (ConfigException) { return ""; }
    }

    private void RefreshLater()
    {
        replies++;
        MaskWindow.Unlock();
        if (GetInstanceID() != 0 && gameObject.activeInHierarchy) StartCoroutine(SceneLoader.DelayCall(Refresh, RefreshDelay));
        else Refresh();
    }
}
