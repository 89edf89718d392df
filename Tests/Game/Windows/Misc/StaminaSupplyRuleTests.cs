// The stamina potions' window: at most 99 healing draughts a use, two full
// draughts fill two bars (past the maximum, as the server's reply says),
// and goods 76005 missing from every shop list is a new entry with nothing
// bought.
using NUnit.Framework;

[TestFixture]
public class StaminaSupplyRuleTests
{
    [TestCase(150, 99)]
    [TestCase(99, 99)]
    [TestCase(3, 3)]
    [TestCase(0, 0)]
    public void AUseTakesAtMost99HealingDraughts(int held, int most)
    {
        Assert.AreEqual(most, StaminaSupplyWindow.SmallUseCeiling(held));
    }

    [Test]
    public void TwoFullDraughtsFillTwoBarsPastTheMaximum()
    {
        Assert.AreEqual(10 + 2 * 60, StaminaSupplyWindow.AfterFullPotions(10, 60, 2));
    }

    // The day's limit of full draughts: the VIP level's extra uses count
    // from VIP 1 on, and only on a limit there is.
    [TestCase(3, 0, 2, 3)]
    [TestCase(3, 1, 2, 5)]
    [TestCase(0, 4, 2, 0)]
    [TestCase(5, 2, 0, 5)]
    public void VipLevelsAddTheirExtraFullDraughtUses(int limit, int vip, int extra, int shown)
    {
        Assert.AreEqual(shown, StaminaSupplyWindow.UseLimit(limit, vip, extra));
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void TheFullDraughtsGoodsMissingFromTheShopsIsANewEntry()
    {
        // The game's own goods table sells it in a shop no list keeps.
        ConfigFixture.Reset();
        ConfigFixture.UseGeneratedTables();
        Goods g = StaminaSupplyWindow.FindFullPotionGoods();
        Assert.AreEqual(StaminaSupplyWindow.FullPotionGoods, g.sid);
        Assert.AreEqual(0, g.boughtCount);
    }
}
