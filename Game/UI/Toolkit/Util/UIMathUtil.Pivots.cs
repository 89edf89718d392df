// Pivots and whole-unit moves of widget edges. Every size change of an
// anchored widget passes through ResizeWidgetEdges, which keeps the pivot,
// the rotation and the anchors consistent.
using NuvraEngine;

public static partial class UIMathUtil
{
    public static Vector2 PivotToOffset(UIWidget.Pivot pivot)
    {
        Vector2 v = Vector2.zero;
        switch (pivot)
        {
            case UIWidget.Pivot.Top:
            case UIWidget.Pivot.Center:
            case UIWidget.Pivot.Bottom:
                v.x = 0.5f;
                break;
            case UIWidget.Pivot.TopRight:
            case UIWidget.Pivot.Right:
            case UIWidget.Pivot.BottomRight:
                v.x = 1f;
                break;
        }
        switch (pivot)
        {
            case UIWidget.Pivot.Left:
            case UIWidget.Pivot.Center:
            case UIWidget.Pivot.Right:
                v.y = 0.5f;
                break;
            case UIWidget.Pivot.TopLeft:
            case UIWidget.Pivot.Top:
            case UIWidget.Pivot.TopRight:
                v.y = 1f;
                break;
        }
        return v;
    }

    public static UIWidget.Pivot OffsetToPivot(Vector2 offset)
    {
        int column = offset.x == 0f ? 0 : offset.x == 1f ? 2 : 1;
        int row = offset.y == 1f ? 0 : offset.y == 0f ? 2 : 1;
        return (UIWidget.Pivot)(row * 3 + column);
    }

    public static void ShiftWidget(UIWidget w, float x, float y)
    {
        ShiftElement(w, x, y);
    }

    public static void ShiftElement(UIElementBase e, float x, float y)
    {
        int ix = Mathf.FloorToInt(x + 0.5f);
        int iy = Mathf.FloorToInt(y + 0.5f);
        e.cachedTransform.localPosition += new Vector3(ix, iy, 0f);
        bool anchored = false;
        if (e.leftAnchor.target) { anchored = true; e.leftAnchor.absolute += ix; }
        if (e.rightAnchor.target) { anchored = true; e.rightAnchor.absolute += ix; }
        if (e.bottomAnchor.target) { anchored = true; e.bottomAnchor.absolute += iy; }
        if (e.topAnchor.target) { anchored = true; e.topAnchor.absolute += iy; }
        if (anchored) e.UpdateAnchors();
    }

    public static void DragResizeWidget(UIWidget w, UIWidget.Pivot pivot, float x, float y)
    {
        DragResizeWidget(w, pivot, x, y, 2, 2, 100000, 100000);
    }

    // Resizes by dragging the handle at the pivot: for the centre, (x, y) is
    // the wanted size and both sides move alike; otherwise it is the drag in
    // the parent's space, turned into the widget's own axes.
    public static void DragResizeWidget(UIWidget w, UIWidget.Pivot pivot, float x, float y,
                                        int minWidth, int minHeight, int maxWidth, int maxHeight)
    {
        if (pivot == UIWidget.Pivot.Center)
        {
            int dx = Mathf.RoundToInt(x - w.width);
            int dy = Mathf.RoundToInt(y - w.height);
            dx -= dx & 1;
            dy -= dy & 1;
            if ((dx | dy) != 0)
            {
                dx >>= 1;
                dy >>= 1;
                ResizeWidgetEdges(w, -dx, -dy, dx, dy, minWidth, minHeight);
            }
            return;
        }
        Vector3 v = Quaternion.Inverse(w.cachedTransform.localRotation) * new Vector3(x, y, 0f);
        float l = 0f, b = 0f, r = 0f, t = 0f;
        switch (pivot)
        {
            case UIWidget.Pivot.TopLeft: l = v.x; t = v.y; break;
            case UIWidget.Pivot.Top: t = v.y; break;
            case UIWidget.Pivot.TopRight: r = v.x; t = v.y; break;
            case UIWidget.Pivot.Left: l = v.x; break;
            case UIWidget.Pivot.Right: r = v.x; break;
            case UIWidget.Pivot.BottomLeft: l = v.x; b = v.y; break;
            case UIWidget.Pivot.Bottom: b = v.y; break;
            case UIWidget.Pivot.BottomRight: r = v.x; b = v.y; break;
        }
        ResizeWidgetEdges(w, l, b, r, t, minWidth, minHeight, maxWidth, maxHeight);
    }

    public static void ResizeWidgetEdges(UIWidget w, float left, float bottom, float right, float top)
    {
        ResizeWidgetEdges(w, left, bottom, right, top, 2, 2, 100000, 100000);
    }

