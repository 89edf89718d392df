using NUnit.Framework;
using NuvraEngine;

[TestFixture]
public class TweenHelperTests
{
    private static readonly Vector3[] Line =
    {
        new Vector3(-1, 0, 0), new Vector3(0, 0, 0), new Vector3(1, 0, 0), new Vector3(2, 0, 0), new Vector3(3, 0, 0),
    };

    [Test]
    public void APathRunsFromItsSecondPointToTheOneBeforeTheLast()
    {
        MotionTweenPath path = new MotionTweenPath(Line);
        Assert.AreEqual(new Vector3(0, 0, 0), path.Interpolate(0));
        Assert.AreEqual(new Vector3(2, 0, 0), path.Interpolate(1), "t = 1 ends on point n + 1");
        Assert.AreEqual(new Vector3(1, 0, 0), path.Interpolate(0.5f));
        Line[1] = new Vector3(9, 9, 9);
        Assert.AreEqual(new Vector3(0, 0, 0), path.Interpolate(0), "the path keeps its own copy of the points");
        Line[1] = new Vector3(0, 0, 0);
    }

    [Test]
    public void FourPointsMakeOneSegmentWithItsEndsShapedByTheOuterPoints()
    {
        MotionTweenPath path = new MotionTweenPath(new[] { new Vector3(0, 0, 0), new Vector3(1, 0, 0), new Vector3(2, 1, 0), new Vector3(3, 1, 0) });
        Assert.AreEqual(new Vector3(1, 0, 0), path.Interpolate(0));
        Assert.AreEqual(new Vector3(2, 1, 0), path.Interpolate(1));
        Vector3 mid = path.Interpolate(0.5f);
        Assert.AreEqual(1.5f, mid.x, 1e-6);
        Assert.AreEqual(0.5f, mid.y, 1e-6);
        Assert.Throws<System.ArgumentException>(delegate { new MotionTweenPath(new Vector3[3]); });
    }

    [Test]
    public void DefaultsOfTheTweenComponent()
    {
        Assert.AreEqual(new object[] { 1.0f, 0f, 16, 3.0f, 1, 0.05f, 999999, false },
            new object[] { MotionTweenDefaults.duration, MotionTweenDefaults.delay, MotionTweenDefaults.easeKind, MotionTweenDefaults.lookSpeed,
                MotionTweenDefaults.spaceKind, MotionTweenDefaults.updateInterval, MotionTweenDefaults.fadeDepth, MotionTweenDefaults.realTime });
        Assert.AreEqual(Color.white, MotionTweenDefaults.colour);
        Assert.AreEqual(Vector3.up, MotionTweenDefaults.upAxis);
    }
}
