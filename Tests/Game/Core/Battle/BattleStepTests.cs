using System.Collections.Generic;
using NUnit.Framework;
using BattleReplay;

// The step's buffs reaching the card actors: multi-hit splits, which HP
// changes a key lands, the defeat's guard and revival, and the buffs' own
// small rules.
[TestFixture]
public class BattleStepTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static BattleCardActor ActorFor(int hp, int maxHp)
    {
        BattleUnit u = new BattleUnit { number2 = 21, number3 = maxHp, currentNumber3 = hp, isActive = true, sideId = 2 };
        BattleCardActor a = new BattleCardActor { unit = u };
        u.actor = a;
        return a;
    }

    private static BattleBuff Buff(BattleUnit fighter, int kind, int value, int key)
    {
        BattleBuff b = new BattleBuff();
        b.Init(fighter, null, new BattleBuffData { kind = kind, value = value }, false, 0, 0);
        b.triggerKey = key;
        return b;
    }

    private static BattleStep Step(params BattleBuff[] buffs)
    {
        return new BattleStep { buffs = new List<BattleBuff>(buffs) };
    }

    [TestCase(10, 3, new[] { 3, 3, 4 })]
    [TestCase(-10, 3, new[] { -3, -3, -4 })]
    [TestCase(2, 3, new[] { 0, 0, 2 })]
    [TestCase(7, 1, new[] { 7 })]
    [TestCase(9, 0, new[] { 9 })]
    public void AMultiHitSplitsItsTotalAndTheLastHitTakesTheRest(int total, int hits, int[] parts)
    {
        Assert.That(BattleCardActor.SplitHits(total, hits), Is.EqualTo(parts));
    }

    [Test]
    public void AMeleeTripleHitKeysItsThreeHitsAndEachKeyLandsOnlyItsOwn()
    {
        BattleCardActor a = ActorFor(100, 100);
        BattleBuff damage = Buff(a.unit, BattleBuffData.HpChangeKind, -10, 0);
        BattleBuff status = Buff(a.unit, 3, 0, 0);
        status.playState = BattleBuff.PlayedState;
        BattleStep s = Step(damage, status);
        BattleCardActor.SplitMeleeHits(s, 3);
        List<string> keyed = s.buffs.FindAll(b => b.Kind == BattleBuffData.HpChangeKind).ConvertAll(b => b.triggerKey + ":" + b.data.value);
        Assert.That(keyed, Is.EqualTo(new[] { "1:-3", "2:-3", "3:-4" }));

        s.ApplyBuffsWithKey(s.buffs, 2);
        Assert.That(a.unit.currentHp, Is.EqualTo(97), "only the second hit lands");
        Assert.That(a.buffs.Contains(status), "every buff of the list reaches the actor, whatever its key");
        s.ApplyBuffsWithKey(s.buffs, 1);
        s.ApplyBuffsWithKey(s.buffs, 3);
        Assert.That(a.unit.currentHp, Is.EqualTo(90), "the three hits add up to the total");
        Assert.That(a.buffs.FindAll(b => b.Kind == BattleBuffData.HpChangeKind), Is.Empty, "a landed HP change leaves the card's list");
    }

    [Test]
    public void KeyZeroLandsEveryHpChangeAndAStepWithoutOneStrikesUnsplit()
    {
        BattleCardActor a = ActorFor(100, 100);
        BattleStep s = Step(Buff(a.unit, BattleBuffData.HpChangeKind, -30, 5), Buff(a.unit, BattleBuffData.HpChangeKind, -20, 9));
        s.ApplyBuffs(s.buffs);
        Assert.That(a.unit.currentHp, Is.EqualTo(50));

        BattleStep plain = Step(Buff(a.unit, 3, 0, 0));
        BattleCardActor.SplitMeleeHits(plain, 3);
        Assert.That(plain.buffs.Count, Is.EqualTo(1));
    }

    [Test]
    public void TheDefeatRunsOnceHowEverOftenTheEmptyBarReportsAndAHealRevives()
    {
        BattleCardActor a = ActorFor(20, 100);
        List<BattleUnit> fallen = new List<BattleUnit>();
        a.onDefeat = x => fallen.Add(x.unit);
        BattleStep s = Step(Buff(a.unit, BattleBuffData.HpChangeKind, -50, 0));
        s.ApplyBuffs(s.buffs);
        Assert.That(a.unit.currentHp, Is.EqualTo(0), "HP stops at 0");
        // Without a bar the hit itself runs the defeat; the empty bar's
        // repeated reports run into the guard.
        a.Defeat();
        a.Defeat();
        Assert.That(a.defeats, Is.EqualTo(1));
        Assert.That(fallen, Is.EqualTo(new[] { a.unit }));
        Assert.That(a.state, Is.EqualTo(BattleCardActor.DefeatedState));

        BattleStep heal = Step(Buff(a.unit, BattleBuffData.HpChangeKind, 500, 0));
        heal.ApplyBuffs(heal.buffs);
        Assert.That(a.unit.currentHp, Is.EqualTo(100), "a heal stops at the maximum");
        Assert.That(a.state, Is.EqualTo(BattleCardActor.IdleState), "HP rising from 0 revives the card");
    }

    [Test]
    public void BuffRulesGaugeIdsApplyEffectAndChangeTexts()
    {
        Assert.That(BattleBuff.GaugeAmount(250), Is.EqualTo(2.5f).Within(1e-6));
        BattleBuff one = Buff(null, 3, 0, 0), two = Buff(null, 3, 0, 0);
        Assert.That(one.data.uniqueId, Is.Not.EqualTo(0));
        Assert.That(one.data.uniqueId, Is.Not.EqualTo(two.data.uniqueId));

        BattleBuff other = new BattleBuff();
        other.Init(new BattleUnit { sideId = 2, altEffects = true }, new BattleUnit { sideId = 1 }, new BattleBuffData(), false, 7, 0);
        Assert.That(other.ChooseApplyEffect(), Is.EqualTo(other.applyEffectNames[3]));
        Assert.That(other.data.uniqueId, Is.EqualTo(7));

        List<string> texts = BattleBuff.DescribeChanges(new BattleBuffData { changes = new[] { 10, 0, -5, 0 } });
        Assert.That(texts.Count, Is.EqualTo(2));
        StringAssert.EndsWith("+10", texts[0]);
        StringAssert.EndsWith("-5", texts[1]);
    }

    [Test]
    public void ARemoveBuffTakesTheFirstBuffOfItsIdOffTheCardAndAnUnknownIdDoesNothing()
    {
        BattleCardActor a = ActorFor(100, 100);
        BattleBuff shown = Buff(a.unit, 5, 0, 0);
        shown.data.uniqueId = 42;
        a.AddBuff(shown);
        BattleBuff unknown = Buff(a.unit, 5, 0, 0);
        unknown.data.uniqueId = 43;
        unknown.playState = BattleBuff.RemoveState;
        unknown.Play();
        Assert.That(a.buffs, Is.EqualTo(new[] { shown }));
        BattleBuff remove = Buff(a.unit, 5, 0, 0);
        remove.data.uniqueId = 42;
        remove.playState = BattleBuff.RemoveState;
        remove.Play();
        Assert.That(a.buffs, Is.Empty);
        Assert.That(a.shownBuff, Is.Null);
    }
}
