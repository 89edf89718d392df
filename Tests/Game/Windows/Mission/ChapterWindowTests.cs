// The chapter list of one kind: which chapters it lists and where a row leads.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class ChapterWindowTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        ConfigFixture.Write(StageSampleManager.TableName, string.Join("\n", new[]
        {
            Rows.Chapter(80, true, new Dictionary<int, string> { { 3, "501" }, { 6, "5001" }, { 7, "-" } }),
            Rows.Chapter(81, true, new Dictionary<int, string> { { 3, "501" }, { 6, "5002" }, { 7, "-" } }),
            Rows.Chapter(90, false, new Dictionary<int, string> { { 3, "3" }, { 6, "3001" }, { 7, "-" } }),
            Rows.Chapter(70, true, new Dictionary<int, string> { { 3, "501" }, { 4, "3" }, { 6, "5001" }, { 7, "-" }, { 10, "10,20,40" } }),
        }));
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // The kind's counted chapter first, then the dungeon's chapters of the
    // kind; one the counted record already gave, one of another kind and
    // one the stage table does not know are left out.
    [TestCase(501, new[] { 81, 80 })]
    [TestCase(3, new[] { 90 })]
    [TestCase(502, new int[0])]
    public void AKindListsItsKnownChaptersOnce(int kind, int[] listed)
    {
        FuBenManager dungeon = FuBenManager.GetInstance();
        dungeon.activityChapter = new ChapterRecord(81);
        dungeon.fuBenInfos = new[] { new ActivityChapterRecord(80), new ActivityChapterRecord(81), new ActivityChapterRecord(90), new ActivityChapterRecord(77) };
        CollectionAssert.AreEqual(listed, ChapterWindow.ChaptersOf(kind));
    }

    // The rows' distance by the number of chapters listed; a kind with no
    // chapter leaves it as it was.
    [TestCase(1, 220)]
    [TestCase(4, 220)]
    [TestCase(5, 170)]
    [TestCase(12, 170)]
    public void TheRowsStandApartByHowManyChaptersAreListed(int count, int distance)
    {
        Assert.AreEqual(distance, ChapterListView.RowDistance(count));
    }

    [TestCase(501, 220)]
    [TestCase(502, 123)]
    public void LoadingAKindSetsTheRowDistanceOnlyWhenItListsChapters(int kind, int distance)
    {
        FuBenManager dungeon = FuBenManager.GetInstance();
        dungeon.activityChapter = new ChapterRecord(81);
        dungeon.fuBenInfos = new[] { new ActivityChapterRecord(80) };
        ChapterListView list = new ChapterListView();
        list.cellHeight = 123;
        list.Load(kind);
        Assert.AreEqual(distance, list.cellHeight);
    }

    [Test]
    public void AKindWithNoChapterLeavesTheListedChapters()
    {
        FuBenManager dungeon = FuBenManager.GetInstance();
        dungeon.activityChapter = new ChapterRecord(81);
        dungeon.fuBenInfos = new[] { new ActivityChapterRecord(80) };
        ChapterListView list = new ChapterListView();
        list.Load(501);
        int[] shown = list.chapters;
        CollectionAssert.IsNotEmpty(shown);
        list.Load(502);
        Assert.AreSame(shown, list.chapters);
    }

    [Test]
    public void NoDungeonDataListsNothing()
    {
        CollectionAssert.IsEmpty(ChapterWindow.ChaptersOf(501));
    }

    // A story chapter's row opens that chapter's screen; another kind's
    // row makes its chapter the chosen one and opens its missions.
    [TestCase(1, "MissionWindow")]
    [TestCase(501, "FuBenMissionListWindow")]
    public void AChaptersRowOpensItsMissions(int kind, string opened)
    {
        ChapterWindow w = new ChapterWindow();
        w.chapterKind = kind;
        w.OpenChapter(80);
        WindowBase made = TestWorld.Loader.made.Find(m => m.GetType().Name == opened);
        Assert.IsNotNull(made, opened + " opened");
        if (made is MissionWindow) Assert.AreEqual(80, ((MissionWindow)made).currentChapter);
        else Assert.AreEqual(80, FuBenManager.GetInstance().currentMissionId);
    }

    // ---- a chapter's row ----

    private static ChapterEntryButton Row(ChapterRecord record, int kind)
    {
        ChapterWindow w = new ChapterWindow();
        w.chapterKind = kind;
        ChapterEntryButton row = new ChapterEntryButton();
        row.ownerWindow = w;
        row.SetChapter(record);
        return row;
    }

    private static string MessageShown()
    {
        MessageWindow box = (MessageWindow)TestWorld.Loader.made.Find(m => m is MessageWindow);
        return box == null ? null : box.text;
    }

    // Three base times: base, extra and bought less used, never below 0;
    // the most is base plus bought.
    [TestCase(0, 0, 0, 3, 3)]
    [TestCase(2, 1, 1, 3, 4)]
    [TestCase(9, 1, 2, 0, 4)]
    [TestCase(5, 0, 0, 0, 3)]
    public void TheTimesLeftNeverGoBelowNothing(int used, int bought, int extra, int remaining, int most)
    {
        ChapterRecord r = new ChapterRecord(70);
        r.SetTimes(used, bought, extra);
        ChapterEntryButton row = Row(r, 501);
        Assert.AreEqual(remaining, row.Remaining());
        Assert.AreEqual(most, row.Maximum());
    }

    [Test]
    public void AnOpenChapterWithTimesLeftOpensItsMissions()
    {
        ChapterEntryButton row = Row(new ChapterRecord(70), 501);
        row.DoClickCallback();
        Assert.IsNotNull(TestWorld.Loader.made.Find(m => m is FuBenMissionListWindow));
        Assert.AreEqual(70, FuBenManager.GetInstance().currentMissionId);
    }

    [Test]
    public void AClosedChapterOnlySaysSo()
    {
        ActivityChapterRecord closed = new ActivityChapterRecord(70);
        closed.openFlag = false;
        Row(closed, 501).DoClickCallback();
        Assert.IsNull(TestWorld.Loader.made.Find(m => m is FuBenMissionListWindow));
        Assert.AreEqual(TextTableManager.GetInstance().GetText(ChapterEntryButton.NotOpenKey), MessageShown());
    }

    // With no times left a tap offers one more at the next price (20
    // gems after the first): a player holding 5 is told the price and the
    // 15 missing, and nothing opens.
    [Test]
    public void NoTimesLeftOffersMoreAndTellsWhatIsMissing()
    {
        ChapterRecord r = new ChapterRecord(70);
        r.SetTimes(3, 0, 0);
        PlayerManager.GetInstance().player.currency2 = 5;
        Row(r, 501).DoClickCallback();
        Assert.IsNull(TestWorld.Loader.made.Find(m => m is FuBenMissionListWindow));
        Assert.AreEqual(TextTableManager.GetInstance().GetTextWithTwoArgs(ChapterEntryButton.ShortOfGemsKey, 20, 15), MessageShown());
    }

    // A story chapter counts its times by mission: its row never offers
    // any, and opens its chapter screen.
    [Test]
    public void AnUncountedChapterAlwaysOpens()
    {
        ChapterRecord r = new ChapterRecord(70);
        r.SetTimes(9, 0, 0);
        ChapterWindow w = new ChapterWindow();
        w.chapterKind = 1;
        ChapterEntryButton row = new ChapterEntryButton();
        row.ownerWindow = w;
        row.counted = false;
        row.SetChapter(r);
        row.DoClickCallback();
        Assert.IsNotNull(TestWorld.Loader.made.Find(m => m is MissionWindow));
    }

    // The challenge list's buy button is worded with what one more
    // challenge costs, the price the buy window charges for it (20 gems
    // after none bought, 40 after one); with every challenge left it says
    // one must be used first, and with no purchase left today that none
    // can be bought.
    [TestCase(0, 0, ChapterChallengeWindow.BuyHintFullKey, "20")]
    [TestCase(1, 0, ChapterChallengeWindow.BuyHintKey, "20")]
    [TestCase(2, 1, ChapterChallengeWindow.BuyHintKey, "40")]
    [TestCase(3, 2, ChapterChallengeWindow.BuyHintNoneKey, null)]
    public void TheBuyButtonSaysWhatOneMoreChallengeCosts(int used, int bought, string key, string price)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(ChapterChallengeWindow.BuyHintFullKey, "full %1");
        texts.SetText(ChapterChallengeWindow.BuyHintKey, "costs %1");
        texts.SetText(ChapterChallengeWindow.BuyHintNoneKey, "none");
        ChapterRecord r = new ChapterRecord(70);
        r.SetTimes(used, bought, 0);
        string expected = price == null ? texts.GetText(key) : texts.GetTextWithOneArg(key, price);
        Assert.AreEqual(expected, ChapterChallengeWindow.BuyHint(r));
    }
}
