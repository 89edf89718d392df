// Scalar functions of Mathf that run in managed code: rounding and its
// saturation, clamps and NaN propagation, angles, the tolerance test, the
// damped spring, array minima and maxima, and line intersection.
using System;
using NuvraEngine;
using NUnit.Framework;

namespace NuvraEngine.Tests
{
    [TestFixture]
    public class MathfTests
    {
        [TestCase(2.5f, 2f)]
        [TestCase(3.5f, 4f)]
        [TestCase(-2.5f, -2f)]
        [TestCase(-3.5f, -4f)]
        [TestCase(0.49999997f, 0f)]
        public void RoundTiesGoToEven(float value, float expected)
        {
            MathAssert.Exact(expected, Mathf.Round(value));
            Assert.AreEqual((int)expected, Mathf.RoundToInt(value));
        }

        [TestCase(3e9f, int.MaxValue, int.MaxValue, int.MaxValue)]
        [TestCase(-3e9f, int.MinValue, int.MinValue, int.MinValue)]
        [TestCase(float.NaN, 0, 0, 0)]
        [TestCase(float.PositiveInfinity, int.MaxValue, int.MaxValue, int.MaxValue)]
        [TestCase(-1.5f, -1, -2, -2)]
        [TestCase(1.5f, 2, 1, 2)]
        public void ToIntConversionsSaturate(float value, int ceil, int floor, int round)
        {
            Assert.AreEqual(ceil, Mathf.CeilToInt(value), "ceil");
            Assert.AreEqual(floor, Mathf.FloorToInt(value), "floor");
            Assert.AreEqual(round, Mathf.RoundToInt(value), "round");
        }

        [Test]
        public void ClampsPassNaNThrough()
        {
            Assert.IsNaN(Mathf.Clamp01(float.NaN));
            Assert.IsNaN(Mathf.Clamp(float.NaN, 0f, 1f));
            Assert.IsNaN(Mathf.Lerp(1f, 2f, float.NaN));
            Assert.AreEqual(2f, Mathf.Lerp(1f, 2f, 5f));
            Assert.AreEqual(1f, Mathf.Lerp(1f, 2f, -5f));
            Assert.AreEqual(3, Mathf.Clamp(7, 1, 3));
        }

        [Test]
        public void SignOfNegativeZeroIsOneAndOfNaNMinusOne()
        {
            Assert.AreEqual(1f, Mathf.Sign(-0f));
            Assert.AreEqual(-1f, Mathf.Sign(float.NaN));
            Assert.AreEqual(-1f, Mathf.Sign(-3f));
        }

        [Test]
        public void MinAndMaxOfTwoYieldSecondOperandForNaN()
        {
            Assert.AreEqual(2f, Mathf.Min(float.NaN, 2f));
            Assert.IsNaN(Mathf.Min(2f, float.NaN));
            Assert.AreEqual(2f, Mathf.Max(float.NaN, 2f));
            Assert.IsNaN(Mathf.Max(2f, float.NaN));
        }

        [Test]
        public void MinAndMaxOverArrays()
        {
            Assert.AreEqual(0f, Mathf.Min(new float[0]));
            Assert.AreEqual(0f, Mathf.Max(new float[0]));
            Assert.AreEqual(0, Mathf.Min(new int[0]));
            Assert.AreEqual(-2f, Mathf.Min(3f, -2f, 5f));
            Assert.AreEqual(5, Mathf.Max(3, -2, 5));
            // A NaN after the first element is never taken; a NaN first stays.
            Assert.AreEqual(1f, Mathf.Min(3f, float.NaN, 1f));
            Assert.IsNaN(Mathf.Max(float.NaN, 1f, 2f));
            Assert.Throws<NullReferenceException>(() => Mathf.Min((float[])null));
        }

        [Test]
        public void AbsOfSmallestIntOverflows()
        {
            Assert.Throws<OverflowException>(() => Mathf.Abs(int.MinValue));
            Assert.AreEqual(5, Mathf.Abs(-5));
        }

