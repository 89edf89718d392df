// Turns an object's local rotation between two sets of Euler angles.
using NuvraEngine;

public class UIRotationAnimator : UIPropertyAnimator
{
    public Vector3 from;
    public Vector3 to;
    private Transform mTrans;

    public Transform cachedTransform
    {
        get { if (mTrans == null) mTrans = transform; return mTrans; }
    }

    public Quaternion value
    {
        get { return cachedTransform.localRotation; }
        set { cachedTransform.localRotation = value; }
    }

    public Quaternion rotation { get { return value; } set { this.value = value; } }

    protected override void CaptureStartValue() { from = value.eulerAngles; }
    protected override void CaptureEndValue() { to = value.eulerAngles; }

    protected override void ApplyFactor(float v, bool isFinished)
    {
        value = Quaternion.FromEulerDegrees(Mathf.Lerp(from.x, to.x, v), Mathf.Lerp(from.y, to.y, v), Mathf.Lerp(from.z, to.z, v));
    }

    public void SetValueToStart() { value = Quaternion.FromEulerDegrees(from); }
    public void SetValueToEnd() { value = Quaternion.FromEulerDegrees(to); }

    public static UIRotationAnimator Begin(GameObject go, float duration, Quaternion rot)
    {
        UIRotationAnimator comp = Begin<UIRotationAnimator>(go, duration);
        comp.from = comp.value.eulerAngles;
        comp.to = rot.eulerAngles;
        comp.EndAtOnceIfInstant(duration);
        return comp;
    }
}
