// Rolls the number shown in a label from its current value to a new one.
using NuvraEngine;

public class NumberTween : UIPropertyAnimator
{
    public UITextLabel label;
    public int from;
    public int to;

    public void Awake() { label = GetComponent<UITextLabel>(); }

    // The label's number; an empty label counts as 0.
    public int CurrentValue
    {
        get { return string.IsNullOrEmpty(label.text) ? 0 : int.Parse(label.text); }
    }

    public void SetValue(int value) { label.text = value.ToString(); }

    public void Start(int target)
    {
        from = CurrentValue;
        to = target;
    }

    protected override void OnUpdate(float factor, bool isFinished)
    {
        SetValue((int)(from + (to - from) * factor));
    }

    public static NumberTween Begin(GameObject go, float duration, int to)
    {
        NumberTween tween = Begin<NumberTween>(go, duration);
        tween.Start(to);
        if (duration <= 0f)
        {
            tween.Sample(1f, true);
            tween.enabled = false;
        }
        return tween;
    }
}
