// Drawing a list of points for debugging, as straight segments or as the
// smooth route through them. The editor-only forms stand for a facility the
// running game does not have: they log one error per segment instead.
using NuvraEngine;

public partial class MotionTween
{
    public enum TraceMode { SceneLines, EditorOnly }

    private static void TraceSegments(Vector3[] points, Color colour, TraceMode mode)
    {
        Gizmos.color = colour;
        for (int i = 0; i < points.Length - 1; i++)
        {
            if (mode == TraceMode.SceneLines) Gizmos.DrawLine(points[i], points[i + 1]);
            else EngineLog.LogError("MotionTween: line segments are drawn only by the editor's scene view, which the running game does not have");
        }
    }

    private static void TraceCurve(Vector3[] points, Color colour, TraceMode mode)
    {
        Vector3[] c = RouteControlPoints(points);
        Vector3 prev = RouteInterpolate(c, 0f);
        Gizmos.color = colour;
        int m = 20 * points.Length;
        for (int k = 1; k <= m; k++)
        {
            Vector3 cur = RouteInterpolate(c, (float)k / m);
            if (mode == TraceMode.SceneLines) Gizmos.DrawLine(cur, prev);
            else EngineLog.LogError("MotionTween: route curves are drawn only by the editor's scene view, which the running game does not have");
            prev = cur;
        }
    }

    private static void Trace(Vector3[] points, Color colour, TraceMode mode, bool curve)
    {
        if (points == null || points.Length == 0) return;
        if (curve) TraceCurve(points, colour, mode);
        else TraceSegments(points, colour, mode);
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
