// A number a reply brings, read by the model's own reader behind a real port
// against the loopback game server: a value of another kind, one past 32
// bits, and a negative count where a count stands each refuse that one reply
// in words with a way on, and what the player held stays (never a 0 or a
// negative figure in its place).
using System;
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class ReplyValueTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    public class Reader
    {
        public string name;
        // The request the port sends and its reply, with V where the bad
        // value stands.
        public string request;
        public string reply;
        public bool count;
        // Sets what the player holds, and what of it must stay.
        public Action hold;
        public Func<string> held;
        public Action<Action> act;
    }

    public class Case
    {
        public Reader reader;
        public string bad;
        public string kind;
        public override string ToString() { return reader.name + "Of" + kind; }
    }

    private static readonly Reader[] Readers =
    {
        // The friend list's records: the experience is a count.
        new Reader
        {
            name = "FriendExperience", request = "{request, 'FriendOverviewCommand', []}.\n",
            reply = "{30, {{\"u1\", \"p1\", \"Ann\", V, 0, \"t\", 0}}, 0, 0, 0, 0, 0}", count = true,
            hold = delegate { FriendsManager.GetInstance().SetInfo(25, new[] { new FriendInfo("u0", "p0", "Bo", 40, 0, "", 0) }, 0, 0, 0, 0); },
            held = delegate
            {
                FriendsData d = FriendsManager.GetInstance().GetData();
                return d.friendLimit + " " + d.friends[0].uid + " " + d.friends[0].exp;
            },
            act = done => PortRegistry.get_Instance().GetPort<FriendPort>().Access(done),
        },
        // The level reward's state: its first value is the record the
        // player stands at.
        new Reader
        {
            name = "LevelState", request = "{request, 'LevelInfoCommand', []}.\n", reply = "{V, [], 500, 3600, 7200}",
            hold = delegate { LevelInfoManager.GetInstance().state = 4; },
            held = delegate { LevelInfoManager m = LevelInfoManager.GetInstance(); return m.state + " " + m.GetClaimableAfter(); },
            act = done => PortRegistry.get_Instance().GetPort<LevelInfoPort>().Access(done),
        },
        // A ranking's rows: the value each row is ranked by.
        new Reader
        {
            name = "RankingValue", request = "{request, 'RankListCommand', [1]}.\n", reply = "[{1, 100, [{\"p9\", \"Ann\", V, 5}]}]",
            hold = delegate { RankManager.GetInstance().kind1Rows.Add(new RankItemKind1 { id = "p8", name = "Bo", value1 = 70 }); },
            held = delegate
            {
                List<RankItemKind1> rows = RankManager.GetInstance().kind1Rows;
                return rows.Count + " " + rows[0].id + " " + rows[0].value1;
            },
            act = done => PortRegistry.get_Instance().GetPort<RankListPort>().Access(1, done),
        },
    };

    private static IEnumerable<Case> Cases()
    {
        foreach (Reader r in Readers)
        {
            yield return new Case { reader = r, bad = "wrong_type", kind = "AnotherKind" };
            yield return new Case { reader = r, bad = "1099511627776", kind = "PastThirtyTwoBits" };
            if (r.count) yield return new Case { reader = r, bad = "-3", kind = "ANegativeCount" };
        }
    }

    [TestCaseSource("Cases")]
    public void ABadNumberRefusesItsReplyInWords(Case c)
    {
        string steps = c.reader.request + "{reply, [{'CommonReplyKey', " + c.reader.reply.Replace("V", c.bad) + "}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            TextTableManager.GetInstance().SetText(PortBase.UnreadableTextKey, "the answer could not be read");
            c.reader.hold();
            string before = c.reader.held();
            int called = 0;
            c.reader.act(delegate { called++; });
            Assert.IsTrue(net.PumpUntil(delegate { return called > 0 || TestWorld.Popup<SystemMessageWindow>() != null; }), "the reply's end");
            Assert.AreEqual(0, called, "the reply is not taken");
            SystemMessageWindow box = TestWorld.Popup<SystemMessageWindow>();
            Assert.IsNotNull(box, "the refusal is told");
            Assert.AreEqual("the answer could not be read", box.text);
            Assert.AreEqual(2, box.buttonCount, "with a way on");
            Assert.AreEqual(before, c.reader.held(), "what the player held stays");
        });
    }
}
