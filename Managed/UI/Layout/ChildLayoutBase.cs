// The base of the components that place and size the child rects of their
// own rect. It keeps the inner margin and the child anchor, collects the
// children that take part, stores the totals it reports as a layout element,
// and offers the alignment and placement steps its subclasses share.
using System.Collections.Generic;
using NuvraEngine.EventSystems;

namespace NuvraEngine.UI
{
    public abstract class ChildLayoutBase : UIComponent, ILayoutElement, ILayoutArrangerGroup
    {
        [SerializeField]
        protected RectOffset innerMargin = new RectOffset();

        private RectTransform cachedRect;
        private readonly List<RectTransform> arrangedChildrenList = new List<RectTransform>();

        [SerializeField]
        protected TextAnchor childAnchor = TextAnchor.UpperLeft;

        private Vector2 totalMinimum = Vector2.zero;
        private Vector2 totalDesired = Vector2.zero;
        private Vector2 totalStretch = Vector2.zero;

        protected ChildLayoutBase()
        {
            if (innerMargin == null)
                innerMargin = new RectOffset();
        }

        public RectOffset InnerMargin
        {
            get { return innerMargin; }
            set { SetField(ref innerMargin, value); }
        }

        public TextAnchor ChildAnchor
        {
            get { return childAnchor; }
            set { SetField(ref childAnchor, value); }
        }

        public List<RectTransform> ArrangedChildren { get { return arrangedChildrenList; } }

        public RectTransform OwnRect
        {
            get
            {
                if (cachedRect == null)
                    cachedRect = GetComponent<RectTransform>();
                return cachedRect;
            }
        }

        // Active children in transform order; excluded ones leave no gap.
        public virtual void ComputeWidthInputs()
        {
            arrangedChildrenList.Clear();
            RectTransform own = OwnRect;
            for (int i = 0; i < own.childCount; ++i)
            {
                RectTransform child = own.GetChild(i) as RectTransform;
                if (child == null)
                    continue;
                ILayoutExcluded exclusion = child.GetComponent(typeof(ILayoutExcluded)) as ILayoutExcluded;
                if (!child.gameObject.activeInHierarchy)
                    continue;
                if (exclusion != null && exclusion.ExcludeFromLayout)
                    continue;
                arrangedChildrenList.Add(child);
            }
        }

        public abstract void ComputeHeightInputs();

        public virtual float MinimumWidth { get { return TotalMinimum(0); } }
        public virtual float DesiredWidth { get { return TotalDesired(0); } }
        public virtual float StretchWidth { get { return TotalStretch(0); } }
        public virtual float MinimumHeight { get { return TotalMinimum(1); } }
        public virtual float DesiredHeight { get { return TotalDesired(1); } }
        public virtual float StretchHeight { get { return TotalStretch(1); } }
        public virtual int LayoutPrecedence { get { return 0; } }

        public abstract void ArrangeWidth();

        public abstract void ArrangeHeight();

        protected float TotalMinimum(int axis) { return totalMinimum[axis]; }
        protected float TotalDesired(int axis) { return totalDesired[axis]; }
        protected float TotalStretch(int axis) { return totalStretch[axis]; }

        protected void StoreAxisTotals(float minimum, float desired, float stretch, int axis)
        {
            totalMinimum[axis] = minimum;
            totalDesired[axis] = desired;
            totalStretch[axis] = stretch;
        }

        protected float MarginSum(int axis)
        {
            return axis == 0 ? innerMargin.horizontal : innerMargin.vertical;
        }

        protected float AlignedStart(int axis, float requiredWithoutMargin)
        {
            Rect r = OwnRect.rect;
            float available = axis == 0 ? r.width : r.height;
            float nearMargin = axis == 0 ? innerMargin.left : innerMargin.top;
            return LayoutArithmetic.AlignedStart(nearMargin, MarginSum(axis), available, requiredWithoutMargin,
                LayoutArithmetic.AnchorFactor((int)childAnchor, axis));
        }

        // Measured from the rect's left edge (axis 0) or top edge (axis 1).
        protected void PlaceChild(RectTransform child, int axis, float position, float size)
        {
            if (child == null)
                return;
            child.PlaceAgainstParentEdge(axis == 0 ? RectEdge.Left : RectEdge.Top, position, size);
        }

        protected bool IsOutermostGroup()
        {
            Transform parent = transform.parent;
            if (parent == null)
                return true;
            return parent.GetComponent(typeof(ILayoutArrangerGroup)) == null;
        }

        protected void MarkDirty()
        {
            if (!IsActive())
                return;
            LayoutRebuildEntry.RequestLayout(OwnRect);
        }

        protected void SetField<T>(ref T current, T value)
        {
            if ((current == null && value == null) || (current != null && current.Equals(value)))
                return;
            current = value;
            MarkDirty();
        }

        protected override void OnEnable()
        {
            base.OnEnable();
            MarkDirty();
        }

        // No longer active, so MarkDirty would do nothing.
        protected override void OnDisable()
        {
            LayoutRebuildEntry.RequestLayout(OwnRect);
            base.OnDisable();
        }

        protected override void OnDidApplyAnimationProperties()
        {
            MarkDirty();
        }

        // A nested group's size is set by its parent's layout, which is
        // already running.
        protected override void OnRectTransformDimensionsChange()
        {
            if (IsOutermostGroup())
                MarkDirty();
        }

        protected virtual void OnTransformChildrenChanged()
        {
            MarkDirty();
        }
    }
}
