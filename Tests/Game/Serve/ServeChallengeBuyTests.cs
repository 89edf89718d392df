// A chapter's challenges bought against the serve mode through the game's
// own port: the gold cave's swept runs and purchases come back in the login
// snapshot, a purchase takes the gems and is kept in the role's record,
// and a purchase past the day's limit or short of gems is refused with
// the record left as it was.
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeChallengeBuyTests
{
    private const string Role = "p1001";
    private const int GoldCave = 501;

    private static string Record(ServeServer server) { return Regex.Replace(server.RecordText(Role), @"\s", ""); }

    private static int Buy(ServeSession s, int kind, int amount)
    {
        int result = -1;
        ServeSession.Port<ChallengeTimesBuyPort>().Access(delegate(int n) { result = n; }, kind, amount);
        s.Pump(delegate { return result >= 0; }, "the purchase of " + amount + " of kind " + kind);
        return result;
    }

    private static void Sweep(ServeSession s, int mission, int repeats)
    {
        string result = null;
        SweepManager.GetInstance().Reset();
        ServeSession.Port<SweepStartPort>().Access(mission, 0, 0, repeats, 1, delegate(string r) { result = r; });
        s.Pump(delegate { return result != null; }, "the sweep of " + mission);
        Assert.AreEqual(ProtocolLiterals.SuccessStatus, result);
    }

    private static ChapterRecord Snapshot(ServeSession s)
    {
        bool snapped = false;
        ServeSession.Port<LoginSnapshotPort>().Access(delegate { snapped = true; });
        s.Pump(delegate { return snapped; }, "the login snapshot");
        return FuBenManager.GetInstance().GetActivityChapter();
    }

    [Test]
    public void BoughtChallengesAreKeptPaidForAndLimited()
    {
        // The gold cave's mission swept three times, its day's most; the
        // chapter's prices are a single gem each.
        using (ServeServer server = ServeServer.WithNewRole("gems => 3, missions => [#{id => 5001, stars => 3}]"))
        using (ServeSession s = ServeSession.Enter(server, "buyer"))
        {
            Sweep(s, 5001, 3);
            ChapterRecord cave = Snapshot(s);
            Assert.AreEqual(new[] { 3, 0 }, new[] { cave.usedTimes, cave.boughtTimes }, "the sweep's runs are the used challenges");

            Assert.AreEqual(1, Buy(s, GoldCave, 1));
            s.Pump(delegate { return PlayerManager.GetInstance().player.currency2 == 2; }, "the gems the purchase left");
            StringAssert.Contains("chapter_bought=>#{501=>1}", Record(server));
            // The record's keys come in no fixed order: a field ends at a comma
            // or at the record's end.
            StringAssert.IsMatch("gems=>2[,}]", Record(server));
            Assert.AreEqual(1, server.CountOnceAtLeast("CHALLENGE bought 1 of kind 501 for 1", 1), server.Output);

            // A role with no VIP experience is VIP 0, whose day allows two
            // purchases: the second passes.
            Assert.AreEqual(1, Buy(s, GoldCave, 1));
            StringAssert.Contains("chapter_bought=>#{501=>2}", Record(server));

            // A third would pass the day's two, with a gem still to pay it;
            // a kind no chapter has and no count at all are refused as well.
            string before = Record(server);
            foreach (int[] refused in new[] { new[] { GoldCave, 1 }, new[] { 777, 1 }, new[] { GoldCave, 0 } })
                Assert.AreEqual(0, Buy(s, refused[0], refused[1]), "kind " + refused[0] + " x" + refused[1]);
            Assert.AreEqual(before, Record(server));
            StringAssert.IsMatch("gems=>1[,}]", before);

            // A new session's snapshot brings the purchases back.
            cave = Snapshot(s);
            Assert.AreEqual(new[] { 3, 2 }, new[] { cave.usedTimes, cave.boughtTimes });
            Assert.AreEqual(0, server.LinesStartingWith("FAIL").Count, server.Output);
        }
    }

    [Test]
    public void APurchaseShortOfGemsIsRefusedAndTakesNothing()
    {
        using (ServeServer server = ServeServer.WithNewRole("gems => 0"))
        using (ServeSession s = ServeSession.Enter(server, "poor"))
        {
            Assert.AreEqual(0, Buy(s, GoldCave, 1));
            Assert.IsTrue(server.LinesOnceOneCame("REFUSED challenge_buy").Exists(l => l.Contains("gems 1 short")), server.Output);
            StringAssert.DoesNotContain("501=>", Record(server));
        }
    }
}
