using System.Collections.Generic;
using NUnit.Framework;
using NuvraEngine;

// The flipbook's cells and the emitter's phases, frame by frame.
[TestFixture]
public class EffectScriptTests
{
    [Test]
    public void AFlipbookReadsItsSheetLeftToRightFromTheTopRow()
    {
        Assert.AreEqual(new List<Vector2> {
            new Vector2(0f, 0.5f), new Vector2(0.25f, 0.5f), new Vector2(0.5f, 0.5f), new Vector2(0.75f, 0.5f),
            new Vector2(0f, 0f), new Vector2(0.25f, 0f), new Vector2(0.5f, 0f), new Vector2(0.75f, 0f) },
            TextureFrameAnimator.CellOffsets(4, 2));
        Assert.AreEqual(new List<Vector2> { new Vector2(0f, 0f) }, TextureFrameAnimator.CellOffsets(1, 1));
    }

    // Runs the emitter's rule for `frames` frames of `dt` and writes, per
    // frame, whether it is on and its rate factor (-1 while the rates stay).
    private static List<string> Run(float delay, float duration, float dt, int frames)
    {
        float fade = 1f;
        bool on = false;
        List<string> seen = new List<string>();
        for (int i = 0; i < frames; i++)
        {
            bool switchOn;
            float factor;
            bool rates = EmitterFadeCtrl.Step(ref delay, duration, ref fade, dt, on, out switchOn, out factor);
            if (switchOn) on = true;
            seen.Add((on ? "on " : "off ") + (rates ? factor.ToString("0.00") : "-"));
        }
        return seen;
    }

    [Test]
    public void WithNoDelayOrDurationTheEmitterStartsAtFullRateAndIsSpentAfterOneSecond()
    {
        List<string> seen = Run(0f, 0f, 0.25f, 6);
        Assert.AreEqual(new[] { "on 1.00", "on 0.75", "on 0.50", "on 0.25", "on 0.00", "on 0.00" }, seen.ToArray());
    }

    [Test]
    public void TheEmitterWaitsOutItsDelayThenRunsItsDurationBeforeFading()
    {
        // 0.5 s of delay, 0.5 s at full rate, in quarter-second frames.
        List<string> seen = Run(0.5f, 0.5f, 0.25f, 6);
        Assert.AreEqual(new[] { "off -", "on -", "on -", "on 1.00", "on 0.75", "on 0.50" }, seen.ToArray());
    }
}
