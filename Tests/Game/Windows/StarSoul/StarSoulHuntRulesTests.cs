using System.Collections.Generic;
using NUnit.Framework;
using NuvraEngine;

// The hunt page's rules: the hunter row wraps one hunter a frame and shrinks
// and lifts hunters away from its centre; a gem batch is never below 2; the
// result grid has five columns; a tab's name gives its mode; a long press
// on a find asks, takes or refuses by its kind, and its take's sound.
[TestFixture]
public class StarSoulHuntRulesTests
{
    private static readonly double[] Row = { -400, -200, 0, 200, 400 };

    [TestCase(0, 0, new double[] { -400, -200, 0, 200, 400 })]
    [TestCase(250, 1, new double[] { -200, 0, 200, 400, 600 })]
    [TestCase(-150, -1, new double[] { -600, -400, -200, 0, 200 })]
    public void TheRowWrapsOneHunterAtATime(double centre, int move, double[] after)
    {
        List<double> xs = new List<double>(Row);
        Assert.AreEqual(move, StarSoulHuntView.WrapStep(xs, centre));
        CollectionAssert.AreEqual(after, xs);
    }

    [TestCase(600, 0, 0.5, 50)]
    [TestCase(-900, 0, 0.5, 50)]
    [TestCase(0, 0, 1.0, 0)]
    [TestCase(300, 300, 1.0, 0)]
    public void HuntersShrinkAndLiftAwayFromTheCentre(double x, double c, double scale, double y)
    {
        double s, h, childX;
        StarSoulHuntView.NodeLook(x, c, out s, out h, out childX);
        Assert.AreEqual(scale, s, 1e-9);
        Assert.AreEqual(y, h, 1e-9);
        if (x == c) Assert.AreEqual(0, childX, 1e-9);
    }

    [Test]
    public void AFigureLeansTowardTheCentre()
    {
        double s, y, left, right;
        StarSoulHuntView.NodeLook(-200, 0, out s, out y, out left);
        StarSoulHuntView.NodeLook(200, 0, out s, out y, out right);
        // d = 200: (40000 * 5 / 8000 + 25) / (2/3) = 75.
        Assert.AreEqual(75, left, 1e-9);
        Assert.AreEqual(-75, right, 1e-9);
    }

    [TestCase(0, 9000, 0, 2000, 20, 50, 4)]
    [TestCase(0, 9000, 0, 2000, 20, 3, 3)]
    [TestCase(0, 1999, 0, 2000, 20, 50, 0)]
    [TestCase(1, 0, 20, 2000, 20, 50, 2)]
    [TestCase(1, 0, 0, 2000, 20, 50, 2)]
    [TestCase(1, 0, 200, 2000, 20, 50, 10)]
    [TestCase(1, 0, 200, 2000, 20, 6, 6)]
    // A price of 0 divides nothing: the count is what fits.
    [TestCase(0, 9000, 0, 0, 20, 50, 50)]
    [TestCase(1, 0, 0, 2000, 0, 50, 50)]
    public void TheBatchCountIsWhatPaysAndFits(int mode, int gold, int gems, int goldCost, int gemCost, int free, int count)
    {
        Assert.AreEqual(count, StarSoulHuntView.BatchCountOf(mode, gold, gems, goldCost, gemCost, free));
    }

    [TestCase(0, 0, 0)]
    [TestCase(4, 440, 0)]
    [TestCase(5, 0, -105)]
    [TestCase(6, 110, -105)]
    [TestCase(10, 0, -210)]
    public void ResultIconsFillFiveColumns(int k, float x, float y)
    {
        Assert.AreEqual(new Vector3(x, y, 0), StarSoulHuntView.ResultPosition(k));
    }

    [TestCase("tab:1", 0)]
    [TestCase("tab:2", 1)]
    [TestCase("tab", -1)]
    [TestCase("a:b:2", -1)]
    [TestCase("tab:x", -1)]
    public void ATabNameGivesItsMode(string name, int mode)
    {
        Assert.AreEqual(mode, StarSoulHuntView.ModeOfTab(name));
    }

    [TestCase(3, 10, 3)]
    [TestCase(12, 10, 10)]
    [TestCase(12, 0, 12)]
    public void TheGridHoldsNoMoreThanTheHoldingArea(int results, int capacity, int slots)
    {
        Assert.AreEqual(slots, StarSoulHuntView.SlotCount(results, capacity));
    }

    // A long press on a find: a fed star soul (kind 0) of quality 4 or more
    // asks first, one of quality 3 goes at once whatever the bag holds; a
    // worn kind needs room in the bag.
    [TestCase(0, 4, true, StarSoulSlotList.AskFirst)]
    [TestCase(0, 5, false, StarSoulSlotList.AskFirst)]
    [TestCase(0, 3, false, StarSoulSlotList.TakeAtOnce)]
    [TestCase(2, 5, true, StarSoulSlotList.TakeAtOnce)]
    [TestCase(2, 1, false, StarSoulSlotList.BagFull)]
    [TestCase(-1, 4, false, StarSoulSlotList.BagFull)]
    public void ALongPressOnAFindAsksTakesOrSaysTheBagIsFull(int kind, int quality, bool room, int rule)
    {
        Assert.AreEqual(rule, StarSoulSlotList.TakeRule(kind, quality, room));
    }

    // The take's sound by the hunt's mode and sub-mode.
    [TestCase(0, 0, 600042)]
    [TestCase(0, 1, 600042)]
    [TestCase(1, 0, 600043)]
    [TestCase(1, 1, 600038)]
    public void ATakesSoundFollowsTheHuntsMode(int mode, int subMode, int sound)
    {
        Assert.AreEqual(sound, StarSoulSlotList.SoundOf(mode, subMode));
    }

    // The strengthening's name line reads the star soul's name whole.
    [TestCase("Soul of Dawn", "Soul of Dawn")]
    [TestCase("Ox", "Ox")]
    [TestCase(null, "")]
    public void AStarSoulsNameIsShownWhole(string name, string shown)
    {
        Assert.AreEqual(shown, StarSoulInfoLabel.ShownName(name));
    }

    [TestCase("Attack+120", "Attack", "+120")]
    [TestCase("Attack", "Attack", "")]
    [TestCase("a+b+c", "a+b+c", "")]
    public void AnAttributeTextSplitsAtItsPlus(string text, string first, string second)
    {
        CollectionAssert.AreEqual(new[] { first, second }, StarSoulInfoLabel.Split(text));
    }
}
