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

    // A box opened four times: the port's own status shows its line, award
    // groups give their records (and their money reaches the player), an
    // empty tuple no awards, an integer none.
    [Test]
    public void BoxOverTheServer()
    {
        string ask = "{expect_exact, 'ExpeditionTeamListCommand', [{'ValueKey', 3}]}.\n";
        string steps =
            ask + "{reply, [{'CommonReplyKey', {'$atom', 'ExpeditionTeamListStatus'}}]}.\n" +
            ask + "{reply, [{'CommonReplyKey', {{\"box\", {{{'$atom', 'AwardMoneyName'}, 500}}}}}]}.\n" +
            ask + "{reply, [{'CommonReplyKey', {}}]}.\n" +
            ask + "{reply, [{'CommonReplyKey', 7}]}.\n";
        ConfigFixture.Reset();
        ConfigFixture.CopyGenerated(TextTableManager.TableName);
        try
        {
            PortSession.Run(steps, delegate(NetHarness net)
            {
                List<AwardRecord[]> got = new List<AwardRecord[]>();
                ExpeditionTeamListPort port = PortRegistry.get_Instance().GetPort<ExpeditionTeamListPort>();
                for (int i = 1; i <= 4; i++)
                {
                    port.Access(delegate(AwardRecord[] awards) { got.Add(awards); }, "3");
                    int want = i;
                    Assert.IsTrue(net.PumpUntil(delegate { return got.Count == want; }), "reply " + i);
                }
                Assert.IsNull(got[0]);
                MessageLineWindow line = TestWorld.Popup<MessageLineWindow>();
                Assert.IsNotNull(line, "the status shows its message line");
                Assert.AreEqual(TextTableManager.GetInstance().GetText(ProtocolLiterals.ExpeditionTeamListTextId),
                    TestWorld.Lines()[0]);
                Assert.AreEqual(1, got[1].Length);
                Assert.AreEqual(new object[] { "box", 500 }, new object[] { got[1][0].tag, got[1][0].moneyGain });
                Assert.IsNotNull(got[2]);
                Assert.IsEmpty(got[2]);
                Assert.IsNull(got[3]);
            });
        }
        finally
        {
            ConfigFixture.Cleanup();
        }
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
            "{reply, [{'CommonReplyKey', {{2, 6, 1, [], []}, {}}}]}.\n" +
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
            Assert.AreEqual(new[] { 2, 6 }, new[] { ExpeditionManager.get_Instance().stage, ExpeditionManager.get_Instance().supply });
            ports.GetPort<ExpeditionInfoPort>().Access(delegate { infos++; });
            Assert.IsTrue(net.PumpUntil(delegate { return infos == 2; }), "state refused");
            Assert.AreEqual(new[] { 2, 6 }, new[] { ExpeditionManager.get_Instance().stage, ExpeditionManager.get_Instance().supply },
                "a reply that is no list changes nothing but the loaded mark");
        });
    }
}
