using System;
using System.Collections.Generic;
using System.Text;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class ArenaPortTests
{
    private ArenaManager arena;
    private Func<int, int, int> random;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(ArenaFillerSampleManager.TableName, string.Join("\n", new[]
        {
            "1|501|a|900", "2|502|b|800", "3|503|c|700",
        }));
        arena = ArenaManager.GetInstance();
        random = GameRandom.source;
    }

    [TearDown]
    public void TearDown()
    {
        GameRandom.source = random;
        ConfigFixture.Cleanup();
    }

    private static ErlKVMessage Value(ErlTerm v) { return PortSession.Reply(ProtocolLiterals.CommonReplyKey, v); }

    private static ErlTerm[] Entries(int n)
    {
        ErlTerm[] e = new ErlTerm[n];
        for (int i = 0; i < n; i++)
            e[i] = i == 0 ? A(N(0), S(ProtocolLiterals.ArenaEmptySlot))
                : i == 1 ? A(N(1), S("seed"))
                : i == 3 ? A(N(i), N(7), N(8), S("n" + i), S("s"), N(3), N(4), S("false"), N(5), S("false"), N(9))
                : A(N(i), N(7), N(8), S("n" + i), S("s"), N(3), N(4), S(i % 2 == 0 ? " True" : "false"), N(5), S("false"));
        return e;
    }

    private static ErlArray Bracket(int state, int timer, int entries)
    {
        return A(N(state), N(5000), N(9), new ErlInt(timer), new ErlList(Entries(entries)));
    }

    [TestCase(1, -5, 55, 55, false)]
    [TestCase(9, 0, 60, 0, false)]
    [TestCase(2, 0, 60, 0, true)]
    [TestCase(8, 30, 90, 0, true)]
    public void BracketExistsInStatesTwoToEight(int state, int fourth, int timer, int shown, bool hasBracket)
    {
        ArenaBracketPort port = new ArenaBracketPort();
        int calls = 0;
        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
        arena.ownFighter = new ArenaFighterInfo();
        port.ReadReply(Value(Bracket(state, fourth, 127)));
        port.ReadReply(Value(Bracket(state, fourth, 127)));
        Assert.AreEqual(new object[] { state, 5000, 9, timer, shown, 1 },
            new object[] { arena.state, arena.stateEndTime, arena.bracketValue, arena.bracketTimer, arena.bracketTimerShown, calls });
        Assert.IsNull(arena.ownFighter);
        Assert.AreEqual(hasBracket, arena.bracket != null);
        if (!hasBracket) return;
        Assert.AreEqual(127, arena.bracket.Count);
        ArenaBracketEntry e2 = arena.bracket[2], e3 = arena.bracket[3];
        Assert.AreEqual(new object[] { "", "seed", 2, 7, 8, "n2", true, false, 5, 126 },
            new object[] { arena.bracket[0].label, arena.bracket[1].label, e2.slot, e2.value1, e2.value2, e2.name, e2.flag1, e3.flag1, e2.value5, arena.bracket[126].slot });
        // The guess award comes only with an entry that sends it.
        Assert.AreEqual(new[] { 0, 9 }, new[] { e2.guessAwardId, e3.guessAwardId });
    }

    [Test]
    public void BracketRepliesThatAreNotWholeChangeNothingOrClear()
    {
        ArenaBracketPort port = new ArenaBracketPort();
        port.ReadReply(Value(Bracket(4, 0, 127)));
        Assert.Throws<ReplyFormatException>(delegate { port.ReadReply(Value(Bracket(3, 0, 126))); });
        Assert.AreEqual(new object[] { 4, 127 }, new object[] { arena.state, arena.bracket.Count }, "a short bracket is refused whole");
        ErlTerm[] bad = Entries(127);
        bad[50] = A(N(50), N(7), N(8), S("n"), S("s"), N(3), N(4), S("maybe"), N(5), S("false"));
        Assert.Throws<ReplyFormatException>(delegate { port.ReadReply(Value(A(N(5), N(1), N(1), N(1), new ErlList(bad)))); });
        Assert.AreEqual(4, arena.state);
        int calls = 0;
        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
        port.ReadReply(Value(new ErlAtom("closed")));
        Assert.AreEqual(new object[] { -1, null, 1 }, new object[] { arena.state, arena.bracket, calls });
    }

    [Test]
    public void StateIsAnsweredFromTheManagerUntilItEnds()
    {
        arena.state = 3;
        arena.stateEndTime = GameUtil.GetServerTimeSeconds() + 10;
        int[] got = null;
        new ArenaStatePort().Access(delegate(int s, int t) { got = new[] { s, t }; });
        Assert.AreEqual(new[] { 3, arena.stateEndTime }, got, "answered at once without a connection");
        Assert.IsNull(ArenaStatePort.ReadState(Value(S("x"))));
        Assert.AreEqual(new[] { 6, 70 }, ArenaStatePort.ReadState(Value(A(N(6), N(70)))));
        Assert.IsTrue(ArenaStatePort.IsStale());
    }

    // The hall's tile asks for the state as it shows, and a tap on it asks
    // again while that reply is on its way: each reply answers its own
    // caller, once, so the tap opens one window.
    [Test]
    public void TwoAsksInFlightAreEachAnsweredOnce()
    {
        arena.stateEndTime = 0;
        string steps =
            "{request, 'ArenaStateCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {3, 2000000000}}]}.\n" +
            "{request, 'ArenaStateCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {3, 2000000000}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            int shown = 0, tapped = 0;
            ArenaStatePort port = PortRegistry.get_Instance().GetPort<ArenaStatePort>();
            port.Access(delegate { shown++; });
            port.Access(delegate { tapped++; });
            Assert.IsTrue(net.PumpUntil(delegate { return shown + tapped == 2; }), "both replies read");
            Assert.AreEqual(new[] { 1, 1 }, new[] { shown, tapped });
        });
    }

    private static ErlArray Audition(ErlTerm opponents)
    {
        return A(S("me"), S("guild"), N(2), N(3), N(4), N(5), N(6), N(7), N(8), A(N(9), N(10)), S("none"), A(N(11), N(12), N(13)), opponents, N(14));
    }

    [Test]
    public void AuditionReadsTheOwnRecordAndPadsOpponentsWithFillers()
    {
        List<int> draws = new List<int>();
        GameRandom.source = delegate(int min, int max) { draws.Add(max); return 2; };
        arena.auditionValue5 = 77;
        ArenaAuditionInfoPort info = new ArenaAuditionInfoPort();
        int calls = 0;
        PortSession.SetField(info, "callback", (Action)delegate { calls++; });
        ErlArray opponents = A(A(S("rival"), S("g"), N(21), N(22), N(23), N(1), N(31), N(4)), A(S("x"), S("y"), N(1), N(1), N(1), N(0)),
            A(S(ProtocolLiterals.ArenaFillerMarker), N(1)));
        info.ReadReply(Value(Audition(opponents)));
        Assert.AreEqual(1, calls);
        Assert.AreEqual(new object[] { "me", 3, 2, 4, 5, 7 },
            new object[] { arena.ownFighter.name, arena.ownFighter.value1, arena.ownFighter.value2, arena.ownFighter.value5, arena.ownFighter.value3, arena.ownFighter.value4 });
        Assert.AreEqual(new[] { 6, 8, 9, 10, 0, 0, 11, 12, 13, 14 }, new[] { arena.auditionValue1, arena.auditionValue2, arena.auditionValue3,
            arena.auditionValue4, arena.auditionValue5, arena.auditionValue6, arena.auditionValue7, arena.auditionValue8, arena.auditionValue9, arena.auditionValue10 });
        Assert.AreEqual(5, arena.opponents.Count);
        ArenaFighterInfo rival = arena.opponents[0], filler = arena.opponents[2];
        Assert.AreEqual(new object[] { 1, 21, 22, 23, true, false }, new object[] { rival.slot, rival.value2, rival.value6, rival.value7, rival.flag, rival.isFiller });
        // The levels after the beaten flag are read; a tuple without them
        // leaves both at 0.
        Assert.AreEqual(new[] { 31, 4, 0, 0 }, new[] { rival.level, rival.vipLevel, arena.opponents[1].level, arena.opponents[1].vipLevel });
        Assert.AreEqual(new object[] { 3, ProtocolLiterals.ArenaFillerNamePrefix + "2", 502, 800, true, true },
            new object[] { filler.slot, filler.name, filler.value2, filler.value6, filler.isFiller, filler.flag });
        Assert.AreEqual(new object[] { 5, true, 502 }, new object[] { arena.opponents[4].slot, arena.opponents[4].isFiller, arena.opponents[4].value2 });
        Assert.AreEqual(new[] { 4, 4, 4 }, draws.ToArray(), "rows 1 to 3 drawn for the named filler and the two padding ones");

        // The refresh reader leaves numbers of a missing sub-tuple alone and
        // does not name its fillers.
        arena.auditionValue5 = 77;
        ArenaAuditionRefreshPort refresh = new ArenaAuditionRefreshPort();
        List<string> got = new List<string>();
        PortSession.SetField(refresh, "callback", (Action<string>)delegate(string s) { got.Add(s); });
        refresh.ReadReply(Value(Audition(A(A(S(ProtocolLiterals.ArenaFillerMarker), N(0))))));
        Assert.AreEqual(new object[] { 77, "" }, new object[] { arena.auditionValue5, arena.opponents[0].name });
        refresh.ReadReply(Value(S("busy")));
        CollectionAssert.AreEqual(new[] { null, "busy" }, got);
    }

    [Test]
    public void AuditionStatusesAndFlags()
    {
        ArenaAuditionInfoPort info = new ArenaAuditionInfoPort();
        int calls = 0;
        PortSession.SetField(info, "callback", (Action)delegate { calls++; });
        // A refusal is told in the game's words, never as the server's
        // status: the text of a known one, the arena's general one for the
        // rest.
        TextTableManager.GetInstance().SetText("arena_closed", "The auditions are over.");
        TextTableManager.GetInstance().SetText("arena_refusal", "The arena cannot do that now.");
        info.ReadReply(Value(S("arena_closed")));
        info.ReadReply(Value(S("arena_not_open")));
        info.ReadReply(Value(Audition(L())));
        CollectionAssert.AreEqual(new[] { "The auditions are over.", "The arena cannot do that now." }, PortSession.Windows());
        Assert.AreEqual(0, calls, "the info port drops its callback on a refusal");

        arena.ownFighter = null;
        new ArenaAuditionReloadPort().ReadReply(Value(Audition(S("none"))));
        Assert.IsNull(arena.ownFighter, "no opponent list, no own record");
        Assert.Throws<ReplyFormatException>(delegate { new ArenaAuditionReloadPort().ReadReply(Value(A(S("me"), S("g")))); });

        // check, confirm, pick: success, another status, no value
        List<string> answers = new List<string>();
        foreach (ArenaAuditionCheckPort p in new ArenaAuditionCheckPort[] { new ArenaAuditionCheckPort(), new ArenaAuditionConfirmPort(), new ArenaAuditionPickPort() })
        {
            PortSession.SetField(p, "callback", (Action<bool>)delegate(bool ok) { answers.Add(p.GetType().Name + ok); });
            p.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
            p.ReadReply(Value(S("full")));
            p.ReadReply(PortSession.Reply());
        }
        CollectionAssert.AreEqual(new[] { "ArenaAuditionCheckPortTrue", "ArenaAuditionCheckPortFalse", "ArenaAuditionCheckPortFalse",
            "ArenaAuditionConfirmPortTrue", "ArenaAuditionConfirmPortFalse",
            "ArenaAuditionPickPortTrue", "ArenaAuditionPickPortFalse", "ArenaAuditionPickPortFalse" }, answers);
    }

    [Test]
    public void BracketAndAuditionOverTheServer()
    {
        StringBuilder entries = new StringBuilder("{{0, \"empty\"}");
        for (int i = 1; i < 127; i++) entries.Append(", {").Append(i).Append(", \"p").Append(i).Append("\"}");
        entries.Append("}");
        string steps =
            "{request, 'ArenaBracketCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {3, 99, 1, -5, " + entries + "}}]}.\n" +
            "{request, 'ArenaAuditionPickCommand', [\"4\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            bool bracket = false;
            PortRegistry.get_Instance().GetPort<ArenaBracketPort>().Access(delegate { bracket = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return bracket; }), "bracket reply");
            ArenaManager a = ArenaManager.GetInstance();
            Assert.AreEqual(new object[] { 3, 127, "p126", 55 }, new object[] { a.state, a.bracket.Count, a.bracket[126].label, a.bracketTimerShown });
            bool? picked = null;
            PortRegistry.get_Instance().GetPort<ArenaAuditionPickPort>().Access(4, delegate(bool ok) { picked = ok; });
            Assert.IsTrue(net.PumpUntil(delegate { return picked == true; }), "pick reply");
        });
    }
}
