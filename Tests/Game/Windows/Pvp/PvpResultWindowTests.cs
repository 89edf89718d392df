using NUnit.Framework;

// The cup fight's outcome by the phase on screen and the base round, the
// cup notice's three seconds, and the cup award window's merged icons and
// their pop times.
[TestFixture]
public class PvpResultWindowTests
{
    private const int Now = 1700000000;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        GameUtil.SetServerTime(Now * 1000L + 1000, Now);
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(PvpResultWindow.VictoryKey, "Victory");
        texts.SetText(PvpResultWindow.DefeatKey, "Defeat");
        texts.SetText(PvpResultWindow.WinsLeftKey, "%1 to go");
        texts.SetText(PvpResultWindow.ChampionKey, "Champion");
        texts.SetText(PvpResultWindow.EliminatedKey, "Out");
        PvpInfoManager.GetInstance().Reset();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // Won, phase on screen, base round -> headline, round, line.
    [TestCase(true, 2, 4, "Victory", "6", "1 to go")]
    [TestCase(true, 1, 4, "Victory", "5", "2 to go")]
    [TestCase(true, 3, 4, "Victory", "4", "Champion")]
    [TestCase(false, 2, 4, "Defeat", "", "Out")]
    public void TheOutcomeFollowsThePhaseAndTheBaseRound(bool won, int phase, int round, string headline, string shownRound, string line)
    {
        PvpInfoManager cup = PvpInfoManager.GetInstance();
        cup.SetCupCounter(round, 0);
        cup.stage = phase;
        PvpResultWindow w = new PvpResultWindow { headlineLabel = new UITextLabel(), roundLabel = new UITextLabel(), infoLabel = new UITextLabel() };
        w.won = won;
        w.OnCupInfo();
        Assert.AreEqual(new[] { headline, shownRound, line }, new[] { w.headlineLabel.text, w.roundLabel.text, w.infoLabel.text });
    }

    [Test]
    public void ANoticeTappedInItsLastTicksOnlyFreesTheScreenAndGoesByItselfAtThreeSeconds()
    {
        PvpCupNoticeWindow w = TestWorld.OpenPopup<PvpCupNoticeWindow>();
        w.OnBegin();
        TestWorld.Advance(0);
        for (int i = 0; i < 26; i++) TestWorld.Advance(PvpCupNoticeWindow.TickMs);
        Assert.AreEqual(4, w.ticksLeft, "2.6 s gone");
        w.ButtonClicked(PvpCupNoticeWindow.CloseName);
        Assert.IsFalse(w.closeRequested, "a late tap keeps the notice");
        for (int i = 0; i < 3; i++) TestWorld.Advance(PvpCupNoticeWindow.TickMs);
        Assert.IsFalse(w.closeRequested);
        TestWorld.Advance(PvpCupNoticeWindow.TickMs);
        Assert.AreEqual(new object[] { 0, true, null }, new object[] { w.ticksLeft, w.closeRequested, w.timer });
    }

    [Test]
    public void AnEarlyTapOnTheNoticeLeadsIntoTheCup()
    {
        PvpInfoManager.GetInstance().SetCupInfo(Now + 600, ProtocolLiterals.PvpKnockoutState, 1, new PvpOppInfo[0]);
        PvpCupNoticeWindow w = TestWorld.OpenPopup<PvpCupNoticeWindow>();
        w.OnBegin();
        w.ButtonClicked(PvpCupNoticeWindow.CloseName);
        Assert.IsTrue(w.closeRequested);
        Assert.IsNull(w.timer);
        Assert.IsNotNull(TestWorld.Popup<PvpCupBracketWindow>());
    }

    [Test]
    public void TheAwardsMergeBySampleInTheirFirstOrder()
    {
        AwardRecord award = new AwardRecord();
        award.props.Add(new PropAward(71001, 3));
        award.props.Add(new PropAward(71002, 1));
        award.props.Add(new PropAward(71001, 4));
        award.equips.Add(new EquipAward("e1", 2001));
        award.equips.Add(new EquipAward("e2", 2001));
        award.cards.Add(new CardAward { sid = 101 });
        string[] items = System.Array.ConvertAll(PvpAwardWindow.MergedItems(award).ToArray(), i => i.kind + ":" + i.sid + "x" + i.count);
        Assert.AreEqual(new[] { "0:71001x7", "0:71002x1", "1:2001x2", "2:101x1" }, items);
        Assert.AreEqual(0, PvpAwardWindow.MergedItems(null).Count);
        Assert.AreEqual(0, PvpAwardWindow.MergedItems(new AwardRecord()).Count);
    }

    [Test]
    public void FiveIconsPopOverAThirdToSevenTenthsOfASecondAndTheNextStepComesAtEightTenths()
    {
        float[] t = PvpAwardWindow.PopTimes(5);
        Assert.That(t, Is.EqualTo(new[] { 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f }).Within(1e-5f));
    }

    [Test]
    public void WithoutAnyAwardTheRowIsSkippedAtOnce()
    {
        PvpAwardWindow w = new PvpAwardWindow();
        w.Init(null, 4);
        w.stepsRequested = 2;
        w.stepsDone = 1;
        w.Update();
        Assert.AreEqual(new[] { 2, 3 }, new[] { w.stepsDone, w.stepsRequested }, "step 1 asks for step 2 at once");
    }
}
