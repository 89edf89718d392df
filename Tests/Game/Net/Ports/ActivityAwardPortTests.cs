using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class ActivityAwardPortTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(TimeActivityScheduleManager.TableName, "1|0|-|1|day|0|1,0,10|1,0,10");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static ErlKVMessage Value(ErlTerm v) { return PortSession.Reply(ProtocolLiterals.CommonReplyKey, v); }

    [Test]
    public void StateSwitchesBetweenAwardListAndIdMode()
    {
        TimeActivityManager m = TimeActivityManager.GetInstance();
        Assert.IsTrue(TimeActivityListPort.ReadState(Value(A(S(ProtocolLiterals.FlagText), L(A(N(5), N(30), N(2)), A(N(6), N(40), N(1)))))));
        Assert.AreEqual(new object[] { true, 2, 5, 30, true, false },
            new object[] { m.serverMode, m.serverEntries.Length, m.serverEntries[0].id, m.serverEntries[0].condition, m.serverEntries[0].claimed, m.serverEntries[1].claimed });
        Assert.IsTrue(TimeActivityListPort.ReadState(Value(A(S("0"), A(N(7), L(N(3), N(4)))))));
        Assert.AreEqual(new object[] { false, 7, 4 }, new object[] { m.serverMode, m.counter, m.claimedEntryIds[1] });
        Assert.IsFalse(TimeActivityListPort.ReadState(Value(S("closed"))));
        Assert.Throws<ReplyFormatException>(delegate { TimeActivityListPort.ReadState(Value(A(S(ProtocolLiterals.FlagText), L(A(N(5), N(30)))))); });
        Assert.IsFalse(m.serverMode, "a bad award list leaves the mode as it was");
    }

    [Test]
    public void WeekendClaimStatuses()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(ProtocolLiterals.HappySundayLimitTextId, "claimed already");
        texts.SetText(ProtocolLiterals.RefusedTextId, "refused");
        texts.SetText(ProtocolLiterals.HappySundayNotReachedTextId, "not reached");
        HappySundayClaimPort port = new HappySundayClaimPort();
        int calls = 0;
        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
        foreach (ErlKVMessage r in new[] { PortSession.Status(ProtocolLiterals.SuccessStatus), Value(S(ProtocolLiterals.SuccessStatus)),
            PortSession.Status(ProtocolLiterals.ClaimLimitStatus), PortSession.Status(ProtocolLiterals.NotReachedStatus),
            PortSession.Status(ProtocolLiterals.CardGoneStatus), PortSession.Status("odd") })
            port.ReadReply(r);
        Assert.AreEqual(1, calls, "only the success atom claims");
        // Every other answer is said: a success that is no atom, an unknown
        // status and a lost card in the general words.
        CollectionAssert.AreEqual(new[] { "refused", "claimed already", "not reached", "refused", "refused" }, TestWorld.Lines());
    }

    [Test]
    public void WeekendInfoAndClaimOverTheServer()
    {
        string steps =
            "{request, 'HappySundayInfoCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {3, {1, 300}}}]}.\n" +
            "{request, 'HappySundayClaimCommand', [300]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            List<int> got = null;
            int value = 0;
            PortRegistry.get_Instance().GetPort<HappySundayInfoPort>().Access(delegate(int v, List<int> ids) { value = v; got = ids; });
            Assert.IsTrue(net.PumpUntil(delegate { return got != null; }), "info reply");
            Assert.AreEqual(new[] { 3, 1, 300 }, new[] { value, got[0], got[1] });
            bool claimed = false;
            PortRegistry.get_Instance().GetPort<HappySundayClaimPort>().Access(300, delegate { claimed = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return claimed; }), "claim reply");
        });
    }

    [Test]
    public void ClaimsReadTheClaimedIdOrMarkTheAwardByMode()
    {
        TimeActivityManager m = TimeActivityManager.GetInstance();
        m.serverMode = false;
        TimeActivityClaimPort port = new TimeActivityClaimPort();
        int calls = 0;
        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
        port.ReadReply(PortSession.Status("0"));
        port.ReadReply(PortSession.Status(ProtocolLiterals.TimeActivityIgnoreStatus));
        Assert.AreEqual(0, calls, "0 and the ignore text keep the callback");
        port.ReadReply(PortSession.Status("7"));
        Assert.AreEqual(new object[] { 1, 7 }, new object[] { calls, m.claimedEntryIds[m.claimedEntryIds.Length - 1] });
        Assert.Throws<ReplyFormatException>(delegate { port.ReadReply(PortSession.Status("refused")); });

        string steps =
            "{request, 'TimeActivityClaimAwardCommand', [4]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            TimeActivityManager t = TimeActivityManager.GetInstance();
            t.serverMode = true;
            t.entries = new List<TimeActivityRecord> { new TimeActivityRecord { id = 4 } };
            t.serverEntries = new[] { new ServerEntryState { id = 4 } };
            bool done = false;
            PortRegistry.get_Instance().GetPort<TimeActivityClaimPort>().Access(4, delegate { done = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return done; }), "claim reply");
            Assert.IsTrue(t.serverEntries[0].claimed);
        });
    }

    // A key box names its key; a plain prop names none. A refusal shows the
    // server's text and drops the callback, so a late success calls nobody.
    [Test]
    public void ItemUseNamesThePairedPropAndARefusalDropsTheCallback()
    {
        ConfigFixture.Write(PropSampleManager.TableName, string.Join("\n", new[]
        {
            Rows.Make(71233, 12, F(1, "Key box", 8, 2, 12, 71002)), Rows.Make(71002, 12, F(1, "Key")), Rows.Make(71003, 12, F(1, "Chest", 8, 2)),
        }));
        string steps =
            "{expect_exact, 'UsePropCommand', [{'ItemUsePropKey', 71233}, {'ItemUseLinkedPropKey', 71002}, {'CountKey', 2}]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{expect_exact, 'UsePropCommand', [{'ItemUsePropKey', 71003}, {'ItemUseLinkedPropKey', 0}, {'CountKey', 1}]}.\n" +
            "{reply, [{'CommonReplyKey', \"no room\"}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            ItemUsePort port = PortRegistry.get_Instance().GetPort<ItemUsePort>();
            int used = 0;
            port.Access(2, new Prop(71233, 3), delegate { used++; });
            Assert.IsTrue(net.PumpUntil(delegate { return used == 1; }), "use reply");
            port.Access(1, new Prop(71003, 1), delegate { used++; });
            Assert.IsTrue(net.PumpUntil(delegate { return PortSession.Windows().Contains("no room"); }), "refusal shown");
            port.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
            Assert.AreEqual(1, used, "the refused use's callback is gone");
        });
        Assert.Throws<System.ArgumentNullException>(delegate { new ItemUsePort().Access(1, null, null); });
    }
}
