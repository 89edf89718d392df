using System.Collections.Generic;
using System.IO;
using NUnit.Framework;

[TestFixture]
public class ChatManagerTests
{
    private string folder;
    private ChatManager m;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        folder = Path.Combine(Path.GetTempPath(), "chattest-" + System.Guid.NewGuid().ToString("N"), "local");
        GameUtil.LocalDataFolder = folder;
        PlayerManager.GetInstance().player.id = "p_1-A";
        m = ChatManager.GetInstance();
    }

    [TearDown]
    public void TearDown()
    {
        GameUtil.LocalDataFolder = "";
        string root = Path.GetDirectoryName(folder);
        if (Directory.Exists(root)) Directory.Delete(root, true);
    }

    private Chat Add(int n, int channel)
    {
        return m.AddChat("s" + n, "S", 0, channel, 1, n, 1, 0, "text " + n, null, "", "", 0, null);
    }

    [Test]
    public void ChannelsKeepTheLatestMessages()
    {
        for (int i = 0; i < 160; i++) Add(i, i % 2 == 0 ? 1 : (i % 4 == 1 ? 2 : 5));
        Assert.AreEqual(150, m.chats.Count);
        Assert.AreEqual("s10", m.chats[0].senderId, "the oldest are dropped");
        List<Chat> world = m.GetWorldChats();
        Assert.AreEqual(50, world.Count);
        Assert.AreEqual("s159", world[49].senderId);
        Assert.AreEqual(37, m.GetGuildChats().Count);
        Assert.IsTrue(m.GetGuildChats().TrueForAll(c => c.valueC == 2));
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
    public void PrivateLinesSurviveAndShrinkWithoutStaleText()
    {
        m.AddPrivateLine("first line, rather long");
        m.AddPrivateLine("");
        m.AddPrivateLine("second");
        string path = ChatManager.GetPrivateFilePath();
        Assert.AreEqual(Path.Combine(folder, ChatManager.PrivateFilePrefix + "p_1-A"), path);
        Assert.AreEqual("first line, rather long\nsecond", File.ReadAllText(path));

        ChatManager fresh = new ChatManager();
        CollectionAssert.AreEqual(new[] { "first line, rather long", "second" }, fresh.GetPrivateLines());

        fresh.privateLines = new List<string> { "x" };
        fresh.SavePrivateLines();
        CollectionAssert.AreEqual(new[] { "x" }, new ChatManager().GetPrivateLines());
        CollectionAssert.AreEqual(new[] { path }, Directory.GetFiles(folder), "no temporary file is left");
    }

    [TestCase("../p1")]
    [TestCase("a/b")]
    [TestCase("p 1")]
    [TestCase("")]
    [TestCase("p\u00e91")]
    public void OnlySafeUidsNameAFile(string uid)
    {
        PlayerManager.GetInstance().player.id = uid;
        Assert.IsNull(ChatManager.GetPrivateFilePath());
        m.AddPrivateLine("hello");
        Assert.IsFalse(Directory.Exists(Path.GetDirectoryName(folder)) && Directory.GetFiles(Path.GetDirectoryName(folder), "*", SearchOption.AllDirectories).Length > 0);
        CollectionAssert.AreEqual(new[] { "hello" }, m.GetPrivateLines(), "the lines are still kept in memory");
    }
}
