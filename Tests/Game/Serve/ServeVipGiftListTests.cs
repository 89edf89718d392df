// The VIP gift list against the serve mode through the game's own port: it
// names the gift of the highest VIP level the role has claimed, as a claim
// names its gift; a role that has claimed none is refused.
using NUnit.Framework;

[TestFixture]
public class ServeVipGiftListTests
{
    [Test]
    public void TheListNamesTheHighestClaimedGiftAndNoneIsRefused()
    {
        using (ServeServer server = ServeServer.WithNewRole("vip_exp => 100, vip_claimed => [1, 2]"))
        using (ServeSession s = ServeSession.Enter(server, "patron"))
        {
            VipManager.GetInstance().claimedGiftIds = null;
            bool done = false;
            ServeSession.Port<VipGiftPort>().AccessList(delegate { done = true; });
            s.Pump(delegate { return done; }, "the list");
            CollectionAssert.AreEqual(new[] { 2 }, VipManager.GetInstance().claimedGiftIds);
        }
        using (ServeServer server = new ServeServer())
        using (ServeSession s = ServeSession.Enter(server, "newcomer"))
        {
            int served = s.Served;
            ServeSession.Port<VipGiftPort>().AccessList(delegate { Assert.Fail("a refused list called back"); });
            s.PumpServed(served, 1, "the refusal");
            Assert.IsNotEmpty(server.LinesLogged("REFUSED vip_gift_list no VIP gift claimed"), server.Output);
        }
    }
}
