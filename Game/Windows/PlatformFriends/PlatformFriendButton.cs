// An action button of a friend row or of a reward entry: after the
// button's own click it runs the row's action through the managers, whose
// success updates the row.
using System;
using NuvraEngine;

public class PlatformFriendButton : ButtonBase
{
    [NonSerialized] public PlatformFriendRow friendRow;
    [NonSerialized] public int friendAction;
    [NonSerialized] public FriendRewardEntryView rewardRow;
    [NonSerialized] public int rewardAction;

    public void SetupFriendAction(PlatformFriendRow row, int action, WindowBase window)
    {
        friendRow = row;
        friendAction = action;
        SetOwnerWindow(window);
    }

    public void SetupRewardAction(FriendRewardEntryView row, int action, WindowBase window)
    {
        rewardRow = row;
        rewardAction = action;
        SetOwnerWindow(window);
    }

    // After the window's handler: the row's action, which frees the lock.
    public override void DoClickCallback()
    {
        base.DoClickCallback();
        RunAction();
    }

    public void RunAction()
    {
        if (friendRow != null && friendRow.friend != null)
        {
            PlatformFriendManager m = PlatformFriendManager.GetInstance();
            PlatformFriendRow row = friendRow;
            switch (friendAction)
            {
                case PlatformFriendRow.GiveAction: m.GiveStamina(row.friend, row.OnGiven); break;
                case PlatformFriendRow.InviteAction: m.Invite(row.friend, row.OnInvited); break;
                case PlatformFriendRow.ReceiveAction: m.ReceiveStamina(row.friend, row.OnReceived); break;
            }
        }
        if (rewardRow != null && rewardRow.entry != null)
        {
            FriendActivityManager a = FriendActivityManager.GetInstance();
            FriendRewardEntryView row = rewardRow;
            switch (rewardAction)
            {
                case FriendRewardEntryView.LogAction: a.ShowLog(); break;
                case FriendRewardEntryView.SummaryAction: a.ClaimSummary(row.entry, row.OnSummaryClaimed); break;
                case FriendRewardEntryView.ClaimAction: a.ClaimEntry(row.entry, row.OnClaimed); break;
            }
        }
        MaskWindow.Unlock();
    }
}

// One reward entry of the activity page: its title, its award icons, and
// its two buttons (the summary row's log and claim, an entry's claim).
public class FriendRewardEntryView : MonoBehaviour
{
    public const string SummaryTitleTextKey = "friend_reward_summary";
    public const string EntryTitleTextKey = "friend_reward_entry";
    public const int LogAction = 2;
    public const int SummaryAction = 3;
    public const int ClaimAction = 4;

    public UITextLabel titleLabel;
    public UITextLabel countLabel;
    public UIChildLayout awardGrid;
    public GameObject awardPrefab;
    public PlatformFriendButton firstButton;
    public PlatformFriendButton secondButton;
    [NonSerialized] public FriendRewardRow entry;
    [NonSerialized] public PlatformFriendWindow window;

    public void Show(FriendRewardRow entry, PlatformFriendWindow window)
    {
        this.entry = entry;
        this.window = window;
        TextTableManager t = TextTableManager.GetInstance();
        if (titleLabel != null)
            titleLabel.text = entry.IsSummary ? t.GetText(SummaryTitleTextKey) : t.GetTextWithThreeArgs(EntryTitleTextKey, entry.target, entry.target - entry.remaining, entry.valueB);
        if (countLabel != null) countLabel.text = entry.summaryCount.ToString();
        if (awardGrid != null && awardPrefab != null)
        {
            SceneLoader.DestroyChildrenExcept(awardGrid.gameObject, new[] { awardPrefab });
            foreach (PrizeSample p in entry.awards)
            {
                GameObject icon = UIToolkitUtil.AddChild(awardGrid.gameObject, awardPrefab);
                icon.SetActive(true);
                GoodsIconButton b = icon.GetComponent<GoodsIconButton>();
                if (b != null) b.SetPrize(p, p.num);
            }
            awardGrid.RequestReposition(true);
        }
        if (entry.IsSummary)
        {
            if (firstButton != null) firstButton.SetupRewardAction(this, LogAction, window);
            if (secondButton != null)
            {
                secondButton.SetupRewardAction(this, SummaryAction, window);
                secondButton.SetDisabled(!entry.hasSummaryCount);
            }
        }
        else
        {
            if (firstButton != null) firstButton.SetupRewardAction(this, LogAction, window);
            if (secondButton != null)
            {
                secondButton.SetupRewardAction(this, ClaimAction, window);
                secondButton.SetDisabled(!entry.isClaimable);
            }
        }
    }

    public void OnSummaryClaimed()
    {
        if (countLabel != null) countLabel.text = entry.summaryCount.ToString();
        if (secondButton != null) secondButton.SetDisabled(true);
        if (window != null && !window.isDestroyed) window.UpdateBadges();
    }

    public void OnClaimed()
    {
        Show(entry, window);
        if (window != null && !window.isDestroyed) window.UpdateBadges();
    }
}
