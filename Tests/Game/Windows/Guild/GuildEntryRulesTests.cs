// The guild entry's rules: who may found a guild, the name cut on whole
// characters, and the search through the loaded guilds.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class GuildEntryRulesTests
{
    [TestCase(17, false, TestName = "level 17 may not found a guild")]
    [TestCase(18, true, TestName = "level 18 may")]
    public void FoundingNeedsLevel18(int level, bool may)
    {
        Assert.AreEqual(may, GuildMainNoJoinWindow.MayCreate(level));
    }

    // "\ud83d\ude00" is one character written as a surrogate pair.
    [TestCase(20, false, false, TestName = "level 20 may not apply from a guild's information")]
    [TestCase(21, false, true, TestName = "level 21 without a guild may")]
    [TestCase(21, true, false, TestName = "level 21 in a guild may not")]
    public void ApplyingFromTheInformationNeedsALevelAbove20AndNoGuild(int level, bool inGuild, bool may)
    {
        Assert.AreEqual(may, GuildInfoWindow.MayApply(level, inGuild));
    }

    [Test]
    public void AGuildNotKnownYetIsKeptWithTheKnownOnesAndFoundAgain()
    {
        GuildManager m = new GuildManager();
        m.guildList = new List<GuildRankInfo> { new GuildRankInfo("g1", 2, "Wardens", 3, 20, "", 0) };
        GuildRankInfo record = new GuildRankInfo("g2", 4, "Rangers", 5, 30, "Onward", 900);
        GuildRankInfo found = m.FindRankInfo(record);
        Assert.AreNotSame(record, found);
        Assert.AreEqual(new[] { "g1", "g2" }, m.guildList.ConvertAll(g => g.guildId).ToArray());
        Assert.AreEqual("Rangers", found.name);
        Assert.AreEqual(900, found.value6);
        Assert.AreSame(found, m.FindRankInfo(record));
        Assert.AreSame(m.guildList[0], m.FindRankInfo(new GuildRankInfo("g1", 0, "", 0, 0, "", 0)));
    }

    [TestCase("abcdefg", 6, "abcdef", TestName = "seven letters are cut to six")]
    [TestCase("abcdef", 6, "abcdef", TestName = "six letters stay")]
    [TestCase("abcde\ud83d\ude00x", 6, "abcde\ud83d\ude00", TestName = "a pair at the limit is kept whole")]
    [TestCase("abcdef\ud83d\ude00", 6, "abcdef", TestName = "a pair past the limit goes whole")]
    [TestCase("", 6, "", TestName = "an empty name stays empty")]
    public void NamesAreCutOnWholeCharacters(string name, int limit, string cut)
    {
        Assert.AreEqual(cut, GuildText.Cut(name, limit));
        Assert.LessOrEqual(GuildText.Length(GuildText.Cut(name, limit)), limit);
    }

    [Test]
    public void APairCountsAsOneCharacter()
    {
        Assert.AreEqual(7, GuildText.Length("abcde\ud83d\ude00x"));
    }

    [Test]
    public void TheSearchLooksThroughTheLoadedGuildsFirst()
    {
        GuildManager m = new GuildManager();
        Assert.IsEmpty(m.SearchGuilds("wardens"), "nothing loaded, nothing found");
        m.guildList = new List<GuildRankInfo>
        {
            new GuildRankInfo("g1", 1, "Forest Wardens", 3, 20, "", 0),
            new GuildRankInfo("g2", 2, "Iron Hand", 5, 20, "", 0),
        };
        List<GuildRankInfo> found = m.SearchGuilds("iron");
        Assert.AreEqual(1, found.Count);
        Assert.AreEqual("g2", found[0].guildId);
        Assert.IsEmpty(m.SearchGuilds("Sea"), "a name not loaded is left to the server");
    }
}
