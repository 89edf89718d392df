// The component on a battle unit's card model: dresses the model with the
// unit's card picture and quality frames, tints it, and offers the moves,
// shakes, fades and bursts from which the battle playback composes a fight.
// Every primitive is a tween that ends, mostly, by calling back an
// operation of the same object by name, so the playback learns when the
// step is over. Primitives marked guarded do nothing while the unit is not
// active.
using System;
using System.Collections;
using NuvraEngine;

// What the view needs of the battle actor that plays the unit.
public interface IBattleActor
{
    // The object the actor's own moves move, and its place.
    object Body { get; }
    Vector3 Position { get; set; }
    Transform Parent { get; }
    int PictureId { set; }
    int Count { get; }
    // The current action: its kind, target point, first target and skill.
    int ActionKind { get; }
    Vector3 ActionTargetPoint { get; }
    BattleUnit ActionFirstTarget { get; }
    Skill ActionSkill { get; }
    void ResetWith(BattleUnitView view);
    void TakeEffect(Component effect);
    void StartFollowUp();
    void ReturnStep();
    void OnReturnFlag();
    void ShowNumberPopup(GameObject popup);
}

// The card model and the two quality frames around it.
public interface IUnitModel
{
    bool HasPart(int part);
    void Show(int part, bool shown);
    // Gives the part a copy of its material and loads the bundle into it.
    void LoadPicture(int part, string bundle);
    void SetTint(string property, Color tint);
    Vector3 Position { get; }
    Vector3 LocalPosition { set; }
}

public class BattleUnitView : BehaviourBase, IAfterimageSource
{
    public const int ModelPart = 0;
    public const int FrameAPart = 1;
    public const int FrameBPart = 2;
    public const int ExtraPart = 3;

    public const string TintProperty = "_Color";
    public const string RestoreTintProperty = "_AddColor";
    public const string PictureBundlePrefix = RoleView.PicturePrefix;
    public const string BackBundle = "card_back";
    public const string NumberPopupPrefab = "battle_number_popup";
    public const string BurstEffect = "battle_burst";
    public const MotionTween.EaseKind EaseSnap = MotionTween.EaseKind.Linear;
    public const MotionTween.EaseKind EaseGlide = MotionTween.EaseKind.SineInOut;
    public const MotionTween.EaseKind EaseOutQuad = MotionTween.EaseKind.QuadOut;
    public const MotionTween.EaseKind EaseSineIn = MotionTween.EaseKind.SineIn;
    public const MotionTween.EaseKind EaseSineOut = MotionTween.EaseKind.SineOut;
    public const MotionTween.EaseKind EaseBounce = MotionTween.EaseKind.BounceOut;

    // Completion operations; pairs of primitives that end alike share one.
    public const string OnDimUpdate = "OnDimValue";
    public const string OnDimDone = "OnDimDone";
    public const string OnPopupDone = "OnPopupDone";
    public const string OnLungeDone = "OnLungeDone";
    public const string OnFadeUpdate = "OnFadeValue";
    public const string OnFadeDone = "OnFadeDone";
    public const string OnDashDone = "OnDashDone";
    public const string OnRunDone = "OnRunDone";
    public const string OnReturnDone = "OnReturnDone";
    public const string OnHitDone = "OnHitDone";
    public const string OnDriftDone = "OnDriftDone";
    public const string OnFlyDone = "OnFlyDone";
    public const string OnStepDone = "OnStepDone";
    public const string OnSnapDone = "OnSnapDone";
    public const string OnDelayedStep = "OnDelayedStep";
    public const string OnValueStep = "OnValueStep";

    public static readonly Vector3 ShakeAmount = new Vector3(0.1f, 0.05f, 0.1f);

    // Uniform floats of the engine's random generator; tests draw known ones.
    public static Func<float, float, float> randomRange = NuvraEngine.Random.Range;
    // Loads a prefab under the UI root at the origin with unit scale.
    public static Func<string, GameObject> uiPrefabLoader = delegate { return null; };
    // The unit holder on the parent, else the grandparent; the battle scene
    // installs the look-up.
    public static Func<BattleUnitView, BattleUnit> unitHolder = delegate { return null; };

    public IUnitModel model;
    public BattleUnit unit;
    // The bar over the unit and the point its effects play at.
    public HealthBar hpBar;
    public Transform effectAnchor;
    // The model's own transform, scaled up for special figures.
    public Transform modelPart;
    public Color baseTint = new Color(0.1f, 0.1f, 0.1f, 1f);
    public Color darkTint = new Color(0f, 0f, 0f, 1f);
    public Color hitTint = new Color(0.1f, 0f, 0f, 1f);

