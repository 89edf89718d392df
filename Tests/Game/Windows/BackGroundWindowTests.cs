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

    // A second background opened beside the standing one, then closed,
    // leaves the standing one the manager's: the next change is its own,
    // and no third is opened in its place.
    [Test]
    public void ASecondBackgroundTakesNothingOverAndItsCloseLeavesTheStandingOne()
    {
        BackGroundWindow standing = new BackGroundWindow();
        standing.PlayOpenSound();
        BackGroundWindow.ChangeTo("a");
        BackGroundWindow.HideNow();
        BackGroundWindow second = new BackGroundWindow();
        second.PlayOpenSound();
        Assert.AreSame(standing, WindowManager.get_Instance().backgroundWindow);
        Assert.AreEqual(new object[] { "a", true, "a", 1 }, new object[] { second.currentName, BackGroundWindow.hidden, BackGroundWindow.background, second.loadsAsked },
            "the second shows the picture asked for, hidden as asked, and changes nothing asked");
        second.isDestroyed = true;
        BackGroundWindow.ChangeTo("b");
        Assert.AreSame(standing, WindowManager.get_Instance().backgroundWindow);
        Assert.AreEqual(new object[] { "b", false, 2 }, new object[] { standing.currentName, BackGroundWindow.hidden, standing.loadsAsked });
    }
}
