using System.Collections.Generic;
using NUnit.Framework;
using NuvraEngine;

[TestFixture]
public class SceneEffectBehaviourTests
{
    private class Payload : IPopupPayload
    {
        public bool follow;
        public bool HasFollowUp { get { return follow; } }
    }

    [TearDown]
    public void TearDown()
    {
        BattleSceneController.awardReceiver = delegate { };
        BattleSceneController.followUpStep = delegate { };
    }

    // Wide screens fit by height, narrow ones by width and are centred.
    [TestCase(768, 1024, 682.6667f, 1024f, 42.6667f, 0f, 102.4f)]
    [TestCase(640, 1136, 640f, 960f, 0f, 88f, 184f)]
    public void SplashFitsTheDesignPictureToTheScreen(float w, float h, float cw, float ch, float x, float y, float captionY)
    {
        Rect inset = SplashLayout.PictureInset(w, h);
        Vector2 offset = SplashLayout.CaptionOffset(w, h);
        Assert.AreEqual(cw, inset.width, 0.01f);
        Assert.AreEqual(ch, inset.height, 0.01f);
        Assert.AreEqual(x, inset.x, 0.01f);
        Assert.AreEqual(y, inset.y, 0.01f);
        Assert.AreEqual(w * 0.5f, offset.x, 0.01f);
        Assert.AreEqual(captionY, offset.y, 0.01f);
    }

    [Test]
    public void BobberGoesDownOnEvenTicksAndUpOnOddOnesAndTrailCopiesFadeWithTheirIndex()
    {
        Assert.AreEqual(new Vector3(0, -10, 0), MarkerBobber.Offset(0));
        Assert.AreEqual(new Vector3(0, 10, 0), MarkerBobber.Offset(1));
        new MarkerBobber().BobWorld();
        float[] x = { 10f / 3, 3f, 8f / 3 };
        for (int i = 0; i < 3; i++)
        {
            Assert.AreEqual(i - 1, AfterimageTrail.ImageDepth(i));
            Assert.AreEqual(x[i], AfterimageTrail.ImageTint(i).r, 1e-5f);
            Assert.AreEqual(1.2f * x[i], AfterimageTrail.ImageTint(i).a, 1e-5f);
        }
    }

    [Test]
    public void PopupStepHandsItsPayloadOverAndAsksForAFollowUpOnlyWhenFlagged()
    {
        List<object> received = new List<object>();
        int followUps = 0;
        BattleSceneController.awardReceiver = received.Add;
        BattleSceneController.followUpStep = delegate { followUps++; };
        Payload a = new Payload(), b = new Payload { follow = true };
        new PopupStep(1, a).Apply();
        new PopupStep(2, b).Apply();
        new PopupStep(3, 7).Apply();
        Assert.AreEqual(new object[] { a, b, null }, received.ToArray());
        Assert.AreEqual(1, followUps);
    }
}

[TestFixture]
public class EffectPlayerTests
{
    private class Part : IParticlePart, IAnimationPart
    {
        public readonly List<string> log;
        public Part(List<string> log) { this.log = log; }
        public bool Loop { set { log.Add("loop " + value); } }
        public int WrapMode { set { log.Add("wrap " + value); } }
        public void Play() { log.Add("play"); }
    }

    // Outside the player there is no hierarchy to search: every case starts
    // from an object without parts.
    [SetUp]
    [TearDown]
    public void NoParts()
    {
        EffectPlayer.particlesBelow = delegate { return new IParticlePart[0]; };
        EffectPlayer.animationsBelow = delegate { return new IAnimationPart[0]; };
    }

    [Test]
    public void OncePlaysWithoutLoopingAndLoopSetsTheLoopWrapMode()
    {
        List<string> log = new List<string>();
        EffectPlayer.particlesBelow = delegate { return new IParticlePart[] { new Part(log) }; };
        EffectPlayer.animationsBelow = delegate { return new IAnimationPart[] { new Part(log) }; };
        EffectPlayer p = new EffectPlayer();
        p.Start();
        Assert.AreEqual(new[] { "loop False", "play", "play" }, log.ToArray());
        log.Clear();
        p.PlayLoop();
        Assert.AreEqual(new[] { "loop True", "play", "wrap 2", "play" }, log.ToArray());
    }

    [Test]
    public void AnObjectWithoutPartsPlaysNothingAndThePulseSwingsTheWidth()
    {
        new EffectPlayer().PlayOnce();
        ScalePulse s = new ScalePulse();
        Vector3 first = s.NextScale();
        Assert.AreEqual(0.0998f, first.x, 1e-4f);
        Assert.AreEqual(1f, first.y);
        for (int i = 1; i < 34; i++) s.NextScale();
        Assert.Less(s.NextScale().x, 0f, "past half a turn the width is mirrored");
    }

    [Test]
    public void GainPopupsWaitForTheirLayerDriftWithinBoundsAndCreditThePlayer()
    {
        TestWorld.Reset();
        // Without the layer nothing is played, not even the popup's own end.
        Assert.IsNull(WindowManager.get_Instance().popupLayer);
        new GainPopup().Show();

        System.Func<int, int, int> saved = GameRandom.source;
        try
        {
            List<int[]> asked = new List<int[]>();
            GameRandom.source = delegate(int min, int max) { asked.Add(new[] { min, max }); return max - 1; };
            Assert.AreEqual(new Vector3(49, 49, 0), GainPopup.Drift());
            GameRandom.source = delegate(int min, int max) { return min; };
            Assert.AreEqual(new Vector3(10, 10, 0), GainPopup.Drift());
            Assert.AreEqual(new[] { 10, 50 }, asked[0], "49 is included");
        }
        finally
        {
            GameRandom.source = saved;
        }
        Assert.AreEqual("+12", GainPopup.GainText(12));

        Player player = PlayerManager.GetInstance().player;
        player.gainTotal = 5;
        new GainPopup { amount = 7 }.Apply();
        Assert.AreEqual(12, player.gainTotal);
    }
}
