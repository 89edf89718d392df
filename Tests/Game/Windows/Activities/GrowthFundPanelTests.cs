using NUnit.Framework;

// The growth fund's purchase check: which option is bought and why a
// purchase is refused, in the order the checks run.
[TestFixture]
public class GrowthFundPanelTests
{
    [TestCase(true, true, 500)]
    [TestCase(true, false, 500)]
    [TestCase(false, true, 2000)]
    [TestCase(false, false, 0)]
    public void BothOptionsOnBuysTheSmallOne(bool small, bool large, int cost)
    {
        Assert.AreEqual(cost, GrowthFundPanel.CostOf(small, large));
    }

    [TestCase(0, 9999, 9, GrowthFundPanel.NoOptionTextKey)]
    [TestCase(500, 499, 9, GrowthFundPanel.NoGemsTextKey)]
    // A balance of exactly the cost passes; the gems are checked before VIP.
    [TestCase(500, 500, 2, null)]
    [TestCase(500, 100, 0, GrowthFundPanel.NoGemsTextKey)]
    [TestCase(500, 500, 1, GrowthFundPanel.SmallVipTextKey)]
    [TestCase(2000, 2000, 3, GrowthFundPanel.LargeVipTextKey)]
    [TestCase(2000, 2000, 4, null)]
    public void Refusals(int cost, int gems, int vip, string expected)
    {
        Assert.AreEqual(expected, GrowthFundPanel.RefusalOf(cost, gems, vip));
    }
}
