// The ladder windows' rules: the title and grade icons by band, the result
// window's extra height by prize count, the chest's name by its look, a new
// best rank, the rank reward up to its deadline second, and the standing
// reward of the hegemony's rules.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class LadderRulesTests
{
    [TestCase(0, "ladder_title_1")]
    [TestCase(15, "ladder_title_1")]
    [TestCase(16, "ladder_title_2")]
    [TestCase(95, "ladder_title_9")]
    [TestCase(96, "ladder_title_10")]
    [TestCase(100, "ladder_title_10")]
    [TestCase(101, "")]
    public void TheTitleIconFollowsTheIndexBand(int index, string sprite)
    {
        Assert.AreEqual(sprite, LadderRules.TitleIconName(index));
    }

    [TestCase(0, "g1")]
    [TestCase(4, "g5")]
    [TestCase(7, "g5")]
    [TestCase(9, "g5")]
    public void GradesFromTheFifthShareTheFifthIcon(int index, string sprite)
    {
        Assert.AreEqual(sprite, LadderRules.GradeIconName("g", index));
    }

    [TestCase(0, 0)]
    [TestCase(3, 0)]
    [TestCase(4, 30)]
    [TestCase(6, 30)]
    [TestCase(7, 168)]
    [TestCase(12, 168)]
    public void TheResultGrowsWithItsRowsOfThree(int prizes, int extra)
    {
        Assert.AreEqual(extra, LadderRules.ResultExtraHeight(prizes));
    }

    [TestCase(1, 100, "ladder_chest_name_1")]
    [TestCase(2, 101, "ladder_chest_name_2_rich")]
    [TestCase(3, 120, "ladder_chest_name_3_rich")]
    [TestCase(4, 100, null)]
    [TestCase(0, 150, null)]
    public void AChestAbove100PercentIsTheEnhancedOne(int number, int percent, string key)
    {
        Assert.AreEqual(key, LadderRules.ChestNameKey(number, percent));
    }

    [Test]
    public void RankFiveThousandWithNoBestIsNoNewBestButOneBetterIs()
    {
        LadderManager ladder = new LadderManager();
        Assert.IsFalse(LadderRules.IsNewBest(5000, ladder.GetBestRank()));
        Assert.IsTrue(LadderRules.IsNewBest(4999, ladder.GetBestRank()));
        ladder.SetBestRank(30);
        Assert.IsFalse(LadderRules.IsNewBest(30, ladder.GetBestRank()), "the same rank again is no new best");
    }

    [TestCase(1000, false, true, TestName = "claimable at its deadline's own second")]
    [TestCase(1001, false, false, TestName = "not one second later")]
    [TestCase(999, true, false, TestName = "a claimed reward never")]
    public void TheRankRewardIsClaimableUpToItsDeadline(int now, bool claimed, bool claimable)
    {
        LadderRewardState reward = new LadderRewardState();
        reward.Set(claimed, 1000, 40);
        Assert.AreEqual(claimable, reward.IsClaimableAt(now));
        reward.MarkClaimed();
        Assert.IsFalse(reward.IsClaimableAt(now));
        Assert.AreEqual(0, reward.deadline + reward.value, "a claim clears the deadline and the rank");
    }

    // The standing rewards walk in table order and the last match wins: a
    // range and a single standing both matching standing 5.
    [TestCase(true, 5, 300, TestName = "the range first, then the single standing: 300")]
    [TestCase(false, 5, 100, TestName = "the single standing first, then the range: 100")]
    [TestCase(true, 11, 0, TestName = "no row matches: 0")]
    [TestCase(true, 10, 100, TestName = "the range's upper bound matches")]
    public void TheLastMatchingRuleRowGivesTheReward(bool rangeFirst, int standing, int reward)
    {
        LadderRuleRow range = new LadderRuleRow("1", 100, 1, 10);
        LadderRuleRow single = new LadderRuleRow("5", 300, 0, 0);
        List<LadderRuleRow> rows = rangeFirst ? new List<LadderRuleRow> { range, single } : new List<LadderRuleRow> { single, range };
        Assert.AreEqual(reward, LadderRuleWindow.FindReward(rows, standing));
    }
}
