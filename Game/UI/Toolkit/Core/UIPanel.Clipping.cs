// The panel's clip region: its rectangle in panel space, the visibility
// tests that cull widgets outside it, the panel's corners and sides for
// anchoring, and the panel's own anchoring of its region. Scroll views move
// the visible area through the clip offset.
using NuvraEngine;

public partial class UIPanel
{
    public Vector2 clipOffset
    {
        get { return mClipOffset; }
        set
        {
            if (Mathf.Abs(mClipOffset.x - value.x) <= 0.001f && Mathf.Abs(mClipOffset.y - value.y) <= 0.001f) return;
            mClipOffset = value;
            MarkClipChanged();
            if (onClipRegionMoved != null) onClipRegionMoved(this);
        }
    }

    // Sets the clip offset to exactly the value given, however small the
    // change: a mover that keeps the clip window still writes the offset it
    // computed from where it started, and a change dropped here would leave
    // the window where the frames it took happened to put it.
    public void PlaceClipOffset(Vector2 value)
    {
        if (mClipOffset.x == value.x && mClipOffset.y == value.y) return;
        mClipOffset = value;
        MarkClipChanged();
        if (onClipRegionMoved != null) onClipRegionMoved(this);
    }

    public Vector4 clipRegion
    {
        get { return mClipRegion; }
        set
        {
            if (Mathf.Abs(value.x - mClipRegion.x) <= 0.001f && Mathf.Abs(value.y - mClipRegion.y) <= 0.001f &&
                Mathf.Abs(value.z - mClipRegion.z) <= 0.001f && Mathf.Abs(value.w - mClipRegion.w) <= 0.001f)
                return;
            clipDirty = true;
            HoldCulling();
            mClipRegion = value;
            matrixFrame = -1;
            UIDragScroller sv = GetComponent<UIDragScroller>();
            if (sv != null) sv.SyncFromBars();
            if (onClipRegionMoved != null) onClipRegionMoved(this);
        }
    }

    public Vector4 clipArea
    {
        get { return clipRegion; }
        set { clipRegion = value; }
    }

    public Vector2 edgeSoftness
    {
        get { return mEdgeSoftness; }
        set
        {
            if (mEdgeSoftness != value) mEdgeSoftness = value;
        }
    }

    public Vector4 effectiveClipRegion
    {
        get
        {
            Vector2 size = ViewSize;
            if (mClipMode == UIPanelClipMode.None) return new Vector4(0f, 0f, size.x, size.y);
            return new Vector4(mClipRegion.x + mClipOffset.x, mClipRegion.y + mClipOffset.y, size.x, size.y);
        }
    }

    // The screen in the root's units when there is a root.
    public Vector2 ScreenSizeScaled
    {
        get
        {
            Vector2 size = new Vector2(Screen.width, Screen.height);
            UIScreenRoot r = root;
            if (r != null) size *= r.ScaleForScreenHeight(Screen.height);
            return size;
        }
    }

    public Vector2 ViewSize
    {
        get
        {
            if (mClipMode != UIPanelClipMode.None) return new Vector2(mClipRegion.z, mClipRegion.w);
            return ScreenSizeScaled;
        }
    }

    public float viewWidth { get { return ViewSize.x; } }
    public float viewHeight { get { return ViewSize.y; } }

    // Shader-clipping panels from this one up the chain.
    public int shaderClipCount
    {
        get { return GetClipCount(this); }
    }

    public static int GetClipCount(UIPanel panel)
    {
        int count = 0;
        for (UIPanel p = panel; p != null; p = p.mEnclosingPanel)
            if (p.mClipMode == UIPanelClipMode.ShaderClip) ++count;
        return count;
    }

    public bool isShaderClipped { get { return mClipMode == UIPanelClipMode.ShaderClip; } }
    public bool inClippedChain { get { return shaderClipCount != 0; } }
    public bool clipsContent { get { return inClippedChain; } }

    // Whether the widget's panel is this panel or one reached from it up
    // through panels in a clipped chain: the walk stops at the first panel
    // that is not in one.
    public bool SharesClipChain(UIWidget w)
    {
        if (w == null) return false;
        UIPanel target = w.panel;
        if (target == null) return false;
        for (UIPanel p = this; p != null; p = p.mEnclosingPanel)
        {
            if (p == target) return true;
            if (!p.inClippedChain) return false;
        }
        return false;
    }

    public override bool canBeAnchored
    {
        get { return mClipMode != UIPanelClipMode.None; }
    }

    // The first change after the panel was made holds nothing; later ones
    // hold culling for 0.15 s of real time. "Nothing" is a moment before
    // any frame: a player on a stepped clock draws its first frame at
    // real time 0, which a small positive mark would still hold.
    private void HoldCulling()
    {
        cullHoldUntil = cullHoldUntil == 0f ? -1f : UIUnscaledClock.now + 0.15f;
    }

    public void MarkClipChanged()
    {
        clipDirty = true;
        matrixFrame = -1;
        HoldCulling();
        for (int i = 0; i < allPanels.size; ++i)
        {
            UIPanel p = allPanels.buffer[i];
            if (p != this && p.mEnclosingPanel == this) p.MarkClipChanged();
        }
    }

