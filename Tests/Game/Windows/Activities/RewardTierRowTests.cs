// A reward tier row's two card icons and their counts.
using NUnit.Framework;

[TestFixture]
public class RewardTierRowTests
{
    // The same card twice is one icon counting two, times a multiplier
    // above 0; a second card of 0 leaves only the first icon.
    [TestCase(new[] { 5, 5, 0 }, 2, 0)]
    [TestCase(new[] { 5, 5, 3 }, 6, 0)]
    [TestCase(new[] { 5, 0, 0 }, 1, 0)]
    [TestCase(new[] { 5, 0, 4 }, 4, 0)]
    [TestCase(new[] { 5, 7, 2 }, 2, 2)]
    [TestCase(new[] { 5, 7, -1 }, 1, 1)]
    // No extra cards: no reward icons, not card 0 twice.
    [TestCase(new[] { 0, 0, 2 }, 0, 0)]
    public void TheRewardIconsCount(int[] reward, int first, int second)
    {
        CollectionAssert.AreEqual(new[] { first, second }, RewardTierRow.RewardCounts(reward));
    }
}
