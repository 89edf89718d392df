using NUnit.Framework;

// The cup's opponents while it takes its entries: the page shown names the
// opponent fought, and the fight buttons differ from the fight screen's: a
// full attack goes on with three points or more, neither looks at the
// phase's end, and the points window is told the page's opponent.
[TestFixture]
public class PvpCupOpponentsWindowTests
{
    private const int Now = 1700000000;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        GameUtil.SetServerTime(Now * 1000L + 1000, Now);
        PvpInfoManager.GetInstance().Reset();
        PvpInfoManager.GetInstance().SetCupInfo(Now + 600, ProtocolLiterals.PvpSignUpState, 1, new[]
        {
            PvpOppInfo.Contestant("p1", "", "Brannoc", 0, 0, 0, 0, 0, 0, 0, "", null, 0, 0, 0),
            PvpOppInfo.Contestant("p2", "", "Ysolde", 0, 0, 0, 0, 0, 0, 0, "", null, 0, 0, 0),
            PvpOppInfo.Contestant("p3", "", "Tamsin", 0, 0, 0, 0, 0, 0, 0, "", null, 0, 0, 0),
        });
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // Button, points held, seconds left in the phase -> whether the points
    // window opens (else both sides' lineups, whose fight attacks).
    [TestCase(PvpCupOpponentsWindow.FullAttackName, 3, 600, false)]
    [TestCase(PvpCupOpponentsWindow.FullAttackName, 4, 600, false)]
    [TestCase(PvpCupOpponentsWindow.FullAttackName, 2, 600, true)]
    [TestCase(PvpCupOpponentsWindow.NormalAttackName, 0, 600, true)]
    [TestCase(PvpCupOpponentsWindow.NormalAttackName, 1, -5, false)]
    public void AFullAttackGoesOnWithThreePointsOrMoreAndThePhaseEndIsNotTested(string button, int points, int left, bool asksForPoints)
    {
        Player me = PlayerManager.GetInstance().player;
        me.resource2 = points;
        me.resource2Max = 10;
        PvpInfoManager cup = PvpInfoManager.GetInstance();
        cup.SetCupInfo(Now + left, ProtocolLiterals.PvpSignUpState, 1, cup.GetCupInfo().contestants);
        PvpCupOpponentsWindow w = new PvpCupOpponentsWindow();
        // The second page is in view.
        w.OnPageShown(2);
        w.ButtonClicked(button);
        PvpUseWindow use = TestWorld.Popup<PvpUseWindow>();
        Assert.AreEqual(asksForPoints, use != null, "the points window");
        Assert.AreEqual(!asksForPoints, TestWorld.Popup<BattleLineupWindow>() != null, "the lineups before the fight");
        Assert.IsFalse(w.closeRequested, "the opponents wait under the lineups");
        if (use != null) Assert.AreEqual("p2", use.opponentId, "the points window is told the page's opponent");
        else Assert.AreEqual("p2", cup.GetCurrentOpponent().uid);
    }

    // The player's own power reads as his, apart from the page's "Power",
    // and the points bar has its figure beside it.
    [Test]
    public void TheOwnPowerIsSaidToBeThePlayersAndThePointsHaveTheirFigure()
    {
        Player me = PlayerManager.GetInstance().player;
        me.resource2 = 3;
        me.resource2Max = 10;
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(PvpCupOpponentsWindow.OwnPowerKey, "Your power %1");
        texts.SetText(PvpCupOpponentsWindow.PointsKey, "PvP points %1/%2");
        PvpCupOpponentsWindow w = new PvpCupOpponentsWindow { ownPowerLabel = new UITextLabel(), pointsLabel = new UITextLabel() };
        w.RefreshPoints();
        w.OnPagesLoaded();
        Assert.AreEqual("Your power 0", w.ownPowerLabel.text, "no team yet");
        Assert.AreEqual("PvP points 3/10", w.pointsLabel.text);
    }

    // Seconds left in the phase -> the countdown's caption and the running
    // and ended labels: the caption says what the figure counts down to and
    // goes with it when the phase is over.
    [TestCase(600, "Time left in this phase", "[40ff40]10:00[-]", "")]
    [TestCase(0, "", "", "[ff5050]over[-]")]
    public void TheCountdownIsCaptionedWhileThePhaseRuns(int left, string caption, string running, string ended)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText("pvp_cup_countdown_caption", "Time left in this phase");
        texts.SetText(PvpCupFightWindow.PhaseOverKey, "over");
        PvpInfoManager cup = PvpInfoManager.GetInstance();
        cup.SetCupInfo(Now + left, ProtocolLiterals.PvpSignUpState, 1, cup.GetCupInfo().contestants);
        PvpCupOpponentsWindow w = new PvpCupOpponentsWindow
        {
            phaseLabel = new UITextLabel(), runningLabel = new UITextLabel(), endedLabel = new UITextLabel(),
            countdownCaption = new UITextLabel(),
        };
        w.OnCountdownTick();
        Assert.AreEqual(new[] { caption, running, ended }, new[] { w.countdownCaption.text, w.runningLabel.text, w.endedLabel.text });
    }
}
