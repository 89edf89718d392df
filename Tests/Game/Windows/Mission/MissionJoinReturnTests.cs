using NUnit.Framework;

// The road of a finished special-chapter mission opens its entry window
// again as the player comes back to it: the window shows that mission.
[TestFixture]
public class MissionJoinReturnTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [TearDown]
    public void TearDown() { MissionSceneController.instance = null; }

    [Test]
    public void TheEntryWindowOpenedOverTheRoadShowsItsMission()
    {
        MissionSampleManager.GetInstance().Add(new MissionSample { sid = 5201, chapterKind = 502, chapterSid = 0 });
        Mission summit = new Mission(5201, 1);
        Assert.AreEqual(502, summit.GetChapterKind(), "the special chapter's mission");
        summit.finished = true;
        new MissionSceneController().RunEntryChecks(summit);
        MissionJoinWindow join = WindowManager.get_Instance().FindWindow<MissionJoinWindow>();
        Assert.IsNotNull(join, "the entry window opens over the road");
        Assert.AreEqual(new object[] { 5201, 5201, 502 }, new object[] { join.missionId, join.mission == null ? 0 : join.mission.sid, join.mode },
            "it shows the road's mission, whose start it sends");
        Assert.IsNotNull(join.iconLists, "its prizes are laid out");
    }
}
