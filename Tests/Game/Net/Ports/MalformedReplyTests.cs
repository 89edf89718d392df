// Replies a hostile or broken server could send, one for each kind of port,
// through the game's own connection against the loopback game server: a
// port that reports a failure keeps its window shut and says why, a reply
// of the wrong kind is refused whole and logged, no reader clears a known
// value before its reply is checked, and a refused send keeps what the
// player typed.
using System;
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class MalformedReplyTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    public class Case
    {
        public string name;
        // The scripted server's steps after the login.
        public string steps;
        // Sets what the client already knows, acts as the player would, and
        // pumps until the replies are in.
        public Action<NetHarness> act;
        // Checks that nothing known changed and what the player was told.
        public Action check;
        // A line the log must carry ("" for none).
        public string logged = "";
        public override string ToString() { return name; }
    }

    private const string GuildRecord =
        "{\"g1\", \"Dawn\", 3, 10, 20, 5000, 9000, \"notice\", \"decl\", \"Lead\", 1, 300, 300, [], 1, 9}";

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    private static bool Shown<T>() where T : WindowBase
    {
        return TestWorld.Loader.made.Exists(w => w is T && !w.isDestroyed);
    }

    private static void Pump(NetHarness net, Func<bool> condition, string what)
    {
        Assert.IsTrue(net.PumpUntil(condition), what);
    }

    private static string LastMessage()
    {
        MessageWindow w = TestWorld.Popup<MessageWindow>();
        return w == null ? null : w.text;
    }

    private static IEnumerable<Case> Cases()
    {
        // A status port: the ladder's state answered by a refusal, then by
        // a value of no kind the reader knows. The hub stays shut each time
        // and the player reads why; the ladder keeps what it had.
        foreach (string reply in new[] { "{'$atom', 'FalseStatus'}", "42" })
        {
            bool status = reply.StartsWith("{");
            yield return new Case
            {
                name = "LadderStateIs" + (status ? "ARefusal" : "OfTheWrongKind"),
                steps = "{request, 'LadderEnterCommand', []}.\n{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
                        "{request, 'LadderInfoCommand', []}.\n{reply, [{'CommonReplyKey', " + reply + "}]}.\n",
                act = delegate(NetHarness net)
                {
                    Texts.SetText(LadderInfoPort.StateUnreadTextId, "the ladder is unread");
                    Texts.SetText(ProtocolLiterals.FalseStatus, "the ladder refused");
                    LadderManager.GetInstance().dailyLimitC = 7;
                    LaddersWindow.Enter();
                    Pump(net, delegate { return LastMessage() != null; }, "the ladder's refusal said");
                },
                check = delegate
                {
                    Assert.IsFalse(Shown<LaddersWindow>(), "the hub stays shut");
                    Assert.AreEqual(status ? "the ladder refused" : "the ladder is unread", LastMessage());
                    Assert.AreEqual(7, LadderManager.GetInstance().dailyLimitC);
                },
                logged = status ? "ladder state not read: ladder state is the status" : "ladder state not read: ladder state is Erl",
            };
        }

        // A record port: the player's guild, then a guild info that is no
        // record (a number) and one that is a record too short to read.
        foreach (string bad in new[] { "42", "{\"g1\", \"Dawn\"}" })
        {
            int replies = 0;
            yield return new Case
            {
                name = "GuildInfoIs" + (bad == "42" ? "NoRecord" : "AShortRecord"),
                steps = "{request, 'GuildInfoCommand', []}.\n{reply, [{'CommonReplyKey', " + GuildRecord + "}]}.\n" +
                        "{request, 'GuildInfoCommand', []}.\n{reply, [{'CommonReplyKey', " + bad + "}]}.\n",
                act = delegate(NetHarness net)
                {
                    GuildInfoPort port = PortRegistry.get_Instance().GetPort<GuildInfoPort>();
                    port.Access(delegate { replies++; });
                    Pump(net, delegate { return replies == 1; }, "the guild");
                    Assert.IsNotNull(GuildManager.GetInstance().guild, "the good record is read");
                    port.Access(delegate { replies++; });
                    Pump(net, delegate { return replies == 2; }, "the bad guild reply, called back");
                },
                check = delegate
                {
                    Guild g = GuildManager.GetInstance().guild;
                    Assert.IsNotNull(g, "the guild the client knew stays");
                    Assert.AreEqual(new object[] { "g1", "Dawn", 1 }, new object[] { g.guildId, g.name, g.position });
                },
                logged = "guild info refused, the guild kept: ",
            };
        }

        // A list port: the guild list, then a number in its place.
        {
            int replies = 0;
            yield return new Case
            {
                name = "GuildListIsNoList",
                steps = "{request, 'GuildListCommand', []}.\n{reply, [{'CommonReplyKey', [{\"g2\", 1, \"Gg2\", \"t3\", 4, 5, 6, \"t7\", []}]}]}.\n" +
                        "{request, 'GuildListCommand', []}.\n{reply, [{'CommonReplyKey', 42}]}.\n",
                act = delegate(NetHarness net)
                {
                    GuildListPort port = PortRegistry.get_Instance().GetPort<GuildListPort>();
                    port.Access(delegate { replies++; });
                    Pump(net, delegate { return replies == 1; }, "the guild list");
                    port.Access(delegate { replies++; });
                    Pump(net, delegate { return replies == 2; }, "the bad list reply, called back");
                },
                check = delegate
                {
                    List<GuildRankInfo> list = GuildManager.GetInstance().guildList;
                    Assert.IsNotNull(list);
                    Assert.AreEqual(new[] { "g2" }, list.ConvertAll(g => g.guildId).ToArray(), "the list stays");
                },
                logged = "GuildListPort: the reply is no list but ",
            };
        }

        // A reply read whole before it is kept: the expedition's state, then
        // a state too short to read when the route is opened again. The
        // route stays shut, the player reads why, and the opponent he knew
        // is still there.
        {
            ExpeditionOpponent known = null;
            yield return new Case
            {
                name = "ExpeditionStateIsTooShort",
                steps = "{request, 'ExpeditionInfoCommand', []}.\n{reply, [{'CommonReplyKey', {{4, 20, 0, [], []}, " +
                        "{[], 1234, [], 101, \"Rival\", 30, 1, 2, \"p9\"}}}]}.\n" +
                        "{request, 'ExpeditionInfoCommand', []}.\n{reply, [{'CommonReplyKey', {{9, 9, 9}, {}}}]}.\n",
                act = delegate(NetHarness net)
                {
                    Texts.SetText(ExpeditionManager.StateUnreadKey, "the route is unread");
                    ExpeditionManager m = ExpeditionManager.get_Instance();
                    m.config = new ExpeditionConfig("10|5|100|30|1|1|k1,k2,k3|7,8,9|1#2,3#4");
                    PlayerManager.GetInstance().player.level = 50;
                    int replies = 0;
                    PortRegistry.get_Instance().GetPort<ExpeditionInfoPort>().Access(delegate { replies++; });
                    Pump(net, delegate { return replies == 1; }, "the expedition's state");
                    known = m.opponent;
                    Assert.AreEqual("Rival", known.name);
                    m.loaded = false;
                    m.Open();
                    Pump(net, delegate { return LastMessage() != null; }, "the route's refusal said");
                },
                check = delegate
                {
                    ExpeditionManager m = ExpeditionManager.get_Instance();
                    Assert.IsFalse(Shown<ExpeditionWindow>(), "the route stays shut");
                    Assert.AreEqual("the route is unread", LastMessage());
                    Assert.AreSame(known, m.opponent, "the known opponent stays");
                    Assert.AreEqual(new[] { 4, 20 }, new[] { m.stage, m.supply });
                },
                logged = "expedition information not read: expedition information has 3 elements, needs 5",
            };
        }

        // A send port: a chat line the server refuses, once with a status of
        // its own and once with a value of no kind; each is said on a line
        // and the typed text stays in the input.
        foreach (string reply in new[] { "\"chat_closed_here\"", "42" })
        {
            bool status = reply.StartsWith("\"");
            ChatWindow w = null;
            yield return new Case
            {
                name = "ChatSendIs" + (status ? "Refused" : "OfTheWrongKind"),
                steps = "{expect, 'ChatSendCommand', [{'ChatMessageKey', \"hello there\"}]}.\n{reply, [{'CommonReplyKey', " + reply + "}]}.\n",
                act = delegate(NetHarness net)
                {
                    Texts.SetText("chat_closed_here", "this channel is closed");
                    Texts.SetText(ProtocolLiterals.ChatLine2TextId, "not sent");
                    w = new ChatWindow();
                    // The input as typed into (its value is read without the
                    // platform's text field, which this test has none of).
                    w.channelInput = new UITextInput();
                    PortSession.SetField(w.channelInput, "inputValue", "hello there");
                    PortSession.SetField(w.channelInput, "needsInit", false);
                    w.SwitchChannel(ChatWindow.WorldChannel);
                    w.Send();
                    Pump(net, delegate { return TestWorld.Lines().Count > 0; }, "the refusal said");
                },
                check = delegate
                {
                    CollectionAssert.AreEqual(new[] { status ? "this channel is closed" : "not sent" }, TestWorld.Lines());
                    Assert.AreEqual("hello there", w.channelInput.value, "the typed text stays");
                },
                logged = status ? "" : "ChatSendPort | chat send reply is Erl",
            };
        }
    }

    [TestCaseSource("Cases")]
    public void ABadReplyIsSaidInWordsAndChangesNothingKnown(Case c)
    {
        PortSession.Run(c.steps, delegate(NetHarness net)
        {
            c.act(net);
            c.check();
        });
        if (c.logged != "")
            StringAssert.Contains(c.logged, string.Join("\n", TestWorld.sink.lines.ToArray()) + TestWorld.stdout.ToString());
    }
}
