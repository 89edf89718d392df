using System;
using NUnit.Framework;

// The friend list's modes on a list made with new: which of the friend
// manager's arrays each mode shows, the resort that always ends on the
// friends, and the look of a row in each list.
[TestFixture]
public class FriendListViewTests
{
    private FriendsManager m;
    private FriendInfo[] friends, requests, offered;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        ConfigFixture.Write(LevelExpSampleManager.TableName, "1|0,100,300,600\n3|0,10,20");
        m = FriendsManager.GetInstance();
        friends = new[] { F("f1", 0), F("f2", 350) };
        requests = new[] { F("r1", 0), F("r2", 0), F("r3", 700) };
        offered = new[] { F("o1", 120) };
        m.SetInfo(20, friends, 0, 0, 0, 0);
        m.SetRequestArray(requests);
        m.others = offered;
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static FriendInfo F(string uid, long exp) { return new FriendInfo(uid, "1", "N" + uid, exp, 0, "", 0); }

    private static FriendListView Shown(FriendListView v)
    {
        v.RunPendingReload();
        return v;
    }

    private static string Uids(FriendInfo[] a) { return a == null ? "none" : string.Join(",", Array.ConvertAll(a, f => f.uid)); }

    // Each mode's records, best level first as the manager's exchange sort
    // leaves them (r3 swaps with r1, so the two of level 1 change places),
    // and the rows laid out.
    [TestCase(0, "o1", TestName = "Mode0ShowsThePlayersOffered")]
    [TestCase(1, "r3,r2,r1", TestName = "Mode1ShowsTheRequests")]
    [TestCase(2, "f2,f1", TestName = "Mode2ShowsTheFriends")]
    [TestCase(3, "f2,f1", TestName = "Mode3ShowsTheFriendsForAGuildInvitation")]
    [TestCase(4, "o1", TestName = "Mode4ShowsThePlayersOfferedForTheLadder")]
    [TestCase(5, "o1", TestName = "Mode5ShowsThePlayersOffered")]
    public void EachModeShowsItsArraySortedByLevel(int mode, string uids)
    {
        FriendListView v = new FriendListView();
        v.SetMode(mode);
        Shown(v);
        Assert.AreEqual(new object[] { mode, uids, uids.Split(',').Length }, new object[] { v.mode, Uids(v.records), v.slots.Count });
    }

    [Test]
    public void AModeOutsideTheTableKeepsTheRecordsAndStoresTheMode()
    {
        FriendListView v = new FriendListView();
        v.SetMode(1);
        v.SetMode(9);
        Shown(v);
        Assert.AreEqual(new object[] { 9, "r3,r2,r1", 3 }, new object[] { v.mode, Uids(v.records), v.slots.Count });
        Assert.AreEqual(FriendEntryItem.AddLook, FriendEntryItem.LookOf(9), "its rows take the first mode's look");
    }

    [TestCase(0)]
    [TestCase(1)]
    [TestCase(7)]
    public void AResortAlwaysEndsOnTheFriendsSortedAgain(int mode)
    {
        FriendListView v = new FriendListView();
        v.SetMode(1);
        m.AddFriend(F("f3", 700));
        v.SetModeResort(mode, true);
        Shown(v);
        Assert.AreEqual(new object[] { 2, "f3,f2,f1", 3 }, new object[] { v.mode, Uids(v.records), v.slots.Count });
    }

    // Without the mode's array the plain setter empties the list; the
    // resort setter reloads nothing and the rows stay.
    [Test]
    public void AMissingArrayClearsTheListButNotTheResortSetter()
    {
        FriendListView plain = Shown(NewOn(1));
        FriendListView resort = Shown(NewOn(1));
        m.ClearRequests();
        plain.SetMode(1);
        Shown(plain);
        resort.SetModeResort(1, false);
        Shown(resort);
        Assert.AreEqual(new object[] { 0, 3 }, new object[] { plain.slots.Count, resort.slots.Count });
    }

    // The ladder's friends: best level first, never the rival the ladder
    // has chosen; no friends, no rows.
    [TestCase(null, "f2,f1", TestName = "LadderFriendsWithNoRivalChosenAreAllListed")]
    [TestCase("f2", "f1", TestName = "TheLadderRivalIsNeverListedAmongItsFriends")]
    [TestCase("o1", "f2,f1", TestName = "ARivalWhoIsNoFriendLeavesTheFriendsWhole")]
    public void TheLadderListsTheFriendsButItsRival(string rival, string uids)
    {
        LadderManager.GetInstance().selectedSeat = rival == null ? null : new LadderOpponent { idText = rival };
        LadderFriendListView v = new LadderFriendListView();
        v.Load();
        v.RunPendingReload();
        Assert.AreEqual(new object[] { uids, uids.Split(',').Length }, new object[] { Uids(v.records.ToArray()), v.slots.Count });
        Assert.AreEqual(0, LadderFriendListView.WithoutRival(new FriendInfo[0], rival).Count, "no friends, none listed");
    }

    // The share list's modes: the received shares (0) and the friends to
    // send to (1); another mode keeps the shares shown, and a list the
    // manager no longer holds reloads nothing, so the rows stay.
    [Test]
    public void TheShareListShowsEachModesListAndKeepsItsRowsOtherwise()
    {
        FriendShareRecord[] received = { new FriendShareRecord { text0 = "a" } };
        FriendShareRecord[] toSend = { new FriendShareRecord { text0 = "b" }, new FriendShareRecord { text0 = "c" } };
        FriendsShareManager.GetInstance().SetState(received, toSend, 0);
        FriendShareListView v = new FriendShareListView();
        v.SetMode(FriendShareListView.ReceivedMode);
        v.RunPendingReload();
        Assert.AreEqual(new object[] { received, 1 }, new object[] { v.records, v.slots.Count });
        v.SetMode(FriendShareListView.SendMode);
        v.RunPendingReload();
        Assert.AreEqual(new object[] { toSend, 2 }, new object[] { v.records, v.slots.Count });
        v.SetMode(7);
        v.RunPendingReload();
        Assert.AreEqual(new object[] { 7, toSend, 2 }, new object[] { v.mode, v.records, v.slots.Count }, "another mode keeps the shares shown");
        FriendsShareManager.GetInstance().ClearFourValueFeed();
        FriendShareListView fresh = new FriendShareListView();
        fresh.SetMode(FriendShareListView.SendMode);
        fresh.RunPendingReload();
        Assert.AreEqual(new object[] { null, 0 }, new object[] { fresh.records, fresh.slots.Count }, "no list held: nothing reloaded");
    }

    private static FriendListView NewOn(int mode)
    {
        FriendListView v = new FriendListView();
        v.SetMode(mode);
        return v;
    }
}
