// What a mission's sweep button leads to: the level first, then the
// chapter's times left, then the stamina a run costs.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class SweepMissionButtonTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        ConfigFixture.Write(StageSampleManager.TableName,
            Rows.Chapter(70, false, new Dictionary<int, string> { { 3, "1" }, { 4, "2" }, { 6, "1001" }, { 7, "-" } }));
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // A chapter of two daily times; a null chapter (the story's, which
    // counts by mission) never stops a sweep.
    [TestCase(9, 10, 0, false, 50, 5, SweepMissionButton.Outcome.Nothing, TestName = "OneLevelBelowDoesNothingElse")]
    [TestCase(9, 10, 2, false, 0, 5, SweepMissionButton.Outcome.Nothing, TestName = "TheLevelIsCheckedBeforeTimesAndStamina")]
    [TestCase(10, 10, 2, false, 50, 5, SweepMissionButton.Outcome.NoTimes, TestName = "NoTimesLeftSaysSo")]
    [TestCase(10, 10, 2, false, 4, 5, SweepMissionButton.Outcome.NoTimes, TestName = "TimesAreCheckedBeforeStamina")]
    [TestCase(10, 10, 1, false, 4, 5, SweepMissionButton.Outcome.StaminaWarning, TestName = "ShortOfStaminaWarnsFirst")]
    [TestCase(10, 10, 1, false, 5, 5, SweepMissionButton.Outcome.Count, TestName = "EnoughOfEverythingAsksTheCount")]
    [TestCase(10, 10, 9, true, 5, 5, SweepMissionButton.Outcome.Count, TestName = "AnUncountedChapterNeverStopsIt")]
    public void ATapsOutcome(int level, int required, int used, bool uncounted, int stamina, int cost, SweepMissionButton.Outcome outcome)
    {
        ChapterRecord chapter = null;
        if (!uncounted)
        {
            chapter = new ChapterRecord(70);
            chapter.SetTimes(used, 0, 0);
        }
        Assert.AreEqual(outcome, SweepMissionButton.Check(level, required, chapter, stamina, cost));
    }
}
