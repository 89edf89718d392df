// Turns the clipped panel on its object into a scrollable view: scrolling
// moves the object and shifts the panel's clip offset the opposite way, so
// the clip area stays put while the content slides under it. It follows
// drags (with momentum and a spring back into view), the wheel and two
// optional scroll bars. Input comes from drag forwarders on the items.
using NuvraEngine;

public class UIDragScroller : MonoBehaviour
{
    public enum ScrollAxes
    {
        HorizontalOnly = 0,
        VerticalOnly = 1,
        BothAxes = 2,
        CustomAxes = 3,
    }

    public enum ReleaseEffect
    {
        StopAtOnce = 0,
        Glide = 1,
        GlideAndSpringBack = 2,
    }

    public enum ScrollBarVisibility
    {
        AlwaysShown = 0,
        ShownWhenScrollable = 1,
        ShownWhileMoving = 2,
    }

    public static UIBufferList<UIDragScroller> activeScrollers = new UIBufferList<UIDragScroller>();

    public UIProgressMeter horizontalBar;
    public UIProgressMeter verticalBar;
    public UIVoidCallback onScrollFinished;
    // Told after every move of the content, by a drag or its glide.
    [System.NonSerialized] public UIVoidCallback onMoved;
    [System.NonSerialized] protected Transform ownTransform;
    [System.NonSerialized] protected UIPanel mPanel;
    public ScrollAxes scrollAxes = ScrollAxes.HorizontalOnly;
    public ReleaseEffect releaseEffect = ReleaseEffect.GlideAndSpringBack;
    public bool keepContentInView = true;
    public bool lockWhenContentFits;
    public bool easeDragStart = true;
    public bool resistOverscroll = true;
    public float wheelFactor = 0.25f;
    public float momentumScale = 35f;
    public ScrollBarVisibility barVisibility = ScrollBarVisibility.ShownWhenScrollable;
    public Vector2 customAxes = new Vector2(1f, 0f);
    public UIWidget.Pivot contentAnchor = UIWidget.Pivot.TopLeft;
    public Vector3 legacyScale = new Vector3(1f, 0f, 0f);
    public Vector2 legacyResetOffset = Vector2.zero;

    [System.NonSerialized] protected Plane dragPlane;
    [System.NonSerialized] protected Vector3 lastDragPoint;
    [System.NonSerialized] protected bool isPressed;
    [System.NonSerialized] protected Vector3 mMomentum = Vector3.zero;
    [System.NonSerialized] protected float wheelAmount;
    [System.NonSerialized] protected Bounds cachedBounds;
    [System.NonSerialized] protected bool boundsValid;
    [System.NonSerialized] protected bool canScroll;
    [System.NonSerialized] protected bool syncingBars;
    [System.NonSerialized] protected int dragPointerId = -10;
    [System.NonSerialized] protected Vector2 dragStartOffset = Vector2.zero;
    [System.NonSerialized] protected bool dragStarted;

    private const int NoPointer = -10;

    public UIPanel panel { get { return mPanel; } }
    public bool isDragging { get { return isPressed && dragStarted; } }

    public virtual Bounds bounds
    {
        get
        {
            if (!boundsValid)
            {
                boundsValid = true;
                ownTransform = transform;
                cachedBounds = UIMathUtil.WidgetBoundsRelativeTo(ownTransform, ownTransform);
            }
            return cachedBounds;
        }
    }

    public bool canMoveX
    {
        get
        {
            return scrollAxes == ScrollAxes.HorizontalOnly || scrollAxes == ScrollAxes.BothAxes ||
                   (scrollAxes == ScrollAxes.CustomAxes && customAxes.x != 0f);
        }
    }

    public bool canMoveY
    {
        get
        {
            return scrollAxes == ScrollAxes.VerticalOnly || scrollAxes == ScrollAxes.BothAxes ||
                   (scrollAxes == ScrollAxes.CustomAxes && customAxes.y != 0f);
        }
    }

    public virtual bool needsHorizontalScroll
    {
        get
        {
            float size = bounds.size.x;
            if (mPanel.clipMode == UIPanelClipMode.ShaderClip) size += mPanel.edgeSoftness.x * 2f;
            return Mathf.RoundToInt(size - mPanel.viewWidth) > 0;
        }
    }

    public virtual bool needsVerticalScroll
    {
        get
        {
            float size = bounds.size.y;
            if (mPanel.clipMode == UIPanelClipMode.ShaderClip) size += mPanel.edgeSoftness.y * 2f;
            return Mathf.RoundToInt(size - mPanel.viewHeight) > 0;
        }
    }

