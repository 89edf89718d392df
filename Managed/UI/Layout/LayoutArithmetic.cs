// The arithmetic of the layout groups over plain values: aligning a block,
// summing a line of children, sharing a line's length between them, and the
// cell counts and cell positions of a grid.
using System.Collections.Generic;

namespace NuvraEngine.UI
{
    public static class LayoutArithmetic
    {
        // A child anchor read as a 3 x 3 grid: 0, 0.5 or 1 of the surplus.
        public static float AnchorFactor(int anchor, int axis)
        {
            return axis == 0 ? (anchor % 3) * 0.5f : (anchor / 3) * 0.5f;
        }

        public static float AlignedStart(float nearMargin, float marginSum, float available,
            float requiredWithoutMargin, float factor)
        {
            float required = requiredWithoutMargin + marginSum;
            float surplus = available - required;
            return nearMargin + surplus * factor;
        }

        // Totals of a line of children: summed with gaps along the main axis,
        // the largest across it.
        public static void MeasureLine(List<LayoutChildSize> children, float margin, float gap, bool across,
            out float totalMin, out float totalDesired, out float totalStretch)
        {
            totalMin = margin;
            totalDesired = margin;
            totalStretch = 0f;
            for (int i = 0; i < children.Count; ++i)
            {
                LayoutChildSize c = children[i];
                if (across)
                {
                    totalMin = Mathf.Max(c.Minimum + margin, totalMin);
                    totalDesired = Mathf.Max(c.Desired + margin, totalDesired);
                    totalStretch = Mathf.Max(c.Stretch, totalStretch);
                }
                else
                {
                    totalMin += c.Minimum + gap;
                    totalDesired += c.Desired + gap;
                    totalStretch += c.Stretch;
                }
            }
            if (!across && children.Count > 0)
            {
                totalMin -= gap;
                totalDesired -= gap;
            }
            totalDesired = Mathf.Max(totalMin, totalDesired);
        }

        // A child's size across a line: a stretchable child fills the inner
        // size up to the whole rect, another gets at most its desired size.
        public static float AcrossSize(LayoutChildSize child, float inner, float size)
        {
            return Mathf.Clamp(inner, child.Minimum, child.Stretch > 0f ? size : child.Desired);
        }

        // Positions and sizes of a line's children along its main axis.
        // alignedStart is where the block starts when nothing stretches and
        // it is shorter than the line.
        public static void ArrangeLine(List<LayoutChildSize> children, float size, float nearMargin, float gap,
            float totalMin, float totalDesired, float totalStretch, float alignedStart,
            List<float> positions, List<float> sizes)
        {
            positions.Clear();
            sizes.Clear();
            float pos = nearMargin;
            if (totalStretch == 0f && totalDesired < size)
                pos = alignedStart;
            float blend = 0f;
            if (totalMin != totalDesired)
                blend = Mathf.Clamp01((size - totalMin) / (totalDesired - totalMin));
            float extraPerWeight = 0f;
            if (size > totalDesired && totalStretch > 0f)
                extraPerWeight = (size - totalDesired) / totalStretch;
            for (int i = 0; i < children.Count; ++i)
            {
                LayoutChildSize c = children[i];
                float childSize = Mathf.Lerp(c.Minimum, c.Desired, blend) + c.Stretch * extraPerWeight;
                positions.Add(pos);
                sizes.Add(childSize);
                pos += childSize + gap;
            }
        }

        // Columns that fit a length of cells and gaps, never fewer than one;
        // the small term keeps an exact fit from losing a column.
        public static int CellsThatFit(float length, float marginSum, float cell, float gap)
        {
            return Mathf.Max(1, Mathf.FloorToInt((length - marginSum + gap + 0.001f) / (cell + gap)));
        }

        public static int LinesFor(int count, int perLine)
        {
            return Mathf.CeilToInt(count / (float)perLine - 0.001f);
        }

        // Column and row counts of the grid's arrange pass.
        public static void GridCounts(GridCountConstraint rule, int fixedCount, int n, Vector2 size, Vector2 margins,
            Vector2 cell, Vector2 gap, out int cols, out int rows)
        {
            if (rule == GridCountConstraint.FixedColumns)
            {
                cols = fixedCount;
                rows = LinesFor(n, cols);
            }
            else if (rule == GridCountConstraint.FixedRows)
            {
                rows = fixedCount;
                cols = LinesFor(n, rows);
            }
            else
            {
                cols = CellsThatFit(size.x, margins.x, cell.x, gap.x);
                rows = CellsThatFit(size.y, margins.y, cell.y, gap.y);
            }
        }

        // Cells actually used, bounded by the child count.
        public static void GridUsed(GridFillAxis axis, int cols, int rows, int n, out int perLine, out int usedCols,
            out int usedRows)
        {
            if (axis == GridFillAxis.Horizontal)
            {
                perLine = cols;
                usedCols = Mathf.Clamp(cols, 1, n);
                usedRows = Mathf.Clamp(rows, 1, Mathf.CeilToInt(n / (float)perLine));
            }
            else
            {
                perLine = rows;
                usedRows = Mathf.Clamp(rows, 1, n);
                usedCols = Mathf.Clamp(cols, 1, Mathf.CeilToInt(n / (float)perLine));
            }
        }

        public static void GridCell(int index, GridFillAxis axis, int perLine, GridStartCorner corner, int usedCols,
            int usedRows, out int cx, out int cy)
        {
            if (axis == GridFillAxis.Horizontal)
            {
                cx = index % perLine;
                cy = index / perLine;
            }
            else
            {
                cx = index / perLine;
                cy = index % perLine;
            }
            if ((int)corner % 2 == 1)
                cx = usedCols - 1 - cx;
            if ((int)corner / 2 == 1)
                cy = usedRows - 1 - cy;
        }
    }
}