    public void UpdateWorldToPanel()
    {
        int frame = Time.frameCount;
        if (matrixFrame == frame) return;
        matrixFrame = frame;
        worldToPanel = cachedTransform.worldToLocalMatrix;
        Vector2 half = ViewSize * 0.5f;
        Vector2 c = mClipOffset + new Vector2(mClipRegion.x, mClipRegion.y);
        clipMin = c - half;
        clipMax = c + half;
    }

    public bool IsPointVisible(Vector3 worldPos)
    {
        if (mAlpha < 0.001f) return false;
        if (mClipMode == UIPanelClipMode.None || mClipMode == UIPanelClipMode.RegionOnly) return true;
        UpdateWorldToPanel();
        Vector3 q = worldToPanel.TransformPointAffine(worldPos);
        return q.x >= clipMin.x && q.x <= clipMax.x && q.y >= clipMin.y && q.y <= clipMax.y;
    }

    public bool IsBoxVisible(Vector3 a, Vector3 b, Vector3 c, Vector3 d)
    {
        UpdateWorldToPanel();
        a = worldToPanel.TransformPointAffine(a);
        b = worldToPanel.TransformPointAffine(b);
        c = worldToPanel.TransformPointAffine(c);
        d = worldToPanel.TransformPointAffine(d);
        scratchValues[0] = a.x;
        scratchValues[1] = b.x;
        scratchValues[2] = c.x;
        scratchValues[3] = d.x;
        float minX = Mathf.Min(scratchValues);
        float maxX = Mathf.Max(scratchValues);
        scratchValues[0] = a.y;
        scratchValues[1] = b.y;
        scratchValues[2] = c.y;
        scratchValues[3] = d.y;
        float minY = Mathf.Min(scratchValues);
        float maxY = Mathf.Max(scratchValues);
        return maxX >= clipMin.x && maxY >= clipMin.y && minX <= clipMax.x && minY <= clipMax.y;
    }

    public bool IsWidgetVisible(UIWidget w)
    {
        UIPanel p = this;
        if ((mClipMode == UIPanelClipMode.None || mClipMode == UIPanelClipMode.RegionOnly) && !w.hideIfOffScreen)
        {
            if (shaderClipCount == 0) return true;
            if (mEnclosingPanel != null) return mEnclosingPanel.IsWidgetVisible(w);
        }
        Vector3[] c = w.worldCorners;
        Vector3 c0 = c[0], c1 = c[1], c2 = c[2], c3 = c[3];
        for (; p != null; p = p.mEnclosingPanel)
            if (!p.IsBoxVisible(c0, c1, c2, c3)) return false;
        return true;
    }

    public override Vector3[] localCorners
    {
        get
        {
            if (mClipMode != UIPanelClipMode.None) return RegionCorners(false);
            Vector2 s = ViewSize;
            float x0 = -s.x * 0.5f;
            float y0 = -s.y * 0.5f;
            FillCorners(x0, y0, x0 + s.x, y0 + s.y);
            if (layerCamera != null)
            {
                Transform ct = layerCamera.transform;
                for (int i = 0; i < 4; ++i)
                    scratchCorners[i] = cachedTransform.InverseTransformPoint(ct.TransformPoint(scratchCorners[i]));
            }
            return scratchCorners;
        }
    }

    public override Vector3[] worldCorners
    {
        get
        {
            if (mClipMode != UIPanelClipMode.None) return RegionCorners(true);
            Vector2 s = ViewSize;
            float x0 = -s.x * 0.5f;
            float y0 = -s.y * 0.5f;
            FillCorners(x0, y0, x0 + s.x, y0 + s.y);
            // Without a camera the view is taken to lie in the panel's plane.
            Transform space = layerCamera != null ? layerCamera.transform : cachedTransform;
            for (int i = 0; i < 4; ++i) scratchCorners[i] = space.TransformPoint(scratchCorners[i]);
            return scratchCorners;
        }
    }

    private Vector3[] RegionCorners(bool world)
    {
        float x0 = mClipOffset.x + mClipRegion.x - 0.5f * mClipRegion.z;
        float y0 = mClipOffset.y + mClipRegion.y - 0.5f * mClipRegion.w;
        FillCorners(x0, y0, x0 + mClipRegion.z, y0 + mClipRegion.w);
        if (world)
            for (int i = 0; i < 4; ++i) scratchCorners[i] = cachedTransform.TransformPoint(scratchCorners[i]);
        return scratchCorners;
    }

    private static void FillCorners(float x0, float y0, float x1, float y1)
    {
        scratchCorners[0] = new Vector3(x0, y0);
        scratchCorners[1] = new Vector3(x0, y1);
        scratchCorners[2] = new Vector3(x1, y1);
        scratchCorners[3] = new Vector3(x1, y0);
    }

