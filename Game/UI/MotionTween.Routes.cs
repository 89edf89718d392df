// Routes: uniform Catmull-Rom curves through a list of points, with one
// mirrored control point before the first point and one after the last.
using NuvraEngine;

public partial class MotionTween
{
    // The curve of a route move; it keeps its own copy of the control points.
    public class RouteCurve
    {
        private readonly Vector3[] points;

        public RouteCurve(Vector3[] controlPoints)
        {
            points = (Vector3[])controlPoints.Clone();
        }

        public Vector3 PointAt(float t) { return RouteInterpolate(points, t); }
    }

    public static Vector3[] RouteControlPoints(Vector3[] route)
    {
        int n = route.Length;
        Vector3[] c = new Vector3[n + 2];
        if (n == 0) return c;
        System.Array.Copy(route, 0, c, 1, n);
        Vector3 second = n > 1 ? c[2] : c[1];
        Vector3 beforeLast = n > 1 ? c[n - 1] : c[n];
        c[0] = c[1] + (c[1] - second);
        c[n + 1] = c[n] + (c[n] - beforeLast);
        if (n > 1 && c[1] == c[n])
        {
            c[0] = c[n - 1];
            c[n + 1] = c[2];
        }
        return c;
    }

    // The point at fraction t. Fractions below 0 or no number at all and
    // curves of fewer than two route points are refused with an error and
    // answer the first point (the origin when there is none). A fraction
    // past 1 continues the last section's curve.
    public static Vector3 RouteInterpolate(Vector3[] c, float t)
    {
        int sections = c.Length - 3;
        if (sections < 1 || !(t >= 0f))
        {
            EngineLog.LogError("MotionTween: a route point needs at least two route points and a fraction of 0 or more (" + (c.Length - 2) + " points, fraction " + t + ")");
            return c.Length > 1 ? c[1] : Vector3.zero;
        }
        // The section index is bounded before it becomes an integer: a huge
        // or infinite fraction has no integer of its own.
        double scaled = (double)t * sections;
        int i = scaled >= sections - 1 ? sections - 1 : (int)System.Math.Floor(scaled);
        float u = (float)(scaled - i);
        Vector3 a = c[i], b = c[i + 1], e = c[i + 2], d = c[i + 3];
        return 0.5f * ((-a + 3f * b - 3f * e + d) * (u * u * u) + (2f * a - 5f * b + 4f * e - d) * (u * u) + (-a + e) * u + 2f * b);
    }

    private static Vector3[] PointsOf(Transform[] route)
    {
        Vector3[] points = new Vector3[route.Length];
        for (int i = 0; i < route.Length; i++) points[i] = route[i].position;
        return points;
    }

    public static float RouteLength(Transform[] route) { return RouteLength(PointsOf(route)); }

    public static float RouteLength(Vector3[] route)
    {
        if (route.Length < 2) return RefuseShortRoute(route.Length);
        Vector3[] c = RouteControlPoints(route);
        int m = 20 * route.Length;
        Vector3 prev = RouteInterpolate(c, 0f);
        float total = 0f;
        for (int k = 1; k <= m; k++)
        {
            Vector3 cur = RouteInterpolate(c, (float)k / m);
            total += Vector3.Distance(prev, cur);
            prev = cur;
        }
        return total;
    }

    private static float RefuseShortRoute(int count)
    {
        EngineLog.LogError("MotionTween: a route needs at least two points, not " + count);
        return 0f;
    }

    public static Vector3 RoutePointAt(Transform[] route, float t) { return RoutePointAt(PointsOf(route), t); }
    public static Vector3 RoutePointAt(Vector3[] route, float t) { return RouteInterpolate(RouteControlPoints(route), t); }

    public static void PlaceOnRoute(GameObject target, Vector3[] route, float t) { target.transform.position = RoutePointAt(route, t); }
    public static void PlaceOnRoute(GameObject target, Transform[] route, float t) { target.transform.position = RoutePointAt(route, t); }
    public static void PlaceOnRoute(Transform target, Vector3[] route, float t) { target.position = RoutePointAt(route, t); }
    public static void PlaceOnRoute(Transform target, Transform[] route, float t) { target.position = RoutePointAt(route, t); }

    // Drawing a named path in the editor's scene view; the running game has
    // no scene view.
    public static void DrawPathInEditor(Vector3[] nodes, Color colour) { }
}
