// The toolkit's math: scalar helpers, hexadecimal and colour packing, and
// the springs that advance UI motion in steps of one simulated millisecond
// so that they behave the same at every frame rate.
using System;
using System.Text;
using NuvraEngine;

public static partial class UIMathUtil
{
    public static float BlendUnclamped(float from, float to, float t)
    {
        return from * (1f - t) + to * t;
    }

    public static int ClampToIndexRange(int value, int count)
    {
        if (value < 0) return 0;
        if (value >= count) return count - 1;
        return value;
    }

    // The value brought into 0..count - 1 by whole multiples of count, in
    // one step for any value (int.MinValue included).
    public static int WrapIndex(int value, int count)
    {
        if (count < 1) return 0;
        int r = value % count;
        return r < 0 ? r + count : r;
    }

    // The angle brought into -180..180 by whole turns: an angle above 180
    // ends in (-180, 180], one below -180 in [-180, 180). The remainder is
    // taken in double precision, where it is exact, so a huge angle answers
    // at once; NaN and the infinities, which name no direction, answer NaN.
    public static float NormalizeAngle180(float degrees)
    {
        if (degrees >= -180f && degrees <= 180f) return degrees;
        double r = (double)degrees % 360.0;
        if (double.IsNaN(r)) return float.NaN;
        if (r > 180.0) r -= 360.0;
        else if (r < -180.0) r += 360.0;
        return (float)r;
    }

    public static float FractionalPart(float value)
    {
        return value - Mathf.FloorToInt(value);
    }

    public static float StepAngleTowards(float from, float to, float maxStep)
    {
        float d = NormalizeAngle180(to - from);
        if (Mathf.Abs(d) > maxStep) d = maxStep * Mathf.Sign(d);
        return from + d;
    }

    public static int HexDigitValue(char c)
    {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return 15;
    }

    public static char HexDigitChar(int value)
    {
        if (value < 10) return (char)('0' + value);
        if (value <= 15) return (char)('A' + value - 10);
        return 'F';
    }

    public static string FormatHex2(int value)
    {
        return (value & 0xFF).ToString("X2", System.Globalization.CultureInfo.InvariantCulture);
    }

    public static string FormatHex6(int value)
    {
        return (value & 0xFFFFFF).ToString("X6", System.Globalization.CultureInfo.InvariantCulture);
    }

    public static string FormatHex8(int value)
    {
        return value.ToString("X8", System.Globalization.CultureInfo.InvariantCulture);
    }

    // Most significant bit first; a space before bits 24, 16 and 8.
    public static string FormatBinary(int value, int bitCount)
    {
        StringBuilder text = new StringBuilder(bitCount + 3);
        for (int i = bitCount; i > 0; --i)
        {
            if (i == 24 || i == 16 || i == 8) text.Append(' ');
            text.Append((value & (1 << (i - 1))) != 0 ? '1' : '0');
        }
        return text.ToString();
    }

    // Channels are not clamped: values outside 0..1 spill into their
    // neighbours.
    public static int PackColor(Color c)
    {
        int value = Mathf.RoundToInt(c.r * 255f);
        value = (value << 8) | Mathf.RoundToInt(c.g * 255f);
        value = (value << 8) | Mathf.RoundToInt(c.b * 255f);
        value = (value << 8) | Mathf.RoundToInt(c.a * 255f);
        return value;
    }

    public static Color UnpackColor(uint value)
    {
        return UnpackColor((int)value);
    }

    public static Color UnpackColor(int value)
    {
        const float inv = 0.003921569f;
        Color c = Color.black;
        c.r = inv * ((value >> 24) & 0xFF);
        c.g = inv * ((value >> 16) & 0xFF);
        c.b = inv * ((value >> 8) & 0xFF);
        c.a = inv * (value & 0xFF);
        return c;
    }

    // The factor by which a spring of this strength closes the distance in
    // deltaTime seconds (at most one second counts).
    public static float SpringStep(float strength, float deltaTime)
    {
        if (deltaTime > 1f) deltaTime = 1f;
        int steps = Mathf.RoundToInt(deltaTime * 1000f);
        float rate = 0.001f * strength;
        float f = 0f;
        for (int i = 0; i < steps; ++i) f = Mathf.Lerp(f, 1f, rate);
        return f;
    }

    public static float SpringStep(float from, float to, float strength, float deltaTime)
    {
        if (deltaTime > 1f) deltaTime = 1f;
        int steps = Mathf.RoundToInt(deltaTime * 1000f);
        float rate = 0.001f * strength;
        for (int i = 0; i < steps; ++i) from = Mathf.Lerp(from, to, rate);
        return from;
    }

    public static Vector2 SpringStep(Vector2 from, Vector2 to, float strength, float deltaTime)
    {
        return Vector2.Lerp(from, to, SpringStep(strength, deltaTime));
    }

    public static Vector3 SpringStep(Vector3 from, Vector3 to, float strength, float deltaTime)
    {
        return Vector3.Lerp(from, to, SpringStep(strength, deltaTime));
    }

    public static Quaternion SpringStep(Quaternion from, Quaternion to, float strength, float deltaTime)
    {
        return Quaternion.Slerp(from, to, SpringStep(strength, deltaTime));
    }

    // This frame's displacement of a coasting motion; the velocity is
    // damped in place. A strength of 0 neither damps nor moves.
    public static Vector3 DampenMomentum(ref Vector3 velocity, float strength, float deltaTime)
    {
        float factor;
        float total = Damping(strength, deltaTime, out factor);
        Vector3 displacement = velocity * factor;
        velocity *= total;
        return displacement * 0.06f;
    }

    public static Vector2 DampenMomentum(ref Vector2 velocity, float strength, float deltaTime)
    {
        float factor;
        float total = Damping(strength, deltaTime, out factor);
        Vector2 displacement = velocity * factor;
        velocity *= total;
        return displacement * 0.06f;
    }

    private static float Damping(float strength, float deltaTime, out float factor)
    {
        if (deltaTime > 1f) deltaTime = 1f;
        float d = 1f - strength * 0.001f;
        int steps = Mathf.RoundToInt(deltaTime * 1000f);
        float total = Mathf.Pow(d, steps);
        double log = Math.Log(d);
        factor = log == 0.0 ? 0f : (float)((total - 1.0) / log);
        return total;
    }

    // The angle brought into -180..180.
    public static float WrapAngle(float degrees)
    {
        return NormalizeAngle180(degrees);
    }
}
