// The components that spawned effects carry, each an effect control that
// is released once. Each spawn operation of the effect manager makes one kind; the effect's own animation (rising numbers,
// fading labels, icons) builds on these and reads what the spawn handed to
// its initialiser.
using NuvraEngine;

public class EffectComponent : EffectCtrl
{
    // What the spawn handed to the initialiser, in its order; empty when the
    // spawn initialises nothing.
    public object[] values = new object[0];

    public virtual void Init(params object[] values)
    {
        this.values = values ?? new object[0];
    }
}

// The share of an effect's life still to run, from 1 at its spawn to 0 at
// its end; 1 for an effect that lives until it is released.
public static class EffectLife
{
    public static float Left(EffectCtrl e)
    {
        if (e.lifetime <= 0f) return 1f;
        return Mathf.Clamp01(e.remaining / e.lifetime);
    }

    // The part fades out over the last half of the life.
    public static void Fade(UIWidget part, float left)
    {
        if (part != null) part.alpha = Mathf.Clamp01(left * 2f);
    }

    // Grows from start to end over the life, never past end.
    public static float Grow(float start, float end, float left)
    {
        return start + (end - start) * (1f - left);
    }

    public static int IntOf(object[] values, int i)
    {
        return values != null && i < values.Length && values[i] is int ? (int)values[i] : 0;
    }

    public static string TextOf(object[] values, int i)
    {
        return values != null && i < values.Length && values[i] != null ? values[i].ToString() : "";
    }
}

// The spark where a shot lands, seen in the UI: it widens and fades.
public class PointEffect : EffectComponent
{
    public UIAtlasSprite spark;

    protected override void Tick(float dt)
    {
        base.Tick(dt);
        if (IsReleased || spark == null) return;
        float left = EffectLife.Left(this);
        float s = EffectLife.Grow(1f, 1.6f, left);
        spark.transform.localScale = new Vector3(s, s, 1f);
        EffectLife.Fade(spark, left);
    }
}

// The ring over a card a hit has just reached: (unit, display mode, the
// change of its hit points). A loss rings red, a gain green; the ring
// widens and fades. The small form stands over the player's own cards.
public class UnitEffect : EffectComponent
{
    public static readonly Color LossColor = new Color(1f, 0.25f, 0.2f, 1f);
    public static readonly Color GainColor = new Color(0.3f, 1f, 0.4f, 1f);

    public UIAtlasSprite ring;

    public override void Init(params object[] values)
    {
        base.Init(values);
        Colour(ring, EffectLife.IntOf(this.values, 2));
    }

    public static void Colour(UIAtlasSprite ring, int change)
    {
        if (ring != null) ring.color = change < 0 ? LossColor : GainColor;
    }

    public static void Spread(UIAtlasSprite ring, EffectCtrl effect)
    {
        if (ring == null) return;
        float left = EffectLife.Left(effect);
        float s = EffectLife.Grow(1f, 1.5f, left);
        ring.transform.localScale = new Vector3(s, s, 1f);
        EffectLife.Fade(ring, left);
    }

    protected override void Tick(float dt)
    {
        base.Tick(dt);
        if (!IsReleased) Spread(ring, this);
    }
}

public class SmallUnitEffect : EffectComponent
{
    public UIAtlasSprite ring;

    public override void Init(params object[] values)
    {
        base.Init(values);
        UnitEffect.Colour(ring, EffectLife.IntOf(this.values, 2));
    }

    protected override void Tick(float dt)
    {
        base.Tick(dt);
        if (!IsReleased) UnitEffect.Spread(ring, this);
    }
}

// A status given to a card: (unit, the status's data). Spawned unseen, it
// grows to its full size over its first part, then fades.
public class TinyUnitEffect : EffectComponent
{
    public UIAtlasSprite mark;
    public float growSpan = 0.25f;

    protected override void Tick(float dt)
    {
        base.Tick(dt);
        if (IsReleased) return;
        float lived = lifetime - remaining;
        float s = growSpan <= 0f ? 1f : Mathf.Clamp01(lived / growSpan);
        transform.localScale = new Vector3(s, s, s);
        EffectLife.Fade(mark, EffectLife.Left(this));
    }
}

// Over a transform: (a text, an empty text). The text rises and fades,
// starting clear of the texts already floating over the board.
public class TransformEffect : EffectComponent
{
    public static readonly Vector3 Rise = new Vector3(0, 0.5f, 0);

    public UITextLabel label;

    // Its rise is a step a frame over its lifetime, at the frame rate the
    // board's texts are timed by.
    public void Start()
    {
        if (lifetime == Forever) return;
        FloatingLabelStack.Place(transform, Rise.y * RisingLabel.FramesPerSecond * Mathf.Max(0f, lifetime), 0f, label);
    }

    public override void Init(params object[] values)
    {
        base.Init(values);
        if (label != null) label.text = EffectLife.TextOf(this.values, 0);
    }

    protected override void Tick(float dt)
    {
        base.Tick(dt);
        if (IsReleased) return;
        transform.localPosition += Rise;
        EffectLife.Fade(label, EffectLife.Left(this));
    }
}

// Over a transform it follows: (data, the transform). It keeps the place
// it was given beside the transform while the transform moves, and pulses.
public class TransformDataEffect : EffectComponent
{
    public UIAtlasSprite aura;
    private bool placed;
    private Vector3 offset;