    // A dash leaves this many copies of the card where it set off, for
    // as long as the dash and the blink beside its target take.
    public const int AfterimageCount = 3;
    public const float AfterimageSeconds = 0.25f;
    public const string ClearAfterimages = "Clear";

    public Renderer AfterimageModel { get { return modelPart == null ? null : modelPart.GetComponent<Renderer>(); } }

    public Vector2 AfterimageSize
    {
        get
        {
            BattleQuadModel quad = modelPart == null ? null : modelPart.GetComponent<BattleQuadModel>();
            return quad == null ? Vector2.zero : new Vector2(quad.width, quad.height);
        }
    }

    // The copies face the way the card does.
    public Quaternion AfterimageFacing { get { return modelPart == null ? transform.rotation : modelPart.rotation; } }

    private void LeaveAfterimages()
    {
        if (AfterimageModel == null || GetComponent<AfterimageTrail>() != null) return;
        AfterimageTrail trail = gameObject.AddComponent<AfterimageTrail>();
        trail.Build(AfterimageCount);
        trail.Invoke(ClearAfterimages, AfterimageSeconds);
    }

    private IBattleActor Actor { get { return unit == null ? null : unit.actor as IBattleActor; } }
    private bool Active { get { return unit != null && unit.isActive; } }
    private object Self { get { return this; } }

    public void Init()
    {
        if (unit == null) unit = unitHolder(this);
        ApplyAppearance("");
    }

    // The picture id the unit shows: the skin text when given, else the
    // unit's or the card's own skin, else the card's picture; a negative
    // skin names the player's skin entry -skin - 1.
    public static int ResolveSkin(BattleUnit unit, string skinText)
    {
        int skin;
        if (string.IsNullOrEmpty(skinText))
        {
            int own = unit.card.sid > 10 ? unit.skinValue : unit.card.skin;
            skin = own != 0 ? own : unit.card.GetPictureId();
        }
        else skin = GameUtil.ParseInt(skinText);
        if (skin >= 0) return skin;
        int[] entries = PlayerManager.GetInstance().player.skinEntries;
        int i = -skin - 1;
        return entries != null && i < entries.Length ? entries[i] : 0;
    }

    public void ApplyAppearance(string skinText)
    {
        int picture = ResolveSkin(unit, skinText);
        if (Actor != null) Actor.PictureId = picture;
        model.LoadPicture(ModelPart, PictureBundlePrefix + picture);
        int quality = unit.card.GetQuality();
        if (model.HasPart(FrameAPart)) model.LoadPicture(FrameAPart, QualityManager.GetQualitySpriteSmall(quality));
        if (model.HasPart(FrameBPart)) model.LoadPicture(FrameBPart, QualityManager.GetQualitySprite5(quality));
        model.SetTint(TintProperty, baseTint);
    }

    public void ShowBack()
    {
        model.Show(ModelPart, false);
        if (model.HasPart(FrameAPart)) model.LoadPicture(FrameAPart, BackBundle);
        model.Show(FrameBPart, false);
        model.Show(ExtraPart, false);
    }

    public void SetBrightness(float v) { model.SetTint(TintProperty, new Color(v, v, v, 1f)); }

    public void SetAlpha(float a) { model.SetTint(TintProperty, new Color(baseTint.r, baseTint.g, baseTint.b, a)); }

    public void RestoreTint()
    {
        if (Actor != null && Actor.Count > 0) model.SetTint(RestoreTintProperty, baseTint);
    }

    public void Reset()
    {
        model.LocalPosition = Vector3.zero;
        if (Actor != null) Actor.ResetWith(this);
        RestoreTint();
    }

    public void PlaceAtHome() { Actor.Position = unit.homePosition; }

    // A fallen unit's figure leaves the board for its replacement.
    public virtual void RemoveFromBoard() { Destroy(gameObject); }

    // --- tweens ---

    // Every move is in the card's own frame, its side's anchor, where the
    // unit's home point is kept.
    private static void Move(object target, Vector3 to, float duration, float delay, MotionTween.EaseKind ease, string complete)
    {
        MotionTween.TweenToTransform(MotionTween.ObjectOf(target), Args("location", to, "uselocal", true, "span", duration, "wait", delay,
            "curve", ease, "ondone", complete));
    }

