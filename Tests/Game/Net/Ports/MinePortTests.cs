using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class MinePortTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        MineManager.Drop();
    }

    [TearDown]
    public void TearDown() { MineManager.Drop(); }

    private static ErlTerm Props(string id, string name, int value)
    {
        return A(A(new ErlAtom(ProtocolLiterals.MineStartName), S(id)), A(new ErlAtom(name), N(value)));
    }



    [Test]
    public void SnapshotFillsListsSlotsIdsAndValuesAndOnlyTheTrueTextSetsTheFlag()
    {
        MineManager mines = MineManager.get_Instance();
        Mine known = mines.GetOrCreateMine("m1", 1);
        mines.busyCards.Add("old");
        int events = 0;
        EventDispatcher.AddEventListener(MineManager.MineEventId, MineManager.NewLogEvent, delegate(int id) { events++; });
        MineSnapshotPort.ReadSnapshot(A(L(A(S("m1"), N(5), N(6)), A(S("m2"), N(7))), L(Props("m3", ProtocolLiterals.MineKeySlots, 9)), L(S("a"), S("b")),
            L(Props("m4", ProtocolLiterals.MineKeyDuration, 2)), A(N(3), N(12)), S("no")));
        Assert.AreEqual(new object[] { 6, 1, 2, "m3", 9, "m4", 2, 3, 3, 12, false, 0 },
            new object[] { known.reward, mines.finishedMines.Count, mines.occupiedMines.Count, mines.occupiedMines[1].uid, mines.occupiedMines[1].slotCount,
                mines.searchedMine.uid, mines.searchedMine.duration, mines.busyCards.Count, mines.searchCount, mines.searchRegenTime, mines.hasNewLog, events });
        Assert.AreSame(known, mines.GetOrCreateMine("m1", 2), "kind 2 finds a kind-1 mine in the other list");
        Mine slot = mines.searchedMine;
        MineSnapshotPort.ReadSnapshot(A(L(), L(), L(S("c")), L(Props("m4", ProtocolLiterals.MineKeyDuration, 3)), A(), S(ProtocolLiterals.MineTrueText)));
        Assert.AreEqual(new object[] { true, 1, 4, 3 }, new object[] { mines.hasNewLog, events, mines.busyCards.Count, mines.searchedMine.duration });
        Assert.AreSame(slot, mines.searchedMine, "the slot keeps its mine of the same id");
        MineSnapshotPort.ReadSnapshot(A());
        Assert.AreEqual(4, mines.busyCards.Count, "an empty snapshot changes nothing");
        Assert.Throws<ReplyFormatException>(delegate
        {
            MineSnapshotPort.ReadSnapshot(A(L(A(S("m9"), N(1))), L(), L(S("d"), A(S("x"))), L(), A(N(20), N(21))));
        });
        Assert.AreEqual(new object[] { 4, 3, false }, new object[] { mines.busyCards.Count, mines.searchCount, mines.finishedMines.Exists(m => m.uid == "m9") },
            "a bad id later in the snapshot changes nothing before it");
    }

    [Test]
    public void TeamSendCallsItsFailureOnlyForMineStatusesAndARecallStartsTheCooldown()
    {
        TextTableManager.GetInstance().SetText(ProtocolLiterals.MineStatus2, "taken");
        MineTeamSendPort send = new MineTeamSendPort();
        int failures = 0;
        PortSession.SetField(send, "failureCallback", (Action)delegate { failures++; });
        send.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(N(0), S(ProtocolLiterals.MineStatus2))));
        PortSession.SetField(send, "failureCallback", (Action)delegate { failures++; });
        send.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(N(0), S("other"))));
        Assert.AreEqual(1, failures);
        CollectionAssert.AreEqual(new[] { "taken", TextTableManager.GetInstance().GetText("other") }, PortSession.Windows(), "every failure is shown as its text");

        Mine made = null;
        PortSession.SetField(send, "mineCallback", (Action<Mine>)delegate(Mine m) { made = m; });
        send.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(N(0), Props("m9", "gold", 1))));
        Assert.AreSame(MineManager.get_Instance().viewedMine, made);

        PortSession.SetField(send, "keptId", "m9");
        int before = GameUtil.GetServerTimeSeconds();
        send.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
        Assert.That(MineManager.get_Instance().cooldowns["m9"], Is.InRange(before + 20, before + 21));
        Assert.IsNotNull(TestWorld.Popup<MessageLineWindow>(), "the recall is told in a message line");

        MineLogAwardPort award = new MineLogAwardPort();
        award.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(A(N(1), N(2), N(3)), L())));
        MineLogAndAward record = MineManager.get_Instance().lastAward;
        Assert.AreEqual(new object[] { 1, 2, 3, null }, new object[] { record.workSeconds, record.totalOutput, record.lostOutput, record.logs }, "an empty log list gives no log array");
    }

    [Test]
    public void SearchIsThrottledAndTeamListsCountPagesFromOneOverTheServer()
    {
        string steps =
            "{request, 'MineSearchTextCommand', [\"ore\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'MineSearchTextCommand', [\"ore\"]}.\n" +
            "{reply, [{'CommonReplyKey', [{\"a\", 1, 2, \"d\", 4, 5, \"g\", \"h\"}]}]}.\n" +
            "{request, 'MineTeamListCommand', [\"m1\", 1]}.\n" +
            "{reply, [{'CommonReplyKey', {7, [{11, 1}, none, {21, 2, 3, 4}], 9}}]}.\n" +
            "{request, 'MineTeamListCommand', [\"m1\", 3]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'MineStatus3'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            MineSearchPort search = PortRegistry.get_Instance().GetPort<MineSearchPort>();
            search.Access("ore");
            search.Access("ore");
            net.PumpUntil(delegate { return false; }, 500);
            Assert.IsNull(WindowManager.get_Instance().FindPopup<MineFightLogWindow>(), "the second search within three seconds is not sent");
            GameUtil.SetServerTime(GameUtil.GetServerTimeMs() + 4000, GameUtil.serverBaseTime);
            search.Access("ore");
            Assert.IsTrue(net.PumpUntil(delegate { return WindowManager.get_Instance().FindPopup<MineFightLogWindow>() != null; }), "search three seconds later");
            MineFightRecord entry = WindowManager.get_Instance().FindPopup<MineFightLogWindow>().entries[0];
            Assert.AreEqual(new object[] { "h", "a", 1, 5 }, new object[] { entry.replayId, entry.firstName, entry.firstLevel, entry.secondHeadIndex });

            Mine mine = MineManager.get_Instance().GetOrCreateMine("m1", 3);
            List<MineTeam> teams = null;
            int a = 0, b = 0, events = 0;
            EventDispatcher.AddEventListener(MineManager.MineEventId, MineManager.SearchedMineLostEvent, delegate(int id) { events++; });
            MineTeamListPort list = PortRegistry.get_Instance().GetPort<MineTeamListPort>();
            list.Access(delegate(List<MineTeam> t, int x, int y) { teams = t; b = x; a = y; }, mine, 0);
            Assert.IsTrue(net.PumpUntil(delegate { return teams != null; }), "team list");
            Assert.AreEqual(new object[] { 3, null, 1, 21, 9, 7 }, new object[] { teams.Count, teams[1], teams[0].level, teams[2].cardSampleId, b, a });
            list.Access(delegate { }, mine, 2);
            Assert.IsTrue(net.PumpUntil(delegate { return events == 1; }), "a refused list of the searched mine reports it lost");
        });
    }
}
