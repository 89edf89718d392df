using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class ChapterRecordTests
{
    // VIP levels 1 and 2 as the table lays a row out: a rate in
    // ten-thousandths first, then the kind-501 bonus, the normal chapters'
    // purchases a day, and the activity chapters' purchases a day as the
    // fourteenth item.
    private const string Vip = "1|VIP 1|1|0|t|100,2,3,0,0,0,0,0,0,0,0,0,0,1\n2|VIP 2|2|0|t|200,3,5,0,0,0,0,0,0,0,0,0,0,2";

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(VipSampleManager.TableName, Vip);
        ConfigFixture.Write(StageSampleManager.TableName, string.Join("\n", new[]
        {
            Rows.Chapter(10, false, new Dictionary<int, string> { { 3, "1" }, { 4, "5" }, { 7, "-" } }),
            Rows.Chapter(20, true, new Dictionary<int, string> { { 3, "501" }, { 4, "3" }, { 7, "-" }, { 10, "10,20,30,40,50" } }),
            Rows.Chapter(4005, true, new Dictionary<int, string> { { 3, "501" }, { 7, "-" }, { 10, "10,20,30,40,50" } }),
        }));
        PlayerManager.GetInstance().player.vipLevel = 0;
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void VipZeroBuysTwiceOnANormalChapterOnceOnAnActivityOneAndGetsOneBonusChallenge()
    {
        ChapterRecord normal = new ChapterRecord(10);
        ActivityChapterRecord activity = new ActivityChapterRecord(20);
        Assert.AreEqual(new[] { 2, 1 }, new[] { normal.GetRemainingBuyTimes(), activity.GetRemainingBuyTimes() });
        Assert.AreEqual(new[] { 5, 4 }, new[] { normal.GetMaxTimes(), activity.GetMaxTimes() }, "kind 501 gets one more");
        Assert.IsTrue(normal.HasHigherVipBuyLimit());
        PlayerManager.GetInstance().player.vipLevel = 1;
        Assert.AreEqual(new[] { 3, 1, 5 }, new[] { normal.GetRemainingBuyTimes(), activity.GetRemainingBuyTimes(), activity.GetMaxTimes() });
        Assert.IsTrue(normal.HasHigherVipBuyLimit(), "VIP 2 buys 5");
        PlayerManager.GetInstance().player.vipLevel = 2;
        Assert.IsFalse(normal.HasHigherVipBuyLimit());
        PlayerManager.GetInstance().player.vipLevel = 7;
        Assert.AreEqual(new[] { 0, 3 }, new[] { normal.GetRemainingBuyTimes(), activity.GetMaxTimes() }, "a VIP level without its row has no privileges");
    }

    // The gold cave (three a day) as the challenge list counts it, beside
    // the activity chapters' row: the row leaves out the VIP bonus, so the
    // list shows one more at VIP 0 (the bonus without a VIP row) and the
    // row's bonus at VIP 1; the rate in front of the bonus never counts.
    [TestCase(0, 0, 0, "4/4", "3/3")]
    [TestCase(1, 0, 0, "5/5", "3/3")]
    [TestCase(1, 3, 1, "3/5", "1/4")]
    public void TheGoldCavesTimesTakeTheBonusFromTheSecondPrivilege(int vip, int used, int bought, string listed, string row)
    {
        ChapterRecord cave = new ChapterRecord(20);
        cave.SetTimes(used, bought, 0);
        PlayerManager.GetInstance().player.vipLevel = vip;
        Assert.AreEqual(listed, cave.GetRemainingTimes() + "/" + cave.GetMaxTimes());
        ChapterEntryButton entry = new ChapterEntryButton { ownerWindow = new ChapterWindow() };
        entry.SetChapter(cave);
        Assert.AreEqual(row, entry.Remaining() + "/" + entry.Maximum());
    }

    [Test]
    public void AnActivityChaptersPurchasesComeFromTheFourteenthPrivilegeAndDefaultToTwo()
    {
        ActivityChapterRecord activity = new ActivityChapterRecord(20);
        PlayerManager.GetInstance().player.vipLevel = 1;
        Assert.AreEqual(1, activity.GetRemainingBuyTimes());
        Assert.IsTrue(activity.HasHigherVipBuyLimit(), "VIP 2 buys 2");
        ConfigFixture.Reset();
        ConfigFixture.Write(VipSampleManager.TableName, "1|VIP 1|1|0|t|100,2,3,0,0,0,0,0,0,0,0,0,0");
        ConfigFixture.Write(StageSampleManager.TableName, Rows.Chapter(20, true, new Dictionary<int, string> { { 3, "501" }, { 4, "3" }, { 7, "-" }, { 10, "10,20" } }));
        PlayerManager.GetInstance().player.vipLevel = 1;
        Assert.AreEqual(2, new ActivityChapterRecord(20).GetRemainingBuyTimes(), "a row without the item");
    }

    // The game's own VIP table and gold cave: VIP 1 adds the one bonus
    // challenge that VIP 0 gets without a row, and buys three a day.
    [TestCase(0, "4/4", 2)]
    [TestCase(1, "4/4", 3)]
    public void TheGamesGoldCaveCountsFourChallengesAtVipZeroAndOne(int vip, string listed, int buyable)
    {
        ConfigFixture.UseGeneratedTables();
        PlayerManager.GetInstance().player.vipLevel = vip;
        ChapterRecord cave = new ChapterRecord(501);
        Assert.AreEqual(501, cave.GetKind());
        Assert.AreEqual(listed, cave.GetRemainingTimes() + "/" + cave.GetMaxTimes());
        Assert.AreEqual(buyable, cave.GetRemainingBuyTimes());
    }

    [Test]
    public void RemainingChallengesMayGoNegativeButTheActivityCountsAndPurchasesDoNot()
    {
        ActivityChapterRecord r = new ActivityChapterRecord(20);
        r.SetTimes(9, 3, 1);
        r.bonusTimes = 2;
        Assert.AreEqual(new object[] { -1, 0, 0 }, new object[] { r.GetRemainingTimes(), r.GetActivityRemainingTimes(), r.GetRemainingBuyTimes() });
    }

    [TestCase(4, new[] { 50 })]
    [TestCase(1, new[] { 30, 40, 50 })]
    [TestCase(9, new[] { 50 })]
    public void TheNextPricesFollowThePurchasesMadeAndEndAtTheLast(int bought, int[] next)
    {
        ChapterRecord r = new ChapterRecord(20);
        r.boughtTimes = bought;
        CollectionAssert.AreEqual(next, r.GetNextBuyPrices());
    }

    [Test]
    public void APriceIndexIsHeldWithinTheListAndNoListCostsNothing()
    {
        ActivityChapterRecord r = new ActivityChapterRecord(20);
        r.boughtTimes = 1;
        Assert.AreEqual(new[] { 10, 50, 30 }, new[] { r.GetBuyPrice(-3), r.GetBuyPrice(99), r.GetNextBuyPriceOfActivity() });
        Assert.AreEqual(new[] { 0, 0 }, new[] { new ChapterRecord(10).GetBuyPrice(0), new ChapterRecord(999).GetBuyPrice(0) });
        Assert.AreEqual(0, new ChapterRecord(10).GetNextBuyPrices().Length);
    }

    [Test]
    public void ThePriceCountedChaptersCountPurchasesByTheirListNotTheVipLevel()
    {
        ActivityChapterRecord r = new ActivityChapterRecord(4005);
        r.boughtTimes = 1;
        Assert.AreEqual(3, r.GetRemainingBuyTimes());
        PlayerManager.GetInstance().player.vipLevel = 2;
        Assert.AreEqual(3, r.GetRemainingBuyTimes());
    }

    [Test]
    public void AnActivityChapterWithoutABegunWindowIsOpenAsTheServerSays()
    {
        ActivityChapterRecord r = new ActivityChapterRecord(20);
        r.SetTimeRules(new[] { 12345 });
        Assert.AreEqual(1, r.countdowns.Count);
        Assert.IsFalse(r.IsOpen(), "an unknown rule never begins");
        r.openFlag = true;
        Assert.IsTrue(r.IsOpen());
        r.countdowns[0].state = CountdownState.Running;
        r.openFlag = false;
        Assert.IsTrue(r.IsOpen(), "one begun window opens it");
    }
}

