// The buy box's numbers: goods prices (the piece price of display kind 18,
// the discount of the others), the count's clamps, steps and slider, the
// purchases-left line, the currencies it knows, and BuyItemSpec's prices.
using NUnit.Framework;

[TestFixture]
public class BuyWindowRuleTests
{
    [TestCase(18, 10, 3, 100, 4, "12", TestName = "KindEighteenShowsTheWholePiecePriceTimesTheCount")]
    [TestCase(1, 50, 1, 80, 3, "120", TestName = "DiscountEightyOfThreeAtFifty")]
    [TestCase(1, 50, 1, 100, 3, "150", TestName = "NoDiscount")]
    [TestCase(1, 17, 1, 33, 5, "28.05", TestName = "AFractionalDiscountKeepsItsFraction")]
    [TestCase(18, 10, 0, 100, 4, "0", TestName = "NoPiecesAPurchaseCostsNothingRatherThanFailing")]
    public void GoodsPrices(int displayKind, int unitPrice, int perPurchase, int discount, int count, string shown)
    {
        Assert.AreEqual(shown, BuyWindow.PriceText(BuyWindow.GoodsPrice(displayKind, unitPrice, perPurchase, discount, count)));
    }

    [Test]
    public void APriceWithAFractionIsComparedAsItsNumber()
    {
        // 28.05 is more than 28: the box decides on the number, not a label
        // read back.
        double price = BuyWindow.GoodsPrice(1, 17, 1, 33, 5);
        Assert.Greater(price, 28.0);
        Assert.Less(price, 28.1);
    }

    [TestCase(0f, 7, 1, 1, TestName = "SliderAtZeroGivesTheMinimum")]
    [TestCase(1f, 7, 1, 7, TestName = "SliderAtOneGivesTheMaximum")]
    [TestCase(3f / 7f, 7, 1, 3, TestName = "TheSliderAtACountGivesThatCountBack")]
    [TestCase(0.5f, 7, 1, 4, TestName = "BetweenCountsRoundsUp")]
    public void SliderCounts(float value, int max, int min, int count)
    {
        Assert.AreEqual(count, BuyWindow.CountOfSlider(value, max, min));
    }

    [Test]
    public void EveryCountComesBackFromItsOwnSliderValue()
    {
        for (int max = 2; max <= 100; max++)
            for (int n = 1; n <= max; n++)
                Assert.AreEqual(n, BuyWindow.CountOfSlider((float)n / max, max, 1), n + " of " + max);
    }

    [Test]
    public void StepsAndClamps()
    {
        Assert.AreEqual(5, BuyWindow.Increased(5, 5, 1), "plus at the maximum");
        Assert.AreEqual(1, BuyWindow.Decreased(1, 1, 1), "minus at the minimum");
        Assert.AreEqual(3, BuyWindow.Increased(3, 3, 1), "maximum equal to the minimum: plus changes nothing");
        Assert.AreEqual(3, BuyWindow.Decreased(3, 3, 1), "and minus neither");
        Assert.AreEqual(6, BuyWindow.Increased(4, 5, 2), "a step above one passes the maximum by less than a step");
        Assert.AreEqual(5, BuyWindow.Clamp(9, 5, 1));
        Assert.AreEqual(1, BuyWindow.Clamp(-3, 5, 1));
    }

    [Test]
    public void PurchasesLeft()
    {
        Assert.IsNull(BuyWindow.RemainingCount(0, 0), "no limit hides the line");
        Assert.AreEqual("3", BuyWindow.RemainingCount(5, 2));
    }

    [Test]
    public void CurrenciesItKnows()
    {
        foreach (int kind in new[] { 1, 2, 4, 11, 13, 14, 18, 20 }) Assert.IsTrue(BuyWindow.KnowsCurrency(kind), kind.ToString());
        Assert.IsFalse(BuyWindow.KnowsCurrency(7), "an unlisted kind");
        Assert.IsFalse(BuyWindow.KnowsCurrency(-1));
    }

    // The activity shop's kind is paid in the activity's points; a kind
    // nothing pays with never passes.
    [Test]
    public void TheActivityShopsKindIsPaidInTheActivitysPoints()
    {
        TestWorld.Reset();
        ActivityStateManager.GetInstance().points = 35;
        Assert.AreEqual(35, BuyWindow.AmountOf(BuyWindow.ActivityShopCurrency));
        Assert.AreEqual(-1, BuyWindow.AmountOf(7));
    }