    // A board point in the card's own frame.
    private Vector3 LocalOfBoard(Vector3 boardPoint)
    {
        Transform parent = ReferenceEquals(transform, null) ? null : transform.parent;
        return parent == null ? boardPoint : parent.InverseTransformPoint(boardPoint);
    }

    // The tween keys the view gives; an absent callback is left out.
    private static System.Collections.Hashtable Args(params object[] pairs)
    {
        System.Collections.Hashtable args = MotionTween.MakeArgs(pairs);
        if (args.ContainsKey("ondone") && args["ondone"] == null) args.Remove("ondone");
        if (args.ContainsKey("onstep") && args["onstep"] == null) args.Remove("onstep");
        return args;
    }

    // Every value tween reports its steps: a view without a step method of
    // that name simply receives nothing.
    private void Value(float start, float end, float duration, string update, string complete)
    {
        MotionTween.TweenValue(MotionTween.ObjectOf(Self), Args("origin", start, "target", end, "span", duration,
            "onstep", update ?? OnValueStep, "ondone", complete));
    }

    private void ShakeFor(float duration)
    {
        MotionTween.JitterLocation(MotionTween.ObjectOf(Self), Args("quantity", ShakeAmount, "span", duration, "ondone", OnHitDone));
    }

    private bool HitKeepsTint() { return Actor != null && (Actor.ActionKind == 3 || Actor.ActionKind == 4); }

    // Guarded.
    public void Dim()
    {
        if (!Active) return;
        Value(1f, 0.1f, 0.5f, OnDimUpdate, OnDimDone);
    }

    // Guarded.
    public void ShowNumberPopup()
    {
        if (!Active) return;
        GameObject popup = uiPrefabLoader(NumberPopupPrefab);
        if (!ReferenceEquals(popup, null)) Actor.ShowNumberPopup(popup);
        Value(0f, 1f, 0.2f, null, OnPopupDone);
    }

    // Guarded.
    public void LungeAndFade()
    {
        if (!Active) return;
        Move(Self, Actor.ActionTargetPoint, 0.03f, 0f, EaseSnap, null);
        Value(1f, 0f, 0.8f, null, OnLungeDone);
    }

    // Guarded.
    public void FadeAndReturn()
    {
        if (!Active) return;
        MotionTween.TweenValue(MotionTween.ObjectOf(Self), Args("origin", 1f, "target", 0f, "span", 0.3f,
            "onstep", OnFadeUpdate, "ondonearg", Actor.Body, "ondone", OnFadeDone));
        Move(Actor.Body, unit.homePosition, 0.2f, 0f, EaseGlide, null);
    }

    // Guarded.
    public void DashToTarget()
    {
        if (!Active) return;
        LeaveAfterimages();
        Move(Self, FirstTargetPosition(), 0.03f, 0f, EaseSnap, OnDashDone);
    }

    // Guarded.
    public void RunToTarget()
    {
        if (!Active) return;
        Move(Self, FirstTargetPosition(), 0.6f, 0f, EaseOutQuad, OnRunDone);
    }

    private Vector3 FirstTargetPosition()
    {
        BattleUnit target = Actor.ActionFirstTarget;
        IBattleActor a = target == null ? null : target.actor as IBattleActor;
        if (a == null) return Actor.ActionTargetPoint;
        // The target stands under the other side's anchor: its place is
        // read on the board and brought into this card's frame. A fallen
        // card's figure leaves the board a second after its fall; a move at
        // it then goes to the step's own stand point.
        object figure = a.Body;
        Component body = figure as Component;
        if (body != null) return LocalOfBoard(body.transform.position);
        return figure is Component ? Actor.ActionTargetPoint : a.Position;
    }

    // Guarded.
    public void BurstAndWarp()
    {
        if (!Active) return;
        EffectManager effects = EffectManager.GetInstance();
        effects.PlayEffect(Actor.Parent, BurstEffect);
        Actor.Position = new Vector3(0, 1, 0);
        effects.PlayEffect(Actor.Parent, BurstEffect);
        Actor.StartFollowUp();
    }

    // Guarded.
    public void Burst()
    {
        if (!Active) return;
        Actor.TakeEffect(EffectManager.GetInstance().PlayEffect(Actor.Parent, BurstEffect));
    }

    // Runs whatever the unit's state. The effect turns to face the other
    // side unless the unit's side is mirrored.
    public Component PlaySkillEffect()
    {
        Skill skill = Actor == null ? null : Actor.ActionSkill;
        string name = skill == null ? null : skill.GetColumn24Text();
        if (string.IsNullOrEmpty(name)) return null;
        Component effect = EffectManager.GetInstance().PlayEffect(Actor.Parent, name);
        if (!ReferenceEquals(effect, null) && !SideMirrored()) effect.transform.Rotate(new Vector3(0f, 180f, 0f));
        return effect;
    }

