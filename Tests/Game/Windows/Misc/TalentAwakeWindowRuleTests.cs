// The talent stage list's rules: the frame's height by the stages listed
// (five at most sized), the requirement of the k-th talent shown, which
// stages are unreached, and how a description reads.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class TalentAwakeWindowRuleTests
{
    [Test]
    public void SixStagesOrMoreTakeTheHeightOfFive()
    {
        Assert.AreEqual(TalentAwakeWindow.BackgroundHeightFor(5), TalentAwakeWindow.BackgroundHeightFor(6));
        Assert.AreEqual(TalentAwakeWindow.BackgroundHeightFor(5), TalentAwakeWindow.BackgroundHeightFor(40));
        Assert.Less(TalentAwakeWindow.BackgroundHeightFor(4), TalentAwakeWindow.BackgroundHeightFor(5));
        Assert.AreEqual(TalentAwakeWindow.BackgroundHeights[0], TalentAwakeWindow.BackgroundHeightFor(0));
    }

    [TestCase(0, 10)]
    [TestCase(2, 30)]
    [TestCase(7, 30, TestName = "PastTheListTakesTheLast")]
    [TestCase(-1, 10, TestName = "BelowTheListTakesTheFirst")]
    public void TheRequiredValue(int k, int value)
    {
        Assert.AreEqual(value, TalentAwakeWindow.GetRequiredValue(new List<int> { 10, 20, 30 }, k));
    }

    [Test]
    public void NoValuesRequireNothing()
    {
        Assert.AreEqual(0, TalentAwakeWindow.GetRequiredValue(new List<int>(), 0));
        Assert.AreEqual(0, TalentAwakeWindow.GetRequiredValue(null, 3));
    }

    // index, progress, missions, unreached
    [TestCase(0, 2, 5, false, TestName = "APassedStageIsReached")]
    [TestCase(1, 2, 5, false, TestName = "TheStageJustPassedIsReached")]
    [TestCase(2, 2, 5, true, TestName = "TheNextStageIsUnreached")]
    [TestCase(4, 5, 5, true, TestName = "TheLastStageOfAFinishedRoadStaysUnreached")]
    [TestCase(3, 5, 5, false, TestName = "TheStageBeforeTheLastOfAFinishedRoadIsReached")]
    public void WhichStagesAreUnreached(int index, int progress, int missions, bool unreached)
    {
        Assert.AreEqual(unreached, TalentAwakeWindow.IsUnreached(index, progress, missions));
    }

    private const string Head = "6101|Trail|Tracks|101|1|0#0#5|0|1,100,0,12#1,300,0,13|1,0,300|2,0,5|-|0|1#1|-|0|3|0|0";

    // A description never shows the road text's marks: a named value reads
    // "name: value" with what follows on its own line after "Also:", what
    // else the talent brings (never a "+" before words); a plain text keeps
    // its words, its "&" read as "+"; a stage without a talent (no text, or
    // the data's "-" of a plain stage) says so in words, never a bare dash.
    [TestCase("*Keen eye>Attack +20&The scout's talent awakes", "Keen eye: Attack +20\nAlso: The scout's talent awakes", TestName = "ANamedValueWithMore")]
    [TestCase("*Keen eye>Attack +20", "Keen eye: Attack +20", TestName = "ANamedValueAlone")]
    [TestCase("A new road&opens", "A new road+opens", TestName = "APlainTextReadsItsAmpersandAsPlus")]
    [TestCase("", "none yet", TestName = "NoText")]
    [TestCase("-", "none yet", TestName = "APlainStagesDash")]
    public void ADescriptionReadsWithoutTheRoadTextsMarks(string text, string shown)
    {
        TextTableManager.GetInstance().SetText(TalentSkillViewWindow.PlaceholderKey, "none yet");
        TextTableManager.GetInstance().SetText(HeroRoadAwardPanel.ExtraTextKey, "Also: %1");
        MissionSample mission = MissionSample.Parse(Head + "|101|300#50|0#1#3#" + text);
        Assert.AreEqual(shown, TalentAwakeWindow.Description(mission));
    }
}
