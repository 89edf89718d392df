// Quaternion's managed members: the Hamilton product and its order, turning
// points with unit and non-unit quaternions, the dot-product equality, the
// angle between rotations, hashing and indexing. The natively built rotations
// are tested inside the engine.
using System;
using NuvraEngine;
using NUnit.Framework;

// The tests compare values with themselves on purpose (NaN under ==).
#pragma warning disable 1718

namespace NuvraEngine.Tests
{
    [TestFixture]
    public class QuaternionTests
    {
        private static readonly float kHalfSqrt2 = (float)Math.Sqrt(0.5);
        // Quarter turns about y and x, written out.
        private static readonly Quaternion kY90 = new Quaternion(0f, kHalfSqrt2, 0f, kHalfSqrt2);
        private static readonly Quaternion kX90 = new Quaternion(kHalfSqrt2, 0f, 0f, kHalfSqrt2);

        [Test]
        public void IdentityLeavesPointsAlone()
        {
            Vector3 p = new Vector3(1.5f, -2f, 3.25f);
            MathAssert.Exact(p, Quaternion.identity * p);
            Quaternion q = new Quaternion(0.1f, 0.2f, 0.3f, 0.9f);
            Quaternion product = Quaternion.identity * q;
            Assert.IsTrue(product.Equals(q));
        }

        [Test]
        public void QuarterTurnAboutYTurnsForwardToRight()
        {
            MathAssert.Near(new Vector3(1f, 0f, 0f), kY90 * new Vector3(0f, 0f, 1f));
            MathAssert.Near(new Vector3(0f, -1f, 0f), kX90 * new Vector3(0f, 0f, 1f));
        }

        [Test]
        public void ProductAppliesRightOperandFirst()
        {
            Vector3 p = new Vector3(0f, 0f, 1f);
            // y first: forward -> right; then x leaves right alone.
            MathAssert.Near(new Vector3(1f, 0f, 0f), (kX90 * kY90) * p);
            MathAssert.Near(kX90 * (kY90 * p), (kX90 * kY90) * p);
            // x first: forward -> down; then y leaves down alone.
            MathAssert.Near(new Vector3(0f, -1f, 0f), (kY90 * kX90) * p);
        }

        [Test]
        public void NonUnitQuaternionScalesPoints()
        {
            Quaternion doubled = new Quaternion(0f, 0f, 0f, 2f);
            MathAssert.Exact(new Vector3(1f, 2f, 3f), doubled * new Vector3(1f, 2f, 3f));
            Quaternion stretched = new Quaternion(1f, 0f, 0f, 1f);
            MathAssert.Exact(new Vector3(1f, -3f, 1f), stretched * new Vector3(1f, 1f, 1f));
        }

        [Test]
        public void EqualityIsDotProductBound()
        {
            Quaternion negated = new Quaternion(0f, 0f, 0f, -1f);
            Assert.IsFalse(Quaternion.identity == negated);
            Assert.IsTrue(Quaternion.identity != negated);
            Assert.AreEqual(0f, Quaternion.Angle(Quaternion.identity, negated));

            Quaternion half = new Quaternion(0f, 0f, 0f, 0.5f);
            Assert.IsFalse(half == half);
            Assert.IsTrue(half.Equals(half));

            Quaternion nan = new Quaternion(float.NaN, 0f, 0f, 1f);
            Assert.IsFalse(nan == nan);
            Assert.IsFalse(nan != nan);
        }

        [Test]
        public void AngleBetweenRotationsInDegrees()
        {
            Assert.AreEqual(90f, Quaternion.Angle(Quaternion.identity, kY90), 1e-3f);
            Assert.AreEqual(0f, Quaternion.Angle(kY90, kY90), 0.05f);
            // A dot product pushed past 1 by rounding is held at 1.
            Quaternion big = new Quaternion(0f, 0f, 0f, 1.0000001f);
            Assert.AreEqual(0f, Quaternion.Angle(big, Quaternion.identity));
        }

        [Test]
        public void IndexerAndSet()
        {
            Quaternion q = Quaternion.identity;
            q[0] = 1f;
            q.Set(q[0], 2f, 3f, q[3]);
            Assert.IsTrue(q.Equals(new Quaternion(1f, 2f, 3f, 1f)));
            MathAssert.IndexMessage(() => { float f = q[4]; });
            MathAssert.IndexMessage(() => { q[-1] = 0f; });
        }

        [Test]
        public void HashCombinesFourComponents()
        {
            Assert.AreEqual(0x3F800000 >> 1, Quaternion.identity.GetHashCode());
            Assert.AreEqual(new Quaternion(0f, 0f, 0f, 1f).GetHashCode(), new Quaternion(-0f, 0f, -0f, 1f).GetHashCode());
        }
    }
}
