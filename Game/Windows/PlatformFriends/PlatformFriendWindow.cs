// The platform friends' screen: page 1 lists the friends with their
// invite, receive and give buttons, page 2 the friend activity's reward
// entries; two counters show the stamina gifts left today, two badges the
// waiting gifts and the claimable rewards.
using System;
using NuvraEngine;

public class PlatformFriendWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ListToggleName = "listToggle";
    public const string CountSeparator = "/";

    public UITextLabel receiveCountLabel;
    public UITextLabel giveCountLabel;
    public UITextLabel giftBadgeLabel;
    public GameObject giftBadge;
    public UITextLabel rewardBadgeLabel;
    public GameObject rewardBadge;
    public PlatformFriendList friendList;
    public GameObject friendPage;
    public GameObject rewardPage;
    public GameObject friendRowPrefab;
    public GameObject rewardRowPrefab;
    public FriendRewardList rewardList;
    // The words each page shows when its list holds nothing.
    public GameObject noFriendsLabel;
    public GameObject noRewardsLabel;

    private static PlatformFriendManager Friends { get { return PlatformFriendManager.GetInstance(); } }

    public override void Refresh()
    {
        Friends.onChanged = RefreshAll;
        if (rewardList != null) rewardList.firstIndex = 0;
    }

    // Every list reply of the manager redraws the open window.
    public override void OnBegin()
    {
        Refresh();
        RefreshAll();
        MaskWindow.Unlock();
        Friends.LoadPlatformFriends();
    }

    public override void ToggleChanged(GameObject toggle, bool on) { }

    public override void PlayOpenSound() { }

    public void RefreshAll()
    {
        if (isDestroyed) return;
        ShowFriendPage();
        UpdateBadges();
    }

    public void ShowFriendPage()
    {
        UpdateCounts();
        if (friendPage != null) friendPage.SetActive(true);
        if (rewardPage != null) rewardPage.SetActive(false);
        if (friendList == null) return;
        friendList.ownerWindow = this;
        friendList.owner = this;
        ListFriends(PlatformFriendList.ListAll);
    }

    private void ListFriends(int type)
    {
        friendList.SetListType(type);
        if (noFriendsLabel != null) noFriendsLabel.SetActive(friendList.friends.Length == 0);
    }

    // The reward entries, brought in front of the friends.
    public void ShowRewardPage()
    {
        if (friendPage != null) friendPage.SetActive(false);
        if (rewardPage != null) rewardPage.SetActive(true);
        if (rewardList == null) return;
        rewardList.ownerWindow = this;
        rewardList.owner = this;
        rewardList.Fill();
        if (noRewardsLabel != null) noRewardsLabel.SetActive(rewardList.entries.Length == 0);
    }

    public static string CountText(int limit, int used) { return (limit - used) + CountSeparator + limit; }

    public void UpdateCounts()
    {
        PlatformFriendManager m = Friends;
        if (receiveCountLabel != null) receiveCountLabel.text = CountText(m.receiveLimit, m.receivedToday);
        if (giveCountLabel != null) giveCountLabel.text = CountText(m.giveLimit, m.givenToday);
    }

    public void UpdateBadges()
    {
        SetBadge(giftBadge, giftBadgeLabel, Friends.pendingGifts);
        SetBadge(rewardBadge, rewardBadgeLabel, FriendActivityManager.GetInstance().badgeCount);
    }

    private static void SetBadge(GameObject badge, UITextLabel label, int n)
    {
        if (badge != null) badge.SetActive(n > 0);
        if (n > 0 && label != null) label.text = n.ToString();
    }

    public override void ButtonClicked(GameObject button)
    {
        if (button != null && button.name == ListToggleName)
        {
            UICheckToggle toggle = button.GetComponent<UICheckToggle>();
            bool on = toggle != null && toggle.value;
            if (friendList != null) ListFriends(on ? PlatformFriendList.ListNotKind2 : PlatformFriendList.ListAll);
            MaskWindow.Unlock();
            return;
        }
        base.ButtonClicked(button);
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName)
        {
            if (Friends.onChanged == (Action)RefreshAll) Friends.onChanged = null;
            CloseWindow();
        }
        else if (buttonName == ListToggleName && friendList != null)
        {
            ListFriends(friendList.listType == PlatformFriendList.ListAll ? PlatformFriendList.ListNotKind2 : PlatformFriendList.ListAll);
            MaskWindow.Unlock();
        }
    }
}
