// Previews a gain on two bars: the base bar first eases to the base value;
// once a tracker has followed it within 0.005, the gain bar is given base
// plus gain and eases there itself.
using NuvraEngine;

public class GainPreviewBar : BehaviourBase
{
    public const float TrackRate = 10f;
    public const float SettleGap = 0.005f;

    public ProgressBarBase gainBar;
    public ProgressBarBase baseBar;
    public float trackedRatio;
    public bool isWaiting;
    public float gainedValue;
    public float spanValue;

    public void SetValues(float baseValue, float gain, float span)
    {
        gainedValue = baseValue + gain;
        spanValue = span;
        if (baseBar != null) baseBar.Reset();
        if (gainBar != null) gainBar.Reset();
        if (gainBar != null && gainedValue == gainBar.GetCurrent()) return;
        if (baseBar != null) baseBar.SetValues(baseValue, span);
        isWaiting = true;
    }

    public void Update() { Step(Time.deltaTime); }

    public void Step(float dt)
    {
        if (!isWaiting || baseBar == null) return;
        float ratio = baseBar.Ratio();
        if (System.Math.Abs(ratio - trackedRatio) < SettleGap)
        {
            trackedRatio = ratio;
            isWaiting = false;
            if (gainBar != null) gainBar.SetValues(gainedValue, spanValue);
        }
        if (ratio != trackedRatio) trackedRatio = ProgressBarBase.Ease(trackedRatio, ratio, dt, TrackRate);
    }
}
