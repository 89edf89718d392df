// Shadow and outline copies of a vertex list, the shadow offset's bounds,
// and the assign-on-change setters.
using System.Collections.Generic;
using NuvraEngine;
using NuvraEngine.UI;
using NUnit.Framework;

namespace NuvraEngine.UI.Tests
{
    [TestFixture]
    public class EffectsAndSettersTests
    {
        private static List<UIVertex> Quad(byte alpha)
        {
            var v = new List<UIVertex>();
            UIVertex vertex = UIVertex.defaultVertex;
            vertex.color = new Color32(255, 255, 255, alpha);
            SpriteGeometry.AppendQuad(v, vertex, Vector2.zero, new Vector2(10f, 10f), Vector2.zero, Vector2.one);
            return v;
        }

        [Test]
        public void AShadowGoesFirstAndTheGeometryIsAppendedUntouched()
        {
            List<UIVertex> v = Quad(255);
            VertexCopies.AddShadowCopies(v, new Color32(0, 0, 0, 128), true, 0, v.Count, 1f, -1f);
            Assert.AreEqual(8, v.Count);
            Assert.AreEqual(new Vector3(1f, -1f, 0f), v[0].position, "the shadow is offset");
            Assert.AreEqual(128, v[0].color.a);
            Assert.AreEqual(Vector3.zero, v[4].position, "the original follows");
            Assert.AreEqual(255, v[4].color.a);

            List<UIVertex> outline = Quad(255);
            VertexCopies.AddOutlineCopies(outline, new Color32(0, 0, 0, 255), true, 2f, 3f);
            Assert.AreEqual(20, outline.Count);
            Assert.AreEqual(new[] { 2f, 3f, 2f, -3f, -2f, 3f, -2f, -3f, 0f, 0f },
                new[] { outline[0].position.x, outline[0].position.y, outline[4].position.x, outline[4].position.y,
                    outline[8].position.x, outline[8].position.y, outline[12].position.x, outline[12].position.y,
                    outline[16].position.x, outline[16].position.y });
        }

        [Test]
        public void TheShadowAlphaIsMultipliedInWholeSteps()
        {
            List<UIVertex> v = Quad(127);
            VertexCopies.AddShadowCopies(v, new Color32(0, 0, 0, 128), true, 0, v.Count, 1f, -1f);
            Assert.AreEqual(63, v[0].color.a);
            v = Quad(127);
            VertexCopies.AddShadowCopies(v, new Color32(0, 0, 0, 128), false, 0, v.Count, 1f, -1f);
            Assert.AreEqual(128, v[0].color.a, "not multiplied when asked not to");
        }

        [Test]
        public void AShadowOffsetIsKeptWithin600()
        {
            Assert.AreEqual(new Vector2(600f, -5f), VertexCopies.ClampOffset(new Vector2(1000f, -5f)));
            Assert.AreEqual(new Vector2(-600f, 600f), VertexCopies.ClampOffset(new Vector2(-700f, 601f)));
        }

        [Test]
        public void SettersReportOnlyRealChanges()
        {
            Color c = new Color(0.5f, 0.5f, 0.5f, 1f);
            float next = System.BitConverter.ToSingle(System.BitConverter.GetBytes(
                System.BitConverter.ToInt32(System.BitConverter.GetBytes(0.5f), 0) + 1), 0);
            Assert.IsFalse(PropertySetters.AssignColor(ref c, new Color(0.5f, 0.5f, 0.5f, 1f)));
            Assert.IsTrue(PropertySetters.AssignColor(ref c, new Color(0.5f, next, 0.5f, 1f)), "one float step apart");
            Assert.AreEqual(next, c.g);

            string s = null;
            Assert.IsFalse(PropertySetters.AssignReference(ref s, null), "null to null");
            Assert.IsTrue(PropertySetters.AssignReference(ref s, "a"), "null to an object");
            Assert.IsFalse(PropertySetters.AssignReference(ref s, "a"));
            Assert.IsTrue(PropertySetters.AssignReference(ref s, null), "an object to null");

            SpriteDrawMode mode = SpriteDrawMode.NineSlice;
            Assert.IsFalse(PropertySetters.AssignValue(ref mode, SpriteDrawMode.NineSlice), "enum unchanged");
            Assert.IsTrue(PropertySetters.AssignValue(ref mode, SpriteDrawMode.Fill));
            ColorBlock block = ColorBlock.DefaultBlock;
            ColorBlock changed = block;
            Assert.IsFalse(PropertySetters.AssignValue(ref block, changed), "a struct equal field by field");
            changed.FadeSeconds = 0.2f;
            Assert.IsTrue(PropertySetters.AssignValue(ref block, changed));
            float f = 0.1f;
            Assert.IsTrue(PropertySetters.AssignValue(ref f, 0.1000001f), "floats compare exactly");
        }
    }
}
