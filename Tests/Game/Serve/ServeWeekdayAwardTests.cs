// The weekday awards against the serve mode through the game's own ports:
// the state lists the weekend's count and the awards taken; an award whose
// target the count meets is taken once, its prize paid and kept in the
// record; a second claim is refused as taken, one above the count as not
// reached, each said on the line in its own words.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class ServeWeekdayAwardTests
{
    [Test]
    public void AReachedAwardIsTakenOnceAndOneAboveTheCountIsNotReached()
    {
        using (ServeServer server = ServeServer.WithNewRole("money => 500"))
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
            Assert.AreEqual(0, count);
            CollectionAssert.IsEmpty(taken);

            // Award 1 asks for a count of 0 and pays 1000 money.
            bool claimed = false;
            ServeSession.Port<HappySundayClaimPort>().Access(1, delegate { claimed = true; });
            s.Pump(() => claimed && player.currency1 == 1500, "the claim and its money");
            StringAssert.Contains("weekday_taken => [1]", server.RecordText("p1001"));

            int before = TestWorld.Lines().Count;
            ServeSession.Port<HappySundayClaimPort>().Access(1, delegate { Assert.Fail("taken twice"); });
            s.Pump(() => TestWorld.Lines().Count > before, "the second claim's refusal");
            // Award 3 asks for a count of 10.
            ServeSession.Port<HappySundayClaimPort>().Access(3, delegate { Assert.Fail("taken below its target"); });
            s.Pump(() => TestWorld.Lines().Count > before + 1, "the unreached claim's refusal");
            CollectionAssert.AreEqual(new[] { "taken before", "not reached" }, TestWorld.Lines().GetRange(before, 2));
            Assert.AreEqual(1500, player.currency1);
        }
    }
}
