// A chapter's challenges bought against the serve mode through the game's
// own port: the gold cave's swept runs and purchases come back in the login
// snapshot, a purchase takes the gems and is kept in the role's record,
// and a purchase past the day's limit or short of gems is refused with
// the record left as it was; the timed chapters' times left follow each
// role's runs of the day.
using System;
using System.IO;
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

    private static ActivityChapterRecord Timed(ServeSession s, int kind)
    {
        bool read = false;
        ServeSession.Port<FuBenInfoPort>().Access(delegate { read = true; }, 3);
        s.Pump(delegate { return read; }, "the timed chapters");
        return FuBenManager.GetInstance().FindFuBenInfoByKind(kind);
    }

    // The trial halls' two challenges a day: the dungeon map's count of
    // those left follows each role's own runs of the halls' missions made
    // today (each fought at once), the scout's trail beside it keeps its
    // own, and on the next day every role has both again. The day moves as
    // a server away overnight finds it: each record's day set back.
    [Test]
    public void TheTimedChaptersTimesLeftFollowEachRolesRunsAndComeBackTheNextDay()
    {
        string run = Path.Combine(Path.GetTempPath(), "serve-halls-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(run);
        string rules = Path.Combine(run, "rules.terms");
        File.WriteAllText(rules, "{new_role_with, #{missions => [#{id => 3001, stars => 3}]}}.\n");
        try
        {
            using (ServeServer server = new ServeServer(run, rules))
            {
                using (ServeSession ann = ServeSession.Enter(server, "ann", "Rann"))
                {
                    FuBenManager.GetInstance().Init();
                    ActivityChapterRecord halls = Timed(ann, 3);
                    Assert.AreEqual(new[] { 0, 2 }, new[] { halls.usedTimes, halls.GetRemainingTimes() }, "a new day's halls");
                    for (int fight = 1; fight <= 2; fight++)
                    {
                        int served = ann.Served;
                        ServeSession.Port<MissionProgressPort>().AccessSilent(3001, 1, 0);
                        ann.PumpServed(served, 1, "the halls' run " + fight);
                    }
                    halls = Timed(ann, 3);
                    Assert.AreEqual(new[] { 2, 0 }, new[] { halls.usedTimes, halls.GetRemainingTimes() }, "ann's halls after two runs");
                    Assert.AreEqual(0, FuBenManager.GetInstance().FindFuBenInfoByKind(101).usedTimes, "the scout's trail is not run");
                }
                using (ServeSession bea = ServeSession.Enter(server, "bea", "Rbea"))
                {
                    FuBenManager.GetInstance().Init();
                    Assert.AreEqual(2, Timed(bea, 3).GetRemainingTimes(), "bea's halls beside ann's runs");
                }
            }
            foreach (string uid in new[] { "p1001", "p1002" })
            {
                string file = Path.Combine(run, "roles", uid + ".terms");
                string text = File.ReadAllText(file);
                Assert.IsTrue(Regex.IsMatch(text, "\\bday => <<\"[0-9-]+\">>"), "no day in " + uid + "'s record:\n" + text);
                File.WriteAllText(file, Regex.Replace(text, "\\bday => <<\"[0-9-]+\">>", "day => <<\"2000-01-01\">>"));
            }
            using (ServeServer server = new ServeServer(run, rules))
            using (ServeSession ann = ServeSession.Enter(server, "ann", "Rann"))
            {
                FuBenManager.GetInstance().Init();
                ActivityChapterRecord halls = Timed(ann, 3);
                Assert.AreEqual(new[] { 0, 2 }, new[] { halls.usedTimes, halls.GetRemainingTimes() }, "ann's halls on the next day");
            }
        }
        finally
        {
            Directory.Delete(run, true);
        }
    }
}
