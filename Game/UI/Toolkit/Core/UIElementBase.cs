// The base of every drawable toolkit element (widgets and panels): four
// anchor points that tie its edges to other elements, cameras or plain
// transforms, evaluated at most once a frame with their targets first; the
// parent element and root, found lazily; the children along which
// invalidation travels; and the alpha chain. Where the edges end up is the
// subclass's OnAnchor.
using NuvraEngine;

public abstract class UIElementBase : MonoBehaviour
{
    public enum AnchorUpdate
    {
        OnEnableOnly = 0,
        EveryFrame = 1,
    }

    public UIAnchorTarget leftAnchor = new UIAnchorTarget(0f);
    public UIAnchorTarget rightAnchor = new UIAnchorTarget(1f);
    public UIAnchorTarget bottomAnchor = new UIAnchorTarget(0f);
    public UIAnchorTarget topAnchor = new UIAnchorTarget(1f);

    [System.NonSerialized] protected GameObject mGo;
    [System.NonSerialized] protected Transform mTrans;
    [System.NonSerialized] public UIBufferList<UIElementBase> children = new UIBufferList<UIElementBase>();
    [System.NonSerialized] protected UIScreenRoot mRoot;
    [System.NonSerialized] protected UIElementBase mParent;
    [System.NonSerialized] protected Camera mAnchorCamera;

    public AnchorUpdate anchorUpdateMode = AnchorUpdate.EveryFrame;

    [System.NonSerialized] public bool changed = true;
    [System.NonSerialized] protected bool started;
    [System.NonSerialized] protected bool parentFound;
    [System.NonSerialized] protected bool anchorsDirty;
    [System.NonSerialized] public float finalAlpha = 1f;
    [System.NonSerialized] public int lastAnchorFrame = -1;
    [System.NonSerialized] protected bool camerasFound;
    [System.NonSerialized] protected bool rootFound;

    private static readonly Vector3[] sideScratch = new Vector3[4];

    public GameObject cachedGameObject
    {
        get
        {
            if (!mGo) mGo = gameObject;
            return mGo;
        }
    }

    public Transform cachedTransform
    {
        get
        {
            if (!mTrans) mTrans = transform;
            return mTrans;
        }
    }

    public Camera anchorCamera
    {
        get
        {
            if (!camerasFound) ResetAnchors();
            return mAnchorCamera;
        }
    }

    public bool isFullyAnchored
    {
        get { return leftAnchor.target && rightAnchor.target && topAnchor.target && bottomAnchor.target; }
    }

    public virtual bool isAnchoredHorizontally
    {
        get { return leftAnchor.target || rightAnchor.target; }
    }

    public virtual bool isAnchoredVertically
    {
        get { return bottomAnchor.target || topAnchor.target; }
    }

    public virtual bool canBeAnchored
    {
        get { return true; }
    }

    public bool isAnchored
    {
        get
        {
            return (leftAnchor.target || rightAnchor.target || topAnchor.target || bottomAnchor.target) && canBeAnchored;
        }
    }

    public UIElementBase parent
    {
        get
        {
            if (!parentFound)
            {
                parentFound = true;
                Transform up = cachedTransform.parent;
                mParent = up != null ? UIToolkitUtil.FindUpwards<UIElementBase>(up) : null;
            }
            return mParent;
        }
    }

    public UIScreenRoot root
    {
        get
        {
            UIElementBase p = parent;
            if (p) return p.root;
            if (!rootFound)
            {
                rootFound = true;
                mRoot = UIToolkitUtil.FindUpwards<UIScreenRoot>(cachedTransform);
            }
            return mRoot;
        }
    }

    public abstract Vector3[] localCorners { get; }
    public abstract Vector3[] worldCorners { get; }
    public abstract float alpha { get; set; }
    public abstract float CalculateFinalAlpha(int frameID);
    public abstract void SetRect(float x, float y, float width, float height);
    protected abstract void OnAnchor();
    protected abstract void OnStart();

    protected virtual void OnUpdate() { }

    public void UpdateAnchors()
    {
        if (isAnchored) OnAnchor();
    }

