// The ways back from a mission and from a battle started in a window: which
// window each opens and what state it leaves.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class MissionReturnRouteTests
{
    private RecordingController controller;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        ConfigFixture.Write(StageSampleManager.TableName, string.Join("\n", new[]
        {
            Rows.Chapter(1, false, new Dictionary<int, string> { { 3, "1" }, { 6, "1001,1002,1003" }, { 7, "-" } }),
            Rows.Chapter(70, true, new Dictionary<int, string> { { 3, "7" }, { 6, "7001" }, { 7, "-" } }),
            Rows.Chapter(80, true, new Dictionary<int, string> { { 3, "501" }, { 6, "5001" }, { 7, "-" } }),
        }));
        SidListHelper.kinds = new[] { 7 };
        foreach (int[] m in new[] { new[] { 1001, 1, 1 }, new[] { 1002, 1, 1 }, new[] { 1003, 1, 1 }, new[] { 7001, 7, 70 }, new[] { 5001, 501, 80 } })
            MissionSampleManager.GetInstance().Add(new MissionSample { sid = m[0], chapterKind = m[1], chapterSid = m[2] });
        controller = new RecordingController();
        GameController.instance = controller;
    }

    [TearDown]
    public void TearDown()
    {
        ConfigFixture.Cleanup();
        SidListHelper.kinds = null;
    }

    private static List<string> Opened()
    {
        List<string> names = new List<string>();
        foreach (WindowBase w in TestWorld.Loader.made) names.Add(w.GetType().Name);
        return names;
    }

    // A main-story mission comes back to its chapter: with the player going
    // on, the next open mission's window; with every reachable mission done,
    // the chapter list; not going on, the mission window. (Without a chapter
    // selected it goes to the menu a moment later, which needs the engine's
    // frames: the road scenario shows that way.)
    [TestCase(true, new[] { 1001 }, "MissionWindow")]
    [TestCase(true, new[] { 1001, 1002, 1003 }, "ChapterWindow")]
    [TestCase(false, new[] { 1001, 1002, 1003 }, "MissionWindow")]
    public void AMainStoryMissionReturnsToItsChapter(bool goOn, int[] done, string window)
    {
        FuBenManager dungeon = FuBenManager.GetInstance();
        List<int[]> rows = new List<int[]>();
        foreach (int d in done) rows.Add(new[] { d, 3, 0 });
        dungeon.normalCompleted = rows.ToArray();
        dungeon.selectionA = 1;
        dungeon.selectionB = 1;
        MissionManager missions = MissionManager.GetInstance();
        missions.continueFlag = goOn;
        missions.StartMission(1001, 1);
        controller.OnMissionBattleReturn();
        CollectionAssert.AreEqual(new[] { window }, Opened());
        Assert.IsNotNull(missions.currentMission);
    }

    [Test]
    public void TheNextOpenMissionIsTheFirstReachableOneNotDone()
    {
        FuBenManager dungeon = FuBenManager.GetInstance();
        dungeon.normalCompleted = new[] { new[] { 1001, 3, 0 } };
        dungeon.selectionA = 1;
        dungeon.selectionB = 1;
        Mission next = GameController.NextOpenMission(dungeon, MissionManager.GetInstance());
        Assert.AreEqual(1002, next.sid);
    }

    // An activity mission with no mission window open goes to the menu and
    // drops the cover the way into the road left; one of a listed kind shows
    // the chapters and asks the dungeon again through the sentinel.
    [Test]
    public void ActivityAndListedKindsReturnToTheirViews()
    {
        WindowManager wm = WindowManager.get_Instance();
        EmptyWindow kept = TestWorld.Open<EmptyWindow>();
        wm.emptyWindow = kept;
        TestWorld.Loader.made.Clear();
        MissionManager missions = MissionManager.GetInstance();
        missions.StartMission(5001, 1);
        controller.OnMissionBattleReturn();
        CollectionAssert.AreEqual(new[] { "MainMenuWindow" }, Opened());
        Assert.IsNull(missions.currentMission);
        Assert.IsTrue(kept.isDestroyed);
        Assert.IsNull(wm.emptyWindow);

        TestWorld.Loader.made.Clear();
        missions.StartMission(7001, 1);
        controller.OnMissionBattleReturn();
        Assert.AreEqual("ChapterWindow", Opened()[0]);
        Assert.AreEqual(7, ((ChapterWindow)TestWorld.Loader.made[0]).chapterKind);
    }

    // The window a battle was started from names where to come back: the
    // target is read once, the stack goes except the menu, and each target
    // opens its window.
    [TestCase("card:b", "CardBookWindow", "c1")]
    [TestCase("book", "CardBookWindow", "c3")]
    [TestCase("book_all", "CardBookWindow", "c3")]
    [TestCase("team", "TeamEditWindow", null)]
    [TestCase("prepare", "TeamPrepareWindow", null)]
    [TestCase("card", null, null)]
    [TestCase("elsewhere", null, null)]
    public void ABattleFromAWindowReturnsToItsTarget(string target, string window, string shownUid)
    {
        WindowManager wm = WindowManager.get_Instance();
        WindowBase other = TestWorld.Open<NoticeWindow>();
        TestWorld.Loader.made.Clear();
        Card c1 = new Card { uid = "c1" }, c2 = new Card { uid = "c2" }, c3 = new Card { uid = "c3" };
        BattleContext context = new BattleContext
        {
            returnTarget = target,
            cards = new List<Card> { c1, c2 },
            secondCards = new List<Card> { c2, c3 },
            selectedCard = c3,
        };
        wm.battleContext = context;
        MissionManager.GetInstance().StartMission(1001, 1);
        controller.ReturnToSavedTarget();
        Assert.IsNull(context.returnTarget, "the target is read once");
        Assert.IsNull(MissionManager.GetInstance().currentMission);
        Assert.IsTrue(other.isDestroyed, "the stacked windows go");
        if (window == null)
        {
            CollectionAssert.IsEmpty(Opened());
            return;
        }
        CollectionAssert.AreEqual(new[] { window }, Opened());
        WindowBase opened = TestWorld.Loader.made[0];
        if (opened is CardBookWindow)
            Assert.AreEqual(new object[] { shownUid, GameController.ReturnBookMode }, new object[] { ((CardBookWindow)opened).cardUid, ((CardBookWindow)opened).mode });
        else if (opened is TeamEditWindow) Assert.AreEqual(1, ((TeamEditWindow)opened).backFromBattle);
        else Assert.AreEqual(1, ((TeamPrepareWindow)opened).backFromBattle);
    }

    [Test]
    public void WithoutABattleContextNothingHappens()
    {
        MissionManager.GetInstance().StartMission(1001, 1);
        controller.ReturnToSavedTarget();
        Assert.IsNotNull(MissionManager.GetInstance().currentMission);
        CollectionAssert.IsEmpty(Opened());
    }

    // A record of neither recorded kind is left as it is.
    [Test]
    public void ARecordOfNeitherKindChangesNothing()
    {
        BattleReport r = new BattleReport();
        BattleSceneController.report = r;
        controller.OnRecordBattleReturn();
        Assert.AreSame(r, BattleSceneController.report);
        CollectionAssert.IsEmpty(Opened());
        r.typeFlagG = true;
        controller.OnRecordBattleReturn();
        Assert.IsNull(BattleSceneController.report);
        CollectionAssert.AreEqual(new[] { "InterServiceFightWindow" }, Opened());
    }
}

