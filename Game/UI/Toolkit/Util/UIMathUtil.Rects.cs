// Rectangles, bounds and screen points: sprite rectangles between pixels
// (y from the top) and texture coordinates (v from the bottom), the offset
// that keeps dragged content inside its area, widget bounds and distances.
using NuvraEngine;

public static partial class UIMathUtil
{
    public static Rect PixelRectToUV(Rect rect, int width, int height)
    {
        if (width == 0 || height == 0) return rect;
        return Rect.FromMinMax(rect.xMin / width, 1f - rect.yMax / height, rect.xMax / width, 1f - rect.yMin / height);
    }

    public static Rect UVRectToPixels(Rect rect, int width, int height, bool round)
    {
        float x0 = rect.xMin * width;
        float x1 = rect.xMax * width;
        float y0 = (1f - rect.yMax) * height;
        float y1 = (1f - rect.yMin) * height;
        if (round)
        {
            x0 = Mathf.Round(x0);
            x1 = Mathf.Round(x1);
            y0 = Mathf.Round(y0);
            y1 = Mathf.Round(y1);
        }
        return Rect.FromMinMax(x0, y0, x1, y1);
    }

    public static Rect RoundRectEdges(Rect rect)
    {
        return Rect.FromMinMax(Mathf.Round(rect.xMin), Mathf.Round(rect.yMin), Mathf.Round(rect.xMax), Mathf.Round(rect.yMax));
    }

    public static Rect SnapUVRectToPixels(Rect rect, int width, int height)
    {
        Rect px = RoundRectEdges(UVRectToPixels(rect, width, height, true));
        return PixelRectToUV(px, width, height);
    }

    public static Vector2 OffsetToFitRect(Vector2 minRect, Vector2 maxRect, Vector2 minArea, Vector2 maxArea)
    {
        return new Vector2(OffsetToFit(minRect.x, maxRect.x, minArea.x, maxArea.x),
                           OffsetToFit(minRect.y, maxRect.y, minArea.y, maxArea.y));
    }

    private static float OffsetToFit(float minRect, float maxRect, float minArea, float maxArea)
    {
        float rectSize = maxRect - minRect;
        float areaSize = maxArea - minArea;
        if (areaSize < rectSize)
        {
            float diff = rectSize - areaSize;
            minArea -= diff;
            maxArea += diff;
        }
        float offset = 0f;
        if (minRect < minArea) offset += minArea - minRect;
        if (maxRect > maxArea) offset -= maxRect - maxArea;
        return offset;
    }

    public static Bounds WidgetBoundsInWorld(Transform t)
    {
        if (t == null) return new Bounds(Vector3.zero, Vector3.zero);
        UIWidget[] widgets = t.GetComponentsInChildren<UIWidget>();
        if (widgets.Length == 0) return new Bounds(t.position, Vector3.zero);
        Vector3 min = new Vector3(float.MaxValue, float.MaxValue, float.MaxValue);
        Vector3 max = new Vector3(float.MinValue, float.MinValue, float.MinValue);
        for (int i = 0; i < widgets.Length; ++i)
        {
            UIWidget w = widgets[i];
            if (!w.enabled) continue;
            Vector3[] corners = w.worldCorners;
            for (int j = 0; j < 4; ++j)
            {
                min = Vector3.Min(min, corners[j]);
                max = Vector3.Max(max, corners[j]);
            }
        }
        Bounds b = new Bounds(min, Vector3.zero);
        b.Encapsulate(max);
        return b;
    }

    public static Bounds WidgetBoundsRelativeTo(Transform t)
    {
        return WidgetBoundsRelativeTo(t, t, false);
    }

    public static Bounds WidgetBoundsRelativeTo(Transform t, bool considerInactive)
    {
        return WidgetBoundsRelativeTo(t, t, considerInactive);
    }

    public static Bounds WidgetBoundsRelativeTo(Transform relativeTo, Transform content)
    {
        return WidgetBoundsRelativeTo(relativeTo, content, false);
    }

    public static Bounds WidgetBoundsRelativeTo(Transform relativeTo, Transform content, bool considerInactive)
    {
        Bounds b = new Bounds(Vector3.zero, Vector3.zero);
        if (content == null) return b;
        bool started = false;
        Matrix4x4 toLocal = relativeTo.worldToLocalMatrix;
        FoldWidgetBounds(content, true, considerInactive, ref toLocal, ref b, ref started);
        return b;
    }

