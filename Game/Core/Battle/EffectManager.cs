// Creates the game's visual effects from prefabs and keeps the effect
// components it made, so scenes can remove them.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class EffectManager
{
    private const string MissingPrefabText = "effect prefab missing: ";

    // Loads a prefab by name; null when it is missing. The scene's prefab
    // loader installs itself here.
    public static Func<string, GameObject> prefabLoader = delegate { return null; };

    // A bare effect name is a prefab of the effect folder; a name with a
    // folder is that prefab's own path.
    public const string EffectFolder = "Battle/";

    public static string PrefabPathOf(string name)
    {
        return name != null && name.IndexOf('/') >= 0 ? name : EffectFolder + name;
    }

    // The loaders through the component base's prefab loader: effects by
    // name, and from a named bundle. Installed at start-up, so that windows
    // play their effects before any battle.
    public static void InstallLoaders()
    {
        prefabLoader = delegate(string name) { return BehaviourBase.LoadPrefab(PrefabPathOf(name)).prefab; };
        bundlePrefabLoader = delegate(string name, string bundle) { return BehaviourBase.LoadPrefabEx(bundle, name).prefab; };
    }

    public readonly List<Component> effects = new List<Component>();
    public object further;

    public static EffectManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("EffectManager") as EffectManager;
    }

    public void Register(Component effect) { effects.Add(effect); }

    public void Remove(Component effect)
    {
        effects.Remove(effect);
        if (effect != null) NuvraEngine.Object.Destroy(effect.gameObject);
    }

    // Nothing, with a warning, for a missing prefab.
    public Component PlayEffect(Transform parent, string name)
    {
        GameObject prefab = prefabLoader(name);
        if (prefab == null)
        {
            Log.Warn(MissingPrefabText + name);
            return null;
        }
        return AttachEffect(parent, prefab);
    }

    // The made effect's control when its prefab has one (it releases
    // itself), else its transform.
    public Component AttachEffect(Transform parent, GameObject prefab)
    {
        if (prefab == null) return null;
        GameObject made = (GameObject)NuvraEngine.Object.Instantiate(prefab);
        Transform t = made.transform;
        t.parent = parent;
        t.localPosition = Vector3.zero;
        t.localScale = Vector3.one;
        EffectCtrl ctrl = made.GetComponent<EffectCtrl>();
        if (ctrl != null) ctrl.SetParent(parent);
        Component effect = ctrl != null ? (Component)ctrl : t;
        Register(effect);
        return effect;
    }

    public void ReleaseEffect(Component effect)
    {
        EffectCtrl ctrl = effect as EffectCtrl;
        if (ctrl != null) ctrl.Release();
        else Remove(effect);
    }

    // A projectile of the named prefab (the side's own variant when there
    // is one) under the battle scene's effect root, launched from one card
    // to another with the buffs it carries; none when the prefab is
    // missing, which is logged.
    public FlyingEffect LaunchProjectile(BattleUnit from, BattleUnit to, System.Collections.Generic.List<BattleBuff> buffs, string name,
        string sideTag, bool isFinal)
    {
        GameObject prefab = string.IsNullOrEmpty(sideTag) ? null : prefabLoader(name + sideTag);
        if (prefab == null) prefab = prefabLoader(name);
        GameObject made = prefab == null ? null : (GameObject)NuvraEngine.Object.Instantiate(prefab);
        FlyingEffect fly = made == null ? null : made.GetComponent<FlyingEffect>();
        if (fly == null)
        {
            if (made != null) NuvraEngine.Object.Destroy(made);
            Log.Warn(MissingPrefabText + name);
            return null;
        }
        made.transform.parent = BattleSceneController.effectRoot;
        fly.SetParent(BattleSceneController.effectRoot);
        Register(fly);
        fly.Launch(to, from, buffs, isFinal);
        return fly;
    }

    // A damage or heal number over a card, raised by the offset: the
    // attribute-change label, owned by the card's actor.
    public const string DamageNumberPrefab = "battle_number";
    public AttributeChangeLabel ShowDamageNumber(BattleCardActor actor, int value, int kind, float offset)
    {
        if (actor == null || actor.view == null) return null;
        AttributeChangeLabel label = Make<AttributeChangeLabel>(DamageNumberPrefab, null, EffectSpace.UiRoot);
        if (label == null) return null;
        scene.SetWorldPosition(label, UiPointOver(actor.transform.position, new Vector3(0, offset, 0)));
        scene.SetLocalScale(label, Vector3.one);
        label.Init(actor, value, kind);
        Register(label);
        return label;
    }

    // A gained amount counted up under an anchor of a window (the window
    // layer): the kind picks the guild's bonus, the label splits off what
    // the VIP level and the guild add and shows the rate, then gives itself
    // back. None when the prefab is missing, which is logged.
    public const string GainCountPrefab = "battle_gain_count";
    public const int ExpGainKind = 1;
    public const int MoneyGainKind = 2;

    public GainCountLabel ShowGainCount(int kind, GameObject anchor, int total)
    {
        if (anchor == null) return null;
        GameObject prefab = prefabLoader(GainCountPrefab);
        GameObject made = prefab == null ? null : (GameObject)NuvraEngine.Object.Instantiate(prefab);
        GainCountLabel label = made == null ? null : made.GetComponent<GainCountLabel>();
        if (label == null)
        {
            if (made != null) NuvraEngine.Object.Destroy(made);
            Log.Error(MissingPrefabText + GainCountPrefab, null);
            return null;
        }
        made.transform.parent = anchor.transform;
        label.SetLocalPosition(Vector3.zero);
        label.SetLocalScale(Vector3.one);
        label.Init(kind, anchor, total);
        label.ShowRate();
        Register(label);
        return label;
    }

    // --- texts over a card and the cast presentations, in the window layer ---

    public const string SkillNamePrefab = "battle_skill_name";
    public const string IconLabelPrefab = "battle_hop_label";
    public const string RisingLabelPrefab = "battle_rising_label";
    public const string CutInPrefab = "battle_cutin";
    public const string CastBannerPrefab = "battle_cast_banner";
    public static readonly Vector3 LabelLift = new Vector3(0, 0.3f, 0);
    // The skill name waits unseen until it pops in.
    public static readonly Vector3 UnseenScale = new Vector3(0.001f, 0.001f, 0.001f);

    private T SpawnOverCard<T>(string prefab, BattleCardActor actor, Vector3 scale) where T : EffectComponent
    {
        if (actor == null) return null;
        return SpawnUiAt<T>(prefab, UiPointOver(actor.transform.position, LabelLift), scale);
    }

    public SkillNamePopup ShowSkillNameAt(BattleCardActor actor, string skillName)
    {
        SkillNamePopup popup = SpawnOverCard<SkillNamePopup>(SkillNamePrefab, actor, UnseenScale);
        if (popup != null) popup.Init(0, skillName);
        return popup;
    }

    public HopIconLabel ShowIconLabelAt(BattleCardActor actor, string text, string spriteName)
    {
        HopIconLabel label = SpawnOverCard<HopIconLabel>(IconLabelPrefab, actor, Vector3.one);
        if (label != null) label.Init(text, spriteName);
        return label;
    }

    public RisingLabel ShowRisingLabelAt(BattleCardActor actor, string text, object value)
    {
        RisingLabel label = SpawnOverCard<RisingLabel>(RisingLabelPrefab, actor, Vector3.one);
        if (label != null) label.Init(text, value);
        return label;
    }

    public const string NoticePrefab = "battle_notice";

    // A short notice over a card, floating up; with an icon when one is named.
    public FloatingNoticeLabel ShowNoticeAt(BattleCardActor actor, string text, int iconId)
    {
        FloatingNoticeLabel notice = SpawnOverCard<FloatingNoticeLabel>(NoticePrefab, actor, Vector3.one);
        if (notice == null) return null;
        if (iconId > 0) notice.SetTextAndIcon(iconId, text);
        else notice.SetText(text);
        return notice;
    }

    // A text that pops up over a card, bounces back and is given back when
    // its time is up; the time is the spawner's.
    public const string PopPrefab = "battle_pop";
    public const float PopLifetime = 1.2f;

    public BouncePopEffect ShowPopAt(BattleCardActor actor, string text, float lifetime)
    {
        if (actor == null) return null;
        GameObject prefab = prefabLoader(PopPrefab);
        GameObject made = prefab == null ? null : (GameObject)NuvraEngine.Object.Instantiate(prefab);
        BouncePopEffect pop = made == null ? null : made.GetComponent<BouncePopEffect>();
        if (pop == null)
        {
            if (made != null) NuvraEngine.Object.Destroy(made);
            Log.Error(MissingPrefabText + PopPrefab, null);
            return null;
        }
        UIScreenRoot root = WindowManager.get_Instance().uiRoot;
        made.transform.parent = root == null ? null : root.transform;
        made.transform.position = UiPointOver(actor.transform.position, LabelLift);
        made.transform.localScale = Vector3.one;
        UITextLabel label = made.GetComponentInChildren<UITextLabel>();
        if (label != null) label.text = text ?? "";
        pop.lifetime = lifetime;
        Register(pop);
        return pop;
    }

    // The skill cut-in of a cast, at the middle of the window layer.
    public SkillCutIn ShowCastPrefab(BattleCardActor actor, string artName)
    {
        SkillCutIn cutIn = SpawnUiLocal<SkillCutIn>(CutInPrefab, Vector3.zero);
        if (cutIn != null) cutIn.Init(actor, artName);
        return cutIn;
    }

    // The cast banner of a caster, at the middle of the window layer.
    public CastBanner ShowCastBanner(BattleCardActor actor)
    {
        CastBanner banner = SpawnUiLocal<CastBanner>(CastBannerPrefab, Vector3.zero);
        if (banner != null) banner.Init(actor);
        return banner;
    }

    // A load that finishes later: the loaded prefab is attached under the
    // stored parent and handed to the stored callback once.
    public sealed class PendingEffect
    {
        public readonly string name;
        public readonly Transform parent;
        private Action<Component> callback;
        private readonly Func<Transform, GameObject, Component> attach;

        public PendingEffect(string name, Transform parent, Action<Component> callback, Func<Transform, GameObject, Component> attach)
        {
            this.name = name;
            this.parent = parent;
            this.callback = callback;
            this.attach = attach;
        }

        public void OnLoaded(GameObject prefab)
        {
            if (prefab == null)
            {
                Log.Error(MissingPrefabText + name, null);
                return;
            }
            Component made = attach(parent, prefab);
            Action<Component> call = callback;
            callback = null;
            if (call != null) call(made);
        }
    }

    public PendingEffect PlayEffectLater(Transform parent, string name, Action<Component> callback)
    {
        return new PendingEffect(name, parent, callback, AttachEffect);
    }

    // Loads a prefab from a named bundle; null when it is missing.
    public static Func<string, string, GameObject> bundlePrefabLoader = delegate { return null; };

    // The resource manager's loads that finish later; until it lands they
    // finish at once through the prefab loader.
    public static Action<string, Action<GameObject>> asyncPrefabLoader = delegate(string name, Action<GameObject> done) { done(prefabLoader(name)); };
    public static Action<string, Action<GameObject>> asyncEffectLoader = delegate(string name, Action<GameObject> done) { done(prefabLoader(name)); };

    // As PlayEffect, from a bundle; a missing prefab is an error there.
    public Component PlayEffectFrom(Transform parent, string name, string bundle)
    {
        GameObject prefab = bundlePrefabLoader(name, bundle);
        if (prefab == null)
        {
            Log.Error(MissingPrefabText + name, null);
            return null;
        }
        return AttachEffect(parent, prefab);
    }

    // The loaded prefab reaches the callback; a missing one is logged and
    // calls nothing.
    public void LoadPrefabAsync(string name, Action<GameObject> callback)
    {
        asyncPrefabLoader(name, Deliver(name, callback));
    }

    public void LoadEffectAsync(string name, Action<GameObject> callback)
    {
        asyncEffectLoader(name, Deliver(name, callback));
    }

    // The effect is attached under parent once it has loaded, and the new
    // effect reaches the callback.
    public void PlayEffectAsync(Transform parent, string name, Action<Component> callback)
    {
        asyncEffectLoader(name, PlayEffectLater(parent, name, callback).OnLoaded);
    }

    // The windows' effects load by their resource path, whichever scene
    // is shown; a missing prefab is logged and places nothing.
    public static Func<string, GameObject> uiPrefabLoader = delegate(string path) { return BehaviourBase.LoadPrefab(path).prefab; };

    public Component PlayUiEffect(Transform parent, string path, Action<Component> placed)
    {
        GameObject prefab = uiPrefabLoader(path);
        if (prefab == null)
        {
            Log.Warn(MissingPrefabText + path);
            return null;
        }
        Component made = AttachEffect(parent, prefab);
        if (placed != null) placed(made);
        return made;
    }

    private static Action<GameObject> Deliver(string name, Action<GameObject> callback)
    {
        Action<GameObject> call = callback;
        return delegate(GameObject prefab)
        {
            if (prefab == null)
            {
                Log.Error(MissingPrefabText + name, null);
                return;
            }
            Action<GameObject> once = call;
            call = null;
            if (once != null) once(prefab);
        };
    }

    // --- effects over battle units, placed in the UI ---

    // Offsets of the effects over units and transforms.
    public static readonly Vector3 OverUnitOffset = new Vector3(0, 0.2f, 0);
    public static readonly Vector3 OverUnitSmallOffset = new Vector3(0, 0.2f, 0.2f);
    public static readonly Vector3 OverUnitTinyOffset = new Vector3(0, 0.1f, 0.2f);
    public static readonly Vector3 IconNumberLift = new Vector3(0, 0.2f, 0);

    // The battle camera's world-to-screen and the UI camera's screen-to-world
    // conversions through the battle scene's and the window manager's cameras.
    public static Func<Vector3, Vector3> battleWorldToScreen = delegate(Vector3 p)
    {
        Camera camera = BattleSceneController.battleCamera;
        return camera == null ? p : camera.WorldToScreenPoint(p);
    };
    public static Func<Vector3, Vector3> uiScreenToWorld = delegate(Vector3 p)
    {
        Camera camera = WindowManager.get_Instance().uiCamera;
        if (camera == null) return p;
        p.z = WindowLayerDepth(camera.nearClipPlane, camera.farClipPlane);
        return camera.ScreenToWorldPoint(p);
    };

    // A screen point's depth is its distance from the battle camera, which
    // means nothing to the window layer's camera: a card's distance is that
    // camera's far plane, so a number over a card, moved back a little as
    // it starts, lay past it, where only the board's cameras drew it, under
    // a spark the window layer then drew over it whatever the panels'
    // order. A point placed over the board lies mid-way in the window
    // camera's view in front of it (a point at or behind the camera does not
    // convert), with room both ways for an effect's own moves in depth, so
    // the window layer draws it in its panels' order like any widget.
    public static float WindowLayerDepth(float near, float far)
    {
        return (Mathf.Max(near, 0f) + far) * 0.5f;
    }

    // The UI point over a world point: the point plus the offset, seen by the
    // battle camera, then placed by the UI camera.
    public static Vector3 UiPointOver(Vector3 world, Vector3 offset)
    {
        return uiScreenToWorld(battleWorldToScreen(world + offset));
    }

    // The offset over a unit or transform at the given depth.
    public static Vector3 DepthOffset(float depth)
    {
        return new Vector3(OverUnitOffset.x, OverUnitOffset.y, depth);
    }
    // --- spawned effects ---

    // The prefabs of the spawn operations.
    public const string PointPrefab = "effect_point";
    public const string UnitPrefab = "effect_over_unit";
    public const string TransformPrefab = "effect_over_transform";
    public const string TransformDataPrefab = "effect_over_transform_data";
    public const string UiTextPrefab = "effect_ui_text";
    public const string UiObjectPrefab = "effect_ui_object";
    public const string UiObjectValuesPrefab = "effect_ui_object_values";
    public const string SmallUnitPrefab = "effect_over_unit_small";
    public const string IconNumberPrefab = "effect_icon_number";
    public const string TinyUnitPrefab = "effect_over_unit_tiny";
    public const string OriginPrefab = "effect_origin";
    // Before the number of an icon-number effect.
    public const string IconNumberPrefix = "+";
    public static readonly Vector3 SmallUnitScale = new Vector3(0.6f, 0.6f, 0.6f);
    public static readonly Vector3 TinyUnitScale = new Vector3(0.001f, 0.001f, 0.001f);

    // Where the scene work of the spawns happens; the game's tests put a
    // recording scene in its place.
    public static IEffectScene scene = new EngineEffectScene();

    // Makes the effect under the space's root; null when the prefab is
    // missing, which is logged with its name.
    private static T Make<T>(string prefab, string bundle, EffectSpace space) where T : EffectComponent
    {
        T effect = scene.Instantiate(prefab, bundle, typeof(T)) as T;
        if (effect == null)
        {
            Log.Error(MissingPrefabText + prefab, null);
            return null;
        }
        scene.Attach(effect, space);
        return effect;
    }

    // Under the UI root at a world position, scaled, registered.
    private T SpawnUiAt<T>(string prefab, Vector3 position, Vector3 scale) where T : EffectComponent
    {
        T effect = Make<T>(prefab, null, EffectSpace.UiRoot);
        if (effect == null) return null;
        scene.SetWorldPosition(effect, position);
        scene.SetLocalScale(effect, scale);
        Register(effect);
        return effect;
    }

    // Under the UI root at a local position, registered.
    private T SpawnUiLocal<T>(string prefab, Vector3 localPosition) where T : EffectComponent
    {
        T effect = Make<T>(prefab, null, EffectSpace.UiRoot);
        if (effect == null) return null;
        scene.SetLocalPosition(effect, localPosition);
        scene.SetLocalScale(effect, Vector3.one);
        Register(effect);
        return effect;
    }

    private static Vector3 OverUnit(BattleUnitView unit, Vector3 offset)
    {
        return UiPointOver(unit.model.Position, offset);
    }

    public BattleSceneEffect SpawnInBattleScene(object a, object b, object c, string name, string bundle, bool flag)
    {
        BattleSceneEffect effect = Make<BattleSceneEffect>(name, bundle, EffectSpace.BattleRoot);
        if (effect == null) return null;
        effect.Init(b, a, c, flag);
        Register(effect);
        return effect;
    }

    public PointEffect SpawnAtWorldPoint(Vector3 world)
    {
        return SpawnUiAt<PointEffect>(PointPrefab, UiPointOver(world, Vector3.zero), Vector3.one);
    }

    public UnitEffect SpawnOverUnit(BattleUnitView unit, object a, object b, float depth)
    {
        UnitEffect effect = SpawnUiAt<UnitEffect>(UnitPrefab, OverUnit(unit, DepthOffset(depth)), Vector3.one);
        if (effect != null) effect.Init(unit, a, b);
        return effect;
    }

    public TransformEffect SpawnOverTransform(Transform transform, object a, float depth)
    {
        TransformEffect effect = SpawnUiAt<TransformEffect>(TransformPrefab, UiPointOver(scene.PositionOf(transform), DepthOffset(depth)), Vector3.one);
        if (effect != null) effect.Init(a, "");
        return effect;
    }

    public TransformDataEffect SpawnOverTransformWithData(Transform transform, object data, float depth)
    {
        TransformDataEffect effect = SpawnUiAt<TransformDataEffect>(TransformDataPrefab, UiPointOver(scene.PositionOf(transform), DepthOffset(depth)), Vector3.one);
        if (effect != null) effect.Init(data, transform);
        return effect;
    }

    public UiTextEffect SpawnUiText(string text)
    {
        UiTextEffect effect = SpawnUiLocal<UiTextEffect>(UiTextPrefab, Vector3.zero);
        if (effect == null) return null;
        UITextLabel label = scene.FirstChildLabel(effect);
        if (label != null) label.text = text;
        return effect;
    }

    public UiObjectEffect SpawnAtUiObject(object data)
    {
        UiObjectEffect effect = SpawnUiLocal<UiObjectEffect>(UiObjectPrefab, scene.UiAnchorPosition());
        if (effect != null) effect.Init(data);
        return effect;
    }

    public UiObjectValuesEffect SpawnAtUiObjectWithValues(object a, object b)
    {
        UiObjectValuesEffect effect = SpawnUiLocal<UiObjectValuesEffect>(UiObjectValuesPrefab, scene.UiAnchorPosition());
        if (effect != null) effect.Init(a, b);
        return effect;
    }

    public SmallUnitEffect SpawnOverUnitSmall(BattleUnitView unit, object a, object b)
    {
        SmallUnitEffect effect = SpawnUiAt<SmallUnitEffect>(SmallUnitPrefab, OverUnit(unit, OverUnitSmallOffset), SmallUnitScale);
        if (effect != null) effect.Init(unit, a, b);
        return effect;
    }

    public IconNumberEffect SpawnIconNumber(Vector3 world, string spriteName, int number)
    {
        IconNumberEffect effect = SpawnUiAt<IconNumberEffect>(IconNumberPrefab, UiPointOver(world, Vector3.zero) + IconNumberLift, Vector3.one);
        if (effect == null) return null;
        if (effect.sprite != null) effect.sprite.spriteName = spriteName;
        if (effect.label != null) effect.label.text = IconNumberPrefix + number;
        return effect;
    }

    public TinyUnitEffect SpawnOverUnitTiny(BattleUnitView unit, object data)
    {
        TinyUnitEffect effect = SpawnUiAt<TinyUnitEffect>(TinyUnitPrefab, OverUnit(unit, OverUnitTinyOffset), TinyUnitScale);
        if (effect != null) effect.Init(unit, data);
        return effect;
    }

    // The display over a card a step reaches, with the change of its hit
    // points: mode 1 rings any card, mode 2 is the smaller ring over a card
    // of the player's side. None for a card without a view.
    public const int TargetDisplayMode = 1;
    public const int OwnTargetDisplayMode = 2;
    public const float TargetDisplayDepth = 0f;

    public EffectComponent ShowTargetDisplay(int mode, BattleUnitView view, int value)
    {
        if (view == null || view.model == null) return null;
        if (mode == OwnTargetDisplayMode) return SpawnOverUnitSmall(view, mode, value);
        return SpawnOverUnit(view, mode, value, TargetDisplayDepth);
    }

    // Not registered: the effect removes itself when it is done.
    public void SpawnAtOrigin(object a, object b)
    {
        OriginEffect effect = Make<OriginEffect>(OriginPrefab, null, EffectSpace.UiRoot);
        if (effect == null) return;
        scene.SetWorldPosition(effect, Vector3.zero);
        scene.SetLocalScale(effect, Vector3.one);
        effect.Init(a, b);
    }
}

