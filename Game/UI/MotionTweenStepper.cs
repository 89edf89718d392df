// The fixed-step and late-frame half of one MotionTween, as a component of
// its own beside it. Most tweens move a plain Transform once a frame and
// need neither: they then cost the frame's update pass alone, and only a
// tween on a rigid body (stepped in the fixed step) or one that follows a
// focus late in the frame has a stepper, added by the tween when it needs
// one and destroyed with it.
using NuvraEngine;

public class MotionTweenStepper : MonoBehaviour
{
    // The tween this stepper serves; set as it is added.
    public MotionTween tween;

    private void FixedUpdate()
    {
        if (Served()) tween.FixedStep();
    }

    private void LateUpdate()
    {
        if (Served()) tween.LateStep();
    }

    // A paused tween is disabled and gets neither step; a destroyed one
    // takes its stepper with it, and one left without (its tween destroyed
    // while the stepper was being made) goes too.
    private bool Served()
    {
        if (tween == null)
        {
            Destroy(this);
            return false;
        }
        return tween.enabled;
    }
}
