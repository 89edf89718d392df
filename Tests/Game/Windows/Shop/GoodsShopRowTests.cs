using NUnit.Framework;
using static ModelWorld;

// The goods row's rules: sold out at the limit, bought/limit, the name
// before '~', the discounted price, the points a purchase leaves and the
// captions of periodic limits; and the sale's countdown that a row filled
// anew or destroyed does not leave running. The row in the running shop is
// driven by the shop page scenario.
[TestFixture]
public class GoodsShopRowTests
{
    [TearDown]
    public void TearDown()
    {
        ConfigFixture.Cleanup();
        TimerManager.SetInstance(null);
    }

    [TestCase(5, 5, true, TestName = "LimitFiveBoughtFiveIsSoldOut")]
    [TestCase(5, 4, false, TestName = "OneFewerIsNot")]
    [TestCase(5, 6, true, TestName = "MoreThanTheLimitIsSoldOut")]
    [TestCase(0, 9, false, TestName = "NoLimitIsNeverSoldOut")]
    public void TheBuyButtonGoesAtTheLimit(int limit, int bought, bool soldOut)
    {
        Assert.AreEqual(soldOut, GoodsShopRow.IsSoldOut(limit, bought));
    }

    [TestCase("Iron~sword", "Iron")]
    [TestCase("~Hidden", "")]
    [TestCase("Plain", "Plain")]
    [TestCase(null, "")]
    public void TheShortNameIsThePartBeforeTheFirstTilde(string name, string shown)
    {
        Assert.AreEqual(shown, GoodsShopRow.ShortName(name));
    }

    [Test]
    public void TheRowsFiguresAreWrittenAsThePlayerReadsThem()
    {
        Assert.AreEqual("3/5", GoodsShopRow.LimitText(3, 5));
        Assert.AreEqual(79, GoodsShopRow.DiscountedPrice(99, 80), "80 % of 99, its whole part");
        Assert.AreEqual(0, GoodsShopRow.DiscountedPrice(0, 80));
    }

    [TestCase(100, 4, 30, false, 0, TestName = "FourAtThirtyAreMoreThanAHundredPoints")]
    [TestCase(100, 3, 30, true, 10, TestName = "ThreeAtThirtyLeaveTen")]
    [TestCase(50, 3, 30, false, 0, TestName = "PointsThatFellMeanwhileStopAtZero")]
    [TestCase(90, 3, 30, true, 0, TestName = "ExactlyThePriceLeavesNothing")]
    public void APointsPurchaseNeverLeavesThePointsBelowZero(int points, int count, int price, bool pays, int left)
    {
        Assert.AreEqual(pays, GoodsShopRow.CanPayPoints(points, count, price));
        Assert.AreEqual(left, GoodsShopRow.PointsAfter(points, count, price));
    }

    [TestCase("1,2,1", GoodsShopRow.DailyCaptionKey)]
    [TestCase("1,2,2", GoodsShopRow.WeeklyCaptionKey)]
    [TestCase("1,2,3", GoodsShopRow.MonthlyCaptionKey)]
    [TestCase("1,2,9", null)]
    [TestCase("1,2", null)]
    [TestCase("1,2,x", null)]
    [TestCase("", null)]
    public void APeriodicLimitNamesItsPeriodByItsThirdNumber(string spec, string captionKey)
    {
        Assert.AreEqual(captionKey, GoodsShopRow.PeriodCaptionKey(spec));
    }

    [Test]
    public void AtTheLimitTheRowsBuyButtonIsOffAndCarriesNoGoods()
    {
        ConfigFixture.Reset();
        // Five at most (field 10).
        ConfigFixture.Write(GoodsSampleManager.TableName, Rows.Goods(403, F(1, "Limited", 2, 1, 4, 9, 9, 10, 10, 5)));
        GoodsShopRow row = new GoodsShopRow();
        row.buyButton = new ShopBuyButton();
        Goods goods = new Goods(403) { boughtCount = 5 };
        row.Init(goods, null, GoodsShopRow.GeneralShop);
        Assert.IsTrue(row.buyButton.disabled, "five of five bought");
        Assert.IsNull(row.buyButton.goods);
        Assert.AreSame(goods, row.goods, "the row keeps its goods for its detail");
        goods.boughtCount = 4;
        row.Init(goods, null, GoodsShopRow.GeneralShop);
        Assert.IsFalse(row.buyButton.disabled, "one fewer");
        Assert.AreSame(goods, row.buyButton.goods);
        Assert.IsNotNull(row.buyButton.onConfirmed);
    }

    [Test]
    public void ATimedSalesCountdownGoesWhenTheRowIsFilledAnewOrDestroyed()
    {
        ConfigFixture.Reset();
        // Goods on sale from 1 to far ahead (fields 12 and 13), and goods
        // with no timed sale.
        ConfigFixture.Write(GoodsSampleManager.TableName, string.Join("\n", new[]
        {
            Rows.Goods(401, F(1, "Timed", 2, 1, 4, 9, 9, 10, 12, 1, 13, 2000000000)),
            Rows.Goods(402, F(1, "Plain", 2, 1, 4, 9, 9, 10)),
        }));
        TimerManager timers = new TimerManager();
        TimerManager.SetInstance(timers);
        GoodsShopRow row = new GoodsShopRow();

        row.Init(new Goods(401), null, GoodsShopRow.GeneralShop);
        Timer first = row.countdownTimer;
        Assert.IsTrue(first != null && timers.Holds(first) && first.IsRunning, "a timed sale ticks");
        row.Init(new Goods(401), null, GoodsShopRow.GeneralShop);
        Assert.IsFalse(timers.Holds(first) || first.IsRunning, "filled anew, the old countdown is gone");
        Assert.AreEqual(1, timers.Count, "one countdown for the row");
        row.Init(new Goods(402), null, GoodsShopRow.GeneralShop);
        Assert.AreEqual(0, timers.Count, "goods without a timed sale keep none");

        row.Init(new Goods(401), null, GoodsShopRow.GeneralShop);
        row.OnDestroyHook();
        Assert.AreEqual(0, timers.Count, "a destroyed row leaves no countdown");
    }
}
