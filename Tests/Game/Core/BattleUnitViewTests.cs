using System.Collections;
using System.Collections.Generic;
using NUnit.Framework;
using NuvraEngine;
using static ModelWorld;

[TestFixture]
public class BattleUnitViewTests
{
    private class Model : IUnitModel
    {
        public readonly List<string> log = new List<string>();
        public Color tint;
        public bool HasPart(int part) { return part != BattleUnitView.FrameBPart; }
        public void Show(int part, bool shown) { log.Add("show " + part + " " + shown); }
        public void LoadPicture(int part, string bundle) { log.Add("load " + part + " " + bundle); }
        public void SetTint(string property, Color t) { tint = t; log.Add("tint " + property); }
        public Vector3 Position { get { return new Vector3(1, 0, 2); } }
        public Vector3 LocalPosition { set { log.Add("local " + value); } }
    }

    private class Actor : IBattleActor
    {
        public readonly List<string> log = new List<string>();
        public object Body { get { return "body"; } }
        public Vector3 Position { get; set; }
        public Transform Parent { get { return null; } }
        public int picture;
        public int PictureId { set { picture = value; } }
        public int Count { get { return 1; } }
        public int kind;
        public int ActionKind { get { return kind; } }
        public Vector3 ActionTargetPoint { get { return new Vector3(5, 0, 5); } }
        public BattleUnit ActionFirstTarget { get { return null; } }
        public Skill ActionSkill { get { return null; } }
        public void ResetWith(BattleUnitView view) { log.Add("reset"); }
        public void TakeEffect(Component effect) { log.Add("effect"); }
        public void StartFollowUp() { log.Add("follow-up"); }
        public void ReturnStep() { log.Add("return"); }
        public void OnReturnFlag() { log.Add("flag"); }
        public void ShowNumberPopup(GameObject popup) { log.Add("popup"); }
    }

    private class Side : IBattleSideView
    {
        public bool mirrored;
        public Vector3 GetSlotPosition(int slot) { return Vector3.zero; }
        public bool IsMirrored { get { return mirrored; } }
        public Vector3 Position { get { return new Vector3(0, 0, 9); } }
    }

    // Tables as they would start.
    private List<Hashtable> tweens;
    private System.Func<float, float, float> savedRandom;
    private Model model;
    private Actor actor;
    private Side side;
    private BattleUnitView view;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        Write(new[] { CardRow(101, 1, F(3, "77", 5, "4")), CardRow(5, 1, F(3, "12")) }, null, null, null);
        tweens = new List<Hashtable>();
        savedRandom = BattleUnitView.randomRange;
        MotionTween.startRecorder = delegate(GameObject o, Hashtable t) { tweens.Add(t); };
        BattleUnitView.randomRange = delegate(float min, float max) { return min; };
        model = new Model();
        actor = new Actor();
        side = new Side();
        BattleUnit unit = new BattleUnit { card = new Card { uid = "u", sid = 101 }, actor = actor, side = side, sideId = 1, isActive = true };
        unit.homePosition = new Vector3(0, 0, 1);
        view = new BattleUnitView { model = model, unit = unit };
    }

    [TearDown]
    public void TearDown()
    {
        MotionTween.startRecorder = null;
        BattleUnitView.randomRange = savedRandom;
        ConfigFixture.Cleanup();
    }

    private string Completion(int i) { return tweens[i]["ondone"] as string; }

    [Test]
    public void InactiveUnitsStartNoGuardedTweenButStillDriftHome()
    {
        view.unit.isActive = false;
        view.Dim();
        view.DashToTarget();
        view.HitReaction(true);
        view.ReturnHome();
        view.StepForward(1);
        view.SnapToTarget();
        Assert.IsEmpty(tweens);
        view.DriftHome();
        Assert.AreEqual(1, tweens.Count);
        Assert.AreEqual(new object[] { "translate", new Vector3(0, 0, 1), 0.5f, BattleUnitView.EaseSineOut },
            new object[] { tweens[0]["kind"], tweens[0]["location"], tweens[0]["span"], tweens[0]["curve"] });
    }

    [Test]
    public void HitsTintUnlessTheActionIsOfKindThreeOrFourAndKnockBacksMoveAwayFromTheEnemy()
    {
        actor.kind = 3;
        actor.Position = new Vector3(0, 0, 1);
        view.HitReaction(false);
        Assert.AreEqual(new object[] { 1, "jitter", "location", BattleUnitView.ShakeAmount, BattleUnitView.OnHitDone },
            new object[] { tweens.Count, tweens[0]["kind"], tweens[0]["method"], tweens[0]["quantity"], Completion(0) });
        Assert.IsFalse(model.log.Contains("tint " + BattleUnitView.TintProperty), "kind 3 keeps the tint");
        actor.kind = 1;
        view.HitReaction(true);
        Assert.AreEqual(view.hitTint, model.tint);
        Assert.AreEqual(0.95f, actor.Position.z, 1e-6, "side 1 is knocked back towards negative depth");
        Hashtable back = tweens[2];
        Assert.AreEqual(new object[] { new Vector3(0, 0, 1), 0.3f, 0.4f, BattleUnitView.EaseBounce },
            new object[] { back["location"], back["span"], back["wait"], back["curve"] });
        view.Shake(0.5f);
        Assert.AreEqual(BattleUnitView.OnHitDone, Completion(3), "shake and hit end alike");
        CollectionAssert.Contains(actor.log, "reset");
    }

    [Test]
    public void PrimitivesThatEndAlikeShareTheirCompletion()
    {
        view.FadeAndReturn();
        view.DimAndReturn();
        view.ReturnHomeAfter(0.3f);
        view.ReturnHome();
        Assert.AreEqual(Completion(0), Completion(2));
        Assert.AreEqual(BattleUnitView.OnFadeDone, Completion(0));
        Assert.AreEqual(Completion(4), Completion(5));
        Assert.AreEqual(0.3f, tweens[4]["wait"]);
        Assert.AreEqual("body", tweens[0]["ondonearg"]);
        CollectionAssert.Contains(actor.log, "return");
    }

    [TestCase(false, 51f)]
    [TestCase(true, -49f)]
    public void FlyingAwayRisesAwayFromTheSide(bool mirrored, float z)
    {
        side.mirrored = mirrored;
        view.FlyAway();
        Assert.AreEqual(new Vector3(0, 50, z), tweens[0]["location"]);
        Assert.AreEqual(0.1f, tweens[0]["span"]);
    }

    [Test]
    public void AppearanceTakesTheSkinTextThePlayersSkinOrTheCardsPicture()
    {
        view.ApplyAppearance("");
        Assert.AreEqual(77, actor.picture);
        CollectionAssert.AreEqual(new[] { "load 0 card_picture/77", "load 1 " + QualityManager.GetQualitySpriteSmall(4), "tint " + BattleUnitView.TintProperty }, model.log);
        Assert.AreEqual(view.baseTint, model.tint);
        PlayerManager.GetInstance().player.skinEntries = new[] { 30, 31 };
        view.ApplyAppearance("-2");
        Assert.AreEqual(31, actor.picture);
        view.unit.skinValue = 40;
        Assert.AreEqual(40, BattleUnitView.ResolveSkin(view.unit, ""), "a card above sample 10 shows the unit's skin");
        view.unit.card = new Card { uid = "m", sid = 5, skin = 8 };
        Assert.AreEqual(8, BattleUnitView.ResolveSkin(view.unit, ""), "a main card shows its own skin");
        view.unit.card.skin = 0;
        Assert.AreEqual(12, BattleUnitView.ResolveSkin(view.unit, ""));
    }
}
