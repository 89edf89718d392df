// Vector2's managed members: its own indexer message, the conversions to and
// from Vector3, normalisation, angles, stepping, damping and the tolerance
// equality.
using System;
using NuvraEngine;
using NUnit.Framework;

// The tests compare values with themselves on purpose (NaN under ==).
#pragma warning disable 1718

namespace NuvraEngine.Tests
{
    [TestFixture]
    public class Vector2Tests
    {
        [Test]
        public void IndexerRejectsTwoWithItsOwnMessage()
        {
            Vector2 v = new Vector2(1f, 2f);
            v[1] = 5f;
            Assert.AreEqual(5f, v.y);
            string message = MathAssert.IndexMessage(() => { float f = v[2]; });
            Assert.AreEqual(message, MathAssert.IndexMessage(() => { v[-1] = 0f; }));
            Vector3 v3 = Vector3.zero;
            Assert.AreNotEqual(MathAssert.IndexMessage(() => { float f = v3[3]; }), message);
        }

        [Test]
        public void ConvertsToAndFromVector3()
        {
            Vector2 v = new Vector3(1f, 2f, 3f);
            MathAssert.Exact(new Vector2(1f, 2f), v);
            Vector3 back = v;
            MathAssert.Exact(new Vector3(1f, 2f, 0f), back);
        }

        [TestCase(0f, 1e-06f, 0f, 0f)]
        [TestCase(0f, 3f, 0f, 1f)]
        [TestCase(float.NaN, 3f, 0f, 0f)]
        public void NormalizeZeroesShortVectors(float x, float y, float ex, float ey)
        {
            Vector2 v = new Vector2(x, y);
            MathAssert.Exact(new Vector2(ex, ey), v.normalized);
            v.Normalize();
            MathAssert.Exact(new Vector2(ex, ey), v);
        }

        [TestCase(1f, 0f, 0f, -1f, 90f)]
        [TestCase(1f, 0f, 0f, 1f, 90f)]
        [TestCase(1f, 0f, -1f, 0f, 180f)]
        [TestCase(2f, 2f, 1f, 1f, 0f)]
        public void AngleIsUnsigned(float ax, float ay, float bx, float by, float expected)
        {
            Assert.AreEqual(expected, Vector2.Angle(new Vector2(ax, ay), new Vector2(bx, by)), 0.05f);
        }

        [Test]
        public void MoveTowardsStopsAtTarget()
        {
            MathAssert.Exact(new Vector2(3f, 4f), Vector2.MoveTowards(Vector2.zero, new Vector2(3f, 4f), 10f));
            MathAssert.Near(new Vector2(0.6f, 0.8f), Vector2.MoveTowards(Vector2.zero, new Vector2(3f, 4f), 1f));
        }

        [Test]
        public void EqualityOperatorIsToleranceTestAndEqualsIsExact()
        {
            Vector2 a = Vector2.zero;
            Vector2 b = new Vector2(1e-06f, 0f);
            Assert.IsTrue(a == b);
            Assert.IsFalse(a != b);
            Assert.IsFalse(a.Equals(b));
            Vector2 n = new Vector2(0f, float.NaN);
            Assert.IsFalse(n == n);
            Assert.IsFalse(n != n);
            Assert.IsTrue(n.Equals(n));
        }

        [Test]
        public void HashAndLengths()
        {
            Assert.AreEqual(0, Vector2.zero.GetHashCode());
            Assert.AreEqual(0x3F800000 ^ (0x40000000 << 2), new Vector2(1f, 2f).GetHashCode());
            Assert.AreEqual(25f, new Vector2(3f, 4f).squaredLength);
            Assert.AreEqual(25f, new Vector2(3f, 4f).GetSquaredLength());
            Assert.AreEqual(5f, Vector2.Distance(new Vector2(3f, 4f), Vector2.zero));
            MathAssert.Exact(new Vector2(0.6f, 0.8f) * 2f, Vector2.ClampLength(new Vector2(3f, 4f), 2f));
        }

        [Test]
        public void DampTowardsMatchesTheThreeComponentSpring()
        {
            Vector2 v2 = new Vector2(0.5f, -1f);
            Vector3 v3 = new Vector3(0.5f, -1f, 0f);
            Vector2 out2 = Vector2.DampTowards(new Vector2(1f, 2f), new Vector2(8f, -3f), ref v2, 0.4f, 20f, 0.05f);
            Vector3 out3 = Vector3.DampTowards(new Vector3(1f, 2f, 0f), new Vector3(8f, -3f, 0f), ref v3, 0.4f, 20f, 0.05f);
            MathAssert.Exact((Vector2)out3, out2);
            MathAssert.Exact((Vector2)v3, v2);
        }
    }
}
