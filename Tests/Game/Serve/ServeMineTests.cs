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
        string before = Record(s.server, Uid);
        int refused = s.server.LinesStartingWith("REFUSED " + command).Count;
        request();
        s.Pump(delegate { return s.server.LinesStartingWith("REFUSED " + command).Count > refused; }, "the refusal of " + command);
        string shown = TextTableManager.GetInstance().GetText(status);
        s.Pump(delegate { return TestWorld.Windows.Exists(w => w is MessageWindow && ((MessageWindow)w).text == shown); },
               "the refusal's message for " + status);
        TestWorld.Dismiss(w => w is MessageWindow);
        Assert.AreEqual(before, Record(s.server, Uid), command + " refused changes nothing");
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
            Assert.GreaterOrEqual(found.output, 86400 * 2, "a day's output at 2000");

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
            StringAssert.Contains("lost=>" + taken, bea);
            StringAssert.Contains("new_log=>true", bea);
            StringAssert.Contains("robbed", bea);
            StringAssert.Contains("money=>" + (long.Parse(money.Groups[1].Value) + taken), ann);
            StringAssert.Contains("searched=>none", ann, "a beaten mine is no more the raid's target");
        }
    }
}
