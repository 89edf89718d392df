using NUnit.Framework;

// The back key's quit box, opened the game's way through the controller.
[TestFixture]
public class QuitConfirmWindowTests
{
    private RecordingController controller;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        controller = new RecordingController();
        GameController.instance = controller;
        AndroidSDKManager.Instance = null;
    }

    [TearDown]
    public void TearDown() { AndroidSDKManager.Instance = null; }

    private int OpenBoxes() { return TestWorld.Windows.FindAll(delegate(WindowBase w) { return w is QuitConfirmWindow; }).Count; }

    [TestCase(QuitConfirmWindow.StayName)]
    [TestCase("elsewhere")]
    public void ASecondPressWhileTheBoxIsUpOpensNoOtherAndTheKeyWorksAgainOnceItHasGone(string closedBy)
    {
        controller.BackKeyPressed();
        controller.BackKeyPressed();
        Assert.AreEqual(1, OpenBoxes());
        QuitConfirmWindow box = TestWorld.Popup<QuitConfirmWindow>();
        if (closedBy == QuitConfirmWindow.StayName) box.ButtonClicked(closedBy);
        else box.DestroyWindow();
        Assert.AreEqual(0, OpenBoxes());
        controller.BackKeyPressed();
        Assert.AreEqual(1, OpenBoxes());
    }

    [TestCase(true)]
    [TestCase(false)]
    public void TheGuidesPointerIsHiddenWhileTheBoxIsUpAndComesBackAsItWas(bool shownBefore)
    {
        GuideView view = new GuideView();
        GuideManager.GetInstance().view = view;
        view.SetActive(shownBefore);
        controller.BackKeyPressed();
        Assert.IsFalse(view.active, "hidden under the box");
        TestWorld.Popup<QuitConfirmWindow>().ButtonClicked(QuitConfirmWindow.StayName);
        Assert.AreEqual(shownBefore, view.active);
    }

    [Test]
    public void WithNoGuideViewTheBoxOpensAndClosesAlone()
    {
        GuideManager.GetInstance().view = null;
        controller.BackKeyPressed();
        TestWorld.Popup<QuitConfirmWindow>().ButtonClicked(QuitConfirmWindow.StayName);
        Assert.AreEqual(0, OpenBoxes());
        Assert.IsFalse(controller.escapePending);
    }

    // The controller's channels ask the player themselves: no box. The box's
    // own channels hand Leave to the channel and the box goes; elsewhere the
    // box opens and stays until answered.
    [TestCase("c4", 0)]
    [TestCase("c5", 1)]
    [TestCase("other", 1)]
    public void TheChannelDecidesWhetherTheBoxOpens(string channel, int boxes)
    {
        AndroidSDKManager.Instance = new AndroidSDKManager { platform = channel };
        controller.BackKeyPressed();
        Assert.AreEqual(boxes, OpenBoxes());
        Assert.AreEqual(boxes == 1, controller.escapePending);
    }

    [Test]
    public void LeaveOnAChannelThatAsksItselfHandsTheExitOverAndFreesTheKey()
    {
        AndroidSDKManager.Instance = new AndroidSDKManager { platform = "c6" };
        controller.BackKeyPressed();
        TestWorld.Popup<QuitConfirmWindow>().ButtonClicked(QuitConfirmWindow.LeaveName);
        Assert.AreEqual(0, OpenBoxes());
        Assert.IsFalse(controller.escapePending);
        StringAssert.Contains("channel exit", TestWorld.stdout.ToString());
    }
}
