// The rotation type of the scripting API: (x, y, z) the vector part, w the
// scalar part, identity (0, 0, 0, 1). Same layout as the engine's native
// quaternion record. Products, dot products, equality, the angle between
// rotations, rotate-towards and the degree conversions are managed arithmetic;
// building rotations, interpolation, inversion and the Euler and axis-angle
// conversions run natively. Values are not forced to unit length.
//
// Euler angles (x, y, z) rotate about z, then x, then y, about the fixed axes;
// degrees in the public members, radians in the internal calls.
using System;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    [StructLayout(LayoutKind.Sequential)]
    public struct Quaternion
    {
        private const string IndexErrorMessage = "Invalid Quaternion index!";
        private const float kEqualityDot = 0.999999f;
        private const float kRadToDeg = 57.29578f;
        private const float kDegToRad = 0.017453292f;

        public float x;
        public float y;
        public float z;
        public float w;

        public Quaternion(float x, float y, float z, float w)
        {
            this.x = x;
            this.y = y;
            this.z = z;
            this.w = w;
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

        public static Quaternion identity { get { return new Quaternion(0f, 0f, 0f, 1f); } }

        // The rotation by angle degrees about axis; a zero axis gives the identity.
        public static Quaternion AngleAxis(float angle, Vector3 axis)
        {
            return INTERNAL_CALL_AngleAxis(angle, ref axis);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern Quaternion INTERNAL_CALL_AngleAxis(float angle, ref Vector3 axis);

        // angle in degrees; the identity gives 0 about (1, 0, 0).
        public void ToAngleAxis(out float angle, out Vector3 axis)
        {
            Internal_ToAxisAngleRad(this, out axis, out angle);
            angle *= kRadToDeg;
        }

        // The shortest-arc rotation turning the direction of from onto that of
        // to; the identity when either is shorter than 1e-05.
        public static Quaternion FromToRotation(Vector3 from, Vector3 to)
        {
            return INTERNAL_CALL_FromToRotation(ref from, ref to);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern Quaternion INTERNAL_CALL_FromToRotation(ref Vector3 from, ref Vector3 to);

        public void SetFromToRotation(Vector3 from, Vector3 to)
        {
            this = FromToRotation(from, to);
        }

        // The rotation whose z axis looks along forward with its y axis towards
        // upwards; a zero forward logs and gives the identity.
        public static Quaternion LookRotation(Vector3 forward, Vector3 upwards)
        {
            return INTERNAL_CALL_LookRotation(ref forward, ref upwards);
        }

        public static Quaternion LookRotation(Vector3 forward)
        {
            Vector3 upwards = Vector3.up;
            return INTERNAL_CALL_LookRotation(ref forward, ref upwards);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern Quaternion INTERNAL_CALL_LookRotation(ref Vector3 forward, ref Vector3 upwards);

        public void SetLookRotation(Vector3 view)
        {
            Vector3 up = Vector3.up;
            SetLookRotation(view, up);
        }

        public void SetLookRotation(Vector3 view, Vector3 up)
        {
            this = LookRotation(view, up);
        }

        // Degrees, each about 0 to 360.
        public Vector3 eulerAngles
        {
            get { return Internal_ToEulerRad(this) * kRadToDeg; }
            set { this = Internal_FromEulerRad(value * kDegToRad); }
        }

        public static Quaternion FromEulerDegrees(float x, float y, float z)
        {
            return Internal_FromEulerRad(new Vector3(x, y, z) * kDegToRad);
        }

        public static Quaternion FromEulerDegrees(Vector3 euler)
        {
            return Internal_FromEulerRad(euler * kDegToRad);
        }

        private static Vector3 Internal_ToEulerRad(Quaternion rotation)
        {
            return INTERNAL_CALL_Internal_ToEulerRad(ref rotation);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern Vector3 INTERNAL_CALL_Internal_ToEulerRad(ref Quaternion rotation);

        private static Quaternion Internal_FromEulerRad(Vector3 euler)
        {
            return INTERNAL_CALL_Internal_FromEulerRad(ref euler);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern Quaternion INTERNAL_CALL_Internal_FromEulerRad(ref Vector3 euler);

        private static void Internal_ToAxisAngleRad(Quaternion q, out Vector3 axis, out float angle)
        {
            INTERNAL_CALL_Internal_ToAxisAngleRad(ref q, out axis, out angle);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_Internal_ToAxisAngleRad(ref Quaternion q, out Vector3 axis, out float angle);

        // The rotation by angle radians about axis.
        public static Quaternion AxisAngle(Vector3 axis, float angle)
        {
            return INTERNAL_CALL_AxisAngle(ref axis, angle);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern Quaternion INTERNAL_CALL_AxisAngle(ref Vector3 axis, float angle);

        public void SetAxisAngle(Vector3 axis, float angle)
        {
            this = AxisAngle(axis, angle);
        }

        public static Quaternion EulerRadians(float x, float y, float z)
        {
            return Internal_FromEulerRad(new Vector3(x, y, z));
        }

        public static Quaternion EulerRadians(Vector3 euler)
        {
            return Internal_FromEulerRad(euler);
        }

        public static Quaternion EulerRadiansRotation(float x, float y, float z)
        {
            return Internal_FromEulerRad(new Vector3(x, y, z));
        }

        public static Quaternion EulerRadiansRotation(Vector3 euler)
        {
            return Internal_FromEulerRad(euler);
        }

        public void SetEulerRadians(float x, float y, float z)
        {
            this = Internal_FromEulerRad(new Vector3(x, y, z));
        }

        public void SetEulerRadians(Vector3 euler)
        {
            this = Internal_FromEulerRad(euler);
        }

        public void SetEulerRadiansRotation(float x, float y, float z)
        {
            SetEulerRadians(new Vector3(x, y, z));
        }

        public void SetEulerRadiansRotation(Vector3 euler)
        {
            this = EulerRadians(euler);
        }

        public Vector3 ToEulerRadians()
        {
            return Internal_ToEulerRad(this);
        }

        public Vector3 ToEulerRadiansRotation()
        {
            return Internal_ToEulerRad(this);
        }

        public static Vector3 ToEulerRadians(Quaternion rotation)
        {
            return Internal_ToEulerRad(rotation);
        }

        public void ToAxisAngleRadians(out Vector3 axis, out float angle)
        {
            Internal_ToAxisAngleRad(this, out axis, out angle);
        }

        // t is clamped to [0, 1].
        public static Quaternion Slerp(Quaternion a, Quaternion b, float t)
        {
            return INTERNAL_CALL_Slerp(ref a, ref b, t);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern Quaternion INTERNAL_CALL_Slerp(ref Quaternion a, ref Quaternion b, float t);

        // The normalised straight blend along the shorter arc; t clamped to [0, 1].
        public static Quaternion Lerp(Quaternion a, Quaternion b, float t)
        {
            return INTERNAL_CALL_Lerp(ref a, ref b, t);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern Quaternion INTERNAL_CALL_Lerp(ref Quaternion a, ref Quaternion b, float t);

        // Slerp without clamping t: values above 1 go past b.
        public static Quaternion UnclampedSlerp(Quaternion a, Quaternion b, float t)
        {
            return INTERNAL_CALL_UnclampedSlerp(ref a, ref b, t);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern Quaternion INTERNAL_CALL_UnclampedSlerp(ref Quaternion a, ref Quaternion b, float t);

        // Turns from towards to by at most maxDegreesDelta; a negative delta
        // turns away.
        public static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta)
        {
            float angle = Angle(from, to);
            if (angle == 0f)
                return to;
            float t = Mathf.Min(1f, maxDegreesDelta / angle);
            return UnclampedSlerp(from, to, t);
        }

        // The conjugate, which inverts unit quaternions only.
        public static Quaternion Inverse(Quaternion rotation)
        {
            return INTERNAL_CALL_Inverse(ref rotation);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern Quaternion INTERNAL_CALL_Inverse(ref Quaternion rotation);

        public static float Dot(Quaternion a, Quaternion b)
        {
            return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
        }

        // Degrees between two unit rotations; q and -q are 0 apart.
        public static float Angle(Quaternion a, Quaternion b)
        {
            float dot = Dot(a, b);
            return Mathf.Acos(Mathf.Min(Mathf.Abs(dot), 1f)) * 2f * kRadToDeg;
        }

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
            if (!(other is Quaternion))
                return false;
            Quaternion q = (Quaternion)other;
            return x.Equals(q.x) && y.Equals(q.y) && z.Equals(q.z) && w.Equals(q.w);
        }

        // Applies rhs first, then lhs.
        public static Quaternion operator *(Quaternion lhs, Quaternion rhs)
        {
            return new Quaternion(
                lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
                lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
                lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
                lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z);
        }

        // The point turned by the rotation matrix of the quaternion as given
        // (a non-unit quaternion also scales and shears).
        public static Vector3 operator *(Quaternion rotation, Vector3 point)
        {
            float tx = rotation.x * 2f;
            float ty = rotation.y * 2f;
            float tz = rotation.z * 2f;
            float xx = rotation.x * tx;
            float yy = rotation.y * ty;
            float zz = rotation.z * tz;
            float xy = rotation.x * ty;
            float xz = rotation.x * tz;
            float yz = rotation.y * tz;
            float wx = rotation.w * tx;
            float wy = rotation.w * ty;
            float wz = rotation.w * tz;
            Vector3 result;
            result.x = (1f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z;
            result.y = (xy + wz) * point.x + (1f - (xx + zz)) * point.y + (yz - wx) * point.z;
            result.z = (xz - wy) * point.x + (yz + wx) * point.y + (1f - (xx + yy)) * point.z;
            return result;
        }

        // Same rotation within tolerance and sign; both false for a NaN dot.
        public static bool operator ==(Quaternion lhs, Quaternion rhs)
        {
            return Dot(lhs, rhs) > kEqualityDot;
        }

        public static bool operator !=(Quaternion lhs, Quaternion rhs)
        {
            return Dot(lhs, rhs) <= kEqualityDot;
        }
    }
}
