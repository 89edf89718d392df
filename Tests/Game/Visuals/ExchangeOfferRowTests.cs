using NUnit.Framework;

[TestFixture]
public class ExchangeOfferRowTests
{
    private const long Now = 1000000;

    // The first rule that holds decides; on the start or the end exactly
    // the row keeps what it showed.
    [TestCase(0, 0, ExchangeOfferRow.TimeState.Open, TestName = "NoStartAndNoEndIsOpen")]
    [TestCase(Now + 90061, 0, ExchangeOfferRow.TimeState.NotYet, TestName = "AStartAheadIsNotYet")]
    [TestCase(Now + 10, Now + 20, ExchangeOfferRow.TimeState.NotYet, TestName = "AWindowAheadIsNotYet")]
    [TestCase(Now - 20, Now - 10, ExchangeOfferRow.TimeState.Ended, TestName = "AWindowBehindHasEnded")]
    [TestCase(0, Now + 10, ExchangeOfferRow.TimeState.OpenEnding, TestName = "NoStartAndAnEndAheadCountsDownToIt")]
    [TestCase(Now - 10, 0, ExchangeOfferRow.TimeState.Running, TestName = "AStartBehindAndNoEndRuns")]
    [TestCase(Now - 10, Now + 10, ExchangeOfferRow.TimeState.OpenEnding, TestName = "InsideTheWindowCountsDownToItsEnd")]
    [TestCase(Now - 10, Now, ExchangeOfferRow.TimeState.Unchanged, TestName = "ExactlyAtTheEndNothingChanges")]
    [TestCase(Now, Now + 10, ExchangeOfferRow.TimeState.Unchanged, TestName = "ExactlyAtTheStartNothingChanges")]
    public void TheTimeWindow(long start, long end, ExchangeOfferRow.TimeState state)
    {
        Assert.AreEqual(state, ExchangeOfferRow.StateAt(start, end, Now));
    }

    // A start to come is told from the start, an end to come from the end;
    // only a window that has begun is open. Both rows read it this way.
    [TestCase(Now + 10, Now + 20, "starts 1000010", false)]
    [TestCase(Now - 10, Now + 20, "ends 1000020", true)]
    [TestCase(Now - 20, Now - 10, "ended", false)]
    [TestCase(Now - 10, 0, "running", true)]
    public void TheTimeLineTellsTheSideThatIsAhead(long start, long end, string text, bool open)
    {
        string shown;
        bool isOpen;
        Assert.IsTrue(ExchangeOfferRow.TimeLine(start, end, Now, t => "starts " + t, "ended", t => "ends " + t, "running", out shown, out isOpen));
        Assert.AreEqual(text, shown);
        Assert.AreEqual(open, isOpen);
    }

    [TestCase(true, true, true, true)]
    [TestCase(false, true, true, false)]
    [TestCase(true, false, true, false)]
    [TestCase(true, true, false, false)]
    public void TheButtonIsOnOnlyWhenOpenAffordableAndUnlocked(bool inTime, bool affordable, bool met, bool on)
    {
        Assert.AreEqual(on, ExchangeOfferRow.ButtonOn(inTime, affordable, met));
    }

    [Test]
    public void AnUnlimitedOfferShowsNoTimesAndALimitedOneItsTimesLeftOfTheLimit()
    {
        TestWorld.Reset();
        Assert.AreEqual("", ExchangeOfferRow.TimesText(0, 999));
        Assert.AreEqual("", ExchangeOfferRow.TimesText(-1, 999));
        string prefix = TextTableManager.GetInstance().GetText(ExchangeOfferRow.TimesKey);
        Assert.AreEqual(prefix + " 2/5", ExchangeOfferRow.TimesText(5, 2));
    }
}
