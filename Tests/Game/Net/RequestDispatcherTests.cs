using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class RequestDispatcherTests
{
    private GameConnect a, b;
    private List<string> calls;
    private List<ErlKVMessage> defaults;
    private RequestDispatcher d;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        a = new GameConnect();
        b = new GameConnect();
        calls = new List<string>();
        defaults = new List<ErlKVMessage>();
        d = RequestDispatcher.Instance;
        d.defaultCallback = delegate(Connect c, ErlKVMessage m) { defaults.Add(m); };
    }

    private ReplyCallback Named(string name)
    {
        return delegate { calls.Add(name); };
    }

    private static ErlKVMessage Reply(int serial)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ReplyCommand);
        m.Put(null, new ErlInt(serial));
        return m;
    }

    [Test]
    public void RepliesMatchByConnectionAndSerialInAnyOrder()
    {
        d.Send(a, new ErlKVMessage("x"), Named("first"), null, 10000);
        d.Send(a, new ErlKVMessage("x"), Named("second"), null, 10000);
        d.OnMessage(b, Reply(2));
        d.OnMessage(a, Reply(99));
        d.OnMessage(a, Reply(0));
        Assert.AreEqual(0, calls.Count);
        d.OnMessage(a, Reply(2));
        d.OnMessage(a, Reply(1));
        d.OnMessage(a, Reply(1));
        CollectionAssert.AreEqual(new[] { "second", "first" }, calls);
        Assert.AreEqual(0, defaults.Count);
    }

    [Test]
    public void PushGainsItsCommandKey()
    {
        d.OnMessage(a, new ErlKVMessage("news"));
        Assert.AreEqual("news", ((ErlString)defaults[0].Get(ProtocolLiterals.CommandKey)).value);
    }

    [Test]
    public void ExpiryGoesToTheDefaultCallbackOnly()
    {
        d.Send(a, new ErlKVMessage("x"), Named("own"), null, 10000);
        d.Send(a, new ErlKVMessage("x"), null, null, 10000);
        TestWorld.now += 9999;
        d.CheckTimeouts();
        Assert.AreEqual(2, d.PendingCount);
        TestWorld.now += 1;
        d.CheckTimeouts();
        Assert.AreEqual(0, d.PendingCount);
        Assert.AreEqual(1, defaults.Count);
        Assert.AreEqual(ProtocolLiterals.TimeoutCommand, defaults[0].Command);
        d.OnMessage(a, Reply(1));
        Assert.AreEqual(0, calls.Count);
    }

    // A request sent with a failure callback ends there: by its time-out,
    // by a reply that could not be read, or with its connection; once ended
    // it is gone, so a late reply finds nothing, and the default callback
    // hears of none of it.
    [TestCase("timeout", "TimedOut")]
    [TestCase("unreadable", "Unreadable")]
    [TestCase("closed", "ConnectionLost")]
    public void ARequestWithAFailureCallbackEndsThere(string how, string kind)
    {
        List<string> failures = new List<string>();
        d.Send(a, new ErlKVMessage("x"), Named("own"), delegate(Connect c, RequestFailure f) { failures.Add(f.kind + " " + f.command); }, null, 10000);
        d.Send(b, new ErlKVMessage("y"), Named("other"), delegate(Connect c, RequestFailure f) { failures.Add(f.kind + " " + f.command); }, null, 20000);
        if (how == "timeout")
        {
            TestWorld.now += 10000;
            d.CheckTimeouts();
        }
        else if (how == "unreadable")
        {
            Assert.IsFalse(d.FailUnreadable(b, 1, "wrong connection"), "a serial of another connection's request");
            Assert.IsTrue(d.FailUnreadable(a, 1, "cut"));
        }
        else d.EndRequestsOf(a);
        CollectionAssert.AreEqual(new[] { kind + " x" }, failures);
        d.OnMessage(a, Reply(1));
        Assert.AreEqual(new object[] { 0, 0, 1 }, new object[] { calls.Count, defaults.Count, d.PendingCount }, "the other request still waits");
    }
}