// The mission manager's table readers and entry flows on the game's own data
// and against the loopback server.
[TestFixture]
public class MissionManagerDataTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // A chapter's own range is the span of its mission list, first to last.
    [TestCase("5,6,9", 5, true)]
    [TestCase("5,6,9", 9, true)]
    [TestCase("5,6,9", 7, true)]
    [TestCase("5,6,9", 4, false)]
    [TestCase("5,6,9", 10, false)]
    [TestCase("7", 7, true)]
    [TestCase("", 7, false)]
    public void AChaptersOwnRangeIsItsMissionListsSpan(string missions, int id, bool inRange)
    {
        ConfigFixture.Write(StageSampleManager.TableName,
            Rows.Chapter(id, false, new Dictionary<int, string> { { 3, "1" }, { 6, missions }, { 7, "-" } }));
        Assert.AreEqual(inRange, MissionManager.GetInstance().IsInOwnStageRange(id));
        Assert.IsFalse(MissionManager.GetInstance().IsInOwnStageRange(id + 1000), "a chapter the table lacks");
    }

    [Test]
    public void ColumnThirteenIsATextList()
    {
        MissionSampleManager.GetInstance().Add(new MissionSample { sid = 1001, chapterKind = 1, textList13 = new[] { "boss", "7" } });
        Mission m = new Mission(1001, 1);
        CollectionAssert.AreEqual(new[] { "boss", "7" }, m.GetSampleColumn13());
        m.GetSampleColumn13()[0] = "x";
        Assert.AreEqual("boss", m.GetSampleColumn13()[0], "the table's row is not handed out");
        CollectionAssert.IsEmpty(new Mission(999, 1).GetSampleColumn13());
    }

    // The sentinel's chapter view is of kind 3, which the game's chapter-kind
    // list holds, so its data is asked of the server before the view opens.
    [Test]
    public void TheSentinelAsksTheServerForChapterKindThree()
    {
        string list = System.IO.File.ReadAllText(System.IO.Path.Combine(ErlangServer.SourceDir, "Tools/ConfigGen/Data/sid_list.rec"));
        ConfigFixture.Write(SidListTable.TableName, list.Trim());
        string steps =
            "{expect_exact, 'FuBenInfoCommand', [{'KindKey', 3}]}.\n" +
            "{reply, [{'KindKey', 3}, {'ChapterListKey', [{31, 1, 2, 0, 0, 0, [3101]}]}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            MissionManager.GetInstance().OpenChapterByKind(MissionManager.AnyChapterKind);
            Assert.IsTrue(net.PumpUntil(delegate { return TestWorld.Loader.made.Exists(w => w is ChapterWindow); }), "the chapter view");
            ChapterWindow w0 = (ChapterWindow)TestWorld.Loader.made.Find(w => w is ChapterWindow);
            Assert.AreEqual(3, w0.chapterKind);
            Assert.AreEqual(1, FuBenManager.GetInstance().entryMode);
        });
    }
}