    public virtual bool needsScroll
    {
        get
        {
            if (!lockWhenContentFits) return true;
            if (mPanel == null) mPanel = GetComponent<UIPanel>();
            Vector4 clip = mPanel.effectiveClipRegion;
            float hx = clip.z * 0.5f;
            float hy = clip.w * 0.5f;
            if (hx == 0f) hx = Screen.width;
            if (hy == 0f) hy = Screen.height;
            Bounds b = bounds;
            if (canMoveX && (b.min.x < clip.x - hx || b.max.x > clip.x + hx)) return true;
            if (canMoveY && (b.min.y < clip.y - hy || b.max.y > clip.y + hy)) return true;
            return false;
        }
    }

    public Vector3 momentum
    {
        get { return mMomentum; }
        set { mMomentum = value; canScroll = true; }
    }

    private void Awake()
    {
        ownTransform = transform;
        mPanel = GetComponent<UIPanel>();
        if (mPanel != null && mPanel.clipMode == UIPanelClipMode.None) mPanel.clipMode = UIPanelClipMode.RegionOnly;

        // The old scale vector names the axes only for a scroller that names
        // none of its own (the default, horizontal); axes given outright
        // stand, and the old vector is dropped.
        if (scrollAxes != ScrollAxes.HorizontalOnly) legacyScale = Vector3.zero;
        if (scrollAxes != ScrollAxes.CustomAxes && legacyScale.squaredLength > 0.001f)
        {
            if (legacyScale.x == 1f && legacyScale.y == 0f) scrollAxes = ScrollAxes.HorizontalOnly;
            else if (legacyScale.x == 0f && legacyScale.y == 1f) scrollAxes = ScrollAxes.VerticalOnly;
            else if (legacyScale.x == 1f && legacyScale.y == 1f) scrollAxes = ScrollAxes.BothAxes;
            else
            {
                scrollAxes = ScrollAxes.CustomAxes;
                customAxes.x = legacyScale.x;
                customAxes.y = legacyScale.y;
            }
            legacyScale = Vector3.zero;
        }

        if (contentAnchor == UIWidget.Pivot.TopLeft && legacyResetOffset != Vector2.zero)
        {
            contentAnchor = UIMathUtil.OffsetToPivot(new Vector2(legacyResetOffset.x, 1f - legacyResetOffset.y));
            legacyResetOffset = Vector2.zero;
        }
    }

    private void OnEnable() { activeScrollers.Add(this); }
    private void OnDisable() { activeScrollers.Remove(this); }

    protected virtual void Start()
    {
        if (horizontalBar != null)
        {
            UIEventCallback.Add(horizontalBar.changeCallbacks, OnBarChanged);
            horizontalBar.alpha = barVisibility == ScrollBarVisibility.AlwaysShown || needsHorizontalScroll ? 1f : 0f;
        }
        if (verticalBar != null)
        {
            UIEventCallback.Add(verticalBar.changeCallbacks, OnBarChanged);
            verticalBar.alpha = barVisibility == ScrollBarVisibility.AlwaysShown || needsVerticalScroll ? 1f : 0f;
        }
    }

    public bool RestrictToView(bool instant) { return RestrictToView(instant, true, true); }

    public bool RestrictToView(bool instant, bool horizontal, bool vertical)
    {
        Bounds b = bounds;
        Vector3 constraint = mPanel.ComputeConstrainOffset(b.min, b.max);
        if (!horizontal) constraint.x = 0f;
        if (!vertical) constraint.y = 0f;
        if (constraint.squaredLength > 0.1f)
        {
            if (!instant && releaseEffect == ReleaseEffect.GlideAndSpringBack)
            {
                Vector3 pos = ownTransform.localPosition + constraint;
                pos.x = Mathf.Round(pos.x);
                pos.y = Mathf.Round(pos.y);
                UISpringMover.Begin(mPanel.gameObject, pos, 13f);
            }
            else
            {
                MoveBy(constraint);
                if (Mathf.Abs(constraint.x) > 0.01f) mMomentum.x = 0f;
                if (Mathf.Abs(constraint.y) > 0.01f) mMomentum.y = 0f;
                if (Mathf.Abs(constraint.z) > 0.01f) mMomentum.z = 0f;
                wheelAmount = 0f;
            }
            return true;
        }
        return false;
    }

