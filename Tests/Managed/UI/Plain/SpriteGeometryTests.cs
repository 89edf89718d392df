// The sprite graphic's geometry over plain values: border fitting, the
// stretched quad with kept aspect and trimmed margins, nine-slice cells,
// repeated tiles with their cap, and the straight and radial fills.
using System.Collections.Generic;
using NuvraEngine;
using NuvraEngine.UI;
using NUnit.Framework;

namespace NuvraEngine.UI.Tests
{
    [TestFixture]
    public class SpriteGeometryTests
    {
        private static readonly Vector4 FullUV = new Vector4(0f, 0f, 1f, 1f);

        private static SpriteMetrics Sprite(float w, float h, Vector4 border, Vector4 padding, Vector4 inner)
        {
            return new SpriteMetrics { OuterUV = FullUV, InnerUV = inner, Padding = padding, Border = border,
                Size = new Vector2(w, h) };
        }

        private static SpriteMetrics Plain(float w, float h)
        {
            return Sprite(w, h, Vector4.zero, Vector4.zero, FullUV);
        }

        // The quad's lower-left and upper-right corners (first and third).
        private static void AssertQuad(List<UIVertex> v, int quad, float x0, float y0, float x1, float y1, string what)
        {
            Vector3 a = v[quad * 4].position, b = v[quad * 4 + 2].position;
            Assert.AreEqual(new[] { x0, y0, x1, y1 }, new[] { a.x, a.y, b.x, b.y }, what);
        }

        [TestCase(20f, 20f, 30f, 15f, 15f, TestName = "borders 20 + 20 in 30 become 15 and 15")]
        [TestCase(10f, 20f, 30f, 10f, 20f, TestName = "borders that sum to the width are kept")]
        [TestCase(0f, 0f, 0f, 0f, 0f, TestName = "no border in no width stays zero")]
        public void BordersThatDoNotFitShrinkInProportion(float left, float right, float width, float fitLeft, float fitRight)
        {
            Vector4 fitted = SpriteGeometry.FitBordersToRect(new Vector4(left, 4f, right, 6f), new Rect(0f, 0f, width, 100f));
            Assert.AreEqual(new[] { fitLeft, 4f, fitRight, 6f }, new[] { fitted.x, fitted.y, fitted.z, fitted.w });
        }

        [Test]
        public void AStretchedSpriteKeepsItsRatioAroundThePivotAndLeavesTrimmedMarginsEmpty()
        {
            var v = new List<UIVertex>();
            SpriteGeometry.BuildStretched(v, UIVertex.defaultVertex, Plain(200f, 100f), new Rect(0f, 0f, 100f, 100f),
                new Vector2(0.5f, 0.5f), true);
            AssertQuad(v, 0, 0f, 25f, 100f, 75f, "kept aspect");
            v.Clear();
            SpriteGeometry.BuildStretched(v, UIVertex.defaultVertex, Plain(200f, 100f), new Rect(0f, 0f, 100f, 100f),
                new Vector2(0.5f, 0.5f), false);
            AssertQuad(v, 0, 0f, 0f, 100f, 100f, "the whole rect");
            v.Clear();
            SpriteMetrics packed = Sprite(100f, 100f, Vector4.zero, new Vector4(10f, 0f, 0f, 0f), FullUV);
            SpriteGeometry.BuildStretched(v, UIVertex.defaultVertex, packed, new Rect(-100f, 0f, 200f, 100f),
                new Vector2(0.5f, 0.5f), false);
            Assert.AreEqual(-80f, v[0].position.x, "the margin's share of the rect");
            Assert.AreEqual(4, v.Count);
        }

        [Test]
        public void NineSliceCellsFromLeftColumnUpAndTheCentreLeftOutOnRequest()
        {
            SpriteMetrics framed = Sprite(32f, 32f, new Vector4(8f, 8f, 8f, 8f), Vector4.zero,
                new Vector4(0.25f, 0.25f, 0.75f, 0.75f));
            var v = new List<UIVertex>();
            SpriteGeometry.BuildNineSliced(v, UIVertex.defaultVertex, framed, new Rect(0f, 0f, 100f, 60f), Vector2.zero, 1f, true);
            Assert.AreEqual(36, v.Count);
            AssertQuad(v, 0, 0f, 0f, 8f, 8f, "lower-left corner");
            AssertQuad(v, 1, 0f, 8f, 8f, 52f, "left side");
            AssertQuad(v, 4, 8f, 8f, 92f, 52f, "centre");
            Assert.AreEqual(new Vector2(0.25f, 0.25f), v[16].uv0, "the centre starts at the inner coordinates");
            v.Clear();
            SpriteGeometry.BuildNineSliced(v, UIVertex.defaultVertex, framed, new Rect(0f, 0f, 100f, 60f), Vector2.zero, 1f, false);
            Assert.AreEqual(32, v.Count);
            v.Clear();
            SpriteGeometry.BuildNineSliced(v, UIVertex.defaultVertex, Sprite(40f, 10f, Vector4.zero, Vector4.zero, FullUV),
                new Rect(0f, 0f, 100f, 100f), new Vector2(0.5f, 0.5f), 1f, false);
            Assert.AreEqual(4, v.Count, "a sprite without border is stretched");
            AssertQuad(v, 0, 0f, 0f, 100f, 100f, "and keeps no aspect");
            v.Clear();
            SpriteMetrics wide = Sprite(64f, 32f, new Vector4(20f, 0f, 20f, 0f), Vector4.zero, FullUV);
            SpriteGeometry.BuildNineSliced(v, UIVertex.defaultVertex, wide, new Rect(0f, 0f, 30f, 32f), Vector2.zero, 1f, true);
            AssertQuad(v, 3, 15f, 0f, 15f, 0f, "borders fitted into 30 leave a middle column of zero width");
        }

