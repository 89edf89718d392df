using System.Collections.Generic;
using NUnit.Framework;
using NuvraEngine;

// The small scene effects' own rules.
[TestFixture]
public class SceneEffectTests
{
    [SetUp]
    public void SetUp() { EngineLog.Sink = new RecordingSink(); }

    [TearDown]
    public void TearDown() { EngineLog.Sink = null; }

    // A banner from the left comes in from x = -800 and leaves to +800; one
    // from the right the other way round.
    [TestCase(true, -800f, 800f)]
    [TestCase(false, 800f, -800f)]
    public void ABannerSlidesInFromItsSideAndOutToTheOther(bool fromLeft, float start, float end)
    {
        Assert.That(SlideInBanner.StartX(fromLeft), Is.EqualTo(start));
        Assert.That(-SlideInBanner.StartX(fromLeft), Is.EqualTo(end));
    }

    // Each direction's far end and whether the object comes in from it;
    // a value outside the eight starts nothing.
    [TestCase(0, -0.5f, 0f, true)]
    [TestCase(1, 0.5f, 0f, true)]
    [TestCase(2, 0f, -0.5f, true)]
    [TestCase(3, 0f, 0.5f, true)]
    [TestCase(4, 0.5f, 0f, false)]
    [TestCase(5, -0.5f, 0f, false)]
    [TestCase(6, 0f, 0.5f, false)]
    [TestCase(7, 0f, -0.5f, false)]
    public void ASlideGoesByItsDistanceOnItsDirectionsSide(int direction, float x, float y, bool entering)
    {
        Vector3 offset;
        bool comesIn;
        Assert.IsTrue(DirectionalSlide.Offset((SlideDirection)direction, 0.5f, out offset, out comesIn));
        Assert.AreEqual(new Vector3(x, y, 0f), offset);
        Assert.AreEqual(entering, comesIn);
    }

    [Test]
    public void ADirectionOutsideTheEightStartsNoSlide()
    {
        Vector3 offset;
        bool comesIn;
        Assert.IsFalse(DirectionalSlide.Offset((SlideDirection)9, 0.5f, out offset, out comesIn));
    }

    private class CountedPop : BouncePopEffect
    {
        public int releases;
        protected override void Release() { releases++; }
    }

    // A pop of lifetime 0 goes on its first frame, once; one counting down
    // goes when it reaches 0; a NaN lifetime never goes.
    [TestCase(0f, new[] { 0.016f, 0.016f }, 1, 1)]
    [TestCase(0.05f, new[] { 0.02f, 0.02f, 0.02f, 0.02f }, 3, 1)]
    [TestCase(float.NaN, new[] { 1f, 1f }, 0, 0)]
    public void APopGoesBackWhenItsLifetimeHasRunOut(float lifetime, float[] frames, int releasedAt, int releases)
    {
        CountedPop pop = new CountedPop { lifetime = lifetime };
        int at = 0;
        for (int i = 0; i < frames.Length; i++)
            if (pop.Tick(frames[i]) && at == 0) at = i + 1;
        Assert.AreEqual(releasedAt, at);
        Assert.AreEqual(releases, pop.releases);
    }

    // With nothing queued and nothing shown before, only every tenth tick
    // shows something (a tip, here an empty one); a queued broadcast comes
    // first and then comes round again.
    [Test]
    public void TheBroadcastBarShowsTheNewThenTheShownAgainThenATipEveryTenthTick()
    {
        RadioManager radio = new RadioManager();
        List<string> shown = new List<string>();
        for (int tick = 1; tick <= 20; tick++)
        {
            string m = RadioMarquee.Choose(radio, 1, tick);
            if (m != null) shown.Add(tick + ":" + m);
        }
        Assert.AreEqual("10:|20:", string.Join("|", shown.ToArray()));
        radio.Enqueue(1, "first");
        Assert.AreEqual("first", RadioMarquee.Choose(radio, 1, 21));
        Assert.AreEqual("first", RadioMarquee.Choose(radio, 1, 22));
        new RadioManager();
    }

    // A label 300 wide on a 640-wide screen starts at 420 and ends at -720;
    // the next starts once the newest's right end is at most 220.
    [Test]
    public void ABroadcastLabelCrossesFromBeyondOneEdgeToBeyondTheOther()
    {
        Assert.AreEqual(420f, RadioMarquee.StartOf(640, 100).x);
        Assert.AreEqual(-720f, RadioMarquee.EndOf(640, 100).x - 300f);
        Assert.IsTrue(RadioMarquee.HasRoom(-80f, 300, 640, 100));
        Assert.IsFalse(RadioMarquee.HasRoom(-79f, 300, 640, 100));
    }

    [TestCase(1, "Ann,won")]
    [TestCase(2, "Ann,2,101")]
    [TestCase(1, "")]
    public void ABroadcastThatIsNoItemLineIsShownAsItIs(int channel, string message)
    {
        Assert.AreEqual(message, RadioMarquee.Decorate(channel, message));
    }

    // A label whose VIP level and guild bonus are given, and which runs
    // its pause at once and keeps still.
    private class Gain : GainCountLabel
    {
        public int vipLevel, vipBonus, guildPercent, releases;
        protected override int VipLevel() { return vipLevel; }
        protected override int VipBonus() { return vipBonus; }
        protected override int GuildBonusPercent(int gainKind) { return guildPercent; }
        protected override void MoveAlongZ() { }
        protected override void StartPause() { stage = 2; }
        protected override void Release() { releases++; }
    }

