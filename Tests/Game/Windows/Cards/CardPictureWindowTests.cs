using NUnit.Framework;

// Which page of the card picture strip a position shows: the distance from
// the first page in whole pages, on either side of it.
[TestFixture]
public class CardPictureWindowTests
{
    [TestCase(0f, 0)]
    [TestCase(-639f, 0)]
    [TestCase(-640f, 1)]
    [TestCase(-1300f, 2)]
    // Dragged past the left end, the distance counts the same.
    [TestCase(700f, 1)]
    // A spring that rests a hair short of a page shows that page.
    [TestCase(-639.8f, 1)]
    public void ThePageIsTheDistanceInWholePages(float x, int expected)
    {
        Assert.AreEqual(expected, CardPictureWindow.PageAt(x, 640f));
    }

    [Test]
    public void AStripWithoutAWidthShowsNoPage()
    {
        Assert.AreEqual(-1, CardPictureWindow.PageAt(-640f, 0f));
    }
}
