// The rotating-shop buy window's rules: the price shown (the alternative
// price over the unit price), whether buy is off for each cost kind, the
// props-held line of an exchange prop, the special tag, a card's
// description and the frame of what goods give, which the goods' row draws
// too.
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class TavrekBuyWindowRuleTests
{
    [TestCase(50, 0, 50, TestName = "NoAlternativePriceShowsTheUnitPrice")]
    [TestCase(50, -3, 50, TestName = "ANegativeAlternativePriceShowsTheUnitPrice")]
    [TestCase(50, 5, 5, TestName = "AnAlternativePriceOfFiveOverFifty")]
    public void ThePriceShown(int unit, int alternative, int shown)
    {
        Assert.AreEqual(shown, TavrekBuyWindow.ShownPrice(unit, alternative));
    }

    // cost kind, price, money, gems, prop held, props held, buy off
    [TestCase(1, 100, 100, 0, false, 0, false, TestName = "MoneyEqualToThePriceKeepsBuyOn")]
    [TestCase(1, 100, 99, 1000, false, 0, true, TestName = "MoneyBelowThePriceIsOffWhateverTheGems")]
    [TestCase(2, 30, 0, 30, false, 0, false, TestName = "GemsEqualToThePriceKeepsBuyOn")]
    [TestCase(2, 30, 1000, 29, false, 0, true, TestName = "GemsBelowThePriceIsOffWhateverTheMoney")]
    [TestCase(2, 5, 0, 5, false, 0, false, TestName = "GemsComparedWithTheAlternativePrice")]
    [TestCase(3, 1, 1000, 1000, false, 0, true, TestName = "ACostPropNeverOwnedIsOff")]
    [TestCase(3, 4, 0, 0, true, 3, true, TestName = "FewerCostPropsThanThePriceIsOff")]
    [TestCase(3, 4, 0, 0, true, 4, false, TestName = "CostPropsEqualToThePriceKeepBuyOn")]
    public void WhetherBuyIsOff(int kind, int price, long money, long gems, bool held, long props, bool off)
    {
        Assert.AreEqual((bool?)off, TavrekBuyWindow.BuyDisabled(kind, price, money, gems, held, props));
    }

    [Test]
    public void AnotherCostKindLeavesTheButtonAsItIs()
    {
        Assert.IsNull(TavrekBuyWindow.BuyDisabled(14, 10, 0, 0, false, 0));
        Assert.IsNull(TavrekBuyWindow.CurrencySprite(14, 0));
    }

    [Test]
    public void ThePropCostMarkNamesTheCostProp()
    {
        Assert.AreEqual("prop_71131", TavrekBuyWindow.CurrencySprite(3, 71131));
        Assert.AreNotEqual(TavrekBuyWindow.CurrencySprite(1, 0), TavrekBuyWindow.CurrencySprite(2, 0));
    }

    private static ExchangeSample Offer(params int[] costTypes)
    {
        ExchangeSample s = new ExchangeSample();
        s.costs = new ExchangeCost[costTypes.Length];
        for (int i = 0; i < costTypes.Length; i++) s.costs[i] = new ExchangeCost { type = costTypes[i], sid = 9000 + i, num = 10 * (i + 1) };
        return s;
    }

    [Test]
    public void ThePropsHeldAgainstTheFirstPropIngredient()
    {
        // The first ingredient of kind 3 is the second one, which asks 20.
        Assert.AreEqual("7/20", TavrekBuyWindow.OwnedText(7, Offer(1, 3, 3)));
        Assert.AreEqual("0/20", TavrekBuyWindow.OwnedText(0, Offer(2, 3)));
        Assert.AreEqual("7", TavrekBuyWindow.OwnedText(7, Offer(1, 2)), "no prop ingredient");
        Assert.AreEqual("0", TavrekBuyWindow.OwnedText(0, null), "no exchange: owned alone");
    }

    [TestCase(true, 0, true)]
    [TestCase(true, -1, true)]
    [TestCase(true, 5, false)]
    [TestCase(false, 0, false)]
    public void TheSpecialTag(bool special, int alternative, bool shown)
    {
        Assert.AreEqual(shown, TavrekBuyWindow.ShowsSpecialTag(special, alternative));
    }

    [Test]
    public void ACardWithoutTextsHasAnEmptyDescription()
    {
        Assert.AreEqual("", TavrekBuyWindow.CardDescription(new string[0]));
        Assert.AreEqual("", TavrekBuyWindow.CardDescription(null));
        Assert.AreEqual("A knight.", TavrekBuyWindow.CardDescription(new[] { "A knight.", "second" }));
    }
}

[TestFixture]
public class GoodsFrameTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        // Props: 7001 exchanges into something (type 7), 8001 is kept in the
        // special frame (type 8), 3001 a plain one.
        ConfigFixture.Write(PropSampleManager.TableName, string.Join("\n", new[]
        {
            Rows.Make(7001, Rows.PropFields, F(1, "Scroll", 4, 2, 8, 7)),
            Rows.Make(8001, Rows.PropFields, F(1, "Crest", 4, 5, 8, 8)),
            Rows.Make(3001, Rows.PropFields, F(1, "Stone", 4, 3, 8, 3)),
        }));
        ConfigFixture.Write(CardSampleManager.TableName, CardRow(12, 0, F(5, 4)));
        ConfigFixture.Write(EquipSampleManager.TableName, EquipRow(2001, 1, new int[5], new int[5], F(5, 3)));
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // goods type, item sid, on the quality's back (else in its frame), quality, over the icon
    [TestCase(5, 12, true, 4, true, TestName = "ACardLiesOnItsQualitysBackOverTheIcon")]
    [TestCase(3, 7001, true, 2, true, TestName = "AnExchangePropLiesOnItsQualitysBackOverTheIcon")]
    [TestCase(3, 8001, false, 5, false, TestName = "ASpecialPropThatExchangesNothingKeepsItsFrame")]
    [TestCase(3, 3001, false, 3, false, TestName = "APlainPropIsInItsQualitysFrameUnderTheIcon")]
    [TestCase(4, 2001, false, 3, false, TestName = "EquipmentIsInItsQualitysFrameUnderTheIcon")]
    [TestCase(3, 3999, false, 1, false, TestName = "APropTheTableLacksTakesTheLowestFrame")]
    [TestCase(5, 99, true, 1, true, TestName = "ACardTheTableLacksTakesTheLowestBack")]
    [TestCase(6, 12, false, 1, false, TestName = "GoodsOfAnotherKindTakeTheLowestFrame")]
    public void TheFrameOfWhatGoodsGive(int goodsType, int sid, bool back, int quality, bool over)
    {
        int depth;
        string sprite = TavrekBuyWindow.FrameSprite(goodsType, sid, out depth);
        Assert.AreEqual(back ? QualityManager.GetQualityBackSprite(quality) : QualityManager.GetQualityFrameSprite(quality), sprite);
        Assert.AreEqual(over ? 1 : -1, depth);
    }
}

[TestFixture]
public class TavrekShopWindowCloseTests
{
    [Test]
    public void AStoredCloseCallbackRunsOnceAndKeepsTheWindowThenTheCloseCloses()
    {
        TavrekShopWindow w = new TavrekShopWindow();
        int runs = 0;
        w.SetCloseCallback(delegate { runs++; });
        w.ButtonClicked(TavrekShopWindow.CloseName);
        Assert.AreEqual(1, runs);
        Assert.IsFalse(w.closeRequested, "the callback took the close");
        w.ButtonClicked(TavrekShopWindow.CloseName);
        Assert.AreEqual(1, runs);
        Assert.IsTrue(w.closeRequested);
    }
}
