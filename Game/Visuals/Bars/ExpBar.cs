// Plays an experience gain on a bar: from the experience before a change it
// fills to each level boundary at four levels a second, reports every
// boundary it passes, then eases to the fill of the level reached (never
// above 0.99, so the ease cannot pass a boundary again) and counts its gain
// label down through the gain, a step a frame.
using System;
using NuvraEngine;

public class ExpBar : ProgressBarBase
{
    // A full level fills in a quarter of a second.
    public const float LevelsPerSecond = 4f;
    public const float HighestTarget = 0.99f;
    public const float RestingGap = 0.001f;

    public UITextLabel gainLabel;
    // The level reached, the caller's tag, and whether a boundary was
    // reported before since the last SetExp.
    [NonSerialized] public Action<int, int, bool> onLevelUpDetail;
    [NonSerialized] public Action<int> onLevelUp;
    [NonSerialized] public Action onFinished;
    // Called each animating frame with the label's step when the bar has
    // neither a slider nor a fill image to draw on.
    [NonSerialized] public Action<int> onStep;
    [NonSerialized] public long startExpInLevel;
    [NonSerialized] public long endExpInLevel;
    [NonSerialized] public long totalGain;
    [NonSerialized] public long remainingGain;
    [NonSerialized] public int stepPerFrame;
    [NonSerialized] public float targetRatio;
    [NonSerialized] public float startRatio;
    [NonSerialized] public int levelsToGo;
    [NonSerialized] public int currentLevel;
    [NonSerialized] public int levelUpTag;
    [NonSerialized] public bool isAnimating;
    [NonSerialized] public bool hasLevelledUp;
    [NonSerialized] public bool levelUpReported;

    public void SetLevelUpCallback(Action<int> callback) { onLevelUp = callback; }
    public void SetLevelUpDetailCallback(Action<int, int, bool> callback) { onLevelUpDetail = callback; }
    public void SetStepCallback(Action<int> callback) { onStep = callback; }
    public bool HasLevelledUp() { return hasLevelledUp; }

    // Still filling: a level to pass, or the ease short of the level
    // reached.
    public bool Filling
    {
        get
        {
            if (!isAnimating) return false;
            if (levelsToGo > 0) return true;
            float v = slider != null ? slider.value : fillImage != null ? fillImage.fillAmount : targetRatio;
            return v < targetRatio;
        }
    }

    // A still bar at into / span (nothing animates; a span of 0 shows full).
    public void ShowRatio(long into, long span)
    {
        isAnimating = false;
        float r = span <= 0 ? 1f : Math.Min(1f, (float)into / span);
        if (slider != null) slider.value = r;
        if (fillImage != null) fillImage.fillAmount = r;
    }

    public void SetExp(LevelChangeInfo change)
    {
        if (change == null) return;
        if (slider != null) slider.value = 0f;
        if (fillImage != null) fillImage.fillAmount = 0f;
        startExpInLevel = 0;
        levelUpReported = false;
        totalGain = change.newExp - change.oldExp;
        remainingGain = totalGain;
        currentLevel = change.oldLevel;
        long oldSpan = change.oldNextLevelExp - change.oldLevelStartExp;
        startExpInLevel = change.oldExp - change.oldLevelStartExp;
        endExpInLevel = change.newExp - change.newLevelStartExp;
        levelsToGo = change.newLevel - change.oldLevel;
        long endSpan = levelsToGo > 0 ? change.newNextLevelExp - change.newLevelStartExp : oldSpan;
        targetRatio = endSpan == 0 ? 1f : (float)endExpInLevel / (float)endSpan;
        if (targetRatio >= 1f)
        {
            targetRatio = HighestTarget;
            if (slider != null) slider.value = 1f;
        }
        if (oldSpan == 0) return;
        startRatio = (float)startExpInLevel / (float)oldSpan;
        if (startRatio == 1f) startRatio = 0f;
        if (slider != null) slider.value = startRatio;
        if (fillImage != null) fillImage.fillAmount = startRatio;
        isAnimating = true;
        stepPerFrame = (int)(levelsToGo > 1 ? (double)totalGain / (4.0 * levelsToGo) : (double)totalGain / 4.0);
    }

    public override void StepDisplay()
    {
        if (gainLabel != null && remainingGain > 0)
        {
            remainingGain -= stepPerFrame;
            gainLabel.text = unchecked((int)remainingGain).ToString();
        }
        if (!isAnimating) return;
        if (slider != null)
        {
            float v = Step(slider.value, Time.deltaTime, true);
            slider.value = v;
        }
        else if (fillImage != null) fillImage.fillAmount = Step(fillImage.fillAmount, Time.deltaTime, false);
        else if (onStep != null) onStep(stepPerFrame);
    }

    // One frame of the bar's value: a boundary taken, a level filling, or
    // the ease to the target once no boundary is left.
    public float Step(float v, float dt, bool sliderMode)
    {
        if (v >= 1f)
        {
            levelsToGo--;
            currentLevel++;
            v = 0f;
            if (onLevelUp != null) onLevelUp(currentLevel);
            if (onLevelUpDetail != null) onLevelUpDetail(currentLevel, levelUpTag, levelUpReported);
            levelUpReported = true;
            hasLevelledUp = true;
        }
        if (levelsToGo > 0) return Math.Min(1f, v + LevelsPerSecond * dt);
        if (v < targetRatio) v = Mathf.Lerp(v, targetRatio, dt);
        // The ease comes ever nearer its target and, in floats, may stop
        // short of it: within a thousandth (less than a pixel of any bar)
        // it stands at the target, and the bar is at rest.
        if (v >= targetRatio - RestingGap) v = targetRatio;
        else if (sliderMode && v <= 0f) v = 0f;
        if (sliderMode && onFinished != null)
        {
            Action finished = onFinished;
            onFinished = null;
            finished();
        }
        return v;
    }
}
