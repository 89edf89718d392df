// Vector4's managed members: NaN under the tolerance operators, normalisation,
// stepping, interpolation, the conversions and the unguarded projection.
using System;
using NuvraEngine;
using NUnit.Framework;

// The tests compare values with themselves on purpose (NaN under ==).
#pragma warning disable 1718

namespace NuvraEngine.Tests
{
    [TestFixture]
    public class Vector4Tests
    {
        [Test]
        public void ConstructorsFillMissingComponentsWithZero()
        {
            MathAssert.Exact(new Vector4(1f, 2f, 3f, 0f), new Vector4(1f, 2f, 3f));
            MathAssert.Exact(new Vector4(1f, 2f, 0f, 0f), new Vector4(1f, 2f));
            Vector4 v = Vector4.one;
            v[3] = 9f;
            Assert.AreEqual(9f, v.w);
            MathAssert.IndexMessage(() => { float f = v[4]; });
            MathAssert.IndexMessage(() => { v[-1] = 0f; });
            MathAssert.Exact(new Vector4(1f, 1f, 1f, 9f), v);
        }

        [Test]
        public void NaNIsNeitherEqualNorUnequalButEqualsItself()
        {
            Vector4 n = new Vector4(0f, 0f, 0f, float.NaN);
            Assert.IsFalse(n == n);
            Assert.IsFalse(n != n);
            Assert.IsFalse(n == Vector4.zero);
            Assert.IsFalse(n != Vector4.zero);
            Assert.IsTrue(n.Equals(new Vector4(0f, 0f, 0f, float.NaN)));
            Assert.IsTrue(Vector4.zero == new Vector4(0f, 0f, 0f, 1e-06f));
            Assert.IsFalse(Vector4.zero.Equals(new Vector4(0f, 0f, 0f, 1e-06f)));
        }

        [TestCase(0.000005f, 0f)]
        [TestCase(0.00002f, 1f)]
        public void NormalizeZeroesShortVectors(float x, float expected)
        {
            Vector4 v = new Vector4(x, 0f, 0f, 0f);
            MathAssert.Exact(new Vector4(expected, 0f, 0f, 0f), Vector4.Normalize(v));
            MathAssert.Exact(new Vector4(expected, 0f, 0f, 0f), v.normalized);
            v.Normalize();
            MathAssert.Exact(new Vector4(expected, 0f, 0f, 0f), v);
        }

        [Test]
        public void MoveTowardsWithEqualPointsAndNegativeDelta()
        {
            Vector4 p = new Vector4(1f, 2f, 3f, 4f);
            MathAssert.Exact(p, Vector4.MoveTowards(p, p, -5f));
            MathAssert.Exact(new Vector4(-1f, 0f, 0f, 0f), Vector4.MoveTowards(Vector4.zero, new Vector4(2f, 0f, 0f, 0f), -1f));
            MathAssert.Exact(new Vector4(2f, 0f, 0f, 0f), Vector4.MoveTowards(Vector4.zero, new Vector4(2f, 0f, 0f, 0f), 2f));
        }

        [Test]
        public void LerpClampsT()
        {
            Vector4 a = new Vector4(1f, 2f, 3f, 4f), b = new Vector4(5f, 6f, 7f, 8f);
            MathAssert.Exact(b, Vector4.Lerp(a, b, 2f));
            MathAssert.Exact(a, Vector4.Lerp(a, b, -1f));
        }

        [Test]
        public void ConversionsDropAndZeroComponents()
        {
            Vector2 v2 = new Vector4(1f, 2f, 3f, 4f);
            Vector4 back = v2;
            MathAssert.Exact(new Vector4(1f, 2f, 0f, 0f), back);
            Vector3 v3 = new Vector4(1f, 2f, 3f, 4f);
            MathAssert.Exact(new Vector3(1f, 2f, 3f), v3);
            Vector4 from3 = new Vector3(1f, 2f, 3f);
            MathAssert.Exact(new Vector4(1f, 2f, 3f, 0f), from3);
        }

        [Test]
        public void ProjectOntoZeroGivesNaN()
        {
            Vector4 p = Vector4.Project(new Vector4(1f, 2f, 3f, 4f), Vector4.zero);
            Assert.IsNaN(p.x);
            Assert.IsNaN(p.w);
            MathAssert.Exact(new Vector4(0f, 2f, 0f, 0f), Vector4.Project(new Vector4(1f, 2f, 3f, 4f), new Vector4(0f, 3f, 0f, 0f)));
        }

        [Test]
        public void DotIsRoundedOnce()
        {
            Assert.AreEqual(1f, Vector4.Dot(new Vector4(1e8f, 1f, -1e8f, 0f), Vector4.one));
            Assert.AreEqual(2f, Vector4.Distance(new Vector4(1f, 1f, 1f, 1f), Vector4.zero));
        }

        [Test]
        public void HashCombinesFourComponents()
        {
            Assert.AreEqual(0x3F800000 ^ (0x3F800000 << 2) ^ (0x3F800000 >> 2) ^ (0x3F800000 >> 1), Vector4.one.GetHashCode());
            Assert.AreEqual(Vector4.zero.GetHashCode(), new Vector4(-0f, 0f, -0f, 0f).GetHashCode());
        }
    }
}
