// Holds the friend list, the received requests and the players offered for
// browsing, answers the friend windows and turns the server's friend
// notifications into list updates and message lines.
using System.Collections.Generic;

public class FriendsManager
{
    public const int RequestCap = 30;
    public const string ListFullTextKey = "friend_list_full";
    public const string BecameFriendsTextKey = "friend_added";
    public const string RemovedTextKey = "friend_removed";
    public const string RequestTextKey = "friend_request";

    public FriendInfo[] others;
    public FriendsData data;

    public static FriendsManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("FriendsManager") as FriendsManager;
    }

    private FriendsData Data()
    {
        if (data == null) data = new FriendsData();
        return data;
    }

    public bool IsFriendListFull()
    {
        FriendsData d = Data();
        if (d.friendCount < d.friendLimit) return false;
        WindowManager.get_Instance().ShowMessage(TextTableManager.GetInstance().GetText(ListFullTextKey), null);
        return true;
    }

    public int GetFriendLimit() { return Data().friendLimit; }
    public void SetFriendLimit(int limit) { Data().friendLimit = limit; }
    public int GetFriendCount() { return Data().friendCount; }
    public int GetSummaryValue() { return Data().summaryValue; }
    public FriendsData GetData() { return data; }
    public bool IsLoaded() { return data != null && data.loaded == 1; }

    public void ApplySummary(int friendCount, int summaryValue)
    {
        data = new FriendsData(friendCount, summaryValue);
    }

    public void ApplyInfo(ErlArray reply)
    {
        ErlTerm[] v = reply.value;
        if (v.Length < 7) throw new System.FormatException("friend info has " + v.Length + " elements, needs 7");
        // Every number is read before anything is kept: a bad one refuses
        // the overview and leaves the friends as they were.
        int limit = ReplyTerms.Count(v[0], "friend limit");
        FriendInfo[] friends = FriendInfo.ParseList(v[1] as ErlArray);
        SetInfo(limit, friends, Int(v[2]), Int(v[3]), Int(v[5]), Int(v[6]));
    }

    private static int Int(ErlTerm t) { return ReplyTerms.Int(t, "friend overview value"); }

    public void SetInfo(int friendLimit, FriendInfo[] friends, int info2, int info3, int info5, int info6)
    {
        FriendsData d = Data();
        d.friendLimit = friendLimit;
        d.friends = friends;
        d.info2 = info2;
        d.info3 = info3;
        d.info5 = info5;
        d.info6 = info6;
        d.loaded = 1;
    }

    public void SetOthers(ErlArray list)
    {
        others = null;
        others = FriendInfo.ParseList(list);
    }

    public void ClearOthers() { others = null; }
    public void SetRequests(ErlArray list) { Data().requests = FriendInfo.ParseList(list); }
    public void ClearRequests() { Data().requests = null; }
    public void SetRequestArray(FriendInfo[] array) { Data().requests = array; }

    public FriendInfo[] GetSortedFriends() { return Sort(data == null ? null : data.friends); }
    public FriendInfo[] GetSortedRequests() { return Sort(data == null ? null : data.requests); }
    public FriendInfo[] GetSortedOthers() { return Sort(others); }

    // The friend lists' three sorted arrays by the lists' names: the
    // friends, then the two further arrays the server fills, the players
    // offered for browsing (recommendations, search results) first and the
    // received requests second.
    public FriendInfo[] SortFriends() { return GetSortedFriends(); }
    public FriendInfo[] SortFirstExtraList() { return GetSortedOthers(); }
    public FriendInfo[] SortSecondExtraList() { return GetSortedRequests(); }

    // Descending level by exchange passes in place, as the windows have
    // always shown them; records of equal level may change order.
    private static FriendInfo[] Sort(FriendInfo[] a)
    {
        if (a == null) return null;
        for (int i = 0; i < a.Length; i++)
            for (int j = i + 1; j < a.Length; j++)
                if (a[i].GetLevel() < a[j].GetLevel())
                {
                    FriendInfo t = a[i];
                    a[i] = a[j];
                    a[j] = t;
                }
        return a;
    }

    public FriendInfo FindFriend(string uid)
    {
        if (data == null || data.friends == null) return null;
        foreach (FriendInfo f in data.friends)
            if (f.uid == uid) return f;
        return null;
    }

    public bool IsFriend(string uid) { return FindFriend(uid) != null; }

    // A request to or from the player that is still marked waiting.
    public bool IsRequestPending(string uid)
    {
        if (data == null || data.requests == null) return false;
        foreach (FriendInfo r in data.requests) if (r != null && r.uid == uid && r.mark != 0) return true;
        return false;
    }

    public void AddFriend(FriendInfo f)
    {
        List<FriendInfo> list = Copy(Data().friends);
        list.Add(f);
        data.friends = list.ToArray();
    }

    public void AddFriends(ErlArray list)
    {
        FriendInfo[] added = FriendInfo.ParseList(list);
        if (added == null) return;
        List<FriendInfo> friends = Copy(Data().friends);
        foreach (FriendInfo f in added)
        {
            friends.Add(f);
            RemoveRequest(f.uid);
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetTextWithOneArg(BecameFriendsTextKey, f.name));
        }
        data.friends = friends.ToArray();
    }

    public void RemoveFriend(string uid)
    {
        if (data == null || data.friends == null) return;
        data.friends = Without(data.friends, uid, null);
    }

    public void RemoveFriends(ErlArray list)
    {
        if (data == null || data.friends == null) return;
        FriendInfo[] gone = FriendInfo.ParseList(list);
        if (gone == null) return;
        foreach (FriendInfo g in gone) data.friends = Without(data.friends, g.uid, RemovedTextKey);
    }

    public void RemoveRequest(string uid)
    {
        if (data == null || data.requests == null) return;
        data.requests = Without(data.requests, uid, null);
    }

    // Walks by index without stepping back after a removal, so of two
    // neighbours with the uid only the first goes (uids are unique in a
    // list).
    private static FriendInfo[] Without(FriendInfo[] a, string uid, string messageKey)
    {
        List<FriendInfo> list = new List<FriendInfo>(a);
        for (int i = 0; i < list.Count; i++)
        {
            if (list[i].uid != uid) continue;
            if (messageKey != null) WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetTextWithOneArg(messageKey, list[i].name));
            list.RemoveAt(i);
        }
        return list.ToArray();
    }

    public void AddRequests(ErlArray list)
    {
        FriendInfo[] added = FriendInfo.ParseList(list);
        if (added == null) return;
        List<FriendInfo> requests = Copy(Data().requests);
        foreach (FriendInfo f in added)
        {
            if (requests.Count >= RequestCap) requests.RemoveAt(0);
            requests.Add(f);
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetTextWithOneArg(RequestTextKey, f.name));
        }
        data.requests = requests.ToArray();
    }

    public void ApplyAvatars(Dictionary<string, object> avatars)
    {
        if (avatars == null || avatars.Count == 0) return;
        ApplyAvatarsTo(avatars, GetSortedFriends());
        ApplyAvatarsTo(avatars, GetSortedRequests());
        ApplyAvatarsTo(avatars, GetSortedOthers());
    }

    public void ApplyAvatarsTo(Dictionary<string, object> avatars, FriendInfo[] a)
    {
        if (avatars == null || a == null) return;
        foreach (FriendInfo f in a)
        {
            object v;
            if (avatars.TryGetValue(f.uid, out v)) f.avatar = v;
        }
    }

    private static List<FriendInfo> Copy(FriendInfo[] a)
    {
        return a == null ? new List<FriendInfo>() : new List<FriendInfo>(a);
    }
}
