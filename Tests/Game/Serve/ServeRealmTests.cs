// The server's guild secret realms through the game's own realm ports: a
// realm of the realm table opened for its first price, its points fought
// in order, the boss last, each win clearing its point and paying its
// prizes, and the realm's own prizes given to the damage ranking once it is
// cleared; every refusal changes no record.
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeRealmTests
{
    private const string Ann = "p1002";

    // Both players are plain members of g1 at level 20 with 500 gems and a
    // team of two seasoned cards.
    private const string Roles =
        "exp => 19000, gems => 500, team => [<<\"1\">>, <<\"2\">>], "
        + "cards => [#{uid => <<\"1\">>, sid => 101, exp => 500000, equips => []}, #{uid => <<\"2\">>, sid => 102, exp => 500000, equips => []}], "
        + "guild => #{id => <<\"g1\">>, job => 4, contribution => 500, contribution_total => 500, funds_given => 0, joined => 0}";

    private static int Field(ServeServer server, string field)
    {
        Match m = Regex.Match(ServeGuildTests.Record(server, Ann), @"\b" + field + @"=>(\d+)");
        Assert.IsTrue(m.Success, "no " + field);
        return int.Parse(m.Groups[1].Value);
    }

    // The count of a prop in Ann's bag, 0 when she holds none.
    private static int Props(ServeServer server, int sid)
    {
        Match m = Regex.Match(ServeGuildTests.Record(server, Ann), @"#\{count=>(\d+),sid=>" + sid + @"\}|#\{sid=>" + sid + @",count=>(\d+)\}");
        return m.Success ? int.Parse(m.Groups[1].Success ? m.Groups[1].Value : m.Groups[2].Value) : 0;
    }

    private static int Pieces(ServeServer server, int sid)
    {
        return Regex.Matches(ServeGuildTests.Record(server, Ann), @"sid=>" + sid + @"\b").Count;
    }

    private static string SharedGuild(ServeServer server)
    {
        return Regex.Replace(File.ReadAllText(Path.Combine(server.runDir, "shared", "guild-g1.terms")), @"\s", "");
    }

    private static List<GuildMijingInfo> List(ServeGuildTests.TwoPlayers p)
    {
        List<GuildMijingInfo> realms = null;
        p.Ask("the realms", delegate(System.Action done)
        {
            ServeSession.Port<GuildMijingListPort>().Access(delegate(List<GuildMijingInfo> l) { realms = l; done(); });
        });
        return realms;
    }

    private static GuildMijingInfo2 Info(ServeGuildTests.TwoPlayers p)
    {
        GuildMijingInfo2 info = null;
        p.Ask("the realm", delegate(System.Action done)
        {
            ServeSession.Port<GuildMijingInfoPort>().Access(delegate(GuildMijingInfo2 i) { info = i; done(); }, "1");
        });
        return info;
    }

    private static GuildMijingRankData Point(string kind, string key) { return new GuildMijingRankData { textA = kind, textB = key }; }

    // The first realm (the forest barrow: its gate of two guards, then its
    // boss, the hall keeper; 100 gems its first opening in gems, 500 funds in
    // the guild's) opened, fought through and its prizes given.
    [Test]
    public void ARealmIsOpenedFoughtThroughToItsBossAndItsPrizesGoToTheDamageRanking()
    {
        using (ServeGuildTests.TwoPlayers p = new ServeGuildTests.TwoPlayers(20, 2000, Roles))
        {
            List<GuildMijingInfo> realms = List(p);
            Assert.AreEqual(new[] { "1:False:0", "2:False:0" }, realms.Select(r => r.id + ":" + r.open + ":" + r.guildCostIndex).ToArray());
            GuildMijingInfo barrow = realms[0];
            Assert.AreEqual(new[] { 500, 800, 1200 }, barrow.guildCosts, "the realm table's guild prices");

            // A plain member may not pay with the guild's funds; the realm
            // is not open, so it has no state and no fight.
            p.Refused(ProtocolLiterals.RealmOpenCommand,
                      delegate { ServeSession.Port<GuildMijingOpenPort>().Access(barrow, ProtocolLiterals.RealmGuildPayment); });
            Assert.IsNull(Info(p));
            p.Refused(ProtocolLiterals.RealmFightPointCommand,
                      delegate { ServeSession.Port<GuildMijingFightPointPort>().Access(barrow, Point("gate", "Outer gate")); });

            // Opened with 100 of the player's gems; not again while it runs.
            int served = p.ann.Served;
            ServeSession.Port<GuildMijingOpenPort>().Access(barrow, "gems");
            p.ann.PumpServed(served, 1, "the opening");
            Assert.IsTrue(barrow.open, "the same record now open\n" + p.server.Output + string.Join("\n", p.ann.Errors.ToArray()));
            Assert.AreEqual(400, Field(p.server, "gems"));
            p.Refused(ProtocolLiterals.RealmOpenCommand, delegate { ServeSession.Port<GuildMijingOpenPort>().Access(barrow, "gems"); });

            // Its state: started now on the client's clock, no fight yet,
            // both points standing.
            GuildMijingInfo2 info = Info(p);
            Assert.That(info.value1, Is.InRange(GameUtil.GetServerTimeSeconds() - 60, GameUtil.GetServerTimeSeconds() + 5));
            Assert.AreEqual(0, info.value2);
            Assert.AreEqual(new[] { "Outer gate:0", "Inner hall:0" }, info.entries.Select(e => e.id + ":" + e.value).ToArray());

            // The boss waits for the gate.
            p.Refused(ProtocolLiterals.RealmFightPointCommand,
                      delegate { ServeSession.Port<GuildMijingFightPointPort>().Access(barrow, Point("boss", "Inner hall")); });

            // The gate is won: cleared, its 500 money and a radiant stone
            // paid, the report played, the state asked again.
            int money = Field(p.server, "money");
            BattleSceneController.report = null;
            ServeSession.Port<GuildMijingFightPointPort>().Access(barrow, Point("gate", "Outer gate"));
            p.ann.Pump(delegate { return info.FindPoint("Outer gate").value == 100 && BattleSceneController.report != null; },
                       "the gate cleared and its report");
            Assert.AreEqual(1, info.value2, "one fight used");
            Assert.AreEqual(money + 500, Field(p.server, "money"));
            Assert.AreEqual(1, Props(p.server, 71151));
            int swords = Pieces(p.server, 2001);
            p.Refused(ProtocolLiterals.RealmFightPointCommand,
                      delegate { ServeSession.Port<GuildMijingFightPointPort>().Access(barrow, Point("gate", "Outer gate")); });

            // The boss: the realm is cleared and its prizes (two radiant
            // stones and a Dawn Blade) go to the one member who fought; it
            // stays open, its next opening at the second price.
            ServeSession.Port<GuildMijingFightPointPort>().Access(barrow, Point("boss", "Inner hall"));
            p.ann.Pump(delegate { return info.FindPoint("Inner hall").value == 100; }, "the boss cleared");
            Assert.AreEqual(3, Props(p.server, 71151));
            Assert.AreEqual(swords + 1, Pieces(p.server, 2001));
            Assert.AreEqual(1, p.server.LinesOnceOneCame("REALM 2 prizes given").Count, p.server.Output);

            List<GuildMijingAllocationData> allocations = null;
            p.Ask("the allocations", delegate(System.Action done)
            {
                ServeSession.Port<GuildMijingAllocationListPort>().Access(delegate(List<GuildMijingAllocationData> l) { allocations = l; done(); });
            });
            Assert.AreEqual(new[] { "4:Ann", "3:Ann" }, allocations.Select(a => a.value1 + ":" + a.name).ToArray(), "newest first");

            List<GuildMijingRankData> ranking = null;
            p.Ask("the ranking", delegate(System.Action done)
            {
                ServeSession.Port<GuildMijingRankPort>().Access("1", "1", delegate(List<GuildMijingRankData> r) { ranking = r; done(); });
            });
            Assert.AreEqual(1, ranking.Count);
            Assert.AreEqual(new object[] { Ann, "Ann", 1, 2 }, new object[] { ranking[0].textB, ranking[0].textA, ranking[0].rank, ranking[0].valueD });
            Assert.Greater(ranking[0].valueC, 0, "the damage dealt");

            List<GuildMijingAwardData> awards = null;
            p.Ask("the prizes", delegate(System.Action done)
            {
                ServeSession.Port<GuildMijingAwardListPort>().Access(delegate(List<GuildMijingAwardData> a) { awards = a; done(); });
            });
            // Each prize by its place in the realm's prize list, from 1, with its count.
            Assert.AreEqual(new[] { "1:2", "2:1" }, awards.Select(a => a.value1 + ":" + a.value2).ToArray());

            // Ann applies for the second prize through the allotment; a
            // withdrawal from the first, whose queue she is not in, and an
            // application for a prize the realm lacks are refused.
            p.Ask("the application", delegate(System.Action done)
            {
                ServeSession.Port<GuildMijingAllotPort>().Access(2, ProtocolLiterals.RealmApplyFlag, done);
            });
            p.Refused(ProtocolLiterals.GuildAllotCommand,
                      delegate { ServeSession.Port<GuildMijingAllotPort>().Access(1, ProtocolLiterals.RealmWithdrawFlag, null); });
            p.Refused(ProtocolLiterals.GuildAllotCommand,
                      delegate { ServeSession.Port<GuildMijingAllotPort>().Access(3, ProtocolLiterals.RealmApplyFlag, null); });
            p.Ask("the queues", delegate(System.Action done)
            {
                ServeSession.Port<GuildMijingAwardListPort>().Access(delegate(List<GuildMijingAwardData> a) { awards = a; done(); });
            });
            Assert.AreEqual(new[] { 0, 1 }, awards.Select(a => a.entries.Count).ToArray(), "Ann in the second prize's queue alone");

            realms = List(p);
            Assert.AreEqual(new[] { "1:True:1", "2:False:0" }, realms.Select(r => r.id + ":" + r.open + ":" + r.guildCostIndex).ToArray());
            StringAssert.Contains("allocations=>[{4,", SharedGuild(p.server));
        }
    }

    // The leader pays an opening with the guild's funds (500 of its 2000);
    // with one fight a member an opening, the boss is refused once the gate
    // took it.
    [Test]
    public void TheLeaderPaysWithTheGuildsFundsAndAMemberHasTheRulesFightsAnOpening()
    {
        string rules = "{guilds, [#{id => \"g1\", name => \"Forest Wardens\", level => 1, limit => 20, funds => 2000, notice => \"Welcome.\", "
                       + "declaration => \"We guard.\", leader => \"Old Warden\"}]}.\n{new_role_with, #{" + Roles + "}}.\n{realm, #{attempts => 1}}.\n";
        using (ServeGuildTests.TwoPlayers p = new ServeGuildTests.TwoPlayers(rules))
        {
            p.Ask("the lead", delegate(System.Action done) { ServeSession.Port<GuildTakeLeadPort>().Access(done); });
            p.Ask("the guild", delegate(System.Action done) { ServeSession.Port<GuildInfoPort>().Access(done); });
            GuildMijingInfo barrow = List(p)[0];
            int served = p.ann.Served;
            ServeSession.Port<GuildMijingOpenPort>().Access(barrow, ProtocolLiterals.RealmGuildPayment);
            p.ann.PumpServed(served, 1, "the opening");
            Assert.IsTrue(barrow.open);
            Assert.AreEqual(1500, GuildManager.GetInstance().guild.funds, "the price taken from the funds shown");
            StringAssert.Contains("spent=>500", SharedGuild(p.server));
            Assert.AreEqual(500, Field(p.server, "gems"), "the player's gems untouched");
            p.Ask("the guild", delegate(System.Action done) { ServeSession.Port<GuildInfoPort>().Access(done); });
            Assert.AreEqual(1500, GuildManager.GetInstance().guild.funds, "and the server's funds agree");

            GuildMijingInfo2 info = Info(p);
            ServeSession.Port<GuildMijingFightPointPort>().Access(barrow, Point("gate", "Outer gate"));
            p.ann.Pump(delegate { return info.FindPoint("Outer gate").value == 100; }, "the gate cleared");
            p.Refused(ProtocolLiterals.RealmFightPointCommand,
                      delegate { ServeSession.Port<GuildMijingFightPointPort>().Access(barrow, Point("boss", "Inner hall")); });
            Assert.IsNotEmpty(p.server.LinesOnceOneCame("REFUSED realm_fight_point no fight left"), p.server.Output);
        }
    }
}
