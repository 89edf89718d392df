// Rectangle helpers over the native screen geometry: whether a screen point
// lies on a rectangle, screen and world points on a rectangle's plane,
// snapping points and rectangles to a canvas's pixel grid, the bounds of a
// hierarchy of rectangles, and mirroring or transposing a layout.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class RectTransformUtility
    {
        // Reused for each rectangle's corners by ComputeRelativeBounds.
        private static Vector3[] cornerScratch;

        static RectTransformUtility()
        {
            cornerScratch = new Vector3[4];
        }

        private RectTransformUtility()
        {
        }

        // Without a camera the rectangle is seen as drawn on a screen-space
        // overlay canvas.
        public static bool RectangleContainsScreenPoint(RectTransform rect, Vector2 screenPoint, Camera cam)
        {
            return INTERNAL_CALL_RectangleContainsScreenPoint(rect, ref screenPoint, cam);
        }

        public static Vector2 PixelAdjustPoint(Vector2 point, Transform elementTransform, Canvas canvas)
        {
            Vector2 adjusted;
            PixelAdjustPoint(point, elementTransform, canvas, out adjusted);
            return adjusted;
        }

        private static void PixelAdjustPoint(Vector2 point, Transform elementTransform, Canvas canvas, out Vector2 output)
        {
            INTERNAL_CALL_PixelAdjustPoint(ref point, elementTransform, canvas, out output);
        }

        // Where the ray through a screen point meets the rectangle's plane.
        public static bool ScreenPointToWorldPointOnRect(RectTransform rect, Vector2 screenPoint, Camera cam,
            out Vector3 worldPoint)
        {
            worldPoint = Vector3.zero;
            Ray ray = RayFromScreenPoint(cam, screenPoint);
            Plane plane = new Plane(rect.rotation * new Vector3(0f, 0f, -1f), rect.position);
            float enter;
            if (!plane.Raycast(ray, out enter))
                return false;
            worldPoint = ray.GetPoint(enter);
            return true;
        }

        public static bool ScreenPointToLocalPointOnRect(RectTransform rect, Vector2 screenPoint, Camera cam,
            out Vector2 localPoint)
        {
            localPoint = Vector2.zero;
            Vector3 world;
            if (!ScreenPointToWorldPointOnRect(rect, screenPoint, cam, out world))
                return false;
            Vector3 local = rect.InverseTransformPoint(world);
            localPoint = new Vector2(local.x, local.y);
            return true;
        }

        // Without a camera the world point is taken as a screen point.
        public static Vector2 ScreenPointFromWorld(Camera cam, Vector3 worldPoint)
        {
            if (cam == null)
                return new Vector2(worldPoint.x, worldPoint.y);
            Vector3 screen = cam.WorldToScreenPoint(worldPoint);
            return new Vector2(screen.x, screen.y);
        }

        // The bounds, in root's local space, of the active rectangles at child
        // and below; empty bounds at the origin when there are none.
        public static Bounds ComputeRelativeBounds(Transform root, Transform child)
        {
            RectTransform[] rects = child.GetComponentsInChildren<RectTransform>(false);
            if (rects.Length == 0)
                return new Bounds(Vector3.zero, Vector3.zero);
            Vector3 min = new Vector3(float.MaxValue, float.MaxValue, float.MaxValue);
            Vector3 max = -min;
            Matrix4x4 toRoot = root.worldToLocalMatrix;
            for (int i = 0; i < rects.Length; ++i)
            {
                rects[i].FillWorldCorners(cornerScratch);
                for (int c = 0; c < 4; ++c)
                {
                    Vector3 v = toRoot.TransformPointAffine(cornerScratch[c]);
                    min = Vector3.Min(v, min);
                    max = Vector3.Max(v, max);
                }
            }
            Bounds bounds = new Bounds(min, Vector3.zero);
            bounds.Encapsulate(max);
            return bounds;
        }

        public static Bounds ComputeRelativeBounds(Transform transform)
        {
            return ComputeRelativeBounds(transform, transform);
        }

        // Mirrors a layout on one axis (0 or 1). Children are mirrored first
        // and always in full; keep positioning turns only the pivot.
        public static void MirrorLayoutOnAxis(RectTransform rect, int axis, bool keepPositioning, bool recursive)
        {
            if (rect == null)
                return;
            if (recursive)
            {
                for (int i = 0; i < rect.childCount; ++i)
                {
                    var child = rect.GetChild(i) as RectTransform;
                    if (child != null)
                        MirrorLayoutOnAxis(child, axis, false, true);
                }
            }
            Vector2 pivot = rect.pivot;
            pivot[axis] = 1f - pivot[axis];
            rect.pivot = pivot;
            if (keepPositioning)
                return;
            Vector2 position = rect.anchoredPosition;
            position[axis] = -position[axis];
            rect.anchoredPosition = position;
            Vector2 anchorMin = rect.anchorMin;
            Vector2 anchorMax = rect.anchorMax;
            float t = anchorMin[axis];
            anchorMin[axis] = 1f - anchorMax[axis];
            anchorMax[axis] = 1f - t;
            rect.anchorMin = anchorMin;
            rect.anchorMax = anchorMax;
        }

        // Exchanges a layout's x and y. Children are swapped first and always
        // in full; keep positioning swaps only the pivot and the size delta.
        public static void SwapLayoutAxes(RectTransform rect, bool keepPositioning, bool recursive)
        {
            if (rect == null)
                return;
            if (recursive)
            {
                for (int i = 0; i < rect.childCount; ++i)
                {
                    var child = rect.GetChild(i) as RectTransform;
                    if (child != null)
                        SwapLayoutAxes(child, false, true);
                }
            }
            rect.pivot = Transposed(rect.pivot);
            rect.sizeDelta = Transposed(rect.sizeDelta);
            if (keepPositioning)
                return;
            rect.anchoredPosition = Transposed(rect.anchoredPosition);
            rect.anchorMin = Transposed(rect.anchorMin);
            rect.anchorMax = Transposed(rect.anchorMax);
        }

        public static Vector2 Transposed(Vector2 v)
        {
            return new Vector2(v.y, v.x);
        }

        // Without a camera, straight into the screen from in front of it.
        public static Ray RayFromScreenPoint(Camera cam, Vector2 screenPoint)
        {
            if (cam != null)
                return cam.ScreenPointToRay(new Vector3(screenPoint.x, screenPoint.y, 0f));
            return new Ray(new Vector3(screenPoint.x, screenPoint.y, -100f), new Vector3(0f, 0f, 1f));
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Rect PixelAdjustRect(RectTransform rectTransform, Canvas canvas);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool INTERNAL_CALL_RectangleContainsScreenPoint(RectTransform rect, ref Vector2 screenPoint, Camera cam);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_PixelAdjustPoint(ref Vector2 point, Transform elementTransform, Canvas canvas,
            out Vector2 output);
    }
}
