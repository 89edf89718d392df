// The records friends shared with the player, in two lists, newest first.
using System.Collections.Generic;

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
}
