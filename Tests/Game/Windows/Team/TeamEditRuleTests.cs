using NUnit.Framework;

[TestFixture]
public class TeamEditRuleTests
{
    [TestCase(0, 10, false, TestName = "MainOneShutAtTen")]
    [TestCase(0, 11, true, TestName = "MainOneOpenAtEleven")]
    [TestCase(4, 18, false, TestName = "MainFiveShutAtEighteen")]
    [TestCase(4, 19, true, TestName = "MainFiveOpenAtNineteen")]
    [TestCase(2, 1, true, TestName = "MainThreeAlwaysOpen")]
    public void MainPositions(int index, int level, bool open)
    {
        Assert.AreEqual(open, TeamEditWindow.IsMainPositionOpen(index, level));
    }

    [TestCase(20, 19, false, TestName = "AlternateShutBelowItsLevel")]
    [TestCase(20, 20, true, TestName = "AlternateOpenAtItsLevel")]
    public void AlternatePositions(int unlock, int level, bool open)
    {
        Assert.AreEqual(open, TeamEditWindow.IsAlternatePositionOpen(unlock, level));
    }

    [TestCase(19, 0, 1, TestName = "ADifferenceOfNineteenStepsByOne")]
    [TestCase(1000, 0, 50, TestName = "ADifferenceOfAThousandStepsByFifty")]
    [TestCase(0, 1000, 50, TestName = "CountingDownStepsTheSame")]
    public void PowerStep(int target, int shown, int step)
    {
        Assert.AreEqual(step, TeamEditWindow.PowerStep(target, shown));
    }

    // The count lands on the target exactly, from either side.
    [Test]
    public void TheCountReachesTheTargetAndNeverPassesIt()
    {
        foreach (int[] c in new[] { new[] { 0, 1000 }, new[] { 0, 19 }, new[] { 1000, 7 }, new[] { 3, 3 } })
        {
            int shown = c[0], target = c[1], step = TeamEditWindow.PowerStep(target, shown), frames = 0;
            while (shown != target && frames < 100)
            {
                int next = TeamEditWindow.TickTowards(shown, target, step);
                Assert.IsTrue(c[0] <= target ? next <= target : next >= target, "never beyond the target");
                shown = next;
                frames++;
            }
            Assert.AreEqual(target, shown);
            // The step is truncated, so a difference that twenty does not divide takes one frame more.
            Assert.LessOrEqual(frames, 21, "about twenty frames whatever the difference");
        }
    }

    // The beast sound after the beast window: a team that had no beast, or
    // one that came back with another, hears it; the same beast does not.
    [TestCase(null, "b1", true, TestName = "NoBeastBeforeSounds")]
    [TestCase("b1", "b2", true, TestName = "AnotherBeastSounds")]
    [TestCase("b1", "b1", false, TestName = "TheSameBeastIsSilent")]
    public void BeastSound(string before, string now, bool sounds)
    {
        Card a = before == null ? null : new Card { uid = before };
        Card b = now == null ? null : new Card { uid = now };
        Assert.AreEqual(sounds, TeamEditWindow.BeastChanged(a, b));
    }
}
