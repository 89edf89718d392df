// The new player's first draw against the serve mode through the game's own
// draw port: its pull takes the draw ticket from the bag and gives the
// draw's card; a pull without a ticket is refused, calls nothing back and
// leaves the record as it was. A refusal no caller tells is told in words.
using System.Collections.Generic;
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeLuckyDrawTests
{
    private const string Uid = "p1001";
    private const int FirstDraw = 81003, Ticket = 71006, Scout = 101;

    private static int Scouts(ServeServer server)
    {
        return Regex.Matches(server.RecordText(Uid) ?? "", @"sid => " + Scout + @",").Count;
    }

    [Test]
    public void TheFirstDrawTakesItsTicketAndOneWithoutATicketIsRefused()
    {
        using (ServeServer server = ServeServer.WithNewRole("props => [#{sid => " + Ticket + ", count => 1}]"))
        using (ServeSession s = ServeSession.Enter(server, "drawer"))
        {
            StorageManager bag = StorageManager.GetInstance();
            Assert.AreEqual(1, bag.GetPropCount(Ticket), "the ticket at the login");
            int scouts = Scouts(server);
            LuckyDraw draw = new LuckyDraw(FirstDraw);
            LuckyDrawPort port = ServeSession.Port<LuckyDrawPort>();

            LuckyDrawResults got = null;
            port.Access(1, FirstDraw, 1, draw, delegate(LuckyDrawResults r) { got = r; });
            s.Pump(delegate { return got != null; }, "the first draw");
            Assert.AreEqual(1, got.results.Count);
            Assert.AreEqual(Scout, got.results[0].sid, "the draw's card");
            s.Pump(delegate { return bag.GetPropCount(Ticket) == 0; }, "the ticket leaves the bag");
            StringAssert.DoesNotContain("sid => " + Ticket, server.RecordText(Uid));
            Assert.AreEqual(scouts + 1, Scouts(server), "the drawn card kept with the role");

            string before = server.RecordText(Uid);
            bool called = false, refused = false;
            port.onRefused = delegate { refused = true; };
            port.Access(1, FirstDraw, 1, draw, delegate { called = true; });
            s.Pump(delegate { return refused; }, "the draw without a ticket refused");
            Assert.IsFalse(called, "a refused draw calls nothing back");
            Assert.AreEqual(before, server.RecordText(Uid), "a refused draw changes nothing");
        }
    }

    // A refusal its caller leaves to the port is told in a box: in the words
    // of the server's reason (the ten-pull of the first draw costs 900 gems),
    // else in the draw's own (a draw without its ticket).
    [TestCase(1, 2, "You do not have enough gems.")]
    [TestCase(FirstDraw, 1, "The draw could not be made. Nothing was spent.")]
    public void ARefusedDrawIsToldInWords(int drawId, int kind, string words)
    {
        using (ServeServer server = ServeServer.WithNewRole("gems => 20"))
        using (ServeSession s = ServeSession.Enter(server, "drawer"))
        {
            TestWorld.Dismiss(w => w is MessageWindow);
            string before = server.RecordText(Uid);
            bool called = false;
            ServeSession.Port<LuckyDrawPort>().Access(1, drawId, kind, new LuckyDraw(drawId), delegate { called = true; });
            s.Pump(delegate { return Shown() != null; }, "the refusal's box");
            Assert.AreEqual(words, Shown());
            Assert.IsFalse(called, "a refused draw calls nothing back");
            Assert.AreEqual(before, server.RecordText(Uid), "a refused draw changes nothing");
        }
    }

    private static string Shown()
    {
        List<WindowBase> boxes = TestWorld.Windows.FindAll(w => w is MessageWindow);
        return boxes.Count == 0 ? null : ((MessageWindow)boxes[boxes.Count - 1]).text;
    }
}
