using System;
using System.Collections.Generic;
using NUnit.Framework;
using NuvraEngine;

[TestFixture]
public class EffectSpawnTests
{
    // Makes effects of the asked type and writes down what the spawns did.
    private class RecordingScene : IEffectScene
    {
        public readonly List<string> log = new List<string>();
        public readonly HashSet<string> missing = new HashSet<string>();
        public readonly UITextLabel childLabel = new UITextLabel();
        public EffectComponent last;

        public EffectComponent Instantiate(string prefab, string bundle, Type component)
        {
            log.Add("make " + prefab + (bundle == null ? "" : " from " + bundle));
            if (missing.Contains(prefab)) return null;
            EffectComponent e = (EffectComponent)Activator.CreateInstance(component);
            last = e;
            if (e is UnitEffect) ((UnitEffect)e).ring = new UIAtlasSprite();
            if (e is SmallUnitEffect) ((SmallUnitEffect)e).ring = new UIAtlasSprite();
            if (e is OriginEffect) ((OriginEffect)e).wash = new UIAtlasSprite();
            if (e is IconNumberEffect)
            {
                ((IconNumberEffect)e).sprite = new UIAtlasSprite();
                ((IconNumberEffect)e).label = new UITextLabel();
            }
            return e;
        }

        public void Attach(EffectComponent effect, EffectSpace space) { log.Add("under " + space); }
        public void SetWorldPosition(EffectComponent effect, Vector3 p) { log.Add("at " + p); }
        public void SetLocalPosition(EffectComponent effect, Vector3 p) { log.Add("local " + p); }
        public void SetLocalScale(EffectComponent effect, Vector3 s) { log.Add("scale " + s); }
        public Vector3 PositionOf(Transform transform) { return new Vector3(3, 1, 0); }
        public UITextLabel FirstChildLabel(EffectComponent effect) { return childLabel; }
        public Vector3 UiAnchorPosition() { return new Vector3(7, 8, 0); }
    }

    private class Model : IUnitModel
    {
        public bool HasPart(int part) { return true; }
        public void Show(int part, bool shown) { }
        public void LoadPicture(int part, string bundle) { }
        public void SetTint(string property, Color t) { }
        public Vector3 Position { get { return new Vector3(1, 1, 0); } }
        public Vector3 LocalPosition { set { } }
    }

