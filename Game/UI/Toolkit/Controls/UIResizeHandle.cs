// A handle that resizes a widget while it is dragged, moving the side or
// corner its pivot names, within minimum and maximum sizes. Each step is
// worked out from the state at the drag start.
using NuvraEngine;

public class UIResizeHandle : MonoBehaviour
{
    public UIWidget target;
    public UIWidget.Pivot pivot = UIWidget.Pivot.BottomRight;
    public int minWidth = 100;
    public int minHeight = 100;
    public int maxWidth = 100000;
    public int maxHeight = 100000;
    [System.NonSerialized] protected Plane dragPlane;
    [System.NonSerialized] protected Vector3 startHitPoint;
    [System.NonSerialized] protected Vector3 startLocalPosition;
    [System.NonSerialized] protected int startWidth;
    [System.NonSerialized] protected int startHeight;
    [System.NonSerialized] protected bool isDragging;

    private void OnDragStart()
    {
        if (target == null) return;
        Vector3[] corners = target.worldCorners;
        dragPlane = new Plane(corners[0], corners[1], corners[3]);
        Ray ray = UICamera.ActivePointerRay;
        float distance;
        if (!dragPlane.Raycast(ray, out distance)) return;
        startHitPoint = ray.GetPoint(distance);
        startLocalPosition = target.cachedTransform.localPosition;
        startWidth = target.width;
        startHeight = target.height;
        isDragging = true;
    }

    private void OnDrag(Vector2 delta)
    {
        if (!isDragging || target == null) return;
        Ray ray = UICamera.ActivePointerRay;
        float distance;
        if (!dragPlane.Raycast(ray, out distance)) return;
        Transform t = target.cachedTransform;
        t.localPosition = startLocalPosition;
        target.width = startWidth;
        target.height = startHeight;
        t.position = t.position + (ray.GetPoint(distance) - startHitPoint);
        Vector3 offset = t.localPosition - startLocalPosition;
        t.localPosition = startLocalPosition;
        UIMathUtil.DragResizeWidget(target, pivot, offset.x, offset.y, minWidth, minHeight, maxWidth, maxHeight);
    }

    private void OnDragEnd() { isDragging = false; }
}
