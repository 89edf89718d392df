// Moves a progress meter from its current value to a new one.
using NuvraEngine;

public class FloatTween : UIPropertyAnimator
{
    public UIProgressMeter meter;
    public float from;
    public float to;

    public void Awake() { meter = GetComponent<UIProgressMeter>(); }

    public float CurrentValue { get { return meter.value; } }

    public void SetValue(float value) { meter.value = value; }

    public void Retarget(float target)
    {
        from = CurrentValue;
        to = target;
    }

    // The eased factor is held to 0..1 before it is applied.
    protected override void ApplyFactor(float factor, bool isFinished)
    {
        float f = factor < 0f ? 0f : factor > 1f ? 1f : factor;
        SetValue(from + (to - from) * f);
    }

    public static FloatTween Begin(GameObject go, float duration, float to)
    {
        FloatTween tween = Begin<FloatTween>(go, duration);
        tween.Retarget(to);
        tween.EndAtOnceIfInstant(duration);
        return tween;
    }
}
