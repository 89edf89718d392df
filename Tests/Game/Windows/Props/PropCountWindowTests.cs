using NUnit.Framework;

// The prop count window's rules: the slider's position onto the counts and
// the holding the confirm checks.
[TestFixture]
public class PropCountWindowTests
{
    // Slider value, fewest, most -> count: rounded up, never below the
    // fewest nor past the most.
    [TestCase(0.01f, 1, 10, 1)]
    [TestCase(0f, 3, 10, 3)]
    [TestCase(0.55f, 1, 10, 6)]
    [TestCase(1f, 1, 10, 10)]
    [TestCase(0.3f, 4, 4, 4)]
    public void TheSliderRoundsUpWithinTheRange(float value, int fewest, int most, int count)
    {
        Assert.AreEqual(count, PropCountWindow.CountOfSlider(value, fewest, most));
    }

    // No prop in the bag holds nothing; a prop holds up to its count.
    [Test]
    public void TheConfirmNeedsTheCountInTheBag()
    {
        Assert.IsFalse(PropCountWindow.Holds(null, 1));
        Prop held = new Prop(71001, 3);
        Assert.IsTrue(PropCountWindow.Holds(held, 3));
        Assert.IsFalse(PropCountWindow.Holds(held, 4));
    }
}
