// Debug lines drawn into the scene. Until the editor-drawing module exists
// the lines are only recorded, in the order they were drawn, with the colour
// that was current; `Clear` forgets them.
using System.Collections.Generic;

namespace NuvraEngine
{
    public static class Gizmos
    {
        public struct Line
        {
            public Vector3 from;
            public Vector3 to;
            public Color color;
        }

        private static readonly List<Line> lines = new List<Line>();

        public static Color color = Color.white;

        public static void DrawLine(Vector3 from, Vector3 to)
        {
            lines.Add(new Line { from = from, to = to, color = color });
        }

        public static IList<Line> Recorded { get { return lines.AsReadOnly(); } }

        public static void Clear() { lines.Clear(); }
    }
}
