using System.Collections.Generic;
using NUnit.Framework;

// The lucky wheel's rules: the layout a reveal's count takes, the sound of
// its best quality, the prize kind of a showcase, and when an activity
// counts as open throughout.
[TestFixture]
public class LuckyWheelRulesTests
{
    [TestCase(1, 6, 0)]
    [TestCase(6, 6, 5)]
    [TestCase(10, 6, 5)]
    [TestCase(0, 6, -1)]
    [TestCase(3, 0, -1)]
    public void TheRevealsLayoutFollowsItsCountUpToTheLast(int results, int layouts, int expected)
    {
        Assert.AreEqual(expected, LuckyActivityDrawPanel.LayoutIndexFor(results, layouts));
    }

    [TestCase(new[] { 1 }, 600004)]
    [TestCase(new[] { 2, 1 }, 600004)]
    [TestCase(new[] { 3 }, 600002)]
    [TestCase(new[] { 4, 2 }, 600001)]
    [TestCase(new[] { 3, 5 }, 600003)]
    [TestCase(new[] { 6 }, 0)]
    [TestCase(new int[0], 0)]
    public void TheRevealSoundsTheBestQualityDrawn(int[] qualities, int sound)
    {
        List<CardSample> cards = new List<CardSample>();
        foreach (int q in qualities) cards.Add(new CardSample { quality = q });
        cards.Add(null);
        Assert.AreEqual(sound, LuckyActivityDrawPanel.RevealSoundOf(cards));
    }

    [TestCase("C", LuckyActivityDrawPanel.CardPrizeKind)]
    [TestCase("E", LuckyActivityDrawPanel.PropPrizeKind)]
    [TestCase("", LuckyActivityDrawPanel.PropPrizeKind)]
    public void AShowcaseOfCardsGivesCardPrizes(string code, int kind)
    {
        Assert.AreEqual(kind, LuckyActivityDrawPanel.PrizeKindOf(new LuckyDrawSample { priceKind = code }));
    }

    [Test]
    public void OnlyANoticeWithoutAnyWindowIsOpenThroughout()
    {
        Assert.IsTrue(LuckyActivityDrawPanel.IsTimeless(false, null));
        Assert.IsTrue(LuckyActivityDrawPanel.IsTimeless(false, new[] { 0, 0 }));
        Assert.IsFalse(LuckyActivityDrawPanel.IsTimeless(false, new[] { 100, 200 }));
        Assert.IsFalse(LuckyActivityDrawPanel.IsTimeless(true, new[] { 0, 0 }));
    }
}