    public static void ResizeWidgetEdges(UIWidget w, float left, float bottom, float right, float top, int minWidth, int minHeight)
    {
        ResizeWidgetEdges(w, left, bottom, right, top, minWidth, minHeight, 100000, 100000);
    }

    public static void ResizeWidgetEdges(UIWidget w, float left, float bottom, float right, float top,
                                         int minWidth, int minHeight, int maxWidth, int maxHeight)
    {
        Vector2 piv = w.pivotOffset;
        Transform t = w.cachedTransform;
        Quaternion rot = t.localRotation;

        int l = Mathf.FloorToInt(left + 0.5f);
        int b = Mathf.FloorToInt(bottom + 0.5f);
        int r = Mathf.FloorToInt(right + 0.5f);
        int tp = Mathf.FloorToInt(top + 0.5f);

        if (piv.x == 0.5f && (l == 0 || r == 0))
        {
            l = (l >> 1) << 1;
            r = (r >> 1) << 1;
        }
        if (piv.y == 0.5f && (b == 0 || tp == 0))
        {
            b = (b >> 1) << 1;
            tp = (tp >> 1) << 1;
        }

        Vector3 rtl = rot * new Vector3(l, tp);
        Vector3 rtr = rot * new Vector3(r, tp);
        Vector3 rbl = rot * new Vector3(l, b);
        Vector3 rbr = rot * new Vector3(r, b);
        Vector3 rl = rot * new Vector3(l, 0f);
        Vector3 rr = rot * new Vector3(r, 0f);
        Vector3 rt = rot * new Vector3(0f, tp);
        Vector3 rb = rot * new Vector3(0f, b);

        Vector3 offset = Vector3.zero;
        if (piv.x == 0f && piv.y == 1f) offset = rtl;
        else if (piv.x == 1f && piv.y == 0f) offset = rbr;
        else if (piv.x == 0f && piv.y == 0f) offset = rbl;
        else if (piv.x == 1f && piv.y == 1f) offset = rtr;
        else if (piv.x == 0f && piv.y == 0.5f) offset = rl + (rt + rb) * 0.5f;
        else if (piv.x == 1f && piv.y == 0.5f) offset = rr + (rt + rb) * 0.5f;
        else if (piv.x == 0.5f && piv.y == 1f) offset = rt + (rl + rr) * 0.5f;
        else if (piv.x == 0.5f && piv.y == 0f) offset = rb + (rl + rr) * 0.5f;
        else if (piv.x == 0.5f && piv.y == 0.5f) offset = (rl + rr + rt + rb) * 0.5f;
        offset.z = 0f;

        minWidth = Mathf.Max(minWidth, w.minWidth);
        minHeight = Mathf.Max(minHeight, w.minHeight);

        int newWidth = w.width + r - l;
        int newHeight = w.height + tp - b;
        Vector3 moveBy = Vector3.zero;

        int clamped = ClampSize(newWidth, minWidth, maxWidth);
        if (clamped != newWidth)
        {
            int d = clamped - newWidth;
            if (l != 0) moveBy.x -= d * (1f - piv.x);
            else moveBy.x += d * piv.x;
            newWidth = clamped;
        }
        clamped = ClampSize(newHeight, minHeight, maxHeight);
        if (clamped != newHeight)
        {
            int d = clamped - newHeight;
            if (b != 0) moveBy.y -= d * (1f - piv.y);
            else moveBy.y += d * piv.y;
            newHeight = clamped;
        }

        if (piv.x == 0.5f) newWidth = (newWidth >> 1) << 1;
        if (piv.y == 0.5f) newHeight = (newHeight >> 1) << 1;

        Vector3 pos = t.localPosition + offset + rot * moveBy;
        t.localPosition = pos;
        w.SetDimensions(newWidth, newHeight);

        if (w.isAnchored)
        {
            Transform parent = t.parent;
            float x0 = pos.x - piv.x * newWidth;
            float y0 = pos.y - piv.y * newHeight;
            if (w.leftAnchor.target) w.leftAnchor.SetHorizontal(parent, x0);
            if (w.rightAnchor.target) w.rightAnchor.SetHorizontal(parent, x0 + newWidth);
            if (w.bottomAnchor.target) w.bottomAnchor.SetVertical(parent, y0);
            if (w.topAnchor.target) w.topAnchor.SetVertical(parent, y0 + newHeight);
        }
    }

    // The minimum wins when the two limits cross.
    private static int ClampSize(int size, int min, int max)
    {
        if (size > max) size = max;
        if (size < min) size = min;
        return size;
    }
}
