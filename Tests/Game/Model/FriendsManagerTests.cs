using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class FriendsManagerTests
{
    private FriendsManager m;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(LevelExpSampleManager.TableName, "1|0,100,300,600\n3|0,10,20");
        TextTableManager t = TextTableManager.GetInstance();
        t.SetText(FriendsManager.RequestTextKey, "request from %1");
        t.SetText(FriendsManager.BecameFriendsTextKey, "%1 is a friend");
        t.SetText(FriendsManager.RemovedTextKey, "%1 left");
        t.SetText(FriendInfo.PlaceholderTextKey, "no motto");
        m = FriendsManager.GetInstance();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static ErlArray Rec(string uid, int exp) { return A(S(uid), S("3"), S("N" + uid), N(exp), N(15), S(FriendInfo.PlaceholderText), N(6)); }

    private static string[] Uids(FriendInfo[] a) { return a == null ? null : Array.ConvertAll(a, f => f.uid); }

    [Test]
    public void InfoReplyFillsTheListsAndSummaryStartsAfresh()
    {
        m.ApplyInfo(A(N(20), A(Rec("a", 0), Rec("b", 350)), N(2), N(3), N(4), N(5), N(6)));
        FriendsData d = m.GetData();
        Assert.AreEqual(new[] { 20, 2, 3, 5, 6, 1 }, new[] { d.friendLimit, d.info2, d.info3, d.info5, d.info6, d.loaded });
        FriendInfo b = m.FindFriend("b");
        Assert.AreEqual(new object[] { "Nb", 3, 2, "no motto", 6 }, new object[] { b.name, b.GetLevel(), b.GetSecondLevel(), b.extraText, b.value6 });
        Assert.IsTrue(m.IsFriend("a"));
        m.ApplyInfo(A(N(20), A(), N(0), N(0), N(0), N(0), N(0)));
        Assert.IsNull(m.GetData().friends, "an empty list is no list");
        m.ApplySummary(4, 9);
        Assert.AreEqual(new object[] { 4, 9, 0, false }, new object[] { m.GetFriendCount(), m.GetSummaryValue(), m.GetFriendLimit(), m.IsLoaded() });
        Assert.IsFalse(m.IsFriend("a"));
        Assert.Throws<FormatException>(delegate { m.SetOthers(A(A(S("x"), S("1")))); });
    }

    [Test]
    public void FullListShowsTheMessageOnlyWhenFull()
    {
        m.ApplySummary(9, 0);
        m.GetData().friendLimit = 10;
        Assert.IsFalse(m.IsFriendListFull());
        Assert.AreEqual(0, TestWorld.Windows.Count);
        m.GetData().AddFriendLimit(-1);
        Assert.IsTrue(m.IsFriendListFull());
        Assert.IsInstanceOf<MessageWindow>(TestWorld.Windows[0]);
    }

    [Test]
    public void RequestsStayAtThirtyDroppingTheOldest()
    {
        List<ErlTerm> thirty = new List<ErlTerm>();
        for (int i = 0; i < 30; i++) thirty.Add(Rec("r" + i, 0));
        m.SetRequests(new ErlArray(thirty.ToArray()));
        m.AddRequests(A(Rec("n1", 0), Rec("n2", 0)));
        string[] uids = Uids(m.GetData().requests);
        Assert.AreEqual(30, uids.Length);
        Assert.AreEqual(new[] { "r2", "n1", "n2" }, new[] { uids[0], uids[28], uids[29] });
        Assert.AreEqual(new[] { "request from Nn1", "request from Nn2" }, TestWorld.Lines().ToArray());
    }

    [Test]
    public void NotificationsAddAndRemoveWithALinePerRecord()
    {
        m.SetRequests(A(Rec("a", 0), Rec("b", 0)));
        m.AddFriends(A(Rec("a", 0)));
        Assert.AreEqual(new[] { "b" }, Uids(m.GetData().requests), "a new friend's request goes");
        m.AddFriend(new FriendInfo("c", "1", "Nc", 0, 0, "", 0));
        m.RemoveFriends(A(Rec("a", 0), Rec("zz", 0)));
        Assert.AreEqual(new[] { "c" }, Uids(m.GetData().friends));
        Assert.AreEqual(new[] { "Na is a friend", "Na left" }, TestWorld.Lines().ToArray());
        m.AddFriend(new FriendInfo("c", "1", "Nc", 0, 0, "", 0));
        m.RemoveFriend("c");
        Assert.AreEqual(new[] { "c" }, Uids(m.GetData().friends), "of two neighbours with one uid only the first goes");
    }

    [Test]
    public void SortsByDescendingLevelInPlace()
    {
        m.SetOthers(A(Rec("low", 0), Rec("high", 700), Rec("mid", 150)));
        FriendInfo[] others = m.others;
        Assert.AreSame(others, m.GetSortedOthers());
        Assert.AreEqual(new[] { "high", "mid", "low" }, Uids(others));
        m.SetOthers(A(Rec("x", 10), Rec("y", 20)));
        Assert.AreEqual(new[] { "x", "y" }, Uids(m.GetSortedOthers()), "equal levels stay");
        Assert.IsNull(m.GetSortedFriends());
        m.ApplyAvatars(new Dictionary<string, object> { { "y", "pic" } });
        Assert.AreEqual("pic", m.others[1].avatar);
    }
}
