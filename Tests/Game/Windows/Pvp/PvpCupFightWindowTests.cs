using NUnit.Framework;

// The cup's fight screen: its countdown text, the phase labels while the
// phase runs and once it is over, and where each attack leads by the
// points held and the phase; the points window's rows and its uses.
[TestFixture]
public class PvpCupFightWindowTests
{
    private const int Now = 1700000000;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        GameUtil.SetServerTime(Now * 1000L + 1000, Now);
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(PvpCupFightWindow.PhaseOverKey, "over");
        texts.SetText(PvpCupFightWindow.PhaseKeyPrefix + 2, "Semi-final");
        texts.SetText("pvp_cup_countdown_caption", "Time left in this phase");
        texts.SetText(PvpUseWindow.UseKey, "Use");
        texts.SetText(PvpUseWindow.BuyKey, "Buy");
        texts.SetText(PvpUseWindow.HeldKey, "Held: %1");
        texts.SetText(PvpUseWindow.HeldNeededKey, "Held: %1, needed: %2");
        PvpInfoManager.GetInstance().Reset();
        ArmyManager.GetInstance().armies = new[] { new Army(1, 1, "", new[] { Army.EmptyPosition, Army.EmptyPosition, Army.EmptyPosition, Army.EmptyPosition, Army.EmptyPosition }, Army.EmptyRow(), 1) };
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // A profile's leader or formation card the table lacks is none (the
    // windows show the empty leader and a card back), not an exception
    // that would stop the window's begin.
    [Test]
    public void ACardTheTableLacksIsNeitherLeaderNorFormationCard()
    {
        Assert.IsNull(PvpCupFightWindow.LeaderSample(0));
        Assert.IsNull(PvpCupFightWindow.LeaderSample(987654));
        Assert.IsNull(PvpCupFightWindow.FormationCard(new PvpOppInfoEntry(987654, 0, 3, "x", 0, 0)));
    }

    // Minutes are not wrapped into hours; each part under 10 has its zero.
    [TestCase(60, "01:00")]
    [TestCase(3725, "62:05")]
    [TestCase(609, "10:09")]
    public void TheCountdownShowsMinutesAndSeconds(int seconds, string text)
    {
        Assert.AreEqual(text, PvpCupFightWindow.CountdownText(seconds));
    }

    private static PvpCupFightWindow Window()
    {
        return new PvpCupFightWindow
        {
            phaseLabel = new UITextLabel(), runningLabel = new UITextLabel(), endedLabel = new UITextLabel(),
            ownPowerLabel = new UITextLabel(), countdownCaption = new UITextLabel(),
        };
    }

    private static PvpOppInfo[] Cup()
    {
        return new[] { PvpOppInfo.Contestant("me", "", "Me", 0, 0, 0, 0, 0, 0, 0, "", null, 0, 0, 0),
                       PvpOppInfo.Contestant("p1", "", "Brannoc", 0, 0, 0, 0, 0, 0, 0, "", null, 0, 0, 0) };
    }

    // Seconds left in the semi-final -> phase, running and ended labels,
    // and whether the countdown keeps running (its caption stands only
    // beside a running countdown).
    [TestCase(0, "", "", "[ff5050]over[-]", false, "")]
    [TestCase(-5, "", "", "[ff5050]over[-]", false, "")]
    [TestCase(3725, "Semi-final", "[40ff40]62:05[-]", "", true, "Time left in this phase")]
    public void ThePhaseLabelsFollowTheCountdown(int left, string phase, string running, string ended, bool ticking, string caption)
    {
        PvpInfoManager.GetInstance().SetCupInfo(Now + left, ProtocolLiterals.PvpKnockoutState, 2, Cup());
        PvpCupFightWindow w = Window();
        w.OnBegin();
        Assert.AreEqual(new object[] { phase, running, ended, ticking, caption },
            new object[] { w.phaseLabel.text, w.runningLabel.text, w.endedLabel.text, w.countdownTimer != null,
                           w.countdownCaption.text });
        w.OnDeactivated();
        Assert.IsNull(w.countdownTimer, "the countdown stops when the window goes");
    }

    // Button, points held (of 10), seconds left -> the window that opens
    // ("" none), and whether the message says the phase is over. No fight
    // is sent in any of these.
    [TestCase(PvpCupFightWindow.FullAttackName, 4, 600, "PvpUseWindow")]
    [TestCase(PvpCupFightWindow.FullAttackName, 1, 600, "PvpUseWindow")]
    [TestCase(PvpCupFightWindow.NormalAttackName, 0, 600, "PvpUseWindow")]
    [TestCase(PvpCupFightWindow.NormalAttackName, 5, 0, "over")]
    [TestCase(PvpCupFightWindow.FullAttackName, 3, -1, "over")]
    public void AnAttackWithoutItsPointsOrAfterThePhaseSendsNothing(string button, int points, int left, string opened)
    {
        Player me = PlayerManager.GetInstance().player;
        me.resource2 = points;
        me.resource2Max = 10;
        PvpInfoManager.GetInstance().SetCupInfo(Now + left, ProtocolLiterals.PvpKnockoutState, 1, Cup());
        PvpCupFightWindow w = Window();
        w.ButtonClicked(button);
        CollectionAssert.AreEqual(new[] { opened }, PortSession.Windows());
        Assert.IsFalse(w.closeRequested, "the fight screen stays");
        PvpUseWindow use = TestWorld.Popup<PvpUseWindow>();
        if (use == null) return;
        Assert.AreEqual(button == PvpCupFightWindow.FullAttackName ? 2 : 1, use.kind);
        Assert.IsNotNull(use.continuation, "the points window goes on with the fight");
    }

