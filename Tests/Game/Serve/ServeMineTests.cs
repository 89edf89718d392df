// The server's mines through the game's own mine ports: a team sent to
// work a mine for a chosen time, its output, the collection of a finished
// mine with what raids took of it, searches with their attempts, a raid on
// the found mine through its fight, the logs both players read, and every
// refusal leaving the records as they were.
using System.Collections.Generic;
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeMineTests
{
    private const string Uid = "p1001";

    // A mine finished long ago: an hour at 2000 a thousand seconds is 7200,
    // of which raids took 300.
    private const string FinishedMine = "mine => #{mines => [#{id => <<\"p1001-m9\">>, start => 1, duration => 3600, slots => 5,"
        + " rate => 2000, cards => [<<\"2\">>], power => 100, lost => 300}], next => 10}";

    private static string Record(ServeServer server, string uid) { return Regex.Replace(server.RecordText(uid) ?? "", @"\s", ""); }

    private static int Field(ServeServer server, string name)
    {
        Match m = Regex.Match(Record(server, Uid), "[{,]" + name + "=>(\\d+)");
        Assert.IsTrue(m.Success, name + " in the record\n" + server.RecordText(Uid));
        return int.Parse(m.Groups[1].Value);
    }


    // A request the server refuses with the status, the record unchanged.
    private static void Refused(ServeSession s, string command, string status, System.Action request)
    {
        Refused(s, command, status, Uid, request);
    }

    private static Mine Occupy(ServeSession s, int option, params string[] cards)
    {
        Mine made = null;
        bool answered = false;
        ServeSession.Port<MineTeamCreatePort>().Access(delegate(Mine m) { made = m; answered = true; }, option, cards, 1, "");
        s.Pump(delegate { return answered; }, "the occupation");
        return made;
    }

    [Test]
    public void AMineIsWorkedCollectedSearchedAndRaided()
    {
        using (ServeServer server = ServeServer.WithNewRole(FinishedMine))
        using (ServeSession s = ServeSession.Enter(server, "miner"))
        {
            MineManager mines = MineManager.get_Instance();

            // The snapshot: the finished mine by position (its reward the
            // 6900 kept, its rate), four searches.
            bool read = false;
            ServeSession.Port<MineSnapshotPort>().Access(delegate { read = true; });
            s.Pump(delegate { return read; }, "the snapshot");
            Mine finished = mines.finishedMines.Find(m => m.uid == "p1001-m9");
            Assert.IsNotNull(finished, server.Output);
            Assert.AreEqual(new[] { 6900, 2000, 7200 },
                new[] { finished.reward, finished.rate, finished.output });
            Assert.AreEqual(4, mines.searchCount, "searches left");

            // Occupied for the first time option, four hours, by the scout:
            // one occupant, the player, at 1000 a thousand seconds.
            Mine worked = Occupy(s, 1, "1");
            Assert.IsNotNull(worked, server.Output);
            Assert.IsTrue(mines.occupiedMines.Contains(worked));
            Assert.AreEqual(new[] { 4 * 3600, 5, 1 }, new[] { worked.duration, worked.slotCount, worked.occupants.Length });
            MineOccupant own = worked.occupants[0];
            Assert.AreEqual(Uid, own.playerUid);
            Assert.AreEqual(1000, own.rate);
            Assert.AreEqual(worked.startTime, own.startTime, "the occupant works from the mine's start");
            Assert.That(GameUtil.GetServerTimeSeconds() - worked.startTime, Is.InRange(-5, 60),
                "the start is on the clock the login gave the client, so the countdown runs from four hours");
            Assert.AreSame(own, worked.FindOwnOccupant(), "the player's own team");

            // Refused: the scout again, a card the player lacks, a fourth
            // time option, an empty team, a working mine's collection.
            Refused(s, ProtocolLiterals.MineTeamCreateCommand, "mine_busy",
                    delegate { ServeSession.Port<MineTeamCreatePort>().Access(null, 2, new[] { "1" }, 1, ""); });
            Refused(s, ProtocolLiterals.MineTeamCreateCommand, "mine_not_own_card",
                    delegate { ServeSession.Port<MineTeamCreatePort>().Access(null, 2, new[] { "99" }, 1, ""); });
            Refused(s, ProtocolLiterals.MineTeamCreateCommand, "mine_bad_time",
                    delegate { ServeSession.Port<MineTeamCreatePort>().Access(null, 4, new[] { "3" }, 1, ""); });
            Refused(s, ProtocolLiterals.MineTeamCreateCommand, "mine_no_team",
                    delegate { ServeSession.Port<MineTeamCreatePort>().Access(null, 1, new[] { "-", "-" }, 1, ""); });
            Refused(s, ProtocolLiterals.MineLogAwardCommand, "mine_not_finished",
                    delegate { ServeSession.Port<MineLogAwardPort>().Access(null, worked.uid); });

            // A card id holding the list separator would name two cards on
            // the server: that team is not sent (the refresh after it is
            // answered first).
            int creates = server.LinesStartingWith("SERVED " + ProtocolLiterals.MineTeamCreateCommand).Count;
            Assert.Greater(creates, 0, "the server names the command it served");
            ServeSession.Port<MineTeamCreatePort>().Access(null, 1, new[] { "2" + ProtocolLiterals.ListSeparator + "3" }, 1, "");

            // The refresh of the working mine marks it on the client.
            ServeSession.Port<MineRefreshPort>().Access(worked.uid);
            s.Pump(delegate { return worked.isComplete; }, "the refresh");
            Assert.AreEqual(creates, server.LinesStartingWith("SERVED " + ProtocolLiterals.MineTeamCreateCommand).Count, "no team sent");

            // The finished mine collected: an hour's work, 7200, 300 taken;
            // the other 6900 come as money and the mine is gone.
            int money = Field(server, "money");
            MineLogAndAward award = null;
            ServeSession.Port<MineLogAwardPort>().Access(delegate(MineLogAndAward a) { award = a; }, "p1001-m9");
            s.Pump(delegate { return award != null; }, "the collection");
            Assert.AreEqual(money + 6900, Field(server, "money"));
            StringAssert.DoesNotContain("p1001-m9", Record(server, Uid));

            // Alone on the server, the search finds the guard's filler mine;
            // one attempt is spent. Its defending team is one card.
            Mine found = null;
            ServeSession.Port<MineViewPort>().Access(delegate(Mine m, string error) { found = m; });
            s.Pump(delegate { return found != null; }, "the search");
            Assert.AreSame(mines.searchedMine, found);
            StringAssert.StartsWith("filler-", found.uid);
            StringAssert.Contains("searches=>3", Record(server, Uid));
            List<MineTeam> teams = null;
            int beast = -1, power = -1;
            ServeSession.Port<MineTeamListPort>().Access(delegate(List<MineTeam> t, int b, int a) { teams = t; beast = b; power = a; }, found, 0);
            s.Pump(delegate { return teams != null; }, "the defenders");
            Assert.AreEqual(1, teams.Count);
            // The callback's values are the beast's sample id and the team's
            // power: the guard brings no beast.
            Assert.AreEqual(0, beast);
            Assert.AreEqual(300, power);

            // The raid's fight: its report comes, the guard's 300 come as
            // money and the log says so.
            BattleSceneController.report = null;
            money = Field(server, "money");
            ServeSession.Port<MineSearchPort>().Access(null, found.uid);
            s.Pump(delegate { return BattleSceneController.report != null; }, "the raid's report");
            string raid = server.WaitForLine("MINE raid on " + found.uid, 60000);
            MineLog[] logs = null;
            bool listed = false;
            ServeSession.Port<MineLogListPort>().Access(delegate(MineLog[] l) { logs = l; listed = true; });
            s.Pump(delegate { return listed; }, "the log");
            StringAssert.Contains(" won", raid, "the scout beats the guard's weaker card");
            Assert.AreEqual(money + 300, Field(server, "money"));
            Assert.AreEqual(1, logs.Length);
            Assert.AreEqual(ProtocolLiterals.MineLogWon, logs[0].resultCode);

            // The log line's fight report: the one fight, the raider against
            // the guard, won; its replay is the same battle again. A report
            // no line has is refused.
            BattleReport fought = BattleSceneController.report;
            ServeSession.Port<MineSearchPort>().Access(logs[0].reportId, logs[0].time, (WindowBase)null);
            s.Pump(delegate { return WindowManager.get_Instance().FindPopup<MineFightLogWindow>() != null; }, "the fight report");
            MineFightRecord[] fights = WindowManager.get_Instance().FindPopup<MineFightLogWindow>().entries;
            Assert.AreEqual(1, fights.Length);
            Assert.AreEqual(new object[] { ServeSession.DefaultRoleName, "Mine guard", 5, ProtocolLiterals.MineLogWon, logs[0].reportId },
                new object[] { fights[0].firstName, fights[0].secondName, fights[0].secondLevel, fights[0].resultCode, fights[0].replayId });
            BattleSceneController.report = null;
            ServeSession.Port<MineSearchPort>().Access(fights[0].replayId);
            s.Pump(delegate { return BattleSceneController.report != null; }, "the replay's report");
            Assert.AreEqual(ServeCrossFightTests.Steps(fought), ServeCrossFightTests.Steps(BattleSceneController.report));
            Refused(s, ProtocolLiterals.MineSearchListCommand, "mine_no_report",
                    delegate { ServeSession.Port<MineSearchPort>().Access("r0", 0, (WindowBase)null); });

            // A raid attempt bought for 10 gems brings four searches again,
            // as the query then tells, buying nothing; a fifth is refused.
            int gems = Field(server, "gems");
            bool bought = false;
            ServeSession.Port<MineQueryPort>().Access((System.Action)delegate { bought = true; });
            s.Pump(delegate { return bought; }, "the attempt");
            int left = 0;
            ServeSession.Port<MineQueryPort>().Access(delegate(int n) { left = n; });
            s.Pump(delegate { return left != 0; }, "the query");
            Assert.AreEqual(new[] { 4, gems - 10 }, new[] { left, Field(server, "gems") });
            Refused(s, ProtocolLiterals.MineQuerySecondCommand, "mine_search_full",
                    delegate { ServeSession.Port<MineQueryPort>().Access((System.Action)delegate { Assert.Fail("a fifth search bought"); }); });
            CollectionAssert.IsEmpty(s.Errors);
        }
    }

    // Both roles start with a mine that a training spirit has worked for a
    // day; Ann's search finds Bea's, with Bea on it, and her raid beats the
    // spirit: what Bea's mine lost came to Ann as money, and Bea has an
    // unread log of the robbery.
    [Test]
    public void AnotherPlayersWorkingMineIsFoundAndItsRaidReadByBoth()
    {
        long dayAgo = System.DateTimeOffset.UtcNow.ToUnixTimeSeconds() - 86400;
        string rules = "{new_role_with, #{mine => #{mines => [#{id => <<\"p1001-m9\">>, start => " + dayAgo + ", duration => 1000000,"
            + " slots => 5, rate => 2000, cards => [<<\"4\">>], power => 100, lost => 0}], next => 10}}}.\n";
        using (ServeGuildTests.TwoPlayers p = new ServeGuildTests.TwoPlayers(rules))
        {
            Mine found = null;
            ServeSession.Port<MineViewPort>().Access(delegate(Mine m, string error) { found = m; });
            p.ann.Pump(delegate { return found != null; }, "Ann's search");
            Assert.AreEqual("p1001-m9", found.uid);
            Assert.AreEqual("p1001", found.occupants[0].playerUid);
            Assert.AreEqual(1000000, found.duration);
            Assert.That(found.output, Is.InRange(86400 * 2 / 5, 86400 * 2 / 5 + 1000), "a raid takes a fifth of a day's output at 2000");

            Match money = Regex.Match(Record(p.server, "p1002"), "[{,]money=>(\\d+)");
            BattleSceneController.report = null;
            ServeSession.Port<MineSearchPort>().Access(null, found.uid);
            p.ann.Pump(delegate { return BattleSceneController.report != null; }, "the raid's report");
            string raid = p.server.WaitForLine("MINE raid on p1001-m9", 60000);
            string bea = Record(p.server, "p1001");
            string ann = Record(p.server, "p1002");
            int taken = int.Parse(Regex.Match(raid, @"(\d+) taken").Groups[1].Value);
            StringAssert.Contains(" won", raid, "Ann's scout beats the training spirit");
            Assert.Greater(taken, 0, raid);
            Assert.That(taken, Is.InRange(found.output, found.output + 1000), "the search told what the raid takes");
            StringAssert.Contains("lost=>" + taken, bea);
            StringAssert.Contains("new_log=>true", bea);
            StringAssert.Contains("robbed", bea);
            StringAssert.Contains("money=>" + (long.Parse(money.Groups[1].Value) + taken), ann);
            StringAssert.Contains("searched=>none", ann, "a beaten mine is no more the raid's target");
        }
    }

    // Cai (a role of the run folder) works a mine with a training spirit.
    // Bea sends a spirit of hers into a free place of it; Ann's search
    // finds it with both teams and her raid must beat both, each losing its
    // share. Then Ann looks the mine up and joins it herself: her team works
    // there at its own rate, its card is busy, and the join's refusals tell
    // the team window whether to close.
    [Test]
    public void AJoinedMinesTeamsWorkItAndARaidBeatsEachOfThem()
    {
        string run = System.IO.Path.Combine(System.IO.Path.GetTempPath(), "serve-mine-join-" + System.Guid.NewGuid().ToString("N"));
        System.IO.Directory.CreateDirectory(System.IO.Path.Combine(run, "roles"));
        long now = System.DateTimeOffset.UtcNow.ToUnixTimeSeconds();
        System.IO.File.WriteAllText(System.IO.Path.Combine(run, "roles.terms"), "{role, {account, <<\"cai\">>}, <<\"Cai\">>}.\n");
        System.IO.File.WriteAllText(System.IO.Path.Combine(run, "roles", "p1001.terms"),
            "{role_record, 1, #{uid => <<\"p1001\">>, name => <<\"Cai\">>, exp => 0, money => 0, gems => 0, stamina => 60,"
            + " cards => [#{uid => <<\"k1\">>, sid => 107, exp => 0, equips => []}], equips => [], props => [], mails => [],"
            + " missions => [], team => [<<\"k1\">>], mine => #{mines => [#{id => <<\"p1001-m1\">>, start => " + (now - 3600)
            + ", duration => 100000, slots => 5, rate => 1000, cards => [<<\"k1\">>], power => 100, lost => 0}], next => 2}}}.\n");
        try
        {
            using (ServeGuildTests.TwoPlayers p = new ServeGuildTests.TwoPlayers("", run))
            {
                MineManager mines = MineManager.get_Instance();
                const string Cai = "p1001", Bea = "p1002", Ann = "p1003", Id = "p1001-m1";

                // Bea's spirit joins: answered with the mine, her record
                // keeps her team there and Cai's mine lists her.
                ErlKVMessage join = new ErlKVMessage(ProtocolLiterals.MineTeamSendCommand);
                join.Put(ProtocolLiterals.MineIdKey, new ErlString(Id));
                join.Put(ProtocolLiterals.MineIdListKey, new ErlString("5"));
                ErlTerm joined = ReplyTerms.Need(p.AsBea(join), ProtocolLiterals.CommonReplyKey);
                Assert.AreEqual(ProtocolLiterals.SuccessStatus, ReplyTerms.Tuple(joined, 2, "join")[0].GetValueText(), p.server.Output);
                StringAssert.Contains("owner=><<\"p1001\">>", Record(p.server, Bea));
                StringAssert.Contains("helpers=>[<<\"p1002\">>]", Record(p.server, Cai));

                // Ann's search: Cai's mine with its two teams, Bea's second.
                Mine found = null;
                ServeSession.Port<MineViewPort>().Access(delegate(Mine m, string error) { found = m; });
                p.ann.Pump(delegate { return found != null; }, "Ann's search");
                Assert.AreEqual(Id, found.uid, p.server.Output);
                Assert.AreEqual(new[] { Cai, Bea }, System.Array.ConvertAll(found.occupants, o => o.playerUid));
                List<MineTeam> teams = null;
                ServeSession.Port<MineTeamListPort>().Access(delegate(List<MineTeam> t, int b, int a) { teams = t; }, found, 1);
                p.ann.Pump(delegate { return teams != null; }, "Bea's defenders");
                Assert.AreEqual(1, teams.Count, "Bea's one spirit");

                // The first won fight beats Cai's team and takes nothing; the
                // raid goes on against Bea's, and each loses a fifth of what
                // it made.
                for (int fight = 1; fight <= 2; fight++)
                {
                    int raids = p.server.LinesStartingWith("MINE raid on " + Id).Count;
                    if (fight == 1) ServeSession.Port<MineSearchPort>().Access(null, Id);
                    else ServeSession.Port<MineSearchPort>().Access((System.Action)null);
                    p.ann.Pump(delegate { return p.server.LinesStartingWith("MINE raid on " + Id).Count > raids; }, "raid fight " + fight);
                }
                List<string> raid = p.server.LinesStartingWith("MINE raid on " + Id);
                StringAssert.EndsWith("won, 0 taken", raid[0].Trim(), p.server.Output);
                int taken = int.Parse(Regex.Match(raid[1], @"won, (\d+) taken").Groups[1].Value);
                int caiLost = int.Parse(Regex.Match(Record(p.server, Cai), "lost=>(\\d+)").Groups[1].Value);
                int beaLost = int.Parse(Regex.Match(Record(p.server, Bea), "lost=>(\\d+)").Groups[1].Value);
                Assert.That(caiLost, Is.InRange(720, 800), "a fifth of Cai's hour and more at 1000");
                Assert.AreEqual(taken, caiLost + beaLost, "the raid takes both shares");
                foreach (string role in new[] { Cai, Bea })
                {
                    StringAssert.Contains("robbed", Record(p.server, role), role);
                    StringAssert.Contains("new_log=>true", Record(p.server, role), role);
                }
                // Won, no raid is under way to go on with.
                Refused(p.ann, ProtocolLiterals.MineSearchAllCommand, "mine_gone", Ann,
                        delegate { ServeSession.Port<MineSearchPort>().Access((System.Action)null); });

                // Ann looks the mine up: the viewed mine with both teams. A
                // mine no one works is gone.
                Mine viewed = null;
                ServeSession.Port<MineTeamSendPort>().Access(delegate(Mine m) { viewed = m; }, Id);
                p.ann.Pump(delegate { return viewed != null; }, "the look-up");
                Assert.AreSame(mines.viewedMine, viewed);
                Assert.AreEqual(new[] { 2, 5 }, new[] { viewed.occupants.Length, viewed.slotCount });
                Assert.IsNull(viewed.FindOwnOccupant());
                Refused(p.ann, ProtocolLiterals.MineJoinCommand, "mine_gone", Ann,
                        delegate { ServeSession.Port<MineTeamSendPort>().Access(delegate(Mine m) { Assert.Fail("a mine no one works"); }, "p1001-m7"); });

                // A card she lacks is refused and leaves the team window
                // open (no closing call); her scout joins at its own rate.
                bool closes = false;
                Refused(p.ann, ProtocolLiterals.MineTeamSendCommand, "mine_not_own_card", Ann,
                        delegate { ServeSession.Port<MineTeamSendPort>().Access(delegate { closes = true; }, null, Id, new[] { "99" }, 1, ""); });
                Assert.IsFalse(closes, "a refusal of the team keeps the window");
                Mine worked = null;
                ServeSession.Port<MineTeamSendPort>().Access(delegate { Assert.Fail("the join closed"); }, delegate(Mine m) { worked = m; },
                                                             Id, new[] { "2" }, 1, "");
                p.ann.Pump(delegate { return worked != null; }, "the join");
                Assert.AreEqual(3, worked.occupants.Length, p.server.Output);
                MineOccupant own = worked.FindOwnOccupant();
                Assert.IsNotNull(own, "her team is one of the mine's");
                Assert.AreEqual(1000, own.rate);
                Assert.That(GameUtil.GetServerTimeSeconds() - own.startTime, Is.InRange(-5, 60), "she works it from now");
                Assert.That(own.startTime - worked.startTime, Is.InRange(3590, 3700), "the mine from Cai's start");
                StringAssert.Contains("helpers=>[<<\"p1002\">>,<<\"p1003\">>]", Record(p.server, Cai));

                // Again: she works it already (the window stays); a mine gone
                // closes it; her scout is busy there for a mine of her own.
                Refused(p.ann, ProtocolLiterals.MineTeamSendCommand, "mine_joined", Ann,
                        delegate { ServeSession.Port<MineTeamSendPort>().Access(delegate { closes = true; }, null, Id, new[] { "3" }, 1, ""); });
                Assert.IsFalse(closes);
                Refused(p.ann, ProtocolLiterals.MineTeamSendCommand, "mine_gone", Ann,
                        delegate { ServeSession.Port<MineTeamSendPort>().Access(delegate { closes = true; }, null, "p1001-m7", new[] { "3" }, 1, ""); });
                Assert.IsTrue(closes, "a mine gone closes the team window");
                Refused(p.ann, ProtocolLiterals.MineTeamCreateCommand, "mine_busy", Ann,
                        delegate { ServeSession.Port<MineTeamCreatePort>().Access(null, 1, new[] { "2" }, 1, ""); });

                // Her snapshot lists the joined mine as hers, working, with
                // her scout busy; her output runs at her rate.
                bool read = false;
                ServeSession.Port<MineSnapshotPort>().Access(delegate { read = true; });
                p.ann.Pump(delegate { return read; }, "the snapshot");
                Mine listed = mines.occupiedMines.Find(m => m.uid == Id);
                Assert.IsNotNull(listed);
                Assert.AreEqual(3, listed.occupants.Length);
                CollectionAssert.Contains(mines.busyCards, "2");
                CollectionAssert.DoesNotContain(mines.busyCards, "5", "Bea's spirit is hers, not Ann's");
                CollectionAssert.IsEmpty(p.ann.Errors);
            }
        }
        finally
        {
            System.IO.Directory.Delete(run, true);
        }
    }

    // A refusal of the given role's request: its message shown, his record
    // unchanged.
    private static void Refused(ServeSession s, string command, string status, string uid, System.Action request)
    {
        string before = Record(s.server, uid);
        int refused = s.server.LinesStartingWith("REFUSED " + command).Count;
        request();
        s.Pump(delegate { return s.server.LinesStartingWith("REFUSED " + command).Count > refused; }, "the refusal of " + command);
        string shown = TextTableManager.GetInstance().GetText(status);
        s.Pump(delegate { return TestWorld.Windows.Exists(w => w is MessageWindow && ((MessageWindow)w).text == shown); },
               "the refusal's message for " + status);
        TestWorld.Dismiss(w => w is MessageWindow);
        Assert.AreEqual(before, Record(s.server, uid), command + " refused changes nothing");
    }
}
