using System.Collections.Generic;
using NUnit.Framework;

// The strengthening result's counts: the step of a count by its distance,
// a count run frame by frame to its target, and the bonus lines.
[TestFixture]
public class SkillLevelUpWindowTests
{
    [TestCase(10, 30, 1, TestName = "ADifferenceBelow50StepsBy1")]
    [TestCase(0, 49, 1, TestName = "ADifferenceOf49StepsBy1")]
    [TestCase(0, 120, 2, TestName = "ADifferenceOf120StepsBy2")]
    [TestCase(0, 5000, 100, TestName = "ADifferenceOf5000StepsBy100")]
    [TestCase(5000, 0, 100, TestName = "ADecreaseOf5000StepsBy100")]
    [TestCase(7, 7, 1, TestName = "NoDifferenceStillStepsBy1")]
    public void TheCountStepIsAFiftiethOfTheDistance(int from, int to, int step)
    {
        Assert.AreEqual(step, SkillLevelUpWindow.GetCountStep(from, to));
    }

    // Frames from a value to its target, with the values shown on the way.
    private static List<int> Run(int from, int to)
    {
        int step = SkillLevelUpWindow.GetCountStep(from, to);
        List<int> shown = new List<int>();
        int current = from;
        while (current != to && shown.Count < 10000)
        {
            current = SkillLevelUpWindow.StepToward(current, to, step);
            shown.Add(current);
        }
        return shown;
    }

    [Test]
    public void ACountReachesItsTargetWithoutPassingIt()
    {
        Assert.AreEqual(new[] { 11, 12, 13 }, Run(10, 13).ToArray(), "a small rise counts by 1");
        Assert.AreEqual(50, Run(0, 5000).Count, "5,000 is counted in 50 frames of 100");
        List<int> fall = Run(130, 0);
        Assert.AreEqual(new[] { 128, 126 }, fall.GetRange(0, 2).ToArray(), "a fall of 130 counts down by 2");
        Assert.AreEqual(0, fall[fall.Count - 1]);
        CollectionAssert.DoesNotContain(fall, -1, "the count stops at the target");
        List<int> odd = Run(0, 5030);
        Assert.AreEqual(5030, odd[odd.Count - 1], "the last frame lands on the target");
        Assert.AreEqual(5000, odd[odd.Count - 2]);
    }

    [TestCase("Training +", 12, "Training +12")]
    [TestCase("Training +", 0, "")]
    [TestCase("Training Lv.", -3, "Training Lv.-3")]
    public void ABonusOf0LeavesItsLineEmpty(string caption, int value, string line)
    {
        Assert.AreEqual(line, SkillLevelUpWindow.BonusLine(caption, value));
    }
}
