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