    public void StopSpring()
    {
        UISpringMover sp = GetComponent<UISpringMover>();
        if (sp != null) sp.enabled = false;
    }

    public void RefreshBars() { RefreshBars(true); }

    public virtual void RefreshBars(bool recalculate)
    {
        if (mPanel == null) return;
        if (horizontalBar == null && verticalBar == null)
        {
            if (recalculate) boundsValid = false;
            return;
        }
        if (recalculate)
        {
            boundsValid = false;
            canScroll = needsScroll;
        }
        Bounds b = bounds;
        Vector2 bmin = b.min;
        Vector2 bmax = b.max;

        if (horizontalBar != null && bmax.x > bmin.x) SyncAxisBar(horizontalBar, bmin.x, bmax.x, false);
        if (verticalBar != null && bmax.y > bmin.y) SyncAxisBar(verticalBar, bmin.y, bmax.y, true);
    }

    // One axis's bar from the content's extent along it and the view: the
    // clip size taken down to even, less the soft edge of a shader clip.
    // The clip is read afresh, as the other bar's change may have moved it.
    private void SyncAxisBar(UIProgressMeter bar, float contentLow, float contentHigh, bool vertical)
    {
        Vector4 clip = mPanel.effectiveClipRegion;
        float centre = vertical ? clip.y : clip.x;
        int size = Mathf.RoundToInt(vertical ? clip.w : clip.z);
        if ((size & 1) != 0) size -= 1;
        float half = Mathf.Round(size * 0.5f);
        if (mPanel.clipMode == UIPanelClipMode.ShaderClip) half -= vertical ? mPanel.edgeSoftness.y : mPanel.edgeSoftness.x;
        SyncBar(bar, (centre - half) - contentLow, contentHigh - (centre + half), contentHigh - contentLow, half * 2f, vertical);
    }

    protected void SyncBar(UIProgressMeter bar, float contentMin, float contentMax, float contentSize, float viewSize, bool inverted)
    {
        if (bar == null) return;
        syncingBars = true;
        float pad;
        bool fits = !(viewSize < contentSize);
        if (!fits)
        {
            contentMin = Mathf.Clamp01(contentMin / contentSize);
            contentMax = Mathf.Clamp01(contentMax / contentSize);
        }
        else
        {
            contentMin = Mathf.Clamp01(-contentMin / contentSize);
            contentMax = Mathf.Clamp01(-contentMax / contentSize);
        }
        pad = contentMin + contentMax;
        bar.value = inverted ? (pad > 0.001f ? 1f - contentMin / pad : 0f) : (pad > 0.001f ? contentMin / pad : 1f);
        if (fits && contentSize > 0f)
        {
            contentMin = Mathf.Clamp01(contentMin / contentSize);
            contentMax = Mathf.Clamp01(contentMax / contentSize);
            pad = contentMin + contentMax;
        }
        UIScrollMeter sb = bar as UIScrollMeter;
        if (sb != null) sb.barSize = 1f - pad;
        syncingBars = false;
    }

    public virtual void SetScrollFraction(float x, float y, bool updateBars)
    {
        if (mPanel == null) mPanel = GetComponent<UIPanel>();
        StopSpring();
        Bounds b = bounds;
        if (b.min.x == b.max.x || b.min.y == b.max.y) return;

        Vector4 clip = mPanel.effectiveClipRegion;
        float hx = clip.z * 0.5f;
        float hy = clip.w * 0.5f;
        float left = b.min.x + hx;
        float right = b.max.x - hx;
        float bottom = b.min.y + hy;
        float top = b.max.y - hy;
        if (mPanel.clipMode == UIPanelClipMode.ShaderClip)
        {
            left -= mPanel.edgeSoftness.x;
            right += mPanel.edgeSoftness.x;
            bottom -= mPanel.edgeSoftness.y;
            top += mPanel.edgeSoftness.y;
        }
        float ox = Mathf.Lerp(left, right, x);
        float oy = Mathf.Lerp(top, bottom, y);

        if (!updateBars)
        {
            Vector3 pos = ownTransform.localPosition;
            if (canMoveX) pos.x += clip.x - ox;
            if (canMoveY) pos.y += clip.y - oy;
            ownTransform.localPosition = pos;
        }
        if (canMoveX) clip.x = ox;
        if (canMoveY) clip.y = oy;
        Vector4 cr = mPanel.clipRegion;
        mPanel.clipOffset = new Vector2(clip.x - cr.x, clip.y - cr.y);
        if (updateBars) RefreshBars(dragPointerId == NoPointer);
    }

