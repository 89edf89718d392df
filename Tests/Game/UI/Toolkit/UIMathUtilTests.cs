using NuvraEngine;
using NUnit.Framework;

[TestFixture]
public class UIMathUtilTests
{
    [TestCase(-1, 4, 3)]
    [TestCase(9, 4, 1)]
    [TestCase(5, 0, 0)]
    [TestCase(-9, 4, 3)]
    public void WrapIndex(int value, int count, int expected)
    {
        Assert.AreEqual(expected, UIMathUtil.WrapIndex(value, count));
    }

    [TestCase(7, 4, 3)]
    [TestCase(-2, 4, 0)]
    [TestCase(2, 4, 2)]
    public void ClampToIndexRange(int value, int count, int expected)
    {
        Assert.AreEqual(expected, UIMathUtil.ClampToIndexRange(value, count));
    }

    [TestCase(540f, 180f)]
    [TestCase(-190f, 170f)]
    [TestCase(-180f, -180f)]
    public void NormalizeAngle180(float degrees, float expected)
    {
        Assert.AreEqual(expected, UIMathUtil.NormalizeAngle180(degrees));
    }

    [Test]
    public void StepAngleTowardsTakesTheShortWayThroughHalfATurn()
    {
        Assert.AreEqual(175f, UIMathUtil.StepAngleTowards(170f, -170f, 5f), 1e-4f);
        Assert.AreEqual(-175f, UIMathUtil.StepAngleTowards(-170f, 170f, 5f), 1e-4f);
        Assert.AreEqual(12f, UIMathUtil.StepAngleTowards(10f, 12f, 5f), 1e-4f);
    }

    [Test]
    public void HexAndBinaryText()
    {
        Assert.AreEqual(new[] { 0, 9, 10, 15, 11, 15, 15 },
            new[] { UIMathUtil.HexDigitValue('0'), UIMathUtil.HexDigitValue('9'), UIMathUtil.HexDigitValue('a'),
                    UIMathUtil.HexDigitValue('F'), UIMathUtil.HexDigitValue('B'), UIMathUtil.HexDigitValue('g'),
                    UIMathUtil.HexDigitValue(' ') });
        Assert.AreEqual("0A", UIMathUtil.FormatHex2(0x10A));
        Assert.AreEqual("00FF80", UIMathUtil.FormatHex6(0x1200FF80));
        Assert.AreEqual("FFFFFFFF", UIMathUtil.FormatHex8(-1));
        Assert.AreEqual("0101", UIMathUtil.FormatBinary(5, 4));
        Assert.AreEqual(" 00000011", UIMathUtil.FormatBinary(3, 8));
    }

    [Test]
    public void ColoursPackAsRgbaFromTheHighByte()
    {
        Assert.AreEqual(unchecked((int)0xFF8000FF), UIMathUtil.PackColor(new Color(1f, 0.5f, 0f, 1f)));
        Color c = UIMathUtil.UnpackColor(0x336699CCu);
        Assert.AreEqual(new[] { 0x33, 0x66, 0x99, 0xCC },
            new[] { Mathf.RoundToInt(c.r * 255f), Mathf.RoundToInt(c.g * 255f), Mathf.RoundToInt(c.b * 255f), Mathf.RoundToInt(c.a * 255f) });
    }

    // One step per simulated millisecond: f = 1 - (1 - strength / 1000)^n
    // with n the frame's milliseconds rounded half to even.
    [TestCase(10f, 0.1f, 100)]
    [TestCase(10f, 0.0005f, 0)]
    [TestCase(10f, 0.0015f, 2)]
    [TestCase(8f, 0.016f, 16)]
    [TestCase(8f, 5f, 1000)]
    [TestCase(8f, 0f, 0)]
    public void SpringsStepOncePerSimulatedMillisecond(float strength, float deltaTime, int steps)
    {
        float expected = 1f - (float)System.Math.Pow(1.0 - strength * 0.001, steps);
        Assert.AreEqual(expected, UIMathUtil.SpringStep(strength, deltaTime), 1e-4f);
        Vector3 moved = UIMathUtil.SpringStep(Vector3.zero, new Vector3(10f, 0f, 0f), strength, deltaTime);
        Assert.AreEqual(10f * expected, moved.x, 1e-3f);
        Assert.AreEqual(10f * expected, UIMathUtil.SpringStep(0f, 10f, strength, deltaTime), 1e-3f);
    }

