// The weekday rewards (the Happy Sunday list) against the serve mode
// through the game's own ports: the state names the missions started today
// and the rows claimed today; a row of the role's weekday whose count is
// reached is claimed once; another weekday's row, a count short of the
// row's, or a second claim is refused with its reason.
using System;
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class ServeWeekdayRewardTests
{
    // Sunday 19 November 2023, noon at UTC+8, on the role's clock.
    private const string Sunday = "clock_ms => 1700366400000";

    private static string Today() { return "day => <<\"" + DateTime.Now.ToString("yyyy-MM-dd") + "\">>"; }

    private static KeyValuePair<int, List<int>> State(ServeSession s)
    {
        KeyValuePair<int, List<int>>? got = null;
        ServeSession.Port<WeekdayRewardPort>().Access(delegate(int n, List<int> taken) { got = new KeyValuePair<int, List<int>>(n, taken); });
        s.Pump(delegate { return got.HasValue; }, "the weekday rewards' state");
        return got.Value;
    }

    private static void Refused(ServeServer server, ServeSession s, int id, string why)
    {
        string kept = server.RecordText("p1001");
        int served = s.Served;
        ServeSession.Port<HappySundayClaimPort>().Access(id, delegate { Assert.Fail("a refused claim called back"); });
        s.PumpServed(served, 1, "the claim of " + id);
        Assert.AreEqual(kept, server.RecordText("p1001"), "the refusal changes nothing");
        Assert.IsNotEmpty(server.LinesLogged("REFUSED weekend_claim " + why), server.Output);
    }

    [Test]
    public void ARowOfTheDayIsClaimedOnceItsCountIsReached()
    {
        // Row 3 (Sunday) asks for 10 starts and gives 3000 money and 20
        // gems; row 4 (Sunday) asks for 30; row 1 is Monday's.
        using (ServeServer server = ServeServer.WithNewRole(Sunday + ", money => 0, gems => 0, starts => [{101, 12}], " + Today()))
        using (ServeSession s = ServeSession.Enter(server, "sunday"))
        {
            KeyValuePair<int, List<int>> state = State(s);
            Assert.AreEqual(12, state.Key, "the missions started today");
            CollectionAssert.IsEmpty(state.Value);

            bool claimed = false;
            ServeSession.Port<HappySundayClaimPort>().Access(3, delegate { claimed = true; });
            s.Pump(delegate { return claimed && s.Me.currency1 == 3000 && s.Me.currency2 == 20; }, "the claim and its prizes");
            CollectionAssert.AreEqual(new[] { 3 }, State(s).Value, "claimed today");

            Refused(server, s, 3, "claimed today");
            Refused(server, s, 4, "the day's count is below the reward's");
            Refused(server, s, 1, "the reward is another weekday's");
        }
    }
}
