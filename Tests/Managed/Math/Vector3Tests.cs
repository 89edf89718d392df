// Vector3's managed members: construction and indexing, normalisation
// thresholds, tolerance equality against exact Equals and hashing, projection,
// stepping and damping, interpolation clamps, angles and reflection, and the
// double-precision evaluation of its sums.
using System;
using NuvraEngine;
using NUnit.Framework;

// The tests compare values with themselves on purpose (NaN under ==).
#pragma warning disable 1718

namespace NuvraEngine.Tests
{
    [TestFixture]
    public class Vector3Tests
    {
        [Test]
        public void TwoComponentConstructorZeroesZ()
        {
            MathAssert.Exact(new Vector3(1f, 2f, 0f), new Vector3(1f, 2f));
        }

        [Test]
        public void IndexerReadsWritesAndRejectsOutOfRange()
        {
            Vector3 v = new Vector3(1f, 2f, 3f);
            v[2] = 7f;
            Assert.AreEqual(new float[] { 1f, 2f, 7f }, new float[] { v[0], v[1], v[2] });
            string message = MathAssert.IndexMessage(() => { float f = v[3]; });
            Assert.AreEqual(message, MathAssert.IndexMessage(() => { float f = v[-1]; }));
            Assert.AreEqual(message, MathAssert.IndexMessage(() => { v[3] = 1f; }));
            MathAssert.Exact(new Vector3(1f, 2f, 7f), v);
            // Color's indexer reports with the same text.
            Color c = Color.white;
            Assert.AreEqual(message, MathAssert.IndexMessage(() => { float f = c[4]; }));
        }

        [Test]
        public void NamedDirections()
        {
            MathAssert.Exact(new Vector3(0f, 0f, 1f), Vector3.forward);
            MathAssert.Exact(Vector3.forward, Vector3.forwardAlias);
            MathAssert.Exact(new Vector3(0f, 0f, -1f), Vector3.back);
            MathAssert.Exact(new Vector3(0f, -1f, 0f), Vector3.down);
            MathAssert.Exact(new Vector3(-1f, 0f, 0f), Vector3.left);
            MathAssert.Exact(new Vector3(1f, 1f, 1f), Vector3.one);
        }

        [TestCase(1e-06f, 0f, 0f, 0f, 0f, 0f)]
        [TestCase(1e-05f, 0f, 0f, 0f, 0f, 0f)]
        [TestCase(2e-05f, 0f, 0f, 1f, 0f, 0f)]
        [TestCase(0f, 3f, 4f, 0f, 0.6f, 0.8f)]
        [TestCase(float.NaN, 1f, 0f, 0f, 0f, 0f)]
        public void NormalizeZeroesShortAndNaNVectors(float x, float y, float z, float ex, float ey, float ez)
        {
            Vector3 v = new Vector3(x, y, z);
            Vector3 expected = new Vector3(ex, ey, ez);
            MathAssert.Exact(expected, Vector3.Normalize(v));
            MathAssert.Exact(expected, v.normalized);
            MathAssert.Exact(new Vector3(x, y, z), v);
            v.Normalize();
            MathAssert.Exact(expected, v);
        }

        [Test]
        public void EqualityOperatorIsToleranceTestAndEqualsIsExact()
        {
            Vector3 a = new Vector3(1f, 2f, 3f);
            Vector3 b = new Vector3(1f, 2f, 3f + 1e-06f);
            Assert.IsTrue(a == b);
            Assert.IsFalse(a != b);
            Assert.IsFalse(a.Equals(b));
            Assert.IsTrue(a.Equals(new Vector3(1f, 2f, 3f)));
            Assert.IsFalse(a == new Vector3(1f, 2f, 3.001f));
            Assert.IsTrue(a != new Vector3(1f, 2f, 3.001f));
            Assert.IsFalse(a.Equals(null));
            Assert.IsFalse(a.Equals(new Vector4(1f, 2f, 3f, 0f)));
        }

        [Test]
        public void NaNComponentIsNeitherEqualNorUnequalButEqualsItself()
        {
            Vector3 n = new Vector3(float.NaN, 0f, 0f);
            Assert.IsFalse(n == n);
            Assert.IsFalse(n != n);
            Assert.IsTrue(n.Equals(n));
            Assert.IsTrue(new Vector3(0f, 0f, 0f).Equals(new Vector3(-0f, 0f, 0f)));
        }

