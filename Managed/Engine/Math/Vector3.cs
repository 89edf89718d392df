// The three-component float vector of the scripting API: positions,
// directions, scales and Euler angles. Its layout is the engine's native
// three-float record, so internal calls take it by reference as is. Spherical
// interpolation, orthonormalisation and rotate-towards run natively; the rest
// is managed arithmetic.
using System;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    [StructLayout(LayoutKind.Sequential)]
    public struct Vector3
    {
        // The indexer's message, shared with Color's indexer.
        internal const string IndexErrorMessage = "Invalid Vector3 index!";
        private const float kNormalizeEpsilon = 1E-05f;
        private const float kEqualityBound = 9.9999994E-11f;

        public float x;
        public float y;
        public float z;

        public Vector3(float x, float y, float z)
        {
            this.x = x;
            this.y = y;
            this.z = z;
        }

        public Vector3(float x, float y)
        {
            this.x = x;
            this.y = y;
            z = 0f;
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
                    default: throw new IndexOutOfRangeException(IndexErrorMessage);
                }
            }
        }

        public void Set(float newX, float newY, float newZ)
        {
            x = newX;
            y = newY;
            z = newZ;
        }

        public static Vector3 zero { get { return new Vector3(0f, 0f, 0f); } }
        public static Vector3 one { get { return new Vector3(1f, 1f, 1f); } }
        public static Vector3 forward { get { return new Vector3(0f, 0f, 1f); } }
        public static Vector3 back { get { return new Vector3(0f, 0f, -1f); } }
        public static Vector3 up { get { return new Vector3(0f, 1f, 0f); } }
        public static Vector3 down { get { return new Vector3(0f, -1f, 0f); } }
        public static Vector3 left { get { return new Vector3(-1f, 0f, 0f); } }
        public static Vector3 right { get { return new Vector3(1f, 0f, 0f); } }
        public static Vector3 forwardAlias { get { return new Vector3(0f, 0f, 1f); } }

        public float length { get { return Mathf.Sqrt(x * x + y * y + z * z); } }
        public float squaredLength { get { return x * x + y * y + z * z; } }
        public Vector3 normalized { get { return Normalize(this); } }

        // Vectors not longer than 1e-05, and NaN lengths, become zero.
        public void Normalize()
        {
            float m = Length(this);
            if (m > kNormalizeEpsilon)
                this = this / m;
            else
                this = zero;
        }

        public void Scale(Vector3 scale)
        {
            x *= scale.x;
            y *= scale.y;
            z *= scale.z;
        }

        public override string ToString()
        {
            return StringFormatHelper.Format("({0:F1}, {1:F1}, {2:F1})", x, y, z);
        }

        public string ToString(string format)
        {
            return StringFormatHelper.Format("({0}, {1}, {2})", x.ToString(format), y.ToString(format), z.ToString(format));
        }

        public override int GetHashCode()
        {
            return MathBits.HashBits(x) ^ (MathBits.HashBits(y) << 2) ^ (MathBits.HashBits(z) >> 2);
        }

        // Exact comparison: NaN equals NaN, 0 equals -0.
        public override bool Equals(object other)
        {
            if (!(other is Vector3))
                return false;
            Vector3 v = (Vector3)other;
            return x.Equals(v.x) && y.Equals(v.y) && z.Equals(v.z);
        }

        public static Vector3 Lerp(Vector3 a, Vector3 b, float t)
        {
            t = Mathf.Clamp01(t);
            return new Vector3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
        }

        // Turns the direction of a towards b by the fraction t (clamped to
        // [0, 1]) of the angle between them and interpolates the length.
        public static Vector3 Slerp(Vector3 a, Vector3 b, float t)
        {
            return INTERNAL_CALL_Slerp(ref a, ref b, t);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern Vector3 INTERNAL_CALL_Slerp(ref Vector3 a, ref Vector3 b, float t);

        // normal becomes unit length, tangent unit length and perpendicular to it.
        public static void OrthoNormalize(ref Vector3 normal, ref Vector3 tangent)
        {
            Internal_OrthoNormalize2(ref normal, ref tangent);
        }

        private static void Internal_OrthoNormalize2(ref Vector3 a, ref Vector3 b)
        {
            INTERNAL_CALL_Internal_OrthoNormalize2(ref a, ref b);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_Internal_OrthoNormalize2(ref Vector3 a, ref Vector3 b);

        // As the two-vector form, then binormal perpendicular to both.
        public static void OrthoNormalize(ref Vector3 normal, ref Vector3 tangent, ref Vector3 binormal)
        {
            Internal_OrthoNormalize3(ref normal, ref tangent, ref binormal);
        }

        private static void Internal_OrthoNormalize3(ref Vector3 a, ref Vector3 b, ref Vector3 c)
        {
            INTERNAL_CALL_Internal_OrthoNormalize3(ref a, ref b, ref c);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_Internal_OrthoNormalize3(ref Vector3 a, ref Vector3 b, ref Vector3 c);

        // target once it is within maxDistanceDelta; a negative delta moves away.
        public static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta)
        {
            Vector3 diff = target - current;
            float d = diff.length;
            if (maxDistanceDelta >= d || d == 0f)
                return target;
            return current + diff / d * maxDistanceDelta;
        }

        // Turns current towards target by at most maxRadiansDelta and moves
        // its length by at most maxMagnitudeDelta.
        public static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta)
        {
            return INTERNAL_CALL_RotateTowards(ref current, ref target, maxRadiansDelta, maxMagnitudeDelta);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern Vector3 INTERNAL_CALL_RotateTowards(ref Vector3 current, ref Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta);

        // A critically damped spring towards target whose state is velocity;
        // the speed is limited to maxSpeed and the output never passes target.
        // Steps by the frame's Time.deltaTime.
        public static Vector3 DampTowards(Vector3 current, Vector3 target, ref Vector3 velocity, float smoothTime, float maxSpeed)
        {
            return DampTowards(current, target, ref velocity, smoothTime, maxSpeed, Time.deltaTime);
        }

        // Unlimited speed, stepping by the frame's Time.deltaTime.
        public static Vector3 DampTowards(Vector3 current, Vector3 target, ref Vector3 velocity, float smoothTime)
        {
            return DampTowards(current, target, ref velocity, smoothTime, float.PositiveInfinity, Time.deltaTime);
        }

        public static Vector3 DampTowards(Vector3 current, Vector3 target, ref Vector3 velocity, float smoothTime, float maxSpeed, float deltaTime)
        {
            smoothTime = Mathf.Max(0.0001f, smoothTime);
            float omega = 2f / smoothTime;
            float k = omega * deltaTime;
            float decay = 1f / (1f + k + 0.48f * k * k + 0.235f * k * k * k);
            Vector3 change = current - target;
            Vector3 goal = target;
            change = ClampLength(change, maxSpeed * smoothTime);
            target = current - change;
            Vector3 temp = (velocity + omega * change) * deltaTime;
            velocity = (velocity - omega * temp) * decay;
            Vector3 output = target + (change + temp) * decay;
            if (Dot(goal - current, output - goal) > 0f)
            {
                output = goal;
                velocity = (output - goal) / deltaTime;
            }
            return output;
        }

        public static Vector3 Scale(Vector3 a, Vector3 b)
        {
            return new Vector3(a.x * b.x, a.y * b.y, a.z * b.z);
        }

        public static Vector3 Cross(Vector3 a, Vector3 b)
        {
            return new Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
        }

        // Mirrors direction in the plane of normal; normal is used as given.
        public static Vector3 Reflect(Vector3 direction, Vector3 normal)
        {
            return -2f * Dot(normal, direction) * normal + direction;
        }

        public static Vector3 Normalize(Vector3 value)
        {
            float m = Length(value);
            if (m > kNormalizeEpsilon)
                return value / m;
            return zero;
        }

        public static float Dot(Vector3 a, Vector3 b)
        {
            return a.x * b.x + a.y * b.y + a.z * b.z;
        }

        // The zero vector for a normal shorter than the smallest normal float.
        public static Vector3 Project(Vector3 vector, Vector3 onNormal)
        {
            float s = Dot(onNormal, onNormal);
            if (s < 1.1754944E-38f)
                return zero;
            return onNormal * Dot(vector, onNormal) / s;
        }

        public static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal)
        {
            return vector - Project(vector, planeNormal);
        }

        // The part of vector perpendicular to direction.
        public static Vector3 Reject(Vector3 direction, Vector3 vector)
        {
            return vector - Project(vector, direction);
        }

        // Unsigned degrees in [0, 180].
        public static float Angle(Vector3 from, Vector3 to)
        {
            return Mathf.Acos(Mathf.Clamp(Dot(from.normalized, to.normalized), -1f, 1f)) * 57.29578f;
        }

        public static float AngleRadians(Vector3 from, Vector3 to)
        {
            return Mathf.Acos(Mathf.Clamp(Dot(from.normalized, to.normalized), -1f, 1f));
        }

        public static float Distance(Vector3 a, Vector3 b)
        {
            float dx = a.x - b.x;
            float dy = a.y - b.y;
            float dz = a.z - b.z;
            return Mathf.Sqrt(dx * dx + dy * dy + dz * dz);
        }

        public static Vector3 ClampLength(Vector3 vector, float maxLength)
        {
            if (vector.squaredLength > maxLength * maxLength)
                return vector.normalized * maxLength;
            return vector;
        }

        public static float Length(Vector3 value)
        {
            return Mathf.Sqrt(value.x * value.x + value.y * value.y + value.z * value.z);
        }

        public static float SquaredLength(Vector3 value)
        {
            return value.x * value.x + value.y * value.y + value.z * value.z;
        }

        public static Vector3 Min(Vector3 a, Vector3 b)
        {
            return new Vector3(Mathf.Min(a.x, b.x), Mathf.Min(a.y, b.y), Mathf.Min(a.z, b.z));
        }

        public static Vector3 Max(Vector3 a, Vector3 b)
        {
            return new Vector3(Mathf.Max(a.x, b.x), Mathf.Max(a.y, b.y), Mathf.Max(a.z, b.z));
        }

        public static Vector3 operator +(Vector3 a, Vector3 b)
        {
            return new Vector3(a.x + b.x, a.y + b.y, a.z + b.z);
        }

        public static Vector3 operator -(Vector3 a, Vector3 b)
        {
            return new Vector3(a.x - b.x, a.y - b.y, a.z - b.z);
        }

        public static Vector3 operator -(Vector3 a)
        {
            return new Vector3(-a.x, -a.y, -a.z);
        }

        public static Vector3 operator *(Vector3 a, float d)
        {
            return new Vector3(a.x * d, a.y * d, a.z * d);
        }

        public static Vector3 operator *(float d, Vector3 a)
        {
            return new Vector3(a.x * d, a.y * d, a.z * d);
        }

        public static Vector3 operator /(Vector3 a, float d)
        {
            return new Vector3(a.x / d, a.y / d, a.z / d);
        }

        // Tolerance tests; a NaN difference makes both == and != false.
        public static bool operator ==(Vector3 lhs, Vector3 rhs)
        {
            return SquaredLength(lhs - rhs) < kEqualityBound;
        }

        public static bool operator !=(Vector3 lhs, Vector3 rhs)
        {
            return SquaredLength(lhs - rhs) >= kEqualityBound;
        }
    }
}
