// A banner that slides in from the right in 0.3 s, stays 1.5 s and slides
// out to the left, then hides. A second show runs alongside the first.
using NuvraEngine;

public class SlideBanner : BehaviourBase
{
    public const float Edge = 800f;
    public const float SlideSpan = 0.3f;
    public const float StaySpan = 1.5f;
    public const string SetXName = "SetX";
    public const string HideName = "Hide";

    public void Show()
    {
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", Edge, "target", 0f, "span", SlideSpan,
            "curve", MotionTween.EaseKind.CubicInOut, "onstep", SetXName));
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", 0f, "target", -Edge, "wait", StaySpan, "span", SlideSpan,
            "curve", MotionTween.EaseKind.CubicInOut, "onstep", SetXName, "ondone", HideName));
    }

    public void SetX(float x)
    {
        Vector3 p = transform.localPosition;
        transform.localPosition = new Vector3(x, p.y, p.z);
    }

    public void Hide() { gameObject.SetActive(false); }
}
