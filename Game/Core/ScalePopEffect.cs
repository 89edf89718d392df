// Pops the object it is on to its full size. Invoked by name (messages or
// animation events); PopInNotify tells the object when the pop has ended.
using NuvraEngine;

public class ScalePopEffect : BehaviourBase
{
    public const float Delay = 0.4f;
    public const float Span = 0.6f;
    public const MotionTween.EaseKind Curve = MotionTween.EaseKind.ElasticOut;
    public const string DoneMethod = "OnScalePopDone";

    public NuvraEngine.Object reference;
    public bool shown;

    public const string PopLine = "scale pop: in after ";

    public void PopIn()
    {
        shown = true;
        Log.Debug(PopLine + Delay + " s");
        MotionTween.SizeToward(gameObject, MotionTween.MakeArgs("wait", Delay, "size", Vector3.one, "curve", Curve, "span", Span));
    }

    public void PopInNotify()
    {
        shown = false;
        MotionTween.SizeToward(gameObject, MotionTween.MakeArgs("size", Vector3.one, "curve", Curve, "ondone", DoneMethod, "span", Span));
    }
}
