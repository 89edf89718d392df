using NUnit.Framework;

// A sweep started on the count window, over the mission windows the
// player came by: the progress window takes the count's place.
[TestFixture]
public class SweepStartTests
{
    // The mission windows the count was opened over.
    public class MissionScreenWindow : WindowBase { }

    private WindowManager manager;
    private RecordingWindowLoader loader;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        // Mission sweeps take 180 s a run and finish at once from VIP 5.
        ConfigFixture.Write(SweepTable.TableName, "15|15|6|5|300|180|80|70");
        MissionSampleManager.GetInstance().Add(new MissionSample { sid = 1001, chapterKind = 1, chapterSid = 70 });
        Player me = PlayerManager.GetInstance().player;
        me.level = 20;
        me.vipLevel = 1;
        manager = WindowManager.get_Instance();
        loader = TestWorld.Loader;
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Reset(); }

    // Until the progress window has come, the count stands and the menu
    // under the mission windows stays hidden; then the progress window
    // stands on top, the count closed, the menu still hidden. So too for a
    // start whose one run is over by the player's clock when the reply
    // comes (a clock ahead of the server's by more than a run).
    [TestCase(0, TestName = "ARunningSweep")]
    [TestCase(-600, TestName = "ASweepOverByTheClock")]
    public void TheProgressWindowTakesTheCountsPlaceWithoutTheMenuBetween(int startedAgo)
    {
        manager.OpenWindow<MainMenuWindow>();
        MainMenuWindow menu = loader.Last<MainMenuWindow>();
        manager.OpenWindowHidePrevious<MissionScreenWindow>();
        SweepMissionButton.OpenCount(1001, 1);
        SweepNumberWindow count = loader.Last<SweepNumberWindow>();
        loader.completeAtOnce = false;
        SweepManager sweep = SweepManager.GetInstance();
        sweep.secondsPerSweep = 180;
        sweep.StartSweep(0, 1001, 1, 1, GameUtil.GetServerTimeSeconds() + startedAgo, 0);

        count.OnStartReply(ProtocolLiterals.SuccessStatus);
        WindowOpenRequest progress = loader.requests[loader.requests.Count - 1];
        Assert.AreEqual(new object[] { typeof(SweepMainWindow), true, false, false },
            new object[] { progress.windowType, menu.hiddenByNext, count.closeRequested, loader.requests.Exists(r => r.windowType == typeof(MainMenuWindow) && r != loader.requests[0]) },
            "while the progress window loads");

        loader.Complete(progress);
        Assert.AreEqual(new object[] { "SweepMainWindow", true, true },
            new object[] { manager.GetTopWindow().Name, menu.hiddenByNext, count.closeRequested }, "once it came");
    }
}