        [Test]
        public void RepeatedTilesCutTheLastOneAndCapTheirCount()
        {
            var v = new List<UIVertex>();
            SpriteGeometry.BuildRepeated(v, UIVertex.defaultVertex, Plain(10f, 10f), new Rect(0f, 0f, 25f, 10f), 1f, true);
            Assert.AreEqual(12, v.Count, "three tiles, no border");
            AssertQuad(v, 0, 0f, 0f, 10f, 10f, "first");
            AssertQuad(v, 2, 20f, 0f, 25f, 10f, "the third is half wide");
            Assert.AreEqual(0.5f, v[10].uv0.x, "and shows the start of the sprite");

            v.Clear();
            SpriteGeometry.BuildRepeated(v, UIVertex.defaultVertex, Plain(10f, 10f), new Rect(0f, 0f, 2000f, 10f), 1f, true);
            Assert.AreEqual(20f, v[2].position.x - v[0].position.x, 1e-3f, "the tile is span / 100 wide");
            Assert.AreEqual(0.1f, v[1].position.y - v[0].position.y, 1e-4f, "and high");
            Assert.LessOrEqual(v.Count, 101 * 101 * 4);

            v.Clear();
            SpriteMetrics allBorder = Sprite(20f, 20f, new Vector4(10f, 0f, 10f, 0f), Vector4.zero, FullUV);
            SpriteGeometry.BuildRepeated(v, UIVertex.defaultVertex, allBorder, new Rect(0f, 0f, 400f, 20f), 1f, false);
            Assert.Greater(v.Count, 0, "a zero-wide tile is replaced and the borders drawn");

            v.Clear();
            SpriteGeometry.BuildRepeated(v, UIVertex.defaultVertex, Plain(10f, 10f), new Rect(0f, 0f, 100f, 100f), 0f, true);
            // Far from the origin a tile of 1.28 no longer moves a float coordinate.
            SpriteMetrics farOut = Sprite(3e8f, 10f, new Vector4(3e8f, 0f, 0f, 0f), Vector4.zero, FullUV);
            SpriteGeometry.BuildRepeated(v, UIVertex.defaultVertex, farOut, new Rect(0f, 0f, 3e8f + 128f, 10f), 1f, true);
            Assert.LessOrEqual(v.Count, 2 * 101 * 101 * 4, "tiles that do not advance end the loops");

            v.Clear();
            SpriteGeometry.BuildRepeated(v, UIVertex.defaultVertex, Plain(10f, 10f), new Rect(0f, 0f, 25f, 10f), 1f, false);
            Assert.AreEqual(0, v.Count, "no interior and no border draw nothing");
        }

        private static List<UIVertex> Fill(FillShape shape, float f, bool clockwise, int start, Vector4 bounds)
        {
            var v = new List<UIVertex>();
            SpriteGeometry.BuildFilled(v, UIVertex.defaultVertex, Plain(100f, 100f), bounds, shape, f, clockwise, start);
            return v;
        }

        [Test]
        public void StraightFillsCutPositionsAndTextureTogether()
        {
            List<UIVertex> v = Fill(FillShape.Horizontal, 0.25f, true, 0, new Vector4(0f, 0f, 100f, 50f));
            AssertQuad(v, 0, 0f, 0f, 25f, 50f, "horizontal from the left");
            Assert.AreEqual(0.25f, v[2].uv0.x);
            v = Fill(FillShape.Vertical, 0.5f, true, 1, new Vector4(0f, 0f, 100f, 50f));
            AssertQuad(v, 0, 0f, 25f, 100f, 50f, "vertical from the top");
            Assert.AreEqual(new[] { 0.5f, 1f }, new[] { v[0].uv0.y, v[2].uv0.y });
        }

