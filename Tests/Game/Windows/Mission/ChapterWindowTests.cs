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
}
