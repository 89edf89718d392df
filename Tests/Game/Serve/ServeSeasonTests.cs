// What the server keeps on its clock across roles and days, through the
// game's own ports: the ladder's season is one for every role, ends a
// season's length after it started and is followed by the next, whose rank
// prize is claimed anew; the blessing's draw gives its award again on the
// next day. The clock moves as a server away for a while finds it: the run
// folder's season or the roles' days are set back between two servers on it.
using System;
using System.IO;
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeSeasonTests
{
    private const int SeasonSeconds = 3600;
    private static readonly string[] Members = { "ann", "bea", "cy" };

    private static string RunFolder(string rules)
    {
        string run = Path.Combine(Path.GetTempPath(), "serve-season-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(run);
        File.WriteAllText(Path.Combine(run, "rules.terms"), rules);
        return run;
    }

    private static ServeServer Server(string run) { return new ServeServer(run, Path.Combine(run, "rules.terms")); }

    // Sets a whole-number field of a file of the run folder back by the
    // seconds or days given, as time passing while no server ran.
    private static void SetBack(string file, string field, long by)
    {
        string text = File.ReadAllText(file);
        Match m = Regex.Match(text, "\\b" + field + " => (\\d+)");
        Assert.IsTrue(m.Success, "no " + field + " in " + file + ":\n" + text);
        File.WriteAllText(file, text.Replace(m.Value, field + " => " + (long.Parse(m.Groups[1].Value) - by)));
    }

    private static string Claim(ServeSession s)
    {
        string status = null;
        ServeSession.Port<LadderRankRewardPort>().Access(delegate(string st) { status = st; });
        s.Pump(delegate { return status != null; }, "the rank prize's claim");
        return status;
    }

    // The season as the member's ladder reads it: its number and the
    // seconds left of it on his clock.
    private static int[] Season(ServeSession s)
    {
        LadderManager ladder = LadderManager.GetInstance();
        ladder.season = null;
        bool read = false;
        ServeSession.Port<LadderSeasonPort>().Access(0, delegate { read = true; });
        s.Pump(delegate { return read; }, "the ladder's season");
        Assert.IsNotNull(ladder.season, "the season read");
        return new[] { ladder.season.id, ladder.season.endSeconds - GameUtil.GetServerTimeSeconds() };
    }

    // Each of three members reads the same first season, ending within its
    // length, and claims his rank's prize (10,000 money, 100 gems for rank
    // 8) once in it. When the season has ended, all three read the second,
    // whose end lies a length after the first's, and each claims his prize
    // again, once.
    [Test]
    public void TheLadderSeasonEndsForEveryRoleAndTheNextPaysTheRankPrizeAnew()
    {
        string run = RunFolder("{ladder_season_seconds, " + SeasonSeconds + "}.\n"
                               + "{new_role_with, #{money => 0, gems => 0, ladder => #{rank => 8}}}.\n");
        try
        {
            for (int season = 1; season <= 2; season++)
            {
                using (ServeServer server = Server(run))
                    foreach (string member in Members)
                        using (ServeSession s = ServeSession.Enter(server, member, "R" + member))
                        {
                            int[] read = Season(s);
                            Assert.AreEqual(season, read[0], member + "'s season");
                            Assert.That(read[1], Is.InRange(1, SeasonSeconds + 1), member + "'s time left of the season");
                            Assert.AreEqual(ProtocolLiterals.SuccessStatus,
                                            Status(s, ServeSession.Port<LadderEnterPort>().Access), member + " enters");
                            bool info = false;
                            ServeSession.Port<LadderInfoPort>().Access(delegate { info = true; });
                            s.Pump(delegate { return info; }, "the ladder state");
                            LadderRewardState reward = LadderManager.GetInstance().rankReward;
                            Assert.IsTrue(reward.CanClaim(), member + "'s prize waits in season " + season);
                            Assert.That(reward.deadline - GameUtil.GetServerTimeSeconds(), Is.InRange(1, SeasonSeconds + 1),
                                        "claimable until the season's end");

                            Assert.AreEqual(ProtocolLiterals.SuccessStatus, Claim(s), member + "'s claim in season " + season);
                            s.Pump(delegate { return s.Me.currency1 == 10000 * season && s.Me.currency2 == 100 * season; },
                                   member + "'s prize of season " + season);
                            Assert.AreEqual(ProtocolLiterals.ClaimLimitStatus, Claim(s), member + "'s second claim in season " + season);
                        }
                SetBack(Path.Combine(run, "shared", "ladder_season.terms"), "started", SeasonSeconds);
            }
        }
        finally
        {
            Directory.Delete(run, true);
        }
    }

    private static string Status(ServeSession s, Action<Action<string>> send)
    {
        string status = null;
        send(delegate(string st) { status = st; });
        s.Pump(delegate { return status != null; }, "a status");
        return status;
    }

    // Two members draw the day's blessing, each given its award (2000
    // coins, 20 gems and props 71150 and 71151); on the next day each draws
    // again and is given it again.
    [Test]
    public void TheBlessingsAwardComesAgainOnTheNextDayForEachRole()
    {
        string run = RunFolder("{new_role_with, #{money => 0, gems => 0, props => []}}.\n");
        try
        {
            for (int day = 1; day <= 2; day++)
            {
                using (ServeServer server = Server(run))
                    foreach (string member in new[] { "ann", "bea" })
                        using (ServeSession s = ServeSession.Enter(server, member, "R" + member))
                        {
                            int amount = -1;
                            ServeSession.Port<DivineAwardPort>().AccessValue(0, delegate(int a, int g) { amount = a; });
                            StorageManager storage = StorageManager.GetInstance();
                            s.Pump(delegate
                            {
                                return amount == day && s.Me.currency1 == 2000 * day && s.Me.currency2 == 20 * day
                                       && storage.GetPropCount(71150) == day && storage.GetPropCount(71151) == day;
                            }, member + "'s blessing of day " + day + " and its award");
                        }
                foreach (string uid in new[] { "p1001", "p1002" })
                    SetBack(Path.Combine(run, "roles", uid + ".terms"), "divine_day", 1);
            }
        }
        finally
        {
            Directory.Delete(run, true);
        }
    }
}