        [TestCase(0f, 0f, 0f, 0)]
        [TestCase(1f, 0f, 0f, 0x3F800000)]
        [TestCase(0f, 1f, 0f, unchecked((int)0xFE000000))]
        [TestCase(0f, 0f, 1f, 0x0FE00000)]
        [TestCase(0f, 0f, -1f, unchecked((int)0xEFE00000))]
        public void HashCombinesComponentBits(float x, float y, float z, int expected)
        {
            Assert.AreEqual(expected, new Vector3(x, y, z).GetHashCode());
        }

        [Test]
        public void ValuesThatAreEqualHashAlike()
        {
            Assert.AreEqual(new Vector3(0f, 0f, 0f).GetHashCode(), new Vector3(-0f, -0f, -0f).GetHashCode());
            Vector3 nanA = new Vector3(float.NaN, 1f, 2f);
            Vector3 nanB = new Vector3(MathAssert.FromBits(unchecked((int)0xFFC00001)), 1f, 2f);
            Assert.IsTrue(nanA.Equals(nanB));
            Assert.AreEqual(nanA.GetHashCode(), nanB.GetHashCode());
        }

        [Test]
        public void ProjectOntoZeroIsZero()
        {
            MathAssert.Exact(Vector3.zero, Vector3.Project(new Vector3(1f, 2f, 3f), Vector3.zero));
            MathAssert.Exact(new Vector3(0f, 2f, 0f), Vector3.Project(new Vector3(1f, 2f, 3f), new Vector3(0f, 5f, 0f)));
            MathAssert.Exact(new Vector3(1f, 0f, 3f), Vector3.ProjectOnPlane(new Vector3(1f, 2f, 3f), Vector3.up));
            MathAssert.Exact(new Vector3(1f, 0f, 3f), Vector3.Reject(Vector3.up, new Vector3(1f, 2f, 3f)));
        }

        [Test]
        public void MoveTowardsReachesTargetExactly()
        {
            Vector3 a = Vector3.zero;
            Vector3 b = new Vector3(3f, 4f, 0f);
            MathAssert.Exact(b, Vector3.MoveTowards(a, b, 5f));
            MathAssert.Exact(b, Vector3.MoveTowards(a, b, 6f));
            MathAssert.Near(new Vector3(0.6f, 0.8f, 0f), Vector3.MoveTowards(a, b, 1f));
            MathAssert.Near(new Vector3(-0.6f, -0.8f, 0f), Vector3.MoveTowards(a, b, -1f));
            MathAssert.Exact(b, Vector3.MoveTowards(b, b, -1f));
        }

        [Test]
        public void DampTowardsTreatsZeroSmoothTimeAsMinimum()
        {
            Vector3 v1 = new Vector3(1f, 0f, 0f);
            Vector3 v2 = v1;
            Vector3 target = new Vector3(10f, 5f, 0f);
            Vector3 a = Vector3.DampTowards(Vector3.zero, target, ref v1, 0f, float.PositiveInfinity, 0.00001f);
            Vector3 b = Vector3.DampTowards(Vector3.zero, target, ref v2, 0.0001f, float.PositiveInfinity, 0.00001f);
            MathAssert.Exact(b, a);
            MathAssert.Exact(v2, v1);
        }

        [Test]
        public void DampTowardsWithZeroSpeedStaysPut()
        {
            Vector3 current = new Vector3(1f, 2f, 3f);
            Vector3 velocity = Vector3.zero;
            Vector3 output = Vector3.DampTowards(current, new Vector3(5f, 5f, 5f), ref velocity, 0.5f, 0f, 0.1f);
            MathAssert.Exact(current, output);
            MathAssert.Exact(Vector3.zero, velocity);
        }

        [Test]
        public void DampTowardsStopsAtTheGoalWhenItWouldPassIt()
        {
            Vector3 goal = new Vector3(10f, 0f, 0f);
            Vector3 velocity = new Vector3(1000f, 0f, 0f);
            Vector3 output = Vector3.DampTowards(new Vector3(9.9f, 0f, 0f), goal, ref velocity, 0.3f, float.PositiveInfinity, 0.1f);
            MathAssert.Exact(goal, output);
            MathAssert.Exact(Vector3.zero, velocity);
        }

        [Test]
        public void LerpClampsT()
        {
            Vector3 a = new Vector3(1f, 2f, 3f);
            Vector3 b = new Vector3(5f, 6f, 7f);
            MathAssert.Exact(b, Vector3.Lerp(a, b, 2f));
            MathAssert.Exact(a, Vector3.Lerp(a, b, -1f));
            MathAssert.Exact(new Vector3(3f, 4f, 5f), Vector3.Lerp(a, b, 0.5f));
        }

