// A value from 0 to 1 shown as the filled part of a foreground widget over
// a background, with an optional thumb at the value's position. The base
// of the slider and the scroll bar.
using System.Collections.Generic;
using NuvraEngine;

public enum MeterDirection
{
    LeftToRight = 0,
    RightToLeft = 1,
    BottomToTop = 2,
    TopToBottom = 3,
}

public partial class UIProgressMeter : UIControlBase
{
    public static UIProgressMeter current;

    public UIVoidCallback dragFinishedHandler;
    public Transform thumb;
    [SerializeField] protected UIWidget mBG;
    [SerializeField] protected UIWidget mFG;
    [System.NonSerialized] protected Transform mTrans;
    [System.NonSerialized] protected Camera mCam;
    public List<UIEventCallback> changeCallbacks = new List<UIEventCallback>();
    [SerializeField] protected float rawValue = 1f;
    [SerializeField] protected MeterDirection mDirection = MeterDirection.LeftToRight;
    [System.NonSerialized] protected bool isDirty;
    [System.NonSerialized] protected float dragOffset;
    public int stepCount;
    // Off by default: a sliced foreground keeps its end caps at a value of
    // 0, which reads as a sliver of fill. A meter that sets this hides its
    // foreground while the value is 0.
    public bool hidesEmptyFill;

    public Transform cachedTransform
    {
        get { if (mTrans == null) mTrans = transform; return mTrans; }
    }

    public Camera cachedCamera
    {
        get { if (mCam == null) mCam = UIToolkitUtil.FindCameraRenderingLayer(gameObject.layer); return mCam; }
    }

    public UIWidget foregroundWidget
    {
        get { return mFG; }
        set { if (mFG != value) { mFG = value; isDirty = true; } }
    }

    public UIWidget backgroundWidget
    {
        get { return mBG; }
        set { if (mBG != value) { mBG = value; isDirty = true; } }
    }

    public MeterDirection direction
    {
        get { return mDirection; }
        set { if (mDirection != value) { mDirection = value; UpdateVisuals(); } }
    }

    public float value
    {
        get
        {
            if (stepCount > 1) return Mathf.Round(rawValue * (stepCount - 1)) / (stepCount - 1);
            return rawValue;
        }
        set
        {
            float val = Mathf.Clamp01(value);
            if (rawValue == val) return;
            float before = this.value;
            rawValue = val;
            if (before == this.value) return;
            UpdateVisuals();
            if (current == null && UIEventCallback.IsValid(changeCallbacks) && UIToolkitUtil.IsActiveBehaviour(this))
                ReportChange();
        }
    }

    // Runs the change callbacks with this meter as current, which is cleared
    // even when a callback throws.
    protected void ReportChange()
    {
        current = this;
        try
        {
            UIEventCallback.Execute(changeCallbacks);
        }
        finally
        {
            current = null;
        }
    }

    public float alpha
    {
        get
        {
            if (mFG != null) return mFG.alpha;
            if (mBG != null) return mBG.alpha;
            return 1f;
        }
        set
        {
            SetWidgetAlpha(mFG, value);
            SetWidgetAlpha(mBG, value);
            if (thumb != null) SetWidgetAlpha(thumb.GetComponent<UIWidget>(), value);
        }
    }

    private static void SetWidgetAlpha(UIWidget w, float a)
    {
        if (w == null) return;
        w.alpha = a;
        UIToolkitUtil.SetColliderEnabled(w.gameObject, a > 0.001f);
    }

    public bool isHorizontal { get { return mDirection == MeterDirection.LeftToRight || mDirection == MeterDirection.RightToLeft; } }
    public bool isInverted { get { return mDirection == MeterDirection.RightToLeft || mDirection == MeterDirection.TopToBottom; } }

    protected void Start()
    {
        MigrateLegacySettings();
        if (Application.isPlaying)
        {
            if (mBG != null) mBG.autoResizeBoxCollider = true;
            StartHook();
            if (current == null && changeCallbacks != null) ReportChange();
        }
        UpdateVisuals();
    }

    protected void Update()
    {
        if (isDirty) UpdateVisuals();
    }

    protected void OnValidate()
    {
        if (UIToolkitUtil.IsActiveBehaviour(this))
        {
            MigrateLegacySettings();
            isDirty = true;
            rawValue = Mathf.Clamp01(rawValue);
            stepCount = Mathf.Clamp(stepCount, 0, 20);
            UpdateVisuals();
        }
        else
        {
            rawValue = Mathf.Clamp01(rawValue);
            stepCount = Mathf.Clamp(stepCount, 0, 20);
        }
    }

