using System.Collections.Generic;
using NUnit.Framework;
using Markers = BattleSceneController.ReturnMarkers;
using Branch = BattleSceneController.ReturnBranch;

// The way back from a battle: the branch as a function of the markers, the
// scene each branch loads, and the markers a return consumes.
[TestFixture]
public class BattleReturnTests
{
    private ResourcesManager resources;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        BattleSceneController.report = null;
        BattleVisualsState.pendingPvpReturn = 0;
        ExpeditionManager.expeditionBattle = false;
        resources = new ResourcesManager();
        // Made as the scene would make it, without an engine object to keep.
        typeof(ResourcesManager).GetField("instance", System.Reflection.BindingFlags.Static | System.Reflection.BindingFlags.NonPublic).SetValue(null, resources);
    }

    [TearDown]
    public void TearDown()
    {
        typeof(ResourcesManager).GetField("instance", System.Reflection.BindingFlags.Static | System.Reflection.BindingFlags.NonPublic).SetValue(null, null);
        BattleSceneController.report = null;
        BattleVisualsState.pendingPvpReturn = 0;
        ExpeditionManager.expeditionBattle = false;
    }

    private static Markers M(string set, int kind = 1)
    {
        Markers m = new Markers { battleKind = kind };
        foreach (string s in set.Split(' '))
            switch (s)
            {
                case "mineLog": m.mineLog = true; break;
                case "mineView": m.mineView = true; break;
                case "expedition": m.expedition = true; break;
                case "guild": m.guild = true; break;
                case "heroRoad": m.heroRoad = true; break;
                case "C": m.typeFlagC = true; break;
                case "F": m.typeFlagF = true; break;
                case "G": m.typeFlagG = true; break;
                case "I": m.typeFlagI = true; break;
                case "J": m.typeFlagJ = true; break;
                case "E": m.typeFlagE = true; break;
                case "pvp": m.pvp = true; break;
                case "window": m.window = true; break;
            }
        return m;
    }

    [TestCase("mineLog expedition guild pvp E", Branch.MineLog)]
    [TestCase("mineView expedition", Branch.MineView)]
    [TestCase("expedition guild heroRoad", Branch.Expedition)]
    [TestCase("guild heroRoad F", Branch.Guild)]
    [TestCase("heroRoad G I", Branch.HeroRoad)]
    [TestCase("G I pvp", Branch.Typed)]
    [TestCase("C", Branch.Typed)]
    [TestCase("F", Branch.Plain)]
    [TestCase("I J pvp", Branch.Ladder)]
    [TestCase("pvp E", Branch.Pvp)]
    [TestCase("E", Branch.TypeE)]
    [TestCase("E window", Branch.TypeE)]
    [TestCase("pvp window", Branch.Pvp)]
    [TestCase("window", Branch.Window)]
    [TestCase("", Branch.Plain)]
    public void TheFirstSetMarkerPicksTheWayBack(string set, Branch expected)
    {
        Branch b = BattleSceneController.ChooseReturn(M(set));
        Assert.AreEqual(expected, b);
        Assert.AreEqual(b == Branch.Plain ? 4 : 1, BattleSceneController.SceneOf(b), "only the plain return loads scene 4");
    }

    [TestCase("I", 1, true)]
    [TestCase("I J", 1, false)]
    [TestCase("I", 2, false)]
    public void TheLadderRefreshesAfterAWonBattleOfItsOwnKind(string set, int kind, bool refreshes)
    {
        Assert.AreEqual(refreshes, BattleSceneController.RefreshesLadder(M(set, kind)));
    }

    [TestCase(1, 1)]
    [TestCase(2, 0)]
    public void AHeroRoadReturnCountsOneWinForAWonBattle(int kind, int wins)
    {
        HeroRoad road = new HeroRoad(null, 0, 0);
        HeroRoadManager.GetInstance().SetCurrentRoad(road);
        BattleSceneController.PrepareBranch(Branch.HeroRoad, M("heroRoad", kind));
        Assert.AreEqual(wins, road.wins);
    }

    // A ladder battle comes back to the ladder with its result waiting,
    // won for a battle of the first kind.
    [TestCase(1, true)]
    [TestCase(2, false)]
    public void ALadderReturnLeavesItsResultToTheLadder(int kind, bool won)
    {
        BattleSceneController.PrepareBranch(Branch.Ladder, M("I", kind));
        Assert.AreEqual(new[] { true, won }, new[] { LaddersWindow.resultPending, LaddersWindow.resultWon });
    }

    // A fight at a realm's point is a guild fight while its point waits:
    // its awards are of the guild-fight kind; with the point spent the
    // battle is a plain one again.
    [TestCase(true, "guild_fight")]
    [TestCase(false, "battle")]
    public void ARealmFightsAwardsAreAGuildFightsWhileItsPointWaits(bool pointWaits, string kind)
    {
        BattleSceneController.report = new BattleReport { battleKind = 1 };
        GuildMijingManager.GetInstance().fightingPoint = pointWaits ? new GuildMijingPointInfo() : null;
        Assert.AreEqual(kind, BattleSceneController.AwardKind());
        Assert.AreEqual(pointWaits, BattleSceneController.IsGuildFight());
    }

    // A special battle's awards are of the special-battle kind; one of a
    // mission stays the mission's, whose window shows it whole.
    [TestCase(false, "special_battle")]
    [TestCase(true, "mission")]
    public void ASpecialBattlesAwardsAreOfItsKindUnlessItIsAMissions(bool mission, string kind)
    {
        BattleSceneController.report = new BattleReport { battleKind = 1, followUpFlag = true, missionBattle = mission };
        Assert.AreEqual(kind, BattleSceneController.AwardKind());
    }

    private static PrizeSample[] GatePrizes()
    {
        return new[] { PrizeSample.ConstructFromValues(1, 0, 500), PrizeSample.ConstructFromValues(PrizeSample.TypeItem, 71196, 1) };
    }

    // The chain opens the guild fight's award window in the battle scene
    // with the board's prizes and every part; the result's ShowNext after
    // it changes nothing. Its close opens the realm's prize window with the
    // board's pending prizes, once. With none pending it enters the realm
    // again, and with no realm to enter the battle still goes back to the
    // main scene and its menu.
    [TestCase(true)]
    [TestCase(false)]
    public void AGuildFightsAwardWindowOpensFromTheChainAndItsCloseLeadsOn(bool won)
    {
        BattleSceneController board = new BattleSceneController();
        BattleSceneController.RegisterInstance(board);
        try
        {
            PrizeSample[] prizes = won ? GatePrizes() : new PrizeSample[0];
            board.guildFightValue = prizes;
            board.pendingAwardRecords = won ? prizes : null;
            GuildMijingManager.GetInstance().current = null;
            AwardRecord part = new AwardRecord { tag = AwardPopupChain.GuildFightKind };
            part.props.Add(new PropAward { sid = 71001, count = 2 });
            AwardRecord other = new AwardRecord { tag = AwardPopupChain.BattleKind };
            other.props.Add(new PropAward { sid = 71240, count = 1 });
            AwardPopupChain chain = new AwardPopupChain();
            chain.Receive(new[] { part, other }, AwardPopupChain.GuildFightKind);
            chain.ShowNext();
            RecordingWindowLoader loader = RecordingWindowLoader.Current;
            Assert.AreEqual(new[] { "GuildFightAwardWindow" }, loader.Names().ToArray(), "one window, no popup");
            GuildFightAwardWindow awards = loader.Last<GuildFightAwardWindow>();
            Assert.AreEqual(prizes, awards.shownPrizes);
            Assert.AreEqual(2, awards.shownAwards.Count, "every part's awards are summed");

            awards.ButtonClicked(GuildFightAwardWindow.CloseName);
            GuildMijingFightPrizeWindow realmPrizes = loader.Last<GuildMijingFightPrizeWindow>();
            Assert.AreEqual(won, realmPrizes != null);
            Assert.IsNull(board.pendingAwardRecords, "handed on once");
            if (won) Assert.AreEqual(2, realmPrizes.shownPrizes.Count);
            Assert.AreEqual(!won, board.returning);
            Assert.AreEqual(won ? -1 : 1, RecordingSceneLoader.lastScene);
            Assert.AreEqual(!won, loader.Last<MainMenuWindow>() != null);
        }
        finally { BattleSceneController.ForgetInstance(board); }
    }

    // The realm entered again from the battle scene: the battle lets go of
    // its scene, the main scene loads under the blank cover, and the map
    // opens over a main menu, which stands alone when the entry is refused.
    // A second way out of the same battle loads nothing more.
    [TestCase(true)]
    [TestCase(false)]
    public void TheRealmEnteredFromTheBattleSceneLeavesTheBattleOnce(bool entered)
    {
        BattleSceneController board = new BattleSceneController();
        BattleSceneController.RegisterInstance(board);
        try
        {
            WindowManager.get_Instance().battleContext = new BattleContext();
            GuildMijingManager realms = GuildMijingManager.GetInstance();
            realms.current = new GuildMijingInfo("1");
            realms.OnEnterReply(entered ? realms.GetOrAddInfo2("1") : null);
            Assert.IsTrue(board.returning);
            Assert.AreEqual(1, RecordingSceneLoader.lastScene);
            Assert.IsNull(WindowManager.get_Instance().battleContext);
            List<string> names = TestWorld.Loader.Names();
            names.RemoveAll(n => n == "LoadingWindow");
            Assert.AreEqual(entered ? new[] { "EmptyWindow", "MainMenuWindow", "GuildMijingWindow" } : new[] { "EmptyWindow", "MainMenuWindow" },
                names.ToArray());
            StringAssert.Contains(BattleSceneController.EndLine + " / " + GuildMijingManager.LeftFightLine, TestWorld.stdout.ToString());

            RecordingSceneLoader.lastScene = -1;
            realms.OnEnterReply(realms.GetOrAddInfo2("1"));
            Assert.AreEqual(-1, RecordingSceneLoader.lastScene, "the battle is left once");
        }
        finally { BattleSceneController.ForgetInstance(board); }
    }

    [Test]
    public void ACupReturnIsTakenOnceAndItsMarkerClearedBeforeTheSceneLoads()
    {
        BattleSceneController.report = new BattleReport { battleKind = 1 };
        BattleVisualsState.pendingPvpReturn = 1;
        RecordingWindowLoader.Current.completeAtOnce = false;
        BattleSceneController.ReturnToMainScene();
        Assert.AreEqual(Branch.Pvp, BattleSceneController.lastReturn);
        Assert.AreEqual(0, BattleVisualsState.pendingPvpReturn, "cleared while the loading window still opens");
        Assert.AreEqual(-1, RecordingSceneLoader.lastScene);
        RecordingWindowLoader.Current.completeAtOnce = true;
        RecordingWindowLoader.Current.Complete(RecordingWindowLoader.Current.requests[0]);
        Assert.AreEqual(1, RecordingSceneLoader.lastScene);
        BattleSceneController.ReturnToMainScene();
        Assert.AreEqual(Branch.Plain, BattleSceneController.lastReturn, "a second return does not take the cup's way again");
    }

    [Test]
    public void AnExpeditionReturnTakesItsMarker()
    {
        ExpeditionManager.expeditionBattle = true;
        MineManager.get_Instance().pendingLogRecord = "log";
        BattleSceneController.ReturnToMainScene();
        Assert.AreEqual(Branch.MineLog, BattleSceneController.lastReturn, "a waiting mine log wins over the expedition");
        Assert.IsTrue(ExpeditionManager.expeditionBattle);
        MineManager.get_Instance().pendingLogRecord = null;
        BattleSceneController.ReturnToMainScene();
        Assert.AreEqual(Branch.Expedition, BattleSceneController.lastReturn);
        Assert.IsFalse(ExpeditionManager.expeditionBattle);
    }

    // A start that fights its mission at once marks it; the next way back
    // takes the mark whatever its branch. Only a plain return with no
    // current mission goes back by the mission's way from the main scene;
    // after a return by another branch, a report played again keeps the
    // plain way.
    [TestCase("", 1, true)]
    [TestCase("expedition", 4, false)]
    [TestCase("mineLog", 4, false)]
    public void TheFoughtAtOnceMarkIsTakenByTheNextWayBackOnly(string firstWay, int replayScene, bool replayIsRoadless)
    {
        RecordingController c = new RecordingController();
        GameController.instance = c;
        try
        {
            MissionProgressPort.foughtAtOnce = 0;
            MissionProgressPort start = PortRegistry.get_Instance().GetPort<MissionProgressPort>();
            start.missionId = 1003;
            start.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
            if (firstWay != "")
            {
                ExpeditionManager.expeditionBattle = firstWay == "expedition";
                if (firstWay == "mineLog") MineManager.get_Instance().pendingLogRecord = new MineLog[0];
                BattleSceneController.ReturnToMainScene();
                Assert.AreEqual(1, RecordingSceneLoader.lastScene, "the fight went back by its feature's way");
                Assert.AreEqual(0, BattleSceneController.lastRoadless);
            }
            // The report played again: a plain return with no mission.
            BattleSceneController.report = new BattleReport { battleKind = 1, typeFlagF = true };
            BattleSceneController.ReturnToMainScene();
            Assert.AreEqual(Branch.Plain, BattleSceneController.lastReturn);
            Assert.AreEqual(replayScene, RecordingSceneLoader.lastScene);
            Assert.AreEqual(replayScene, BattleSceneController.lastReturnScene);
            Assert.AreEqual(replayIsRoadless ? 1003 : 0, BattleSceneController.lastRoadless);
            Assert.AreEqual(replayIsRoadless, TestWorld.stdout.ToString().Contains(BattleSceneController.RoadlessLine + "1003"),
                "only the fought mission's own return goes back by its chapter's way");
            Assert.AreEqual(0, MissionProgressPort.foughtAtOnce, "no mark outlives its way back");
        }
        finally
        {
            GameController.instance = null;
            MissionProgressPort.foughtAtOnce = 0;
            MineManager.get_Instance().pendingLogRecord = null;
        }
    }

    // A kept window takes the battle's way back only while its own route is
    // the installed one: a road battle started later installs the road's,
    // and that battle goes back to the road.
    [TestCase("saved", true)]
    [TestCase("main card", true)]
    [TestCase("mission", true)]
    [TestCase("road", false)]
    [TestCase("none", false)]
    public void AKeptWindowWaitsOnlyWithItsOwnRoute(string installed, bool waits)
    {
        RecordingController c = new RecordingController();
        GameController.instance = c;
        try
        {
            WindowBase window = new WindowBase();
            c.KeepBattleWindow(window, GameController.PrepareTarget, null, null, null);
            if (installed == "main card") c.battleReturnHandler = c.OnMainCardReturn;
            else if (installed == "mission") c.battleReturnHandler = c.OnMissionBattleReturn;
            else if (installed == "road") c.battleReturnHandler = delegate { };
            else if (installed == "none") c.battleReturnHandler = null;
            Assert.AreEqual(waits, GameController.BattleWindowWaits());
            BattleSceneController.ReturnToMainScene();
            Assert.AreEqual(waits ? Branch.Window : Branch.Plain, BattleSceneController.lastReturn);
        }
        finally { GameController.instance = null; }
    }

    [Test]
    public void OnlyTheKeptWindowForgetsItsWayBack()
    {
        RecordingController c = new RecordingController();
        GameController.instance = c;
        try
        {
            WindowBase kept = new WindowBase(), other = new WindowBase();
            c.KeepBattleWindow(kept, GameController.PrepareTarget, null, null, null);
            GameController.ForgetBattleWindow(other);
            Assert.IsTrue(GameController.BattleWindowWaits(), "another window leaves it kept");
            GameController.ForgetBattleWindow(kept);
            Assert.IsNull(WindowManager.get_Instance().battleContext);
            Assert.IsNull(c.battleReturnHandler);
            c.KeepBattleWindow(kept, GameController.PrepareTarget, null, null, null);
            System.Action road = delegate { };
            c.battleReturnHandler = road;
            GameController.ForgetBattleWindow(null);
            Assert.IsNull(WindowManager.get_Instance().battleContext, "the road's entry forgets any kept window");
            Assert.AreSame(road, c.battleReturnHandler, "and leaves the road's own way back");
        }
        finally { GameController.instance = null; }
    }

    // A fight of the value kind, or a ladder fight of the kind that reports
    // a value, says the server's text for its result (a lost fight's own);
    // a plain ladder fight says none, and a report without the value shows
    // no bare caption.
    [TestCase("G", 1, "+30 score", "-10 score", "+30 score")]
    [TestCase("G", 2, "+30 score", "-10 score", "-10 score")]
    [TestCase("I J", 2, "won", "lost; no honour is lost", "lost; no honour is lost")]
    [TestCase("I", 1, "won", "lost", null)]
    [TestCase("G", 1, "", "-10 score", null)]
    [TestCase("G", 1, "  ", "", null)]
    public void AValueFightSaysItsResultsText(string set, int kind, string textA, string textB, string said)
    {
        ConfigFixture.Reset();
        ConfigFixture.CopyGenerated(TextTableManager.TableName);
        try { SaysItsResultsText(set, kind, textA, textB, said); }
        finally { ConfigFixture.Cleanup(); }
    }

    private static void SaysItsResultsText(string set, int kind, string textA, string textB, string said)
    {
        BattleReport r = new BattleReport { battleKind = kind, textA = textA, textB = textB };
        foreach (string f in set.Split(' '))
        {
            if (f == "G") r.typeFlagG = true;
            if (f == "I") r.typeFlagI = true;
            if (f == "J") r.typeFlagJ = true;
        }
        string line = BattleEndSequence.ShowsValueLine(r) ? BattleEndSequence.ResultLine(r) : null;
        if (said == null) Assert.IsNull(line);
        else Assert.AreEqual("Result: " + said, line);
    }
}