[TestFixture]
public class SweepManagerTests
{
    private int now;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(SweepTable.TableName, "15|15|6|5|300|180|80|70");
        ConfigFixture.Write(StageSampleManager.TableName, Rows.Chapter(20, true, new Dictionary<int, string> { { 3, "501" }, { 4, "3" }, { 7, "-" }, { 10, "10" } }));
        MissionSampleManager t = MissionSampleManager.GetInstance();
        t.Add(new MissionSample { sid = 1001, chapterKind = 1, chapterSid = 70 });
        t.Add(new MissionSample { sid = 1002, chapterKind = 9, chapterSid = 70 });
        t.Add(new MissionSample { sid = 1003, chapterKind = 501, chapterSid = 20 });
        t.Add(new MissionSample { sid = 1004, chapterKind = 7, chapterSid = 70 });
        SidListHelper.kinds = new[] { 7 };
        now = GameUtil.GetServerTimeSeconds();
        Player me = PlayerManager.GetInstance().player;
        me.level = 20;
        me.vipLevel = 0;
        me.stamina = 0;
    }

    [TearDown]
    public void TearDown()
    {
        ConfigFixture.Cleanup();
        SidListHelper.kinds = null;
    }

    private static SweepManager Fresh(int seconds, int stamina)
    {
        SweepManager m = SweepManager.GetInstance();
        m.secondsPerSweep = seconds;
        m.staminaPerSweep = stamina;
        return m;
    }

    [Test]
    public void ARunningSweepCountsItsRunsFromItsStartAndEndsAtOnceWhenLongPast()
    {
        SweepManager m = Fresh(180, 6);
        Assert.AreEqual(180, new SweepManager().secondsPerSweep, "a new manager's run takes 180 seconds");
        m.StartSweep(3, 1001, 4, 10, now - 400, 8);
        Assert.AreEqual(new object[] { 0, 2, now - 400 + 1800, true, "2/10", true },
            new object[] { m.mode, m.mainDone, m.mainEnd, m.active, m.GetProgressText(0), m.IsRunning(0) });
        m.StartSweep(3, 1004, 4, 10, now - 1800, 8);
        Assert.AreEqual(new object[] { 0, 10, false }, new object[] { m.mode, m.mainDone, m.IsRunning(0) }, "a side-list kind sweeps on the main track");
        m.StartSweep(3, 1003, 4, 2, now, 8);
        Assert.AreEqual(new object[] { 1, 2, 0, "0/2" }, new object[] { m.mode, m.activityTotal, m.activityDone, m.GetProgressText(1) });
    }

    [Test]
    public void AnUnsweepableKindStartsNoTrack()
    {
        SweepManager m = Fresh(180, 6);
        m.StartSweep(3, 1002, 4, 10, now, 8);
        Assert.AreEqual(new object[] { false, 0, 0, 1002 }, new object[] { m.active, m.mainTotal, m.activityTotal, m.missionSid });
    }

    [Test]
    public void ProgressRoundsTheRunsLeftUpAndShowsTheTimeLeft()
    {
        SweepManager m = Fresh(180, 6);
        m.StartSweep(0, 1001, 0, 10, now - 1800 + 181, 0);
        Assert.AreEqual("00:03:01", m.UpdateProgress(0));
        Assert.AreEqual(8, m.mainDone, "181 seconds are two runs");
        TestWorld.now += 181 * 1000;
        Assert.AreEqual(new object[] { "00:00:00", 10 }, new object[] { m.UpdateProgress(0), m.mainDone });
        Assert.AreEqual("00:00:00", m.UpdateProgress(5));
    }

    [Test]
    public void AStopNeverGivesBackMoreRunsThanWereOrdered()
    {
        // A start time a day ahead of the clock: three runs ordered, three
        // come back at most.
        SweepManager m = Fresh(180, 6);
        m.StartSweep(0, 1001, 0, 3, now + 86400, 0);
        m.RefundRemaining();
        Assert.AreEqual(3 * 6, PlayerManager.GetInstance().player.stamina);
    }

    [TestCase(0, 20, 2 * 6, TestName = "below both thresholds the two runs left come back")]
    [TestCase(5, 20, 0, TestName = "a VIP level equal to the instant one gets nothing")]
    [TestCase(0, 70, 0, TestName = "a level at the instant one gets nothing")]
    public void AStopGivesBackTheRunsNotDone(int vip, int level, int stamina)
    {
        SweepManager m = Fresh(180, 6);
        Player me = PlayerManager.GetInstance().player;
        me.vipLevel = vip;
        me.level = level;
        m.StartSweep(0, 1001, 0, 10, now - 1800 + 181, 0);
        m.RefundRemaining();
        Assert.AreEqual(stamina, me.stamina);
    }

    [Test]
    public void TheActivityTrackRefundsTheChaptersChallenges()
    {
        FuBenManager.GetInstance().SetActivityChapter(new int[0], 5, 0, 0);
        SweepManager m = Fresh(180, 6);
        m.StartSweep(0, 1003, 0, 3, now, 0);
        m.RefundRemaining();
        Assert.AreEqual(2, FuBenManager.GetInstance().GetActivityChapter().usedTimes, "three runs left of the five used");
        m.RefundAll();
        Assert.AreEqual(-1, FuBenManager.GetInstance().GetActivityChapter().usedTimes);
        FuBenManager.GetInstance().activityChapter = null;
        m.RefundAll();
        m.mode = SweepManager.MainMode;
        m.mainTotal = 4;
        m.RefundAll();
        Assert.AreEqual(24, PlayerManager.GetInstance().player.stamina);
    }

    [Test]
    public void AfterAResetNoRunCountsAsDoneAndNothingDividesByZero()
    {
        SweepManager m = Fresh(180, 6);
        m.StartSweep(0, 1001, 0, 10, now - 400, 0);
        m.Reset();
        Assert.AreEqual(new object[] { 0, false, 6, 10 }, new object[] { m.secondsPerSweep, m.active, m.staminaPerSweep, m.mainTotal });
        m.mainEnd = now + 500;
        Assert.AreEqual("00:08:20", m.UpdateProgress(0));
        Assert.AreEqual(0, m.mainDone);
        m.RefundRemaining();
        Assert.AreEqual(0, PlayerManager.GetInstance().player.stamina);
        m.StartSweep(0, 1001, 0, 10, now + 60, 0);
        Assert.AreEqual(new object[] { 0, now + 60, true }, new object[] { m.mainDone, m.mainEnd, m.active }, "a later start waits");
        m.StartSweep(0, 1001, 0, 10, now - 60, 0);
        Assert.AreEqual(10, m.mainDone, "a start not after the clock ends at once");
    }

    [Test]
    public void ThePendingCountNeverGoesBelowZeroAndSweepsOpenAtLevel15()
    {
        SweepManager m = Fresh(180, 6);
        m.CountDownPending();
        Assert.AreEqual(0, m.pendingCount);
        m.pendingCount = -4;
        Assert.AreEqual(0, m.GetPendingCount());
        Player me = PlayerManager.GetInstance().player;
        me.level = 14;
        Assert.IsFalse(m.IsSweepUnlocked());
        me.level = 15;
        Assert.IsTrue(m.IsSweepUnlocked());
    }

    [Test]
    public void TheTableReadsItsEightNumbersAndRefusesAShortRow()
    {
        SweepTable t = SweepTable.get_Instance();
        Assert.AreEqual(new[] { 15, 15, 6, 5, 300, 180, 80, 70 }, new[] { t.missionListLevel, t.missionWindowLevel, t.instantVipActivity,
            t.instantVipMain, t.activityRunSeconds, t.mainRunSeconds, t.instantLevelActivity, t.instantLevelMain });
        ConfigFixture.Reset();
        ConfigFixture.Write(SweepTable.TableName, "1|2|3");
        Assert.Throws<ConfigException>(() => SweepTable.get_Instance());
    }
}