// The roots spawned effects are parented under.
public enum EffectSpace
{
    // The window manager's UI root.
    UiRoot,
    // The battle scene's effect root.
    BattleRoot,
}

// The scene work of the spawn operations: making effects from prefabs and
// moving their transforms.
public interface IEffectScene
{
    // Instantiates the prefab (from the bundle when one is named) and hands
    // back its component of the given type; null when the prefab is missing.
    EffectComponent Instantiate(string prefab, string bundle, Type component);
    void Attach(EffectComponent effect, EffectSpace space);
    void SetWorldPosition(EffectComponent effect, Vector3 position);
    void SetLocalPosition(EffectComponent effect, Vector3 position);
    void SetLocalScale(EffectComponent effect, Vector3 scale);
    Vector3 PositionOf(Transform transform);
    // The label on the effect's first child; null when it has none.
    UITextLabel FirstChildLabel(EffectComponent effect);
    // The window manager's UI position of its anchor object.
    Vector3 UiAnchorPosition();
}

public class EngineEffectScene : IEffectScene
{
    public EffectComponent Instantiate(string prefab, string bundle, Type component)
    {
        GameObject source = bundle == null ? EffectManager.prefabLoader(prefab) : EffectManager.bundlePrefabLoader(prefab, bundle);
        if (source == null) return null;
        GameObject made = (GameObject)NuvraEngine.Object.Instantiate(source);
        return made.GetComponent(component) as EffectComponent;
    }

    public void Attach(EffectComponent effect, EffectSpace space)
    {
        effect.transform.parent = space == EffectSpace.BattleRoot ? BattleSceneController.effectRoot : UiRootTransform();
    }

    private static Transform UiRootTransform()
    {
        UIScreenRoot root = WindowManager.get_Instance().uiRoot;
        return root == null ? null : root.transform;
    }

    public void SetWorldPosition(EffectComponent effect, Vector3 position) { effect.transform.position = position; }
    public void SetLocalPosition(EffectComponent effect, Vector3 position) { effect.transform.localPosition = position; }
    public void SetLocalScale(EffectComponent effect, Vector3 scale) { effect.transform.localScale = scale; }
    public Vector3 PositionOf(Transform transform) { return transform.position; }

    public UITextLabel FirstChildLabel(EffectComponent effect)
    {
        Transform t = effect.transform;
        return t.childCount == 0 ? null : t.GetChild(0).GetComponent<UITextLabel>();
    }

    public Vector3 UiAnchorPosition()
    {
        WindowManager w = WindowManager.get_Instance();
        return w.effectAnchor == null ? Vector3.zero : w.WorldToUiLocal(w.effectAnchor.transform.position);
    }
}
