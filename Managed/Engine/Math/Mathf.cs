// Scalar functions for floats and ints: trigonometry and powers through the
// runtime's double-precision library, comparison and clamping, interpolation
// and damping, wrapping into ranges, the tolerance test the vector types use,
// 2D line intersection, and the power-of-two, gamma and noise functions that
// run natively. Every expression is evaluated in double precision and rounded
// to float where it is stored or returned.
using System;
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public struct Mathf
    {
        public static float Sin(float f) { return (float)Math.Sin(f); }
        public static float Cos(float f) { return (float)Math.Cos(f); }
        public static float Tan(float f) { return (float)Math.Tan(f); }
        public static float Asin(float f) { return (float)Math.Asin(f); }
        public static float Acos(float f) { return (float)Math.Acos(f); }
        public static float Atan(float f) { return (float)Math.Atan(f); }
        public static float Atan2(float y, float x) { return (float)Math.Atan2(y, x); }
        public static float Sqrt(float f) { return (float)Math.Sqrt(f); }

        public static float Abs(float f) { return f < 0f ? -f : f; }
        // Throws OverflowException for int.MinValue, whose negation does not fit.
        public static int Abs(int value) { return Math.Abs(value); }

        // A NaN in either operand yields b.
        public static float Min(float a, float b) { return a < b ? a : b; }
        public static int Min(int a, int b) { return a < b ? a : b; }
        public static float Max(float a, float b) { return a > b ? a : b; }
        public static int Max(int a, int b) { return a > b ? a : b; }

        // 0 for an empty array; a NaN after the first element is never taken.
        public static float Min(params float[] values)
        {
            int count = values.Length;
            if (count == 0)
                return 0f;
            float result = values[0];
            for (int i = 1; i < count; i++)
            {
                if (values[i] < result)
                    result = values[i];
            }
            return result;
        }

        public static int Min(params int[] values)
        {
            int count = values.Length;
            if (count == 0)
                return 0;
            int result = values[0];
            for (int i = 1; i < count; i++)
            {
                if (values[i] < result)
                    result = values[i];
            }
            return result;
        }

        public static float Max(params float[] values)
        {
            int count = values.Length;
            if (count == 0)
                return 0f;
            float result = values[0];
            for (int i = 1; i < count; i++)
            {
                if (values[i] > result)
                    result = values[i];
            }
            return result;
        }

        public static int Max(params int[] values)
        {
            int count = values.Length;
            if (count == 0)
                return 0;
            int result = values[0];
            for (int i = 1; i < count; i++)
            {
                if (values[i] > result)
                    result = values[i];
            }
            return result;
        }

        public static float Pow(float f, float p) { return (float)Math.Pow(f, p); }
        public static float Exp(float power) { return (float)Math.Exp(power); }

        // The logarithm of f to base p; a negative zero result comes back as 0.
        public static float Log(float f, float p)
        {
            float result = (float)Math.Log(f, p);
            return result == 0f ? 0f : result;
        }

        public static float Log(float f) { return (float)Math.Log(f); }
        public static float Log10(float f) { return (float)Math.Log10(f); }
        public static float Ceil(float f) { return (float)Math.Ceiling(f); }
        public static float Floor(float f) { return (float)Math.Floor(f); }
        // Ties go to the even integer.
        public static float Round(float f) { return (float)Math.Round(f); }

        // Results beyond the int range saturate; NaN gives 0.
        public static int CeilToInt(float f) { return MathBits.SaturatingToInt(Math.Ceiling(f)); }
        public static int FloorToInt(float f) { return MathBits.SaturatingToInt(Math.Floor(f)); }
        public static int RoundToInt(float f) { return MathBits.SaturatingToInt(Math.Round(f)); }

        // -0 gives 1, NaN gives -1.
        public static float Sign(float f) { return f >= 0f ? 1f : -1f; }

        // A NaN value passes through.
        public static float Clamp(float value, float min, float max)
        {
            if (value < min)
                return min;
            if (value > max)
                return max;
            return value;
        }

        public static int Clamp(int value, int min, int max)
        {
            if (value < min)
                return min;
            if (value > max)
                return max;
            return value;
        }

        public static float Clamp01(float value)
        {
            if (value < 0f)
                return 0f;
            if (value > 1f)
                return 1f;
            return value;
        }

        public static float Lerp(float a, float b, float t)
        {
            return a + (b - a) * Clamp01(t);
        }

        // Interpolates along the shorter way round the circle of degrees.
        public static float LerpAngle(float a, float b, float t)
        {
            float delta = Repeat(b - a, 360f);
            if (delta > 180f)
                delta -= 360f;
            return a + delta * Clamp01(t);
        }

        // A negative maxDelta moves away from target.
        public static float MoveTowards(float current, float target, float maxDelta)
        {
            if (Abs(target - current) <= maxDelta)
                return target;
            return current + Sign(target - current) * maxDelta;
        }

        public static float MoveTowardsAngle(float current, float target, float maxDelta)
        {
            target = current + DeltaAngle(current, target);
            return MoveTowards(current, target, maxDelta);
        }

        // The damped approach without a speed limit, under the name game
        // code calls it by; the deltaTime forms step by a given time.
        public static float SmoothDamp(float current, float target, ref float currentVelocity, float smoothTime)
        {
            return DampTowards(current, target, ref currentVelocity, smoothTime, float.PositiveInfinity, Time.deltaTime);
        }

        public static float SmoothDamp(float current, float target, ref float currentVelocity, float smoothTime, float deltaTime)
        {
            return DampTowards(current, target, ref currentVelocity, smoothTime, float.PositiveInfinity, deltaTime);
        }

        public static float SmoothDampAngle(float current, float target, ref float currentVelocity, float smoothTime)
        {
            return DampTowardsAngle(current, target, ref currentVelocity, smoothTime, float.PositiveInfinity, Time.deltaTime);
        }

        public static float SmoothDampAngle(float current, float target, ref float currentVelocity, float smoothTime, float deltaTime)
        {
            return DampTowardsAngle(current, target, ref currentVelocity, smoothTime, float.PositiveInfinity, deltaTime);
        }

        public static float SmoothStep(float from, float to, float t)
        {
            t = Clamp01(t);
            t = -2f * t * t * t + 3f * t * t;
            return to * t + from * (1f - t);
        }

        // Magnitudes above absmax come back unchanged.
        public static float Gamma(float value, float absmax, float gamma)
        {
            bool negative = value < 0f;
            float absval = Abs(value);
            if (absval > absmax)
                return negative ? -absval : absval;
            float result = Pow(absval / absmax, gamma) * absmax;
            return negative ? -result : result;
        }

        // Equal within a millionth of the larger magnitude, or within eight
        // times the smallest normal float near zero; the bound itself fails.
        public static bool Approximately(float a, float b)
        {
            return Abs(b - a) < Max(1E-06f * Max(Abs(a), Abs(b)), 9.403955E-38f);
        }

        // A critically damped spring towards target, its exponential decay
        // approximated by a rational function; currentVelocity carries the
        // spring's state from call to call. The result never passes target.
        public static float DampTowards(float current, float target, ref float currentVelocity, float smoothTime, float maxSpeed, float deltaTime)
        {
            smoothTime = Max(0.0001f, smoothTime);
            float omega = 2f / smoothTime;
            float x = omega * deltaTime;
            float decay = 1f / (1f + x + 0.48f * x * x + 0.235f * x * x * x);
            float change = current - target;
            float targetGiven = target;
            float maxChange = maxSpeed * smoothTime;
            change = Clamp(change, -maxChange, maxChange);
            target = current - change;
            float temp = (currentVelocity + omega * change) * deltaTime;
            currentVelocity = (currentVelocity - omega * temp) * decay;
            float output = target + (change + temp) * decay;
            if (targetGiven - current > 0f == output > targetGiven)
            {
                output = targetGiven;
                currentVelocity = (output - targetGiven) / deltaTime;
            }
            return output;
        }

        // Steps by the frame's Time.deltaTime.
        public static float DampTowards(float current, float target, ref float currentVelocity, float smoothTime, float maxSpeed)
        {
            return DampTowards(current, target, ref currentVelocity, smoothTime, maxSpeed, Time.deltaTime);
        }

        // Unlimited speed, stepping by the frame's Time.deltaTime.
        public static float DampTowards(float current, float target, ref float currentVelocity, float smoothTime)
        {
            return DampTowards(current, target, ref currentVelocity, smoothTime, float.PositiveInfinity, Time.deltaTime);
        }

        public static float DampTowardsAngle(float current, float target, ref float currentVelocity, float smoothTime, float maxSpeed)
        {
            return DampTowardsAngle(current, target, ref currentVelocity, smoothTime, maxSpeed, Time.deltaTime);
        }

        public static float DampTowardsAngle(float current, float target, ref float currentVelocity, float smoothTime)
        {
            return DampTowardsAngle(current, target, ref currentVelocity, smoothTime, float.PositiveInfinity, Time.deltaTime);
        }

        public static float DampTowardsAngle(float current, float target, ref float currentVelocity, float smoothTime, float maxSpeed, float deltaTime)
        {
            target = current + DeltaAngle(current, target);
            return DampTowards(current, target, ref currentVelocity, smoothTime, maxSpeed, deltaTime);
        }

        public static float Repeat(float t, float length)
        {
            return t - Floor(t / length) * length;
        }

        public static float PingPong(float t, float length)
        {
            t = Repeat(t, length * 2f);
            return length - Abs(t - length);
        }

        // Where value lies between from and to, clamped to [0, 1]; 0 when the
        // bounds are equal or NaN.
        public static float InverseLerp(float from, float to, float value)
        {
            if (from < to)
            {
                if (value < from)
                    return 0f;
                if (value > to)
                    return 1f;
                return (value - from) / (to - from);
            }
            if (from > to)
            {
                if (value < to)
                    return 1f;
                if (value > from)
                    return 0f;
                return 1f - (value - to) / (from - to);
            }
            return 0f;
        }

        // The signed shortest turn from current to target, in (-180, 180].
        public static float DeltaAngle(float current, float target)
        {
            float delta = Repeat(target - current, 360f);
            if (delta > 180f)
                delta -= 360f;
            return delta;
        }

        // The crossing of the line through p1 and p2 with the line through p3
        // and p4; false, with result untouched, for parallel lines.
        public static bool LineIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, ref Vector2 result)
        {
            float d1x = p2.x - p1.x;
            float d1y = p2.y - p1.y;
            float d2x = p4.x - p3.x;
            float d2y = p4.y - p3.y;
            float den = d1x * d2y - d1y * d2x;
            if (den == 0f)
                return false;
            float ex = p3.x - p1.x;
            float ey = p3.y - p1.y;
            float u = (ex * d2y - ey * d2x) / den;
            result = new Vector2(p1.x + u * d1x, p1.y + u * d1y);
            return true;
        }

        // The same for the segments p1-p2 and p3-p4; end points count as inside.
        public static bool LineSegmentIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, ref Vector2 result)
        {
            float d1x = p2.x - p1.x;
            float d1y = p2.y - p1.y;
            float d2x = p4.x - p3.x;
            float d2y = p4.y - p3.y;
            float den = d1x * d2y - d1y * d2x;
            if (den == 0f)
                return false;
            float ex = p3.x - p1.x;
            float ey = p3.y - p1.y;
            float u = (ex * d2y - ey * d2x) / den;
            if (u < 0f || u > 1f)
                return false;
            float v = (ex * d1y - ey * d1x) / den;
            if (v < 0f || v > 1f)
                return false;
            result = new Vector2(p1.x + u * d1x, p1.y + u * d1y);
            return true;
        }

        // The nearer of the two powers of two around value; a tie takes the
        // larger one.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int ClosestPowerOfTwo(int value);

        // sRGB decoding, in single precision.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern float GammaToLinearSpace(float value);

        // sRGB encoding, in single precision.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern float LinearToGammaSpace(float value);

        // True for 0 and int.MinValue as well.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool IsPowerOfTwo(int value);

        // The smallest power of two not below value (0 for 0 and negatives).
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int NextPowerOfTwo(int value);

        // Two-dimensional gradient noise, mirrored about both axes, roughly in
        // [0, 1] and 0.46527308 at every integer lattice point.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern float PerlinNoise(float x, float y);
    }
}
