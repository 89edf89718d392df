// Stamina bought through the game's own port against the serve mode: four
// purchases a day at 5 gems each, the stamina they give kept in the record,
// and the fifth refused with the limit's status, spending nothing.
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
}
