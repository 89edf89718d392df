// The shared part of the row and column layouts: children summed with a gap
// along the main axis, each sized and aligned on its own across it.
using System.Collections.Generic;

namespace NuvraEngine.UI
{
    public abstract class LinearLayoutBase : ChildLayoutBase
    {
        private static readonly List<LayoutChildSize> sizesScratch = new List<LayoutChildSize>();
        private static readonly List<float> positionScratch = new List<float>();
        private static readonly List<float> lengthScratch = new List<float>();

        [SerializeField]
        protected float gap;
        [SerializeField]
        protected bool stretchChildWidth = true;
        [SerializeField]
        protected bool stretchChildHeight = true;

        public float Gap { get { return gap; } set { SetField(ref gap, value); } }
        public bool StretchChildWidth { get { return stretchChildWidth; } set { SetField(ref stretchChildWidth, value); } }
        public bool StretchChildHeight { get { return stretchChildHeight; } set { SetField(ref stretchChildHeight, value); } }

        private void ReadChildSizes(int axis)
        {
            sizesScratch.Clear();
            bool raise = axis == 0 ? stretchChildWidth : stretchChildHeight;
            for (int i = 0; i < ArrangedChildren.Count; ++i)
            {
                RectTransform child = ArrangedChildren[i];
                float stretch = LayoutSizeQuery.StretchOf(child, axis);
                if (raise)
                    stretch = Mathf.Max(stretch, 1f);
                sizesScratch.Add(new LayoutChildSize(LayoutSizeQuery.MinSizeOf(child, axis),
                    LayoutSizeQuery.DesiredSizeOf(child, axis), stretch));
            }
        }

        protected void MeasureAxis(int axis, bool isVertical)
        {
            bool across = isVertical ^ (axis == 1);
            ReadChildSizes(axis);
            float min, desired, stretch;
            LayoutArithmetic.MeasureLine(sizesScratch, MarginSum(axis), gap, across, out min, out desired, out stretch);
            StoreAxisTotals(min, desired, stretch, axis);
        }

        protected void ArrangeAxis(int axis, bool isVertical)
        {
            Rect r = OwnRect.rect;
            float size = axis == 0 ? r.width : r.height;
            bool across = isVertical ^ (axis == 1);
            ReadChildSizes(axis);
            List<RectTransform> children = ArrangedChildren;
            if (across)
            {
                float inner = size - MarginSum(axis);
                for (int i = 0; i < children.Count; ++i)
                {
                    float required = LayoutArithmetic.AcrossSize(sizesScratch[i], inner, size);
                    PlaceChild(children[i], axis, AlignedStart(axis, required), required);
                }
                return;
            }
            float nearMargin = axis == 0 ? innerMargin.left : innerMargin.top;
            float alignedStart = AlignedStart(axis, TotalDesired(axis) - MarginSum(axis));
            LayoutArithmetic.ArrangeLine(sizesScratch, size, nearMargin, gap, TotalMinimum(axis), TotalDesired(axis),
                TotalStretch(axis), alignedStart, positionScratch, lengthScratch);
            for (int i = 0; i < children.Count; ++i)
                PlaceChild(children[i], axis, positionScratch[i], lengthScratch[i]);
        }
    }
}
