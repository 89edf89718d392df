using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class GuildTests
{
    private const int Now = 1700000000;
    private GuildManager m;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.UseGeneratedTables();
        GameUtil.SetServerTime((long)Now * 1000 + 1000, 0);
        m = GuildManager.GetInstance();
        Player p = PlayerManager.GetInstance().player;
        p.level = 18;
        p.currency1 = 1500000;
        p.uid = "me";
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static ErlList GuildReply(int position, int contribution)
    {
        return L(S("g1"), S("Dawn"), N(3), N(10), N(20), new ErlInt(5000), new ErlInt(9000), new ErlNil(), S("We ride"),
            S("Lead"), N(position), new ErlInt(contribution), new ErlInt(contribution), L(S("newest a b"), S("oldest c d")), N(1), N(9));
    }

    private int Windows() { return TestWorld.Windows.Count; }

    [Test]
    public void GuildReplyFillsTheGuildWithTheLogOldestFirst()
    {
        m.SetGuild(GuildReply(2, 300));
        Guild g = m.guild;
        Assert.AreEqual(new object[] { "g1", "Dawn", 3, 10, 20, 5000, "", "We ride", 2, 9 - GuildParamManager.GetInstance().GetInt(5) },
            new object[] { g.guildId, g.name, g.level, g.memberCount, g.memberLimit, g.funds, g.notice, g.declaration, g.position, g.value15 });
        Assert.AreEqual("oldest c d", g.messages[0].text);
        Assert.IsTrue(g.IsManager() && m.HasFreeSlot() && m.IsLevelAtLeast(3) && !m.IsLevelAtLeast15());
        List<string> heard = new List<string>();
        m.messageListener = msg => heard.Add(msg.text);
        for (int i = 0; i < 12; i++) m.AddMessage("m" + i + " x y");
        Assert.AreEqual(11, g.messages.Count, "at most eleven after an add");
        Assert.AreEqual("m11 x y", g.messages[10].text);
        Assert.AreEqual(12, heard.Count);
        Assert.Throws<FormatException>(delegate { m.SetGuild(L(S("g1"), S("short"))); });
    }

    [Test]
    public void MessagesShowTheirLinkAndShortOnesShowAsSent()
    {
        GuildMsg link = new GuildMsg("Bo joined link:7:Tower");
        StringAssert.Contains("Tower", link.GetDisplayText());
        Assert.AreEqual(new[] { "7", "Tower" }, new[] { link.linkValue, link.linkText });
        GuildMsg plain = new GuildMsg("Bo joined today");
        StringAssert.EndsWith("today", plain.GetDisplayText());
        Assert.AreEqual(new[] { "", "" }, new[] { plain.linkValue, plain.linkText });
        Assert.AreEqual("Bo joined", new GuildMsg("Bo joined").GetDisplayText(), "fewer than three parts");
        Assert.AreEqual("", new GuildMsg("").GetDisplayText());
    }

    [Test]
    public void GuildRecordsKeepTheLaterOfARepeatedKey()
    {
        GuildRankInfo r = new GuildRankInfo();
        r.Parse(L(S("g2"), N(1), S("Dusk"), new ErlNil(), N(4), N(5), N(6), S("t"), L(L(S("k"), N(1)), L(S("k"), N(2)))));
        Assert.AreEqual(new object[] { "g2", "Dusk", "", 2, 0 }, new object[] { r.guildId, r.name, r.text3, r.GetValue("k"), r.GetValue("absent") });
        GuildActivity a = GuildActivity.Parse(L());
        Assert.AreEqual(0, a.ranking.Count);
        GuildMember mem = GuildMember.Parse(L(S("p"), N(1), N(2), S("Al"), N(4), N(1), N(6), N(7), N(8), N(9), N(10), N(11), N(12), N(13)));
        Assert.AreEqual(new object[] { "p", "Al", 4, 1, 9, 13 }, new object[] { mem.playerId, mem.name, mem.value4, mem.position, mem.lastLogout, mem.value13 });
    }

    [TestCase(18, 1500000L, "Eightchr", true)]
    [TestCase(18, 1500000L, "Ninechars", false)]
    [TestCase(17, 1500000L, "Eightchr", false)]
    [TestCase(18, 1499999L, "Eightchr", false)]
    [TestCase(18, 1500000L, "", false)]
    public void FoundingNeedsLevelGoldAndAShortName(int level, long gold, string name, bool ok)
    {
        PlayerManager.GetInstance().player.level = level;
        PlayerManager.GetInstance().player.currency1 = (int)gold;
        Assert.AreEqual(ok, m.CanFoundGuild(GuildManager.GoldOption, name));
        Assert.AreEqual(ok ? 0 : 1, Windows(), "a failed check shows its message");
    }

    [Test]
    public void TenApplicationsAreTheLimit()
    {
        PlayerManager.GetInstance().player.level = 80;
        for (int i = 0; i < 9; i++) m.AddAppliedGuild("g" + i);
        Assert.IsTrue(m.CanApply());
        m.AddAppliedGuild("g9");
        Assert.IsFalse(m.CanApply());
    }

    // The member's post, the player's, days the leader has been away (his
    // row only), whether the row is the player's own -> the row button.
    [TestCase(4, 1, 0, false, true, TestName = "a leader has another member's row button")]
    [TestCase(4, 2, 0, false, true, TestName = "so has a vice leader")]
    [TestCase(4, 3, 0, false, false, TestName = "an elder has none")]
    [TestCase(4, 4, 0, false, false, TestName = "nor a member")]
    [TestCase(2, 1, 0, true, false, TestName = "never on the player's own row")]
    [TestCase(1, 2, 3, false, false, TestName = "the leader's row, not away long: none")]
    [TestCase(1, 4, 21, false, true, TestName = "the leader's row, away three weeks: a member takes the lead")]
    [TestCase(1, 4, 14, false, false, TestName = "two weeks are not enough for a member")]
    public void AMemberRowsButtonByPostAndTheLeadersAbsence(int memberPost, int ownPost, int awayDays, bool own, bool shown)
    {
        m.SetGuild(GuildReply(ownPost, 0));
        GuildMember row = new GuildMember { playerId = own ? "me" : "other", position = memberPost, lastLogin = 10, lastLogout = Now - awayDays * 86400 };
        m.AddMember(row);
        if (memberPost != 1) m.AddMember(new GuildMember { playerId = "lead", position = 1, lastLogin = 10, lastLogout = Now - 30 * 86400 });
        Assert.AreEqual(shown, GuildMemberItem.RowButtonShown(row, m.guild, "me", m));
        Assert.AreEqual(shown && memberPost == 1, GuildMemberItem.TakesLead(row, m.guild, m));
        Guild other = new Guild { guildId = m.guild.guildId + "x", position = ownPost };
        Assert.IsFalse(GuildMemberItem.TakesLead(row, other, m), "another guild's rows never take the lead");
    }

    // A skill needing hall level 2 with five costs 10..50: its level learned
    // (-1 for none) and the hall's level -> lock, learn, raise, level shown,
    // next cost.
    [TestCase(-1, 2, false, true, false, 0, 10, TestName = "not learned: the learn at the first cost")]
    [TestCase(-1, 1, true, true, false, 0, 10, TestName = "not learned, the hall too low: locked")]
    [TestCase(2, 5, false, false, true, 2, 30, TestName = "learned: the raise at the next level's cost")]
    [TestCase(4, 3, false, false, true, 3, 50, TestName = "a level above the hall's shows the hall's")]
    [TestCase(5, 9, false, false, false, 5, -1, TestName = "at the cost list's end: no raise, no cost")]
    [TestCase(3, 1, true, true, false, 0, 40, TestName = "learned, the hall fallen below: locked at level 0")]
    public void ASkillRowByItsLevelAndTheSkillHall(int level, int hall, bool locked, bool learn, bool raise, int shown, int cost)
    {
        GuildSkillSample sample = new GuildSkillSample { requiredLevel = 2, costs = new[] { 10, 20, 30, 40, 50 } };
        GuildSkillItem.Look k = GuildSkillItem.LookOf(sample, level < 0 ? null : new GuildSkill("301", level), hall);
        Assert.AreEqual(new object[] { locked, learn, raise, shown, cost }, new object[] { k.locked, k.learn, k.raise, k.level, k.cost });
    }

    [TestCase(6, 2, false)]
    [TestCase(7, 2, true)]
    [TestCase(7, 3, false)]
    [TestCase(14, 3, true)]
    [TestCase(14, 4, false)]
    [TestCase(21, 4, true)]
    public void ALeaderLongOfflineCanBeReplaced(int days, int position, bool ok)
    {
        m.SetGuild(GuildReply(position, 0));
        m.AddMember(new GuildMember { playerId = "lead", position = 1, lastLogin = 10, lastLogout = Now - days * 86400 });
        Assert.AreEqual(ok, m.CanReplaceLeader());
        m.GetLeader().lastLogin = Now;
        Assert.IsFalse(m.CanReplaceLeader(), "an online leader");
        m.GetLeader().lastLogin = 0;
        m.GetLeader().lastLogout = 0;
        Assert.IsFalse(m.CanReplaceLeader(), "a leader with no logout on record");
    }

    [TestCase(400, GuildManager.YearsTextKey, 1)]
    [TestCase(200, GuildManager.MonthsTextKey, 6)]
    [TestCase(20, GuildManager.WeeksTextKey, 2)]
    [TestCase(3, GuildManager.DaysTextKey, 3)]
    public void OfflineTimes(int days, string key, int n)
    {
        TextTableManager.GetInstance().SetText(key, key + " %1");
        Assert.AreEqual(key + " " + n, m.GetOfflineText(0, Now - days * 86400));
    }

    // The guild's gain bonuses come from its skills' effects under the three
    // bonus keys, each skill at its level capped by the skill hall's.
    [Test]
    public void TheThreeGainBonusesAreTheSkillsUnderTheirKeys()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(GuildSkillSampleManager.TableName,
            "401|Gains|1|100|1|t|gain_bonus_1,2,1#gain_bonus_3,5,0\n402|More|1|100|1|t|gain_bonus_2,3,0#hp,50,50");
        m = GuildManager.GetInstance();
        m.AddSkill(new GuildSkill("401", 5));
        m.AddSkill(new GuildSkill("402", 1));
        Assert.AreEqual(new[] { 0, 0, 0 }, new[] { m.GetFirstBonusPercent(), m.GetSecondBonusPercent(), m.GetThirdBonusPercent() },
            "skills without a guild give nothing");
        m.SetGuild(GuildReply(2, 1000));
        m.SetBuildingLevel(GuildManager.SkillHallKey, 3);
        Assert.AreEqual(new[] { 4, 3, 5 }, new[] { m.GetFirstBonusPercent(), m.GetSecondBonusPercent(), m.GetThirdBonusPercent() },
            "401 at the hall's level 3: 2 + 2 x 1 and 5; 402 at level 1: 3");
        Assert.AreEqual(50, m.GetSkillAttributes().hp, "the gain keys add no attribute");
    }

    [Test]
    public void SkillsCountUpToTheSkillHallLevel()
    {
        m.SetGuild(GuildReply(2, 1000));
        m.SetBuildingLevel(GuildManager.SkillHallKey, 5);
        m.SetBuildingLevel(GuildManager.FourthKey, 1);
        Assert.AreEqual(1, m.GetBuildingLevel(GuildManager.FourthKey), "the secret realm's level, built, is kept");
        Assert.IsNull(m.GetSkillAttributes(), "no skills known");
        m.AddSkill(new GuildSkill("301", 8));
        m.AddSkill(new GuildSkill("999", 3));
        Assert.AreEqual(250, m.GetSkillAttributeBonus(AttrKeys.Hp), "level 5's value: 50 + 4 * 50; a skill the table lacks adds nothing");
        Assert.AreEqual(250, m.GetSkillAttributes().hp);
        Assert.IsFalse(m.CanLearnSkill("301"), "at the hall's limit");
        m.SetBuildingLevel(GuildManager.SkillHallKey, 9);
        Assert.IsFalse(m.CanLearnSkill("301"), "the cost list ends before level 8");
        Assert.AreEqual(2, Windows());
        Assert.IsTrue(m.CanLearnSkill("302"));
        m.OnSkillLearned("302");
        Assert.AreEqual(new object[] { 1, 850 }, new object[] { m.FindSkill("302").level, m.guild.contribution }, "learnt at its first cost, 150");
        m.OnSkillLearned("302");
        Assert.AreEqual(new object[] { 2, 550 }, new object[] { m.FindSkill("302").level, m.guild.contribution }, "raised to 2 at the second cost, 300");
        m.SetSkillLevel(4, 6, "303");
        Assert.AreEqual(4, m.FindSkill("303").level, "a new entry takes first when first is below second");
    }

    [Test]
    public void BuildingsAndShopUnlocks()
    {
        m.SetGuild(GuildReply(1, 0));
        m.SetBuildingLevel(GuildManager.HallKey, 2);
        Assert.IsTrue(m.CanUpgradeBuilding(GuildManager.ShopKey, 1), "funds 5000 cover 1000, hall 2 reaches 2");
        Assert.IsFalse(m.CanUpgradeBuilding(GuildManager.ShopKey, 2), "hall too low");
        Assert.IsFalse(m.CanUpgradeBuilding(GuildManager.ShopKey, 5), "maximum level");
        m.SetBuildingLevel(GuildManager.ShopKey, 1);
        Assert.IsTrue(m.IsShopGoodsUnlocked(new Goods(76005)));
        Assert.IsFalse(m.IsShopGoodsUnlocked(new Goods(76006)));
        Assert.AreEqual(3, m.GetShopGoodsUnlockLevel(new Goods(76006)));
        Assert.AreEqual(0, m.GetShopGoodsUnlockLevel(new Goods(76005)));
    }

    [Test]
    public void ABuildingWhoseCostsEndEarlyIsAtItsLimit()
    {
        ConfigFixture.Cleanup();
        ConfigFixture.Reset();
        ConfigFixture.CopyGenerated(TextTableManager.TableName);
        ConfigFixture.Write(GuildSampleManager.TableName, "1|Hall|100,200||5|0,0,0,0,0|0|0|1");
        m = GuildManager.GetInstance();
        m.SetGuild(GuildReply(1, 0));
        Assert.IsTrue(m.CanUpgradeBuilding(GuildManager.HallKey, 1));
        Assert.IsFalse(m.CanUpgradeBuilding(GuildManager.HallKey, 2), "no cost for level 2");
        Assert.AreEqual(TextTableManager.GetInstance().GetText(GuildManager.MaxLevelTextKey),
            ((MessageWindow)TestWorld.Windows[0]).text);
    }

    [Test]
    public void SortedListsPutAppliedGuildsFirst()
    {
        foreach (string[] g in new[] { new[] { "a", "9", "5" }, new[] { "b", "1", "5" }, new[] { "c", "5", "1" }, new[] { "d", "7", "1" } })
            m.AddGuildInfo(new GuildRankInfo(g[0], 0, g[0], int.Parse(g[2]), 0, "", int.Parse(g[1])));
        m.AddAppliedGuild("b");
        List<GuildRankInfo> sorted = m.GetSortedGuildList();
        Assert.AreEqual(new[] { "b", "d", "c", "a" }, sorted.ConvertAll(g => g.guildId).ToArray());
        Assert.IsTrue(sorted[0].applied);
        m.RemoveAppliedGuild("b");
        Assert.IsFalse(sorted[0].applied);
        m.AddMember(new GuildMember { playerId = "x", position = 4, value4 = 1 });
        m.AddMember(new GuildMember { playerId = "y", position = 4, value4 = 9 });
        m.AddMember(new GuildMember { playerId = "z", position = 2 });
        m.AddMember(new GuildMember { playerId = "w", position = 7 });
        Assert.AreEqual(new[] { "z", "y", "x" }, m.GetMembersByPosition().ConvertAll(x => x.playerId).ToArray());
        m.SetActivity(L(N(1), N(100), N(2), L(L(S("a"), S("A"), N(5)), L(S("me"), S("Me"), N(40)))));
        Assert.AreEqual("me", m.GetActivityTop5()[0].playerId);
        Assert.AreEqual(40, m.GetOwnActivityScore());
        GuildActivitySample level1 = GuildActivitySampleManager.GetInstance().GetSample(1);
        Assert.AreEqual(new[] { level1.name, level1.awardTexts[2], GuildManager.ActivityIconPrefix + level1.iconName },
            new[] { m.GetActivityName(), m.GetActivityAwardText(2), m.GetActivityIconName() });
        Assert.AreEqual(level1.targetScore, m.GetActivityTargetScore());
    }
}
