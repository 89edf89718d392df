using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class LuckyDrawPortTests
{
    private const int Now = 1700000000;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        NoticeManagerTests.Clock(Now);
        Write(new[] { CardRow(101, 1, F(5, 3)) }, new[] { EquipRow(2001, 1, null, null, null) }, null, null);
        ConfigFixture.CopyGenerated(TextTableManager.TableName);
        ConfigFixture.Write(PropSampleManager.TableName, "");
        ConfigFixture.Write(LuckyDrawSampleManager.TableName, string.Join("\n", new[]
        {
            LuckyDrawTests.DrawRow(1, "1*1*1*0*2*10$1$5$30#2*10*2*0*1*900"),
            LuckyDrawTests.DrawRow(2, "1*10*3*71001*1*1"),
        }));
        RadioManager.GetInstance();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static ErlTerm Line(string text, int b, int c) { return A(S(text), N(0), N(b), N(c)); }

    [TestCase("a,b,c", "b,c,d", "a,b,c,d")]
    [TestCase("a,b", "x", "a,b,x")]
    [TestCase("a,b,c", "c", "a,b,c")]
    [TestCase("a", "a,a", "a,a")]
    [TestCase("", "p,q", "p,q")]
    public void BroadcastLinesAlreadyAtTheChannelsEndAreNotAddedTwice(string held, string received, string after)
    {
        RadioManager radio = RadioManager.GetInstance();
        if (held != "") foreach (string l in held.Split(',')) radio.Enqueue(LuckyActivityRankPort.Channel, l);
        ActivityRankReplies.Merge(LuckyActivityRankPort.Channel, new List<string>(received.Split(',')));
        Assert.AreEqual(after, string.Join(",", radio.GetAll(LuckyActivityRankPort.Channel)));
    }

    [Test]
    public void ARankReplyWithoutStandingCallsBackZeroAndMinusOneAndClearsTheRanking()
    {
        RankManager.GetInstance().luckyActivityRows.Add(new LuckyRankRow());
        LuckyActivityRankPort port = new LuckyActivityRankPort();
        List<int> got = new List<int>();
        PortSession.SetField(port, "callback", (Action<int, int>)delegate(int v, int p) { got.Add(v); got.Add(p); });
        port.ReadReply(PortSession.Reply(ProtocolLiterals.ChatMessagePush, L(Line("ann", 3, 4))));
        CollectionAssert.AreEqual(new[] { 0, -1 }, got);
        Assert.AreEqual(0, RankManager.GetInstance().luckyActivityRows.Count);
        CollectionAssert.AreEqual(new[] { "ann,3,4" }, RadioManager.GetInstance().GetAll(LuckyActivityRankPort.Channel));
    }

    // A broadcast line that does not read (cut short, a count that is a
    // list, a name that is empty or holds the separator) is logged and
    // left out; the lines around it are told and the standing calls back.
    [Test]
    public void ABroadcastLineThatDoesNotReadIsLeftOut()
    {
        LuckyActivityRankPort port = new LuckyActivityRankPort();
        List<int> got = new List<int>();
        PortSession.SetField(port, "callback", (Action<int, int>)delegate(int v, int p) { got.Add(v); got.Add(p); });
        port.ReadReply(PortSession.Reply(ProtocolLiterals.ActivityStandingKey, A(N(40), N(2)), ProtocolLiterals.ChatMessagePush,
            L(Line("ann", 1, 101), A(S("cut"), N(0), N(1)), A(S("bo"), N(0), L(N(1)), N(101)), Line("", 1, 101), Line("a,b", 1, 101), Line("cy", 0, 2001))));
        CollectionAssert.AreEqual(new[] { 40, 2 }, got);
        CollectionAssert.AreEqual(new[] { "ann,1,101", "cy,0,2001" }, RadioManager.GetInstance().GetAll(LuckyActivityRankPort.Channel));
        Assert.AreEqual(4, TestWorld.sink.Count("error:" + ActivityRankReplies.BadLineText));
    }

    // A bonus table is kept only when every entry is a text; one that does
    // not read refuses the whole standing, which keeps the ranking and the
    // broadcasts as they were.
    [Test]
    public void ABonusTableIsKeptWholeOrTheStandingIsRefused()
    {
        LuckyActivityRankPort port = new LuckyActivityRankPort();
        List<int> got = new List<int>();
        PortSession.SetField(port, "callback", (Action<int, int>)delegate(int v, int p) { got.Add(v); got.Add(p); });
        port.ReadReply(PortSession.Reply(ProtocolLiterals.LuckyBonusKey, L(S("1"), S("2"), S("5"), S("Chest"))));
        CollectionAssert.AreEqual(new[] { "1", "2", "5", "Chest" }, port.bonusTable);
        CollectionAssert.AreEqual(new[] { 0, -1 }, got);

        LuckyRankRow kept = new LuckyRankRow();
        RankManager.GetInstance().luckyActivityRows.Add(kept);
        got.Clear();
        PortSession.SetField(port, "callback", (Action<int, int>)delegate(int v, int p) { got.Add(v); got.Add(p); });
        Assert.Throws<ReplyFormatException>(() => port.ReadReply(PortSession.Reply(ProtocolLiterals.ChatMessagePush, L(Line("ann", 3, 4)),
            ProtocolLiterals.LuckyBonusKey, L(S("1"), L(S("2"))))));
        Assert.AreEqual(0, got.Count);
        CollectionAssert.AreEqual(new[] { "1", "2", "5", "Chest" }, port.bonusTable);
        CollectionAssert.AreEqual(new[] { kept }, RankManager.GetInstance().luckyActivityRows);
        string[] lines = RadioManager.GetInstance().GetAll(LuckyActivityRankPort.Channel);
        Assert.IsTrue(lines == null || lines.Length == 0);
    }

    [Test]
    public void ARefusedDrawDoesNotCallBackAndRepairsTheTutorialsDrawStep()
    {
        GuideFixture.Steps(LuckyDrawPort.FailedGuideStep, LuckyDrawPort.RepairedGuideStep);
        GuideManager.GetInstance().SetStep(LuckyDrawPort.FailedGuideStep);
        // In the game: the start-up data are in, so the menu locks nothing.
        NoticeManager.requested = true;
        LuckyDrawPort port = new LuckyDrawPort();
        int calls = 0;
        PortSession.SetField(port, "callback", (Action<LuckyDrawResults>)delegate { calls++; });
        RecordingMaskWindow.Install();
        MaskWindow.Lock();
        port.ReadReply(PortSession.Status("no_gem"));
        Assert.AreEqual(new object[] { 0, false, LuckyDrawPort.RepairedGuideStep }, new object[] { calls, TestWorld.Mask.locked, GuideManager.GetInstance().stepId });
        CollectionAssert.Contains(PortSession.Windows(), "MainMenuWindow");
    }

    [Test]
    public void DrawsOverTheServer()
    {
        string money = "{'$atom', 'AwardMoneyName'}", gem = "{'$atom', 'AwardGemName'}";
        string steps =
            "{request, 'LuckyDrawListCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {{1, 2, [{1, 3}], 1700000500}, {9, 0, [], 0}}}]}.\n" +
            "{request, 'LuckyDrawCommand', [1, 2, 10, 77]}.\n" +
            "{reply, [{'CommonReplyKey', {{award, [{" + money + ", 50}, {" + gem + ", 4}]}, {bonus, [{" + money + ", 25}]}}}, " +
            "{'IdKey', 1}, {'LuckyDrawCountKey', 1700009999}]}.\n" +
            "{expect_exact, 'LuckyDrawCommand', [{'LuckyDrawKeyA', 1}, {'LuckyDrawKeyB', 1}, {'LuckyDrawKeyC', 1}]}.\n" +
            "{reply, [{'CommonReplyKey', no_gem}]}.\n" +
            "{request, 'LuckyActivityRankCommand', [77]}.\n" +
            "{reply, [{'ActivityStandingKey', {120, 3}}, {'ChatMessagePush', [{\"Ann\", 0, 1, 71001}]}, " +
            "{'LadderEntryD', [{\"p1\", 500, \"Ann\", 2, 9}, {\"p2\", 400, \"Bo\", 1, 8}]}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            PortRegistry ports = PortRegistry.get_Instance();
            bool listed = false;
            ports.GetPort<LuckyDrawListPort>().Access(delegate { listed = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return listed; }), "draw list reply");
            LuckyDraw draw = LuckyDrawManager.GetInstance().GetDrawBySid(1);
            Assert.AreEqual(new object[] { 2, 3, 1700000500 }, new object[] { draw.freePulls, draw.options[0].boughtPulls, draw.nextFreeTime });

            Player player = PlayerManager.GetInstance().player;
            player.currency1 = 100;
            player.currency2 = 1;
            LuckyDrawResults results = null;
            ports.GetPort<LuckyDrawPort>().Access(1, 2, 10, 77, draw, delegate(LuckyDrawResults r) { results = r; });
            Assert.IsTrue(net.PumpUntil(delegate { return results != null; }), "draw reply");
            Assert.AreSame(draw, results.draw);
            Assert.AreEqual(new object[] { 3, "award", "bonus" }, new object[] { results.results.Count, results.results[0].groupKind, results.results[2].groupKind });
            Assert.AreEqual(new object[] { 175L, 5, 1700009999 }, new object[] { player.currency1, player.currency2, draw.nextFreeTime }, "both currencies summed");

            bool refused = true;
            ports.GetPort<LuckyDrawPort>().Access(1, 1, 1, draw, delegate { refused = false; });
            int[] standing = null;
            ports.GetPort<LuckyActivityRankPort>().Access(77, delegate(int v, int p) { standing = new[] { v, p }; });
            Assert.IsTrue(net.PumpUntil(delegate { return standing != null; }), "activity rank reply");
            Assert.IsTrue(refused, "the three-key pull's refusal, read before this reply, did not call back");
            CollectionAssert.AreEqual(new[] { 120, 3 }, standing);
            CollectionAssert.AreEqual(new[] { "Ann,1,71001" }, RadioManager.GetInstance().GetAll(LuckyActivityRankPort.Channel));
            List<LuckyRankRow> rows = RankManager.GetInstance().luckyActivityRows;
            Assert.AreEqual(new object[] { 2, "p1", "Ann", 500, 2, 9, "Bo" }, new object[] { rows.Count, rows[0].id, rows[0].name, rows[0].value1, rows[0].value2, rows[0].value3, rows[1].name });
        });
    }
}
