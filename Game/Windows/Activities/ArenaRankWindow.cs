// The arena's rankings, one tab per group: a group's first hundred are
// asked for the first time its tab shows and kept while the window lives;
// the player's own group tells the player's place. The refresh drops every
// kept list, reloads the shown one and counts 30 seconds down (the count
// blocks nothing). A sideways drag over the list moves to the next tab.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class ArenaRankWindow : WindowBase
{
    public const string CloseName = "close";
    public const string RefreshName = "refresh";
    public const int Groups = 5;
    public const int RowCount = 100;
    public const int RankMode = 3;
    public const int CooldownSeconds = 30;
    public const float DragThreshold = 40f;
    public const long SwipeLockMs = 500;
    public const string OwnRankKey = "arena_rank_own";
    public const string NotRankedKey = "arena_rank_none";
    public const string BannerBundle = "background/bg_common";
    // Groups 1 to 3 have names of their own; any other shares the fourth.
    public static readonly string[] GroupNameKeys = { "arena_group_1", "arena_group_2", "arena_group_3", "arena_group_other" };

    // When the last refresh's count ends, in server seconds; it outlives
    // the window, so a window opened again shows the rest of the count.
    public static int refreshAllowedAt;

    public TabBar groupTabs;
    public RankList rankList;
    public UITextLabel myRankLabel;
    public UITextLabel countdownLabel;
    // How many the shown group's list holds, or that it holds no one.
    public UITextLabel listedLabel;
    public const string ListedKey = "arena_rank_listed";
    public const string NoneListedKey = "arena_rank_none_listed";
    public UITextureImage bannerImage;
    [NonSerialized] public List<RankItemMoney>[] rankCache = new List<RankItemMoney>[Groups];
    [NonSerialized] public int myRank;
    [NonSerialized] public float cooldownLeft;
    [NonSerialized] public bool cooldownActive;
    [NonSerialized] public int shownGroup;
    [NonSerialized] public int tabIndex;
    [NonSerialized] public long swipeLockedUntil;
    [NonSerialized] public bool begun;

    public bool swipeLocked { get { return TimeKit.NowMs < swipeLockedUntil; } }

    public static string GroupName(int group)
    {
        return WindowManager.Text(GroupNameKeys[group >= 1 && group <= 3 ? group - 1 : 3]);
    }

    // The player's group and stored place, from the arena's own record.
    public static int OwnGroup()
    {
        ArenaFighterInfo own = ArenaManager.GetInstance().ownFighter;
        return own == null ? 1 : Math.Max(1, Math.Min(Groups, own.value1));
    }

    private static int StoredRank()
    {
        ArenaFighterInfo own = ArenaManager.GetInstance().ownFighter;
        return own == null ? 0 : own.value3;
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(BackGroundWindow.Common);
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null && bannerImage != null) resources.LoadBundle(BannerBundle, bannerImage);
    }

    public override void OnBegin()
    {
        if (!begun)
        {
            begun = true;
            int g = OwnGroup();
            if (groupTabs != null && groupTabs.tabs != null && g - 1 < groupTabs.tabs.Length)
            {
                groupTabs.listener = this;
                groupTabs.SelectTab(groupTabs.tabs[g - 1]);
            }
            else SelectGroup(g);
            cooldownLeft = refreshAllowedAt - GameUtil.GetServerTimeSeconds();
            if (cooldownLeft > 0) cooldownActive = true;
        }
        MaskWindow.Unlock();
    }

    private void SelectGroup(int n)
    {
        tabIndex = n - 1;
        ShowGroup(n);
    }

    public override void ToggleChanged(GameObject tab, bool on)
    {
        if (!on || tab == null) return;
        int n = GameUtil.ParseInt(tab.name);
        // Only the five groups' tabs hold a list.
        if (n < 1 || n > Groups) return;
        SelectGroup(n);
    }

    public void ShowGroup(int group)
    {
        shownGroup = group;
        List<RankItemMoney> kept = rankCache[group - 1];
        if (kept != null)
        {
            OnRankList(kept);
            return;
        }
        PortRegistry.get_Instance().GetPort<ArenaRankMoneyPort>().Access(group, RowCount, OnRankList);
    }

    public void OnRankList(List<RankItemMoney> list)
    {
        if (list == null || shownGroup < 1 || shownGroup > Groups) return;
        rankCache[shownGroup - 1] = list;
        myRank = 0;
        string me = PlayerManager.GetInstance().player.uid;
        for (int i = 0; i < list.Count; i++)
            if (list[i] != null && list[i].id == me)
            {
                myRank = i + 1;
                break;
            }
        if (shownGroup == OwnGroup() && myRankLabel != null)
        {
            int r = myRank > 0 ? myRank : StoredRank();
            TextTableManager texts = TextTableManager.GetInstance();
            myRankLabel.text = r >= 1 && r <= RowCount
                ? texts.GetText(OwnRankKey).Replace("%1", GroupName(shownGroup)).Replace("%2", r.ToString())
                : texts.GetTextWithOneArg(NotRankedKey, GroupName(shownGroup));
        }
        if (listedLabel != null)
        {
            TextTableManager texts = TextTableManager.GetInstance();
            listedLabel.text = list.Count > 0 ? texts.GetTextWithOneArg(ListedKey, list.Count.ToString()) : texts.GetText(NoneListedKey);
        }
        if (!isDestroyed && rankList != null) rankList.Init(RankMode, list, this);
    }

    public void Update()
    {
        if (!cooldownActive) return;
        cooldownLeft -= Time.deltaTime;
        if (countdownLabel != null) countdownLabel.text = ((int)cooldownLeft).ToString();
        if (cooldownLeft > 0) return;
        cooldownActive = false;
        if (countdownLabel != null) countdownLabel.text = "";
    }

    public void RefreshRanks()
    {
        rankCache = new List<RankItemMoney>[Groups];
        cooldownActive = true;
        cooldownLeft = CooldownSeconds;
        refreshAllowedAt = GameUtil.GetServerTimeSeconds() + CooldownSeconds;
        ShowGroup(shownGroup < 1 ? OwnGroup() : shownGroup);
        MaskWindow.Unlock();
    }

    // Left shows the next group, right the previous one.
    public void OnDrag(Vector2 delta)
    {
        if (swipeLocked) return;
        int i = tabIndex;
        if (delta.x < -DragThreshold) i = tabIndex + 1;
        else if (delta.x > DragThreshold) i = tabIndex - 1;
        int count = groupTabs == null || groupTabs.tabs == null || groupTabs.tabs.Length == 0 ? Groups : groupTabs.tabs.Length;
        if (i == tabIndex || i < 0 || i >= count) return;
        if (groupTabs != null && groupTabs.tabs != null && i < groupTabs.tabs.Length) groupTabs.SelectTab(groupTabs.tabs[i]);
        else SelectGroup(i + 1);
        swipeLockedUntil = TimeKit.NowMs + SwipeLockMs;
    }

    public override void ButtonClicked(GameObject button)
    {
        string n = button == null ? null : button.name;
        if (n == CloseName) { CloseWindow(); return; }
        if (n == RefreshName) { RefreshRanks(); return; }
        // A tab's choice is its bar's work.
        if (button != null && button.GetComponent<TabButton>() != null) return;
        MaskWindow.Unlock();
    }
}