    // The stages as the label counts at 60 frames a second: the base part
    // first, then the bonus, then it goes once.
    [TestCase(1000, 1, 500, 10, 869, 54, 8, "1.15")]
    [TestCase(1000, 0, 0, 10, 1000, 62, 0, "1.1")]
    [TestCase(10, 0, 0, 0, 10, 1, 0, "")]
    [TestCase(0, 0, 0, 0, 0, 1, 0, "")]
    public void AGainCountsItsBasePartThenItsBonus(int total, int vipLevel, int vipBonus, int guildPercent, int basePart, int baseStep,
        int bonusStep, string rate)
    {
        Gain g = new Gain { vipLevel = vipLevel, vipBonus = vipBonus, guildPercent = guildPercent, countLabel = new UITextLabel(), rateLabel = new UITextLabel { text = "" } };
        g.Init(GainCountLabel.FirstBonusKind, null, total);
        g.ShowRate();
        Assert.AreEqual(basePart, g.basePart);
        Assert.AreEqual(baseStep, g.baseStep);
        Assert.AreEqual(bonusStep, g.bonusStep);
        Assert.AreEqual(rate, g.rateLabel.text.Replace(TextTableManager.GetInstance().GetText(GainCountLabel.RateKey), ""));
        long highestBase = -1;
        for (int frame = 0; frame < 200 && g.releases == 0; frame++)
        {
            g.Step(1f / 60f);
            if (g.stage == 0) highestBase = System.Math.Max(highestBase, g.shown);
            if (g.stage == 0) Assert.LessOrEqual(g.shown, basePart);
        }
        Assert.AreEqual(1, g.releases);
        Assert.AreEqual(total, g.shown);
        Assert.AreEqual("+" + total, g.countLabel.text);
    }

    // The stage map's glide lasts 0.5 s of frame time at any frame rate and
    // ends exactly on its mark, once.
    [TestCase(1f / 60f)]
    [TestCase(1f / 24f)]
    [TestCase(0.3f)]
    public void TheStageMapGlidesOntoItsMarkInHalfASecond(float dt)
    {
        Vector3 p = new Vector3(300f, -40f, 0f), mark = new Vector3(-120f, 60f, 0f);
        float left = StageMapScroller.GlideSpan, elapsed = 0f;
        int ends = 0;
        for (int frame = 0; frame < 100; frame++)
        {
            elapsed += dt;
            if (StageMapScroller.GlideStep(ref p, mark, ref left, dt)) { ends++; break; }
        }
        Assert.AreEqual(1, ends);
        Assert.AreEqual(mark, p);
        Assert.That(elapsed, Is.GreaterThanOrEqualTo(0.5f - 1e-4f).And.LessThan(0.5f + dt));
    }

    [TestCase(1, 101)]
    [TestCase(3, 103)]
    [TestCase(4, 0)]
    [TestCase(0, 0)]
    public void AChapterGroupNamesTheStageAtEachPosition(int position, int sid)
    {
        Assert.AreEqual(sid, new ChapterGroup("7|101,102,103").GetStageSid(position));
    }
}

// The drop flourish's course, frame by frame.
[TestFixture]
public class FloatingDropTests
{
    private static FloatingDrop.Motion Motion(int side)
    {
        FloatingDrop.Motion m = new FloatingDrop.Motion();
        m.Choose(side, 4, 3);
        return m;
    }

    [Test]
    public void NothingMovesDuringTheFirstSecond()
    {
        FloatingDrop.Motion m = Motion(1);
        Vector3 place = new Vector3(10f, 20f, 5f);
        bool gone;
        for (int i = 0; i < 10; i++) Assert.IsFalse(m.Step(0.1f, ref place, out gone), "frame " + i);
        Assert.AreEqual(new Vector3(10f, 20f, 5f), place);
    }

    // Rising: x by 4/10 to its side and y up by 3; z goes to 0.
    [TestCase(0, 9.6f)]
    [TestCase(1, 10.4f)]
    public void ItRisesToItsSideOnceTheWaitIsOver(int side, float x)
    {
        FloatingDrop.Motion m = Motion(side);
        m.delay = -0.01f;
        Vector3 place = new Vector3(10f, 20f, 5f);
        bool gone;
        Assert.IsTrue(m.Step(0.02f, ref place, out gone));
        Assert.That(place.x, Is.EqualTo(x).Within(1e-4f));
        Assert.AreEqual(23f, place.y);
        Assert.AreEqual(0f, place.z);
        Assert.IsFalse(m.falling);
    }

    [Test]
    public void AnObjectAtTheTurningHeightFallsFromItsFirstMovingFrame()
    {
        FloatingDrop.Motion m = Motion(1);
        m.delay = -0.01f;
        Vector3 place = new Vector3(0f, 200f, 0f);
        bool gone;
        m.Step(0.02f, ref place, out gone);
        Assert.IsTrue(m.falling);
        Assert.That(place.x, Is.EqualTo(0.9f).Within(1e-4f), "falling adds half a step sideways");
        Assert.AreEqual(197f, place.y);
    }

    [Test]
    public void AfterTwoAndAHalfSecondsItIsGoneWhereverItIs()
    {
        FloatingDrop.Motion m = Motion(0);
        Vector3 place = Vector3.zero;
        bool gone = false;
        int frames = 0;
        while (!gone && frames < 1000) { m.Step(0.1f, ref place, out gone); frames++; }
        Assert.IsTrue(gone);
        Assert.That(frames, Is.InRange(25, 26), "2.5 s of 0.1 s frames");
    }
}
