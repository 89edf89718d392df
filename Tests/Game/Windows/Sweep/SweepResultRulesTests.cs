// The experience bar of the sweep's result and the award window's rules:
// a gain over three levels reports each level once, the first time as not
// repeated; a gain inside one level reports none and finishes at once; a
// level ending full stops short of a boundary; the award list's two-row
// mark; an empty back row.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class SweepResultRulesTests
{
    private static LevelChangeInfo Change(int oldLevel, long oldExp, long oldStart, long oldNext, int newLevel, long newExp, long newStart, long newNext)
    {
        return new LevelChangeInfo
        {
            oldLevel = oldLevel, oldExp = oldExp, oldLevelStartExp = oldStart, oldNextLevelExp = oldNext,
            newLevel = newLevel, newExp = newExp, newLevelStartExp = newStart, newNextLevelExp = newNext,
        };
    }

    // Frames of a tenth of a second until the bar stands still.
    private static float Run(ExpBar bar, float v, int frames)
    {
        for (int i = 0; i < frames; i++) v = bar.Step(v, 0.1f, true);
        return v;
    }

    [Test]
    public void AGainOverThreeLevelsReportsEachLevelOnceInTurn()
    {
        // Card levels 1 (0..100) to 4 (480..760): 500 experience.
        ExpBar bar = new ExpBar();
        List<int> levels = new List<int>();
        List<bool> repeated = new List<bool>();
        bar.SetExp(Change(1, 0, 0, 100, 4, 500, 480, 760));
        bar.onLevelUp = levels.Add;
        bar.onLevelUpDetail = delegate(int level, int tag, bool again) { repeated.Add(again); };
        Assert.AreEqual(500 / 12, bar.stepPerFrame, "the label counts down a twelfth of the gain a frame");
        Assert.AreEqual(20f / 280, bar.targetRatio, 1e-6f);
        float v = Run(bar, 0f, 40);
        CollectionAssert.AreEqual(new[] { 2, 3, 4 }, levels);
        CollectionAssert.AreEqual(new[] { false, true, true }, repeated);
        Assert.IsTrue(bar.HasLevelledUp());
        Assert.LessOrEqual(v, bar.targetRatio);
    }

    [Test]
    public void AGainInsideOneLevelReportsNoLevelAndFinishesOnItsFirstFrame()
    {
        ExpBar bar = new ExpBar();
        int finished = 0;
        bar.SetExp(Change(5, 1000, 1000, 1500, 5, 1100, 1000, 1500));
        bar.onFinished = delegate { finished++; };
        bar.onLevelUp = delegate { Assert.Fail("no level is passed"); };
        Assert.AreEqual(100 / 4, bar.stepPerFrame);
        Run(bar, bar.startRatio, 10);
        Assert.AreEqual(1, finished);
    }

    [Test]
    public void ALevelEndingFullStopsShortOfItsBoundary()
    {
        ExpBar bar = new ExpBar();
        bar.SetExp(Change(1, 0, 0, 100, 2, 260, 100, 260));
        Assert.AreEqual(ExpBar.HighestTarget, bar.targetRatio);
        List<int> levels = new List<int>();
        bar.onLevelUp = levels.Add;
        Run(bar, 0f, 60);
        CollectionAssert.AreEqual(new[] { 2 }, levels, "the full level is not taken for another");
    }

    // A bar with neither slider nor fill image hands its step to its step
    // callback every animating frame, and keeps doing so after its end; a
    // gain below four a level steps by 0.
    [TestCase(1, 0, 2, 480, 120)]
    [TestCase(1, 0, 4, 500, 41)]
    [TestCase(1, 0, 1, 3, 0)]
    public void ABarWithoutSliderOrFillHandsItsStepToItsCallback(int oldLevel, long oldExp, int newLevel, long newExp, int step)
    {
        ExpBar bar = new ExpBar();
        List<int> steps = new List<int>();
        bar.SetStepCallback(steps.Add);
        bar.SetExp(Change(oldLevel, oldExp, 0, 100, newLevel, newExp, newLevel == 1 ? 0 : 480, newLevel == 1 ? 100 : 760));
        for (int i = 0; i < 3; i++) bar.StepDisplay();
        CollectionAssert.AreEqual(new[] { step, step, step }, steps);
    }

    // With four icons a row, eight prizes show the two-row mark and nine
    // hide it.
    [TestCase(8, true)]
    [TestCase(9, false)]
    [TestCase(0, true)]
    public void TheTwoRowMarkShowsUpToTwoRows(int prizes, bool shown)
    {
        Assert.AreEqual(shown, SweepAwardWindow.ShowsTwoRowMarker(prizes));
    }

    [Test]
    public void ARowOfEmptyPlacesHasNoCards()
    {
        Assert.IsFalse(SweepResultWindow.HasCards(Army.EmptyRow()));
        Assert.IsFalse(SweepResultWindow.HasCards(null));
        string[] row = Army.EmptyRow();
        row[3] = "c7";
        Assert.IsTrue(SweepResultWindow.HasCards(row));
    }
}
