using NUnit.Framework;

// The readers of a VIP level's privileges each take their own item of the
// row: a row whose items all differ shows which one each reads.
[TestFixture]
public class VipPrivilegeReadersTests
{
    // VIP 1 with fifteen items, each its own value: item 0 the rate in
    // ten-thousandths, item 9 the beast evolution's extra count, item 10 the
    // alchemy limit, item 14 the expedition's extra resets.
    private const string Vip = "1|VIP 1|1|0|t|150,1,3,110,111,22,1,7,800,4,6,12,13,5,2";

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        ConfigFixture.Write(VipSampleManager.TableName, Vip);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void EachReaderTakesItsOwnItemOfTheLevelsRow()
    {
        PlayerManager.GetInstance().player.vipLevel = 1;
        VipSample vip = VipManager.GetInstance().GetVipSample(1);
        BeastEvolveManager beasts = BeastEvolveManager.GetInstance();
        beasts.SetBaseFreeLimit(1);
        beasts.SetUsedCount(0);
        ExpeditionManager expedition = ExpeditionManager.get_Instance();
        // The gain's rate, the beast's count (its base of 1 and item 9) and
        // the expedition's resets (1 + item 14, none used).
        Assert.AreEqual(new[] { 150, 5, 3 }, new[] { vip.GetGainBonus(), beasts.GetMaxCount(), expedition.GetRemainingResets() });
        Assert.AreEqual("1.5%", PlayerInfoWindow.VipBonusText(vip.GetGainBonus()));
    }
}
