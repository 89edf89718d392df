using NUnit.Framework;

[TestFixture]
public class StaminaBoxRuleTests
{
    private static VipSample Vip(int extraBuys)
    {
        VipSample s = new VipSample();
        s.privileges = new int[13];
        s.privileges[TiliMessageWindow.ExtraBuysPrivilege] = extraBuys;
        return s;
    }

    [TestCase(0, 5, 4, TestName = "VipZeroBuysFour")]
    [TestCase(3, 2, 6, TestName = "VipThreeWithTwoExtraBuysSix")]
    public void BuyLimit(int vip, int extra, int limit)
    {
        Assert.AreEqual(limit, TiliMessageWindow.BuyLimit(vip, Vip(extra)));
    }

    [Test]
    public void TheEleventhAndLaterBuysCostTheLastEntry()
    {
        int[] costs = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
        Assert.AreEqual(new[] { 1, 10, 10, 10 },
            new[] { TiliMessageWindow.NextCost(costs, 0), TiliMessageWindow.NextCost(costs, 9), TiliMessageWindow.NextCost(costs, 10), TiliMessageWindow.NextCost(costs, 25) });
        Assert.AreEqual(1, TiliMessageWindow.NextCost(costs, -3), "a negative count costs the first entry");
        Assert.AreEqual(0, TiliMessageWindow.NextCost(new int[0], 2), "an empty list costs nothing");
    }

    // Mission cost 5 run 3 times, stamina 4: 11 potions are needed.
    [TestCase(7, false, 0, 0, 7, TestName = "FewerHeldThanNeededUsesAllHeld")]
    [TestCase(20, false, 0, 0, 11, TestName = "EnoughHeldUsesWhatIsLacking")]
    [TestCase(0, false, 0, 0, 0, TestName = "NoneHeldUsesNone")]
    [TestCase(40, true, 30, 12, 18, TestName = "TargetModeUsesTargetLessStaminaAtOpening")]
    public void PotionsForAMission(int held, bool target, int potionNeed, int atOpen, int used)
    {
        Assert.AreEqual(used, TiliMessageWindow.PotionsForMission(5, 3, 4, held, target, potionNeed, atOpen));
    }

    [Test]
    public void EnoughStaminaUsesNoPotions()
    {
        Assert.AreEqual(0, TiliMessageWindow.PotionsForMission(5, 3, 15, 20, false, 0, 0));
    }
}
