// The small windows' rules: the count choice's bounds and its start during
// the exchange's tutorial step, the conditions' five lines, the bond lines'
// places and the ids without a table row, and the task list at the
// tutorial's task step.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class SmallWindowRuleTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void TheCountChoiceStaysWithinItsBoundsAndAnswersOnce()
    {
        CountChooseWindow w = new CountChooseWindow();
        List<MessageHandle> answers = new List<MessageHandle>();
        w.Init(null, 4, answers.Add);
        Assert.AreEqual(4, w.count, "it starts at the maximum");
        w.Increase();
        Assert.AreEqual(4, w.count, "plus at the maximum");
        w.ButtonClicked(CountChooseWindow.MinName);
        Assert.AreEqual(1, w.count);
        w.Decrease();
        Assert.AreEqual(new object[] { 1, 1 }, new object[] { w.count, w.resultHandle.value }, "minus at one");
        w.ButtonClicked(CountChooseWindow.PlusName);
        w.ButtonClicked(CountChooseWindow.CloseName);
        w.OnDeactivated();
        w.OnDeactivated();
        Assert.AreEqual(1, answers.Count, "the result comes once");
        Assert.AreEqual(new object[] { 1, 2 }, new object[] { answers[0].dismissed, answers[0].value }, "closed, with the last count shown");
    }

    [TestCase(false, 7, 7)]
    [TestCase(true, 7, 1)]
    public void TheCountChoiceStartsAtOneDuringTheExchangeStep(bool atStep, int max, int start)
    {
        Assert.AreEqual(start, CountChooseWindow.StartCount(max, atStep));
    }

    [Test]
    public void ConditionsShowAtMostFiveLinesAndLeaveTheRestAlone()
    {
        string[] six = ConditionsWindow.LineTexts(new[] { "a", "b", "c", "d", "e", "f" });
        Assert.AreEqual(new[] { "a", "b", "c", "d", "e" }, six);
        Assert.AreEqual(new[] { "a", "b", null, null, null }, ConditionsWindow.LineTexts(new[] { "a", "b" }));
        Assert.AreEqual(new string[5], ConditionsWindow.LineTexts(null));
        Assert.AreEqual(0.5f, ConditionsWindow.PulseAt(0f), 1e-6f);
    }

    [Test]
    public void BondIdsWithoutARowLeaveNoGap()
    {
        ConfigFixture.Reset();
        ConfigFixture.UseGeneratedTables();
        List<FettersSample> found = FettersViewWindow.SamplesOf(new[] { 1, 999, 2 });
        Assert.AreEqual(2, found.Count);
        Assert.AreEqual(new[] { 97f, 5f, -87f }, new[] { FettersViewWindow.LineY(0), FettersViewWindow.LineY(1), FettersViewWindow.LineY(2) });
        Assert.IsEmpty(FettersViewWindow.SamplesOf(null), "a card without bonds");
    }

    [Test]
    public void AtTheTutorialStepOnlyItsTaskIsListed()
    {
        List<Task> open = new List<Task> { new Task(104501), new Task(104502), new Task(104503) };
        Assert.AreEqual(new[] { 104502 }, TaskListWindow.Shown(open, true).ConvertAll(t => t.sid).ToArray());
        Assert.AreEqual(3, TaskListWindow.Shown(open, false).Count);
        Assert.IsNull(TaskListWindow.Shown(new List<Task> { new Task(1) }, true), "without the task the list is left unfilled");
    }

    [Test]
    public void TheTaskListsCloseCallbackRunsOnce()
    {
        TaskListWindow w = new TaskListWindow();
        int runs = 0;
        w.SetOnClose(delegate { runs++; });
        w.SetOnClose(null);
        w.ButtonClicked(TaskListWindow.CloseName);
        w.ButtonClicked(TaskListWindow.CloseName);
        Assert.AreEqual(1, runs);
    }
}

[TestFixture]
public class BeastCarouselRuleTests
{
    [Test]
    public void FiveChainsStartAtTheirPlaces()
    {
        float[] xs = new float[5];
        for (int j = 0; j < 5; j++) xs[j] = BeastCarouselWindow.StartX(j);
        Assert.AreEqual(new[] { -500f, -250f, 0f, 250f, 500f }, xs);
    }

