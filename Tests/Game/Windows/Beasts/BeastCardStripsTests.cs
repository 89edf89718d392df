using System.Collections.Generic;
using NUnit.Framework;

// The beast page's two card strips: the picture strip's arrows by the
// centred card, the small cards' spring target, and the cards gathered
// from uids.
[TestFixture]
public class BeastCardStripsTests
{
    [TestCase(0, 1, false, false, TestName = "OneCardHidesBothArrows")]
    [TestCase(0, 3, false, true, TestName = "TheFirstOfSeveralShowsOnlyTheForwardArrow")]
    [TestCase(1, 3, true, true, TestName = "AMiddleCardShowsBoth")]
    [TestCase(2, 3, true, false, TestName = "TheLastShowsOnlyTheBackArrow")]
    public void TheArrowsFollowTheCentredCard(int index, int count, bool prev, bool next)
    {
        Assert.AreEqual(prev, BeastCardCarousel.ShowsPrev(index, count));
        Assert.AreEqual(next, BeastCardCarousel.ShowsNext(index, count));
    }

    [TestCase(0, 3, -1, TestName = "ThreeItemsNeverScroll")]
    [TestCase(2, 2, -1, TestName = "TwoItemsNeverScrollEvenPastTheEnd")]
    [TestCase(0, 6, 2, TestName = "TheFirstIndexScrollsToTheThirdItem")]
    [TestCase(1, 6, 2, TestName = "TheSecondIndexScrollsToTheThirdItem")]
    [TestCase(4, 6, 4, TestName = "ALaterIndexScrollsToItsItem")]
    [TestCase(9, 6, 5, TestName = "AnIndexPastTheEndScrollsToTheLastItem")]
    public void TheSmallCardsSpringToTheirTarget(int index, int count, int target)
    {
        Assert.AreEqual(target, BeastCardListView.TargetIndex(index, count));
    }

    [Test]
    public void CollectingCardsSkipsTheUidsTheStorageDoesNotHold()
    {
        Dictionary<string, Card> held = new Dictionary<string, Card> { { "b1", new Card() }, { "b3", new Card() } };
        List<Card> found = BeastCardCarousel.CollectCards(new[] { "b1", "b2", "b3", "b4" }, uid => held.ContainsKey(uid) ? held[uid] : null);
        CollectionAssert.AreEqual(new[] { held["b1"], held["b3"] }, found);
        Assert.IsEmpty(BeastCardCarousel.CollectCards(null, uid => null));
    }
}
