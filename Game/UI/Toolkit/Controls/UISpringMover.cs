// Slides a clipped panel's object towards a target on a spring and shifts
// the clip offset by the opposite amount, so the clip window stays put while
// the content moves behind it. Runs on the real-time clock. The offset is the
// sum of offset and position taken where the slide began less the position
// reached, never a sum of each step's move: it ends the same however many
// steps the frames cut the slide into.
using NuvraEngine;

public class UISpringMover : MonoBehaviour
{
    public static UISpringMover currentMover;

    public UIVoidCallback arrivalCallback;
    [System.NonSerialized] public UIPanel panel;
    [System.NonSerialized] public Transform cachedTransform;
    [System.NonSerialized] public UIDragScroller scroller;
    public Vector3 target = Vector3.zero;
    public float strength = 10f;

    // Clip offset plus position while this mover keeps the clip window still;
    // taken again whenever something else moved the panel or its offset.
    private Vector2 clipAnchor;
    private bool anchored;
    private Vector3 placedPosition;
    private Vector2 placedOffset;

    private void Start()
    {
        panel = GetComponent<UIPanel>();
        scroller = GetComponent<UIDragScroller>();
        cachedTransform = transform;
    }

    private void Update() { Advance(); }

    protected virtual void Advance() { Advance(UIUnscaledClock.delta); }

    // One step of delta seconds (at most one second counts). Without a panel
    // only the transform moves.
    public void Advance(float delta)
    {
        if (cachedTransform == null) cachedTransform = transform;
        bool arrived = false;
        Vector3 before = cachedTransform.localPosition;
        Vector3 after = UIMathUtil.SpringStep(before, target, strength, delta);
        if ((after - target).squaredLength < 0.01f)
        {
            after = target;
            enabled = false;
            arrived = true;
        }
        cachedTransform.localPosition = after;

        if (panel != null)
        {
            Vector2 offset = panel.clipOffset;
            if (!anchored || !SameAs(before, placedPosition) || offset.x != placedOffset.x || offset.y != placedOffset.y)
            {
                clipAnchor = new Vector2(offset.x + before.x, offset.y + before.y);
                anchored = true;
            }
            panel.PlaceClipOffset(new Vector2(clipAnchor.x - after.x, clipAnchor.y - after.y));
            placedPosition = after;
            placedOffset = panel.clipOffset;
        }
        if (scroller != null) scroller.RefreshBars(false);

        if (arrived && arrivalCallback != null)
        {
            currentMover = this;
            try
            {
                arrivalCallback();
            }
            finally
            {
                currentMover = null;
            }
        }
    }

    private static bool SameAs(Vector3 a, Vector3 b)
    {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }

    public static UISpringMover Begin(GameObject go, Vector3 pos, float strength)
    {
        UISpringMover sp = go.GetComponent<UISpringMover>();
        if (sp == null) sp = go.AddComponent<UISpringMover>();
        sp.target = pos;
        sp.strength = strength;
        sp.arrivalCallback = null;
        if (!sp.enabled) sp.enabled = true;
        return sp;
    }
}
