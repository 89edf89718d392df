// The two scrolling lists of the platform friends' screen: the friends
// (all of them, or those whose kind is not 2) and the activity's reward
// entries. Rows come from the window's row prefabs, named by their place.
using System;
using NuvraEngine;

public class PlatformFriendList : ScrollItemContainer
{
    public const int ListAll = 1;
    public const int ListNotKind2 = 2;

    [NonSerialized] public PlatformFriend[] friends = new PlatformFriend[0];
    [NonSerialized] public int listType = ListAll;
    [NonSerialized] public PlatformFriendWindow owner;

    public void SetListType(int t)
    {
        Clear();
        listType = t;
        PlatformFriendManager m = PlatformFriendManager.GetInstance();
        friends = t == ListNotKind2 ? m.GetFriendsNotOfKind2() : (PlatformFriend[])m.friends.Clone();
        if (friends.Length > 0) Reload(friends.Length);
    }

    public override void CreateItem(int i)
    {
        if (i < 0 || i >= friends.Length || owner == null || owner.friendRowPrefab == null) return;
        MakeItem(i, owner.friendRowPrefab);
        FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int dataIndex)
    {
        if (item == null || dataIndex < 0 || dataIndex >= friends.Length) return;
        PlatformFriendRow row = item.GetComponent<PlatformFriendRow>();
        if (row != null) row.Refresh(friends[dataIndex], owner);
    }
}

public class FriendRewardList : ScrollItemContainer
{
    [NonSerialized] public FriendRewardRow[] entries = new FriendRewardRow[0];
    [NonSerialized] public PlatformFriendWindow owner;

    public void Fill()
    {
        Clear();
        entries = FriendActivityManager.GetInstance().entries;
        if (entries.Length > 0) Reload(entries.Length);
    }

    public override void CreateItem(int i)
    {
        if (i < 0 || i >= entries.Length || owner == null || owner.rewardRowPrefab == null) return;
        MakeItem(i, owner.rewardRowPrefab);
        FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int dataIndex)
    {
        if (item == null || dataIndex < 0 || dataIndex >= entries.Length) return;
        FriendRewardEntryView row = item.GetComponent<FriendRewardEntryView>();
        if (row != null) row.Show(entries[dataIndex], owner);
    }
}
