using System.Collections.Generic;
using NUnit.Framework;

// The way back to targets 2 and 3 against the game server: after the
// mission info says no mission is under way, each asks its chapter kind's
// dungeon data (501 is already held from the chain) and opens the chapters
// of that kind, target 2 on the activity chapter's first mission.
[TestFixture]
public class MainMenuReturnTargetTests
{
    // The dungeon's special chapters and the mission state are the local
    // server's own replies to a new player.
    private static readonly string Chain =
        "{expect_exact, 'SimpleNoticeCommand', []}.\n" +
        "{reply, [{'CommonReplyKey', 4}]}.\n" +
        "{expect_exact, 'StateQueryCommand', [{'ValueKey', 0}]}.\n" +
        "{expect_exact, 'FuBenInfoCommand', [{'KindKey', 501}]}.\n" +
        "{reply, [{'KindKey', 501}, {'EntryListKey', [5001]}, {'UsedKey', 1}, {'ExtraKey', 0}, {'BoughtKey', 0}]}.\n" +
        "{expect_exact, 'FuBenInfoCommand', [{'KindKey', 502}]}.\n" +
        ServedReplies.Step("FuBenInfoCommand", "KindKey=502") +
        "{expect_exact, 'MissionInfoCommand', []}.\n" +
        ServedReplies.Step("MissionInfoCommand");

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        SidListHelper.kinds = new[] { 3 };
    }

    [TearDown]
    public void TearDown() { SidListHelper.kinds = null; }

    [TestCase(2, "", 501, TestName = "TargetTwoOpensTheActivityChaptersOnTheirFirstMission")]
    [TestCase(3, "{expect_exact, 'FuBenInfoCommand', [{'KindKey', 3}]}.\n{reply, [{'KindKey', 3}, {'ChapterListKey', [{3, 1, 0, 0, 0, 0, [3001]}]}]}.\n",
        3, TestName = "TargetThreeAsksItsKindsDataThenOpensItsChapters")]
    public void TheWayBackOpensTheTargetsChapters(int target, string extraSteps, int kind)
    {
        PortSession.Run(Chain + extraSteps + "{expect_silence, 300}.\n", delegate(NetHarness net)
        {
            MainMenuWindow.dungeonEntrySource = 4;
            int before = TestWorld.Loader.made.Count;
            MaskWindow.Lock();
            MainMenuWindow.BackToMain(target);
            Assert.IsTrue(net.PumpUntil(delegate { return WindowManager.get_Instance().FindWindow<ChapterWindow>() != null; }), "the chapters opened");
            FuBenManager f = FuBenManager.GetInstance();
            Assert.AreEqual(kind, WindowManager.get_Instance().FindWindow<ChapterWindow>().chapterKind);
            Assert.AreEqual(4, f.entryMode, "the entry source");
            if (target == 2)
                Assert.AreEqual(f.GetActivityChapter().stageSid, f.currentMissionId, "the activity chapter's mission is selected");
            Assert.IsNull(TestWorld.Loader.made.Find(w => w is MissionMainWindow && TestWorld.Loader.made.IndexOf(w) >= before), "not the mission window");
            net.PumpUntil(delegate { return false; }, 300);
        });
        MainMenuWindow.dungeonEntrySource = 1;
    }

    // Target 1 prepares the special chapter, on the first mission a new
    // player reaches there, whatever mission the player last played.
    [Test]
    public void TargetOnePreparesTheSpecialChaptersFirstMission()
    {
        ConfigFixture.Reset();
        ConfigFixture.UseGeneratedTables();
        try { PreparesTheSpecialChaptersFirstMission(); }
        finally
        {
            // The tables read here go too: the other targets run without.
            ConfigFixture.Reset();
            ConfigFixture.Cleanup();
        }
    }

    private static void PreparesTheSpecialChaptersFirstMission()
    {
        PortSession.Run(Chain + "{expect_silence, 300}.\n", delegate(NetHarness net)
        {
            MainMenuWindow.dungeonEntrySource = 4;
            MissionManager.GetInstance().SetCurrentMission(1901, 1);
            MaskWindow.Lock();
            MainMenuWindow.BackToMain(1);
            Assert.IsTrue(net.PumpUntil(delegate { return WindowManager.get_Instance().FindWindow<TeamPrepareWindow>() != null; }), "the preparation opened");
            TeamPrepareWindow team = WindowManager.get_Instance().FindWindow<TeamPrepareWindow>();
            FuBenManager f = FuBenManager.GetInstance();
            int chapter = f.GetSpecialChapter().stageSid;
            StageSample stage = StageSampleManager.GetInstance().FindSample(chapter);
            Assert.IsNotNull(stage, "the special chapter's stage");
            Assert.AreEqual(new object[] { chapter, 4, TeamPrepareWindow.ChapterMode, stage.missionIds[0], stage.missionIds[0] },
                new object[] { f.currentMissionId, f.entryMode, team.mode, team.missionId, team.mission.sid });
            net.PumpUntil(delegate { return false; }, 300);
        });
        MainMenuWindow.dungeonEntrySource = 1;
    }
}
