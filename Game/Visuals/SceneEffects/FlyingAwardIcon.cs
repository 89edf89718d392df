// An award's icon that pops out of its place, grows, then flies into a
// target object and shrinks into it; it reports its arrival with the target
// it remembered (which may have gone meanwhile: the caller checks) and
// destroys itself.
using System;
using NuvraEngine;

public class FlyingAwardIcon : BehaviourBase
{
    public const string OnArrivedName = "OnArrived";
    public const float PopSpan = 0.4f;
    public const float FlyDelay = 0.3f;
    public const float FlySpan = 0.15f;
    public static readonly Vector3 PoppedScale = new Vector3(1.4f, 1.4f, 1.4f);
    public static readonly Vector3 ArrivedScale = new Vector3(0.2f, 0.2f, 0.2f);

    public GameObject iconParent;
    [NonSerialized] public Action<GameObject> onArrived;
    [NonSerialized] public GameObject target;

    public void Fly(GameObject content, Vector3 offset, GameObject target)
    {
        this.target = target;
        if (content != null && iconParent != null) UIToolkitUtil.AddChild(iconParent, content).SetActive(true);
        transform.localScale = Vector3.one;
        Vector3 to = target == null ? transform.position : target.transform.position;
        MotionTween.TweenToTransform(gameObject, MotionTween.MakeArgs("location", transform.position + offset, "span", PopSpan,
            "curve", MotionTween.EaseKind.CubicInOut));
        MotionTween.SizeToward(gameObject, MotionTween.MakeArgs("size", PoppedScale, "span", PopSpan, "curve", MotionTween.EaseKind.CubicInOut));
        MotionTween.TweenToTransform(gameObject, MotionTween.MakeArgs("location", to, "span", FlySpan, "wait", FlyDelay,
            "curve", MotionTween.EaseKind.QuadIn));
        MotionTween.SizeToward(gameObject, MotionTween.MakeArgs("size", ArrivedScale, "span", FlySpan, "wait", FlyDelay,
            "curve", MotionTween.EaseKind.QuadIn, "ondone", OnArrivedName));
    }

    public void OnArrived()
    {
        if (onArrived != null) onArrived(target);
        gameObject.SetActive(false);
        Destroy(gameObject);
    }
}
