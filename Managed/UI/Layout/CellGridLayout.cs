// Children in a grid of equal cells: free, a fixed column count or a fixed
// row count, filled from a corner along an axis, the block aligned by the
// child anchor. The children's own layout sizes are not read.
namespace NuvraEngine.UI
{
    public class CellGridLayout : ChildLayoutBase
    {
        [SerializeField]
        protected GridStartCorner firstCorner = GridStartCorner.TopLeft;
        [SerializeField]
        protected GridFillAxis fillAxis = GridFillAxis.Horizontal;
        [SerializeField]
        protected Vector2 cellExtent = new Vector2(100f, 100f);
        [SerializeField]
        protected Vector2 cellGap = Vector2.zero;
        [SerializeField]
        protected GridCountConstraint countRule = GridCountConstraint.Free;
        [SerializeField]
        protected int fixedCount = 2;

        public GridStartCorner FirstCorner { get { return firstCorner; } set { SetField(ref firstCorner, value); } }
        public GridFillAxis FillAxis { get { return fillAxis; } set { SetField(ref fillAxis, value); } }
        public Vector2 CellExtent { get { return cellExtent; } set { SetField(ref cellExtent, value); } }
        public Vector2 CellGap { get { return cellGap; } set { SetField(ref cellGap, value); } }
        public GridCountConstraint CountRule { get { return countRule; } set { SetField(ref countRule, value); } }
        public int FixedCount { get { return fixedCount; } set { SetField(ref fixedCount, value); } }

        private Vector2 Margins { get { return new Vector2(innerMargin.horizontal, innerMargin.vertical); } }

        public override void ComputeWidthInputs()
        {
            base.ComputeWidthInputs();
            int n = ArrangedChildren.Count;
            int minCols, desiredCols;
            if (countRule == GridCountConstraint.FixedColumns)
                minCols = desiredCols = fixedCount;
            else if (countRule == GridCountConstraint.FixedRows)
                minCols = desiredCols = LayoutArithmetic.LinesFor(n, fixedCount);
            else
            {
                minCols = 1;
                desiredCols = Mathf.CeilToInt(Mathf.Sqrt(n));
            }
            float marginX = innerMargin.horizontal;
            StoreAxisTotals(marginX + (cellExtent.x + cellGap.x) * minCols - cellGap.x,
                marginX + (cellExtent.x + cellGap.x) * desiredCols - cellGap.x, -1f, 0);
        }

        // Runs after the widths are arranged, so the rect's width is final.
        public override void ComputeHeightInputs()
        {
            int n = ArrangedChildren.Count;
            int minRows;
            if (countRule == GridCountConstraint.FixedColumns)
                minRows = LayoutArithmetic.LinesFor(n, fixedCount);
            else if (countRule == GridCountConstraint.FixedRows)
                minRows = fixedCount;
            else
            {
                int cols = LayoutArithmetic.CellsThatFit(OwnRect.rect.width, innerMargin.horizontal, cellExtent.x, cellGap.x);
                minRows = Mathf.CeilToInt(n / (float)cols);
            }
            float h = innerMargin.vertical + (cellExtent.y + cellGap.y) * minRows - cellGap.y;
            StoreAxisTotals(h, h, -1f, 1);
        }

        public override void ArrangeWidth() { ArrangeCells(0); }
        public override void ArrangeHeight() { ArrangeCells(1); }

        protected void ArrangeCells(int axis)
        {
            if (axis == 0)
            {
                for (int i = 0; i < ArrangedChildren.Count; ++i)
                {
                    RectTransform child = ArrangedChildren[i];
                    child.anchorMin = new Vector2(0f, 1f);
                    child.anchorMax = new Vector2(0f, 1f);
                    child.sizeDelta = cellExtent;
                }
                return;
            }
            int n = ArrangedChildren.Count;
            if (n == 0)
                return;
            Rect r = OwnRect.rect;
            int cols, rows;
            LayoutArithmetic.GridCounts(countRule, fixedCount, n, new Vector2(r.width, r.height), Margins, cellExtent,
                cellGap, out cols, out rows);
            int perLine, usedCols, usedRows;
            LayoutArithmetic.GridUsed(fillAxis, cols, rows, n, out perLine, out usedCols, out usedRows);
            // A stored count of zero or less would divide by zero below; such
            // a grid is laid out one cell per line.
            if (perLine < 1)
                perLine = 1;
            Vector2 block = new Vector2(usedCols * cellExtent.x + (usedCols - 1) * cellGap.x,
                usedRows * cellExtent.y + (usedRows - 1) * cellGap.y);
            Vector2 start = new Vector2(AlignedStart(0, block.x), AlignedStart(1, block.y));
            for (int i = 0; i < n; ++i)
            {
                int cx, cy;
                LayoutArithmetic.GridCell(i, fillAxis, perLine, firstCorner, usedCols, usedRows, out cx, out cy);
                PlaceChild(ArrangedChildren[i], 0, start.x + (cellExtent.x + cellGap.x) * cx, cellExtent.x);
                PlaceChild(ArrangedChildren[i], 1, start.y + (cellExtent.y + cellGap.y) * cy, cellExtent.y);
            }
        }
    }
}
