// The other players a road shows, against the serve mode through the
// game's own port: the other roles on the asker's mission as the server
// keeps them, each with his name and level, and none of those who left it.
using NUnit.Framework;

[TestFixture]
public class ServeMissionPlayersTests
{
    private static void GiveUp(ServeSession s)
    {
        bool gaveUp = false;
        MissionManager.GetInstance().SetCurrentMission(1901, 1);
        ServeSession.Port<MissionProgressPort>().AccessProgress(delegate { gaveUp = true; });
        s.Pump(delegate { return gaveUp; }, "the give-up");
    }

    private static string Visitors(ServeSession s)
    {
        MissionVisitorManager visitors = MissionVisitorManager.GetInstance();
        visitors.Clear();
        int served = s.Served;
        ServeSession.Port<MissionPlayerListPort>().Access(null);
        s.PumpServed(served, 1, "the road's players");
        if (visitors.visitors == null) return "";
        return string.Join(", ", visitors.visitors.ConvertAll(v => v.id + " " + v.name + " level " + v.value2 + " vip " + v.vipLevel).ToArray());
    }

    // Ann, Bea and Cy are on the road of mission 1901 (level 5, no VIP).
    // Cy gives it up; Bea then meets Ann there and not herself nor Cy; when
    // Ann has given it up too, Bea's road is empty.
    [Test]
    public void ARoadShowsTheOtherRolesOnItsMissionAndNoneWhoLeftIt()
    {
        using (ServeServer server = ServeServer.WithNewRole(
                   "current => #{mission => 1901, step => 1, event => 2, cursor => 1, stars => 3, fought => false, wounds => []}"))
        {
            using (ServeSession ann = ServeSession.Enter(server, "ann", "Rann")) { }
            using (ServeSession cy = ServeSession.Enter(server, "cy", "Rcy")) GiveUp(cy);
            using (ServeSession bea = ServeSession.Enter(server, "bea", "Rbea"))
                Assert.AreEqual("p1001 Rann level 5 vip 0", Visitors(bea), "bea's road");
            using (ServeSession ann = ServeSession.Enter(server, "ann", "Rann"))
            {
                Assert.AreEqual("p1003 Rbea level 5 vip 0", Visitors(ann), "ann's road");
                GiveUp(ann);
            }
            using (ServeSession bea = ServeSession.Enter(server, "bea", "Rbea"))
                Assert.AreEqual("", Visitors(bea), "bea's road once ann left");
        }
    }
}
