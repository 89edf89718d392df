// One icon of what a road's reward gave: it flies from where it is made to
// the gain counter and goes when it gets there.
using System.Collections;
using NuvraEngine;

public class MissionGainIcon : BehaviourBase
{
    public const string StepMethod = "SetLocalPosition";
    public const string DoneMethod = "OnFlyFinished";
    public const float FlySeconds = 1f;

    // What one icon stands for and its place in the row.
    public int divisor;
    public int number;
    public bool arrived;

    public void SetLocalPosition(Vector3 position) { transform.localPosition = position; }

    public void Fly(int divisor, int number, Vector3 target)
    {
        this.divisor = divisor;
        this.number = number;
        transform.localScale = Vector3.one;
        Hashtable args = MotionTween.MakeArgs("onstep", StepMethod, "origin", transform.localPosition, "target", target,
            "ondone", DoneMethod, "span", FlySeconds, "curve", MotionTween.EaseKind.Linear);
        MotionTween.TweenValue(gameObject, args);
    }

    public void OnFlyFinished()
    {
        arrived = true;
        NuvraEngine.Object.Destroy(gameObject);
    }
}
