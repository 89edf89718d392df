// One anchor point of a toolkit element: the transform an edge follows, where
// on the target's span it sits (relative: 0 its left or bottom side, 1 its
// right or top side) and a whole-unit offset in the parent's space.
using System;
using NuvraEngine;

[Serializable]
public class UIAnchorTarget
{
    public Transform target;
    [NonSerialized] public UIElementBase element;
    [NonSerialized] public Camera targetCamera;
    public float relative;
    public int absolute;

    public UIAnchorTarget() { }

    public UIAnchorTarget(float relative)
    {
        this.relative = relative;
    }

    public void SetRelative(float r)
    {
        relative = r;
    }

    public void Set(float r, float a)
    {
        relative = r;
        absolute = Mathf.FloorToInt(a + 0.5f);
    }

    public void SetToNearest(float a0, float a1, float a2)
    {
        SetToNearest(0f, 0.5f, 1f, a0, a1, a2);
    }

    // A candidate among the first two wins only when strictly nearer than
    // both others; every tie goes to the third.
    public void SetToNearest(float r0, float r1, float r2, float a0, float a1, float a2)
    {
        float m0 = Mathf.Abs(a0);
        float m1 = Mathf.Abs(a1);
        float m2 = Mathf.Abs(a2);
        if (m0 < m1 && m0 < m2) Set(r0, a0);
        else if (m1 < m0 && m1 < m2) Set(r1, a1);
        else Set(r2, a2);
    }

    // Re-derives absolute so that the edge stays at localPos.
    public void SetHorizontal(Transform parent, float localPos) { SetAlong(parent, localPos, false); }

    public void SetVertical(Transform parent, float localPos) { SetAlong(parent, localPos, true); }

    // Along x, between the target's left and right sides; along y, between
    // its bottom and top.
    private void SetAlong(Transform parent, float localPos, bool vertical)
    {
        float from;
        if (element)
        {
            Vector3[] sides = element.GetSides(parent);
            from = vertical ? Mathf.Lerp(sides[3].y, sides[1].y, relative) : Mathf.Lerp(sides[0].x, sides[2].x, relative);
        }
        else
        {
            Vector3 p = target.position;
            if (parent != null) p = parent.InverseTransformPoint(p);
            from = vertical ? p.y : p.x;
        }
        absolute = Mathf.FloorToInt(localPos - from + 0.5f);
    }

    public Vector3[] GetSides(Transform relativeTo)
    {
        if (!target) return null;
        if (element) return element.GetSides(relativeTo);
        Camera cam = target.GetComponent<Camera>();
        if (cam) return UIToolkitUtil.GetViewSideMidpoints(cam, relativeTo);
        return null;
    }
}