    [TestCase(-300f, 0f, false, TestName = "ExactlyThreeHundredLeftDoesNotWrap")]
    [TestCase(-299.5f, 0f, true, TestName = "LessThanThreeHundredLeftWraps")]
    [TestCase(-500f, -250f, true, TestName = "TheCentreMovesTheThreshold")]
    public void TheFrontWraps(float firstX, float centre, bool wraps)
    {
        Assert.AreEqual(wraps, BeastCarouselWindow.WrapsFront(firstX, centre));
    }

    [TestCase(300f, 0f, false)]
    [TestCase(299f, 0f, true)]
    public void TheBackWraps(float lastX, float centre, bool wraps)
    {
        Assert.AreEqual(wraps, BeastCarouselWindow.WrapsBack(lastX, centre));
    }

    // Buttons 250 apart against wrap lines 300 either side of the centre:
    // three or fewer would wrap round every frame.
    [TestCase(1, false)]
    [TestCase(3, false)]
    [TestCase(4, true)]
    [TestCase(5, true)]
    public void OnlyARingWiderThanTheWrapLinesWraps(int buttons, bool wraps)
    {
        Assert.AreEqual(wraps, BeastCarouselWindow.RingWraps(buttons));
    }

    [Test]
    public void ScaleAndShade()
    {
        Assert.AreEqual(1f, BeastCarouselWindow.Closeness(0f));
        Assert.AreEqual(0.75f, BeastCarouselWindow.Closeness(150f), 1e-6f);
        Assert.AreEqual(0.5f, BeastCarouselWindow.Closeness(500f), "never below a half");
        Assert.AreEqual(0.15f, BeastCarouselWindow.Shade(1f, false), "an unowned chain however central");
        Assert.AreEqual(0.75f, BeastCarouselWindow.Shade(0.75f, true));
    }
}

[TestFixture]
public class NoticeGuideRuleTests
{
    [TestCase(200f, 500, 0f, false, TestName = "AShortBodyKeepsTheLeastPanelAndTheJumpWhereItIs")]
    [TestCase(258f, 510, 10f, false, TestName = "TenOverTheLeastMovesTheJumpDownTen")]
    [TestCase(2000f, 700, 0f, true, TestName = "AVeryLongBodyPinsTheJumpAndTheMostPanel")]
    public void ThePanelGrowsWithTheBody(float printed, int height, float drop, bool pinned)
    {
        float moved;
        bool atMost;
        Assert.AreEqual(height, DiscountSeverNoticeGuideWindow.PanelHeight(printed, 500, 700, out moved, out atMost));
        Assert.AreEqual(new object[] { drop, pinned }, new object[] { moved, atMost });
    }

    [Test]
    public void ThePeriodIsTheServersWallClockWhateverTheMachinesZone()
    {
        // 1700000000 s is 14 November 2023, 22:13:20 UTC: 06:13 the next
        // morning on the server's UTC+8 clock.
        Assert.AreEqual("2023-11-15 06:13 - 2023-11-15 07:13", DiscountSeverNoticeGuideWindow.Period(1700000000, 1700003600));
    }
}

[TestFixture]
public class ResultWindowRuleTests
{
    [Test]
    public void OnlyTheFirstIncreasedRowGetsTheEffect()
    {
        CardAttr before = new CardAttr { hp = 100, attack = 10 };
        int[] none = CardUpgradeResultWindow.Diffs(60, 60, before, new CardAttr { hp = 100, attack = 10 });
        Assert.AreEqual(-1, CardUpgradeResultWindow.FirstIncreased(none), "no row went up");
        int[] several = CardUpgradeResultWindow.Diffs(60, 60, before, new CardAttr { hp = 90, attack = 15, magic = 3 });
        Assert.AreEqual(new[] { 0, -10, 5, 0, 3, 0 }, several);
        Assert.AreEqual(2, CardUpgradeResultWindow.FirstIncreased(several), "attack, the first that went up");
        Assert.AreEqual(0, CardUpgradeResultWindow.FirstIncreased(CardUpgradeResultWindow.Diffs(60, 70, before, before)));
    }

