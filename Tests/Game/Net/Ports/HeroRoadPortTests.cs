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

    // The window locks the screen for the rise; a refusal must free it, or
    // the player is stuck behind the mask.
    [Test]
    public void ARefusedHonourRiseShowsTheServersTextFreesTheScreenAndChangesNothing()
    {
        TextTableManager.GetInstance().SetText("honor_short", "Not enough honour points to rise.");
        Player player = PlayerManager.GetInstance().player;
        player.honorLevel = 3;
        player.honorPoints = 10;
        HonorUpgradePort port = new HonorUpgradePort();
        bool called = false;
        PortSession.SetField(port, "callback", (Action)delegate { called = true; });
        RecordingMaskWindow.Install();
        MaskWindow.Lock();
        port.ReadReply(PortSession.Status("honor_short"));
        Assert.IsFalse(called);
        Assert.AreEqual(new[] { 3, 10 }, new[] { player.honorLevel, player.honorPoints });
        Assert.AreEqual("Not enough honour points to rise.", string.Join(",", PortSession.Windows().ToArray()));
        Assert.IsFalse(TestWorld.Mask.locked);
    }

    [Test]
    public void CardBookWithoutAValueCallsBackFalseAndUnlocks()
    {
        TextTableManager.GetInstance().SetText(ProtocolLiterals.CardBookLine4TextId, "plain failed");
        CardSlotPort port = new CardSlotPort();
        List<bool> got = new List<bool>();
        PortSession.SetField(port, "callback", (Action<bool>)delegate(bool b) { got.Add(b); });
        PortSession.SetField(port, "cardUid", ProtocolLiterals.PlaceholderId);
        RecordingMaskWindow.Install();
        MaskWindow.Lock();
        port.ReadReply(PortSession.Reply());
        port.ReadReply(PortSession.Reply());
        CollectionAssert.AreEqual(new[] { false }, got, "called once");
        CollectionAssert.AreEqual(new[] { "plain failed", "plain failed" }, TestWorld.Lines());
        Assert.IsFalse(TestWorld.Mask.locked);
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
            "{request, 'CardBookCommand', [\"m\", \"b\", 3]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            PortRegistry ports = PortRegistry.get_Instance();
            bool? started = null, booked = null;
            int done = 0;
            ports.GetPort<IdValuePort>().Access(12, 3, delegate(bool b) { started = b; });
            Assert.IsTrue(net.PumpUntil(delegate { return started == true; }), "road start reply");
            Player player = PlayerManager.GetInstance().player;
            player.honorLevel = 3;
            player.honorPoints = 100;
            ports.GetPort<HonorUpgradePort>().Access(delegate { done++; });
            Assert.IsTrue(net.PumpUntil(delegate { return done == 1; }), "honour reply");
            Assert.AreEqual(new[] { 4, 60 }, new[] { player.honorLevel, player.honorPoints }, "the rise raises the level and takes its cost");
            ports.GetPort<TextPairCommandPort>().Access("c1", "c2", 1, 0, delegate { done++; });
            Assert.IsTrue(net.PumpUntil(delegate { return done == 2; }), "two-card reply");
            ports.GetPort<CardSlotPort>().Access(3, "m", "b", delegate(bool b) { booked = b; });
            Assert.IsTrue(net.PumpUntil(delegate { return booked == true; }), "card book reply");
        });
    }
}

[TestFixture]
public class HeroRoadListPortTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(IntPairSampleManager.TableName, "7|70|1\n8|80|2");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void AListNamingAGroupTwiceChangesNoRoadAndAnyOtherValueLeavesNone()
    {
        HeroRoadListPort.ReadList(L(A(N(7), A(N(2), N(1)))));
        Assert.Throws<ReplyFormatException>(() => HeroRoadListPort.ReadList(L(
            A(N(8), A(N(1), N(0))), A(N(8), A(N(1), N(0))))));
        CollectionAssert.AreEqual(new[] { 7 }, HeroRoadManager.GetInstance().roads.Keys);
        HeroRoadListPort.ReadList(new ErlAtom("none"));
        Assert.AreEqual(0, HeroRoadManager.GetInstance().roads.Count);
    }

    [Test]
    public void TheListOverTheServer()
    {
        string steps =
            "{request, 'HeroRoadListCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', [{7, {3, 1}}, {99, {1, 0}}, {8, {1, 1}}]}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            HeroRoadManager.GetInstance().roads[5] = null;
            bool done = false;
            PortRegistry.get_Instance().GetPort<HeroRoadListPort>().Access(delegate { done = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return done; }), "hero road list reply");
            Dictionary<int, HeroRoad> roads = HeroRoadManager.GetInstance().roads;
            CollectionAssert.AreEquivalent(new[] { 7, 8 }, roads.Keys, "the unknown group is left out, the old road gone");
            Assert.AreEqual(new object[] { 3, 1, 70, 80 }, new object[] { roads[7].unlocked, roads[7].progress, roads[7].sample.stageSid, roads[8].sample.stageSid });
        });
    }
}
