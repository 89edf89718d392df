using System.Linq;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class FriendsShareManagerTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    private static ErlArray Feed(string prefix, int n, bool fourValues)
    {
        ErlTerm[] e = new ErlTerm[n];
        for (int i = 0; i < n; i++)
            e[i] = fourValues ? A(S(prefix + i), N(i), S("c" + i), S("d" + i)) : A(S(prefix + i), N(i));
        return A(e);
    }

    [Test]
    public void TheShareInfoReplyFillsBothFeedsAndTheCount()
    {
        FriendsShareManager m = FriendsShareManager.GetInstance();
        m.ApplyShareInfo(A(Feed("t", 2, false), A(), S("7")));
        FriendShareRecord[] two = m.GetTwoValueFeed();
        Assert.AreEqual(new object[] { "t1", "1", null, 0 }, new object[] { two[1].text0, two[1].term1.GetValueText(), two[1].text2, two[1].read });
        Assert.IsNull(m.GetFourValueFeed(), "an empty feed is null");
        Assert.AreEqual(43, m.GetRemainingShares());
        m.ApplyShareInfo(A(A(), Feed("f", 1, true), N(0)));
        Assert.IsNull(m.GetTwoValueFeed(), "a new reply replaces the whole state");
        Assert.AreEqual(new[] { "c0", "d0" }, new[] { m.GetFourValueFeed()[0].text2, m.GetFourValueFeed()[0].text3 });
    }

    // An entry's second element read as the window's line: five texts in
    // order; a line too short or no tuple at all is no line, and the entry
    // stays.
    [Test]
    public void AnEntrysSecondElementIsReadAsItsLineWhenItIsOne()
    {
        FriendShareRecord r = FriendShareRecord.Parse(A(S("p2"), A(S("card"), S("104"), S("1798851900"), S("Fin"), S("1"))), false);
        Assert.AreEqual(new object[] { "card", "104", "1798851900", "Fin", 1 },
                        new object[] { r.condition.code, r.condition.value, r.condition.time, r.condition.name, r.condition.state });
        Assert.IsNull(FriendShareRecord.Parse(A(S("p2"), A(S("card"), S("104"))), false).condition, "a short tuple");
        FriendShareRecord named = FriendShareRecord.Parse(A(S("p2"), S("Fin")), false);
        Assert.AreEqual(new object[] { "p2", null }, new object[] { named.text0, named.condition }, "a plain name");
    }

    [TestCase(49, 1, false)]
    [TestCase(50, 0, true)]
    [TestCase(75, 0, true)]
    public void SharesLeftNeverGoBelowZero(int count, int remaining, bool reached)
    {
        FriendsShareManager m = FriendsShareManager.GetInstance();
        m.SetState(null, null, count - 1);
        m.AddShareCount(1);
        Assert.AreEqual(remaining, m.GetRemainingShares());
        Assert.AreEqual(reached, m.IsShareLimitReached());
    }

    [Test]
    public void PushesGoInFrontAndTheFeedKeepsAtMost999Entries()
    {
        FriendsShareManager m = FriendsShareManager.GetInstance();
        m.SetState(null, null, 0);
        m.AppendTwoValueFeed(Feed("old", 998, false));
        m.AppendTwoValueFeed(Feed("new", 3, false));
        string[] texts = m.GetTwoValueFeed().Select(r => r.text0).ToArray();
        Assert.AreEqual(999, texts.Length);
        Assert.AreEqual(new[] { "new0", "new1", "new2", "old0" }, texts.Take(4).ToArray());
        Assert.AreEqual("old995", texts[998], "the oldest stored entries fall off");

        m.AppendFourValueFeed(Feed("huge", 1200, true));
        Assert.AreEqual(999, m.GetFourValueFeed().Length, "an oversized push is cut to the feed's size");
        Assert.AreEqual("huge998", m.GetFourValueFeed()[998].text0);
    }

    [Test]
    public void AnEmptyPushChangesNothing()
    {
        FriendsShareManager m = FriendsShareManager.GetInstance();
        m.SetState(null, null, 0);
        m.AppendFourValueFeed(A());
        Assert.IsNull(m.GetFourValueFeed());
        m.AppendTwoValueFeed(Feed("a", 1, false));
        m.AppendTwoValueFeed(A());
        Assert.AreEqual(1, m.GetTwoValueFeed().Length);
    }

    [TestCase(0, 0)]
    [TestCase(2, 2)]
    [TestCase(10, 3)]
    public void MarkingTheFourValueFeedReadCoversTheFirstEntries(int n, int marked)
    {
        FriendsShareManager m = FriendsShareManager.GetInstance();
        m.ApplyShareInfo(A(Feed("t", 2, false), Feed("f", 3, true), N(0)));
        m.MarkFourValueFeedRead(n);
        Assert.AreEqual(marked, m.GetFourValueFeed().Count(r => r.read == 1));
        m.MarkTwoValueFeedRead();
        Assert.IsTrue(m.GetTwoValueFeed().All(r => r.read == 1));
    }
}
