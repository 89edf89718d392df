// Moves a target transform with the pointer, keeps it gliding after release,
// lets the scroll wheel push it and can keep it inside a panel's clip area,
// springing back or stopping at the edge. Works in world space on a plane
// facing the viewer.
using NuvraEngine;

public class UIDragMover : MonoBehaviour
{
    public enum ReleaseMotion
    {
        Stop = 0,
        Coast = 1,
        CoastAndSpringBack = 2,
    }

    public Transform target;
    public UIWidget boundsWidget;
    public UIPanel confinePanel;
    public Vector3 wheelPush = Vector3.zero;
    public bool confineToPanel;
    public ReleaseMotion releaseMotion = ReleaseMotion.CoastAndSpringBack;
    public float momentumGain = 35f;
    [SerializeField] protected Vector3 axisFactorsValue = new Vector3(1f, 1f, 0f);
    public float legacyWheelFactor;
    [System.NonSerialized] protected Plane dragPlane;
    [System.NonSerialized] protected Vector3 targetPosition;
    [System.NonSerialized] protected Vector3 lastDragPoint;
    [System.NonSerialized] public Vector3 momentum = Vector3.zero;
    [System.NonSerialized] protected Vector3 wheelScroll = Vector3.zero;
    [System.NonSerialized] protected Bounds dragBounds;
    [System.NonSerialized] protected int touchId;
    [System.NonSerialized] protected bool isStarted;
    [System.NonSerialized] protected bool isPressed;

    public Vector3 axisFactors
    {
        get { return axisFactorsValue; }
        set { axisFactorsValue = value; }
    }

    private void OnEnable()
    {
        if (legacyWheelFactor != 0f)
        {
            wheelPush = axisFactorsValue * legacyWheelFactor;
            legacyWheelFactor = 0f;
        }
        if (Application.isPlaying && boundsWidget == null && target != null)
            boundsWidget = target.GetComponent<UIWidget>();
    }

    private void OnDisable() { isStarted = false; }

    private bool isReady
    {
        get { return enabled && UIToolkitUtil.IsActiveObject(gameObject) && target != null; }
    }

    public void LocateConfinePanel()
    {
        confinePanel = target != null ? UIPanel.FindPanel(target.parent) : null;
        if (confinePanel == null) confineToPanel = false;
    }

    public void MeasureDragBounds()
    {
        if (boundsWidget != null)
        {
            Vector3[] corners = boundsWidget.worldCorners;
            Matrix4x4 toPanel = confinePanel.cachedTransform.worldToLocalMatrix;
            dragBounds = new Bounds(toPanel.TransformPointAffine(corners[0]), Vector3.zero);
            for (int i = 1; i < 4; ++i) dragBounds.Encapsulate(toPanel.TransformPointAffine(corners[i]));
        }
        else
        {
            dragBounds = UIMathUtil.WidgetBoundsRelativeTo(confinePanel.cachedTransform, target);
        }
    }

    private bool confining { get { return confineToPanel && confinePanel != null; } }

    private void OnPress(bool pressed)
    {
        if (!isReady) return;
        if (pressed)
        {
            if (isPressed) return;
            touchId = UICamera.activePointerId;
            isPressed = true;
            isStarted = false;
            StopMotion();
            if (confineToPanel && confinePanel == null) LocateConfinePanel();
            if (confining) MeasureDragBounds();
            StopSpringBack();
            Transform facing = confinePanel != null ? confinePanel.cachedTransform :
                               (UICamera.activeCamera != null ? UICamera.activeCamera.transform : null);
            Quaternion rotation = facing != null ? facing.rotation : Quaternion.identity;
            dragPlane = new Plane(rotation * new Vector3(0f, 0f, -1f), UICamera.lastHitWorldPoint);
        }
        else if (isPressed && touchId == UICamera.activePointerId)
        {
            isPressed = false;
            if (confining && releaseMotion == ReleaseMotion.CoastAndSpringBack)
            {
                if (confinePanel.ConstrainTarget(target, ref dragBounds, false)) StopMotion();
            }
        }
    }

    private void OnDrag(Vector2 delta)
    {
        if (!isReady || !isPressed || touchId != UICamera.activePointerId) return;
        if (UICamera.activePointer != null) UICamera.activePointer.clickPolicy = UICamera.ClickPolicy.UnlessMoved;
        Ray ray = UICamera.ActivePointerRay;
        float distance;
        if (UICamera.activeCamera == null || !dragPlane.Raycast(ray, out distance)) return;
        Vector3 hit = ray.GetPoint(distance);
        Vector3 offset = hit - lastDragPoint;
        lastDragPoint = hit;
        if (!isStarted)
        {
            // The first step only records where the pointer is on the plane.
            isStarted = true;
            offset = Vector3.zero;
        }
        if (offset.x != 0f || offset.y != 0f)
        {
            offset = target.InverseTransformDirection(offset);
            offset = Vector3.Scale(offset, axisFactorsValue);
            offset = target.TransformDirection(offset);
        }
        if (releaseMotion != ReleaseMotion.Stop)
            momentum = Vector3.Lerp(momentum, momentum + offset * (0.01f * momentumGain), 0.67f);
        Vector3 before = target.localPosition;
        Move(offset);
        if (confining)
        {
            dragBounds.center = dragBounds.center + (target.localPosition - before);
            if (releaseMotion != ReleaseMotion.CoastAndSpringBack && confinePanel.ConstrainTarget(target, ref dragBounds, true))
                StopMotion();
        }
    }

    public void Move(Vector3 worldDelta)
    {
        if (confinePanel != null)
        {
            targetPosition += worldDelta;
            target.position = targetPosition;
            // A confined target stays on whole units.
            Vector3 local = target.localPosition;
            local.x = Mathf.Round(local.x);
            local.y = Mathf.Round(local.y);
            target.localPosition = local;
            UIDragScroller scroller = confinePanel.GetComponent<UIDragScroller>();
            if (scroller != null) scroller.RefreshBars(true);
        }
        else
        {
            target.position += worldDelta;
        }
    }

    private void OnScroll(float delta)
    {
        if (!enabled || !UIToolkitUtil.IsActiveObject(gameObject)) return;
        wheelScroll -= wheelPush * (delta * 0.05f);
    }

    private void LateUpdate()
    {
        if (target == null) return;
        float dt = UIUnscaledClock.delta;
        momentum -= wheelScroll;
        wheelScroll = UIMathUtil.SpringStep(wheelScroll, Vector3.zero, 20f, dt);
        if (isPressed)
        {
            targetPosition = target.position;
        }
        else
        {
            if (momentum.length < 0.0001f) return;
            if (confinePanel == null) LocateConfinePanel();
            Move(UIMathUtil.DampenMomentum(ref momentum, 9f, dt));
            if (confining)
            {
                MeasureDragBounds();
                if (confinePanel.ConstrainTarget(target, ref dragBounds, releaseMotion == ReleaseMotion.Stop)) StopMotion();
                else StopSpringBack();
            }
        }
        UIMathUtil.DampenMomentum(ref momentum, 9f, dt);
    }

    public void StopMotion()
    {
        targetPosition = target != null ? target.position : Vector3.zero;
        momentum = Vector3.zero;
        wheelScroll = Vector3.zero;
    }

    public void StopSpringBack()
    {
        UISpringToTarget spring = target != null ? target.GetComponent<UISpringToTarget>() : null;
        if (spring != null) spring.enabled = false;
    }
}