    [Test]
    public void DampingMovesByTheIntegralAndDampsTheVelocity()
    {
        Vector3 v = new Vector3(100f, 0f, 0f);
        Vector3 d = UIMathUtil.DampenMomentum(ref v, 9f, 0.02f);
        double total = System.Math.Pow(0.991, 20);
        Assert.AreEqual(100.0 * total, v.x, 1e-3);
        Assert.AreEqual(100.0 * (total - 1.0) / System.Math.Log(0.991) * 0.06, d.x, 1e-3);
        Vector2 still = new Vector2(5f, 5f);
        Vector2 none = UIMathUtil.DampenMomentum(ref still, 0f, 0.02f);
        Assert.AreEqual(new[] { 0f, 5f }, new[] { none.x, still.x }, "a strength of 0 neither damps nor moves");
    }

    // A 10 x 8 rectangle at (2, 4), y from the top, in a 64 x 32 texture.
    [Test]
    public void PixelRectanglesFlipIntoTextureCoordinatesAndBack()
    {
        Rect uv = UIMathUtil.PixelRectToUV(new Rect(2f, 4f, 10f, 8f), 64, 32);
        Assert.AreEqual(new[] { 0.03125f, 0.1875f, 0.625f, 0.875f }, new[] { uv.xMin, uv.xMax, uv.yMin, uv.yMax });
        Rect px = UIMathUtil.UVRectToPixels(uv, 64, 32, true);
        Assert.AreEqual(new[] { 2f, 4f, 10f, 8f }, new[] { px.x, px.y, px.width, px.height });
        Rect same = UIMathUtil.PixelRectToUV(new Rect(2f, 4f, 10f, 8f), 0, 32);
        Assert.AreEqual(2f, same.x, "a texture without size leaves the rectangle");
        Rect rounded = UIMathUtil.UVRectToPixels(new Rect(0.1f, 0.1f, 0.3f, 0.3f), 10, 10, true);
        Assert.AreEqual(new[] { 1f, 6f, 4f, 9f }, new[] { rounded.xMin, rounded.yMin, rounded.xMax, rounded.yMax });
    }

    [TestCase(0f, 100f, 0f, 60f, 0f)]
    [TestCase(10f, 20f, 0f, 60f, 0f)]
    [TestCase(-5f, 5f, 0f, 60f, 5f)]
    [TestCase(55f, 65f, 0f, 60f, -5f)]
    public void OffsetToFitRectWidensANarrowAreaFirst(float min, float max, float areaMin, float areaMax, float expected)
    {
        Vector2 offset = UIMathUtil.OffsetToFitRect(new Vector2(min, 0f), new Vector2(max, 1f),
                                                    new Vector2(areaMin, 0f), new Vector2(areaMax, 1f));
        Assert.AreEqual(new[] { expected, 0f }, new[] { offset.x, offset.y });
    }

    [Test]
    public void DistanceToAQuadIsZeroInsideAndToTheNearestEdgeOutside()
    {
        Vector2[] quad = { new Vector2(0f, 0f), new Vector2(0f, 10f), new Vector2(10f, 10f), new Vector2(10f, 0f) };
        Assert.AreEqual(0f, UIMathUtil.ScreenDistanceToQuad(quad, new Vector2(5f, 5f)));
        Assert.AreEqual(3f, UIMathUtil.ScreenDistanceToQuad(quad, new Vector2(13f, 5f)), 1e-5f);
        Assert.AreEqual(5f, UIMathUtil.ScreenDistanceToQuad(quad, new Vector2(13f, 14f)), 1e-5f);
        Assert.AreEqual(5f, UIMathUtil.DistanceToSegment(new Vector2(3f, 4f), new Vector2(0f, 0f), new Vector2(0f, 0f)), 1e-5f, "a segment of no length");
    }

    [Test]
    public void PivotsAndTheirOffsets()
    {
        Assert.AreEqual(new Vector2(0f, 1f), UIMathUtil.PivotToOffset(UIWidget.Pivot.TopLeft));
        Assert.AreEqual(new Vector2(1f, 0f), UIMathUtil.PivotToOffset(UIWidget.Pivot.BottomRight));
        Assert.AreEqual(new Vector2(0.5f, 0.5f), UIMathUtil.PivotToOffset(UIWidget.Pivot.Center));
        Assert.AreEqual(UIWidget.Pivot.Center, UIMathUtil.OffsetToPivot(new Vector2(0.3f, 0.7f)));
        Assert.AreEqual(UIWidget.Pivot.Right, UIMathUtil.OffsetToPivot(new Vector2(1f, 0.5f)));
        Assert.AreEqual(UIWidget.Pivot.BottomLeft, UIMathUtil.OffsetToPivot(new Vector2(0f, 0f)));
    }
}
