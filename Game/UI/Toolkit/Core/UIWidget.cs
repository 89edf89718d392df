// The base of everything the toolkit draws: a rectangle of whole-unit width
// and height placed by its transform and a pivot, with a colour, a depth that
// orders it within its panel and a geometry buffer its subclass fills with
// quads. The widget belongs to the nearest panel above it, which asks it each
// frame whether its transform, visibility or geometry changed and batches it
// with its neighbours of the same material, texture and shader.
using System;
using NuvraEngine;

public class UIWidget : UIElementBase
{
    public enum Pivot
    {
        TopLeft = 0,
        Top = 1,
        TopRight = 2,
        Left = 3,
        Center = 4,
        Right = 5,
        BottomLeft = 6,
        Bottom = 7,
        BottomRight = 8,
    }

    public enum AspectRatioSource
    {
        Free = 0,
        BasedOnWidth = 1,
        BasedOnHeight = 2,
    }

    public delegate void OnDimensionsChanged();
    public delegate bool HitCheck(Vector3 worldPos);

    [NonSerialized] public OnDimensionsChanged onChange;
    [NonSerialized] public HitCheck hitCheck;
    [NonSerialized] public UIPanel panel;
    [NonSerialized] public UIWidgetGeometry geometry = new UIWidgetGeometry();
    [NonSerialized] public UIRenderBatch drawCall;
    [NonSerialized] protected Vector3[] corners = new Vector3[4];

    [SerializeField] protected Color mColor = Color.white;
    [SerializeField] protected Pivot mPivot = Pivot.Center;
    [SerializeField] protected int mWidth = 100;
    [SerializeField] protected int mHeight = 100;
    [SerializeField] protected int mDepth = 0;
    public bool autoResizeBoxCollider = false;
    public bool hideIfOffScreen = false;
    public AspectRatioSource keepAspectRatio = AspectRatioSource.Free;
    public float aspectRatio = 1f;
    [NonSerialized] public bool fillGeometry = true;
    [NonSerialized] protected bool awakeInPlayMode = true;
    [SerializeField] protected Vector4 mDrawRegion = new Vector4(0f, 0f, 1f, 1f);
    [NonSerialized] protected Matrix4x4 localToPanel;
    [NonSerialized] public bool isVisibleByAlpha = true;
    [NonSerialized] public bool isVisibleByPanel = true;
    [NonSerialized] public bool isVisibleByAnchor = true;
    [NonSerialized] protected float lastAlpha = 0f;
    [NonSerialized] protected bool moved = false;
    [NonSerialized] protected int alphaFrameID = -1;
    [NonSerialized] protected int matrixFrame = -1;
    [NonSerialized] protected Vector3 oldV0;
    [NonSerialized] protected Vector3 oldV1;
    // Moved by less than the geometry follows, so drawn a hair off its place.
    [NonSerialized] private bool lagging;
    // The matrix the geometry was last placed with.
    [NonSerialized] private Matrix4x4 placedToPanel;

    public Color color
    {
        get { return mColor; }
        set
        {
            if (mColor == value) return;
            bool alphaChanged = mColor.a != value.a;
            mColor = value;
            Invalidate(alphaChanged);
        }
    }

    public override float alpha
    {
        get { return mColor.a; }
        set
        {
            if (mColor.a == value) return;
            mColor.a = value;
            Invalidate(true);
        }
    }

    public bool isVisible
    {
        get
        {
            return isVisibleByPanel && isVisibleByAlpha && isVisibleByAnchor && finalAlpha > 0.001f &&
                   UIToolkitUtil.IsActiveBehaviour(this);
        }
    }

    public bool hasVertices
    {
        get { return geometry != null && geometry.hasVertices; }
    }

    public Pivot rawPivot
    {
        get { return mPivot; }
        set
        {
            if (mPivot == value) return;
            mPivot = value;
            if (autoResizeBoxCollider) ResizeCollider();
            MarkAsChanged();
        }
    }

