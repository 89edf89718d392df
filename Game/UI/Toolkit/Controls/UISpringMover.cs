// Slides a clipped panel's object towards a target on a spring and shifts
// the clip offset by the opposite amount each step, so the clip window
// stays put while the content moves behind it. Runs on the real-time clock.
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

        Vector3 moved = after - before;
        if (panel != null)
        {
            Vector2 cr = panel.clipOffset;
            cr.x -= moved.x;
            cr.y -= moved.y;
            panel.clipOffset = cr;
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
