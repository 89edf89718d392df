using System;
using System.Collections.Generic;
using NUnit.Framework;

// A mission's events from its table row, the road built from them, and the
// run's handlers.
[TestFixture]
public class MissionRoadTests
{
    private static readonly Func<int, int, int> DefaultRandom = GameRandom.source;

    // Mission 41 has a battle event with two sub-events at (100, 0), an
    // end event at the same place, a reward event at (0, 0), an entry short
    // of its parts and a sub-event id the event table lacks; mission 42's
    // first event is of type 5.
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(MissionSampleManager.TableName, string.Join("\n", new[]
        {
            "41|Road 12|t|1|1|0#0#5|0|10,100,0,1,2#10,100,0,3#10,5#10,0,0,2,99#12,300,0,1|1,0,100|2,0,5|-|0|1#1|-|0|3|0|0",
            "42|Gate|t|1|1|0#0#5|0|13,1,1,1|1,0,100|2,0,5|-|0|1#1|-|0|3|0|0",
            "43|Camp 7|t|1|1|0#0#5|0|-|1,0,100|2,0,5|-|0|1#1|-|0|3|0|0",
            "44|Tower 12|t|501|1|0#0#5|0|-|1,0,100|2,0,5|-|0|1#1|-|0|3|0|0",
            "45|Peak 3|t|502|1|0#0#5|0|-|1,0,100|2,0,5|-|0|1#1|-|0|3|0|0",
        }));
        ConfigFixture.Write(MissionEventSampleManager.TableName, string.Join("\n", new[]
        {
            "1|3|1|5|0|0|-|0|0", "2|2|0|9|0|0|-|0|0", "3|5|1|7|0|0|-|0|0", "4|7|0|0|0|0|-|0|0", "5|0|0|0|0|0|-|0|0",
        }));
        ConfigFixture.Write(MissionEventParamSampleManager.TableName, "10|3|0|0\n12|4|0|0\n13|5|0|0");
        MissionManager.GetInstance().currentMission = null;
        MissionSceneController.instance = null;
        MissionSceneController.roadMode = 0;
    }

    [TearDown]
    public void TearDown()
    {
        ConfigFixture.Cleanup();
        GameRandom.source = DefaultRandom;
        MissionManager.GetInstance().currentMission = null;
        MissionSceneController.roadMode = 0;
    }

    // The final stretch: only a chapter-502 mission while (step - offset)
    // is below the stretch count, and never with the flag off; in it every
    // icon is the reward's, and kinds 0, 1, 5 and 10 never have one.
    [Test]
    public void TheFinalStretchIsAChapter502MissionsLastStepsAndShowsTheRewardIcon()
    {
        bool flag = MissionSceneController.finalStretch;
        int count = MissionSceneController.finalStretchCount;
        try
        {
            MissionSceneController.finalStretchCount = 2;
            var cases = new[]
            {
                // mission, step, offset, flag, in the stretch
                new object[] { 45, 0, 0, true, true }, new object[] { 45, 1, 0, true, true }, new object[] { 45, 2, 0, true, false },
                new object[] { 45, 2, 1, true, true }, new object[] { 45, 0, 0, false, false }, new object[] { 43, 0, 0, true, false },
                new object[] { 44, 0, 0, true, false },
            };
            foreach (object[] c in cases)
            {
                Mission m = new Mission((int)c[0], 0);
                m.stepIndex = (int)c[1];
                MissionManager.GetInstance().currentMission = m;
                MissionSceneController.finalStretch = (bool)c[3];
                Assert.AreEqual((bool)c[4], MissionSceneController.IsInFinalStretch((int)c[2]), "mission " + c[0] + " step " + c[1] + " offset " + c[2]);
            }
        }
        finally
        {
            MissionSceneController.finalStretch = flag;
            MissionSceneController.finalStretchCount = count;
        }
        foreach (int kind in new[] { 0, 1, 5, 10 }) Assert.IsFalse(MissionSceneController.HasIcon(kind), "kind " + kind);
        foreach (int kind in new[] { 2, 3, 6, 7 }) Assert.IsTrue(MissionSceneController.HasIcon(kind), "kind " + kind);
        Assert.AreEqual(MissionSceneController.PointIconName(2, false), MissionSceneController.PointIconName(7, true));
        Assert.AreNotEqual(MissionSceneController.PointIconName(2, false), MissionSceneController.PointIconName(7, false));
    }

    // The final stretch's reward text is the reward table's record of the
    // step; a step without a record shows none, a record without its text
    // fails.
    [Test]
    public void TheFinalStretchRewardIsTheRewardTablesTextOfTheStep()
    {
        ConfigFixture.Write(StretchRewardTable.TableName, "1|200 gold\n2|300 gold\n4");
        var cases = new[] { new object[] { 0, "" }, new object[] { 1, "200 gold" }, new object[] { 2, "300 gold" }, new object[] { 3, "" } };
        foreach (object[] c in cases)
        {
            Mission m = new Mission(45, 0);
            m.stepIndex = (int)c[0];
            Assert.AreEqual((string)c[1], MissionSceneController.FinalStretchRewardText(m), "step " + c[0]);
        }
        Assert.Throws<ConfigException>(() => StretchRewardTable.GetInstance().GetText(4));
    }

    // The first rule that holds names the state: a closed flag, a completed
    // mission, a level below the mission's, the previous mission of the
    // chapter not done, else available.
    [Test]
    public void TheStateTextTakesTheFlagCompletionLevelAndOrderInTurn()
    {
        ConfigFixture.Write(StageSampleManager.TableName, "1|Forest|t|1|5|0|41,43|-|0|0");
        FuBenManager dungeons = FuBenManager.GetInstance();
        Player me = new Player { level = 5 };
        PlayerManager.GetInstance().player = me;
        try
        {
            dungeons.SetNormalCompleted(null);
            Mission first = new Mission(41, 0), second = new Mission(43, 0);
            Assert.AreEqual(new[] { Mission.AvailableText, Mission.LockedText }, new[] { first.GetStateText(), second.GetStateText() });
            dungeons.SetNormalCompleted(new[] { new[] { 41, 3 } });
            Assert.AreEqual(new[] { Mission.CompletedText, Mission.AvailableText }, new[] { first.GetStateText(), second.GetStateText() });
            Assert.IsTrue(second.IsAvailable());
            me.level = 0;
            Assert.AreEqual(new[] { Mission.CompletedText, Mission.NotOpenText }, new[] { first.GetStateText(), second.GetStateText() },
                "below its level a mission is not open, a completed one stays completed");
            me.level = 5;
            first.statusFlag = 0;
            Assert.AreEqual(Mission.NotOpenText, first.GetStateText(), "the closed flag comes first");
            Assert.IsFalse(first.IsAvailable());
            Assert.AreEqual(new object[] { "Road 12", 5, 0, 1 },
                new object[] { first.GetName(), first.GetSampleColumn5Value(3), first.GetSampleColumn5Value(4), first.GetRequiredLevel() });
        }
        finally
        {
            PlayerManager.GetInstance().player = null;
            dungeons.SetNormalCompleted(null);
        }
    }

    private static Mission Current(int sid)
    {
        MissionManager.GetInstance().SetCurrentMission(sid, 1);
        return MissionManager.GetInstance().currentMission;
    }

    [Test]
    public void EventsComeFromTheEventColumnAndAShortEntryIsSkipped()
    {
        Mission m = Current(41);
        Assert.AreEqual(4, m.events.Length);
        Assert.AreEqual(new[] { 100, 0 }, m.events[0].coordinates);
        Assert.AreEqual(new[] { "1", "2" }, m.events[0].subEventIds);
        Assert.AreEqual(10, m.events[0].eventSampleId);
        Assert.AreEqual(new[] { "2", "99" }, m.events[2].subEventIds);
        // Flagged sub-events add their values: 1 (5) in the first and last
        // events, 3 (7) in the second; 2 is unflagged and 99 unknown.
        Assert.AreEqual(17, m.eventTotal);
        Assert.AreEqual(1, m.events[0].cursor);
    }

    [Test]
    public void AMissionWithoutItsSampleHasNoEvents()
    {
        Mission m = new Mission(-1, 1);
        Assert.IsNull(m.events);
        Assert.IsNull(m.GetCurrentEvent());
        Assert.IsNull(m.GetEventAt(0));
        Assert.IsNull(m.GetEventTwoBack());
    }

    [Test]
    public void CursorHelpersStayInsideTheRoad()
    {
        Mission m = Current(41);
        foreach (int step in new[] { 0, 1, 2 })
        {
            m.stepIndex = step;
            Assert.AreSame(m.events[0], m.GetEventTwoBack(), "two back from step " + step);
        }
        m.stepIndex = 3;
        Assert.AreSame(m.events[1], m.GetEventTwoBack());
        Assert.AreSame(m.events[3], m.GetEventTwoAhead());
        Assert.IsNull(m.GetNextEvent());
        m.stepIndex = 1;
        Assert.AreSame(m.events[3], m.GetEventTwoAhead());
        Assert.AreSame(m.events[2], m.GetNextEvent());
        Assert.AreSame(m.events[1], m.GetEventAfter(m.events[0]), "the first event at the place is the one scanned");
    }

    [Test]
    public void EventsOfTheCurrentTypeAtOnePlaceShareAPointAndTheOriginIsRandom()
    {
        Mission m = Current(41);
        GameRandom.source = delegate(int min, int max) { Assert.AreEqual(50, min); Assert.AreEqual(2000, max); return 777; };
        MissionRoadPath path = new MissionRoadPath("road");
        path.BuildPoints();
        Assert.AreEqual(2, path.points.Count);
        Assert.AreSame(m.events[0].roadPoint, m.events[1].roadPoint);
        Assert.AreEqual(0, m.events[0].roadPoint.roadIndex);
        Assert.AreEqual(new NuvraEngine.Vector3(100, 0, 0), m.events[0].roadPoint.localPosition);
        Assert.AreEqual(new NuvraEngine.Vector3(777, 0, 777), m.events[2].roadPoint.localPosition);
        Assert.AreEqual(2, m.events[2].roadPoint.roadIndex);
        Assert.IsNull(m.events[3].roadPoint, "an event of another type has no point");

        Assert.IsNull(path.GetPreviousPoint(), "no point before step 0");
        Assert.AreSame(m.events[1].roadPoint, path.GetNextPoint());
        m.stepIndex = 3;
        Assert.IsNull(path.GetNextPoint(), "no point after the last step");
        Assert.IsFalse(path.HasNext());
    }

    [Test]
    public void NextSubEventCountsThroughTheIdsThenStops()
    {
        MissionEvent e = new MissionEvent(10, new[] { 0, 0 }, new[] { "1", "2", "3" });
        Assert.AreEqual(new[] { 1, 2, 3, 0 }, new[] { e.NextSubEvent(), e.NextSubEvent(), e.NextSubEvent(), e.NextSubEvent() });
        Assert.AreEqual(0, e.cursor);
        Assert.AreEqual(0, new MissionEvent(10, new[] { 0, 0 }, new string[0]).NextSubEvent());
    }

    [TestCase("1", false)]
    [TestCase("4", false)]
    [TestCase("2", true)]
    [TestCase("3", true)]
    [TestCase("5", true)]
    public void OnlyBattlesWaitForTheirConfirmation(string sub, bool confirmedWithoutFlag)
    {
        MissionEvent e = new MissionEvent(10, new[] { 0, 0 }, new[] { sub });
        Assert.AreEqual(confirmedWithoutFlag, e.IsConfirmed());
        e.confirmed = true;
        Assert.IsTrue(e.IsConfirmed());
    }

    // Road mode before, sub-event kind (by its id) -> goes on, mode after.
    [TestCase(0, "1", true, 0)]
    [TestCase(2, "1", false, 2)]
    [TestCase(2, "3", true, 0)]
    [TestCase(3, "3", true, 0)]
    [TestCase(0, "3", false, 0)]
    [TestCase(0, "4", true, 2)]
    [TestCase(0, "2", true, 2)]
    [TestCase(3, "2", false, 3)]
    [TestCase(3, "4", false, 3)]
    [TestCase(1, "1", false, 1)]
    [TestCase(0, "5", true, 0)]
    [TestCase(2, "5", false, 2)]
    public void AutoContinueByRoadModeAndKind(int mode, string sub, bool goesOn, int modeAfter)
    {
        Mission m = Current(41);
        MissionEvent e = m.events[1];
        e.subEventIds = new[] { sub };
        MissionSceneController.roadMode = mode;
        Assert.AreEqual(goesOn, e.ShouldAutoContinue());
        Assert.AreEqual(modeAfter, MissionSceneController.roadMode);
    }

    // The start's reward waits for the player's go; once that go has run it,
    // the road walks on without a second go.
    [Test]
    public void TheFirstEventWaitsForItsGoAndThenWalksOn()
    {
        Mission m = Current(41);
        MissionEvent first = m.events[0];
        first.subEventIds = new[] { "2" };
        first.cursor = 1;
        MissionSceneController.roadMode = 0;
        Assert.IsFalse(first.ShouldAutoContinue(), "the start's step left: it waits for the go");
        first.NextSubEvent();
        MissionSceneController.roadMode = 3;
        Assert.IsTrue(first.ShouldAutoContinue(), "the start's step run: on to the next point");
        MissionSceneController.roadMode = 1;
        Assert.IsFalse(first.ShouldAutoContinue(), "entering the road goes nowhere by itself");
        MissionSceneController.roadMode = 0;
    }

    [Test]
    public void FinishingWithoutARequestKeepsTheStoredCallback()
    {
        Mission m = Current(41);
        bool? reported = null;
        m.progressCallback = delegate(bool f) { reported = f; };
        m.finished = false;
        m.FinishWithoutRequest(null);
        Assert.AreEqual(true, reported);
        Assert.IsTrue(m.finished);
        Assert.AreEqual(1, m.stepIndex);
        Assert.IsNull(m.events[1].subEventIds, "the event after the step has nothing pending");
        m.OnProgressResult(0);
        Assert.AreEqual(false, reported);
        Assert.AreEqual(2, m.stepIndex);
    }

    [Test]
    public void StepCursorAtZeroKeepsTheStep()
    {
        Mission m = Current(41);
        m.stepIndex = 2;
        m.SetStepCursor(0, 2);
        Assert.AreEqual(2, m.stepIndex);
        Assert.AreEqual(2, m.events[0].cursor);
        m.SetStepCursor(3, 0);
        Assert.AreEqual(3, m.stepIndex);
        Assert.AreEqual(0, m.events[3].cursor);
    }

    [Test]
    public void CountersEntriesAndAnUnheardCompletion()
    {
        Mission m = Current(41);
        m.AddChallengeCount(1);
        m.AddChallengeCount(3);
        Assert.AreEqual(new[] { 1, 0, 0 }, new[] { m.GetChallengeCount(1), m.GetChallengeCount(2), m.GetChallengeCount(3) });
        m.SetInfoEntries(new MissionInfoEntry[0]);
        Assert.IsNull(m.infoEntries);
        Assert.IsNull(m.FindInfoEntry(1));
        m.SetInfoEntries(new[] { new MissionInfoEntry { key = 4, first = 2, second = 9 } });
        Assert.AreEqual(9, m.FindInfoEntry(4).second);
        Assert.DoesNotThrow(m.NotifyCompletion);
    }

    [Test]
    public void EventResultsMoveTheCursorAndTheBattleLosesItsConfirmation()
    {
        Mission m = Current(41);
        MissionEventSample seen = null;
        m.eventResultCallback = delegate(MissionEventSample s) { seen = s; };
        m.events[0].confirmed = true;
        m.OnEventResult(true);
        Assert.AreEqual(3, seen.Kind);
        Assert.AreEqual(2, m.events[0].cursor);
        Assert.IsFalse(m.events[0].confirmed);
        Assert.AreEqual(0, m.stepIndex, "a battle does not move the step");
    }

    [Test]
    public void FirstEventTypesFiveAndSevenTakeTheFourthRoad()
    {
        string[] names = new string[8];
        foreach (int type in new[] { 3, 4, 5, 6, 7 }) names[type] = MissionSceneController.GetRoadPrefabName(type);
        Assert.AreEqual(names[5], names[7]);
        Assert.AreEqual(4, new HashSet<string> { names[3], names[4], names[5], names[6] }.Count);
        Assert.AreEqual(names[5], MissionSceneController.GetRoadPrefabName(0));
    }

    // Main-story titles split the number off the name, a name without one
    // is kept whole; the difficulty is named in full, and an unknown
    // difficulty reads as the first; other chapters are titled by the name
    // alone.
    [TestCase(41, 2, "Road |12|Normal", TestName = "AMainTitleSplitsOffItsTwoDigits")]
    [TestCase(43, 3, "Camp |7|Hard", TestName = "AMainTitleSplitsOffItsOneDigit")]
    [TestCase(42, 9, "Gate||Easy", TestName = "AMainTitleWithoutADigitKeepsItsName")]
    [TestCase(44, 1, "Tower 12", TestName = "AnotherChaptersTitleIsItsName")]
    public void MissionTitles(int sid, int difficulty, string title)
    {
        TextTableManager t = TextTableManager.GetInstance();
        t.SetText(MissionManager.TitleTextKey, "%1|%2|%3");
        t.SetText(MissionManager.DifficultyTextKeys[0], "Easy");
        t.SetText(MissionManager.DifficultyTextKeys[1], "Normal");
        t.SetText(MissionManager.DifficultyTextKeys[2], "Hard");
        Assert.AreEqual(title, MissionManager.GetInstance().GetMissionTitle(sid, difficulty));
    }
}

