using NUnit.Framework;

// The ranking window's eight tabs and the player's own line under a list.
[TestFixture]
public class RankWindowTabTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(RankWindow.OutsideTopKey, "outside the top %1");
        texts.SetText(RankWindow.OwnPlaceKey, "place %1");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void TheTabsAskForTheirKindsInTabOrder()
    {
        int[] kinds = new int[10];
        for (int tab = 0; tab < 10; tab++) kinds[tab] = RankWindow.KindOfTab(tab);
        Assert.AreEqual(new[] { 0, 1, 2, 4, 3, 5, 6, 7, 8, 0 }, kinds);
    }

    // Kind, own place -> the own line.
    [TestCase(8, 0, "outside the top 50")]
    [TestCase(1, 0, "outside the top 100")]
    [TestCase(5, 0, "outside the top 100")]
    [TestCase(2, 7, "place 7")]
    [TestCase(8, 3, "place 3")]
    public void NotRankedIsOutsideTheTopOfItsList(int kind, int rank, string text)
    {
        Assert.AreEqual(text, RankWindow.OwnRankText(kind, rank));
    }

    // Kind, own place, rows listed -> the own line and the note beside it:
    // a list shorter than its top holds every ranked row, so a player not
    // on it is not ranked, and the note counts the rows instead of naming
    // a top the list never filled.
    [TestCase(1, 0, 7, "not ranked", "players 7")]
    [TestCase(1, 0, 100, "outside the top 100", "top 100 players")]
    [TestCase(2, 3, 7, "place 3", "players 7")]
    [TestCase(8, 0, 0, "not ranked", "cup players 0")]
    [TestCase(8, 0, 50, "outside the top 50", "cup top 50")]
    [TestCase(5, 2, 4, "place 2", "guilds 4")]
    [TestCase(5, 0, 100, "outside the top 100", "top 100 guilds")]
    public void TheOwnLineAndTheNoteAgreeWithTheRowsListed(int kind, int rank, int listed, string own, string note)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(RankWindow.NotListedKey, "not ranked");
        texts.SetText(RankWindow.PlayerNoteKey, "top 100 players");
        texts.SetText(RankWindow.PlayerCountKey, "players %1");
        texts.SetText(RankWindow.OpponentNoteKey, "cup top 50");
        texts.SetText(RankWindow.OpponentCountKey, "cup players %1");
        texts.SetText(RankWindow.GuildNoteKey, "top 100 guilds");
        texts.SetText(RankWindow.GuildCountKey, "guilds %1");
        Assert.AreEqual(own, RankWindow.OwnRankText(kind, rank, listed));
        Assert.AreEqual(note, RankWindow.NoteText(kind, listed));
    }

    // Chosen tab (0-based) -> where the strip springs, for tabs at
    // -232, -116, ..., 580; the first never moves it, the last brings the
    // one before it to the middle.
    [TestCase(0, null)]
    [TestCase(1, 116f)]
    [TestCase(4, -232f)]
    [TestCase(6, -464f)]
    [TestCase(7, -464f)]
    [TestCase(8, null)]
    public void TheStripBringsTheChosenTabToTheMiddleButForTheFirstAndLast(int index, float? x)
    {
        float[] tabs = { -232f, -116f, 0f, 116f, 232f, 348f, 464f, 580f };
        Assert.AreEqual(x, RankWindow.StripTarget(index, tabs.Length, tabs));
    }

    // Tab x (width 110) -> whole inside a 580-wide clip window whose offset
    // follows the strip: at rest on the second tab (offset -116), halfway
    // there (-70), and unmoved (0).
    [TestCase(116f, -116f, true)]
    [TestCase(232f, -116f, false)]
    [TestCase(-348f, -116f, true)]
    [TestCase(232f, -70f, false)]
    [TestCase(116f, -70f, true)]
    [TestCase(232f, 0f, true)]
    [TestCase(348f, 0f, false)]
    public void OnlyATabWhollyInsideTheStripsClipShows(float tabX, float offset, bool whole)
    {
        Assert.AreEqual(whole, RankWindow.TabIsWhole(tabX, 110f, offset - 290f, offset + 290f));
    }
}