    private Transform Followed { get { return values.Length > 1 ? values[1] as Transform : null; } }

    protected override void Tick(float dt)
    {
        base.Tick(dt);
        if (IsReleased) return;
        Transform followed = Followed;
        if (followed != null)
        {
            Vector3 over = EffectManager.UiPointOver(followed.position, Vector3.zero);
            if (!placed)
            {
                offset = transform.position - over;
                placed = true;
            }
            transform.position = over + offset;
        }
        if (aura == null) return;
        float left = EffectLife.Left(this);
        float s = 1f + 0.1f * Mathf.Sin((lifetime - remaining) * 12f);
        aura.transform.localScale = new Vector3(s, s, 1f);
        EffectLife.Fade(aura, left);
    }
}

// A text at the middle of the window layer: it pops up, stands and fades.
public class UiTextEffect : EffectComponent
{
    public float popSpan = 0.2f;

    protected override void Tick(float dt)
    {
        base.Tick(dt);
        if (IsReleased) return;
        float lived = lifetime - remaining;
        float s = popSpan <= 0f ? 1f : Mathf.Lerp(1.6f, 1f, Mathf.Clamp01(lived / popSpan));
        transform.localScale = new Vector3(s, s, s);
        if (transform.childCount > 0) EffectLife.Fade(transform.GetChild(0).GetComponent<UITextLabel>(), EffectLife.Left(this));
    }
}

// A flash at the window manager's anchor: (data). It fades at once.
public class UiObjectEffect : EffectComponent
{
    public UIAtlasSprite flash;

    protected override void Tick(float dt)
    {
        base.Tick(dt);
        // Released in this frame, it is destroyed at the frame's end: drawn
        // no more from now on.
        if (flash != null) flash.alpha = IsReleased ? 0f : 0.8f * EffectLife.Left(this);
    }
}

// Two numbers at the window manager's anchor, shown in one text: (a, b),
// the cards of the player's side and of the other as the fight begins.
public class UiObjectValuesEffect : EffectComponent
{
    public const string TextKey = "battle_sides";
    public const string ShownLine = "battle sides shown: ";

    public UITextLabel label;

    public override void Init(params object[] values)
    {
        base.Init(values);
        if (label == null) return;
        label.text = GetText(TextKey, EffectLife.TextOf(this.values, 0), EffectLife.TextOf(this.values, 1));
        Log.Debug(ShownLine + label.text);
    }

    protected override void Tick(float dt)
    {
        base.Tick(dt);
        if (!IsReleased) EffectLife.Fade(label, EffectLife.Left(this));
    }
}

// An icon with a number beside it; both rise and fade.
public class IconNumberEffect : EffectComponent
{
    public static readonly Vector3 Rise = new Vector3(0, 0.5f, 0);

    public UIAtlasSprite sprite;
    public UITextLabel label;

    protected override void Tick(float dt)
    {
        base.Tick(dt);
        if (IsReleased) return;
        transform.localPosition += Rise;
        float left = EffectLife.Left(this);
        EffectLife.Fade(sprite, left);
        EffectLife.Fade(label, left);
    }
}

// A wash over the whole window layer from the world origin: (a, b), the
// first telling its colour (true: won). Never registered, it removes
// itself when its life is out.
public class OriginEffect : EffectComponent
{
    public static readonly Color WonColor = new Color(1f, 0.85f, 0.3f, 1f);
    public static readonly Color LostColor = new Color(0.35f, 0.35f, 0.4f, 1f);
    public const float Strength = 0.3f;

    public UIAtlasSprite wash;

    public override void Init(params object[] values)
    {
        base.Init(values);
        bool won = this.values.Length > 0 && this.values[0] is bool && (bool)this.values[0];
        if (wash != null) wash.color = won ? WonColor : LostColor;
        if (wash != null) wash.alpha = 0f;
    }

    // It rises over the first half of its life and falls over the second.
    protected override void Tick(float dt)
    {
        base.Tick(dt);
        if (wash == null) return;
        // Released in this frame, it is destroyed at the frame's end: drawn
        // no more from now on.
        float left = EffectLife.Left(this);
        wash.alpha = IsReleased ? 0f : Strength * (1f - Mathf.Abs(left * 2f - 1f));
    }
}

// Placed in the battle scene under its effect root: (b, a, c, flag), here
// (the card it lands on, the card it comes from, the skill, whether it
// turns for the first side). It stands on the first card and sinks into
// the board as it fades.
public class BattleSceneEffect : EffectComponent
{
    public static readonly Vector3 Lift = new Vector3(0, 0.05f, 0);

    public override void Init(params object[] values)
    {
        base.Init(values);
        BattleCardActor on = BattleCardActor.Of(this.values.Length > 0 ? this.values[0] as BattleUnit : null);
        if (on == null) return;
        transform.position = on.EffectAnchor.position + Lift;
        if (this.values.Length > 3 && this.values[3] is bool && (bool)this.values[3]) transform.localEulerAngles += new Vector3(0, 180, 0);
    }

    protected override void Tick(float dt)
    {
        base.Tick(dt);
        if (IsReleased) return;
        float s = EffectLife.Grow(0.8f, 1.2f, EffectLife.Left(this));
        transform.localScale = new Vector3(s, s, s);
    }
}