// Where the road's visitors stand.
[TestFixture]
public class MissionVisitorPlanTests
{
    private static string Plan(int events, int visitors)
    {
        List<string> parts = new List<string>();
        foreach (NuvraEngine.Vector3 e in MissionVisitorManager.PlanGroups(events, visitors)) parts.Add(e.x + ":" + e.y + "-" + e.z);
        return string.Join(" ", parts.ToArray());
    }

    [TestCase(10, 1, "")]
    [TestCase(10, 10, "0:0-3 2:3-6 4:6-9")]
    [TestCase(3, 10, "0:0-3 2:3-6")]
    [TestCase(16, 7, "0:0-3 4:3-6")]
    [TestCase(10, 2, "0:0-1")]
    public void GroupsOfThreeEveryQuarterOfTheRoad(int events, int visitors, string plan)
    {
        Assert.AreEqual(plan, Plan(events, visitors));
    }

}

// A visitor's turn on the road, on a road of five events.
[TestFixture]
public class MissionVisitorTurnTests
{
    [TestCase(-1, false, 0, true, false, MissionVisitorManager.Turn.Skip, TestName = "an unplaced visitor waits")]
    [TestCase(4, false, 0, true, false, MissionVisitorManager.Turn.Skip, TestName = "one at the last event never moves")]
    [TestCase(4, true, 1, false, false, MissionVisitorManager.Turn.Skip, TestName = "nor does its figure leave")]
    [TestCase(3, false, 3, true, false, MissionVisitorManager.Turn.Spawn, TestName = "a fourth figure appears")]
    [TestCase(3, false, 4, true, false, MissionVisitorManager.Turn.Skip, TestName = "a fifth does not")]
    [TestCase(3, false, 0, false, false, MissionVisitorManager.Turn.Skip, TestName = "nor one out of view")]
    [TestCase(2, true, 4, false, false, MissionVisitorManager.Turn.Remove, TestName = "a figure out of view goes")]
    [TestCase(2, true, 4, true, true, MissionVisitorManager.Turn.Skip, TestName = "a busy figure waits")]
    [TestCase(0, true, 4, true, false, MissionVisitorManager.Turn.Act, TestName = "an idle figure in view acts")]
    public void EachTurn(int eventIndex, bool hasFigure, int spawned, bool inView, bool busy, MissionVisitorManager.Turn turn)
    {
        Assert.AreEqual(turn, MissionVisitorManager.DecideTurn(eventIndex, 5, hasFigure, spawned, inView, busy));
    }

    [Test]
    public void TheRollWalksOnAtOneAndSwaysAtTwo()
    {
        List<string> acts = new List<string>();
        for (int roll = -1; roll <= 13; roll++) acts.Add(MissionVisitorManager.ActionOf(roll).ToString());
        Assert.AreEqual(1, acts.FindAll(a => a == "WalkOn").Count);
        Assert.AreEqual("WalkOn", acts[2]);
        Assert.AreEqual("Sway", acts[3]);
        Assert.AreEqual(13, acts.FindAll(a => a == "Stay").Count);
    }
}
