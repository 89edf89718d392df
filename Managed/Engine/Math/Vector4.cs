// The four-component float vector of the scripting API: homogeneous points,
// shader parameters, and the rows and columns of Matrix4x4. Same layout as the
// engine's native four-float record. All managed arithmetic.
using System;
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    [StructLayout(LayoutKind.Sequential)]
    public struct Vector4
    {
        private const string IndexErrorMessage = "Invalid Vector4 index!";
        private const float kNormalizeEpsilon = 1E-05f;
        private const float kEqualityBound = 9.99999944E-11f;

        public float x;
        public float y;
        public float z;
        public float w;

        public Vector4(float x, float y, float z, float w)
        {
            this.x = x;
            this.y = y;
            this.z = z;
            this.w = w;
        }

        public Vector4(float x, float y, float z)
        {
            this.x = x;
            this.y = y;
            this.z = z;
            w = 0f;
        }

        public Vector4(float x, float y)
        {
            this.x = x;
            this.y = y;
            z = 0f;
            w = 0f;
        }

        public float this[int index]
        {
            get
            {
                switch (index)
                {
                    case 0: return x;
                    case 1: return y;
                    case 2: return z;
                    case 3: return w;
                    default: throw new IndexOutOfRangeException(IndexErrorMessage);
                }
            }
            set
            {
                switch (index)
                {
                    case 0: x = value; break;
                    case 1: y = value; break;
                    case 2: z = value; break;
                    case 3: w = value; break;
                    default: throw new IndexOutOfRangeException(IndexErrorMessage);
                }
            }
        }

        public void Set(float newX, float newY, float newZ, float newW)
        {
            x = newX;
            y = newY;
            z = newZ;
            w = newW;
        }

        public static Vector4 zero { get { return new Vector4(0f, 0f, 0f, 0f); } }
        public static Vector4 one { get { return new Vector4(1f, 1f, 1f, 1f); } }

        public static Vector4 Scale(Vector4 a, Vector4 b)
        {
            return new Vector4(a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w);
        }

        public void Scale(Vector4 scale)
        {
            x *= scale.x;
            y *= scale.y;
            z *= scale.z;
            w *= scale.w;
        }

        public static float Dot(Vector4 a, Vector4 b)
        {
            return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
        }

        public static float Length(Vector4 a)
        {
            return Mathf.Sqrt(Dot(a, a));
        }

        public float length { get { return Mathf.Sqrt(Dot(this, this)); } }

        public static float SquaredLength(Vector4 a)
        {
            return Dot(a, a);
        }

        public float SquaredLength()
        {
            return Dot(this, this);
        }

        public float squaredLength { get { return Dot(this, this); } }

        public static float Distance(Vector4 a, Vector4 b)
        {
            return Length(a - b);
        }

        // No guard: projecting onto the zero vector gives NaN components.
        public static Vector4 Project(Vector4 a, Vector4 b)
        {
            return b * Dot(a, b) / Dot(b, b);
        }

        public static Vector4 Min(Vector4 a, Vector4 b)
        {
            return new Vector4(Mathf.Min(a.x, b.x), Mathf.Min(a.y, b.y), Mathf.Min(a.z, b.z), Mathf.Min(a.w, b.w));
        }

        public static Vector4 Max(Vector4 a, Vector4 b)
        {
            return new Vector4(Mathf.Max(a.x, b.x), Mathf.Max(a.y, b.y), Mathf.Max(a.z, b.z), Mathf.Max(a.w, b.w));
        }

        public static Vector4 Lerp(Vector4 from, Vector4 to, float t)
        {
            t = Mathf.Clamp01(t);
            return new Vector4(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                from.z + (to.z - from.z) * t, from.w + (to.w - from.w) * t);
        }

        // target once it is within maxDistanceDelta; a negative delta moves away.
        public static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta)
        {
            Vector4 delta = target - current;
            float m = Length(delta);
            if (m <= maxDistanceDelta || m == 0f)
                return target;
            return current + delta / m * maxDistanceDelta;
        }

        // Vectors not longer than 1e-05, and NaN lengths, become zero.
        public static Vector4 Normalize(Vector4 a)
        {
            float m = Length(a);
            if (m > kNormalizeEpsilon)
                return a / m;
            return zero;
        }

        public void Normalize()
        {
            this = Normalize(this);
        }

        public Vector4 normalized { get { return Normalize(this); } }

        public override string ToString()
        {
            return StringFormatHelper.Format("({0:F1}, {1:F1}, {2:F1}, {3:F1})", x, y, z, w);
        }

        public string ToString(string format)
        {
            return StringFormatHelper.Format("({0}, {1}, {2}, {3})", x.ToString(format), y.ToString(format),
                z.ToString(format), w.ToString(format));
        }

        public override int GetHashCode()
        {
            return MathBits.HashBits(x) ^ (MathBits.HashBits(y) << 2) ^ (MathBits.HashBits(z) >> 2) ^ (MathBits.HashBits(w) >> 1);
        }

        // Exact comparison: NaN equals NaN, 0 equals -0.
        public override bool Equals(object other)
        {
            if (!(other is Vector4))
                return false;
            Vector4 v = (Vector4)other;
            return x.Equals(v.x) && y.Equals(v.y) && z.Equals(v.z) && w.Equals(v.w);
        }

        public static Vector4 operator +(Vector4 a, Vector4 b)
        {
            return new Vector4(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w);
        }

        public static Vector4 operator -(Vector4 a, Vector4 b)
        {
            return new Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w);
        }

        public static Vector4 operator -(Vector4 a)
        {
            return new Vector4(-a.x, -a.y, -a.z, -a.w);
        }

        public static Vector4 operator *(Vector4 a, float d)
        {
            return new Vector4(a.x * d, a.y * d, a.z * d, a.w * d);
        }

        public static Vector4 operator *(float d, Vector4 a)
        {
            return new Vector4(a.x * d, a.y * d, a.z * d, a.w * d);
        }

        public static Vector4 operator /(Vector4 a, float d)
        {
            return new Vector4(a.x / d, a.y / d, a.z / d, a.w / d);
        }

        // Tolerance tests; a NaN difference makes both == and != false.
        public static bool operator ==(Vector4 lhs, Vector4 rhs)
        {
            return SquaredLength(lhs - rhs) < kEqualityBound;
        }

        public static bool operator !=(Vector4 lhs, Vector4 rhs)
        {
            return SquaredLength(lhs - rhs) >= kEqualityBound;
        }

        public static implicit operator Vector4(Vector3 v)
        {
            return new Vector4(v.x, v.y, v.z, 0f);
        }

        public static implicit operator Vector3(Vector4 v)
        {
            return new Vector3(v.x, v.y, v.z);
        }

        public static implicit operator Vector4(Vector2 v)
        {
            return new Vector4(v.x, v.y, 0f, 0f);
        }

        public static implicit operator Vector2(Vector4 v)
        {
            return new Vector2(v.x, v.y);
        }
    }
}