    private bool SideMirrored()
    {
        IBattleSideView side = unit.side as IBattleSideView;
        return side != null && side.IsMirrored;
    }

    // Guarded.
    public void ReturnHomeAfter(float delay)
    {
        if (!Active) return;
        Move(Self, unit.homePosition, 0.08f, delay, EaseOutQuad, OnReturnDone);
    }

    // Guarded. A knock-back first moves the unit a random depth away from
    // the enemy, then back home after the shake.
    public void HitReaction(bool knockBack)
    {
        if (!Active) return;
        if (!HitKeepsTint()) model.SetTint(TintProperty, hitTint);
        if (!knockBack)
        {
            ShakeFor(0.2f);
            return;
        }
        float depth = randomRange(0.05f, 0.2f);
        Vector3 p = Actor.Position;
        Actor.Position = new Vector3(p.x, p.y, p.z + (unit.sideId == 1 ? -depth : depth));
        ShakeFor(0.2f);
        Move(Self, unit.homePosition, 0.3f, 0.4f, EaseBounce, null);
    }

    public void HitReactionSimple() { HitReaction(false); }

    // A caster in its other look shows its cast banner in place of a cut-in.
    public void ShowCastBanner(BattleCardActor caster) { EffectManager.GetInstance().ShowCastBanner(caster); }

    // Guarded. A healed card keeps its own tint through a short hold that
    // ends as a hit reaction does.
    public void PlayHealReaction()
    {
        if (!Active) return;
        model.SetTint(TintProperty, baseTint);
        Value(0f, 1f, 0.2f, null, OnHitDone);
    }

    public void Shake(float duration)
    {
        Reset();
        if (!HitKeepsTint()) model.SetTint(TintProperty, hitTint);
        ShakeFor(duration);
    }

    // Guarded.
    public void DimAndReturn()
    {
        if (!Active) return;
        Value(0.1f, 0.03f, 0.3f, OnDimUpdate, OnFadeDone);
        Move(Self, unit.homePosition, 0.2f, 0f, EaseGlide, null);
        Actor.ReturnStep();
    }

    public void DriftHome()
    {
        Move(Actor.Body, unit.homePosition, randomRange(0.5f, 1.5f), 0f, EaseSineOut, OnDriftDone);
    }

    public void FlyAway()
    {
        Vector3 h = unit.homePosition;
        Vector3 to = new Vector3(h.x, h.y + 50, SideMirrored() ? h.z - 50 : h.z + 50);
        Move(Self, to, randomRange(0.1f, 0.7f), 0f, EaseSineIn, OnFlyDone);
    }

    // Guarded.
    public void VisitSideAndReturn()
    {
        if (!Active) return;
        IBattleSideView side = unit.side as IBattleSideView;
        Move(Self, side == null ? unit.homePosition : LocalOfBoard(side.Position), 0.5f, 0f, EaseSineOut, null);
        Move(Self, unit.homePosition, 0.5f, 2f, EaseSineOut, null);
    }

    // Guarded.
    public void StepForward(float wait)
    {
        if (!Active) return;
        Vector3 p = model.Position;
        Move(Self, new Vector3(p.x, p.y, p.z + 0.05f), 0.2f, 0f, EaseGlide, null);
        Value(0f, 1f, wait, null, OnStepDone);
    }

    // Guarded.
    public void ReturnHome()
    {
        if (!Active) return;
        Move(Self, unit.homePosition, 0.2f, 0f, EaseGlide, OnReturnDone);
    }

    // Guarded.
    public void ReturnHomeDelayed()
    {
        if (!Active) return;
        if (unit.flagB) Actor.OnReturnFlag();
        Move(Self, unit.homePosition, 0.2f, 0.4f, EaseGlide, null);
    }

    // Guarded.
    public void SnapToTarget()
    {
        if (!Active) return;
        Move(Self, Actor.ActionTargetPoint, 0.1f, 0f, EaseSnap, OnSnapDone);
    }

    // While the unit is active: a short wait, then a step tween.
    public IEnumerator DelayedSteps()
    {
        while (Active)
        {
            yield return new WaitForSeconds(0.1f);
            Value(0f, 1f, 0.2f, null, OnDelayedStep);
        }
    }
}
