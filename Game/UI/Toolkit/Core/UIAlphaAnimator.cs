// Fades an element's alpha.
using NuvraEngine;

public class UIAlphaAnimator : UIPropertyAnimator
{
    public float from = 1f;
    public float to = 1f;
    private UIElementBase mElement;

    private UIElementBase element
    {
        get
        {
            if (mElement == null)
            {
                mElement = GetComponent<UIElementBase>();
                if (mElement == null) mElement = GetComponentInChildren<UIElementBase>();
            }
            return mElement;
        }
    }

    public float value
    {
        get { UIElementBase e = element; return e != null ? e.alpha : 1f; }
        set { UIElementBase e = element; if (e != null) e.alpha = value; }
    }

    public float alpha { get { return value; } set { this.value = value; } }

    protected override void CaptureStartValue() { from = value; }
    protected override void CaptureEndValue() { to = value; }
    protected override void ApplyFactor(float v, bool isFinished) { value = Mathf.Lerp(from, to, v); }

    public static UIAlphaAnimator Begin(GameObject go, float duration, float alpha)
    {
        UIAlphaAnimator comp = Begin<UIAlphaAnimator>(go, duration);
        comp.from = comp.value;
        comp.to = alpha;
        comp.EndAtOnceIfInstant(duration);
        return comp;
    }
}
