// The alchemy against the serve mode through the game's own port: each use
// costs the gems and gives the money its number since the login prices
// (the page's own count), the multipliers come back in order, a request the
// role cannot pay is refused with nothing changed, and a new login counts
// from 0 again while a login again after a reconnect goes on counting.
using System.Collections.Generic;
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeAlchemyTests
{
    private const string Multipliers = "{alchemy_multipliers, [2, 1, 3]}.\n";

    private static string Compact(ServeServer server) { return Regex.Replace(server.RecordText("p1001") ?? "", @"\s", ""); }

    private static int Field(ServeServer server, string name)
    {
        Match m = Regex.Match(Compact(server), "[,{]" + name + "=>(-?\\d+)");
        Assert.IsTrue(m.Success, name + " in " + Compact(server));
        return int.Parse(m.Groups[1].Value);
    }

    // The uses asked; the multipliers answered, or null for a refusal.
    private static int[] Use(ServeSession s, int count)
    {
        int[] results = null;
        int before = s.Served;
        int errors = s.Errors.Count;
        ServeSession.Port<AlchemyPort>().Access(count, delegate(int[] r) { results = r; });
        s.Pump(() => results != null || (s.Served > before && s.Errors.Count > errors), "the alchemy's answer");
        return results;
    }

    private static ServeSession Relogin(ServeServer server, string account)
    {
        ServeSession s = new ServeSession(server);
        // The login again carries the member's token: the serve mode enters
        // no role without one.
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ReloginCommand);
        m.Put(ProtocolLiterals.AccountKey, new ErlString(account));
        m.Put(ProtocolLiterals.LoginKeyB, new ErlInt(1));
        m.Put(ProtocolLiterals.ChannelTokenKey, new ErlString(server.IssueToken(account)));
        string status = null;
        ConnectManager.get_Instance().Send(s.net.Host, s.net.Port, m, delegate(Connect c, ErlKVMessage r) { status = ReplyTerms.Status(r); }, null);
        s.Pump(() => status != null, "the login again");
        Assert.AreEqual(ProtocolLiterals.LoginStatus7, status);
        return s;
    }

    // A role at VIP 1 (10 VIP experience, the first threshold) has an
    // alchemy discount of 6 gems a use: the first eight uses are free, the next two cost 2.
    [Test]
    public void UsesArePaidAndPricedByTheirCountSinceTheLogin()
    {
        using (ServeServer server = ServeServer.WithRules(Multipliers + "{new_role_with, #{vip_exp => 10, gems => 3}}.\n"))
        {
            int level;
            using (ServeSession s = ServeSession.Enter(server, "alchemist"))
            {
                level = s.Me.level;
                Assert.AreEqual(6, AlchemyView.GetVipDiscount(s.Me.vipLevel), "VIP 1's discount");
                int money = Field(server, "money");

                // Use 0 is free and doubled: (0 + 10000 + level × 50) × 2.
                CollectionAssert.AreEqual(new[] { 2 }, Use(s, 1), server.Output);
                Assert.AreEqual(money + (10000 + level * 50) * 2, Field(server, "money"));
                Assert.AreEqual(3, Field(server, "gems"));
                Assert.AreEqual(1, Field(server, "alchemy_uses"));

                // Ten uses from 1 cost 2 + 2 + 4 = 8 gems of 3 (uses 8, 9
                // and 10): refused, the record as it was.
                string kept = Compact(server);
                Assert.IsNull(Use(s, 10));
                Assert.AreEqual(kept, Compact(server));
                Assert.IsTrue(s.Errors.Exists(e => e.Contains("the alchemy was refused: not_enough_gems")),
                              string.Join("\n", s.Errors.ToArray()));

                // Uses 1 to 7 are free, each giving 500 more before its
                // multiplier; use 8 costs 2.
                money = Field(server, "money");
                int[] ms = { 1, 3, 2, 1, 3, 2, 1 };
                CollectionAssert.AreEqual(ms, Use(s, 7), server.Output);
                int gained = 0;
                for (int n = 1; n <= 7; n++) gained += (n * 500 + 10000 + level * 50) * ms[n - 1];
                Assert.AreEqual(money + gained, Field(server, "money"));
                Assert.AreEqual(3, Field(server, "gems"));
                money = Field(server, "money");
                CollectionAssert.AreEqual(new[] { 3 }, Use(s, 1), server.Output);
                Assert.AreEqual(money + (14000 + level * 50) * 3, Field(server, "money"));
                Assert.AreEqual(1, Field(server, "gems"));
                Assert.AreEqual(9, Field(server, "alchemy_uses"));
                // The game's own currencies follow the server's pushes.
                s.Pump(() => s.Me.currency2 == 1, "the gems pushed");
            }

            // A login again after a reconnect goes on from use 9, which
            // costs 2 gems of 1.
            using (ServeSession s = Relogin(server, "alchemist"))
            {
                string kept = Compact(server);
                Assert.IsNull(Use(s, 1), server.Output);
                Assert.AreEqual(kept, Compact(server));
            }

            // A new login starts at use 0 again: free, and the first multiplier.
            using (ServeSession s = ServeSession.Enter(server, "alchemist"))
            {
                Assert.AreEqual(0, Field(server, "alchemy_uses"));
                int money = Field(server, "money");
                CollectionAssert.AreEqual(new[] { 2 }, Use(s, 1), server.Output);
                Assert.AreEqual(1, Field(server, "gems"));
                Assert.AreEqual(money + (10000 + level * 50) * 2, Field(server, "money"));
            }
            Assert.AreEqual(4, server.CountOnceAtLeast("ALCHEMY p1001", 4), server.Output);
        }
    }

    // The VIP discount comes off every use by itself: at VIP 2 (7 gems) ten
    // uses from 0 cost 1 + 1 for uses 8 and 9. A request of no uses or of
    // more than ten changes nothing.
    [Test]
    public void TheVipDiscountIsTakenOffEachUseAsThePageShowsIt()
    {
        using (ServeServer server = ServeServer.WithRules(Multipliers + "{new_role_with, #{vip_exp => 100, gems => 100}}.\n"))
        using (ServeSession s = ServeSession.Enter(server, "patron"))
        {
            Assert.AreEqual(7, AlchemyView.GetVipDiscount(s.Me.vipLevel), "VIP 2's discount");
            foreach (int bad in new[] { 0, 11, -1 })
            {
                string kept = Compact(server);
                Assert.IsNull(Use(s, bad), "a request of " + bad);
                Assert.AreEqual(kept, Compact(server), "a request of " + bad);
            }
            CollectionAssert.AreEqual(new[] { 2, 1, 3, 2, 1, 3, 2, 1, 3, 2 }, Use(s, 10), server.Output);
            Assert.AreEqual(98, Field(server, "gems"));
        }
    }
}
