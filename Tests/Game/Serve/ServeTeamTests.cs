// The team's save against the serve mode through the game's own ports: a
// saved army comes back place by place, its substitutes with it, also after
// a new login; a save the server refuses leaves the record as it was.
using NUnit.Framework;

[TestFixture]
public class ServeTeamTests
{
    private const string Uid = "p1001";
    private const string TwoCards = "cards => [#{uid => <<\"c1\">>, sid => 101, exp => 0, equips => []},"
        + " #{uid => <<\"c2\">>, sid => 103, exp => 0, equips => []}]";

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
            string[] main = { "-", "c1", "-", "-", "-" };
            string[] back = { "-", "-", "-", "c2", "-" };
            using (ServeSession s = ServeSession.Enter(server, "teamer"))
            {
                Save(s, new Army(1, 2, "", main, back, 1));
                Army first = ReadFirstArmy(s);
                Assert.IsNotNull(first, server.Output);
                CollectionAssert.AreEqual(main, first.mainUids, "the team's places as saved");
                CollectionAssert.AreEqual(back, first.substituteUids, "the substitutes' places as saved");
                Assert.AreEqual(2, first.formationSid);

                // Refused: a card the role lacks, a card in two places, no
                // card in the team. Each is answered and changes nothing.
                string before = server.RecordText(Uid);
                string[][] refused =
                {
                    new[] { "c1", "c9", "-", "-", "-" }, new[] { "-", "-", "-", "-", "-" },
                    new[] { "c1", "-", "-", "-", "-" },
                };
                string[][] refusedBack = { back, back, new[] { "c1", "-", "-", "-", "-" } };
                for (int i = 0; i < refused.Length; i++)
                {
                    Save(s, new Army(1, 1, "", refused[i], refusedBack[i], 1));
                    Assert.AreEqual(before, server.RecordText(Uid), "refusal " + i + " changes nothing");
                }
            }
            using (ServeSession again = ServeSession.Enter(server, "teamer"))
            {
                Army first = ReadFirstArmy(again);
                CollectionAssert.AreEqual(main, first.mainUids, "the places after a new login");
                CollectionAssert.AreEqual(back, first.substituteUids);
            }
        }
    }
}
