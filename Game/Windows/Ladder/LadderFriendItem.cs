// A friend's row of the ladder's friends: the name, with its
// fight and details buttons.
using System;
using NuvraEngine;

public class LadderFriendItem : BehaviourBase
{
    public UITextLabel nameLabel;
    [NonSerialized] public FriendInfo friend;

    public void Set(FriendInfo info)
    {
        friend = info;
        if (nameLabel != null) nameLabel.text = info == null ? "" : info.name;
    }

    // The row's buttons answer to the window that lists it.
    public void SetOwner(WindowBase window)
    {
        foreach (ButtonBase b in GetComponentsInChildren<ButtonBase>(true)) b.SetOwnerWindow(window);
    }
}

// The ladder window's friends, best level first, without the rival the
// ladder has chosen: the rows come from the ladder window's row template.
public class LadderFriendListView : ScrollItemContainer
{
    [NonSerialized] public System.Collections.Generic.List<FriendInfo> records = new System.Collections.Generic.List<FriendInfo>();

    // The friends shown for a rival id (none: every friend).
    public static System.Collections.Generic.List<FriendInfo> WithoutRival(FriendInfo[] friends, string rivalId)
    {
        System.Collections.Generic.List<FriendInfo> shown = new System.Collections.Generic.List<FriendInfo>();
        if (friends == null || friends.Length == 0) return shown;
        foreach (FriendInfo f in friends) if (f != null && f.uid != rivalId) shown.Add(f);
        return shown;
    }

    public void Load()
    {
        LadderOpponent rival = LadderManager.GetInstance().selectedSeat;
        records = WithoutRival(FriendsManager.GetInstance().SortFriends(), rival == null ? null : rival.idText);
        Reload(records.Count);
    }

    public override void CreateItem(int i)
    {
        LadderFriendsWindow owner = ownerWindow as LadderFriendsWindow;
        if ((items == null || i >= items.Count || items[i] == null) && (owner == null || owner.template == null))
        {
            Log.Info("ladder friends: " + (ownerWindow == null ? "no window" : ownerWindow.GetType().Name) + " holds no row template");
            return;
        }
        if (MakeItem(i, owner.template))
        {
            items[i].SetActive(true);
            LadderFriendItem row = items[i].GetComponent<LadderFriendItem>();
            if (row != null) row.SetOwner(owner);
        }
        if (items != null && i < items.Count) FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int dataIndex)
    {
        LadderFriendItem row = item == null ? null : item.GetComponent<LadderFriendItem>();
        if (row != null && dataIndex >= 0 && dataIndex < records.Count) row.Set(records[dataIndex]);
    }
}
