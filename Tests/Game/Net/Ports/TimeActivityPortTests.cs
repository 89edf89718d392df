using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class TimeActivityPortTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(TimeActivityScheduleManager.TableName, string.Join("\n", new[]
        {
            "1|0|-|1|day|0|1,0,10|1,0,10", "2|0|-|2|day|0|1,0,10|1,0,10", "11|1|1|5|0|1,0,1", "12|1|1|10|0|1,0,1",
            "1,winter,2024-01-01 00:00:00,2024-01-31 23:59:59",
        }));
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static ErlKVMessage Value(ErlTerm v) { return PortSession.Reply(ProtocolLiterals.CommonReplyKey, v); }

    [Test]
    public void ClaimsMarkOnlyOnSuccessAndAnswerOnce()
    {
        TimeActivityManager m = TimeActivityManager.GetInstance();
        List<int> results = new List<int>();
        Action<int> cb = delegate(int r) { results.Add(r); };
        TimeActivityAwardPort award = new TimeActivityAwardPort();
        TimeActivityChoicePort choice = new TimeActivityChoicePort();
        object[][] replies =
        {
            new object[] { award, 1, PortSession.Status(ProtocolLiterals.ClaimLimitStatus) },
            new object[] { award, 2, Value(S("closed")) },
            new object[] { award, 2, PortSession.Reply() },
            new object[] { choice, 12, PortSession.Status(ProtocolLiterals.SuccessStatus) },
            new object[] { award, 1, PortSession.Status(ProtocolLiterals.SuccessStatus) },
        };
        foreach (object[] r in replies)
        {
            PortSession.SetField(r[0], "activityId", r[1]);
            PortSession.SetField(r[0], "callback", cb);
            ((PortBase)r[0]).ReadReply((ErlKVMessage)r[2]);
            ((PortBase)r[0]).ReadReply((ErlKVMessage)r[2]);
        }
        CollectionAssert.AreEqual(new[] { 2, 3, 3, 1, 1 }, results);
        Assert.AreEqual(new[] { true, false, false, true }, new[] { m.FindDailyItem(1).claimed, m.FindDailyItem(2).claimed,
            m.FindPeriodItem(11).claimed, m.FindPeriodItem(12).claimed });
    }

    [Test]
    public void ProgressAndStateReplies()
    {
        TimeActivityProgressPort progress = new TimeActivityProgressPort();
        int calls = 0;
        PortSession.SetField(progress, "callback", (Action)delegate { calls++; });
        progress.ReadReply(Value(A(A(N(9), N(1)))));
        progress.ReadReply(Value(S("not now")));
        progress.ReadReply(Value(A()));
        Assert.AreEqual(1, calls, "a refusal drops the callback");
        CollectionAssert.AreEqual(new[] { "not now" }, PortSession.Windows());

        TimeActivityStatePort state = new TimeActivityStatePort();
        PortSession.SetField(state, "callback", (Action)delegate { calls++; });
        state.ReadReply(Value(S("none")));
        state.ReadReply(Value(A(N(4), L(N(5)))));
        TimeActivityManager m = TimeActivityManager.GetInstance();
        Assert.AreEqual(new object[] { 3, 4, true, false }, new object[] { calls, m.periodCount, m.FindPeriodItem(11).claimed, m.FindPeriodItem(12).claimed });
    }

    [Test]
    public void ChoiceOverTheServerSendsTheValuesAndMarksTheKeptId()
    {
        string steps =
            "{request, 'TimeActivityChoiceCommand', [7, 8]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            int result = 0;
            PortRegistry.get_Instance().GetPort<TimeActivityChoicePort>().Access(12, 7, 8, delegate(int r) { result = r; });
            Assert.IsTrue(net.PumpUntil(delegate { return result != 0; }), "choice reply");
            Assert.AreEqual(new object[] { 1, true }, new object[] { result, TimeActivityManager.GetInstance().FindPeriodItem(12).claimed });
        });
    }
}
