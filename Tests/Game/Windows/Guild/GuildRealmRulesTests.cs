// The secret realm windows' rules: which ways to pay for an opening are
// offered, the realm's end at its very second, the attempts left, and the
// ranking's medals.
using NUnit.Framework;

[TestFixture]
public class GuildRealmRulesTests
{
    // job, VIP level, VIP needed, funds price index and count, gems price
    // index and count -> hidden options (1 the funds, 2 the gems).
    [TestCase(4, 0, 1, 0, 3, 0, 2, 3, TestName = "a plain member below the VIP level has no option")]
    [TestCase(1, 0, 1, 0, 3, 0, 2, 2, TestName = "a leader below the VIP level pays with funds only")]
    [TestCase(4, 5, 1, 0, 3, 0, 2, 1, TestName = "a plain member at the VIP level pays with gems only")]
    [TestCase(1, 5, 1, 3, 3, 0, 2, 1, TestName = "a funds price index past its list is not offered")]
    [TestCase(2, 5, 1, 2, 3, 1, 2, 0, TestName = "a vice leader at the VIP level has both")]
    public void OpeningOptions(int job, int vip, int vipNeeded, int guildIndex, int guildPrices, int gemsIndex, int gemsPrices, int hidden)
    {
        Assert.AreEqual(hidden, GuildMijingOpenSelectWindow.HiddenOptions(job, vip, vipNeeded, guildIndex, guildPrices, gemsIndex, gemsPrices));
    }

    // What an opening buys: the realm open for its time, or, where its table
    // gives it no time, open without a time said (never "open " and nothing).
    [TestCase(86400, "Paid once, the realm stands open 1d: the guild's members may enter it and fight at each of its points for its prizes.", TestName = "a realm of a day is open that day")]
    [TestCase(5400, "Paid once, the realm stands open 1h30min: the guild's members may enter it and fight at each of its points for its prizes.", TestName = "an hour and a half is told in its parts")]
    [TestCase(0, "Paid once, the realm opens: the guild's members may enter it and fight at each of its points for its prizes.", TestName = "a realm without a time says none")]
    public void WhatAnOpeningBuys(int duration, string shown)
    {
        ConfigFixture.Reset();
        try
        {
            ConfigFixture.CopyGenerated(TextTableManager.TableName);
            Assert.AreEqual(shown, GuildMijingOpenSelectWindow.BuysText(duration));
        }
        finally { ConfigFixture.Cleanup(); }
    }

    // The realms' feature opens at the level of the level-up table's third
    // step; the table below has it at 25.
    [TestCase(4, 24, true, TestName = "a plain member below the feature's level is refused")]
    [TestCase(4, 25, false, TestName = "a plain member at the feature's level opens")]
    [TestCase(3, 1, false, TestName = "an elder opens at any level")]
    [TestCase(1, 1, false, TestName = "the leader opens at any level")]
    public void OpeningARealmByPostAndLevel(int post, int level, bool refused)
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(LevelupRewardManager.TableName, "1|a|10|1,0,5\n2|b|20|1,0,5\n3|Guild realms|25|1,0,5");
        try
        {
            int needed = LevelupRewardManager.GetInstance().GetFeatureLevel(GuildMijingStageItem.RealmFeature);
            Assert.AreEqual(refused, GuildMijingStageItem.IsOpeningRefused(post, level, needed));
        }
        finally { ConfigFixture.Cleanup(); }
    }

    [Test]
    public void AFeatureTheTableLacksOpensAtAnyLevel()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(LevelupRewardManager.TableName, "1|a|10|1,0,5");
        try
        {
            int needed = LevelupRewardManager.GetInstance().GetFeatureLevel(GuildMijingStageItem.RealmFeature);
            Assert.AreEqual(0, needed);
            Assert.IsFalse(GuildMijingStageItem.IsOpeningRefused(4, 1, needed));
        }
        finally { ConfigFixture.Cleanup(); }
    }

    [TestCase(3, 5, -2, TestName = "more attempts used than the limit leave a negative remainder")]
    [TestCase(3, 0, 3, TestName = "none used leaves the limit")]
    public void AttemptsLeft(int limit, int used, int left)
    {
        Assert.AreEqual(left, GuildMijingWindow.AttemptsLeft(limit, used));
    }

    [TestCase(1, true)]
    [TestCase(3, true)]
    [TestCase(4, false, TestName = "rank 4 has no medal")]
    [TestCase(0, false)]
    public void MedalsForTheFirstThree(int rank, bool medal)
    {
        Assert.AreEqual(medal, GuildMijingRankItem.HasMedal(rank));
    }

    // point value, attempts used, limit, boss, the other points' values ->
    // the refusal's text key, none when the fight starts.
    [TestCase(0, 0, 3, true, new[] { 99 }, GuildMijingFightPointWindow.OthersFirstTextKey, TestName = "a boss with another point at 99 waits")]
    [TestCase(0, 0, 3, true, new[] { 100 }, null, TestName = "a boss with the others at 100 is fought")]
    [TestCase(100, 0, 3, false, new int[0], GuildMijingFightPointWindow.DoneTextKey, TestName = "a point at 100 is done")]
    [TestCase(40, 3, 3, false, new int[0], GuildMijingFightPointWindow.NoAttemptsTextKey, TestName = "attempts at the limit refuse")]
    [TestCase(40, 2, 3, false, new int[0], null, TestName = "one attempt left fights")]
    public void FightPointRules(int value, int used, int limit, bool boss, int[] others, string refusal)
    {
        Assert.AreEqual(refusal, GuildMijingFightPointWindow.FightRefusal(value, used, limit, boss, others));
    }
}
