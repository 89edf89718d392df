// The Sunday draw against the serve mode through the game's own ports: the
// state names the week, the draws it allows, the card the next draw gives
// and the draws made; a draw inside the allowance gives that card and is
// counted, also after a restart; a draw past it, or of a week gone by, is
// refused in words and changes nothing; a new week allows its draws again.
using System;
using System.IO;
using NUnit.Framework;

[TestFixture]
public class ServeSundayDrawTests
{
    // Sunday 19 November 2023, noon at UTC+8, on the role's clock: the
    // 2812th week counted from Sunday 4 January 1970.
    private const string Sunday = "clock_ms => 1700366400000";
    private const int Week = 2812;

    private static int[] State(ServeSession s)
    {
        bool read = false;
        ServeSession.Port<HappySundayStatePort>().Access(delegate { read = true; });
        s.Pump(delegate { return read; }, "the Sunday state");
        return (int[])NoticeManager.GetInstance().sundayState.Clone();
    }

    private static void Draw(ServeSession s)
    {
        bool drawn = false;
        ServeSession.Port<HappySundayCountClaimPort>().Access(delegate { drawn = true; });
        s.Pump(delegate { return drawn; }, "the draw");
    }

    private static void Refused(ServeServer server, ServeSession s, string why)
    {
        string kept = server.RecordText("p1001");
        int served = s.Served;
        ServeSession.Port<HappySundayCountClaimPort>().Access(delegate { Assert.Fail("a refused draw called back"); });
        s.PumpServed(served, 1, "the refused draw");
        Assert.AreEqual(kept, server.RecordText("p1001"), "the refusal changes nothing");
        Assert.IsNotEmpty(server.LinesLogged("REFUSED sunday_count_claim " + why), server.Output);
    }

    private static int CardsOf(ServeServer server, int sid)
    {
        string text = server.RecordText("p1001");
        int n = 0;
        for (int at = text.IndexOf("sid => " + sid + ","); at >= 0; at = text.IndexOf("sid => " + sid + ",", at + 1)) n++;
        return n;
    }

    [Test]
    public void ADrawInsideTheWeeksAllowanceGivesItsCardAndIsKeptAcrossARestart()
    {
        string run = Path.Combine(Path.GetTempPath(), "serve-sunday-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(run);
        string rules = Path.Combine(run, "new-role.terms");
        File.WriteAllText(rules, "{new_role_with, #{" + Sunday + "}}.\n");
        try
        {
            using (ServeServer server = new ServeServer(run, rules))
            {
                using (ServeSession s = ServeSession.Enter(server, "sunday"))
                {
                    CollectionAssert.AreEqual(new[] { Week, 1, 103, 0 }, State(s), "a new role's week: one draw, the Knight next");
                    int knights = CardsOf(server, 103);
                    Draw(s);
                    Assert.AreEqual(1, NoticeManager.GetInstance().sundayState[3], "the draw counted at once");
                    Assert.AreEqual(knights + 1, CardsOf(server, 103), "the Knight given");
                    CollectionAssert.AreEqual(new[] { Week, 1, 104, 1 }, State(s), "the Sorceress comes next");
                    Refused(server, s, "the week's draws are used");
                }
                server.Kill();
            }
            using (ServeServer again = new ServeServer(run, rules))
            using (ServeSession s = ServeSession.Enter(again, "sunday"))
            {
                // The login's snapshot carries the same state.
                NoticeManager.GetInstance().sundayState = new int[4];
                bool read = false;
                ServeSession.Port<LoginSnapshotPort>().Access(delegate { read = true; });
                s.Pump(delegate { return read; }, "the login snapshot");
                CollectionAssert.AreEqual(new[] { Week, 1, 104, 1 }, NoticeManager.GetInstance().sundayState, "the snapshot's state");
                CollectionAssert.AreEqual(new[] { Week, 1, 104, 1 }, State(s), "the draw kept across the restart");
                Refused(again, s, "the week's draws are used");
            }
        }
        finally
        {
            if (Directory.Exists(run)) Directory.Delete(run, true);
        }
    }

    // The record's last draw was of the week before: this week allows its
    // draws again and the cards go on in turn; a draw that names the week
    // gone by is refused.
    [Test]
    public void ANewWeekAllowsItsDrawsAgainAndADrawOfAWeekGoneByIsRefused()
    {
        string fields = Sunday + ", sunday => #{week => " + (Week - 1) + ", draws => 1, total => 4}";
        using (ServeServer server = ServeServer.WithRules("{new_role_with, #{" + fields + "}}.\n{sunday_draw, #{allowed => 2, cards => [103, 104, 105]}}.\n"))
        using (ServeSession s = ServeSession.Enter(server, "sunday"))
        {
            CollectionAssert.AreEqual(new[] { Week, 2, 104, 0 }, State(s), "the fifth draw gives the second card");
            NoticeManager.GetInstance().sundayState[0] = Week - 1;
            Refused(server, s, "the draw names another week");
            NoticeManager.GetInstance().sundayState[0] = Week;
            Draw(s);
            Draw(s);
            CollectionAssert.AreEqual(new[] { Week, 2, 103, 2 }, State(s), "two draws this week");
            Refused(server, s, "the week's draws are used");
        }
    }

    // A kept entry of another shape (a hand-edited or older record) counts
    // as no draw made: the week's draw is given, not refused as a fault.
    [TestCase("sunday => bad")]
    [TestCase("sunday => #{week => 2812, draws => -3, total => <<\"x\">>}")]
    public void AKeptEntryOfAnotherShapeCountsAsNoDrawMade(string entry)
    {
        using (ServeServer server = ServeServer.WithNewRole(Sunday + ", " + entry))
        using (ServeSession s = ServeSession.Enter(server, "sunday"))
        {
            CollectionAssert.AreEqual(new[] { Week, 1, 103, 0 }, State(s));
            Draw(s);
            CollectionAssert.AreEqual(new[] { Week, 1, 104, 1 }, State(s));
        }
    }
}
