using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class FriendPortTests
{
    private FriendPort port;
    private int calls;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        TextTableManager texts = TextTableManager.GetInstance();
        foreach (string id in new[] { ProtocolLiterals.FriendAcceptedTextId, ProtocolLiterals.FriendLine9TextId, ProtocolLiterals.FriendLine12TextId,
            ProtocolLiterals.FriendAskedTextId, ProtocolLiterals.FriendLine5TextId, FriendsManager.ListFullTextKey })
            texts.SetText(id, id);
        port = new FriendPort();
        calls = 0;
    }

    private static ErlKVMessage Value(ErlTerm v) { return PortSession.Reply(ProtocolLiterals.CommonReplyKey, v); }

    private static ErlArray Friend(string uid) { return A(S(uid), S("name " + uid), S("x"), N(1), N(2), S("y"), N(3)); }

    private void Mode(int mode)
    {
        PortSession.SetField(port, "mode", mode);
        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
    }

    [Test]
    public void AnswersRemoveTheRequestOfTheirOwnRequest()
    {
        FriendsManager friends = FriendsManager.GetInstance();
        FriendPort.ReadCounters(Value(A(N(4), N(3))));
        friends.SetRequests(A(Friend("r1"), Friend("r2"), Friend("r3")));
        FriendInfo r1 = friends.GetData().requests[0];
        Mode(FriendPort.AcceptMode);
        PortSession.SetField(port, "answeredRequest", r1);
        port.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
        Mode(FriendPort.RefuseMode);
        PortSession.SetField(port, "answeredId", "r2");
        port.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
        PortSession.SetField(port, "answeredId", "r3");
        port.ReadReply(PortSession.Status(ProtocolLiterals.FriendStatus5));
        Assert.AreEqual(new object[] { 1, "r3", 1, "r1", 2 },
            new object[] { friends.GetData().requests.Length, friends.GetData().requests[0].uid, friends.GetData().summaryValue, friends.GetData().friends[0].uid, calls });
        port.ReadReply(PortSession.Status(ProtocolLiterals.FriendStatus6));
        port.ReadReply(PortSession.Status("unheard of"));
        Assert.AreEqual(new object[] { 0, 3 }, new object[] { friends.GetData().requests.Length, calls });
        CollectionAssert.AreEqual(new[] { ProtocolLiterals.FriendAcceptedTextId, FriendsManager.ListFullTextKey, ProtocolLiterals.FriendLine9TextId }, TestWorld.Lines());
        StringAssert.Contains("FriendPort | unheard of", TestWorld.stdout.ToString());
    }

    [Test]
    public void ListsAndSearchStatuses()
    {
        FriendsManager friends = FriendsManager.GetInstance();
        friends.SetRequests(A(Friend("old")));
        Mode(FriendPort.RequestListMode);
        port.ReadReply(Value(S("busy")));
        Assert.AreEqual(new object[] { null, 1 }, new object[] { friends.GetData().requests, calls }, "a non-list empties the requests and still calls back");
        port.ReadReply(Value(L(Friend("n1"))));
        Assert.AreEqual("n1", friends.GetData().requests[0].uid);

        Mode(FriendPort.SearchMode);
        port.ReadReply(Value(L(Friend("s1"), Friend("s2"))));
        Assert.AreEqual(2, friends.others.Length);
        port.ReadReply(PortSession.Status(ProtocolLiterals.FriendStatus11));
        int second = 0;
        PortSession.SetField(port, "secondCallback", (Action)delegate { second++; });
        port.ReadReply(PortSession.Status(ProtocolLiterals.FriendStatus11));
        Assert.AreEqual(new[] { 1, 3 }, new[] { second, calls });
        CollectionAssert.AreEqual(new[] { ProtocolLiterals.FriendLine12TextId }, TestWorld.Lines());

        Mode(FriendPort.RequestMode);
        port.ReadReply(Value(S("not an atom")));
        Assert.AreEqual(4, calls, "a friend request calls back after every answer");
    }

    [Test]
    public void OverviewAndRequestOverTheServer()
    {
        string friend = "{\"f1\", \"p\", \"Ann\", 1, 2, \"y\", 3}";
        string steps =
            "{request, 'FriendOverviewCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {50, {" + friend + "}, 2, 3, 4, 5, 6}}]}.\n" +
            "{request, 'FriendAskCommand', [\"p9\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'FriendStatus2'}}]}.\n" +
            "{request, 'FriendSearchCommand', [1, \"Bo\"]}.\n" +
            "{reply, [{'CommonReplyKey', [" + friend + "]}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            FriendPort p = PortRegistry.get_Instance().GetPort<FriendPort>();
            int done = 0;
            p.Access(delegate { done++; });
            Assert.IsTrue(net.PumpUntil(delegate { return done == 1; }), "overview reply");
            FriendsData d = FriendsManager.GetInstance().GetData();
            Assert.AreEqual(new object[] { 50, "Ann", 6 }, new object[] { d.friendLimit, d.friends[0].name, d.info6 });
            p.AccessRequest("p9", delegate { done++; });
            Assert.IsTrue(net.PumpUntil(delegate { return done == 2; }), "request reply");
            Assert.AreEqual(TextTableManager.GetInstance().GetText(ProtocolLiterals.FriendLine5TextId), TestWorld.Lines()[0]);
            p.AccessSearch(1, "Bo", delegate { done++; }, null);
            Assert.IsTrue(net.PumpUntil(delegate { return done == 3; }), "search reply");
            Assert.AreEqual("f1", FriendsManager.GetInstance().others[0].uid);
        });
    }
}

