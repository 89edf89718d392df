using System;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class ShakeDrawPortTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // A result reply that does not read still answers its caller, says it
    // did not read, and keeps the results of the draw before.
    [Test]
    public void AnUnreadableResultKeepsTheEarlierResultsAndSaysSo()
    {
        ShakeDrawPort port = new ShakeDrawPort();
        int calls = 0;
        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
        port.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey, L(A(N(2), N(7), N(0), N(0), N(0)))));
        Assert.IsTrue(port.lastReplyRead);
        Assert.AreEqual(1, calls);

        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
        Assert.Throws<ReplyFormatException>(() => port.ReadReply(PortSession.Reply(ProtocolLiterals.CommonReplyKey,
            L(A(N(2), N(3), N(0), N(0), N(0)), A(N(2), N(1))))));
        Assert.IsFalse(port.lastReplyRead);
        Assert.AreEqual(2, calls);
        LevelRecord[] kept = LevelInfoManager.GetInstance().GetRecords();
        Assert.AreEqual(1, kept.Length);
        Assert.AreEqual(7, kept[0].amount);
    }
}
