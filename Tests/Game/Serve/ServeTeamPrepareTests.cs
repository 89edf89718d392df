// The preparation window's fights of the two chapters with their own fight
// path, against the serve mode through the window and the game's ports: the
// activity chapter's mission is fought at once by its own request and costs
// no stamina; the special chapter's mission enters its road; a mission of
// another chapter asked as an activity is refused and changes nothing.
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeTeamPrepareTests
{
    private const string Uid = "p1001";

    // Level 10 (the two chapters' missions' level) and a full team place.
    private const string Fields = "exp => 4500, team => [<<\"1\">>]";

    private static int Field(ServeServer server, string name)
    {
        Match m = Regex.Match(Regex.Replace(server.RecordText(Uid), @"\s", ""), "[{,]" + name + "=>(\\d+)");
        Assert.IsTrue(m.Success, name + " in the record\n" + server.RecordText(Uid));
        return int.Parse(m.Groups[1].Value);
    }

    [Test]
    public void TheActivityAndSpecialChaptersFightByTheirOwnRequests()
    {
        using (ServeServer server = ServeServer.WithNewRole(Fields))
        using (ServeSession s = ServeSession.Enter(server, "preparer"))
        {
            int stamina = Field(server, "stamina");

            // The activity: the mission made current, fought at once, its
            // report arriving; the stamina as it was, the start counted.
            BattleSceneController.report = null;
            TeamPrepareWindow window = new TeamPrepareWindow();
            window.InitLocked(5001, 1, false);
            window.Fight(1);
            Assert.AreEqual(5001, MissionManager.GetInstance().currentMission.sid, "the activity's mission is the current one");
            s.Pump(delegate { return BattleSceneController.report != null; }, "the activity fight's report");
            Assert.AreEqual(1, server.LinesOnceOneCame("BATTLE mission 5001 ").Count, server.Output);
            Assert.AreEqual(stamina, Field(server, "stamina"), "an activity fight costs no stamina");
            StringAssert.IsMatch(@"starts=>\[[^\]]*\{5001,1\}", Regex.Replace(server.RecordText(Uid), @"\s", ""));

            // The special chapter: its road is entered, and the fight's
            // callback has the mission and the count.
            int entered = 0, count = 0;
            ServeSession.Port<MissionListPort>().RequestChapterFight(5201, 2, 1, delegate(int sid, int n) { entered = sid; count = n; });
            s.Pump(delegate { return entered != 0; }, "the special chapter's road");
            Assert.AreEqual(new[] { 5201, 2 }, new[] { entered, count });

            // A story mission asked as an activity: refused, nothing changed.
            string before = server.RecordText(Uid);
            ServeSession.Port<MissionListPort>().RequestActivityFight(1001, 1, 1);
            s.Pump(delegate { return server.LinesStartingWith("REFUSED activity_fight").Count == 1; }, "the refusal\n" + server.Output);
            Assert.AreEqual(before, server.RecordText(Uid), "the refusal changes nothing");
        }
    }
}
