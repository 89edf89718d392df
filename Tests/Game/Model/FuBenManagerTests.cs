using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class FuBenManagerTests
{
    private const int Now = 1700000000;
    private FuBenManager f;

    private static string Chapter(int sid, int kind, string missions, string boxes)
    {
        return Rows.Chapter(sid, kind == 7 || kind == 8 || kind == 501, F(1, "C" + sid, 3, kind, 6, missions, 7, boxes));
    }

    private static string Mission(int sid, int chapter)
    {
        return Rows.Make(sid, Rows.MissionFields, F(3, chapter, 5, "0#0#3", 10, "-", 12, "1#2", 15, 3, 16, 7));
    }

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        SidListHelper.kinds = new[] { 7, 8 };
        ConfigFixture.Write(StageSampleManager.TableName, string.Join("\n", new[]
        {
            Chapter(101, 1, "1001,1002,1003", "1*2*a#2*4*b#3*9*c"),
            Chapter(102, 1, "1004,1005", "-"),
            Chapter(103, 1, "1006", "-"),
            Chapter(500, 501, "5001,5002", "-"),
            Chapter(600, 502, "6001,6002", "-"),
            Chapter(700, 7, "7001,7002", "-"),
            Chapter(701, 10, "7101", "-"),
            Chapter(703, 8, "7301", "-"),
        }));
        List<string> missions = new List<string>();
        foreach (int m in new[] { 1001, 1002, 1003, 1009 }) missions.Add(Mission(m, 101));
        foreach (int m in new[] { 1004, 1005 }) missions.Add(Mission(m, 102));
        missions.Add(Mission(1006, 103));
        foreach (int m in new[] { 5001, 5002 }) missions.Add(Mission(m, 500));
        foreach (int m in new[] { 6001, 6002 }) missions.Add(Mission(m, 600));
        foreach (int m in new[] { 7001, 7002 }) missions.Add(Mission(m, 700));
        ConfigFixture.Write(MissionSampleManager.TableName, string.Join("\n", missions));
        ConfigFixture.Write(ChapterGroupConfig.TableName, "1|101,102,103");
        ConfigFixture.Write(IdRowTable.TableName, "700|701|703");
        ConfigFixture.Write(KeyedRecordListManager.TableName, string.Join("\n", new[]
        {
            "20|5|0|0|0," + (Now - 100) + ",1000|0",
            "21|5|0|0|0," + (Now + 50) + ",100|0",
            "22|5|0|0|0," + Now + ",100|0",
        }));
        ConfigFixture.Write(TimedSwitchManager.TableName, "1|1|0|" + (Now + 100) + "\n2|1|0|" + (Now + 100));
        Clock(Now);
        f = FuBenManager.GetInstance();
    }

    [TearDown]
    public void TearDown()
    {
        SidListHelper.kinds = null;
        ConfigFixture.Cleanup();
    }

    private static void Clock(long now)
    {
        GameUtil.SetServerTime(now * 1000 + 1000, 0);
    }

    private static int[] Row(int mission, int rating, int used) { return new[] { mission, rating, used }; }

    [Test]
    public void ReachableMissionsEndAfterTheFirstUncleared()
    {
        CollectionAssert.AreEqual(new[] { 1001 }, f.GetReachableMissions(101), "nothing received yet");
        f.SetNormalCompleted(new int[0][]);
        CollectionAssert.AreEqual(new[] { 1001 }, f.GetReachableMissions(101), "nothing cleared");
        f.SetNormalCompleted(new[] { Row(1001, 1, 0) });
        CollectionAssert.AreEqual(new[] { 1001, 1002 }, f.GetReachableMissions(101));
        CollectionAssert.AreEqual(new[] { 5001, 5002 }, f.GetReachableMissions(500), "activity chapters show all");
        CollectionAssert.AreEqual(new[] { 7001, 7002 }, f.GetReachableMissions(700), "timed chapters show all");
    }

    [TestCase(1001, true, TestName = "the first mission")]
    [TestCase(1002, true, TestName = "after a cleared one")]
    [TestCase(1003, false, TestName = "after an uncleared one")]
    [TestCase(1009, true, TestName = "a mission its chapter does not list")]
    [TestCase(5002, true, TestName = "activity after a cleared one")]
    [TestCase(6002, false, TestName = "special before its list arrived")]
    [TestCase(7002, true, TestName = "timed chapters are always open")]
    [TestCase(9999, true, TestName = "an unknown mission")]
    public void MissionUnlocks(int mission, bool unlocked)
    {
        f.SetNormalCompleted(new[] { Row(1001, 1, 0) });
        f.SetActivityChapter(new[] { 5001 }, 0, 0, 0);
        Assert.AreEqual(unlocked, f.IsMissionUnlocked(mission));
    }

    [Test]
    public void ClearsStoreRatingOneThenRaiseTheBest()
    {
        MissionManager missions = MissionManager.GetInstance();
        f.AddCompletedMission(1004, 1, 3);
        Assert.AreEqual(new object[] { 1, true, 102 }, new object[] { f.GetMissionBestRating(1004), missions.firstClear, f.GetHighestChapter() });
        f.AddCompletedMission(1004, 1, 3);
        Assert.AreEqual(new object[] { 3, false }, new object[] { f.GetMissionBestRating(1004), missions.firstClear });
        f.AddCompletedMission(1004, 1, 2);
        Assert.AreEqual(3, f.GetMissionBestRating(1004));
        Assert.AreEqual(1, f.GetNormalCompleted().Length);

        f.AddCompletedMission(5001, 501, 0);
        f.AddCompletedMission(5001, 501, 0);
        CollectionAssert.AreEqual(new[] { 5001 }, f.GetActivityCompleted());
        Assert.IsFalse(f.IsMissionNotDone(502, 6001), "special missions never count as not done");
        Assert.IsTrue(f.IsMissionNotDone(501, 5002));
    }

    [Test]
    public void ChallengesCountPerChapterKind()
    {
        f.SetNormalCompleted(new[] { Row(1001, 1, 2) });
        f.SetSpecialChapter(new[] { 6001 }, 4);
        f.AddChallenge(1001, 3);
        f.AddChallenge(1001, 2);
        f.AddNormalChallengeTimes(1001, 3, 5);
        f.AddChallenge(6001, 0);
        f.AddChallenge(7001, 0);
        f.AddChallenge(5001, 0);
        Assert.AreEqual(8, f.GetNormalCompleted()[0][2]);
        Assert.AreEqual(5, f.GetSpecialChapter().usedTimes);
        Assert.AreEqual(1, f.FindFuBenInfo(700).usedTimes);
        Assert.AreEqual(0, f.GetMissionRemainingTimes(1001), "the limit of 3 is used up and more");
        Assert.AreEqual(3, f.GetMissionRemainingTimes(1002));
        Assert.AreEqual(9, f.GetChapterMaxRating(101));
        Assert.AreEqual(7, f.GetMissionLimitValue(1001));
    }

    [Test]
    public void StarBoxesFollowTheChapterRatingLessTheClaims()
    {
        f.SetNormalCompleted(new[] { Row(1001, 2, 0), Row(1002, 3, 0), Row(1004, 3, 0) });
        Assert.AreEqual(5, f.GetChapterRating(101), "missions of other chapters do not count");
        Assert.AreEqual(2, f.GetClaimableStarBoxCount(101));
        f.AddStarAwardClaim(new StarAwardClaim(101, new[] { 1 }));
        f.AddStarAwardClaim(new StarAwardClaim(102, new[] { 1 }));
        Assert.AreEqual(1, f.GetClaimableStarBoxCount(101));
        f.AddStarAwardClaim(new StarAwardClaim(101, new[] { 2 }));
        CollectionAssert.AreEqual(new[] { 1, 2 }, f.GetStarAwardClaims(101));
        Assert.AreEqual(0, f.GetClaimableStarBoxCount(101));
        Assert.AreEqual(0, f.GetClaimableStarBoxCount(102), "no boxes");
        Assert.IsNull(f.GetStarAwardClaims(103));
    }

    [Test]
    public void GroupsOpenChaptersWhoseFirstMissionFollowsAClearedOne()
    {
        f.SetNormalCompleted(new[] { Row(1001, 1, 0), Row(1003, 1, 0) });
        CollectionAssert.AreEqual(new[] { 101, 102 }, FuBenManager.GetReachableChapters(1));
        Assert.AreEqual(102, f.GetHighestChapter());
        Assert.IsNull(FuBenManager.GetReachableChapters(9));
        CollectionAssert.AreEqual(new[] { 1, 102 }, FuBenManager.LocateMission(1005));
        Assert.IsNull(FuBenManager.LocateMission(1006), "its chapter is not reached");
        Assert.AreEqual(new[] { 101, 103, -1, -1 }, new[]
        {
            FuBenManager.GetGroupChapter(1, 1), FuBenManager.GetGroupChapter(1, 3), FuBenManager.GetGroupChapter(1, 4), FuBenManager.GetGroupChapter(2, 1),
        });
        Assert.AreEqual(new[] { 1, -1, -1 }, new[]
        {
            FuBenManager.IndexOfGroupChapter(1, 102), FuBenManager.IndexOfGroupChapter(1, 500), FuBenManager.IndexOfGroupChapter(2, 101),
        });
    }

    [Test]
    public void TimedEventIsOpenAtBothEnds()
    {
        f.SetTimedEvent(22, 5);
        f.SetTimedEvent(20, 6);
        Assert.AreEqual(new long[] { Now, Now + 100 }, f.GetTimedEventWindow(), "made once from the first key");
        Assert.AreEqual(6, f.GetTimedEventValue());
        Assert.IsTrue(f.IsTimedEventOpen());
        Clock(Now + 100);
        Assert.IsTrue(f.IsTimedEventOpen());
        Clock(Now + 101);
        Assert.IsFalse(f.IsTimedEventOpen());
    }

    [Test]
    public void EntrancesAreBuiltOnce()
    {
        LadderConfig.GetInstance().currentValue = 12;
        FuBenEntrance[] first = f.GetEntrances();
        Assert.AreEqual(new[] { 0, 1 }, System.Array.ConvertAll(first, e => e.kind));
        Assert.AreEqual(12, f.GetLadderEntrance().value);
        Clock(Now + 200);
        Assert.IsTrue(TimedSwitchManager.GetInstance().IsOpenNow(1));
        Assert.AreSame(first, f.GetEntrances(), "switches opened later are not listed");
    }

    [Test]
    public void SortedChaptersPutAvailableOnesFirst()
    {
        f.SetTimedKindState(7, 1, 0, new[] { 20 }, 0, 0, false, null);
        f.SetTimedKindState(8, 1, 0, new[] { 21 }, 0, 0, false, null);
        Assert.AreEqual(50, f.FindFuBenInfo(703).GetSortKey());
        Assert.AreEqual(900, f.FindFuBenInfo(700).GetSortKey());
        // 701 is of kind 10 and not available, so it is not listed.
        Assert.AreEqual(new[] { 700, 703 }, System.Array.ConvertAll(f.GetSortedFuBenInfos(), i => i.stageSid));
        Assert.IsTrue(f.HasAvailableFuBenInfo());
        Assert.AreEqual(703, f.FindFuBenInfoByKind(8).stageSid);
    }
}
