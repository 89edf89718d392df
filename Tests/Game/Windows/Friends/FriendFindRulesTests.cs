using NUnit.Framework;

// What the player search box takes: a text that is more than blanks, and a
// display number that names a player.
[TestFixture]
public class FriendFindRulesTests
{
    [TestCase("Gus", true)]
    [TestCase(" G ", true)]
    [TestCase("", false)]
    [TestCase("   ", false)]
    [TestCase(null, false)]
    public void OnlyATextBeyondBlanksIsSearched(string text, bool searched)
    {
        Assert.AreEqual(searched, FriendFindWindow.IsNotBlank(text));
    }

    [TestCase("1002", "p1002")]
    [TestCase("0042", "p42")]
    [TestCase("0", "")]
    [TestCase("12a", "")]
    [TestCase("-5", "")]
    [TestCase("9999999999", "")]
    public void ADisplayNumberNamesItsPlayerOrNobody(string text, string uid)
    {
        Assert.AreEqual(uid, GameUtil.ParseDisplayUid(text));
    }
}
