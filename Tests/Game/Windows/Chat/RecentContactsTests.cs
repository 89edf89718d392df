// The recent private contacts kept in the preferences: the chosen one
// first, at most five, no id holding the separator, no id twice.
using System.Collections.Generic;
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

// The chat window's inputs: a private message needs a text other than the
// input's hint and a contact, each missing one told on its own line; the
// hint alone or the debug command posts nothing in a public channel. The
// private tab's contacts are the stored ids that are friends, the first
// chosen; one picked from the friends is kept first.
[TestFixture]
public class ChatWindowInputTests
{
    private static List<string> LinesShown()
    {
        List<string> texts = new List<string>();
        foreach (WindowBase w in TestWorld.Loader.made)
        {
            MessageLineWindow line = w as MessageLineWindow;
            if (line == null) continue;
            if (line.queue != null) texts.AddRange(line.queue);
            foreach (KeyValuePair<string, int> shown in line.shownLines) texts.Add(shown.Key);
        }
        return texts;
    }

    private static FriendInfo Friend(string uid, string name) { return new FriendInfo(uid, "", name, 0, 0, "", 0); }

    // The player's friends as read at the login: none but these.
    private static void Friends(params FriendInfo[] friends)
    {
        FriendsManager.GetInstance().data = new FriendsData { friends = friends, loaded = 1 };
    }

    [Test]
    public void AMessageWithNothingButTheHintOrWithoutItsContactIsNotSent()
    {
        TestWorld.Reset();
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(ChatWindow.EmptyMessageKey, "type first");
        texts.SetText(ChatSendMsgWindow.NoContactKey, "choose someone");
        texts.SetText(ChatWindow.FillerKey, "Say something...");
        Friends();
        ChatWindow w = new ChatWindow();
        w.SwitchChannel(ChatWindow.PrivateChannel);
        Assert.IsNull(ChatContactChooser.Selected, "no stored contact, nobody chosen");
        Assert.IsFalse(w.SendPrivate(" Say something... "));
        CollectionAssert.AreEqual(new[] { "type first" }, LinesShown());
        Assert.IsFalse(w.SendPrivate("hello"));
        CollectionAssert.AreEqual(new[] { "type first", "choose someone" }, LinesShown());
        w.SwitchChannel(ChatWindow.WorldChannel);
        foreach (string text in new[] { null, "", "Say something...", ChatWindow.DebugCommand })
            Assert.IsFalse(w.SendPublic(text), text);
        Assert.AreEqual(2, LinesShown().Count, "a public channel tells nothing");
    }

    [Test]
    public void TheStoredContactsThatAreFriendsAreListedAndAPickedOneIsKeptFirst()
    {
        TestWorld.Reset();
        Friends(Friend("p2", "Fin"), Friend("p3", "Gus"), Friend("p4", "Hal"));
        GamePrefs.SetString(RecentContacts.PrefKey, "p3|p9|p2");
        ChatWindow w = new ChatWindow();
        w.SwitchChannel(ChatWindow.PrivateChannel);
        CollectionAssert.AreEqual(new[] { "Gus", "Fin" }, new List<string>(w.recentContacts.Keys), "p9 is no friend");
        Assert.AreEqual("p3", ChatContactChooser.Selected.uid);
        w.SetTarget(Friend("p4", "Hal"));
        Assert.AreEqual("p4|p3|p2", GamePrefs.GetString(RecentContacts.PrefKey));
        Assert.AreEqual("p4", ChatContactChooser.Selected.uid);
        Assert.IsTrue(w.Chooser.Select("Fin"));
        Assert.AreEqual("p2", ChatContactChooser.Selected.uid);
        w.Chooser.Save();
        Assert.AreEqual("p2|p4|p3", GamePrefs.GetString(RecentContacts.PrefKey));
    }
}
