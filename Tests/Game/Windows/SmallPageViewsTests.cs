using NUnit.Framework;

// The small paged views' rules: the home links' arrows and trailing slots,
// the role cards' arrows and the guide pages' objects and hint.
[TestFixture]
public class SmallPageViewsTests
{
    [TestCase(4, 1, false, false)]
    [TestCase(5, 1, false, true)]
    [TestCase(5, 2, true, false)]
    public void HomeLinkArrows(int count, int page, bool prev, bool next)
    {
        bool p, n;
        HomeLinkPageView.Arrows(count, page, out p, out n);
        Assert.AreEqual(new[] { prev, next }, new[] { p, n });
    }

    // One entry hides slots 1 to 3; a last entry opening a later page hides
    // the slots after it too; a full page hides none.
    [TestCase(0, 1)]
    [TestCase(4, 1)]
    [TestCase(5, 2)]
    [TestCase(3, 4)]
    public void TheLastEntryHidesTheSlotsAfterIt(int lastIndex, int firstHidden)
    {
        Assert.AreEqual(firstHidden, HomeLinkPageView.FirstHiddenSlot(lastIndex));
    }

    [TestCase(1, 1, false, true)]
    [TestCase(3, 1, false, true)]
    [TestCase(3, 2, true, true)]
    [TestCase(3, 3, true, false)]
    public void RoleCardArrows(int count, int page, bool prev, bool next)
    {
        bool p, n;
        RoleCardPageView.Arrows(count, page, out p, out n);
        Assert.AreEqual(new[] { prev, next }, new[] { p, n });
    }

    [Test]
    public void TheGuideHintIsForPlayersBelowLevelSevenUntilCleared()
    {
        Assert.AreEqual(new[] { false, true, false }, GuidePageView.Shows(1, true, 3));
        Assert.IsNull(GuidePageView.Shows(2, true, 3));
        Assert.AreEqual(new[] { true, false, true }, GuidePageView.Shows(3, true, 6));
        Assert.AreEqual(new[] { true, false, false }, GuidePageView.Shows(3, true, 7));
        Assert.AreEqual(new[] { true, false, false }, GuidePageView.Shows(4, false, 1));
    }
}
