// The base of the toolkit's property animators: a duration and an easing,
// sampled each frame into the subclass's OnUpdate. Only the sampling and
// the start so far; delays, play styles and the frame clock join this class.
using System;
using NuvraEngine;

public partial class UIPropertyAnimator : MonoBehaviour
{
    public float duration = 1f;
    // Maps the clamped factor to the eased one; none is linear.
    public Func<float, float> easing;

    protected virtual void OnUpdate(float factor, bool isFinished) { }

    public void Sample(float factor, bool isFinished)
    {
        float f = factor < 0f ? 0f : factor > 1f ? 1f : factor;
        OnUpdate(easing != null ? easing(f) : f, isFinished);
    }

    // The animator of that type on the object, added when absent, set up for
    // the duration and started.
    public static T Begin<T>(GameObject go, float duration) where T : UIPropertyAnimator
    {
        T animator = go.GetComponent<T>();
        if (animator == null) animator = go.AddComponent<T>();
        animator.duration = duration;
        animator.enabled = true;
        return animator;
    }
}
