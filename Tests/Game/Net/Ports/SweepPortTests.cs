using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class SweepPortTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(StageSampleManager.TableName, Rows.Chapter(70, false, new Dictionary<int, string> { { 3, "1" }, { 6, "1001" }, { 7, "-" } }));
        SidListHelper.kinds = new[] { 7 };
    }

    [TearDown]
    public void TearDown()
    {
        ConfigFixture.Cleanup();
        SidListHelper.kinds = null;
    }

    private static void Missions()
    {
        MissionSampleManager t = MissionSampleManager.GetInstance();
        t.Add(new MissionSample { sid = 1001, chapterKind = 1, chapterSid = 70 });
        // A chapter of kind 9, which the chapter table does not list.
        t.Add(new MissionSample { sid = 1002, chapterKind = 9, chapterSid = 90 });
        PlayerManager.GetInstance().player.stamina = 100;
        ArmyManager.GetInstance().SetArmy(1, 0, "", Army.EmptyRow(), Army.EmptyRow(), 0);
    }

    private static ErlTerm Pair(string key, int v) { return A(new ErlAtom(key), N(v)); }

    [Test]
    public void AStartChargesTheMissionAndRecordsTheSweep()
    {
        string steps =
            "{request, 'SweepStartCommand', [1001, 3, 4, 5, 6]}.\n" +
            "{reply, [{'CommonReplyKey', [{{'$atom', 'SweepCounterKey'}, 2}, {{'$atom', 'SweepStaminaKey'}, 30}, {{'$atom', 'SweepSecondsKey'}, 60}," +
            " {{'$atom', 'SweepRepeatsKey'}, 4}, {{'$atom', 'SweepRepeatsKey'}, 5}, {{'$atom', 'SweepMissionKey'}, 1001}, {{'$atom', 'SweepValueBKey'}, 3}," +
            " {{'$atom', 'SweepStartTimeKey'}, 1000}, {other, 77}]}]}.\n";
        string answer = null;
        PortSession.Run(steps, delegate(NetHarness net)
        {
            Missions();
            PortRegistry.get_Instance().GetPort<SweepStartPort>().Access(1001, 3, 4, 5, 6, delegate(string t) { answer = t; });
            Assert.IsTrue(net.PumpUntil(delegate { return answer != null; }), "start reply");
            Started(answer);
        });
    }

    private static void Started(string answer)
    {
        SweepManager m = SweepManager.GetInstance();
        Assert.AreEqual(ProtocolLiterals.SuccessStatus, answer);
        Assert.AreEqual(new long[] { 2, 60, 6, 5, 1000 + 5 * 60 }, new long[] { m.pendingCount, m.secondsPerSweep, m.staminaPerSweep, m.mainTotal, m.mainEnd },
            "the later repetitions count wins");
        Assert.IsTrue(m.active);
        Assert.AreEqual(70, PlayerManager.GetInstance().player.stamina);
        Assert.AreEqual(1, ArmyManager.GetInstance().FirstArmy().isActive, "the team is busy");
    }

    [Test]
    public void AnUnchargedKindOrNoRepetitionsStillSetTheSweep()
    {
        Missions();
        SweepStartPort port = PortRegistry.get_Instance().GetPort<SweepStartPort>();
        port.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey,
            L(Pair(ProtocolLiterals.SweepStaminaKey, 30), Pair(ProtocolLiterals.SweepMissionKey, 1002), Pair(ProtocolLiterals.SweepSecondsKey, 60))));
        SweepManager m = SweepManager.GetInstance();
        Assert.AreEqual(new object[] { 100, 0, 1002, false }, new object[] { PlayerManager.GetInstance().player.stamina, m.staminaPerSweep, m.missionSid, m.active },
            "kind 9 is charged nothing and sweeps on no track; zero repetitions give no cost instead of a division by zero");
    }

    [TestCase(ProtocolLiterals.SweepDoneStatus, null)]
    [TestCase(ProtocolLiterals.SweepNoStaminaStatus, ProtocolLiterals.SweepNoStaminaTextId)]
    [TestCase("refused for a reason", "refused for a reason")]
    public void ARefusedStartAnswersWithTheServersText(string status, string shown)
    {
        TextTableManager.GetInstance().SetText(ProtocolLiterals.SweepNoStaminaTextId, ProtocolLiterals.SweepNoStaminaTextId);
        SweepStartPort port = PortRegistry.get_Instance().GetPort<SweepStartPort>();
        string answer = null;
        PortSession.SetField(port, "callback", (Action<string>)delegate(string t) { answer = t; });
        port.ReadReply(PortSession.Status(status));
        Assert.AreEqual(status, answer);
        Assert.IsFalse(SweepManager.GetInstance().active);
        List<string> shownTexts = new List<string>(PortSession.Windows());
        shownTexts.AddRange(TestWorld.Lines());
        if (shown == null) Assert.AreEqual(0, TestWorld.Windows.Count);
        else Assert.Contains(shown, shownTexts);
    }

    [Test]
    public void StopFreesTheTeamWhateverTheReplyAndStateResetsOnAText()
    {
        Missions();
        ArmyManager.GetInstance().FirstArmy().isActive = 1;
        bool stopped = false;
        SweepStopPort stop = PortRegistry.get_Instance().GetPort<SweepStopPort>();
        PortSession.SetField(stop, "callback", (Action)delegate { stopped = true; });
        stop.ReadReply(PortSession.Status("error"));
        Assert.IsTrue(stopped);
        Assert.AreEqual(0, ArmyManager.GetInstance().FirstArmy().isActive);

        SweepStatePort state = PortRegistry.get_Instance().GetPort<SweepStatePort>();
        state.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, L(Pair(ProtocolLiterals.SweepRepeatsKey, 3), Pair(ProtocolLiterals.SweepMissionKey, 1001))));
        Assert.AreEqual(new object[] { 3, true }, new object[] { SweepManager.GetInstance().mainTotal, SweepManager.GetInstance().active });
        Assert.AreEqual(100, PlayerManager.GetInstance().player.stamina, "a state reply charges nothing");
        state.ReadReply(PortSession.Status("no_sweep"));
        Assert.AreEqual(new object[] { 0, false }, new object[] { SweepManager.GetInstance().secondsPerSweep, SweepManager.GetInstance().active });
    }

    [Test]
    public void FinishKeepsItsCallbackAcrossItsBranches()
    {
        SweepFinishPort finish = PortRegistry.get_Instance().GetPort<SweepFinishPort>();
        List<AwardRecord> got = new List<AwardRecord>();
        PortSession.SetField(finish, "callback", (Action<AwardRecord>)got.Add);
        SweepManager m = SweepManager.GetInstance();
        m.active = true;
        finish.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A()));
        Assert.AreEqual(1, got.Count);
        Assert.IsNotNull(got[0]);
        Assert.IsTrue(m.windowFlag && !m.active);
        finish.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, S(ProtocolLiterals.SweepNothingStatus)));
        Assert.AreEqual(2, got.Count);
        Assert.IsNull(got[1]);
        m.active = true;
        finish.ReadReply(PortSession.Status(ProtocolLiterals.SweepNoneStatus));
        Assert.AreEqual(2, got.Count, "no callback on the third branch");
        Assert.IsFalse(m.active);
        Assert.IsNotNull(WindowManager.get_Instance().FindWindow<MainMenuWindow>());
    }
}
