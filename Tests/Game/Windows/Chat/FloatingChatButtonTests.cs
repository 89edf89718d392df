using NUnit.Framework;

// The floating chat button's panel opens on the guild channel while any
// guild line is held, otherwise on the channel the player chose last.
[TestFixture]
public class FloatingChatButtonTests
{
    [TestCase(true, 1, 1, TestName = "GuildLinesHeldOpenTheGuildTabFromTheWorldChannel")]
    [TestCase(true, 2, 1, TestName = "GuildLinesHeldOpenTheGuildTabFromTheGuildChannel")]
    [TestCase(false, 1, 0, TestName = "WithoutGuildLinesTheWorldChannelChosenLastOpensTheWorldTab")]
    [TestCase(false, 2, 1, TestName = "WithoutGuildLinesTheGuildChannelChosenLastOpensTheGuildTab")]
    public void ThePanelOpensOnTheChannelTheRuleGives(bool guildLines, int currentChannel, int tab)
    {
        Assert.AreEqual(tab, FloatingChatButton.ChannelIndex(guildLines, currentChannel));
    }
}