        [Test]
        public void LogToBaseReturnsPositiveZero()
        {
            float result = Mathf.Log(1f, 0.5f);
            Assert.AreEqual(0f, result);
            Assert.IsTrue(float.IsPositiveInfinity(1f / result), "the zero is +0");
            Assert.AreEqual(3f, Mathf.Log(8f, 2f), 1e-6f);
        }

        [TestCase(0f, 180f, 180f)]
        [TestCase(0f, 181f, -179f)]
        [TestCase(0f, -180f, 180f)]
        [TestCase(10f, 350f, -20f)]
        [TestCase(720f, 0f, 0f)]
        public void DeltaAngleLiesInHalfOpenRange(float current, float target, float expected)
        {
            Assert.AreEqual(expected, Mathf.DeltaAngle(current, target), 1e-4f);
        }

        [Test]
        public void AngleInterpolationTakesTheShortWay()
        {
            Assert.AreEqual(360f, Mathf.LerpAngle(350f, 10f, 0.5f), 1e-4f);
            Assert.AreEqual(365f, Mathf.MoveTowardsAngle(350f, 5f, 30f), 1e-4f);
            Assert.AreEqual(360f, Mathf.MoveTowardsAngle(350f, 5f, 10f), 1e-4f);
        }

        [TestCase(0f, 0f, true)]
        [TestCase(1f, 1.000001f, true)]
        [TestCase(1f, 1.000002f, false)]
        [TestCase(0f, 1e-38f, true)]
        [TestCase(0f, 1e-37f, false)]
        [TestCase(-1f, 1f, false)]
        public void ApproximatelyUsesRelativeBoundAndAbsoluteFloor(float a, float b, bool expected)
        {
            Assert.AreEqual(expected, Mathf.Approximately(a, b));
            Assert.AreEqual(expected, Mathf.Approximately(b, a));
        }

        [TestCase(5f, 5f, 7f, 0f)]
        [TestCase(5f, 5f, -7f, 0f)]
        [TestCase(10f, 0f, 2.5f, 0.75f)]
        [TestCase(0f, 10f, 2.5f, 0.25f)]
        [TestCase(0f, 10f, -1f, 0f)]
        [TestCase(0f, 10f, 11f, 1f)]
        [TestCase(10f, 0f, -1f, 1f)]
        [TestCase(10f, 0f, 11f, 0f)]
        [TestCase(float.NaN, 0f, 1f, 0f)]
        public void InverseLerpCases(float from, float to, float value, float expected)
        {
            Assert.AreEqual(expected, Mathf.InverseLerp(from, to, value));
        }

        [TestCase(5f, 2f, 3f, 5f)]
        [TestCase(-5f, 2f, 3f, -5f)]
        [TestCase(-1f, 2f, 2f, -0.5f)]
        [TestCase(1f, 2f, 2f, 0.5f)]
        public void GammaKeepsSignAndPassesLargeMagnitudes(float value, float absmax, float gamma, float expected)
        {
            Assert.AreEqual(expected, Mathf.Gamma(value, absmax, gamma), 1e-6f);
        }

        [TestCase(-1f, 3f, 2f)]
        [TestCase(7f, 3f, 1f)]
        [TestCase(3f, 3f, 0f)]
        public void RepeatWrapsIntoRange(float t, float length, float expected)
        {
            Assert.AreEqual(expected, Mathf.Repeat(t, length), 1e-6f);
        }

        [TestCase(3f, 2f, 1f)]
        [TestCase(5f, 2f, 1f)]
        [TestCase(4f, 2f, 0f)]
        [TestCase(-1f, 2f, 1f)]
        public void PingPongBouncesBetweenZeroAndLength(float t, float length, float expected)
        {
            Assert.AreEqual(expected, Mathf.PingPong(t, length), 1e-6f);
        }

        [Test]
        public void MoveTowardsStopsAtTargetAndNegativeDeltaMovesAway()
        {
            Assert.AreEqual(10f, Mathf.MoveTowards(8f, 10f, 3f));
            Assert.AreEqual(9f, Mathf.MoveTowards(8f, 10f, 1f));
            Assert.AreEqual(7f, Mathf.MoveTowards(8f, 10f, -1f));
        }

