// Pans a camera over a large UI area (a map, a big picture) as the player
// drags, with momentum and wheel motion, keeping the camera's view over the
// widgets under boundsRoot. The camera's object receives no pointer
// messages itself: UIPanForwarder relays them from the touched widgets.
using NuvraEngine;

public class UICameraPanner : MonoBehaviour
{
    public Transform boundsRoot;
    [System.NonSerialized] protected Camera cachedCamera;
    [System.NonSerialized] protected Transform cachedTransform;
    [System.NonSerialized] protected UIScreenRoot screenRoot;
    public Vector2 dragScale = Vector2.one;
    public float wheelFactor;
    public UIDragMover.ReleaseMotion releaseMotion = UIDragMover.ReleaseMotion.CoastAndSpringBack;
    public bool skipFirstStep = true;
    public float momentumGain = 35f;
    [System.NonSerialized] protected bool isPressed;
    [System.NonSerialized] protected Vector2 momentum = Vector2.zero;
    [System.NonSerialized] protected Bounds viewBounds;
    [System.NonSerialized] public float wheelScroll;
    [System.NonSerialized] protected bool dragStarted;

    public Vector2 glideMomentum
    {
        get { return momentum; }
        set { momentum = value; }
    }

    private void Awake()
    {
        cachedCamera = GetComponent<Camera>();
        cachedTransform = transform;
        if (boundsRoot == null)
        {
            Debug.LogError(UIToolkitUtil.GetHierarchyPath(gameObject) + " needs a bounds root to pan over");
            enabled = false;
        }
    }

    private void Start() { screenRoot = UIToolkitUtil.FindUpwards<UIScreenRoot>(gameObject); }

    public Vector3 ComputeViewCorrection()
    {
        if (boundsRoot == null || boundsRoot.childCount == 0 || cachedCamera == null) return Vector3.zero;
        Rect r = cachedCamera.rect;
        float w = Screen.width;
        float h = Screen.height;
        Vector3 bl = cachedCamera.ScreenToWorldPoint(new Vector3(r.x * w, r.y * h, 0f));
        Vector3 tr = cachedCamera.ScreenToWorldPoint(new Vector3((r.x + r.width) * w, (r.y + r.height) * h, 0f));
        Vector3 min = viewBounds.min;
        Vector3 max = viewBounds.max;
        Vector2 offset = UIMathUtil.OffsetToFitRect(new Vector2(min.x, min.y), new Vector2(max.x, max.y),
                                                    new Vector2(bl.x, bl.y), new Vector2(tr.x, tr.y));
        return new Vector3(offset.x, offset.y, 0f);
    }

    public bool KeepViewOverContent(bool immediate)
    {
        if (cachedTransform == null || boundsRoot == null) return false;
        Vector3 offset = ComputeViewCorrection();
        if (offset.squaredLength <= 0f) return false;
        if (immediate)
        {
            cachedTransform.position = cachedTransform.position - offset;
        }
        else
        {
            UISpringToTarget spring = UISpringToTarget.Begin(gameObject, cachedTransform.position - offset, 13f);
            spring.worldSpace = true;
            spring.ignoreTimeScale = true;
        }
        return true;
    }

    private void StopSpring()
    {
        UISpringToTarget spring = GetComponent<UISpringToTarget>();
        if (spring != null) spring.enabled = false;
    }

    public void HandlePress(bool pressed)
    {
        if (pressed) dragStarted = false;
        if (boundsRoot == null) return;
        isPressed = pressed;
        if (pressed)
        {
            viewBounds = UIMathUtil.WidgetBoundsInWorld(boundsRoot);
            momentum = Vector2.zero;
            wheelScroll = 0f;
            StopSpring();
        }
        else if (releaseMotion == UIDragMover.ReleaseMotion.CoastAndSpringBack)
        {
            KeepViewOverContent(false);
        }
    }

    public void HandleDrag(Vector2 delta)
    {
        if (skipFirstStep && !dragStarted)
        {
            dragStarted = true;
            return;
        }
        if (UICamera.activePointer != null) UICamera.activePointer.clickPolicy = UICamera.ClickPolicy.UnlessMoved;
        if (screenRoot != null) delta *= screenRoot.unitsPerScreenPixel;
        // The camera moves against the finger.
        Vector2 offset = Vector2.Scale(delta, -dragScale);
        cachedTransform.localPosition += new Vector3(offset.x, offset.y, 0f);
        momentum = Vector2.Lerp(momentum, momentum + offset * (0.01f * momentumGain), 0.67f);
        if (releaseMotion != UIDragMover.ReleaseMotion.CoastAndSpringBack && KeepViewOverContent(true))
        {
            momentum = Vector2.zero;
            wheelScroll = 0f;
        }
    }

    public void HandleWheel(float delta)
    {
        if (!enabled || !UIToolkitUtil.IsActiveObject(gameObject)) return;
        // Turning the wheel the other way cancels what is pending.
        if (Sign(wheelScroll) != Sign(delta)) wheelScroll = 0f;
        wheelScroll += delta * wheelFactor;
    }

    private static float Sign(float v) { return v >= 0f ? 1f : -1f; }

    private void Update()
    {
        float dt = UIUnscaledClock.delta;
        if (isPressed)
        {
            StopSpring();
            wheelScroll = 0f;
        }
        else
        {
            momentum += dragScale * (wheelScroll * 20f);
            wheelScroll = UIMathUtil.SpringStep(wheelScroll, 0f, 20f, dt);
            if (momentum.length > 0.01f)
            {
                Vector2 step = UIMathUtil.DampenMomentum(ref momentum, 9f, dt);
                cachedTransform.localPosition += new Vector3(step.x, step.y, 0f);
                viewBounds = UIMathUtil.WidgetBoundsInWorld(boundsRoot);
                if (!KeepViewOverContent(releaseMotion == UIDragMover.ReleaseMotion.Stop)) StopSpring();
                return;
            }
            wheelScroll = 0f;
        }
        UIMathUtil.DampenMomentum(ref momentum, 9f, dt);
    }
}
