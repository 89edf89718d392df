// A transform that also places a rectangle inside its parent's rectangle by
// two anchors, an anchored position, a size delta and a pivot. The five
// values and the rectangle live on the native side; a write that changes a
// value updates the rectangles below and tells them of the new size.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class RectTransform : Transform
    {
        public delegate void DrivenPropertiesReapplyHandler(RectTransform driven);

        public static event DrivenPropertiesReapplyHandler drivenPropertiesReapply;

        public RectTransform()
        {
        }

        // x, y, width and height in local space, the origin at the pivot.
        public Rect rect
        {
            get
            {
                Rect value = new Rect(0f, 0f, 0f, 0f);
                INTERNAL_get_rect(out value);
                return value;
            }
        }

        public Vector2 anchorMin
        {
            get { Vector2 v = Vector2.zero; INTERNAL_get_anchorMin(out v); return v; }
            set { INTERNAL_set_anchorMin(ref value); }
        }

        public Vector2 anchorMax
        {
            get { Vector2 v = Vector2.zero; INTERNAL_get_anchorMax(out v); return v; }
            set { INTERNAL_set_anchorMax(ref value); }
        }

        public Vector2 anchoredPosition
        {
            get { Vector2 v = Vector2.zero; INTERNAL_get_anchoredPosition(out v); return v; }
            set { INTERNAL_set_anchoredPosition(ref value); }
        }

        public Vector2 sizeDelta
        {
            get { Vector2 v = Vector2.zero; INTERNAL_get_sizeDelta(out v); return v; }
            set { INTERNAL_set_sizeDelta(ref value); }
        }

        public Vector2 pivot
        {
            get { Vector2 v = Vector2.zero; INTERNAL_get_pivot(out v); return v; }
            set { INTERNAL_set_pivot(ref value); }
        }

        // The rectangle's corners clockwise from the lower left, in local space.
        public void FillLocalCorners(Vector3[] corners)
        {
            if (corners == null || corners.Length < 4)
            {
                Debug.LogError("The corners array needs room for four corners");
                return;
            }
            Rect r = rect;
            float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
            corners[0] = new Vector3(x0, y0, 0f);
            corners[1] = new Vector3(x0, y1, 0f);
            corners[2] = new Vector3(x1, y1, 0f);
            corners[3] = new Vector3(x1, y0, 0f);
        }

        // The same corners in world space.
        public void FillWorldCorners(Vector3[] corners)
        {
            if (corners == null || corners.Length < 4)
            {
                Debug.LogError("The corners array needs room for four corners");
                return;
            }
            FillLocalCorners(corners);
            for (int i = 0; i < 4; ++i)
                corners[i] = TransformPoint(corners[i]);
        }

        // Called by name from the engine when a driven rectangle needs its
        // driven values applied again.
        public static void SendReapplyDrivenProperties(RectTransform driven)
        {
            DrivenPropertiesReapplyHandler handlers = drivenPropertiesReapply;
            if (handlers != null)
                handlers(driven);
        }

        [MethodImpl(MethodImplOptions.InternalCall)] private extern void INTERNAL_get_rect(out Rect value);
        [MethodImpl(MethodImplOptions.InternalCall)] private extern void INTERNAL_get_anchorMin(out Vector2 value);
        [MethodImpl(MethodImplOptions.InternalCall)] private extern void INTERNAL_set_anchorMin(ref Vector2 value);
        [MethodImpl(MethodImplOptions.InternalCall)] private extern void INTERNAL_get_anchorMax(out Vector2 value);
        [MethodImpl(MethodImplOptions.InternalCall)] private extern void INTERNAL_set_anchorMax(ref Vector2 value);
        [MethodImpl(MethodImplOptions.InternalCall)] private extern void INTERNAL_get_anchoredPosition(out Vector2 value);
        [MethodImpl(MethodImplOptions.InternalCall)] private extern void INTERNAL_set_anchoredPosition(ref Vector2 value);
        [MethodImpl(MethodImplOptions.InternalCall)] private extern void INTERNAL_get_sizeDelta(out Vector2 value);
        [MethodImpl(MethodImplOptions.InternalCall)] private extern void INTERNAL_set_sizeDelta(ref Vector2 value);
        [MethodImpl(MethodImplOptions.InternalCall)] private extern void INTERNAL_get_pivot(out Vector2 value);
        [MethodImpl(MethodImplOptions.InternalCall)] private extern void INTERNAL_set_pivot(ref Vector2 value);
    }
}
