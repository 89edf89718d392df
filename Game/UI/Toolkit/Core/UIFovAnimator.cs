// Animates the field of view of the object's camera.
using NuvraEngine;

public class UIFovAnimator : UIPropertyAnimator
{
    public float from = 45f;
    public float to = 45f;
    private Camera mCam;

    private Camera cachedCamera
    {
        get { if (mCam == null) mCam = GetComponent<Camera>(); return mCam; }
    }

    public float value
    {
        get { Camera c = cachedCamera; return c != null ? c.fieldOfView : 0f; }
        set { Camera c = cachedCamera; if (c != null) c.fieldOfView = value; }
    }

    public float fov { get { return value; } set { this.value = value; } }

    protected override void CaptureStartValue() { from = value; }
    protected override void CaptureEndValue() { to = value; }
    protected override void ApplyFactor(float v, bool isFinished) { value = from * (1f - v) + to * v; }

    public void SetValueToStart() { value = from; }
    public void SetValueToEnd() { value = to; }

    public static UIFovAnimator Begin(GameObject go, float duration, float fov)
    {
        UIFovAnimator comp = Begin<UIFovAnimator>(go, duration);
        comp.from = comp.value;
        comp.to = fov;
        comp.EndAtOnceIfInstant(duration);
        return comp;
    }
}