    [TestCase(0, 10, 1, TestName = "NoSkillExperienceIsLevelOne")]
    [TestCase(4, 10, 4, TestName = "ItsLevelForTheExperience")]
    [TestCase(14, 10, 10, TestName = "CappedAtTheSkillsMost")]
    public void SkillLevels(int forExp, int max, int level)
    {
        Assert.AreEqual(level, CardUpgradeResultWindow.SkillLevel(forExp, max));
    }

    [Test]
    public void AShorterAwardListHidesTheRemainingSlots()
    {
        Assert.AreEqual(new[] { true, false, true, false, false }, AwardSlotsWindow.Shown(5, new object[] { 1, null, 2 }));
        Assert.AreEqual(new[] { false, false }, AwardSlotsWindow.Shown(2, null));
    }
}

[TestFixture]
public class TaskAwardWindowRuleTests
{
    [TestCase(0, 1, TestName = "NoLevelUpRewardToComeOpensOnTheSecondTab")]
    [TestCase(1, 0, TestName = "ALevelUpRewardToComeOpensOnTheFirstTab")]
    [TestCase(3, 0, TestName = "SeveralLevelUpRewardsToComeOpenOnTheFirstTab")]
    public void TheOpeningTab(int pending, int button)
    {
        Assert.AreEqual(button, TaskAwardWindow.OpeningButton(pending));
    }

    [Test]
    public void BadgesCountTheClaimableAndTheLevelUpBadgeStopsAtOne()
    {
        List<Task> twelve = new List<Task>();
        for (int i = 0; i < 20; i++) twelve.Add(new Task(104500 + i));
        Assert.AreEqual(12, TaskAwardWindow.TaskBadge(twelve, t => t.sid < 104512));
        Assert.AreEqual(0, TaskAwardWindow.TaskBadge(twelve, t => false));
        Assert.AreEqual(0, TaskAwardWindow.TaskBadge(null, t => true), "no tasks yet");
        Assert.AreEqual(1, TaskAwardWindow.LevelBadge(true));
        Assert.AreEqual(0, TaskAwardWindow.LevelBadge(false));
    }

    [Test]
    public void TheCloseCallbackRunsOnceAndANullOneKeepsIt()
    {
        TaskAwardWindow w = new TaskAwardWindow();
        int runs = 0;
        w.SetCloseCallback(delegate { runs++; });
        w.SetCloseCallback(null);
        w.ButtonClicked(TaskAwardWindow.CloseName);
        w.ButtonClicked(TaskAwardWindow.CloseName);
        Assert.AreEqual(1, runs);
    }
}

[TestFixture]
public class PlayerInfoWindowRuleTests
{
    [TestCase(3, 1, 0.5f, 0.5f, 1, TestName = "EachShareIsTruncatedBeforeTheSum")]
    [TestCase(3, 3, 0.5f, 0.5f, 2, TestName = "TwoHalvesDoNotMakeAWhole")]
    [TestCase(4, 2, 2f, 2f, 12, TestName = "WholeFactorsMultiply")]
    [TestCase(0, 0, 2f, 2f, 0, TestName = "NoBeastsNoBonus")]
    public void TheBeastBonus(int a, int b, float fa, float fb, int bonus)
    {
        Assert.AreEqual(bonus, PlayerInfoWindow.BeastBonus(a, b, fa, fb));
    }

    [TestCase(2500, "25%", TestName = "TenThousandthsReadAsPercent")]
    [TestCase(1500, "15%", TestName = "AWholePercentHasNoFraction")]
    [TestCase(125, "1.25%", TestName = "APartPercentKeepsItsFraction")]
    public void TheVipBonus(int tenThousandths, string text)
    {
        Assert.AreEqual(text, PlayerInfoWindow.VipBonusText(tenThousandths));
    }

    [TestCase(2, 3, "110", TestName = "TheFirstStarsAreLit")]
    [TestCase(5, 3, "111", TestName = "MoreStarsThanTheRowLightTheWholeRow")]
    [TestCase(0, 3, "000", TestName = "NoStarsLightNone")]
    public void TheHonourStars(int stars, int row, string lit)
    {
        string shown = "";
        for (int i = 0; i < row; i++) shown += PlayerInfoWindow.StarLit(i, stars, row) ? "1" : "0";
        Assert.AreEqual(lit, shown);
    }
}
