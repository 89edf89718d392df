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
                Assert.IsNotEmpty(server.LinesStartingWith("REFUSED gift_box_open " + cases[i, 1]), server.Output);
            }
            Assert.AreEqual(kept, server.RecordText(Uid), "the refusals change nothing");
        }
    }
}
