using NUnit.Framework;

// The road window's begin and its view button: the scene under the window
// as the begin leaves it, and whether the button shows the road again.
[TestFixture]
public class MissionMainWindowTests
{
    private RecordingController game;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        game = new RecordingController();
        GameController.instance = game;
        MissionSceneController.instance = null;
        MissionMainWindow.firstOpen = true;
        MissionManager missions = MissionManager.GetInstance();
        missions.SetCurrentMission(1001, 1);
        missions.currentMission.events = new[] { new MissionEvent(10, new[] { 0, 0 }, new[] { "1" }) };
    }

    [TearDown]
    public void TearDown()
    {
        GameController.instance = null;
        MissionSceneController.instance = null;
        MissionMainWindow.firstOpen = true;
        BattleVisualsNoScene.flag = false;
    }

    private static MissionMainWindow Begun()
    {
        MissionMainWindow w = TestWorld.Open<MissionMainWindow>();
        w.OnBegin();
        return w;
    }

    // Without a road the battle visuals draw without a scene. With the
    // road's view off at the begin the scene stays hidden, and the view
    // button brings the road back at once; with the view on the scene shows,
    // and once it is restored the button's second press brings the road back
    // after the first hid it.
    [TestCase(false, true, false)]
    [TestCase(true, false, true)]
    [TestCase(true, true, true)]
    public void TheViewButtonShowsTheRoadOnceTheBeginHasSetTheSceneUp(bool road, bool viewOnAtBegin, bool roadShown)
    {
        if (road) MissionSceneController.instance = new MissionSceneController();
        game.alternateView = viewOnAtBegin;
        MissionMainWindow w = Begun();
        Assert.AreEqual(!road, BattleVisualsNoScene.flag);
        if (road) Assert.AreEqual(viewOnAtBegin, game.IsSceneObjectActive(), "the scene shows only with the road's view on");
        if (viewOnAtBegin)
        {
            Assert.IsTrue(MissionMainWindow.firstOpen, "the scene is restored a moment after the begin");
            MissionMainWindow.RestoreScene();
            w.ButtonClicked(MissionMainWindow.ViewName);
            Assert.IsFalse(game.alternateView);
            game.SetSceneObjectActive(false);
        }
        w.ButtonClicked(MissionMainWindow.ViewName);
        Assert.IsTrue(game.alternateView);
        Assert.IsFalse(MissionMainWindow.firstOpen);
        Assert.AreEqual(roadShown, game.IsSceneObjectActive(), "the view button shows the road again");
    }

    // A flow that waited on the view goes on once the view is back; one
    // that never waited asks no step.
    [TestCase(true, "mission road: step ")]
    [TestCase(false, null)]
    public void TheRestoredSceneResumesOnlyAFlowThatWaited(bool waited, string line)
    {
        MissionSceneController road = new MissionSceneController();
        MissionSceneController.instance = road;
        game.alternateView = true;
        road.flowWaiting = waited;
        MissionMainWindow.RestoreScene();
        Assert.IsFalse(road.flowWaiting);
        string said = TestWorld.stdout.ToString();
        if (line != null) StringAssert.Contains(line, said);
        else StringAssert.DoesNotContain(MissionSceneController.StepLine, said);
    }
}
