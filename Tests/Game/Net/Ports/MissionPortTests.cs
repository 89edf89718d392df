using System;
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class MissionPortTests
{
    private static ErlTerm N(int v) { return new ErlInt(v); }
    private static ErlTerm S(string t) { return new ErlString(t); }
    private static ErlArray A(params ErlTerm[] t) { return new ErlArray(t); }
    private static ErlList L(params ErlTerm[] t) { return new ErlList(t); }

    private static readonly Func<int, int, int> DefaultRandom = GameRandom.source;
    private int calls;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(IdRowTable.TableName, "70|71");
        ConfigFixture.Write(StageSampleManager.TableName, string.Join("\n", new[] { Chapter(70, 7), Chapter(71, 8), Chapter(80, 501) }));
        ConfigFixture.Write(KeyedRecordListManager.TableName, "9|5|0|0|0,100,50|0\n10|5|0|0|0,200,50|0");
        SidListHelper.kinds = new[] { 7 };
        calls = 0;
        MissionSceneController.instance = null;
        MissionSceneController.drawnValue = 0;
    }

    [TearDown]
    public void TearDown()
    {
        ConfigFixture.Cleanup();
        SidListHelper.kinds = null;
        GameRandom.source = DefaultRandom;
    }

    private static string Chapter(int sid, int kind)
    {
        return Rows.Chapter(sid, kind == 7 || kind == 501, new Dictionary<int, string> { { 3, kind.ToString() }, { 6, "1001" }, { 7, "-" } });
    }

    private static ErlKVMessage Kind(int kind, params object[] more)
    {
        List<object> kv = new List<object> { ProtocolLiterals.KindKey, N(kind) };
        kv.AddRange(more);
        return PortSession.Reply(kv.ToArray());
    }

    [Test]
    public void MainKindTableTakesCountsForEveryMatchingRow()
    {
        FuBenInfoPort.ReadFuBenData(Kind(1,
            ProtocolLiterals.EntryListKey, L(A(N(11), N(1)), A(N(12), N(2)), A(N(11), N(3))),
            ProtocolLiterals.CountListKey, L(A(N(11), N(9)), A(N(99), N(4)))));
        int[][] t = FuBenManager.GetInstance().GetNormalCompleted();
        Assert.AreEqual(new[] { 11, 1, 9 }, t[0]);
        Assert.AreEqual(new[] { 12, 2, 0 }, t[1]);
        Assert.AreEqual(new[] { 11, 3, 9 }, t[2]);
        Assert.IsFalse(FuBenInfoPort.NeedsRequest(1));
    }

    [Test]
    public void EmptyTablesCountAsFetched()
    {
        FuBenInfoPort port = PortRegistry.get_Instance().GetPort<FuBenInfoPort>();
        FuBenInfoPort.ReadFuBenData(Kind(1, ProtocolLiterals.EntryListKey, new ErlNil(), ProtocolLiterals.CountListKey, L(A(N(1), N(2)))));
        FuBenInfoPort.ReadFuBenData(Kind(502, ProtocolLiterals.EntryListKey, new ErlNil(), ProtocolLiterals.UsedKey, N(2)));
        CollectionAssert.IsEmpty(FuBenManager.GetInstance().GetNormalCompleted());
        Assert.AreEqual(2, FuBenManager.GetInstance().GetSpecialChapter().usedTimes);
        foreach (int kind in new[] { 1, 502, 8 }) port.Access(delegate { calls++; }, kind);
        Assert.AreEqual(3, calls, "answered without a request");
        Assert.IsTrue(FuBenInfoPort.NeedsRequest(501));
        Assert.IsTrue(FuBenInfoPort.NeedsRequest(7), "configured kinds are fetched every time");
    }

    [Test]
    public void ActivityAndConfiguredKinds()
    {
        FuBenManager f = FuBenManager.GetInstance();
        FuBenInfoPort.ReadFuBenData(Kind(501, ProtocolLiterals.EntryListKey, L(N(300), N(301)),
            ProtocolLiterals.UsedKey, N(1), ProtocolLiterals.ExtraKey, N(2), ProtocolLiterals.FurtherKey, S("x"),
            ProtocolLiterals.BoughtKey, N(3)));
        CollectionAssert.AreEqual(new[] { 300, 301 }, f.GetActivityCompleted());
        ChapterRecord activity = f.GetActivityChapter();
        Assert.AreEqual(new[] { 1, 2, 3 }, new[] { activity.usedTimes, activity.extraTimes, activity.boughtTimes });

        ActivityChapterRecord a = f.FindFuBenInfo(70);
        ActivityChapterRecord b = f.FindFuBenInfo(71);
        FuBenInfoPort.ReadFuBenData(Kind(7, ProtocolLiterals.ChapterListKey,
            L(A(N(7), N(4), N(5), N(6), N(1), A(N(40), N(1)), L(N(900))))));
        Assert.AreEqual(new[] { 4, 5, 6, 1, 40 }, new[] { a.usedTimes, a.bonusTimes, a.extraTimes, a.boughtTimes, a.timeRuleIds[0] });
        Assert.IsTrue(a.openFlag);
        CollectionAssert.AreEqual(new[] { 900 }, (int[])a.extraObject);
        Assert.AreEqual(0, b.usedTimes);
        FuBenInfoPort.ReadFuBenData(Kind(7, ProtocolLiterals.ChapterListKey,
            L(A(N(7), N(4), N(5), N(6), N(1), N(41), new ErlNil()))));
        Assert.IsFalse(a.openFlag, "a plain int timer has no flag");
        Assert.AreEqual(41, a.timeRuleIds[0]);
    }

    private static IEnumerable<TestCaseData> BadDungeonReplies()
    {
        yield return new TestCaseData(PortSession.Reply(ProtocolLiterals.EntryListKey, new ErlNil())).SetName("NoKind");
        yield return new TestCaseData(Kind(1)).SetName("MainWithoutEntries");
        yield return new TestCaseData(Kind(1, ProtocolLiterals.EntryListKey, N(3))).SetName("EntriesNotAList");
        yield return new TestCaseData(Kind(1, ProtocolLiterals.EntryListKey, L(A(N(1), N(2)), A(N(3))))).SetName("ShortEntryLate");
        yield return new TestCaseData(Kind(501, ProtocolLiterals.EntryListKey, L(N(300)), ProtocolLiterals.UsedKey, N(1))).SetName("ActivityWithoutBought");
        yield return new TestCaseData(Kind(7, ProtocolLiterals.ChapterListKey,
            L(A(N(7), N(1), N(1), N(1), N(1), N(1), new ErlNil()), A(N(7), N(2))))).SetName("ShortChapterLate");
    }

    [TestCaseSource("BadDungeonReplies")]
    public void BadDungeonRepliesFailWithoutWriting(ErlKVMessage reply)
    {
        FuBenManager f = FuBenManager.GetInstance();
        ChapterRecord r = f.FindFuBenInfo(70);
        PortSession.SetField(PortRegistry.get_Instance().GetPort<FuBenInfoPort>(), "callback", (Action)delegate { calls++; });
        Assert.Throws<ReplyFormatException>(delegate { PortRegistry.get_Instance().GetPort<FuBenInfoPort>().OnReply(null, reply); });
        Assert.IsNull(f.GetNormalCompleted());
        Assert.IsNull(f.GetActivityCompleted());
        Assert.AreEqual(0, r.usedTimes);
        Assert.AreEqual(0, calls);
        Assert.AreEqual(1, TestWorld.sink.Count("error:"));
    }

    private MissionProgressPort Progress()
    {
        MissionProgressPort p = PortRegistry.get_Instance().GetPort<MissionProgressPort>();
        p.missionId = 1001;
        p.stepValue = 2;
        return p;
    }

    [TestCase(new[] { 5, 6 }, 6)]
    [TestCase(new[] { 5, 6, 7 }, 7)]
    [TestCase(new[] { 5 }, 5)]
    public void RandomEventCanDrawTheLastCandidate(int[] candidates, int value)
    {
        MissionSampleManager.GetInstance().Add(new MissionSample { sid = 1001, candidates = candidates });
        int max = -1;
        GameRandom.source = delegate(int lo, int hi) { max = hi; return hi - 1; };
        MissionProgressPort p = Progress();
        int[] started = null;
        p.onStarted = delegate(int id, int step) { started = new[] { id, step }; };
        p.ReadReply(PortSession.Status(ProtocolLiterals.FalseStatus));
        Assert.AreEqual(candidates.Length, max);
        Assert.AreEqual(value, MissionSceneController.drawnValue);
        CollectionAssert.AreEqual(new[] { 1001, 2 }, started);
        Assert.AreEqual(0, p.missionId);
        Assert.AreEqual(1, ArmyManager.GetInstance().activeArmyId);
    }

    [Test]
    public void RandomEventWithoutCandidatesGoesOnAndAdvancesTheListedGuideStep()
    {
        MissionSampleManager.GetInstance().Add(new MissionSample { sid = 1001 });
        MissionSceneController.drawnValue = 33;
        GuideManager g = GuideManager.GetInstance();
        GuideView view = GuideFixture.Steps(13005000, 13006000);
        g.SetStep(13005000);
        MissionProgressPort p = Progress();
        p.onStarted = delegate { calls++; };
        p.ReadReply(PortSession.Status(ProtocolLiterals.FalseStatus));
        Assert.AreEqual(33, MissionSceneController.drawnValue);
        Assert.AreEqual(1, calls);
        Assert.AreEqual(13006000, g.stepId);
        Assert.IsFalse(view.maskVisible || view.pointerVisible, "guide objects hidden");

        p.missionId = 1001;
        p.ReadReply(PortSession.Status(ProtocolLiterals.FalseStatus));
        Assert.AreEqual(13006000, g.stepId, "an unlisted step stays");
    }

    private static ErlKVMessage ProgressReply(int point, int state, int a, int b, int army)
    {
        return PortSession.Reply(ProtocolLiterals.CommonReplyKey, new ErlAtom(ProtocolLiterals.ProgressStatus),
            ProtocolLiterals.ProgressKey, A(N(point), N(state), A(N(a), N(b)), N(army)));
    }

    [Test]
    public void ProgressEntersOrUpdatesTheCurrentMission()
    {
        MissionProgressPort p = Progress();
        int[] entered = null;
        p.onEntered = delegate(int id, int step) { entered = new[] { id, step }; };
        p.onProgress = delegate { calls++; };
        MissionSceneController.pendingFlag = true;
        p.ReadReply(ProgressReply(4, 2, 8, 9, 3));
        Mission m = MissionManager.GetInstance().currentMission;
        Assert.AreEqual(1001, m.sid);
        Assert.AreEqual(2, m.pointStates[4]);
        CollectionAssert.AreEqual(new[] { 8, 9 }, new[] { m.valueA, m.valueB });
        CollectionAssert.AreEqual(new[] { 1001, 2 }, entered);
        Assert.AreEqual(new object[] { 1, 3, 4, false, null, null },
            new object[] { calls, ArmyManager.GetInstance().activeArmyId, MissionSceneController.progressMark,
                MissionSceneController.pendingFlag, p.onEntered, p.onProgress });

        p.missionId = 2002;
        p.ReadReply(ProgressReply(5, 1, 6, 7, 1));
        Assert.AreSame(m, MissionManager.GetInstance().currentMission, "no entry callback, same mission");
        Assert.AreEqual(1, m.pointStates[5]);
        CollectionAssert.AreEqual(new[] { 6, 7 }, new[] { m.valueA, m.valueB });
    }

    // The road's values ride along the step's go reply: the decoration one
    // of the listed indices (small ones come as the peer's character list),
    // the final stretch on while its count is above 0; a bad one (out of
    // range, not a list or not a number) logged and left as it was, and the
    // step's code given all the same.
    [Test]
    public void TheStepReplysRoadValuesAreTakenWhenSoundAndTheStepGoesOnAnyway()
    {
        int decoration = MissionSceneController.decorationIndex, stretch = MissionSceneController.finalStretchCount;
        bool flag = MissionSceneController.finalStretch;
        try
        {
            MissionStepPort port = PortRegistry.get_Instance().GetPort<MissionStepPort>();
            int? got = null;
            PortSession.SetField(port, "callback", (Action<int>)delegate(int c) { got = c; });
            MissionSceneController.instance = new MissionSceneController();
            var cases = new[]
            {
                // decoration sent, stretch sent, decoration then, stretch then, flag then
                new object[] { L(N(3)), N(2), 3, 2, true }, new object[] { L(N(5)), N(-1), 3, 2, true },
                new object[] { N(1), N(4), 3, 4, true }, new object[] { L(), A(N(1)), 3, 4, true },
                new object[] { L(N(2), N(2)), N(0), 2, 0, false }, new object[] { L(N(1), N(9)), null, 2, 0, false },
                new object[] { L(N(0)), null, 0, 0, false }, new object[] { null, null, 0, 0, false },
                // small indices come as a character list
                new object[] { new ErlString("\u0004\u0004"), null, 4, 0, false }, new object[] { new ErlString("\u0007"), null, 4, 0, false },
            };
            int n = 0;
            foreach (object[] c in cases)
            {
                got = null;
                ErlKVMessage reply = PortSession.Status(ProtocolLiterals.MissionGoStatus);
                if (c[0] != null) reply.Put(ProtocolLiterals.DecorationKey, (ErlTerm)c[0]);
                if (c[1] != null) reply.Put(ProtocolLiterals.FinalStretchKey, (ErlTerm)c[1]);
                port.ReadReply(reply);
                Assert.AreEqual(new object[] { c[2], c[3], c[4], 0 },
                    new object[] { MissionSceneController.decorationIndex, MissionSceneController.finalStretchCount,
                        MissionSceneController.finalStretch, got }, "case " + ++n);
            }
        }
        finally
        {
            MissionSceneController.decorationIndex = decoration;
            MissionSceneController.finalStretchCount = stretch;
            MissionSceneController.finalStretch = flag;
        }
    }

    // An event's answer may carry a practice run's two times, kept for the
    // road's result window; another shape is left out and the event still
    // answers.
    [Test]
    public void TheEventsPracticeTimesAreKeptWhenTwoWholeTimes()
    {
        MissionEventPort port = PortRegistry.get_Instance().GetPort<MissionEventPort>();
        var cases = new[]
        {
            // practice sent, result kept (best, run) or none
            new object[] { A(N(3600), N(4)), new[] { 3600, 4 } }, new object[] { A(N(0), N(0)), new[] { 0, 0 } },
            new object[] { A(N(-1), N(4)), null }, new object[] { A(N(5)), null }, new object[] { S("fast"), null },
        };
        int n = 0;
        foreach (object[] c in cases)
        {
            bool? answered = null;
            PortSession.SetField(port, "callback", (Action<bool>)delegate(bool yes) { answered = yes; });
            FuBenManager.GetInstance().practiceResult = null;
            ErlKVMessage reply = PortSession.Status(ProtocolLiterals.MissionEventYes);
            reply.Put(ProtocolLiterals.PracticeKey, (ErlTerm)c[0]);
            port.ReadReply(reply);
            PracticeResult kept = FuBenManager.GetInstance().practiceResult;
            int[] expected = (int[])c[1];
            Assert.AreEqual(expected, kept == null ? null : new[] { kept.first, kept.second }, "case " + ++n);
            Assert.AreEqual(true, answered, "case " + n);
        }
    }

    [Test]
    public void BadProgressRepliesChangeNothing()
    {
        MissionProgressPort p = Progress();
        MissionManager.GetInstance().SetCurrentMission(1, 1);
        ErlKVMessage shortTuple = PortSession.Reply(ProtocolLiterals.CommonReplyKey, new ErlAtom(ProtocolLiterals.ProgressStatus),
            ProtocolLiterals.ProgressKey, A(N(4), N(2), A(N(1), N(1))));
        ErlKVMessage wrongKind = PortSession.Reply(ProtocolLiterals.CommonReplyKey, new ErlAtom(ProtocolLiterals.ProgressStatus),
            ProtocolLiterals.ProgressKey, A(N(4), N(2), N(1), N(1)));
        foreach (ErlKVMessage bad in new[] { shortTuple, wrongKind, PortSession.Status(ProtocolLiterals.ProgressStatus), PortSession.Reply() })
            Assert.Throws<ReplyFormatException>(delegate { p.ReadReply(bad); });
        CollectionAssert.IsEmpty(MissionManager.GetInstance().currentMission.pointStates);
    }

    // The server spends a dungeon's challenge when it starts the fight, so
    // the start's reply counts it, and a fight then lost has used it too; a
    // start refused counts nothing, nor one of a mission of no dungeon.
    [Test]
    public void ADungeonFightsStartUsesOneChallengeOfItsChapter()
    {
        MissionSampleManager.GetInstance().Add(new MissionSample { sid = 1001, chapterKind = 501, chapterSid = 80 });
        MissionSampleManager.GetInstance().Add(new MissionSample { sid = 1002, chapterSid = 999 });
        FuBenManager.GetInstance().SetActivityChapter(new[] { 1001 }, 1, 0, 0);
        MissionProgressPort p = Progress();
        p.ReadReply(PortSession.Status("stamina_short"));
        Assert.AreEqual(1, FuBenManager.GetInstance().GetActivityChapter().usedTimes, "refused");
        p.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
        Assert.AreEqual(2, FuBenManager.GetInstance().GetActivityChapter().usedTimes, "started");
        p.missionId = 1002;
        p.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
        Assert.AreEqual(2, FuBenManager.GetInstance().GetActivityChapter().usedTimes, "no dungeon's mission");
    }

    [Test]
    public void FinishedMissionCountsItsChallengeAndReturnsToTheScene()
    {
        MissionSampleManager.GetInstance().Add(new MissionSample { sid = 1001, chapterKind = 501, chapterSid = 80 });
        FuBenManager.GetInstance().SetActivityChapter(new[] { 1001 }, 1, 0, 0);
        GuideView view = GuideFixture.Steps(MissionProgressPort.GuideEndStep);
        GuideManager.GetInstance().SetStep(MissionProgressPort.GuideEndStep);
        WindowManager.get_Instance().ShowMessage("old", null);
        MissionProgressPort p = Progress();
        p.onStarted = delegate { calls++; };
        p.ReadReply(PortSession.Status(ProtocolLiterals.FinishedStatus));
        Assert.AreEqual(2, FuBenManager.GetInstance().GetActivityChapter().usedTimes);
        Assert.AreEqual(1001, MissionManager.GetInstance().currentMission.sid);
        Assert.AreEqual(MissionProgressPort.MissionScene, RecordingSceneLoader.lastScene);
        Assert.AreEqual(MissionProgressPort.GuideEndStep, view.shownStep, "the guide path at its last step");
        Assert.AreEqual(new[] { "old", "LoadingWindow", "MissionMainWindow" }, PortSession.Windows(),
            "the loading window stays over the road scene, whose load ends by opening the mission window the road waits for; the open box is forgotten, not destroyed");
        Assert.IsNull(p.onStarted);

        view.shownStep = 0;
        GuideManager.GetInstance().SetStep(MissionProgressPort.GuideEndStep + 1);
        MissionProgressPort.ApplyResult(1001, 3);
        Assert.AreEqual(0, view.shownStep);
    }

    [Test]
    public void OtherStatuses()
    {
        TextTableManager.GetInstance().SetText(ProtocolLiterals.MissionLimitTextId, "limit");
        MissionProgressPort p = Progress();
        bool? checkedValue = null;
        p.onChecked = delegate(bool b) { checkedValue = b; };
        p.onStarted = delegate { calls++; };
        p.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
        p.ReadReply(PortSession.Status(ProtocolLiterals.RefusedStatus));
        Assert.AreEqual(false, checkedValue);
        p.ReadReply(PortSession.Status(ProtocolLiterals.ShownTextStatus));
        Assert.IsNotNull(p.onStarted);
        p.ReadReply(PortSession.Status("server says no"));
        CollectionAssert.AreEqual(new[] { "limit", "server says no" }, PortSession.Windows());
        Assert.IsNull(p.onStarted);
        Assert.IsNotNull(p.onChecked);
        Assert.AreEqual(0, calls);
    }

    // A start the server turns down brings no battle: the preparation
    // window kept for the battle's way back is forgotten, the screen is
    // free and the guide stays at its step.
    [TestCase(ProtocolLiterals.RefusedStatus)]
    [TestCase("server says no")]
    public void AStartTurnedDownForgetsTheKeptWindowAndFreesTheScreen(string status)
    {
        RecordingMaskWindow mask = RecordingMaskWindow.Install();
        RecordingController c = new RecordingController();
        GameController.instance = c;
        try
        {
            GuideFixture.Steps(9001000, 10001000, 11003000);
            GuideManager.GetInstance().SetStep(10001000);
            c.KeepBattleWindow(new WindowBase(), GameController.PrepareTarget, null, null, null);
            c.battleReturnHandler = c.OnMissionBattleReturn;
            MaskWindow.Lock();
            Progress().ReadReply(PortSession.Status(status));
            Assert.IsFalse(GameController.BattleWindowWaits());
            Assert.IsNull(WindowManager.get_Instance().battleContext);
            Assert.IsFalse(mask.IsLocked);
            Assert.AreEqual(10001000, GuideManager.GetInstance().stepId);
        }
        finally { GameController.instance = null; }
    }

    private static ErlTerm PlayerTuple(string id, ErlTerm pairs)
    {
        return A(S(id), S("Name" + id), S("12"), N(3), N(2), S("5"), pairs);
    }

    [Test]
    public void PlayerListHoldsEachPlayerOnceInReverseOrder()
    {
        MissionPlayerListPort port = PortRegistry.get_Instance().GetPort<MissionPlayerListPort>();
        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
        MissionVisitorManager m = MissionVisitorManager.GetInstance();
        m.Add(new MissionVisitor { figure = new object() });
        port.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, L(
            PlayerTuple("p1", L(A(S(ProtocolLiterals.LadderPairKeyA), N(4)), A(S("other"), N(9)))),
            PlayerTuple("p2", new ErlNil()))));
        Assert.AreEqual(2, m.visitors.Count);
        Assert.AreEqual(1, m.figuresRemoved);
        MissionVisitor p1 = m.visitors[1];
        Assert.AreEqual(new object[] { "p1", "Namep1", 12, 3, 2, "5", 4, 1 },
            new object[] { p1.id, p1.name, p1.value2, p1.vipLevel, p1.modelVariant, p1.modelId, p1.ladderValueA, p1.ladderValueB });
        Assert.AreEqual("p2", m.visitors[0].id);
        Assert.AreEqual(1, calls);

        Assert.Throws<ReplyFormatException>(delegate
        {
            port.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, L(PlayerTuple("p3", new ErlNil()), A(S("short")))));
        });
        Assert.AreEqual(2, m.visitors.Count, "a bad reply keeps the last list");
        port.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, new ErlNil()));
        Assert.AreEqual(0, m.visitors.Count);
        Assert.AreEqual(1, calls);
    }

    [Test]
    public void TeamTextsHoldingTheSeparatorAreRefusedBeforeSending()
    {
        Assert.AreEqual("1" + ProtocolLiterals.ListSeparator + "2",
            FieldJoin.Join(new List<string> { "1", "2" }, ProtocolLiterals.ListSeparator));
        MissionTeamChangePort port = PortRegistry.get_Instance().GetPort<MissionTeamChangePort>();
        Assert.Throws<ArgumentException>(delegate
        {
            port.Access(new List<string> { "1", "2" + ProtocolLiterals.ListSeparator + "3" }, delegate { calls++; });
        });
        Assert.Throws<ArgumentException>(delegate { port.Access(new List<string>(), null); });
        Assert.AreEqual(0, TestWorld.sink.Count("print:"), "nothing went to the connection");

        PortSession.SetField(port, "callback", (Action<List<string>>)delegate { calls++; });
        // A status the game has no words for is said by the general refusal.
        TextTableManager.GetInstance().SetText(MessageWindow.RefusedTextKey, "refused");
        port.ReadReply(PortSession.Status("team_locked"));
        port.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
        CollectionAssert.AreEqual(new[] { "refused" }, PortSession.Windows());
        Assert.AreEqual(0, calls, "a refusal drops the callback");
    }

    [TestCase(ProtocolLiterals.MissionGoStatus, null, 0)]
    [TestCase(ProtocolLiterals.MissionGoStatus, ProtocolLiterals.SpecialStatus, -2)]
    [TestCase(ProtocolLiterals.MissionGoStatus, "other", 0)]
    [TestCase(ProtocolLiterals.MissionStopStatus, null, -1)]
    [TestCase("unknown", null, null)]
    public void StepCodes(string status, string detail, int? code)
    {
        MissionStepPort port = PortRegistry.get_Instance().GetPort<MissionStepPort>();
        int? got = null;
        PortSession.SetField(port, "callback", (Action<int>)delegate(int c) { got = c; });
        ErlKVMessage reply = PortSession.Status(status);
        if (detail != null) reply.Put(ProtocolLiterals.StepDetailKey, new ErlAtom(detail));
        port.ReadReply(reply);
        Assert.IsNull(got, "no scene, no call");
        MissionSceneController.instance = new MissionSceneController();
        port.ReadReply(reply);
        Assert.AreEqual(code, got);
    }

    [Test]
    public void InfoWithIdZeroKeepsTheMission()
    {
        MissionInfoPort port = PortRegistry.get_Instance().GetPort<MissionInfoPort>();
        List<bool> got = new List<bool>();
        PortSession.SetField(port, "callback", (Action<bool>)got.Add);
        port.ReadReply(PortSession.Reply(ProtocolLiterals.MissionIdKey, N(5), ProtocolLiterals.CountListKey, N(2)));
        Mission m = MissionManager.GetInstance().currentMission;
        port.ReadReply(PortSession.Reply(ProtocolLiterals.MissionIdKey, N(0), ProtocolLiterals.CountListKey, N(2)));
        Assert.AreSame(m, MissionManager.GetInstance().currentMission);
        CollectionAssert.AreEqual(new[] { true, false }, got);
        Assert.AreEqual(new[] { 5, 2 }, new[] { m.sid, m.step });
        Assert.Throws<ReplyFormatException>(delegate { port.ReadReply(PortSession.Reply(ProtocolLiterals.MissionIdKey, N(5))); });
    }

    [Test]
    public void DetailsTimedRecordAndNotice()
    {
        MissionManager.GetInstance().SetCurrentMission(5, 1);
        MissionDetailPort details = PortRegistry.get_Instance().GetPort<MissionDetailPort>();
        details.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, L(A(N(1), N(2), N(3)), A(N(1), N(5), N(6)))));
        Assert.AreEqual(2, MissionManager.GetInstance().currentMission.FindDetail(1).b);
        MissionInfoEntry info = MissionManager.GetInstance().currentMission.FindInfoEntry(1);
        Assert.AreEqual(new[] { 1, 2, 3 }, new[] { info.key, info.first, info.second }, "the first entry of the key");
        details.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, S("none")));
        Assert.AreEqual(2, MissionManager.GetInstance().currentMission.details.Count);
        details.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, L()));
        Assert.IsNull(MissionManager.GetInstance().currentMission.FindInfoEntry(1), "an empty list leaves no entries");

        TimedRecordPort timed = PortRegistry.get_Instance().GetPort<TimedRecordPort>();
        timed.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, N(40), ProtocolLiterals.TimeKey, N(9)));
        timed.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, N(41), ProtocolLiterals.TimeKey, N(10)));
        FuBenManager f = FuBenManager.GetInstance();
        Assert.AreEqual(new[] { 9, 41 }, new[] { f.timedEvent.sample.key, f.GetTimedEventValue() }, "created once, then updated");

        SimpleNoticePort notice = PortRegistry.get_Instance().GetPort<SimpleNoticePort>();
        List<int> values = new List<int>();
        PortSession.SetField(notice, "callback", (Action<int>)values.Add);
        PortSession.SetField(notice, "then", (Action)delegate { values.Add(-1); });
        notice.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, S("17")));
        CollectionAssert.AreEqual(new[] { 17, -1 }, values);
    }

    private static void ArmyOf(string[] main, string[] subs)
    {
        ArmyManager.GetInstance().SetArmy(1, 3, "", main, subs, 0);
        ConfigFixture.Write(FormationSampleManager.TableName, "3|Wide|0|0|2,4,6,8,10|1|0|0|");
        foreach (string uid in new[] { "101", "102", "201" })
            StorageManager.GetInstance().cards.Hold(new Card(uid, 3001, 0, 0, 0, 0, 0, 0, 0, null, null, null, null, 0, 0, 0, 0, 0, 0));
    }

    private static ErlList Enemy(int count, int at, ErlTerm card)
    {
        ErlTerm[] places = new ErlTerm[count];
        for (int i = 0; i < count; i++) places[i] = i == at ? A(card) : (i % 2 == 0 ? (ErlTerm)A() : N(0));
        return L(places);
    }

    private static void WithCardTable(Action body)
    {
        ConfigFixture.Reset();
        try
        {
            ModelWorld.Write(new[] { ModelWorld.CardRow(3001, 1, null) }, null, null, null);
            body();
        }
        finally
        {
            ConfigFixture.Cleanup();
        }
    }

    [Test]
    public void FormationOwnSideFromTheFirstArmyWithOverrides()
    {
        WithCardTable(ReadOwnSide);
    }

    private static void ReadOwnSide()
    {
        ArmyOf(new[] { "101", "102", "missing" }, new[] { "201" });
        MissionManager.GetInstance().SetCurrentMission(5, 1);
        MissionFormationPort port = PortRegistry.get_Instance().GetPort<MissionFormationPort>();
        port.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey,
            A(L(A(N(102), N(500), N(250)), A(N(999), N(1), N(1))), new ErlNil())));
        Mission m = MissionManager.GetInstance().currentMission;
        BattleFormationCard[] own = m.firstFormation;
        Assert.AreEqual(10, own.Length);
        Assert.AreEqual(new object[] { "101", 2, -1 }, new object[] { own[0].card.uid, own[0].position, own[0].maxHpOverride });
        Assert.AreEqual(new[] { 500, 250, -1, 4 }, new[] { own[1].maxHpOverride, own[1].currentHpOverride, own[1].thirdOverride, own[1].position });
        Assert.IsNull(own[2]);
        Assert.AreEqual(new object[] { "201", 2 }, new object[] { own[5].card.uid, own[5].position }, "substitute shares the index's position");
        Assert.IsNull(m.secondFormation);

        Assert.Throws<ReplyFormatException>(delegate
        {
            port.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(new ErlNil(), Enemy(14, 0, A(N(1), N(1), N(1), N(1))))));
        });
        Assert.AreSame(own, m.firstFormation, "a short enemy side changes nothing");
        Assert.Throws<ReplyFormatException>(delegate { port.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, L(new ErlNil(), new ErlNil()))); });
    }

    [Test]
    public void FormationEnemySideKeepsGridPositions()
    {
        WithCardTable(ReadEnemySide);
    }

    private static void ReadEnemySide()
    {
        MissionManager.GetInstance().SetCurrentMission(5, 1);
        MissionFormationPort port = PortRegistry.get_Instance().GetPort<MissionFormationPort>();
        ErlList enemy = Enemy(15, 14, A(N(3001), N(80), N(70), N(2)));
        enemy.value[0] = A(A(N(3001), N(90), N(60), N(1)));
        enemy.value[1] = A(N(3001));
        port.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(new ErlNil(), enemy)));
        BattleFormationCard[] e = MissionManager.GetInstance().currentMission.secondFormation;
        Assert.AreEqual(2, e.Length, "a place whose first element is no tuple stays empty");
        Assert.AreEqual(new[] { 1, 90, 60, 1, 3001 }, new[] { e[0].position, e[0].maxHpOverride, e[0].currentHpOverride, e[0].thirdOverride, e[0].card.sid });
        Assert.AreEqual(new[] { 15, 80 }, new[] { e[1].position, e[1].maxHpOverride });
    }

    // A chapter jump with its flag, while a mission of that kind is under
    // way, asks for the mission's information and then the chapter's data,
    // and opens the chapter window once they came.
    [Test]
    public void AFlaggedChapterJumpAsksTheMissionsInformationFirst()
    {
        string steps =
            "{request, 'MissionDetailCommand', [1001]}.\n" +
            "{reply, [{'CommonReplyKey', [{4, 5, 6}]}]}.\n" +
            "{expect_exact, 'FuBenInfoCommand', [{'KindKey', 501}]}.\n" +
            "{reply, [{'KindKey', 501}, {'EntryListKey', []}, {'UsedKey', 0}, {'ExtraKey', 0}, {'BoughtKey', 0}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            MissionSampleManager.GetInstance().Add(new MissionSample { sid = 1001, chapterKind = 501, chapterSid = 80 });
            MissionManager.GetInstance().SetCurrentMission(1001, 1);
            FeatureJump.GoToChapter501(true);
            Assert.IsTrue(net.PumpUntil(delegate { return TestWorld.Loader.made.Exists(w => w is ChapterWindow); }), "the chapter window");
            MissionInfoEntry info = MissionManager.GetInstance().currentMission.FindInfoEntry(4);
            Assert.IsNotNull(info, "the information came before the chapter data");
            Assert.AreEqual(new[] { 5, 6 }, new[] { info.first, info.second });
        });
    }

    // A road entered again stands where the server keeps it: at the event
    // and sub-event its progress record names; a record naming no event of
    // the mission, or no sub-event, changes nothing.
    [Test]
    public void TheDetailsProgressRecordPutsAReenteredRoadAtItsEvent()
    {
        MissionSampleManager.GetInstance().Add(new MissionSample { sid = 9101, textList7 = new[] { "1,0,0,40001", "2,0,0,40002,40003", "3,0,0" } });
        MissionDetailPort details = PortRegistry.get_Instance().GetPort<MissionDetailPort>();
        MissionManager.GetInstance().SetCurrentMission(9101, 1);
        details.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, L(A(N(-1), N(1), N(2)))));
        Mission mission = MissionManager.GetInstance().currentMission;
        Assert.AreEqual(new[] { 1, 2 }, new[] { mission.stepIndex, mission.GetCurrentEvent().cursor }, "the second event's second sub-event");
        foreach (int[] bad in new[] { new[] { 3, 1 }, new[] { -2, 1 }, new[] { 1, -1 } })
        {
            MissionManager.GetInstance().SetCurrentMission(9101, 1);
            details.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, L(A(N(-1), N(bad[0]), N(bad[1])))));
            Mission fresh = MissionManager.GetInstance().currentMission;
            Assert.AreEqual(new[] { 0, 1 }, new[] { fresh.stepIndex, fresh.GetCurrentEvent().cursor }, "event " + bad[0] + " cursor " + bad[1]);
        }
    }

    [Test]
    public void DungeonTeamAndChallengeOverTheServer()
    {
        string steps =
            "{request, 'FuBenInfoCommand', [1]}.\n" +
            "{reply, [{'KindKey', 1}, {'EntryListKey', [{10001, 5}, {10002, 6}]}, {'CountListKey', [{10002, 3}]}]}.\n" +
            "{request, 'MissionTeamChangeCommand', [\"301,302\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'ChallengeTimesBuyCommand', [501, 2]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'MissionStartCommand', [10001, 9, 1]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'ProgressStatus'}}, {'ProgressKey', {3, 1, {7, 8}, 2}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            PortRegistry ports = PortRegistry.get_Instance();
            bool got = false;
            ports.GetPort<FuBenInfoPort>().Access(delegate { got = true; }, 1);
            Assert.IsTrue(net.PumpUntil(delegate { return got; }), "dungeon reply");
            Assert.AreEqual(new[] { 10002, 6, 3 }, FuBenManager.GetInstance().GetNormalCompleted()[1]);

            List<string> team = null;
            ports.GetPort<MissionTeamChangePort>().Access(new List<string> { "301", "302" }, delegate(List<string> l) { team = l; });
            Assert.IsTrue(net.PumpUntil(delegate { return team != null; }), "team reply");

            int bought = -1;
            ports.GetPort<ChallengeTimesBuyPort>().Access(delegate(int n) { bought = n; }, 2);
            Assert.IsTrue(net.PumpUntil(delegate { return bought == 2; }), "challenge reply");

            int entered = 0;
            ports.GetPort<MissionProgressPort>().AccessEnter(10001, 1, 9, delegate(int id, int step) { entered = id; });
            Assert.IsTrue(net.PumpUntil(delegate { return entered == 10001; }), "progress reply");
            Assert.AreEqual(1, MissionManager.GetInstance().currentMission.pointStates[3]);
            Assert.AreEqual(2, ArmyManager.GetInstance().activeArmyId);
        });
    }

    [Test]
    public void ABadReplyOverTheServerIsDroppedWholeAndTheConnectionGoesOn()
    {
        string steps =
            "{request, 'FuBenInfoCommand', [1]}.\n" +
            "{reply, [{'KindKey', 1}, {'EntryListKey', [{10001, 5}, {10002}]}]}.\n" +
            "{request, 'FuBenInfoCommand', [1]}.\n" +
            "{reply, [{'KindKey', 1}, {'EntryListKey', [{10001, 5}]}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            FuBenInfoPort port = PortRegistry.get_Instance().GetPort<FuBenInfoPort>();
            bool got = false;
            port.Access(delegate { got = true; }, 1);
            Assert.IsTrue(net.PumpUntil(delegate { return TestWorld.Popup<SystemMessageWindow>() != null; }), "failure shown");
            Assert.IsFalse(got);
            Assert.IsNull(FuBenManager.GetInstance().GetNormalCompleted(), "nothing of the bad reply was kept");
            Assert.AreEqual(1, TestWorld.sink.Count("error:"));
            port.Access(delegate { got = true; }, 1);
            Assert.IsTrue(net.PumpUntil(delegate { return got; }), "the next reply on the same connection");
            Assert.AreEqual(1, FuBenManager.GetInstance().GetNormalCompleted().Length);
        });
    }
}