    // Keeps the rectangle where it is on screen; the transform lands on whole
    // units.
    public Pivot pivot
    {
        get { return mPivot; }
        set
        {
            if (mPivot == value) return;
            Vector3 before = worldCorners[0];
            mPivot = value;
            changed = true;
            Vector3 after = worldCorners[0];
            Transform t = cachedTransform;
            Vector3 pos = t.position;
            float z = t.localPosition.z;
            pos.x += before.x - after.x;
            pos.y += before.y - after.y;
            t.position = pos;
            pos = t.localPosition;
            pos.x = Mathf.Round(pos.x);
            pos.y = Mathf.Round(pos.y);
            pos.z = z;
            t.localPosition = pos;
        }
    }

    public Vector2 pivotOffset
    {
        get { return UIMathUtil.PivotToOffset(mPivot); }
    }

    public int width
    {
        get { return mWidth; }
        set
        {
            int w = Mathf.Max(value, minWidth);
            if (w == mWidth || keepAspectRatio == AspectRatioSource.BasedOnHeight) return;
            if (!isAnchoredHorizontally)
            {
                SetDimensions(w, mHeight);
                return;
            }
            bool left = leftAnchor.target;
            bool right = rightAnchor.target;
            if (left && !right) UIMathUtil.ResizeWidgetEdges(this, 0f, 0f, w - mWidth, 0f);
            else if (right && !left) UIMathUtil.ResizeWidgetEdges(this, mWidth - w, 0f, 0f, 0f);
            else if (mPivot == Pivot.TopLeft || mPivot == Pivot.Left || mPivot == Pivot.BottomLeft)
                UIMathUtil.ResizeWidgetEdges(this, 0f, 0f, w - mWidth, 0f);
            else if (mPivot == Pivot.TopRight || mPivot == Pivot.Right || mPivot == Pivot.BottomRight)
                UIMathUtil.ResizeWidgetEdges(this, mWidth - w, 0f, 0f, 0f);
            else
            {
                int d = w - mWidth;
                d = d - (d & 1);
                if (d != 0) UIMathUtil.ResizeWidgetEdges(this, -d * 0.5f, 0f, d * 0.5f, 0f);
            }
        }
    }

    public int height
    {
        get { return mHeight; }
        set
        {
            int h = Mathf.Max(value, minHeight);
            if (h == mHeight || keepAspectRatio == AspectRatioSource.BasedOnWidth) return;
            if (!isAnchoredVertically)
            {
                SetDimensions(mWidth, h);
                return;
            }
            bool bottom = bottomAnchor.target;
            bool top = topAnchor.target;
            if (bottom && !top) UIMathUtil.ResizeWidgetEdges(this, 0f, 0f, 0f, h - mHeight);
            else if (top && !bottom) UIMathUtil.ResizeWidgetEdges(this, 0f, mHeight - h, 0f, 0f);
            else if (mPivot == Pivot.BottomLeft || mPivot == Pivot.Bottom || mPivot == Pivot.BottomRight)
                UIMathUtil.ResizeWidgetEdges(this, 0f, 0f, 0f, h - mHeight);
            else if (mPivot == Pivot.TopLeft || mPivot == Pivot.Top || mPivot == Pivot.TopRight)
                UIMathUtil.ResizeWidgetEdges(this, 0f, mHeight - h, 0f, 0f);
            else
            {
                int d = h - mHeight;
                d = d - (d & 1);
                if (d != 0) UIMathUtil.ResizeWidgetEdges(this, 0f, -d * 0.5f, 0f, d * 0.5f);
            }
        }
    }

    // Re-registers with the panel, which puts the widget in its new place.
    public int depth
    {
        get { return mDepth; }
        set
        {
            if (mDepth == value) return;
            if (panel) panel.UnregisterWidget(this);
            mDepth = value;
            if (panel)
            {
                panel.RegisterWidget(this);
                if (!Application.isPlaying)
                {
                    panel.SortWidgetList();
                    panel.RequestRebuild();
                }
            }
        }
    }

