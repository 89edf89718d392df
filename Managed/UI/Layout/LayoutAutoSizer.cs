// Sizes its own rect to the minimum or desired layout size its layout
// elements report; it runs before any group on the same object.
using NuvraEngine.EventSystems;

namespace NuvraEngine.UI
{
    public class LayoutAutoSizer : UIComponent, ILayoutSelfSizer
    {
        private RectTransform cachedRect;
        [SerializeField] private AutoSizeRule widthRule = AutoSizeRule.None;
        [SerializeField] private AutoSizeRule heightRule = AutoSizeRule.None;

        public AutoSizeRule WidthRule
        {
            get { return widthRule; }
            set { if (PropertySetters.AssignValue(ref widthRule, value)) MarkDirty(); }
        }

        public AutoSizeRule HeightRule
        {
            get { return heightRule; }
            set { if (PropertySetters.AssignValue(ref heightRule, value)) MarkDirty(); }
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

        public virtual void ArrangeWidth() { FitAxis(0); }
        public virtual void ArrangeHeight() { FitAxis(1); }

        private void FitAxis(int axis)
        {
            AutoSizeRule rule = axis == 1 ? heightRule : widthRule;
            if (rule == AutoSizeRule.None)
                return;
            RectTransform rect = OwnRect;
            float size = rule == AutoSizeRule.UseMinimum ? LayoutSizeQuery.MinSizeOf(rect, axis)
                : LayoutSizeQuery.DesiredSizeOf(rect, axis);
            rect.SetSizeAlongAxis((RectAxis)axis, size);
        }

        protected void MarkDirty()
        {
            if (IsActive())
                LayoutRebuildEntry.RequestLayout(OwnRect);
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

        protected override void OnRectTransformDimensionsChange() { MarkDirty(); }
    }
}