    public void SetAnchor(Transform t)
    {
        leftAnchor.target = t;
        rightAnchor.target = t;
        topAnchor.target = t;
        bottomAnchor.target = t;
        ResetAnchors();
        UpdateAnchors();
    }

    public void SetAnchor(GameObject go)
    {
        SetAnchor(go != null ? go.transform : null);
    }

    public void SetAnchor(GameObject go, int left, int bottom, int right, int top)
    {
        Transform t = go != null ? go.transform : null;
        leftAnchor.target = t;
        rightAnchor.target = t;
        topAnchor.target = t;
        bottomAnchor.target = t;
        leftAnchor.relative = 0f;
        rightAnchor.relative = 1f;
        bottomAnchor.relative = 0f;
        topAnchor.relative = 1f;
        leftAnchor.absolute = left;
        rightAnchor.absolute = right;
        bottomAnchor.absolute = bottom;
        topAnchor.absolute = top;
        ResetAnchors();
        UpdateAnchors();
    }

    public void ResetAnchors()
    {
        camerasFound = true;
        FindAnchorElement(leftAnchor);
        FindAnchorElement(bottomAnchor);
        FindAnchorElement(rightAnchor);
        FindAnchorElement(topAnchor);
        mAnchorCamera = UIToolkitUtil.FindCameraRenderingLayer(cachedGameObject.layer);
        FindAnchorCamera(leftAnchor);
        FindAnchorCamera(bottomAnchor);
        FindAnchorCamera(rightAnchor);
        FindAnchorCamera(topAnchor);
        anchorsDirty = true;
    }

    private static void FindAnchorElement(UIAnchorTarget anchor)
    {
        anchor.element = anchor.target ? anchor.target.GetComponent<UIElementBase>() : null;
    }

    private static void FindAnchorCamera(UIAnchorTarget anchor)
    {
        anchor.targetCamera = anchor.target != null && !anchor.element
            ? UIToolkitUtil.FindCameraRenderingLayer(anchor.target.gameObject.layer)
            : null;
    }

    public virtual Vector3[] GetSides(Transform relativeTo)
    {
        Camera cam = anchorCamera;
        if (cam) return UIToolkitUtil.GetViewSideMidpoints(cam, relativeTo);
        Vector3 p = cachedTransform.position;
        for (int i = 0; i < 4; ++i)
            sideScratch[i] = relativeTo != null ? relativeTo.InverseTransformPoint(p) : p;
        return sideScratch;
    }

    // The anchored edges (left, bottom, right, top) in up's space: four
    // anchors on one target read its sides once, otherwise each anchor reads
    // its own, and an edge whose anchor has no target keeps its free edge.
    // inFront is false only when the one target has no sides and lies behind
    // the anchor camera.
    protected Vector4 AnchoredEdges(Transform up, Vector4 free, out bool inFront)
    {
        inFront = true;
        if (leftAnchor.target == bottomAnchor.target && leftAnchor.target == rightAnchor.target &&
            leftAnchor.target == topAnchor.target)
        {
            Vector3[] sides = leftAnchor.GetSides(up);
            if (sides != null)
                return new Vector4(Mix(sides[0].x, sides[2].x, leftAnchor.relative) + leftAnchor.absolute,
                                   Mix(sides[3].y, sides[1].y, bottomAnchor.relative) + bottomAnchor.absolute,
                                   Mix(sides[0].x, sides[2].x, rightAnchor.relative) + rightAnchor.absolute,
                                   Mix(sides[3].y, sides[1].y, topAnchor.relative) + topAnchor.absolute);
            Vector3 q = GetLocalPos(leftAnchor, up);
            inFront = q.z >= 0f;
            return new Vector4(q.x + leftAnchor.absolute, q.y + bottomAnchor.absolute, q.x + rightAnchor.absolute,
                               q.y + topAnchor.absolute);
        }
        return new Vector4(leftAnchor.target ? AnchorEdge(leftAnchor, up, true) : free.x,
                           bottomAnchor.target ? AnchorEdge(bottomAnchor, up, false) : free.y,
                           rightAnchor.target ? AnchorEdge(rightAnchor, up, true) : free.z,
                           topAnchor.target ? AnchorEdge(topAnchor, up, false) : free.w);
    }

