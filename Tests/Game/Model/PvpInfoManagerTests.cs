using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class PvpInfoManagerTests
{
    private const int Now = 1700000000;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        GameUtil.SetServerTime(Now * 1000L + 1000, Now);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static PvpOppInfo Opp(string uid, int advanced)
    {
        return PvpOppInfo.Contestant(uid, "", "n" + uid, 0, 0, 0, advanced, 0, 0, 0, "", null, 0, 0, 0);
    }

    private static PvpOppInfo[] Table(params int[] advanced)
    {
        PvpOppInfo[] t = new PvpOppInfo[advanced.Length];
        for (int i = 0; i < t.Length; i++) t[i] = Opp("u" + i, advanced[i]);
        return t;
    }

    [Test]
    public void TheCountdownTellsTheListenerEachSecondThenStops()
    {
        PvpInfoManager m = PvpInfoManager.GetInstance();
        m.SetCupInfo(Now + 5, ProtocolLiterals.PvpSignUpState, 1, Table(0, 0));
        List<int> heard = new List<int>();
        Assert.AreEqual(5, m.GetPhaseSecondsLeft(heard.Add));
        m.StartTimer();
        Timer first = m.timer;
        m.StartTimer();
        Assert.AreSame(first, m.timer, "a second start keeps the one timer");
        TestWorld.Advance(0);
        for (int i = 0; i < 6; i++) TestWorld.Advance(1000);
        CollectionAssert.AreEqual(new[] { 5, 4, 3, 2, 1 }, heard);
        Assert.IsNull(m.timer);
        Assert.IsNull(m.timeListener);
        Assert.IsFalse(first.IsRunning);
        Assert.Less(m.GetRemainingSeconds(), 0, "the cup has ended");
    }

    [TestCase(1, new[] { 0, 0, 0, 0 }, 7, 1)]
    [TestCase(2, new[] { 0, 0, 0, 1 }, 7, 3)]
    [TestCase(2, new[] { 0, 0, 1, 1 }, 7, 2)]
    [TestCase(2, new[] { 0, 0, 0, 0 }, 7, 7)]
    [TestCase(3, new[] { 0, 0, 0, 0, 1, 0, 1 }, 7, 6)]
    [TestCase(3, new[] { 0, 0, 1, 0 }, 7, 7)]
    [TestCase(4, new[] { 0, 1 }, 7, 7)]
    public void TheStageChoosesTheOpponentIndex(int stage, int[] advanced, int before, int after)
    {
        PvpInfoManager m = PvpInfoManager.GetInstance();
        m.SetCupInfo(Now + 60, ProtocolLiterals.PvpSignUpState, stage, Table(advanced));
        m.StartStage();
        m.opponentIndex = before;
        m.FindCurrentOpponent();
        Assert.AreEqual(after, m.opponentIndex);
    }

    [Test]
    public void AnOpponentIndexBeyondTheTableGivesNoOpponent()
    {
        PvpInfoManager m = PvpInfoManager.GetInstance();
        Assert.IsNull(m.GetCurrentOpponent(), "no cup");
        m.SetCupInfo(Now + 60, ProtocolLiterals.PvpSignUpState, 1, Table(0));
        m.StartStage();
        m.FindCurrentOpponent();
        Assert.IsNull(m.GetCurrentOpponent(), "stage 1 needs two contestants");
        Assert.IsFalse(m.IsCurrentOpponent(Opp("u1", 0)));
        m.SetCupInfo(Now + 60, ProtocolLiterals.PvpSignUpState, 1, Table(0, 0));
        m.SetCurrentOpponent();
        Assert.AreEqual("u1", m.currentOpponent.uid);
    }

    [Test]
    public void TheCurrentOpponentIsKnownByUidInEachStage()
    {
        PvpInfoManager m = PvpInfoManager.GetInstance();
        m.SetCupInfo(Now + 60, ProtocolLiterals.PvpSignUpState, 2, Table(0, 0, 0, 1, 0, 1));
        m.StartStage();
        Assert.IsTrue(m.IsCurrentOpponent(Opp("u3", 1)));
        Assert.IsFalse(m.IsCurrentOpponent(Opp("u3", 0)), "stage 2 asks the contestant to be advanced");
        Assert.IsFalse(m.IsCurrentOpponent(Opp("u5", 1)));
        m.stage = 3;
        Assert.IsTrue(m.IsCurrentOpponent(Opp("u5", 0)));
        Assert.IsFalse(m.IsCurrentOpponent(Opp("u4", 1)), "u4 is not advanced in the table");
    }

    [Test]
    public void KnockoutContestantsGetFormationsOfTheirCards()
    {
        ModelWorld.Write(new[] { CardRow(11, 1, null) }, null, null, null);
        ConfigFixture.Write(FormationSampleManager.TableName, "4|F|0|0|3,7,9|0|0|0|");
        PvpOppInfo[] table = Table(0, 0, 0, 0, 0);
        table[2].formationId = 4;
        table[2].entries = new[] { new PvpOppInfoEntry(11, 350, 1, "", 0, 0), new PvpOppInfoEntry(11, 0, 2, "", 0, 0) };
        PvpInfoManager m = PvpInfoManager.GetInstance();
        m.SetCupInfo(Now + 60, ProtocolLiterals.PvpSignUpState, 1, table);
        Assert.IsEmpty(m.formations, "only the knock-out phase builds formations");
        m.SetCupInfo(Now + 60, ProtocolLiterals.PvpKnockoutState, 1, table);
        Assert.AreEqual(5, m.formations.Count);
        BattleFormationCard[] f = m.formations[2];
        Assert.AreEqual(new[] { 7, 3, 9, 1 }, new[] { f[0].position, f[0].GetLevel(), f[1].position, f[1].GetLevel() });
        Assert.AreEqual(-1, f[0].maxHpOverride);
        m.opponentIndex = 2;
        Assert.AreSame(m.formations[0], m.GetStageFormation(), "a table of five gives the first formation");
        m.SetCupInfo(Now + 60, ProtocolLiterals.PvpKnockoutState, 1, new[] { table[0], table[1], table[2] });
        Assert.AreSame(m.formations[2], m.GetStageFormation());
    }

    [Test]
    public void TheDisplayStageCountsFromTheStageBaseWhileTheCupRuns()
    {
        PvpInfoManager m = PvpInfoManager.GetInstance();
        m.SetCupCounter(2, 0);
        Assert.AreEqual(2, m.GetRoundNumber());
        m.SetCupInfo(Now + 60, ProtocolLiterals.PvpSignUpState, 3, Table(0, 0));
        Assert.AreEqual(4, m.GetRoundNumber());
        Assert.AreEqual("", PvpOppInfo.Contestant("u", "", ProtocolLiterals.PvpNamePlaceholder, 0, 0, 0, 0, 0, 0, 0, "", null, 0, 0, 0).name);
    }

    private static string Contestant(string uid)
    {
        return "{\"" + uid + "\", \"N" + uid + "\", \"t\", 10, 0, 0, {0, {}, []}, 0, 0, 0, 0}";
    }

    [Test]
    public void TheCupIsReadChallengedAndEndedOverTheServer()
    {
        string steps =
            "{request, 'PvpInfoCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}, {'ListKey', {" + (Now + 600) + ", \"sign_up\", 1, [" + Contestant("u0") + ", " + Contestant("u1") + "]}}]}.\n" +
            "{expect_exact, 'PvpFightCommand', [{'PvpModeKey', 3}, {'KindKey', 1}, {'PvpStageKey', 0}]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{expect_exact, 'PvpFightCommand', [{'PvpModeKey', 3}, {'KindKey', 2}, {'PvpStageKey', 0}]}.\n" +
            "{reply, [{'CommonReplyKey', \"no_tickets\"}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            GameUtil.SetServerTime(Now * 1000L + 1000, Now);
            PvpInfoManager m = PvpInfoManager.GetInstance();
            Player p = PlayerManager.GetInstance().player;
            p.stamina = 10;
            p.resource3 = 10;
            bool read = false;
            m.RequestCupInfoThen(delegate { read = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return read; }), "cup info");
            Assert.AreEqual(new object[] { 2, "Nu1", 1, true }, new object[] { m.cupInfo.contestants.Length, m.cupInfo.contestants[1].name, m.stage, m.timer != null });
            int calls = 0;
            m.RequestCupInfoThen(delegate { calls++; });
            Assert.AreEqual(1, calls, "while the cup runs nothing is asked");

            m.FindCurrentOpponent();
            m.Challenge(1);
            Assert.IsTrue(net.PumpUntil(delegate { return p.stamina == 8; }), "a type-1 challenge costs two stamina");
            m.Challenge(2);
            Assert.IsTrue(net.PumpUntil(delegate { return TestWorld.Popup<MessageWindow>() != null; }), "a refusal shows the server's text");
            Assert.AreEqual(10, p.resource3, "a refused challenge costs nothing");
            m.Challenge(5);
        });
    }

    [Test]
    public void ABattleEndClosesOrContinuesTheCup()
    {
        PvpInfoManager m = PvpInfoManager.GetInstance();
        m.SetCupInfo(Now + 60, ProtocolLiterals.PvpSignUpState, 2, Table(0, 0));
        m.stage = 3;
        m.OnBattleEnd(false);
        PvpResultWindow result = WindowManager.get_Instance().FindWindow<PvpResultWindow>();
        Assert.AreEqual(new object[] { false, null, 0 }, new object[] { result.won, m.cupInfo, m.stage });
        m.SetCupInfo(Now + 60, ProtocolLiterals.PvpSignUpState, 2, Table(0, 0));
        m.MarkLeaving();
        RecordingSceneLoader.lastScene = -1;
        m.OnBattleEnd(true);
        Assert.AreEqual(new object[] { SceneLoader.MainScene, null, false }, new object[] { RecordingSceneLoader.lastScene, m.cupInfo, m.leaving });
        m.Challenge(1);
        Assert.IsNull(m.currentOpponent, "without a cup there is no one to challenge");

        m.SetCupInfo(Now + 60, ProtocolLiterals.PvpSignUpState, 2, Table(0, 0));
        m.OpenCupWindowByState();
        Assert.IsNotNull(WindowManager.get_Instance().FindWindow<PvpCupOpponentsWindow>());
        m.OpenCupWindow("arg");
        Assert.AreEqual("arg", WindowManager.get_Instance().FindWindow<PvpCupBracketWindow>().argument);
        m.OnCupInfoRefreshed(true);
        Assert.AreEqual(1, WindowManager.get_Instance().FindWindow<PvpCupBracketWindow>().refreshes);
    }

    // The cup fight is sent against the current opponent with the way the
    // cup was entered, and its reply takes one point for a normal attack,
    // three for a full one; without a cup, or of another kind, nothing goes.
    [Test]
    public void ACupFightGoesAgainstTheCurrentOpponentAndTakesItsPoints()
    {
        string steps =
            "{expect_exact, 'PvpFightCommand', [{'PvpModeKey', 3}, {'KindKey', 1}, {'PvpStageKey', 1}]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{expect_exact, 'PvpFightCommand', [{'PvpModeKey', 3}, {'KindKey', 2}, {'PvpStageKey', 1}]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            GameUtil.SetServerTime(Now * 1000L + 1000, Now);
            PvpInfoManager m = PvpInfoManager.GetInstance();
            m.Reset();
            Player p = PlayerManager.GetInstance().player;
            p.resource2 = 5;
            p.resource2Max = 10;
            m.StartCupFight(PvpInfoManager.NormalAttack, null);
            m.SetCupInfo(Now + 600, ProtocolLiterals.PvpKnockoutState, 1, Table(0, 0));
            m.StartStage();
            m.FindCurrentOpponent();
            m.entryRoute = PvpInfoManager.RoadEntryRoute;
            m.StartCupFight(7, null);
            m.StartCupFight(PvpInfoManager.NormalAttack, null);
            Assert.IsTrue(net.PumpUntil(delegate { return p.resource2 == 4; }), "a normal attack takes one point");
            Assert.AreEqual("u1", m.currentOpponent.uid);
            Assert.AreEqual(1, BattleVisualsState.pendingPvpReturn, "its battle returns to the cup");
            BattleVisualsState.pendingPvpReturn = 0;
            m.StartCupFight(PvpInfoManager.FullAttack, null);
            Assert.IsTrue(net.PumpUntil(delegate { return p.resource2 == 1; }), "a full attack takes three");
        });
    }
}
