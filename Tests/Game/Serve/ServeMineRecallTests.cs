// A team called back from its mine, and a mine opened in the mine window,
// against the serve mode through the game's own ports: a called team's
// work ends at the call, so the mine reads as finished in the record; an
// opened mine tells what it keeps; a second call, or a mine the player
// does not work, is refused with its reason.
using System;
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeMineRecallTests
{
    [Test]
    public void ATeamCalledBackEndsItsWorkOnce()
    {
        long start = DateTimeOffset.UtcNow.ToUnixTimeSeconds() - 100;
        string mine = "mine => #{next => 2, mines => [#{id => <<\"p1001-m1\">>, start => " + start
                    + ", duration => 14400, slots => 5, rate => 1000, cards => [<<\"1\">>], power => 10, lost => 0}]}";
        using (ServeServer server = ServeServer.WithNewRole(mine))
        using (ServeSession s = ServeSession.Enter(server, "miner"))
        {
            int served = s.Served;
            ServeSession.Port<MineTeamSendPort>().Access("p1001-m1");
            s.PumpServed(served, 1, "the recall");
            Assert.IsEmpty(server.LinesStartingWith("REFUSED"), server.Output);
            int duration = int.Parse(Regex.Match(server.RecordText("p1001"), @"duration => (\d+)").Groups[1].Value);
            Assert.That(duration, Is.InRange(100, 14399), "the work ends at the call");

            foreach (string id in new[] { "p1001-m1", "p1001-m9" })
            {
                string kept = server.RecordText("p1001");
                served = s.Served;
                ServeSession.Port<MineTeamSendPort>().Access(id);
                s.PumpServed(served, 1, "the recall of " + id);
                Assert.AreEqual(kept, server.RecordText("p1001"));
            }
            Assert.IsNotEmpty(server.LinesLogged("REFUSED mine_recall the mine's time is over"), server.Output);
            Assert.IsNotEmpty(server.LinesLogged("REFUSED mine_recall no such mine of the player"), server.Output);
        }
    }

    // A mine of the player's opened in the mine window: the output it keeps
    // so far (100 seconds at 1000 per 1000 seconds); another is gone.
    [Test]
    public void AnOpenedMineTellsWhatItKeeps()
    {
        long start = DateTimeOffset.UtcNow.ToUnixTimeSeconds() - 100;
        string mine = "mine => #{next => 2, mines => [#{id => <<\"p1001-m1\">>, start => " + start
                    + ", duration => 14400, slots => 5, rate => 1000, cards => [<<\"1\">>], power => 10, lost => 0}]}";
        using (ServeServer server = ServeServer.WithNewRole(mine))
        using (ServeSession s = ServeSession.Enter(server, "miner"))
        {
            Mine opened = MineManager.get_Instance().GetOrCreateMine("p1001-m1", 1);
            opened.count = 0;
            ServeSession.Port<MineOpenPort>().Access("p1001-m1", null, null);
            s.Pump(delegate { return opened.count > 0; }, "the opened mine");
            Assert.That(opened.count, Is.InRange(100, 400), "what it kept");

            int served = s.Served;
            ServeSession.Port<MineOpenPort>().Access("p1001-m9", null, null);
            s.PumpServed(served, 1, "a mine not the player's");
            Assert.IsNotEmpty(server.LinesLogged("REFUSED mine_open no such mine of the player"), server.Output);
        }
    }
}
