// The cup sweep's award window: its countdown's minutes and seconds, when
// the waiting awards show, and that equal prizes stay apart; its buttons
// waiting while a fight runs; the experience award's amounts of a part
// that names none.
using NUnit.Framework;

[TestFixture]
public class CupSweepAwardRulesTests
{
    [TestCase(65, "01:05")]
    [TestCase(9, "00:09")]
    [TestCase(600, "10:00")]
    public void TheCountdownShowsTwoDigitMinutesAndSeconds(int seconds, string shown)
    {
        Assert.AreEqual(shown, CupSweepAwardWindow.Clock(seconds));
    }

    [TestCase(false, 0, false)]
    [TestCase(true, 0, true)]
    [TestCase(false, 2, true)]
    public void TheWaitingAwardsShowWhileTheCupRunsOrAwardsWait(bool cupTimeLeft, int pending, bool shown)
    {
        Assert.AreEqual(shown, CupSweepAwardWindow.ShowsPending(cupTimeLeft, pending));
    }

    // A battle scene's controller marks a fight from its start to its end;
    // while it stands the continue button does not even set the sweep
    // marker.
    [Test]
    public void ItsButtonsWaitWhileAFightRuns()
    {
        BattleVisualsState.sweepMarker = 0;
        BattleSceneController fight = new BattleSceneController();
        BattleSceneController.RegisterInstance(fight);
        try
        {
            Assert.IsTrue(BattleSceneController.fighting);
            new CupSweepAwardWindow().ButtonClicked(CupSweepAwardWindow.ContinueName);
            Assert.AreEqual(0, BattleVisualsState.sweepMarker);
        }
        finally
        {
            BattleSceneController.ForgetInstance(fight);
        }
        Assert.IsFalse(BattleSceneController.fighting);
    }

    // A part with neither money nor experience shows 0 and 0; one with
    // both shows their gains.
    [Test]
    public void AnAwardWithoutItsAmountsShowsNoughts()
    {
        AwardRecord none = new AwardRecord();
        Assert.AreEqual(new object[] { 0, 0L }, new object[] { PlayerExpAwardWindow.AmountA(none), PlayerExpAwardWindow.AmountB(none) });
        AwardRecord both = new AwardRecord { money = 300, moneyGain = 100, exp = 540, expGain = 40 };
        Assert.AreEqual(new object[] { 100, 40L }, new object[] { PlayerExpAwardWindow.AmountA(both), PlayerExpAwardWindow.AmountB(both) });
    }
}
