// The timed claim against the serve mode through the game's own ports: the
// window the role's clock stands in, else the next one, with the claims made
// in it; a claim inside it grants its stamina once and is kept, a second one
// or one outside every window is refused and grants nothing.
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeTimedClaimTests
{
    private const string Uid = "p1001";
    // The day 2023-11-14 (UTC) the roles' clocks stand in.
    private const long Day = 1699920000;

    private static int[] Window(ServeSession s)
    {
        bool read = false;
        NoticeManager.GetInstance().timedClaimTimes = null;
        ServeSession.Port<TimedClaimInfoPort>().Access(delegate { read = true; });
        s.Pump(delegate { return read; }, "the claim window");
        return NoticeManager.GetInstance().timedClaimTimes;
    }

    private static bool Claim(ServeSession s)
    {
        bool? ok = null;
        ServeSession.Port<TimedClaimPort>().Access(delegate(bool b) { ok = b; });
        s.Pump(delegate { return ok.HasValue; }, "the claim's answer");
        return ok.Value;
    }

    private static int Stamina(ServeServer server)
    {
        return int.Parse(Regex.Match(server.RecordText(Uid), @"\bstamina => (\d+)").Groups[1].Value);
    }

    [Test]
    public void AClaimInsideTheWindowGrantsItsStaminaOnce()
    {
        long noon = Day + 12 * 3600;
        using (ServeServer server = ServeServer.WithNewRole("clock_ms => " + (noon + 60) + "000, stamina => 10"))
        using (ServeSession s = ServeSession.Enter(server, "claimer"))
        {
            CollectionAssert.AreEqual(new[] { 1, (int)noon, (int)(noon + 2 * 3600), 0 }, Window(s), "the noon window, unclaimed");
            int before = Stamina(server);
            Assert.IsTrue(Claim(s), server.Output);
            Assert.AreEqual(before + 30, Stamina(server), "the claim's thirty stamina");
            Assert.AreEqual(1, Window(s)[3], "the window counts the claim");

            string kept = server.RecordText(Uid);
            Assert.IsFalse(Claim(s), "a second claim in the window");
            Assert.AreEqual(kept, server.RecordText(Uid), "the refusal grants nothing");
            Assert.IsNotEmpty(server.LinesLogged("REFUSED timed_claim claimed in this window"), server.Output);
        }
    }

    [Test]
    public void AfterTheDaysLastWindowTheNextDaysFirstIsGivenAndAClaimIsRefused()
    {
        // 22:13 UTC, after the evening window.
        using (ServeServer server = ServeServer.WithNewRole("clock_ms => " + (Day + 80000) + "000"))
        using (ServeSession s = ServeSession.Enter(server, "late"))
        {
            long noon = Day + 86400 + 12 * 3600;
            CollectionAssert.AreEqual(new[] { 1, (int)noon, (int)(noon + 2 * 3600), 0 }, Window(s), "the next day's noon window");
            string kept = server.RecordText(Uid);
            Assert.IsFalse(Claim(s), "a claim outside every window");
            Assert.AreEqual(kept, server.RecordText(Uid), "the refusal grants nothing");
            Assert.IsNotEmpty(server.LinesLogged("REFUSED timed_claim no claim window is open"), server.Output);
        }
    }
}
