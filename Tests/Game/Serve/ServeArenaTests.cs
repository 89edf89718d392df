// The server's arena between two live players, through the game's own
// arena ports on one connection and the other player's requests on a
// second: registration in a group, the audition's opponents drawn from the
// group's entrants, challenges that move the score and the ranking, and a
// score award taken once; every refusal changes no record.
using System.Collections.Generic;
using System.Linq;
using NUnit.Framework;

[TestFixture]
public class ServeArenaTests
{
    private const string Ann = "p1002";
    private const string Bea = "p1001";

    // Two challenges a day; a won challenge gives 30 score and 7 points, a
    // lost one 4 and 1; the opponents may be drawn again at once.
    private const string Rules = "{arena, #{groups => 3, level => 1, daily => 2, refresh_seconds => 0, win => {30, 7}, loss => {4, 1}}}.\n";

    // A status request answered as expected, the server's log in the
    // failure.
    private static void Expect(bool expected, ServeGuildTests.TwoPlayers p, string what, System.Action<System.Action<bool>> request)
    {
        bool? result = null;
        p.Ask(what, delegate(System.Action done) { request(delegate(bool ok) { result = ok; done(); }); });
        Assert.AreEqual(expected, result.Value, what + "\n" + p.server.Output);
    }

    private static string Reload(ServeGuildTests.TwoPlayers p)
    {
        string failure = "unanswered";
        p.Ask("the audition", delegate(System.Action done)
        {
            ServeSession.Port<ArenaAuditionReloadPort>().Access(delegate(string text) { failure = text; done(); });
        });
        return failure;
    }

