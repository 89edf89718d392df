// The weekday awards against the serve mode through the game's own ports:
// the state lists the day's count and the awards taken today; an award of
// the day whose target the count meets is taken once, its prize paid and
// kept in the record; a second claim is refused as taken, one above the
// count as not reached, each said on the line in its own words.
using System;
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class ServeWeekdayAwardTests
{
    [Test]
    public void AReachedAwardIsTakenOnceAndOneAboveTheCountIsNotReached()
    {
        // Sunday 19 November 2023, noon at UTC+8, on the role's clock, with
        // twelve missions started today.
        string today = "day => <<\"" + DateTime.Now.ToString("yyyy-MM-dd") + "\">>";
        using (ServeServer server = ServeServer.WithNewRole("clock_ms => 1700366400000, money => 500, starts => [{101, 12}], " + today))
        using (ServeSession s = ServeSession.Enter(server, "sunny"))
        {
            TextTableManager texts = TextTableManager.GetInstance();
            texts.SetText(ProtocolLiterals.HappySundayLimitTextId, "taken before");
            texts.SetText(ProtocolLiterals.HappySundayNotReachedTextId, "not reached");
            Player player = PlayerManager.GetInstance().player;
            int count = -1;
            List<int> taken = null;
            ServeSession.Port<HappySundayInfoPort>().Access(delegate(int v, List<int> ids) { count = v; taken = ids; });
            s.Pump(() => taken != null, "the weekday state");
            Assert.AreEqual(12, count);
            CollectionAssert.IsEmpty(taken);

            // Award 3, a Sunday's, asks for a count of 10 and pays 3000 money.
            bool claimed = false;
            ServeSession.Port<HappySundayClaimPort>().Access(3, delegate { claimed = true; });
            s.Pump(() => claimed && player.currency1 == 3500, "the claim and its money");
            StringAssert.Contains("weekday_taken", server.RecordText("p1001"));

            int before = TestWorld.Lines().Count;
            ServeSession.Port<HappySundayClaimPort>().Access(3, delegate { Assert.Fail("taken twice"); });
            s.Pump(() => TestWorld.Lines().Count > before, "the second claim's refusal");
            // Award 4, a Sunday's, asks for a count of 30.
            ServeSession.Port<HappySundayClaimPort>().Access(4, delegate { Assert.Fail("taken below its target"); });
            s.Pump(() => TestWorld.Lines().Count > before + 1, "the unreached claim's refusal");
            CollectionAssert.AreEqual(new[] { "taken before", "not reached" }, TestWorld.Lines().GetRange(before, 2));
            Assert.AreEqual(3500, player.currency1);
        }
    }
}