        [TestCase(1f, 0f, 0f, 1f, 0f, 0f, 0f)]
        [TestCase(1f, 0f, 0f, -1f, 0f, 0f, 180f)]
        [TestCase(1f, 0f, 0f, 0f, 5f, 0f, 90f)]
        [TestCase(1f, 1f, 0f, 0f, 1f, 0f, 45f)]
        public void AngleInDegrees(float ax, float ay, float az, float bx, float by, float bz, float expected)
        {
            Vector3 a = new Vector3(ax, ay, az), b = new Vector3(bx, by, bz);
            Assert.AreEqual(expected, Vector3.Angle(a, b), 1e-4f);
            Assert.AreEqual(expected / 57.29578f, Vector3.AngleRadians(a, b), 1e-6f);
        }

        [TestCase(1f, 1f, 1f)]
        [TestCase(1f, 2f, 3f)]
        [TestCase(0.1f, 0.7f, 0.3f)]
        [TestCase(-3f, 0.25f, 9f)]
        public void AngleOfVectorWithItselfIsDefined(float x, float y, float z)
        {
            Vector3 v = new Vector3(x, y, z);
            Assert.AreEqual(0f, Vector3.Angle(v, v), 0.05f);
            Assert.IsFalse(float.IsNaN(Vector3.Angle(v, v)));
        }

        [Test]
        public void ReflectCrossAndScale()
        {
            MathAssert.Exact(new Vector3(1f, 1f, 0f), Vector3.Reflect(new Vector3(1f, -1f, 0f), Vector3.up));
            // The normal is not normalised.
            MathAssert.Exact(new Vector3(1f, 7f, 0f), Vector3.Reflect(new Vector3(1f, -1f, 0f), new Vector3(0f, 2f, 0f)));
            MathAssert.Exact(Vector3.forward, Vector3.Cross(Vector3.right, Vector3.up));
            MathAssert.Exact(new Vector3(4f, 10f, 18f), Vector3.Scale(new Vector3(1f, 2f, 3f), new Vector3(4f, 5f, 6f)));
            Vector3 s = new Vector3(1f, 2f, 3f);
            s.Scale(new Vector3(2f, 2f, 2f));
            MathAssert.Exact(new Vector3(2f, 4f, 6f), s);
        }

        [Test]
        public void ClampLengthKeepsShortVectorsAndNaNLimits()
        {
            Vector3 v = new Vector3(3f, 4f, 0f);
            MathAssert.Exact(v, Vector3.ClampLength(v, 5f));
            MathAssert.Near(new Vector3(0.6f, 0.8f, 0f), Vector3.ClampLength(v, 1f));
            MathAssert.Exact(v, Vector3.ClampLength(v, float.NaN));
        }

        [Test]
        public void MinMaxDistanceAndLengths()
        {
            Vector3 a = new Vector3(1f, 5f, -3f), b = new Vector3(2f, 4f, -4f);
            MathAssert.Exact(new Vector3(1f, 4f, -4f), Vector3.Min(a, b));
            MathAssert.Exact(new Vector3(2f, 5f, -3f), Vector3.Max(a, b));
            Assert.AreEqual(5f, Vector3.Distance(Vector3.zero, new Vector3(3f, 0f, 4f)));
            Assert.AreEqual(5f, new Vector3(3f, 0f, 4f).length);
            Assert.AreEqual(25f, Vector3.SquaredLength(new Vector3(3f, 0f, 4f)));
        }

        // Sums are formed in double precision and rounded once: with float
        // intermediates 1e8 + 1 would round back to 1e8 and the result be 0.
        [Test]
        public void SumsAreEvaluatedInDoublePrecision()
        {
            Vector3 a = new Vector3(1e8f, 1f, -1e8f);
            Assert.AreEqual(1f, Vector3.Dot(a, Vector3.one));
        }

        [Test]
        public void TextForms()
        {
            Vector3 v = new Vector3(1f, 2.25f, -3f);
            Assert.AreEqual(String.Format("({0:F1}, {1:F1}, {2:F1})", 1f, 2.25f, -3f), v.ToString());
            Assert.AreEqual(String.Format("({0}, {1}, {2})", 1f.ToString("F3"), 2.25f.ToString("F3"), (-3f).ToString("F3")), v.ToString("F3"));
        }
    }
}
