using NUnit.Framework;

[TestFixture]
public class GuideLoopbackTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        GuideFixture.Steps(8001000, 9001000, 10001000, 12001000);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void StepsResumedAtLoginAreReportedAndTheFirstMissionIsEntered()
    {
        string steps =
            "{expect_exact, 'GuideStepCommand', [{'KindKey', 2}, {'GuideStepKey', 10001000}]}.\n" +
            "{expect_exact, 'GuideStepCommand', [{'KindKey', 3}, {'GuideStepKey', 900001000}]}.\n" +
            "{request, 'FuBenInfoCommand', [1]}.\n" +
            "{reply, [{'KindKey', 1}, {'EntryListKey', []}]}.\n" +
            "{expect_exact, 'MissionInfoCommand', []}.\n" +
            "{reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}.\n" +
            "{expect_exact, 'MissionListCommand', [{'MissionKey', 41001}, {'KindKey', 1}]}.\n" +
            "{reply, [{'MissionKey', 41001}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            ArmyManager.GetInstance().SetArmy(1, 0, "", new[] { "a", "b", "c", "-", "-" }, new string[0], 0);
            GuideManager g = GuideManager.GetInstance();
            ErlKVMessage login = PortSession.Reply(ProtocolLiterals.GuideKey,
                new ErlList(new ErlTerm[] { new ErlList(new ErlTerm[] { new ErlString("900002000") }), new ErlString("8001000") }));
            GuideReportPort.ReadLoginGuide(login);
            Assert.AreEqual(9001000, g.stepId, "three cards in the team move the stored step on");

            g.NextGuideStep();
            g.FinishSubGuideStep(900001000);
            g.FinishSubGuideStep(900001000);
            g.FinishSubGuideStep(900002000);
            g.GoToRequiredMission();
            // The fade, once it stands, loads the main scene and opens the
            // mission window by itself.
            Assert.IsTrue(net.PumpUntil(delegate { return WindowManager.get_Instance().FindWindow<MissionWindow>() != null; }), "mission list reply");
            Assert.AreEqual(41001, MissionManager.GetInstance().currentMission.sid);
            Assert.AreEqual(1, ArmyManager.GetInstance().changeFlagA);
            Assert.AreEqual(SceneLoader.MainScene, RecordingSceneLoader.lastScene);
            Assert.IsNotNull(WindowManager.get_Instance().FindWindow<MissionWindow>());
        });
    }
}