    [Test]
    public void ItemSpecPrices()
    {
        BuyItemSpec table = BuyItemSpec.Table("t", "", 0, new[] { 10, 20, 40 });
        Assert.AreEqual(150, table.GetPrice(5), "10 + 20 + 40 + 40 + 40");
        Assert.AreEqual(0, table.GetPrice(0));
        BuyItemSpec fixedPrice = BuyItemSpec.Fixed("f", "", 0, 25);
        Assert.AreEqual(75, fixedPrice.GetPrice(3));
        Assert.AreEqual(0, fixedPrice.GetPrice(0));
        Assert.AreEqual(BuyItemSpec.FixedPrice, new BuyItemSpec().priceKind, "a new spec prices by the unit");
        Assert.AreEqual(0, BuyItemSpec.Table("e", "", 0, new int[0]).GetPrice(2), "an empty table prices nothing");
        Assert.AreEqual(0, new BuyItemSpec { priceKind = 7, unitPrice = 5 }.GetPrice(2), "another price kind");
    }

    [Test]
    public void AttributeDifference()
    {
        CardAttr before = new CardAttr { attack = 10, hp = 100, defense = 5, magic = 7, agile = 3 };
        CardAttrDiff same = new CardAttrDiff(before);
        same.SetNewAttr(new CardAttr { attack = 10, hp = 100, defense = 5, magic = 7, agile = 3 });
        Assert.AreEqual(new[] { 0, 0, 0, 0, 0 }, Five(same.diffAttr));
        CardAttrDiff raised = new CardAttrDiff(before);
        CardAttr after = new CardAttr { attack = 15, hp = 90, defense = 5, magic = 9, agile = 4, attackPercent = 0.5f };
        raised.SetNewAttr(after);
        Assert.AreEqual(new[] { 5, -10, 0, 2, 1 }, Five(raised.diffAttr));
        Assert.AreEqual(0f, raised.diffAttr.attackPercent, "the percent bonuses stay 0");
        Assert.AreSame(after, raised.GetNewAttr());
    }

    // The strengthening's result reads the difference: each attribute that
    // moved by its name, one that moved none says so.
    [Test]
    public void TheResultLineNamesEachAttributeTheDifferenceMoved()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(AttrChange.AttackLabelTextKey, "Attack");
        texts.SetText(AttrChange.HpLabelTextKey, "HP");
        texts.SetText(AttrChange.MagicLabelTextKey, "Magic");
        texts.SetText(AttributeUpSuccessWindow.NoGainKey, "The attributes are as they were.");
        CardAttr before = new CardAttr { attack = 10, hp = 100, defense = 5, magic = 7, agile = 3 };
        CardAttrDiff raised = new CardAttrDiff(before);
        raised.SetNewAttr(new CardAttr { attack = 15, hp = 90, defense = 5, magic = 9, agile = 3 });
        Assert.AreEqual("Attack +5   HP -10   Magic +2", AttributeUpSuccessWindow.GainText(raised));
        CardAttrDiff same = new CardAttrDiff(before);
        same.SetNewAttr(new CardAttr { attack = 10, hp = 100, defense = 5, magic = 7, agile = 3 });
        Assert.AreEqual("The attributes are as they were.", AttributeUpSuccessWindow.GainText(same));
        Assert.AreEqual("", AttributeUpSuccessWindow.GainText(null), "no difference kept: no line");
    }

    private static int[] Five(CardAttr a) { return new[] { a.attack, a.hp, a.defense, a.magic, a.agile }; }
}

// The buy box's plus and minus held down: nothing before half a second,
// then a step at once and one every tenth; a new press starts over.
[TestFixture]
public class StepRepeatButtonTests
{
    [Test]
    public void AHeldButtonStepsAfterTheFirstDelayThenEveryInterval()
    {
        StepRepeatButton b = new StepRepeatButton();
        b.HandlePress(true);
        Assert.AreEqual(0, b.Hold(0.45f), "a tap's time steps nothing");
        Assert.AreEqual(1, b.Hold(0.06f), "half a second: the first step");
        Assert.AreEqual(2, b.Hold(0.2f), "two tenths more: two steps");
        Assert.AreEqual(0, b.Hold(0.05f));
        Assert.AreEqual(3, b.repeats);
        b.HandlePress(false);
        b.HandlePress(true);
        Assert.AreEqual(0, b.repeats, "a new press starts over");
        Assert.AreEqual(0, b.Hold(0.3f));
    }
}
