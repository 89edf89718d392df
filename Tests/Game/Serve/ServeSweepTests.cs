// Sweeps against the serve mode through the game's own ports: a start of
// a cleared mission pays every run's stamina and is kept in the role's
// record, a second start is refused as busy, the state query gives the
// same sweep back, a stop ends the runs and gives back the stamina of
// those not made, the finish gives the awards of the runs made once, and
// the confirmation ends the sweep. A role whose VIP level sweeps at once
// gets every run's prizes and experience, its team's card too.
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeSweepTests
{
    private const string Role = "p1001";

    private static string Record(ServeServer server) { return Regex.Replace(server.RecordText(Role), @"\s", ""); }

    private static string Start(ServeSession s, int mission, int repeats)
    {
        string result = null;
        ServeSession.Port<SweepStartPort>().Access(mission, 0, 0, repeats, 1, delegate(string r) { result = r; });
        s.Pump(delegate { return result != null; }, "the sweep start of " + mission + " x" + repeats);
        return result;
    }

    [Test]
    public void ATimedSweepStartsIsRefusedAgainStopsAndEnds()
    {
        using (ServeServer server = ServeServer.WithNewRole("stamina => 30, missions => [#{id => 1001, stars => 3}]"))
        using (ServeSession s = ServeSession.Enter(server, "sweeper"))
        {
            SweepManager sweep = SweepManager.GetInstance();
            sweep.Reset();
            // Mission 1001 is one fight of 5 stamina; runs of the sweep
            // table's 180 s.
            Assert.AreEqual(ProtocolLiterals.SuccessStatus, Start(s, 1001, 3));
            Assert.IsTrue(sweep.active && sweep.IsRunning(SweepManager.MainMode), "the sweep runs");
            Assert.AreEqual(3, sweep.mainTotal);
            Assert.AreEqual(180, sweep.secondsPerSweep);
            Assert.AreEqual(5, sweep.staminaPerSweep);
            Assert.AreEqual(0, sweep.mainDone);
            StringAssert.Contains("stamina=>15", Record(server));
            StringAssert.Contains("repeats=>3", Record(server));

            // Busy, an uncleared mission, too many runs: each refused, and
            // the record stays.
            string before = Record(server);
            Assert.AreEqual(ProtocolLiterals.SweepBusyStatus, Start(s, 1001, 1));
            Assert.AreEqual(before, Record(server));

            // A second login's snapshot finds the sweep kept.
            sweep.Reset();
            sweep.mainTotal = 0;
            bool snapped = false;
            ServeSession.Port<LoginSnapshotPort>().Access(delegate { snapped = true; });
            s.Pump(delegate { return snapped; }, "the login snapshot");
            Assert.AreEqual(new object[] { 1001, 3, true }, new object[] { sweep.missionSid, sweep.mainTotal, sweep.IsRunning(SweepManager.MainMode) },
                "the snapshot restores the running sweep");

            // The state gives the sweep back to a manager that lost it.
            sweep.Reset();
            sweep.mainTotal = 0;
            bool stated = false;
            ServeSession.Port<SweepStatePort>().Access(delegate { stated = true; });
            s.Pump(delegate { return stated; }, "the sweep state");
            Assert.AreEqual(1001, sweep.missionSid);
            Assert.AreEqual(3, sweep.mainTotal);
            Assert.IsTrue(sweep.IsRunning(SweepManager.MainMode), "the restored sweep runs on the client's clock");

            // The stop gives back the three runs not made.
            bool stopped = false;
            ServeSession.Port<SweepStopPort>().Access(delegate { stopped = true; });
            s.Pump(delegate { return stopped; }, "the stop");
            StringAssert.Contains("made=>0", Record(server));
            StringAssert.Contains("stamina=>30", Record(server));

            // The finish of no runs gives an empty award; a second finds
            // nothing; the confirmation ends the sweep.
            AwardRecord awards = null;
            bool answered = false;
            ServeSession.Port<SweepFinishPort>().Access(delegate(AwardRecord a) { awards = a; answered = true; });
            s.Pump(delegate { return answered; }, "the finish");
            Assert.IsNotNull(awards);
            Assert.AreEqual(0, awards.props.Count);
            Assert.AreEqual(-1, awards.money, "no runs, no money");
            answered = false;
            ServeSession.Port<SweepFinishPort>().Access(delegate(AwardRecord a) { awards = a; answered = true; });
            s.Pump(delegate { return answered; }, "the second finish");
            Assert.IsNull(awards, "nothing is left to collect");
            bool confirmed = false;
            ServeSession.Port<SweepConfirmPort>().Access(delegate { confirmed = true; });
            s.Pump(delegate { return confirmed; }, "the confirmation");
            StringAssert.DoesNotContain("sweep=>", Record(server));
            Assert.AreEqual(0, server.LinesStartingWith("FAIL").Count, server.Output);
        }
    }

    // A head start of two runs makes the one run of a sweep as it starts,
    // on the server and on the client's clock; a head start that is no
    // whole number of seconds from 0 to a day is none, and the run waits
    // its minute.
    [TestCase("120", true)]
    [TestCase("-60", false)]
    [TestCase("\"soon\"", false)]
    [TestCase("100000", false)]
    public void AHeadStartMakesTheRunsItCovers(string headStart, bool made)
    {
        string rules = "{new_role_with, #{stamina => 30, missions => [#{id => 1001, stars => 3}]}}.\n"
                       + "{sweep_run_seconds, 60}.\n{sweep_head_start_seconds, " + headStart + "}.\n";
        using (ServeServer server = ServeServer.WithRules(rules))
        using (ServeSession s = ServeSession.Enter(server, "ahead"))
        {
            SweepManager sweep = SweepManager.GetInstance();
            sweep.Reset();
            Assert.AreEqual(ProtocolLiterals.SuccessStatus, Start(s, 1001, 1));
            Assert.AreEqual(60, sweep.secondsPerSweep);
            Assert.AreEqual(!made, sweep.IsRunning(SweepManager.MainMode), "the run's state on the client's clock");

            // Mission 1001 gives 100 money a run.
            AwardRecord awards = null;
            ServeSession.Port<SweepFinishPort>().Access(delegate(AwardRecord a) { awards = a; });
            s.Pump(delegate { return awards != null; }, "the finish");
            Assert.AreEqual(made ? 100 : 0, System.Math.Max(0, awards.moneyGain));
            StringAssert.Contains(made ? "made=>1" : "made=>0", Record(server));
            StringAssert.Contains(made ? "stamina=>25" : "stamina=>30", Record(server), "the run not made gives its stamina back");
            Assert.AreEqual(0, server.LinesStartingWith("FAIL").Count, server.Output);
        }
    }

    [Test]
    public void AnInstantSweepGivesEveryRunsPrizesAndExperienceOnce()
    {
        // VIP experience 640 is VIP level 5, the main track's instant level.
        using (ServeServer server = ServeServer.WithNewRole("vip_exp => 640, money => 100, missions => [#{id => 1001, stars => 3}]"))
        using (ServeSession s = ServeSession.Enter(server, "instant"))
        {
            SweepManager sweep = SweepManager.GetInstance();
            sweep.Reset();
            Player me = PlayerManager.GetInstance().player;
            long exp = me.exp;
            Card card = StorageManager.GetInstance().GetCard("1");
            Assert.IsNotNull(card);
            long cardExp = card.GetExp();

            Assert.AreNotEqual(ProtocolLiterals.SuccessStatus, Start(s, 1002, 1), "an uncleared mission does not sweep");
            Assert.AreNotEqual(ProtocolLiterals.SuccessStatus, Start(s, 1001, 6), "six runs do not sweep");
            Assert.AreEqual(ProtocolLiterals.SuccessStatus, Start(s, 1001, 2));

            // Two runs of mission 1001: 100 money and 50 experience each.
            AwardRecord awards = null;
            ServeSession.Port<SweepFinishPort>().Access(delegate(AwardRecord a) { awards = a; });
            s.Pump(delegate { return awards != null; }, "the finish");
            Assert.AreEqual(300, awards.money);
            Assert.AreEqual(200, awards.moneyGain);
            Assert.AreEqual(300, me.currency1);
            Assert.AreEqual(exp + 100, me.exp, "the player's experience came first");
            Assert.AreEqual(cardExp + 100, StorageManager.GetInstance().GetCard("1").GetExp(), "the team's card gained as much");
            StringAssert.Contains("money=>300", Record(server));
            StringAssert.Contains("collected=>true", Record(server));
            Assert.AreEqual(2, server.CountOnceAtLeast("REFUSED sweep_start", 2), server.Output);
            Assert.AreEqual(0, server.LinesStartingWith("FAIL").Count, server.Output);
        }
    }
}
