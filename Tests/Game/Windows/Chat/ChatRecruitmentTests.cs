using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

// A guild's call for recruits in the chat: the pushed line's attachment
// names the guild, and the line's button applies, withdraws or tells a
// guild member he has one.
[TestFixture]
public class ChatRecruitmentTests
{
    private static Chat Line(int kind, string guild)
    {
        Chat c = new Chat("p9", "Pat", 0, 1, 1, 300, kind, 0, "join us", null, "", "", 0, null);
        c.guildId = guild;
        return c;
    }

    private static GuildManager Guilds(bool member, params string[] applied)
    {
        GuildManager m = new GuildManager();
        if (member) m.guild = new Guild();
        m.appliedGuildIds = applied.Length == 0 ? null : new List<string>(applied);
        return m;
    }

    [Test]
    public void TheButtonsTapAppliesWithdrawsOrTellsAMemberAndTheCaptionFollows()
    {
        Chat call = Line(Chat.RecruitmentKind, "g1");
        var cases = new[]
        {
            // a plain line has no application
            new { line = Line(1, null), guilds = Guilds(false), step = ChatMessageItem.ApplyStep.None, applied = false },
            // a member of a guild is told so, whatever he applied to
            new { line = call, guilds = Guilds(true, "g1"), step = ChatMessageItem.ApplyStep.InGuild, applied = false },
            // applied to this guild: the tap withdraws
            new { line = call, guilds = Guilds(false, "g2", "g1"), step = ChatMessageItem.ApplyStep.Withdraw, applied = true },
            // applied elsewhere, or to none at all: the tap applies
            new { line = call, guilds = Guilds(false, "g2"), step = ChatMessageItem.ApplyStep.Apply, applied = false },
            new { line = call, guilds = Guilds(false), step = ChatMessageItem.ApplyStep.Apply, applied = false },
        };
        foreach (var c in cases)
        {
            Assert.AreEqual(c.step, ChatMessageItem.StepFor(c.line, c.guilds), c.step.ToString());
            Assert.AreEqual(c.applied, ChatMessageItem.ShowsApplied(c.line, c.guilds), c.step + " caption");
        }
    }

    // The line's layout: the call's text narrows to 375 beside its button,
    // any other text takes 440; the system channel's lines are at least 56
    // high; a text below the sender's line counts that line in.
    [Test]
    public void TheLinesWidthAndHeightFollowItsKindChannelAndRows()
    {
        Assert.AreEqual(new[] { 375, 440, 440 },
            new[] { ChatMessageItem.TextWidthFor(Line(Chat.RecruitmentKind, "g1")), ChatMessageItem.TextWidthFor(Line(1, null)), ChatMessageItem.TextWidthFor(null) });
        Assert.AreEqual(new[] { 56, 0, 12 },
            new[] { ChatMessageItem.MinHeightFor(5, 0), ChatMessageItem.MinHeightFor(1, 0), ChatMessageItem.MinHeightFor(2, 12) });
        var cases = new[]
        {
            // least, text y, printed, below: height
            new { least = 0, y = -4f, printed = 20, below = 8, height = 28 },
            new { least = 56, y = -4f, printed = 20, below = 8, height = 56 },
            new { least = 56, y = -4f, printed = 60, below = 8, height = 68 },
            new { least = 0, y = -30f, printed = 20, below = 8, height = 54 },
        };
        foreach (var c in cases)
            Assert.AreEqual(c.height, ChatMessageItem.HeightOf(c.least, c.y, c.printed, c.below), c.least + " " + c.y + " " + c.printed);
    }

    [Test]
    public void ThePushedCallNamesItsGuildAndOneNamingNoneIsAPlainLine()
    {
        ConfigFixture.Reset();
        try
        {
            ConfigFixture.CopyGenerated(TextTableManager.TableName);
            ConfigFixture.Write(LevelExpSampleManager.TableName, Curves + "\n3|10,100,300");
            ChatManager chats = ChatManager.GetInstance();
            chats.chats.Clear();
            foreach (string guild in new[] { "g1", "" })
                ChatPort.ReadRecord(A(A(S("p9"), S("Pat"), N(0), N(1), N(300), N(1), N(0), S("Forest Wardens is looking for new members!"),
                                        A(S(ProtocolLiterals.ChatRecruitmentKind), S(guild))), A(S(""), S(""), N(0))))();
            Assert.AreEqual(new object[] { Chat.RecruitmentKind, "g1" }, new object[] { chats.chats[0].kind, chats.chats[0].guildId });
            Assert.AreEqual(new object[] { 1, null }, new object[] { chats.chats[1].kind, chats.chats[1].guildId });
            // The call reads as its text, as a plain line does.
            StringAssert.Contains("Forest Wardens is looking for new members!", chats.FormatChatLine(chats.chats[0]));
            StringAssert.Contains("Forest Wardens is looking for new members!", chats.FormatChatLineCompact(chats.chats[0]));
        }
        finally
        {
            ChatManager.GetInstance().chats.Clear();
            ConfigFixture.Cleanup();
        }
    }
}
