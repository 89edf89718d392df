// The activity points shop against the serve mode through the game's own
// ports: the state answers the role's score and points; a purchase of the
// points shop's goods takes their price in points and is kept, also after a
// restart; one the points do not pay for is refused in words and changes
// nothing.
using System;
using System.IO;
using NUnit.Framework;

[TestFixture]
public class ServePointsShopTests
{
    // The pouch of the points shop (shop 18): 60 points a purchase.
    private const int Pouch = 1802;

    private static int Points(ServeSession s)
    {
        bool read = false;
        ActivityStateManager state = ActivityStateManager.GetInstance();
        state.points = -1;
        ServeSession.Port<ActivityStatePort>().RequestState(delegate(ErlArray a) { state.ApplyState(a); read = true; });
        s.Pump(delegate { return read; }, "the activity state");
        return state.points;
    }

    [Test]
    public void APurchaseTakesItsPointsAndIsKeptAcrossARestartAndOneTheyCannotPayIsRefused()
    {
        string run = Path.Combine(Path.GetTempPath(), "serve-points-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(run);
        string rules = Path.Combine(run, "new-role.terms");
        File.WriteAllText(rules, "{new_role_with, #{activity_points => 100, activity_score => 7}}.\n");
        try
        {
            using (ServeServer server = new ServeServer(run, rules))
            {
                using (ServeSession s = ServeSession.Enter(server, "points"))
                {
                    Assert.AreEqual(100, Points(s), "the role's points");
                    Assert.AreEqual(7, ActivityStateManager.GetInstance().score, "the role's score");

                    // Two pouches cost 120: refused, nothing kept changes.
                    string kept = server.RecordText("p1001");
                    int served = s.Served;
                    ServeSession.Port<BuyCountPort>().Access(Pouch, 2, GoodsShopRow.PointsShopNumber, delegate { Assert.Fail("a refused purchase called back"); });
                    s.PumpServed(served, 1, "the refused purchase");
                    Assert.AreEqual(kept, server.RecordText("p1001"), "the refusal changes nothing");
                    Assert.IsNotEmpty(server.LinesLogged("REFUSED shop_buy activity points 20 short"), server.Output);

                    bool bought = false;
                    ServeSession.Port<BuyCountPort>().Access(Pouch, 1, GoodsShopRow.PointsShopNumber, delegate { bought = true; });
                    s.Pump(delegate { return bought; }, "the purchase");
                    Assert.AreEqual(40, Points(s), "the pouch took 60 points");
                }
                server.Kill();
            }
            using (ServeServer again = new ServeServer(run, rules))
            using (ServeSession s = ServeSession.Enter(again, "points"))
            {
                Assert.AreEqual(40, Points(s), "the points kept across the restart");
                StringAssert.Contains("{1802,1}", again.RecordText("p1001"), "the purchase kept");
            }
        }
        finally
        {
            if (Directory.Exists(run)) Directory.Delete(run, true);
        }
    }
}
