// The hero road windows' rules: the challenge countdown, the stage a road
// stands at, the power check, a stage's row with its hero road fields, the
// award text's parts and the side panel's stage lines.
using System;
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class HeroRoadRulesTests
{
    private const string Head = "6101|Trail|Tracks|101|1|0#0#5|0|1,100,0,12#1,300,0,13|1,0,300|2,0,5|-|0|1#1|-|0|3|0|0";

    private static MissionSample Stage(string columns) { return MissionSample.Parse(Head + "|101|300#50|" + columns); }

    // The words that introduce what else a talent brings.
    [SetUp]
    public void SetUp() { TextTableManager.GetInstance().SetText(HeroRoadAwardPanel.ExtraTextKey, "Also: %1"); }

    [TestCase(2, 5, 299000L, "(04:59)", TestName = "BelowTheMaximumCountsMinutesAndSeconds")]
    [TestCase(0, 5, 3599000L, "(59:59)", TestName = "TheHoursAreLeftOut")]
    [TestCase(5, 5, 120000L, "", TestName = "AtTheMaximumTheCountdownIsEmpty")]
    [TestCase(6, 5, 120000L, "", TestName = "AboveTheMaximumTheCountdownIsEmpty")]
    [TestCase(1, 5, -1L, "", TestName = "NoPointToComeIsEmpty")]
    public void TheCountdownShowsTheTimeToTheNextChallenge(int count, int max, long msLeft, string shown)
    {
        Assert.AreEqual(shown, HeroRoadWindow.CountdownText(count, max, msLeft));
    }

    // The captioned line reads "Next challenge in 04:59", no brackets.
    [TestCase(2, 5, 299000L, "04:59")]
    [TestCase(5, 5, 120000L, "")]
    public void TheCaptionedCountdownIsTheBareClock(int count, int max, long msLeft, string shown)
    {
        Assert.AreEqual(shown, HeroRoadWindow.CountdownClock(count, max, msLeft));
    }

    [TestCase(0, 3, 0)]
    [TestCase(2, 3, 2)]
    [TestCase(3, 3, 2, TestName = "ACompleteRoadShowsItsLastStage")]
    [TestCase(7, 3, 2, TestName = "ProgressBeyondTheRoadShowsItsLastStage")]
    public void TheStageShownIsTheOneAfterTheClearedOnes(int progress, int length, int index)
    {
        Assert.AreEqual(index, HeroRoadItem.StageIndex(progress, length));
    }

    // Cleared, unlocked, stages -> the stage line: where more than the
    // current stage is open it says how many are, as the tab's count does;
    // a complete road or one with its next stage still locked says the
    // stage alone.
    [TestCase(0, 1, 3, "Stage 1")]
    [TestCase(0, 2, 3, "Stage 1 (2 stages open)")]
    [TestCase(1, 3, 3, "Stage 2 (2 stages open)")]
    [TestCase(3, 3, 3, "Stage 3", TestName = "ACompleteRoadSaysItsLastStageAlone")]
    [TestCase(0, 5, 3, "Stage 1 (3 stages open)", TestName = "NoMoreOpenThanTheRoadHas")]
    public void TheStageLineCountsTheStagesOpen(int progress, int unlocked, int length, string line)
    {
        TextTableManager.GetInstance().SetText(HeroRoadItem.ProgressKey, "Stage %1");
        TextTableManager.GetInstance().SetText(HeroRoadItem.ProgressOpenKey, "Stage %1 (%2 stages open)");
        Assert.AreEqual(line, HeroRoadItem.ProgressText(progress, unlocked, length));
    }

    [TestCase(299, 300, true)]
    [TestCase(300, 300, false, TestName = "APowerEqualToTheRequirementPasses")]
    [TestCase(301, 300, false)]
    public void OnlyAPowerBelowTheRequirementWarns(int power, int required, bool warns)
    {
        Assert.AreEqual(warns, HeroRoadTeamPrepareWindow.PowerFalls(power, required));
    }

    [Test]
    public void AStageRowCarriesItsGuardPowerAndColumns()
    {
        MissionSample m = Stage("0#1#3#*Keen eye>Attack +20&The talent");
        Assert.AreEqual(101, m.cardSid);
        CollectionAssert.AreEqual(new[] { 300 }, m.requiredPowers);
        CollectionAssert.AreEqual(new[] { 50 }, m.powerPercents);
        CollectionAssert.AreEqual(new[] { 0, 1, 3, 0 }, m.heroRoadFlags, "a column that is no number reads 0");
        Assert.AreEqual("*Keen eye>Attack +20&The talent", m.GetHeroRoadText(3));
        Assert.IsTrue(HeroRoadItem.AwardsCard(m));
        Assert.IsFalse(HeroRoadItem.AwardsCard(Stage("0#2#3#-")));

        MissionSample plain = MissionSample.Parse(Head);
        Assert.AreEqual(0, plain.cardSid);
        CollectionAssert.IsEmpty(plain.heroRoadTexts);
        Assert.AreEqual("", plain.GetHeroRoadText(3));
        Assert.Throws<ConfigException>(delegate { MissionSample.Parse(Head + "|101"); }, "one hero road field of three");
        Assert.Throws<ConfigException>(delegate { MissionSample.Parse(Head + "|101|300|0#1"); }, "a power without its share");
    }

    [TestCase("*Keen eye>Attack +20&The talent", null, "Keen eye", "Attack +20", "Also: The talent", TestName = "NameValueAndExtra")]
    [TestCase("*Keen eye>Attack +20", null, "Keen eye", "Attack +20", null, TestName = "NoExtraLeavesTheExtraUntouched")]
    [TestCase("A new road&opens", "A new road", null, null, "Also: opens", TestName = "NoValueIsShownWhole")]
    [TestCase("", "", null, null, null, TestName = "AnEmptyText")]
    public void AnAwardTextSplitsIntoItsParts(string text, string whole, string name, string value, string extra)
    {
        HeroRoadAwardPanel.AwardText a = HeroRoadAwardPanel.SplitAwardText(text);
        Assert.AreEqual(new[] { whole, name, value, extra }, new[] { a.whole, a.name, a.value, a.extra });
    }

    [Test]
    public void AStageLeftOutGetsNoLineAndTheLinesBelowCloseUp()
    {
        MissionSample[] missions = { Stage("0#2#1#a&b"), Stage("0#0#1#-"), Stage("0#1#1#c"), Stage("0#2#1#d") };
        List<HeroRoadTeamPanel.StageLine> lines = HeroRoadTeamPanel.Lines(missions, new[] { 1, -1, 0, 0 }, new List<int> { 10, 20 }, 2);
        CollectionAssert.AreEqual(new[] { 1, 3, 4 }, lines.ConvertAll(l => l.stage));
        CollectionAssert.AreEqual(new[] { -115f, -215f, -315f }, lines.ConvertAll(l => l.y));
        CollectionAssert.AreEqual(new[] { 10, 20, 20 }, lines.ConvertAll(l => l.ruleValue), "the last rule value repeats");
        CollectionAssert.AreEqual(new[] { "a+b", "c", "d" }, lines.ConvertAll(l => l.awards));
        CollectionAssert.AreEqual(new[] { true, false, false }, lines.ConvertAll(l => l.reached));
        CollectionAssert.AreEqual(new[] { false, false, false },
            HeroRoadTeamPanel.Lines(missions, new[] { 0, -1, 0, 0 }, new List<int> { 10 }, 0).ConvertAll(l => l.reached),
            "a road with no stage cleared shows every line grey");
    }
}
