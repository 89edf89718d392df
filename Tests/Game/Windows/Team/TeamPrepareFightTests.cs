// The preparation window's fight request against the loopback server, on
// the generated mission and stage tables (the scout's hero road stage
// among them).
using System.IO;
using NUnit.Framework;

[TestFixture]
public class TeamPrepareFightTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        string config = Path.Combine(ConfigFixture.GeneratedDir, "config");
        ConfigFixture.Write(MissionSampleManager.TableName, File.ReadAllText(Path.Combine(config, MissionSampleManager.TableName + ".txt")));
        ConfigFixture.Write(StageSampleManager.TableName, File.ReadAllText(Path.Combine(config, StageSampleManager.TableName + ".txt")));
        // The hero road's kind is in the sid list, so its chapter row carries
        // the activity list and is read with the list.
        ConfigFixture.CopyGenerated(SidListTable.TableName);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // No mission sends nothing; an ordinary stage starts the mission with
    // the first army and the count, an activity stage asks its own fight
    // (its mission made the current one), a special stage starts the
    // mission; a hero road's stage asks the road's start with the first
    // army.
    [Test]
    public void TheFightRequestGoesByTheStagesKind()
    {
        string steps =
            "{request, 'MissionStartCommand', [1001, 7, 2]}.\n" +
            "{request, 'ActivityFightCommand', [5001, 7, 1]}.\n" +
            "{request, 'MissionStartCommand', [5201, 7, 3]}.\n" +
            "{request, 'HeroRoadStartCommand', [\"0\", 7]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            // The login's reply starts a fresh army record: the army comes after it.
            ArmyManager.GetInstance().armies = new[] { new Army(7, 1, "", new[] { "c1", Army.EmptyPosition, Army.EmptyPosition, Army.EmptyPosition, Army.EmptyPosition }, Army.EmptyRow(), 1) };
            TeamPrepareWindow window = new TeamPrepareWindow();
            window.Fight(1);
            window.InitWithSid(1001);
            window.Fight(2);
            window.InitLocked(5001, 3, false);
            window.Fight(1);
            Assert.AreEqual(5001, MissionManager.GetInstance().currentMission == null ? 0 : MissionManager.GetInstance().currentMission.sid,
                "the activity stage's mission is the current one");
            window.InitLocked(5201, 1, false);
            window.Fight(3);
            window.Init(6101, 0);
            window.Fight(1);
            net.PumpUntil(delegate { return false; }, 500);
        });
    }
}
