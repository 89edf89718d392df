// The managed members of Bounds, Ray, Ray2D and Plane: box corners,
// encapsulation, expansion and intersection, normalised ray directions, and
// the plane's construction, sides and ray casts. The native box queries are
// tested with the bindings.
using NuvraEngine;
using NUnit.Framework;

namespace NuvraEngine.Tests
{
    [TestFixture]
    public class GeometryTests
    {
        [Test]
        public void BoundsCornersAndSize()
        {
            Bounds b = new Bounds(new Vector3(1f, 2f, 3f), new Vector3(2f, 4f, 6f));
            MathAssert.Exact(new Vector3(1f, 2f, 3f), b.extents);
            MathAssert.Exact(new Vector3(0f, 0f, 0f), b.min);
            MathAssert.Exact(new Vector3(2f, 4f, 6f), b.max);
            b.max = new Vector3(4f, 4f, 6f);
            MathAssert.Exact(new Vector3(2f, 2f, 3f), b.center);
            MathAssert.Exact(new Vector3(4f, 4f, 6f), b.size);
            b.min = new Vector3(2f, 0f, 0f);
            MathAssert.Exact(new Vector3(3f, 2f, 3f), b.center);
        }

        [Test]
        public void EncapsulateGrowsOnlyToTakeInThePoint()
        {
            Bounds b = new Bounds(Vector3.zero, new Vector3(2f, 2f, 2f));
            b.Encapsulate(new Vector3(0.5f, -0.5f, 1f));
            Assert.IsTrue(b == new Bounds(Vector3.zero, new Vector3(2f, 2f, 2f)));
            b.Encapsulate(new Vector3(5f, 0f, 0f));
            MathAssert.Exact(new Vector3(2f, 0f, 0f), b.center);
            MathAssert.Exact(new Vector3(3f, 1f, 1f), b.extents);
            b.Encapsulate(new Bounds(new Vector3(0f, 0f, 4f), new Vector3(2f, 2f, 2f)));
            MathAssert.Exact(new Vector3(-1f, -1f, -1f), b.min);
            MathAssert.Exact(new Vector3(5f, 1f, 5f), b.max);
        }

        [Test]
        public void ExpandAddsHalfTheAmountToTheExtents()
        {
            Bounds b = new Bounds(Vector3.zero, new Vector3(2f, 2f, 2f));
            b.Expand(2f);
            MathAssert.Exact(new Vector3(2f, 2f, 2f), b.extents);
            b.Expand(new Vector3(2f, 0f, -2f));
            MathAssert.Exact(new Vector3(3f, 2f, 1f), b.extents);
        }

        [TestCase(2f, 0f, 0f, true)]
        [TestCase(2.01f, 0f, 0f, false)]
        [TestCase(2f, 2f, 2f, true)]
        [TestCase(0f, -2.5f, 0f, false)]
        public void BoxesThatTouchIntersect(float cx, float cy, float cz, bool expected)
        {
            Bounds a = new Bounds(Vector3.zero, new Vector3(2f, 2f, 2f));
            Bounds b = new Bounds(new Vector3(cx, cy, cz), new Vector3(2f, 2f, 2f));
            Assert.AreEqual(expected, a.Intersects(b));
            Assert.AreEqual(expected, b.Intersects(a));
        }

        [Test]
        public void BoundsEqualityUsesTheVectorRules()
        {
            Bounds a = new Bounds(Vector3.zero, new Vector3(2f, 2f, 2f));
            Bounds near = new Bounds(new Vector3(1e-6f, 0f, 0f), new Vector3(2f, 2f, 2f));
            Assert.IsTrue(a == near);
            Assert.IsFalse(a.Equals(near));
            Assert.IsTrue(a.Equals(new Bounds(Vector3.zero, new Vector3(2f, 2f, 2f))));
            Assert.IsFalse(a.Equals(Vector3.zero));
        }

        [Test]
        public void RayDirectionsAreNormalisedByEveryWriter()
        {
            Ray r = new Ray(Vector3.zero, new Vector3(0f, 0f, 5f));
            MathAssert.Exact(new Vector3(0f, 0f, 1f), r.direction);
            MathAssert.Exact(new Vector3(0f, 0f, 3f), r.GetPoint(3f));
            r.direction = new Vector3(0f, 0f, 1e-6f);
            MathAssert.Exact(Vector3.zero, r.direction);
            MathAssert.Exact(Vector3.zero, r.GetPoint(3f));

            Ray2D r2 = new Ray2D(new Vector2(1f, 1f), new Vector2(3f, 0f));
            MathAssert.Exact(new Vector2(1f, 0f), r2.direction);
            MathAssert.Exact(new Vector2(3f, 1f), r2.GetPoint(2f));
            r2.direction = new Vector2(0f, -4f);
            MathAssert.Exact(new Vector2(0f, -1f), r2.direction);
        }

        [Test]
        public void PlaneDistanceUsesTheNormalAsPassed()
        {
            Plane p = new Plane(new Vector3(0f, 2f, 0f), new Vector3(0f, 1f, 0f));
            MathAssert.Exact(new Vector3(0f, 1f, 0f), p.normal);
            MathAssert.Exact(-2f, p.distance);
            MathAssert.Exact(-1f, p.GetDistanceToPoint(new Vector3(0f, 1f, 0f)));

            Plane fromPoints = new Plane(Vector3.zero, new Vector3(0f, 0f, 2f), new Vector3(2f, 0f, 0f));
            MathAssert.Exact(new Vector3(0f, 1f, 0f), fromPoints.normal);
            fromPoints.SetFromPoints(new Vector3(0f, 3f, 0f), new Vector3(0f, 3f, 1f), new Vector3(1f, 3f, 0f));
            MathAssert.Exact(-3f, fromPoints.distance);
            fromPoints.SetFromPoints(Vector3.zero, new Vector3(1f, 0f, 0f), new Vector3(2f, 0f, 0f));
            MathAssert.Exact(Vector3.zero, fromPoints.normal);
            Assert.AreEqual(0f, fromPoints.distance);

            p.normal = new Vector3(0f, 3f, 0f);
            MathAssert.Exact(new Vector3(0f, 3f, 0f), p.normal);
        }

        [Test]
        public void PointsOnThePlaneCountAsTheNegativeSide()
        {
            Plane p = new Plane(new Vector3(0f, 1f, 0f), 0f);
            Assert.IsTrue(p.GetSide(new Vector3(0f, 1f, 0f)));
            Assert.IsFalse(p.GetSide(Vector3.zero));
            Assert.IsTrue(p.SameSide(Vector3.zero, new Vector3(0f, -1f, 0f)));
            Assert.IsFalse(p.SameSide(Vector3.zero, new Vector3(0f, 1f, 0f)));
            Assert.IsTrue(p.SameSide(new Vector3(0f, 2f, 0f), new Vector3(0f, 1f, 0f)));
        }

        [TestCase(0f, -1f, 0f, true, 4f)]
        [TestCase(1f, 0f, 0f, false, 0f)]
        [TestCase(0f, 1f, 0f, false, -4f)]
        public void RaycastWritesEnterInEveryCase(float dx, float dy, float dz, bool hit, float enter)
        {
            Plane p = new Plane(new Vector3(0f, 1f, 0f), new Vector3(0f, 1f, 0f));
            float distance = 99f;
            Assert.AreEqual(hit, p.Raycast(new Ray(new Vector3(0f, 5f, 0f), new Vector3(dx, dy, dz)), out distance));
            MathAssert.Exact(enter, distance);
        }
    }
}
