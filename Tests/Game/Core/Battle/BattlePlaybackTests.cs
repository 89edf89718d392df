using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

// The records, the two sides' data, the step-group player and the turn
// rules of the battle scene, on a controller that counts the pauses it
// would start instead of running them.
[TestFixture]
public class BattlePlaybackTests
{
    private class CountingController : BattleSceneController
    {
        public int pauses;
        public override void BeginActionDelay() { pauses++; }
    }

    private class BoardView : BattleUnitView
    {
        public int removed;
        public override void RemoveFromBoard() { removed++; }
    }

    private ResourcesManager resources;

    private CountingController c;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        // A skill of type 15 ends the battle; a plain skill of type 3 plays.
        Write(null, null, new string[]
        {
            Rows.Make(50, Rows.SkillFields, F(1, "End", 6, 15, 7, 1)),
            Rows.Make(51, Rows.SkillFields, F(1, "Hit", 6, 3, 7, 1)),
            Rows.Make(52, Rows.SkillFields, F(1, "Fire", 6, 3, 7, 1, 24, "fx_fire")),
            Rows.Make(53, Rows.SkillFields, F(1, "Odd", 6, 3, 7, 1, 24, "../fx")),
        }, null);
        c = new CountingController();
        BattleSceneController.RegisterInstance(c);
        BattleSceneController.report = null;
        BattleSceneController.stageTalk = null;
        BattleTeam.findObject = delegate { return null; };
        resources = new ResourcesManager();
        // Made as the scene would make it, without an engine object to keep.
        typeof(ResourcesManager).GetField("instance", System.Reflection.BindingFlags.Static | System.Reflection.BindingFlags.NonPublic).SetValue(null, resources);
    }

    [TearDown]
    public void TearDown()
    {
        BattleSceneController.ForgetInstance(c);
        typeof(ResourcesManager).GetField("instance", System.Reflection.BindingFlags.Static | System.Reflection.BindingFlags.NonPublic).SetValue(null, null);
        BattleSceneController.report = null;
        ConfigFixture.Cleanup();
    }

    private static BattleStepRecord Step(string code, int skill = 51) { return new BattleStepRecord { code = code, a3 = skill, targets = new int[0] }; }

    private static BattleStepGroupRecord Group(params BattleStepRecord[] steps)
    {
        BattleStepGroupRecord g = new BattleStepGroupRecord();
        g.steps.AddRange(steps);
        return g;
    }

    private static BattleTurnRecord Turn(int n, bool final, params BattleStepGroupRecord[] groups)
    {
        BattleTurnRecord t = new BattleTurnRecord(n) { isFinal = final };
        t.stepGroups.AddRange(groups);
        return t;
    }

    [Test]
    public void RecordsAnswerTheirLookUps()
    {
        Assert.AreEqual(0f, new BattleHpInfo { current = 5, maximum = 0 }.GetRatio(), "no maximum");
        Assert.AreEqual(0.25f, new BattleHpInfo { current = 1, maximum = 4 }.GetRatio());
        BattleReport r = new BattleReport();
        Assert.AreEqual(new object[] { "", "", 0, 0 }, new object[] { r.textA, r.textB, r.turns.Count, r.GetFlag("a") }, "a fresh report, no flag table");
        r.flags = new Dictionary<string, int> { { "a", 3 }, { ConfigMarkers.None, 9 } };
        Assert.AreEqual(new[] { 3, 0, 0, 0 }, new[] { r.GetFlag("a"), r.GetFlag(""), r.GetFlag(ConfigMarkers.None), r.GetFlag("b") });
        BattleMemberRecord m = new BattleMemberRecord();
        Assert.AreEqual(0, m.FindValue("x"), "no list");
        m.values = new[] { new BattleStatusEntry { name = "x", value = 4 }, new BattleStatusEntry { name = "x", value = 8 } };
        Assert.AreEqual(new[] { 4, 0 }, new[] { m.FindValue("x"), m.FindValue("y") }, "the first entry of the name");
        Assert.IsNotNull(new BattleTeamRecord().member);
        Assert.AreEqual("", new BattleTalkRecord().text);
    }

    [Test]
    public void TeamDataTakesOnlyItsOwnMembers()
    {
        BattleTeamData d = new BattleTeamData(1);
        d.SetLeader(new BattleTeamMember { teamId = 2 });
        Assert.IsNull(d.leader, "a leader of the other team");
        d.AddFieldedMember(new BattleTeamMember { teamId = 1, position = 1 });
        d.AddFieldedMember(new BattleTeamMember { teamId = 2, position = 2 });
        d.AddReserveMember(new BattleTeamMember { teamId = 1, position = 3, name = "r1" });
        d.AddReserveMember(new BattleTeamMember { teamId = 1, position = 3, name = "r2" });
        Assert.AreEqual(1, d.fieldedMembers.Count);
        Assert.AreEqual(new object[] { "r1", null }, new object[] { d.FindReplacement(3).name, d.FindReplacement(4) });
        d.reserveMembers = null;
        Assert.IsNull(d.FindReplacement(3), "no reserve list");
        BattleTeamData none = new BattleTeamData(0);
        Assert.IsFalse(none.IsOfTeam(0), "id 0 is no team");
        none.AddFieldedMember(new BattleTeamMember { teamId = 0 });
        Assert.AreEqual(0, none.fieldedMembers.Count);
    }

    [Test]
    public void ASideKeepsAtMostTenUnitsEachOnce()
    {
        BattleTeam side = new BattleTeam(true, new BattleTeamData(1), 0);
        Assert.IsNull(side.leaderUnit, "no leader in the data, no leader unit");
        BattleUnit first = new BattleUnit();
        side.AddUnit(first);
        side.AddUnit(first);
        for (int i = 0; i < 10; i++) side.AddUnit(new BattleUnit());
        Assert.AreEqual(10, side.members.Count);
        Assert.AreSame(first, side.members[0]);
    }

    [Test]
    public void AGroupOfNonPlayableStepsPlaysNothingAndMovesOn()
    {
        BattleAction a = new BattleAction(Group(Step(ProtocolLiterals.ActionCode12), Step(ProtocolLiterals.RoundEffectsCode)), false);
        Assert.AreEqual(new[] { 0, 1 }, new[] { a.visuals.Count, c.pauses });
        Assert.AreEqual(1, TestWorld.sink.Count("log:[ERROR] " + BattleAction.NothingPlayableLine));
    }

    [Test]
    public void TheLastPlayableStepIsFinalAndFollowUpsAttach()
    {
        BattleStepRecord hp = Step(ProtocolLiterals.ActionCode3, 0);
        BattleAction a = new BattleAction(Group(Step(ProtocolLiterals.ActionCode1), hp, Step(ProtocolLiterals.ActionCode2),
            Step(ProtocolLiterals.ActionCode12)), true);
        Assert.AreEqual(3, a.visuals.Count, "the hit-point step attaches to the visual before it");
        Assert.AreEqual(new[] { false, true, false }, a.visuals.ConvertAll(v => v.isFinal).ToArray(), "the last playable step is final");
        Assert.AreSame(hp, a.visuals[0].followUps[0].step);
        Assert.IsTrue(a.current.lastOfBattle);
        BattleAction early = new BattleAction(Group(Step(ProtocolLiterals.ActionCode3), Step(ProtocolLiterals.ActionCode1)), false);
        Assert.AreEqual(0, early.visuals.Count, "a follow-up before any visual ends the group");
    }

    private BattleReport Report(params BattleTurnRecord[] turns)
    {
        BattleReport r = new BattleReport { ownTeamData = new BattleTeamData(1), enemyTeamData = new BattleTeamData(2) };
        r.turns.AddRange(turns);
        BattleSceneController.report = r;
        return r;
    }

    [Test]
    public void TurnsBuildOneActionPerNonEmptyGroup()
    {
        Report(Turn(0, false, Group(), Group()),
            Turn(1, false, Group(Step(ProtocolLiterals.ActionCode1)), Group(), Group(Step(ProtocolLiterals.ActionCode1))),
            Turn(2, true, Group(Step(ProtocolLiterals.ActionCode1))));
        c.units = new List<BattleUnit>();
        c.PrepareTurn(0);
        Assert.AreEqual(1, c.turnIndex, "an all-empty turn is skipped");
        Assert.AreEqual(3, c.actions.Count, "the last group before the final turn gives two actions");
        Assert.AreEqual(new[] { false, true, false }, c.actions.ConvertAll(x => x.current.lastOfBattle).ToArray());
        Assert.IsFalse(c.ended);
        c.NextTurn();
        Assert.IsTrue(c.ended, "preparing the final turn ends the battle");
        Assert.AreEqual(BattleSceneController.PlainReturnScene, RecordingSceneLoader.lastScene, "no awards: straight back");
    }

    [Test]
    public void TheBattleEndsOnceThoughTheSkipComesAfterTheFinalTurn()
    {
        BattleReport r = Report(Turn(0, true, Group(Step(ProtocolLiterals.ActionCode1))));
        r.finalHp = new Dictionary<int, BattleHpInfo>();
        c.units = new List<BattleUnit>();
        c.PrepareTurn(0);
        Assert.AreEqual(BattleSceneController.PlainReturnScene, RecordingSceneLoader.lastScene);
        RecordingSceneLoader.lastScene = -1;
        c.SkipToEnd();
        Assert.AreEqual(-1, RecordingSceneLoader.lastScene, "one return");
    }

    [Test]
    public void ATurnDialogueIsTakenOnce()
    {
        BattleSceneController.stageTalk = new BattleStageTalk();
        BattleSceneController.stageTalk.turnTalks[4] = "hello";
        BattleSceneController.stageTalk.byFlag[4] = new[] { "on", "off" };
        Report(Turn(0, false, Group(Step(ProtocolLiterals.ActionCode1))) );
        BattleSceneController.report.turns[0].talkId = 4;
        c.units = new List<BattleUnit>();
        c.PrepareTurn(0);
        Assert.AreEqual("hello", c.turnTalk);
        c.actionIndex = 0;
        c.PrepareTurn(0);
        Assert.IsNull(c.turnTalk, "the dialogue plays once");
        Assert.AreEqual(new[] { "on", "off", null }, new[] { BattleSceneController.GetStageTalk(4, true), BattleSceneController.GetStageTalk(4, false),
            BattleSceneController.GetStageTalk(5, true) });
    }

    [Test]
    public void ASkillOfTypeFifteenEndsTheBattle()
    {
        Report(Turn(0, false, Group(Step(ProtocolLiterals.ActionCode1, 50))));
        c.units = new List<BattleUnit>();
        c.PrepareTurn(0);
        c.actions[0].Execute();
        Assert.IsTrue(c.ended);
    }

    [Test]
    public void ThePreloadNamesEveryEffectOfTheReportOnce()
    {
        BattleReport r = Report(Turn(0, false, Group(Step(ProtocolLiterals.ActionCode1, 52), Step(ProtocolLiterals.ActionCode1, 52))),
            Turn(1, false, Group(Step(ProtocolLiterals.ActionCode1, 53), Step(ProtocolLiterals.ActionCode1, 9999), Step(ProtocolLiterals.ActionCode3, 0))));
        List<string> names = BattleSceneController.PreloadNames(r, 52);
        List<string> expected = new List<string>(BattleSceneController.FixedPreloadBundles) { "fx_fire", BattleSceneController.LastPreloadBundle };
        Assert.AreEqual(expected, names, "the main card's skill, then the report's, each once; no name of a path, no unknown skill");
        r.typeFlagC = true;
        Assert.AreEqual(BattleSceneController.TypeCPreloadBundle, BattleSceneController.PreloadNames(r, 0)[0]);
    }

    // A buff adds its effects after the skill's own, also for a skill the
    // skill table lacks; an empty effect is none; a buff row that does not
    // read leaves out its names and the preload goes on.
    [Test]
    public void ThePreloadNamesTheBuffEffectsOfTheReportsSkills()
    {
        ConfigFixture.Write(BuffSampleManager.TableName, "52|fx_burn||fx_fire\n9999|fx_ward|fx_ward|\n8888|fx_bad");
        BattleReport r = Report(Turn(0, false, Group(Step(ProtocolLiterals.ActionCode1, 52), Step(ProtocolLiterals.ActionCode1, 9999),
            Step(ProtocolLiterals.ActionCode1, 8888))));
        List<string> names = BattleSceneController.PreloadNames(r, 0);
        List<string> expected = new List<string>(BattleSceneController.FixedPreloadBundles) { BattleSceneController.LastPreloadBundle, "fx_fire", "fx_burn", "fx_ward" };
        Assert.AreEqual(expected, names);
    }

    [Test]
    public void ThePreloadNamesTheSkillsResourceNamesNotTheirTips()
    {
        ConfigFixture.Write(SkillSampleManager.TableName,
            Rows.Make(54, Rows.SkillFields, F(1, "Storm", 6, 3, 7, 1, 9, 8, 11, 7, 12, 6, 21, 5, 24, "fx_storm")));
        ConfigFixture.Write(PrefixedTextTable.TableName, "5|Grows stronger with every level.\n8|Strikes all.");
        ConfigFixture.Write(ResourceNameTable.TableName, "5|common\n6|storm_b\n7|storm^_a\n8|c:up");
        BattleReport r = Report(Turn(0, false, Group(Step(ProtocolLiterals.ActionCode1, 54))));
        List<string> names = BattleSceneController.PreloadNames(r, 0);
        List<string> expected = new List<string>(BattleSceneController.FixedPreloadBundles) { BattleSceneController.LastPreloadBundle };
        foreach (string n in new[] { "fx_storm", "effect_storm_a", "effect_storm_b", "effect_common" })
            if (!expected.Contains(n)) expected.Add(n);
        Assert.AreEqual(expected, names, "column 9 names no plain bundle and is left out; column 13 names none");
    }

    // A skill cast under the cut-in brings the band and its art into the
    // preloads, once however many steps cast it; one that plays its own
    // cast effect (mode 1) or is of no cast kind brings neither.
    [Test]
    public void ThePreloadNamesTheCutInPicturesOfTheSkillsCastUnderIt()
    {
        ConfigFixture.Write(SkillSampleManager.TableName,
            Rows.Make(61, Rows.SkillFields, F(1, "Arrow Rain", 2, "arrow_rain", 7, 3, 24, ""))
            + "\n" + Rows.Make(62, Rows.SkillFields, F(1, "Own Show", 2, "own_show", 7, 2, 20, 1, 24, ""))
            + "\n" + Rows.Make(63, Rows.SkillFields, F(1, "Jab", 2, "jab", 7, 1, 24, "")));
        BattleReport r = Report(Turn(0, false, Group(Step(ProtocolLiterals.ActionCode1, 61), Step(ProtocolLiterals.ActionCode1, 62),
            Step(ProtocolLiterals.ActionCode1, 63), Step(ProtocolLiterals.ActionCode1, 61))));
        List<string> names = BattleSceneController.PreloadNames(r, 0);
        List<string> expected = new List<string>(BattleSceneController.FixedPreloadBundles)
            { BattleSceneController.LastPreloadBundle, "picture/cast_cutin_back", "picture/skill_art_arrow_rain" };
        Assert.AreEqual(expected, names);
    }

    [TestCase(320, 480, 1.0f)]
    [TestCase(640, 960, 1.0f)]
    [TestCase(480, 1200, 1.6666666f)]
    [TestCase(960, 640, 1.0f)]
    public void TheCameraSizeFollowsThePortraitRule(int width, int height, float size)
    {
        Assert.AreEqual(size, BattleSceneController.CameraSizeFor(width, height), 1e-5);
    }

    [Test]
    public void SkipToEndShowsNoNegativePointsAndReplacesFallenUnitsOnce()
    {
        BattleReport r = Report(Turn(0, false));
        r.finalHp = new Dictionary<int, BattleHpInfo> { { 7, new BattleHpInfo { total = -500 } }, { 8, new BattleHpInfo { total = -5 } } };
        c.battleMode = 3;
        BattleTeam side = new BattleTeam(false, r.enemyTeamData, 3);
        r.enemyTeamData.AddReserveMember(new BattleTeamMember { teamId = 2, position = 2, number1 = 999 });
        HealthBar bar7 = new HealthBar(), bar8 = new HealthBar();
        BattleUnit fallen = new BattleUnit { number2 = 7, number3 = 100, currentNumber3 = 100, slot = 2, sideId = 2, side = side, view = new BoardView { hpBar = bar7 } };
        BattleUnit standing = new BattleUnit { number2 = 8, number3 = 100, currentNumber3 = 100, slot = 3, sideId = 2, side = side, view = new BattleUnitView { hpBar = bar8 } };
        c.units = new List<BattleUnit> { fallen, standing };
        c.SkipToEnd();
        Assert.AreEqual(new[] { 0, 95 }, new[] { fallen.currentHp, standing.currentHp });
        Assert.AreEqual(new[] { 0f, 0.95f }, new[] { bar7.Ratio(), bar8.Ratio() });
        Assert.AreEqual(0, r.enemyTeamData.reserveMembers.Count, "the fallen unit's reserve is taken");
        Assert.AreEqual(1, ((BoardView)fallen.view).removed, "and the fallen unit leaves the board");
        Assert.AreEqual(1, TestWorld.sink.Count("log:[ERROR] " + BattleTeam.BadMemberLine), "a reserve of a card the tables lack makes no unit");
        c.SkipToEnd();
        Assert.AreEqual(new[] { 0, 95 }, new[] { fallen.currentHp, standing.currentHp }, "a second skip shows the same");
    }
}
