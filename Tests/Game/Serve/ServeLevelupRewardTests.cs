// The level-up rewards against the serve mode through the game's own port:
// at level 10 the first reward (500 coins) is claimed once, kept in the
// record (before the claim's caller is called) and listed at the next query;
// a second claim of it, and the claim of the second reward below its level
// 20, are refused and change nothing.
using System.Text.RegularExpressions;
using NUnit.Framework;

[TestFixture]
public class ServeLevelupRewardTests
{
    private const string Role = "p1001";

    [Test]
    public void TheNextRewardIsClaimedOnceItsLevelIsReachedAndNoOtherIs()
    {
        using (ServeServer server = ServeServer.WithNewRole("money => 100, exp => 4500"))
        using (ServeSession s = ServeSession.Enter(server, "levelup"))
        {
            LevelupRewardPort port = ServeSession.Port<LevelupRewardPort>();
            bool? granted = null;
            int recordedWhenCalled = -1;
            port.Access(delegate(bool ok)
            {
                granted = ok;
                recordedWhenCalled = LevelupClaimManager.GetInstance().lastClaimedId;
            }, 1);
            s.Pump(delegate { return granted != null; }, "the claim");
            Assert.IsTrue(granted.Value);
            Assert.AreEqual(1, recordedWhenCalled, "the claim is recorded before its caller hears of it");
            string record = Regex.Replace(server.RecordText(Role), @"\s", "");
            StringAssert.Contains("levelup_claimed=>1", record);
            StringAssert.Contains("money=>600", record);
            Assert.AreEqual(1, LevelupClaimManager.GetInstance().lastClaimedId);

            foreach (int step in new[] { 1, 2 })
            {
                bool? answer = null;
                port.Access(delegate(bool ok) { answer = ok; }, step);
                s.Pump(delegate { return answer != null; }, "the refused claim of reward " + step);
                Assert.IsFalse(answer.Value, "reward " + step);
            }
            Assert.AreEqual(2, server.CountOnceAtLeast("REFUSED levelup_claim", 2), server.Output);
            Assert.AreEqual(record, Regex.Replace(server.RecordText(Role), @"\s", ""), "a refusal changes nothing");

            LevelupClaimManager.GetInstance().lastClaimedId = 0;
            bool listed = false;
            port.Access(delegate { listed = true; });
            s.Pump(delegate { return listed; }, "the list");
            Assert.AreEqual(1, LevelupClaimManager.GetInstance().lastClaimedId);
        }
    }
}
