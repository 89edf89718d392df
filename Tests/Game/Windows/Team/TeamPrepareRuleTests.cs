using NUnit.Framework;

[TestFixture]
public class TeamPrepareRuleTests
{
    // Kinds 101, 501 and 502 have fight paths of their own and skip the
    // stamina check; an ordinary stage needs at least one point.
    [TestCase(0, 0, true, TestName = "AnOrdinaryStageWithoutStaminaAsksForIt")]
    [TestCase(0, 1, false, TestName = "AnOrdinaryStageWithOnePointFights")]
    [TestCase(101, 0, false, TestName = "KindOneHundredOneSkipsTheCheck")]
    [TestCase(501, 0, false, TestName = "KindFiveHundredOneSkipsTheCheck")]
    [TestCase(502, 0, false, TestName = "KindFiveHundredTwoSkipsTheCheck")]
    public void StaminaCheck(int kind, int stamina, bool asks)
    {
        Assert.AreEqual(asks, TeamPrepareWindow.NeedsStamina(kind, stamina));
    }

    // During the tutorial's fight step ordinary and kind-502 fights ask for
    // mission 41002 whatever mission is prepared; the other kinds keep it.
    [TestCase(1005, 0, true, 41002, TestName = "TheGuideFightOfAnOrdinaryStage")]
    [TestCase(1005, 502, true, 41002, TestName = "TheGuideFightOfAKindFiveHundredTwoStage")]
    [TestCase(1005, 501, true, 1005, TestName = "KindFiveHundredOneKeepsItsMissionInTheGuide")]
    [TestCase(1005, 101, true, 1005, TestName = "KindOneHundredOneKeepsItsMissionInTheGuide")]
    [TestCase(1005, 0, false, 1005, TestName = "OutsideTheGuideTheMissionItself")]
    public void FightMission(int sid, int kind, bool guide, int asked)
    {
        Assert.AreEqual(asked, TeamPrepareWindow.FightMission(sid, kind, guide));
    }

    // The power box's answers: its close only frees the screen, its second
    // button shows the ways to grow stronger.
    [Test]
    public void ThePowerBoxsSecondAnswerShowsTheWaysToGrowStronger()
    {
        TestWorld.Reset();
        RecordingMaskWindow.Install();
        TeamPrepareWindow window = new TeamPrepareWindow();
        TestWorld.Mask.locked = true;
        window.OnReply(new MessageHandle { resultCode = 0 });
        Assert.IsNull(TestWorld.Popup<IncreaseWayWindow>());
        Assert.IsFalse(TestWorld.Mask.locked);
        window.OnReply(new MessageHandle { resultCode = 2 });
        Assert.IsNotNull(TestWorld.Popup<IncreaseWayWindow>(), "the second answer opens the ways to grow stronger");
    }

    // The chapter mission's arrows: one mission on either way, the ends
    // staying where they are; a mission not among the chapter's stays.
    [TestCase(0, 3, true, 1)]
    [TestCase(1, 3, false, 0)]
    [TestCase(2, 3, true, 2)]
    [TestCase(0, 3, false, 0)]
    [TestCase(0, 1, true, 0)]
    [TestCase(-1, 3, true, -1)]
    [TestCase(0, 0, true, -1)]
    public void TheChapterMissionsArrowsStepOneAndStopAtTheEnds(int at, int count, bool next, int expected)
    {
        Assert.AreEqual(expected, MissionPanel.Stepped(at, count, next));
    }
}
