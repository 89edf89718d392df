using System;
using NUnit.Framework;

[TestFixture]
public class LadderTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.CopyGenerated(TextTableManager.TableName);
        ConfigFixture.Write(LadderTitleTable.TableName, "1|0|Novice|1,0,100|0|0\n2|100|Fighter|1,0,200|0|500\n3|300|Champion|1,0,500#2,0,5|0|1000");
        ConfigFixture.Write(LadderAwardTable.TableName, "7|100|Bronze|1,0,500\n8|300|Silver|1,0,1500#2,0,10");
        ConfigFixture.Write(LadderBaseConfig.TableName, "100,200|20|0|0");
        ConfigFixture.Write(LadderRankPrizeTable.TableName, "0|10|Top ten|1,0,10000#2,0,100\n0|100|Top hundred|1,0,5000");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static LadderConfig Config { get { return LadderConfig.GetInstance(); } }

    [TestCase(0, 0)]
    [TestCase(250, 1)]
    [TestCase(300, 2)]
    [TestCase(9999, 2)]
    [TestCase(-1, -1)]
    public void ATitleIsTheLastWhoseThresholdTheValueReaches(int value, int index)
    {
        LadderTitleTable t = Config.GetTitleTable();
        Assert.AreEqual(index, t.IndexForValue(value));
        Assert.AreEqual(index < 0 ? null : t.rows[index], t.RowForValue(value));
    }

    [Test]
    public void TheTablesReadTheirRowsAndLookUp()
    {
        LadderAwardTable awards = Config.GetAwardTable();
        Assert.IsNull(awards.FindFirstAtLeast(0), "a value of 0 finds no chest even with rows");
        Assert.AreEqual(new object[] { 8, 2, 1, -1 }, new object[] { awards.FindFirstAtLeast(101).key, awards.FindByKey(8).index, awards.IndexOfKey(8), awards.IndexOfKey(9) });
        CollectionAssert.AreEqual(new[] { "1,0,1500", "2,0,10" }, awards.FindByKey(8).prizeTexts);
        LadderTitleTable titles = Config.GetTitleTable();
        Assert.AreEqual(new object[] { 1000, 0, null }, new object[] { titles.FindByKey(3).bonusPercent, titles.rows[0].index, titles.RowAt(3) });
        LadderRankPrizeRow prize = Config.GetRankPrizeTable().FindFirstAtLeast(11);
        Assert.AreEqual(new object[] { "Top hundred", 5000, 1 }, new object[] { prize.name, prize.prizes[0].num, prize.index });
        Assert.AreSame(Config.GetAwardTable(), awards, "a table loads once");
    }

    [Test]
    public void ExtraChallengesCostTheBasePricePerChallenge()
    {
        Assert.AreEqual(60, LadderBuyHelper.GetBuyCost(3));
        Assert.AreEqual("Buy ladder challenges", LadderBuyHelper.GetBuyTitle());
    }

    [Test]
    public void DailyCountersStartAgainOnTheNextServerDay()
    {
        LadderManager m = LadderManager.GetInstance();
        m.dayA = GameUtil.GetServerDay();
        m.countA = 3;
        m.dailyLimitC = 2;
        m.dayC = m.dayA;
        m.countC = 2;
        Assert.AreEqual(new object[] { 3, false }, new object[] { m.GetCountA(), m.CanDoC() });
        TestWorld.now += 86400L * 1000;
        Assert.AreEqual(new object[] { 0, true }, new object[] { m.GetCountA(), m.CanDoC() });
        Assert.AreEqual(GameUtil.GetServerDay(), m.dayA, "the counter keeps the new day");
    }

    // The day's friend actions are the friendly fights: the last of the
    // day's maximum leaves none, and the next server day gives them all back.
    [Test]
    public void FriendActionsRunOutAtTheDaysMaximumAndComeBackTheNextDay()
    {
        LadderManager m = LadderManager.GetInstance();
        m.value56 = 3;
        m.SetFriendFightsToday(2);
        Assert.AreEqual(new object[] { true, 1 }, new object[] { m.HasFriendActionLeft(), m.GetFriendActionsLeft() });
        m.SetFriendFightsToday(3);
        Assert.AreEqual(new object[] { false, 0 }, new object[] { m.HasFriendActionLeft(), m.GetFriendActionsLeft() });
        TestWorld.now += 86400L * 1000;
        Assert.AreEqual(new object[] { true, 3, 0 }, new object[] { m.HasFriendActionLeft(), m.GetFriendActionsLeft(), m.GetTodayFriendActionCount() });
    }

    // A fight counts at once; on a new server day the count starts again
    // and the fight makes it 1.
    [Test]
    public void ALadderFightCountsEvenOnANewDay()
    {
        LadderManager m = LadderManager.GetInstance();
        m.dayC = GameUtil.GetServerDay();
        m.countC = 4;
        m.CountLadderFight();
        Assert.AreEqual(5, m.GetFightsUsedToday());
        TestWorld.now += 86400L * 1000;
        m.CountLadderFight();
        Assert.AreEqual(1, m.GetFightsUsedToday());
    }

    [Test]
    public void RefreshAndCooldownFallBackAndEnd()
    {
        LadderManager m = LadderManager.GetInstance();
        Assert.AreEqual(5000, m.GetRefreshMs());
        m.refreshMs = 3000;
        Assert.AreEqual(3000, m.GetRefreshMs());
        m.cooldownEnd = GameUtil.GetServerTimeSeconds() + 30;
        Assert.AreEqual(30, m.GetCooldownLeft());
        TestWorld.now += 31000;
        Assert.AreEqual(0, m.GetCooldownLeft());
        m.awardKey = 7;
        Assert.AreEqual("Bronze", m.GetCurrentAward().name);
    }

    [TestCase(1, true, 1, 0, 100, 20000, 200, TestName = "rank 1, base 100, no title bonus, 100 percent")]
    [TestCase(50, false, 2, 150, 50, 12481, 124, TestName = "an incomplete group counts the player's own rank and the title's bonus")]
    [TestCase(1, true, 3, 0, 100, 0, 0, TestName = "a group the base values lack has no reward")]
    public void TheRewardFormulasUseRankBaseTitleAndPercent(int rank, bool complete, int groupId, int ladderValue, int percent, int coins, int honour)
    {
        LadderManager m = LadderManager.GetInstance();
        m.ownRank = 50;
        PlayerManager.GetInstance().player.attrB = ladderValue;
        LadderGroup g = new LadderGroup(groupId, percent, complete ? rank : 1);
        g.complete = complete;
        Assert.AreEqual(new[] { coins, honour }, new[] { m.ComputeCoinReward(g), m.ComputeHonourReward(g) });
    }

    [Test]
    public void ALogLineShowsItsDateChangeAndNumbers()
    {
        LadderLogEntry won = new LadderLogEntry { time = 0, detailText = "Bo", flag = true, value28 = 12, ordinal = 2, rankChange = 3 };
        won.BuildText();
        LadderLogEntry lost = new LadderLogEntry { time = 0, detailText = "Al", ordinal = 1 };
        lost.BuildText();
        string date = TimeKit.FormatDate(0, "MM-dd HH:mm");
        Assert.AreEqual(date + " You beat Bo, rank up 3: 12 honour (fight 2)", won.text);
        Assert.AreEqual(date + " You lost to Al (fight 1)", lost.text);
    }

    // The hub shows a player opponent's name as a link to him; a guard's
    // (the placeholder id) and one without an id stay plain words.
    [TestCase("p7", "Al", " You lost to [url=player:p7]Al[/url] (fight 1)")]
    [TestCase("0", "a guard", " You lost to a guard (fight 1)")]
    [TestCase(null, "Al", " You lost to Al (fight 1)")]
    public void ALogLinesLinkedTextLinksAPlayerOpponentOnly(string id, string name, string expected)
    {
        LadderLogEntry lost = new LadderLogEntry { time = 0, opponentName = id, detailText = name, ordinal = 1 };
        lost.BuildText();
        Assert.AreEqual(TimeKit.FormatDate(0, "MM-dd HH:mm") + expected, lost.linkedText);
        Assert.AreEqual(TimeKit.FormatDate(0, "MM-dd HH:mm") + " You lost to " + name + " (fight 1)", lost.text);
    }

    [Test]
    public void ARankRewardIsClaimableUntilItsDeadline()
    {
        LadderRewardState r = LadderManager.GetInstance().rankReward;
        Assert.IsFalse(r.CanClaim(), "a new state counts as claimed");
        r.Set(false, GameUtil.GetServerTimeSeconds(), 5);
        Assert.IsTrue(r.CanClaim());
        TestWorld.now += 1000;
        Assert.IsFalse(r.CanClaim());
        r.Reset();
        Assert.AreEqual(new object[] { true, 0, 0 }, new object[] { r.claimed, r.deadline, r.value });
    }

    [Test]
    public void AnOpponentWithoutAProfileIsNamedByItsIndex()
    {
        LadderOpponent computer = new LadderOpponent { nameIndex = 3 };
        LadderOpponent player = new LadderOpponent { nameIndex = 3, playerInfo = new PlatFormUserInfo("") { displayName = "Bo" } };
        Assert.AreEqual(new[] { PlayerManager.GetInstance().GetIndexedText(3), "Bo" }, new[] { computer.GetName(), player.GetName() });
    }

    [Test]
    public void TheHoldersClearAndTheLogHasAFirstEntry()
    {
        LadderManager m = LadderManager.GetInstance();
        Assert.IsNull(m.logs.First(), "an empty log");
        LadderLogEntry a = new LadderLogEntry(), b = new LadderLogEntry();
        m.logs.Add(a);
        m.logs.Add(b);
        Assert.AreSame(a, m.logs.First());
        m.opponents.SetAll(new[] { new LadderOpponent { groupId = 1, defeated = true }, new LadderOpponent { groupId = 1, defeated = false } });
        m.groups[0] = new LadderGroup(1, 100, 1);
        m.groups[1] = new LadderGroup(2, 100, 1);
        m.MarkCompleteGroups();
        Assert.AreEqual(new[] { false, true }, new[] { m.groups[0].complete, m.groups[1].complete }, "one beaten, one not; group 2 has none");
        m.opponents.Clear();
        m.groups.Clear();
        m.logs.Clear();
        Assert.AreEqual(new object[] { null, null, 0 }, new object[] { m.opponents[0], m.groups[0], m.logs.Count });
    }
}
