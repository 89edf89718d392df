using NUnit.Framework;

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
}
