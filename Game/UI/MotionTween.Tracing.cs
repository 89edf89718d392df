// Drawing a list of points for debugging, as straight segments or as the
// smooth route through them. The editor-only forms stand for a facility the
// running game does not have: they log one error per segment instead.
using NuvraEngine;

public partial class MotionTween
{
    public enum TraceMode { SceneLines, EditorOnly }

    // The segments that trace the points: each pair of neighbours, or for a
    // route twenty chords a point along the smooth curve through them (each
    // chord from its far end back to its near one).
    public static Vector3[] TracedSegments(Vector3[] points, bool curve)
    {
        if (points == null || points.Length == 0) return new Vector3[0];
        if (!curve)
        {
            Vector3[] lines = new Vector3[2 * (points.Length - 1)];
            for (int i = 0; i < points.Length - 1; i++)
            {
                lines[2 * i] = points[i];
                lines[2 * i + 1] = points[i + 1];
            }
            return lines;
        }
        Vector3[] c = RouteControlPoints(points);
        int m = 20 * points.Length;
        Vector3[] chords = new Vector3[2 * m];
        Vector3 prev = RouteInterpolate(c, 0f);
        for (int k = 1; k <= m; k++)
        {
            Vector3 cur = RouteInterpolate(c, (float)k / m);
            chords[2 * (k - 1)] = cur;
            chords[2 * (k - 1) + 1] = prev;
            prev = cur;
        }
        return chords;
    }

    private static void Trace(Vector3[] points, Color colour, TraceMode mode, bool curve)
    {
        if (points == null || points.Length == 0) return;
        Vector3[] lines = TracedSegments(points, curve);
        if (mode == TraceMode.EditorOnly)
        {
            string what = curve ? "route curves" : "line segments";
            for (int i = 0; i < lines.Length; i += 2)
                EngineLog.LogError("MotionTween: " + what + " are drawn only by the editor's scene view, which the running game does not have");
            return;
        }
        Gizmos.color = colour;
        for (int i = 0; i < lines.Length; i += 2) Gizmos.DrawLine(lines[i], lines[i + 1]);
    }

    private static void Trace(Transform[] points, Color colour, TraceMode mode, bool curve)
    {
        if (points == null || points.Length == 0) return;
        Trace(PointsOf(points), colour, mode, curve);
    }

    public static void TraceLine(Vector3[] points) { Trace(points, Defaults.traceColor, TraceMode.SceneLines, false); }
    public static void TraceLine(Vector3[] points, Color colour) { Trace(points, colour, TraceMode.SceneLines, false); }
    public static void TraceLine(Transform[] points) { Trace(points, Defaults.traceColor, TraceMode.SceneLines, false); }
    public static void TraceLine(Transform[] points, Color colour) { Trace(points, colour, TraceMode.SceneLines, false); }
    public static void TraceLineDebug(Vector3[] points) { Trace(points, Defaults.traceColor, TraceMode.SceneLines, false); }
    public static void TraceLineDebug(Vector3[] points, Color colour) { Trace(points, colour, TraceMode.SceneLines, false); }
    public static void TraceLineDebug(Transform[] points) { Trace(points, Defaults.traceColor, TraceMode.SceneLines, false); }
    public static void TraceLineDebug(Transform[] points, Color colour) { Trace(points, colour, TraceMode.SceneLines, false); }
    public static void TraceLineEditor(Vector3[] points) { Trace(points, Defaults.traceColor, TraceMode.EditorOnly, false); }
    public static void TraceLineEditor(Vector3[] points, Color colour) { Trace(points, colour, TraceMode.EditorOnly, false); }
    public static void TraceLineEditor(Transform[] points) { Trace(points, Defaults.traceColor, TraceMode.EditorOnly, false); }
    public static void TraceLineEditor(Transform[] points, Color colour) { Trace(points, colour, TraceMode.EditorOnly, false); }

    public static void TraceRoute(Vector3[] points) { Trace(points, Defaults.traceColor, TraceMode.SceneLines, true); }
    public static void TraceRoute(Vector3[] points, Color colour) { Trace(points, colour, TraceMode.SceneLines, true); }
    public static void TraceRoute(Transform[] points) { Trace(points, Defaults.traceColor, TraceMode.SceneLines, true); }
    public static void TraceRoute(Transform[] points, Color colour) { Trace(points, colour, TraceMode.SceneLines, true); }
    public static void TraceRouteDebug(Vector3[] points) { Trace(points, Defaults.traceColor, TraceMode.SceneLines, true); }
    public static void TraceRouteDebug(Vector3[] points, Color colour) { Trace(points, colour, TraceMode.SceneLines, true); }
    public static void TraceRouteDebug(Transform[] points) { Trace(points, Defaults.traceColor, TraceMode.SceneLines, true); }
    public static void TraceRouteDebug(Transform[] points, Color colour) { Trace(points, colour, TraceMode.SceneLines, true); }
    public static void TraceRouteEditor(Vector3[] points) { Trace(points, Defaults.traceColor, TraceMode.EditorOnly, true); }
    public static void TraceRouteEditor(Vector3[] points, Color colour) { Trace(points, colour, TraceMode.EditorOnly, true); }
    public static void TraceRouteEditor(Transform[] points) { Trace(points, Defaults.traceColor, TraceMode.EditorOnly, true); }
    public static void TraceRouteEditor(Transform[] points, Color colour) { Trace(points, colour, TraceMode.EditorOnly, true); }
}
