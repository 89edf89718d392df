// Animates a widget's width in whole units; a layout container above it
// can be asked to lay its children out again after each step.
using NuvraEngine;

public class UIWidthAnimator : UIPropertyAnimator
{
    public int from = 100;
    public int to = 100;
    public bool relayoutContainer;
    private UIWidget mWidget;
    private Component mLayout;

    public UIWidget cachedWidget
    {
        get { if (mWidget == null) mWidget = GetComponent<UIWidget>(); return mWidget; }
    }

    public int value
    {
        get { UIWidget w = cachedWidget; return w != null ? w.width : 0; }
        set { UIWidget w = cachedWidget; if (w != null) w.width = value; }
    }

    public int width { get { return value; } set { this.value = value; } }

    protected override void CaptureStartValue() { from = value; }
    protected override void CaptureEndValue() { to = value; }

    protected override void ApplyFactor(float v, bool isFinished)
    {
        value = Mathf.RoundToInt(from * (1f - v) + to * v);
        if (relayoutContainer) relayoutContainer = UILayoutRequest.Send(gameObject, ref mLayout);
    }

    public void SetValueToStart() { value = from; }
    public void SetValueToEnd() { value = to; }

    public static UIWidthAnimator Begin(UIWidget widget, float duration, int width)
    {
        UIWidthAnimator comp = Begin<UIWidthAnimator>(widget.gameObject, duration);
        comp.from = widget.width;
        comp.to = width;
        if (duration <= 0f)
        {
            comp.SampleAt(1f, true);
            comp.enabled = false;
        }
        return comp;
    }
}
