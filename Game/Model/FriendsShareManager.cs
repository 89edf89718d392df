// The records friends shared with the player, in two lists, newest first,
// and the share list with its claimed marks and the count claimed so far.
using System.Collections.Generic;

public class FriendShare
{
    public ErlTerm record;
    public bool claimed;
}

public class FriendsShareManager
{
    public readonly List<ErlTerm> list1 = new List<ErlTerm>();
    public readonly List<ErlTerm> list2 = new List<ErlTerm>();

    public static FriendsShareManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("FriendsShareManager") as FriendsShareManager;
    }

    // The records keep their order in front of the list.
    public void InsertRecords(int listNumber, ErlTerm[] records)
    {
        (listNumber == 1 ? list1 : list2).InsertRange(0, records);
    }

    public List<FriendShare> shareList = new List<FriendShare>();
    public int claimedCount;

    public void SetShareList(ErlTerm[] records)
    {
        shareList = new List<FriendShare>();
        foreach (ErlTerm r in records) shareList.Add(new FriendShare { record = r });
    }

    public void MarkAllClaimed()
    {
        foreach (FriendShare s in shareList) s.claimed = true;
    }

    public void AddCount(int n) { claimedCount += n; }

    // The first n records, or all of them when there are fewer.
    public void MarkFirstClaimed(int n)
    {
        for (int i = 0; i < n && i < shareList.Count; i++) shareList[i].claimed = true;
    }
}
