using System;
using NUnit.Framework;

public class FailingReaderPort : PortBase
{
    public override void ReadReply(ErlKVMessage message)
    {
        throw new InvalidOperationException("unexpected shape");
    }
}

public class SlowHoldPort : PortBase
{
    public int reads;
    public override void ReadReply(ErlKVMessage message) { reads++; }
}

[TestFixture]
public class PortFrameworkTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        RecordingMaskWindow.Install();
    }

    [Test]
    public void RegistryHandsOutOneObjectPerClass()
    {
        PortRegistry r = PortRegistry.get_Instance();
        Assert.AreSame(r.GetPort("LoginPort"), r.GetPort<LoginPort>());
        Assert.AreSame(r.GetPort<PlayerInfoPort>(), r.GetPort("PlayerInfoPort"));
        Assert.AreNotSame(r.GetPort("LoginPort"), r.GetPort("PlayerInfoPort"));
        Assert.IsNull(r.GetPort("NoSuchPort"));
        Assert.IsNull(r.GetPort("NoSuchPort"));
        Assert.IsNull(r.GetPort("PlayerManager"));
        Assert.Throws<InvalidOperationException>(delegate { new PortRegistry(); });
    }

    [Test]
    public void ReplyHidesTheWaitUnlessTheNameKeepsIt()
    {
        SlowHoldPort hold = PortRegistry.get_Instance().GetPort<SlowHoldPort>();
        MaskWindow.ShowWaiting();
        hold.OnReply(null, new ErlKVMessage("r"));
        Assert.IsTrue(TestWorld.Mask.waitActive);
        Assert.AreEqual(1, hold.reads);
        PortRegistry.get_Instance().GetPort<StorageRefreshPort>().OnReply(null, Empty());
        Assert.IsFalse(TestWorld.Mask.waitActive);
    }

    private static ErlKVMessage Empty()
    {
        ErlKVMessage m = new ErlKVMessage("r");
        m.Put(ProtocolLiterals.CommonReplyKey, new ErlArray(new ErlTerm[0]));
        return m;
    }

    [Test]
    public void FailingReaderLogsOnceUnlocksAndRethrows()
    {
        TestWorld.Mask.locked = true;
        Assert.Throws<InvalidOperationException>(delegate
        {
            PortRegistry.get_Instance().GetPort<FailingReaderPort>().OnReply(null, new ErlKVMessage("r"));
        });
        Assert.AreEqual(1, TestWorld.sink.Count("error:unexpected shape | "));
        Assert.IsFalse(TestWorld.Mask.locked);
    }

    [Test]
    public void PushReachesItsOwnPortObjectOrIsLoggedAsUnrouted()
    {
        PushDispatcher p = PushDispatcher.get_Instance();
        SlowHoldPort pushPort = new SlowHoldPort();
        p.SetPort("news", pushPort);
        p.OnPush(null, new ErlKVMessage("news"));
        Assert.AreEqual(1, pushPort.reads);
        Assert.AreEqual(0, PortRegistry.get_Instance().GetPort<SlowHoldPort>().reads);
        TestWorld.sink.lines.Clear();
        p.OnPush(null, new ErlKVMessage("other"));
        CollectionAssert.AreEqual(new[] { "log:[DEBUG] push: other", "log:[DEBUG] push without port" }, TestWorld.sink.lines);
    }
}
