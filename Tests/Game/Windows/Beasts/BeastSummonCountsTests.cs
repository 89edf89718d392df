// A beast summoned or evolved: the summoned and evolved counts the player
// information shows are read from the server again, over the loopback game
// server, whether or not the window that asked is still up.
using NUnit.Framework;

[TestFixture]
public class BeastSummonCountsTests
{
    [SetUp]
    public void SetUp()
    {
        BeastEvolveManager.GetInstance().evolveValueA = 0;
        BeastEvolveManager.GetInstance().evolveValueB = 0;
    }

    [Test]
    public void ASummonReadsTheBeastsCountsAgain()
    {
        string steps =
            "{request, 'BeastEvolveStateCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {1, 0}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            BeastSummonWindow w = new BeastSummonWindow { isDestroyed = true };
            w.OnSummoned();
            Assert.IsTrue(net.PumpUntil(delegate { return BeastEvolveManager.GetInstance().evolveValueA == 1; }), "the counts read again");
            Assert.AreEqual(0, BeastEvolveManager.GetInstance().evolveValueB);
        });
    }

    [Test]
    public void AnEvolutionReadsTheBeastsCountsAgain()
    {
        string steps =
            "{request, 'BeastEvolveStateCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {1, 1}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            BeastSummonShowWindow w = new BeastSummonShowWindow { isDestroyed = true };
            w.OnEvolved();
            Assert.IsTrue(net.PumpUntil(delegate { return BeastEvolveManager.GetInstance().evolveValueB == 1; }), "the counts read again");
        });
    }
}
