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
}
