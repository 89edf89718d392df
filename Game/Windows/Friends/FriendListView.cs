// The friends window's scrolling lists, one list object whose mode picks the
// records and the row: the players offered (0 and 5), the requests (1) and
// the friends (2), each sorted by level, best first. Mode 3 is the guild
// invitation's list of friends, its rows from that window's prefab; mode 4
// is the ladder's, its rows from the ladder friends window's template.
using System;
using NuvraEngine;

public class FriendListView : ScrollItemContainer
{
    public const int OfferedMode = 0;
    public const int RequestsMode = 1;
    public const int FriendsMode = 2;
    public const int GuildInviteMode = 3;
    public const int LadderMode = 4;
    public const int FoundMode = 5;
    public const string NoRowPrefabLine = "friend list: mode {0} has no row prefab under {1}";

    [NonSerialized] public FriendInfo[] records;
    public int mode;

    // The array a mode shows; a mode outside 0 to 5 has none of its own.
    public static bool RecordsOf(int mode, out FriendInfo[] array)
    {
        FriendsManager m = FriendsManager.GetInstance();
        array = null;
        switch (mode)
        {
            case OfferedMode:
            case LadderMode:
            case FoundMode:
                array = m.SortFirstExtraList();
                return true;
            case RequestsMode:
                array = m.SortSecondExtraList();
                return true;
            case FriendsMode:
            case GuildInviteMode:
                array = m.SortFriends();
                return true;
        }
        return false;
    }

    // A mode outside 0 to 5 keeps the records shown before; a mode whose
    // array the manager lacks clears the list.
    public void SetMode(int mode)
    {
        this.mode = mode;
        FriendInfo[] array;
        if (RecordsOf(mode, out array)) records = array;
        Reload(records == null ? 0 : records.Length);
    }

    // With resort the friends are shown, sorted again, whatever the mode;
    // without records nothing is reloaded and the rows stay as they were.
    public void SetModeResort(int mode, bool resort)
    {
        if (resort)
        {
            records = FriendsManager.GetInstance().SortFriends();
            this.mode = FriendsMode;
        }
        else
        {
            this.mode = mode;
            FriendInfo[] array;
            if (RecordsOf(mode, out array)) records = array;
        }
        if (records != null) Reload(records.Length);
    }

    public FriendInfo RecordAt(int index)
    {
        return records == null || index < 0 || index >= records.Length ? null : records[index];
    }

    public override void CreateItem(int i)
    {
        if (items[i] == null)
        {
            GameObject prefab = RowPrefab();
            if (prefab == null)
            {
                Log.Info(string.Format(NoRowPrefabLine, mode, ownerWindow == null ? "no window" : ownerWindow.GetType().Name));
                return;
            }
            if (!MakeItem(i, prefab)) return;
            if (mode == LadderMode) items[i].SetActive(true);
            FriendEntryItem row = items[i].GetComponent<FriendEntryItem>();
            if (row != null && mode != GuildInviteMode && mode != LadderMode) row.SetOwnerWindow(ownerWindow as WindowBase);
        }
        FillItem(items[i], i);
    }

    // The rows of the friends window's modes and the guild invitation's.
    private GameObject RowPrefab()
    {
        if (mode == GuildInviteMode)
        {
            GuildInviteMinWindow invite = ownerWindow as GuildInviteMinWindow;
            return invite == null ? null : invite.friendRowPrefab;
        }
        if (mode == LadderMode)
        {
            LadderFriendsWindow ladder = ownerWindow as LadderFriendsWindow;
            return ladder == null ? null : ladder.template;
        }
        FriendsWindow owner = ownerWindow as FriendsWindow;
        return owner == null ? null : owner.friendItemPrefab;
    }

    public override void FillItem(GameObject item, int dataIndex)
    {
        FriendInfo record = RecordAt(dataIndex);
        if (item == null || record == null) return;
        if (mode == GuildInviteMode)
        {
            GuildInviteEntryItem entry = item.GetComponent<GuildInviteEntryItem>();
            if (entry != null) entry.Set(record);
            return;
        }
        if (mode == LadderMode)
        {
            LadderFriendItem ladderRow = item.GetComponent<LadderFriendItem>();
            if (ladderRow != null) ladderRow.Set(record);
            return;
        }
        FriendEntryItem row = item.GetComponent<FriendEntryItem>();
        if (row != null) row.Set(mode, record);
    }
}
