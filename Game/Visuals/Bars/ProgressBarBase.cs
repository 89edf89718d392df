// The game's common value bar: current over maximum shown on a fill image,
// on a slider, or on both, the shown value easing toward the ratio every
// frame. Subclasses replace the step and colour hooks.
using NuvraEngine;

public class ProgressBarBase : BehaviourBase
{
    // The shown value closes this share of its gap per second.
    public const float EaseRate = 6f;

    public UIImageBase fillImage;
    public UIProgressMeter slider;
    [System.NonSerialized] public UIAtlasSprite foregroundSprite;
    public float maxValue;
    public float currentValue;
    [System.NonSerialized] public bool isLocked;

    public void Start()
    {
        if (slider != null) foregroundSprite = slider.foregroundWidget as UIAtlasSprite;
        OnReady();
    }

    public void Update()
    {
        StepDisplay();
        UpdateColour();
    }

    public virtual void UpdateColour() { }
    public virtual void OnReady() { }

    public virtual void StepDisplay()
    {
        if (maxValue == 0f) return;
        float ratio = Ratio();
        float dt = Time.deltaTime;
        if (fillImage != null && fillImage.fillAmount != ratio) fillImage.fillAmount = Ease(fillImage.fillAmount, ratio, dt, EaseRate);
        if (slider != null && slider.value != ratio) slider.value = Ease(slider.value, ratio, dt, EaseRate);
    }

    public virtual void SetCurrent(float value) { currentValue = value; }

    // The values as they are, shown at once rather than eased toward: for a
    // bar a window fills as it opens, whose figure beside it reads at once.
    public void ShowAtOnce()
    {
        if (maxValue == 0f) return;
        float ratio = Mathf.Clamp01(Ratio());
        if (fillImage != null) fillImage.fillAmount = ratio;
        if (slider != null) slider.value = ratio;
    }

    public virtual void SetValues(float current, float max)
    {
        if (isLocked) return;
        maxValue = max;
        currentValue = current;
    }

    public float GetCurrent() { return currentValue; }
    public float GetMax() { return maxValue; }

    // For good: nothing unlocks a bar again.
    public void Lock() { isLocked = true; }

    // Only the fill image's display goes back to 0 when the bar has one; the
    // slider then keeps what it shows until a new maximum eases it.
    public void Reset()
    {
        maxValue = 0f;
        currentValue = 0f;
        if (fillImage != null) fillImage.fillAmount = 0f;
        else if (slider != null) slider.value = 0f;
    }

    // Whether the shown fill is still on its way to the ratio: a window
    // whose bars ease in is not at rest until they stand.
    public const float RestGap = 0.005f;

    public bool Easing()
    {
        if (maxValue == 0f) return false;
        float ratio = Ratio();
        if (fillImage != null && System.Math.Abs(fillImage.fillAmount - ratio) > RestGap) return true;
        return slider != null && System.Math.Abs(slider.value - ratio) > RestGap;
    }

    // The ratio, worked in double precision as the bar has always shown it.
    public float Ratio() { return (float)((double)currentValue / maxValue); }

    // One frame of the ease: the engine's clamped interpolation by rate × dt.
    public static float Ease(float shown, float target, float dt, float rate)
    {
        return Mathf.Lerp(shown, target, dt * rate);
    }
}
