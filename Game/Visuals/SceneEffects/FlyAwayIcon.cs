// An icon that rises and grows for a second, then drops back to where it
// began and shrinks away, with a small burst where it stood.
using NuvraEngine;

public class FlyAwayIcon : BehaviourBase
{
    public const float GrowSpan = 1.0f;
    public const float DropDelay = 1.1f;
    public const float DropSpan = 0.2f;
    public const string DropEaseName = "QuadIn";
    public const string HideName = "Hide";
    public const string BurstEffect = "Effect/UiEffect/flyAwayBurst";
    public static readonly Vector3 Lift = new Vector3(0f, 0.1f, 0f);
    public static readonly Vector3 GrownScale = new Vector3(1.4f, 1.4f, 1.4f);
    public static readonly Vector3 GoneScale = new Vector3(0.2f, 0.2f, 0.2f);

    [System.NonSerialized] public GameObject target;
    public UITextureImage image;

    public void Play(Texture texture, GameObject target)
    {
        if (image != null)
        {
            // The icon shows a picture its slot loaded: it keeps it loaded
            // while it flies, the slot emptied behind it.
            BundleLoader.RemoveUserEverywhere(image.gameObject);
            image.mainTexture = texture;
            BundleLoader.HoldShown(texture, image.gameObject);
        }
        this.target = target;
        transform.localScale = Vector3.one;
        Vector3 start = transform.position;
        MotionTween.TweenToTransform(gameObject, MotionTween.MakeArgs("location", start + Lift, "span", GrowSpan, "curve", MotionTween.EaseKind.CubicInOut));
        MotionTween.SizeToward(gameObject, MotionTween.MakeArgs("size", GrownScale, "span", GrowSpan, "curve", MotionTween.EaseKind.CubicInOut));
        MotionTween.TweenToTransform(gameObject, MotionTween.MakeArgs("location", start, "span", DropSpan, "wait", DropDelay, "curve", DropEaseName));
        MotionTween.SizeToward(gameObject, MotionTween.MakeArgs("size", GoneScale, "span", DropSpan, "wait", DropDelay, "curve", DropEaseName,
            "ondone", HideName));
        EffectManager effects = EffectManager.GetInstance();
        if (effects != null) effects.PlayEffect(transform, BurstEffect);
    }

    public void Hide()
    {
        gameObject.SetActive(false);
        if (image != null) BundleLoader.RemoveUserEverywhere(image.gameObject);
    }

    public void OnDestroy() { if (image != null) BundleLoader.RemoveUserEverywhere(image.gameObject); }
}
