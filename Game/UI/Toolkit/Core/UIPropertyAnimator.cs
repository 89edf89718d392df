// The base of the toolkit's property animators: a duration and an easing,
// sampled each frame into the subclass's OnUpdate. The factor runs from 0 to
// 1 in game time over the duration, one pass; delays, play styles and the
// real-time clock join this class.
using System;
using NuvraEngine;

public partial class UIPropertyAnimator : MonoBehaviour
{
    public float duration = 1f;
    // Maps the clamped factor to the eased one; none is linear.
    public Func<float, float> easing;
    // Where the pass stands, 0 to 1.
    public float factor;
    public bool started;
    public float startTime;

    protected virtual void OnUpdate(float factor, bool isFinished) { }

    public void Sample(float factor, bool isFinished)
    {
        float f = factor < 0f ? 0f : factor > 1f ? 1f : factor;
        OnUpdate(easing != null ? easing(f) : f, isFinished);
    }

    // The per-frame step while the component is enabled: the factor moves by
    // the frame's share of the duration; the pass that reaches 1 samples the
    // end as finished and disables the animator.
    public void Update()
    {
        float now = Time.time;
        if (!started)
        {
            started = true;
            startTime = now;
        }
        if (now < startTime) return;
        factor += (duration > 0f ? 1f / duration : 1000f) * Time.deltaTime;
        if (duration <= 0f || factor >= 1f)
        {
            factor = 1f;
            Sample(1f, true);
            enabled = false;
            return;
        }
        Sample(factor, false);
    }

    // A run stopped part-way starts its timing afresh when enabled again.
    public void OnDisable() { started = false; }

    // The animator of that type on the object, added when absent, set up for
    // the duration and started from 0. The subclass's own Begin sets its ends
    // and, for a duration of 0 or less, samples the end at once.
    public static T Begin<T>(GameObject go, float duration) where T : UIPropertyAnimator
    {
        T animator = go.GetComponent<T>();
        if (animator == null) animator = go.AddComponent<T>();
        animator.duration = duration;
        animator.started = false;
        animator.factor = 0f;
        animator.enabled = true;
        return animator;
    }
}
