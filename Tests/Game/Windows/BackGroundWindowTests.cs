// The background: a bundle is asked for only when the name changes, either
// hide flag hides, and a request made before the window stands is what it
// shows once it opens.
using NUnit.Framework;

[TestFixture]
public class BackGroundWindowTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [Test]
    public void ABThenAAsksThreeTimesAndTheSameNameOnce()
    {
        BackGroundWindow w = new BackGroundWindow();
        w.ChangeBackground("a");
        w.ChangeBackground("a");
        Assert.AreEqual(1, w.loadsAsked, "the same name twice");
        w.ChangeBackground("b");
        w.ChangeBackground("a");
        Assert.AreEqual(3, w.loadsAsked, "A, B, A");
    }

    [TestCase(true)]
    [TestCase(false)]
    public void EitherFlagHidesAndTheSameNameShowsAgainWithoutALoad(bool flag)
    {
        BackGroundWindow w = new BackGroundWindow();
        w.ChangeBackground("a");
        w.Hide(flag);
        Assert.IsTrue(BackGroundWindow.hidden);
        Assert.AreEqual("a", w.currentName, "the name stays");
        w.ChangeBackground("a");
        Assert.IsFalse(BackGroundWindow.hidden);
        Assert.AreEqual(1, w.loadsAsked);
    }

    [Test]
    public void ARequestBeforeTheWindowStandsIsTakenWhenItOpens()
    {
        BackGroundWindow.ChangeTo("b");
        BackGroundWindow.HideNow();
        BackGroundWindow w = new BackGroundWindow();
        w.PlayOpenSound();
        Assert.AreSame(w, WindowManager.get_Instance().backgroundWindow);
        Assert.AreEqual("b", w.currentName);
        Assert.IsTrue(BackGroundWindow.hidden);
        BackGroundWindow.ChangeTo("c");
        Assert.AreEqual(new object[] { "c", 2, false }, new object[] { w.currentName, w.loadsAsked, BackGroundWindow.hidden });
    }
}
