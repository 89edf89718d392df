// A signed change over a card in the window layer: green for a gain, red
// for a loss on the player's opponents' view, with the attribute's name;
// it hops up, drops back and is released when its lifetime runs out.
using NuvraEngine;

public class AttributeChangeLabel : EffectComponent
{
    public const string NameKeyPrefix = "attribute_name_";
    public const string OnStep = "SetLocalPosition";
    public static readonly Vector3 Lift = new Vector3(0, 0, 50);
    public static readonly Vector3 Hop = new Vector3(0, 30, 0);
    public static readonly Color Gain = new Color(0, 1, 0, 1);
    public static readonly Color Loss = new Color(1, 0, 0, 1);
    // A loss's red is dark against a dark picture: its outline is light, so
    // the number stands out over the card's dark and light parts alike.
    public static readonly Color LossOutline = new Color(1, 1, 1, 1);

    public object owner;
    public UITextLabel valueLabel;
    public UITextLabel nameLabel;
    public float unusedScale = 1f;
    public int shownValue;

    // The colour of a change: a gain green, a loss red unless the owner's
    // side flag keeps the prefab's own.
    public static Color? ColourOf(int value, bool sideFlag)
    {
        if (value > 0) return Gain;
        return sideFlag ? (Color?)null : Loss;
    }

    public static string NameKeyOf(int kind) { return kind >= 1 && kind <= 8 ? NameKeyPrefix + kind : null; }

    public void Init(object owner, int value, int kind)
    {
        this.owner = owner;
        shownValue = value;
        base.Init(owner, value, kind);
        if (valueLabel != null)
        {
            valueLabel.text = value.ToString();
            BattleCardActor a = owner as BattleCardActor;
            Color? c = ColourOf(value, a != null && a.unit != null && a.unit.flagB);
            if (c.HasValue) valueLabel.color = c.Value;
            if (c.HasValue && c.Value == Loss) valueLabel.effectColor = LossOutline;
        }
        string key = NameKeyOf(kind);
        if (key != null && nameLabel != null) nameLabel.text = GetText(key, new object[0]);
    }

    // The space kept above the value at the top of its hop: half the value's
    // height and a few units.
    public const float TopRoom = 26f;

    // The highest a label may start at so that its hop stays below the
    // screen's top edge (both in the label's parent's units).
    public static float StartYInside(float y, float screenTop)
    {
        return Mathf.Min(y, screenTop - Hop.y - TopRoom);
    }

    public void Start()
    {
        transform.localPosition += Lift;
        Vector3 p = transform.localPosition;
        float top;
        if (ScreenTopInParent(out top)) p.y = StartYInside(p.y, top);
        transform.localPosition = p;
        FloatingLabelStack.Place(transform, Hop.y, 0f, valueLabel, nameLabel);
        p = transform.localPosition;
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", p, "target", p + Hop, "span", 0.1f,
            "curve", MotionTween.EaseKind.SineOut, "onstep", OnStep));
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", p + Hop, "target", p, "span", 0.6f, "wait", 0.1f,
            "curve", MotionTween.EaseKind.ElasticOut, "onstep", OnStep));
    }

    public void SetLocalPosition(Vector3 p) { transform.localPosition = p; }

    // The screen's top edge in the parent's units, through the interface's
    // camera; false without a camera or a parent.
    private bool ScreenTopInParent(out float top)
    {
        top = 0f;
        WindowManager windows = WindowManager.get_Instance();
        Camera camera = windows == null ? null : windows.uiCamera;
        Transform parent = transform.parent;
        if (camera == null || parent == null) return false;
        Vector3 edge = camera.ScreenToWorldPoint(new Vector3(Screen.width * 0.5f, Screen.height, 0f));
        top = parent.InverseTransformPoint(edge).y;
        return true;
    }
}
