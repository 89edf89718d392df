// The two-component float vector of the scripting API: screen and touch
// positions, texture coordinates, sizes and 2D directions. Its layout is the
// engine's native two-float record. All managed arithmetic; converts
// implicitly to and from Vector3.
using System;
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    [StructLayout(LayoutKind.Sequential)]
    public struct Vector2
    {
        private const string IndexErrorMessage = "Invalid Vector2 index!";
        private const float kNormalizeEpsilon = 1E-05f;
        private const float kEqualityBound = 9.9999994E-11f;

        public float x;
        public float y;

        public Vector2(float x, float y)
        {
            this.x = x;
            this.y = y;
        }

        public float this[int index]
        {
            get
            {
                switch (index)
                {
                    case 0: return x;
                    case 1: return y;
                    default: throw new IndexOutOfRangeException(IndexErrorMessage);
                }
            }
            set
            {
                switch (index)
                {
                    case 0: x = value; break;
                    case 1: y = value; break;
                    default: throw new IndexOutOfRangeException(IndexErrorMessage);
                }
            }
        }

        public void Set(float newX, float newY)
        {
            x = newX;
            y = newY;
        }

        public static Vector2 zero { get { return new Vector2(0f, 0f); } }
        public static Vector2 one { get { return new Vector2(1f, 1f); } }
        public static Vector2 up { get { return new Vector2(0f, 1f); } }
        public static Vector2 right { get { return new Vector2(1f, 0f); } }

        public float length { get { return Mathf.Sqrt(x * x + y * y); } }
        public float squaredLength { get { return x * x + y * y; } }

        public float GetSquaredLength()
        {
            return x * x + y * y;
        }

        public Vector2 normalized
        {
            get
            {
                Vector2 result = new Vector2(x, y);
                result.Normalize();
                return result;
            }
        }

        // Vectors not longer than 1e-05, and NaN lengths, become zero.
        public void Normalize()
        {
            float m = length;
            if (m > kNormalizeEpsilon)
                this = this / m;
            else
                this = zero;
        }

        public void Scale(Vector2 scale)
        {
            x *= scale.x;
            y *= scale.y;
        }

        public override string ToString()
        {
            return StringFormatHelper.Format("({0:F1}, {1:F1})", x, y);
        }

        public string ToString(string format)
        {
            return StringFormatHelper.Format("({0}, {1})", x.ToString(format), y.ToString(format));
        }

        public override int GetHashCode()
        {
            return MathBits.HashBits(x) ^ (MathBits.HashBits(y) << 2);
        }

        // Exact comparison: NaN equals NaN, 0 equals -0.
        public override bool Equals(object other)
        {
            if (!(other is Vector2))
                return false;
            Vector2 v = (Vector2)other;
            return x.Equals(v.x) && y.Equals(v.y);
        }

        public static Vector2 Lerp(Vector2 a, Vector2 b, float t)
        {
            t = Mathf.Clamp01(t);
            return new Vector2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
        }

        // target once it is within maxDistanceDelta; a negative delta moves away.
        public static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta)
        {
            Vector2 diff = target - current;
            float d = diff.length;
            if (maxDistanceDelta >= d || d == 0f)
                return target;
            return current + diff / d * maxDistanceDelta;
        }

        public static Vector2 Scale(Vector2 a, Vector2 b)
        {
            return new Vector2(a.x * b.x, a.y * b.y);
        }

        public static float Dot(Vector2 a, Vector2 b)
        {
            return a.x * b.x + a.y * b.y;
        }

        // Unsigned degrees in [0, 180].
        public static float Angle(Vector2 from, Vector2 to)
        {
            return Mathf.Acos(Mathf.Clamp(Dot(from.normalized, to.normalized), -1f, 1f)) * 57.29578f;
        }

        public static float Distance(Vector2 a, Vector2 b)
        {
            return (a - b).length;
        }

        public static Vector2 ClampLength(Vector2 vector, float maxLength)
        {
            if (vector.squaredLength > maxLength * maxLength)
                return vector.normalized * maxLength;
            return vector;
        }

        public static float SquaredLength(Vector2 value)
        {
            return value.x * value.x + value.y * value.y;
        }

        public static Vector2 Min(Vector2 a, Vector2 b)
        {
            return new Vector2(Mathf.Min(a.x, b.x), Mathf.Min(a.y, b.y));
        }

        public static Vector2 Max(Vector2 a, Vector2 b)
        {
            return new Vector2(Mathf.Max(a.x, b.x), Mathf.Max(a.y, b.y));
        }

        // The spring of Vector3.DampTowards on two components.
        // Steps by the frame's Time.deltaTime.
        public static Vector2 DampTowards(Vector2 current, Vector2 target, ref Vector2 velocity, float smoothTime, float maxSpeed)
        {
            return DampTowards(current, target, ref velocity, smoothTime, maxSpeed, Time.deltaTime);
        }

        // Unlimited speed, stepping by the frame's Time.deltaTime.
        public static Vector2 DampTowards(Vector2 current, Vector2 target, ref Vector2 velocity, float smoothTime)
        {
            return DampTowards(current, target, ref velocity, smoothTime, float.PositiveInfinity, Time.deltaTime);
        }

        public static Vector2 DampTowards(Vector2 current, Vector2 target, ref Vector2 velocity, float smoothTime, float maxSpeed, float deltaTime)
        {
            smoothTime = Mathf.Max(0.0001f, smoothTime);
            float omega = 2f / smoothTime;
            float k = omega * deltaTime;
            float decay = 1f / (1f + k + 0.48f * k * k + 0.235f * k * k * k);
            Vector2 change = current - target;
            Vector2 goal = target;
            change = ClampLength(change, maxSpeed * smoothTime);
            target = current - change;
            Vector2 temp = (velocity + omega * change) * deltaTime;
            velocity = (velocity - omega * temp) * decay;
            Vector2 output = target + (change + temp) * decay;
            if (Dot(goal - current, output - goal) > 0f)
            {
                output = goal;
                velocity = (output - goal) / deltaTime;
            }
            return output;
        }

        public static Vector2 operator +(Vector2 a, Vector2 b)
        {
            return new Vector2(a.x + b.x, a.y + b.y);
        }

        public static Vector2 operator -(Vector2 a, Vector2 b)
        {
            return new Vector2(a.x - b.x, a.y - b.y);
        }

        public static Vector2 operator -(Vector2 a)
        {
            return new Vector2(-a.x, -a.y);
        }

        public static Vector2 operator *(Vector2 a, float d)
        {
            return new Vector2(a.x * d, a.y * d);
        }

        public static Vector2 operator *(float d, Vector2 a)
        {
            return new Vector2(a.x * d, a.y * d);
        }

        public static Vector2 operator /(Vector2 a, float d)
        {
            return new Vector2(a.x / d, a.y / d);
        }

        // Tolerance tests; a NaN difference makes both == and != false.
        public static bool operator ==(Vector2 lhs, Vector2 rhs)
        {
            return SquaredLength(lhs - rhs) < kEqualityBound;
        }

        public static bool operator !=(Vector2 lhs, Vector2 rhs)
        {
            return SquaredLength(lhs - rhs) >= kEqualityBound;
        }

        public static implicit operator Vector2(Vector3 v)
        {
            return new Vector2(v.x, v.y);
        }

        public static implicit operator Vector3(Vector2 v)
        {
            return new Vector3(v.x, v.y, 0f);
        }
    }
}
