using NUnit.Framework;

[TestFixture]
public class VipWindowRuleTests
{
    [TestCase(0, 15, 12, TestName = "VipZeroShowsTwelvePages")]
    [TestCase(11, 15, 12, TestName = "VipElevenShowsTwelvePages")]
    [TestCase(12, 13, 13, TestName = "VipTwelveShowsThirteenWhenTheTableHasThem")]
    [TestCase(12, 12, 12, TestName = "VipTwelveStopsAtTheTablesRows")]
    [TestCase(14, 15, 15, TestName = "VipFourteenShowsOnePastItsLevel")]
    public void PagesShown(int vip, int rows, int pages)
    {
        Assert.AreEqual(pages, VipWindow.ShownLevelCount(vip, rows));
    }

    [Test]
    public void TheBarIsFullAtSpanZeroAndCountsWholeUnitsAboveTwoToTheTwentyFour()
    {
        Assert.AreEqual(1f, VipWindow.BarFill(5000, 5000, 5000), "the last threshold reached");
        // The bar fills as its words read: the experience over the next
        // threshold, not the share of the level's own span.
        Assert.AreEqual(0.75f, VipWindow.BarFill(150, 100, 200), "150/200");
        Assert.AreEqual(100f / 240f, VipWindow.BarFill(100, 100, 240), 1e-6, "100/240 at the level's start");
        long big = 1L << 25;
        Assert.AreEqual(1L, VipWindow.ExpStillNeeded(big + 1, big + 2), "one unit short above 2^24 stays one unit");
        Assert.AreEqual(0L, VipWindow.ExpStillNeeded(big + 3, big + 2));
    }

    [TestCase(4, 4, 0, TestName = "FourClaimedAtVipFourLeavesNone")]
    [TestCase(4, 1, 3, TestName = "OneClaimedAtVipFourLeavesThree")]
    public void GiftsToClaim(int vip, int claimed, int left)
    {
        Assert.AreEqual(left, VipWindow.UnclaimedGifts(vip, claimed));
    }

    // The badge counts the gifts the login says are claimed, not only those
    // claimed since: at VIP 2 with level 1's gift taken before, one is left.
    [TestCase(2, new[] { 1 }, 1, TestName = "AGiftClaimedBeforeTheLoginIsNotCountedAgain")]
    [TestCase(2, new[] { 1, 2 }, 0, TestName = "BothLevelsClaimedLeaveNone")]
    [TestCase(2, new[] { 3 }, 2, TestName = "AGiftAboveTheLevelDoesNotCount")]
    public void GiftsToClaimAfterTheLogin(int vip, int[] claimedLevels, int left)
    {
        VipManager.GetInstance().SetClaimedLevels(claimedLevels);
        VipManager.GetInstance().claimedGiftIds = null;
        Assert.AreEqual(left, VipWindow.UnclaimedGifts(vip, VipWindow.ClaimedUpTo(vip)));
    }

    // The marker over the page dots: the dots centred, 25 apart.
    // The privileges' claim names the gift it stands for, in each state.
    [TestCase(2, new[] { 2 }, "Gift claimed", TestName = "AClaimedPageGiftSaysTheGiftIsClaimed")]
    [TestCase(2, new int[0], "Claim gift", TestName = "AReachedPageGiftOffersTheGift")]
    [TestCase(1, new int[0], "Needs VIP 2", TestName = "APageGiftOutOfReachNamesItsLevel")]
    public void ThePageClaimSaysWhatItIsFor(int vip, int[] claimedLevels, string words)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(VipWindow.PageGiftClaimKey, "Claim gift");
        texts.SetText(VipWindow.PageGiftClaimedKey, "Gift claimed");
        texts.SetText(GiftPackageRow.NeedsLevelTextKey, "Needs %1");
        VipManager.GetInstance().SetClaimedLevels(claimedLevels);
        VipManager.GetInstance().claimedGiftIds = null;
        VipSample page = new VipSample();
        page.level = 2;
        string key;
        GiftPackageRow.ButtonState(page, vip, out key);
        Assert.AreEqual(words, VipWindow.PageClaimText(page, key));
    }

    [TestCase(12, 1, -137.5f, TestName = "TheFirstOfTwelvePages")]
    [TestCase(12, 12, 137.5f, TestName = "TheLastOfTwelvePages")]
    [TestCase(13, 13, 150f, TestName = "TheThirteenthPage")]
    [TestCase(1, 1, 0f, TestName = "ASinglePageIsCentred")]
    public void PageMarker(int shown, int level, float x)
    {
        Assert.AreEqual(x, VipWindow.MarkerX(25, shown, level), 1e-4);
    }
}

[TestFixture]
public class ChapterChallengeRuleTests
{
    [TestCase(3, 30, 0, TestName = "ThreeOrFewerDoNotScroll")]
    [TestCase(4, 30, 30, TestName = "TheFourthScrollsOneItem")]
    [TestCase(100, 30, 2326, TestName = "AHundredOfThirtyStopAt2326")]
    public void AutoScroll(int progress, int height, int offset)
    {
        Assert.AreEqual(offset, ChapterChallengeWindow.AutoScrollOffset(progress, height));
    }

    [TestCase("5", false, TestName = "TheFifthIsNotScrolledTo")]
    [TestCase("6", true, TestName = "TheSixthIsScrolledTo")]
    public void SelectedItem(string name, bool scrolls)
    {
        Assert.AreEqual(scrolls, ChapterChallengeWindow.ScrollsToSelected(name));
    }

    [Test]
    public void BuyMaximumAndCosts()
    {
        Assert.AreEqual(1, ChapterChallengeWindow.BuyMaximum(3, 1), "buyable 3 and used 1");
        Assert.AreEqual(0, ChapterChallengeWindow.BuyMaximum(-2, 1), "a negative buyable count offers none");
        Assert.AreEqual(10 + 20 + 20, BuyItemSpec.Table("t", "", 0, new[] { 10, 20 }).GetPrice(3), "past the list the last price");
        Assert.AreEqual(0, BuyItemSpec.Table("t", "", 0, new[] { 10 }).GetPrice(-1));
    }
}
