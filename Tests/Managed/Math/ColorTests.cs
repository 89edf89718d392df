// Color and Color32: defaults, named colours, the byte conversions in both
// directions, interpolation of both forms, tolerance equality through
// Vector4, and the scaled copies.
using System;
using NuvraEngine;
using NUnit.Framework;

// The tests compare values with themselves on purpose (NaN under ==).
#pragma warning disable 1718

namespace NuvraEngine.Tests
{
    [TestFixture]
    public class ColorTests
    {
        private static void AssertBytes(byte r, byte g, byte b, byte a, Color32 c)
        {
            Assert.AreEqual(new byte[] { r, g, b, a }, new byte[] { c.r, c.g, c.b, c.a });
        }

        [Test]
        public void ThreeChannelConstructorIsOpaque()
        {
            Color c = new Color(0.2f, 0.4f, 0.6f);
            Assert.AreEqual(1f, c.a);
            Assert.AreEqual(0.4f, c[1]);
        }

        [Test]
        public void NamedColours()
        {
            Color yellow = Color.yellow;
            Assert.AreEqual(0x3F6BEBEC, MathAssert.Bits(yellow.g));
            Assert.AreEqual(0x3C808081, MathAssert.Bits(yellow.b));
            Assert.IsTrue(Color.gray.Equals(Color.grayAlias));
            Assert.AreEqual(0f, Color.clear.a);
            Assert.IsTrue(Color.magenta.Equals(new Color(1f, 0f, 1f, 1f)));
        }

        [TestCase(1f, 0.5f, 0f, 1f, 255, 127, 0, 255)]
        [TestCase(2f, -1f, 0.999f, 1f, 255, 0, 254, 255)]
        [TestCase(0.0039f, 0.004f, 1f, 0f, 0, 1, 255, 0)]
        public void ColorToBytesClampsAndTruncates(float r, float g, float b, float a, int er, int eg, int eb, int ea)
        {
            Color32 c = new Color(r, g, b, a);
            AssertBytes((byte)er, (byte)eg, (byte)eb, (byte)ea, c);
        }

        [Test]
        public void BytesToColorDividesBy255()
        {
            Color c = new Color32(255, 128, 0, 255);
            Assert.IsTrue(c.Equals(new Color(1f, 128f / 255f, 0f, 1f)));
            Assert.AreEqual(0.5019608f, c.g);
        }

        [Test]
        public void EveryByteSurvivesARoundTrip()
        {
            for (int i = 0; i < 256; i++)
            {
                byte v = (byte)i;
                Color32 back = (Color)new Color32(v, v, v, v);
                AssertBytes(v, v, v, v, back);
            }
        }

        [TestCase(0.5f, 127)]
        [TestCase(1.5f, 255)]
        [TestCase(-1f, 0)]
        [TestCase(0.999f, 254)]
        public void Color32LerpTruncates(float t, int expected)
        {
            Color32 c = Color32.Lerp(new Color32(0, 0, 0, 0), new Color32(255, 255, 255, 255), t);
            AssertBytes((byte)expected, (byte)expected, (byte)expected, (byte)expected, c);
            // Downwards the signed difference is used.
            Color32 down = Color32.Lerp(new Color32(200, 0, 0, 0), new Color32(100, 0, 0, 0), 0.5f);
            Assert.AreEqual(150, down.r);
        }

        [Test]
        public void LerpInterpolatesAlpha()
        {
            Color c = Color.Lerp(new Color(0f, 0f, 0f, 0f), new Color(1f, 1f, 1f, 1f), 0.5f);
            Assert.IsTrue(c.Equals(new Color(0.5f, 0.5f, 0.5f, 0.5f)));
            Assert.IsTrue(Color.Lerp(Color.black, Color.white, 3f).Equals(Color.white));
        }

        [Test]
        public void GrayscaleIgnoresAlpha()
        {
            Assert.AreEqual(1f, Color.white.grayscale, 1e-6f);
            Assert.AreEqual(Color.white.grayscale, new Color(1f, 1f, 1f, 0f).grayscale);
        }

        [Test]
        public void EqualityOperatorIsToleranceTestAndEqualsIsExact()
        {
            Color a = new Color(0.5f, 0.5f, 0.5f, 1f);
            Color b = new Color(0.5f, 0.5f, 0.5f + 1e-06f, 1f);
            Assert.IsTrue(a == b);
            Assert.IsFalse(a != b);
            Assert.IsFalse(a.Equals(b));
            Assert.AreEqual(((Vector4)a).GetHashCode(), a.GetHashCode());
            Color n = new Color(float.NaN, 0f, 0f, 1f);
            Assert.IsFalse(n == n);
            Assert.IsFalse(n != n);
        }

        [Test]
        public void ScaledCopies()
        {
            Color half = new Color(0.5f, 0.5f, 0.5f, 0.5f);
            Assert.IsTrue(half.ScaledRGB(2f).Equals(new Color(1f, 1f, 1f, 0.5f)));
            Assert.IsTrue(Color.red.ScaledAlpha(0f).Equals(new Color(1f, 0f, 0f, 0f)));
            Assert.IsTrue(half.ScaledRGB(new Color(2f, 0f, 1f, 0f)).Equals(new Color(1f, 0f, 0.5f, 0.5f)));
        }

        [Test]
        public void ArithmeticIncludesAlpha()
        {
            Color sum = new Color(0.25f, 0.5f, 0.75f, 1f) + new Color(0.25f, 0.5f, 0.75f, 1f);
            Assert.IsTrue(sum.Equals(new Color(0.5f, 1f, 1.5f, 2f)));
            Assert.IsTrue((Color.white * new Color(0.5f, 0.25f, 1f, 0f)).Equals(new Color(0.5f, 0.25f, 1f, 0f)));
            Assert.IsTrue((Color.white / 2f).Equals(new Color(0.5f, 0.5f, 0.5f, 0.5f)));
        }

        [Test]
        public void Color32SharesTheChannelListText()
        {
            Assert.AreEqual(new Color(1f, 2f, 3f, 4f).ToString("F0"), new Color32(1, 2, 3, 4).ToString("F0"));
            Assert.AreEqual(new Color(1f, 2f, 3f, 4f).ToString("F0"), new Color32(1, 2, 3, 4).ToString());
        }
    }
}
