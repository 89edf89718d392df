using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

// The buy button's rules: what the activity's points buy, the special
// goods' one confirmation and what its answers do, the activity's goods
// while the activity is not on, and the buy box's most for goods with and
// without a limit. A beast already owned is refused by the store's road.
[TestFixture]
public class ShopBuyButtonTests
{
    private RecordingMaskWindow mask;
    private List<MessageHandle> confirmed;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        mask = RecordingMaskWindow.Install();
        confirmed = new List<MessageHandle>();
        // 701 a special goods (limit kind 7), 1801 an activity's (18), 1 and
        // 2 plain goods with a limit of five and without one.
        ConfigFixture.Write(GoodsSampleManager.TableName, string.Join("\n", new[]
        {
            Rows.Goods(701, F(1, "Mystic draught", 2, 7, 4, 3, 5, 71150, 6, 2, 7, 2, 9, 30, 10, 1, 16, "1")),
            Rows.Goods(1801, F(1, "Event draught", 2, 18, 4, 3, 5, 71150, 6, 1, 7, 20, 9, 30, 10, 5, 16, "1")),
            Rows.Goods(1, F(1, "Stamina potion", 2, 1, 4, 3, 5, 71150, 6, 1, 7, 2, 9, 50, 10, 5, 16, "1")),
            Rows.Goods(2, F(1, "Coin pouch", 2, 1, 4, 3, 5, 71150, 6, 1, 7, 2, 9, 20, 10, 0, 16, "2")),
        }));
        TextTableManager t = TextTableManager.GetInstance();
        t.SetText(ShopBuyButton.ConfirmTextKey, "Buy %1 x%2 for %3 %4?");
        t.SetText(ShopBuyButton.SecondCurrencyNameKey, "gems");
        t.SetText(ShopBuyButton.ActivityClosedTextKey, "The event is not on.");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private void Tap(int sid, int bought)
    {
        ShopBuyButton button = new ShopBuyButton();
        button.SetGoods(new Goods(sid) { boughtCount = bought }, delegate(MessageHandle h) { confirmed.Add(h); });
        mask.locked = true;
        button.DoClickCallback();
    }

    private static T Opened<T>() where T : WindowBase
    {
        return (T)TestWorld.Windows.Find(w => w is T);
    }

    // Unit price 30: three points a piece at ten a purchase, and so on.
    [TestCase(30, 10, 100, 50, 0, 33, TestName = "ThePointsPayForWholePiecesAtThePricePerPiece")]
    [TestCase(30, 1, 100, 2, 0, 2, TestName = "NoMoreThanThePurchasesLeft")]
    [TestCase(30, 1, 100, 5, 5, 0, TestName = "NothingOnceTheLimitIsReached")]
    [TestCase(30, 1, 29, 5, 0, 0, TestName = "TooFewPointsForOnePiece")]
    [TestCase(30, 1, 3000, 0, 0, 100, TestName = "WithoutALimitAtMostTheBuyBoxsHundred")]
    [TestCase(5, 10, 0, 4, 1, 3, TestName = "APieceBelowOnePointIsLimitedByWhatIsLeftAlone")]
    [TestCase(30, 0, 90, 9, 0, 3, TestName = "NoQuantityPricesThePurchaseAsOnePiece")]
    public void TheActivitysPointsBuyWholePiecesUpToWhatIsLeft(int price, int quantity, int points, int limit, int bought, int count)
    {
        Assert.AreEqual(count, ShopBuyButton.ActivityCount(price, quantity, points, limit, bought));
    }

    // Guild goods at a unit price of 100: the buy box offers what the
    // contribution pays for, at most the purchases left (-1: no limit, the
    // buy box's hundred).
    [TestCase(250, 100, 5, 2, TestName = "TheContributionPaysForTwo")]
    [TestCase(250, 100, 1, 1, TestName = "NoMoreThanThePurchasesLeft")]
    [TestCase(99, 100, 5, 0, TestName = "ShortOfOnePurchaseOffersNone")]
    [TestCase(-50, 100, 5, 0, TestName = "ANegativeContributionOffersNone")]
    [TestCase(1000000, 100, -1, 100, TestName = "WithoutALimitAtMostTheBuyBoxsHundred")]
    [TestCase(0, 0, 3, 3, TestName = "FreeGoodsAreLimitedByWhatIsLeftAlone")]
    public void AGuildContributionBuysWholePurchasesUpToWhatIsLeft(long contribution, int price, int left, int count)
    {
        Assert.AreEqual(count, ShopBuyButton.Affordable(contribution, price, left));
    }

    [Test]
    public void SpecialGoodsAskOnceAndTheConfirmationBuysOnePurchase()
    {
        Tap(701, 0);
        MessageWindow box = Opened<MessageWindow>();
        Assert.IsNotNull(box, "a confirmation box, not the buy box");
        Assert.AreEqual("Buy Mystic draught x2 for 30 gems?", box.text);
        Assert.IsNull(Opened<BuyWindow>());
        box.ButtonClicked(MessageWindow.ConfirmName);
        Assert.AreEqual(1, confirmed.Count);
        Assert.AreEqual(1, confirmed[0].value, "one purchase");
        Assert.AreEqual(701, ((Goods)confirmed[0].payload).sid);
    }

    [Test]
    public void SpecialGoodsWhoseConfirmationIsCancelledBuyNothingAndFreeTheScreen()
    {
        Tap(701, 0);
        Opened<MessageWindow>().ButtonClicked(MessageWindow.DismissName);
        Assert.AreEqual(0, confirmed.Count);
        Assert.IsFalse(mask.locked);
    }

    [Test]
    public void AnActivitysGoodsWhileNoActivityIsOnSaySoAndOpenNoBuyBox()
    {
        Tap(1801, 0);
        Assert.AreEqual("The event is not on.", Opened<MessageWindow>().text);
        Assert.IsNull(Opened<BuyWindow>());
        Opened<MessageWindow>().ButtonClicked(MessageWindow.ConfirmName);
        Assert.IsFalse(mask.locked);
    }

    [TestCase(1, 2, 3, TestName = "GoodsWithALimitOpenTheBuyBoxAtWhatIsLeft")]
    [TestCase(2, 7, 100, TestName = "GoodsWithoutALimitOpenItAtAHundred")]
    public void OtherGoodsOpenTheBuyBoxAtMostAtWhatCanBeBought(int sid, int bought, int most)
    {
        Tap(sid, bought);
        BuyWindow box = Opened<BuyWindow>();
        Assert.IsNotNull(box);
        Assert.AreEqual(most, box.maxCount);
    }
}
