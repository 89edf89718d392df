// The astrolabe's lighting against the serve mode through the game's own
// port: a star opens after its prerequisite and when its conditions hold,
// each star is lit once, and the role's lit stars and points come back
// with the next start-up's snapshot. A refused light changes nothing.
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeAstrolabeTests
{
    private static string Compact(ServeServer server, string uid) { return Regex.Replace(server.RecordText(uid) ?? "", @"\s", ""); }

    private static bool Light(ServeSession s, int star)
    {
        bool lit = false;
        int before = s.Served;
        ServeSession.Port<AstrolabePort>().Access(star, delegate { lit = true; });
        s.PumpServed(before, 1, "the light's answer");
        s.Pump(() => true, "the reply read");
        return lit;
    }

    [Test]
    public void AStarIsLitOnceAfterItsPrerequisiteAndComesBackWithTheSnapshot()
    {
        using (ServeServer server = new ServeServer())
        {
            using (ServeSession s = ServeSession.Enter(server, "stargazer"))
            {
                string before = Compact(server, "p1001");
                // Star 2 waits for star 1; star 9 is no star.
                foreach (int star in new[] { 2, 9 })
                {
                    Assert.IsFalse(Light(s, star), star + "\n" + server.Output);
                    Assert.AreEqual(before, Compact(server, "p1001"), "refused star " + star);
                }
                // Star 1 (player level 5, the new role's level).
                Assert.IsTrue(Light(s, 1), server.Output);
                StringAssert.Contains("astrolabe_lit=>[1]", Compact(server, "p1001"));
                StringAssert.Contains("astrolabe_points=>1", Compact(server, "p1001"));
                Assert.AreEqual(1, server.CountOnceAtLeast("ASTROLABE p1001 lit star 1", 1), server.Output);
                string lit = Compact(server, "p1001");
                Assert.IsFalse(Light(s, 1), "a star is lit once");
                // Star 2 is open now, but it asks for level 8.
                Assert.IsFalse(Light(s, 2), "a condition that does not hold");
                Assert.AreEqual(lit, Compact(server, "p1001"));
            }
            using (ServeSession s = ServeSession.Enter(server, "stargazer"))
            {
                bool read = false;
                ServeSession.Port<LoginSnapshotPort>().Access(delegate { read = true; });
                s.Pump(() => read, "the start-up snapshot");
                GoddessAstrolabeManager m = GoddessAstrolabeManager.GetInstance();
                CollectionAssert.AreEqual(new[] { 1 }, m.get_ActivatedIds());
                Assert.AreEqual(1, m.get_Progress(), "the star points");
                Assert.IsTrue(m.FindStar(1).lit);
                Assert.IsTrue(m.IsGroupUnlocked(1));
            }
        }
    }
}
