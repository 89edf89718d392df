// The layout groups' arithmetic over plain values: a line of children with
// gaps, blend and stretch, a child across a line, and the grid's counts and
// cells.
using System.Collections.Generic;
using NuvraEngine;
using NuvraEngine.UI;
using NUnit.Framework;

namespace NuvraEngine.UI.Tests
{
    [TestFixture]
    public class LayoutArithmeticTests
    {
        private static List<LayoutChildSize> Children(params float[] minDesiredStretch)
        {
            var list = new List<LayoutChildSize>();
            for (int i = 0; i < minDesiredStretch.Length; i += 3)
                list.Add(new LayoutChildSize(minDesiredStretch[i], minDesiredStretch[i + 1], minDesiredStretch[i + 2]));
            return list;
        }

        private static void Arrange(List<LayoutChildSize> children, float size, float gap, int anchor,
            List<float> positions, List<float> sizes)
        {
            float min, desired, stretch;
            LayoutArithmetic.MeasureLine(children, 0f, gap, false, out min, out desired, out stretch);
            float aligned = LayoutArithmetic.AlignedStart(0f, 0f, size, desired, LayoutArithmetic.AnchorFactor(anchor, 0));
            LayoutArithmetic.ArrangeLine(children, size, 0f, gap, min, desired, stretch, aligned, positions, sizes);
        }

        [Test]
        public void ARowThatDoesNotStretchIsAlignedAsOneBlock()
        {
            var positions = new List<float>();
            var sizes = new List<float>();
            Arrange(Children(0f, 100f, 0f, 0f, 100f, 0f, 0f, 100f, 0f), 400f, 10f, (int)TextAnchor.UpperCenter, positions, sizes);
            Assert.AreEqual(new[] { 40f, 150f, 260f }, positions.ToArray(), "a 320-wide block centred in 400");
            Assert.AreEqual(new[] { 100f, 100f, 100f }, sizes.ToArray());

            Arrange(Children(0f, 100f, 1f, 0f, 100f, 1f, 0f, 100f, 1f), 400f, 10f, (int)TextAnchor.UpperCenter, positions, sizes);
            Assert.AreEqual(0f, positions[0], "a stretching row starts at the margin");
            Assert.AreEqual(100f + 80f / 3f, sizes[0], 1e-4f);
            Assert.AreEqual(100f + 80f / 3f, sizes[2], 1e-4f);
        }

        [Test]
        public void BetweenMinimumAndDesiredEveryChildGrowsByOneBlend()
        {
            var positions = new List<float>();
            var sizes = new List<float>();
            // minimum total 60, desired 160: 110 is half way.
            Arrange(Children(20f, 40f, 0f, 40f, 120f, 0f), 110f, 0f, 0, positions, sizes);
            Assert.AreEqual(new[] { 30f, 80f }, sizes.ToArray());
            Arrange(Children(20f, 40f, 0f, 40f, 120f, 0f), 10f, 0f, 0, positions, sizes);
            Assert.AreEqual(new[] { 20f, 40f }, sizes.ToArray(), "below the minimum every child keeps its minimum");
        }

        [Test]
        public void TotalsCountOneGapLessThanChildrenAndMarginsAlone()
        {
            float min, desired, stretch;
            LayoutArithmetic.MeasureLine(Children(10f, 30f, 2f), 8f, 5f, false, out min, out desired, out stretch);
            Assert.AreEqual(new[] { 18f, 38f, 2f }, new[] { min, desired, stretch }, "one child: margin plus its size");
            LayoutArithmetic.MeasureLine(Children(), 8f, 5f, false, out min, out desired, out stretch);
            Assert.AreEqual(new[] { 8f, 8f, 0f }, new[] { min, desired, stretch }, "no child: the margins");
            LayoutArithmetic.MeasureLine(Children(10f, 30f, 0f, 50f, 20f, 3f), 4f, 5f, true, out min, out desired, out stretch);
            Assert.AreEqual(new[] { 54f, 54f, 3f }, new[] { min, desired, stretch }, "across: the largest, desired never below minimum");
        }

