// The game against a server that damages its replies, through the game's own
// connection, a relay and the serve mode: each kind of damage on a step of
// the login chain, a window's request and a list the menu asks for in the
// background. Every request ends for the port that sent it: its reply read
// (the damage was harmless), a refusal in words with a way on, or, for a
// connection closed under it, the loss handling alone. None is left waiting.
using System;
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class HostileReplyTests
{
    public enum Outcome { Silence, CalledBack, Words, ConnectionLost }

    public class Target
    {
        public string name;
        // The command whose reply is damaged, or the push's.
        public string command;
        public bool push;
        public Action<Action> act;
        public override string ToString() { return name; }
    }

    private static readonly Target[] Targets =
    {
        new Target { name = "LoginChainPlayerInfo", command = ProtocolLiterals.PlayerInfoCommand,
                     act = done => ServeSession.Port<PlayerInfoPort>().Access(done) },
        new Target { name = "WindowGuildList", command = ProtocolLiterals.GuildListCommand,
                     act = done => ServeSession.Port<GuildListPort>().Access(done) },
        new Target { name = "BackgroundInvitations", command = ProtocolLiterals.GuildInvitationListCommand,
                     act = done => { GuildInvitationListPort p = ServeSession.Port<GuildInvitationListPort>(); p.waitMask = false; p.Access(done); } },
        // The new bulletins' reply is followed by a push of the one put up
        // meanwhile; the push is damaged, the reply passes.
        new Target { name = "PushedBulletin", command = ProtocolLiterals.GameEventPush, push = true,
                     act = done => ServeSession.Port<NewBulletinPort>().Access(done) },
    };

    public class Case
    {
        public HostileRelay.Damage kind;
        public Target target;
        public override string ToString() { return kind + "On" + target.name; }
    }

    private static IEnumerable<Case> Cases()
    {
        foreach (Target t in Targets)
            foreach (HostileRelay.Damage k in HostileRelay.AllKinds)
                yield return new Case { kind = k, target = t };
    }

    private ServeServer server;
    private int accounts;
    private static readonly Dictionary<string, int> Tally = new Dictionary<string, int>();
    private static long longestWaitMs;

    [TestFixtureSetUp]
    public void StartServer() { server = new ServeServer(); }

    [TestFixtureTearDown]
    public void StopServer()
    {
        server.Dispose();
        List<string> figures = new List<string>();
        foreach (KeyValuePair<string, int> t in Tally) figures.Add(t.Key + " " + t.Value);
        Console.WriteLine("hostile replies: " + string.Join(", ", figures.ToArray()) + "; longest wait " + longestWaitMs + " ms");
    }

    private static SystemMessageWindow Refusal() { return TestWorld.Popup<SystemMessageWindow>(); }

    private static Outcome Seen(ServeSession s, int called)
    {
        if (s.net.controller.disconnects > 0) return Outcome.ConnectionLost;
        if (Refusal() != null || TestWorld.Popup<MessageWindow>() != null || TestWorld.Lines().Count > 0) return Outcome.Words;
        return called > 0 ? Outcome.CalledBack : Outcome.Silence;
    }

    // Whether the client has dealt with the damaged reply as far as it can
    // without its clock: the reply was read, dropped, or never came.
    private static bool Settled(HostileRelay relay)
    {
        List<string> done = relay.Done;
        if (done.Count == 0) return false;
        if (done[0].StartsWith(HostileRelay.Damage.DroppedFrame.ToString())) return true;
        return TestWorld.sink.lines.Exists(l => l.Contains("matches no request") || l.Contains("request ended") || l.Contains("malformed message") || l.Contains("checksum"));
    }

    // A damaged push has no request to end: the client has read it, or
    // refused it, or lost it with the frame or the connection.
    private static bool PushSettled(ServeSession s, HostileRelay relay)
    {
        List<string> done = relay.Done;
        if (done.Count == 0) return false;
        if (done[0].StartsWith(HostileRelay.Damage.DroppedFrame.ToString()) || s.net.controller.disconnects > 0) return true;
        return TestWorld.sink.lines.Exists(l => l.Contains("push: " + ProtocolLiterals.GameEventPush) || l.Contains("malformed message") || l.Contains("checksum"));
    }

    // A value a reply brings is checked where its port reads it: damaged
    // into another kind, made a negative count or bytes that are no text, it
    // refuses that one reply in words with a way on; nothing of it is kept
    // (never a 0 for a number it could not read), nor shown.
    public class ValueCase
    {
        public string name;
        public string command;
        public HostileRelay.Damage kind;
        // The one key damaged, where the reply has others.
        public string key;
        public Action<Action> act;
        public Func<string> state;
        public override string ToString() { return name; }
    }

    private static Player Me() { return PlayerManager.GetInstance().player; }

    private static readonly ValueCase[] ValueCases =
    {
        new ValueCase { name = "ALadderCountOfNoNumber", command = ProtocolLiterals.LadderCountCommand, kind = HostileRelay.Damage.WrongType,
                        act = done => ServeSession.Port<LadderCountPort>().Access(done),
                        state = () => LadderManager.GetInstance().ladderCount.ToString() },
        new ValueCase { name = "ANoticeValueOfNoNumber", command = ProtocolLiterals.NoticeValueCommand, kind = HostileRelay.Damage.WrongType,
                        act = done => ServeSession.Port<NoticeValuePort>().Access(done),
                        state = () => NoticeManager.GetInstance().plainNumber.ToString() },
        new ValueCase { name = "ATeamStateOfNoNumber", command = ProtocolLiterals.TeamStateCommand, kind = HostileRelay.Damage.WrongType,
                        act = done => ServeSession.Port<TeamStatePort>().Access(done),
                        state = () => Me().teamState + " known " + Me().teamStateKnown },
        new ValueCase { name = "ATeamStatePastThirtyTwoBits", command = ProtocolLiterals.TeamStateCommand, kind = HostileRelay.Damage.PastThirtyTwoBits,
                        act = done => ServeSession.Port<TeamStatePort>().Access(done),
                        state = () => Me().teamState + " known " + Me().teamStateKnown },
        new ValueCase { name = "ANegativeMerit", command = ProtocolLiterals.ShopListCommand, kind = HostileRelay.Damage.NegativeCount,
                        key = ProtocolLiterals.MeritKey, act = done => ServeSession.Port<ShopListPort>().Access(done),
                        state = () => Me().meritPoints.ToString() },
        // The purchase's own pushes bring the stamina it bought: the reply
        // holds nothing more to keep, and its bytes are not shown.
        new ValueCase { name = "AStaminaAnswerOfBytesThatAreNoText", command = ProtocolLiterals.StaminaBuyCommand, kind = HostileRelay.Damage.NoText,
                        act = done => ServeSession.Port<StaminaBuyPort>().Access(null, null, done) },
    };

    [Test, TestCaseSource("ValueCases")]
    public void AValueThatDoesNotReadRefusesItsReply(ValueCase c)
    {
        using (HostileRelay relay = new HostileRelay(server.port, 20270104, 1.0, new[] { c.kind }, c.command))
        using (ServeSession s = new ServeSession(server, relay.port))
        {
            relay.limit = 1;
            relay.onlyKey = c.key;
            int n = ++accounts;
            s.LogIn("valued" + n, "Va" + (char)('a' + n / 26) + (char)('a' + n % 26));
            string before = c.state == null ? null : c.state();
            int called = 0;
            c.act(delegate { called++; });
            s.Pump(delegate { return called > 0 || Refusal() != null || TestWorld.Lines().Count > 0; }, "the damaged reply's end");
            CollectionAssert.AreEqual(new[] { c.kind + " " + c.command }, relay.Done, "the one damage done");
            Assert.AreEqual(0, called, "a reply that does not read is not taken");
            CollectionAssert.IsEmpty(TestWorld.Lines(), "nothing of the reply is shown");
            SystemMessageWindow box = Refusal();
            Assert.IsNotNull(box, "the refusal is told");
            StringAssert.Contains(TextTableManager.GetInstance().GetText(PortBase.UnreadableTextKey).Split('~')[0], box.text);
            Assert.AreEqual(2, box.buttonCount, "with a way on");
            if (c.state != null) Assert.AreEqual(before, c.state(), "what the player holds stays");
            Assert.AreEqual(0, s.net.controller.disconnects, "one bad reply is no lost connection");
            Assert.AreEqual(0, s.net.controller.loginResets, "the session is kept");
        }
    }

    [Test, TestCaseSource("Cases")]
    public void EveryRequestEndsForItsOwner(Case c)
    {
        using (HostileRelay relay = new HostileRelay(server.port, 20270104, 1.0, new[] { c.kind }, c.target.command))
        using (ServeSession s = new ServeSession(server, relay.port))
        {
            relay.limit = 1;
            int n = ++accounts;
            s.LogIn("hostile" + n, "Ro" + (char)('a' + n / 26) + (char)('a' + n % 26));
            int called = 0;
            c.target.act(delegate { called++; });
            if (c.target.push) s.Pump(delegate { return PushSettled(s, relay); }, "the damaged push taken");
            s.Pump(delegate { return Seen(s, called) != Outcome.Silence || Settled(relay); }, "the damaged reply's end");
            long waited = 0;
            if (Seen(s, called) == Outcome.Silence)
            {
                // No reply it can read is coming: the request's time limit
                // is all that can end it.
                waited = ConnectManager.RequestTimeout + RequestDispatcher.CheckInterval;
                TestWorld.Advance(waited);
                s.Pump(delegate { return Seen(s, called) != Outcome.Silence; }, "the request's end by its time-out");
            }
            Outcome o = Seen(s, called);
            lock (Tally)
            {
                Tally[o.ToString()] = (Tally.ContainsKey(o.ToString()) ? Tally[o.ToString()] : 0) + 1;
                longestWaitMs = Math.Max(longestWaitMs, waited);
            }
            CollectionAssert.AreEqual(new[] { c.kind + " " + c.target.command }, relay.Done, "the one damage done");
            Assert.AreEqual(0, RequestDispatcher.Instance.RepliesAwaited, "no request left waiting");
            Assert.AreEqual(0, s.net.controller.loginResets, "the session is kept");
            if (c.kind == HostileRelay.Damage.ClosedMidReply)
            {
                Assert.AreEqual(Outcome.ConnectionLost, o, "a closed connection is a lost one");
                Assert.IsNull(Refusal(), "the loss handling alone speaks");
                return;
            }
            Assert.AreEqual(0, s.net.controller.disconnects, "one bad reply is no lost connection");
            Assert.AreNotEqual(Outcome.Silence, o);
            if (c.target.push)
            {
                // The push is read whole or not at all: the one bulletin it
                // carries, or none.
                List<NewBulletin> pushed = BulletinManager.GetInstance().newBulletins;
                Assert.LessOrEqual(pushed == null ? 0 : pushed.Count, 1);
                Assert.IsEmpty(s.Errors.FindAll(l => l.StartsWith("exception:")), "no reader's fault escapes");
            }
            SystemMessageWindow box = Refusal();
            if (box == null) return;
            // The refusal offers the request again; sent again, it goes
            // through the relay unharmed and ends for its owner.
            Assert.AreEqual(2, box.buttonCount);
            StringAssert.Contains(TextTableManager.GetInstance().GetText(waited > 0 ? PortBase.TimedOutTextKey : PortBase.UnreadableTextKey).Split('~')[0], box.text);
            TestWorld.Press(box, 0);
            s.Pump(delegate { return called > 0 || Refusal() != null; }, "the request sent again");
            Assert.AreEqual(1, called, "the request sent again is read");
        }
    }
}
