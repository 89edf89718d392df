using System.Collections.Generic;
using NUnit.Framework;

// The sell screen's rules over a small card and equipment table: which
// items may be sold, the warning before a card sale, the request's text and
// the cheap items the select-all ticks.
[TestFixture]
public class SellWindowTests
{
    // Card kinds by quality 1 to 4, each selling for 10 times its quality;
    // 150 has no price; 160 is strengthening fodder (category 3).
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        List<string> cards = new List<string>();
        for (int q = 1; q <= 4; q++) cards.Add(ModelWorld.CardRow(100 + q, 0, ModelWorld.F(5, q, 24, 10 * q)));
        cards.Add(ModelWorld.CardRow(150, 0, ModelWorld.F(5, 1, 24, 0)));
        cards.Add(ModelWorld.CardRow(160, 0, ModelWorld.F(5, 3, 24, 5)));
        List<string> equips = new List<string>();
        for (int q = 1; q <= 5; q++) equips.Add(ModelWorld.EquipRow(2000 + q, 1, null, null, ModelWorld.F(5, q, 21, 100 * q)));
        ModelWorld.Write(cards.ToArray(), equips.ToArray(), null, null);
        ConfigFixture.Write(SidCategoryManager.TableName, "3|160|fodder");
        TextTableManager t = TextTableManager.GetInstance();
        for (int i = 0; i < SellWindow.CardWarningKeys.Length; i++) t.SetText(SellWindow.CardWarningKeys[i], "scan" + (i + 1));
        t.SetText(SellWindow.WarningEndUpgradedKey, "end-upgraded");
        t.SetText(SellWindow.WarningEndRareKey, "end-rare");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static Card C(string uid, int sid) { return new Card(uid, sid, 0, 0, 0, 0, 0, 0, 0, null, null, null, null, 0, 0, 0, 0, 0, 0); }

    private static Equip E(string uid, int sid, int state, int bound) { return new Equip(uid, sid, 0, state, bound); }

    [Test]
    public void OnlyFreeCardsWithAPriceAreListed()
    {
        Card plain = C("a", 101), main = C("main", 102), marked = C("b", 102), locked = C("c", 102), dressed = C("d", 103),
             free = C("e", 150), team = C("f", 104);
        marked.state = 1;
        locked.state = 4;
        dressed.equipUids = new[] { "", "e1" };
        List<Card> kept = SellWindow.FilterSellableCards(new[] { plain, main, marked, locked, dressed, free, team }, "main", c => c == team);
        CollectionAssert.AreEqual(new[] { plain }, kept);
    }

    [Test]
    public void WornMarkedOrBoundEquipmentIsNotListed()
    {
        Equip plain = E("a", 2001, 0, 0), worn = E("b", 2001, 1, 0), marked = E("c", 2001, 4, 0), bound = E("d", 2001, 0, 1);
        CollectionAssert.AreEqual(new[] { plain }, SellWindow.FilterSellableEquips(new[] { plain, worn, marked, bound }));
    }

    // Each case: the selection's cards as "sid:level:trained:tier", and the
    // warning.
    [TestCase(new[] { "104:1:0:0" }, "\nscan1\nend-rare", TestName = "AGoodUntouchedCardWarnsOfItsQualityOnly")]
    [TestCase(new[] { "103:2:0:0" }, "\nscan2\nend-upgraded", TestName = "ALevelledCardWarnsThatItsGrowthIsLost")]
    [TestCase(new[] { "101:1:0:1", "101:1:1:0" }, "\nscan3\nscan5\nend-upgraded", TestName = "TwoCardsGiveTheirLinesInScanOrder")]
    [TestCase(new[] { "104:2:1:0", "104:1:0:0" }, "\nscan1\nscan2\nscan3\nend-upgraded", TestName = "OneCardMatchingSeveralScansGivesEachLine")]
    [TestCase(new[] { "101:1:0:0", "103:1:0:0" }, "", TestName = "PlainCardsGiveNoWarning")]
    public void CardWarning(string[] selected, string warning)
    {
        List<object> items = new List<object>();
        foreach (string s in selected)
        {
            string[] f = s.Split(':');
            Card c = C("u" + items.Count, int.Parse(f[0]));
            c.SetExp(f[1] == "2" ? 100 : 0);
            c.training2 = int.Parse(f[2]);
            c.breakthrough = int.Parse(f[3]);
            items.Add(c);
        }
        Assert.AreEqual(warning, SellWindow.BuildCardWarning(items));
    }

    [Test]
    public void TheRequestNamesTheCardsThenTheEquipmentInTickingOrder()
    {
        Assert.AreEqual("card,b,a;equip,e1", SellWindow.BuildSellArgument(new object[] { C("b", 101), E("e1", 2001, 0, 0), C("a", 102) }));
        Assert.AreEqual("card;equip,e1", SellWindow.BuildSellArgument(new object[] { E("e1", 2001, 0, 0) }));
        Assert.AreEqual(10 + 20 + 100, SellWindow.SellValue(new object[] { C("b", 101), E("e1", 2001, 0, 0), C("a", 102) }));
    }

    [Test]
    public void TheResultNamesTheTabsGoodsWithTheAmount()
    {
        TextTableManager t = TextTableManager.GetInstance();
        t.SetText(SellWindow.ResultKey, "cards for %1");
        t.SetText(SellWindow.EquipResultKey, "equipment for %1");
        Assert.AreEqual("cards for 350", SellWindow.ResultText(SellWindow.CardMode, 350));
        Assert.AreEqual("equipment for 350", SellWindow.ResultText(SellWindow.EquipMode, 350));
    }

    [Test]
    public void SelectAllTicksTheFodderAndTheCheapUntouchedCards()
    {
        Card cheap = C("a", 101), levelled = C("b", 102), trained = C("c", 102), good = C("d", 103), fodder = C("e", 160), taught = C("f", 101);
        levelled.SetExp(2);
        trained.training5 = 1;
        taught.skills2 = new[] { new Skill { exp = 3 } };
        object[] list = { cheap, levelled, trained, good, fodder, taught };
        CollectionAssert.AreEqual(new object[] { cheap, fodder }, SellWindow.AutoSelection(list, SellWindow.CardMode));
        CollectionAssert.IsEmpty(SellWindow.AutoSelection(new object[] { good, levelled }, SellWindow.CardMode));
    }

    [Test]
    public void SelectAllTicksUnboundEquipmentOfTheTwoLowestQualities()
    {
        Equip q1 = E("a", 2001, 0, 0), q2 = E("b", 2002, 0, 0), q3 = E("c", 2003, 0, 0);
        // Bound items never reach the list; the rule still leaves them out.
        Equip bound = E("d", 2001, 0, 1);
        CollectionAssert.AreEqual(new object[] { q1, q2 }, SellWindow.AutoSelection(new object[] { q1, q2, q3, bound }, SellWindow.EquipMode));
    }
}
