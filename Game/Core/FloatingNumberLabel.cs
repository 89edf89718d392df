// A number that floats 50 units up from where it is shown and then removes
// itself through the effect manager.
using System.Collections;
using System.Globalization;
using NuvraEngine;

public class FloatingNumberLabel : BehaviourBase
{
    public const float Rise = 50f;
    public const string StepMethod = "SetLocalPosition";
    public const string DoneMethod = "OnFloatFinished";

    public UITextLabel label;
    public NuvraEngine.Object namedObject;
    public float duration = 1f;
    // The text last set, also when the effect carries no label.
    [System.NonSerialized] public string shownText;

    public void SetText(string name, int number)
    {
        if (namedObject != null) namedObject.name = name;
        shownText = number.ToString(CultureInfo.InvariantCulture);
        if (label != null) label.text = shownText;
    }

    public void SetText(string name, string text)
    {
        if (namedObject != null) namedObject.name = name;
        shownText = text ?? "";
        if (label != null) label.text = shownText;
    }

    public void SetLocalPosition(Vector3 position) { transform.localPosition = position; }

    public void Play()
    {
        Vector3 from = transform.localPosition;
        Hashtable args = MotionTween.MakeArgs("onstep", StepMethod, "origin", from, "target", from + new Vector3(0, Rise, 0),
            "ondone", DoneMethod, "span", duration, "curve", (MotionTween.EaseKind)4);
        MotionTween.TweenValue(gameObject, args);
    }

    public void OnFloatFinished()
    {
        EffectManager.GetInstance().Remove(this);
    }
}
