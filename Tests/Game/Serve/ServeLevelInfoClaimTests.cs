// The level record's claim against the serve mode through the game's own
// port: once its wait is over the role draws one of the level records,
// keeps it and is told when the next claim opens; a claim before then is
// refused and draws nothing.
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeLevelInfoClaimTests
{
    private static int Claim(ServeSession s)
    {
        int? id = null;
        ServeSession.Port<LevelInfoClaimPort>().Access(delegate(int n) { id = n; });
        s.Pump(delegate { return id.HasValue; }, "the claim's answer");
        return id.Value;
    }

    [Test]
    public void AClaimDrawsALevelRecordOnceItsWaitIsOver()
    {
        using (ServeServer server = new ServeServer())
        using (ServeSession s = ServeSession.Enter(server, "climber"))
        {
            int id = Claim(s);
            CollectionAssert.Contains(new[] { 1, 2, 3 }, id, "one of the level records");
            StringAssert.IsMatch(@"\blevel_info => " + id + @"\b", server.RecordText("p1001"));
            // Four hours on, on the role's own clock.
            int wait = LevelInfoManager.GetInstance().GetClaimableAfter() - GameUtil.GetServerTimeSeconds();
            Assert.That(wait, Is.InRange(4 * 3600 - 60, 4 * 3600 + 60), "the next claim's wait");

            string kept = server.RecordText("p1001");
            Assert.AreEqual(0, Claim(s), "a claim before its time draws nothing");
            Assert.AreEqual(kept, server.RecordText("p1001"));
            Assert.IsNotEmpty(server.LinesLogged("REFUSED level_info_claim the claim's wait is not over"), server.Output);
        }
    }
}