    public override Vector3[] GetSides(Transform relativeTo)
    {
        if (mClipMode == UIPanelClipMode.None && !sidesFromViewSize) return base.GetSides(relativeTo);
        Vector2 s = ViewSize;
        Vector2 c = mClipMode != UIPanelClipMode.None
            ? new Vector2(mClipRegion.x, mClipRegion.y) + mClipOffset
            : Vector2.zero;
        float x0 = c.x - s.x * 0.5f;
        float y0 = c.y - s.y * 0.5f;
        float x1 = x0 + s.x;
        float y1 = y0 + s.y;
        float cx = (x0 + x1) * 0.5f;
        float cy = (y0 + y1) * 0.5f;
        Matrix4x4 m = cachedTransform.localToWorldMatrix;
        scratchCorners[0] = m.TransformPointAffine(new Vector3(x0, cy));
        scratchCorners[1] = m.TransformPointAffine(new Vector3(cx, y1));
        scratchCorners[2] = m.TransformPointAffine(new Vector3(x1, cy));
        scratchCorners[3] = m.TransformPointAffine(new Vector3(cx, y0));
        if (relativeTo != null)
            for (int i = 0; i < 4; ++i) scratchCorners[i] = relativeTo.InverseTransformPoint(scratchCorners[i]);
        return scratchCorners;
    }

    public override void SetRect(float x, float y, float width, float height)
    {
        int w = Mathf.FloorToInt(width + 0.5f);
        int h = Mathf.FloorToInt(height + 0.5f);
        w = Mathf.Max((w >> 1) << 1, 2);
        h = Mathf.Max((h >> 1) << 1, 2);
        clipRegion = new Vector4(Mathf.FloorToInt(x + 0.5f), Mathf.FloorToInt(y + 0.5f), w, h);
        if (!isAnchored) return;
        Transform up = cachedTransform.parent;
        if (leftAnchor.target) leftAnchor.SetHorizontal(up, x);
        if (rightAnchor.target) rightAnchor.SetHorizontal(up, x + width);
        if (bottomAnchor.target) bottomAnchor.SetVertical(up, y);
        if (topAnchor.target) topAnchor.SetVertical(up, y + height);
    }

    protected override void OnAnchor()
    {
        if (mClipMode == UIPanelClipMode.None) return;
        Transform t = cachedTransform;
        Transform up = t.parent;
        Vector2 s = ViewSize;
        Vector2 q = t.localPosition;
        bool inFront;
        Vector4 edges = AnchoredEdges(up, new Vector4(mClipRegion.x - 0.5f * s.x, mClipRegion.y - 0.5f * s.y,
                                                      mClipRegion.x + 0.5f * s.x, mClipRegion.y + 0.5f * s.y), out inFront);
        float lt = edges.x, bt = edges.y, rt = edges.z, tp = edges.w;

        lt -= q.x + mClipOffset.x;
        rt -= q.x + mClipOffset.x;
        bt -= q.y + mClipOffset.y;
        tp -= q.y + mClipOffset.y;

        float w = Mathf.Max(rt - lt, Mathf.Max(2f, mEdgeSoftness.x));
        float h = Mathf.Max(tp - bt, Mathf.Max(2f, mEdgeSoftness.y));
        clipRegion = new Vector4((lt + rt) * 0.5f, (bt + tp) * 0.5f, w, h);
    }

    public virtual Vector3 ComputeConstrainOffset(Vector2 min, Vector2 max)
    {
        Vector4 r = effectiveClipRegion;
        Vector2 areaMin = new Vector2(r.x - r.z * 0.5f, r.y - r.w * 0.5f);
        Vector2 areaMax = new Vector2(r.x + r.z * 0.5f, r.y + r.w * 0.5f);
        if (mClipMode == UIPanelClipMode.ShaderClip)
        {
            areaMin += mEdgeSoftness;
            areaMax -= mEdgeSoftness;
        }
        Vector2 offset = UIMathUtil.OffsetToFitRect(min, max, areaMin, areaMax);
        return new Vector3(offset.x, offset.y, 0f);
    }
}

public partial class UIPanel
{
    // Moves a target back inside the clip area: at once, or on a spring.
    // False when it is already inside.
    public virtual bool ConstrainTarget(Transform target, ref Bounds bounds, bool immediate)
    {
        Vector3 min = bounds.min;
        Vector3 max = bounds.max;
        Vector3 offset = ComputeConstrainOffset(new Vector2(min.x, min.y), new Vector2(max.x, max.y));
        if (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z <= 0f) return false;
        if (immediate)
        {
            target.localPosition += offset;
            bounds.center += offset;
            UISpringToTarget sp = target.GetComponent<UISpringToTarget>();
            if (sp != null) sp.enabled = false;
        }
        else
        {
            UISpringToTarget sp = UISpringToTarget.Begin(target.gameObject, target.localPosition + offset, 13f);
            sp.ignoreTimeScale = true;
            sp.worldSpace = false;
        }
        return true;
    }

    public virtual bool ConstrainTarget(Transform target, bool immediate)
    {
        Bounds bounds = UIMathUtil.WidgetBoundsRelativeTo(cachedTransform, target);
        return ConstrainTarget(target, ref bounds, immediate);
    }
}