    public int raycastDepth
    {
        get
        {
            if (!panel) CreatePanel();
            return panel ? mDepth + panel.depth * 1000 : mDepth;
        }
    }

    public Vector4 drawRegion
    {
        get { return mDrawRegion; }
        set
        {
            if (mDrawRegion == value) return;
            mDrawRegion = value;
            if (autoResizeBoxCollider) ResizeCollider();
            MarkAsChanged();
        }
    }

    public Vector2 unitSize
    {
        get { return new Vector2(1f, 1f); }
    }

    public bool hasBoxCollider
    {
        get
        {
            Collider c = GetComponent<Collider>();
            return c != null && c.GetType() == typeof(BoxCollider);
        }
    }

    public Vector3 localCenter
    {
        get
        {
            Vector3[] c = localCorners;
            return Vector3.Lerp(c[0], c[2], 0.5f);
        }
    }

    public Vector3 worldCenter
    {
        get { return cachedTransform.TransformPoint(localCenter); }
    }

    public virtual Vector2 localSize
    {
        get
        {
            Vector3[] c = localCorners;
            return c[2] - c[0];
        }
    }

    // The rectangle in widget space: x0, y0, x1, y1.
    protected Vector4 Rectangle()
    {
        Vector2 offset = pivotOffset;
        float x0 = -offset.x * mWidth;
        float y0 = -offset.y * mHeight;
        return new Vector4(x0, y0, x0 + mWidth, y0 + mHeight);
    }

    public override Vector3[] localCorners
    {
        get
        {
            Vector4 r = Rectangle();
            corners[0] = new Vector3(r.x, r.y);
            corners[1] = new Vector3(r.x, r.w);
            corners[2] = new Vector3(r.z, r.w);
            corners[3] = new Vector3(r.z, r.y);
            return corners;
        }
    }

    public override Vector3[] worldCorners
    {
        get
        {
            Vector4 r = Rectangle();
            Transform t = cachedTransform;
            corners[0] = t.TransformPoint(r.x, r.y, 0f);
            corners[1] = t.TransformPoint(r.x, r.w, 0f);
            corners[2] = t.TransformPoint(r.z, r.w, 0f);
            corners[3] = t.TransformPoint(r.z, r.y, 0f);
            return corners;
        }
    }

    public virtual Vector4 drawingDimensions
    {
        get
        {
            Vector4 r = Rectangle();
            Vector4 d = mDrawRegion;
            return new Vector4(
                d.x == 0f ? r.x : Mathf.Lerp(r.x, r.z, d.x),
                d.y == 0f ? r.y : Mathf.Lerp(r.y, r.w, d.y),
                d.z == 1f ? r.z : Mathf.Lerp(r.x, r.z, d.z),
                d.w == 1f ? r.w : Mathf.Lerp(r.y, r.w, d.w));
        }
    }

    public virtual Material material
    {
        get { return null; }
        set { throw new NotImplementedException(GetType() + " has no material setter"); }
    }

    public virtual Texture mainTexture
    {
        get
        {
            Material mat = material;
            return mat != null ? mat.mainTexture : null;
        }
        set { throw new NotImplementedException(GetType() + " has no mainTexture setter"); }
    }

    public virtual Shader shader
    {
        get
        {
            Material mat = material;
            return mat != null ? mat.shader : null;
        }
        set { throw new NotImplementedException(GetType() + " has no shader setter"); }
    }

    public virtual Vector4 border
    {
        get { return Vector4.zero; }
        set { }
    }

    public virtual int minWidth
    {
        get { return 2; }
    }

    public virtual int minHeight
    {
        get { return 2; }
    }

