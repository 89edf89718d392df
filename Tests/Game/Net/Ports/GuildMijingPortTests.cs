using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class GuildMijingPortTests
{
    private static readonly string Yes = ProtocolLiterals.SharedFlagLiteral;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        GuildMijingManager.Reset();
        GuildMijingManager.GetInstance().realms["r1"] = new GuildMijingRealmRow
        {
            guildCosts = new[] { 100, 200 }, playerCosts = new[] { 5, 7 }, entryIds = new[] { "e1", "e2" },
        };
    }

    [TearDown]
    public void TearDown() { GuildMijingManager.Reset(); }

    private static List<string> Lines()
    {
        return TestWorld.Lines();
    }

    [Test]
    public void RealmListUpdatesKnownRecordsInPlaceAndOpeningSpendsByPayment()
    {
        GuildMijingListPort list = new GuildMijingListPort();
        List<GuildMijingInfo> got = null;
        int events = 0;
        EventDispatcher.AddEventListener(GuildMijingInfo.RealmEventId, ProtocolLiterals.MijingEventName, delegate(int id) { events++; });
        PortSession.SetField(list, "callback", (Action<List<GuildMijingInfo>>)delegate(List<GuildMijingInfo> l) { got = l; });
        list.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, L(A(S("r1"), S("no"), N(3), S(Yes), N(1), N(0)))));
        GuildMijingInfo first = got[0];
        Assert.AreEqual(new object[] { false, 3, true, 200, 1 }, new object[] { first.open, first.state, first.secondFlag, first.GuildCost(), events });
        PortSession.SetField(list, "callback", (Action<List<GuildMijingInfo>>)delegate(List<GuildMijingInfo> l) { got = l; });
        list.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, L(A(S("r1"), S(Yes), N(4), S("no"), N(0), N(1)))));
        Assert.AreSame(first, got[0], "a known realm is updated in place");
        Assert.AreEqual(new object[] { true, 4, 1, 2 }, new object[] { first.open, first.state, GuildMijingManager.GetInstance().infos.Count, events });
        Assert.Throws<ReplyFormatException>(delegate
        {
            list.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, L(A(S("r1"), S("no"), N(8), S("no"), N(0), N(0)), A(S("r2")))));
        });
        Assert.AreEqual(new object[] { true, 4, 1 }, new object[] { first.open, first.state, GuildMijingManager.GetInstance().infos.Count },
            "a bad later realm changes no realm before it");

        GuildManager.GetInstance().guild = new Guild { funds = 1000 };
        PlayerManager.GetInstance().player.realmCurrency = 50;
        GuildMijingOpenPort open = new GuildMijingOpenPort();
        PortSession.SetField(open, "realm", first);
        PortSession.SetField(open, "payment", ProtocolLiterals.RealmGuildPayment);
        open.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
        PortSession.SetField(open, "payment", "gems");
        open.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
        Assert.AreEqual(new object[] { 900, 43, 0 }, new object[] { GuildManager.GetInstance().guild.funds, PlayerManager.GetInstance().player.realmCurrency, first.state });

        first.playerCostIndex = 5;
        first.state = 9;
        Assert.Throws<ReplyFormatException>(delegate { open.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus)); });
        Assert.AreEqual(new object[] { 43, 9 }, new object[] { PlayerManager.GetInstance().player.realmCurrency, first.state }, "a cost outside the table spends nothing");
    }

    [Test]
    public void InfoSkipsUnknownEntriesAndFightPointReadsOnlyTheRefusalTag()
    {
        GuildMijingInfo2 info = GuildMijingInfoPort.ReadInfo(A(S("r1"), N(3), N(4), L(A(S("e2"), N(9)), A(S("zz"), N(1)))));
        Assert.AreEqual(new object[] { 3, 4, 0, 9, 2 }, new object[] { info.value1, info.value2, info.entries[0].value, info.FindPoint("e2").value, info.entries.Count });
        Assert.AreSame(info, GuildMijingInfoPort.ReadInfo(A(S("r1"), N(3), N(4), L())));

        TextTableManager.GetInstance().SetText(ProtocolLiterals.RealmRefusedTextId, "taken by %1 {x");
        GuildMijingFightPointPort point = new GuildMijingFightPointPort();
        point.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(new ErlAtom("other"), S("Bo"))));
        point.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(new ErlAtom(ProtocolLiterals.SuccessStatus), S("Bo"))));
        Assert.AreEqual(0, Lines().Count, "another tag, and a tuple led by the success text, do nothing");
        point.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, A(new ErlAtom(ProtocolLiterals.RefusedStatus), S("Bo"))));
        CollectionAssert.AreEqual(new[] { "taken by Bo {x" }, Lines());
    }

    [Test]
    public void FightPointRefreshesTheRealmAndRankingCountsFromOneOverTheServer()
    {
        string steps =
            "{request, 'RealmFightPointCommand', [\"r1\", \"Ann\", \"Bo\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'RealmInfoCommand', [\"r1\"]}.\n" +
            "{reply, [{'CommonReplyKey', {\"r1\", 1, 2, [{\"e1\", 5}]}}]}.\n" +
            "{request, 'RealmRankCommand', [\"r1\", \"Bo\"]}.\n" +
            "{reply, [{'CommonReplyKey', [{\"b1\", \"a1\", 9, 8, 7}, {\"b2\", \"a2\", 1, 1, 1}, {\"b3\", \"a3\", 99, 0, 0}]}]}.\n" +
            "{request, 'RealmAwardListCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', [{1, 2, [{\"t\", \"u\", 3, 4, 5}]}]}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            GuildMijingManager.Reset();
            GuildMijingManager.GetInstance().realms["r1"] = new GuildMijingRealmRow { entryIds = new[] { "e1" } };
            PortRegistry ports = PortRegistry.get_Instance();
            int events = 0;
            EventDispatcher.AddEventListener(GuildMijingInfo.RealmEventId, ProtocolLiterals.MijingEventName, delegate(int id) { events++; });
            ports.GetPort<GuildMijingFightPointPort>().Access(new GuildMijingInfo("r1"), new GuildMijingRankData { textA = "Ann", textB = "Bo" });
            Assert.IsTrue(net.PumpUntil(delegate { return events == 1; }), "refreshed realm raises the event");
            Assert.AreEqual(5, GuildMijingManager.GetInstance().GetOrAddInfo2("r1").FindPoint("e1").value);

            List<GuildMijingRankData> rows = null;
            ports.GetPort<GuildMijingRankPort>().Access("r1", "Bo", delegate(List<GuildMijingRankData> r) { rows = r; });
            Assert.IsTrue(net.PumpUntil(delegate { return rows != null; }), "ranking");
            Assert.AreEqual(new object[] { 1, "a1", "b1", 7, 9, 8, 2, 3 },
                new object[] { rows[0].rank, rows[0].textA, rows[0].textB, rows[0].valueC, rows[0].valueD, rows[0].valueE, rows[1].rank, rows[2].rank });

            List<GuildMijingAwardData> awards = null;
            ports.GetPort<GuildMijingAwardListPort>().Access(delegate(List<GuildMijingAwardData> a) { awards = a; });
            Assert.IsTrue(net.PumpUntil(delegate { return awards != null; }), "awards");
            Assert.AreEqual(new object[] { 2, "u", 5 }, new object[] { awards[0].value2, awards[0].entries[0].text2, awards[0].entries[0].value3 });
        });
    }
}
