// The level award rows' claim and the kept place of a reload.
using NUnit.Framework;

[TestFixture]
public class AwardRowListsTests
{
    // A player exactly at the level may claim.
    [TestCase(9, "10", false)]
    [TestCase(10, "10", true)]
    [TestCase(11, "10", true)]
    public void TheClaimIsOnFromTheLevel(int playerLevel, string level, bool on)
    {
        Assert.AreEqual(on, LevelAwardRow.ClaimOn(playerLevel, level));
    }

    // A position at the end of the entries starts one back.
    [TestCase(4, 4, 3)]
    [TestCase(2, 4, 2)]
    [TestCase(0, 4, 0)]
    public void AReloadKeepsItsPlace(int position, int count, int start)
    {
        Assert.AreEqual(start, LevelAwardList.KeptPlace(position, count));
    }
}

// The pages of a list that makes its rows a frame at a time.
[TestFixture]
public class PagedRowListTests
{
    // 25 rows: 0 to 19 on the first page, 20 to 24 on the next.
    [TestCase(25, 20, 25)]
    [TestCase(8, 8, 8)]
    [TestCase(40, 20, 30)]
    public void APageMakesItsRows(int count, int firstEnd, int nextEnd)
    {
        Assert.AreEqual(firstEnd, PagedRowList.FirstPageEnd(count));
        Assert.AreEqual(nextEnd, PagedRowList.NextPageEnd(firstEnd, count));
    }
}
