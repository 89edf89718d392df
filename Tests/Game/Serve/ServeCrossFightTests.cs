// The server's cross-server fight through the game's own fight ports: the
// sign-up with its award, the search for an opponent, the fight with its
// score, points and log line answered with the opponent's view, the rank
// list of a division, the purchase levels, the award of an ended season,
// and every refusal leaving the record as it was with its text shown.
using System;
using System.IO;
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeCrossFightTests
{
    private const string Uid = "p1001";

    // The fights run on the server's cross clock set to a chosen second, so
    // no test meets the closing minute of a day's round or the week's new
    // season: Tuesday 29 December 2026, 12:00 UTC, a round's matching stage.
    private const long Midday = 1798545600;

    private static ServeServer At(long clock, string roleFields)
    {
        return ServeServer.WithRules("{cross_clock, " + clock + "}.\n"
                                     + (roleFields == null ? "" : "{new_role_with, #{" + roleFields + "}}.\n"));
    }

    private static ServeServer WithRole(string roleFields) { return At(Midday, roleFields); }

    private static string Record(ServeServer server) { return Regex.Replace(server.RecordText(Uid) ?? "", @"\s", ""); }

    private static void Call<T>(ServeSession s, string what) where T : InterServiceFightPort, new()
    {
        bool answered = false;
        ServeSession.Port<T>().Access(delegate { answered = true; });
        s.Pump(delegate { return answered; }, what);
        TestWorld.Dismiss(w => w is MessageWindow);
    }

    // A request the server refuses: the refusal's text shown, nothing
    // called back, the record unchanged.
    private static void Refused(ServeSession s, string command, string text, Action<Action> send)
    {
        string before = Record(s.server);
        int refused = s.server.LinesStartingWith("REFUSED " + command).Count;
        bool called = false;
        send(delegate { called = true; });
        s.Pump(delegate { return s.server.LinesStartingWith("REFUSED " + command).Count > refused; }, "the refusal of " + command);
        s.Pump(delegate { return TestWorld.Windows.Exists(w => w is MessageWindow && ((MessageWindow)w).text == text); },
               "the refusal's text " + text);
        TestWorld.Dismiss(w => w is MessageWindow);
        Assert.IsFalse(called, command + " refused calls nothing back");
        Assert.AreEqual(before, Record(s.server), command + " refused changes nothing");
    }

    private static void Refused<T>(ServeSession s, string command, string text) where T : InterServiceFightPort, new()
    {
        Refused(s, command, text, delegate(Action done) { ServeSession.Port<T>().Access(done); });
    }

    private static void Fight(ServeSession s)
    {
        InterServiceFightManager isf = InterServiceFightManager.GetInstance();
        ServeSession.Port<InterServiceFightOpponentPort>().Access(isf.opponentId, isf.opponentServer);
    }

    private const string NotSignedUp = "Sign up for the season first.";

    // A battle's steps as code, actor, hit-point change and first target,
    // turn after turn: two reports of one fight read the same.
    public static string Steps(BattleReport r)
    {
        System.Text.StringBuilder b = new System.Text.StringBuilder();
        foreach (BattleTurnRecord turn in r.turns)
            foreach (BattleStepGroupRecord group in turn.stepGroups)
                foreach (BattleStepRecord step in group.steps)
                    b.Append(step.code).Append(':').Append(step.a1).Append('/').Append(step.a6).Append('>')
                     .Append(step.targets != null && step.targets.Length > 0 ? step.targets[0].ToString() : "-").Append(';');
        return b.ToString();
    }

    // The hall's tile reads the season: the sign-up opened with the week
    // (Monday 00:00, a day and a half before midday Tuesday) and stays open
    // until the last round's start on Sunday; the last round's time is its
    // third point, and the final phase runs to the season's end, plus the
    // minute the tile takes off it. The sign-up turns the tile's phase from
    // open to signed up; on Sunday the last round runs, and in the season's
    // last seconds its final phase.
    [TestCase(Midday, CrossServerFightInfo.SignUpOpen, CrossServerFightInfo.SignedUp)]
    [TestCase(Midday + 5 * 86400 - 3600, CrossServerFightInfo.RoundsRunning, CrossServerFightInfo.RoundsRunning)]
    [TestCase(Midday + 5 * 86400 + 12 * 3600 - 15, CrossServerFightInfo.FinalPhase, CrossServerFightInfo.FinalPhase)]
    public void TheHallsTileReadsTheSeasonsPhaseAndTheSignUp(long clock, int before, int after)
    {
        using (ServeServer server = At(clock, null))
        using (ServeSession s = ServeSession.Enter(server, "tile"))
        {
            CrossServerFightInfo info = CrossServerFightInfo.GetInstance();
            bool read = false;
            ServeSession.Port<CrossServerFightInfoPort>().Access(delegate { read = true; });
            s.Pump(delegate { return read; }, "the season for the tile");
            int now = GameUtil.GetServerTimeSeconds();
            long sinceMonday = clock - (Midday - 36 * 3600);
            Assert.That(now - info.signUpStart, Is.InRange(sinceMonday - 2, sinceMonday + 2), "the sign-up opened on Monday");
            Assert.AreEqual(new[] { 6 * 86400, 7, 604770, 90 }, new[] { info.signUpDuration, info.schedule.Count, info.FightEnd - info.signUpStart, info.finalDuration });
            Assert.IsFalse(info.signedUp);
            Assert.AreEqual(before, info.StateAt(now));
            if (before != CrossServerFightInfo.SignUpOpen) return;
            Call<InterServiceFightAwardPort>(s, "the sign-up");
            read = false;
            ServeSession.Port<CrossServerFightInfoPort>().Access(delegate { read = true; });
            s.Pump(delegate { return read; }, "the season after the sign-up");
            Assert.IsTrue(info.signedUp);
            Assert.AreEqual(after, info.StateAt(GameUtil.GetServerTimeSeconds()));
        }
    }

    // Three roles signed up: Ann's search is matched with one of the other
    // two (every score 0 so far) while a fourth role, who fights nobody,
    // reads his record on a connection of his own; then Bea's state read
    // matches her. No request fails and none waits on another's change.
    [Test]
    public void ThreeSignedUpRolesAreMatchedWithEachOtherWhileAFourthReadsHisRecord()
    {
        using (ServeServer server = WithRole(null))
        {
            string[] names = { "Ann", "Bea", "Cai" };
            foreach (string name in names)
                using (ServeSession s = ServeSession.Enter(server, name.ToLowerInvariant(), name))
                    Call<InterServiceFightAwardPort>(s, "the sign-up of " + name);
            using (ServeSession dee = ServeSession.Enter(server, "dee", "Dee")) { }
            using (ServeSession ann = ServeSession.Enter(server, "ann", "Ann"))
            {
                const string Other = "127.1";
                ConnectManager connects = ConnectManager.get_Instance();
                bool open = false;
                connects.Open(Other, server.port, delegate { open = true; });
                ann.Pump(delegate { return open; }, "the fourth role's connection");
                ErlKVMessage login = null, search = null, read = null;
                connects.Send(Other, server.port, ServeSession.ChannelLogin(server, "dee"), delegate(Connect c, ErlKVMessage r) { login = r; }, null);
                ann.Pump(delegate { return login != null; }, "the fourth role's login");
                Assert.AreEqual(ProtocolLiterals.LoginStatus1, ReplyTerms.Status(login));

                connects.Send(ann.net.Host, ann.net.Port, new ErlKVMessage(ProtocolLiterals.IsfEntryCommand),
                              delegate(Connect c, ErlKVMessage r) { search = r; }, null);
                connects.Send(Other, server.port, new ErlKVMessage(ProtocolLiterals.PlayerInfoCommand),
                              delegate(Connect c, ErlKVMessage r) { read = r; }, null);
                ann.Pump(delegate { return search != null && read != null; }, "the search and the fourth role's read");
                Assert.AreEqual(ProtocolLiterals.SuccessStatus, ReplyTerms.Status(search), server.Output);
                Assert.AreEqual(ProtocolLiterals.ReplyCommand, read.Command);
                Assert.IsInstanceOf<ErlArray>(read.Get(ProtocolLiterals.CommonReplyKey), "the fourth role's data, not a refusal\n" + server.Output);

                InterServiceFightManager isf = InterServiceFightManager.GetInstance();
                Call<InterServiceFightStatePort>(ann, "Ann's state with her opponent");
                Assert.AreEqual("local", isf.opponentServer, "another role of this server");
                CollectionAssert.Contains(new[] { "Bea", "Cai" }, isf.opponentName);
                Assert.That(isf.myRank, Is.InRange(1, 3), "one of the three signed-up roles");
            }
            using (ServeSession bea = ServeSession.Enter(server, "bea", "Bea"))
            {
                InterServiceFightManager isf = InterServiceFightManager.GetInstance();
                Call<InterServiceFightStatePort>(bea, "Bea's state, matched as it is read");
                Assert.AreEqual("local", isf.opponentServer);
                CollectionAssert.Contains(new[] { "Ann", "Cai" }, isf.opponentName);
            }
            Assert.IsEmpty(server.LinesStartingWith("FAIL"), server.Output);
        }
    }

    [Test]
    public void APlayerSignsUpIsMatchedFightsAndReadsHisLogAndRank()
    {
        using (ServeServer server = WithRole(null))
        using (ServeSession s = ServeSession.Enter(server, "fighter"))
        {
            InterServiceFightManager isf = InterServiceFightManager.GetInstance();

            // Before the sign-up: no zone, and neither search nor fight.
            Call<InterServiceFightAwardStatePort>(s, "the zone before the sign-up");
            Assert.IsNull(isf.zoneId);
            Refused<InterServiceFightEntryPort>(s, ProtocolLiterals.IsfEntryCommand, NotSignedUp);
            Refused(s, ProtocolLiterals.IsfOpponentCommand, NotSignedUp, delegate { Fight(s); });

            // The sign-up names the zone and pays its award (500 money).
            int money = PlayerManager.GetInstance().player.currency1;
            bool signed = false;
            ServeSession.Port<InterServiceFightAwardPort>().Access(delegate { signed = true; });
            s.Pump(delegate { return signed; }, "the sign-up");
            MessageWindow told = (MessageWindow)TestWorld.Windows.Find(w => w is MessageWindow);
            Assert.AreEqual("Signed up! Your award: Coins x500.", told == null ? null : told.text, "the award worded as the game's awards");
            TestWorld.Dismiss(w => w is MessageWindow);
            Assert.AreEqual("z1", isf.zoneId);
            s.Pump(delegate { return PlayerManager.GetInstance().player.currency1 == money + 500; }, "the sign-up award");
            Refused<InterServiceFightAwardPort>(s, ProtocolLiterals.IsfAwardCommand, "You have already signed up for this season.");
            Refused(s, ProtocolLiterals.IsfOpponentCommand, "Search for an opponent first.", delegate { Fight(s); });

            // Matched: nobody else has signed up, so the far server's guard.
            Call<InterServiceFightEntryPort>(s, "the search");
            Refused<InterServiceFightEntryPort>(s, ProtocolLiterals.IsfEntryCommand,
                "You have searched for an opponent a moment ago; try again shortly.");
            Call<InterServiceFightStatePort>(s, "the state with the opponent");
            Assert.AreEqual(new[] { "far-guard", "far", "Far guard" }, new[] { isf.opponentId, isf.opponentServer, isf.opponentName });
            Assert.AreEqual(1, isf.myRank, "the only signed-up role ranks first");

            // The fight: the opponent's view and the battle's report, one
            // win or one loss by the battle, its score and points, the
            // opponent gone, one log line.
            BattleSceneController.report = null;
            Fight(s);
            s.Pump(delegate { return TestWorld.Windows.Exists(w => w is PvpPlayerWindow); }, "the opponent's view");
            s.Pump(delegate { return BattleSceneController.report != null; }, "the fight's report");
            BattleReport fought = BattleSceneController.report;
            Assert.IsTrue(fought.typeFlagC && !fought.typeFlagG && !fought.typeFlagF, "the fight goes back to the opponent's view over the hub");
            CollectionAssert.IsNotEmpty(fought.turns);
            PvpPlayerWindow view = (PvpPlayerWindow)TestWorld.Windows.Find(w => w is PvpPlayerWindow);
            Assert.AreEqual(new object[] { "far-guard", "Far guard", PvpPlayerWindow.PlainMode },
                new object[] { view.player.uid, view.player.name, PvpPlayerWindow.openMode });
            Call<InterServiceFightStatePort>(s, "the state after the fight");
            Assert.IsNull(isf.opponentName, "the opponent is gone");
            Assert.AreEqual(1, isf.myWins + isf.myLosses, "one fight");
            bool won = isf.myWins == 1;
            Assert.AreEqual(won ? 1 : 2, fought.battleKind, "the score follows the battle's result");
            Assert.AreEqual(won ? 30 : 0, isf.myScore);
            Call<InterServiceFightCountPort>(s, "the points");
            Assert.AreEqual(won ? 10 : 3, isf.exchangePoints);

            ISFFightLog[] logs = null;
            ServeSession.Port<InterServiceFightLogPort>().Access(delegate(ISFFightLog[] l) { logs = l; });
            s.Pump(delegate { return logs != null; }, "the log");
            Assert.AreEqual(1, logs.Length);
            Assert.AreEqual(new object[] { won ? 1 : 2, "1", ServeSession.DefaultRoleName, "Far guard", won ? 30 : -10 },
                new object[] { logs[0].kind, logs[0].ordinal, logs[0].nameA, logs[0].nameB, logs[0].value });

            // The log line plays the fight again: the same battle, turn for
            // turn, going back to the hub; a key no line has is refused.
            Assert.AreEqual(1, logs[0].replayKeys.Length);
            BattleSceneController.report = null;
            ServeSession.Port<InterServiceFightLineupPort>().Access(logs[0].replayKeys);
            s.Pump(delegate { return BattleSceneController.report != null; }, "the replay's report");
            BattleReport replay = BattleSceneController.report;
            Assert.IsTrue(replay.typeFlagG && !replay.typeFlagC, "a replay goes back to the hub");
            Assert.AreEqual(new object[] { fought.battleKind, Steps(fought) }, new object[] { replay.battleKind, Steps(replay) });
            Refused(s, ProtocolLiterals.IsfLineupCommand, "That fight can no longer be played again.",
                delegate { ServeSession.Port<InterServiceFightLineupPort>().Access(new[] { "9" }); });
            Refused(s, ProtocolLiterals.IsfLineupCommand, "That fight can no longer be played again.",
                delegate { ServeSession.Port<InterServiceFightLineupPort>().Access(new string[0]); });

            // The rank list of the player's division holds him; another
            // division's does not.
            int division = InterServiceFightManager.GetDivisionForScore(isf.myScore);
            foreach (int asked in new[] { division, division + 1 })
            {
                isfRankData[] ranks = null;
                ServeSession.Port<InterServiceFightRankPort>().Access(asked, delegate(isfRankData[] r) { ranks = r; });
                s.Pump(delegate { return ranks != null; }, "the rank list of division " + asked);
                if (asked == division)
                    Assert.AreEqual(new object[] { 1, ServeSession.DefaultRoleName, 1, isf.myScore },
                        new object[] { ranks.Length, ranks[0].name, ranks[0].rank, ranks[0].valueA });
                else Assert.AreEqual(0, ranks.Length, "division " + asked);
            }
            Assert.AreEqual(1, isf.divisionRank);
        }
    }

    // A day's round takes searches until 23:59 UTC; in its last minute, and
    // on any machine whatever its wall clock says, the search is refused.
    [Test]
    public void ASearchInTheLastMinuteOfTheDaysRoundIsRefused()
    {
        using (ServeServer server = At(Midday + 11 * 3600 + 59 * 60 + 30, "cross => #{zone => <<\"z1\">>}"))
        using (ServeSession s = ServeSession.Enter(server, "late"))
        {
            Refused<InterServiceFightEntryPort>(s, ProtocolLiterals.IsfEntryCommand, "This round is over for you; search again in the next one.");
            Call<InterServiceFightStatePort>(s, "the state");
            Assert.IsNull(InterServiceFightManager.GetInstance().opponentName, "nobody is matched once the round has closed");
        }
    }

    // A signed-up role at 20 (below the first division's 30) whose second
    // fight is won: the win's 30 lift it into division 1, announced by the
    // promotion window once the battle is over, with the state the hub
    // reads then, and only once.
    [Test]
    public void AFightThatReachesAHigherDivisionShowsThePromotion()
    {
        using (ServeServer server = WithRole("cross => #{zone => <<\"z1\">>, score => 20, fights => 1}"))
        using (ServeSession s = ServeSession.Enter(server, "climber"))
        {
            InterServiceFightManager isf = InterServiceFightManager.GetInstance();
            Call<InterServiceFightStatePort>(s, "the state, matched");
            BattleSceneController.report = null;
            Fight(s);
            s.Pump(delegate { return BattleSceneController.report != null; }, "the fight's report");
            Assert.AreEqual(1, BattleSceneController.report.battleKind, "the fight is won");
            Assert.IsFalse(TestWorld.Windows.Exists(w => w is DanUpLevelWindow), "no promotion over the battle");
            Call<InterServiceFightStatePort>(s, "the state after the fight");
            s.Pump(delegate { return TestWorld.Windows.Exists(w => w is DanUpLevelWindow); }, "the promotion");
            Assert.AreEqual(1, ((DanUpLevelWindow)TestWorld.Windows.Find(w => w is DanUpLevelWindow)).division);
            Assert.AreEqual(new[] { 1, 50 }, new[] { isf.myWins, isf.myScore });
            Call<InterServiceFightStatePort>(s, "the state again");
            Call<InterServiceFightCountPort>(s, "a later request, after any push of the state's");
            Assert.AreEqual(1, TestWorld.Loader.made.FindAll(w => w is DanUpLevelWindow).Count, "the promotion is shown once");
        }
    }

    // Levels cost 50, 100 and 200 gems: 350 gems buy all three, the last
    // with exactly its price; a fourth is refused.
    [Test]
    public void PurchaseLevelsCostTheirGemsUpToTheLast()
    {
        using (ServeServer server = WithRole("gems => 349"))
        using (ServeSession s = ServeSession.Enter(server, "buyer"))
        {
            InterServiceFightManager isf = InterServiceFightManager.GetInstance();
            Refused<InterServiceFightActionPort>(s, ProtocolLiterals.IsfActionCommand, NotSignedUp);
            Call<InterServiceFightAwardPort>(s, "the sign-up");
            Call<InterServiceFightActionPort>(s, "level 1");
            Call<InterServiceFightActionPort>(s, "level 2");
            Refused<InterServiceFightActionPort>(s, ProtocolLiterals.IsfActionCommand, "You do not have enough gems.");
            Call<InterServiceFightStatePort>(s, "the state");
            Assert.AreEqual(2, isf.purchaseCount);
            Assert.AreEqual(199, PlayerManager.GetInstance().player.currency2);
        }
        using (ServeServer server = WithRole("gems => 350"))
        using (ServeSession s = ServeSession.Enter(server, "buyer"))
        {
            Call<InterServiceFightAwardPort>(s, "the sign-up");
            for (int level = 1; level <= 3; level++) Call<InterServiceFightActionPort>(s, "level " + level);
            Refused<InterServiceFightActionPort>(s, ProtocolLiterals.IsfActionCommand, "You have bought every level.");
            s.Pump(delegate { return PlayerManager.GetInstance().player.currency2 == 0; }, "every gem spent");
        }
    }

    // The season ends under two roles whose figures were kept without
    // their season (as a server of before the seasons were kept left
    // them): read in their season they stand as they were; a week on, in
    // the next season, Ann reads as not signed up, her wins, losses and
    // levels bought start anew and the sign-up is hers again, while Bea's
    // record stands as it was through all of Ann's doings. Both read in
    // the day's last minute, when no search and no match writes a record.
    [Test]
    public void ASignUpOfAnEndedSeasonReadsAsNotSignedUpInTheNext()
    {
        string run = Path.Combine(Path.GetTempPath(), "serve-cross-season-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(run);
        string rules = Path.Combine(run, "rules.terms");
        Func<long, string> at = delegate(long clock) {
            return "{cross_clock, " + clock + "}.\n"
                   + "{new_role_with, #{cross => #{zone => <<\"z1\">>, wins => 3, losses => 2, purchases => 1}}}.\n";
        };
        InterServiceFightManager isf = InterServiceFightManager.GetInstance();
        Func<ServeSession, object[]> read = delegate(ServeSession s) {
            Call<InterServiceFightAwardStatePort>(s, "the zone");
            Call<InterServiceFightStatePort>(s, "the state");
            return new object[] { isf.zoneId, isf.myWins, isf.myLosses, isf.purchaseCount };
        };
        try
        {
            const long LastMinute = Midday + 11 * 3600 + 59 * 60 + 30;
            File.WriteAllText(rules, at(LastMinute));
            using (ServeServer server = new ServeServer(run, rules))
            {
                foreach (string name in new[] { "Ann", "Bea" })
                    using (ServeSession s = ServeSession.Enter(server, name.ToLowerInvariant(), name))
                        Assert.AreEqual(new object[] { "z1", 3, 2, 1 }, read(s), name + "'s figures in their season");
            }

            File.WriteAllText(rules, at(LastMinute + 7 * 86400));
            using (ServeServer server = new ServeServer(run, rules))
            {
                string bea = server.RecordText("p1002");
                Assert.IsNotNull(bea, "Bea's record");
                using (ServeSession s = ServeSession.Enter(server, "ann", "Ann"))
                {
                    Assert.AreEqual(new object[] { null, 0, 0, 0 }, read(s), "Ann's figures in the next season");
                    CrossServerFightInfo tile = CrossServerFightInfo.GetInstance();
                    bool told = false;
                    ServeSession.Port<CrossServerFightInfoPort>().Access(delegate { told = true; });
                    s.Pump(delegate { return told; }, "the hall's tile");
                    Assert.IsFalse(tile.signedUp, "the tile offers the sign-up again");
                    Refused<InterServiceFightEntryPort>(s, ProtocolLiterals.IsfEntryCommand, NotSignedUp);

                    Call<InterServiceFightAwardPort>(s, "the sign-up of the new season");
                    Assert.AreEqual(new object[] { "z1", 0, 0, 0 }, read(s), "Ann signed up anew");
                    Refused<InterServiceFightAwardPort>(s, ProtocolLiterals.IsfAwardCommand, "You have already signed up for this season.");
                }
                Assert.AreEqual(bea, server.RecordText("p1002"), "Bea's record stands through Ann's season");
            }
        }
        finally
        {
            Directory.Delete(run, true);
        }
    }

    // A role whose figures are of an earlier season: not signed up for
    // this one, and its score (120, the second division) is an award of
    // 200 money for its zone, taken once.
    [Test]
    public void TheAwardOfAnEndedSeasonIsTakenOnce()
    {
        using (ServeServer server = WithRole("cross => #{season => 0, zone => <<\"z1\">>, score => 120, wins => 4}"))
        using (ServeSession s = ServeSession.Enter(server, "veteran"))
        {
            InterServiceFightManager isf = InterServiceFightManager.GetInstance();
            Call<InterServiceFightStatePort>(s, "the state");
            Assert.AreEqual(new object[] { true, 120, false, 0 }, new object[] { isf.hasAward, isf.awardScore, isf.awardTaken, isf.myWins });
            Refused<InterServiceFightEntryPort>(s, ProtocolLiterals.IsfEntryCommand, NotSignedUp);
            int money = PlayerManager.GetInstance().player.currency1;
            Call<InterServiceFightCommandPort>(s, "the award");
            s.Pump(delegate { return PlayerManager.GetInstance().player.currency1 == money + 200; }, "the award's money");
            Refused<InterServiceFightCommandPort>(s, ProtocolLiterals.IsfCommandCommand, "You have taken this season's award.");
            Call<InterServiceFightStatePort>(s, "the state after the award");
            Assert.IsTrue(isf.awardTaken);
        }
    }

    // The exchange shop's goods are paid in exchange points: 30 points buy
    // the scroll at 20, and a second scroll (10 left) is refused with the
    // record as it was.
    [Test]
    public void TheExchangeShopSellsForExchangePoints()
    {
        using (ServeServer server = WithRole("cross => #{zone => <<\"z1\">>, points => 30}"))
        using (ServeSession s = ServeSession.Enter(server, "trader"))
        {
            InterServiceFightManager isf = InterServiceFightManager.GetInstance();
            bool listed = false;
            ServeSession.Port<ShopListPort>().Access(delegate { listed = true; });
            s.Pump(delegate { return listed; }, "the shops' lists");
            Goods scroll = ShopManager.GetInstance().GetGoods(InterServiceFightShopWindow.ShopKind).Find(g => g.sid == 1003);
            Assert.AreEqual(new object[] { BuyWindow.CrossFightCurrency, 20 }, new object[] { scroll.GetCostType(), scroll.GetUnitPrice() });
            Call<InterServiceFightCountPort>(s, "the points");
            Assert.AreEqual(30, BuyWindow.AmountOf(BuyWindow.CrossFightCurrency), "the buy box's balance is the exchange points");

            int bought = 0;
            ServeSession.Port<BuyCountPort>().Access(1003, 1, delegate(int id, int n) { bought = n; });
            s.Pump(delegate { return bought == 1; }, "the scroll bought");
            Call<InterServiceFightCountPort>(s, "the points after the purchase");
            Assert.AreEqual(10, isf.exchangePoints);
            StringAssert.Contains("sid=>71200", Record(server));

            string before = Record(server);
            int refused = server.LinesStartingWith("REFUSED " + ProtocolLiterals.BuyCountCommand).Count;
            ServeSession.Port<BuyCountPort>().Access(1003, 1, delegate { Assert.Fail("a purchase beyond the points"); });
            s.Pump(delegate { return server.LinesStartingWith("REFUSED " + ProtocolLiterals.BuyCountCommand).Count > refused; },
                   "the refused purchase");
            Assert.AreEqual(before, Record(server));
        }
    }
}
