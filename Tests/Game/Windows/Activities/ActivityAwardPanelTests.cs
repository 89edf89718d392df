using System;
using NUnit.Framework;

// The login award panel's rules: where the stage list opens, when a
// stage's claim button shows, and which claim a button's id asks for.
[TestFixture]
public class ActivityAwardPanelTests
{
    private static TimeActivityRecord[] Stages(params int[] states)
    {
        return Array.ConvertAll(states, s => new TimeActivityRecord { status = s });
    }

    [TestCase(new[] { 2, 1, 1 }, 0, TestName = "FirstNotClaimedOpensAtTheStart")]
    [TestCase(new[] { 1, 1, 1, 1, 2 }, 3, TestName = "FourClaimedThenAClaimableOpensAtTheFourth")]
    [TestCase(new[] { 1, 3, 1 }, 0, TestName = "TheRunEndsAtTheFirstStageNotClaimed")]
    [TestCase(new[] { 1, 1 }, 1, TestName = "AllClaimedOpensAtTheLast")]
    [TestCase(new int[0], 0, TestName = "NoStagesOpensAtTheStart")]
    public void TheStageListOpensAtTheLastOfTheLeadingClaimedRun(int[] states, int focus)
    {
        Assert.AreEqual(focus, ActivityAwardPanel.FocusIndex(Stages(states)));
    }

    [Test]
    public void AMissingStageEndsTheRun()
    {
        TimeActivityRecord[] stages = Stages(1, 1, 1);
        stages[2] = null;
        Assert.AreEqual(1, ActivityAwardPanel.FocusIndex(stages));
        Assert.AreEqual(0, ActivityAwardPanel.FocusIndex(null));
    }

    // (activity over, accumulated, threshold, state) -> the claim shows.
    [TestCase(false, 5, 5, 0, true, TestName = "ReachedExactlyShows")]
    [TestCase(false, 4, 5, 0, false, TestName = "BelowTheThresholdHides")]
    [TestCase(false, 9, 5, 1, false, TestName = "ClaimedHides")]
    [TestCase(false, 9, 5, 3, true, TestName = "MissedButReachedShowsWhileRunning")]
    [TestCase(true, 0, 5, 2, true, TestName = "OverShowsAClaimableOneUnreached")]
    [TestCase(true, 9, 5, 0, false, TestName = "OverHidesAReachedOneNotClaimable")]
    [TestCase(true, 9, 5, 3, false, TestName = "OverHidesAMissedOne")]
    public void AStagesClaimButtonFollowsTheActivity(bool over, int accumulated, int threshold, int state, bool shown)
    {
        Assert.AreEqual(shown, ActivityStageItem.ClaimVisible(over, accumulated, threshold, state));
    }

    [TestCase("claim:1000", 1000, true)]
    [TestCase("claim:999", 999, false)]
    [TestCase("claim:103", 103, false)]
    public void AButtonsIdChoosesTheStageOrTheSignInClaim(string name, int id, bool stage)
    {
        int read = TimeActivityItem.ClaimedId(name);
        Assert.AreEqual(id, read);
        Assert.AreEqual(stage, ActivityAwardPanel.IsStageId(read));
    }
}
