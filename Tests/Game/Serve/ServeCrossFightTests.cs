// The server's cross-server fight through the game's own fight ports: the
// sign-up, the search for an opponent, the fight with its score, points
// and log line, the rank list, and every refusal leaving the record as it
// was.
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeCrossFightTests
{
    private const string Uid = "p1001";

    private static string Record(ServeServer server) { return Regex.Replace(server.RecordText(Uid) ?? "", @"\s", ""); }

    private static void Call<T>(ServeSession s, string what) where T : InterServiceFightPort, new()
    {
        bool answered = false;
        ServeSession.Port<T>().Access(delegate { answered = true; });
        s.Pump(delegate { return answered; }, what);
    }

    // A request the server refuses with the status, shown to the player,
    // no callback, the record unchanged.
    private static void Refused<T>(ServeSession s, string command, string status) where T : InterServiceFightPort, new()
    {
        string before = Record(s.server);
        int refused = s.server.LinesStartingWith("REFUSED " + command).Count;
        bool called = false;
        ServeSession.Port<T>().Access(delegate { called = true; });
        s.Pump(delegate { return s.server.LinesStartingWith("REFUSED " + command).Count > refused; }, "the refusal of " + command);
        s.Pump(delegate { return TestWorld.Windows.Exists(w => w is MessageWindow && ((MessageWindow)w).text == status); },
               "the refusal's message " + status);
        TestWorld.Windows.RemoveAll(w => w is MessageWindow);
        Assert.IsFalse(called, command + " refused calls nothing back");
        Assert.AreEqual(before, Record(s.server), command + " refused changes nothing");
    }

    [Test]
    public void APlayerSignsUpIsMatchedFightsAndReadsHisLogAndRank()
    {
        using (ServeServer server = new ServeServer())
        using (ServeSession s = ServeSession.Enter(server, "fighter"))
        {
            InterServiceFightManager isf = InterServiceFightManager.GetInstance();

            // Before the sign-up: no zone, and neither search nor fight.
            Call<InterServiceFightAwardStatePort>(s, "the zone before the sign-up");
            Assert.IsNull(isf.awardKey);
            Refused<InterServiceFightActionPort>(s, ProtocolLiterals.IsfActionCommand, "isf_not_signed_up");
            Refused<InterServiceFightCommandPort>(s, ProtocolLiterals.IsfCommandCommand, "isf_not_signed_up");

            Call<InterServiceFightEntryPort>(s, "the sign-up");
            Refused<InterServiceFightEntryPort>(s, ProtocolLiterals.IsfEntryCommand, "isf_signed_up");
            Call<InterServiceFightAwardStatePort>(s, "the zone");
            Assert.AreEqual("z1", isf.awardKey);
            Refused<InterServiceFightCommandPort>(s, ProtocolLiterals.IsfCommandCommand, "isf_no_opponent");

            // Matched: nobody else has signed up, so the far server's guard.
            Call<InterServiceFightActionPort>(s, "the search");
            Refused<InterServiceFightActionPort>(s, ProtocolLiterals.IsfActionCommand, "isf_search_cooldown");
            Call<InterServiceFightStatePort>(s, "the state with the opponent");
            Assert.AreEqual(new[] { "far-guard", "far", "Far guard" }, isf.opponentTexts);
            Assert.AreEqual(1, isf.headValue, "the only signed-up role ranks first");

            // The fight: one win or one loss, its score and points, the
            // opponent gone, one log line and the player in the rank list.
            Call<InterServiceFightCommandPort>(s, "the fight");
            Call<InterServiceFightStatePort>(s, "the state after the fight");
            CollectionAssert.AreEqual(new string[3], isf.opponentTexts, "the opponent is gone");
            int wins = isf.ownValues[3], losses = isf.ownValues[4], score = isf.ownValues[5];
            Assert.AreEqual(1, wins + losses, "one fight");
            Assert.AreEqual(wins == 1 ? 30 : 0, score);
            Call<InterServiceFightCountPort>(s, "the points");
            Assert.AreEqual(wins == 1 ? 10 : 3, isf.count);

            ISFFightLog[] logs = null;
            ServeSession.Port<InterServiceFightLogPort>().Access(delegate(ISFFightLog[] l) { logs = l; });
            s.Pump(delegate { return logs != null; }, "the log");
            Assert.AreEqual(1, logs.Length);
            Assert.AreEqual(new object[] { wins == 1 ? 1 : 2, "1", "Far guard" }, new object[] { logs[0].kind, logs[0].sequence, logs[0].text2 });

            isfRankData[] ranks = null;
            ServeSession.Port<InterServiceFightRankPort>().Access(1, delegate(isfRankData[] r) { ranks = r; });
            s.Pump(delegate { return ranks != null; }, "the rank list");
            Assert.AreEqual(1, ranks.Length);
            Assert.AreEqual(new object[] { ServeSession.DefaultRoleName, 1, wins, score },
                new object[] { ranks[0].text, ranks[0].value1, ranks[0].value2, ranks[0].value4 });
        }
    }
}
