// A spawned effect that jumps up, settles back elastically and gives
// itself back to the effect manager when its lifetime has run out.
using NuvraEngine;

public class BouncePopEffect : BehaviourBase
{
    public const string OnTweenUpdateName = "OnTweenUpdate";
    public const string SettledName = "OnPopSettled";
    public static readonly Vector3 StartShift = new Vector3(0f, 50f, 50f);
    public static readonly Vector3 Rise = new Vector3(0f, 30f, 0f);
    // How far below its start the elastic settle swings before it rests
    // there: the lowest point of the settle's own curve.
    public static readonly float SettleDip = LowestOfTheSettle();

    public float lifetime;
    public float pace = 0.5f;
    [System.NonSerialized] public bool released;

    public void Start()
    {
        transform.localPosition += StartShift;
        // Its words start clear of the channel's button over the whole jump,
        // up to its top and down to the settle's lowest swing.
        FloatingLabelStack.Place(transform, Rise.y, SettleDip, GetComponentInChildren<UITextLabel>());
        Vector3 from = transform.localPosition;
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", from, "target", from + Rise, "span", 0.1f * pace,
            "curve", MotionTween.EaseKind.SineOut, "onstep", OnTweenUpdateName));
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", from + Rise, "target", from, "wait", 0.1f * pace, "span", 0.6f * pace,
            "curve", MotionTween.EaseKind.ElasticOut, "onstep", OnTweenUpdateName, "ondone", SettledName));
    }

    private static float LowestOfTheSettle()
    {
        float lowest = 0f;
        for (int i = 1; i < 1000; i++) lowest = Mathf.Min(lowest, MotionTween.CurveElasticOut(Rise.y, 0f, i / 1000f));
        return -lowest;
    }

    public void OnTweenUpdate(Vector3 p) { transform.localPosition = p; }

    public void Update() { Tick(Time.deltaTime); }

    // One frame of the lifetime; a NaN lifetime never runs out.
    public bool Tick(float dt)
    {
        if (released) return false;
        lifetime -= dt;
        if (!(lifetime <= 0f)) return false;
        released = true;
        Release();
        return true;
    }

    protected virtual void Release()
    {
        EffectManager effects = EffectManager.GetInstance();
        if (effects != null) effects.ReleaseEffect(this);
        else Destroy(gameObject);
    }
}