    public override Vector3[] GetSides(Transform relativeTo)
    {
        Vector4 r = Rectangle();
        float cx = (r.x + r.z) * 0.5f;
        float cy = (r.y + r.w) * 0.5f;
        Transform t = cachedTransform;
        corners[0] = t.TransformPoint(r.x, cy, 0f);
        corners[1] = t.TransformPoint(cx, r.w, 0f);
        corners[2] = t.TransformPoint(r.z, cy, 0f);
        corners[3] = t.TransformPoint(cx, r.y, 0f);
        if (relativeTo != null)
            for (int i = 0; i < 4; ++i) corners[i] = relativeTo.InverseTransformPoint(corners[i]);
        return corners;
    }

    public void SetDimensions(int w, int h)
    {
        if (mWidth == w && mHeight == h) return;
        mWidth = w;
        mHeight = h;
        if (keepAspectRatio == AspectRatioSource.BasedOnWidth) mHeight = Mathf.RoundToInt(mWidth / aspectRatio);
        else if (keepAspectRatio == AspectRatioSource.BasedOnHeight) mWidth = Mathf.RoundToInt(mHeight * aspectRatio);
        else aspectRatio = mWidth / (float)mHeight;
        moved = true;
        if (autoResizeBoxCollider) ResizeCollider();
        MarkAsChanged();
    }

    public override void SetRect(float x, float y, float width, float height)
    {
        Vector2 po = pivotOffset;
        float fx = Mathf.Lerp(x, x + width, po.x);
        float fy = Mathf.Lerp(y, y + height, po.y);
        int fw = Mathf.FloorToInt(width + 0.5f);
        int fh = Mathf.FloorToInt(height + 0.5f);
        if (po.x == 0.5f) fw = (fw >> 1) << 1;
        if (po.y == 0.5f) fh = (fh >> 1) << 1;
        Transform t = cachedTransform;
        Vector3 pos = t.localPosition;
        pos.x = Mathf.Floor(fx + 0.5f);
        pos.y = Mathf.Floor(fy + 0.5f);
        t.localPosition = pos;
        if (fw < minWidth) fw = minWidth;
        if (fh < minHeight) fh = minHeight;
        this.width = fw;
        this.height = fh;
        if (!isAnchored) return;
        Transform up = t.parent;
        if (leftAnchor.target) leftAnchor.SetHorizontal(up, x);
        if (rightAnchor.target) rightAnchor.SetHorizontal(up, x + width);
        if (bottomAnchor.target) bottomAnchor.SetVertical(up, y);
        if (topAnchor.target) topAnchor.SetVertical(up, y + height);
    }

    // The anchor arithmetic: unclamped interpolation along each target.
    protected override void OnAnchor()
    {
        Transform t = cachedTransform;
        Transform up = t.parent;
        Vector3 pos = t.localPosition;
        Vector2 po = pivotOffset;
        bool inFront;
        Vector4 edges = AnchoredEdges(up, new Vector4(pos.x - po.x * mWidth, pos.y - po.y * mHeight,
                                                      pos.x - po.x * mWidth + mWidth, pos.y - po.y * mHeight + mHeight), out inFront);
        float lt = edges.x, bt = edges.y, rt = edges.z, tp = edges.w;
        isVisibleByAnchor = !hideIfOffScreen || inFront;

        Vector3 newPos = new Vector3(Mathf.Lerp(lt, rt, po.x), Mathf.Lerp(bt, tp, po.y), pos.z);
        int w = Mathf.FloorToInt(rt - lt + 0.5f);
        int h = Mathf.FloorToInt(tp - bt + 0.5f);
        if (keepAspectRatio != AspectRatioSource.Free && aspectRatio != 0f)
        {
            if (keepAspectRatio == AspectRatioSource.BasedOnHeight) w = Mathf.RoundToInt(h * aspectRatio);
            else h = Mathf.RoundToInt(w / aspectRatio);
        }
        if (w < minWidth) w = minWidth;
        if (h < minHeight) h = minHeight;

        if ((pos - newPos).squaredLength > 0.001f)
        {
            t.localPosition = newPos;
            if (isVisibleByAnchor) changed = true;
        }
        if (mWidth != w || mHeight != h)
        {
            mWidth = w;
            mHeight = h;
            if (isVisibleByAnchor) changed = true;
            if (autoResizeBoxCollider) ResizeCollider();
        }
    }

