using System;
using System.Collections.Generic;
using NUnit.Framework;

// The prize wheel's draw: what the many-draw button offers, the ring's
// order, where won prizes land and how the spin steps and slows.
[TestFixture]
public class LuckyWheelDrawTests
{
    // A single draw costs 100, the many-draw 10 draws for 900.
    [TestCase(200, 2, 200, true)]
    [TestCase(550, 5, 500, true)]
    [TestCase(199, 10, 900, false)]
    [TestCase(0, 10, 900, false)]
    [TestCase(900, 10, 900, false)]
    [TestCase(5000, 10, 900, false)]
    public void TheManyDrawOffersTheSingleDrawsTheCurrencyPaysBelowItsPrice(int currency, int draws, int price, bool partial)
    {
        LuckyWheelRules.ManyOffer o = LuckyWheelRules.OfferFor(currency, 100, 900, 10);
        Assert.AreEqual(new object[] { draws, (long)price, partial }, new object[] { o.draws, o.price, o.partial });
        Assert.AreEqual(currency >= 200, LuckyWheelRules.CanAfford(currency, 900, o, 100));
    }

    [Test]
    public void AFreeSingleDrawNeverDividesByItsPrice()
    {
        LuckyWheelRules.ManyOffer o = LuckyWheelRules.OfferFor(50, 0, 900, 10);
        Assert.AreEqual(new object[] { 10, 900L, false }, new object[] { o.draws, o.price, o.partial });
    }

    [Test]
    public void TheListsLastPrizeAlwaysEndsInTheLastSlot()
    {
        string[] list = { "a", "b", "c", "d" };
        Assert.AreEqual(new[] { "a", "b", "c", "d" }, LuckyWheelRules.RingOrder(list, n => 0).ToArray());
        Assert.AreEqual(new[] { "c", "b", "a", "d" }, LuckyWheelRules.RingOrder(list, n => n - 1).ToArray());
        for (int seed = 0; seed < 20; seed++)
        {
            Random r = new Random(seed);
            List<string> ring = LuckyWheelRules.RingOrder(list, n => r.Next(0, n));
            Assert.AreEqual("d", ring[3]);
            CollectionAssert.AreEquivalent(list, ring);
        }
        Assert.IsEmpty(LuckyWheelRules.RingOrder<string>(null, n => 0));
    }

    static PrizeSample P(int type, int sid, int num) { return new PrizeSample { type = type, sid = sid, num = num }; }

    [Test]
    public void AWonPrizeLandsOnTheFirstSlotOfItsKindAndAmount()
    {
        PrizeSample[] ring =
        {
            P(3, 501, 2), P(1, 0, 1000), P(3, 501, 1), P(3, 501, 1), P(2, 0, 50), P(5, 9, 1),
        };
        PrizeSample[] won =
        {
            P(3, 501, 1),    // two identical slots: the first
            P(1, 77, 1000),  // a currency matches by kind and amount, not id
            P(2, 0, 60),     // no amount matches: the last slot of its kind
            P(7, 88, 1),      // nothing matches: the slot remembered from before
            P(5, 9, 1),
        };
        Assert.AreEqual(new[] { 2, 1, 4, 4, 5 }, LuckyWheelRules.SlotsOf(ring, won).ToArray());
        Assert.AreEqual(new[] { 0 }, LuckyWheelRules.SlotsOf(ring, new[] { P(7, 88, 1) }).ToArray());
        Assert.AreEqual(new[] { 0 }, LuckyWheelRules.SlotsOf(new PrizeSample[0], new[] { P(3, 1, 1) }).ToArray());
    }

    // The slowing starts four slots before the target, around the ring even
    // when it has fewer than five slots, and the highlight reaches it.
    [TestCase(6, 10, 2)]
    [TestCase(1, 10, 7)]
    [TestCase(2, 3, 1)]
    [TestCase(1, 2, 1)]
    [TestCase(0, 1, 0)]
    public void TheSpinSlowsFourSlotsBeforeItsTarget(int target, int ring, int slowing)
    {
        Assert.AreEqual(slowing, LuckyWheelRules.SlowingPoint(target, ring));
        int position = 0, laps = 0, steps = 0;
        do { LuckyWheelRules.Step(ref position, ref laps, ring); steps++; }
        while (position != slowing && steps <= ring);
        Assert.AreEqual(slowing, position);
    }

    [Test]
    public void TheSpinSpeedsUpToFullSpeedAndThenSlowsByATenthOfASecond()
    {
        List<int> seen = new List<int>();
        int interval = LuckyWheelRules.FirstInterval;
        for (int i = 0; i < 4; i++) { seen.Add(interval); interval = LuckyWheelRules.NextInterval(interval, false); }
        seen.Add(interval);
        Assert.AreEqual(new[] { 1000, 700, 400, 1, 1 }, seen.ToArray());
        Assert.AreEqual(new[] { 101, 201 }, new[] { LuckyWheelRules.NextInterval(1, true), LuckyWheelRules.NextInterval(101, true) });
        Assert.AreEqual(-1, LuckyWheelRules.SlowingPoint(0, 0));
    }
}