[TestFixture]
public class GiftBoxAndAstrolabePortTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [Test]
    public void GiftBoxCallsBackAfterARefusalAndTheAstrolabeDoesNot()
    {
        GiftBoxOpenPort box = new GiftBoxOpenPort();
        AstrolabePort star = new AstrolabePort();
        List<string> got = new List<string>();
        PortSession.SetField(box, "callback", (Action)delegate { got.Add("box"); });
        box.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, new ErlString("box locked")));
        box.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
        PortSession.SetField(star, "callback", (Action)delegate { got.Add("star"); });
        star.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
        star.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, new ErlString(ProtocolLiterals.SuccessStatus)));
        star.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
        CollectionAssert.AreEqual(new[] { "box", "box", "star" }, got, "a status that is no atom drops the star's callback");
        CollectionAssert.AreEqual(new[] { "box locked" }, PortSession.Windows());
    }
}

[TestFixture]
public class FriendSharePortTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [Test]
    public void ShareListAndClaimsOverTheServer()
    {
        string steps =
            "{request, 'FriendShareListCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', [{}, {{\"a\", 1, \"b\", \"c\"}, {\"d\", 2, \"e\", \"f\"}}, 3]}]}.\n" +
            "{request, 'FriendShareClaimCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', [1, 2, 9, 4]}]}.\n" +
            "{request, 'FriendShareClaimAllCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            FriendSharePort port = PortRegistry.get_Instance().GetPort<FriendSharePort>();
            FriendsShareManager shares = FriendsShareManager.GetInstance();
            bool listed = false;
            port.Access((Action)delegate { listed = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return listed; }), "share list reply");
            Assert.AreEqual(new object[] { 2, 3 }, new object[] { shares.GetFourValueFeed().Length, shares.GetState().shareCount });
            int[] got = null;
            port.Access(delegate(int a, int b, int c, int d) { got = new[] { a, b, c, d }; });
            Assert.IsTrue(net.PumpUntil(delegate { return got != null; }), "claim reply");
            Assert.AreEqual(new[] { 1, 2, 9, 4 }, got);
            Assert.AreEqual(new object[] { 12, 1, 1 }, new object[] { shares.GetState().shareCount, shares.GetFourValueFeed()[0].read, shares.GetFourValueFeed()[1].read },
                "more claimed than listed marks every record");
            bool all = false;
            port.Access(delegate(int a, int b) { all = true; });
            net.PumpUntil(delegate { return TestWorld.stdout.ToString().Contains("FriendSharePort | " + ProtocolLiterals.SuccessStatus); });
            Assert.IsFalse(all, "a status instead of the two numbers is only logged");
        });
        Assert.IsFalse(FriendSharePort.ReadShareList(PortSession.Reply(ProtocolLiterals.CommonReplyKey, new ErlAtom("none"))));
    }
}
