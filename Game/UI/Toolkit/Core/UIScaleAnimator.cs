// Scales an object; a layout container above it can be asked to lay its
// children out again after each step.
using NuvraEngine;

public class UIScaleAnimator : UIPropertyAnimator
{
    public Vector3 from = Vector3.one;
    public Vector3 to = Vector3.one;
    public bool relayoutContainer;
    private Transform mTrans;
    private Component mLayout;

    public Transform cachedTransform
    {
        get { if (mTrans == null) mTrans = transform; return mTrans; }
    }

    public Vector3 value
    {
        get { return cachedTransform.localScale; }
        set { cachedTransform.localScale = value; }
    }

    public Vector3 scale { get { return value; } set { this.value = value; } }

    protected override void CaptureStartValue() { from = value; }
    protected override void CaptureEndValue() { to = value; }

    protected override void ApplyFactor(float v, bool isFinished)
    {
        value = from * (1f - v) + to * v;
        if (relayoutContainer) relayoutContainer = UILayoutRequest.Send(gameObject, ref mLayout);
    }

    public void SetValueToStart() { value = from; }
    public void SetValueToEnd() { value = to; }

    public static UIScaleAnimator Begin(GameObject go, float duration, Vector3 scale)
    {
        UIScaleAnimator comp = Begin<UIScaleAnimator>(go, duration);
        comp.from = comp.value;
        comp.to = scale;
        comp.EndAtOnceIfInstant(duration);
        return comp;
    }
}
