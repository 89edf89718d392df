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
