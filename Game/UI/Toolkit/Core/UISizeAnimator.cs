// Animates one of a widget's sizes in whole units; a layout container above
// it can be asked to lay its children out again after each step. The height
// and width animators each name the size they move.
using NuvraEngine;

public abstract class UISizeAnimator : UIPropertyAnimator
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

    // The animated size of the widget (0 without one).
    public abstract int value { get; set; }

    protected override void CaptureStartValue() { from = value; }
    protected override void CaptureEndValue() { to = value; }

    protected override void ApplyFactor(float v, bool isFinished)
    {
        value = Mathf.RoundToInt(from * (1f - v) + to * v);
        if (relayoutContainer) relayoutContainer = UILayoutRequest.Send(gameObject, ref mLayout);
    }

    public void SetValueToStart() { value = from; }
    public void SetValueToEnd() { value = to; }

    // The animator of that type on the widget's object, started from the
    // given size to the other; with no duration it lands on the end at once.
    protected static T Begin<T>(UIWidget widget, float duration, int start, int end) where T : UISizeAnimator
    {
        T comp = Begin<T>(widget.gameObject, duration);
        comp.from = start;
        comp.to = end;
        comp.EndAtOnceIfInstant(duration);
        return comp;
    }
}
