using NUnit.Framework;

// The rotating shops' renewal decisions: tokens first, gems only after the
// box's confirm.
[TestFixture]
public class ShopGoodsViewTests
{
    [TestCase(2, 2, true, TestName = "ExactlyTheTokenCostPays")]
    [TestCase(3, 2, true, TestName = "MoreTokensPay")]
    [TestCase(1, 2, false, TestName = "FewerTokensAsk")]
    [TestCase(0, 1, false, TestName = "NoTokensAsk")]
    public void TheTokensHeldDecideWhetherTheRenewalAsks(int held, int cost, bool pays)
    {
        Assert.AreEqual(pays, ShopGoodsView.TokensPay(held, cost));
    }

    // (dismissed, result code) -> renews.
    [TestCase(0, 1, true, TestName = "TheConfirmRenews")]
    [TestCase(0, 0, false, TestName = "TheCancelRenewsNothing")]
    [TestCase(1, 0, false, TestName = "ClosedByItsCrossRenewsNothing")]
    [TestCase(1, 1, false, TestName = "ADismissedBoxNeverRenews")]
    [TestCase(0, 2, false, TestName = "TheAlternativeRenewsNothing")]
    public void OnlyTheBoxsConfirmSpendsGems(int dismissed, int resultCode, bool renews)
    {
        Assert.AreEqual(renews, ShopGoodsView.ConfirmRenews(new MessageHandle { dismissed = dismissed, resultCode = resultCode }));
        Assert.IsFalse(ShopGoodsView.ConfirmRenews(null), "no answer at all");
    }
}
