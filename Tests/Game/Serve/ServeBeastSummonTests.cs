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

            string kept = server.RecordText("p1001");
            int served = s.Served;
            ServeSession.Port<BeastSummonCountPort>().Access(301, delegate { Assert.Fail("a refused summon called back"); });
            s.PumpServed(served, 1, "the second summon");
            Assert.AreEqual(kept, server.RecordText("p1001"));
            Assert.IsNotEmpty(server.LinesLogged("REFUSED beast_summon_count a beast of that sample is held"), server.Output);
        }
    }
}
