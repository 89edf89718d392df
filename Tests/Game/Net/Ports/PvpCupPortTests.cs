using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class PvpCupPortTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [TearDown]
    public void TearDown() { SweepManager.windowMode = 0; }

    [Test]
    public void InfoIsTrueOnlyOnSuccessAndAClosedCupFlagsTheSweep()
    {
        PvpInfoManager pvp = PvpInfoManager.GetInstance();
        pvp.SetCupInfo(1, "k", 2, new PvpOppInfo[0]);
        Assert.IsTrue(PvpInfoPort.ReadInfo(PortSession.Status(ProtocolLiterals.SuccessStatus)));
        Assert.AreEqual("k", pvp.GetCupInfo().state, "success without the list keeps the record");
        SweepManager.windowMode = PvpInfoPort.SweepModeWatchingCup;
        Assert.IsFalse(PvpInfoPort.ReadInfo(PortSession.Status(ProtocolLiterals.PvpClosedStatus)));
        Assert.AreEqual(1, SweepManager.GetInstance().cupClosedFlag);
        Assert.IsFalse(PvpInfoPort.ReadInfo(PortSession.Status("other")));
    }

    [TestCase(ProtocolLiterals.PvpStatusA, "over", true)]
    [TestCase(ProtocolLiterals.PvpStatusB, "busy", false)]
    [TestCase("odd", "odd", false)]
    public void FightRefusalsShowTheirTextAndDropTheCallback(string status, string shown, bool cleared)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(ProtocolLiterals.PvpLineATextId, "over");
        texts.SetText(ProtocolLiterals.PvpLineBTextId, "busy");
        PvpInfoManager.GetInstance().SetCupInfo(1, "k", 2, new PvpOppInfo[0]);
        PvpFightPort port = new PvpFightPort();
        int calls = 0;
        PortSession.SetField(port, "callback", (Action)delegate { calls++; });
        port.ReadReply(PortSession.Status(status));
        port.ReadReply(PortSession.Status(ProtocolLiterals.SuccessStatus));
        Assert.AreEqual(0, calls);
        CollectionAssert.AreEqual(new[] { shown }, PortSession.Windows());
        Assert.AreEqual(cleared, PvpInfoManager.GetInstance().GetCupInfo() == null);
    }

    [Test]
    public void CupFightsAndResultOverTheServer()
    {
        string opponent = "{\"p7\", \"Ann\", \"t\", 30, \"8000000000\", 5, {6, {}, [{11, \"9\", \"c\", 3, 4}]}, 7, 8, 9, 10}";
        string steps =
            "{expect_exact, 'PvpFightCommand', [{'PvpModeKey', 3}, {'KindKey', 1}, {'PvpStageKey', 2}]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'PvpInfoCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}, {'ListKey', {5, {'$lit', 'PlayerDataPush'}, 6, {" + opponent + "}}}]}.\n" +
            "{request, 'PvpFightCommand', [3, 2, 1, \"p7\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{request, 'PvpResultCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {4, 9}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            PortRegistry ports = PortRegistry.get_Instance();
            int done = 0;
            bool? ok = null;
            ports.GetPort<PvpFightPort>().Access(1, "p7", 2, delegate { done++; });
            Assert.IsTrue(net.PumpUntil(delegate { return done == 1; }), "plain fight reply");
            ports.GetPort<PvpInfoPort>().Access(delegate(bool b) { ok = b; });
            Assert.IsTrue(net.PumpUntil(delegate { return ok == true; }), "cup reply");
            PvpCupInfo cup = PvpInfoManager.GetInstance().GetCupInfo();
            Assert.AreEqual(new object[] { 5, 6, "Ann", 1 }, new object[] { cup.endTime, cup.stageBase, cup.contestants[0].name, cup.contestants[0].entries.Length });
            ports.GetPort<PvpFightPort>().Access(2, "p7", 1, delegate { done++; });
            Assert.IsTrue(net.PumpUntil(delegate { return done == 2; }), "special cup fight reply");
            ports.GetPort<PvpResultPort>().Access(delegate { done++; });
            Assert.IsTrue(net.PumpUntil(delegate { return done == 3; }), "result reply");
            PvpCupCounter counter = PvpInfoManager.GetInstance().GetCupCounter();
            Assert.AreEqual(new[] { 4, 9 }, new[] { counter.first, counter.second });
        });
    }
}
