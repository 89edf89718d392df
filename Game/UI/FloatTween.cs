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

    public void Start(float target)
    {
        from = CurrentValue;
        to = target;
    }

    protected override void OnUpdate(float factor, bool isFinished)
    {
        SetValue(from + (to - from) * factor);
    }

    public static FloatTween Begin(GameObject go, float duration, float to)
    {
        FloatTween tween = Begin<FloatTween>(go, duration);
        tween.Start(to);
        if (duration <= 0f)
        {
            tween.Sample(1f, true);
            tween.enabled = false;
        }
        return tween;
    }
}
