using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class LadderPortTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        MessageLine.shown.Clear();
    }

    private static ErlKVMessage Value(ErlTerm v) { return PortSession.Reply(ProtocolLiterals.CommonReplyKey, v); }

    // Port, reply, what the callback got, the windows shown, the log lines.
    [TestCase("enter", "ok", "ok", "", "")]
    [TestCase("enter", "closed", "closed", "", "error:closed")]
    [TestCase("enter", null, "", "", "error:" + LadderStatusPort.NoValueText)]
    [TestCase("reward", "ok", "ok", "", "")]
    [TestCase("reward", "taken", "taken", "taken", "")]
    [TestCase("fight", "busy", "busy", "", "warn:busy")]
    public void StatusRepliesReachTheCallbackAndTheirReport(string which, string reply, string got, string window, string log)
    {
        LadderStatusPort port = which == "enter" ? new LadderEnterPort() : which == "fight" ? (LadderStatusPort)new LadderFightPort() : new LadderRankRewardPort();
        List<string> answers = new List<string>();
        PortSession.SetField(port, "callback", (Action<string>)delegate(string s) { answers.Add(s); });
        ErlKVMessage m = reply == null ? PortSession.Reply() : Value(S(reply));
        port.ReadReply(m);
        Assert.AreEqual(window, string.Join(",", PortSession.Windows().ToArray()));
        if (log != "") CollectionAssert.Contains(TestWorld.sink.lines, log);
        port.ReadReply(m);
        CollectionAssert.AreEqual(new[] { got }, answers, "called once");
    }

    [Test]
    public void BuyTimesShowsItsTextsForKnownRefusals()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(ProtocolLiterals.LadderBuyLine2TextId, "limit");
        texts.SetText(ProtocolLiterals.LadderBuyLine4TextId, "failed");
        LadderBuyTimesPort port = new LadderBuyTimesPort();
        List<bool> got = new List<bool>();
        foreach (ErlKVMessage m in new[] { Value(S(ProtocolLiterals.LadderBuyStatus2)), PortSession.Reply(), Value(S("other")), PortSession.Status(ProtocolLiterals.SuccessStatus) })
        {
            PortSession.SetField(port, "callback", (Action<bool>)delegate(bool ok) { got.Add(ok); });
            port.ReadReply(m);
        }
        CollectionAssert.AreEqual(new[] { false, false, false, true }, got);
        CollectionAssert.AreEqual(new[] { "limit", "failed" }, MessageLine.shown);
    }

    private static ErlArray Record(ErlTerm inner, ErlTerm entries)
    {
        return A(S("p7"), S("Ann"), S("t"), N(30), S("8000000000"), N(5), A(N(6), inner, entries), N(7), N(8), N(9), N(10));
    }

    [Test]
    public void PlayerRecordKeepsRunningIndexesOverEmptyEntries()
    {
        PvpOppInfo p = LadderPlayerDetailPort.ReadRecord(Record(A(), L(A(), A(N(11), S("9000000000"), S("c"), N(3), N(4)))));
        Assert.AreEqual(new object[] { "p7", "Ann", 30, 8000000000L, 6, 0, "", 10 }, new object[] { p.uid, p.name, p.level, p.value4, p.groupValue, p.innerValue1, p.innerText, p.value10 });
        Assert.AreEqual(new object[] { 1, 11, 9000000000L, 1 }, new object[] { p.entries.Length, p.entries[0].sid, p.entries[0].value, p.entries[0].index });
        p = LadderPlayerDetailPort.ReadRecord(Record(A(N(1), N(2), S("g")), L()));
        Assert.AreEqual(new object[] { 1, 2, "g" }, new object[] { p.innerValue1, p.innerValue2, p.innerText });
        Assert.Throws<ReplyFormatException>(delegate { LadderPlayerDetailPort.ReadRecord(Record(A(N(1)), L())); });
    }

    [Test]
    public void DetailAndCountOverTheServer()
    {
        string steps =
            "{request, 'PlayerCommand', [\"p7\", 1]}.\n" +
            "{reply, [{'CommonReplyKey', {\"p7\", \"Ann\", \"t\", 30, \"8000000000\", 5, {6, {}, [{11, \"9\", \"c\", 3, 4}]}, 7, 8, 9, 10}}]}.\n" +
            "{request, 'LadderCountCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', 12}]}.\n" +
            "{request, 'LadderToggleOffCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            PvpOppInfo got = null;
            PortRegistry.get_Instance().GetPort<LadderPlayerDetailPort>().Access("p7", delegate(PvpOppInfo p) { got = p; });
            Assert.IsTrue(net.PumpUntil(delegate { return got != null; }), "detail reply");
            Assert.AreEqual(new object[] { "Ann", 1, null }, new object[] { got.name, got.entries.Length, got.platformProfile });
            bool counted = false;
            PortRegistry.get_Instance().GetPort<LadderCountPort>().Access(delegate { counted = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return counted; }), "count reply");
            Assert.AreEqual(12, LadderManager.GetInstance().ladderCount);
            string toggled = null;
            PortRegistry.get_Instance().GetPort<LadderTogglePort>().Access(delegate(string s) { toggled = s; }, false);
            Assert.IsTrue(net.PumpUntil(delegate { return toggled == ProtocolLiterals.SuccessStatus; }), "toggle reply");
        });
    }
}