    protected virtual void StartHook() { }
    protected virtual void MigrateLegacySettings() { }

    public float ScreenPointToValue(Vector2 screenPos)
    {
        Transform trans = cachedTransform;
        Plane plane = new Plane(trans.rotation * Vector3.back, trans.position);
        Camera cam = cachedCamera;
        if (cam == null) return value;
        Ray ray = cam.ScreenPointToRay(screenPos);
        float dist;
        if (!plane.Raycast(ray, out dist)) return value;
        // The point is read against the foreground's corners, so it is taken
        // in the foreground's own space: a foreground placed off the meter's
        // origin (a bar filling from its left end) would read shifted.
        Transform space = mFG != null ? mFG.cachedTransform : trans;
        return LocalPointToValue(space.InverseTransformPoint(ray.GetPoint(dist)));
    }

    // A point in the foreground's space, as a value.
    protected virtual float LocalPointToValue(Vector2 localPos)
    {
        if (mFG == null) return value;
        Vector3[] corners = mFG.localCorners;
        Vector3 size = corners[2] - corners[0];
        float span = isHorizontal ? size.x : size.y;
        if (span == 0f) return value;
        float f = isHorizontal ? (localPos.x - corners[0].x) / span : (localPos.y - corners[0].y) / span;
        return isInverted ? 1f - f : f;
    }

    public virtual void UpdateVisuals()
    {
        isDirty = false;
        if (mFG != null)
        {
            UIImageBase sprite = mFG as UIImageBase;
            if (isHorizontal)
            {
                if (sprite != null && sprite.type == UIImageBase.Type.Filled)
                {
                    sprite.fillDirection = UIImageBase.FillDirection.Horizontal;
                    sprite.invert = isInverted;
                    sprite.fillAmount = value;
                }
                else
                {
                    mFG.drawRegion = isInverted ? new Vector4(1f - value, 0f, 1f, 1f) : new Vector4(0f, 0f, value, 1f);
                }
            }
            else if (sprite != null && sprite.type == UIImageBase.Type.Filled)
            {
                sprite.fillDirection = UIImageBase.FillDirection.Vertical;
                sprite.invert = isInverted;
                sprite.fillAmount = value;
            }
            else
            {
                mFG.drawRegion = isInverted ? new Vector4(0f, 1f - value, 1f, 1f) : new Vector4(0f, 0f, 1f, value);
            }
            if (hidesEmptyFill && mFG != mBG) mFG.enabled = value > 0f;
        }

        if (thumb != null && (mFG != null || mBG != null))
        {
            UIWidget w = mFG != null ? mFG : mBG;
            Vector3[] src = w.localCorners;
            Vector3[] corners = { src[0], src[1], src[2], src[3] };
            Vector4 br = w.border;
            corners[0].x += br.x;
            corners[1].x += br.x;
            corners[2].x -= br.z;
            corners[3].x -= br.z;
            corners[0].y += br.y;
            corners[1].y -= br.w;
            corners[2].y -= br.w;
            corners[3].y += br.y;
            Transform t = w.cachedTransform;
            for (int i = 0; i < 4; ++i) corners[i] = t.TransformPoint(corners[i]);
            float f = isInverted ? 1f - value : value;
            if (isHorizontal)
                PlaceThumb(Vector3.Lerp(Vector3.Lerp(corners[0], corners[1], 0.5f), Vector3.Lerp(corners[2], corners[3], 0.5f), f));
            else
                PlaceThumb(Vector3.Lerp(Vector3.Lerp(corners[0], corners[3], 0.5f), Vector3.Lerp(corners[1], corners[2], 0.5f), f));
        }
    }

    protected void PlaceThumb(Vector3 worldPos)
    {
        Transform parent = thumb.parent;
        if (parent != null)
        {
            Vector3 pos = parent.InverseTransformPoint(worldPos);
            pos.x = Mathf.Round(pos.x);
            pos.y = Mathf.Round(pos.y);
            pos.z = 0f;
            if (Vector3.Distance(thumb.localPosition, pos) > 0.001f) thumb.localPosition = pos;
        }
        else if (Vector3.Distance(thumb.position, worldPos) > 0.00001f)
        {
            thumb.position = worldPos;
        }
    }
}
