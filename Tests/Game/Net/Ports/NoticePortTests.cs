using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class NoticePortTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    private static ErlKVMessage Value(ErlTerm v) { return PortSession.Reply(ProtocolLiterals.CommonReplyKey, v); }

    // A record list of {key, value} pairs whose i-th value is values[i].
    private static ErlList Record(params ErlTerm[] values)
    {
        ErlTerm[] pairs = new ErlTerm[values.Length];
        for (int i = 0; i < values.Length; i++) pairs[i] = A(new ErlAtom("f" + i), values[i]);
        return new ErlList(pairs);
    }

    private static ErlArray Condition(int type, params int[] values)
    {
        ErlTerm[] v = Array.ConvertAll(values, x => N(x));
        return A(N(0), N(type), A(v));
    }

    private static ErlArray First(int sid, int variant, string kind, ErlTerm list, ErlArray condition)
    {
        return A(N(1), A(N(sid), N(variant), N(0), A(S(kind), list)), condition);
    }

    private static ErlArray Second(int sid, string kind, ErlTerm list, ErlArray condition)
    {
        return A(N(2), A(N(sid), N(0), A(S(kind), list)), condition);
    }

    [TestCase(5, new[] { 10, 20 }, 0, new[] { 0, 10, 20 })]
    [TestCase(5, new[] { 10, 20, 30 }, 10, new[] { 10, 20, 30 })]
    [TestCase(5, new[] { 1 }, 0, new[] { 0, 0, 0 })]
    [TestCase(6, new[] { 10, 20 }, 10, new[] { 10, 0, 20 })]
    [TestCase(7, new[] { 10, 20 }, 0, new int[0])]
    public void ConditionsReadTheirValuesByType(int type, int[] values, int first, int[] array)
    {
        NoticeCondition c = new NoticeCondition();
        NoticeUpdatePort.ReadCondition(type, c, A(Array.ConvertAll(values, x => N(x))));
        Assert.AreEqual(first, c.first);
        CollectionAssert.AreEqual(array, c.values);
    }

    [TestCase(5, new[] { 10, 20 }, 0, 10, 30)]
    [TestCase(5, new[] { 10, 20, 30 }, 110, 20, 50)]
    [TestCase(6, new[] { 10, 20 }, 0, 110, 130)]
    [TestCase(4, new[] { 10, 20 }, 0, 0, 0)]
    public void ConditionValuesSetTheNumberAndTheWindowMovedByTheClockOffset(int type, int[] values, int c, int a, int b)
    {
        long old = GameUtil.serverBaseTime;
        GameUtil.serverBaseTime = 100;
        try
        {
            InfoServerNotice n = new InfoServerNotice(9);
            NoticeUpdatePort.ApplyConditionValues(n, type, A(Array.ConvertAll(values, x => N(x))));
            Assert.AreEqual(new object[] { true, c }, new object[] { n.flag, n.value });
            CollectionAssert.AreEqual(new[] { 1, a, b }, n.GetSample().modeValues);
        }
        finally { GameUtil.serverBaseTime = old; }
    }

    [Test]
    public void UpdateBuildsNoticesInOrderSkipsUnknownGroupsAndUnknownNotices()
    {
        NoticeManager notices = NoticeManager.GetInstance();
        notices.notices = new List<Notice> { new ActivityNotice(7) };
        NoticeUpdatePort port = new NoticeUpdatePort();
        int calls = 0;
        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
        ErlList plain = Record(S("a"), S("b"), S("c"), S("d"), S("e"), S("f5"));
        port.ReadReply(Value(A(
            Second(8, "not a known kind", plain, Condition(5, 1, 2)),
            A(N(9), S("skipped")),
            First(7, 0, ProtocolLiterals.NoticeFirstKind1, plain, Condition(6, 3, 4)),
            A(N(3), A(N(250), N(5), A(N(1), N(2)))),
            A(N(3), A(N(8), N(5), A(N(1), N(2), N(3)))))));
        Assert.AreEqual(1, calls);
        CollectionAssert.AreEqual(new[] { 8, 7 }, notices.notices.ConvertAll(n => n.sid), "the old notice 7 is replaced, at the end");
        ActivityNotice second = (ActivityNotice)notices.notices[0], first = (ActivityNotice)notices.notices[1];
        Assert.AreEqual(new object[] { "b", 5, true, 1 }, new object[] { second.GetSample().text3, second.condition.type, second.updated, second.condition.first },
            "an unknown family-2 kind still takes field 1 and its condition; the update rereads the condition");
        Assert.AreEqual(new object[] { ProtocolLiterals.NoticeTextP, 55, "f5", 6, 3 },
            new object[] { first.GetSample().name, first.GetSample().noticeType, first.GetSample().text3, first.condition.type, first.condition.first });
        CollectionAssert.Contains(TestWorld.sink.lines, "log:" + ProtocolLiterals.NoticeUpdateLogPrefix + ProtocolLiterals.NoticeFirstKind1);
        StringAssert.Contains("250", TestWorld.stdout.ToString(), "the update for an unknown notice is logged");
    }

    // A group that does not read (a head cut short, a condition missing,
    // a prize notice's list without its texts) is logged and skipped; the
    // groups around it are read and the update still calls back.
    [Test]
    public void AGroupThatDoesNotReadIsSkippedAndTheUpdateCallsBack()
    {
        NoticeManager notices = NoticeManager.GetInstance();
        notices.notices = new List<Notice> { new ActivityNotice(999) };
        NoticeUpdatePort port = new NoticeUpdatePort();
        int calls = 0;
        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
        ErlList plain = Record(S("a"), S("b"), S("c"), S("d"), S("e"), S("f5"));
        port.ReadReply(Value(A(
            First(1, 0, ProtocolLiterals.NoticeFirstKind1, plain, Condition(1)),
            A(N(1), A(N(2), N(0))),
            A(N(2), A(N(3), N(0), A(S(ProtocolLiterals.ServerNoticeLink), plain))),
            First(4, 6, ProtocolLiterals.NoticePrizeKind, L(S("only a title")), Condition(1)),
            Second(5, ProtocolLiterals.ServerNoticeLink, plain, Condition(1)))));
        Assert.AreEqual(1, calls, "the update calls back");
        CollectionAssert.AreEqual(new[] { 999, 1, 5 }, notices.notices.ConvertAll(n => n.sid), "the groups that read, in order");
        Assert.AreEqual(3, TestWorld.sink.Count("error:notice update: group "), string.Join("\n", TestWorld.sink.lines.ToArray()));
    }

    [TestCase(6, 6, "extra")]
    [TestCase(2, 30, "")]
    public void PrizeNoticesTakeTheirNumberFromTheVariant(int variant, int number, string extra)
    {
        TextTableManager.GetInstance();
        NoticeManager.GetInstance().notices = new List<Notice> { new ActivityNotice(999) };
        ErlTerm prizes = L(A(new ErlAtom(ProtocolLiterals.AwardGemName), N(5)));
        new NoticeUpdatePort().ReadReply(Value(A(First(3, variant, ProtocolLiterals.NoticePrizeKind, L(S("title"), prizes, S("extra")), Condition(1)))));
        PrizeNotice n = (PrizeNotice)NoticeManager.GetInstance().notices[1];
        Assert.AreEqual(new object[] { number, "title", extra, 1 }, new object[] { n.GetSample().noticeType, n.GetSample().text3, n.extraText, n.prizes.Length });
    }

    [Test]
    public void RewardTextsJoinIntoTheNoticeTextRecord()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(ProtocolLiterals.NoticeRewardTextPrefix + "2", "%1 gems");
        texts.SetText(ProtocolLiterals.NoticeRewardsTextId, "a#b#c#1#2#%1#g");
        texts.SetText(ProtocolLiterals.NoticeRewardSeparatorTextId, "+");
        NoticeManager.GetInstance().notices = new List<Notice> { new ActivityNotice(999) };
        ErlTerm rewards = L(A(A(N(0), N(2)), N(5)), A(A(N(0), N(2)), N(7)));
        new NoticeUpdatePort().ReadReply(Value(A(Second(4, ProtocolLiterals.NoticeSecondKind1, Record(rewards, S("t")), Condition(1)))));
        ActivityNotice n = (ActivityNotice)NoticeManager.GetInstance().notices[1];
        Assert.AreEqual(new object[] { 600, "t", "5 gems+7 gems", 2 }, new object[] { n.GetSample().noticeType, n.GetSample().text3, n.textRecord.text5, n.textRecord.number4 });
    }

    [Test]
    public void LimitsSkipOddElementsAndRecordsReplaceTheirSampleId()
    {
        NoticeLimitPort.ReadLimits(PortSession.Reply(ProtocolLiterals.NoticeFirstLimitKey, A(A(N(1), N(2), N(3)), A(N(1), N(4), N(5)), A(N(2), N(1), N(1), N(1))),
            ProtocolLiterals.NoticeSecondLimitKey, A(A(N(9), N(8), N(7)))));
        NoticeManager notices = NoticeManager.GetInstance();
        Assert.AreEqual(new object[] { 1, 4, 5, false, 8 }, new object[] { notices.firstLimits.Count, notices.firstLimits[1][0], notices.firstLimits[1][1], notices.firstLimits.ContainsKey(2), notices.secondLimits[9][0] });

        NoticeRecordPort records = new NoticeRecordPort();
        ErlTerm pairs = L();
        ErlList record = Record(S("body"), S("title"), S("text"), S("x"), pairs, N(0), S("name"), N(0), N(44), Condition(5, 1, 2));
        records.ReadRecords(A(record));
        records.ReadRecords(A(record));
        Assert.AreEqual(1, notices.serverNotices.Count);
        Notice n = notices.serverNotices[0];
        Assert.AreEqual(new object[] { 44, "name", "body", NoticeRecordPort.ServerNoticeType, 5, 2 },
            new object[] { n.sid, n.GetSample().name, n.GetSample().text3, n.GetSample().noticeType, n.condition.type, n.condition.values[2] });
        Assert.Throws<ReplyFormatException>(delegate { records.ReadRecords(A(record, Record(S("short")))); });
        Assert.AreEqual(1, notices.serverNotices.Count, "a bad record adds none of its batch");
    }

    // A notice data reply that carries a status in place of its tuple is
    // logged, calls back, and the next request is answered.
    [Test]
    public void ADataReplyWithoutItsTupleCallsBackAndTheSessionGoesOn()
    {
        string steps =
            "{request, 'NoticeDataCommand', [\"17\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'NoticeDataCommand', [\"17\"]}.\n" +
            "{reply, [{'CommonReplyKey', {{17, 6, \"x\"}}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            int calls = 0;
            NoticeDataPort port = PortRegistry.get_Instance().GetPort<NoticeDataPort>();
            port.Access(17, delegate { calls++; });
            Assert.IsTrue(net.PumpUntil(delegate { return calls == 1; }), "a reply without its tuple calls back");
            Assert.AreEqual(1, TestWorld.sink.Count("log:[ERROR] notice data reply without its tuple"));
            Assert.IsNull(NoticeDataManager.GetInstance().GetData(17));
            port.Access(17, delegate { calls++; });
            Assert.IsTrue(net.PumpUntil(delegate { return calls == 2; }), "the next request is answered");
            Assert.IsInstanceOf<NoticeFlagRecord>(NoticeDataManager.GetInstance().GetData(17));
        });
    }

    [Test]
    public void DataAndUpdateOverTheServer()
    {
        string steps =
            "{request, 'NoticeDataCommand', [\"3,17,250\"]}.\n" +
            "{reply, [{'CommonReplyKey', {{17, 6, \"x\"}}}]}.\n" +
            "{request, 'NoticeUpdateCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {{2, {8, 0, {\"other\", [{f0, \"a\"}, {f1, \"b\"}]}}, {0, 5, {1, 2}}}, " +
                "{9, x}, {3, {250, 5, {1, 2}}}, " +
                "{1, {7, 0, 0, {{'$lit', 'NoticeFirstKind1'}, [{f0, \"a\"}, {f1, \"b\"}, {f2, \"c\"}, {f3, \"d\"}, {f4, []}, {f5, \"f5\"}]}}, {0, 6, {3, 4}}}}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            NoticeManager.GetInstance().notices = new List<Notice> { new ActivityNotice(999) };
            bool got = false;
            PortRegistry.get_Instance().GetPort<NoticeDataPort>().AccessIds(new[] { 3, 17, 250 }, delegate { got = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return got; }), "notice data reply");
            Assert.IsInstanceOf<NoticeFlagRecord>(NoticeDataManager.GetInstance().GetData(17));
            got = false;
            PortRegistry.get_Instance().GetPort<NoticeUpdatePort>().Access(delegate { got = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return got; }), "notice update reply");
            CollectionAssert.AreEqual(new[] { 999, 8, 7 }, NoticeManager.GetInstance().notices.ConvertAll(n => n.sid));
        });
    }
}