    [TestCase(1, 0, 3, 1)]
    [TestCase(1, 2, 3, -1)]
    [TestCase(2, 1, 3, 2)]
    [TestCase(2, 3, 3, 0)]
    public void ThePointsWindowNeedsOneForANormalAttackAndTheWholeBarForAFullOne(int kind, int points, int max, int needed)
    {
        Assert.AreEqual(needed, PvpUseWindow.Needed(kind, points, max));
    }

    // Both screens' points bars open at the figure beside them, from a bar
    // that stood full: 5 of 10 points is half a bar at once, not a bar
    // still easing down; a later change of points eases.
    [Test]
    public void ThePointsBarsOpenAtTheirFigure()
    {
        Player me = PlayerManager.GetInstance().player;
        me.resource2 = 5;
        me.resource2Max = 10;
        PvpCupFightWindow fight = new PvpCupFightWindow { pointsBar = new ProgressBarBase { slider = new UIProgressMeter { value = 1f } } };
        PvpUseWindow use = new PvpUseWindow { pointsBar = new ProgressBarBase { slider = new UIProgressMeter { value = 1f } } };
        fight.RefreshPoints();
        use.RefreshPoints();
        Assert.AreEqual(new[] { 0.5f, 0.5f }, new[] { fight.pointsBar.slider.value, use.pointsBar.slider.value });
        me.resource2 = 10;
        fight.RefreshPoints();
        Assert.AreEqual(0.5f, fight.pointsBar.slider.value);
    }

    [Test]
    public void OneSinglePointItemShortOfAFullBarIsShownInTheWarningColourWithBuy()
    {
        Player me = PlayerManager.GetInstance().player;
        me.resource2 = 1;
        me.resource2Max = 3;
        StorageManager.GetInstance().AddProp(new Prop(PvpUseWindow.SinglePointProp, 1));
        PvpUseWindow w = new PvpUseWindow
        {
            fullCountLabel = new UITextLabel(), fullCaption = new UITextLabel(),
            singleCountLabel = new UITextLabel(), singleCaption = new UITextLabel(),
        };
        w.InitWithoutOpponent(PvpInfoManager.FullAttack, null);
        w.RefreshItemRows();
        Assert.AreEqual(new[] { "Held: 0", "Buy", "[ff7070]Held: 1, needed: 2[-]", "Buy" },
            new[] { w.fullCountLabel.text, w.fullCaption.text, w.singleCountLabel.text, w.singleCaption.text });
    }

    // Kind, points of 3, single-point units held -> the row's caption and
    // what its tap does: the caption says use only where the tap uses, so a
    // bar with points to spare and nothing held offers the purchase.
    [TestCase(1, 3, 0, "Held: 0, needed: 0", "Buy", false)]
    [TestCase(1, 0, 0, "[ff7070]Held: 0, needed: 1[-]", "Buy", false)]
    [TestCase(1, 0, 2, "Held: 2, needed: 1", "Use", true)]
    [TestCase(2, 3, 0, "Held: 0, needed: 0", "Buy", false)]
    [TestCase(2, 1, 2, "Held: 2, needed: 2", "Use", true)]
    public void TheSinglePointRowSaysUseOnlyWhereItsTapUses(int kind, int points, int held, string count, string caption, bool uses)
    {
        Player me = PlayerManager.GetInstance().player;
        me.resource2 = points;
        me.resource2Max = 3;
        if (held > 0) StorageManager.GetInstance().AddProp(new Prop(PvpUseWindow.SinglePointProp, held));
        PvpUseWindow w = new PvpUseWindow
        {
            fullCountLabel = new UITextLabel(), fullCaption = new UITextLabel(),
            singleCountLabel = new UITextLabel(), singleCaption = new UITextLabel(),
        };
        w.InitWithoutOpponent(kind, null);
        w.RefreshItemRows();
        Assert.AreEqual(new object[] { count, caption, uses },
            new object[] { w.singleCountLabel.text, w.singleCaption.text, PvpUseWindow.SingleRowUses(kind, points, 3, held) });
    }

    [Test]
    public void AFullRestoreAtFullPointsAddsNothingAndStillGoesOnOnce()
    {
        Player me = PlayerManager.GetInstance().player;
        me.resource2 = me.resource2Max = 3;
        int runs = 0;
        PvpUseWindow w = new PvpUseWindow();
        w.Init(PvpInfoManager.FullAttack, "p1", delegate { runs++; });
        w.OnFullRestoreUsed(1);
        w.RunContinuation();
        Assert.AreEqual(new object[] { 3, 1, true }, new object[] { me.resource2, runs, w.closeRequested });
    }
}