    private IEffectScene savedScene;
    private Func<Vector3, Vector3> savedToScreen, savedToUi;
    private RecordingScene scene;
    private EffectManager manager;
    private BattleUnitView unit;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        savedScene = EffectManager.scene;
        savedToScreen = EffectManager.battleWorldToScreen;
        savedToUi = EffectManager.uiScreenToWorld;
        scene = new RecordingScene();
        EffectManager.scene = scene;
        // The battle camera films at 100 pixels a unit, the UI camera shows
        // 50 pixels a unit: a UI point is twice the world point, flattened.
        EffectManager.battleWorldToScreen = delegate(Vector3 p) { return new Vector3(p.x * 100, p.y * 100, p.z); };
        EffectManager.uiScreenToWorld = delegate(Vector3 p) { return new Vector3(p.x / 50, p.y / 50, 0); };
        manager = EffectManager.GetInstance();
        unit = new BattleUnitView { model = new Model() };
    }

    [TearDown]
    public void TearDown()
    {
        EffectManager.scene = savedScene;
        EffectManager.battleWorldToScreen = savedToScreen;
        EffectManager.uiScreenToWorld = savedToUi;
    }

    private static string V(float x, float y, float z) { return new Vector3(x, y, z).ToString(); }

    private static IEnumerable<TestCaseData> Spawns()
    {
        object a = "A", b = "B";
        yield return Case("point", m => m.SpawnAtWorldPoint(new Vector3(2, 0, 0)), typeof(PointEffect),
            "make effect_point|under UiRoot|at " + V(4, 0, 0) + "|scale " + V(1, 1, 1), "");
        yield return Case("unit", m => m.SpawnOverUnit(Unit, a, b, 0.5f), typeof(UnitEffect),
            "make effect_over_unit|under UiRoot|at " + V(2, 2.4f, 0) + "|scale " + V(1, 1, 1), "unit,A,B");
        yield return Case("transform", m => m.SpawnOverTransform(null, a, 0.5f), typeof(TransformEffect),
            "make effect_over_transform|under UiRoot|at " + V(6, 2.4f, 0) + "|scale " + V(1, 1, 1), "A,");
        yield return Case("transform data", m => m.SpawnOverTransformWithData(null, a, 0.5f), typeof(TransformDataEffect),
            "make effect_over_transform_data|under UiRoot|at " + V(6, 2.4f, 0) + "|scale " + V(1, 1, 1), "A,null");
        yield return Case("ui object", m => m.SpawnAtUiObject(a), typeof(UiObjectEffect),
            "make effect_ui_object|under UiRoot|local " + V(7, 8, 0) + "|scale " + V(1, 1, 1), "A");
        yield return Case("ui object values", m => m.SpawnAtUiObjectWithValues(a, b), typeof(UiObjectValuesEffect),
            "make effect_ui_object_values|under UiRoot|local " + V(7, 8, 0) + "|scale " + V(1, 1, 1), "A,B");
        yield return Case("small unit", m => m.SpawnOverUnitSmall(Unit, a, b), typeof(SmallUnitEffect),
            "make effect_over_unit_small|under UiRoot|at " + V(2, 2.4f, 0) + "|scale " + V(0.6f, 0.6f, 0.6f), "unit,A,B");
        yield return Case("tiny unit", m => m.SpawnOverUnitTiny(Unit, a), typeof(TinyUnitEffect),
            "make effect_over_unit_tiny|under UiRoot|at " + V(2, 2.2f, 0) + "|scale " + V(0.001f, 0.001f, 0.001f), "unit,A");
        yield return Case("icon number", m => m.SpawnIconNumber(new Vector3(1, 0, 0), "coin", 5), typeof(IconNumberEffect),
            "make effect_icon_number|under UiRoot|at " + V(2, 0.2f, 0) + "|scale " + V(1, 1, 1), "");
        yield return Case("battle scene", m => m.SpawnInBattleScene(a, b, "C", "burst", "fx_bundle", true), typeof(BattleSceneEffect),
            "make burst from fx_bundle|under BattleRoot", "B,A,C,True");
        // The display over a card a step reaches: mode 1 rings any card, mode
        // 2 is the small ring over the player's own, each with its mode and
        // the hit points' change.
        yield return Case("target display 1", m => m.ShowTargetDisplay(1, Unit, -30), typeof(UnitEffect),
            "make effect_over_unit|under UiRoot|at " + V(2, 2.4f, 0) + "|scale " + V(1, 1, 1), "unit,1,-30");
        yield return Case("target display 2", m => m.ShowTargetDisplay(2, Unit, 15), typeof(SmallUnitEffect),
            "make effect_over_unit_small|under UiRoot|at " + V(2, 2.4f, 0) + "|scale " + V(0.6f, 0.6f, 0.6f), "unit,2,15");
    }

    // The unit the cases spawn over, set up by each test.
    private static BattleUnitView Unit;

    private static TestCaseData Case(string name, Func<EffectManager, EffectComponent> spawn, Type type, string steps, string init)
    {
        return new TestCaseData(spawn, type, steps, init).SetName("SpawnsPlaceTheirEffect(" + name + ")");
    }

    [TestCaseSource(nameof(Spawns))]
    public void SpawnsPlaceTheirEffect(Func<EffectManager, EffectComponent> spawn, Type type, string steps, string init)
    {
        Unit = unit;
        EffectComponent e = spawn(manager);
        Assert.IsInstanceOf(type, e);
        Assert.AreEqual(steps, string.Join("|", scene.log));
        List<string> values = new List<string>();
        foreach (object v in e.values) values.Add(ReferenceEquals(v, unit) ? "unit" : v == null ? "null" : v.ToString());
        Assert.AreEqual(init, string.Join(",", values));
        CollectionAssert.AreEqual(new Component[] { e }, manager.effects, "registered once");
    }

    [Test]
    public void TextAndIconEffectsFillTheirWidgets()
    {
        UiTextEffect text = manager.SpawnUiText("Level up");
        Assert.AreEqual("make effect_ui_text|under UiRoot|local " + V(0, 0, 0) + "|scale " + V(1, 1, 1), string.Join("|", scene.log));
        Assert.AreEqual("Level up", scene.childLabel.text);
        IconNumberEffect icon = manager.SpawnIconNumber(Vector3.zero, "gem", 12);
        Assert.AreEqual("gem", icon.sprite.spriteName);
        Assert.AreEqual("+12", icon.label.text);
        CollectionAssert.AreEqual(new Component[] { text, icon }, manager.effects);
    }

    // A hit's ring tells a loss from a gain by its colour, on either side;
    // the battle's end washes gold for a win and grey for a loss, starting
    // unseen.
    [Test]
    public void RingsAndTheWashTakeTheColoursOfWhatTheirSpawnsHandThem()
    {
        Assert.AreEqual(UnitEffect.LossColor, ((UnitEffect)manager.ShowTargetDisplay(1, unit, -30)).ring.color);
        Assert.AreEqual(UnitEffect.GainColor, ((UnitEffect)manager.ShowTargetDisplay(1, unit, 40)).ring.color);
        Assert.AreEqual(UnitEffect.LossColor, ((SmallUnitEffect)manager.ShowTargetDisplay(2, unit, -1)).ring.color);
        Assert.IsNull(manager.ShowTargetDisplay(1, new BattleUnitView(), -30), "a card without its model shows no ring");
        manager.SpawnAtOrigin(true, 3);
        OriginEffect won = (OriginEffect)scene.last;
        manager.SpawnAtOrigin(false, 3);
        OriginEffect lost = (OriginEffect)scene.last;
        Assert.AreEqual(OriginEffect.WonColor.r, won.wash.color.r);
        Assert.AreEqual(OriginEffect.LostColor.r, lost.wash.color.r);
        Assert.AreEqual(0f, won.wash.alpha);
    }

    [Test]
    public void TheOriginEffectIsInitialisedButNotKeptAndMissingPrefabsMakeNothing()
    {
        manager.SpawnAtOrigin("A", 2);
        Assert.AreEqual("make effect_origin|under UiRoot|at " + V(0, 0, 0) + "|scale " + V(1, 1, 1), string.Join("|", scene.log));
        Assert.IsEmpty(manager.effects);

        scene.missing.Add(EffectManager.UnitPrefab);
        scene.missing.Add("burst");
        scene.log.Clear();
        Assert.IsNull(manager.SpawnOverUnit(unit, 1, 2, 0));
        Assert.IsNull(manager.SpawnInBattleScene(1, 2, 3, "burst", null, false));
        Assert.AreEqual("make effect_over_unit|make burst", string.Join("|", scene.log), "nothing is attached or placed");
        Assert.IsEmpty(manager.effects);
        StringAssert.Contains("effect prefab missing: burst", TestWorld.stdout.ToString());
    }
}
