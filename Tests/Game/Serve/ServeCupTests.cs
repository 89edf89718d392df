// The PvP cup against the serve mode through the game's own ports: the cup
// reply names the player first with his team's card, then the drawn players
// with their power and their cards at their formation places (an empty
// place keeps its index); a cup fight against the first-round opponent is
// answered and takes its point. The role keeps its PvP points: the login
// names them, the restoring props add to them up to the maximum, a cup
// fight takes one or three and is refused when they fall short.
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeCupTests
{
    [Test]
    public void TheCupNamesThePlayerAndItsDrawnPlayersAndAFightTakesItsPoint()
    {
        using (ServeServer server = ServeServer.WithNewRole("gems => 10"))
        using (ServeSession s = ServeSession.Enter(server, "cupper"))
        {
            PvpInfoManager cup = PvpInfoManager.GetInstance();
            cup.Reset();
            bool? ok = null;
            ServeSession.Port<PvpInfoPort>().Access(delegate(bool b) { ok = b; });
            s.Pump(delegate { return ok != null; }, "the cup state");
            Assert.IsTrue(ok.Value, server.Output);
            // The phase ends half an hour on, by the role's clock the client
            // counts it down with; the client sets its copy of the server's
            // clock a second back for the reply's way, so it may read 1801.
            int left = cup.GetCupInfo().endTime - GameUtil.GetServerTimeSeconds();
            Assert.That(left, Is.InRange(1700, 1801), "the cup's end on the role's clock");
            PvpOppInfo[] players = cup.GetCupInfo().contestants;
            Player me = PlayerManager.GetInstance().player;
            Assert.AreEqual(8, players.Length);
            Assert.AreEqual(new object[] { me.uid, 1, 101, 0 },
                new object[] { players[0].uid, players[0].entries.Length, players[0].entries[0].sid, players[0].entries[0].index });
            Assert.AreEqual(new object[] { "cup_p1", "Brannoc", 820, 101 },
                new object[] { players[1].uid, players[1].name, players[1].value7, players[1].value9 });
            // Ysolde's two cards stand at places 0 and 2.
            Assert.AreEqual(new[] { 0, 2 }, System.Array.ConvertAll(players[2].entries, e => e.index));
            Assert.AreEqual(new[] { 102, 103 }, System.Array.ConvertAll(players[2].entries, e => e.sid));

            cup.StartStage();
            cup.FindCurrentOpponent();
            int before = me.resource2;
            cup.StartCupFight(PvpInfoManager.NormalAttack, null);
            s.Pump(delegate { return me.resource2 == before - 1; }, "the cup fight's reply");
            Assert.AreEqual("cup_p1", cup.currentOpponent.uid);
            Assert.IsNotEmpty(server.LinesOnceOneCame("BATTLE pvp"), server.Output);
            Assert.AreEqual(1, BattleVisualsState.pendingPvpReturn, "the battle returns to the cup");
            BattleVisualsState.pendingPvpReturn = 0;
        }
    }

    // After a round the cup says who won his last match: by default the
    // player and the first of each pair in the semi-finals, the player and
    // the fifth in the final. The player's opponent follows from them:
    // entry 2 when it advanced in the semi-final, the last advancing entry
    // from the fifth on in the final.
    [TestCase(2, new[] { 0, 2, 4, 6 }, "cup_p2")]
    [TestCase(3, new[] { 0, 4 }, "cup_p4")]
    public void AfterARoundTheCupNamesItsWinnersAndThePlayersNextOpponent(int phase, int[] winners, string opponent)
    {
        using (ServeServer server = ServeServer.WithRules("{pvp_cup_phase, {" + phase + ", 1800}}.\n"))
        using (ServeSession s = ServeSession.Enter(server, "finalist"))
        {
            PvpInfoManager cup = PvpInfoManager.GetInstance();
            cup.Reset();
            bool? ok = null;
            ServeSession.Port<PvpInfoPort>().Access(delegate(bool b) { ok = b; });
            s.Pump(delegate { return ok != null; }, "the cup state");
            PvpOppInfo[] players = cup.GetCupInfo().contestants;
            System.Collections.Generic.List<int> advanced = new System.Collections.Generic.List<int>();
            for (int i = 0; i < players.Length; i++) if (players[i].advanced == 1) advanced.Add(i);
            Assert.AreEqual(winners, advanced.ToArray());
            cup.StartStage();
            cup.FindCurrentOpponent();
            Assert.AreEqual(opponent, cup.GetCurrentOpponent().uid);
        }
    }

    // The rankings list the cup's drawn players strongest first, the player
    // in none of them; a drawn player's profile comes by his id with his
    // cards at their places, and an id the server does not know is refused.
    [Test]
    public void TheRankingsListTheDrawnPlayersWhoseProfilesComeByTheirIds()
    {
        using (ServeServer server = ServeServer.WithNewRole("gems => 10"))
        using (ServeSession s = ServeSession.Enter(server, "ranker"))
        {
            bool listed = false;
            ServeSession.Port<RankListPort>().Access(2, delegate { listed = true; });
            s.Pump(delegate { return listed; }, "the rankings");
            RankManager ranks = RankManager.GetInstance();
            Assert.AreEqual(new[] { "Oderic", "Elowen", "Ysolde" }, ranks.kind2Rows.GetRange(0, 3).ConvertAll(r => r.name).ToArray());
            Assert.AreEqual(7, ranks.kind2Rows.Count);
            Assert.AreEqual(0, ranks.GetMyPosition(2), "the player is not ranked");
            // A row's value is what its ranking is of, each ranking ordered
            // by it, most first, a tie by power; the badge is the VIP level,
            // none here, never the power.
            RankItemKind1 byPower = ranks.kind6Rows[0], byLevel = ranks.kind1Rows[0];
            Assert.AreEqual(new object[] { "Oderic", 1600, 0, "Oderic", 0 },
                new object[] { byPower.name, byPower.value1, byPower.value2, byLevel.name, byLevel.value2 });
            Assert.That(byLevel.value1, Is.InRange(1, 200), "the level ranking's value is a level");
            System.Func<System.Collections.Generic.IEnumerable<RankItemKind1>, string[]> firstThree =
                rows => System.Linq.Enumerable.ToArray(System.Linq.Enumerable.Select(System.Linq.Enumerable.Take(rows, 3), r => r.name + " " + r.value1));
            Assert.AreEqual(new[] { "Oderic 880", "Elowen 720", "Ysolde 610" }, firstThree(ranks.kind2Rows), "PvP: by merit");
            Assert.AreEqual(new[] { "Maelis 64000", "Ysolde 52000", "Oderic 31000" }, firstThree(ranks.moneyRows), "wealth: by gold");
            Assert.AreEqual(new[] { "Oderic 2", "Elowen 2", "Ysolde 2" }, firstThree(ranks.kind7Rows), "cards: by their number, a tie by power");
            Assert.AreEqual("Corvin 1", ranks.kind7Rows[6].name + " " + ranks.kind7Rows[6].value1);

            PlayerQueryPort query = ServeSession.Port<PlayerQueryPort>();
            int served = s.Served;
            query.Access("cup_p2", null, null, 0);
            s.PumpServed(served, 1, "a drawn player's profile");
            Assert.AreEqual(new object[] { "cup_p2", "Ysolde", "Ready for the cup.", 1240 },
                new object[] { query.record.uid, query.record.name, query.record.text2, query.record.value7 });
            Assert.AreEqual(new[] { 0, 2 }, System.Array.ConvertAll(query.record.entries, e => e.index));

            served = s.Served;
            query.Access("nobody", null, null, 0);
            s.PumpServed(served, 1, "an unknown player's profile");
            Assert.AreEqual(1, server.CountOnceAtLeast("REFUSED player", 1), server.Output);
        }
    }

    // A won cup fight gives each card of the team its experience: the role's
    // record keeps it, and the report's award raises the player's own card
    // to the same value. Each win adds to it, so both hold the gain times
    // the fights won.
    [Test]
    public void WonCupFightsRaiseTheTeamsCardInTheRoleAndInThePlayersBag()
    {
        using (ServeServer server = ServeServer.WithRules("{new_role_with, #{pvp_points => 10}}.\n{cup_card_exp, 25}.\n"))
        using (ServeSession s = ServeSession.Enter(server, "climber"))
        {
            PvpInfoManager cup = PvpInfoManager.GetInstance();
            cup.Reset();
            bool? ok = null;
            ServeSession.Port<PvpInfoPort>().Access(delegate(bool b) { ok = b; });
            s.Pump(delegate { return ok != null; }, "the cup state");
            cup.StartStage();
            cup.FindCurrentOpponent();
            for (int fight = 1; fight <= 3; fight++)
            {
                int served = s.Served;
                ServeSession.Port<PvpFightPort>().Access(PvpInfoManager.NormalAttack, "cup_p1", 1, null);
                s.PumpServed(served, 1, "cup fight " + fight);
            }
            Assert.AreEqual(3, server.CountOnceAtLeast("BATTLE pvp ", 3), server.Output);
            int wins = server.LinesStartingWith("BATTLE pvp won").Count;
            Assert.Greater(wins, 0, "the first fight is won\n" + server.Output);
            Match m = Regex.Match(server.RecordText("p1001") ?? "", @"#\{equips => \[\],\s*exp => (\d+),(?:(?!#\{).)*?uid => <<""1"">>", RegexOptions.Singleline);
            Assert.IsTrue(m.Success, server.RecordText("p1001"));
            Assert.AreEqual(new long[] { 25 * wins, 25 * wins },
                new long[] { long.Parse(m.Groups[1].Value), StorageManager.GetInstance().GetCard("1").GetExp() });
            BattleVisualsState.pendingPvpReturn = 0;
        }
    }

    private static int Points(ServeServer server)
    {
        Match m = Regex.Match(server.RecordText("p1001") ?? "", @"\bpvp_points => (\d+)");
        Assert.IsTrue(m.Success, "no PvP points in the record\n" + server.Output);
        return int.Parse(m.Groups[1].Value);
    }

    [Test]
    public void PvpPointsAreNamedAtLoginRestoredByPropsAndTakenByCupFights()
    {
        using (ServeServer server = ServeServer.WithNewRole("pvp_points => 0, props => [#{sid => 71003, count => 2}, #{sid => 71004, count => 1}]"))
        using (ServeSession s = ServeSession.Enter(server, "duellist"))
        {
            Player me = PlayerManager.GetInstance().player;
            Assert.AreEqual(new[] { 0, 10 }, new[] { me.resource2, me.resource2Max }, "the login names the role's points");
            PvpInfoManager cup = PvpInfoManager.GetInstance();
            cup.Reset();
            bool? ok = null;
            ServeSession.Port<PvpInfoPort>().Access(delegate(bool b) { ok = b; });
            s.Pump(delegate { return ok != null; }, "the cup state");
            cup.StartStage();
            cup.FindCurrentOpponent();

            // Without points the fight is refused and nothing is fought.
            int served = s.Served;
            ServeSession.Port<PvpFightPort>().Access(PvpInfoManager.NormalAttack, "cup_p1", 1, null);
            s.PumpServed(served, 1, "a fight without points");
            Assert.AreEqual(1, server.CountOnceAtLeast("REFUSED pvp_fight", 1), server.Output);
            StringAssert.DoesNotContain("BATTLE pvp", server.Output);
            Assert.AreEqual(0, Points(server));

            // Two single points, then a normal attack takes one.
            int used = 0;
            ServeSession.Port<UsePropPort>().Access(71003, 2, delegate(int n) { used = n; });
            s.Pump(delegate { return used == 2; }, "the two single points");
            Assert.AreEqual(2, Points(server));
            cup.StartCupFight(PvpInfoManager.NormalAttack, null);
            s.Pump(delegate { return server.Output.Contains("BATTLE pvp"); }, "the normal attack");
            Assert.AreEqual(1, Points(server));

            // The full bar stops at the maximum; a full attack takes three.
            used = 0;
            ServeSession.Port<UsePropPort>().Access(71004, 1, delegate(int n) { used = n; });
            s.Pump(delegate { return used == 1; }, "the full bar");
            Assert.AreEqual(10, Points(server));
            served = s.Served;
            ServeSession.Port<PvpFightPort>().Access(PvpInfoManager.FullAttack, "cup_p1", 1, null);
            s.PumpServed(served, 1, "the full attack");
            Assert.AreEqual(7, Points(server));
            BattleVisualsState.pendingPvpReturn = 0;
        }
    }

    // The points come back one each half hour, on the role's own clock: a
    // role that has waited part of a point (or more than one) logs in with
    // the points whole since, the client counting the rest of the next one,
    // and at the maximum no clock runs. A point that came while away pays
    // for a cup fight.
    [TestCase("pvp_points => 0, pvp_points_elapsed => 4200000", 2, 1200000)]
    [TestCase("pvp_points => 4", 4, 1800000)]
    [TestCase("pvp_points => 9, pvp_points_elapsed => 5400000", 10, 0)]
    [TestCase("pvp_points => 0, pvp_points_elapsed => 1800000", 1, 1800000)]
    public void PvpPointsComeBackEachHalfHourOnTheRolesClock(string fields, int points, int nextInMs)
    {
        using (ServeServer server = ServeServer.WithNewRole(fields))
        using (ServeSession s = ServeSession.Enter(server, "waiter"))
        {
            Player me = PlayerManager.GetInstance().player;
            Assert.AreEqual(new[] { points, 10 }, new[] { me.resource2, me.resource2Max }, server.Output);
            long left = me.UpdateResource2Regen();
            if (nextInMs == 0)
                Assert.AreEqual("", PlayerManager.GetInstance().GetResource2CountdownText(), "no clock at the maximum");
            else
                Assert.That(left, Is.InRange(nextInMs - 15000, nextInMs), "the time to the next point");
            Assert.AreEqual(points, Points(server), "the record keeps the points grown");

            PvpInfoManager cup = PvpInfoManager.GetInstance();
            cup.Reset();
            bool? ok = null;
            ServeSession.Port<PvpInfoPort>().Access(delegate(bool b) { ok = b; });
            s.Pump(delegate { return ok != null; }, "the cup state");
            cup.StartStage();
            cup.FindCurrentOpponent();
            int served = s.Served;
            ServeSession.Port<PvpFightPort>().Access(PvpInfoManager.NormalAttack, "cup_p1", 1, null);
            s.PumpServed(served, 1, "a normal attack");
            StringAssert.Contains("BATTLE pvp", server.Output);
            Assert.AreEqual(points - 1, Points(server));
            BattleVisualsState.pendingPvpReturn = 0;
        }
    }
}
