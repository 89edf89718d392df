// The gift boxes against the serve mode through the game's own port: the
// boxes a role holds reach the client's storage at the login; an opening
// inside the box's period pays its gems, gives the table's prizes and takes
// the box away, in the record too; a box not held, one whose period has
// not begun or is over, and gems short of the price are refused with their
// reasons and change nothing.
using NUnit.Framework;

[TestFixture]
public class ServeGiftBoxTests
{
    private const string Uid = "p1001";

    // Box 502 costs 20 gems and gives 2000 money, 50 gems, three draughts
    // 71001, two stones 71150 and one 71151. The roles' clocks stand in
    // November 2023 (1700000000).
    private const string Boxes =
        "gift_boxes => [#{uid => <<\"g1\">>, sid => 502, start => 1690000000, 'end' => 1710000000},"
        + " #{uid => <<\"g2\">>, sid => 502, start => 1800000000, 'end' => 1810000000},"
        + " #{uid => <<\"g3\">>, sid => 502, start => 1600000000, 'end' => 1610000000}]";

    private static bool Open(ServeSession s, string uid)
    {
        bool answered = false;
        GiftBoxOpenPort port = ServeSession.Port<GiftBoxOpenPort>();
        port.Access(delegate { answered = true; }, uid);
        s.Pump(delegate { return answered; }, "the opening's answer");
        return port.succeeded;
    }

    [Test]
    public void ABoxHeldIsOpenedInItsPeriodOnceForItsPrizes()
    {
        using (ServeServer server = ServeServer.WithNewRole("gems => 25, money => 100, " + Boxes))
        using (ServeSession s = ServeSession.Enter(server, "opener"))
        {
            StorageManager storage = StorageManager.GetInstance();
            s.Pump(delegate { return storage.giftBoxes.items.Count == 3; }, "the held boxes at the login");
            GiftBox first = storage.giftBoxes.items.Find(b => b.uid == "g1");
            Assert.AreEqual(new[] { 502, 1690000000, 1710000000 }, new[] { first.sid, first.openStart, first.openEnd });

            int[] props = { storage.GetPropCount(71001), storage.GetPropCount(71150), storage.GetPropCount(71151) };
            Assert.IsTrue(Open(s, "g1"), server.Output);
            s.Pump(delegate { return storage.GetPropCount(71001) == props[0] + 3 && storage.giftBoxes.items.Count == 2; }, "the prizes and the box gone");
            Assert.AreEqual(new[] { 2100, 55, props[1] + 2, props[2] + 1 },
                            new[] { s.Me.currency1, s.Me.currency2, storage.GetPropCount(71150), storage.GetPropCount(71151) });
            Assert.IsNull(storage.giftBoxes.items.Find(b => b.uid == "g1"));
            string record = server.RecordText(Uid);
            StringAssert.Contains("gems => 55", record);
            StringAssert.DoesNotContain("<<\"g1\">>", record);
        }
    }

    [Test]
    public void AnOpeningIsRefusedWithItsReason()
    {
        string[,] cases =
        {
            { "g1", "gems 10 short" },
            { "g2", "the box's period has not begun" },
            { "g3", "the box's period is over" },
            { "g9", "no such gift box" },
        };
        using (ServeServer server = ServeServer.WithNewRole("gems => 10, " + Boxes))
        using (ServeSession s = ServeSession.Enter(server, "refused"))
        {
            string kept = server.RecordText(Uid);
            for (int i = 0; i < cases.GetLength(0); i++)
            {
                Assert.IsFalse(Open(s, cases[i, 0]), cases[i, 0]);
                Assert.IsNotEmpty(server.LinesLogged("REFUSED gift_box_open " + cases[i, 1]), server.Output);
            }
            Assert.AreEqual(kept, server.RecordText(Uid), "the refusals change nothing");
        }
    }

    // A box granted (here by a gift code of the rules) joins the record and
    // the client's storage with a period from the grant on, and opens for
    // one of its random prizes.
    [Test]
    public void AGrantedBoxIsHeldAndOpensForOneOfItsRandomPrizes()
    {
        using (ServeServer server = ServeServer.WithRules("{gift_codes, [{<<\"BOX\">>, [{21, 503, 1}]}]}.\n"))
        using (ServeSession s = ServeSession.Enter(server, "lucky"))
        {
            StorageManager storage = StorageManager.GetInstance();
            bool redeemed = false;
            ServeSession.Port<GiftCodePort>().Redeem("BOX", delegate { redeemed = true; });
            s.Pump(delegate { return redeemed && storage.giftBoxes.items.Count == 1; }, "the granted box");
            GiftBox box = storage.giftBoxes.items[0];
            Assert.AreEqual(503, box.sid);
            Assert.AreEqual(7 * 86400, box.openEnd - box.openStart, "a week to open it");
            // The client's copy of the server's clock runs a second behind
            // it, and the login reply's way more on a loaded machine: a box
            // granted this second opens on that clock a moment later.
            s.Pump(delegate { return box.CanOpen(s.Me) == GiftBox.Openable; }, "the box open on the role's clock");
            Assert.AreEqual(GiftBox.Openable, box.CanOpen(s.Me), "open on the role's clock");
            StringAssert.Contains("sid => 503", server.RecordText(Uid));

            // One of a draught, a stone of either kind, 500 money or 20 gems.
            int[] before = { storage.GetPropCount(71001), storage.GetPropCount(71150), storage.GetPropCount(71151), s.Me.currency1, s.Me.currency2 };
            Assert.IsTrue(Open(s, box.uid), server.Output);
            s.Pump(delegate { return storage.giftBoxes.items.Count == 0; }, "the box gone");
            int[] after = { storage.GetPropCount(71001), storage.GetPropCount(71150), storage.GetPropCount(71151), s.Me.currency1, s.Me.currency2 };
            int[] gained = { after[0] - before[0], after[1] - before[1], after[2] - before[2], after[3] - before[3], after[4] - before[4] };
            Assert.That(gained, Is.EqualTo(new[] { 1, 0, 0, 0, 0 }).Or.EqualTo(new[] { 0, 1, 0, 0, 0 }).Or.EqualTo(new[] { 0, 0, 1, 0, 0 })
                                  .Or.EqualTo(new[] { 0, 0, 0, 500, 0 }).Or.EqualTo(new[] { 0, 0, 0, 0, 20 }), "one prize of the box's random ones");
        }
    }
}