    public void ResetPosition()
    {
        if (!UIToolkitUtil.IsActiveBehaviour(this)) return;
        boundsValid = false;
        Vector2 pv = UIMathUtil.PivotToOffset(contentAnchor);
        SetScrollFraction(pv.x, 1f - pv.y, false);
        SetScrollFraction(pv.x, 1f - pv.y, true);
    }

    // The panel's clip region moved: the content follows its bars.
    public void SyncFromBars()
    {
        if (syncingBars || (horizontalBar == null && verticalBar == null)) return;
        syncingBars = true;
        boundsValid = false;
        Vector2 pv = UIMathUtil.PivotToOffset(contentAnchor);
        float x = horizontalBar != null ? horizontalBar.value : pv.x;
        float y = verticalBar != null ? verticalBar.value : 1f - pv.y;
        SetScrollFraction(x, y, false);
        RefreshBars(true);
        syncingBars = false;
    }

    public void MarkBoundsDirty() { boundsValid = false; }

    private void OnBarChanged()
    {
        if (syncingBars) return;
        syncingBars = true;
        SetScrollFraction(horizontalBar != null ? horizontalBar.value : 0f,
                          verticalBar != null ? verticalBar.value : 0f, false);
        syncingBars = false;
    }

    public virtual void MoveBy(Vector3 localOffset)
    {
        // The clip offset follows the content however small the move: a move
        // the offset dropped would shift the clip window by it for good.
        Vector3 before = ownTransform.localPosition;
        ownTransform.localPosition = before + localOffset;
        Vector3 after = ownTransform.localPosition;
        Vector2 co = mPanel.clipOffset;
        mPanel.PlaceClipOffset(new Vector2(co.x + before.x - after.x, co.y + before.y - after.y));
        RefreshBars(false);
        if (onMoved != null) onMoved();
    }

    public void MoveByWorld(Vector3 worldOffset)
    {
        Vector3 offset = ownTransform.InverseTransformPoint(worldOffset) - ownTransform.InverseTransformPoint(Vector3.zero);
        MoveBy(offset);
    }

    public void PointerPressed(bool pressed)
    {
        if (easeDragStart && pressed)
        {
            dragStarted = false;
            dragStartOffset = Vector2.zero;
        }
        if (!enabled || !UIToolkitUtil.IsActiveObject(gameObject)) return;
        if (!pressed && dragPointerId == UICamera.activePointerId) dragPointerId = NoPointer;

        boundsValid = false;
        canScroll = needsScroll;
        if (!canScroll) return;
        isPressed = pressed;

        if (pressed)
        {
            mMomentum = Vector3.zero;
            wheelAmount = 0f;
            StopSpring();
            lastDragPoint = UICamera.lastHitWorldPoint;
            dragPlane = new Plane(ownTransform.rotation * Vector3.back, lastDragPoint);
            Vector2 co = mPanel.clipOffset;
            co.x = Mathf.Round(co.x);
            co.y = Mathf.Round(co.y);
            mPanel.clipOffset = co;
            Vector3 v = ownTransform.localPosition;
            v.x = Mathf.Round(v.x);
            v.y = Mathf.Round(v.y);
            ownTransform.localPosition = v;
        }
        else
        {
            if (keepContentInView && mPanel.clipMode != UIPanelClipMode.None && releaseEffect == ReleaseEffect.GlideAndSpringBack)
                RestrictToView(false, canMoveX, canMoveY);
            if (onScrollFinished != null) onScrollFinished();
        }
    }

