using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class LadderPortTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
    }

    private static ErlKVMessage Value(ErlTerm v) { return PortSession.Reply(ProtocolLiterals.CommonReplyKey, v); }

    // Port, reply, what the callback got, the windows shown, the log lines.
    [TestCase("enter", "ok", "ok", "", "")]
    [TestCase("enter", "closed", "closed", "", "error:closed")]
    [TestCase("enter", null, "", "", "error:" + LadderStatusPort.NoValueText)]
    [TestCase("reward", "ok", "ok", "", "")]
    [TestCase("reward", "taken", "taken", "taken", "")]
    [TestCase("fight", "busy", "busy", "", "warn:busy")]
    public void StatusRepliesReachTheCallbackAndTheirReport(string which, string reply, string got, string window, string log)
    {
        LadderStatusPort port = which == "enter" ? new LadderEnterPort() : which == "fight" ? (LadderStatusPort)new LadderFightPort() : new LadderRankRewardPort();
        List<string> answers = new List<string>();
        PortSession.SetField(port, "callback", (Action<string>)delegate(string s) { answers.Add(s); });
        ErlKVMessage m = reply == null ? PortSession.Reply() : Value(S(reply));
        port.ReadReply(m);
        Assert.AreEqual(window, string.Join(",", PortSession.Windows().ToArray()));
        if (log != "") CollectionAssert.Contains(TestWorld.sink.lines, log);
        port.ReadReply(m);
        CollectionAssert.AreEqual(new[] { got }, answers, "called once");
    }

    // A fight by id goes under the blank cover; refused, the cover goes
    // and the player is told, so he is never left under it.
    [TestCase(ProtocolLiterals.SuccessStatus, true)]
    [TestCase("ladder_no_seat", false)]
    public void AChallengeByIdThatIsRefusedTakesTheCoverAway(string reply, bool refusedNot)
    {
        TextTableManager.GetInstance().SetText(ChallengeByIdPort.RefusedKey, "no fight");
        EmptyWindow cover = TestWorld.Open<EmptyWindow>();
        Assert.AreSame(cover, WindowManager.get_Instance().emptyWindow);
        ChallengeByIdPort.OnReply(reply);
        Assert.AreEqual(refusedNot, cover.IsOpen, "the cover stays only for the battle");
        Assert.AreEqual(!refusedNot, PortSession.Windows().Contains("no fight"), string.Join(",", PortSession.Windows().ToArray()));
    }

    [Test]
    public void BuyTimesShowsItsTextsForKnownRefusals()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(ProtocolLiterals.LadderBuyLine2TextId, "limit");
        texts.SetText(ProtocolLiterals.LadderBuyLine4TextId, "failed");
        LadderBuyTimesPort port = new LadderBuyTimesPort();
        List<bool> got = new List<bool>();
        foreach (ErlKVMessage m in new[] { Value(S(ProtocolLiterals.LadderBuyStatus2)), PortSession.Reply(), Value(S("other")), PortSession.Status(ProtocolLiterals.SuccessStatus) })
        {
            PortSession.SetField(port, "callback", (Action<bool>)delegate(bool ok) { got.Add(ok); });
            port.ReadReply(m);
        }
        CollectionAssert.AreEqual(new[] { false, false, false, true }, got);
        CollectionAssert.AreEqual(new[] { "limit", "failed" }, TestWorld.Lines());
    }

    private static ErlArray Record(ErlTerm inner, ErlTerm entries)
    {
        return A(S("p7"), S("Ann"), S("t"), N(30), S("8000000000"), N(5), A(N(6), inner, entries), N(7), N(8), N(9), N(10));
    }

    [Test]
    public void PlayerRecordKeepsRunningIndexesOverEmptyEntries()
    {
        PvpOppInfo p = LadderPlayerDetailPort.ReadRecord(Record(A(), L(A(), A(N(11), S("9000000000"), S("c"), N(3), N(4)))));
        Assert.AreEqual(new object[] { "p7", "Ann", 30, 8000000000L, 6, 0, "", 10 }, new object[] { p.uid, p.name, p.level, p.value4, p.groupValue, p.innerValue1, p.innerText, p.value10 });
        Assert.AreEqual(new object[] { 1, 11, 9000000000L, 1 }, new object[] { p.entries.Length, p.entries[0].sid, p.entries[0].value, p.entries[0].index });
        p = LadderPlayerDetailPort.ReadRecord(Record(A(N(1), N(2), S("g")), L()));
        Assert.AreEqual(new object[] { 1, 2, "g" }, new object[] { p.innerValue1, p.innerValue2, p.innerText });
        Assert.Throws<ReplyFormatException>(delegate { LadderPlayerDetailPort.ReadRecord(Record(A(N(1)), L())); });
    }

    [Test]
    public void DetailAndCountOverTheServer()
    {
        string steps =
            "{request, 'PlayerCommand', [\"p7\", 1]}.\n" +
            "{reply, [{'CommonReplyKey', {\"p7\", \"Ann\", \"t\", 30, \"8000000000\", 5, {6, {}, [{11, \"9\", \"c\", 3, 4}]}, 7, 8, 9, 10}}]}.\n" +
            "{request, 'LadderCountCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', 12}]}.\n" +
            "{request, 'LadderToggleOffCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            PvpOppInfo got = null;
            PortRegistry.get_Instance().GetPort<LadderPlayerDetailPort>().Access("p7", delegate(PvpOppInfo p) { got = p; });
            Assert.IsTrue(net.PumpUntil(delegate { return got != null; }), "detail reply");
            Assert.AreEqual(new object[] { "Ann", 1, null }, new object[] { got.name, got.entries.Length, got.platformProfile });
            bool counted = false;
            PortRegistry.get_Instance().GetPort<LadderCountPort>().Access(delegate { counted = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return counted; }), "count reply");
            Assert.AreEqual(12, LadderManager.GetInstance().ladderCount);
            string toggled = null;
            PortRegistry.get_Instance().GetPort<LadderTogglePort>().Access(delegate(string s) { toggled = s; }, false);
            Assert.IsTrue(net.PumpUntil(delegate { return toggled == ProtocolLiterals.SuccessStatus; }), "toggle reply");
        });
    }

    private static ErlArray Entry(string name, params ErlTerm[] data)
    {
        ErlTerm[] e = new ErlTerm[data.Length + 1];
        e[0] = S(name);
        data.CopyTo(e, 1);
        return A(e);
    }

    private static ErlArray Member(string id, int cleared) { return A(S(id), N(cleared), N(4), N(5), N(6), N(7)); }

    [Test]
    public void SnapshotWritesEachEntryAndCallsBackWithoutOpponents()
    {
        LadderManager ladder = LadderManager.GetInstance();
        ladder.rankReward.Set(true, 1, 2);
        LadderInfoPort port = new LadderInfoPort();
        List<bool> got = new List<bool>();
        PortSession.SetField(port, "callback", (Action<bool>)delegate(bool ok) { got.Add(ok); });
        port.ReadReply(Value(S("closed")));
        Assert.AreEqual(new object[] { false, true }, new object[] { got[0], ladder.rankReward.claimed }, "a status leaves the state");

        PortSession.SetField(port, "callback", (Action<bool>)delegate(bool ok) { got.Add(ok); });
        port.ReadReply(Value(A(Entry(ProtocolLiterals.LadderEntryA, L(A(N(2), N(0), N(10), N(11)), A(N(9), N(0), N(1), N(1)))),
            Entry(ProtocolLiterals.LadderEntryE, N(0)), Entry(ProtocolLiterals.LadderEntryF, N(3), N(4)),
            Entry("unknown", N(1)), A(), Entry(ProtocolLiterals.LadderEntryD, N(1)), Entry(ProtocolLiterals.LadderEntryD, N(2)),
            Entry(ProtocolLiterals.LadderEntryC, N(8)),
            Entry(ProtocolLiterals.LadderEntryH, L(A(N(1), S("a"), S(ProtocolLiterals.LadderLogWonLiteral), N(2), S("b"), N(3)), A(N(1), S("c"), S("lost"), N(2), S("d"), N(3)))))));
        CollectionAssert.AreEqual(new[] { false, true }, got, "no opponents: called back at once");
        Assert.AreEqual(new object[] { null, 10, 11, true, null }, new object[] { ladder.groups[0], ladder.groups[1].percent, ladder.groups[1].rank, ladder.groups[1].complete, ladder.groups[2] },
            "slot 9 is not stored; a slot without opponents counts as cleared");
        Assert.AreEqual(new object[] { LadderInfoPort.UnsetLimitValue, 3, 4, 2, 8, true },
            new object[] { ladder.refreshMs, ladder.countA, ladder.dayA, ladder.dailyLimitC, PlayerManager.GetInstance().player.attrB, ladder.rankReward.claimed });
        Assert.AreEqual(new object[] { 2, true, false, 2 }, new object[] { ladder.logs.Count, ladder.logs[0].flag, ladder.logs[1].flag, ladder.logs[1].ordinal });

        PortSession.SetField(port, "callback", (Action<bool>)delegate(bool ok) { got.Add(ok); });
        port.ReadReply(Value(A(Entry(ProtocolLiterals.LadderEntryD, N(5)), Entry(ProtocolLiterals.LadderEntryA, L(A(N(1)))))));
        Assert.AreEqual(new object[] { 2, 10 }, new object[] { ladder.dailyLimitC, ladder.groups[1].percent }, "a bad entry changes nothing");
        CollectionAssert.AreEqual(new[] { false, true, false }, got, "and is reported as a failure");
        StringAssert.Contains("ladder state not read: ladder slot has 1 elements, needs 4", string.Join("\n", TestWorld.sink.lines.ToArray()));
    }

    [Test]
    public void AnnouncementsReplaceTheTickersAndABadOneChangesNothing()
    {
        LadderManager ladder = LadderManager.GetInstance();
        ladder.news.Add("old");
        LadderInfoPort port = new LadderInfoPort();
        List<bool> answers = new List<bool>();
        PortSession.SetField(port, "callback", (Action<bool>)delegate(bool ok) { answers.Add(ok); });
        port.ReadReply(Value(A(Entry(ProtocolLiterals.LadderEntryNews, L(S("Ann holds rank 3"), S("Kai holds rank 4"))))));
        CollectionAssert.AreEqual(new[] { "Ann holds rank 3", "Kai holds rank 4" }, ladder.news);
        Assert.AreEqual("Ann holds rank 3", ladder.GetFirstNews());

        PortSession.SetField(port, "callback", (Action<bool>)delegate(bool ok) { answers.Add(ok); });
        port.ReadReply(Value(A(Entry(ProtocolLiterals.LadderEntryNews, L(S("new"), L())))));
        Assert.IsFalse(answers[answers.Count - 1], "a list with a non-text is refused");
        CollectionAssert.AreEqual(new[] { "Ann holds rank 3", "Kai holds rank 4" }, ladder.news, "a list with a non-text keeps the old one");
        port.ReadReply(Value(A(Entry(ProtocolLiterals.LadderEntryNews, L()))));
        Assert.IsNull(ladder.GetFirstNews(), "an empty list leaves the ticker nothing");
    }

    [Test]
    public void OpponentsTakeRandomIconsForEmptyPlacesAndSlotsClearWhenAllAre()
    {
        List<int> bounds = new List<int>();
        Func<int, int, int> old = GameRandom.source;
        GameRandom.source = delegate(int lo, int hi) { bounds.Add(lo); bounds.Add(hi); return hi - 1; };
        try
        {
            LadderInfoPort.ApplySlots(L(A(N(1), N(0), N(0), N(0)), A(N(2), N(0), N(0), N(0))));
            LadderInfoPort.ApplyOpponents(L(A(N(1), L(Member("a", 1), A(S(ProtocolLiterals.PlaceholderId), N(1), N(3)))), A(N(2), L(Member("b", 0)))));
        }
        finally { GameRandom.source = old; }
        LadderManager ladder = LadderManager.GetInstance();
        LadderOpponent empty = ladder.opponents[1];
        Assert.AreEqual(new object[] { 2, 1, 0, 0, 8, 3 }, new object[] { empty.position, empty.groupId, empty.value40, empty.value44, empty.nameIndex, empty.value36 });
        CollectionAssert.AreEqual(new[] { 1, 9 }, bounds, "icons 1 to 8");
        Assert.AreEqual(new object[] { 5, 6, 7, "b", 1, null }, new object[] { ladder.opponents[0].value40, ladder.opponents[0].nameIndex, ladder.opponents[0].value44, ladder.opponents[2].idText, ladder.opponents[2].position, ladder.opponents[3] });
        Assert.AreEqual("a,0,b", LadderInfoPort.JoinedIds(ladder));
        ladder.MarkCompleteGroups();
        Assert.AreEqual(new[] { true, false }, new[] { ladder.groups[0].complete, ladder.groups[1].complete });
    }

    private static ErlKVMessage Bonuses(ErlTerm bonuses, ErlTerm attrs)
    {
        return PortSession.Reply(ProtocolLiterals.LadderPush, bonuses, ProtocolLiterals.LadderBonusAttrKey, attrs);
    }

    private static ErlArray Attrs(int attack, int hpPercent) { return A(L(A(N((int)AttrType.Attack), N(attack))), L(A(N((int)AttrType.Hp), N(hpPercent)))); }

    [Test]
    public void BonusesTakeTheLaterFirstKindAndDropAnEndedSecond()
    {
        GameUtil.SetServerTime(1000 * 1000L, 0);
        LadderManager ladder = LadderManager.GetInstance();
        new LadderPushPort().ReadReply(Bonuses(
            L(A(S(ProtocolLiterals.LadderEntryC), N(3), N(50)), A(S(ProtocolLiterals.LadderEntryC), N(4), new ErlInt(5000)),
              A(S(ProtocolLiterals.LadderSecondKind), N(7), N(10)), A(S("other"), N(8), N(1))),
            L(A(N(3), Attrs(1, 1)), A(N(4), Attrs(20, 5)), A(N(7), Attrs(300, 9)))));
        Assert.AreEqual(new object[] { 5000, 20, 5f, 0, 10, 0 },
            new object[] { ladder.bonusA.expiry, ladder.bonusA.baseBonus.attack, ladder.bonusA.percentBonus.hpPercent,
                ladder.bonusBId, ladder.bonusB.expiry, ladder.bonusB.baseBonus.attack });

        LadderBonusPort port = new LadderBonusPort();
        int calls = 0;
        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
        port.ReadReply(Bonuses(L(), L(A(N(0), Attrs(9, 0)))));
        Assert.AreEqual(new[] { 1, 9 }, new[] { calls, ladder.bonusA.baseBonus.attack }, "id 0 with no first bonus goes to the first");
        Assert.Throws<ReplyFormatException>(delegate { port.ReadReply(Bonuses(L(), L(A(N(0), A(L(A(N(77), N(1))), L()))))); });
        Assert.AreEqual(9, ladder.bonusA.baseBonus.attack, "an unknown attribute changes nothing");
    }

    [Test]
    public void PlatformProfilesKeepEmptyTextsForShortPairListsAndModeOneRepliesAreIgnored()
    {
        PlatformFriendPort port = new PlatformFriendPort();
        List<Dictionary<string, PlatFormUserInfo>> got = new List<Dictionary<string, PlatFormUserInfo>>();
        PortSession.SetField(port, "callback", (Action<Dictionary<string, PlatFormUserInfo>>)delegate(Dictionary<string, PlatFormUserInfo> d) { got.Add(d); });
        ErlKVMessage reply = Value(L(A(S("u1"), L(A(S("n"), S("Ann")), A(S("i"), S("pic")))), A(S("u2"), L(A(S("n"), S("Bo"))))));
        port.requestMode = PlatformFriendPort.ReportMode;
        port.ReadReply(reply);
        Assert.AreEqual(0, got.Count);
        port.requestMode = PlatformFriendPort.FriendsMode;
        port.ReadReply(reply);
        Assert.AreEqual(new object[] { 2, "Ann", "pic", "", "", "" },
            new object[] { got[0].Count, got[0]["u1"].displayName, got[0]["u1"].iconUrl, got[0]["u2"].displayName, got[0]["u2"].iconUrl, got[0]["u2"].loginUrl });
    }

    [Test]
    public void SnapshotWithOpponentsWaitsForTheirProfilesOverTheServer()
    {
        string member = "{\"p1\", 1, 4, 5, 6, 7}";
        string steps =
            "{request, 'LadderInfoCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {{{'$lit', 'LadderEntryA'}, [{1, 0, 2, 3}]}, " +
                "{{'$lit', 'LadderEntryB'}, [{1, [" + member + ", {\"p2\", 0, 4, 5, 6, 7}]}]}}}]}.\n" +
            "{request, 'PlatformFriendCommand', [\"p1,p2\"]}.\n" +
            "{reply, [{'CommonReplyKey', [{\"p2\", [{n, \"Bo\"}, {i, \"pic\"}]}]}]}.\n" +
            "{request, 'LadderSlotRefreshCommand', [1]}.\n" +
            "{reply, [{'CommonReplyKey', {1, 0, 8, 9}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            bool? got = null;
            PortRegistry.get_Instance().GetPort<LadderInfoPort>().Access(delegate(bool ok) { got = ok; });
            Assert.IsTrue(net.PumpUntil(delegate { return got.HasValue; }), "ladder and profile replies");
            LadderManager ladder = LadderManager.GetInstance();
            Assert.AreEqual(new object[] { true, null, "Bo", false }, new object[] { got, ladder.opponents[0].playerInfo, ladder.opponents[1].playerInfo.displayName, ladder.groups[0].complete });
            bool refreshed = false;
            PortRegistry.get_Instance().GetPort<LadderSlotRefreshPort>().Access(1, delegate { refreshed = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return refreshed; }), "slot reply");
            Assert.AreEqual(new[] { 8, 9 }, new[] { ladder.groups[0].percent, ladder.groups[0].rank });
        });
    }

    [Test]
    public void PushedBonusesReachTheLadderAndABadPushChangesNothing()
    {
        string attrs = "{[{" + (int)AttrType.Attack + ", 20}], [{" + (int)AttrType.Hp + ", 5}]}";
        string steps =
            "{delay, 300}.\n" +
            "{push, 'LadderPush', [{'LadderPush', [{{'$lit', 'LadderEntryC'}, 4, 5000}]}, {'LadderBonusAttrKey', [{4, " + attrs + "}]}]}.\n" +
            "{push, 'LadderPush', [{'LadderPush', [{{'$lit', 'LadderEntryC'}, 4, 6000}]}, {'LadderBonusAttrKey', [{4, {[{77, 1}], []}}]}]}.\n" +
            "{push, 'LadderPush', [{'LadderPush', [{{'$lit', 'LadderSecondKind'}, 7, 9000}]}, {'LadderBonusAttrKey', [{7, " + attrs + "}]}]}.\n";
        GameUtil.SetServerTime(1000 * 1000L, 0);
        PortSession.Run(steps, delegate(NetHarness net)
        {
            LadderManager ladder = LadderManager.GetInstance();
            Assert.IsTrue(net.PumpUntil(delegate { return ladder.bonusBId == 7; }), "the last push");
            Assert.AreEqual(new object[] { 5000, 20, 5f, 9000, 20 },
                new object[] { ladder.bonusA.expiry, ladder.bonusA.baseBonus.attack, ladder.bonusA.percentBonus.hpPercent,
                    ladder.bonusB.expiry, ladder.bonusB.baseBonus.attack }, "the push with an unknown attribute changed nothing");
        });
    }
}