        [TestCase(FillShape.RadialFull, 0.25f, true, 4, TestName = "full sweep at a quarter: the bottom-left quarter")]
        [TestCase(FillShape.RadialFull, 0.76f, true, 16, TestName = "full sweep just above three quarters: three quarters and a wedge")]
        [TestCase(FillShape.RadialHalf, 0.5f, true, 4, TestName = "half sweep at a half: one half")]
        [TestCase(FillShape.RadialHalf, 0.5f, false, 4, TestName = "half sweep the other way: the other half")]
        [TestCase(FillShape.Horizontal, 0.0005f, true, 0, TestName = "below a thousandth nothing is drawn")]
        [TestCase(FillShape.RadialQuarter, 0.0005f, true, 0, TestName = "below a thousandth nothing is drawn, radially")]
        [TestCase(FillShape.RadialQuarter, 1f, true, 4, TestName = "a whole quarter sweep is one quad")]
        [TestCase(FillShape.RadialFull, 1f, false, 4, TestName = "a whole full sweep is one quad")]
        public void RadialFillsEmitWholeQuads(FillShape shape, float f, bool clockwise, int vertices)
        {
            List<UIVertex> v = Fill(shape, f, clockwise, 0, new Vector4(0f, 0f, 100f, 100f));
            Assert.AreEqual(vertices, v.Count);
        }

        [Test]
        public void HalfAndQuarterSweepsLandWhereTheirStartSays()
        {
            List<UIVertex> v = Fill(FillShape.RadialFull, 0.25f, true, 0, new Vector4(0f, 0f, 100f, 100f));
            AssertQuad(v, 0, 0f, 0f, 50f, 50f, "bottom-left quarter");
            v = Fill(FillShape.RadialHalf, 0.5f, true, 0, new Vector4(0f, 0f, 100f, 100f));
            AssertQuad(v, 0, 0f, 0f, 50f, 100f, "clockwise from the bottom: the left half");
            v = Fill(FillShape.RadialHalf, 0.5f, false, 0, new Vector4(0f, 0f, 100f, 100f));
            AssertQuad(v, 0, 50f, 0f, 100f, 100f, "the other way: the right half");
        }

        [Test]
        public void AStartOutsideTheFourCornersIsTakenModuloFour()
        {
            foreach (FillShape shape in new[] { FillShape.RadialQuarter, FillShape.RadialHalf, FillShape.RadialFull })
            {
                List<UIVertex> wrapped = Fill(shape, 0.3f, true, 7, new Vector4(0f, 0f, 100f, 100f));
                List<UIVertex> same = Fill(shape, 0.3f, true, 3, new Vector4(0f, 0f, 100f, 100f));
                Assert.AreEqual(same.Count, wrapped.Count, shape.ToString());
                for (int i = 0; i < same.Count; ++i)
                    Assert.AreEqual(same[i].position, wrapped[i].position, shape + " vertex " + i);
                Assert.AreEqual(same.Count, Fill(shape, 0.3f, true, -1, new Vector4(0f, 0f, 100f, 100f)).Count);
            }
        }

        [Test]
        public void AHitInANineSliceMapsBordersOneToOneAndTheMiddleStretched()
        {
            SpriteMetrics framed = Sprite(32f, 32f, new Vector4(8f, 8f, 8f, 8f), Vector4.zero, FullUV);
            Rect r = new Rect(0f, 0f, 64f, 32f);
            Vector2 inBorder = SpriteHitMapping.MapToSpritePixels(new Vector2(3f, 3f), r, framed, SpriteDrawMode.NineSlice, 1f);
            Assert.AreEqual(new Vector2(3f, 3f), inBorder);
            Vector2 middle = SpriteHitMapping.MapToSpritePixels(new Vector2(32f, 16f), r, framed, SpriteDrawMode.NineSlice, 1f);
            Assert.AreEqual(new Vector2(16f, 16f), middle);
            Vector2 far = SpriteHitMapping.MapToSpritePixels(new Vector2(62f, 16f), r, framed, SpriteDrawMode.NineSlice, 1f);
            Assert.AreEqual(30f, far.x, "the far border against the sprite's far edge");
            Vector2 a = SpriteHitMapping.MapToSpritePixels(new Vector2(10f, 10f), new Rect(0f, 0f, 200f, 200f), framed,
                SpriteDrawMode.Repeat, 1f);
            Vector2 b = SpriteHitMapping.MapToSpritePixels(new Vector2(26f, 10f), new Rect(0f, 0f, 200f, 200f), framed,
                SpriteDrawMode.Repeat, 1f);
            Assert.AreEqual(a, b, "one tile apart in repeat: the same pixel");
        }
    }
}
