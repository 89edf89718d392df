using NUnit.Framework;

// The ladder ranking row's medal by the record's own rank and its VIP
// badge.
[TestFixture]
public class LadderRankRowTests
{
    [TestCase(1, "ladder_rank_medal_1")]
    [TestCase(3, "ladder_rank_medal_3")]
    [TestCase(4, null)]
    [TestCase(0, null)]
    public void OnlyTheFirstThreeHaveAMedal(int rank, string key)
    {
        Assert.AreEqual(key, LadderRankRow.MedalTextKey(rank));
    }

    [TestCase(0, null)]
    [TestCase(-1, null)]
    [TestCase(12, "vip_12")]
    public void AVipLevelOfZeroHidesTheBadge(int vip, string sprite)
    {
        Assert.AreEqual(sprite, LadderRankRow.BadgeSpriteName(vip));
    }
}