    public void PointerDragged()
    {
        if (!enabled || !UIToolkitUtil.IsActiveObject(gameObject) || !canScroll) return;
        if (dragPointerId == NoPointer) dragPointerId = UICamera.activePointerId;
        UICamera.MouseOrTouch pointer = UICamera.activePointer;
        if (pointer == null) return;
        pointer.clickPolicy = UICamera.ClickPolicy.UnlessMoved;

        if (easeDragStart && !dragStarted)
        {
            dragStarted = true;
            dragStartOffset = pointer.accumulatedDelta;
        }
        Camera cam = UICamera.activeCamera;
        if (cam == null) return;
        Vector2 sp = easeDragStart ? pointer.position - dragStartOffset : pointer.position;
        Ray ray = cam.ScreenPointToRay(sp);
        float dist;
        if (!dragPlane.Raycast(ray, out dist)) return;

        Vector3 currentPos = ray.GetPoint(dist);
        Vector3 offset = currentPos - lastDragPoint;
        lastDragPoint = currentPos;

        if (offset.x != 0f || offset.y != 0f || offset.z != 0f)
        {
            offset = ownTransform.InverseTransformDirection(offset);
            if (scrollAxes == ScrollAxes.HorizontalOnly) { offset.y = 0f; offset.z = 0f; }
            else if (scrollAxes == ScrollAxes.VerticalOnly) { offset.x = 0f; offset.z = 0f; }
            else if (scrollAxes == ScrollAxes.BothAxes) offset.z = 0f;
            else offset = Vector3.Scale(offset, new Vector3(customAxes.x, customAxes.y, 0f));
            offset = ownTransform.TransformDirection(offset);
        }

        mMomentum = Vector3.Lerp(mMomentum, mMomentum + offset * (0.01f * momentumScale), 0.67f);

        if (!resistOverscroll || releaseEffect != ReleaseEffect.GlideAndSpringBack)
        {
            MoveByWorld(offset);
        }
        else
        {
            Bounds b = bounds;
            Vector3 constraint = mPanel.ComputeConstrainOffset(b.min, b.max);
            if (constraint.length > 1f)
            {
                MoveByWorld(offset * 0.5f);
                mMomentum *= 0.5f;
            }
            else
            {
                MoveByWorld(offset);
            }
        }

        if (keepContentInView && mPanel.clipMode != UIPanelClipMode.None && releaseEffect != ReleaseEffect.GlideAndSpringBack)
            RestrictToView(true, canMoveX, canMoveY);
    }

    public void WheelScrolled(float delta)
    {
        if (!enabled || !UIToolkitUtil.IsActiveObject(gameObject) || wheelFactor == 0f) return;
        StopSpring();
        canScroll = needsScroll;
        if (Mathf.Sign(wheelAmount) != Mathf.Sign(delta)) wheelAmount = 0f;
        wheelAmount += delta * wheelFactor;
    }

    private void LateUpdate()
    {
        if (!Application.isPlaying) return;
        Step(UIUnscaledClock.delta);
    }

    // One frame of the view's own motion: bar fading, wheel and glide.
    public void Step(float delta)
    {
        if (barVisibility != ScrollBarVisibility.AlwaysShown && (horizontalBar != null || verticalBar != null))
        {
            bool vertical = false;
            bool horizontal = false;
            if (barVisibility != ScrollBarVisibility.ShownWhileMoving || dragPointerId != NoPointer || mMomentum.length > 0.01f)
            {
                vertical = needsVerticalScroll;
                horizontal = needsHorizontalScroll;
            }
            FadeBar(verticalBar, vertical, delta);
            FadeBar(horizontalBar, horizontal, delta);
        }

        if (canScroll && !isPressed)
        {
            Vector3 wheel;
            float w = wheelAmount * 0.05f;
            switch (scrollAxes)
            {
                case ScrollAxes.HorizontalOnly: wheel = new Vector3(w, 0f, 0f); break;
                case ScrollAxes.VerticalOnly: wheel = new Vector3(0f, w, 0f); break;
                case ScrollAxes.BothAxes: wheel = new Vector3(w, w, 0f); break;
                default: wheel = new Vector3(w * customAxes.x, w * customAxes.y, 0f); break;
            }
            mMomentum -= ownTransform.TransformDirection(wheel);

            if (mMomentum.length > 0.0001f)
            {
                wheelAmount = UIMathUtil.SpringStep(wheelAmount, 0f, 20f, delta);
                Vector3 offset = UIMathUtil.DampenMomentum(ref mMomentum, 9f, delta);
                MoveByWorld(offset);
                if (keepContentInView && mPanel.clipMode != UIPanelClipMode.None)
                    RestrictToView(false, canMoveX, canMoveY);
                if (mMomentum.length < 0.0001f && onScrollFinished != null) onScrollFinished();
                return;
            }
            wheelAmount = 0f;
            mMomentum = Vector3.zero;
        }
        else
        {
            wheelAmount = 0f;
        }
        UIMathUtil.DampenMomentum(ref mMomentum, 9f, delta);
    }

    private static void FadeBar(UIProgressMeter bar, bool shown, float delta)
    {
        if (bar == null) return;
        float alpha = bar.alpha;
        alpha += shown ? delta * 6f : -delta * 3f;
        alpha = Mathf.Clamp01(alpha);
        if (bar.alpha != alpha) bar.alpha = alpha;
    }
}
