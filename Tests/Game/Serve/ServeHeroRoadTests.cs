// The hero roads through the game's own ports against the serve mode: a
// role's roads follow its cards (a card group whose road stage is a hero
// road's) and its cleared missions, and a road's fight spends one of its
// challenges and enters the road of the stage's mission; a fight the role
// cannot start is refused and changes nothing.
using System;
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeHeroRoadTests
{
    private const string First = "p1001";

    private static string Compact(ServeServer server)
    {
        string text = server.RecordText(First);
        Assert.IsNotNull(text, "no record file\n" + server.Output);
        return Regex.Replace(text, @"\s", "");
    }

    // The player's record asked for again after a road's fight: the
    // challenge the fight spent on the server is gone from the player.
    [Test]
    public void APlayerRefreshAfterARoadsFightReadsTheChallengesTheServerKept()
    {
        using (ServeServer server = new ServeServer())
        using (ServeSession s = ServeSession.Enter(server, "refresh"))
        {
            bool listed = false;
            ServeSession.Port<HeroRoadListPort>().Access(delegate { listed = true; });
            s.Pump(delegate { return listed; }, "the road list");
            Player me = PlayerManager.GetInstance().player;
            Assert.AreEqual(2, me.resource3, "the challenges a new role holds");
            bool answered = false;
            ServeSession.Port<IdValuePort>().Access(101, 1, delegate { answered = true; });
            s.Pump(delegate { return answered; }, "the road's fight");
            me.resource3 = 7;
            bool refreshed = false;
            ServeSession.Port<PlayerRefreshPort>().Access(PlayerRefreshPort.PlayerKind, delegate { refreshed = true; });
            s.Pump(delegate { return refreshed; }, "the player's refresh");
            Assert.AreEqual(1, PlayerManager.GetInstance().player.resource3, "the challenge the fight spent");
            StringAssert.Contains("player_refresh", string.Join("\n", server.LinesOnceOneCame("REQUEST player_refresh")));
        }
    }

    [Test]
    public void ANewRolesScoutOpensItsRoadAndEachFightSpendsAChallengeUntilNoneIsLeft()
    {
        using (ServeServer server = new ServeServer())
        using (ServeSession s = ServeSession.Enter(server, "roads"))
        {
            // The new player holds one scout (its road's stage of three
            // missions) and two archers, whose road row names the story's
            // chapter: no hero road.
            bool listed = false;
            ServeSession.Port<HeroRoadListPort>().Access(delegate { listed = true; });
            s.Pump(delegate { return listed; }, "the road list");
            HeroRoadManager roads = HeroRoadManager.GetInstance();
            CollectionAssert.AreEquivalent(new[] { 101 }, roads.roads.Keys);
            Assert.AreEqual(new[] { 1, 0, 3 }, new[] { roads.roads[101].unlocked, roads.roads[101].progress, roads.roads[101].GetMaxCount() });
            Assert.AreEqual(2, PlayerManager.GetInstance().player.resource3, "the challenges a new role holds");

            int answers = 0;
            bool fought = true;
            for (int n = 1; n <= 2; n++)
            {
                ServeSession.Port<IdValuePort>().Access(101, 1, delegate(bool f) { fought = f; answers++; });
                int want = n;
                s.Pump(delegate { return answers == want; }, "the road's fight " + n);
                Assert.IsFalse(fought, "the client fights the road as its mission");
                StringAssert.Contains("hero_challenges=>" + (2 - n), Compact(server));
                StringAssert.Contains("current=>#{", Compact(server));
                StringAssert.Contains("mission=>6101", Compact(server));
            }

            string before = server.RecordText(First);
            int lines = server.LinesStartingWith("REFUSED hero_road_start").Count;
            ServeSession.Port<IdValuePort>().Access(101, 1, delegate { answers++; });
            s.Pump(delegate { return server.LinesStartingWith("REFUSED hero_road_start").Count == lines + 1; }, "the refusal");
            StringAssert.Contains("no challenge left", string.Join("\n", server.LinesStartingWith("REFUSED hero_road_start")));
            ServeSession.Port<IdValuePort>().Access(102, 1, delegate { answers++; });
            s.Pump(delegate { return server.LinesStartingWith("REFUSED hero_road_start").Count == lines + 2; }, "the road the role has not");
            StringAssert.Contains("no such road for the role", string.Join("\n", server.LinesStartingWith("REFUSED hero_road_start")));
            Assert.AreEqual(2, answers, "a refused fight calls its caller back never");
            Assert.AreEqual(before, server.RecordText(First), "a refusal changes nothing");
        }
    }
}
