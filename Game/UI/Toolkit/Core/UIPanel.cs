// A panel owns the widgets below it and draws them: it keeps them in drawing
// order, collects them into draw batches, clips and culls them against its
// clip region and gives its batches render queues after every panel of lower
// depth. All enabled panels sit in one static list sorted by depth; the
// first panel to get LateUpdate in a frame updates them all.
using NuvraEngine;

public partial class UIPanel : UIElementBase
{
    public delegate void OnGeometryUpdated();
    public delegate void OnClippingMoved(UIPanel panel);

    [System.NonSerialized] public OnGeometryUpdated onGeometryChanged;
    [System.NonSerialized] public UIBufferList<UIWidget> widgetList = new UIBufferList<UIWidget>();
    [System.NonSerialized] public UIBufferList<UIRenderBatch> batchList = new UIBufferList<UIRenderBatch>();
    [System.NonSerialized] public OnClippingMoved onClipRegionMoved;
    [System.NonSerialized] protected Camera layerCamera;
    [System.NonSerialized] protected UIPanel mEnclosingPanel;

    public bool emitNormals = false;
    public bool staticWidgets = false;
    public bool cullDuringScroll = false;
    public bool keepOnScreen = false;
    public bool sidesFromViewSize = false;
    public UIPanelQueueMode queueMode = UIPanelQueueMode.Chained;
    public int queueStart = 3000;

    [System.NonSerialized] public Matrix4x4 worldToPanel = Matrix4x4.identity;
    [System.NonSerialized] protected Matrix4x4 lastWorldToPanel = Matrix4x4.identity;
    [System.NonSerialized] public Vector4 batchClipRange = new Vector4(0f, 0f, 1f, 1f);
    [System.NonSerialized] public UIPanelWorkCounts workCounts;

    [SerializeField] protected float mAlpha = 1f;
    [SerializeField] protected UIPanelClipMode mClipMode = UIPanelClipMode.None;
    [SerializeField] protected Vector4 mClipRegion = new Vector4(0f, 0f, 300f, 200f);
    [SerializeField] protected Vector2 mEdgeSoftness = new Vector2(4f, 4f);
    [SerializeField] protected int mDepth = 0;
    [SerializeField] protected int mSortingOrder = 0;

    [System.NonSerialized] protected bool rebuildBatches = false;
    [System.NonSerialized] protected bool clipDirty = false;
    [SerializeField] protected Vector2 mClipOffset = Vector2.zero;
    [System.NonSerialized] protected float cullHoldUntil = 0f;
    [System.NonSerialized] protected float frameTime = 0f;
    [System.NonSerialized] protected int matrixFrame = -1;
    [System.NonSerialized] protected int alphaFrame = 0;
    [System.NonSerialized] protected int cachedLayer = -1;
    [System.NonSerialized] protected Vector2 clipMin = Vector2.zero;
    [System.NonSerialized] protected Vector2 clipMax = Vector2.zero;
    [System.NonSerialized] protected bool mHalfPixelShift = false;
    [System.NonSerialized] protected bool widgetsUnsorted = false;
    [System.NonSerialized] protected bool cullingHeld = false;

    public static UIBufferList<UIPanel> allPanels = new UIBufferList<UIPanel>();
    protected static float[] scratchValues = new float[4];
    protected static Vector3[] scratchCorners = new Vector3[4];
    protected static int lastUpdateFrame = -1;

    public int depth
    {
        get { return mDepth; }
        set
        {
            if (mDepth == value) return;
            mDepth = value;
            allPanels.Sort(CompareByDepth);
        }
    }

    public int sortingOrder
    {
        get { return mSortingOrder; }
        set
        {
            if (mSortingOrder == value) return;
            mSortingOrder = value;
            ApplyBatchSettings();
        }
    }

    public override float alpha
    {
        get { return mAlpha; }
        set
        {
            float a = Mathf.Clamp01(value);
            if (mAlpha == a) return;
            alphaFrame = -1;
            clipDirty = true;
            mAlpha = a;
            MarkBatchesDirty();
        }
    }

    public UIPanelClipMode clipMode
    {
        get { return mClipMode; }
        set
        {
            if (mClipMode == value) return;
            clipDirty = true;
            mClipMode = value;
            matrixFrame = -1;
        }
    }

    public UIPanel enclosingPanel { get { return mEnclosingPanel; } }

    public bool halfPixelShift { get { return mHalfPixelShift; } }

