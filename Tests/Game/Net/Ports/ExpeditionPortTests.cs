using System;
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class ExpeditionPortTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [Test]
    public void ArmyTextEndsEmptyAfterItsFourthSeparatorWhenTheRowsAreEmpty()
    {
        Army army = new Army(3, 12, "b1", new string[0], new string[0], 0);
        Assert.AreEqual("3|12|b1||", ExpeditionArmyPort.FormatArmy(army));
        army.mainUids = new[] { "c1", "c2" };
        Assert.AreEqual("3|12|b1|c1" + ProtocolLiterals.ListSeparator + "c2|", ExpeditionArmyPort.FormatArmy(army));
    }

    [Test]
    public void ArmyBuyAndStateOverTheServer()
    {
        string steps =
            "{request, 'ArmyInfoCommand', [\"1|0|||\"]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'FalseStatus'}}]}.\n" +
            "{request, 'ExpeditionBuyCommand', [8]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n" +
            "{expect_exact, 'ExpeditionBuyCommand', [{'SearchKey', \"u1\"}, {'KindKey', 2}]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'FalseStatus'}}]}.\n" +
            "{request, 'ExpeditionInfoCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', [{1}, {2}, {3}]}]}.\n" +
            "{request, 'ExpeditionInfoCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'FalseStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            PortRegistry ports = PortRegistry.get_Instance();
            List<bool> answers = new List<bool>();
            ports.GetPort<ExpeditionArmyPort>().Access(new Army(1, 0, "", new string[0], new string[0], 0), delegate(bool ok) { answers.Add(ok); });
            Assert.IsTrue(net.PumpUntil(delegate { return answers.Count == 1; }), "army");
            CollectionAssert.AreEqual(new[] { ProtocolLiterals.FalseStatus }, PortSession.Windows(), "a refused army is shown");
            ports.GetPort<ExpeditionShopBuyPort>().Access(delegate(bool ok) { answers.Add(ok); }, 8);
            Assert.IsTrue(net.PumpUntil(delegate { return answers.Count == 2; }), "buy by id");
            ports.GetPort<ExpeditionShopBuyPort>().Access(delegate(bool ok) { answers.Add(ok); }, "u1", 2);
            Assert.IsTrue(net.PumpUntil(delegate { return answers.Count == 3; }), "buy by uid");
            CollectionAssert.AreEqual(new[] { false, true, false }, answers, "each reply calls back once");

            int infos = 0;
            ports.GetPort<ExpeditionInfoPort>().Access(delegate { infos++; });
            Assert.IsTrue(net.PumpUntil(delegate { return infos == 1; }), "state");
            Assert.AreEqual(3, ExpeditionManager.get_Instance().state.Length);
            ports.GetPort<ExpeditionInfoPort>().Access(delegate { infos++; });
            Assert.IsTrue(net.PumpUntil(delegate { return infos == 2; }), "state refused");
            Assert.IsNull(ExpeditionManager.get_Instance().state, "a reply that is no list reaches the manager as none");
        });
    }
}
