using System.Collections.Generic;
using System.IO;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class ChatManagerTests
{
    private string folder;
    private ChatManager m;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.CopyGenerated(TextTableManager.TableName);
        ConfigFixture.Write(LevelExpSampleManager.TableName, "3|10,100,300");
        folder = Path.Combine(Path.GetTempPath(), "chattest-" + System.Guid.NewGuid().ToString("N"), "local");
        GameUtil.LocalDataFolder = folder;
        PlayerManager.GetInstance().player.uid = "p_1-A";
        m = ChatManager.GetInstance();
    }

    [TearDown]
    public void TearDown()
    {
        GameUtil.LocalDataFolder = "";
        string root = Path.GetDirectoryName(folder);
        if (Directory.Exists(root)) Directory.Delete(root, true);
        ConfigFixture.Cleanup();
    }

    private Chat Add(int n, int channel)
    {
        return m.AddChat("s" + n, "S", 0, channel, 1, n, 1, 0, "text " + n, null, "", "", 0, null);
    }

    private static string T(string id) { return TextTableManager.GetInstance().GetText(id); }

    [Test]
    public void ChannelsKeepTheLatestMessages()
    {
        for (int i = 0; i < 160; i++) Add(i, i % 2 == 0 ? 1 : (i % 4 == 1 ? 2 : 5));
        Assert.AreEqual(150, m.chats.Count);
        Assert.AreEqual("s10", m.chats[0].senderUid, "the oldest are dropped");
        List<Chat> world = m.GetWorldChats();
        Assert.AreEqual(50, world.Count);
        Assert.AreEqual("s159", world[49].senderUid);
        Assert.AreEqual(37, m.GetGuildChats().Count);
        Assert.IsTrue(m.GetGuildChats().TrueForAll(c => c.channel == 2));
        Assert.IsEmpty(m.GetPrivateChats());

        Chat c3 = m.chats[3];
        Assert.AreEqual(3, m.IndexOfChat(c3));
        Assert.AreSame(c3, m.GetChatByIndexText("3"));
        Add(200, 1);
        Assert.AreSame(m.chats[3], m.GetChatByIndexText("3"), "an old link finds what now has its index");
        Assert.AreNotSame(c3, m.GetChatByIndexText("3"));
        Assert.IsNull(m.GetChatByIndexText("-1"));
        Assert.IsNull(m.GetChatByIndexText("150"));
    }

    [Test]
    public void CountsViewsAndTheBadge()
    {
        ChatViewWindow main = new ChatViewWindow(), list = new ChatViewWindow();
        WindowManager.get_Instance().mainChatView = main;
        WindowManager.get_Instance().chatListView = list;
        Chat seen = null;
        m.onChatAdded = c => seen = c;
        try
        {
            Chat a = Add(1, 1);
            Assert.AreSame(a, seen);
            Assert.AreEqual(new[] { 1, 1 }, new[] { main.refreshes, list.refreshes });
            Assert.AreEqual(new[] { 1, 2, 1 }, new[] { m.CountNewMessage(), m.CountNewMessage(), m.GetNewMessageState() });
            m.SetChatViewOpen(true);
            Assert.AreEqual(new[] { 0, 0, 0 }, new[] { m.CountNewMessage(), m.CountNewMessage(), m.newCount });
            Add(2, 3);
            Assert.AreEqual(new[] { 1, 2 }, new[] { m.privateUnread, m.GetNewMessageState() });
            m.privateUnread = -1;
            Add(3, 3);
            Assert.AreEqual(-1, m.privateUnread, "-1 stops the count");
        }
        finally
        {
            WindowManager.get_Instance().mainChatView = null;
            WindowManager.get_Instance().chatListView = null;
        }
    }

    [Test]
    public void LinesShowTimeSenderPostAndBadge()
    {
        int at = (int)TimeKit.ToSeconds(new System.DateTime(2024, 3, 5, 9, 5, 0));
        Chat world = m.AddChat("u1", "Ann", 0, 1, 1, at, 1, 0, "hi", null, "", "", 0, null);
        string time = " " + m.openMarkText + "09:05" + m.closeMarkText;
        string name = "[url=player:u1]Ann[/url]";
        Assert.AreEqual(m.GetChannelTag(1) + m.WrapInChannelColor(1, name + ": hi" + time), m.FormatChatLine(world), "no badge at VIP level 0");
        Chat guild = m.AddChat("u1", "Ann", 150, 2, 1, at, 1, 1, "hey", null, "", "", 0, null);
        string badge = GameColors.TagGold + m.openMarkText + "VIP2" + m.closeMarkText + "[-]";
        string post = m.openMarkText + T(KindLabel.Post1TextId) + m.closeMarkText;
        Assert.AreEqual(m.GetChannelTag(2) + m.WrapInChannelColor(2, name + post + badge + ": hey" + time), m.FormatChatLine(guild));
        Chat system = m.AddChat("u0", "Sys", 0, 5, 2, at, 1, 0, "restart", null, "", "", 0, null);
        Assert.AreEqual(m.GetChannelTag(5) + "restart" + time, m.FormatChatLine(system));
        Assert.AreEqual(m.WrapInChannelColor(1, name + ": hi" + ModelTexts.ChatTimeColourTag + time + "[-]"), m.FormatChatLineCompact(world));
        Assert.AreEqual(new[] { "", "x" }, new[] { m.GetChannelTag(6), m.WrapInChannelColor(0, "x") });

        Chat toMe = m.AddChat("u2", "Bo", 150, 3, 1, at, 1, 0, "psst", null, "p_1-A", "Me", 0, null);
        Assert.AreEqual(m.GetChannelTag(3) + m.WrapInChannelColor(3, "[url=player:u2]Bo[/url]" + badge + T(ModelTexts.ChatReceivedTextId) + ": psst" + time),
            m.FormatChatLine(toMe));
        Chat toOther = m.AddChat("p_1-A", "Me", 0, 3, 1, at, 1, 0, "yo", null, "u3", "Cy", 150, null);
        Assert.AreEqual(m.GetChannelTag(3) + m.WrapInChannelColor(3, T(ModelTexts.ChatSentToTextId) + "[url=player:u3]Cy[/url]" + badge
            + T(ModelTexts.ChatSentToCloseTextId) + ": yo" + time), m.FormatChatLine(toOther), "the other party's link and badge");
        Assert.AreEqual(new[] { m.FormatChatLine(toMe), m.FormatChatLine(toOther) }, m.GetPrivateLines().ToArray(), "private lines are kept formatted");

        Chat special = m.AddChat("u4", "Dee", 0, 1, 3, at, 1, 0, null, null, "", "", 0, null);
        StringAssert.Contains("[url=name:Dee]Dee[/url]: " + T(ModelTexts.ChatEmptyContentTextId), m.FormatChatLineCompact(special));
        Chat other = m.AddChat("u4", "Dee", 0, 1, 1, at, 9, 0, "?", null, "", "", 0, null);
        Assert.AreEqual(ModelTexts.ChatOtherKindText, m.FormatChatLine(other));
    }

    // What a label prints of a text: its tags gone, the invisible marks
    // that break a bracket's tag as well.
    private static string Printed(string text) { return UITextLayout.RemoveMarkup(text).Replace("\u200B", ""); }

    // Another player's link or colour prints as he typed it, in his words
    // and in his name; the server's own line keeps its link.
    [Test]
    public void APlayersMarkupPrintsLiterallyAndTheServersLinks()
    {
        const string typed = "[url=guild:g1]x[/url] [ff0000]red[-]";
        Chat world = m.AddChat("u1", "[b]Ann", 0, 1, 1, 0, 1, 0, typed, null, "", "", 0, null);
        Chat guild = m.AddChat("u1", "Ann", 0, 2, 1, 0, 1, 0, typed, null, "", "", 0, null);
        Chat toMe = m.AddChat("u2", "[00ff00]Bo", 0, 3, 1, 0, 1, 0, typed, null, "p_1-A", "Me", 0, null);
        foreach (string line in new[] { m.FormatChatLine(world), m.FormatChatBody(guild, false), m.FormatChatLineCompact(toMe), m.FormatSender(toMe) + m.FormatChatBody(toMe, false) })
            StringAssert.Contains(typed, Printed(line), line);
        StringAssert.Contains("[b]Ann", Printed(m.FormatChatLine(world)), "a name's tag prints");
        StringAssert.Contains("[00ff00]Bo", Printed(m.FormatSender(toMe)), "a name's colour prints");
        StringAssert.Contains("[url=player:u1]", m.FormatChatLine(world), "the name still links");

        Chat call = m.AddChat("u0", "Sys", 0, 5, 2, 0, 1, 0, "wardens [url=guild:g1]join[/url]", null, "", "", 0, null);
        StringAssert.Contains("[url=guild:g1]join[/url]", m.FormatChatLine(call), "the server's call keeps its link");
        StringAssert.DoesNotContain("[url=", Printed(m.FormatChatLine(call)));
    }

    // A name that is its link's target too (a line of the special kind)
    // stays one link to the whole name, whatever brackets it holds, and
    // prints as written; a tap on its last letter finds that name.
    [TestCase("Ka]i")]
    [TestCase("[url=player:u9]Eve")]
    [TestCase("50%5D]]")]
    public void ANamesLinkTakesTheWholeName(string name)
    {
        Chat c = m.AddChat("u4", name, 0, 1, 3, 0, 1, 0, null, null, "", "", 0, null);
        string line = m.FormatChatLineCompact(c);
        StringAssert.Contains(name + ": " + T(ModelTexts.ChatEmptyContentTextId), Printed(line));
        int last = line.IndexOf(ModelTexts.ChatLinkClose, line.IndexOf(ModelTexts.ChatNameLinkOpen)) - 1;
        string[] parts;
        Assert.IsTrue(ChatLinkHandler.TrySplit(new StoredLabel(TextFixture.Font(), line, 300, 40).GetUrlAtCharacterIndex(last), out parts), line);
        Assert.AreEqual(new[] { ChatLinkHandler.QueryKind, name }, parts, line);
    }

    // A chat item draws the tag, the sender and the text apart: the text
    // keeps the tag's colour, drops the sender when the item shows him on
    // his own line, and the sender's line carries the from- or to-wording.
    [Test]
    public void AnItemsTagSenderAndTextAreDrawnApart()
    {
        int at = (int)TimeKit.ToSeconds(new System.DateTime(2024, 3, 5, 9, 5, 0));
        string time = " " + m.openMarkText + "09:05" + m.closeMarkText;
        Chat guild = m.AddChat("u1", "Ann", 150, 2, 1, at, 1, 1, "hey", null, "", "", 0, null);
        string post = m.openMarkText + T(KindLabel.Post1TextId) + m.closeMarkText;
        Assert.AreEqual(m.GetChannelTag(2) + "[-]", m.GetChannelTagText(2), "the tag's colour closes on the tag");
        Assert.AreEqual(m.GetChannelTag(1), m.GetChannelTagText(1));
        Assert.AreEqual(m.WrapInChannelColor(2, m.WrapInChannelColor(2, "hey" + time)), m.FormatChatBody(guild, false));
        Assert.AreEqual(m.WrapInChannelColor(2, "[url=player:u1]Ann[/url]" + post), m.FormatSender(guild));
        Chat world = m.AddChat("u1", "Ann", 0, 1, 1, at, 1, 0, "hi", null, "", "", 0, null);
        Assert.AreEqual(m.WrapInChannelColor(1, "[url=player:u1]Ann[/url]: hi" + time), m.FormatChatBody(world, true), "channel 1's text is the line less its tag");
        Assert.AreEqual(new[] { 2, 0 }, new[] { m.LineVipLevel(guild), m.LineVipLevel(world) });

        // A private line the player sent shows the receiver's level and
        // the to-wording; one sent to him the sender's and the received one.
        Chat toOther = m.AddChat("p_1-A", "Me", 0, 3, 1, at, 1, 0, "yo", null, "u3", "Cy", 150, null);
        Assert.AreEqual(2, m.LineVipLevel(toOther), "the receiver's VIP level");
        Assert.AreEqual(T(ModelTexts.ChatSentToTextId) + "[url=player:u3]Cy[/url]" + T(ModelTexts.ChatSentToCloseTextId), m.FormatSender(toOther));
        Chat toMe = m.AddChat("u2", "Bo", 10, 3, 1, at, 1, 0, "psst", null, "p_1-A", "Me", 300, null);
        Assert.AreEqual(1, m.LineVipLevel(toMe), "the sender's VIP level");
        Assert.AreEqual("[url=player:u2]Bo[/url]" + T(ModelTexts.ChatReceivedTextId), m.FormatSender(toMe));
        Chat other = m.AddChat("u4", "Dee", 0, 1, 1, at, 9, 0, "?", null, "", "", 0, null);
        Assert.AreEqual(ModelTexts.ChatOtherKindText, m.FormatChatBody(other, false));
    }

    [Test]
    public void SharedEquipmentLinksCarryTheMessageIndex()
    {
        Write(null, new[] { EquipRow(2001, 1, null, null, null) }, null, null);
        ConfigFixture.Write(LevelExpSampleManager.TableName, Curves + "\n3|10,100,300");
        Add(0, 1);
        Chat c = m.AddChat("u1", "Ann", 0, 1, 1, 0, 2, 0, null, A(S("e1"), N(2001), S("0"), N(0), N(0)), "", "", 0, null);
        int quality = EquipSampleManager.GetInstance().GetSample(2001).quality;
        StringAssert.Contains("[url=equip:1]" + QualityManager.GetQualityColorTag2(quality) + m.openMarkText + "E2001" + m.closeMarkText + "[/url]", m.FormatChatLine(c));
        StringAssert.StartsWith(T(ModelTexts.ChatEquipLabelTextId), m.FormatChatLine(c).Substring(m.FormatChatLine(c).IndexOf(": ") + 2));
        StringAssert.Contains(T(ModelTexts.ChatEquipLabelTextId) + " [url=equip:", m.FormatChatLine(c), "the label and the shared item stand apart");
        Chat bad = m.AddChat("u1", "Ann", 0, 3, 1, 0, 3, 0, null, A(S("c1")), "u2", "Bo", 0, null);
        Assert.AreEqual(3, m.chats.Count, "a shared card that does not read shows no link and keeps the message");
        StringAssert.DoesNotContain("[url=card:", m.FormatChatLine(bad));
    }

    // A shared card record: 21 elements, then its star-soul pairs.
    private static ErlArray SharedCard(ErlTerm soulPairs)
    {
        List<ErlTerm> v = new List<ErlTerm> { S("c1"), N(101), S("0"), N(0), N(1), N(2), N(3), N(4), N(5), A(), A(), A(), A() };
        for (int i = 0; i < 7; i++) v.Add(N(0));
        v.Add(A());
        if (soulPairs != null) v.Add(soulPairs);
        return A(v.ToArray());
    }

    // Short records shared on the private and the world channel: each one
    // is kept, shows no link, and its line formats, stored or not.
    [TestCase(3, 2, TestName = "short equipment record, private")]
    [TestCase(1, 2, TestName = "short equipment record, world")]
    [TestCase(3, 3, TestName = "short star soul of a shared card, private")]
    [TestCase(1, 3, TestName = "short star soul of a shared card, world")]
    public void ShortSharedRecordsShowNoLink(int channel, int kind)
    {
        Write(new[] { CardRow(101, 1, null) }, new[] { EquipRow(2001, 1, null, null, null) }, null, null);
        ConfigFixture.Write(LevelExpSampleManager.TableName, Curves + "\n3|10,100,300");
        ErlArray shared = kind == 2
            ? A(S("e1"), N(2001), S("0"), N(0))
            : A(SharedCard(A(A(N(1), A(S("s1"), N(801))))));
        Chat c = null;
        Assert.DoesNotThrow(delegate { c = m.AddChat("u1", "Ann", 0, channel, 1, 0, kind, 0, null, shared, "u2", "Bo", 0, null); });
        Assert.AreEqual(1, m.chats.Count);
        string line = m.FormatChatLine(c);
        StringAssert.DoesNotContain("[url=equip:", line);
        StringAssert.DoesNotContain("[url=card:", line);
        StringAssert.Contains(channel == ChatManager.PrivateChannel ? "Bo" : "Ann", line);
        if (channel == ChatManager.PrivateChannel) Assert.AreEqual(1, m.privateLines.Count);
    }

    [Test]
    public void PrivateLinesSurviveAndShrinkWithoutStaleText()
    {
        Add(1, 3);
        Add(2, 3);
        string path = ChatManager.GetPrivateFilePath();
        Assert.AreEqual(Path.Combine(folder, ChatManager.PrivateFilePrefix + "p_1-A"), path);
        string two = string.Join("\n", m.privateLines.ToArray());
        Assert.AreEqual(two, File.ReadAllText(path));

        ChatManager fresh = new ChatManager();
        CollectionAssert.AreEqual(m.privateLines, fresh.GetPrivateLines());

        fresh.privateLines = new List<string> { "x", "" };
        fresh.SavePrivateLines();
        CollectionAssert.AreEqual(new[] { "x" }, new ChatManager().GetPrivateLines(), "empty lines are not stored");
        CollectionAssert.AreEqual(new[] { path }, Directory.GetFiles(folder), "no temporary file is left");
    }

    [TestCase("../p1")]
    [TestCase("a/b")]
    [TestCase("p 1")]
    [TestCase("")]
    [TestCase("p\u00e91")]
    public void OnlySafeUidsNameAFile(string uid)
    {
        PlayerManager.GetInstance().player.uid = uid;
        Assert.IsNull(ChatManager.GetPrivateFilePath());
        Add(1, 3);
        Assert.IsFalse(Directory.Exists(Path.GetDirectoryName(folder)) && Directory.GetFiles(Path.GetDirectoryName(folder), "*", SearchOption.AllDirectories).Length > 0);
        Assert.AreEqual(1, m.GetPrivateLines().Count, "the lines are still kept in memory");
    }
}
