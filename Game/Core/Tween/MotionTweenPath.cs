// The Catmull-Rom spline of a path tween. The first and last control points
// only shape the ends: the path runs from point 1 to the point before the
// last.
using System;
using NuvraEngine;

public class MotionTweenPath
{
    public readonly Vector3[] points;

    public MotionTweenPath(Vector3[] points)
    {
        if (points == null || points.Length < 4) throw new ArgumentException("a path spline needs at least four points");
        this.points = (Vector3[])points.Clone();
    }

    // The point at t, from 0 (point 1) to 1 (the point before the last).
    public Vector3 Interpolate(float t)
    {
        int n = points.Length - 3;
        int i = Math.Min((int)Math.Floor(t * (double)n), n - 1);
        double u = t * (double)n - i;
        Vector3 a = points[i], b = points[i + 1], c = points[i + 2], d = points[i + 3];
        // Vector sums in single precision, as the engine's vectors add.
        return 0.5f * ((-a + 3f * b - 3f * c + d) * (float)(u * u * u) + (2f * a - 5f * b + 4f * c - d) * (float)(u * u) + (-a + c) * (float)u + 2f * b);
    }
}
