using NuvraEngine;
using NUnit.Framework;

[TestFixture]
public class UIWidgetGeometryTests
{
    private static Matrix4x4 Move(float x, float y, float scale)
    {
        Matrix4x4 m = Matrix4x4.identity;
        m.m00 = m.m11 = m.m22 = scale;
        m.m03 = x;
        m.m13 = y;
        return m;
    }

    private static UIWidgetGeometry OneQuad()
    {
        UIWidgetGeometry g = new UIWidgetGeometry();
        UIImageBase.AddQuad(g.verts, g.uvs, g.cols, 0f, 2f, 0f, 1f, 0f, 1f, 0f, 1f, Color.white);
        return g;
    }

    [Test]
    public void ATransformOfEmptyGeometryKeepsNormalAndTangent()
    {
        UIWidgetGeometry g = new UIWidgetGeometry();
        g.normal = new Vector3(1f, 2f, 3f);
        g.transformedVerts.Add(Vector3.one);
        g.ApplyTransform(Move(5f, 0f, 1f));
        Assert.AreEqual(0, g.transformedVerts.size);
        Assert.AreEqual(new Vector3(1f, 2f, 3f), g.normal);
    }

    [Test]
    public void AMovedWidgetIsTransformedAgainAndOnlyTheNewPositionsAreWritten()
    {
        UIWidgetGeometry g = OneQuad();
        g.ApplyTransform(Move(5f, 0f, 1f));
        g.ApplyTransform(Move(0f, 7f, 2f));
        Assert.IsTrue(g.hasTransformed);
        Assert.AreEqual(new Vector3(0f, 0f, -1f), g.normal);
        Assert.AreEqual(new Vector4(1f, 0f, 0f, -1f), g.tangent);

        UIBufferList<Vector3> v = new UIBufferList<Vector3>();
        UIBufferList<Vector2> u = new UIBufferList<Vector2>();
        UIBufferList<Color32> c = new UIBufferList<Color32>();
        UIBufferList<Vector3> n = new UIBufferList<Vector3>();
        UIBufferList<Vector4> t = new UIBufferList<Vector4>();
        g.WriteToBuffers(v, u, c, null, null);
        Assert.AreEqual(new[] { 4, 0 }, new[] { v.size, n.size });
        Assert.AreEqual(new[] { new Vector3(0f, 7f, 0f), new Vector3(0f, 9f, 0f), new Vector3(4f, 9f, 0f), new Vector3(4f, 7f, 0f) },
            new[] { v[0], v[1], v[2], v[3] });
        g.WriteToBuffers(v, u, c, n, t);
        Assert.AreEqual(new[] { 8, 4, 4 }, new[] { v.size, n.size, t.size });
    }

    [Test]
    public void ClearKeepsTheArraysButNothingCountsAsTransformed()
    {
        UIWidgetGeometry g = OneQuad();
        g.ApplyTransform(Matrix4x4.identity);
        g.Clear();
        Assert.IsFalse(g.hasTransformed);
        Assert.IsFalse(g.hasVertices);
        Assert.IsNotNull(g.verts.buffer);
    }
}

[TestFixture]
public class UIAnchorTargetTests
{
    // Only a strictly nearer candidate among the first two wins; ties go to
    // the third.
    [TestCase(0f, 0f, 5f, 1f, 5)]
    [TestCase(1f, 3f, 2f, 0f, 1)]
    [TestCase(-3f, 1f, 2f, 0.5f, 1)]
    [TestCase(2f, 2f, 2f, 1f, 2)]
    [TestCase(2.5f, 9f, 9f, 0f, 3)]
    [TestCase(-2.5f, 9f, 9f, 0f, -2)]
    public void SetToNearest(float a0, float a1, float a2, float relative, int absolute)
    {
        UIAnchorTarget anchor = new UIAnchorTarget();
        anchor.SetToNearest(a0, a1, a2);
        Assert.AreEqual(new object[] { relative, absolute }, new object[] { anchor.relative, anchor.absolute });
    }
}
