using NUnit.Framework;

[TestFixture]
public class ChatLinkHandlerTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [TestCase(null, false, null, null)]
    [TestCase("", false, null, null)]
    [TestCase("player", false, null, null)]
    [TestCase(":7", false, null, null)]
    [TestCase("card_sid:12x", true, "card_sid", "12x")]
    [TestCase("guild:a:b", true, "guild", "a:b")]
    [TestCase("name:K%5Ba%5D%25", true, "name", "K[a]%")]
    [TestCase("guild:50%5d%4", true, "guild", "50%5d%4")]
    public void ALinkIsAKindTheSeparatorAndAValue(string link, bool isLink, string kind, string value)
    {
        string[] parts;
        Assert.AreEqual(isLink, ChatLinkHandler.TrySplit(link, out parts));
        if (isLink) Assert.AreEqual(new[] { kind, value }, parts);
    }

    [Test]
    public void SampleNumbersAreReadLenientlyAndUnknownKindsOnlyReleaseTheInput()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(CardSampleManager.TableName, ModelWorld.CardRow(12, 0, null));
        ConfigFixture.CopyGenerated(LevelExpSampleManager.TableName);
        RecordingMaskWindow mask = RecordingMaskWindow.Install();
        ChatLinkHandler h = new ChatLinkHandler();
        h.HandleLink(ChatLinkHandler.CardSampleKind, "12x");
        Assert.IsNull(TestWorld.Loader.Last<CardBookWindow>(), "\"12x\" reads as 0: no card, no window");
        Assert.IsFalse(mask.locked);
        h.HandleLink(ChatLinkHandler.CardSampleKind, "12");
        CardBookWindow book = TestWorld.Loader.Last<CardBookWindow>();
        Assert.AreEqual(ChatLinkHandler.SampleCardMode, book.mode);
        h.HandleLink("spell", "1");
        Assert.IsFalse(mask.locked);
        h.HandleLink(ChatLinkHandler.SharedCardKind, "99");
        Assert.IsFalse(mask.locked, "a chat index without its message releases the input");
        ConfigFixture.Cleanup();
    }

    [Test]
    public void TheOwnGuildsLinkSendsNothing()
    {
        RecordingMaskWindow mask = RecordingMaskWindow.Install();
        GuildManager guilds = GuildManager.GetInstance();
        guilds.guild = new Guild { guildId = "g7" };
        new ChatLinkHandler().HandleLink(ChatLinkHandler.GuildKind, "g7");
        // The member's own guild home.
        Assert.AreEqual(1, TestWorld.Loader.made.FindAll(w => w is GuildMainWindow).Count);
        Assert.IsFalse(mask.locked);
        Assert.AreEqual(0, TestWorld.sink.Count("warn:GuildSearchPort"), "no request, not even one that goes nowhere");
        new ChatLinkHandler().HandleLink(ChatLinkHandler.GuildKind, "g8");
        Assert.AreEqual(1, TestWorld.sink.Count("warn:GuildSearchPort"), "another guild is looked up");
    }

    [Test]
    public void AQueryLinkAsksTheServerFirstAndHandsItsNumberToTheWindow()
    {
        string steps = "{expect_exact, 'ChatLinkQueryCommand', [{'IdKey', \"Zed\"}]}.\n{reply, [{'CommonReplyKey', 4242}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            new ChatLinkHandler().HandleLink(ChatLinkHandler.QueryKind, "Zed");
            Assert.IsNull(TestWorld.Loader.Last<PlayerInfoWindow>(), "nothing opens before the reply");
            Assert.IsTrue(net.PumpUntil(delegate { return TestWorld.Loader.Last<PlayerInfoWindow>() != null; }));
            Assert.AreEqual(4242, TestWorld.Loader.Last<PlayerInfoWindow>().subject);
        });
    }
}