    [Test]
    public void ARegisteredPlayerMeetsHisGroupChallengesItClimbsTheRankingAndTakesAScoreAward()
    {
        using (ServeGuildTests.TwoPlayers p = new ServeGuildTests.TwoPlayers(Rules))
        {
            ArenaManager arena = ArenaManager.GetInstance();

            // Before registering: the check fails and the audition is a
            // status the reader hands on.
            Expect(false, p, "the check", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaAuditionCheckPort>().Access(cb); });
            Assert.AreEqual("arena_not_registered", Reload(p));
            bool? stateRead = null;
            p.Ask("the state", delegate(System.Action done)
            {
                ServeSession.Port<ArenaStatePort>().Access(delegate(int s, int end) { stateRead = s == 1 && end > GameUtil.GetServerTimeSeconds(); done(); });
            });
            Assert.IsTrue(stateRead.Value, "the auditions run, ending ahead");

            // A group the arena lacks is refused; Bea registers in group 1 on
            // her own connection, then Ann, once.
            p.Refused(ProtocolLiterals.ArenaAuditionConfirmCommand,
                      delegate { ServeSession.Port<ArenaAuditionConfirmPort>().Access(4, null); });
            Assert.AreEqual(ProtocolLiterals.SuccessStatus, p.BeaStatus(ProtocolLiterals.ArenaAuditionConfirmCommand, ProtocolLiterals.IdKey, "1"));
            Expect(true, p, "registration", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaAuditionConfirmPort>().Access(1, cb); });
            p.Refused(ProtocolLiterals.ArenaAuditionConfirmCommand,
                      delegate { ServeSession.Port<ArenaAuditionConfirmPort>().Access(2, null); });
            Expect(true, p, "the check", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaAuditionCheckPort>().Access(cb); });

            // The audition: Ann herself, her group, no score yet, the day's two
            // challenges none used, and Bea first among five opponents.
            Assert.IsNull(Reload(p));
            Assert.AreEqual(Ann, arena.ownFighter.name);
            Assert.AreEqual(1, arena.ownFighter.value1, "group");
            Assert.AreEqual(0, arena.ownFighter.value5, "score");
            Assert.AreEqual(new[] { 2, 0 }, new[] { arena.auditionValue3, arena.auditionValue4 }, "daily and used challenges");
            Assert.AreEqual(5, arena.opponents.Count);
            Assert.AreEqual(Bea, arena.opponents[0].name);
            Assert.IsFalse(arena.opponents[0].isFiller);
            Assert.IsTrue(arena.opponents.Skip(1).All(o => o.isFiller), "the group has no more entrants");

            // Bea, as strong as Ann, is beaten: 30 score; she cannot be
            // challenged again. A filler is beaten too: 60; the day's two
            // challenges are used.
            Expect(true, p, "a challenge", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaAuditionPickPort>().Access(1, cb); });
            p.Refused(ProtocolLiterals.ArenaAuditionPickCommand, delegate { ServeSession.Port<ArenaAuditionPickPort>().Access(1, null); });
            Expect(true, p, "a challenge", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaAuditionPickPort>().Access(2, cb); });
            p.Refused(ProtocolLiterals.ArenaAuditionPickCommand, delegate { ServeSession.Port<ArenaAuditionPickPort>().Access(3, null); });
            p.Refused(ProtocolLiterals.ArenaAuditionPickCommand, delegate { ServeSession.Port<ArenaAuditionPickPort>().Access(9, null); });
            Assert.IsNull(Reload(p));
            Assert.AreEqual(60, arena.ownFighter.value5, "score");
            Assert.AreEqual(1, arena.ownFighter.value3, "first place of the group");
            Assert.AreEqual(14, arena.auditionValue1, "points");
            Assert.AreEqual(2, arena.auditionValue4, "used challenges");
            Assert.IsTrue(arena.opponents[0].flag && arena.opponents[1].flag && !arena.opponents[2].flag, "the places beaten");

            // The group's ranking: Ann first with her score, then Bea.
            List<RankItemMoney> rows = null;
            p.Ask("the ranking", delegate(System.Action done)
            {
                ServeSession.Port<ArenaRankMoneyPort>().Access(1, 1, delegate(List<RankItemMoney> r) { rows = r; done(); });
            });
            Assert.AreEqual(new[] { Ann + ":60", Bea + ":0" }, rows.Select(r => r.id + ":" + r.value1).ToArray());

            // The score award of the arena awards' kind 3 (id 4, needing a
            // score of 1, 3000 money): open, taken once, then marked taken.
            List<ArenaAwardInfo> awards = null;
            p.Ask("the score awards", delegate(System.Action done)
            {
                ServeSession.Port<ArenaScoreAwardPort>().Access(delegate(List<ArenaAwardInfo> a) { awards = a; done(); });
            });
            ArenaAwardInfo award = awards.Single(a => a.sample.sid == 4);
            Assert.AreEqual(60, award.state);
            Assert.IsFalse(award.isReceived);
            int money = p.ann.Me.currency1;
            Expect(true, p, "the award", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaScoreAwardTakePort>().Access(4, cb); });
            p.ann.Pump(delegate { return p.ann.Me.currency1 == money + 3000; }, "the award's money");
            p.Refused(ProtocolLiterals.ArenaScoreAwardTakeCommand, delegate { ServeSession.Port<ArenaScoreAwardTakePort>().Access(4, null); });
            p.Ask("the score awards", delegate(System.Action done)
            {
                ServeSession.Port<ArenaScoreAwardPort>().Access(delegate(List<ArenaAwardInfo> a) { awards = a; done(); });
            });
            Assert.IsTrue(awards.Single(a => a.sample.sid == 4).isReceived);

            // Bea's record holds her registration; Ann's her score and award.
            StringAssert.Contains("arena=>#{", ServeGuildTests.Record(p.server, Bea));
            StringAssert.Contains("taken=>[4]", ServeGuildTests.Record(p.server, Ann));
        }
    }

    // The opponents are drawn again only once the rules' wait has passed;
    // a season that has ended leaves no registration, and the next season
    // takes a registration anew.
    [TestCase(3600, false, TestName = "ARefreshBeforeItsWaitIsRefusedAndChangesNothing")]
    [TestCase(0, true, TestName = "ASeasonThatEndedLeavesNoRegistrationAndTheNextTakesOneAnew")]
    public void TheSeasonAndTheRefreshKeepTheirTimes(int refreshSeconds, bool seasonEnds)
    {
        string rules = "{arena, #{refresh_seconds => " + refreshSeconds + ", season_seconds => " + (seasonEnds ? 0 : 604800) + "}}.\n";
        using (ServeGuildTests.TwoPlayers p = new ServeGuildTests.TwoPlayers(rules))
        {
            Expect(true, p, "registration", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaAuditionConfirmPort>().Access(2, cb); });
            if (seasonEnds)
            {
                // Every request finds the season of the last one ended.
                Expect(false, p, "the check", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaAuditionCheckPort>().Access(cb); });
                Assert.AreEqual("arena_not_registered", Reload(p));
                Expect(true, p, "registration", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaAuditionConfirmPort>().Access(2, cb); });
                Assert.GreaterOrEqual(p.server.LinesStartingWith("ARENA season ").Count, 3, p.server.Output);
                return;
            }
            string answer = "unanswered";
            string before = ServeGuildTests.Record(p.server, Ann);
            p.Ask("a refresh", delegate(System.Action done)
            {
                ServeSession.Port<ArenaAuditionRefreshPort>().Access(delegate(string text) { answer = text; done(); });
            });
            Assert.AreEqual("arena_refresh_wait", answer);
            Assert.AreEqual(before, ServeGuildTests.Record(p.server, Ann), "a refused refresh changes nothing");
        }
    }
}
