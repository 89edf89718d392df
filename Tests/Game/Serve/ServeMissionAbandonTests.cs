// A mission in progress given up against the serve mode through the game's
// own port: the answer is the point of the road the player left, his teams
// in no mission, and the callback that runs what he went to do runs; the
// record keeps no mission, so the next question about one answers none.
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeMissionAbandonTests
{
    [Test]
    public void AMissionGivenUpLeavesTheRecordAndTheTeamsFree()
    {
        using (ServeServer server = ServeServer.WithNewRole(
                   "current => #{mission => 1901, step => 1, event => 2, cursor => 1, stars => 3, fought => false, wounds => []}"))
        using (ServeSession s = ServeSession.Enter(server, "quitter"))
        {
            bool running = false, asked = false;
            ServeSession.Port<MissionInfoPort>().Access(delegate(bool r) { running = r; asked = true; });
            s.Pump(delegate { return asked; }, "the mission in progress");
            Assert.IsTrue(running, "the seeded mission runs");
            MissionManager.GetInstance().SetCurrentMission(1901, 1);
            ArmyManager.GetInstance().SetActiveArmy(1);

            bool gaveUp = false;
            ServeSession.Port<MissionProgressPort>().AccessProgress(delegate { gaveUp = true; });
            s.Pump(delegate { return gaveUp; }, "the give-up's answer");
            Assert.AreEqual(0, ArmyManager.GetInstance().activeArmyId, "no team in a mission");
            Assert.AreEqual(1, MissionManager.GetInstance().currentMission.pointStates[2], "the point left, passed");
            StringAssert.Contains("current=>#{mission=>0,step=>0}", Regex.Replace(server.RecordText("p1001"), @"\s", ""));

            asked = false;
            ServeSession.Port<MissionInfoPort>().Access(delegate(bool r) { running = r; asked = true; });
            s.Pump(delegate { return asked; }, "the mission in progress again");
            Assert.IsFalse(running, "none after the give-up");
        }
    }
}