        [Test]
        public void AChildAcrossTheLineFillsWhenItStretchesAndKeepsItsSizeWhenNot()
        {
            float size = LayoutArithmetic.AcrossSize(new LayoutChildSize(0f, 30f, 0f), 100f, 100f);
            Assert.AreEqual(30f, size);
            Assert.AreEqual(35f, LayoutArithmetic.AlignedStart(0f, 0f, 100f, size,
                LayoutArithmetic.AnchorFactor((int)TextAnchor.MiddleLeft, 1)));
            Assert.AreEqual(96f, LayoutArithmetic.AcrossSize(new LayoutChildSize(0f, 30f, 1f), 96f, 100f));
            Assert.AreEqual(-50f, LayoutArithmetic.AlignedStart(0f, 0f, 100f, 200f,
                LayoutArithmetic.AnchorFactor((int)TextAnchor.MiddleCenter, 0)), "a wider block overhangs both sides");
        }

        [Test]
        public void AFreeGridFitsAnExactRowOfCells()
        {
            Assert.AreEqual(3, LayoutArithmetic.CellsThatFit(3 * 100f + 2 * 10f, 0f, 100f, 10f));
            Assert.AreEqual(1, LayoutArithmetic.CellsThatFit(20f, 0f, 100f, 10f), "never fewer than one");
            Assert.AreEqual(3, Mathf.CeilToInt(Mathf.Sqrt(5)), "five children want three columns");
        }

        [Test]
        public void FixedColumnsFromTheBottomRightFillTheBottomRowFirst()
        {
            int cols, rows, perLine, usedCols, usedRows;
            LayoutArithmetic.GridCounts(GridCountConstraint.FixedColumns, 3, 7, new Vector2(1000f, 1000f), Vector2.zero,
                new Vector2(100f, 100f), Vector2.zero, out cols, out rows);
            Assert.AreEqual(new[] { 3, 3 }, new[] { cols, rows });
            LayoutArithmetic.GridUsed(GridFillAxis.Horizontal, cols, rows, 7, out perLine, out usedCols, out usedRows);
            var cells = new List<string>();
            for (int i = 0; i < 7; ++i)
            {
                int cx, cy;
                LayoutArithmetic.GridCell(i, GridFillAxis.Horizontal, perLine, GridStartCorner.BottomRight, usedCols, usedRows,
                    out cx, out cy);
                cells.Add(cx + "," + cy);
            }
            Assert.AreEqual(new[] { "2,2", "1,2", "0,2", "2,1", "1,1", "0,1", "2,0" }, cells.ToArray());
        }

        [Test]
        public void FixedRowsFillColumnsAndFewChildrenUseFewCells()
        {
            int cols, rows, perLine, usedCols, usedRows, cx, cy;
            LayoutArithmetic.GridCounts(GridCountConstraint.FixedRows, 2, 4, Vector2.zero, Vector2.zero,
                new Vector2(10f, 10f), Vector2.zero, out cols, out rows);
            LayoutArithmetic.GridUsed(GridFillAxis.Vertical, cols, rows, 4, out perLine, out usedCols, out usedRows);
            LayoutArithmetic.GridCell(1, GridFillAxis.Vertical, perLine, GridStartCorner.TopLeft, usedCols, usedRows, out cx, out cy);
            Assert.AreEqual(new[] { 0, 1 }, new[] { cx, cy }, "children 0 and 1 fill the first column");
            LayoutArithmetic.GridCounts(GridCountConstraint.FixedColumns, 4, 2, Vector2.zero, Vector2.zero,
                new Vector2(10f, 10f), Vector2.zero, out cols, out rows);
            LayoutArithmetic.GridUsed(GridFillAxis.Horizontal, cols, rows, 2, out perLine, out usedCols, out usedRows);
            Assert.AreEqual(2, usedCols, "two children use two of four columns");
        }
    }
}