    // Unclamped interpolation along a target.
    private static float Mix(float a, float b, float t)
    {
        return a * (1f - t) + b * t;
    }

    private float AnchorEdge(UIAnchorTarget anchor, Transform up, bool horizontal)
    {
        Vector3[] sides = anchor.GetSides(up);
        if (sides != null)
            return horizontal ? Mix(sides[0].x, sides[2].x, anchor.relative) + anchor.absolute
                              : Mix(sides[3].y, sides[1].y, anchor.relative) + anchor.absolute;
        Vector3 v = GetLocalPos(anchor, up);
        return (horizontal ? v.x : v.y) + anchor.absolute;
    }

    // The anchor target's position as the anchor camera sees it, in
    // relativeTo's space; z tells whether it lies in front of the camera.
    public Vector3 GetLocalPos(UIAnchorTarget anchor, Transform relativeTo)
    {
        Camera cam = anchorCamera;
        if (!cam || !anchor.targetCamera) return cachedTransform.localPosition;
        Vector3 p = anchor.targetCamera.WorldToViewportPoint(anchor.target.position);
        p = cam.ViewportToWorldPoint(p);
        if (relativeTo != null) p = relativeTo.InverseTransformPoint(p);
        p.x = Mathf.Floor(p.x + 0.5f);
        p.y = Mathf.Floor(p.y + 0.5f);
        return p;
    }

    public virtual void Invalidate(bool includeChildren)
    {
        changed = true;
        if (!includeChildren) return;
        for (int i = 0; i < children.size; ++i) children.buffer[i].Invalidate(true);
    }

    protected virtual void OnEnable()
    {
        camerasFound = false;
        if (anchorUpdateMode == AnchorUpdate.OnEnableOnly) anchorsDirty = true;
        if (started) OnInit();
    }

    protected virtual void OnInit()
    {
        changed = true;
        rootFound = false;
        parentFound = false;
        UIElementBase p = parent;
        if (p) p.children.Add(this);
    }

    protected virtual void OnDisable()
    {
        if (mParent) mParent.children.Remove(this);
        mParent = null;
        mRoot = null;
        rootFound = false;
        parentFound = false;
    }

    protected virtual void OnTransformParentChanged()
    {
        parentFound = false;
        Transform up = cachedTransform.parent;
        UIElementBase p = up != null ? UIToolkitUtil.FindUpwards<UIElementBase>(up) : null;
        if (p != mParent)
        {
            if (mParent) mParent.children.Remove(this);
            mParent = p;
            if (p) p.children.Add(this);
            rootFound = false;
        }
    }

    protected void Start()
    {
        started = true;
        OnInit();
        OnStart();
    }

    // Anchors first (targets before the elements anchored to them, at most
    // once a frame), then the per-frame hook.
    public void Update()
    {
        if (!camerasFound) ResetAnchors();
        int frame = Time.frameCount;
        if (lastAnchorFrame != frame)
        {
            if (anchorUpdateMode == AnchorUpdate.EveryFrame || anchorsDirty)
            {
                lastAnchorFrame = frame;
                anchorsDirty = false;
                bool anchored = false;
                anchored |= VisitTarget(leftAnchor, frame);
                anchored |= VisitTarget(bottomAnchor, frame);
                anchored |= VisitTarget(rightAnchor, frame);
                anchored |= VisitTarget(topAnchor, frame);
                if (anchored) OnAnchor();
            }
            OnUpdate();
        }
    }

    private static bool VisitTarget(UIAnchorTarget anchor, int frame)
    {
        // Most elements have no anchors: a reference that was never set
        // needs no engine null test.
        if (ReferenceEquals(anchor.target, null) || !anchor.target) return false;
        if (anchor.element && anchor.element.lastAnchorFrame != frame) anchor.element.Update();
        return true;
    }
}
