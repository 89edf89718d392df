using NUnit.Framework;

// The small activity controls' rules: an award row's look, the timed entry's
// phase at its edges and the badge marks shown for a count.
[TestFixture]
public class ActivityControlsRulesTests
{
    [TestCase(false, 4, 5, AwardProgressState.Locked)]
    [TestCase(false, 5, 5, AwardProgressState.Claimable)]
    [TestCase(false, 9, 5, AwardProgressState.Claimable)]
    [TestCase(true, 1, 5, AwardProgressState.Claimed)]
    public void AnAwardRowsLook(bool claimed, int progress, int required, AwardProgressState expected)
    {
        Assert.AreEqual(expected, AwardProgressRow.StateOf(claimed, progress, required));
    }

    [TestCase(99, TimedEntryView.Phase.Before)]
    [TestCase(100, TimedEntryView.Phase.Running)]
    [TestCase(200, TimedEntryView.Phase.Running)]
    [TestCase(201, TimedEntryView.Phase.Ended)]
    public void TheTimedEntryRunsFromItsStartThroughItsEnd(int now, TimedEntryView.Phase expected)
    {
        Assert.AreEqual(expected, TimedEntryView.PhaseAt(100, 200, now));
    }

    [Test]
    public void MarksBeforeTheCountAreHidden()
    {
        for (int i = 0; i < 4; i++)
        {
            Assert.IsTrue(LevelBadgeShow.MarkShown(i, 0), "a count of 0 shows every mark");
            Assert.IsFalse(LevelBadgeShow.MarkShown(i, 4), "a count of the mark count hides every mark");
        }
        Assert.IsFalse(LevelBadgeShow.MarkShown(1, 2));
        Assert.IsTrue(LevelBadgeShow.MarkShown(2, 2));
    }
}

// The level-info claim panel's countdown text and daily window.
[TestFixture]
public class LevelInfoClaimPanelRulesTests
{
    [TestCase(1, "0:0:1")]
    [TestCase(3725, "1:2:5")]
    [TestCase(0, LevelInfoClaimPanel.DoneLiteral)]
    [TestCase(-1, LevelInfoClaimPanel.DoneLiteral)]
    public void TheCountdownHasNoLeadingZeros(int left, string expected)
    {
        Assert.AreEqual(expected, LevelInfoClaimPanel.CountdownText(left));
    }

    [TestCase(100, false)]
    [TestCase(101, true)]
    [TestCase(199, true)]
    [TestCase(200, false)]
    public void TheDailyWindowIsStrict(int secondOfDay, bool inside)
    {
        Assert.AreEqual(inside, LevelInfoClaimPanel.InDailyWindow(secondOfDay, 100, 200));
    }
}
