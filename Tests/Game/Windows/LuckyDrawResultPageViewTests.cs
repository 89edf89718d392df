using NUnit.Framework;

// The lucky draw's result pages: the arrows of a page, the kind of an
// entry, and the owned-amount line of the detail area.
[TestFixture]
public class LuckyDrawResultPageViewTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [TestCase(1, 1, false, false, false)]
    [TestCase(3, 1, false, true, true)]
    [TestCase(3, 2, true, true, true)]
    [TestCase(3, 3, true, false, true)]
    public void ArrowsOfAPage(int count, int page, bool prev, bool next, bool drag)
    {
        bool p, n, d;
        LuckyDrawResultPageView.Arrows(count, page, out p, out n, out d);
        Assert.AreEqual(new[] { prev, next, drag }, new[] { p, n, d });
    }

    [Test]
    public void CardsAndEquipmentHaveTheirKindAnythingElseIsAProp()
    {
        Assert.AreEqual(LuckyDrawResultPageView.Kind.Card, LuckyDrawResultPageView.KindOf(LuckyDrawResult.CardType));
        Assert.AreEqual(LuckyDrawResultPageView.Kind.Equip, LuckyDrawResultPageView.KindOf(LuckyDrawResult.EquipType));
        Assert.AreEqual(LuckyDrawResultPageView.Kind.Prop, LuckyDrawResultPageView.KindOf(LuckyDrawResult.MoneyType));
        Assert.AreEqual(LuckyDrawResultPageView.Kind.Prop, LuckyDrawResultPageView.KindOf(null));
    }

    [Test]
    public void TheOwnedLineCountsCardsAgainstTheStorageAndShowsTheBalances()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(LuckyDrawResultPageView.CardsOwnedKey, "Cards");
        texts.SetText(LuckyDrawResultPageView.MoneyOwnedKey, "Coins");
        texts.SetText(LuckyDrawResultPageView.GemsOwnedKey, "Gems");
        StorageManager.GetInstance().cards.capacity = 40;
        Player p = PlayerManager.GetInstance().player;
        p.currency1 = 1234;
        p.currency2 = 56;
        Assert.AreEqual("Cards:0/40", LuckyDrawResultPageView.GetOwnedText(LuckyDrawResult.CardType, 1));
        Assert.AreEqual("Coins:1234", LuckyDrawResultPageView.GetOwnedText(LuckyDrawResult.MoneyType, 0));
        Assert.AreEqual("Gems:56", LuckyDrawResultPageView.GetOwnedText(LuckyDrawResult.CurrencyType, 0));
        Assert.AreEqual("", LuckyDrawResultPageView.GetOwnedText("unknown", 0));
    }
}