    public override float CalculateFinalAlpha(int frameID)
    {
        if (alphaFrameID != frameID)
        {
            alphaFrameID = frameID;
            UpdateFinalAlpha(frameID);
        }
        return finalAlpha;
    }

    public float CalculateCumulativeAlpha(int frameID)
    {
        UIElementBase p = parent;
        return p ? p.CalculateFinalAlpha(frameID) * mColor.a : mColor.a;
    }

    protected void UpdateFinalAlpha(int frameID)
    {
        if (!isVisibleByAlpha || !isVisibleByAnchor) finalAlpha = 0f;
        else finalAlpha = CalculateCumulativeAlpha(frameID);
    }

    public override void Invalidate(bool includeChildren)
    {
        changed = true;
        alphaFrameID = -1;
        if (!panel) return;
        bool byPanel = hideIfOffScreen || panel.inClippedChain ? panel.IsWidgetVisible(this) : true;
        int frame = Time.frameCount;
        UpdateVisibility(CalculateCumulativeAlpha(frame) > 0.001f, byPanel);
        UpdateFinalAlpha(frame);
        if (includeChildren) base.Invalidate(true);
    }

    public virtual void MarkAsChanged()
    {
        if (!UIToolkitUtil.IsActiveBehaviour(this)) return;
        changed = true;
        if (panel && enabled && cachedGameObject.activeInHierarchy && !awakeInPlayMode) SetDirty();
    }

    public void SetDirty()
    {
        if (drawCall) drawCall.isDirty = true;
        else if (isVisible && hasVertices) CreatePanel();
    }

    public bool UpdateVisibility(bool visibleByAlpha, bool visibleByPanel)
    {
        if (isVisibleByAlpha == visibleByAlpha && isVisibleByPanel == visibleByPanel) return false;
        changed = true;
        isVisibleByAlpha = visibleByAlpha;
        isVisibleByPanel = visibleByPanel;
        return true;
    }

    private void UpdateLocalToPanel(int frame)
    {
        ++panel.workCounts.matrixProducts;
        localToPanel = panel.worldToPanel * cachedTransform.localToWorldMatrix;
        matrixFrame = frame;
    }

    public bool UpdateTransform(int frame)
    {
        if (!moved && !panel.staticWidgets)
        {
            Transform t = ReferenceEquals(mTrans, null) ? cachedTransform : mTrans;
            bool settling = false;
            if (!t.hasChanged)
            {
                if (!lagging) return changed;
                settling = true;
            }
            t.hasChanged = false;
            UpdateLocalToPanel(frame);
            Vector3 p0, p1;
            PanelCorners(t, out p0, out p1);
            float d = Mathf.Max((oldV0 - p0).squaredLength, (oldV1 - p1).squaredLength);
            // A move too small to follow while the widget moves (rounding
            // as a panel scrolls, the last steps of an easing) is followed
            // once the widget rests: left where a frame before its last
            // step put it, a picture whose texels fall on pixel edges would
            // show shifted by a pixel, differently from run to run. At rest
            // the geometry is placed again unless it was placed with the
            // very matrix it rests under.
            if (d > 0.000001f)
            {
                moved = true;
                oldV0 = p0;
                oldV1 = p1;
                lagging = false;
            }
            else if (settling)
            {
                lagging = false;
                if (!SameMatrix(localToPanel, placedToPanel)) moved = true;
            }
            else if (d > 0f || !SameMatrix(localToPanel, placedToPanel)) lagging = true;
        }
        if (moved && onChange != null) onChange();
        return moved || changed;
    }

