// Animates the orthographic size of the object's camera.
using NuvraEngine;

public class UIOrthoSizeAnimator : UIPropertyAnimator
{
    public float from = 1f;
    public float to = 1f;
    private Camera mCam;

    private Camera cachedCamera
    {
        get { if (mCam == null) mCam = GetComponent<Camera>(); return mCam; }
    }

    public float value
    {
        get { Camera c = cachedCamera; return c != null ? c.orthographicSize : 0f; }
        set { Camera c = cachedCamera; if (c != null) c.orthographicSize = value; }
    }

    public float orthoSize { get { return value; } set { this.value = value; } }

    protected override void CaptureStartValue() { from = value; }
    protected override void CaptureEndValue() { to = value; }
    protected override void ApplyFactor(float v, bool isFinished) { value = from * (1f - v) + to * v; }

    public static UIOrthoSizeAnimator Begin(GameObject go, float duration, float orthoSize)
    {
        UIOrthoSizeAnimator comp = Begin<UIOrthoSizeAnimator>(go, duration);
        comp.from = comp.value;
        comp.to = orthoSize;
        comp.EndAtOnceIfInstant(duration);
        return comp;
    }
}
