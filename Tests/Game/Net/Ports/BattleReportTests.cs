using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class BattleReportTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        BattleSceneController.report = null;
        RecordingSceneLoader.lastScene = -1;
        BackGroundWindow.hidden = false;
        GuildMijingAwardTable.GetInstance().awards.Clear();
    }

    // Lists travel reversed; the reader turns them back.
    private static ErlList Rev(params ErlTerm[] items)
    {
        ErlTerm[] r = (ErlTerm[])items.Clone();
        Array.Reverse(r);
        return new ErlList(r);
    }

    private static ErlArray Act(string code, ErlTerm args) { return A(S(code), args); }

    private static ErlArray Fighter(ErlTerm side, string name, int slot)
    {
        return A(side, N(11), N(12), S(name), N(13), N(14), S("t2"), N(slot));
    }

    private static ErlList Teams()
    {
        return L(A(N(0), Fighter(A(N(1)), "lead", 1)), A(N(0), Fighter(N(1), "ann", 2)),
            A(N(0), Fighter(N(2), "bob", 3)), A(N(0), Fighter(N(3), "odd", 4)));
    }

    private static ErlList Final(int result) { return L(A(N(0), N(result))); }

    private static ErlKVMessage Report(ErlList body, params object[] more)
    {
        List<object> kv = new List<object>
        {
            ProtocolLiterals.ArgumentKey, A(S(ProtocolLiterals.BattleKind7), S("none")), ProtocolLiterals.BattleBodyKey, body,
        };
        kv.AddRange(more);
        return PortSession.Reply(kv.ToArray());
    }

    private static BattleReport Read(ErlKVMessage m)
    {
        new BattleReportPort().ReadReply(m);
        return BattleSceneController.report;
    }

    [Test]
    public void TeamsOpeningActionsAndTheFinalRound()
    {
        BattleReport r = Read(Report(Rev(Teams(), Rev(Rev(Act(ProtocolLiterals.ActionCode7, A(N(4), N(5))))), Final(2)),
            ProtocolLiterals.BattleNamedKey, A(A(S("ann"), N(1)), A(S("ann"), N(9)), A(S("bob"), S("4")))));
        Assert.AreEqual(new object[] { "lead", 1, "ann", 9, "bob", 4, 0 },
            new object[] { r.ownTeamData.leader.name, r.ownTeamData.fieldedMembers.Count, r.ownTeamData.fieldedMembers[0].name, r.ownTeamData.fieldedMembers[0].lookedUpValue,
                r.enemyTeamData.fieldedMembers[0].name, r.enemyTeamData.fieldedMembers[0].lookedUpValue, r.ownTeamData.leader.lookedUpValue }, "the later of two names wins");
        Assert.IsNull(r.enemyTeamData.leader);
        Assert.AreEqual(new object[] { 2, 0, true, 1, true, 2 }, new object[] { r.turns.Count, r.turns[0].number, r.openingActions,
            r.turns[1].number, r.turns[1].isFinal, r.battleKind }, "no numbered rounds, one final round numbered 1");
        BattleStepRecord a = r.turns[0].stepGroups[0].steps[0];
        Assert.AreEqual(new object[] { ProtocolLiterals.ActionCode7, 4, 5, true }, new object[] { a.code, a.a1, a.targets[0], a.lastAction });
        Assert.IsTrue(r.typeFlagI && r.typeFlagJ && !r.typeFlagH);
    }

    [Test]
    public void RoundsActionsEffectsAndHitPointTotals()
    {
        ErlList round1 = Rev(
            Rev(Act(ProtocolLiterals.ActionCode1, A(N(1), N(2), N(3), A(N(7), N(8)))),
                Act(ProtocolLiterals.ActionCode3, A(N(7), N(1), N(-40))),
                Act(ProtocolLiterals.ActionCode3, A(N(7), N(0), N(-99))),
                Act(ProtocolLiterals.ActionCode9, A(N(1), N(2), N(3), L(A(new ErlAtom("stun"), N(2))), N(8))),
                N(5),
                Act("99", A()),
                Act(ProtocolLiterals.ActionCode3, A(N(7), N(1), N(-2)))),
            Rev(Act(ProtocolLiterals.ActionCode17, Fighter(N(2), "late", 6)), Act(ProtocolLiterals.ActionCode15, N(30))));
        ErlList effects = Rev(
            Act(ProtocolLiterals.ActionCode12, A(N(0), N(1), N(2))), Act(ProtocolLiterals.ActionCode10, A(N(0), N(3), N(4))),
            Act(ProtocolLiterals.ActionCode10, A(N(0), N(5), N(6))), Act("x", A(N(0), N(0), N(0))),
            Act(ProtocolLiterals.ActionCode12, A(N(0), N(7), N(8))), Act(ProtocolLiterals.ActionCode12, A(N(0), N(9), N(10))));
        ErlList round2 = Rev(Rev(Act(ProtocolLiterals.ActionCode6, A(N(1), N(2), N(3)))));
        ErlList further = Rev(Rev(Act(ProtocolLiterals.ActionCode4, A(N(1), N(2), N(3), N(4)))));
        BattleReport r = Read(Report(Rev(Teams(), new ErlNil(), round1, effects, further, round2, new ErlNil(), new ErlNil(), Final(1))));
        Assert.IsFalse(r.openingActions);
        Assert.AreEqual(new[] { 1, 1, 1, 2, 3 }, r.turns.ConvertAll(x => x.number).ToArray(), "the empty third element of round 2 ends the loop");
        List<BattleStepRecord> first = r.turns[0].stepGroups[0].steps;
        Assert.AreEqual(new[] { 7, 8 }, first[0].targets);
        Assert.AreEqual(-42, r.finalHp[7].total, "only changes with a7 = 1 count");
        Assert.AreEqual(new object[] { "stun", 2, 8 }, new object[] { first[3].statusEntries[0].name, first[3].statusEntries[0].value, first[3].targets[0] });
        Assert.AreEqual(new object[] { null, "99" }, new object[] { first[4].code, first[5].code });
        BattleStepRecord join = r.turns[0].stepGroups[1].steps[0];
        Assert.AreEqual(new object[] { -6, true, "late" }, new object[] { join.a3, join.joiningMember.joined, r.enemyTeamData.reserveMembers[0].name });
        Assert.AreEqual(new[] { -9, 30 }, new[] { r.turns[0].stepGroups[1].steps[1].a3, r.turns[0].stepGroups[1].steps[1].a10 });

        BattleRoundEffect[] e = r.turns[1].stepGroups[0].steps[0].roundEffects;
        Assert.AreEqual(ProtocolLiterals.RoundEffectsCode, r.turns[1].stepGroups[0].steps[0].code);
        Assert.AreEqual(new object[] { 3, ProtocolLiterals.ActionCode12, 1, 2, 1, 3, 4 },
            new object[] { e.Length, e[0].code, e[0].valueA, e[0].valueB, e[0].parts.Length, e[0].parts[0].value1, e[0].parts[0].value2 },
            "a code-10 entry right after code 12 is its part; the unknown entry is skipped");
        Assert.AreEqual(new object[] { ProtocolLiterals.ActionCode10, null, 9 }, new object[] { e[1].code, e[1].parts, e[2].parts[0].value1 });

        Assert.IsTrue(r.turns[3].stepGroups[0].steps[0].lastAction);
        Assert.AreEqual(new object[] { 3, true }, new object[] { r.turns[4].number, r.turns[4].isFinal });
    }

    [TestCase("trailing code 12")]
    [TestCase("action code not a string")]
    [TestCase("short fighter")]
    [TestCase("no result")]
    public void AMalformedReportIsNotPublished(string fault)
    {
        BattleReport before = new BattleReport();
        BattleSceneController.report = before;
        ErlTerm bad =
            fault == "trailing code 12" ? (ErlTerm)Rev(Act(ProtocolLiterals.ActionCode10, A(N(0), N(1), N(2))), Act(ProtocolLiterals.ActionCode12, A(N(0), N(1), N(2)))) :
            fault == "action code not a string" ? Rev(Rev(A(new ErlAtom(ProtocolLiterals.ActionCode1), A()))) :
            fault == "short fighter" ? Rev(Rev(Act(ProtocolLiterals.ActionCode17, A(N(1), N(2))))) : (ErlTerm)new ErlNil();
        ErlList body = fault == "trailing code 12" ? Rev(Teams(), new ErlNil(), new ErlNil(), bad, Final(1))
            : fault == "no result" ? Rev(Teams(), new ErlNil(), new ErlNil())
            : Rev(Teams(), bad, Final(1));
        Assert.Throws<ReplyFormatException>(delegate { Read(Report(body, ProtocolLiterals.BattleAward2Key, L(A(S(ProtocolLiterals.AwardMoneyName), S("0|50"))))); });
        Assert.AreSame(before, BattleSceneController.report);
        WindowManager.get_Instance().RunDeferred();
        Assert.AreEqual(-1, RecordingSceneLoader.lastScene, "no scene change");
        Assert.AreEqual(0L, PlayerManager.GetInstance().player.currency1, "nothing credited");
    }

    // The flags A to J stand for the kinds 3, 2, 1, 11, 10, 4, 5, 8, 6 and 7.
    [TestCase(ProtocolLiterals.BattleKind7, "mode_2", "IJ", 2)]
    [TestCase(ProtocolLiterals.BattleKind9, "mode_3", "", 3)]
    [TestCase("unknown", ProtocolLiterals.BattleMode1, "", 1)]
    [TestCase(ProtocolLiterals.BattleKind3, "other", "A", 0)]
    [TestCase(ProtocolLiterals.BattleKind1, "other", "C", 0)]
    [TestCase(ProtocolLiterals.BattleKind11, "other", "D", 0)]
    public void KindsSetTheirFlagsAndModes(string kind, string mode, string flags, int expectedMode)
    {
        BattleReport r = Read(PortSession.Reply(ProtocolLiterals.ArgumentKey, A(S(kind), S(mode)), ProtocolLiterals.BattleBodyKey, Rev(L(), new ErlNil(), Final(0))));
        string set = "";
        bool[] f = { r.typeFlagA, r.typeFlagB, r.typeFlagC, r.typeFlagD, r.typeFlagE, r.typeFlagF, r.typeFlagG, r.typeFlagH, r.typeFlagI, r.typeFlagJ };
        for (int i = 0; i < f.Length; i++) if (f[i]) set += (char)('A' + i);
        Assert.AreEqual(flags, set);
        Assert.AreEqual(expectedMode, r.battleMode);
    }

    [Test]
    public void KindEightCarriesModeValueAndTheSceneValue()
    {
        BattleReport r = Read(PortSession.Reply(ProtocolLiterals.ArgumentKey, A(S(ProtocolLiterals.BattleKind8), N(5), N(6), N(7)),
            ProtocolLiterals.BattleBodyKey, Rev(L(), new ErlNil(), Final(0)), ProtocolLiterals.BattleValue2Key, N(1),
            ProtocolLiterals.BattleWeighted1Key, A(N(4), N(3))));
        Assert.AreEqual(new[] { 5, 6, 7, 14 }, new[] { r.battleMode, r.value2, BattleSceneController.kindValue.value, r.weighted1 });
    }

    [Test]
    public void AwardsAreCreditedThePayloadStoredAndTheSceneChanges()
    {
        GuildMijingAwardTable.GetInstance().awards[40] = PrizeSample.ConstructFromValues(1, 0, 25);
        MissionManager.GetInstance().currentMission = new Mission(0, 1);
        BattleReport r = Read(Report(Rev(Teams(), new ErlNil(), Final(1)),
            ProtocolLiterals.BattleAward1Key, A(N(40), N(41)),
            ProtocolLiterals.BattleAward2Key, L(A(S(ProtocolLiterals.AwardMoneyName), S("0|100")), A(S(ProtocolLiterals.AwardGemName), S("1|2|3"))),
            ProtocolLiterals.ItemGainPush, A(S("win"), A(A(S("g"), A(A(S(ProtocolLiterals.AwardGemName), N(9)))))),
            ProtocolLiterals.FollowUpKey, N(3), ProtocolLiterals.FollowUpFlagKey, S(ProtocolLiterals.FollowUpFlagOn),
            ProtocolLiterals.MissionProgressPushKey, S("any"), ProtocolLiterals.ProgressValueKey, N(5)));
        Assert.IsNull(r.awards1[1], "an unknown award id stays empty");
        Assert.AreEqual(new[] { 1, 100, 0 }, new[] { r.awards2[0].type, r.awards2[0].num, r.awards2[1].type }, "an award text of other parts is empty");
        Assert.AreEqual(125L, PlayerManager.GetInstance().player.currency1);
        Assert.AreEqual(9, AwardMailboxes.GetMailbox("win").PeekAll()[0].currency2);
        Assert.AreEqual(new object[] { 3, true, 0 }, new object[] { r.followUp1, r.followUpFlag, r.followUp2 });
        Assert.AreEqual(5, MissionManager.GetInstance().currentMission.newProgress);
        Assert.AreEqual(-1, RecordingSceneLoader.lastScene, "the scene changes on the next frame");
        WindowManager.get_Instance().RunDeferred();
        Assert.AreEqual(new object[] { BattleReportPort.BattleScene, true, true }, new object[] { RecordingSceneLoader.lastScene, BackGroundWindow.hidden,
            WindowManager.get_Instance().FindWindow<BattleWindow>() != null });
    }

    [Test]
    public void AFightArrivesOverTheServer()
    {
        string fighter = "{{1}, 1, 2, \"hero\", 3, 4, \"x\", 1}";
        string body = "[[{0, 1}], [], [], [[{{'$lit', 'ActionCode3'}, {9, 1, -30}}, {{'$lit', 'ActionCode2'}, {1, 2, 3, 9, 5}}]], [], [{0, " + fighter + "}]]";
        string steps =
            "{delay, 100}.\n" +
            "{push, 'BattleReportPush', [{'ArgumentKey', {{'$lit', 'BattleKind1'}, {'$lit', 'BattleMode2'}}}, {'BattleBodyKey', " + body + "}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            Assert.IsTrue(net.PumpUntil(delegate { return BattleSceneController.report != null; }), "battle push");
            BattleReport r = BattleSceneController.report;
            Assert.AreEqual(new object[] { "hero", true, 2, 2 }, new object[] { r.ownTeamData.leader.name, r.typeFlagC, r.battleMode, r.turns.Count });
            Assert.IsFalse(r.openingActions);
            List<BattleStepRecord> actions = r.turns[0].stepGroups[0].steps;
            Assert.AreEqual(new object[] { ProtocolLiterals.ActionCode2, 5, ProtocolLiterals.ActionCode3, -30, true },
                new object[] { actions[0].code, actions[0].a2, actions[1].code, r.finalHp[9].total, actions[0].lastAction });
            Assert.AreEqual(1, r.battleKind);
        });
    }
}