// Into the dungeon while the server names a mission of another chapter: the
// player gives it up, the first team is freed, the mission's progress is
// closed through the server and the chapter view asked for opens.
[TestFixture]
public class MissionGiveUpTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        ConfigFixture.Write(StageSampleManager.TableName, string.Join("\n", new[]
        {
            Rows.Chapter(1, false, new Dictionary<int, string> { { 3, "1" }, { 6, "1001" }, { 7, "-" } }),
            Rows.Chapter(80, true, new Dictionary<int, string> { { 3, "501" }, { 6, "5001" }, { 7, "-" } }),
        }));
        SidListHelper.kinds = new[] { 7 };
        MissionSampleManager.GetInstance().Add(new MissionSample { sid = 1001, chapterKind = 1, chapterSid = 1 });
    }

    [TearDown]
    public void TearDown()
    {
        ConfigFixture.Cleanup();
        SidListHelper.kinds = null;
    }

    [Test]
    public void GivingUpAMissionOfAnotherChapterFreesTheTeamAndOpensTheChapters()
    {
        string steps =
            "{expect, 'SimpleNoticeCommand', []}.\n" +
            ServedReplies.Step("SimpleNoticeCommand") +
            "{expect, 'TimeActivityStateCommand', [{'IdKey', 0}]}.\n" +
            ServedReplies.Step("TimeActivityStateCommand", "IdKey=0") +
            "{expect, 'FuBenInfoCommand', [{'KindKey', 501}]}.\n" +
            ServedReplies.Step("FuBenInfoCommand", "KindKey=501") +
            "{expect, 'FuBenInfoCommand', [{'KindKey', 502}]}.\n" +
            ServedReplies.Step("FuBenInfoCommand", "KindKey=502") +
            "{expect, 'MissionInfoCommand', []}.\n" +
            "{reply, [{'MissionIdKey', 1001}, {'CountListKey', 1}]}.\n" +
            "{expect, 'MissionProgressCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'ProgressStatus'}}, {'ProgressKey', {1, 1, {0, 0}, 1}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            ArmyManager.GetInstance().SetArmy(1, 0, "", new string[0], new string[0], 1);
            MissionManager.GetInstance().OpenDungeonWithCallback(MissionManager.ActivityChapterKind);
            Assert.IsTrue(net.PumpUntil(delegate { return TestWorld.Popup<MessageWindow>() != null; }), "the other chapter's question");
            TestWorld.Press(TestWorld.Popup<MessageWindow>(), 2);
            Assert.AreEqual(0, ArmyManager.GetInstance().armies[0].isActive, "the first team is free before the progress is asked");
            Assert.IsTrue(net.PumpUntil(delegate { return TestWorld.Loader.made.Exists(w => w is ChapterWindow); }), "the chapter view");
            Assert.AreEqual(501, ((ChapterWindow)TestWorld.Loader.made.Find(w => w is ChapterWindow)).chapterKind);
        });
    }
}
