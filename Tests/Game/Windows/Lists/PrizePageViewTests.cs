using NUnit.Framework;

// The prize pages: which slots the page of the last entry hides, and when
// the arrows follow the page.
[TestFixture]
public class PrizePageViewTests
{
    // (prizes) -> the first hidden slot of the last page; 4 hides none.
    [TestCase(1, 1, TestName = "OnePrizeHidesSlots1To3")]
    [TestCase(4, 4, TestName = "FourPrizesFillTheirPage")]
    [TestCase(5, 1, TestName = "FivePrizesHideSlots1To3OfPage2")]
    [TestCase(6, 2, TestName = "SixPrizesHideSlots2And3OfPage2")]
    [TestCase(9, 1, TestName = "ALastIndexOf8StillHidesTheRest")]
    public void TheLastPageHidesTheSlotsAfterItsLastEntry(int prizes, int firstHidden)
    {
        Assert.AreEqual(firstHidden, PrizePageView.FirstHiddenSlot(prizes - 1));
    }

    [TestCase(4, false)]
    [TestCase(5, true)]
    public void TheArrowsFollowThePagesFromFivePrizes(int prizes, bool follow)
    {
        Assert.AreEqual(follow, PrizePageView.ArrowsChange(prizes));
    }
}
