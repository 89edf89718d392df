using NUnit.Framework;
using System.Collections.Generic;

[TestFixture]
public class MissionSelectPanelTests
{
    // The level is read first: a mission above the player's level reads as
    // level-locked even while its chapter is locked too.
    [TestCase(5, 5, true, MissionCardButton.Look.Normal, TestName = "ExactlyAtTheRequiredLevelAndUnlockedIsNormal")]
    [TestCase(5, 6, true, MissionCardButton.Look.LevelLocked, TestName = "BelowTheRequiredLevelIsLevelLocked")]
    [TestCase(5, 6, false, MissionCardButton.Look.LevelLocked, TestName = "BelowTheLevelAndLockedIsStillLevelLocked")]
    [TestCase(9, 6, false, MissionCardButton.Look.MissionLocked, TestName = "TheLevelMetButTheMissionLockedIsMissionLocked")]
    public void ACardsLook(int level, int required, bool unlocked, MissionCardButton.Look look)
    {
        Assert.AreEqual(look, MissionCardButton.LookOf(level, required, unlocked));
        Assert.AreEqual(look == MissionCardButton.Look.Normal, MissionSelectPanel.MayFight(level, required, unlocked));
    }

    private static List<Mission> Chapter(params int[] sids)
    {
        List<Mission> list = new List<Mission>();
        foreach (int sid in sids) list.Add(new Mission(sid, 0));
        return list;
    }

    [Test]
    public void TheStripOpensAtTheCurrentMissionOrTheFirst()
    {
        List<Mission> chapter = Chapter(1001, 1002, 1003);
        Assert.AreEqual(0, MissionSelectPanel.StartIndex(chapter, new Mission(1001, 0)), "the first mission");
        Assert.AreEqual(2, MissionSelectPanel.StartIndex(chapter, new Mission(1003, 0)), "the last mission");
        Assert.AreEqual(0, MissionSelectPanel.StartIndex(chapter, new Mission(4711, 0)), "a mission not in the chapter");
        Assert.AreEqual(0, MissionSelectPanel.StartIndex(chapter, null), "no current mission");
    }

    // Seven awards: the first five stand 85 apart from 0, the rest hide.
    [Test]
    public void ARowShowsAtMostFiveAwards()
    {
        float[] xs = { 0f, 85f, 170f, 255f, 340f };
        for (int i = 0; i < 7; i++)
        {
            Assert.AreEqual(i < 5, MissionSelectPanel.AwardShown(i), "award " + i);
            if (i < 5) Assert.AreEqual(xs[i], MissionSelectPanel.AwardPlace(i).x, "award " + i);
        }
    }

    [TestCase(14, 15, false)]
    [TestCase(15, 15, true)]
    public void SweepingOpensAtTheSweepLevel(int level, int sweepLevel, bool allowed)
    {
        Assert.AreEqual(allowed, MissionSelectPanel.SweepAllowed(level, sweepLevel));
    }
}
