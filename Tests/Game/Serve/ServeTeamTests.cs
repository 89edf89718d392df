// The team's save against the serve mode through the game's own ports: a
// saved army, or one sent whole, comes back place by place, its substitutes
// with it, also after a new login; a save the server refuses leaves the
// record as it was.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class ServeTeamTests
{
    private const string Uid = "p1001";
    private const string TwoCards = "cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []},"
        + " #{uid => <<\"2\">>, sid => 103, exp => 0, equips => []}],"
        + " beasts => [#{uid => <<\"b1\">>, sid => 201, exp => 0, equips => []}]";

    private static void Save(ServeSession s, Army army)
    {
        int served = s.Served;
        ServeSession.Port<ArmyInfoPort>().Access(new[] { army }, null);
        s.PumpServed(served, 1, "the save's answer");
    }

    private static Army ReadFirstArmy(ServeSession s)
    {
        bool read = false;
        ArmyManager.GetInstance().armies = null;
        ServeSession.Port<ArmyListPort>().Access(delegate { read = true; });
        s.Pump(delegate { return read; }, "the armies");
        return ArmyManager.GetInstance().FirstArmy();
    }

    [Test]
    public void ASavedTeamKeepsItsPlacesAndItsSubstitutesAcrossALogin()
    {
        using (ServeServer server = ServeServer.WithNewRole(TwoCards))
        {
            string[] main = { "-", "1", "-", "-", "-" };
            string[] back = { "-", "-", "-", "2", "-" };
            using (ServeSession s = ServeSession.Enter(server, "teamer"))
            {
                Army before = ReadFirstArmy(s);
                Assert.AreEqual(Army.EmptyPosition, before.beastUid, "a new role's team has no beast");
                Save(s, new Army(1, 2, "b1", main, back, 1));
                Army first = ReadFirstArmy(s);
                Assert.IsNotNull(first, server.Output);
                CollectionAssert.AreEqual(main, first.mainUids, "the team's places as saved");
                CollectionAssert.AreEqual(back, first.substituteUids, "the substitutes' places as saved");
                Assert.AreEqual(2, first.formationSid);
                Assert.AreEqual("b1", first.beastUid, "the team's beast as saved");

                // Refused: a card the role lacks, a card in two places, no
                // card in the team, a beast the role lacks. Each is answered
                // and changes nothing.
                string kept = server.RecordText(Uid);
                string[][] refused =
                {
                    new[] { "1", "99", "-", "-", "-" }, new[] { "-", "-", "-", "-", "-" },
                    new[] { "1", "-", "-", "-", "-" }, main,
                };
                string[][] refusedBack = { back, back, new[] { "1", "-", "-", "-", "-" }, back };
                string[] refusedBeast = { "", "", "", "b9" };
                for (int i = 0; i < refused.Length; i++)
                {
                    Save(s, new Army(1, 1, refusedBeast[i], refused[i], refusedBack[i], 1));
                    Assert.AreEqual(kept, server.RecordText(Uid), "refusal " + i + " changes nothing");
                }
                Assert.IsNotEmpty(server.LinesLogged("REFUSED army_info a beast the player lacks"), server.Output);
            }
            using (ServeSession again = ServeSession.Enter(server, "teamer"))
            {
                Army first = ReadFirstArmy(again);
                CollectionAssert.AreEqual(main, first.mainUids, "the places after a new login");
                CollectionAssert.AreEqual(back, first.substituteUids);
                Assert.AreEqual("b1", first.beastUid, "the beast after a new login");
            }
        }
    }

    // The army sent whole carries its formation and its two rows under keys
    // of their own; the port keeps no callback and writes the answer's atom
    // to the log, a refusal's reason with it.
    [Test]
    public void AnArmySentWholeBecomesTheTeamAndARefusedOneChangesNothing()
    {
        using (ServeServer server = ServeServer.WithNewRole(TwoCards))
        {
            string[] main = { "2", "-", "-", "-", "-" };
            string[] back = { "-", "1", "-", "-", "-" };
            using (ServeSession s = ServeSession.Enter(server, "sender"))
            {
                int served = s.Served;
                ServeSession.Port<ArmySendPort>().Access(new Army(1, 3, "b1", main, back, 1));
                s.PumpServed(served, 1, "the army's answer");
                Assert.IsTrue(TestWorld.sink.lines.Exists(l => l.Contains("army sent: " + ProtocolLiterals.SuccessStatus)),
                              string.Join("\n", TestWorld.sink.lines.ToArray()));
                Army first = ReadFirstArmy(s);
                CollectionAssert.AreEqual(main, first.mainUids, "the team's places as sent");
                CollectionAssert.AreEqual(back, first.substituteUids);
                Assert.AreEqual(3, first.formationSid);
                Assert.AreEqual("b1", first.beastUid);

                string before = server.RecordText(Uid);
                served = s.Served;
                ServeSession.Port<ArmySendPort>().Access(new Army(1, 2, "", new[] { "99", "-", "-", "-", "-" }, null, 1));
                s.PumpServed(served, 1, "the refusal");
                Assert.AreEqual(before, server.RecordText(Uid), "a card the role lacks changes nothing");
                Assert.IsNotEmpty(server.LinesLogged("REFUSED army_send a card the player lacks"), server.Output);
                Assert.IsTrue(TestWorld.sink.lines.Exists(l => l.Contains("army sent: bad_team")), "the refusal's reason is logged");
            }
            using (ServeSession again = ServeSession.Enter(server, "sender"))
                CollectionAssert.AreEqual(main, ReadFirstArmy(again).mainUids, "the places after a new login");
        }
    }

    // The mission team is kept in the order sent, a swap's new order too, and
    // stays across a login; a card the role lacks or a card sent twice is
    // refused and changes nothing.
    [Test]
    public void AMissionTeamIsKeptAndARefusedOneChangesNothing()
    {
        using (ServeServer server = ServeServer.WithNewRole(TwoCards))
        {
            using (ServeSession s = ServeSession.Enter(server, "missioner"))
            {
                List<string> kept = null;
                int served = s.Served;
                ServeSession.Port<MissionTeamChangePort>().Access(new List<string> { "1", "2" }, delegate(List<string> u) { kept = u; });
                s.PumpServed(served, 1, "the mission team's answer");
                CollectionAssert.AreEqual(new[] { "1", "2" }, kept, "the change is answered as made");
                StringAssert.Contains("mission_team => [<<\"1\">>,<<\"2\">>]", server.RecordText(Uid));

                kept = null;
                served = s.Served;
                ServeSession.Port<MissionTeamSwapPort>().Access(new List<string> { "2", "1" }, delegate(List<string> u) { kept = u; });
                s.PumpServed(served, 1, "the swap's answer");
                Assert.IsNotNull(kept, "the swap is answered as made");
                string swapped = server.RecordText(Uid);
                StringAssert.Contains("mission_team => [<<\"2\">>,<<\"1\">>]", swapped);

                string[][] refused = { new[] { "1", "99" }, new[] { "1", "1" } };
                string[] reasons = { "a card the player lacks", "a card twice in the mission team" };
                for (int i = 0; i < refused.Length; i++)
                {
                    kept = null;
                    served = s.Served;
                    ServeSession.Port<MissionTeamChangePort>().Access(new List<string>(refused[i]), delegate(List<string> u) { kept = u; });
                    s.PumpServed(served, 1, "refusal " + i);
                    Assert.IsNull(kept, "refusal " + i + " is not answered as made");
                    Assert.AreEqual(swapped, server.RecordText(Uid), "refusal " + i + " changes nothing");
                    Assert.IsNotEmpty(server.LinesLogged("REFUSED mission_team " + reasons[i]), server.Output);
                }
            }
            using (ServeSession again = ServeSession.Enter(server, "missioner"))
                StringAssert.Contains("mission_team => [<<\"2\">>,<<\"1\">>]", server.RecordText(Uid), "the team after a new login");
        }
    }
}
