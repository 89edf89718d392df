// Physical feedback for controls: while the pointer is over a control or
// presses it, a target transform moves (UIPressOffset), turns
// (UIPressRotation) or grows (UIPressScale), and goes back when the pointer
// leaves or lets go. The three share one pattern, kept in UIPressEffect.
using NuvraEngine;

public abstract class UIPressEffect : MonoBehaviour
{
    public Transform animatedTransform;
    public float duration = 0.2f;
    [System.NonSerialized] protected bool isStarted;

    protected abstract void CaptureStart();
    // 0 rest, 1 hover, 2 pressed.
    protected abstract void AnimateTo(int state);
    protected abstract void ResetAnimator();

    protected bool isHovered { get { return UICamera.hoverTarget == gameObject; } }

    protected virtual void Start()
    {
        if (isStarted) return;
        isStarted = true;
        if (animatedTransform == null) animatedTransform = transform;
        CaptureStart();
    }

    protected virtual void OnEnable()
    {
        if (isStarted) OnHover(isHovered);
    }

    protected virtual void OnDisable()
    {
        if (isStarted && animatedTransform != null) ResetAnimator();
    }

    protected virtual void OnHover(bool isOver)
    {
        if (!enabled) return;
        if (!isStarted) Start();
        AnimateTo(isOver ? 1 : 0);
    }

    protected virtual void OnPress(bool isPressed)
    {
        if (!enabled) return;
        if (!isStarted) Start();
        AnimateTo(isPressed ? 2 : isHovered ? 1 : 0);
    }

    protected virtual void OnSelect(bool isSelected)
    {
        if (enabled && (!isSelected || UICamera.activeScheme == UICamera.PointerScheme.Controller)) OnHover(isSelected);
    }
}

public class UIPressOffset : UIPressEffect
{
    public Vector3 hoverOffset = Vector3.zero;
    public Vector3 pressedOffset = new Vector3(2f, -2f, 0f);
    [System.NonSerialized] protected Vector3 startPosition;

    protected override void CaptureStart() { startPosition = animatedTransform.localPosition; }

    protected override void AnimateTo(int state)
    {
        Vector3 v = state == 2 ? startPosition + pressedOffset : state == 1 ? startPosition + hoverOffset : startPosition;
        UIPositionAnimator.Begin(animatedTransform.gameObject, duration, v).easing = UIAnimatorEasing.AccelerateDecelerate;
    }

    protected override void ResetAnimator()
    {
        UIPositionAnimator a = animatedTransform.GetComponent<UIPositionAnimator>();
        if (a == null) return;
        a.value = startPosition;
        a.enabled = false;
    }
}

public class UIPressRotation : UIPressEffect
{
    public Vector3 hoverAngles = Vector3.zero;
    public Vector3 pressedAngles = Vector3.zero;
    [System.NonSerialized] protected Quaternion startRotation;

    protected override void CaptureStart() { startRotation = animatedTransform.localRotation; }

    protected override void AnimateTo(int state)
    {
        Quaternion q = state == 2 ? startRotation * Quaternion.FromEulerDegrees(pressedAngles)
                     : state == 1 ? startRotation * Quaternion.FromEulerDegrees(hoverAngles) : startRotation;
        UIRotationAnimator.Begin(animatedTransform.gameObject, duration, q).easing = UIAnimatorEasing.AccelerateDecelerate;
    }

    protected override void ResetAnimator()
    {
        UIRotationAnimator a = animatedTransform.GetComponent<UIRotationAnimator>();
        if (a == null) return;
        a.value = startRotation;
        a.enabled = false;
    }
}

public class UIPressScale : UIPressEffect
{
    public Vector3 hoverScale = new Vector3(1.1f, 1.1f, 1.1f);
    public Vector3 pressedScale = new Vector3(1.05f, 1.05f, 1.05f);
    [System.NonSerialized] protected Vector3 startScale;

    protected override void CaptureStart() { startScale = animatedTransform.localScale; }

    protected override void AnimateTo(int state)
    {
        Vector3 v = state == 2 ? Vector3.Scale(startScale, pressedScale)
                  : state == 1 ? Vector3.Scale(startScale, hoverScale) : startScale;
        UIScaleAnimator.Begin(animatedTransform.gameObject, duration, v).easing = UIAnimatorEasing.AccelerateDecelerate;
    }

    protected override void ResetAnimator()
    {
        UIScaleAnimator a = animatedTransform.GetComponent<UIScaleAnimator>();
        if (a == null) return;
        a.value = startScale;
        a.enabled = false;
    }
}
