// The sliding panel calls back once, on the first backward finish, and its
// close takes its owner with it.
using NUnit.Framework;

[TestFixture]
public class TweenPopupWindowTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [Test]
    public void OnlyTheFirstBackwardFinishCallsBackAndTheCloseTakesTheOwner()
    {
        EmptyWindow owner = TestWorld.Open<EmptyWindow>();
        TweenPopupWindow panel = TestWorld.Open<TweenPopupWindow>();
        panel.Owner = owner;
        int calls = 0;
        panel.SetFinishCallback(delegate { calls++; });
        panel.PlayForward();
        panel.OnTweenFinished();
        Assert.AreEqual(0, calls, "a forward finish never calls back");

        panel.ButtonClicked(TweenPopupWindow.CloseName);
        Assert.IsTrue(owner.destroyOnClose, "the owner goes with the panel");
        Assert.IsFalse(panel.closeRequested, "the panel stays until it has slid out");
        panel.OnTweenFinished();
        panel.OnTweenFinished();
        Assert.AreEqual(1, calls, "the first backward finish alone");
        Assert.IsTrue(panel.closeRequested, "slid out, the panel goes and takes no more taps");
    }
}
