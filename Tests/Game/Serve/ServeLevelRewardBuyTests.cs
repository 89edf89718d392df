// The level reward's purchase against the serve mode through the game's own
// port: it is the shake's paid draw of the count it names, paid in gems and
// answered with the draw's results; a count the draw does not offer, or
// gems short of its price, is refused and changes nothing.
using NUnit.Framework;

[TestFixture]
public class ServeLevelRewardBuyTests
{
    [Test]
    public void APurchaseDrawsItsCountForItsGemsAndARefusalChangesNothing()
    {
        using (ServeServer server = ServeServer.WithNewRole("gems => 150"))
        using (ServeSession s = ServeSession.Enter(server, "buyer"))
        {
            LevelInfoManager levels = LevelInfoManager.GetInstance();
            int held = StorageManager.GetInstance().cards.Count;
            bool done = false;
            ServeSession.Port<LevelRewardPort>().AccessBuy(delegate { done = true; }, 1, 10);
            s.Pump(delegate { return done; }, "the purchase");
            Assert.AreEqual(10, levels.GetRecords().Length);
            s.Pump(delegate { return StorageManager.GetInstance().cards.Count == held + 10 && s.Me.currency2 == 50; }, "the ten cards and the gems spent");

            foreach (int count in new[] { 7, 10 })
            {
                string kept = server.RecordText("p1001");
                int served = s.Served;
                ServeSession.Port<LevelRewardPort>().AccessBuy(delegate { Assert.Fail("a refused purchase called back"); }, 1, count);
                s.PumpServed(served, 1, "the refusal of " + count);
                Assert.AreEqual(kept, server.RecordText("p1001"), "the refusal changes nothing");
            }
            Assert.IsNotEmpty(server.LinesLogged("REFUSED level_reward_buy no paid draw of that count"), server.Output);
            Assert.IsNotEmpty(server.LinesLogged("REFUSED level_reward_buy gems 50 short"), server.Output);
        }
    }
}
