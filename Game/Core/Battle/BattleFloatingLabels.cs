// Short-lived texts of the battle board in the window layer: the skill name
// that pops up over a casting card, a text with an optional icon that hops
// over a card, and a text that drifts upward. Each counts its own lifetime
// down and gives itself back to the effect manager when it has run out; a
// lifetime of 0 or less goes on its first frame. A tinted effect takes one
// of five prepared colour sets on its widgets.
using NuvraEngine;

public abstract class FloatingLabelBase : EffectComponent
{
    // Every frame: the lifetime runs down by the frame time.
    protected override void Tick(float dt)
    {
        lifetime -= dt;
        if (lifetime <= 0f) Release();
    }

    public void SetLocalPosition(Vector3 p) { transform.localPosition = p; }
}

public class SkillNamePopup : FloatingLabelBase
{
    // The kind that pops in by scale; the others stay as the spawner left
    // them (at 0.001, unseen).
    public const int PopKind = 3;
    public const float PopDelay = 0.2f;

    public int value;
    public UITextLabel label;
    public float popDuration = 0.3f;
    public int kind;
    public Vector2 scaleRange = new Vector2(0.2f, 1.0f);

    public void Init(int value, string text)
    {
        this.value = value;
        if (label != null) label.text = text ?? "";
    }

    public void Start()
    {
        if (kind != PopKind) return;
        // Its place is read at the size it pops in to.
        Vector3 unseen = transform.localScale;
        transform.localScale = Vector3.one * scaleRange.y;
        FloatingLabelStack.Place(transform, 0f, 0f, label);
        transform.localScale = unseen;
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", Vector3.one * scaleRange.x, "target", Vector3.one * scaleRange.y,
            "span", popDuration, "wait", PopDelay, "curve", MotionTween.EaseKind.BackOut, "onstep", "SetScale", "ondone", "OnPopDone"));
    }

    public void SetScale(Vector3 s) { transform.localScale = s; }

    public void OnPopDone() { }
}

public class HopIconLabel : FloatingLabelBase
{
    public static readonly Vector3 Lift = new Vector3(0, 0, 50);
    public static readonly Vector3 Hop = new Vector3(0, 30, 0);

    public UITextLabel label;
    public UIAtlasSprite icon;
    public float timeScale = 1.0f;

    // The icon shows only for a sprite name, and only when the prefab has one.
    public void Init(string text, string spriteName)
    {
        if (label != null) label.text = text ?? "";
        if (!string.IsNullOrEmpty(spriteName) && icon != null)
        {
            icon.gameObject.SetActive(true);
            icon.spriteName = spriteName;
        }
    }

    // Up quickly, then back down with a spring; the end of the hop names the
    // pop-in's callback, which the hop label does not have, so nothing runs.
    public void Start()
    {
        transform.localPosition += Lift;
        FloatingLabelStack.Place(transform, Hop.y, 0f, label);
        Vector3 p = transform.localPosition;
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", p, "target", p + Hop, "span", 0.1f * timeScale,
            "curve", MotionTween.EaseKind.SineOut, "onstep", "SetLocalPosition"));
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", p + Hop, "target", p, "span", 0.6f * timeScale,
            "wait", 0.1f * timeScale, "curve", MotionTween.EaseKind.ElasticOut, "onstep", "SetLocalPosition", "ondone", "OnPopDone"));
    }
}

public class RisingLabel : FloatingLabelBase
{
    public static readonly Vector3 Rise = new Vector3(0, 1, 0);

    public UITextLabel label;
    public object value;
    public float timeScale = 1.0f;
    public Vector3 offset = Vector3.zero;

    public void Init(string text, object value)
    {
        if (label != null) label.text = text ?? "";
        this.value = value;
    }

    // The game draws this many frames a second, so a label rises this many
    // units a second.
    public const float FramesPerSecond = 60f;

    public void Start() { FloatingLabelStack.Place(transform, Rise.y * FramesPerSecond * Mathf.Max(0f, lifetime), 0f, label); }

    // One unit up a frame, whatever the frame's length.
    protected override void Tick(float dt)
    {
        transform.localPosition += Rise;
        base.Tick(dt);
    }
}

public class TintedEffect : EffectComponent
{
    public const int SetCount = 5;

    public UIWidget[] widgets = new UIWidget[0];
    public Color[] colorSet1 = new Color[0];
    public Color[] colorSet2 = new Color[0];
    public Color[] colorSet3 = new Color[0];
    public Color[] colorSet4 = new Color[0];
    public Color[] colorSet5 = new Color[0];

    public Color[] ColorSet(int set)
    {
        switch (set)
        {
            case 1: return colorSet1;
            case 2: return colorSet2;
            case 3: return colorSet3;
            case 4: return colorSet4;
            case 5: return colorSet5;
            default: return null;
        }
    }

    // Widget i takes colour i of the set; a set outside 1 to 5 changes
    // nothing, nor does a widget the set has no colour for.
    public void ApplyColorSet(int set)
    {
        Color[] colours = ColorSet(set);
        if (colours == null || widgets == null) return;
        for (int i = 0; i < widgets.Length && i < colours.Length; i++)
            if (widgets[i] != null) widgets[i].color = colours[i];
    }
}

// A short notice in the window layer, with an optional icon: it floats 50
// units up over its float time and gives itself back at the top.
public class FloatingNoticeLabel : EffectComponent
{
    public const string IconPrefix = ListItemButton.IconPrefix;
    public static readonly Vector3 Float = new Vector3(0, 50, 0);

    public UITextLabel label;
    public UITextureImage icon;
    public float floatTime = 1f;

    public void SetText(string text) { if (label != null) label.text = text ?? ""; }

    public void SetTextAndIcon(int iconId, string text)
    {
        SetText(text);
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (icon != null && resources != null) resources.LoadBundle(IconPrefix + iconId, icon);
    }

    // Where its float began: where it was put, moved clear of the texts
    // already shown and of the channel's button.
    public Vector3 floatOrigin;

    public void Start()
    {
        FloatingLabelStack.Place(transform, Float.y, 0f, label);
        Vector3 p = transform.localPosition;
        floatOrigin = p;
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", p, "target", p + Float, "span", floatTime,
            "curve", MotionTween.EaseKind.CubicOut, "onstep", "SetLocalPosition", "ondone", "Release"));
    }

    public void SetLocalPosition(Vector3 p) { transform.localPosition = p; }
}
