// The guild activity's rules: the closed early hours, the ranking's order
// and cut, the member's own value, and the picture names it refuses. The
// panel itself runs in the founder's hosted run.
using System;
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class GuildActivityPanelTests
{
    [TestCase(0, 0, 0, true)]
    [TestCase(3, 10, 20, true)]
    [TestCase(5, 0, 0, true, TestName = "second 0 of a minute in hour 5 is closed")]
    [TestCase(5, 59, 59, true)]
    [TestCase(6, 0, 0, false)]
    [TestCase(23, 59, 59, false)]
    public void ClosedThroughHourFive(int hour, int minute, int second, bool closed)
    {
        Assert.AreEqual(closed, GuildActivityPanel.IsClosed(new DateTime(2023, 11, 15, hour, minute, second)));
    }

    private static GuildActivityRank R(string id, long score) { return new GuildActivityRank { playerId = id, name = id, score = score }; }

    private static string Ids(List<GuildActivityRank> l) { return string.Join(",", l.ConvertAll(r => r.playerId).ToArray()); }

    [Test]
    public void TheBestFiveHighestFirstEqualValuesKeepingTheirOrder()
    {
        List<GuildActivityRank> entries = new List<GuildActivityRank> { R("a", 5), R("b", 9), R("c", 5), R("d", 1), R("e", 9), R("f", 7), R("g", 5) };
        Assert.AreEqual("b,e,f,a,c", Ids(GuildActivityPanel.Best(entries)));
        Assert.AreEqual("b,e,f,a,c,g,d", Ids(entries), "sorted in place");
        Assert.AreEqual("x", Ids(GuildActivityPanel.Best(new List<GuildActivityRank> { R("x", 0) })), "fewer than five fill only as many rows");
    }

    [Test]
    public void TheOwnValueIsTheFirstEntryOfThePlayer()
    {
        GuildActivity a = new GuildActivity();
        a.ranking.AddRange(new[] { R("p", 4), R("me", 12), R("me", 30) });
        Assert.AreEqual(12, GuildActivityPanel.OwnValue(a, "me"));
        Assert.AreEqual(0, GuildActivityPanel.OwnValue(a, "nobody"));
    }

    [TestCase("muster", true)]
    [TestCase("1", true)]
    [TestCase("", false)]
    [TestCase("a/b", false)]
    [TestCase("a\\b", false)]
    [TestCase("..", false)]
    [TestCase("x..y", false)]
    [TestCase("bad\nname", false)]
    [TestCase("bad\u0001", false)]
    public void PictureNamesWithSeparatorsOrControlsAreRefused(string name, bool taken)
    {
        Assert.AreEqual(taken, GuildActivityPanel.IsPictureName(name));
    }
}
