using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class RewardPortTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
    }

    [Test]
    public void AFailedLevelupClaimOnlyAnswersFalseAndUnlocks()
    {
        LevelupRewardPort port = new LevelupRewardPort();
        List<bool> got = new List<bool>();
        PortSession.SetField(port, "kind", ProtocolLiterals.LevelupClaimKind);
        PortSession.SetField(port, "claimed", 4);
        PortSession.SetField(port, "claimCallback", (Action<bool>)delegate(bool ok) { got.Add(ok); });
        RecordingMaskWindow.Install();
        MaskWindow.Lock();
        port.ReadReply(PortSession.Status("refused"));
        CollectionAssert.AreEqual(new[] { false }, got);
        Assert.AreEqual(new object[] { false, 0, 0 }, new object[] { TestWorld.Mask.locked, LevelupClaimManager.GetInstance().lastClaimedId, TestWorld.Lines().Count });
    }

    [Test]
    public void ChapterClaimsIgnoreFailuresAndAppendToTheirChapter()
    {
        ChapterAwardPort port = new ChapterAwardPort();
        int calls = 0;
        foreach (string status in new[] { "refused", ProtocolLiterals.SuccessStatus })
        {
            PortSession.SetField(port, "kind", ChapterAwardPort.ClaimKind);
            PortSession.SetField(port, "chapter", 3);
            PortSession.SetField(port, "award", 2);
            PortSession.SetField(port, "callback", (Action)delegate { calls++; });
            port.ReadReply(PortSession.Status(status));
        }
        Assert.AreEqual(1, calls);
        CollectionAssert.AreEqual(new[] { 2 }, FuBenManager.GetInstance().GetStarAwardClaims(3));
    }

    [Test]
    public void RewardsOverTheServer()
    {
        string steps =
            "{request, 'ChapterAwardListCommand', [0]}.\n" +
            "{reply, [{'CommonReplyKey', {{3, [1, 300]}}}]}.\n" +
            "{request, 'ChapterAwardClaimCommand', [2]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'LevelupClaimCommand', [5]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'ActivityItemAwardCommand', [9, 1]}.\n" +
            "{reply, [{'CommonReplyKey', {0, \"won\"}}]}.\n" +
            "{request, 'ActivityValueCommand', [9]}.\n" +
            "{reply, [{'CommonReplyKey', \"closed\"}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            TextTableManager.GetInstance().SetText(ProtocolLiterals.AwardReceivedTextId, "received");
            PortRegistry ports = PortRegistry.get_Instance();
            int done = 0;
            ports.GetPort<ChapterAwardPort>().Access(delegate { done++; });
            Assert.IsTrue(net.PumpUntil(delegate { return done == 1; }), "chapter list reply");
            ports.GetPort<ChapterAwardPort>().Access(3, 2, delegate { done++; });
            Assert.IsTrue(net.PumpUntil(delegate { return done == 2; }), "chapter claim reply");
            CollectionAssert.AreEqual(new[] { 1, 300, 2 }, FuBenManager.GetInstance().GetStarAwardClaims(3));
            bool? claimed = null;
            ports.GetPort<LevelupRewardPort>().Access(delegate(bool ok) { claimed = ok; }, 5);
            Assert.IsTrue(net.PumpUntil(delegate { return claimed == true; }), "level-up claim reply");
            Assert.AreEqual(5, LevelupClaimManager.GetInstance().lastClaimedId);
            CollectionAssert.AreEqual(new[] { "received", "received" }, TestWorld.Lines());
            string text = null;
            ports.GetPort<ActivityItemAwardPort>().Access(delegate(string t) { text = t; }, 9, 1);
            Assert.IsTrue(net.PumpUntil(delegate { return text == "won"; }), "activity award reply");
            int? value = null;
            ports.GetPort<ActivityValuePort>().Access(9, delegate(int v) { value = v; });
            Assert.IsTrue(net.PumpUntil(delegate { return value == 0; }), "activity value reply");
        });
    }
}

[TestFixture]
public class NoticeProgressPortTests
{
    [SetUp]
    public void SetUp() { ConfigFixture.Reset(); }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void AClosedSwitchSendsNothingAndCallsBack()
    {
        ConfigFixture.Write(TimedSwitchManager.TableName, "6|0|0|0|x");
        int calls = 0;
        new NoticeProgressPort().Access(delegate { calls++; });
        Assert.AreEqual(1, calls);
    }

    [Test]
    public void ProgressOverTheServer()
    {
        ConfigFixture.Write(TimedSwitchManager.TableName, "6|1|0|0|x");
        string steps =
            "{request, 'NoticeProgressCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {0, [{41, {5, 6, [7, 800]}}, {42, {1, 1, []}}, {43, {1, 1, []}}]}}]}.\n" +
            "{request, 'NoticeProgressCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {0, []}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            ProgressNotice progress = new ProgressNotice(41);
            Notice plain = new Notice(42);
            NoticeManager.GetInstance().serverNotices.AddRange(new[] { progress, plain });
            int done = 0;
            PortRegistry.get_Instance().GetPort<NoticeProgressPort>().Access(delegate { done++; });
            Assert.IsTrue(net.PumpUntil(delegate { return done == 1; }), "progress reply");
            Assert.AreEqual(new object[] { 6, 5, "7,800" }, new object[] { progress.first, progress.second, string.Join(",", progress.values.ConvertAll(v => v.ToString()).ToArray()) });
            PortRegistry.get_Instance().GetPort<NoticeProgressPort>().Access(delegate { done++; });
            Assert.IsTrue(net.PumpUntil(delegate { return done == 2; }), "an empty progress list calls back");
            Assert.AreEqual(6, progress.first, "and changes nothing");
        });
    }
}
