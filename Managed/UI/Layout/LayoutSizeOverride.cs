// Layout sizes stated by hand, outranking the rect's other layout elements,
// or the rect taken out of its parent group's layout. A negative value has
// no opinion, so one quantity can be overridden alone.
using NuvraEngine.EventSystems;

namespace NuvraEngine.UI
{
    public class LayoutSizeOverride : UIComponent, ILayoutElement, ILayoutExcluded
    {
        [SerializeField] private bool excludeFlag;
        [SerializeField] private float minWidthOverride = -1f;
        [SerializeField] private float minHeightOverride = -1f;
        [SerializeField] private float desiredWidthOverride = -1f;
        [SerializeField] private float desiredHeightOverride = -1f;
        [SerializeField] private float stretchWidthOverride = -1f;
        [SerializeField] private float stretchHeightOverride = -1f;

        public virtual void ComputeWidthInputs() { }
        public virtual void ComputeHeightInputs() { }

        public virtual float MinimumWidth
        {
            get { return minWidthOverride; }
            set { if (PropertySetters.AssignValue(ref minWidthOverride, value)) MarkDirty(); }
        }

        public virtual float DesiredWidth
        {
            get { return desiredWidthOverride; }
            set { if (PropertySetters.AssignValue(ref desiredWidthOverride, value)) MarkDirty(); }
        }

        public virtual float StretchWidth
        {
            get { return stretchWidthOverride; }
            set { if (PropertySetters.AssignValue(ref stretchWidthOverride, value)) MarkDirty(); }
        }

        public virtual float MinimumHeight
        {
            get { return minHeightOverride; }
            set { if (PropertySetters.AssignValue(ref minHeightOverride, value)) MarkDirty(); }
        }

        public virtual float DesiredHeight
        {
            get { return desiredHeightOverride; }
            set { if (PropertySetters.AssignValue(ref desiredHeightOverride, value)) MarkDirty(); }
        }

        public virtual float StretchHeight
        {
            get { return stretchHeightOverride; }
            set { if (PropertySetters.AssignValue(ref stretchHeightOverride, value)) MarkDirty(); }
        }

        public virtual int LayoutPrecedence { get { return 1; } }

        public virtual bool ExcludeFromLayout
        {
            get { return excludeFlag; }
            set { if (PropertySetters.AssignValue(ref excludeFlag, value)) MarkDirty(); }
        }

        protected void MarkDirty()
        {
            if (!IsActive())
                return;
            LayoutRebuildEntry.RequestLayout(transform as RectTransform);
        }

        protected override void OnEnable()
        {
            base.OnEnable();
            MarkDirty();
        }

        // Still active here, so its going away is laid out.
        protected override void OnDisable()
        {
            MarkDirty();
            base.OnDisable();
        }

        protected override void OnTransformParentChanged() { MarkDirty(); }
        protected override void OnBeforeTransformParentChanged() { MarkDirty(); }
        protected override void OnDidApplyAnimationProperties() { MarkDirty(); }
    }
}
