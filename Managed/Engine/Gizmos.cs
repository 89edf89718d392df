// Auxiliary shapes drawn into the scene: lines, rays, spheres, cubes, icons,
// textures and frustums under a current colour and matrix. This player draws
// none of them; the matrix always reads identity. Lines are kept, in the
// order they were drawn with the colour that was current, so that code which
// traces paths through them (the tweens) can be checked; `Clear` forgets them.
using System.Collections.Generic;

namespace NuvraEngine
{
    public class Gizmos
    {
        public struct Line
        {
            public Vector3 from;
            public Vector3 to;
            public Color color;
        }

        private static readonly List<Line> lines = new List<Line>();

        public Gizmos()
        {
        }

        public static Color color = Color.white;

        // Setting the matrix is ignored: nothing is drawn through it.
        public static Matrix4x4 matrix
        {
            get { return Matrix4x4.identity; }
            set { }
        }

        public static void DrawLine(Vector3 from, Vector3 to)
        {
            lines.Add(new Line { from = from, to = to, color = color });
        }

        public static void DrawRay(Ray r)
        {
            DrawLine(r.origin, r.origin + r.direction);
        }

        public static void DrawRay(Vector3 from, Vector3 direction)
        {
            DrawLine(from, from + direction);
        }

        public static void DrawWireSphere(Vector3 center, float radius) { }

        public static void DrawSphere(Vector3 center, float radius) { }

        public static void DrawWireCube(Vector3 center, Vector3 size) { }

        public static void DrawCube(Vector3 center, Vector3 size) { }

        public static void DrawIcon(Vector3 center, string name, bool allowScaling) { }

        public static void DrawIcon(Vector3 center, string name)
        {
            DrawIcon(center, name, true);
        }

        public static void DrawGUITexture(Rect screenRect, Texture texture)
        {
            DrawGUITexture(screenRect, texture, null);
        }

        public static void DrawGUITexture(Rect screenRect, Texture texture, Material mat)
        {
            DrawGUITexture(screenRect, texture, 0, 0, 0, 0, mat);
        }

        public static void DrawGUITexture(Rect screenRect, Texture texture, int leftBorder, int rightBorder,
            int topBorder, int bottomBorder)
        {
            DrawGUITexture(screenRect, texture, leftBorder, rightBorder, topBorder, bottomBorder, null);
        }

        public static void DrawGUITexture(Rect screenRect, Texture texture, int leftBorder, int rightBorder,
            int topBorder, int bottomBorder, Material mat)
        {
        }

        public static void DrawFrustum(Vector3 center, float fov, float maxRange, float minRange, float aspect) { }

        public static IList<Line> Recorded { get { return lines.AsReadOnly(); } }

        public static void Clear() { lines.Clear(); }
    }
}
