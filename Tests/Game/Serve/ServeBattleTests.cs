// The serve mode's battles: a fixed seed gives a fixed fight (its rounds
// kept as a golden text), and the report a mission's start pushes is read by
// the battle report's port as exactly that fight's hits and result.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeBattleTests
{
    private static string Golden { get { return Path.Combine(ErlangServer.SourceDir, "Tests/Game/Serve/Golden/battle-1003-seed-7.txt"); } }

    // The script's text of the battle of a new player against a mission's
    // opponent with a seed.
    private static string BattleText(int seed, int mission)
    {
        ProcessStartInfo info = new ProcessStartInfo("escript", "'" + ErlangServer.Script + "' battle " + seed + " " + mission);
        info.UseShellExecute = false;
        info.RedirectStandardOutput = true;
        using (Process p = Process.Start(info))
        {
            string text = p.StandardOutput.ReadToEnd();
            Assert.IsTrue(p.WaitForExit(30000), "the battle did not end");
            Assert.AreEqual(0, p.ExitCode, text);
            return text;
        }
    }

    private static string WithoutComments(string text)
    {
        return Regex.Replace(text, @"(?m)^#.*\n", "");
    }

    [Test]
    public void AFixedSeedGivesTheGoldenRounds()
    {
        string golden = WithoutComments(File.ReadAllText(Golden));
        Assert.AreEqual(golden, BattleText(7, 1003));
        Assert.AreEqual(golden, BattleText(7, 1003), "the same seed again");
        Assert.AreNotEqual(golden, BattleText(8, 1003), "another seed, another fight");
    }

    [Test]
    public void AServedReportReadsAsItsFightsHitsAndResult()
    {
        using (ServeServer server = new ServeServer())
        using (ServeSession s = new ServeSession(server))
        {
            s.LogIn("fighter");
            s.LoadPlayer();
            // A report an earlier fight of this process left must not stand
            // for this one.
            BattleSceneController.report = null;
            ServeSession.Port<MissionProgressPort>().Access(1001, 1, 0, null);
            s.Pump(delegate { return BattleSceneController.report != null; }, "the battle's report");
            string line = server.WaitForLine("BATTLE mission 1001 seed ", 60000);
            Match m = Regex.Match(line, @"seed (\d+) (\w+)");
            string text = BattleText(int.Parse(m.Groups[1].Value), 1001);

            // Every hit of the text is an attack step and the hit-point
            // change after it, in order.
            List<string> hits = new List<string>();
            foreach (Match h in Regex.Matches(text, @"(\d+) hits (\d+) for (\d+)"))
                hits.Add(h.Groups[1].Value + ">" + h.Groups[2].Value + ":" + h.Groups[3].Value);
            List<string> read = new List<string>();
            BattleReport report = BattleSceneController.report;
            foreach (BattleTurnRecord turn in report.turns)
                foreach (BattleStepGroupRecord group in turn.stepGroups)
                {
                    BattleStepRecord attack = null;
                    foreach (BattleStepRecord step in group.steps)
                    {
                        if (step.code == ProtocolLiterals.ActionCode2) attack = step;
                        else if (step.code == ProtocolLiterals.ActionCode3 && attack != null)
                            read.Add(attack.a1 + ">" + step.targets[0] + ":" + (-step.a6));
                    }
                }
            CollectionAssert.AreEqual(hits, read);
            Assert.AreEqual(m.Groups[2].Value == "won" ? 1 : 2, report.battleKind);
            StringAssert.Contains("result: " + m.Groups[2].Value, text);
            CollectionAssert.IsEmpty(s.Errors);
        }
    }

    // Every role has three cards in its team. Ann's ladder fight against
    // her friend Bea meets Bea's own three cards; against a player who is
    // no friend (her own id, as the ladder sends it) the server's one-card
    // opponent. The report's team entries are both sides' fighters.
    [Test]
    public void AFriendFightMeetsTheFriendsOwnTeam()
    {
        string card = "#{{uid => <<\"{0}\">>, sid => 101, exp => 0, equips => []}}";
        using (ServeServer server = ServeServer.WithNewRole(
                   "cards => [" + string.Format(card, "1") + ", " + string.Format(card, "2") + ", " + string.Format(card, "3") + "], " +
                   "team => [<<\"1\">>, <<\"2\">>, <<\"3\">>]"))
        {
            using (ServeSession bea = ServeSession.Enter(server, "bea")) { }
            using (ServeSession ann = new ServeSession(server))
            {
                ann.LogIn("ann", "Ann");
                ann.LoadPlayer();
                bool added = false;
                ServeSession.Port<FriendPort>().AccessAdd("p1001", delegate { added = true; });
                ann.Pump(delegate { return added; }, "the friend's add");
                ann.AcceptAsAnotherMember("bea", "p1002");

                int[] fighters = new int[2];
                string[] against = { "p1001", "p1002" };
                for (int i = 0; i < 2; i++)
                {
                    BattleSceneController.report = null;
                    ServeSession.Port<LadderFightPort>().Access(null, against[i], 0, 0);
                    ann.Pump(delegate { return BattleSceneController.report != null; }, "the report of the fight against " + against[i]);
                    fighters[i] = BattleSceneController.report.teamRecords.Count;
                }
                Assert.AreEqual(new[] { 6, 4 }, fighters);
                Assert.AreEqual(1, server.LinesOnceOneCame("BATTLE friend ").Count, server.Output);
                string record = Regex.Replace(server.RecordText("p1002"), @"\s", "");
                StringAssert.IsMatch("friend_fights=>1[,}]", record);
                StringAssert.IsMatch("pvp_fights=>2[,}]", record);
                CollectionAssert.IsEmpty(ann.Errors);
            }
        }
    }
}
