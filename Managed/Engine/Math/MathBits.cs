// Bit-level helpers shared by the math value types: the IEEE pattern of a
// float as an int for hashing, and the saturating float-to-int conversion of
// the rounding functions.
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    internal static class MathBits
    {
        [StructLayout(LayoutKind.Explicit)]
        private struct FloatIntUnion
        {
            [FieldOffset(0)] public float f;
            [FieldOffset(0)] public int i;
        }

        // The float's bit pattern as a signed int. Values that Equals treats as
        // equal get one pattern: -0 hashes as 0 and every NaN as the same quiet
        // NaN, so equal vectors and colours always have equal hashes.
        internal static int HashBits(float value)
        {
            if (value == 0f)
                return 0;
            if (float.IsNaN(value))
                return unchecked((int)0x7FC00000);
            FloatIntUnion u = new FloatIntUnion();
            u.f = value;
            return u.i;
        }

        // A double converted to int with results beyond the int range held at
        // the nearest limit and NaN giving 0, where a plain cast is undefined.
        internal static int SaturatingToInt(double value)
        {
            if (double.IsNaN(value))
                return 0;
            if (value >= 2147483647.0)
                return int.MaxValue;
            if (value <= -2147483648.0)
                return int.MinValue;
            return (int)value;
        }
    }
}
