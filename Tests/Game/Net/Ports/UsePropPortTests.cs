using NUnit.Framework;
[TestFixture]
public class UsePropPortTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [Test]
    public void UseAnswersAndTheStorageCheck()
    {
        TextTableManager.GetInstance().SetText(ProtocolLiterals.PropRefusedTextId, "refused");
        UsePropPort port = PortRegistry.get_Instance().GetPort<UsePropPort>();
        System.Collections.Generic.List<int> got = new System.Collections.Generic.List<int>();
        PortSession.SetField(port, "callback", (System.Action<int>)got.Add);
        ErlKVMessage ok = PortSession.Status(ProtocolLiterals.SuccessStatus);
        ok.Put(ProtocolLiterals.CountKey, new ErlInt(2));
        port.ReadReply(ok);
        port.ReadReply(PortSession.Status(ProtocolLiterals.PropExhaustedStatus));
        port.ReadReply(PortSession.Status(ProtocolLiterals.PropRefusedStatus));
        port.ReadReply(ok);
        CollectionAssert.AreEqual(new[] { 2, -1 }, got, "a refusal drops the callback");
        CollectionAssert.AreEqual(new[] { "refused" }, PortSession.Windows());

        StorageManager.GetInstance().props.Hold(new Prop(71001, 1));
        PropManager.GetInstance().SendUseProp(new Prop(71001, 1), 2, got.Add);
        PropManager.GetInstance().SendUseProp(null, 1, got.Add);
        Assert.AreEqual(0, TestWorld.sink.Count("print:"), "too few held: nothing sent");
    }

    [Test]
    public void UseOverTheServer()
    {
        string steps =
            "{request, 'UsePropCommand', [71001, 1]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}, {'CountKey', 1}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            StorageManager.GetInstance().props.Hold(new Prop(71001, 3));
            int used = 0;
            PropManager.GetInstance().SendUseProp(new Prop(71001, 3), 1, delegate(int n) { used = n; });
            Assert.IsTrue(net.PumpUntil(delegate { return used == 1; }), "use reply");
        });
    }
}
