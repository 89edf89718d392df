// Script-side callers of the math members that run natively, for the native
// math binding tests: each returns what a script would get back. The native
// side finds them by name and argument count, so no name is overloaded.
using NuvraEngine;

namespace NuvraTests
{
    public static class MathCalls
    {
        public static int ClosestPowerOfTwo(int value) { return Mathf.ClosestPowerOfTwo(value); }
        public static int NextPowerOfTwo(int value) { return Mathf.NextPowerOfTwo(value); }
        public static bool IsPowerOfTwo(int value) { return Mathf.IsPowerOfTwo(value); }
        public static float GammaToLinear(float value) { return Mathf.GammaToLinearSpace(value); }
        public static float LinearToGamma(float value) { return Mathf.LinearToGammaSpace(value); }
        public static float PerlinNoise(float x, float y) { return Mathf.PerlinNoise(x, y); }
        public static Color Linear(Color c) { return c.linear; }
        public static Color Gamma(Color c) { return c.gamma; }

        public static bool BoundsContains(Bounds b, Vector3 point) { return b.Contains(point); }
        public static float BoundsSqrDistance(Bounds b, Vector3 point) { return b.SqrDistance(point); }

        // The hit, the distance written (or 99 left as it was) and the hit
        // of the form without distance, as x, y and z.
        public static Vector3 BoundsIntersectRay(Bounds b, Vector3 origin, Vector3 direction)
        {
            Ray ray = new Ray(origin, direction);
            float distance = 99f;
            bool hit = b.IntersectRay(ray, out distance);
            return new Vector3(hit ? 1f : 0f, distance, b.IntersectRay(ray) ? 1f : 0f);
        }

        public static Vector3 Vector3Slerp(Vector3 a, Vector3 b, float t) { return Vector3.Slerp(a, b, t); }

        public static Vector3 Vector3RotateTowards(Vector3 a, Vector3 b, float radians, float magnitude)
        {
            return Vector3.RotateTowards(a, b, radians, magnitude);
        }

        // The two vectors after orthonormalisation, as the rows of a matrix.
        public static Matrix4x4 OrthoNormalize2(Vector3 normal, Vector3 tangent)
        {
            Vector3.OrthoNormalize(ref normal, ref tangent);
            Matrix4x4 m = Matrix4x4.zero;
            m.SetRow(0, normal);
            m.SetRow(1, tangent);
            return m;
        }

        public static Matrix4x4 OrthoNormalize3(Vector3 normal, Vector3 tangent, Vector3 binormal)
        {
            Vector3.OrthoNormalize(ref normal, ref tangent, ref binormal);
            Matrix4x4 m = Matrix4x4.zero;
            m.SetRow(0, normal);
            m.SetRow(1, tangent);
            m.SetRow(2, binormal);
            return m;
        }

        public static Quaternion AngleAxis(float angle, Vector3 axis) { return Quaternion.AngleAxis(angle, axis); }
        public static Quaternion AxisAngle(Vector3 axis, float angle) { return Quaternion.AxisAngle(axis, angle); }
        public static Vector3 Rotate(Quaternion q, Vector3 v) { return q * v; }
        public static Quaternion FromEulerDegrees(Vector3 euler) { return Quaternion.FromEulerDegrees(euler); }

        public static Vector3 EulerAnglesOf(Vector3 euler)
        {
            return Quaternion.FromEulerDegrees(euler.x, euler.y, euler.z).eulerAngles;
        }

        public static Quaternion SetEulerAngles(Vector3 euler)
        {
            Quaternion q = Quaternion.identity;
            q.eulerAngles = euler;
            return q;
        }

