// Stamina bought through the game's own port against the serve mode: four
// purchases a day at 5 gems each, the stamina they give kept in the record,
// and the fifth refused with the limit's status, spending nothing. The
// stamina request writes the points regained into the record, one each
// 450 s up to the maximum.
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeStaminaTests
{
    private static int Field(ServeServer server, string field)
    {
        Match m = Regex.Match(server.RecordText("p1001") ?? "", @"\b" + field + @" => (\d+)");
        Assert.IsTrue(m.Success, "no " + field + "\n" + server.Output);
        return int.Parse(m.Groups[1].Value);
    }

    [Test]
    public void FourPurchasesADayAndTheFifthIsRefused()
    {
        using (ServeServer server = ServeServer.WithNewRole("gems => 200"))
        using (ServeSession s = ServeSession.Enter(server, "buyer"))
        {
            for (int i = 1; i <= 5; i++)
            {
                int served = s.Served;
                ServeSession.Port<StaminaBuyPort>().Access(null, null, null);
                s.PumpServed(served, 1, "purchase " + i);
                int bought = i > 4 ? 4 : i;
                Assert.AreEqual(200 - 5 * bought, Field(server, "gems"), "the gems after purchase " + i);
                Assert.AreEqual(bought, Field(server, "stamina_bought"), "the purchases counted after " + i);
            }
            Assert.AreEqual(1, server.CountOnceAtLeast("REFUSED stamina_buy", 1),
"the fifth purchase is refused\n" + server.Output);
        }
    }

    // A new role's first login finds its stamina a second before its next
    // point: requests from then on see the point come into the record once
    // that second is over, and a full stamina stays at its maximum.
    [TestCase(10, 11)]
    [TestCase(60, 60)]
    public void TheStaminaRequestKeepsTheStaminaRegained(int start, int expected)
    {
        using (ServeServer server = ServeServer.WithNewRole("stamina => " + start))
        using (ServeSession s = ServeSession.Enter(server, "rested"))
        {
            Assert.AreEqual(start, Field(server, "stamina"), "the stamina at login");
            int answered = 0, asked = 0;
            s.Pump(delegate
            {
                if (answered == asked && (asked == 0 || Field(server, "stamina") < expected))
                {
                    asked++;
                    ServeSession.Port<StaminaRequestPort>().Access(delegate { answered++; });
                }
                return answered == asked && Field(server, "stamina") == expected;
            }, "the stamina " + expected + " kept");
            Assert.AreEqual(0, server.LinesStartingWith("REFUSED stamina_request").Count, "no request refused\n" + server.Output);
            Assert.AreEqual(expected, s.Me.GetStamina(), "the stamina the player's push carries");
        }
    }
}
