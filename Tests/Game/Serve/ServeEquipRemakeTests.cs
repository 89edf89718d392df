// The remake offers through the game's own port against the serve mode: a
// remake turns the first held source piece into the target in place for
// the material and the gold still owed, a claim sends the target by mail
// once, and every refusal leaves the record as it was.
using System;
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeEquipRemakeTests
{
    private const int Offer = 105;
    private const string First = "p1001";

    private static string Compact(ServeServer server) { return Regex.Replace(server.RecordText(First), @"\s", ""); }

    private static void Refused(ServeServer server, ServeSession s, Action send, string line)
    {
        string before = server.RecordText(First);
        int served = s.Served;
        int lines = server.LinesStartingWith(line).Count;
        send();
        s.PumpServed(served, 1, "the refusal of " + line);
        Assert.AreEqual(lines + 1, server.CountOnceAtLeast(line, lines + 1), server.Output);
        Assert.AreEqual(before, server.RecordText(First), "a refusal changes nothing");
    }

    private static EquipRemakePort Port() { return ServeSession.Port<EquipRemakePort>(); }

    // The offer costs 2500 gold, 1000 less for each ember; the role holds
    // two embers and 2000 gold.
    [Test]
    public void ARemakeSpendsTheEmbersAndTheGoldOwedOrNothing()
    {
        using (ServeServer server = ServeServer.WithNewRole("vip_exp => 100, money => 2000, props => [#{sid => 71420, count => 2}]"))
        using (ServeSession s = ServeSession.Enter(server, "remaker"))
        {
            bool called = false;
            Refused(server, s, delegate { Port().Remake(999, 1, delegate { called = true; }); }, "REFUSED equip_remake no remake offer of that notice");
            Refused(server, s, delegate { Port().Remake(Offer, 3, delegate { called = true; }); }, "REFUSED equip_remake more material than the cost needs");
            Refused(server, s, delegate { Port().Remake(Offer, -1, delegate { called = true; }); }, "REFUSED equip_remake a count below 0");
            // No embers: the whole 2500 is more than the 2000 held.
            Refused(server, s, delegate { Port().Remake(Offer, 0, delegate { called = true; }); }, "REFUSED equip_remake money 500 short");
            Assert.IsFalse(called, "a refusal calls nothing");

            StorageManager storage = StorageManager.GetInstance();
            Port().Remake(Offer, 2, delegate { called = true; });
            s.Pump(delegate { return called && storage.GetEquip("e2").sid == 2104 && storage.GetPropCount(71420) == 0; }, "the pair remade, the embers spent");
            s.Pump(delegate { return PlayerManager.GetInstance().player.currency1 == 1500; }, "500 gold paid");
            Assert.AreEqual(2003, storage.GetEquip("e3").sid, "only the first pair is remade");
            StringAssert.Contains("money=>1500", Compact(server));
        }
    }

    [Test]
    public void AnOffersPieceIsClaimedOnceAndOnlyAtItsVipLevel()
    {
        using (ServeServer plain = new ServeServer())
        using (ServeSession s = ServeSession.Enter(plain, "plain"))
        {
            Refused(plain, s, delegate { Port().Claim(Offer, null); }, "REFUSED equip_remake_claim below the claim's VIP level");
            Refused(plain, s, delegate { Port().Remake(Offer, 0, null); }, "REFUSED equip_remake below the remake's VIP level");
        }
        using (ServeServer server = ServeServer.WithNewRole("vip_exp => 100"))
        using (ServeSession s = ServeSession.Enter(server, "claimer"))
        {
            int mails = MailManager.GetInstance().GetMails().Count;
            bool called = false;
            Port().Claim(Offer, delegate { called = true; });
            s.Pump(delegate { return called && MailManager.GetInstance().GetMails().Count == mails + 1; }, "the claim and its mail");
            StringAssert.Contains("remakes_claimed=>#{105=>true}", Compact(server));
            Refused(server, s, delegate { Port().Claim(Offer, null); }, "REFUSED equip_remake_claim claimed before");
        }
    }
}
