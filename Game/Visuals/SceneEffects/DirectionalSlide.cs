// Slides its object in from one side of where it stands, or out to one
// side, by a distance in world units. The handlers of the two completion
// messages live on sibling components of the object.
using System.Collections;
using NuvraEngine;

public enum SlideDirection
{
    InFromLeft, InFromRight, InFromBelow, InFromAbove, OutToRight, OutToLeft, OutUpwards, OutDownwards,
}

public class DirectionalSlide : BehaviourBase
{
    public const string EaseName = "CubicInOut";
    public const string EnteredName = "OnSlideEntered";
    public const string LeftName = "OnSlideLeft";

    public float delay;
    public float duration = 0.2f;
    public float distance = 0.5f;
    public SlideDirection direction;

    public virtual void Disable() { enabled = false; }

    public virtual void Play()
    {
        Vector3 offset;
        bool entering;
        if (!Offset(direction, distance, out offset, out entering)) return;
        Hashtable args = MotionTween.MakeArgs("location", transform.position + offset, "span", duration, "wait", delay,
            "curve", EaseName, "ondone", entering ? EnteredName : LeftName);
        if (entering) MotionTween.TranslateReturn(gameObject, args);
        else MotionTween.TweenToTransform(gameObject, args);
    }

    // The offset of the tween's far end from where the object stands, and
    // whether the object comes in from there (else it goes there); false
    // for a value that names no direction.
    public static bool Offset(SlideDirection direction, float d, out Vector3 offset, out bool entering)
    {
        entering = direction >= SlideDirection.InFromLeft && direction <= SlideDirection.InFromAbove;
        switch (direction)
        {
            case SlideDirection.InFromLeft: offset = new Vector3(-d, 0f, 0f); return true;
            case SlideDirection.InFromRight: offset = new Vector3(d, 0f, 0f); return true;
            case SlideDirection.InFromBelow: offset = new Vector3(0f, -d, 0f); return true;
            case SlideDirection.InFromAbove: offset = new Vector3(0f, d, 0f); return true;
            case SlideDirection.OutToRight: offset = new Vector3(d, 0f, 0f); return true;
            case SlideDirection.OutToLeft: offset = new Vector3(-d, 0f, 0f); return true;
            case SlideDirection.OutUpwards: offset = new Vector3(0f, d, 0f); return true;
            case SlideDirection.OutDownwards: offset = new Vector3(0f, -d, 0f); return true;
        }
        offset = Vector3.zero;
        entering = false;
        return false;
    }
}