        public static Vector3 EulerOf(Quaternion q) { return q.eulerAngles; }
        public static Quaternion FromTo(Vector3 from, Vector3 to) { return Quaternion.FromToRotation(from, to); }
        public static Quaternion Look(Vector3 forward) { return Quaternion.LookRotation(forward); }
        public static Quaternion LookUp(Vector3 forward, Vector3 up) { return Quaternion.LookRotation(forward, up); }
        public static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return Quaternion.Slerp(a, b, t); }
        public static Quaternion UnclampedSlerp(Quaternion a, Quaternion b, float t) { return Quaternion.UnclampedSlerp(a, b, t); }
        public static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return Quaternion.Lerp(a, b, t); }
        public static Quaternion RotateTowards(Quaternion a, Quaternion b, float degrees) { return Quaternion.RotateTowards(a, b, degrees); }
        public static Quaternion QuaternionInverse(Quaternion q) { return Quaternion.Inverse(q); }

        // (angle in degrees, axis) packed as x, y, z = axis, w = angle.
        public static Vector4 ToAngleAxis(Quaternion q)
        {
            float angle;
            Vector3 axis;
            q.ToAngleAxis(out angle, out axis);
            return new Vector4(axis.x, axis.y, axis.z, angle);
        }

        public static Vector4 ToAxisAngleRadians(Quaternion q)
        {
            float angle;
            Vector3 axis;
            q.ToAxisAngleRadians(out axis, out angle);
            return new Vector4(axis.x, axis.y, axis.z, angle);
        }

        public static Vector3 ToEulerRadians(Quaternion q) { return q.ToEulerRadians(); }
        public static Quaternion EulerRadians(Vector3 euler) { return Quaternion.EulerRadians(euler); }

        public static Matrix4x4 TRS(Vector3 p, Quaternion q, Vector3 s) { return Matrix4x4.TRS(p, q, s); }
        public static Matrix4x4 Ortho(float l, float r, float b, float t, float n, float f) { return Matrix4x4.Ortho(l, r, b, t, n, f); }
        public static Matrix4x4 Perspective(float fov, float aspect, float n, float f) { return Matrix4x4.Perspective(fov, aspect, n, f); }
        public static Matrix4x4 MatrixInverse(Matrix4x4 m) { return m.inverse; }
        public static Matrix4x4 Transpose(Matrix4x4 m) { return m.transpose; }
        public static bool IsIdentity(Matrix4x4 m) { return m.isIdentity; }

        // The inverse written by Invert, and whether it succeeded.
        public static Matrix4x4 Invert(Matrix4x4 m, out bool invertible)
        {
            Matrix4x4 dest = Matrix4x4.identity;
            invertible = Matrix4x4.Invert(m, out dest);
            return dest;
        }

        // "" when each form of DampTowards without a deltaTime matches the full
        // form given delta (the frame's Time.deltaTime) and, for the shortest
        // form, an unlimited speed; else the name of the first that differs.
        public static string DampTowardsShortForms(float delta)
        {
            float inf = float.PositiveInfinity;
            float a = 1f, b = 1f;
            if (Mathf.DampTowards(0f, 10f, ref a, 0.5f, 3f) != Mathf.DampTowards(0f, 10f, ref b, 0.5f, 3f, delta) || a != b)
                return "Mathf.DampTowards/5";
            if (Mathf.DampTowards(0f, 10f, ref a, 0.5f) != Mathf.DampTowards(0f, 10f, ref b, 0.5f, inf, delta) || a != b)
                return "Mathf.DampTowards/4";
            if (Mathf.DampTowardsAngle(350f, 10f, ref a, 0.5f, 3f) != Mathf.DampTowardsAngle(350f, 10f, ref b, 0.5f, 3f, delta) || a != b)
                return "Mathf.DampTowardsAngle/5";
            if (Mathf.DampTowardsAngle(350f, 10f, ref a, 0.5f) != Mathf.DampTowardsAngle(350f, 10f, ref b, 0.5f, inf, delta) || a != b)
                return "Mathf.DampTowardsAngle/4";

            Vector3 target3 = new Vector3(4f, -2f, 9f);
            Vector3 v3a = Vector3.one, v3b = Vector3.one;
            if (!Vector3.DampTowards(Vector3.zero, target3, ref v3a, 0.3f, 2f).Equals(Vector3.DampTowards(Vector3.zero, target3, ref v3b, 0.3f, 2f, delta)) || !v3a.Equals(v3b))
                return "Vector3.DampTowards/5";
            if (!Vector3.DampTowards(Vector3.zero, target3, ref v3a, 0.3f).Equals(Vector3.DampTowards(Vector3.zero, target3, ref v3b, 0.3f, inf, delta)) || !v3a.Equals(v3b))
                return "Vector3.DampTowards/4";

            Vector2 target2 = new Vector2(4f, -2f);
            Vector2 v2a = Vector2.one, v2b = Vector2.one;
            if (!Vector2.DampTowards(Vector2.zero, target2, ref v2a, 0.3f, 2f).Equals(Vector2.DampTowards(Vector2.zero, target2, ref v2b, 0.3f, 2f, delta)) || !v2a.Equals(v2b))
                return "Vector2.DampTowards/5";
            if (!Vector2.DampTowards(Vector2.zero, target2, ref v2a, 0.3f).Equals(Vector2.DampTowards(Vector2.zero, target2, ref v2b, 0.3f, inf, delta)) || !v2a.Equals(v2b))
                return "Vector2.DampTowards/4";
            return "";
        }

        // The source is left as it was by Inverse and Invert.
        public static bool InverseKeepsSource(Matrix4x4 m)
        {
            Matrix4x4 copy = m;
            Matrix4x4 unused = Matrix4x4.Inverse(m);
            Matrix4x4.Invert(m, out unused);
            return copy.Equals(m);
        }
    }
}
