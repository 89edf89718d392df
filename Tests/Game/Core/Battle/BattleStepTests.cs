using System.Linq;
using System.Collections.Generic;
using NUnit.Framework;
using NuvraEngine;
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
    private class CountingController : BattleSceneController
    {
        public int finalHits;
        public int flashes;
        public override void StartFinalHit() { finalHits++; }
        public override void FlashLastBlow() { flashes++; }
    }

    // A -1 skill is the main card's first, written into the entry; the
    // development skill wins over the entry's; a counter-attack and its
    // follow-up stand at the counter point before the target; only a
    // single hit of the report's last step starts the final hit, and a step
    // on several others is noticed.
    [Test]
    public void AStepBuildsItsSkillStandPointAndNoticesFromItsEntry()
    {
        ModelWorld.Write(null, null, new[]
        {
            Rows.Make(1001, Rows.SkillFields, ModelWorld.F(1, "Plain", 7, 1)),
            Rows.Make(1003, Rows.SkillFields, ModelWorld.F(1, "Shot", 7, 3, 26, 3)),
            Rows.Make(1007, Rows.SkillFields, ModelWorld.F(1, "Counter", 7, 7)),
        }, null);
        CountingController c = new CountingController();
        BattleSceneController.RegisterInstance(c);
        try
        {
            Card main = new Card { uid = "main", skills1 = new[] { new Skill { sid = 1003 } } };
            StorageManager.GetInstance().cards.Hold(main);
            PlayerManager.GetInstance().player = new Player { mainCardUid = "main" };
            BattleStepRecord entry = new BattleStepRecord { a3 = -1 };
            BattleStep first = new BattleStep();
            first.Init(entry, null, null, null, null);
            Assert.That(entry.a3, Is.EqualTo(1003), "the entry itself now names the main card's first skill");
            Assert.That(first.action.skill.sid, Is.EqualTo(1003));
            BattleStep second = new BattleStep();
            second.Init(entry, null, null, null, null);
            Assert.That(second.action.skill.sid, Is.EqualTo(1003));
            Assert.That(second.standPoint, Is.EqualTo(Vector3.zero), "no targets: the stand point stays at the origin");

            GameController.instance = new GameController { debugSkillId = 1001 };
            BattleStep debug = new BattleStep();
            debug.Init(new BattleStepRecord { a3 = 1003 }, null, null, null, null);
            Assert.That(debug.action.skill.sid, Is.EqualTo(1001), "the development skill acts in every step");
            GameController.instance = null;

            BattleUnit attacker = new BattleUnit { number2 = 1, sideId = 1 };
            BattleUnit target = new BattleUnit { number2 = 2, sideId = 2, homePosition = new Vector3(1, 0, 3) };
            BattleStep followUp = new BattleStep { targets = new List<BattleUnit> { target } };
            BattleStep counter = new BattleStep();
            counter.Init(new BattleStepRecord { a3 = 1007 }, new List<BattleUnit> { target }, attacker, target, followUp);
            Assert.That(counter.standPoint, Is.EqualTo(BattleSceneController.GetCounterStandPoint(target.homePosition, false)));
            Assert.That(counter.standPoint, Is.Not.EqualTo(target.homePosition + BattleStep.StandLift));
            Assert.That(followUp.standPoint, Is.EqualTo(counter.standPoint));
            Assert.That(followUp.targets[0], Is.SameAs(attacker), "the follow-up strikes back at the attacker");
            Assert.That(counter.followUp, Is.SameAs(followUp));

            BattleCardActor one = ActorFor(100, 100), two = ActorFor(100, 100);
            two.unit.number2 = 22;
            BattleStep last = new BattleStep { isLastStep = true };
            last.Init(new BattleStepRecord { a3 = 1001 }, new List<BattleUnit> { one.unit, two.unit }, attacker, null, null);
            last.isLastStep = true;
            last.ApplyBuffs(new List<BattleBuff> { Buff(one.unit, BattleBuffData.HpChangeKind, -5, 0), Buff(two.unit, BattleBuffData.HpChangeKind, -5, 0) });
            Assert.That(c.finalHits, Is.EqualTo(1), "the last step of a single hit starts the final hit");
            Assert.That(c.castNotices, Is.EqualTo(1), "two targets other than the attacker are noticed");
            BattleStep shot = new BattleStep();
            shot.Init(new BattleStepRecord { a3 = 1003 }, new List<BattleUnit> { one.unit }, attacker, null, null);
            shot.isLastStep = true;
            shot.ApplyBuffsWithKey(new List<BattleBuff> { Buff(one.unit, BattleBuffData.HpChangeKind, -5, 1) }, 1);
            Assert.That(c.finalHits, Is.EqualTo(1), "a multi-hit's last step does not");
            Assert.That(c.castNotices, Is.EqualTo(1), "one target is no notice");
            Assert.That(c.flashes, Is.EqualTo(0), "its first strike is not the last blow");
            shot.ApplyBuffsWithKey(new List<BattleBuff> { Buff(one.unit, BattleBuffData.HpChangeKind, -5, 3) }, 3);
            Assert.That(c.flashes, Is.EqualTo(1), "its third strike of three flashes the last blow");
            shot.ShowLastBlow();
            Assert.That(c.flashes, Is.EqualTo(1), "once");
            BattleStep early = new BattleStep();
            early.Init(new BattleStepRecord { a3 = 1003 }, new List<BattleUnit> { one.unit }, attacker, null, null);
            early.isLastStep = true;
            early.ShowLastBlow();
            Assert.That(c.flashes, Is.EqualTo(2), "a strike its target fell to, or the final shot, tells it itself");
            BattleStep notLast = new BattleStep();
            notLast.Init(new BattleStepRecord { a3 = 1003 }, new List<BattleUnit> { one.unit }, attacker, null, null);
            notLast.ApplyBuffsWithKey(new List<BattleBuff> { Buff(one.unit, BattleBuffData.HpChangeKind, -5, 3) }, 3);
            notLast.ShowLastBlow();
            Assert.That(c.flashes, Is.EqualTo(2), "a step before the last never flashes");
        }
        finally { BattleSceneController.ForgetInstance(c); }
    }
    // The state each command leads to, and what a card keeps.
    [TestCase(0, 1, BattleCardActor.DefeatedState)]
    [TestCase(1, 1, BattleCardActor.IdleState)]
    [TestCase(2, 1, 15)]
    [TestCase(3, 1, 7)]
    [TestCase(4, 1, 9)]
    [TestCase(5, 1, 11)]
    [TestCase(6, 1, 13)]
    [TestCase(7, 1, BattleCardActor.AttackingState)]
    [TestCase(7, 17, BattleCardActor.IdleState)]
    [TestCase(8, 1, BattleCardActor.RemovedState)]
    [TestCase(-1, 1, BattleCardActor.RemovedState)]
    public void ACommandLeadsToItsState(int kind, int skillKind, int expected)
    {
        Assert.That(BattleCardActor.StateFor(kind, skillKind), Is.EqualTo(expected));
    }

    // A card that answers another's part plays with the command its chain
    // gives: a counter reacts (3), a kind-8 cast casts (4), a follow-up
    // follows up (2), the delayed hits of kinds 9 and 10 come as kind 5; any
    // other skill plays its own attack (0: in its turn, with kind 7).
    [TestCase(7, 3)]
    [TestCase(8, 4)]
    [TestCase(11, 2)]
    [TestCase(9, 5)]
    [TestCase(10, 5)]
    [TestCase(1, 0)]
    [TestCase(3, 0)]
    [TestCase(17, 0)]
    public void AnAnsweringSkillPlaysItsChainsCommand(int skillKind, int command)
    {
        Assert.That(BattleVisual.ChainedCommand(skillKind), Is.EqualTo(command));
    }

    // A card that is falling plays no counter, follow-up or cast, but the
    // hits its step carries still land on their target.
    [TestCase(2)]
    [TestCase(3)]
    [TestCase(4)]
    [TestCase(5)]
    [TestCase(6)]
    public void ACommandAFallingCardCannotPlayStillLandsItsHits(int kind)
    {
        BattleCardActor falling = ActorFor(0, 100), struck = ActorFor(100, 100);
        falling.state = BattleCardActor.DefeatedState;
        BattleStep step = Step(Buff(struck.unit, BattleBuffData.HpChangeKind, -40, 0));
        falling.ExecuteKind(kind, step, null);
        Assert.That(struck.unit.currentHp, Is.EqualTo(60));
        Assert.That(falling.state, Is.EqualTo(BattleCardActor.DefeatedState));
        Assert.That(falling.motionsPlayed, Is.Empty);
    }

    [Test]
    public void TheStrikeStyleChoosesOneOfThreeClips()
    {
        string[] clips = { Skill.StrikeClipOf(0), Skill.StrikeClipOf(1), Skill.StrikeClipOf(2) };
        Assert.That(clips.Distinct().Count(), Is.EqualTo(3));
        Assert.That(new[] { Skill.StrikeClipOf(-1), Skill.StrikeClipOf(3) }, Is.EqualTo(new[] { clips[0], clips[0] }), "any other style swings the first");
    }

    [Test]
    public void AnArrivalEndsItsPartAndARemovedCardIgnoresEveryLaterCommand()
    {
        Assert.That(BattleCardActor.ClipNameFor("attack", true), Is.EqualTo("attack"));
        Assert.That(BattleCardActor.ClipNameFor("attack", false), Is.EqualTo("attack" + BattleCardActor.SecondSideClipSuffix));
        Assert.That(new[] { 5, 11, 9, 2 }.Select(BattleCardActor.ArrivalState), Is.EqualTo(new[] { 6, 12, 10, 2 }));
        BattleCardActor a = ActorFor(100, 100);
        a.ExecuteKind(9, null, null);
        Assert.That(a.state, Is.EqualTo(BattleCardActor.RemovedState));
        a.ExecuteKind(1, null, null);
        a.Resume();
        Assert.That(a.state, Is.EqualTo(BattleCardActor.RemovedState), "a removed card stays removed");
        BattleCardActor idle = ActorFor(100, 100);
        idle.ExecuteKind(6, null, null);
        Assert.That(idle.state, Is.EqualTo(13));
        Assert.That(idle.busy, Is.True, "a motion under way keeps the card busy");
        idle.Resume();
        Assert.That(idle.state, Is.EqualTo(BattleCardActor.IdleState));
        Assert.That(idle.busy, Is.False);
    }

    // Three changes of +5, -5 and +2 on attribute 0 rise by 2; a fall of
    // attribute 2 takes its fall material; HP changes and statuses add none.
    [Test]
    public void TheIndicatorsShowTheSummedAttributeChanges()
    {
        BattleCardActor a = ActorFor(100, 100);
        List<BattleBuff> onCard = new List<BattleBuff>();
        foreach (int[] c in new[] { new[] { 5, 0, 0, 0 }, new[] { -5, 0, -3, 0 }, new[] { 2, 0, 0, 0 } })
        {
            BattleBuff b = Buff(a.unit, BattleBuffData.AttributeKind, 0, 0);
            b.data.changes = c;
            onCard.Add(b);
        }
        onCard.Add(Buff(a.unit, BattleBuffData.HpChangeKind, -40, 0));
        onCard.Add(Buff(a.unit, 3, 0, 0));
        Assert.That(BattleCardActor.IndicatorMaterials(onCard), Is.EqualTo(new[] { 1, 0, 7, 0 }));
        Assert.That(BattleCardActor.EndEffectOf(3), Is.Null, "a status of kind 3 ends without an effect");
        Assert.That(new[] { 5, 6, 7 }.Select(BattleCardActor.EndEffectOf).Distinct().Count(), Is.EqualTo(3));
    }
    // A card that falls owes nobody a follow-up: the attacker of a
    // counter-attack it was striking stops waiting, and so does the target
    // of a kind-11 step.
    [Test]
    public void AFallingCardReleasesTheFollowUpsItsStepOwes()
    {
        ModelWorld.Write(null, null, new[]
        {
            Rows.Make(1007, Rows.SkillFields, ModelWorld.F(1, "Counter", 7, 7)),
            Rows.Make(1011, Rows.SkillFields, ModelWorld.F(1, "Chase", 7, 11)),
        }, null);
        foreach (int skill in new[] { 1007, 1011 })
        {
            BattleCardActor falling = ActorFor(0, 100), attacker = ActorFor(100, 100), target = ActorFor(100, 100);
            attacker.awaitingFollowUp = target.awaitingFollowUp = true;
            BattleStep step = new BattleStep();
            step.Init(new BattleStepRecord { a3 = skill }, null, attacker.unit, target.unit, null);
            falling.currentStep = step;
            falling.Defeat();
            Assert.That(falling.state, Is.EqualTo(BattleCardActor.DefeatedState));
            Assert.That(skill == 1007 ? attacker.awaitingFollowUp : target.awaitingFollowUp, Is.False, "skill " + skill);
            Assert.That(skill == 1007 ? target.awaitingFollowUp : attacker.awaitingFollowUp, Is.True, "skill " + skill + " keeps the other");
        }
    }

    // A buff action of the report reads its kind, look, visual and trigger
    // effects from the buff table's row of its sample, and its value,
    // attribute changes, pairing id and play state from the action; a row of
    // only the three skill effects, a row that does not read and a sample
    // the table lacks each make a buff of no kind.
    [Test]
    public void AReportsBuffActionReadsItsSampleAndItsEntries()
    {
        ConfigFixture.Write(BuffSampleManager.TableName,
            "2002|||x|5|look_a|battle_status_daze|3|trig|\n2003|a|b|c\n2004|bad|row");
        BattleUnit on = new BattleUnit { number2 = 21 }, by = new BattleUnit { number2 = 11 };
        BattleStepRecord r = new BattleStepRecord
        {
            code = ProtocolLiterals.ActionCode9, a1 = 11, a3 = 2002, a5 = BattleBuff.ApplyState, targets = new[] { 21 },
            statusEntries = new[]
            {
                new BattleStatusEntry { name = ProtocolLiterals.BuffValueEntry, value = 7 },
                new BattleStatusEntry { name = ProtocolLiterals.BuffChange1Entry, value = 10 },
                new BattleStatusEntry { name = ProtocolLiterals.BuffChange3Entry, value = -5 },
                new BattleStatusEntry { name = ProtocolLiterals.BuffIdEntry, value = 9 },
                new BattleStatusEntry { name = "other", value = 3 },
            },
        };
        BattleBuff b = BattleVisual.BuffOf(r, on, by);
        Assert.That(new object[] { b.Kind, b.data.GetLookName(), b.data.GetVisualName(), b.data.GetVisualStyle(), b.data.GetTriggerEffect(), b.data.GetAltTriggerEffect() },
            Is.EqualTo(new object[] { 5, "look_a", "battle_status_daze", 3, "trig", "trig" }));
        Assert.That(new object[] { b.data.value, b.data.changes, b.data.uniqueId, b.playState, b.fighter, b.source },
            Is.EqualTo(new object[] { 7, new[] { 10, 0, -5, 0 }, 9, BattleBuff.ApplyState, on, by }));
        foreach (int sample in new[] { 2003, 2004, 9999 })
        {
            r.a3 = sample;
            Assert.That(BattleVisual.BuffOf(r, on, by).Kind, Is.EqualTo(0), "sample " + sample);
        }
    }

    // A multi-hit hands its whole list on at every hit: the damage lands a
    // third at each, a status's trigger once, and the gauge is never the
    // card's (the served battle shows it filling once for a triple hit); a
    // removal takes its pair off the card and is not itself put on it, so
    // the status's visual is not shown again.
    [Test]
    public void AMultiHitPlaysItsOtherBuffsOnceAndARemovalLeavesNothingOnTheCard()
    {
        BattleCardActor a = ActorFor(100, 100);
        BattleBuff damage = Buff(a.unit, BattleBuffData.HpChangeKind, -10, 0);
        BattleBuff status = Buff(a.unit, 5, 0, 0);
        status.data.uniqueId = 42;
        status.playState = BattleBuff.PlayedState;
        BattleBuff burn = Buff(a.unit, 3, -5, 0);
        burn.playState = BattleBuff.TriggerState;
        BattleBuff gauge = Buff(a.unit, BattleBuffData.GaugeKind, 250, 0);
        BattleStep step = Step(damage, status, burn, gauge);
        BattleCardActor.SplitMeleeHits(step, 3);
        for (int key = 1; key <= 3; key++) step.ApplyBuffsWithKey(step.buffs, key);
        Assert.That(a.unit.currentHp, Is.EqualTo(85), "three hits of the damage and one of the trigger");
        Assert.That(a.buffs, Is.EqualTo(new[] { status, burn }), "the gauge is never the card's");
        Assert.That(a.shownBuff, Is.SameAs(burn));

        BattleBuff remove = Buff(a.unit, 3, 0, 0);
        remove.data.uniqueId = burn.data.uniqueId;
        remove.playState = BattleBuff.RemoveState;
        Step(remove).ApplyBuffs(new List<BattleBuff> { remove });
        Assert.That(a.buffs, Is.EqualTo(new[] { status }));
        Assert.That(a.shownBuff, Is.Null);
    }

    // A shot at every target: each target's buffs, keyed 0, in the
    // targets' order; a buff of none of them is left for the step to land.
    [Test]
    public void AShotAtEveryTargetCarriesThatTargetsBuffs()
    {
        BattleUnit a = new BattleUnit { number2 = 21 }, b = new BattleUnit { number2 = 22 }, other = new BattleUnit { number2 = 11 };
        BattleBuff a1 = Buff(a, BattleBuffData.HpChangeKind, -5, 3), b1 = Buff(b, BattleBuffData.HpChangeKind, -6, 4),
            own = Buff(other, 3, 0, 0), a2 = Buff(a, 5, 0, 0);
        List<BattleBuff> rest;
        List<List<BattleBuff>> lists = BattleCardActor.SplitByTarget(new List<BattleBuff> { a1, b1, own, a2 }, new List<BattleUnit> { b, a }, out rest);
        Assert.That(lists[0], Is.EqualTo(new[] { b1 }));
        Assert.That(lists[1], Is.EqualTo(new[] { a1, a2 }));
        Assert.That(rest, Is.EqualTo(new[] { own }));
        Assert.That(new[] { a1.triggerKey, b1.triggerKey }, Is.EqualTo(new[] { 0, 0 }));
    }
}

