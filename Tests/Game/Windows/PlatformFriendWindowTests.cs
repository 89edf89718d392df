using NUnit.Framework;

[TestFixture]
public class PlatformFriendWindowTests
{
    [TestCase("https:/", false)]
    [TestCase("abcdefg", false)]
    [TestCase("abcdefgh", false)]
    [TestCase("https://", false)]
    [TestCase("https://a", true)]
    [TestCase("http://pictures.example/p.png", false)]
    [TestCase("../../Data/mainData", false)]
    [TestCase(null, false)]
    public void OnlyAnAbsoluteHttpsAddressOfMoreThanSevenCharactersIsFetched(string reference, bool fetched)
    {
        Assert.AreEqual(fetched, PlatformFriendRow.IsFetchedPicture(reference));
    }

    [TestCase(20, 3, "17/20")]
    [TestCase(3, 3, "0/3")]
    public void CountersShowWhatIsLeftOfTheLimit(int limit, int used, string text)
    {
        Assert.AreEqual(text, PlatformFriendWindow.CountText(limit, used));
    }
}
