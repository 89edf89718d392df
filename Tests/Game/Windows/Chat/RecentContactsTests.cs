// The recent private contacts kept in the preferences: the chosen one
// first, at most five, no id holding the separator, no id twice.
using NUnit.Framework;

[TestFixture]
public class RecentContactsTests
{
    [TestCase("c", new[] { "a", "b", "c", "d", "e", "f" }, "c|a|b|d|e")]
    [TestCase("x|y", new[] { "a", "b|c", "d" }, "a|d")]
    [TestCase(null, new string[0], "")]
    public void TheChosenContactComesFirstAndFiveAreKept(string chosen, string[] others, string kept)
    {
        Assert.AreEqual(kept, RecentContacts.Join(chosen, others));
    }

    [Test]
    public void AStoredListIsReadBackWithoutEmptyOrRepeatedIds()
    {
        TestWorld.Reset();
        GamePrefs.SetString(RecentContacts.PrefKey, "a||b|a|c|d|e|f");
        Assert.AreEqual(new[] { "a", "b", "c", "d", "e" }, RecentContacts.Load().ToArray());
    }
}

// The composer's private mode: with no stored contact nobody is chosen and a
// typed message is not sent but a line asks for a contact, the composer
// staying open; an empty text sends nothing in any mode.
[TestFixture]
public class ChatSendMsgWindowTests
{
    [Test]
    public void APrivateMessageWithoutAContactStaysInTheComposer()
    {
        TestWorld.Reset();
        TextTableManager.GetInstance().SetText(ChatSendMsgWindow.NoContactKey, "choose someone");
        ChatSendMsgWindow w = TestWorld.OpenPopup<ChatSendMsgWindow>();
        w.SetMode(ChatSendMsgWindow.PrivateMode);
        Assert.IsNull(w.selectedContact);
        Assert.AreEqual(0, w.recentContacts.Count);
        w.Send("  ");
        Assert.IsFalse(TestWorld.Loader.made.Exists(m => m is MessageLineWindow), "a blank text is not even checked");
        w.Send("hello");
        Assert.IsTrue(TestWorld.Loader.made.Exists(m => m is MessageLineWindow));
        Assert.IsFalse(w.closeRequested);
    }
}

// The chat window's channels: the private tab marks its unread count as
// being looked at, which a close turns into 0; a public tab marks the
// guild's messages seen.
[TestFixture]
public class ChatWindowChannelTests
{
    [Test]
    public void ThePrivateTabIsLeftReadAndAPublicTabMarksTheGuildSeen()
    {
        TestWorld.Reset();
        ChatManager chats = ChatManager.GetInstance();
        chats.chats.Clear();
        for (int i = 0; i < 2; i++) chats.chats.Add(new Chat("p" + i, "P" + i, 0, 2, 0, 0, 0, 0, "hi", null, "", "", 0, ""));
        chats.privateUnread = 3;
        ChatWindow.guildSeen = 0;
        ChatWindow w = new ChatWindow();
        w.SwitchChannel(ChatWindow.PrivateChannel);
        Assert.AreEqual(new[] { 3, -1, 0 }, new[] { w.channel, chats.privateUnread, ChatWindow.guildSeen });
        w.OnCloseBegin();
        Assert.AreEqual(0, chats.privateUnread, "closed on the private tab");
        w.SwitchChannel(ChatWindow.WorldChannel);
        Assert.AreEqual(new[] { 1, 1, 2 }, new[] { w.channel, chats.currentChannel, ChatWindow.guildSeen });
    }
}
