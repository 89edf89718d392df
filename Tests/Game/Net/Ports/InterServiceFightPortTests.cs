using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class InterServiceFightPortTests
{
    private static readonly string Yes = ProtocolLiterals.SharedFlagLiteral;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        InterServiceFightManager.Reset();
        ConfigFixture.Reset();
        ConfigFixture.Write(LevelExpSampleManager.TableName, "1|0,100,300");
    }

    [TearDown]
    public void TearDown()
    {
        InterServiceFightManager.Reset();
        ConfigFixture.Cleanup();
    }

    private static ErlTerm Snapshot(ErlTerm opponent, ErlTerm group, ErlTerm texts)
    {
        return A(N(9), A(N(1), N(3), N(4), N(5), N(6), N(2)), opponent, N(4), S("unread"), group, texts, N(77));
    }

    [Test]
    public void SnapshotOrdersValuesAndEmptyTuplesClearTheOpponentButKeepGroupC()
    {
        InterServiceFightManager info = InterServiceFightManager.GetInstance();
        int events = 0;
        EventDispatcher.AddEventListener(InterServiceFightManager.GroupCEventId, InterServiceFightManager.GroupCEventName, delegate(int id) { events++; });
        InterServiceFightStatePort.ReadSnapshot(Snapshot(A(S("a"), S("b"), S("c"), N(11), N(13), N(14), N(15), N(16), N(12)), A(N(8), S(Yes)), A(S("x"), S("y"))));
        CollectionAssert.AreEqual(new[] { 1, 2, 3, 4, 5, 6 }, info.ownValues);
        CollectionAssert.AreEqual(new[] { 11, 12, 13, 14, 15, 16 }, info.opponentValues);
        Assert.AreEqual(new object[] { 9, "c", 4, true, 8, true, 2, 77, 1 },
            new object[] { info.headValue, info.opponentTexts[2], info.stageIndex, info.groupCPresent, info.groupCValue, info.groupCFlag, info.textList.Length, info.lastValue, events });

        InterServiceFightStatePort.ReadSnapshot(Snapshot(A(), A(), A()));
        CollectionAssert.AreEqual(new string[3], info.opponentTexts);
        CollectionAssert.AreEqual(new int[6], info.opponentValues);
        Assert.AreEqual(new object[] { false, 8, true, null }, new object[] { info.groupCPresent, info.groupCValue, info.groupCFlag, info.textList });

        InterServiceFightStatePort port = new InterServiceFightStatePort();
        int calls = 0;
        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
        TextTableManager.GetInstance().SetText(ProtocolLiterals.IsfClosedStatus, "closed");
        port.ReadReply(PortSession.Status(ProtocolLiterals.IsfClosedStatus));
        Assert.AreEqual(0, calls);
        CollectionAssert.AreEqual(new[] { "closed" }, PortSession.Windows());
    }

    [Test]
    public void AwardsSelectTheirKeyAndAnUnknownKeySelectsTheFirst()
    {
        InterServiceFightManager info = InterServiceFightManager.GetInstance();
        info.awardKeys = new[] { "gold", "silver" };
        info.awardPrizes = new[] { new PrizeSample { type = PrizeSample.TypeItem, num = 3 }, new PrizeSample { type = PrizeSample.TypeItem, num = 2 } };
        InterServiceFightAwardStatePort state = new InterServiceFightAwardStatePort();
        int calls = 0;
        PortSession.SetField(state, "callback", (Action)delegate { calls++; });
        state.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(S("silver"), N(40))));
        Assert.AreEqual(new object[] { 1, 40 }, new object[] { info.awardIndex, info.awardValue });
        state.ReadReply(PortSession.Status(ProtocolLiterals.IsfNoAwardStatus));
        Assert.AreEqual(new object[] { 0, null, 40, 2 }, new object[] { info.awardIndex, info.awardKey, info.awardValue, calls }, "no award keeps the value");
        state.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(S("bronze"), N(5))));
        Assert.AreEqual(new object[] { 0, "bronze" }, new object[] { info.awardIndex, info.awardKey });

        InterServiceFightCommandPort command = new InterServiceFightCommandPort();
        PortSession.SetField(command, "callback", (Action)delegate { calls++; });
        command.ReadReply(PortSession.Status("busy"));
        command.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
        Assert.AreEqual(4, calls);
        CollectionAssert.AreEqual(new[] { "busy" }, PortSession.Windows());
    }

    [Test]
    public void PushKeyThreeShowsThePromotionToItsDivision()
    {
        string steps = "{push, 'InterServiceFightPush', [{'IsfDisplayPushKey', 4}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            Assert.IsTrue(net.PumpUntil(delegate { return TestWorld.Windows.Exists(w => w is DanUpLevelWindow); }), "the promotion opens");
            Assert.AreEqual(4, ((DanUpLevelWindow)TestWorld.Windows.Find(w => w is DanUpLevelWindow)).division);
        });
    }

    [Test]
    public void LineupEntryLogOpponentAndPushOverTheServer()
    {
        string line = ProtocolLiterals.IsfLineupKeyPrefix;
        string steps =
            "{expect_exact, 'IsfLineupCommand', [{<<\"" + line + "1\">>, \"c1\"}, {<<\"" + line + "2\">>, \"c2\"}, {<<\"" + line + "3\">>, \"c3\"}]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'IsfEntryCommand', [{'$lit', 'SharedFlagLiteral'}, {'$lit', 'SharedFlagLiteral'}]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'IsfLogCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', [{3, \"t\", 5, 6}, {1, 7, \"a\", \"b\", {\"x\"}, 2, 3, 4, 5}]}]}.\n" +
            "{request, 'IsfOpponentCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {\"p1\", \"Ann\", 4, 2, {6, {}, [{11, \"9\", \"c\", 3, 4}]}, 8}}]}.\n" +
            "{push, 'InterServiceFightPush', [{'IsfGroupPushKey', {5, {'$lit', 'SharedFlagLiteral'}}}, {'IsfTimePushKey', {0, 900, 0, 0, 0, {'$lit', 'SharedFlagLiteral'}}}]}.\n" +
            "{push, 'InterServiceFightPush', [{'IsfTimePushKey', {0, 900, 0, 0, 0, {'$lit', 'SharedFlagLiteral'}}}]}.\n" +
            "{request, 'IsfRankCommand', [\"2\"]}.\n" +
            "{reply, [{'CommonReplyKey', [{1, 2, 3, \"Cy\", 4, 5, 6}]}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            ConfigFixture.Write(LevelExpSampleManager.TableName, "1|0,100,300");
            PortRegistry ports = PortRegistry.get_Instance();
            ports.GetPort<InterServiceFightLineupPort>().Access(new[] { "c1", "c2", "c3" });
            bool entered = false;
            ports.GetPort<InterServiceFightEntryPort>().Access(delegate { entered = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return entered; }), "entry without a channel login sends the flag text");

            ISFFightLog[] logs = null;
            ports.GetPort<InterServiceFightLogPort>().Access(delegate(ISFFightLog[] l) { logs = l; });
            Assert.IsTrue(net.PumpUntil(delegate { return logs != null; }), "log");
            Assert.AreEqual(new object[] { "1", "t", 5, 6, "2", 7, "b", "x", 5 },
                new object[] { logs[0].sequence, logs[0].text1, logs[0].value2, logs[0].value4, logs[1].sequence, logs[1].value1, logs[1].text2, logs[1].textList[0], logs[1].value5 });

            ports.GetPort<InterServiceFightOpponentPort>().Access();
            Assert.IsTrue(net.PumpUntil(delegate { return WindowManager.get_Instance().FindWindow<PvpPlayerWindow>() != null; }), "opponent view");
            PvpOppInfo shown = WindowManager.get_Instance().FindWindow<PvpPlayerWindow>().player;
            Assert.AreEqual(new object[] { "Ann", 4, 300L, InterServiceFightOpponentPort.ViewMode }, new object[] { shown.name, shown.level, shown.value4, PvpPlayerWindow.openMode });

            InterServiceFightManager info = InterServiceFightManager.GetInstance();
            Assert.IsTrue(net.PumpUntil(delegate { return info.startTime == 900; }), "second push");
            Assert.AreEqual(new object[] { true, 5, true, true }, new object[] { info.groupCPresent, info.groupCValue, info.groupCFlag, info.secondFlag });

            isfRankData[] rows = null;
            ports.GetPort<InterServiceFightRankPort>().Access(2, delegate(isfRankData[] r) { rows = r; });
            Assert.IsTrue(net.PumpUntil(delegate { return rows != null; }), "ranking");
            Assert.AreEqual(new object[] { "Cy", 1, 4, 6 }, new object[] { rows[0].text, rows[0].value1, rows[0].value4, rows[0].value6 });
        });
    }
}
