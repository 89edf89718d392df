using System.Linq;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class GrowUpAwardManagerTests
{
    private const int Now = 1700000000;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(GrowupAwardTable.TableName, "10|15\n20|7\n30|50");
        ConfigFixture.Write(KeyedRecordListManager.TableName,
            "70|5|100|0|0," + (Now + 50) + ",1000|0\n71|5|0|0|0," + (Now - 100) + ",10|0\n72|5|0|0|0," + (Now + 500) + ",1000|0");
        GameUtil.SetServerTime(Now * 1000L + 1000, Now);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // The activity centre shows the fund's tab only while the fund has
    // awards and the guide has come to the fund.
    [Test]
    public void TheFundsTabNeedsItsAwardsAndTheGuidePastItsStep()
    {
        GuideManager guide = GuideManager.GetInstance();
        int was = guide.stepIndex;
        try
        {
            guide.stepIndex = int.MaxValue;
            GrowUpAwardManager.GetInstance().awardSamples.Clear();
            Assert.IsTrue(NoticeWindow.ShowsGrowthFundTab(), "the missing list is loaded first");
            Assert.AreEqual(3, GrowUpAwardManager.GetInstance().GetAwardSamples().Count);
            ConfigFixture.Write(GrowupAwardTable.TableName, "");
            GrowUpAwardManager.GetInstance().awardSamples.Clear();
            Assert.IsFalse(NoticeWindow.ShowsGrowthFundTab(), "a fund without awards");
        }
        finally
        {
            guide.stepIndex = was;
        }
    }

    [TestCase(1000, 15, 150)]
    [TestCase(1010, 7, 70)]
    [TestCase(2000000000, 50, 1000000000)]
    public void AnAwardIsItsShareOfTheFund(int fund, int percentage, int value)
    {
        Assert.AreEqual(value, GrowUpAwardManager.AwardValue(fund, percentage));
    }

    [Test]
    public void TheFundsStateArrivesOverTheServerAndPricesTheUnclaimedAwards()
    {
        string steps =
            "{expect_exact, 'GrowUpInfoCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', [{'$lit', 'GrowUpInfoKind3'}, \"1000\", [\"10\"], 70]}]}.\n" +
            "{expect_exact, 'GrowUpInfoCommand', []}.\n" +
            ServedReplies.Step("GrowUpInfoCommand");
        PortSession.Run(steps, delegate(NetHarness net)
        {
            GameUtil.SetServerTime(Now * 1000L + 1000, Now);
            GrowUpAwardManager m = GrowUpAwardManager.GetInstance();
            int calls = 0;
            m.LoadAwardSamples(null);
            m.RefreshAwards(delegate { calls++; });
            Assert.IsTrue(net.PumpUntil(delegate { return calls > 0; }), "fund state");
            Assert.AreEqual(new[] { "20", "30" }, m.GetAvailableAwards().Select(a => a.key).ToArray(), "level 10 was claimed");
            Assert.AreEqual(new[] { 70, 500 }, m.GetAvailableAwards().Select(a => a.prize.num).ToArray());
            PlayerManager.GetInstance().player.level = 25;
            Assert.AreEqual(1, m.CountClaimableAwards());
            Assert.IsTrue(m.IsFundOpen(), "the announce time (start less the lead) has passed");

            m.RefreshAwards(delegate { calls++; });
            Assert.IsTrue(net.PumpUntil(delegate { return calls > 1; }), "second state");
            Assert.AreEqual(2, m.GetAvailableAwards().Count, "without a fund the list stays");
            Assert.AreEqual(0, m.CountClaimableAwards());
            Assert.IsFalse(m.IsFundOpen(), "not announced yet");
            m.RemoveAvailableAward("30");
            Assert.AreEqual(1, m.GetAvailableAwards().Count);
        });
    }

    // The main menu asks for the fund's state before any window has read the
    // award table: the state still comes with the awards left to claim. A
    // table that does not read is told, and the state comes without awards.
    [Test]
    public void TheFundsStateAskedBeforeTheTableIsReadListsItsAwards()
    {
        string state = "{expect_exact, 'GrowUpInfoCommand', []}.\n" +
                       "{reply, [{'CommonReplyKey', [{'$lit', 'GrowUpInfoKind3'}, \"1000\", [\"10\"], 70]}]}.\n";
        PortSession.Run(state, delegate(NetHarness net)
        {
            GrowUpAwardManager m = GrowUpAwardManager.GetInstance();
            m.awardSamples.Clear();
            bool called = false;
            m.RefreshAwards(delegate { called = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return called; }), "fund state");
            Assert.AreEqual(new[] { "20", "30" }, m.GetAvailableAwards().Select(a => a.key).ToArray());
            Assert.AreEqual(new[] { 70, 500 }, m.GetAvailableAwards().Select(a => a.prize.num).ToArray());
        });
        ConfigFixture.Reset();
        ConfigFixture.Write(GrowupAwardTable.TableName, "10|15|3");
        PortSession.Run(state, delegate(NetHarness net)
        {
            GrowUpAwardManager m = GrowUpAwardManager.GetInstance();
            bool called = false;
            m.RefreshAwards(delegate { called = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return called; }), "the state is asked all the same");
            Assert.AreEqual(0, m.GetAvailableAwards().Count);
            Assert.AreEqual(1, TestWorld.sink.Count("error:growth fund: the award table did not read"));
        });
    }

    // The main menu and the notices' growth tab ask for the state together,
    // and a purchase goes out before their replies: each asker is called
    // back once, on its own reply, and only the purchase's plain status is
    // kept as a status.
    [Test]
    public void AskersInFlightTogetherEachGetTheirOwnReply()
    {
        string steps =
            "{expect_exact, 'GrowUpInfoCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', [{'$lit', 'GrowUpInfoKind3'}, \"1000\", [\"10\"], 70]}]}.\n" +
            "{expect_exact, 'GrowUpInfoCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', [{'$lit', 'GrowUpInfoKind3'}, \"1000\", [\"10\"], 70]}]}.\n" +
            "{expect_exact, 'GrowUpBuyCommand', [{'GrowUpKey', \"1000\"}]}.\n" +
            "{reply, [{'CommonReplyKey', \"vip_level_short\"}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            GrowUpAwardManager m = GrowUpAwardManager.GetInstance();
            m.LoadAwardSamples(null);
            var order = new System.Collections.Generic.List<string>();
            m.RefreshAwards(delegate { order.Add("menu " + m.GetAvailableAwards().Count); });
            m.RefreshAwards(delegate { order.Add("notices " + m.GetAvailableAwards().Count); });
            m.Buy(1000, delegate { order.Add("purchase " + m.statusText); });
            Assert.IsTrue(net.PumpUntil(delegate { return order.Count == 3; }), string.Join(", ", order));
            Assert.AreEqual(new[] { "menu 2", "notices 2", "purchase vip_level_short" }, order.ToArray());
        });
    }

    // The claim goes under the common id key, the purchase under the growth
    // key and the state query with no key; the server takes nothing else.
    [Test]
    public void TheFundsRequestsCarryTheKeysTheServerTakes()
    {
        string steps =
            "{expect_exact, 'GrowUpClaimCommand', [{'IdKey', \"20\"}]}.\n" +
            "{reply, [{'CommonReplyKey', [{'$lit', 'GrowUpInfoKind1'}, \"claimed\"]}]}.\n" +
            "{expect_exact, 'GrowUpBuyCommand', [{'GrowUpKey', \"1000\"}]}.\n" +
            "{reply, [{'CommonReplyKey', []}]}.\n" +
            "{expect_exact, 'GrowUpInfoCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', 7}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            GrowUpAwardManager m = GrowUpAwardManager.GetInstance();
            int calls = 0;
            m.ClaimAward(20, delegate { calls++; });
            Assert.IsTrue(net.PumpUntil(delegate { return calls == 1; }), "claim reply");
            Assert.AreEqual("claimed", m.infoText1);
            m.SendFundRequest("1000", delegate { calls++; });
            Assert.IsTrue(net.PumpUntil(delegate { return calls == 2; }), "an empty reply still calls back");
            PortRegistry.get_Instance().GetPort<GrowUpAwardPort>().AccessQuery(delegate { calls++; });
            Assert.IsTrue(net.PumpUntil(delegate { return calls == 3; }), "a reply that is no tuple still calls back");
            Assert.AreEqual(2, TestWorld.sink.Count("log:[ERROR] growth fund reply not read"));
        });
    }

    [Test]
    public void AClaimUnderTheLevelKeyIsRefused()
    {
        string steps =
            "{expect_exact, 'GrowUpClaimCommand', [{'IdKey', \"20\"}]}.\n" +
            "{reply, [{'CommonReplyKey', []}]}.\n";
        string verdict = PortSession.RunForVerdict(steps, delegate(NetHarness net)
        {
            ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.GrowUpClaimCommand);
            m.Put("level", new ErlString("20"));
            PortRegistry.get_Instance().GetPort<GrowUpAwardPort>().Send(m);
            net.PumpUntil(delegate { return false; }, 300);
        });
        StringAssert.StartsWith("FAIL", verdict);
        StringAssert.Contains("keys", verdict);
    }

    // level|percentage rows; every award is a prize of type 2 worth 20 until
    // the fund prices it.
    [Test]
    public void GrowthAwardRowsReadTheirLevelAndShare()
    {
        System.Collections.Generic.List<GrowupAwardSample> list = GrowupAwardTable.GetInstance().GetList();
        Assert.AreEqual(new[] { "10", "20", "30" }, list.Select(a => a.key).ToArray());
        Assert.AreEqual(new[] { 15, 7, 50 }, list.Select(a => a.number1).ToArray());
        Assert.AreEqual(new[] { 2, 0, 20, 0 }, new[] { list[0].prize.type, list[0].prize.sid, list[0].prize.num, list[0].sid });
        Assert.AreNotSame(list[0].prize, list[1].prize);
        ConfigFixture.Reset();
        ConfigFixture.Write(GrowupAwardTable.TableName, "10|15|3");
        Assert.Throws<ConfigException>(delegate { GrowupAwardTable.GetInstance(); });
    }

    [Test]
    public void TheTwoTextKindsAndUnknownKindsOfInfo()
    {
        GrowUpAwardManager m = GrowUpAwardManager.GetInstance();
        m.ApplyInfo(new[] { S(ProtocolLiterals.GrowUpInfoKind1), S("first") });
        m.ApplyInfo(new[] { S(ProtocolLiterals.GrowUpInfoKind2), S("second") });
        m.ApplyInfo(new[] { S("other"), S("9"), L(S("1")), N(71) });
        Assert.AreEqual(new object[] { "first", "second", 0, -1 }, new object[] { m.infoText1, m.infoText2, m.fundAmount, m.activityKey });
        Assert.IsFalse(m.IsFundOpen(), "no schedule yet");
        m.ApplyInfo(new[] { S(ProtocolLiterals.GrowUpInfoKind3), S("5"), N(0), N(71) });
        Assert.IsFalse(m.IsFundOpen(), "a closed schedule");
        Assert.IsTrue(m.activity.IsClosed());
    }
}
