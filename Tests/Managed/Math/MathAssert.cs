// Assertions shared by the math tests: exact float comparison by bit pattern
// (so -0, NaN and one-unit differences are told apart) and component-wise
// comparison with a tolerance.
using System;
using NuvraEngine;
using NUnit.Framework;

namespace NuvraEngine.Tests
{
    internal static class MathAssert
    {
        internal static int Bits(float f)
        {
            return BitConverter.ToInt32(BitConverter.GetBytes(f), 0);
        }

        internal static float FromBits(int bits)
        {
            return BitConverter.ToSingle(BitConverter.GetBytes(bits), 0);
        }

        // Same float bit for bit; all NaNs count as one.
        internal static void Exact(float expected, float actual, string what = null)
        {
            if (float.IsNaN(expected) && float.IsNaN(actual))
                return;
            Assert.AreEqual(Bits(expected).ToString("X8"), Bits(actual).ToString("X8"),
                (what ?? "value") + ": expected " + expected.ToString("R") + " got " + actual.ToString("R"));
        }

        internal static void Exact(Vector3 expected, Vector3 actual)
        {
            Exact(expected.x, actual.x, "x");
            Exact(expected.y, actual.y, "y");
            Exact(expected.z, actual.z, "z");
        }

        internal static void Exact(Vector2 expected, Vector2 actual)
        {
            Exact(expected.x, actual.x, "x");
            Exact(expected.y, actual.y, "y");
        }

        internal static void Exact(Vector4 expected, Vector4 actual)
        {
            Exact(expected.x, actual.x, "x");
            Exact(expected.y, actual.y, "y");
            Exact(expected.z, actual.z, "z");
            Exact(expected.w, actual.w, "w");
        }

        internal static void Near(Vector3 expected, Vector3 actual, float tolerance = 1e-5f)
        {
            Assert.AreEqual(expected.x, actual.x, tolerance, "x");
            Assert.AreEqual(expected.y, actual.y, tolerance, "y");
            Assert.AreEqual(expected.z, actual.z, tolerance, "z");
        }

        internal static void Near(Vector2 expected, Vector2 actual, float tolerance = 1e-5f)
        {
            Assert.AreEqual(expected.x, actual.x, tolerance, "x");
            Assert.AreEqual(expected.y, actual.y, tolerance, "y");
        }

        internal static string IndexMessage(TestDelegate action)
        {
            return Assert.Throws<IndexOutOfRangeException>(action).Message;
        }
    }
}
