// One widget's quads twice: as its subclass wrote them in widget space, and
// transformed into its panel's space for the draw batch. A widget that only
// moved is transformed again without being filled again.
using NuvraEngine;

public class UIWidgetGeometry
{
    public UIBufferList<Vector3> verts = new UIBufferList<Vector3>();
    public UIBufferList<Vector2> uvs = new UIBufferList<Vector2>();
    public UIBufferList<Color32> cols = new UIBufferList<Color32>();
    public UIBufferList<Vector3> transformedVerts = new UIBufferList<Vector3>();
    public Vector3 normal;
    public Vector4 tangent;

    public bool hasVertices
    {
        get { return verts.size > 0; }
    }

    public bool hasTransformed
    {
        get { return transformedVerts != null && transformedVerts.size > 0 && transformedVerts.size == verts.size; }
    }

    public void Clear()
    {
        verts.Clear();
        uvs.Clear();
        cols.Clear();
        transformedVerts.Clear();
    }

    public void ApplyTransform(Matrix4x4 widgetToPanel)
    {
        transformedVerts.Clear();
        if (verts.size == 0) return;
        for (int i = 0; i < verts.size; ++i) transformedVerts.Add(widgetToPanel.TransformPointAffine(verts.buffer[i]));
        normal = widgetToPanel.TransformVector(new Vector3(0f, 0f, -1f)).normalized;
        Vector3 d = widgetToPanel.TransformVector(new Vector3(1f, 0f, 0f)).normalized;
        tangent = new Vector4(d.x, d.y, d.z, -1f);
    }

    // Normals and tangents go out only when n is given.
    public void WriteToBuffers(UIBufferList<Vector3> v, UIBufferList<Vector2> u, UIBufferList<Color32> c,
                               UIBufferList<Vector3> n, UIBufferList<Vector4> t)
    {
        if (transformedVerts == null || transformedVerts.size == 0) return;
        for (int i = 0; i < transformedVerts.size; ++i)
        {
            v.Add(transformedVerts.buffer[i]);
            u.Add(uvs.buffer[i]);
            c.Add(cols.buffer[i]);
        }
        if (n == null) return;
        for (int i = 0; i < transformedVerts.size; ++i)
        {
            n.Add(normal);
            t.Add(tangent);
        }
    }
}
