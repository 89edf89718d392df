// Moves a widget's local position from where it stood when the animation
// began to a target.
using NuvraEngine;

public class UIPositionAnimator : UIPropertyAnimator
{
    public Vector3 from;
    public Vector3 to;

    protected override void OnUpdate(float factor, bool isFinished)
    {
        transform.localPosition = Vector3.Lerp(from, to, factor);
    }

    // Plays forward from the object's local position to the target.
    public static UIPositionAnimator Begin(GameObject go, float duration, Vector3 position)
    {
        UIPositionAnimator animator = Begin<UIPositionAnimator>(go, duration);
        animator.from = go.transform.localPosition;
        animator.to = position;
        return animator;
    }
}
