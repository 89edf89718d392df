// A meter the player drags: pressing or dragging the background jumps the
// value to the pointer, dragging the thumb keeps the grab offset, and the
// arrow keys step it.
using NuvraEngine;

public class UISliderMeter : UIProgressMeter
{
    public Transform legacyForeground;
    public float legacyRawValue = 1f;
    public int legacyDirection = 2;
    public bool legacyInverted;

    public float sliderAmount { get { return value; } set { this.value = value; } }

    public bool isReversed { get { return isInverted; } set { } }

    protected override void MigrateLegacySettings()
    {
        if (legacyDirection == 2) return;
        rawValue = legacyRawValue;
        if (legacyForeground != null) mFG = legacyForeground.GetComponent<UIWidget>();
        if (legacyDirection == 0) mDirection = legacyInverted ? MeterDirection.RightToLeft : MeterDirection.LeftToRight;
        else mDirection = legacyInverted ? MeterDirection.TopToBottom : MeterDirection.BottomToTop;
        legacyDirection = 2;
    }

    protected override void StartHook()
    {
        GameObject bg = (mBG != null && UIToolkitUtil.HasCollider(mBG.gameObject)) ? mBG.gameObject : gameObject;
        UIEventRelay bgl = UIEventRelay.Get(bg);
        bgl.onPressChanged += OnBackgroundPress;
        bgl.onDragged += OnBackgroundDrag;

        if (thumb != null && UIToolkitUtil.HasCollider(thumb.gameObject) && (mFG == null || thumb != mFG.cachedTransform))
        {
            UIEventRelay fgl = UIEventRelay.Get(thumb.gameObject);
            fgl.onPressChanged += OnThumbPress;
            fgl.onDragged += OnThumbDrag;
        }
    }

    protected static bool UnderController { get { return UICamera.activeScheme == UICamera.PointerScheme.Controller; } }

    protected void OnBackgroundPress(GameObject go, bool isPressed)
    {
        if (UnderController) return;
        mCam = UICamera.activeCamera;
        value = ScreenPointToValue(UICamera.lastPointerPosition);
        if (!isPressed && dragFinishedHandler != null) dragFinishedHandler();
    }

    protected void OnBackgroundDrag(GameObject go, Vector2 delta)
    {
        if (UnderController) return;
        mCam = UICamera.activeCamera;
        value = ScreenPointToValue(UICamera.lastPointerPosition);
    }

    protected void OnThumbPress(GameObject go, bool isPressed)
    {
        if (UnderController) return;
        if (isPressed) dragOffset = mFG == null ? 0f : value - ScreenPointToValue(UICamera.lastPointerPosition);
        else if (dragFinishedHandler != null) dragFinishedHandler();
    }

    protected void OnThumbDrag(GameObject go, Vector2 delta)
    {
        if (UnderController) return;
        mCam = UICamera.activeCamera;
        value = dragOffset + ScreenPointToValue(UICamera.lastPointerPosition);
    }

    protected void OnKey(KeyCode key)
    {
        if (!enabled) return;
        float step = stepCount > 1 ? 1f / (stepCount - 1) : 0.125f;
        if (mDirection == MeterDirection.LeftToRight || mDirection == MeterDirection.RightToLeft)
        {
            if (key == KeyCode.LeftArrow) value = rawValue - step;
            else if (key == KeyCode.RightArrow) value = rawValue + step;
        }
        else
        {
            if (key == KeyCode.DownArrow) value = rawValue - step;
            else if (key == KeyCode.UpArrow) value = rawValue + step;
        }
    }
}
