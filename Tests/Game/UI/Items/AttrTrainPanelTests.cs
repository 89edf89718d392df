// The attribute training result's rows: which rows fill, their texts, which
// bars are waited for and the delay before the kept awards show. Training
// curve 66 here: levels from 0, 50, 150, 300 and 500 EXP, so the training
// level of 60 EXP is 1 and 500 EXP is the curve's end.
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class AttrTrainPanelTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        Write(null, null, null, null);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static AttrTrainRow Row()
    {
        return new AttrTrainRow { expBar = new ExpBar(), levelLabel = new UITextLabel(), nameLabel = new UITextLabel(), valueLabel = new UITextLabel() };
    }

    private static AttrTrainPanel Panel()
    {
        return new AttrTrainPanel { rows = new[] { Row(), Row(), Row(), Row(), Row() } };
    }

    // Attributes in the order HP, attack, defence, magic, agility: the EXP
    // before and now, and the levels before and after; null leaves the
    // attribute untrained.
    private static void Train(Card card, AttrTrainResult r, int a, int before, int now)
    {
        r.trained[a] = 0;
        r.expBefore[a] = before;
        r.levelsBefore[a] = Card.GetTrainingLevel(before);
        r.levelsAfter[a] = Card.GetTrainingLevel(now);
        card.SetAttrExp(a, now);
    }

    private static AttrTrainResult Untrained()
    {
        AttrTrainResult r = new AttrTrainResult();
        for (int a = 0; a < 5; a++) r.trained[a] = -1;
        return r;
    }

    [Test]
    public void AGainedLevelIsWaitedForAndDelaysTheAwards()
    {
        Card card = new Card();
        AttrTrainResult r = Untrained();
        Train(card, r, 0, 0, 60);
        AttrTrainPanel panel = Panel();
        panel.ShowResult(card, r);
        // HP's bonus is 300 a level.
        Assert.AreEqual(new[] { "Lv.1/5", "0 > 300" }, new[] { panel.rows[0].levelLabel.text, panel.rows[0].valueLabel.text });
        Assert.IsNotNull(panel.rows[0].expBar.onFinished);
        Assert.IsFalse(panel.AreRowsFinished());
        Assert.AreEqual(1.5f, panel.awardDelay);
        Assert.IsTrue(panel.rowsPending);
        panel.rows[0].expBar.onFinished = null;
        panel.Update();
        Assert.AreEqual(new object[] { false, 0f, 1 }, new object[] { panel.rowsPending, panel.awardDelay, panel.awardRoutines });
    }

    [Test]
    public void OnlyTheLastFilledRowDecidesTheDelay()
    {
        Card card = new Card();
        AttrTrainResult r = Untrained();
        Train(card, r, 0, 0, 60);
        Train(card, r, 1, 10, 20);
        AttrTrainPanel panel = Panel();
        panel.ShowResult(card, r);
        Assert.AreEqual(0f, panel.awardDelay);
        // The attack's row is the second; with no level its bonus after is 0
        // and only the bonus before shows.
        Assert.AreEqual("0", panel.rows[1].valueLabel.text);
        Assert.IsNull(panel.rows[1].expBar.onFinished);
    }

    [Test]
    public void AnAttributeAtTheCurvesEndTakesARowIndexButIsNoGain()
    {
        Card card = new Card();
        AttrTrainResult r = Untrained();
        Train(card, r, 0, 300, 500);
        Train(card, r, 2, 0, 60);
        AttrTrainPanel panel = Panel();
        panel.ShowResult(card, r);
        Assert.IsNull(panel.rows[0].expBar.onFinished);
        // The defence fills the second row: 100 a level.
        Assert.AreEqual("0 > 100", panel.rows[1].valueLabel.text);
        Assert.AreEqual("", panel.rows[2].valueLabel.text ?? "");
    }

    [Test]
    public void GainsPastTheThirdRowAreNotWaitedFor()
    {
        Card card = new Card();
        AttrTrainResult r = Untrained();
        for (int a = 0; a < 4; a++) Train(card, r, a, 0, 60);
        AttrTrainPanel panel = Panel();
        panel.ShowResult(card, r);
        Assert.IsNotNull(panel.rows[2].expBar.onFinished);
        Assert.IsNull(panel.rows[3].expBar.onFinished);
        Assert.AreEqual(1.5f, panel.awardDelay);
    }

    [Test]
    public void NothingTrainedStillTurnsPendingAndAGainRowShowsPlusZero()
    {
        AttrTrainPanel panel = Panel();
        panel.ShowResult(new Card(), Untrained());
        Assert.IsTrue(panel.rowsPending);
        panel.Update();
        Assert.AreEqual(1, panel.awardRoutines);

        AttrTrainGainRow gain = new AttrTrainGainRow { expBar = new ExpBar(), levelLabel = new UITextLabel(), nameLabel = new UITextLabel(), gainLabel = new UITextLabel(), baseLabel = new UITextLabel() };
        Assert.IsFalse(gain.Show(0, "HP", 10, 20, 0, 0));
        Assert.AreEqual(new[] { "0", "+0" }, new[] { gain.baseLabel.text, gain.gainLabel.text });
    }

    [Test]
    public void AMissingCardOrResultFillsNothing()
    {
        AttrTrainPanel panel = Panel();
        panel.ShowResult(null, Untrained());
        panel.ShowResultWithSound(new Card(), null);
        Assert.IsFalse(panel.rowsPending || panel.gainRowsPending);
    }

    // The attribute-level screen's rows come from the card before and after
    // its step: only an attribute whose training EXP grew is trained, from
    // its level and EXP before; a step that trained nothing fills no row.
    [Test]
    public void TheCardsBeforeAndAfterAStepTellWhichAttributesWereTrained()
    {
        Card before = new Card(), after = new Card();
        before.SetAttrExp(0, 40);
        after.SetAttrExp(0, 60);
        before.SetAttrExp(2, 150);
        after.SetAttrExp(2, 150);
        AttrTrainResult r = AttrTrainResult.FromCards(before, after);
        Assert.AreEqual(new[] { 0, -1, -1, -1, -1 }, r.trained);
        Assert.AreEqual(new object[] { 40, 0, 1 }, new object[] { r.expBefore[0], r.levelsBefore[0], r.levelsAfter[0] });
        Assert.AreEqual(2, r.levelsBefore[2]);

        AttrTrainPanel panel = Panel();
        panel.ShowResult(after, r);
        Assert.AreEqual(1, Filled(panel));
        panel = Panel();
        panel.ShowResult(after, AttrTrainResult.FromCards(after, after));
        Assert.AreEqual(0, Filled(panel));
        Assert.IsTrue(panel.rowsPending, "nothing trained still waits for the awards");
        Assert.IsNull(AttrTrainResult.FromCards(null, after));
    }

    private static int Filled(AttrTrainPanel panel)
    {
        int n = 0;
        foreach (AttrTrainRow row in panel.rows) if (!string.IsNullOrEmpty(row.nameLabel.text)) n++;
        return n;
    }
}
