// The task awards: three tabs, the main tasks, the daily tasks and the
// level-up rewards, each tab's badge the number of awards it holds that
// can be claimed now. It opens on the level-up rewards while one is still
// to come, else on the main tasks. Its opener may leave a callback that
// runs once the window closes.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class TaskAwardWindow : WindowBase, ITaskItemSource, ITaskListOwner
{
    public const string CloseName = "close";
    public const string KindOneTabName = "kind1";
    public const string KindZeroTabName = "kind0";
    public const string LevelTabName = "levelup";
    public const int KindOneTab = 0;
    public const int KindZeroTab = 1;
    public const int LevelTab = 2;

    public TabBar tabBar;
    public TaskListView kindOneList;
    public TaskListView kindZeroList;
    public LevelupRewardListView rewardList;
    public UITextLabel badgeA;
    public UITextLabel badgeB;
    public UITextLabel badgeC;
    public GameObject rowPrefab;
    [NonSerialized] public Action closeCallback;
    [NonSerialized] public int currentTab = -1;

    public GameObject TaskItemPrefab { get { return rowPrefab; } }

    private static int Level { get { return PlayerManager.GetInstance().player.level; } }

    // The tab bar's button the window opens on: the first while a level-up
    // reward is still to come, else the second.
    public static int OpeningButton(int pendingRewards) { return pendingRewards > 0 ? 0 : 1; }

    // A task tab's badge: its tasks that can be claimed now.
    public static int TaskBadge(List<Task> tasks, Predicate<Task> claimable)
    {
        return tasks == null ? 0 : tasks.FindAll(claimable).Count;
    }

    // The level-up badge says whether the next reward is due, never more.
    public static int LevelBadge(bool canClaimNext) { return canClaimNext ? 1 : 0; }

    public static LevelupReward[] PendingRewards()
    {
        LevelupReward[] rows = LevelupRewardManager.GetInstance().GetFromNextUnclaimed();
        Array.Sort(rows, (a, b) => a.stepId.CompareTo(b.stepId));
        return rows;
    }

    public override void OnInit()
    {
        foreach (TaskListView list in new[] { kindOneList, kindZeroList })
            if (list != null) list.ownerWindow = this;
        if (rewardList != null) rewardList.ownerWindow = this;
    }

    public override void PlayOpenSound() { BackGroundWindow.ChangeTo(StarSoulWindow.Background); }

    // The login brings no tasks: the window asks for them first. Shown
    // again, it keeps its tab and only counts its badges anew.
    public override void OnBegin()
    {
        if (tabBar != null)
        {
            tabBar.listener = this;
            foreach (TabButton t in tabBar.tabs) if (t != null) t.SetOwnerWindow(this);
        }
        if (TaskManager.GetInstance().GetTasks() != null) Begin();
        else PortRegistry.get_Instance().GetPort<TaskListPort>().Access(delegate
        {
            if (!isDestroyed) Begin();
            else MaskWindow.Unlock();
        });
    }

    private void Begin()
    {
        if (currentTab < 0 && tabBar != null)
        {
            int b = OpeningButton(PendingRewards().Length);
            if (b < tabBar.tabs.Length && tabBar.tabs[b] != null) tabBar.SelectTab(tabBar.tabs[b]);
        }
        RefreshBadges();
        MaskWindow.Unlock();
    }

    public int BadgeCount(int tab)
    {
        TaskManager tasks = TaskManager.GetInstance();
        switch (tab)
        {
            case KindOneTab: return TaskBadge(tasks.GetTypeOneTasks(Level), tasks.IsComplete);
            case KindZeroTab: return TaskBadge(tasks.GetTypeZeroTasks(Level), tasks.IsComplete);
            case LevelTab: return LevelBadge(LevelupClaimManager.GetInstance().CanClaimNext());
            default: return 0;
        }
    }

    public void RefreshBadges()
    {
        UITextLabel[] badges = { badgeA, badgeB, badgeC };
        for (int i = 0; i < badges.Length; i++)
        {
            if (badges[i] == null) continue;
            int n = BadgeCount(i);
            badges[i].text = n.ToString();
            badges[i].gameObject.SetActive(n > 0);
        }
    }

    public override void ToggleChanged(GameObject toggle, bool on)
    {
        if (!on || toggle == null) return;
        switch (toggle.name)
        {
            case KindZeroTabName:
                GuideManager.GetInstance().NextGuideStep();
                currentTab = KindZeroTab;
                break;
            case KindOneTabName:
                currentTab = KindOneTab;
                break;
            case LevelTabName:
                currentTab = LevelTab;
                break;
            default:
                return;
        }
        ShowCurrentList();
    }

    // The list of the current tab, from its start.
    private void ShowCurrentList()
    {
        TaskManager tasks = TaskManager.GetInstance();
        switch (currentTab)
        {
            case KindOneTab:
                if (kindOneList != null) kindOneList.SetTasksIfAny(ToArray(tasks.GetTypeOneTasks(Level)));
                break;
            case KindZeroTab:
                if (kindZeroList != null) kindZeroList.SetTasksIfAny(ToArray(tasks.GetTypeZeroTasks(Level)));
                break;
            case LevelTab:
                if (rewardList != null) rewardList.SetRewards(PendingRewards());
                break;
        }
        foreach (Component list in new Component[] { kindOneList, kindZeroList, rewardList })
            if (list != null) list.gameObject.SetActive(list == ListOf(currentTab));
    }

    private Component ListOf(int tab)
    {
        return tab == KindOneTab ? kindOneList : tab == KindZeroTab ? (Component)kindZeroList : tab == LevelTab ? rewardList : null;
    }

    private static Task[] ToArray(List<Task> list) { return list == null ? null : list.ToArray(); }

    public void RefreshList()
    {
        if (currentTab >= 0) ShowCurrentList();
        RefreshBadges();
    }

    public override void Refresh() { RefreshList(); }

    public void SetCloseCallback(Action callback)
    {
        if (callback != null) closeCallback = callback;
        RefreshBadges();
    }

    public bool Exists() { return !isDestroyed && IsOpen; }

    public void RefreshTasks() { RefreshList(); }

    public void RefreshTaskLists()
    {
        RefreshList();
        MaskWindow.Unlock();
    }

    // The title bar's cross closes as the window's own close does.
    public override void ButtonClicked(GameObject button)
    {
        if (button != null && button == TitleBarClose) { ButtonClicked(CloseName); return; }
        base.ButtonClicked(button);
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName != CloseName) return;
        GuideManager.GetInstance().NextGuideStep();
        CloseWindow();
        Action a = closeCallback;
        closeCallback = null;
        if (a != null) a();
    }
}

// The level-up rewards still to come, one task row each in its level-up
// reward mode.
public class LevelupRewardListView : ScrollItemContainer
{
    [NonSerialized] public LevelupReward[] rewards;

    public void SetRewards(LevelupReward[] list)
    {
        if (list == null) return;
        rewards = list;
        Reload(list.Length);
    }

    public void RefreshRewards(LevelupReward[] list) { SetRewards(list); }

    public override void FillItem(GameObject item, int dataIndex)
    {
        if (item == null || rewards == null || dataIndex < 0 || dataIndex >= rewards.Length) return;
        TaskItem t = item.GetComponent<TaskItem>();
        if (t != null) t.InitLevelReward(rewards[dataIndex]);
    }

    public override void CreateItem(int index)
    {
        if (rewards == null || index < 0 || index >= rewards.Length) return;
        ITaskItemSource owner = ownerWindow as ITaskItemSource;
        TaskItem t = TaskListView.MakeRow(this, index, owner == null ? null : owner.TaskItemPrefab);
        if (t != null) t.InitLevelReward(rewards[index]);
    }
}
