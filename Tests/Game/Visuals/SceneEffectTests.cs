using System.Collections.Generic;
using NUnit.Framework;
using NuvraEngine;

// The small scene effects' own rules.
[TestFixture]
public class SceneEffectTests
{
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
}
