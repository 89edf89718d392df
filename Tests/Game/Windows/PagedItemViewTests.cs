using NUnit.Framework;

// The paged view's arithmetic: page names that read back as numbers, page
// counts, which items a page shows, and which page numbers the three page
// objects hold after a jump.
[TestFixture]
public class PagedItemViewTests
{
    [TestCase(1, "001")]
    [TestCase(5, "005")]
    [TestCase(10, "010")]
    [TestCase(99, "099")]
    [TestCase(100, "100")]
    [TestCase(999, "999")]
    [TestCase(0, "")]
    [TestCase(1000, "")]
    [TestCase(-3, "")]
    public void PagesAreNamedInThreeCharactersThatReadBack(int n, string name)
    {
        Assert.AreEqual(name, PagedItemView.PageName(n));
        if (name != "") Assert.AreEqual(n, GameUtil.ParseInt(name));
    }

    [Test]
    public void TheSparePageNameIsNoPagesName()
    {
        Assert.AreEqual(0, GameUtil.ParseInt(PagedItemView.SparePageName));
    }

    [TestCase(7, 3, false, 3)]
    [TestCase(6, 3, false, 2)]
    [TestCase(0, 3, false, 0)]
    [TestCase(-1, 3, false, -1)]
    [TestCase(7, 3, true, 7)]
    [TestCase(1, 1, true, 1)]
    [TestCase(5, 0, false, 5)]
    public void PagesAreCountedByItemsPerPage(int items, int perPage, bool oneItem, int pages)
    {
        Assert.AreEqual(pages, PagedItemView.PageCountOf(items, perPage, oneItem));
    }

    // Seven items three a page: page 3 fills index 6 only.
    [Test]
    public void TheLastPageFillsOnlyTheItemsThereAre()
    {
        Assert.AreEqual(6, PagedItemView.ItemIndexOf(3, 3, 0));
        Assert.IsTrue(PagedItemView.FillsIndex(6, 7));
        Assert.IsFalse(PagedItemView.FillsIndex(7, 7));
        Assert.IsFalse(PagedItemView.FillsIndex(8, 7));
        Assert.IsTrue(PagedItemView.FillsIndex(8, -1), "a count not given fills every child");
        Assert.IsFalse(PagedItemView.FillsIndex(-1, -1));
    }

    // Page objects 0, 1, 2 and the one shown; a page number 0 is a spare.
    [TestCase(1, 1, null, 0)]
    [TestCase(1, 2, null, 0)]
    [TestCase(2, 2, new[] { 1, 2, 0 }, 1)]
    [TestCase(1, 5, new[] { 1, 2, 3 }, 0)]
    [TestCase(3, 5, new[] { 2, 3, 4 }, 1)]
    [TestCase(5, 5, new[] { 3, 4, 5 }, 2)]
    [TestCase(6, 5, null, 0)]
    public void AJumpGivesTheThreeObjectsConsecutivePages(int page, int count, int[] numbers, int shown)
    {
        int current;
        int[] got = PagedItemView.JumpNumbers(page, count, out current);
        Assert.AreEqual(numbers, got);
        if (numbers != null) Assert.AreEqual(shown, current);
    }
}
