// The PvP cup against the serve mode through the game's own ports: the cup
// reply names the player first with his team's card, then the drawn players
// with their power and their cards at their formation places (an empty
// place keeps its index); a cup fight against the first-round opponent is
// answered and takes its point.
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
            StringAssert.Contains("BATTLE pvp", server.Output);
            Assert.AreEqual(1, BattleVisualsState.pendingPvpReturn, "the battle returns to the cup");
            BattleVisualsState.pendingPvpReturn = 0;
        }
    }
}
