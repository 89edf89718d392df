using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class StarSoulAndTaskPortTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        Write(null, null, null, new[] { StarSoulRow(801, 1, "0") });
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static ErlArray Soul(string uid) { return A(S(uid), N(801), S("0"), N(0)); }

    private class Owner : ITaskListOwner
    {
        public bool alive = true;
        public int refreshed;
        public bool Exists() { return alive; }
        public void RefreshTaskLists() { refreshed++; }
        public void RefreshTasks() { }
    }

    [Test]
    public void ObtainedStarSoulsGoToTheHoldingArea()
    {
        string steps =
            "{expect_exact, 'StarSoulObtainCommand1', [{'KindKey', 3}]}.\n" +
            "{reply, [{'CommonReplyKey', {1, 0, {{\"s1\", 801, \"0\", 0}, {\"s2\", 801, \"0\", 0}}}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            List<StarSoul> got = null;
            int second = -1, first = -1;
            PortRegistry.get_Instance().GetPort<StarSoulHuntPort>().Access(3, delegate(List<StarSoul> l, int b, int a) { got = l; second = b; first = a; });
            Assert.IsTrue(net.PumpUntil(delegate { return got != null; }), "obtain reply");
            StarSoulManager m = StarSoulManager.GetInstance();
            Assert.AreEqual(new[] { 2, 0, 0, 0, 0 }, new[] { got.Count, second, first, m.GetHuntLevelIndex(), m.secondValue }, "status 1 with value 0 changes neither value");
            StorageManager s = StorageManager.GetInstance();
            Assert.AreEqual(new object[] { 2, 1, false }, new object[] { s.starSouls2.Count, s.generalChangeCount, s.starSouls2.Get("s2").isUnique });
        });
    }

    [Test]
    public void ObtainStatusesAndErrors()
    {
        StarSoulHuntPort port = PortRegistry.get_Instance().GetPort<StarSoulHuntPort>();
        int calls = 0;
        StarSoulManager.GetInstance().SetState(new StarSoulState());
        PortSession.SetField(port, "callback", (Action<List<StarSoul>, int, int>)delegate { calls++; });
        port.ReadReply(PortSession.Status("no souls"));
        Assert.AreEqual(0, calls, "an error keeps the callback pending");
        Assert.AreEqual("no souls", ((MessageWindow)TestWorld.Windows[0]).text);
        port.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(N(0), N(7), A())));
        port.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(N(2), N(9), A())));
        Assert.AreEqual(new[] { 1, 7, 0 }, new[] { calls, StarSoulManager.GetInstance().GetState().huntLevel, StorageManager.GetInstance().generalChangeCount });
    }

    [Test]
    public void CollectingReleasesAndKeepsByPosition()
    {
        StorageManager s = StorageManager.GetInstance();
        foreach (string uid in new[] { "a", "b", "c" }) s.starSouls2.Hold(new StarSoul(uid, 801, 0, 0));
        StarSoulCollectPort port = PortRegistry.get_Instance().GetPort<StarSoulCollectPort>();
        List<object[]> got = new List<object[]>();
        Action<int, StarSoul[], StarSoul[]> record = delegate(int n, StarSoul[] released, StarSoul[] kept) { got.Add(new object[] { n, released, kept }); };
        PortSession.SetField(port, "callback", record);
        port.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(S("40"), A(S("a"), S("zz")), A(S("c")))));
        StarSoul[] r = (StarSoul[])got[0][1];
        Assert.AreEqual(new object[] { "a", null }, new object[] { r[0].uid, r[1] }, "an unknown uid leaves its place empty");
        Assert.AreEqual("c", ((StarSoul[])got[0][2])[0].uid);
        Assert.AreEqual(new object[] { 40L, 1, 1, 2, "b" }, new object[] { StarSoulManager.GetInstance().total, s.starSouls.Count, s.starSoulChangeCount, s.generalChangeCount, s.starSouls2.items[0].uid });
        PortSession.SetField(port, "callback", record);
        port.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(N(0), A(), A())));
        Assert.IsNull(got[1][1], "an empty list gives null, not an empty array");
        Assert.IsNull(got[1][2]);
    }

    [Test]
    public void StorageQueryReplacesOneKind()
    {
        StorageManager s = StorageManager.GetInstance();
        s.starSouls.Hold(new StarSoul("old", 801, 0, 0));
        int calls = 0;
        StorageQueryPort port = PortRegistry.get_Instance().GetPort<StorageQueryPort>();
        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
        port.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(new ErlAtom(ProtocolLiterals.AwardStarSoulName), A(Soul("n1"), Soul("n2")))));
        Assert.AreEqual(new[] { "n1", "n2" }, s.starSouls.items.ConvertAll(x => x.uid).ToArray());
        Assert.Throws<ReplyFormatException>(delegate
        {
            port.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(new ErlAtom(ProtocolLiterals.AwardStarSoulName), A(Soul("n3"), N(5)))));
        });
        Assert.AreEqual(2, s.starSouls.Count, "a bad item replaces nothing");
        port.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(new ErlAtom(ProtocolLiterals.AwardStarSoulName), A())));
        Assert.AreEqual(new[] { 0, 2 }, new[] { s.starSouls.Count, calls }, "the callback stays");
    }

    // A storage sent as the inventories come, {places, items}, is built anew
    // with its places, so a hunt knows the holding area's room; a reply of
    // items alone keeps the places it had.
    [Test]
    public void StorageQueryOfAWholeInventoryTakesItsPlaces()
    {
        StorageManager s = StorageManager.GetInstance();
        StorageQueryPort port = PortRegistry.get_Instance().GetPort<StorageQueryPort>();
        ErlAtom held = new ErlAtom(ProtocolLiterals.StarSoul2Kind);
        port.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(held, A(N(20), A(Soul("h1"))))));
        Assert.AreEqual(new[] { "h1" }, s.starSouls2.items.ConvertAll(x => x.uid).ToArray());
        Assert.AreEqual(20, s.GetSecondStarSoulCapacity());
        Assert.IsFalse(s.SecondStarSoulStorageLacksRoom(19));
        Assert.IsTrue(s.SecondStarSoulStorageLacksRoom(20));
        port.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(held, A())));
        Assert.AreEqual(new[] { 0, 20 }, new[] { s.starSouls2.Count, s.GetSecondStarSoulCapacity() });
        Assert.Throws<ReplyFormatException>(delegate
        {
            port.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(held, A(N(20), A(Soul("h2"), N(5))))));
        });
        Assert.AreEqual(0, s.starSouls2.Count, "a bad record replaces nothing");
    }

    [Test]
    public void TaskListAndClaims()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(TaskSampleManager.TableName, string.Join("\n", new[]
        {
            Rows.Make(1, Rows.TaskFields, F(1, "T1", 2, 1, 3, 1, 4, "other,3", 5, "a#b", 6, "1,0,5", 7, 1, 8, 0)),
            Rows.Make(2, Rows.TaskFields, F(1, "T2", 2, 1, 3, 1, 4, "other,3,5", 5, "a#b", 6, "1,0,5", 7, 2, 8, 0)),
        }));
        TaskListPort list = PortRegistry.get_Instance().GetPort<TaskListPort>();
        list.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(A(N(1), N(1), A(), N(0)), A(N(2), N(1), A(), N(0)))));
        list.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(A(N(1), N(1), A(), N(1)))));
        Assert.AreEqual(1, TaskManager.GetInstance().tasks.Count, "a finished task leaves the list");

        TaskClaimPort claim = PortRegistry.get_Instance().GetPort<TaskClaimPort>();
        List<string> order = new List<string>();
        Owner one = new Owner(), two = new Owner();
        PortSession.SetField(claim, "firstOwner", one);
        PortSession.SetField(claim, "callback", (Action)delegate { order.Add("first"); });
        PortSession.SetField(claim, "secondOwner", two);
        PortSession.SetField(claim, "secondCallback", (Action)delegate { order.Add("second"); });
        claim.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, S(ProtocolLiterals.SuccessStatus), ProtocolLiterals.IdKey, N(2)));
        CollectionAssert.AreEqual(new[] { "second", "first" }, order);
        Assert.AreEqual(2, TaskManager.GetInstance().FindTask(2).step, "the claimed step moves the task on");

        PortSession.SetField(claim, "callback", (Action)delegate { order.Add("first"); });
        PortSession.SetField(claim, "secondCallback", (Action)delegate { order.Add("second"); });
        two.alive = false;
        claim.ReadReply(PortSession.Status(ProtocolLiterals.TaskRefusedStatus));
        claim.ReadReply(PortSession.Status("other"));
        Assert.AreEqual(new[] { 2, 4 }, new[] { one.refreshed, order.Count + 2 }, "a gone owner's callback is not called");
    }
}
