using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class GiftBoxStripTests
{
    private const int Now = 1700000000;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        GameUtil.SetServerTime((long)Now * 1000 + 1500, 0);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static void Hold(string uid, int end)
    {
        GiftBox b = new GiftBox();
        b.UpdateFromErlArray(0, A(S(uid), N(1), A(N(0), N(0), new ErlInt(end))));
        StorageManager.GetInstance().giftBoxes.Hold(b);
    }

    [TestCase(2, 0f, true, 0f)]
    [TestCase(7, 0f, true, -150f)]
    [TestCase(7, -300f, true, -450f)]
    [TestCase(7, -450f, true, -450f)]
    [TestCase(7, 0f, false, 0f)]
    [TestCase(7, -450f, false, -300f)]
    public void TheRowPagesOneSlotBetweenItsEnds(int boxes, float x, bool forward, float target)
    {
        Assert.AreEqual(target, GiftBoxStrip.ScrollTarget(x, 150, boxes, forward));
    }

    [Test]
    public void BoxesLeaveAtTheirEndSecondOrOnceOpenedAndTheTimerTicksAgainAfterARestart()
    {
        Hold("a", Now + 100);
        Hold("b", Now + 1);
        Hold("c", Now);
        GiftBoxStrip strip = new GiftBoxStrip();
        strip.Init(null);
        Assert.AreEqual(new[] { "a", "b" }, strip.boxes.ConvertAll(b => b.uid).ToArray(), "a box ending this second is dropped at once");
        Assert.IsTrue(strip.expiryTimer.IsRunning);

        strip.StopTimer();
        strip.Init(null);
        strip.boxes[0].opened = true;
        GameUtil.SetServerTime((long)(Now + 1) * 1000 + 1500, 0);
        TestWorld.Advance(1000);
        Assert.AreEqual(0, strip.boxes.Count, "a restarted row still ticks: the opened box and the one at its end second left");
        Assert.IsFalse(strip.expiryTimer.IsRunning, "the last box stops the timer");
    }

    [Test]
    public void NoBoxesMakeNoTimer()
    {
        GiftBoxStrip strip = new GiftBoxStrip();
        strip.Init(null);
        Assert.IsNull(strip.expiryTimer);
        Assert.AreEqual(0f, strip.ForwardLimit());
    }
}
