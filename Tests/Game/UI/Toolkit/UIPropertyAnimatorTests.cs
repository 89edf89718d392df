using System.Collections.Generic;
using NUnit.Framework;

// An animator that records what it was asked to apply.
public class RecordingAnimator : UIPropertyAnimator
{
    public readonly List<float> applied = new List<float>();
    public bool lastFinished;

    protected override void ApplyFactor(float value, bool isFinished)
    {
        applied.Add(value);
        lastFinished = isFinished;
    }

    public float last { get { return applied[applied.Count - 1]; } }
}

[TestFixture]
public class UIPropertyAnimatorTests
{
    private static RecordingAnimator Animator(UIAnimatorEasing easing, bool sharper)
    {
        return new RecordingAnimator { easing = easing, sharperEasing = sharper };
    }

    [TestCase(UIAnimatorEasing.Linear, false, 0.3f, 0.3f)]
    [TestCase(UIAnimatorEasing.Accelerate, false, 0.5f, 0.2929f)]
    [TestCase(UIAnimatorEasing.Decelerate, false, 0.5f, 0.7071f)]
    [TestCase(UIAnimatorEasing.AccelerateDecelerate, false, 0.25f, 0.0908f)]
    [TestCase(UIAnimatorEasing.Accelerate, true, 0.5f, 0.0858f)]
    [TestCase(UIAnimatorEasing.Decelerate, true, 0.5f, 0.9142f)]
    [TestCase(UIAnimatorEasing.BounceAtEnd, false, 0.2f, 0.3025f)]
    [TestCase(UIAnimatorEasing.BounceAtEnd, false, 0.5f, 0.7656f)]
    [TestCase(UIAnimatorEasing.BounceAtEnd, false, 1f, 1f)]
    [TestCase(UIAnimatorEasing.BounceAtStart, false, 0.8f, 0.6975f)]
    [TestCase(UIAnimatorEasing.BounceAtStart, false, 0f, 0f)]
    [TestCase((UIAnimatorEasing)9, false, 0.4f, 0.4f)]
    [TestCase(UIAnimatorEasing.Decelerate, false, 1.5f, 1f)]
    public void EasingsShapeTheClampedFactor(UIAnimatorEasing easing, bool sharper, float v, float expected)
    {
        RecordingAnimator a = Animator(easing, sharper);
        a.SampleAt(v, false);
        Assert.AreEqual(expected, a.last, 1e-3);
    }

    [Test]
    public void AStartDelayHoldsTheRunAndTheStepFollowsTheDuration()
    {
        RecordingAnimator a = new RecordingAnimator { startDelay = 0.5f, durationSeconds = 2f, repeatMode = UIAnimatorRepeat.Repeat };
        a.Advance(10f, 0.1f);
        a.Advance(10.4f, 0.4f);
        Assert.AreEqual(0, a.applied.Count, "nothing moves before the delay is over");
        a.Advance(10.5f, 0.1f);
        Assert.AreEqual(0.05f, a.factor, 1e-5);
        Assert.AreEqual(0.5f, a.stepPerSecond, 1e-6);
    }

    [TestCase(UIAnimatorRepeat.Repeat, 0.9f, 0.3f, 0.2f, 1)]
    [TestCase(UIAnimatorRepeat.BackAndForth, 0.9f, 0.3f, 0.8f, -1)]
    [TestCase(UIAnimatorRepeat.BackAndForth, 0.1f, -0.3f, 0.2f, 1)]
    public void RepeatsWrapAndBackAndForthTurns(UIAnimatorRepeat mode, float from, float delta, float expected, int direction)
    {
        RecordingAnimator a = new RecordingAnimator { durationSeconds = 1f, repeatMode = mode };
        a.Advance(0f, 0f);
        a.factor = from;
        if (delta < 0f)
        {
            a.signedStep = -1f;
            delta = -delta;
        }
        a.Advance(1f, delta);
        Assert.AreEqual(expected, a.factor, 1e-5);
        Assert.AreEqual(direction, a.playDirection);
        Assert.IsFalse(a.lastFinished);
    }

    [Test]
    public void RewindGoesToTheStartOfTheRunsDirectionAndANewDurationRunsForwards()
    {
        RecordingAnimator a = new RecordingAnimator { durationSeconds = 1f, repeatMode = UIAnimatorRepeat.Repeat };
        float step = a.stepPerSecond;
        a.signedStep = -step;
        a.Rewind();
        Assert.AreEqual(1f, a.factor);
        Assert.AreEqual(1f, a.last, "a backwards run starts at its end");
        Assert.AreEqual(-1, a.playDirection);

        a.Advance(0f, 0f);
        a.Advance(0.1f, 0.1f);
        Assert.AreEqual(0.9f, a.factor, 1e-5);
        a.durationSeconds = 0.5f;
        a.Advance(0.2f, 0.1f);
        Assert.AreEqual(1, a.playDirection, "the recomputed step is positive");
        Assert.AreEqual(0.1f, a.factor, 1e-4, "0.9 + 0.2 wraps to 0.1");
    }
}