    // Depth first; at equal depth the lower instance id first. A panel
    // compared with itself or with a destroyed one gives 0.
    public static int CompareByDepth(UIPanel a, UIPanel b)
    {
        if (a == b || a == null || b == null) return 0;
        if (a.mDepth < b.mDepth) return -1;
        if (a.mDepth > b.mDepth) return 1;
        return a.GetInstanceID() < b.GetInstanceID() ? -1 : 1;
    }

    public static int NextFreeDepth
    {
        get
        {
            int highest = int.MinValue;
            for (int i = 0; i < allPanels.size; ++i) highest = Mathf.Max(highest, allPanels.buffer[i].mDepth);
            return highest == int.MinValue ? 0 : highest + 1;
        }
    }

    public static UIPanel FindPanel(Transform trans)
    {
        return FindPanel(trans, false, -1);
    }

    public static UIPanel FindPanel(Transform trans, bool createIfMissing)
    {
        return FindPanel(trans, createIfMissing, -1);
    }

    public static UIPanel FindPanel(Transform trans, bool createIfMissing, int layer)
    {
        UIPanel panel = null;
        Transform last = trans;
        while (trans != null)
        {
            panel = trans.GetComponent<UIPanel>();
            if (panel != null) return panel;
            last = trans;
            trans = trans.parent;
        }
        return createIfMissing ? UIToolkitUtil.BuildUIRoot(last, false, layer) : null;
    }

    protected virtual void Awake()
    {
        mGo = gameObject;
        mTrans = transform;
        int platform = (int)Application.platform;
        mHalfPixelShift = (platform == 2 || platform == 5 || platform == 7 || platform == 10) &&
                          SystemInfo.graphicsShaderLevel < 40;
    }

    protected override void OnInit()
    {
        base.OnInit();
        // The panel's widgets are hit by the physics raycast of the event
        // camera; a kinematic body keeps their colliders out of the solver.
        if (GetComponent<Rigidbody>() == null)
        {
            Rigidbody body = gameObject.AddComponent<Rigidbody>();
            body.isKinematic = true;
            body.useGravity = false;
        }
        FindEnclosingPanel();
        rebuildBatches = true;
        alphaFrame = -1;
        matrixFrame = -1;
        allPanels.Add(this);
        allPanels.Sort(CompareByDepth);
    }

    protected override void OnStart()
    {
        cachedLayer = cachedGameObject.layer;
        layerCamera = FindLayerCamera(cachedLayer);
    }

    private static Camera FindLayerCamera(int layer)
    {
        UICamera uic = UICamera.FindCameraForLayer(layer);
        return uic != null ? uic.ownCamera : UIToolkitUtil.FindCameraRenderingLayer(layer);
    }

    protected override void OnDisable()
    {
        for (int i = 0; i < batchList.size; ++i)
        {
            UIRenderBatch dc = batchList.buffer[i];
            if (dc != null) UIRenderBatch.Destroy(dc);
        }
        batchList.Clear();
        allPanels.Remove(this);
        alphaFrame = -1;
        matrixFrame = -1;
        if (allPanels.size == 0)
        {
            UIRenderBatch.ReleaseAll();
            lastUpdateFrame = -1;
        }
        base.OnDisable();
    }

    protected override void OnTransformParentChanged()
    {
        base.OnTransformParentChanged();
        FindEnclosingPanel();
    }

    public void FindEnclosingPanel()
    {
        Transform up = cachedTransform.parent;
        mEnclosingPanel = up != null ? UIToolkitUtil.FindUpwards<UIPanel>(up.gameObject) : null;
    }

    public override void Invalidate(bool includeChildren)
    {
        alphaFrame = -1;
        base.Invalidate(includeChildren);
    }

    public override float CalculateFinalAlpha(int frameID)
    {
        if (alphaFrame != frameID)
        {
            alphaFrame = frameID;
            UIElementBase p = parent;
            finalAlpha = p != null ? p.CalculateFinalAlpha(frameID) * mAlpha : mAlpha;
        }
        return finalAlpha;
    }

    // Raised once a frame after the render queues are assigned: what keeps a
    // queue of its own above a panel's takes the panel's new one in the same
    // frame, not a frame behind it.
    public static event System.Action queuesAssigned;

