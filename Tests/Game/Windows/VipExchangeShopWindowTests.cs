using NUnit.Framework;

[TestFixture]
public class VipExchangeShopWindowTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        ConfigFixture.Write(VipExchangeConfig.TableName, "1|3|1*k1*50*5000#2*k2*100*12000|2*0*50#3*71151*2");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void TheTableGivesItsEntriesInOrderAndRefusesABadRowWhole()
    {
        VipExchangeConfig c = VipExchangeConfig.GetInstance();
        Assert.AreEqual(new[] { 1, 2 }, c.GetEntryIds());
        Assert.AreEqual(3, c.minVipLevel);
        VipExchangeEntry e = c.GetEntry(2);
        Assert.AreEqual(new object[] { "k2", 100, 12000 }, new object[] { e.name, e.price, e.amount });
        Assert.IsNull(c.GetEntry(3));
        Assert.AreEqual(2, c.prizes.Count);
        foreach (string bad in new[] { "1|3|1*k1*50", "1|3|1*k1*50*5000|2*0", "1|3|1*k1*50*5000" })
        {
            Assert.Throws<ConfigException>(delegate { c.ParseRow(bad); }, bad);
            Assert.AreEqual(new[] { 1, 2 }, c.GetEntryIds(), "a refused row changes nothing: " + bad);
        }
    }

    // The exchange is offered from the table's VIP level on and while the
    // gems pay the price, both bounds included.
    [Test]
    public void AnEntryIsOfferedFromTheVipLevelWhileTheGemsPay()
    {
        VipExchangeShopWindow w = new VipExchangeShopWindow();
        VipExchangeEntry entry = VipExchangeConfig.GetInstance().GetEntry(2);
        Player p = PlayerManager.GetInstance().player;
        object[][] rows =
        {
            new object[] { 3, 100, true },
            new object[] { 2, 1000, false },
            new object[] { 9, 99, false },
            new object[] { 3, 101, true },
        };
        foreach (object[] r in rows)
        {
            p.vipLevel = (int)r[0];
            p.currency2 = (int)r[1];
            Assert.AreEqual(r[2], w.CanExchange(entry), "VIP " + r[0] + " with " + r[1] + " gems");
        }
    }

    [Test]
    public void OnlyTheConfirmSendsTheChosenEntry()
    {
        string steps = "{expect_exact, 'VipExchangeCommand', [{'IdKey', 2}]}.\n"
            + "{reply, [{'CommonReplyKey', {'$lit', 'SuccessStatus'}}, {'ValueKey', 400}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            VipExchangeShopWindow w = new VipExchangeShopWindow();
            bool told = false;
            w.SetExchangedCallback(delegate { told = true; });
            w.selectedEntryId = 2;
            w.OnConfirmExchange(new MessageHandle { resultCode = 0 });
            Assert.AreEqual(2, w.selectedEntryId, "a cancel keeps the entry chosen and sends nothing");
            w.OnConfirmExchange(new MessageHandle { resultCode = VipExchangeShopWindow.Confirmed });
            Assert.IsTrue(net.PumpUntil(delegate { return told; }), "the exchange's reply");
            Assert.AreEqual(400, PlayerManager.GetInstance().player.currency2, "the reply's gems are the balance");
        });
    }
}
