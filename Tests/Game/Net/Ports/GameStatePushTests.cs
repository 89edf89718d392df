using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class GameStatePushTests
{
    private Mission mission;
    private List<string> hooks;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.UseGeneratedTables();
        hooks = new List<string>();
        StartMission();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private void StartMission()
    {
        MissionManager.GetInstance().currentMission = mission = new Mission(0, 1);
        mission.stepRemaining = 3;
        mission.stepHook = delegate { hooks.Add("step"); };
        mission.progressHook = delegate(int n) { hooks.Add("progress" + n); };
        mission.resultHook = delegate(int r) { hooks.Add("result" + r); };
    }

    private static ErlKVMessage Push(params object[] kv) { return PortSession.Reply(kv); }

    private static Player P { get { return PlayerManager.GetInstance().player; } }

    [TestCase(5, 6, 5)]
    [TestCase(9, 9, 9)]
    public void ProgressKeepsTheHighestPointLessOne(int counter, int after, int previous)
    {
        P.progressCounter = counter;
        new MissionPushPort().ApplyProgress(new ErlAtom(ProtocolLiterals.ProgressFlagOn), N(7));
        Assert.AreEqual(new object[] { after, 7, previous, 2, true }, new object[] { P.progressCounter, mission.newProgress, mission.previousProgress, mission.stepRemaining, mission.stepFlag });
    }

    [Test]
    public void StatesAndResultsReachTheMissionAndItsHooks()
    {
        MissionPushPort port = new MissionPushPort();
        port.ReadReply(Push(ProtocolLiterals.MissionProgressPushKey, S(ProtocolLiterals.MissionState2), ProtocolLiterals.ProgressValueKey, N(4)));
        Assert.AreEqual(0, mission.newProgress, "state 2 changes nothing");
        port.ReadReply(Push(ProtocolLiterals.MissionProgressPushKey, S(ProtocolLiterals.MissionState4), ProtocolLiterals.ProgressCountKey, N(8),
            ProtocolLiterals.MissionResultKey, new ErlAtom("draw")));
        port.ReadReply(Push(ProtocolLiterals.MissionProgressPushKey, S(ProtocolLiterals.MissionState1), ProtocolLiterals.MissionResultKey, new ErlAtom(ProtocolLiterals.SuccessStatus)));
        port.ReadReply(Push(ProtocolLiterals.MissionResultKey, new ErlAtom(ProtocolLiterals.MissionResultLost)));
        port.ReadReply(Push(ProtocolLiterals.MissionResultKey, S(ProtocolLiterals.MissionResultLost)));
        CollectionAssert.AreEqual(new[] { "progress8", "result3", "result1", "result2" }, hooks);
        Assert.AreEqual(1, mission.flag);
        MissionManager.GetInstance().currentMission = null;
        P.progressCounter = 0;
        port.ReadReply(Push(ProtocolLiterals.MissionProgressPushKey, S(ProtocolLiterals.MissionState3), ProtocolLiterals.ProgressValueKey, N(3),
            ProtocolLiterals.MissionResultKey, new ErlAtom("x")));
        Assert.AreEqual(2, P.progressCounter, "no mission: only the player's counter");
    }

    private static ErlArray Soul(string uid, int sid) { return A(S(uid), N(sid), S("0"), N(0)); }

    [Test]
    public void StorageChangesRemoveThenAddThenUpdate()
    {
        StorageManager s = StorageManager.GetInstance();
        StarSoul old = new StarSoul();
        old.UpdateFromErlArray(0, Soul("s1", 301));
        s.starSouls.Hold(old);
        new StorageChangePushPort().ReadReply(Push(
            ProtocolLiterals.StorageChangePush, A(A(S(ProtocolLiterals.AwardStarSoulName), Soul("s1", 302)), A(S("unknown"), A(S("x")))),
            ProtocolLiterals.StorageRemoveKey, A(A(S(ProtocolLiterals.AwardStarSoulName), S("s1"))),
            ProtocolLiterals.StorageAddKey, A(A(S(ProtocolLiterals.AwardStarSoulName), Soul("s1", 301)), A(S(ProtocolLiterals.AwardItemName), A(N(71001), N(2))))));
        Assert.AreEqual(1, s.starSouls.Count);
        Assert.AreNotSame(old, s.starSouls.items[0], "the old one was removed first");
        Assert.AreEqual(302, s.starSouls.items[0].sid, "the added one was updated last");
        Assert.AreEqual(new[] { 71001, 2 }, new[] { s.props.items[0].sid, s.props.items[0].count });
        Assert.Throws<ReplyFormatException>(delegate
        {
            new StorageChangePushPort().ReadReply(Push(ProtocolLiterals.StorageRemoveKey, A(A(S(ProtocolLiterals.AwardStarSoulName), S("s1"))),
                ProtocolLiterals.StorageAddKey, A(A(S(ProtocolLiterals.AwardStarSoulName), A(S("short"))))));
        });
        Assert.AreEqual(1, s.starSouls.Count, "a bad addition removes nothing either");
    }

    // A prop's stack leaves by its sample id: props carry no uid.
    [Test]
    public void AStorageRemovalOfAPropNamesItsSampleIdAndTakesTheStack()
    {
        StorageManager s = StorageManager.GetInstance();
        new StorageChangePushPort().ReadReply(Push(ProtocolLiterals.StorageAddKey,
            A(A(S(ProtocolLiterals.AwardItemName), A(N(71130), N(1))), A(S(ProtocolLiterals.AwardItemName), A(N(71001), N(3))))));
        new StorageChangePushPort().ReadReply(Push(ProtocolLiterals.StorageRemoveKey, A(A(S(ProtocolLiterals.AwardProp2Name), S("71130")))));
        Assert.AreEqual(new[] { 0, 3 }, new[] { s.GetPropCount(71130), s.GetPropCount(71001) });
        new StorageChangePushPort().ReadReply(Push(ProtocolLiterals.StorageRemoveKey, A(A(S(ProtocolLiterals.AwardProp2Name), S("71999")))));
        Assert.AreEqual(3, s.GetPropCount(71001), "a removal of a prop not held changes nothing");
    }

    [Test]
    public void StorageListsReplaceTheirStoragesAndTasksAndTiersFollow()
    {
        StorageManager s = StorageManager.GetInstance();
        s.starSouls.Hold(new StarSoul());
        new StorageListPushPort().ReadReply(Push(ProtocolLiterals.AwardStarSoulName, A(Soul("a", 301), Soul("b", 302)),
            ProtocolLiterals.AwardGiftName, A(A(S("g"), N(501), A(N(0), N(1), N(2))))));
        Assert.AreEqual(new[] { "a", "b", "g" }, new[] { s.starSouls.items[0].uid, s.starSouls.items[1].uid, s.giftBoxes.items[0].uid });

        TaskPushPort tasks = new TaskPushPort();
        tasks.ReadReply(Push(ProtocolLiterals.CommonReplyKey, A(A(N(11), N(1), A(), N(0)), A(N(99), N(1), A(), N(0)))));
        tasks.ReadReply(Push(ProtocolLiterals.CommonReplyKey, A(A(N(12), N(5), A(N(40)), N(0)), A(N(11), N(1), A(), N(1)))));
        TaskManager t = TaskManager.GetInstance();
        Assert.IsNull(t.FindTask(11), "finished task gone");
        Assert.AreEqual(new long[] { 12, 2, 40 }, new long[] { t.tasks[0].sid, t.tasks[0].step, t.tasks[0].progress },
            "unknown one ignored, step held at the last");

        RechargeManager r = RechargeManager.GetInstance();
        r.records.Add(new TierProgress(85001));
        r.records.Add(new TierProgress(85001));
        r.records.Add(new TierProgress(7));
        new AwardTierPushPort().ReadReply(Push(ProtocolLiterals.CommonReplyKey, L(A(N(85001), N(60), N(1)), A(N(7), N(3), N(0)))));
        Assert.AreEqual(new[] { 60, 60, 1, 3 }, new[] { r.records[0].progress, r.records[1].progress, r.records[1].claims, r.records[2].progress });
        Assert.AreSame(r.records[0], r.firstTierRecord);
        Assert.Throws<ReplyFormatException>(delegate { new AwardTierPushPort().ReadReply(Push(ProtocolLiterals.CommonReplyKey, L(A(N(7), N(9))))); });
        Assert.AreEqual(3, r.records[2].progress);
    }

    [Test]
    public void ConfigRowsReachOnlyTheTablesThatTakeThem()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(GoodsSampleManager.TableName, Rows.Goods(301, F(1, "G301", 2, 0, 9, 50)));
        GoodsSample g = GoodsSampleManager.GetInstance().GetSample(301);
        ConfigRowPushPort port = new ConfigRowPushPort();
        port.ReadReply(Push(ProtocolLiterals.CommonReplyKey, A(A(S(ProtocolLiterals.ConfigGoodsTable), N(301)), S(Rows.Goods(301, F(1, "Renamed"))))));
        Assert.AreEqual("Renamed", g.name, "the sample takes the row in place");
        port.ReadReply(Push(ProtocolLiterals.CommonReplyKey, A(A(S(ProtocolLiterals.ConfigGoodsTable), N(301)), S("301|short"))));
        Assert.AreEqual("Renamed", g.name, "a row that does not parse changes nothing");
        port.ReadReply(Push(ProtocolLiterals.CommonReplyKey, A(A(S("GameController"), N(1)), S("x"))));
        port.ReadReply(Push(ProtocolLiterals.CommonReplyKey, A(A(S(ProtocolLiterals.ConfigNoticeTable), N(4)), S("4|n|1|t|0|0|0|7|c|0"))));
        Assert.AreEqual(7, NoticeSampleManager.GetInstance().GetSample(4).noticeType);
        Assert.AreEqual(1, TestWorld.sink.Count("log:[WARN] " + NoticeDataManager.RefusedLine));
    }

    [Test]
    public void GameStatePushesArriveOverTheServer()
    {
        string steps =
            "{delay, 100}.\n" +
            "{push, 'MissionStatePush', [{'MissionProgressPushKey', {'$lit', 'MissionState3'}}, {'ProgressFlagKey', \"1\"}, {'ProgressValueKey', 4}]}.\n" +
            "{push, 'StorageChangePush', [{'StorageAddKey', {{{'$lit', 'AwardGiftName'}, {\"g1\", 501, {0, 100, 200}}}}}]}.\n" +
            "{push, 'AwardTierPush', [{'CommonReplyKey', [{85001, 10, 1}]}]}.\n" +
            "{push, 'StorageListPush', [{'AwardStarSoulName', {{\"s9\", 302, \"0\", 0}}}]}.\n" +
            "{push, 'TaskStatePush', [{'CommonReplyKey', {{11, 2, {7}, 0}}}]}.\n" +
            "{push, 'NoticeDataPush', [{'CommonReplyKey', {{{'$lit', 'ConfigNoticeTable'}, 6}, \"6|n|1|t|0|0|0|7|c|0\"}}]}.\n" +
            "{push, 'HappySundayStatePush', [{'CommonReplyKey', 4}]}.\n" +
            "{push, 'AstrolabePush', [{'AstrolabeProgressKey', 3}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            StartMission();
            RechargeManager.GetInstance().records.Add(new TierProgress(85001));
            Assert.IsTrue(net.PumpUntil(delegate { return GoddessAstrolabeManager.GetInstance().get_Progress() == 3; }), "astrolabe push");
            Assert.AreEqual(new object[] { 4, 3, "step" }, new object[] { mission.newProgress, P.progressCounter, hooks[0] });
            GiftBox g = StorageManager.GetInstance().giftBoxes.items[0];
            Assert.AreEqual(new object[] { "g1", 501, 1, 100, 200 }, new object[] { g.uid, g.sid, g.count, g.openStart, g.openEnd });
            Assert.AreEqual(10, RechargeManager.GetInstance().records[0].progress);
            Assert.AreEqual("s9", StorageManager.GetInstance().starSouls.items[0].uid);
            Assert.AreEqual(7, TaskManager.GetInstance().FindTask(11).progress);
            Assert.AreEqual(7, NoticeSampleManager.GetInstance().GetSample(6).noticeType);
            Assert.AreEqual(4, WeekdayActivityManager.GetInstance().GetCurrentValue(), "weekday counter");
        });
    }
}
