using NUnit.Framework;

// Another player's profile: which friend button it offers for whom.
[TestFixture]
public class PvpPlayerWindowTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static FriendInfo Friend(string uid, int mark)
    {
        FriendInfo f = new FriendInfo(uid, "", uid, 0, 0, "", 0);
        f.mark = mark;
        return f;
    }

    // Profile's id -> the buttons: the own profile none, a friend Unfriend,
    // a stranger Add friend, greyed as sent while his request waits; a
    // request no longer marked waiting leaves Add friend as it is.
    [TestCase("me", PvpPlayerWindow.FriendButtonState.None)]
    [TestCase("pal", PvpPlayerWindow.FriendButtonState.Delete)]
    [TestCase("stranger", PvpPlayerWindow.FriendButtonState.Add)]
    [TestCase("asked", PvpPlayerWindow.FriendButtonState.RequestSent)]
    [TestCase("answered", PvpPlayerWindow.FriendButtonState.Add)]
    public void TheFriendButtonsFollowWhoTheProfileIs(string uid, PvpPlayerWindow.FriendButtonState state)
    {
        FriendsManager friends = FriendsManager.GetInstance();
        friends.SetInfo(50, new[] { Friend("pal", 0) }, 0, 0, 0, 0);
        friends.SetRequestArray(new[] { Friend("asked", 1), Friend("answered", 0) });
        Assert.AreEqual(state, PvpPlayerWindow.FriendButtons(uid, "me", friends));
    }
}
