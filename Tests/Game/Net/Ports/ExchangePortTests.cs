using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class ExchangePortTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(ExchangeSampleManager.TableName, "5|X|2|3|1|0|1|0|0|0|1*0*1\n6|Y|2|3|1|0|1|0|0|0|1*0*1");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static ErlKVMessage Value(ErlTerm v) { return PortSession.Reply(ProtocolLiterals.CommonReplyKey, v); }

    private static int Used(int sid) { return ExchangeManager.GetInstance().FindExchange(sid).count; }

    [Test]
    public void ListSetsEveryOfferOnlyWhenTheWholeReplyReads()
    {
        ExchangeListPort port = new ExchangeListPort();
        int calls = 0;
        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
        port.ReadReply(Value(A(A(N(5), N(3)), A(N(6), N(0)))));
        Assert.AreEqual(new[] { 3, 0, 1 }, new[] { Used(5), Used(6), calls });
        Assert.Throws<ReplyFormatException>(delegate { port.ReadReply(Value(A(A(N(5), N(9)), A(N(6))))); });
        Assert.AreEqual(3, Used(5), "a bad pair leaves every offer as it was");
        Assert.IsFalse(ExchangeListPort.ReadList(Value(S("closed"))));
        Assert.AreEqual(new[] { 3, 1 }, new[] { Used(5), calls });
    }

    [Test]
    public void StatusValuesAndARefusedPurchase()
    {
        PlayerStatusPort status = new PlayerStatusPort();
        status.ReadReply(Value(A(N(7), S("x"), N(0))));
        Player p = PlayerManager.GetInstance().player;
        Assert.AreEqual(new object[] { 7, true }, new object[] { p.statusValue, p.statusCleared });
        status.ReadReply(Value(S("none")));
        Assert.AreEqual(7, p.statusValue);

        StoreExchangePort store = new StoreExchangePort();
        int calls = 0;
        PortSession.SetField(store, "pendingId", 5);
        PortSession.SetField(store, "pendingCount", 2);
        PortSession.SetField(store, "callback", (Action)delegate { calls++; });
        store.ReadReply(Value(S("sold out")));
        store.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
        Assert.AreEqual(new[] { 0, 2 }, new[] { calls, Used(5) }, "a refusal drops the callback and counts nothing");
        CollectionAssert.AreEqual(new[] { "sold out" }, PortSession.Windows());
    }

    [Test]
    public void PurchasesOverTheServer()
    {
        string steps =
            "{request, 'ExchangeCommand', [5, 2]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'ExchangeExtraCommand', [6, 4, 1]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'ExchangeCommand', [6, 3]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            StoreExchangePort port = PortRegistry.get_Instance().GetPort<StoreExchangePort>();
            int done = 0;
            port.Access(5, 2, delegate { done++; });
            Assert.IsTrue(net.PumpUntil(delegate { return done == 1; }), "exchange reply");
            port.AccessWithExtra(6, 4, 1, delegate { done++; });
            Assert.IsTrue(net.PumpUntil(delegate { return done == 2; }), "exchange with extra reply");
            List<int> pair = new List<int>();
            port.AccessPair(6, 3, delegate(int id, int n) { pair.Add(id); pair.Add(n); });
            Assert.IsTrue(net.PumpUntil(delegate { return pair.Count == 2; }), "paired exchange reply");
            Assert.AreEqual(new[] { 2, 1, 6, 3 }, new[] { Used(5), Used(6), pair[0], pair[1] }, "the paired caller applies its own exchange");
        });
    }

    [Test]
    public void PushedLineFloatsOverTheScreen()
    {
        new PopupMessagePushPort().ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, S("elsewhere")));
        CollectionAssert.IsEmpty(TestWorld.Lines(), "a push without its value does nothing");
        PortSession.Run("{push, 'PopupMessagePush', [{'PopupMessagePush', \"server restarts soon\"}]}.\n", delegate(NetHarness net)
        {
            Assert.IsTrue(net.PumpUntil(delegate { return TestWorld.Lines().Contains("server restarts soon"); }), "pushed line");
            Assert.IsNotNull(TestWorld.Popup<MessageLineWindow>());
        });
    }

    [Test]
    public void DivineAwardAnswersClosesOrRefuses()
    {
        string steps =
            "{request, 'DivineAwardCommand', [0]}.\n" +
            "{reply, [{'CommonReplyKey', {{1, 20, 3}, 40}}]}.\n" +
            "{request, 'DivineAwardCommand', [2]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'DivineAwardClosedStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            DivineAwardPort port = PortRegistry.get_Instance().GetPort<DivineAwardPort>();
            List<int> got = new List<int>();
            Action<int, int> cb = delegate(int a, int b) { got.Add(a); got.Add(b); };
            port.Access(cb);
            Assert.IsTrue(net.PumpUntil(delegate { return got.Count == 2; }), "divine award reply");
            DivineDrawWindow w = TestWorld.Open<DivineDrawWindow>();
            port.AccessValue(2, cb);
            Assert.IsTrue(net.PumpUntil(delegate { return w.closeRequested; }), "closing reply");
            CollectionAssert.AreEqual(new[] { 20, 40 }, got);
        });
        DivineAwardPort refused = new DivineAwardPort();
        int calls = 0;
        PortSession.SetField(refused, "callback", (Action<int, int>)delegate { calls++; });
        refused.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, S("not yet")));
        refused.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(A(N(1), N(2), N(3)), N(4))));
        Assert.AreEqual(0, calls, "a refusal drops the callback");
        CollectionAssert.Contains(PortSession.Windows(), "not yet");
    }

    [Test]
    public void BulletinsAndThePlatformReportOverTheServer()
    {
        string steps =
            "{request, 'BulletinListCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {\"first\", \"second\"}}]}.\n" +
            "{request, 'BulletinOneCommand', [4]}.\n" +
            "{reply, [{'CommonReplyKey', \"only\"}]}.\n" +
            "{expect_exact, 'PlatformReportCommand', [{'ChannelAccountNameKey', \"ann\"}]}.\n";
        AndroidSDKManager.channelAccount = new ChannelAccount { userData = new ChannelUserData { accountId = "", accountName = "ann" } };
        try
        {
            PortSession.Run(steps, delegate(NetHarness net)
            {
                BulletinManager board = BulletinManager.GetInstance();
                board.bulletins = new List<string> { "old" };
                int calls = 0;
                PortRegistry.get_Instance().GetPort<BulletinListPort>().Access(delegate { calls++; });
                Assert.IsTrue(net.PumpUntil(delegate { return calls == 1; }), "bulletin list reply");
                CollectionAssert.AreEqual(new[] { "old", "first", "second" }, board.bulletins);
                PortRegistry.get_Instance().GetPort<BulletinPort>().AccessOne(4, delegate { calls++; });
                Assert.IsTrue(net.PumpUntil(delegate { return calls == 2; }), "bulletin reply");
                CollectionAssert.AreEqual(new[] { "only" }, board.bulletins, "one bulletin replaces the board");
                PortRegistry.get_Instance().GetPort<PlatformFriendPort>().AccessReport();
            });
        }
        finally { AndroidSDKManager.channelAccount = null; }
    }
}