    // Two opposite corners of the widget in its panel, through the world as
    // the panel and the widget stand now: what a move is measured by.
    private void PanelCorners(Transform t, out Vector3 p0, out Vector3 p1)
    {
        Vector2 po = pivotOffset;
        float x0 = -po.x * mWidth;
        float y0 = -po.y * mHeight;
        p0 = panel.worldToPanel.TransformPointAffine(t.TransformPoint(x0, y0, 0f));
        p1 = panel.worldToPanel.TransformPointAffine(t.TransformPoint(x0 + mWidth, y0 + mHeight, 0f));
    }

    // Geometry placed now (refilled for a change of its own, or moved) was
    // placed with this frame's matrix, which carries the rounding of where
    // the panel and its parents stand in this frame: while they still move
    // (a window easing in, a list springing to its place) that is not where
    // they rest. The matrix is kept, and once the transforms rest the
    // geometry is placed again under any other, so it is drawn from where
    // it rests on every run, not from the frame a change happened to come
    // in.
    private void KeepPlacedMatrix()
    {
        placedToPanel = localToPanel;
        lagging = true;
    }

    private static bool SameMatrix(Matrix4x4 a, Matrix4x4 b)
    {
        for (int i = 0; i < 16; i++)
            if (a[i] != b[i]) return false;
        return true;
    }

    public bool UpdateGeometry(int frame)
    {
        float a = CalculateFinalAlpha(frame);
        if (isVisibleByAlpha && lastAlpha != a) changed = true;
        lastAlpha = a;

        if (changed)
        {
            changed = false;
            if (isVisibleByAlpha && a > 0.001f && shader != null)
            {
                int before = geometry.verts.size;
                if (fillGeometry)
                {
                    geometry.Clear();
                    OnFill(geometry.verts, geometry.uvs, geometry.cols);
                    ++panel.workCounts.widgetFills;
                    panel.workCounts.filledVertices += geometry.verts.size;
                }
                if (geometry.verts.size == 0) return before > 0;
                if (matrixFrame != frame) UpdateLocalToPanel(frame);
                ++panel.workCounts.geometryTransforms;
                geometry.ApplyTransform(localToPanel);
                KeepPlacedMatrix();
                moved = false;
                return true;
            }
            if (geometry.hasVertices)
            {
                if (fillGeometry) geometry.Clear();
                moved = false;
                return true;
            }
        }
        else if (moved && geometry.hasVertices)
        {
            if (matrixFrame != frame) UpdateLocalToPanel(frame);
            ++panel.workCounts.geometryTransforms;
            geometry.ApplyTransform(localToPanel);
            KeepPlacedMatrix();
            moved = false;
            return true;
        }
        moved = false;
        return false;
    }

    public void WriteToBuffers(UIBufferList<Vector3> v, UIBufferList<Vector2> u, UIBufferList<Color32> c,
                               UIBufferList<Vector3> n, UIBufferList<Vector4> t)
    {
        geometry.WriteToBuffers(v, u, c, n, t);
    }

    public virtual void OnFill(UIBufferList<Vector3> verts, UIBufferList<Vector2> uvs, UIBufferList<Color32> cols) { }

    public UIPanel CreatePanel()
    {
        if (started && !panel && enabled && UIToolkitUtil.IsActiveObject(cachedGameObject))
        {
            panel = UIPanel.FindPanel(cachedTransform, true, cachedGameObject.layer);
            if (panel)
            {
                parentFound = false;
                panel.RegisterWidget(this);
                Invalidate(true);
            }
        }
        return panel;
    }

    public void RemoveFromPanel()
    {
        if (!panel) return;
        panel.UnregisterWidget(this);
        panel = null;
    }

    public void ResizeCollider()
    {
        if (UIToolkitUtil.IsActiveBehaviour(this)) UIToolkitUtil.FitWidgetCollider(cachedGameObject, false);
    }

