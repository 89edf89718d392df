using NUnit.Framework;

// When the timed claim panel's button is open and when it asks for the next
// window: strictly inside the window, unclaimed; strictly after its end.
[TestFixture]
public class TimedClaimPanelTests
{
    private static readonly int[] Window = { 0, 100, 200, 0 };
    private static readonly int[] ClaimedWindow = { 0, 100, 200, 1 };

    [TestCase(150, TimedClaimPanel.ClaimState.Open)]
    [TestCase(100, TimedClaimPanel.ClaimState.Closed)]
    [TestCase(101, TimedClaimPanel.ClaimState.Open)]
    [TestCase(199, TimedClaimPanel.ClaimState.Open)]
    // At the end itself nothing is asked; one second later the next window is.
    [TestCase(200, TimedClaimPanel.ClaimState.Closed)]
    [TestCase(201, TimedClaimPanel.ClaimState.Ended)]
    [TestCase(50, TimedClaimPanel.ClaimState.Closed)]
    public void AnUnclaimedWindow(int now, TimedClaimPanel.ClaimState expected)
    {
        Assert.AreEqual(expected, TimedClaimPanel.StateAt(Window, now));
    }

    [TestCase(150, TimedClaimPanel.ClaimState.Claimed)]
    [TestCase(201, TimedClaimPanel.ClaimState.Ended)]
    public void AClaimedWindow(int now, TimedClaimPanel.ClaimState expected)
    {
        Assert.AreEqual(expected, TimedClaimPanel.StateAt(ClaimedWindow, now));
    }

    [Test]
    public void WithoutAWindowTheButtonStaysShutAndNothingIsAsked()
    {
        Assert.AreEqual(TimedClaimPanel.ClaimState.Closed, TimedClaimPanel.StateAt(null, 150));
        Assert.AreEqual(TimedClaimPanel.ClaimState.Closed, TimedClaimPanel.StateAt(new[] { 0, 100 }, 150));
    }
}
