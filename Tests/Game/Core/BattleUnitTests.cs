using System.Collections.Generic;
using NUnit.Framework;
using NuvraEngine;
using static ModelWorld;

[TestFixture]
public class BattleUnitTests
{
    private class Side : IBattleSide
    {
        public Vector3 GetSlotPosition(int slot) { return new Vector3(slot, 0, 0); }
    }

    private System.Action<BattleUnit, string> savedPlayer;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        Write(new[] { CardRow(101, 1, null), CardRow(102, 3, null), CardRow(900, 1, null) }, null, null, null);
        StorageManager s = StorageManager.GetInstance();
        foreach (string uid in new[] { "m1", "m2", "s1" }) s.cards.Hold(new Card { uid = uid, sid = 101 });
        s.cards.Hold(new Card { uid = "cat3", sid = 102 });
        s.beasts.Hold(new Card { uid = "b1", sid = 900 });
        ArmyManager.GetInstance().SetArmy(1, 0, "b1", new[] { "m1", "m2", "-", "-", "-" }, new[] { "-", "s1", "-", "-", "-" }, 0);
        BattleSceneController.report = new BattleReport();
        savedPlayer = BattleUnit.effectPlayer;
    }

    private static readonly System.Action<string, System.Action<GameObject>> savedPrefabLoad = EffectManager.asyncPrefabLoader;
    private static readonly System.Action<string, System.Action<GameObject>> savedEffectLoad = EffectManager.asyncEffectLoader;
    private static readonly System.Func<Vector3, Vector3> savedToScreen = EffectManager.battleWorldToScreen;
    private static readonly System.Func<Vector3, Vector3> savedToUi = EffectManager.uiScreenToWorld;

    [TearDown]
    public void TearDown()
    {
        BattleUnit.effectPlayer = savedPlayer;
        EffectManager.asyncPrefabLoader = savedPrefabLoad;
        EffectManager.asyncEffectLoader = savedEffectLoad;
        EffectManager.battleWorldToScreen = savedToScreen;
        EffectManager.uiScreenToWorld = savedToUi;
        BattleSceneController.report = null;
        ConfigFixture.Cleanup();
    }

    private static BattleUnit Unit(int side, int slot, bool first, string name = "", bool leader = false)
    {
        return BattleUnitFactory.CreateUnit(new BattleTeamMember { side = side, slot = slot, name = name, number1 = 101, number3 = 7, leader = leader, lookedUpValue = 4 }, new Side(), first);
    }

    [TestCase(12, "s1")]
    [TestCase(2, "m2")]
    public void OwnFightersOfTheFirstSideShowTheTeamsCards(int slot, string uid)
    {
        BattleUnit u = Unit(1, slot, true);
        Assert.AreEqual(uid, u.card.uid);
        Assert.AreEqual(new Vector3(slot, 0, 0), u.homePosition);
        Assert.AreEqual(new[] { 7, 7 }, new[] { u.number3, u.currentNumber3 });
        Assert.Throws<System.IndexOutOfRangeException>(delegate { Unit(1, 17, true); }, "a slot outside the rows");
    }

    [Test]
    public void LeadersDisplayCardsAndMissingCards()
    {
        BattleUnit beast = Unit(1, 0, false, "", true);
        Assert.AreEqual(new object[] { "b1", new Vector3(0, 0, -3) }, new object[] { beast.card.uid, beast.homePosition });
        BattleUnit other = Unit(2, 0, false, "", true);
        Assert.AreEqual(new Vector3(0, 0, 3), other.homePosition);
        Assert.AreEqual(101, other.card.sid);
        Assert.AreEqual(new[] { 4, 0 }, new[] { other.GetSkinValue(), other.card.skin }, "cards above sid 10 keep the value on the unit");
        BattleSceneController.report.typeFlagG = true;
        Assert.AreNotSame(StorageManager.GetInstance().GetCard("m2"), Unit(1, 2, true).card, "kind 5 shows display cards");
        BattleSceneController.report.typeFlagG = false;
        Assert.IsNull(Unit(1, 3, false, "gone"), "a card the storage lacks");
        Assert.IsTrue(Unit(1, 3, false, "cat3").isCategory3);
    }

    [Test]
    public void QueuedEffectsPlayEveryHalfSecondThenTheTimerStops()
    {
        List<string> played = new List<string>();
        BattleUnit.effectPlayer = delegate(BattleUnit u, string name) { played.Add(name + "@" + TestWorld.now); };
        BattleUnit unit = Unit(2, 1, false);
        long start = TestWorld.now;
        foreach (string e in new[] { "a", "b", "c" }) unit.QueueEffect(e);
        for (int i = 0; i < 8; i++) TestWorld.Advance(250);
        CollectionAssert.AreEqual(new[] { "a@" + (start + 500), "b@" + (start + 1000), "c@" + (start + 1500) }, played);
        Assert.IsNull(unit.effectTimer);
    }

    [Test]
    public void ALaterEffectWithoutItsPrefabCallsNothing()
    {
        int calls = 0;
        EffectManager.PendingEffect p = EffectManager.GetInstance().PlayEffectLater(null, "spark", delegate { calls++; });
        p.OnLoaded(null);
        Assert.AreEqual(0, calls);
        Assert.IsNull(EffectManager.GetInstance().PlayEffect(null, "spark"));
    }

    [Test]
    public void LoadsThatFinishLaterWithoutTheirPrefabAreLoggedAndCallNothing()
    {
        EffectManager m = EffectManager.GetInstance();
        List<System.Action<GameObject>> pending = new List<System.Action<GameObject>>();
        EffectManager.asyncPrefabLoader = delegate(string name, System.Action<GameObject> done) { pending.Add(done); };
        EffectManager.asyncEffectLoader = EffectManager.asyncPrefabLoader;
        int calls = 0;
        m.LoadPrefabAsync("p1", delegate { calls++; });
        m.LoadEffectAsync("p2", delegate { calls++; });
        m.PlayEffectAsync(null, "p3", delegate { calls++; });
        Assert.AreEqual(3, pending.Count, "each form starts one load");
        foreach (System.Action<GameObject> done in pending) done(null);
        Assert.AreEqual(0, calls);
        Assert.IsNull(m.PlayEffectFrom(null, "p4", "bundle"));
        string log = TestWorld.stdout.ToString();
        foreach (string name in new[] { "p1", "p2", "p3", "p4" }) StringAssert.Contains("effect prefab missing: " + name, log);
    }

    [Test]
    public void EffectsOverUnitsAreSeenByTheBattleCameraAndPlacedByTheUiCamera()
    {
        EffectManager.battleWorldToScreen = delegate(Vector3 p) { return new Vector3(p.x * 100, p.y * 100, p.z); };
        EffectManager.uiScreenToWorld = delegate(Vector3 p) { return new Vector3(p.x / 50, p.y / 50, 0); };
        Assert.AreEqual(new Vector3(2, 2.4f, 0), EffectManager.UiPointOver(new Vector3(1, 1, 5), EffectManager.DepthOffset(0.3f)));
        Assert.AreEqual(new Vector3(0, 0.2f, -1), EffectManager.DepthOffset(-1));
    }
}
