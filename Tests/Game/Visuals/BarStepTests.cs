using NUnit.Framework;
using NuvraEngine;

[TestFixture]
public class BarStepTests
{
    // A fill or slider eases at 6 per second and lands on the ratio once
    // within 0.05; a full frame's worth of ease (6 dt >= 1) lands at once.
    [TestCase(1f, 0f, 1f / 30, 0.8f)]
    [TestCase(0.06f, 0f, 0f, 0.06f)]
    [TestCase(0.04f, 0f, 0f, 0f)]
    [TestCase(0.5f, 0.6f, 0f, 0.5f)]
    [TestCase(0.56f, 0.6f, 0f, 0.6f)]
    [TestCase(0.2f, 0.9f, 0.2f, 0.9f)]
    public void FillAndSliderStepAndSnap(float shown, float ratio, float dt, float expected)
    {
        Assert.AreEqual(expected, HealthBar.StepUi(shown, ratio, dt), 1e-6f);
    }

    // The material eases at 10 per second and is written; once within 0.005
    // it takes the ratio, written once, and is not written again.
    [TestCase(1f, 0f, 1f / 30, 2f / 3, true)]
    [TestCase(0.006f, 0f, 0f, 0.006f, true)]
    [TestCase(0.004f, 0f, 1f / 30, 0f, true)]
    [TestCase(0.5f, 0.5f, 1f / 30, 0.5f, false)]
    public void MaterialStepsAndSnapsAtAFinerGap(float shown, float ratio, float dt, float expected, bool written)
    {
        bool write;
        Assert.AreEqual(expected, HealthBar.StepMaterial(shown, ratio, dt, out write), 1e-6f);
        Assert.AreEqual(written, write);
    }

    // A full bar falling to 0 at 30 frames a second shows empty on its
    // 14th frame, at 60 on its 29th: when a card falls depends on the rate.
    [TestCase(30, 14)]
    [TestCase(60, 29)]
    public void AFullFillReachesEmptyAfterAFrameCountThatDependsOnTheRate(int fps, int frames)
    {
        float shown = 1f;
        int n = 0;
        while (shown != 0f && n < 1000) { shown = HealthBar.StepUi(shown, 0f, 1f / fps); n++; }
        Assert.AreEqual(frames, n);
    }

    [TestCase(1f, 0f, 1f)]
    [TestCase(0.5f, 0.5f, 0.5f)]
    [TestCase(0f, 1f, 0f)]
    public void TheFillIsColouredFromRedThroughYellowToGreen(float fill, float r, float g)
    {
        Color c = HealthBar.FillColour(fill);
        Assert.AreEqual(new[] { r, g, 0f, 1f }, new[] { c.r, c.g, c.b, c.a });
    }

    [Test]
    public void TheSliderAndMaterialTurnRedBelowHalfGreenAboveAndKeepTheirColourAtHalf()
    {
        Color blue = new Color(0f, 0f, 1f, 1f);
        Assert.AreEqual(HealthBar.Red, HealthBar.ThresholdColour(0.49f, blue));
        Assert.AreEqual(HealthBar.Green, HealthBar.ThresholdColour(0.51f, blue));
        Assert.AreEqual(blue, HealthBar.ThresholdColour(0.5f, blue));
    }

    // Values, the lock and the empty maximum, through the bar itself.
    [Test]
    public void ALockedBarIgnoresSetValuesButTakesSetCurrentAndAnEmptyMaximumFreezesIt()
    {
        HealthBar bar = new HealthBar();
        int empties = 0;
        bar.SetEmptyCallback(delegate { empties++; });
        bar.StepDisplay();
        Assert.AreEqual(0, empties, "nothing is shown before a maximum");
        bar.SetValues(30, 100);
        bar.Lock();
        bar.SetValues(80, 200);
        Assert.AreEqual(new[] { 30f, 100f }, new[] { bar.GetCurrent(), bar.GetMax() });
        bar.SetCurrent(10);
        Assert.AreEqual(0.1f, bar.Ratio(), 1e-6f);
        bar.Reset();
        Assert.AreEqual(new[] { 0f, 0f }, new[] { bar.GetCurrent(), bar.GetMax() });
    }

    // Base 30, gain 20, span 100: the tracker follows the base bar's 0.3 at
    // 10 per second and arms the gain bar only once within 0.005.
    [Test]
    public void AGainPreviewArmsTheGainBarOnlyAfterTheBaseHasSettled()
    {
        ProgressBarBase baseBar = new ProgressBarBase(), gainBar = new ProgressBarBase();
        GainPreviewBar preview = new GainPreviewBar { baseBar = baseBar, gainBar = gainBar };
        preview.SetValues(0, 0, 100);
        Assert.AreEqual(new object[] { false, 0f, 0f }, new object[] { preview.isWaiting, baseBar.GetMax(), gainBar.GetMax() }, "no gain and no base: only the resets");
        preview.SetValues(30, 20, 100);
        Assert.AreEqual(new object[] { true, 0.3f, 0f }, new object[] { preview.isWaiting, baseBar.Ratio(), gainBar.GetMax() });
        int frames = 0;
        while (preview.isWaiting && frames < 1000) { preview.Step(1f / 30); frames++; }
        Assert.Greater(frames, 10, "the tracker takes its time");
        Assert.AreEqual(new object[] { 0.3f, 50f, 100f }, new object[] { preview.trackedRatio, gainBar.GetCurrent(), gainBar.GetMax() });
    }

    // Five pips: a value of 3 or of 2.5 shows pips 0 to 2 (2 is below
    // 2.5); a bar without a maximum keeps what its pips showed.
    [TestCase(3f, 5f, new[] { false, false, false, true, true }, new[] { true, true, true, false, false })]
    [TestCase(2.5f, 5f, new[] { false, false, false, false, false }, new[] { true, true, true, false, false })]
    [TestCase(0f, 5f, new[] { true, true, true, true, true }, new[] { false, false, false, false, false })]
    [TestCase(3f, 0f, new[] { true, false, true, false, true }, new[] { true, false, true, false, true })]
    public void APipBarShowsThePipsBelowItsValue(float value, float max, bool[] before, bool[] after)
    {
        Assert.AreEqual(after, PipBar.States(before, value, max));
    }

    // A scroll up steps the buy box's count up; down, none and not a
    // number step it down; only the buy box itself is stepped.
    [TestCase(1f, true)]
    [TestCase(0.01f, true)]
    [TestCase(0f, false)]
    [TestCase(-1f, false)]
    [TestCase(float.NaN, false)]
    public void AScrollStepsTheCountByItsSign(float delta, bool up)
    {
        Assert.AreEqual(up, BuyCountScrollHandler.StepsUp(delta));
    }
}
