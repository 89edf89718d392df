// The star-soul shop against the serve mode through the game's own ports:
// a purchase of goods priced in star points takes them from the hunt's
// points and is kept; one the points do not pay for is refused in words and
// changes nothing; the shop's goods priced in merit still take merit.
using System;
using System.IO;
using NUnit.Framework;

[TestFixture]
public class ServeStarSoulShopTests
{
    // The star-soul shop's goods: the stone at 40 star points, the radiance
    // at 900; the dust at 30 merit.
    private const int Stone = 503;
    private const int Radiance = 504;
    private const int Dust = 501;

    private static int StarPoints(ServeSession s)
    {
        bool read = false;
        StarSoulManager.GetInstance().SetState(null);
        ServeSession.Port<StarSoulInfoPort>().Access(delegate { read = true; });
        s.Pump(delegate { return read; }, "the star-soul state");
        return StarSoulManager.GetInstance().GetPoints();
    }

    [Test]
    public void StarPointsPayForTheStarSoulShopsGoodsAndAPurchaseTheyCannotPayIsRefused()
    {
        string run = Path.Combine(Path.GetTempPath(), "serve-star-shop-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(run);
        string rules = Path.Combine(run, "new-role.terms");
        File.WriteAllText(rules, "{new_role_with, #{merit => 50, star_soul_hunt => #{level => 1, exp => 0, points => 100}}}.\n");
        try
        {
            using (ServeServer server = new ServeServer(run, rules))
            using (ServeSession s = ServeSession.Enter(server, "stars"))
            {
                Assert.AreEqual(100, StarPoints(s), "the role's star points");

                string kept = server.RecordText("p1001");
                int served = s.Served;
                ServeSession.Port<BuyCountPort>().Access(Radiance, 1, BuyCountPort.StarSoulShop, delegate { Assert.Fail("a refused purchase called back"); });
                s.PumpServed(served, 1, "the refused purchase");
                Assert.AreEqual(kept, server.RecordText("p1001"), "the refusal changes nothing");
                Assert.IsNotEmpty(server.LinesLogged("REFUSED shop_buy star points 800 short"), server.Output);
                CollectionAssert.Contains(TestWorld.Lines(), "You have too few star soul points for that.");

                bool bought = false;
                ServeSession.Port<BuyCountPort>().Access(Stone, 2, BuyCountPort.StarSoulShop, delegate { bought = true; });
                s.Pump(delegate { return bought; }, "the purchase");
                Assert.AreEqual(20, StarPoints(s), "two stones took 80 star points");
                StringAssert.Contains("{503,2}", server.RecordText("p1001"), "the purchase kept");
                StringAssert.Contains("merit => 50", server.RecordText("p1001"), "no merit taken");

                bought = false;
                ServeSession.Port<BuyCountPort>().Access(Dust, 1, delegate { bought = true; });
                s.Pump(delegate { return bought; }, "the merit purchase");
                StringAssert.Contains("merit => 20", server.RecordText("p1001"), "the dust took 30 merit");
                Assert.AreEqual(20, StarPoints(s), "and no star points");
            }
        }
        finally
        {
            if (Directory.Exists(run)) Directory.Delete(run, true);
        }
    }
}
