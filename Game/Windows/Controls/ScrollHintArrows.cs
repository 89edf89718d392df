// Two arrows beside a scroll view that hint at content beyond the view: the
// back arrow while content lies before the view's start (its left edge, or
// its top for a vertical view), the forward arrow while more content lies
// past its far edge. The view is polled five times a second, and a window
// that has just filled or moved its list refreshes them at once.
//
// The content's bounds are measured against the view's own rectangle, so
// the arrows tell the truth however the content came to stand where it is:
// dragged by the scroller, sprung to an item inside the view, or laid out
// downward from the top.
using NuvraEngine;

public class ScrollHintArrows : MonoBehaviour
{
    public const float PollInterval = 0.2f;

    // The axis the arrows watch: the scroller's own (its vertical one only
    // when it scrolls vertically alone), or one axis named, for a view that
    // scrolls both ways and carries a pair of arrows for each.
    public enum HintAxis { FromScroller, Horizontal, Vertical }

    public GameObject backArrow;
    public GameObject forwardArrow;
    public UIPanel panel;
    public UIDragScroller scroller;
    // Content that overhangs either edge by no more than this (a glow
    // round the first item, an edge a pixel out) is not more.
    public float margin;
    public HintAxis axis;
    // How far the view stood into its content, and how long the content
    // was, at the last evaluation.
    public float lastOffset = 10000000f;
    public float lastLength = -1f;
    public float timer = 1.0f;

    public enum Decision { Unchanged, Show }

    // One evaluation along the watched axis, in reading order: the
    // content's start and end and the view's start and end, each measured
    // from the start (a vertical view's values come negated, so that its
    // top is its start). Nothing changes while the view stands as far into
    // content as long as before.
    public static Decision Decide(float contentStart, float contentEnd, float viewStart, float viewEnd, float margin,
        ref float lastOffset, ref float lastLength, out bool back, out bool forward)
    {
        back = forward = false;
        float offset = viewStart - contentStart, length = contentEnd - contentStart;
        if (offset == lastOffset && length == lastLength) return Decision.Unchanged;
        lastOffset = offset;
        lastLength = length;
        back = offset > margin + 1f;
        forward = contentEnd > viewEnd + margin + 1f;
        return Decision.Show;
    }

    public bool Vertical
    {
        get
        {
            if (axis == HintAxis.FromScroller) return scroller != null && scroller.scrollAxes == UIDragScroller.ScrollAxes.VerticalOnly;
            return axis == HintAxis.Vertical;
        }
    }

    protected virtual void Update() { Poll(Time.deltaTime); }

    public void Poll(float delta)
    {
        timer += delta;
        if (timer < PollInterval) return;
        Refresh();
    }

    // Evaluates now: the list was filled, rebuilt or moved.
    public void Refresh()
    {
        timer = 0f;
        if (scroller == null || panel == null) return;
        // Fresh bounds: content sprung or rebuilt inside the view leaves the
        // scroller's kept bounds behind.
        scroller.MarkBoundsDirty();
        Bounds b = scroller.bounds;
        Vector4 view = panel.effectiveClipRegion;
        bool vertical = Vertical;
        // Against the clip's own edges: what lies in its soft edge is drawn,
        // if faded, and what lies past it is not.
        float half = (vertical ? view.w : view.z) / 2f, centre = vertical ? view.y : view.x;
        bool back, forward;
        Decision d = vertical
            ? Decide(-b.max.y, -b.min.y, -(centre + half), -(centre - half), margin, ref lastOffset, ref lastLength, out back, out forward)
            : Decide(b.min.x, b.max.x, centre - half, centre + half, margin, ref lastOffset, ref lastLength, out back, out forward);
        if (d == Decision.Unchanged) return;
        bool wasBack = backArrow != null && backArrow.activeSelf, wasForward = forwardArrow != null && forwardArrow.activeSelf;
        SetShown(backArrow, back);
        SetShown(forwardArrow, forward);
        if (wasBack == back && wasForward == forward) return;
        string which = axis == HintAxis.FromScroller ? "" : vertical ? " down" : " across";
        Log.Debug("scroll hints of " + name + which + ": back " + (back ? "shown" : "hidden") + ", forward " + (forward ? "shown" : "hidden"));
    }

    private static void SetShown(GameObject arrow, bool shown)
    {
        if (arrow != null) arrow.SetActive(shown);
    }
}
