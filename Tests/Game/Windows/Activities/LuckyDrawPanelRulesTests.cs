using NUnit.Framework;

// The lucky-draw panel's rules: the nearest bonus of the bonus table, the
// afford check by currency, the name in the lack message and the activity
// window of the draw buttons.
[TestFixture]
public class LuckyDrawPanelRulesTests
{
    private static int Nearest(string[] table, int total, out string name)
    {
        return LuckyDrawActivityPanel.NearestBonus(table, total, out name);
    }

    [Test]
    public void NineDrawsDoneAndABonusEveryTenMakesTheNextDrawTheBonus()
    {
        string name;
        Assert.AreEqual(1, Nearest(new[] { "1", "1", "10", "Gold" }, 1 + 9, out name));
        Assert.AreEqual("Gold", name);
        Assert.AreEqual(4, Nearest(new[] { "1", "1", "10", "Gold" }, 1 + 6, out name));
    }

    [Test]
    public void ATieGoesToTheHigherPriority()
    {
        string name;
        // 1 + 3 draws: 2 to the period 6 and 2 to the period 3.
        Assert.AreEqual(3, Nearest(new[] { "1", "1", "6", "Low", "5", "3", "High" }, 4, out name));
        Assert.AreEqual("High", name);
        Assert.AreEqual(3, Nearest(new[] { "1", "5", "3", "High", "1", "6", "Low" }, 4, out name));
        Assert.AreEqual("High", name);
    }

    [Test]
    public void PeriodsOfZeroAndShortTriplesGiveNoHint()
    {
        string name;
        Assert.AreEqual(0, Nearest(new[] { "1", "1", "0", "Never" }, 7, out name));
        Assert.AreEqual(0, Nearest(new[] { "1", "1", "10" }, 7, out name));
        Assert.AreEqual(0, Nearest(null, 7, out name));
        Assert.AreEqual(2, Nearest(new[] { "1", "1", "0", "Never", "1", "4", "Four", "9" }, 3, out name));
        Assert.AreEqual("Four", name);
        Assert.IsFalse(LuckyDrawActivityPanel.BonusOn(new[] { "0", "1", "10", "Off" }));
        Assert.IsTrue(LuckyDrawActivityPanel.BonusOn(new[] { "1" }));
    }

    [TestCase(1, 0, 0, 0, false, true)]
    [TestCase(0, 1, 100, 100, false, true)]
    [TestCase(0, 1, 100, 99, false, false)]
    [TestCase(0, 2, 100, 0, false, false)]
    [TestCase(0, 3, 5, 0, true, true)]
    [TestCase(0, 3, 5, 0, false, false)]
    [TestCase(0, 4, 0, 999, true, false)]
    public void AffordCheck(int free, int currency, int price, int owned, bool props, bool expected)
    {
        int common = currency == 1 ? owned : 0, premium = currency == 2 ? owned : 0;
        Assert.AreEqual(expected, LuckyDrawActivityPanel.CanAfford(free, currency, price, common, premium, () => props));
    }

    [Test]
    public void ThePriceNameOfTheLackMessage()
    {
        Assert.AreEqual(LuckyDrawActivityPanel.CommonPriceTextKey, LuckyDrawActivityPanel.PriceNameTextKey(1));
        Assert.AreEqual(LuckyDrawActivityPanel.PremiumPriceTextKey, LuckyDrawActivityPanel.PriceNameTextKey(2));
        Assert.IsNull(LuckyDrawActivityPanel.PriceNameTextKey(3));
        Assert.IsNull(LuckyDrawActivityPanel.PriceNameTextKey(7));
    }

    [TestCase(99, LuckyDrawActivityPanel.Window.Before)]
    [TestCase(100, LuckyDrawActivityPanel.Window.Running)]
    [TestCase(200, LuckyDrawActivityPanel.Window.Running)]
    [TestCase(201, LuckyDrawActivityPanel.Window.After)]
    public void DrawsAreOpenFromTheStartThroughTheEnd(int now, LuckyDrawActivityPanel.Window expected)
    {
        Assert.AreEqual(expected, LuckyDrawActivityPanel.WindowAt(100, 200, now));
    }

    // A notice without a window of time reads 0 to 0: its draws never close.
    [TestCase(0)]
    [TestCase(1735689600)]
    public void DrawsOfANoticeWithoutWindowAreOpenThroughout(int now)
    {
        Assert.AreEqual(LuckyDrawActivityPanel.Window.Throughout, LuckyDrawActivityPanel.WindowAt(0, 0, now));
    }

    // The counted panel's hint comes from the draw's own table: element 0
    // switches it, then (id, period, name) triplets; the next draw is the
    // ordinal 1 + draws done.
    [TestCase(new[] { "0", "1", "10", "Gold" }, 9, "Desc")]
    [TestCase(new[] { "1", "1", "10", "Gold" }, 9, "next Gold")]
    [TestCase(new[] { "1", "1", "10", "Gold" }, 6, "3 to Gold")]
    [TestCase(new[] { "1", "2", "6", "Low", "7", "3", "High" }, 3, "2 to High")]
    [TestCase(new[] { "1", "7", "3", "High", "2", "6", "Low" }, 3, "2 to High")]
    [TestCase(new[] { "1", "1", "0", "Never" }, 3, "Desc")]
    public void TheCountedPanelsGuaranteeHint(string[] table, long drawsDone, string expected)
    {
        TestWorld.Reset();
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(LuckyDrawGuarantee.DrawsToGoTextKey, "%1 to %2");
        texts.SetText(LuckyDrawGuarantee.NextDrawTextKey, "next %1");
        Assert.AreEqual(expected, LuckyDrawPanel.GuaranteeText(table, drawsDone, "Desc"));
    }
}
