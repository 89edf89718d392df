using System.Collections.Generic;
using NUnit.Framework;
using NuvraEngine;

// The per-frame maths of the battle's effects, numbers and shots, and the
// skill table's hit count and projectile columns that feed them.
[TestFixture]
public class BattleEffectsTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // A non-final shot flies its share of the lifetime by distance over
    // 960, at least 0.03 s and at most the lifetime; a final one always
    // takes the whole lifetime.
    [TestCase(1.0f, 480f, false, 0.5f)]
    [TestCase(1.0f, 10f, false, 0.03f)]
    [TestCase(1.0f, 10f, true, 1.0f)]
    [TestCase(1.0f, 3000f, false, 1.0f)]
    [TestCase(0.4f, 960f, false, 0.4f)]
    public void AShotsFlightTakesItsShareOfTheLifetime(float lifetime, float distance, bool isFinal, float expected)
    {
        Assert.AreEqual(expected, FlyingEffect.FlightDuration(lifetime, distance, isFinal), 1e-6);
    }

    // Two cards a third of the screen apart give a non-final shot a third of
    // its lifetime, whatever the screen's size; the board's own world units
    // (a few across) would have given it a single frame.
    [TestCase(960f, 320f, 320f)]
    [TestCase(480f, 160f, 320f)]
    [TestCase(0f, 160f, 0f)]
    public void AShotIsTimedByTheCardsDistanceOnTheScreen(float screenHeight, float apart, float expected)
    {
        float d = FlyingEffect.ScreenDistance(new Vector3(10, 20, 5), new Vector3(10, 20 + apart, 9), screenHeight);
        Assert.AreEqual(expected, d, 1e-3f);
        if (screenHeight > 0f) Assert.AreEqual(0.4f / 3f, FlyingEffect.FlightDuration(0.4f, d, false), 1e-4f);
    }

    // A flying effect turns in the board's plane, its up toward its target.
    [TestCase(0f, 1f, 0f)]
    [TestCase(0f, -1f, 180f)]
    [TestCase(1f, 0f, -90f)]
    [TestCase(-1f, 0f, 90f)]
    public void AFlyingEffectTurnsItsUpTowardItsTarget(float dx, float dy, float expected)
    {
        float turn = FlyingEffect.TurnToward(new Vector3(2, 3, 5), new Vector3(2 + dx, 3 + dy, -5));
        Assert.AreEqual(0f, Mathf.DeltaAngle(expected, turn), 1e-3f);
    }

    [Test]
    public void AnEffectCountsDownItsLifetimeAndMinusOneNeverRunsOut()
    {
        // Lifetime 1.0 in frames of a quarter second: after four exactly
        // 1.0 s has passed and it stays; the fifth takes it past and it goes.
        float remaining = 1.0f;
        int frames = 0;
        while (remaining >= 0f && frames < 100) { remaining = EffectCtrl.CountDown(remaining, 1.0f, 0.25f); frames++; }
        Assert.AreEqual(5, frames);
        Assert.AreEqual(-1f, EffectCtrl.CountDown(-1f, EffectCtrl.Forever, 5f));
    }

    [Test]
    public void ThreePendingHitsShowInTheirOrderRisingBy003()
    {
        BattleUnit u = new BattleUnit();
        List<BattleBuff> pending = new List<BattleBuff>();
        foreach (int[] v in new[] { new[] { -120, 1 }, new[] { -80, 0 }, new[] { 50, 3 } })
        {
            BattleBuff b = new BattleBuff();
            b.Init(u, null, new BattleBuffData { kind = BattleBuffData.HpChangeKind, value = v[0], attributeKind = v[1] }, false, 0, 0);
            pending.Add(b);
        }
        damage[] shown = DamageNumberSequence.CopyHits(pending);
        pending.Clear();
        Assert.AreEqual(new[] { -120, -80, 50 }, System.Array.ConvertAll(shown, d => d.value));
        Assert.AreEqual(new[] { 1, 0, 3 }, System.Array.ConvertAll(shown, d => d.hitType));
        Assert.AreEqual(new[] { 0f, 0.03f, 0.06f }, new[] { DamageNumberSequence.OffsetOf(0), DamageNumberSequence.OffsetOf(1), DamageNumberSequence.OffsetOf(2) });
        Assert.AreEqual(0, DamageNumberSequence.CopyHits(null).Length, "a reaction without pending hits shows nothing");
    }

    [Test]
    public void AGainIsGreenALossRedUnlessTheOwnersSideFlagKeepsThePrefabsColour()
    {
        Assert.AreEqual(new Color(0, 1, 0, 1), AttributeChangeLabel.ColourOf(5, false));
        Assert.AreEqual(new Color(1, 0, 0, 1), AttributeChangeLabel.ColourOf(0, false), "0 is a loss");
        Assert.AreEqual(new Color(1, 0, 0, 1), AttributeChangeLabel.ColourOf(-30, false));
        Assert.IsNull(AttributeChangeLabel.ColourOf(-30, true));
        Assert.AreEqual("attribute_name_8", AttributeChangeLabel.NameKeyOf(8));
        Assert.IsNull(AttributeChangeLabel.NameKeyOf(9));
        Assert.IsNull(AttributeChangeLabel.NameKeyOf(0));
    }

    // A change over a card of the top row starts low enough that the top
    // of its 30-unit hop keeps the value (44 high) under the screen's top
    // edge; one lower down starts where its card puts it.
    [TestCase(470f, 480f, 424f)]
    [TestCase(424f, 480f, 424f)]
    [TestCase(100f, 480f, 100f)]
    [TestCase(-400f, 480f, -400f)]
    public void AnAttributeChangeHopsInsideTheScreen(float y, float screenTop, float expected)
    {
        float start = AttributeChangeLabel.StartYInside(y, screenTop);
        Assert.AreEqual(expected, start, 1e-3f);
        Assert.LessOrEqual(start + AttributeChangeLabel.Hop.y + 22f, screenTop);
    }

    // The channel's button starts as a 60-point square docked half off the
    // left edge, its top 180 points above the bottom: on a 640 by 960 screen
    // (2 pixels a point), x -60..60 and y 240..360, y up. Words 80 wide and
    // 20 high over the left card of the lower row, rising 48 pixels, start
    // below it; words that would end inside it from near its top go above
    // it, the shorter way; words beside its shown half, or whose rise ends
    // short of it, stay. Words that swing down on
    // their way (an elastic settle) keep clear over the swing too: resting
    // just above the button, they start higher by what the swing would
    // take into it.
    [TestCase(40f, 218f, 48f, 0f, -48f)]
    [TestCase(40f, 340f, 0f, 0f, 22f)]
    [TestCase(40f, 250f, 0f, 0f, -32f)]
    [TestCase(121f, 218f, 48f, 0f, 0f)]
    [TestCase(60f, 218f, 48f, 0f, 0f)]
    [TestCase(40f, 160f, 48f, 0f, 0f)]
    [TestCase(40f, 361f, 48f, 0f, 0f)]
    [TestCase(40f, 362f, 30f, 11f, 11f)]
    [TestCase(40f, 373f, 30f, 11f, 0f)]
    [TestCase(40f, 192f, 30f, 11f, -4f)]
    public void ATextOverACardStartsClearOfTheChannelsButton(float left, float bottom, float rise, float dip, float expected)
    {
        Rect button = ChannelButtonClearance.ButtonOnScreen(640f, 960f);
        Assert.AreEqual(new Rect(-60f, 240f, 120f, 120f), button);
        float shift = ChannelButtonClearance.ShiftClear(new Rect(left, bottom, 80f, 20f), rise, dip, button);
        Assert.AreEqual(expected, shift, 1e-3f);
        Rect moved = new Rect(left, bottom + shift, 80f, 20f);
        Assert.IsTrue(moved.yMax + rise <= button.yMin || moved.yMin - dip >= button.yMax || moved.xMin >= button.xMax);
    }

    [Test]
    public void TheSkillTableGivesItsHitCountAndProjectileAndAStepTakesThem()
    {
        ConfigFixture.Write(SkillSampleManager.TableName, string.Join("\n", new[]
        {
            Rows.Make(1003, Rows.SkillFields, new Dictionary<int, string> { { 1, "Shot" }, { 7, "3" }, { 26, "3" }, { 27, "battle_shot" } }),
            Rows.Make(1001, Rows.SkillFields, new Dictionary<int, string> { { 1, "Plain" }, { 7, "1" } }),
        }));
        Assert.AreEqual(3, SkillSampleManager.GetInstance().GetSample(1003).hitCount);
        Assert.AreEqual("battle_shot", SkillSampleManager.GetInstance().GetSample(1003).projectileName);
        Assert.AreEqual(1, SkillSampleManager.GetInstance().GetSample(1001).hitCount, "a row without a hit count strikes once");
        BattleReplay.BattleStep step = new BattleReplay.BattleStep();
        step.Init(new BattleStepRecord { a3 = 1003 }, null, null, null, null);
        Assert.AreEqual(3, step.hitCount);
        Assert.IsTrue(BattleCardActor.IsRanged(step.SkillKind));
        Assert.IsFalse(BattleCardActor.IsRanged(1));
    }
}
