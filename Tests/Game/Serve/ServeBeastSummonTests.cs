// The beast summon by its offer's number against the serve mode through the
// game's own port: the offer's props are paid and the beast joins the bag;
// a second beast of the same sample is refused and pays nothing.
using NUnit.Framework;

[TestFixture]
public class ServeBeastSummonTests
{
    [Test]
    public void ABeastIsSummonedByItsOfferOnce()
    {
        using (ServeServer server = ServeServer.WithNewRole("props => [#{sid => 71150, count => 7}]"))
        using (ServeSession s = ServeSession.Enter(server, "summoner"))
        {
            StorageManager storage = StorageManager.GetInstance();
            bool done = false;
            ServeSession.Port<BeastSummonCountPort>().Access(301, delegate { done = true; });
            s.Pump(() => done && storage.beasts.Count == 1 && storage.GetPropCount(71150) == 2, "the beast and the props paid");
            Assert.AreEqual(201, storage.beasts.items[0].sid);
            StringAssert.Contains("sid => 201", server.RecordText("p1001"));
            Assert.AreEqual(new[] { 1, 0 }, State(s), "one beast summoned, none evolved");

            string kept = server.RecordText("p1001");
            int served = s.Served;
            ServeSession.Port<BeastSummonCountPort>().Access(301, delegate { Assert.Fail("a refused summon called back"); });
            s.PumpServed(served, 1, "the second summon");
            Assert.AreEqual(kept, server.RecordText("p1001"));
            Assert.IsNotEmpty(server.LinesLogged("REFUSED beast_summon_count a beast of that sample is held"), server.Output);
        }
    }

    // The beasts' counts the player's information shows: the beasts held,
    // and the evolutions they went through (chain 201, 202, 203: a beast at
    // 203 evolved twice), by the state's request and by the login's
    // snapshot alike.
    [TestCase("", 0, 0)]
    [TestCase("#{uid => <<\"b1\">>, sid => 203, exp => 0, equips => []}", 1, 2)]
    [TestCase("#{uid => <<\"b1\">>, sid => 202, exp => 0, equips => []}, #{uid => <<\"b2\">>, sid => 201, exp => 0, equips => []}", 2, 1)]
    public void TheBeastCountsComeFromTheBeastsHeld(string beasts, int summoned, int evolved)
    {
        using (ServeServer server = ServeServer.WithNewRole("beasts => [" + beasts + "]"))
        using (ServeSession s = ServeSession.Enter(server, "keeper"))
        {
            Assert.AreEqual(new[] { summoned, evolved }, State(s), "by the state's request");
            BeastEvolveManager m = BeastEvolveManager.GetInstance();
            m.evolveValueA = m.evolveValueB = -1;
            bool read = false;
            ServeSession.Port<LoginSnapshotPort>().Access(delegate { read = true; });
            s.Pump(() => read, "the login's snapshot");
            Assert.AreEqual(new[] { summoned, evolved }, new[] { m.evolveValueA, m.evolveValueB }, "by the snapshot");
        }
    }

    private static int[] State(ServeSession s)
    {
        BeastEvolveManager m = BeastEvolveManager.GetInstance();
        m.evolveValueA = m.evolveValueB = -1;
        bool read = false;
        ServeSession.Port<BeastEvolveStatePort>().Access(delegate { read = true; });
        s.Pump(() => read, "the beasts' state");
        return new[] { m.evolveValueA, m.evolveValueB };
    }
}
