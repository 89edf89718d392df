// The new player's first draw against the serve mode through the game's own
// draw port: its pull takes the draw ticket from the bag and gives the
// draw's card; a pull without a ticket is refused, calls nothing back and
// leaves the record as it was.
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
}
