using NUnit.Framework;

// The cup's front door: its countdown text, and what its countdown and its
// enter button do with no cup, a phase that is over and a running phase.
[TestFixture]
public class PvpCupEntryWindowTests
{
    private const int Now = 1700000000;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        GameUtil.SetServerTime(Now * 1000L + 1000, Now);
        TextTableManager.GetInstance().SetText(PvpCupEntryWindow.NotOpenKey, "not open");
        TextTableManager.GetInstance().SetText(PvpCupEntryWindow.PhaseOverKey, "over");
        TextTableManager.GetInstance().SetText(PvpCupEntryWindow.NotRankedKey, "not ranked");
        TextTableManager.GetInstance().SetText(PvpCupEntryWindow.OwnRankKey, "my rank %1");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // Minutes are not wrapped into hours.
    [TestCase(60, "01:00")]
    [TestCase(3725, "62:05")]
    [TestCase(9, "00:09")]
    public void TheCountdownShowsMinutesAndSeconds(int seconds, string text)
    {
        Assert.AreEqual(text, TimeKit.FormatMinutesSeconds(seconds));
    }

    // Place 0 is a player the cup's ranking does not hold; either way the
    // place stands after its caption.
    [TestCase(0, "my rank not ranked")]
    [TestCase(7, "my rank 7")]
    public void TheOwnPlaceReadsInWordsWhenUnranked(int position, string text)
    {
        RankManager.GetInstance().myPositions[PvpCupEntryWindow.CupRankKind] = position;
        PvpCupEntryWindow w = Window();
        w.ownRankLabel = new UITextLabel();
        w.OnBegin();
        Assert.AreEqual(text, w.ownRankLabel.text);
    }

    private static PvpCupEntryWindow Window()
    {
        return new PvpCupEntryWindow { countdownLabel = new UITextLabel(), enterButton = new ButtonBase() };
    }

    // Cup end relative to now (null: no cup) -> label, enter disabled, timer kept.
    [TestCase(null, "not open", true, false)]
    [TestCase(0, "over", true, false)]
    [TestCase(-30, "over", true, false)]
    [TestCase(3725, "62:05", false, true)]
    public void TheCountdownDecidesWhetherTheCupCanBeEntered(int? endIn, string label, bool disabled, bool running)
    {
        PvpInfoManager cup = PvpInfoManager.GetInstance();
        cup.Reset();
        if (endIn.HasValue) cup.SetCupInfo(Now + endIn.Value, ProtocolLiterals.PvpSignUpState, 1, new PvpOppInfo[0]);
        PvpCupEntryWindow w = Window();
        w.OnBegin();
        Assert.AreEqual(new object[] { label, disabled, running },
            new object[] { w.countdownLabel.text, w.enterButton.disabled, w.countdownTimer != null });
        w.OnDeactivated();
        Assert.IsNull(w.countdownTimer, "the countdown stops when the window goes");
    }

    [Test]
    public void AnEnterWithoutACupLeavesTheWindowOpen()
    {
        PvpInfoManager.GetInstance().Reset();
        PvpCupEntryWindow w = Window();
        w.ButtonClicked(PvpCupEntryWindow.EnterName);
        Assert.AreEqual(new object[] { 0, false }, new object[] { w.onClosedCallbacks.Count, w.closeRequested });
    }
}
