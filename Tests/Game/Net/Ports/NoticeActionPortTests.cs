using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class NoticeActionPortTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
    }

    private static ErlKVMessage Value(ErlTerm v) { return PortSession.Reply(ProtocolLiterals.CommonReplyKey, v); }

    // Reply kind, status, what the window shows ("" for nothing).
    [TestCase(ProtocolLiterals.NoticeExchangeCheckKind, ProtocolLiterals.NoticeExchangeStatus1, "closed")]
    [TestCase(ProtocolLiterals.NoticeExchangeKind, ProtocolLiterals.NoticeExchangeStatus1, "refused")]
    [TestCase(ProtocolLiterals.NoticeExchangeCheckKind, ProtocolLiterals.NumericStatusA, "not yet")]
    [TestCase(ProtocolLiterals.NoticeExchangeKind, ProtocolLiterals.NumericStatusA, ProtocolLiterals.NumericStatusA)]
    [TestCase(ProtocolLiterals.NoticeExchangeCheckKind, ProtocolLiterals.NoticeExchangeStatus6, "refused")]
    [TestCase(ProtocolLiterals.NoticeExchangeKind, ProtocolLiterals.NoticeExchangeStatus6, "expired")]
    [TestCase(ProtocolLiterals.NoticeExchangeKind, ProtocolLiterals.NoticeExchangeStatus3, "limit")]
    [TestCase(ProtocolLiterals.NoticeExchangeCheckKind, "other", "other")]
    [TestCase("unknown kind", "other", "")]
    public void ExchangeRefusalsShowTheirTextByKind(string kind, string status, string shown)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(ProtocolLiterals.NoticeExchangeLine1TextId, "closed");
        texts.SetText(ProtocolLiterals.NoticeExchangeLine3TextId, "limit");
        texts.SetText(ProtocolLiterals.NoticeExchangeLine5TextId, "not yet");
        texts.SetText(ProtocolLiterals.NoticeExchangeLine6TextId, "expired");
        // A status shown as it came is said by the general refusal.
        texts.SetText(MessageWindow.RefusedTextKey, "refused");
        NoticeExchangePort port = new NoticeExchangePort();
        int calls = 0;
        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
        port.ReadReply(Value(A(S(kind), S(status))));
        Assert.AreEqual(shown, string.Join(",", PortSession.Windows().ToArray()));
        if (kind == ProtocolLiterals.NoticeExchangeCheckKind)
        {
            port.ReadReply(Value(A(S(kind), S(ProtocolLiterals.SuccessStatus))));
            Assert.AreEqual(1, calls, "a refused check keeps the callback");
        }
    }

    [Test]
    public void ExchangesMarkTheirIdOnce()
    {
        NoticeExchangePort port = new NoticeExchangePort();
        port.ReadReply(Value(A(S(ProtocolLiterals.NoticeExchangeKind), S(ProtocolLiterals.SuccessStatus), N(40))));
        ExchangeMark mark = (ExchangeMark)NoticeDataManager.GetInstance().GetData(40);
        mark.flag = 0;
        port.ReadReply(Value(A(S(ProtocolLiterals.NoticeExchangeKind), S(ProtocolLiterals.SuccessStatus), N(40))));
        Assert.AreEqual(new object[] { 40, 1 }, new object[] { mark.noticeId, mark.flag });
        Assert.AreSame(mark, NoticeDataManager.GetInstance().GetData(40));
    }

    [Test]
    public void EntrySetsCallBackByStatusAndFailuresOnlyLog()
    {
        NoticeEntryPort port = new NoticeEntryPort();
        List<int> got = new List<int>();
        PortSession.SetField(port, "mode", NoticeEntryPort.SetMode);
        PortSession.SetField(port, "setCallback", (Action<int>)delegate(int v) { got.Add(v); });
        foreach (string s in new[] { ProtocolLiterals.SuccessStatus, ProtocolLiterals.NumericStatusB, "refused" }) port.ReadReply(Value(S(s)));
        CollectionAssert.AreEqual(new[] { NoticeEntryPort.SetDone, 302 }, got);
        CollectionAssert.Contains(TestWorld.sink.lines, "log:" + ProtocolLiterals.NoticeEntrySetLogText + "refused");
    }

    [Test]
    public void PrivilegeStateKeepsTheSecondsWhenItIsNoTuple()
    {
        NoticeManager notices = NoticeManager.GetInstance();
        NoticePrivilegePort.ReadState(A(N(86400 * 3), N(1)));
        Assert.AreEqual(new object[] { 259200, true, 1970, 1, 4 }, new object[] { notices.privilegeSeconds, notices.privilegeClaimable,
            notices.privilegeDate[0], notices.privilegeDate[1], notices.privilegeDate[2] });
        NoticePrivilegePort.ReadState(S("none"));
        Assert.AreEqual(new object[] { 259200, false, null }, new object[] { notices.privilegeSeconds, notices.privilegeClaimable, notices.privilegeDate });
    }

    [Test]
    public void AwardEntriesCountTheirClaimAndSundayClaimsRaiseTheCount()
    {
        string steps =
            "{expect_exact, 'NoticeAwardCommand', [{'NoticeIdKey', 5}, {'NoticeAwardKey', 70}]}.\n" +
            "{reply, [{'CommonReplyKey', \"any status\"}]}.\n" +
            "{request, 'HappySundayStateCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {4, 0, 0, 2}}]}.\n" +
            "{request, 'HappySundayCountClaimCommand', [4]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'HappySundayStateCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {9, 9, 9}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            int calls = 0;
            PortRegistry.get_Instance().GetPort<NoticeAwardPort>().AccessEntry(new NoticeAwardEntry(5, 70, 0), delegate { calls++; });
            Assert.IsTrue(net.PumpUntil(delegate { return calls == 1; }), "award reply");
            CollectionAssert.AreEqual(new[] { 70, 1 }, NoticeDataManager.GetInstance().FindClaimRecord(5).claims[0]);
            PortRegistry.get_Instance().GetPort<HappySundayStatePort>().Access(delegate { calls++; });
            Assert.IsTrue(net.PumpUntil(delegate { return calls == 2; }), "sunday state reply");
            PortRegistry.get_Instance().GetPort<HappySundayCountClaimPort>().Access(delegate { calls++; });
            Assert.IsTrue(net.PumpUntil(delegate { return calls == 3; }), "sunday claim reply");
            PortRegistry.get_Instance().GetPort<HappySundayStatePort>().Access(delegate { calls++; });
            Assert.IsTrue(net.PumpUntil(delegate { return calls == 4; }), "a three-tuple still calls back");
            CollectionAssert.AreEqual(new[] { 4, 0, 0, 3 }, NoticeManager.GetInstance().sundayState);
        });
    }
}
