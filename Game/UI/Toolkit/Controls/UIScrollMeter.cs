// The scroll bar: a slider whose foreground is a bar of adjustable length
// sliding along the track, showing which part of a scrolled content is in
// view. The bar's centre follows the pointer.
using NuvraEngine;

public class UIScrollMeter : UISliderMeter
{
    [SerializeField] protected float mSize = 1f;
    [SerializeField] protected float legacyScroll;
    [SerializeField] protected int legacyScrollDirection = 2;

    public float scrollValue { get { return value; } set { this.value = value; } }

    public float barSize
    {
        get { return mSize; }
        set
        {
            float val = Mathf.Clamp01(value);
            if (mSize == val) return;
            mSize = val;
            isDirty = true;
            if (UIToolkitUtil.IsActiveBehaviour(this))
            {
                if (current == null && changeCallbacks != null) ReportChange();
                UpdateVisuals();
            }
        }
    }

    protected override void MigrateLegacySettings()
    {
        if (legacyScrollDirection == 2) return;
        rawValue = legacyScroll;
        if (legacyScrollDirection == 0) mDirection = legacyInverted ? MeterDirection.RightToLeft : MeterDirection.LeftToRight;
        else mDirection = legacyInverted ? MeterDirection.BottomToTop : MeterDirection.TopToBottom;
        legacyScrollDirection = 2;
    }

    protected override void StartHook()
    {
        base.StartHook();
        if (mFG != null && mFG.gameObject != gameObject && UIToolkitUtil.HasCollider(mFG.gameObject))
        {
            UIEventRelay fgl = UIEventRelay.Get(mFG.gameObject);
            fgl.onPressChanged += OnThumbPress;
            fgl.onDragged += OnThumbDrag;
            mFG.autoResizeBoxCollider = true;
        }
    }

    public override void UpdateVisuals()
    {
        if (mFG == null)
        {
            base.UpdateVisuals();
            return;
        }
        isDirty = false;
        float halfSize = Mathf.Clamp01(mSize) * 0.5f;
        float pos = Mathf.Lerp(halfSize, 1f - halfSize, value);
        float lo = pos - halfSize;
        float hi = pos + halfSize;
        if (isHorizontal)
            mFG.drawRegion = isInverted ? new Vector4(1f - hi, 0f, 1f - lo, 1f) : new Vector4(lo, 0f, hi, 1f);
        else
            mFG.drawRegion = isInverted ? new Vector4(0f, 1f - hi, 1f, 1f - lo) : new Vector4(0f, lo, 1f, hi);

        if (thumb != null)
        {
            Vector4 dr = mFG.drawingDimensions;
            Vector3 centre = new Vector3(Mathf.Lerp(dr.x, dr.z, 0.5f), Mathf.Lerp(dr.y, dr.w, 0.5f), 0f);
            PlaceThumb(mFG.cachedTransform.TransformPoint(centre));
        }
    }

    protected override float LocalPointToValue(Vector2 localPos)
    {
        if (mFG == null) return base.LocalPointToValue(localPos);
        float halfSize = Mathf.Clamp01(mSize) * 0.5f;
        Vector3[] corners = mFG.localCorners;
        float min, max, val;
        if (isHorizontal)
        {
            min = Mathf.Lerp(corners[0].x, corners[2].x, halfSize);
            max = Mathf.Lerp(corners[0].x, corners[2].x, 1f - halfSize);
            val = localPos.x;
        }
        else
        {
            min = Mathf.Lerp(corners[0].y, corners[1].y, halfSize);
            max = Mathf.Lerp(corners[0].y, corners[1].y, 1f - halfSize);
            val = localPos.y;
        }
        float diff = max - min;
        if (diff == 0f) return value;
        return isInverted ? (max - val) / diff : (val - min) / diff;
    }
}
