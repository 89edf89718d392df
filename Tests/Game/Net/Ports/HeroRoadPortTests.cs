using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class HeroRoadPortTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        MessageLine.shown.Clear();
    }

    [TestCase(ProtocolLiterals.HeroRoadYesStatus, "True", "")]
    [TestCase(ProtocolLiterals.HeroRoadNoStatus, "False", "")]
    [TestCase(ProtocolLiterals.HeroRoadFullStatus, "", "#hero_road_full,IncreaseWayWindow")]
    [TestCase("closed", "", "closed")]
    public void RoadStartAnswersByStatus(string status, string got, string windows)
    {
        IdValuePort port = new IdValuePort();
        List<string> answers = new List<string>();
        PortSession.SetField(port, "callback", (Action<bool>)delegate(bool b) { answers.Add(b.ToString()); });
        port.ReadReply(PortSession.Status(status));
        Assert.AreEqual(got, string.Join(",", answers.ToArray()));
        Assert.AreEqual(windows, string.Join(",", PortSession.Windows().ToArray()));
    }

    [Test]
    public void CardBookWithoutAValueCallsBackFalseAndUnlocks()
    {
        TextTableManager.GetInstance().SetText(ProtocolLiterals.CardBookLine4TextId, "plain failed");
        CardBookCommandPort port = new CardBookCommandPort();
        List<bool> got = new List<bool>();
        PortSession.SetField(port, "callback", (Action<bool>)delegate(bool b) { got.Add(b); });
        PortSession.SetField(port, "textB", ProtocolLiterals.PlaceholderId);
        MaskWindow.instance = new MaskWindow();
        MaskWindow.Lock();
        port.ReadReply(PortSession.Reply());
        port.ReadReply(PortSession.Reply());
        CollectionAssert.AreEqual(new[] { false }, got, "called once");
        CollectionAssert.AreEqual(new[] { "plain failed", "plain failed" }, MessageLine.shown);
        Assert.IsFalse(MaskWindow.instance.locked);
    }

    [Test]
    public void CommandsOverTheServer()
    {
        string steps =
            "{request, 'HeroRoadStartCommand', [\"12\", 3]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'HeroRoadYesStatus'}}]}.\n" +
            "{request, 'HonorCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}, {'ValueKey', 40}]}.\n" +
            "{request, 'TextPairCommand', [\"c1\", \"c2\", 1, 0]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'CardBookCommand', [\"a\", \"b\", 3]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            PortRegistry ports = PortRegistry.get_Instance();
            bool? started = null, booked = null;
            int done = 0;
            ports.GetPort<IdValuePort>().Access(12, 3, delegate(bool b) { started = b; });
            Assert.IsTrue(net.PumpUntil(delegate { return started == true; }), "road start reply");
            Player player = PlayerManager.GetInstance().player;
            player.honorValue = 100;
            ports.GetPort<HonorCommandPort>().Access(delegate { done++; });
            Assert.IsTrue(net.PumpUntil(delegate { return done == 1; }), "honour reply");
            Assert.AreEqual(new[] { 1, 60 }, new[] { player.honorCommandCount, player.honorValue });
            ports.GetPort<TextPairCommandPort>().Access("c1", "c2", 1, 0, delegate { done++; });
            Assert.IsTrue(net.PumpUntil(delegate { return done == 2; }), "two-card reply");
            ports.GetPort<CardBookCommandPort>().Access("a", "b", 2, delegate(bool b) { booked = b; });
            Assert.IsTrue(net.PumpUntil(delegate { return booked == true; }), "card book reply");
        });
    }
}
