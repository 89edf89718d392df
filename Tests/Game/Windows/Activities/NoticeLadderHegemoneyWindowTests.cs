using NUnit.Framework;

// The hegemony notice's durations and time span, and its exchange against
// the game server: a cancel forgets the goods and sends nothing, a confirm
// sends the goods and its count, and the reply refreshes the points.
[TestFixture]
public class NoticeLadderHegemoneyWindowTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.CopyGenerated(TextTableManager.TableName);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [TestCase(90061, "1d1h1min1s")]
    [TestCase(3600, "1h")]
    [TestCase(59.9, "59s")]
    [TestCase(0, "")]
    public void ADurationNamesOnlyItsPartsThatAreNotZero(double seconds, string text)
    {
        Assert.AreEqual(text, NoticeLadderHegemoneyWindow.FormatDuration(seconds));
    }

    [Test]
    public void TheSpanEndsOneSecondBeforeTheStoredEnd()
    {
        // 1800000000 is 16:00:00 on 2027-01-15 at UTC+8.
        Assert.AreEqual("From 2027-01-15 15:00:00 to 2027-01-15 15:59:59",
            NoticeLadderHegemoneyWindow.SpanText(true, new[] { 1799996400, 1800000000 }));
        TextTableManager texts = TextTableManager.GetInstance();
        Assert.AreEqual(texts.GetText(NoticeLadderHegemoneyWindow.NoSpanTextKey), NoticeLadderHegemoneyWindow.SpanText(true, null));
        Assert.AreEqual(texts.GetText(NoticeLadderHegemoneyWindow.UnavailableTextKey), NoticeLadderHegemoneyWindow.SpanText(false, new[] { 1, 2 }));
        Assert.AreEqual(texts.GetText(NoticeLadderHegemoneyWindow.UnavailableTextKey), NoticeLadderHegemoneyWindow.TimesText(null),
            "a window without a phased notice shows it unavailable");
    }

    [Test]
    public void ACancelSendsNothingAndAConfirmExchangesAndRefreshesThePoints()
    {
        string steps = "{expect_silence, 400}.\n"
            + "{expect_exact, 'ExchangeCommand', [{'IdKey', 41}, {'CountKey', 2}]}.\n{reply, [{'CommonReplyKey', {'$lit', 'SuccessStatus'}}]}.\n"
            + "{expect, 'ActivityStateCommand', []}.\n{reply, [{'CommonReplyKey', {\"3\", \"75\"}}]}.\n"
            + "{expect, 'ShopListCommand', []}.\n{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            RecordingMaskWindow mask = RecordingMaskWindow.Install();
            NoticeLadderHegemoneyWindow w = new NoticeLadderHegemoneyWindow();
            HegemonyGoodsEntry goods = new HegemonyGoodsEntry { goods = new Goods(41), count = 2 };
            w.ConfirmExchange(new HegemonyGoodsEntry { goods = new Goods(40), blocking = 1 });
            Assert.IsNull(w.pendingExchange, "a blocked goods asks nothing");
            w.ConfirmExchange(goods);
            Assert.AreSame(goods, w.pendingExchange);
            mask.locked = true;
            w.OnExchangeConfirmed(new MessageHandle { resultCode = 0 });
            Assert.IsNull(w.pendingExchange, "a cancel forgets the goods");
            Assert.IsFalse(mask.locked, "and frees the lock");
            // Past the server's silence even when it began late.
            net.PumpUntil(delegate { return false; }, 2000);

            w.ConfirmExchange(goods);
            w.OnExchangeConfirmed(new MessageHandle { resultCode = NoticeLadderHegemoneyWindow.Confirmed });
            Assert.IsTrue(net.PumpUntil(delegate { return w.pendingExchange == null; }), "the exchange reply");
            Assert.IsTrue(net.PumpUntil(delegate { return ActivityStateManager.GetInstance().points == 75; }), "the points after the exchange");
        });
    }
}
