using NUnit.Framework;

// The key-box window's count: held between the fewest uses and the smaller
// of the caller's most and the keys held, by the buttons and the slider.
[TestFixture]
public class TwoUseCountTests
{
    private static TwoUseCount Count(int maximum, int minimum, int owned)
    {
        TwoUseCount c = new TwoUseCount();
        c.Reset(maximum, minimum, owned);
        return c;
    }

    [Test]
    public void WithNoKeyHeldTheSliderHidesAndMaxGivesOne()
    {
        TwoUseCount c = Count(3, 1, 0);
        Assert.IsFalse(c.SliderShown);
        c.ToMaximum();
        Assert.AreEqual(1, c.count);
        c.Increase();
        Assert.AreEqual(1, c.count, "plus past no keys");
    }

    // Five boxes held but two keys: the slider, plus and max stop at two;
    // two boxes held and five keys: at two as well.
    [TestCase(5, 2)]
    [TestCase(2, 5)]
    public void TheSmallerOfTheMostAndTheKeysHeldLimitsEveryControl(int maximum, int owned)
    {
        TwoUseCount c = Count(maximum, 1, owned);
        c.ToMaximum();
        Assert.AreEqual(2, c.count, "max");
        c.Increase();
        Assert.AreEqual(2, c.count, "plus at the most");
        c.Clamp(c.OfSlider(1f));
        Assert.AreEqual(2, c.count, "the slider's end");
        Assert.AreEqual(1f, c.SliderValue);
        c.ToMinimum();
        c.Decrease();
        Assert.AreEqual(1, c.count, "minus at the fewest");
    }

    // The slider's 0..1 onto 1..5, rounding up.
    [TestCase(0f, 1)]
    [TestCase(0.1f, 1)]
    [TestCase(0.21f, 2)]
    [TestCase(0.5f, 3)]
    [TestCase(0.8f, 4)]
    [TestCase(0.81f, 5)]
    [TestCase(1f, 5)]
    public void TheSliderRoundsUpOntoTheRange(float value, int count)
    {
        TwoUseCount c = Count(5, 1, 9);
        c.Clamp(c.OfSlider(value));
        Assert.AreEqual(count, c.count);
    }

    [TestCase(71203, true)]
    [TestCase(71233, true)]
    [TestCase(71240, false)]
    public void OnlyTheEventBoxesLeadToMoreKeys(int sid, bool leads)
    {
        Assert.AreEqual(leads, TwoUsePropWindow.HasGetMore(new Prop(sid, 1)));
        Assert.IsFalse(TwoUsePropWindow.HasGetMore(null));
    }
}
