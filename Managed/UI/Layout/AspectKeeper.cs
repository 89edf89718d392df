// Keeps its rect at a width-to-height ratio: one side drives the other, or
// the rect fits inside or covers its parent. It acts on size changes at once
// instead of waiting for a layout pass.
using NuvraEngine.EventSystems;

namespace NuvraEngine.UI
{
    public class AspectKeeper : UIComponent, ILayoutSelfSizer
    {
        private RectTransform cachedRect;
        [SerializeField] private AspectKeepMode mode = AspectKeepMode.Off;
        [SerializeField] private float widthPerHeight = 1f;

        public AspectKeepMode Mode
        {
            get { return mode; }
            set { if (PropertySetters.AssignValue(ref mode, value)) MarkDirty(); }
        }

        public float WidthPerHeight
        {
            get { return widthPerHeight; }
            set { if (PropertySetters.AssignValue(ref widthPerHeight, value)) MarkDirty(); }
        }

        public RectTransform OwnRect
        {
            get
            {
                if (cachedRect == null)
                    cachedRect = GetComponent<RectTransform>();
                return cachedRect;
            }
        }

        public virtual void ArrangeWidth() { }
        public virtual void ArrangeHeight() { }

        protected void MarkDirty()
        {
            if (IsActive())
                ApplyAspect();
        }

        protected override void OnEnable()
        {
            base.OnEnable();
            MarkDirty();
        }

        protected override void OnDisable()
        {
            LayoutRebuildEntry.RequestLayout(OwnRect);
            base.OnDisable();
        }

        protected override void OnRectTransformDimensionsChange() { ApplyAspect(); }

        private Vector2 ParentRectSize()
        {
            RectTransform parentRect = transform.parent as RectTransform;
            if (parentRect == null)
                return Vector2.zero;
            Rect r = parentRect.rect;
            return new Vector2(r.width, r.height);
        }

        private float SizeDeltaFor(float size, int axis)
        {
            RectTransform rect = OwnRect;
            return size - ParentRectSize()[axis] * (rect.anchorMax[axis] - rect.anchorMin[axis]);
        }

        private void ApplyAspect()
        {
            RectTransform rect = OwnRect;
            switch (mode)
            {
                case AspectKeepMode.WidthDrivesHeight:
                    rect.SetSizeAlongAxis(RectAxis.Vertical, rect.rect.width / widthPerHeight);
                    break;
                case AspectKeepMode.HeightDrivesWidth:
                    rect.SetSizeAlongAxis(RectAxis.Horizontal, rect.rect.height * widthPerHeight);
                    break;
                case AspectKeepMode.FitInsideParent:
                case AspectKeepMode.CoverParent:
                {
                    rect.anchorMin = Vector2.zero;
                    rect.anchorMax = Vector2.one;
                    rect.anchoredPosition = Vector2.zero;
                    Vector2 delta = Vector2.zero;
                    Vector2 p = ParentRectSize();
                    bool wide = p.y * widthPerHeight < p.x;
                    if (wide ^ (mode == AspectKeepMode.FitInsideParent))
                        delta.y = SizeDeltaFor(p.x / widthPerHeight, 1);
                    else
                        delta.x = SizeDeltaFor(p.y * widthPerHeight, 0);
                    rect.sizeDelta = delta;
                    break;
                }
            }
        }
    }
}