        [Test]
        public void SmoothStepIsClampedCubic()
        {
            Assert.AreEqual(5f, Mathf.SmoothStep(0f, 10f, 0.5f), 1e-6f);
            Assert.AreEqual(10f, Mathf.SmoothStep(0f, 10f, 2f));
            Assert.AreEqual(0f, Mathf.SmoothStep(0f, 10f, -1f));
            Assert.AreEqual(10f * 0.104f, Mathf.SmoothStep(0f, 10f, 0.2f), 1e-5f);
        }

        [Test]
        public void DampTowardsTreatsZeroSmoothTimeAsMinimum()
        {
            float v1 = 0.5f;
            float v2 = 0.5f;
            float a = Mathf.DampTowards(0f, 10f, ref v1, 0f, float.PositiveInfinity, 0.00001f);
            float b = Mathf.DampTowards(0f, 10f, ref v2, 0.0001f, float.PositiveInfinity, 0.00001f);
            MathAssert.Exact(b, a);
            MathAssert.Exact(v2, v1);
        }

        [Test]
        public void DampTowardsNeverPassesTheTarget()
        {
            float velocity = 1000f;
            float output = Mathf.DampTowards(9.9f, 10f, ref velocity, 0.3f, float.PositiveInfinity, 0.1f);
            MathAssert.Exact(10f, output);
            Assert.AreEqual(0f, velocity);

            // A moving step approaches without reaching, and the speed limit holds.
            velocity = 0f;
            output = Mathf.DampTowards(0f, 10f, ref velocity, 1f, 2f, 0.1f);
            Assert.That(output, Is.GreaterThan(0f).And.LessThan(0.2f * 1.0001f));
            Assert.That(velocity, Is.GreaterThan(0f));
        }

        [Test]
        public void DampTowardsAngleFollowsTheShortWay()
        {
            float velocity = 0f;
            float output = Mathf.DampTowardsAngle(350f, 10f, ref velocity, 0.5f, float.PositiveInfinity, 0.1f);
            Assert.That(output, Is.GreaterThan(350f));
            Assert.That(velocity, Is.GreaterThan(0f));
        }

        [TestCase(0f, 0f, 2f, 2f, 0f, 2f, 2f, 0f, true, 1f, 1f, true)]
        [TestCase(0f, 0f, 1f, 1f, 3f, 0f, 3f, 1f, true, 3f, 3f, false)]
        [TestCase(0f, 0f, 1f, 0f, 0f, 1f, 1f, 1f, false, 0f, 0f, false)]
        [TestCase(0f, 0f, 1f, 0f, 2f, 0f, 3f, 0f, false, 0f, 0f, false)]
        [TestCase(0f, 0f, 1f, 0f, 1f, 0f, 1f, 1f, true, 1f, 0f, true)]
        [TestCase(0f, 0f, 2f, 0f, 1f, -1f, 1f, 0f, true, 1f, 0f, true)]
        public void LineAndSegmentIntersection(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
            bool lines, float rx, float ry, bool segments)
        {
            Vector2 p1 = new Vector2(x1, y1), p2 = new Vector2(x2, y2), p3 = new Vector2(x3, y3), p4 = new Vector2(x4, y4);
            Vector2 untouched = new Vector2(-7f, -7f);

            Vector2 result = untouched;
            Assert.AreEqual(lines, Mathf.LineIntersection(p1, p2, p3, p4, ref result), "lines");
            MathAssert.Exact(lines ? new Vector2(rx, ry) : untouched, result);

            result = untouched;
            Assert.AreEqual(segments, Mathf.LineSegmentIntersection(p1, p2, p3, p4, ref result), "segments");
            MathAssert.Exact(segments ? new Vector2(rx, ry) : untouched, result);
        }

        [Test]
        public void TrigonometryGoesThroughDoublePrecision()
        {
            MathAssert.Exact((float)Math.Sin(1.0f), Mathf.Sin(1f));
            MathAssert.Exact((float)Math.Atan2(1.0f, -1.0f), Mathf.Atan2(1f, -1f));
            MathAssert.Exact((float)Math.Pow(2.0f, 0.5f), Mathf.Pow(2f, 0.5f));
            Assert.AreEqual(3f, Mathf.Ceil(2.1f));
            Assert.AreEqual(-3f, Mathf.Floor(-2.1f));
        }
    }
}
