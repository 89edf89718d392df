using NuvraEngine;
using NUnit.Framework;

[TestFixture]
public class UIFilledImageTests
{
    private UIBufferList<Vector3> verts;
    private UIBufferList<Vector2> uvs;
    private UIBufferList<Color32> cols;

    private void Fill(UIImageBase.FillDirection direction, float amount, bool invert, Vector4 rect)
    {
        verts = new UIBufferList<Vector3>();
        uvs = new UIBufferList<Vector2>();
        cols = new UIBufferList<Color32>();
        FixedImage image = new FixedImage(UIImageBase.Type.Filled) { rect = rect };
        ToolkitFixture.SetStored(image, "mFillDirection", direction);
        ToolkitFixture.SetStored(image, "mFillAmount", amount);
        ToolkitFixture.SetStored(image, "mInvert", invert);
        image.Fill(verts, uvs, cols, new Rect(0f, 0f, 1f, 1f), new Rect(0f, 0f, 1f, 1f));
    }

    private static readonly Vector4 Square = new Vector4(0f, 0f, 10f, 10f);

    // Vertex counts: nothing below 0.001, a whole radial image is one quad.
    [TestCase(UIImageBase.FillDirection.Horizontal, 0.0005f, 0)]
    [TestCase(UIImageBase.FillDirection.Radial360, 0.0005f, 0)]
    [TestCase(UIImageBase.FillDirection.CentreOutHorizontal, 0.0005f, 0)]
    [TestCase(UIImageBase.FillDirection.Vertical, 0.001f, 4)]
    [TestCase(UIImageBase.FillDirection.Radial90, 0.001f, 4)]
    [TestCase(UIImageBase.FillDirection.Radial90, 1f, 4)]
    [TestCase(UIImageBase.FillDirection.Radial180, 1f, 4)]
    [TestCase(UIImageBase.FillDirection.Radial360, 1f, 4)]
    [TestCase(UIImageBase.FillDirection.Radial360, 0.5f, 8)]
    [TestCase(UIImageBase.FillDirection.Radial180, 0.25f, 4)]
    [TestCase(UIImageBase.FillDirection.Radial360, 0.75f, 12)]
    public void VertexCounts(UIImageBase.FillDirection direction, float amount, int count)
    {
        Fill(direction, amount, false, Square);
        Assert.AreEqual(count, verts.size);
    }

    [Test]
    public void HalfAFullCircleKeepsTheLeftHalf()
    {
        Fill(UIImageBase.FillDirection.Radial360, 0.5f, false, Square);
        float minX = float.MaxValue, maxX = float.MinValue, minY = float.MaxValue, maxY = float.MinValue;
        for (int i = 0; i < verts.size; ++i)
        {
            minX = Mathf.Min(minX, verts[i].x);
            maxX = Mathf.Max(maxX, verts[i].x);
            minY = Mathf.Min(minY, verts[i].y);
            maxY = Mathf.Max(maxY, verts[i].y);
            Assert.AreEqual(verts[i].x / 10f, uvs[i].x, 1e-5f, "texture follows position at vertex " + i);
        }
        Assert.AreEqual(new[] { 0f, 5f, 0f, 10f }, new[] { minX, maxX, minY, maxY });
    }

    [Test]
    public void AQuarterOfAHalfCircleSweepsTheLeftHalfToItsDiagonal()
    {
        // A quarter of the half turn around the bottom's midpoint: the hand
        // points to the top-left corner, so the left half is cut on its
        // diagonal from the midpoint (5, 0) to (0, 10).
        Fill(UIImageBase.FillDirection.Radial180, 0.25f, false, Square);
        ToolkitFixture.AreNear(new[] { 0f, 0f, 0f, 10f, 0f, 10f, 5f, 0f },
                               new[] { verts[0].x, verts[0].y, verts[1].x, verts[1].y, verts[2].x, verts[2].y, verts[3].x, verts[3].y },
                               1e-4f);
    }

    [Test]
    public void InvertedHorizontalKeepsTheRightQuarter()
    {
        Fill(UIImageBase.FillDirection.Horizontal, 0.25f, true, Square);
        ToolkitFixture.AreNear(new[] { 7.5f, 10f, 0.75f, 1f }, new[] { verts[0].x, verts[2].x, uvs[0].x, uvs[2].x }, 1e-5f);
    }

    // A vertical fill grows from the bottom, or from the top when inverted.
    [TestCase(false, 0f, 2.5f, 0f, 0.25f)]
    [TestCase(true, 7.5f, 10f, 0.75f, 1f)]
    public void VerticalKeepsTheQuarterItGrowsFrom(bool invert, float y0, float y1, float v0, float v1)
    {
        Fill(UIImageBase.FillDirection.Vertical, 0.25f, invert, Square);
        ToolkitFixture.AreNear(new[] { y0, y1, v0, v1, 0f, 10f }, new[] { verts[0].y, verts[1].y, uvs[0].y, uvs[1].y, verts[0].x, verts[2].x }, 1e-5f);
    }

    [Test]
    public void CentreOutIsSymmetricWhateverThePivot()
    {
        Fill(UIImageBase.FillDirection.CentreOutHorizontal, 0.5f, true, new Vector4(0f, 0f, 100f, 20f));
        ToolkitFixture.AreNear(new[] { -50f, 50f, 0.25f, 0.75f, 0f, 20f },
                               new[] { verts[0].x, verts[2].x, uvs[0].x, uvs[2].x, verts[0].y, verts[1].y }, 1e-5f);
    }
}
