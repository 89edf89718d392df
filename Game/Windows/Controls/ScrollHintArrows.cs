// Two arrows beside a scroll view that hint at content beyond the view: the
// back arrow when the view has left its start, the forward arrow while more
// content lies past its far edge. The view is polled five times a second.
using NuvraEngine;

public class ScrollHintArrows : MonoBehaviour
{
    public const float PollInterval = 0.2f;

    public GameObject backArrow;
    public GameObject forwardArrow;
    public UIPanel panel;
    public UIDragScroller scroller;
    public float margin;
    public float lastOffset = 10000000f;
    public float timer = 1.0f;

    public enum Decision { HideBoth, Unchanged, Show }

    // One poll along the scroll axis: the content's bounds centre and
    // extent, the clip offset, size and softness. lastOffset is the offset
    // of the previous evaluation and is updated when it moves.
    public static Decision Decide(float centre, float extent, float offset, float clipSize, float softness,
        float margin, ref float lastOffset, out bool back, out bool forward)
    {
        back = forward = false;
        if (centre <= 0f) return Decision.HideBoth;
        if (offset == lastOffset) return Decision.Unchanged;
        lastOffset = offset;
        back = offset > 0f;
        forward = offset + clipSize - 2f * softness + margin + 1f < 2f * extent;
        return Decision.Show;
    }

    protected virtual void Update() { Poll(Time.deltaTime); }

    public void Poll(float delta)
    {
        timer += delta;
        if (timer < PollInterval) return;
        timer = 0f;
        if (scroller == null || panel == null) return;
        Bounds b = scroller.bounds;
        bool vertical = scroller.scrollAxes == UIDragScroller.ScrollAxes.VerticalOnly;
        float centre = vertical ? b.center.y : b.center.x;
        float extent = vertical ? b.extents.y : b.extents.x;
        float offset = vertical ? panel.clipOffset.y : panel.clipOffset.x;
        float size = vertical ? panel.clipRegion.w : panel.clipRegion.z;
        float softness = vertical ? panel.edgeSoftness.y : panel.edgeSoftness.x;
        bool back, forward;
        Decision d = Decide(centre, extent, offset, size, softness, margin, ref lastOffset, out back, out forward);
        if (d == Decision.Unchanged) return;
        bool wasBack = backArrow != null && backArrow.activeSelf, wasForward = forwardArrow != null && forwardArrow.activeSelf;
        SetShown(backArrow, back);
        SetShown(forwardArrow, forward);
        if (wasBack != back || wasForward != forward)
            Log.Debug("scroll hints of " + name + ": back " + (back ? "shown" : "hidden") + ", forward " + (forward ? "shown" : "hidden"));
    }

    private static void SetShown(GameObject arrow, bool shown)
    {
        if (arrow != null) arrow.SetActive(shown);
    }
}