    private static void FoldWidgetBounds(Transform node, bool isRoot, bool considerInactive, ref Matrix4x4 toLocal,
                                         ref Bounds b, ref bool started)
    {
        if (!considerInactive && !UIToolkitUtil.IsActiveObject(node.gameObject)) return;
        UIPanel panel = isRoot ? null : node.GetComponent<UIPanel>();
        if (panel != null && !panel.enabled) return;
        if (panel != null && panel.clipMode != UIPanelClipMode.None)
        {
            Vector3[] corners = panel.worldCorners;
            for (int j = 0; j < 4; ++j) Fold(toLocal.TransformPointAffine(corners[j]), ref b, ref started);
            return;
        }
        UIWidget w = node.GetComponent<UIWidget>();
        if (w != null && w.enabled)
        {
            Vector3[] corners = w.worldCorners;
            for (int j = 0; j < 4; ++j) Fold(toLocal.TransformPointAffine(corners[j]), ref b, ref started);
        }
        for (int i = 0, n = node.childCount; i < n; ++i)
            FoldWidgetBounds(node.GetChild(i), false, considerInactive, ref toLocal, ref b, ref started);
    }

    private static void Fold(Vector3 p, ref Bounds b, ref bool started)
    {
        if (!started)
        {
            b = new Bounds(p, Vector3.zero);
            started = true;
        }
        else b.Encapsulate(p);
    }

    public static float DistanceToSegment(Vector2 point, Vector2 a, Vector2 b)
    {
        Vector2 ab = b - a;
        float l = ab.squaredLength;
        if (l == 0f) return (point - a).length;
        float t = Vector2.Dot(point - a, ab) / l;
        if (t < 0f) return (point - a).length;
        if (t > 1f) return (point - b).length;
        return (point - (a + t * ab)).length;
    }

    public static float ScreenDistanceToQuad(Vector2[] corners, Vector2 point)
    {
        bool inside = false;
        for (int i = 0, j = 3; i < 4; j = i++)
        {
            Vector2 ci = corners[i];
            Vector2 cj = corners[j];
            if ((ci.y > point.y) != (cj.y > point.y) &&
                point.x < (cj.x - ci.x) * (point.y - ci.y) / (cj.y - ci.y) + ci.x)
                inside = !inside;
        }
        if (inside) return 0f;
        float d = DistanceToSegment(point, corners[0], corners[1]);
        d = Mathf.Min(d, DistanceToSegment(point, corners[1], corners[2]));
        d = Mathf.Min(d, DistanceToSegment(point, corners[2], corners[3]));
        return Mathf.Min(d, DistanceToSegment(point, corners[3], corners[0]));
    }

    public static float WorldDistanceToQuad(Vector3[] worldCorners, Vector2 point, Camera cam)
    {
        Vector2[] screen = new Vector2[4];
        for (int i = 0; i < 4; ++i) screen[i] = cam.WorldToScreenPoint(worldCorners[i]);
        return ScreenDistanceToQuad(screen, point);
    }

    public static Vector2 ScreenToLocalPoint(Vector2 pos, Transform t)
    {
        Camera cam = UIToolkitUtil.FindCameraRenderingLayer(t.gameObject.layer);
        if (cam == null)
        {
            Debug.LogWarning("No camera draws layer " + t.gameObject.layer);
            return pos;
        }
        Vector3 world = cam.ScreenToWorldPoint(new Vector3(pos.x, pos.y, 0f));
        return t.InverseTransformPoint(world);
    }

    public static Vector2 ScreenToParentPoint(Vector2 pos, Transform t)
    {
        Camera cam = UIToolkitUtil.FindCameraRenderingLayer(t.gameObject.layer);
        if (cam == null)
        {
            Debug.LogWarning("No camera draws layer " + t.gameObject.layer);
            return pos;
        }
        Vector3 world = cam.ScreenToWorldPoint(new Vector3(pos.x, pos.y, 0f));
        Transform space = t.parent != null ? t.parent : t;
        return space != null ? (Vector2)space.InverseTransformPoint(world) : (Vector2)world;
    }

    public static int ScaleForScreenDensity(int height)
    {
        // A screen that reports no density counts as a phone's or a desktop's.
        float dpi = Screen.dpi;
        if (dpi == 0f)
        {
            int platform = (int)Application.platform;
            dpi = platform == 8 || platform == 11 ? 160f : 96f;
        }
        int size = Mathf.RoundToInt(height * (96f / dpi));
        if ((size & 1) == 1) ++size;
        return size;
    }
}
