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
    [TestCase("F", Branch.Typed)]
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

    // A secret realm's fight picks the guild's way back, which spends the
    // fight's point and shows the fight's awards: the point's prizes when
    // won (and keeps them for the realm's prize window), none when lost.
    [TestCase(1, 1)]
    [TestCase(2, 0)]
    public void ARealmFightComesBackThroughItsAwards(int kind, int shown)
    {
        GuildMijingManager realms = GuildMijingManager.GetInstance();
        GuildMijingPointInfo point = new GuildMijingPointInfo();
        point.prizes.Add(PrizeSample.ConstructFromValues(1, 0, 500));
        realms.fightingPoint = point;
        Assert.AreEqual(Branch.Guild, BattleSceneController.ChooseReturn(Markers.Read(new BattleReport { battleKind = kind })));
        System.Action back = BattleSceneController.PrepareBranch(Branch.Guild, M("guild", kind));
        Assert.IsNull(realms.fightingPoint, "the point is spent before the scene loads");
        back();
        GuildFightAwardWindow awards = TestWorld.Loader.made.Find(w => w is GuildFightAwardWindow) as GuildFightAwardWindow;
        Assert.IsNotNull(awards);
        Assert.AreEqual(shown, awards.shownPrizes.Length);
        Assert.AreEqual(shown, realms.pendingFightPrizes == null ? 0 : realms.pendingFightPrizes.Length, "the prizes wait for the realm's prize window");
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
}
