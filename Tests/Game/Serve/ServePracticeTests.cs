// Practice runs against the serve mode through the game's own ports: the
// special chapter's road is timed from its first event to its end, whose
// answer carries the best time before the run and the run's own; the lower
// stays the mission's best. A story road's end carries no times.
using System;
using System.Collections.Generic;
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServePracticeTests
{
    private const string Uid = "p1001";

    // The road's three events in order (the reward, the battle, the end),
    // each answered yes; the practice result the end left, or none.
    private static PracticeResult PlayRoad(ServeSession s, int mission)
    {
        FuBenManager.GetInstance().practiceResult = null;
        MissionManager.GetInstance().currentMission = null;
        ServeSession.Port<MissionProgressPort>().Access(mission, 1, 0, null);
        s.Pump(delegate { return MissionManager.GetInstance().currentMission != null; }, "the road's entry");
        List<bool> events = new List<bool>();
        Action<bool> onEvent = delegate(bool yes) { events.Add(yes); };
        for (int i = 0; i < 3; i++)
        {
            if (i > 0)
            {
                int served = s.Served;
                ServeSession.Port<MissionStepPort>().Access(null);
                s.PumpServed(served, 1, "the step to event " + (i + 1));
            }
            if (i == 1)
            {
                bool formed = false;
                ServeSession.Port<MissionFormationPort>().Access(delegate { formed = true; });
                s.Pump(delegate { return formed; }, "the battle's formations");
            }
            int count = i + 1;
            ServeSession.Port<MissionEventPort>().Access(onEvent);
            s.Pump(delegate { return events.Count == count; }, "event " + count);
        }
        CollectionAssert.AreEqual(new[] { true, true, true }, events, "each event answered yes");
        return FuBenManager.GetInstance().practiceResult;
    }

    private static string Best(ServeServer server)
    {
        Match m = Regex.Match(Regex.Replace(server.RecordText(Uid), @"\s", ""), @"practice_best=>\[[^\]]*\]");
        return m.Success ? m.Value : "";
    }

    [Test]
    public void ASpecialChaptersRoadIsTimedAndItsLowerTimeKeptAsTheBest()
    {
        // Level 10 opens the summit; its fight is one the new card wins.
        using (ServeServer server = ServeServer.WithRules("{new_role_with, #{exp => 5000, stamina => 60}}.\n{opponent, 5201, [{101, 1, 40}]}.\n"))
        using (ServeSession s = ServeSession.Enter(server, "practice"))
        {
            // A first run has no best before it: its own time stands for it.
            PracticeResult first = PlayRoad(s, 5201);
            Assert.IsNotNull(first, "the end carries the times");
            Assert.AreEqual(first.second, first.first, "no best before the first run");
            StringAssert.Contains("practice_best=>[{5201," + first.second + "}]", Best(server));
            CollectionAssert.IsEmpty(s.Errors);
        }
    }

    [Test]
    public void ARunSlowerThanTheBestLeavesTheBestAndAStoryRoadCarriesNoTimes()
    {
        // A best of 0 s cannot be beaten; a best of an hour always is.
        using (ServeServer server = ServeServer.WithRules("{new_role_with, #{exp => 5000, stamina => 60, practice_best => [{5201, 0}]}}.\n"
                                                          + "{opponent, 5201, [{101, 1, 40}]}.\n"))
        using (ServeSession s = ServeSession.Enter(server, "practice"))
        {
            PracticeResult run = PlayRoad(s, 5201);
            Assert.IsNotNull(run, "the end carries the times");
            Assert.AreEqual(0, run.first, "the best before the run");
            Assert.IsFalse(PracticeAwardWindow.IsNewRecord(run.first, run.second), "no new record over 0 s");
            StringAssert.Contains("practice_best=>[{5201,0}]", Best(server), "the best stays");
            Assert.IsNull(PlayRoad(s, 1901), "a story road's end carries no times");
            CollectionAssert.IsEmpty(s.Errors);
        }
    }
}
