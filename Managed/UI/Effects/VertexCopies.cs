// The shadow copies of a run of vertices over plain values: the run becomes
// the offset, tinted copy and the untouched vertices go to the end of the
// list, so they draw over their shadow.
using System.Collections.Generic;

namespace NuvraEngine.UI
{
    public static class VertexCopies
    {
        public const float kMaxOffset = 600f;

        public static Vector2 ClampOffset(Vector2 offset)
        {
            return new Vector2(Mathf.Clamp(offset.x, -kMaxOffset, kMaxOffset),
                Mathf.Clamp(offset.y, -kMaxOffset, kMaxOffset));
        }

        public static void AddShadowCopies(List<UIVertex> vertices, Color32 color, bool multiplyAlpha, int start,
            int end, float dx, float dy)
        {
            if (vertices.Capacity < vertices.Count * 2)
                vertices.Capacity = vertices.Count * 2;
            for (int i = start; i < end; ++i)
            {
                UIVertex v = vertices[i];
                vertices.Add(v);
                Vector3 p = v.position;
                p.x += dx;
                p.y += dy;
                v.position = p;
                Color32 c = color;
                if (multiplyAlpha)
                    c.a = (byte)((c.a * vertices[i].color.a) / 255);
                v.color = c;
                vertices[i] = v;
            }
        }

        // Four copies, one per diagonal, then the untouched vertices.
        public static void AddOutlineCopies(List<UIVertex> vertices, Color32 color, bool multiplyAlpha, float x, float y)
        {
            int m = vertices.Count;
            AddShadowCopies(vertices, color, multiplyAlpha, 0, m, x, y);
            AddShadowCopies(vertices, color, multiplyAlpha, m, vertices.Count, x, -y);
            AddShadowCopies(vertices, color, multiplyAlpha, 2 * m, vertices.Count, -x, y);
            AddShadowCopies(vertices, color, multiplyAlpha, 3 * m, vertices.Count, -x, -y);
        }
    }
}
