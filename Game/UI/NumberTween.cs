// Rolls the number shown in a label from its current value to a new one.
using NuvraEngine;

public class NumberTween : UIPropertyAnimator
{
    public UITextLabel label;
    public int from;
    public int to;

    public void Awake() { label = GetComponent<UITextLabel>(); }

    // The label's number; an empty label, or one that shows a word (a
    // "max" in place of a number), counts as 0.
    public int CurrentValue
    {
        get
        {
            int n;
            return label != null && int.TryParse(label.text, out n) ? n : 0;
        }
    }

    public void SetValue(int value) { label.text = value.ToString(); }

    public void Retarget(int target)
    {
        from = CurrentValue;
        to = target;
    }

    // The eased factor is held to 0..1, so an easing that overshoots never
    // shows a number beyond the ends.
    protected override void ApplyFactor(float factor, bool isFinished)
    {
        float f = factor < 0f ? 0f : factor > 1f ? 1f : factor;
        SetValue((int)(from + (to - from) * f));
    }

    public static NumberTween Begin(GameObject go, float duration, int to)
    {
        NumberTween tween = Begin<NumberTween>(go, duration);
        tween.Retarget(to);
        tween.EndAtOnceIfInstant(duration);
        return tween;
    }
}
