using NUnit.Framework;

// The two-phase notices at their phase edges, and the activity state's
// reply.
[TestFixture]
public class PhasedActivityNoticeTests
{
    // First phase from 1000 with a lead of 100; second phase 2000 to 3000.
    [TestCase(899, false, false, TestName = "BeforeTheLeadNothingShows")]
    [TestCase(900, true, false, TestName = "TheLeadShowsTheNotice")]
    [TestCase(2000, true, false, TestName = "AtTheSecondStartItIsNotYetActive")]
    [TestCase(2001, true, true, TestName = "InsideTheSecondPhaseItIsActive")]
    [TestCase(3000, true, false, TestName = "AtTheSecondEndItIsNoLongerActive")]
    public void TheQueriesFollowThePhases(int now, bool visible, bool active)
    {
        Assert.AreEqual(new[] { visible, active },
            new[] { PhasedActivityNotice.VisibleAt(false, 1000, 100, now), PhasedActivityNotice.SecondPhaseAt(false, 2000, 3000, now) });
    }

    [Test]
    public void AClosedRecordAnswersNothing()
    {
        Assert.AreEqual(new object[] { false, false, null },
            new object[] { PhasedActivityNotice.VisibleAt(true, 0, 0, 5), PhasedActivityNotice.SecondPhaseAt(true, 0, 10, 5),
                PhasedActivityNotice.Span(true, 1, 2) });
        Assert.AreEqual(new[] { 1, 2 }, PhasedActivityNotice.Span(false, 1, 2));
    }

    [Test]
    public void TheStateReplySetsScoreAndPointsAndAnEmptyOneNothing()
    {
        TestWorld.Reset();
        ActivityStateManager m = ActivityStateManager.GetInstance();
        Assert.IsNotNull(m, "the registry makes it");
        m.ApplyState(new ErlArray(new ErlTerm[] { new ErlString("12"), new ErlString("340") }));
        Assert.AreEqual(new[] { 12, 340 }, new[] { m.score, m.points });
        m.ApplyState(new ErlArray(new ErlTerm[0]));
        Assert.AreEqual(new[] { 12, 340 }, new[] { m.score, m.points });
    }
}

// The activity state's two requests against the game server: both leave at
// once and only the shop's reply calls back, with the state applied.
[TestFixture]
public class ActivityStateRequestTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void TheStateAndTheShopArriveAndTheShopCallsBack()
    {
        string steps =
            "{expect, 'ActivityStateCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {\"12\", \"340\"}}]}.\n" +
            "{expect, 'ShopListCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            ActivityStateManager m = ActivityStateManager.GetInstance();
            int calls = 0;
            m.Request(delegate { calls++; });
            Assert.IsTrue(net.PumpUntil(delegate { return calls == 1; }), "the shop reply calls back");
            Assert.AreEqual(new[] { 12, 340 }, new[] { m.score, m.points });
            Assert.IsNotNull(m.GetGoodsList(), "the activity shop's goods, empty here");
        });
    }
}

// The notice manager makes the two-phase notices for their types, and they
// answer from their row's time record.
[TestFixture]
public class PhasedNoticeCreationTests
{
    private const int Now = 1700000000;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(KeyedRecordListManager.TableName, "100|5|50|0|0," + (Now - 100) + ",200|0");
        ConfigFixture.Write(NoticeSampleManager.TableName,
            NoticeManagerTests.Row(61, "1,0", 100, 1, 1106, "0") + "\n" + NoticeManagerTests.Row(62, "1,0", 100, 1, 1107, "0"));
        NoticeManagerTests.Clock(Now);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void Types1106And1107AreTwoPhaseNoticesOfTheirRecord()
    {
        NoticeManager m = NoticeManager.GetInstance();
        Notice a = m.CreateNotice(61), b = m.CreateNotice(62);
        Assert.AreEqual(new[] { typeof(PhasedActivityNotice), typeof(PhasedActivityNoticeAlt) }, new[] { a.GetType(), b.GetType() });
        TimeActivity r = TimeActivity.CreateByKey(100);
        Assert.AreEqual(new object[] { new[] { r.displayStart, r.displayEnd }, new[] { r.activityStart, r.activityEnd } },
            new object[] { a.GetShowTime(), a.GetActivityTime() });
        Assert.AreEqual(PhasedActivityNotice.VisibleAt(r.closed, r.displayStart, r.leadTime, Now), a.IsOpen());
    }
}
