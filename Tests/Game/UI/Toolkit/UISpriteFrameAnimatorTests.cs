using System.Reflection;
using NuvraEngine;
using NUnit.Framework;

// The frame animator's clock on the toolkit's real-time clock, moved by the
// test; the frames themselves are not shown (no renderer or image).
[TestFixture]
public class UISpriteFrameAnimatorTests
{
    private UIUnscaledClock clock;

    [SetUp]
    public void Clock()
    {
        ToolkitFixture.UseDetachedClock();
        clock = (UIUnscaledClock)typeof(UIUnscaledClock)
            .GetField("instance", BindingFlags.NonPublic | BindingFlags.Static).GetValue(null);
    }

    private void At(UISpriteFrameAnimator animator, float time)
    {
        ToolkitFixture.SetStored(clock, "lastSample", time);
        typeof(UISpriteFrameAnimator).GetMethod("Update", BindingFlags.NonPublic | BindingFlags.Instance)
            .Invoke(animator, null);
    }

    private static UISpriteFrameAnimator Make(int frames, int rate)
    {
        // Started at time 0: a positive rate is first due one period later.
        return new UISpriteFrameAnimator
        {
            frames = new Sprite[frames],
            framesPerSecond = rate,
            nextFrameTime = rate > 0 ? 1f / rate : 0f,
        };
    }

    [Test]
    public void TwentyFramesASecondStepOnlyOnceTheDueTimeHasPassed()
    {
        UISpriteFrameAnimator a = Make(3, 20);
        float[] times = { 0.04f, 0.06f, 0.11f, 0.12f };
        int[] shown = { 0, 1, 1, 2 };
        for (int i = 0; i < times.Length; ++i)
        {
            At(a, times[i]);
            Assert.AreEqual(shown[i], a.frameIndex, "at " + times[i]);
        }
    }

    [Test]
    public void ANegativeRatePlaysBackwardsFromTheLastFrame()
    {
        UISpriteFrameAnimator a = Make(4, -10);
        int[] shown = { 3, 2, 1, 0, 3 };
        for (int i = 0; i < shown.Length; ++i)
        {
            At(a, 0.001f + 0.11f * i);
            Assert.AreEqual(shown[i], a.frameIndex, "update " + i);
        }
    }

    [Test]
    public void ALateUpdateStepsOneFrameAndNothingMovesWithoutFramesOrRate()
    {
        UISpriteFrameAnimator late = Make(5, 20);
        At(late, 1f);
        Assert.AreEqual(1, late.frameIndex, "missed frames are not caught up");
        Assert.AreEqual(1.05f, late.nextFrameTime, 1e-6f);

        UISpriteFrameAnimator empty = Make(0, 20);
        UISpriteFrameAnimator none = Make(1, 20);
        none.frames = null;
        UISpriteFrameAnimator stopped = Make(3, 0);
        foreach (UISpriteFrameAnimator a in new[] { empty, none, stopped })
        {
            At(a, 5f);
            Assert.AreEqual(0, a.frameIndex);
        }
        Assert.AreEqual(0.05f, empty.nextFrameTime, 1e-6f);
    }
}
