// The ladder's hub through the game's own ports against the serve mode: the
// seats come once the ladder is entered; a chest is claimed only when its
// three seats are beaten, and while one waits the seats are not drawn anew;
// a refusal changes nothing; another role of this server sits in a seat by
// his name and rank, and new seats keep him or bring him.
using System;
using NUnit.Framework;

[TestFixture]
public class ServeLadderTests
{
    private const string First = "p1001";

    private static void Info(ServeSession s)
    {
        bool read = false;
        ServeSession.Port<LadderInfoPort>().Access(delegate { read = true; });
        s.Pump(delegate { return read; }, "the ladder state");
    }

    private static string Status(ServeSession s, Action<Action<string>> send, string what)
    {
        string status = null;
        send(delegate(string st) { status = st; });
        s.Pump(delegate { return status != null; }, what);
        return status;
    }

    [Test]
    public void TheSeatsComeOnceTheLadderIsEnteredWithTheRolesStanding()
    {
        using (ServeServer server = new ServeServer())
        using (ServeSession s = ServeSession.Enter(server, "ladder"))
        {
            LadderManager ladder = LadderManager.GetInstance();
            Info(s);
            Assert.AreEqual(0, LaddersWindow.SeatEntries(ladder).Count, "the login's own request shows no seats");
            Assert.AreEqual(ProtocolLiterals.SuccessStatus, Status(s, ServeSession.Port<LadderEnterPort>().Access, "the entry"));
            Info(s);
            var seats = LaddersWindow.SeatEntries(ladder);
            Assert.AreEqual(9, seats.Count);
            Assert.IsTrue(seats.TrueForAll(e => LadderManager.IsRobot(e.seat) && !e.beaten && e.row >= 1 && e.row <= 3 && e.column >= 1 && e.column <= 3));
            Assert.AreEqual(new[] { 100, 100, 120 }, new[] { ladder.groups[0].percent, ladder.groups[1].percent, ladder.groups[2].percent });
            Assert.IsFalse(ladder.AnyChestMarked());
            Assert.AreEqual(new[] { 10, 10, 90, 500 },
                new[] { ladder.GetFightsLeft(), ladder.GetDailyAllowance(), PlayerManager.GetInstance().player.attrB, ladder.ownRank });
        }
    }

    [Test]
    public void AChestIsClaimedOnlyOnceItsSeatsAreBeatenAndTheSeatsWaitForIt()
    {
        const string beaten = "ladder => #{seats => [#{group => 1, place => 1, beaten => true}, #{group => 1, place => 2, beaten => true}, "
                            + "#{group => 1, place => 3, beaten => true}, #{group => 2, place => 1, beaten => false}, "
                            + "#{group => 2, place => 2, beaten => true}, #{group => 2, place => 3, beaten => false}, "
                            + "#{group => 3, place => 1, beaten => false}, #{group => 3, place => 2, beaten => false}, "
                            + "#{group => 3, place => 3, beaten => false}]}";
        using (ServeServer server = ServeServer.WithNewRole(beaten))
        using (ServeSession s = ServeSession.Enter(server, "chests"))
        {
            Status(s, ServeSession.Port<LadderEnterPort>().Access, "the entry");
            Info(s);
            LadderManager ladder = LadderManager.GetInstance();
            Assert.IsTrue(ladder.groups[0].complete && !ladder.groups[1].complete, "the first chest is marked, the second not");
            string before = server.RecordText(First);
            Assert.AreEqual("ladder_chest_not_ready", Status(s, cb => new LadderChestClaimPort().Access(2, cb), "the second chest"));
            Assert.AreEqual("ladder_chest_not_ready", Status(s, cb => ServeSession.Port<LadderRefreshPort>().Refresh(false, cb), "new seats"));
            Assert.AreEqual(before, server.RecordText(First), "a refusal changes nothing");

            Assert.AreEqual(ProtocolLiterals.SuccessStatus, Status(s, cb => new LadderChestClaimPort().Access(1, cb), "the first chest"));
            Info(s);
            Assert.IsFalse(ladder.groups[0].complete, "the claimed chest's seats stand again");
            Assert.AreEqual(110, PlayerManager.GetInstance().player.attrB, "the chest's honour");
            Assert.AreEqual(1, server.CountOnceAtLeast("LADDER chest 1 claimed", 1));
            Assert.AreEqual(ProtocolLiterals.SuccessStatus, Status(s, cb => ServeSession.Port<LadderRefreshPort>().Refresh(false, cb), "new seats"));
            Info(s);
            Assert.IsTrue(LaddersWindow.SeatEntries(ladder).TrueForAll(e => !e.beaten), "new seats stand unbeaten");
        }
    }
    // Bea (p1001, ladder rank 42) plays on the server. Ann's first seats are
    // robots; new seats bring Bea into the first group's first seat, named as
    // her record has it and with her rank; fought there, won or lost, the
    // next new seats keep her in that seat, standing.
    [Test]
    public void AnotherRoleIsBroughtIntoTheSeatsByHisNameAndRankAndKeptThere()
    {
        using (ServeServer server = ServeServer.WithNewRole("ladder => #{rank => 42}"))
        {
            using (ServeSession bea = new ServeSession(server))
            {
                bea.LogIn("bea", "Bea");
                bea.LoadPlayer();
            }
            using (ServeSession s = new ServeSession(server))
            {
                s.LogIn("ann", "Ann");
                s.LoadPlayer();
                LadderManager ladder = LadderManager.GetInstance();
                Status(s, ServeSession.Port<LadderEnterPort>().Access, "the entry");
                Info(s);
                Assert.IsTrue(LaddersWindow.SeatEntries(ladder).TrueForAll(e => LadderManager.IsRobot(e.seat)), "robots before new seats");
                foreach (string round in new[] { "brought", "kept" })
                {
                    Assert.AreEqual(ProtocolLiterals.SuccessStatus, Status(s, cb => ServeSession.Port<LadderRefreshPort>().Refresh(false, cb), "new seats"));
                    Info(s);
                    var seats = LaddersWindow.SeatEntries(ladder);
                    var players = seats.FindAll(e => !LadderManager.IsRobot(e.seat));
                    Assert.AreEqual(1, players.Count, round);
                    LadderEntryRecord seat = players[0];
                    Assert.AreEqual(new object[] { "p1001", "Bea", 42, 1, 1, false },
                        new object[] { seat.seat.idText, seat.name, seat.rank, seat.column, seat.row, seat.beaten }, round);
                    Assert.AreEqual("Bea", seat.seat.GetName(), round);
                    if (round == "kept") break;
                    Assert.AreEqual(ProtocolLiterals.SuccessStatus, Status(s, cb => ServeSession.Port<LadderFightPort>().Access(cb, "p1002", 1, 1), "Bea's seat"));
                    Assert.AreEqual(1, server.CountOnceAtLeast("LADDER fight seat of p1001", 1));
                }
            }
        }
    }
}
