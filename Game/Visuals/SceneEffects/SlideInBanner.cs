// A banner with one of its pictures and a text: it slides in from one side,
// stays two seconds and slides out to the other, then hides.
using NuvraEngine;

public class SlideInBanner : BehaviourBase
{
    // The picture holders are named by this and the picture's name.
    public const string HolderNamePrefix = "Picture_";
    // The pictures are the cards' own.
    public const string BundlePrefix = "card_picture/";
    public const string SetXName = "SetX";
    public const string HideName = "Hide";
    public const float Edge = 800f;
    public const float SlideSpan = 0.3f;
    public const float StaySpan = 2.0f;

    public UITextureImage[] pictures = new UITextureImage[0];
    public UITextLabel textLabel;

    // Where the banner comes in from: the right edge, or the left one.
    public static float StartX(bool fromLeft) { return fromLeft ? -Edge : Edge; }

    // The holder whose object is named by the prefix and the picture's name;
    // -1 when none is.
    public int FindPicture(string name)
    {
        for (int i = 0; pictures != null && i < pictures.Length; i++)
            if (pictures[i] != null && pictures[i].gameObject.name == HolderNamePrefix + name) return i;
        return -1;
    }

    public void Show(string text, string pictureName, bool fromLeft)
    {
        int i = FindPicture(pictureName);
        // A name without a holder shows no picture (callers pass only
        // those the banner holds).
        if (i >= 0)
        {
            ResourcesManager.get_Instance().LoadBundle(BundlePrefix + pictureName, pictures[i]);
            pictures[i].gameObject.SetActive(true);
        }
        if (textLabel != null) textLabel.text = text ?? "";
        float start = StartX(fromLeft);
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", start, "target", 0f, "span", SlideSpan,
            "curve", MotionTween.EaseKind.CubicInOut, "onstep", SetXName, "ondone", ""));
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", 0f, "target", -start, "span", SlideSpan, "wait", StaySpan,
            "curve", MotionTween.EaseKind.CubicInOut, "onstep", SetXName, "ondone", HideName));
    }

    public void SetX(float x)
    {
        Vector3 p = transform.localPosition;
        transform.localPosition = new Vector3(x, p.y, p.z);
    }

    public void Hide() { gameObject.SetActive(false); }
}
