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

    // The own role p1001 on server 1 (its numeric id 1 << 32 | 1001): the
    // number a player reads of a role is the server's digits, then the
    // role's serial, and that is what a friend types to find it.
    [TestCase("11002", "p1002")]
    [TestCase("10042", "p42")]
    [TestCase("1002", "p2")]
    [TestCase("2002", "")]
    [TestCase("1", "")]
    [TestCase("10", "")]
    [TestCase("12a", "")]
    [TestCase("-5", "")]
    [TestCase("9999999999", "")]
    public void ADisplayNumberNamesItsPlayerOrNobody(string text, string uid)
    {
        OwnRole();
        Assert.AreEqual(uid, GameUtil.ParseDisplayUid(text));
    }

    // The number the friends' page shows of the player is the one the
    // player information shows, and it finds the player again.
    [Test]
    public void TheFriendsPageShowsTheNumberAFriendTypes()
    {
        OwnRole();
        TextTableManager.GetInstance().SetText(FriendsWindow.MyNumberTextKey, "My number: %1");
        FriendsWindow w = new FriendsWindow { myIdLabel = new UITextLabel() };
        w.ShowCounts();
        Assert.AreEqual("My number: 11001", w.myIdLabel.text);
        Assert.AreEqual("11001", GameUtil.FormatPlayerUid("p1001"), "the player information's number");
        Assert.AreEqual("p1001", GameUtil.ParseDisplayUid("11001"));
    }

    private string keptUid, keptPlayerId;

    [SetUp]
    public void Keep()
    {
        keptUid = PlayerManager.GetInstance().player.uid;
        keptPlayerId = InviteCodeManager.GetInstance().playerId;
    }

    [TearDown]
    public void PutBack()
    {
        PlayerManager.GetInstance().player.uid = keptUid;
        InviteCodeManager.GetInstance().playerId = keptPlayerId;
    }

    private static void OwnRole()
    {
        PlayerManager.GetInstance().player.uid = "p1001";
        InviteCodeManager.GetInstance().playerId = ((1UL << 32) | 1001UL).ToString();
    }
}
