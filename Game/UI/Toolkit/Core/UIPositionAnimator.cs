// Moves an object's local or world position. An anchored element in local
// space is moved by whole pixels with its anchors, so its layout holds.
using NuvraEngine;

public class UIPositionAnimator : UIPropertyAnimator
{
    public Vector3 from;
    public Vector3 to;
    public bool useWorldSpace;
    private Transform mTrans;
    private UIElementBase mElement;

    public Transform cachedTransform
    {
        get { if (mTrans == null) mTrans = transform; return mTrans; }
    }

    private void Awake() { mElement = GetComponent<UIElementBase>(); }

    public Vector3 value
    {
        get { return useWorldSpace ? cachedTransform.position : cachedTransform.localPosition; }
        set
        {
            if (mElement == null || !mElement.isAnchored || useWorldSpace)
            {
                if (useWorldSpace) cachedTransform.position = value;
                else cachedTransform.localPosition = value;
            }
            else
            {
                value -= cachedTransform.localPosition;
                UIMathUtil.ShiftElement(mElement, value.x, value.y);
            }
        }
    }

    public Vector3 position { get { return value; } set { this.value = value; } }

    protected override void CaptureStartValue() { from = value; }
    protected override void CaptureEndValue() { to = value; }
    protected override void ApplyFactor(float v, bool isFinished) { value = from * (1f - v) + to * v; }

    public void SetValueToStart() { value = from; }
    public void SetValueToEnd() { value = to; }

    public static UIPositionAnimator Begin(GameObject go, float duration, Vector3 pos)
    {
        UIPositionAnimator comp = Begin<UIPositionAnimator>(go, duration);
        comp.from = comp.value;
        comp.to = pos;
        comp.EndAtOnceIfInstant(duration);
        return comp;
    }
}
