// The server's arena between two live players, through the game's own
// arena ports on one connection and the other player's requests on a
// second: registration in a group, the audition's opponents drawn from the
// group's entrants, challenges that move the score and the ranking, and a
// score award taken once; the finals' bracket, its guesses, replays and
// awards as the season's clock moves on; every refusal changes no record.
using System.Collections.Generic;
using System.IO;
using System.Text.RegularExpressions;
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
            // Bea's player level as a new role's 1000 EXP make it.
            Assert.AreEqual(5, arena.opponents[0].level, "Bea's level");
            // The group has no more entrants: the server's fill-in players
            // stand in, each read as a player, with a name, a level and a
            // VIP level of his own.
            List<ArenaFighterInfo> fillIns = arena.opponents.Skip(1).ToList();
            Assert.IsTrue(fillIns.All(o => !o.isFiller && o.name != "filler"), "fill-ins come as players");
            Assert.AreEqual(4, fillIns.Select(o => o.secondText).Where(n => !string.IsNullOrEmpty(n) && !n.StartsWith("#")).Distinct().Count(), "a name each");
            Assert.IsTrue(fillIns.All(o => o.level >= 1 && o.vipLevel >= 1 && o.value7 > 0), "levels, VIP levels and power");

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

            // The group's ranking, asked for its first hundred rows as the
            // ranking window asks: Ann first with her score, then Bea. Asked
            // for one row, it gives Ann alone.
            List<RankItemMoney> rows = null;
            p.Ask("the ranking", delegate(System.Action done)
            {
                ServeSession.Port<ArenaRankMoneyPort>().Access(1, 100, delegate(List<RankItemMoney> r) { rows = r; done(); });
            });
            Assert.AreEqual(new[] { Ann + ":60", Bea + ":0" }, rows.Select(r => r.id + ":" + r.value1).ToArray());
            p.Ask("the ranking's first row", delegate(System.Action done)
            {
                ServeSession.Port<ArenaRankMoneyPort>().Access(1, 1, delegate(List<RankItemMoney> r) { rows = r; done(); });
            });
            Assert.AreEqual(new[] { Ann + ":60" }, rows.Select(r => r.id + ":" + r.value1).ToArray());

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

    // The look at an opponent by his place: Bea's score, group and place in
    // it, her profile with her team at its places and the power the
    // audition shows; a fill-in's is his name, his team and Ann's group; a
    // place past the list is refused and calls nothing back.
    [Test]
    public void AnOpponentsLookByHisPlaceIsHisArenaRecordAndAFillInsIsHisOwn()
    {
        using (ServeGuildTests.TwoPlayers p = new ServeGuildTests.TwoPlayers(Rules))
        {
            Assert.AreEqual(ProtocolLiterals.SuccessStatus, p.BeaStatus(ProtocolLiterals.ArenaAuditionConfirmCommand, ProtocolLiterals.IdKey, "3"));
            Expect(true, p, "registration", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaAuditionConfirmPort>().Access(3, cb); });
            Assert.IsNull(Reload(p));
            ArenaManager arena = ArenaManager.GetInstance();
            Assert.AreEqual(Bea, arena.opponents[0].name);

            PvpOppInfo bea = null, filler = null;
            p.Ask("Bea's look", delegate(System.Action done)
            {
                ServeSession.Port<ArenaPlayerInfoPort>().Access(1, delegate(PvpOppInfo r) { bea = r; done(); });
            });
            // Equal scores rank by id: Bea's p1001 stands first.
            Assert.AreEqual(new object[] { Bea, 0, 3, 1 }, new object[] { bea.uid, bea.arenaValue1, bea.arenaValue2, bea.arenaValue3 });
            Assert.AreEqual(arena.opponents[0].value7, bea.value7, "the power the audition shows");
            Assert.IsNotEmpty(bea.entries, "her team");
            Assert.AreEqual(0, bea.entries[0].index);
            Assert.IsNotEmpty(bea.entries[0].text, "a card by its own uid");

            p.Ask("a filler's look", delegate(System.Action done)
            {
                ServeSession.Port<ArenaPlayerInfoPort>().Access(2, delegate(PvpOppInfo r) { filler = r; done(); });
            });
            Assert.AreEqual(new object[] { arena.opponents[1].name, arena.opponents[1].secondText, 3 },
                            new object[] { filler.uid, filler.name, filler.arenaValue2 }, "the fill-in's look, in Ann's group");
            Assert.AreEqual(3, filler.arenaValue3, "his place after the group's two entrants");
            Assert.AreEqual(3, filler.entries.Length, "his team");

            bool called = false;
            p.Refused(ProtocolLiterals.ArenaPlayerCommand, delegate
            {
                ServeSession.Port<ArenaPlayerInfoPort>().Access(6, delegate(PvpOppInfo r) { called = true; });
            });
            Assert.IsFalse(called, "a refusal calls nothing back");
        }
    }

    // The opponents are drawn again only once the rules' wait has passed.
    [Test]
    public void ARefreshBeforeItsWaitIsRefusedAndChangesNothing()
    {
        using (ServeGuildTests.TwoPlayers p = new ServeGuildTests.TwoPlayers("{arena, #{refresh_seconds => 3600}}.\n"))
        {
            Expect(true, p, "registration", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaAuditionConfirmPort>().Access(2, cb); });
            string answer = "unanswered";
            string before = ServeGuildTests.Record(p.server, Ann);
            p.Ask("a refresh", delegate(System.Action done)
            {
                ServeSession.Port<ArenaAuditionRefreshPort>().Access(delegate(string text) { answer = text; done(); });
            });
            Assert.AreEqual("arena_refresh_wait", answer);
            Assert.AreEqual(before, ServeGuildTests.Record(p.server, Ann), "a refresh refused changes nothing");
        }
    }

    // Challenges are bought back only as many as were used and paid in gems
    // by the client's price rule: with both of the day's two used, three are
    // refused and two cost 6 of Ann's 20 gems; a third is refused. A refusal
    // changes nothing.
    [Test]
    public void ChallengesAreBoughtBackAsManyAsWereUsedAtTheirPrice()
    {
        using (ServeGuildTests.TwoPlayers p = new ServeGuildTests.TwoPlayers(Rules))
        {
            Expect(true, p, "registration", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaAuditionConfirmPort>().Access(1, cb); });
            Assert.IsNull(Reload(p));
            Expect(true, p, "a challenge", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaAuditionPickPort>().Access(1, cb); });
            Expect(true, p, "a challenge", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaAuditionPickPort>().Access(2, cb); });
            string before = ServeGuildTests.Record(p.server, Ann);
            Expect(false, p, "three bought", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaBuyTimesPort>().Access(3, cb); });
            Expect(false, p, "none bought", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaBuyTimesPort>().Access(0, cb); });
            Assert.AreEqual(before, ServeGuildTests.Record(p.server, Ann), "a refused purchase changes nothing");
            Assert.AreEqual(6, new ArenaBuyCount { boughtCount = 0 }.GetPrice(2), "the client's price of two");
            Expect(true, p, "two bought", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaBuyTimesPort>().Access(2, cb); });
            p.ann.Pump(delegate { return p.ann.Me.currency2 == 14; }, "the gems the purchase took");
            Expect(false, p, "a third bought", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaBuyTimesPort>().Access(1, cb); });
            Assert.IsNull(Reload(p));
            Assert.AreEqual(2, ArenaManager.GetInstance().GetRemainingChallenges(), "the two bought are left");
            StringAssert.Contains("bought=>2", ServeGuildTests.Record(p.server, Ann));
        }
    }

    // A challenge starts the rules' cooldown, which the audition carries and
    // which refuses the next challenge; clearing it costs 15 of Ann's 20
    // gems and frees the challenge; a second clear finds none running, and a
    // draw paid with the 5 gems left is refused. A refusal changes nothing.
    private const string CooldownRules = "{arena, #{groups => 3, level => 1, daily => 5, refresh_seconds => 3600, cooldown_seconds => 3600, clear_cost => 15, refresh_cost => 15}}.\n";

    [Test]
    public void AChallengesCooldownIsClearedForGemsAndAPaidDrawNeedsTheGems()
    {
        using (ServeGuildTests.TwoPlayers p = new ServeGuildTests.TwoPlayers(CooldownRules))
        {
            ArenaManager arena = ArenaManager.GetInstance();
            Expect(true, p, "registration", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaAuditionConfirmPort>().Access(1, cb); });
            Assert.IsNull(Reload(p));
            Assert.AreEqual(0, arena.auditionValue9, "no cooldown before a challenge");
            Expect(true, p, "a challenge", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaAuditionPickPort>().Access(1, cb); });
            Assert.IsNull(Reload(p));
            Assert.AreEqual(new[] { 3600, 1 }, new[] { arena.auditionValue8, arena.auditionValue9 }, "the cooldown's length, locked");
            int left = ArenaAuditionsWindow.CooldownLeft(arena, GameUtil.GetServerTimeSeconds());
            Assert.That(left, Is.InRange(3500, 3610), "the cooldown runs from the challenge, within the two clocks' rounding");

            string before = ServeGuildTests.Record(p.server, Ann);
            Expect(false, p, "a challenge in the cooldown", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaAuditionPickPort>().Access(2, cb); });
            Assert.AreEqual(before, ServeGuildTests.Record(p.server, Ann), "a refused challenge changes nothing");

            Expect(true, p, "the clear", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaCooldownPort>().Access(cb); });
            p.ann.Pump(delegate { return p.ann.Me.currency2 == 5; }, "the gems the clear took");
            Assert.IsNull(Reload(p));
            Assert.AreEqual(0, arena.auditionValue9, "no cooldown after the clear");

            before = ServeGuildTests.Record(p.server, Ann);
            Expect(false, p, "a clear with none running", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaCooldownPort>().Access(cb); });
            string answer = "unanswered";
            p.Ask("a paid draw", delegate(System.Action done)
            {
                ServeSession.Port<ArenaPaidRefreshPort>().Access(delegate(string text) { answer = text; done(); });
            });
            Assert.AreEqual("arena_no_gems", answer);
            Assert.AreEqual(before, ServeGuildTests.Record(p.server, Ann), "refusals change nothing");

            Expect(true, p, "the challenge the clear freed", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaAuditionPickPort>().Access(2, cb); });
        }
    }

    // A draw before the free wait is over is paid: 15 of Ann's 20 gems, and
    // the reply is the new audition.
    [Test]
    public void APaidDrawBeforeTheWaitTakesItsGems()
    {
        using (ServeGuildTests.TwoPlayers p = new ServeGuildTests.TwoPlayers(CooldownRules))
        {
            Expect(true, p, "registration", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaAuditionConfirmPort>().Access(1, cb); });
            Assert.IsNull(Reload(p));
            string answer = "unanswered";
            p.Ask("a free draw in the wait", delegate(System.Action done)
            {
                ServeSession.Port<ArenaAuditionRefreshPort>().Access(delegate(string text) { answer = text; done(); });
            });
            Assert.AreEqual("arena_refresh_wait", answer);
            answer = "unanswered";
            p.Ask("a paid draw", delegate(System.Action done)
            {
                ServeSession.Port<ArenaPaidRefreshPort>().Access(delegate(string text) { answer = text; done(); });
            });
            Assert.IsNull(answer, p.server.Output);
            p.ann.Pump(delegate { return p.ann.Me.currency2 == 5; }, "the gems the draw took");
            Assert.IsNotEmpty(p.server.LinesOnceOneCame("ARENA opponents drawn for 15 gems"), p.server.Output);
        }
    }

    // The season's clock is the rules' lengths from the season's start, so a
    // server started again on the same run folder with shorter lengths finds
    // the season further on.
    private const string Auditions = "{arena, #{season_seconds => 3600, daily => 2}}.\n";
    private const string FirstRound = "{arena, #{season_seconds => 0, round_seconds => 3600}}.\n";
    private const string FinalsEnded = "{arena, #{season_seconds => 0, round_seconds => 0, end_seconds => 3600}}.\n";
    private const string SeasonOver = "{arena, #{season_seconds => 0, round_seconds => 0, end_seconds => 0}}.\n";

    private static string RunFolder()
    {
        string run = Path.Combine(Path.GetTempPath(), "serve-arena-" + System.Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(run);
        return run;
    }

    private static int Field(ServeServer server, string uid, string field)
    {
        Match m = Regex.Match(ServeGuildTests.Record(server, uid), "\\b" + field + "=>(\\d+)");
        Assert.IsTrue(m.Success, "no " + field + " in " + uid);
        return int.Parse(m.Groups[1].Value);
    }

    private static void Bracket(ServeGuildTests.TwoPlayers p)
    {
        p.Ask("the bracket", delegate(System.Action done) { ServeSession.Port<ArenaBracketPort>().Access(done); });
    }

    // A season whose auditions ended leaves no registration, and the next
    // season takes a registration anew.
    [Test]
    public void ASeasonThatEndedLeavesNoRegistrationAndTheNextTakesOneAnew()
    {
        string run = RunFolder();
        try
        {
            using (ServeGuildTests.TwoPlayers p = new ServeGuildTests.TwoPlayers(Auditions, run))
                Expect(true, p, "registration", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaAuditionConfirmPort>().Access(2, cb); });
            using (ServeGuildTests.TwoPlayers p = new ServeGuildTests.TwoPlayers(SeasonOver, run))
            {
                Expect(false, p, "the check", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaAuditionCheckPort>().Access(cb); });
                Assert.AreEqual("arena_not_registered", Reload(p));
            }
            using (ServeGuildTests.TwoPlayers p = new ServeGuildTests.TwoPlayers(Auditions, run))
            {
                Expect(false, p, "the check", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaAuditionCheckPort>().Access(cb); });
                Expect(true, p, "registration", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaAuditionConfirmPort>().Access(2, cb); });
            }
        }
        finally
        {
            Directory.Delete(run, true);
        }
    }

    // Ann beats Bea in the auditions, so the finals' first match is Ann
    // against Bea, the other 62 places empty. In the first round the bracket
    // shows them, Ann guesses first Bea, then herself, Bea guesses Ann; the
    // auditions take no more registrations. Bea has no team left, so Ann wins
    // the match two fights to none and every walkover after it: at the
    // finals' end she is the champion, the match's two fights play again,
    // the champion's award (50,000 money) and Bea's award of the 64 (500) are
    // each taken once, and Ann's tallies, one winner guessed and one match
    // won, pay 3,000 and 2,000 money and 10 gems.
    [Test]
    public void TheFinalsDrawTheBestOfTheAuditionsTakeGuessesAndPayTheirAwardsAtTheEnd()
    {
        string run = RunFolder();
        try
        {
            using (ServeGuildTests.TwoPlayers p = new ServeGuildTests.TwoPlayers(Auditions, run))
            {
                Assert.AreEqual(ProtocolLiterals.SuccessStatus, p.BeaStatus(ProtocolLiterals.ArenaAuditionConfirmCommand, ProtocolLiterals.IdKey, "1"));
                Expect(true, p, "registration", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaAuditionConfirmPort>().Access(1, cb); });
                Assert.IsNull(Reload(p));
                Expect(true, p, "a challenge", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaAuditionPickPort>().Access(1, cb); });
            }
            string bea = File.ReadAllText(Path.Combine(run, "roles", Bea + ".terms"));
            File.WriteAllText(Path.Combine(run, "roles", Bea + ".terms"), Regex.Replace(bea, @"\bteam => \[[^\]]*\]", "team => []"));

            using (ServeGuildTests.TwoPlayers p = new ServeGuildTests.TwoPlayers(FirstRound, run))
            {
                ArenaManager arena = ArenaManager.GetInstance();
                arena.stateEndTime = 0;
                // The first round, ending within the hour on the client's clock.
                int state = 0, ends = 0;
                p.Ask("the state", delegate(System.Action done)
                {
                    ServeSession.Port<ArenaStatePort>().Access(delegate(int s, int e) { state = s; ends = e; done(); });
                });
                int now = GameUtil.GetServerTimeSeconds();
                Assert.AreEqual(2, state);
                Assert.That(ends, Is.InRange(now, now + 3600), "the round's end on the client's clock");
                Bracket(p);
                Assert.AreEqual(2, arena.state);
                Assert.AreEqual(127, arena.bracket.Count);
                Assert.AreEqual(new[] { Ann, Bea }, new[] { arena.bracket[0].name, arena.bracket[1].name });
                Assert.AreEqual(new[] { "Ann", "Tess" }, new[] { arena.bracket[0].secondText, arena.bracket[1].secondText });
                Assert.IsTrue(arena.bracket.Skip(2).All(b => b.name == "" && b.label == ""), "the other places are empty");
                Assert.That(arena.bracketTimer, Is.InRange(1, 3600), "the round's seconds left");
                Assert.IsFalse(arena.bracket[0].flag2, "no match decided yet");

                p.Refused(ProtocolLiterals.ArenaAuditionConfirmCommand, delegate { ServeSession.Port<ArenaAuditionConfirmPort>().Access(2, null); });
                p.Refused(ProtocolLiterals.ArenaGuessBetCommand, delegate { ServeSession.Port<ArenaGuessBetPort>().Access(2, 1, Ann, null); });
                p.Refused(ProtocolLiterals.ArenaGuessBetCommand, delegate { ServeSession.Port<ArenaGuessBetPort>().Access(3, 32, Ann, null); });
                Expect(true, p, "a guess", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaGuessBetPort>().Access(2, 0, Bea, cb); });
                Expect(true, p, "a second guess", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaGuessBetPort>().Access(2, 0, Ann, cb); });
                ErlKVMessage bet = ArenaRequests.Pair(ProtocolLiterals.ArenaGuessBetCommand, ProtocolLiterals.ArenaKey, 2, 0);
                bet.Put(ProtocolLiterals.ArenaBetKey, new ErlString(Ann));
                Assert.AreEqual(ProtocolLiterals.SuccessStatus, ReplyTerms.Need(p.AsBea(bet), ProtocolLiterals.CommonReplyKey).GetValueText());

                ArenaGuessUser[] users = null;
                p.Ask("the match's players", delegate(System.Action done)
                {
                    ServeSession.Port<ArenaGuessUsersPort>().Access(2, 0, delegate(ArenaGuessUser[] u) { users = u; done(); });
                });
                Assert.AreEqual(new[] { Ann + ":Ann:True", Bea + ":Tess:False" }, users.Select(u => u.uid + ":" + u.name + ":" + u.isChosen).ToArray());
                Bracket(p);
                Assert.IsTrue(arena.bracket[0].flag1 && !arena.bracket[1].flag1, "Ann's guess marks her place");
                ArenaReplayInfo none = null;
                int served = p.ann.Served;
                ServeSession.Port<ArenaReplayInfoPort>().Access(2, 0, delegate(ArenaReplayInfo r) { none = r; });
                p.ann.PumpServed(served, 1, "a replay before the match");
                Assert.IsNull(none, "no replay before the match is decided");
            }

            using (ServeGuildTests.TwoPlayers p = new ServeGuildTests.TwoPlayers(FinalsEnded, run))
            {
                ArenaManager arena = ArenaManager.GetInstance();
                Bracket(p);
                Assert.AreEqual(8, arena.state);
                Assert.IsTrue(arena.bracket[0].flag2 && !arena.bracket[1].flag2, "Ann advanced, Bea did not");
                foreach (int place in new[] { 64, 96, 112, 120, 124, 126 })
                    Assert.AreEqual(Ann, arena.bracket[place].name, "place " + place);
                Assert.AreEqual("", arena.bracket[65].name, "the walkovers' other places stay empty");

                ArenaReplayInfo replay = null;
                p.Ask("the replay", delegate(System.Action done)
                {
                    ServeSession.Port<ArenaReplayInfoPort>().Access(2, 0, delegate(ArenaReplayInfo r) { replay = r; done(); });
                });
                Assert.AreEqual(new object[] { Ann, 2, true, Bea, 0, false },
                                new object[] { replay.sideA.uid, replay.sideA.wins, replay.sideA.isWinner, replay.sideB.uid, replay.sideB.wins, replay.sideB.isWinner });
                Assert.AreEqual(new[] { "1", "2" }, replay.replayIds.ToArray());
                Assert.AreEqual(new[] { Ann, Ann }, replay.roundWinners.ToArray(), "each fight's winner, as the match was decided");
                BattleSceneController.report = null;
                p.Ask("a fight played again", delegate(System.Action done) { ServeSession.Port<ArenaReplayPlayPort>().Access(2, 0, 2, done); });
                p.ann.Pump(delegate { return BattleSceneController.report != null; }, "the fight's report");
                p.Refused(ProtocolLiterals.ArenaReplayPlayCommand, delegate { ServeSession.Port<ArenaReplayPlayPort>().Access(3, 32, 1, null); });
                p.Refused(ProtocolLiterals.ArenaReplayPlayCommand, delegate { ServeSession.Port<ArenaReplayPlayPort>().Access(2, 0, 3, null); });
                p.Refused(ProtocolLiterals.ArenaGuessBetCommand, delegate { ServeSession.Port<ArenaGuessBetPort>().Access(7, 62, Ann, null); });

                // The final award: open, taken once, then marked taken.
                bool? takenFlag = null;
                p.Ask("the final awards", delegate(System.Action done)
                {
                    ServeSession.Port<ArenaFinalAwardPort>().Access(delegate(List<ArenaAwardInfo> l, bool f) { takenFlag = f; done(); });
                });
                Assert.IsFalse(takenFlag.Value);
                int money = Field(p.server, Ann, "money");
                Expect(true, p, "the champion's award", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaFinalAwardTakePort>().Access(cb); });
                Assert.AreEqual(money + 50000, Field(p.server, Ann, "money"));
                p.Refused(ProtocolLiterals.ArenaFinalAwardTakeCommand, delegate { ServeSession.Port<ArenaFinalAwardTakePort>().Access(null); });
                p.Ask("the final awards", delegate(System.Action done)
                {
                    ServeSession.Port<ArenaFinalAwardPort>().Access(delegate(List<ArenaAwardInfo> l, bool f) { takenFlag = f; done(); });
                });
                Assert.IsTrue(takenFlag.Value);
                int beaMoney = Field(p.server, Bea, "money");
                Assert.AreEqual(ProtocolLiterals.SuccessStatus, p.BeaStatus(ProtocolLiterals.ArenaFinalAwardTakeCommand, null, null));
                Assert.AreEqual(beaMoney + 500, Field(p.server, Bea, "money"), "a place among the 64");

                // The tallies: one winner guessed, one match won.
                List<ArenaAwardInfo> tallies = null;
                p.Ask("the tallies", delegate(System.Action done)
                {
                    ServeSession.Port<ArenaTallyAwardPort>().Access(delegate(List<ArenaAwardInfo> l) { tallies = l; done(); });
                });
                Assert.AreEqual(new[] { "1:1", "2:1" }, tallies.Select(t => t.sample.key + ":" + t.state).ToArray());
                money = Field(p.server, Ann, "money");
                int gems = Field(p.server, Ann, "gems");
                Expect(true, p, "the guesses' award", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaTallyAwardTakePort>().Access(1, cb); });
                Expect(true, p, "the wins' award", delegate(System.Action<bool> cb) { ServeSession.Port<ArenaTallyAwardTakePort>().Access(2, cb); });
                Assert.AreEqual(new[] { money + 5000, gems + 10 }, new[] { Field(p.server, Ann, "money"), Field(p.server, Ann, "gems") });
                p.Refused(ProtocolLiterals.ArenaTallyAwardTakeCommand, delegate { ServeSession.Port<ArenaTallyAwardTakePort>().Access(1, null); });
                p.Ask("the tallies", delegate(System.Action done)
                {
                    ServeSession.Port<ArenaTallyAwardPort>().Access(delegate(List<ArenaAwardInfo> l) { tallies = l; done(); });
                });
                Assert.AreEqual(new[] { "1:0", "2:0" }, tallies.Select(t => t.sample.key + ":" + t.state).ToArray());
            }
        }
        finally
        {
            Directory.Delete(run, true);
        }
    }
}
