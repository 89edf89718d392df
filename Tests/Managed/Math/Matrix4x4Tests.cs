// Matrix4x4's managed members: the flat and two-index indexers and their
// failures part way through a row, products with matrices and vectors, the
// point and vector transforms, equality and the row-by-row text.
using System;
using NuvraEngine;
using NUnit.Framework;

// The tests compare values with themselves on purpose (NaN under ==).
#pragma warning disable 1718

namespace NuvraEngine.Tests
{
    [TestFixture]
    public class Matrix4x4Tests
    {
        // Element (r, c) = 10r + c + 1, so every element is distinct.
        private static Matrix4x4 Numbered()
        {
            Matrix4x4 m = Matrix4x4.zero;
            for (int r = 0; r < 4; r++)
                for (int c = 0; c < 4; c++)
                    m[r, c] = 10 * r + c + 1;
            return m;
        }

        [Test]
        public void StorageIsColumnMajor()
        {
            Matrix4x4 m = Numbered();
            Assert.AreEqual(1f, m.m00);
            Assert.AreEqual(11f, m.m10);
            Assert.AreEqual(2f, m.m01);
            Assert.AreEqual(24f, m.m23);
            Assert.AreEqual(m.m10, m[1]);
            Assert.AreEqual(m.m01, m[4]);
        }

        [Test]
        public void TwoIndexFormGoesThroughTheFlatIndex()
        {
            Matrix4x4 m = Numbered();
            Assert.AreEqual(m.m01, m[4, 0]);
            MathAssert.IndexMessage(() => { float f = m[0, 4]; });
            MathAssert.IndexMessage(() => { float f = m[16]; });
            MathAssert.IndexMessage(() => { m[-1] = 0f; });
        }

        [Test]
        public void RowsAndColumns()
        {
            Matrix4x4 m = Numbered();
            MathAssert.Exact(new Vector4(11f, 12f, 13f, 14f), m.GetRow(1));
            MathAssert.Exact(new Vector4(3f, 13f, 23f, 33f), m.GetColumn(2));
            m.SetColumn(0, new Vector4(-1f, -2f, -3f, -4f));
            m.SetRow(3, new Vector4(5f, 6f, 7f, 8f));
            MathAssert.Exact(new Vector4(-1f, -2f, -3f, 5f), m.GetColumn(0));
            MathAssert.Exact(new Vector4(5f, 6f, 7f, 8f), m.GetRow(3));
        }

        [Test]
        public void RowFourFailsAfterTheWritesItReaches()
        {
            Matrix4x4 m = Numbered();
            MathAssert.IndexMessage(() => m.GetRow(4));
            Matrix4x4 written = Numbered();
            Assert.Throws<IndexOutOfRangeException>(() => written.SetRow(4, new Vector4(-1f, -2f, -3f, -4f)));
            Assert.AreEqual(-1f, written.m01);
            Assert.AreEqual(-2f, written.m02);
            Assert.AreEqual(-3f, written.m03);
            Assert.AreEqual(Numbered().m00, written.m00);
        }

        [Test]
        public void IdentityZeroAndScale()
        {
            Matrix4x4 s = Matrix4x4.Scale(new Vector3(2f, 3f, 4f));
            MathAssert.Exact(new Vector4(2f, 3f, 4f, 1f), new Vector4(s.m00, s.m11, s.m22, s.m33));
            Assert.AreEqual(0f, s.m01);
            for (int i = 0; i < 16; i++)
            {
                Assert.AreEqual(0f, Matrix4x4.zero[i]);
                Assert.AreEqual(i % 5 == 0 ? 1f : 0f, Matrix4x4.identity[i]);
            }
        }

        [Test]
        public void ProductOfMatricesAndWithVector()
        {
            Matrix4x4 m = Numbered();
            Assert.IsTrue((Matrix4x4.identity * m).Equals(m));
            Assert.IsTrue((m * Matrix4x4.identity).Equals(m));
            Matrix4x4 scale = Matrix4x4.Scale(new Vector3(2f, 2f, 2f));
            Matrix4x4 product = m * scale;
            // Columns 0 to 2 of m are doubled, column 3 is kept.
            MathAssert.Exact(m.GetColumn(1) * 2f, product.GetColumn(1));
            MathAssert.Exact(m.GetColumn(3), product.GetColumn(3));
            Vector4 v = new Vector4(1f, 0f, -1f, 2f);
            MathAssert.Exact(new Vector4(1f - 3f + 8f, 11f - 13f + 28f, 21f - 23f + 48f, 31f - 33f + 68f), m * v);
        }

        [Test]
        public void PointTransforms()
        {
            Matrix4x4 t = Matrix4x4.identity;
            t.SetColumn(3, new Vector4(5f, 6f, 7f, 1f));
            Vector3 p = new Vector3(1f, 2f, 3f);
            MathAssert.Exact(new Vector3(6f, 8f, 10f), t.TransformPoint(p));
            MathAssert.Exact(new Vector3(6f, 8f, 10f), t.TransformPointAffine(p));
            MathAssert.Exact(p, t.TransformVector(p));

            Matrix4x4 projective = Matrix4x4.identity;
            projective.m33 = 2f;
            MathAssert.Exact(new Vector3(0.5f, 1f, 1.5f), projective.TransformPoint(p));

            // A point that makes the bottom row zero has no projective image.
            Matrix4x4 flat = Matrix4x4.identity;
            flat.SetRow(3, new Vector4(1f, 0f, 0f, 1f));
            Vector3 q = new Vector3(-1f, 2f, 3f);
            Vector3 projected = flat.TransformPoint(q);
            Assert.IsTrue(float.IsInfinity(projected.x) || float.IsNaN(projected.x));
            MathAssert.Exact(q, flat.TransformPointAffine(q));
        }

        [Test]
        public void EqualityByColumns()
        {
            Matrix4x4 a = Numbered();
            Matrix4x4 b = Numbered();
            b.m00 += 1e-06f;
            Assert.IsTrue(a == b);
            Assert.IsFalse(a != b);
            Assert.IsFalse(a.Equals(b));
            b.m00 += 0.01f;
            Assert.IsFalse(a == b);
            Assert.IsTrue(a != b);
            Assert.IsFalse(a.Equals(Vector4.zero));
            Matrix4x4 nan = Numbered();
            nan.m00 = float.NaN;
            Assert.IsFalse(nan == nan);
            Assert.IsTrue(nan != nan);
            Assert.IsTrue(nan.Equals(nan));
        }

        [Test]
        public void HashCombinesColumnHashes()
        {
            Matrix4x4 m = Numbered();
            int expected = m.GetColumn(0).GetHashCode() ^ (m.GetColumn(1).GetHashCode() << 2)
                ^ (m.GetColumn(2).GetHashCode() >> 2) ^ (m.GetColumn(3).GetHashCode() >> 1);
            Assert.AreEqual(expected, m.GetHashCode());
            Assert.AreEqual(0, Matrix4x4.zero.GetHashCode());
        }

        [Test]
        public void TextListsRowByRow()
        {
            string text = Numbered().ToString("F0");
            Assert.AreEqual("1\t2\t3\t4\n11\t12\t13\t14\n21\t22\t23\t24\n31\t32\t33\t34\n", text);
            StringAssert.StartsWith(1f.ToString("F5") + "\t" + 2f.ToString("F5"), Numbered().ToString());
        }
    }
}
