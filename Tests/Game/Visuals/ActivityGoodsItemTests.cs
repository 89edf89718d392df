using NUnit.Framework;
using static ModelWorld;

// The activity shop's goods row: the points reached of those needed, the
// stock and limit it leaves, when its buy is on and the most the buy dialog
// offers. The row in the running window is driven by the Happy Sunday
// offers scenario.
[TestFixture]
public class ActivityGoodsItemTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        ConfigFixture.CopyGenerated(TextTableManager.TableName);
        // 60 gems each, a stock of 10 (field 10), two a player, 50 points.
        ConfigFixture.Write(GoodsSampleManager.TableName, Rows.Goods(3101, F(1, "Chest", 2, 30, 4, 3, 5, 71150, 6, 1, 7, 2, 9, 60, 10, 10, 16, "1,2,50")));
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static ActivityGoodsItem Row(int points, NoticeGoods goods)
    {
        HappySundayWindow window = new HappySundayWindow { timedData = new NoticeShopRecord { value = points } };
        ActivityGoodsItem row = new ActivityGoodsItem
        {
            ownerWindow = window, progressLabel = new UITextLabel(), neededLabel = new UITextLabel(),
            stockLabel = new UITextLabel(), priceLabel = new UITextLabel(), buyButton = new ButtonBase()
        };
        row.Init(goods);
        return row;
    }

    [TestCase(30, "30/50", "20", true, TestName = "ThirtyOfFiftyPointsLeaveTwentyToGoAndTheBuyOff")]
    [TestCase(80, "50/50", "0", false, TestName = "EightyPointsShowFiftyReachedAndTheBuyOn")]
    [TestCase(50, "50/50", "0", false, TestName = "ExactlyTheNeededPointsTurnTheBuyOn")]
    public void ThePointsReachedOfThoseNeeded(int points, string progress, string needed, bool off)
    {
        ActivityGoodsItem row = Row(points, new NoticeGoods(3101));
        Assert.AreEqual(progress, row.progressLabel.text);
        Assert.AreEqual(needed, row.neededLabel.text);
        Assert.AreEqual(off, row.buyButton.disabled);
        Assert.AreEqual("60", row.priceLabel.text);
    }

    [Test]
    public void NoStockOrNoLimitLeftTurnsTheBuyOff()
    {
        NoticeGoods sold = new NoticeGoods(3101) { totalBought = 10 };
        Assert.IsTrue(Row(80, sold).buyButton.disabled, "the stock is gone");
        Assert.AreEqual("0", Row(80, sold).stockLabel.text);
        Assert.IsTrue(Row(80, new NoticeGoods(3101) { personalBought = 2 }).buyButton.disabled, "the player's limit is used up");
    }

    // The smallest of stock left, limit left and what the money pays for.
    [TestCase(0, 0, 1000, 2)]
    [TestCase(9, 0, 1000, 1)]
    [TestCase(0, 0, 120, 2)]
    [TestCase(0, 0, 119, 1)]
    [TestCase(0, 0, 59, 0)]
    [TestCase(0, 1, 1000, 1)]
    public void TheDialogsMaximum(int sold, int bought, long money, int max)
    {
        NoticeGoods goods = new NoticeGoods(3101) { totalBought = sold, personalBought = bought };
        Assert.AreEqual(max, ActivityGoodsItem.MaxCount(goods, money));
    }
}
