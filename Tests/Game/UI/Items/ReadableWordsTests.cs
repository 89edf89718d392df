// The font a label needs in a place drawn smaller than its prefab.
using NUnit.Framework;

[TestFixture]
public class ReadableWordsTests
{
    // A label's words are drawn at its font times the place's scale; 11 is
    // the smallest size the game writes on the 640-wide screen.
    [TestCase(16, 0.55f, 20, TestName = "ARowsHalfSizeIconsCountGrowsTo20")]
    [TestCase(16, 0.48f, 23, TestName = "TheLineupsSlotsLevelGrowsTo23")]
    [TestCase(16, 1f, 16, TestName = "AFullSizePlaceKeepsItsFont")]
    [TestCase(30, 0.5f, 30, TestName = "AFontLargeEnoughStays")]
    [TestCase(16, 0f, 16, TestName = "APlaceOfNoSizeChangesNothing")]
    public void TheFontDrawsNoSmallerThanTheSmallestSize(int font, float scale, int expected)
    {
        Assert.AreEqual(expected, ReadableWords.FontFor(font, scale));
    }
}
