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

        // The anchored position with the local position's depth.
        public Vector3 anchoredPositionWithDepth
        {
            get
            {
                Vector2 p = anchoredPosition;
                return new Vector3(p.x, p.y, localPosition.z);
            }
            set
            {
                anchoredPosition = new Vector2(value.x, value.y);
                Vector3 local = localPosition;
                local.z = value.z;
                localPosition = local;
            }
        }

        // The lower-left corner's offset from the lower-left anchor.
        public Vector2 minCornerOffset
        {
            get { return anchoredPosition - Vector2.Scale(sizeDelta, pivot); }
            set
            {
                Vector2 d = value - minCornerOffset;
                sizeDelta = sizeDelta - d;
                anchoredPosition = anchoredPosition + Vector2.Scale(d, Vector2.one - pivot);
            }
        }

        // The upper-right corner's offset from the upper-right anchor.
        public Vector2 maxCornerOffset
        {
            get { return anchoredPosition + Vector2.Scale(sizeDelta, Vector2.one - pivot); }
            set
            {
                Vector2 d = value - maxCornerOffset;
                sizeDelta = sizeDelta + d;
                anchoredPosition = anchoredPosition + Vector2.Scale(d, pivot);
            }
        }

        // No object drives a rectangle's values in this engine: these read
        // null and nothing, and a write is ignored.
        public extern Object drivenByObject
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern DrivenTransformProperties drivenProperties
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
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

        // Anchors the rectangle to one edge of its parent, inset from it, with
        // the given size along that edge's axis; the other axis is untouched.
        public void PlaceAgainstParentEdge(RectEdge edge, float inset, float size)
        {
            int axis = (edge == RectEdge.Top || edge == RectEdge.Bottom) ? 1 : 0;
            float far = (edge == RectEdge.Right || edge == RectEdge.Top) ? 1f : 0f;
            Vector2 v = anchorMin;
            v[axis] = far;
            anchorMin = v;
            v = anchorMax;
            v[axis] = far;
            anchorMax = v;
            v = sizeDelta;
            v[axis] = size;
            sizeDelta = v;
            v = anchoredPosition;
            v[axis] = far == 1f ? -inset - size * (1f - pivot[axis]) : inset + size * pivot[axis];
            anchoredPosition = v;
        }

        // The size on one axis, keeping the anchors.
        public void SetSizeAlongAxis(RectAxis axis, float size)
        {
            int i = (int)axis;
            Vector2 v = sizeDelta;
            v[i] = size - GetParentRectSize()[i] * (anchorMax[i] - anchorMin[i]);
            sizeDelta = v;
        }

        public Vector2 GetParentRectSize()
        {
            RectTransform parentRect = parent as RectTransform;
            if (parentRect == null)
                return Vector2.zero;
            Rect r = parentRect.rect;
            return new Vector2(r.width, r.height);
        }

        // The rectangle in the coordinates of the parent's rectangle, whose
        // origin is its lower-left corner.
        public Rect GetRectRelativeToParent()
        {
            Rect r = rect;
            Vector2 p = minCornerOffset + Vector2.Scale(pivot, new Vector2(r.width, r.height));
            Transform up = parent;
            if (up != null)
            {
                RectTransform parentRect = up.GetComponent<RectTransform>();
                if (parentRect != null)
                {
                    Rect pr = parentRect.rect;
                    p += Vector2.Scale(anchorMin, new Vector2(pr.width, pr.height));
                }
            }
            r.x += p.x;
            r.y += p.y;
            return r;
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
