using NUnit.Framework;

// A server's status that reaches a box is said in the game's words: its
// own text, else its feature's general refusal, else the general refusal;
// plain texts pass as they are.
[TestFixture]
public class MessageWindowWordsTests
{
    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [TestCase("arena_not_registered", "You have not entered this season's arena yet.")]
    [TestCase("guild_no_room_left", "The request could not be done.")]
    [TestCase("arena_no_gems", "The arena cannot do that now.")]
    // Another feature's key that only ends like a general refusal is not one.
    [TestCase("realm_taken", "The request could not be done.")]
    [TestCase("Nothing to collect yet.", "Nothing to collect yet.")]
    [TestCase("ok", "ok")]
    [TestCase("Level_5", "Level_5")]
    [TestCase("", "")]
    public void AStatusIsSaidInTheGamesWords(string shown, string said)
    {
        ConfigFixture.Reset();
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText("arena_not_registered", "You have not entered this season's arena yet.");
        texts.SetText(MessageWindow.RefusedTextKey, "The request could not be done.");
        texts.SetText("arena_refusal", "The arena cannot do that now.");
        texts.SetText("realm_refused", "The fight point is taken: %1");
        Assert.AreEqual(said, MessageWindow.InGameWords(shown));
    }
}
