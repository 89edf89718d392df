// The online awards against the serve mode through the game's own ports:
// the state gives the role's online time and the awards it took; a claim of
// a reached award pays its prize and is kept across a login; a claim before
// its time, a second claim and an unknown award are refused, changing
// nothing.
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeOnlineAwardTests
{
    private const string Uid = "p1001";

    private static bool Claim(ServeSession s, int id)
    {
        bool? answer = null;
        ServeSession.Port<OnlineAwardClaimPort>().Access(delegate(bool ok) { answer = ok; }, id);
        s.Pump(delegate { return answer.HasValue; }, "the claim of " + id);
        return answer.Value;
    }

    private static OnlineAwardManager State(ServeSession s)
    {
        OnlineAwardManager m = OnlineAwardManager.GetInstance();
        m.SetLoaded(false);
        bool read = false;
        ServeSession.Port<OnlineAwardStatePort>().Access(delegate { read = true; });
        s.Pump(delegate { return read; }, "the online award state");
        Assert.IsTrue(m.loaded, s.server.Output);
        return m;
    }

    private static int Money(ServeServer server)
    {
        Match m = Regex.Match(server.RecordText(Uid) ?? "", @"\bmoney => (\d+)");
        Assert.IsTrue(m.Success, server.Output);
        return int.Parse(m.Groups[1].Value);
    }

    [Test]
    public void AReachedAwardIsPaidOnceAndTheOthersAreRefusedWithNothingChanged()
    {
        // 1,795 s online: the ten-minute award (600 s, 500 money) is
        // reached, the half-hour one (1,800 s) five seconds short, within
        // the clock's allowance, and the hour one (3,600 s) far off.
        using (ServeServer server = ServeServer.WithNewRole("money => 1000, online => #{seconds => 1795, at => 0, claimed => []}"))
        {
            using (ServeSession s = ServeSession.Enter(server, "waiter"))
            {
                OnlineAwardManager m = State(s);
                Assert.That(m.baseOnlineSeconds, Is.InRange(1795, 1800), "the seeded time, counted on from the login");
                Assert.AreEqual(0, m.claimedIds.Count);
                Assert.That(m.GetOnlineSeconds(), Is.InRange(1794, 1801), "the base is on the client's clock, to its second");

                Assert.IsTrue(Claim(s, 1), server.Output);
                Assert.AreEqual(1500, Money(server), "the award's 500 money");

                string before = server.RecordText(Uid);
                foreach (int id in new[] { 1, 3, 99 })
                {
                    Assert.IsFalse(Claim(s, id), "claim " + id);
                    Assert.AreEqual(before, server.RecordText(Uid), "refused claim " + id + " changes nothing");
                }
                Assert.IsTrue(Claim(s, 2), "five seconds short is within the allowance\n" + server.Output);
            }
            using (ServeSession again = ServeSession.Enter(server, "waiter"))
            {
                OnlineAwardManager m = State(again);
                CollectionAssert.AreEqual(new[] { 1, 2 }, m.claimedIds, "the taken awards after a new login");
                Assert.That(m.baseOnlineSeconds, Is.InRange(1795, 1810), "the time between sessions is not counted");
            }
        }
    }
}
