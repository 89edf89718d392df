// Rect's edge rules: half-open containment, strict overlap, the inverse forms
// for negative sizes, edge setters that keep the opposite edge, the clamped
// normalised mappings and exact equality.
using NuvraEngine;
using NUnit.Framework;

// The tests compare values with themselves on purpose (NaN under ==).
#pragma warning disable 1718

namespace NuvraEngine.Tests
{
    [TestFixture]
    public class RectTests
    {
        private static void AreRect(float x, float y, float w, float h, Rect r)
        {
            MathAssert.Exact(x, r.x, "x");
            MathAssert.Exact(y, r.y, "y");
            MathAssert.Exact(w, r.width, "width");
            MathAssert.Exact(h, r.height, "height");
        }

        [TestCase(0f, 0f, true)]
        [TestCase(9.99f, 5f, true)]
        [TestCase(10f, 5f, false)]
        [TestCase(5f, 10f, false)]
        [TestCase(-0.001f, 5f, false)]
        public void ContainsTheMinimumEdgesButNotTheMaximumOnes(float px, float py, bool inside)
        {
            Rect r = new Rect(0f, 0f, 10f, 10f);
            Assert.AreEqual(inside, r.Contains(new Vector2(px, py)));
            Assert.AreEqual(inside, r.Contains(new Vector3(px, py, 99f)));
            Assert.AreEqual(inside, r.Contains(new Vector3(px, py, 0f), true));
        }

        [TestCase(5f, 5f, false, true)]
        [TestCase(10f, 5f, false, true)]
        [TestCase(0f, 5f, false, false)]
        public void NegativeSizesContainOnlyWithAllowInverse(float px, float py, bool plain, bool inverse)
        {
            Rect r = new Rect(10f, 0f, -10f, 10f);
            Assert.AreEqual(plain, r.Contains(new Vector3(px, py, 0f)));
            Assert.AreEqual(plain, r.Contains(new Vector3(px, py, 0f), false));
            Assert.AreEqual(inverse, r.Contains(new Vector3(px, py, 0f), true));
        }

        [Test]
        public void NaNFieldsContainAndOverlapNothing()
        {
            Rect r = new Rect(0f, 0f, float.NaN, 10f);
            Assert.IsFalse(r.Contains(new Vector2(0f, 0f)));
            Assert.IsFalse(r.Contains(new Vector3(0f, 0f, 0f), true));
            Assert.IsFalse(r.Overlaps(new Rect(0f, 0f, 1f, 1f)));
            Assert.IsFalse(r.Overlaps(new Rect(0f, 0f, 1f, 1f), true));
        }

        [Test]
        public void OverlapIsStrictAndInverseOrdersTheEdges()
        {
            Rect a = new Rect(0f, 0f, 10f, 10f);
            Assert.IsFalse(a.Overlaps(new Rect(10f, 0f, 5f, 5f)));
            Assert.IsFalse(a.Overlaps(new Rect(10f, 10f, 5f, 5f)));
            Assert.IsTrue(a.Overlaps(new Rect(9.5f, 9.5f, 5f, 5f)));

            Rect inverted = new Rect(10f, 10f, -10f, -10f);
            Rect inner = new Rect(2f, 2f, 1f, 1f);
            Assert.IsFalse(inverted.Overlaps(inner));
            Assert.IsFalse(inverted.Overlaps(inner, false));
            Assert.IsTrue(inverted.Overlaps(inner, true));
            Assert.IsTrue(inner.Overlaps(inverted, true));
            AreRect(10f, 10f, -10f, -10f, inverted);
        }

        [Test]
        public void EdgeSettersKeepTheOppositeEdge()
        {
            Rect r = new Rect(0f, 0f, 10f, 10f);
            r.xMin = 4f;
            AreRect(4f, 0f, 6f, 10f, r);
            r = new Rect(0f, 0f, 10f, 10f);
            r.xMax = 4f;
            AreRect(0f, 0f, 4f, 10f, r);
            r = new Rect(0f, 0f, 10f, 10f);
            r.yMin = -2f;
            AreRect(0f, -2f, 10f, 12f, r);
            r.min = new Vector2(1f, 1f);
            AreRect(1f, 1f, 9f, 9f, r);
            r.max = new Vector2(3f, 4f);
            AreRect(1f, 1f, 2f, 3f, r);
            Assert.AreEqual(3f, r.right);
            Assert.AreEqual(4f, r.bottom);
        }

        [Test]
        public void CentreAndPositionMoveWithoutResizing()
        {
            Rect r = new Rect(0f, 0f, 10f, 4f);
            r.center = new Vector2(0f, 0f);
            AreRect(-5f, -2f, 10f, 4f, r);
            r.position = new Vector2(1f, 1f);
            AreRect(1f, 1f, 10f, 4f, r);
            r.size = new Vector2(2f, 3f);
            AreRect(1f, 1f, 2f, 3f, r);
            AreRect(1f, 2f, 3f, 5f, Rect.FromMinMax(1f, 2f, 4f, 7f));
        }

        [Test]
        public void NormalisedMappingsClamp()
        {
            Rect r = new Rect(0f, 0f, 10f, 10f);
            MathAssert.Exact(new Vector2(10f, 0f), Rect.NormalizedToPoint(r, new Vector2(2f, -1f)));
            MathAssert.Exact(new Vector2(1f, 0.5f), Rect.PointToNormalized(r, new Vector2(20f, 5f)));
            MathAssert.Exact(new Vector2(0f, 0.5f), Rect.PointToNormalized(new Rect(3f, 0f, 0f, 10f), new Vector2(7f, 5f)));
        }

        [Test]
        public void EqualityIsExact()
        {
            Rect a = new Rect(0f, 0f, 1f, 1f);
            Assert.IsTrue(a == new Rect(0f, 0f, 1f, 1f));
            Assert.IsFalse(a == new Rect(0f, 0f, 1f, 1.0000001f));
            Assert.IsTrue(a != new Rect(0f, 0f, 1f, 1.0000001f));

            Rect nan = new Rect(float.NaN, 0f, 1f, 1f);
            Assert.IsFalse(nan == nan);
            Assert.IsTrue(nan != nan);
            Assert.IsTrue(nan.Equals(nan));
            Assert.IsFalse(a.Equals(new Vector4(0f, 0f, 1f, 1f)));
            Assert.AreEqual(new Rect(-0f, 0f, 1f, 1f).GetHashCode(), a.GetHashCode());
        }
    }
}
