// The award overview's growth with its rows, and what a prize preview shows
// of each prize kind.
using NUnit.Framework;

[TestFixture]
public class AllAwardViewWindowTests
{
    [TestCase(0, 0)]
    [TestCase(3, 0)]
    [TestCase(4, 30)]
    [TestCase(6, 30)]
    [TestCase(7, 168)]
    [TestCase(12, 168)]
    public void TheFrameGrowsByTheRowsPastTheFirst(int awards, int extra)
    {
        Assert.AreEqual(extra, AllAwardViewWindow.ExtraHeight(awards));
    }

    [TestCase(0, PrizePreviewButton.Shown.Nothing)]
    [TestCase(1, PrizePreviewButton.Shown.Icon)]
    [TestCase(2, PrizePreviewButton.Shown.Icon)]
    [TestCase(3, PrizePreviewButton.Shown.Icon)]
    [TestCase(4, PrizePreviewButton.Shown.Icon)]
    [TestCase(5, PrizePreviewButton.Shown.Icon)]
    [TestCase(6, PrizePreviewButton.Shown.Figure)]
    [TestCase(7, PrizePreviewButton.Shown.Nothing)]
    public void APreviewShowsItsPrizeByKind(int kind, PrizePreviewButton.Shown shown)
    {
        Assert.AreEqual(shown, PrizePreviewButton.ShownFor(kind));
    }
}
