using NUnit.Framework;
using static ModelWorld;

// The goods row's rules: sold out at the limit, bought/limit, the name
// before '~', the discounted price, the points a purchase leaves and the
// captions of periodic limits; the purchases left and the price shown;
// and the sale's countdown that a row filled anew or destroyed does not
// leave running. The row in the running shop (its icon's size and layer
// among them) is driven by the shop page scenario.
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

    // A prop (71150, an ordinary one, type 1) and a card (201, quality 3,
    // three stars) to sell; a row with every widget the fill reads.
    private static GoodsShopRow FilledRow(string goodsRow, int bought)
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(PropSampleManager.TableName, Rows.Make(71150, Rows.PropFields, F(1, "Draught", 4, 2, 8, 1)));
        ConfigFixture.Write(CardSampleManager.TableName, Rows.Make(201, Rows.CardFields, F(1, "Cub", 5, 3, 32, 3)));
        ConfigFixture.Write(GoodsSampleManager.TableName, goodsRow);
        GoodsShopRow row = new GoodsShopRow
        {
            remainingLabel = new UITextLabel(), priceLabel = new UITextLabel(),
            qualityFrame = new UIAtlasSprite { depth = 21 },
        };
        row.Init(new Goods(4) { boughtCount = bought }, null, GoodsShopRow.GeneralShop);
        return row;
    }

    // Goods 4: field 4 the goods type, 5 the item, 7 the cost type, 8 the
    // cost prop, 9 the price, 10 the limit, 15 the shown price.
    [TestCase(5, 5, "0", TestName = "BoughtUpToTheLimitLeavesNone")]
    [TestCase(5, 4, "1", TestName = "OneFewerLeavesOne")]
    [TestCase(0, 9, "", TestName = "GoodsWithoutALimitShowNoCount")]
    public void ThePurchasesLeftFollowTheLimit(int limit, int bought, string left)
    {
        GoodsShopRow row = FilledRow(Rows.Goods(4, F(1, "Draught", 2, 1, 4, 3, 5, 71150, 6, 1, 7, 2, 9, 50, 10, limit, 16, "1")), bought);
        Assert.AreEqual(left, row.remainingLabel.text);
    }

    [TestCase(0, "50", TestName = "AShownPriceOfZeroShowsThePriceOfAPurchase")]
    [TestCase(-3, "50", TestName = "ANegativeShownPriceShowsThePriceOfAPurchase")]
    [TestCase(40, "40", TestName = "AShownPriceAboveZeroIsShown")]
    public void ThePriceIsTheShownPriceWhenThereIsOne(int shown, string price)
    {
        GoodsShopRow row = FilledRow(Rows.Goods(4, F(1, "Draught", 2, 1, 4, 3, 5, 71150, 6, 1, 7, 2, 9, 50, 15, shown, 16, "1")), 0);
        Assert.AreEqual(price, row.priceLabel.text);
    }

    // A merit purchase short of the limit shows the merit left and the row
    // anew, from what the player holds, without asking for the list again.
    [Test]
    public void AMeritPurchaseUpdatesTheMeritLabelAndTheRow()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        ConfigFixture.Write(GoodsSampleManager.TableName, Rows.Goods(403, F(1, "Limited", 2, 1, 4, 9, 9, 10, 10, 5)));
        PlayerManager.GetInstance().player = new Player { uid = "p1", meritPoints = 70 };
        MeritShopWindow shop = new MeritShopWindow { meritLabel = new UITextLabel { text = "100" } };
        GoodsShopRow row = new GoodsShopRow { buyButton = new ShopBuyButton() };
        row.SetOwnerWindow(shop);
        Goods goods = new Goods(403) { boughtCount = 4 };
        row.Init(goods, null, GoodsShopRow.MeritShop);
        goods.boughtCount = 3;
        row.Refresh();
        Assert.AreEqual("70", shop.meritLabel.text);
        Assert.AreSame(goods, row.goods);
        Assert.AreSame(goods, row.buyButton.goods, "the row shown anew: below the limit it can be bought");
    }

    // A merit row the player's merit cannot pay for is shut, and says why
    // when tapped; at the price it opens.
    [TestCase(0, true, TestName = "NoMeritShutsTheBuy")]
    [TestCase(9, true, TestName = "MeritOneShortOfThePriceShutsTheBuy")]
    [TestCase(10, false, TestName = "MeritAtThePriceOpensTheBuy")]
    public void AMeritRowsBuyIsShutWhileTheMeritIsBelowItsPrice(int merit, bool shut)
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        // Price 10 (field 9), five at most.
        ConfigFixture.Write(GoodsSampleManager.TableName, Rows.Goods(403, F(1, "Limited", 2, 1, 4, 9, 9, 10, 10, 5)));
        TextTableManager.GetInstance().SetText(GoodsShopRow.MeritShortTextKey, "Your merit is too low for these goods.");
        PlayerManager.GetInstance().player = new Player { uid = "p1", meritPoints = merit };
        GoodsShopRow row = new GoodsShopRow { buyButton = new ShopBuyButton() };
        row.Init(new Goods(403), null, GoodsShopRow.MeritShop);
        Assert.AreEqual(new object[] { shut, shut ? "Your merit is too low for these goods." : null },
            new object[] { row.buyButton.disabled, row.buyButton.offText });
    }
}
