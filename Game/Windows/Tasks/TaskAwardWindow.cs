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
    // The row of the level-up rewards list.
    public GameObject levelRowPrefab;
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

    // The title bar's cross closes as the window's own close does; a row of
    // the level-up rewards claims its reward.
    public override void ButtonClicked(GameObject button)
    {
        if (button != null && button == TitleBarClose) { ButtonClicked(CloseName); return; }
        if (button != null && rewardList != null && button.GetComponent<LevelRewardItem>() != null)
        {
            ClaimLevelReward(rewardList.RewardOf(button));
            return;
        }
        base.ButtonClicked(button);
    }

    public const string LevelRewardLowTextKey = "task_level_reward_low";
    public const string LevelRewardOrderTextKey = "task_level_reward_order";

    // Rewards are claimed one after another in the table's order, each once
    // the player has its level: the next one due is the step after the last
    // claimed, or the table's first.
    public static bool CanClaim(LevelupReward reward, int lastClaimedId, int firstStep, int playerLevel)
    {
        if (reward == null) return false;
        int next = lastClaimedId > 0 ? lastClaimedId + 1 : firstStep;
        return next == reward.stepId && playerLevel >= reward.requiredLevel;
    }

    // Why a level reward cannot be claimed: the level it needs, else the
    // rewards before it, which are claimed first.
    public static string LevelRewardRefusal(LevelupReward reward, int playerLevel)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        int need = reward == null ? 0 : reward.requiredLevel;
        if (playerLevel < need) return texts.GetTextWithOneArg(LevelRewardLowTextKey, need);
        return texts.GetText(LevelRewardOrderTextKey);
    }

    public void ClaimLevelReward(LevelupReward reward)
    {
        if (reward == null) { MaskWindow.Unlock(); return; }
        int level = Level;
        if (!CanClaim(reward, LevelupClaimManager.GetInstance().lastClaimedId, LevelupRewardManager.GetInstance().GetFirstStep(), level))
        {
            MaskWindow.Unlock();
            WindowManager.get_Instance().ShowMessageLine(LevelRewardRefusal(reward, level));
            return;
        }
        TaskAwardWindow self = this;
        // The port keeps the granted claim before it calls back: the list
        // is built again from the step after it.
        PortRegistry.get_Instance().GetPort<LevelupRewardPort>().Access(delegate(bool success)
        {
            if (success && !self.isDestroyed) self.RefreshList();
            MaskWindow.Unlock();
        }, reward.stepId);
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

// The level-up rewards still to come, one level reward row each; a row's
// tap reaches the window, which claims the reward when it is due.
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

    // The reward a row of the list shows; null for an object not among them.
    public LevelupReward RewardOf(GameObject row)
    {
        int i = items == null || row == null ? -1 : items.IndexOf(row);
        return rewards != null && i >= 0 && i < rewards.Length ? rewards[i] : null;
    }

    public override void FillItem(GameObject item, int dataIndex)
    {
        if (item == null || rewards == null || dataIndex < 0 || dataIndex >= rewards.Length) return;
        Show(item.GetComponent<LevelRewardItem>(), rewards[dataIndex]);
    }

    public override void CreateItem(int index)
    {
        if (rewards == null || index < 0 || index >= rewards.Length) return;
        if (items[index] == null)
        {
            TaskAwardWindow owner = ownerWindow as TaskAwardWindow;
            if (owner == null || owner.levelRowPrefab == null) return;
            items[index] = UIToolkitUtil.AddChild(gameObject, owner.levelRowPrefab);
            items[index].SetActive(true);
        }
        items[index].name = GameUtil.FormatNumber(index + 1);
        Show(items[index].GetComponent<LevelRewardItem>(), rewards[index]);
    }

    // The row: the reward's level and its first prize.
    private void Show(LevelRewardItem row, LevelupReward reward)
    {
        if (row == null) return;
        row.SetOwnerWindow(ownerWindow as WindowBase);
        row.Init(reward.requiredLevel, reward.prizes != null && reward.prizes.Count > 0 ? reward.prizes[0] : null);
    }
}