    // The all-panel update: once a frame, lowest depth first, then the
    // render queues from 3000 up.
    private void LateUpdate()
    {
        int frame = Time.frameCount;
        if (lastUpdateFrame == frame) return;
        lastUpdateFrame = frame;

        for (int i = 0; i < allPanels.size; ++i) allPanels.buffer[i].UpdatePanel();

        int queue = 3000;
        for (int i = 0; i < allPanels.size; ++i)
        {
            UIPanel p = allPanels.buffer[i];
            if (p.queueMode == UIPanelQueueMode.Chained)
            {
                p.queueStart = queue;
                p.ApplyBatchSettings();
                queue += p.batchList.size;
            }
            else if (p.queueMode == UIPanelQueueMode.OwnStart)
            {
                p.ApplyBatchSettings();
                if (p.batchList.size > 0) queue = Mathf.Max(queue, p.queueStart + p.batchList.size);
            }
            else
            {
                p.ApplyBatchSettings();
                if (p.batchList.size > 0) queue = Mathf.Max(queue, p.queueStart + 1);
            }
        }
        System.Action assigned = queuesAssigned;
        if (assigned != null) assigned();
    }

    private void UpdatePanel()
    {
        frameTime = UIUnscaledClock.now;
        // A query earlier in the frame (the event camera's raycast) may have
        // kept the matrix from before a tween or a layout moved the panel;
        // the widgets are tested and placed against where it is now.
        matrixFrame = -1;
        UpdateWorldToPanel();
        // Widgets are tested against every panel up the chain, but they
        // only report moves within their own panel: when this panel moves
        // under the one enclosing it (a window sliding in, a list laid out),
        // their place in the enclosing region changes while their own does
        // not, so every widget is tested again.
        if (mEnclosingPanel != null && worldToPanel != lastWorldToPanel) clipDirty = true;
        lastWorldToPanel = worldToPanel;
        SyncLayer();
        UpdateWidgetStates();

        if (rebuildBatches)
        {
            rebuildBatches = false;
            RebuildAllBatches();
            return;
        }
        for (int i = 0; i < batchList.size;)
        {
            UIRenderBatch dc = batchList.buffer[i];
            if (dc.isDirty && !RefillBatch(dc))
            {
                UIRenderBatch.Destroy(dc);
                batchList.RemoveAt(i);
                continue;
            }
            ++i;
        }
    }

    public void RequestRebuild()
    {
        rebuildBatches = true;
    }

    public void MarkBatchesDirty()
    {
        for (int i = 0; i < batchList.size; ++i) batchList.buffer[i].isDirty = true;
        Invalidate(true);
    }

    public void ForceRebuild()
    {
        rebuildBatches = true;
        if (allPanels.size > 0) allPanels.buffer[0].LateUpdate();
    }

    private void SyncLayer()
    {
        int layer = cachedGameObject.layer;
        if (cachedLayer == layer) return;
        cachedLayer = layer;
        layerCamera = FindLayerCamera(layer);
        UIToolkitUtil.SetLayerBelow(cachedTransform, layer);
        for (int i = 0; i < batchList.size; ++i) batchList.buffer[i].gameObject.layer = layer;
    }

    private void UpdateWidgetStates()
    {
        bool hold = !cullDuringScroll && frameTime < cullHoldUntil;
        if (hold != cullingHeld)
        {
            cullingHeld = hold;
            clipDirty = true;
        }
        bool chained = inClippedChain;
        bool geometryChanged = false;
        int frame = Time.frameCount;

        // A widget that is disabled, or whose object is inactive, has left
        // its panel (its disable handling unregisters it and clears its
        // panel), so the panel reference alone tells which widgets are this
        // panel's enabled ones; comparing references spares an engine call
        // per widget.
        for (int i = 0, n = widgetList.size; i < n; ++i)
        {
            UIWidget w = widgetList.buffer[i];
            if (!ReferenceEquals(w.panel, this)) continue;
            if (w.UpdateTransform(frame) || clipDirty)
            {
                if (hold) w.UpdateVisibility(true, true);
                else
                {
                    bool byPanel = !chained && !w.hideIfOffScreen ? true : IsWidgetVisible(w);
                    w.UpdateVisibility(w.CalculateCumulativeAlpha(frame) > 0.001f, byPanel);
                }
            }
            if (w.UpdateGeometry(frame))
            {
                geometryChanged = true;
                if (!rebuildBatches)
                {
                    if (w.drawCall != null) w.drawCall.isDirty = true;
                    else PlaceInBatch(w);
                }
            }
        }
        if (geometryChanged && onGeometryChanged != null) onGeometryChanged();
        clipDirty = false;
    }
}
