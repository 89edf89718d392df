// Animates the colour of a widget, a renderer's material and a light.
using NuvraEngine;

public class UIColorAnimator : UIPropertyAnimator
{
    public Color from = Color.white;
    public Color to = Color.white;

    private bool mLookedUp;
    private UIWidget mWidget;
    private Material mMaterial;
    private Light mLight;

    private void LookUp()
    {
        mLookedUp = true;
        mWidget = GetComponent<UIWidget>();
        Renderer ren = GetComponent<Renderer>();
        if (ren != null) mMaterial = ren.material;
        mLight = GetComponent<Light>();
        if (mWidget == null && mMaterial == null && mLight == null) mWidget = GetComponentInChildren<UIWidget>();
    }

    public Color value
    {
        get
        {
            if (!mLookedUp) LookUp();
            if (mWidget != null) return mWidget.color;
            if (mLight != null) return mLight.color;
            if (mMaterial != null) return mMaterial.color;
            return Color.black;
        }
        set
        {
            if (!mLookedUp) LookUp();
            if (mWidget != null) mWidget.color = value;
            if (mMaterial != null) mMaterial.color = value;
            if (mLight != null)
            {
                mLight.color = value;
                mLight.enabled = value.r + value.g + value.b > 0.01f;
            }
        }
    }

    public Color color { get { return value; } set { this.value = value; } }

    protected override void CaptureStartValue() { from = value; }
    protected override void CaptureEndValue() { to = value; }
    protected override void ApplyFactor(float v, bool isFinished) { value = Color.Lerp(from, to, v); }

    public void SetValueToStart() { value = from; }
    public void SetValueToEnd() { value = to; }

    public static UIColorAnimator Begin(GameObject go, float duration, Color color)
    {
        UIColorAnimator comp = Begin<UIColorAnimator>(go, duration);
        comp.from = comp.value;
        comp.to = color;
        comp.EndAtOnceIfInstant(duration);
        return comp;
    }
}
