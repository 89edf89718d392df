using NUnit.Framework;

// The collection setting's toggles and the value they store: toggle i for
// 5 − i, the fifth toggle for 1 and for anything else stored.
[TestFixture]
public class StarSoulGetChooseWindowTests
{
    [TestCase(5, 0)]
    [TestCase(4, 1)]
    [TestCase(2, 3)]
    [TestCase(1, 4)]
    [TestCase(0, 4, TestName = "NothingStoredShowsTheFifthToggle")]
    [TestCase(7, 4, TestName = "AStoredSevenShowsTheFifthToggle")]
    public void TheStoredValueShowsItsToggle(int stored, int toggle)
    {
        Assert.AreEqual(toggle, StarSoulGetChooseWindow.ToggleOfValue(stored));
    }

    [TestCase(new[] { false, false, false, false, true }, 1, TestName = "OnlyTheFifthStoresOne")]
    [TestCase(new[] { false, true, false, false, false }, 4)]
    [TestCase(new[] { false, false, false, false, false }, 1, TestName = "NoneOnStoresOne")]
    [TestCase(new[] { false, false, true, true, false }, 3, TestName = "TheFirstOnInDisplayOrderCounts")]
    public void TheTogglesOnGiveTheValue(bool[] on, int value)
    {
        Assert.AreEqual(value, StarSoulGetChooseWindow.ValueOfToggles(on));
    }
}