    public Bounds CalculateBounds()
    {
        Vector3[] c = localCorners;
        Bounds b = new Bounds(c[0], Vector3.zero);
        for (int i = 1; i < 4; ++i) b.Encapsulate(c[i]);
        return b;
    }

    public Bounds CalculateBounds(Transform relativeParent)
    {
        if (relativeParent == null) return CalculateBounds();
        Vector3[] c = worldCorners;
        Matrix4x4 toLocal = relativeParent.worldToLocalMatrix;
        Bounds b = new Bounds(toLocal.TransformPointAffine(c[0]), Vector3.zero);
        for (int i = 1; i < 4; ++i) b.Encapsulate(toLocal.TransformPointAffine(c[i]));
        return b;
    }

    // Depth first; at equal depth a widget with a material sorts before one
    // without. Two widgets of equal depth and different materials are each
    // "less" than the other, so this is only for the panel's insertion rule
    // and its list sort, never for a library sort.
    public static int PanelCompareFunc(UIWidget left, UIWidget right)
    {
        if (left.mDepth < right.mDepth) return -1;
        if (left.mDepth > right.mDepth) return 1;
        Material a = left.material;
        Material b = right.material;
        // Two widgets of one depth and material draw in the order they were
        // made, not in the order they were shown: a widget shown once its
        // picture has loaded would otherwise draw over or under its
        // neighbour by the loads' timing.
        if (a == b) return left.creationOrder.CompareTo(right.creationOrder);
        if (a != null) return -1;
        if (b != null) return 1;
        return 0;
    }

    public static int FullCompareFunc(UIWidget left, UIWidget right)
    {
        int c = UIPanel.CompareByDepth(left.panel, right.panel);
        return c == 0 ? PanelCompareFunc(left, right) : c;
    }

    public virtual void MakePixelPerfect()
    {
        Transform t = cachedTransform;
        Vector3 pos = t.localPosition;
        pos.x = Mathf.Round(pos.x);
        pos.y = Mathf.Round(pos.y);
        pos.z = Mathf.Round(pos.z);
        t.localPosition = pos;
        Vector3 ls = t.localScale;
        t.localScale = new Vector3(Mathf.Sign(ls.x), Mathf.Sign(ls.y), 1f);
    }

    // A widget authored with its size in its scale.
    public virtual void ApplyScaleAsSize()
    {
        Vector3 s = cachedTransform.localScale;
        mWidth = Mathf.Abs(Mathf.RoundToInt(s.x));
        mHeight = Mathf.Abs(Mathf.RoundToInt(s.y));
        UIToolkitUtil.FitWidgetCollider(cachedGameObject, true);
    }

    private static int creationCount;
    [System.NonSerialized] public readonly int creationOrder = ++creationCount;

    protected virtual void Awake()
    {
        mGo = gameObject;
        awakeInPlayMode = Application.isPlaying;
    }

    protected override void OnInit()
    {
        base.OnInit();
        RemoveFromPanel();
        moved = true;
        if (mWidth == 100 && mHeight == 100 && cachedTransform.localScale.length > 8f)
        {
            ApplyScaleAsSize();
            cachedTransform.localScale = Vector3.one;
        }
        Update();
    }

    protected override void OnStart()
    {
        CreatePanel();
    }

    protected override void OnUpdate()
    {
        if (ReferenceEquals(panel, null) || !panel) CreatePanel();
    }

    protected override void OnTransformParentChanged()
    {
        base.OnTransformParentChanged();
        if (panel && UIPanel.FindPanel(cachedTransform, true, cachedGameObject.layer) != panel)
        {
            RemoveFromPanel();
            CreatePanel();
        }
    }

    protected override void OnDisable()
    {
        RemoveFromPanel();
        base.OnDisable();
    }

    protected virtual void OnDestroy()
    {
        RemoveFromPanel();
    }

    // Coming back from the background redraws.
    protected virtual void OnApplicationPause(bool paused)
    {
        if (!paused) MarkAsChanged();
    }
}
