using System.Collections.Generic;
using NUnit.Framework;
using NuvraEngine;

// Texts floating over the battle's cards start where their ways meet none
// of those still shown: above the highest they would meet, below the lowest
// when the screen's top leaves no room above.
[TestFixture]
public class FloatingLabelStackTests
{
    private static readonly Rect Hit = new Rect(100f, 400f, 40f, 50f);

    // Each row: the ways still shown (x, y, w, h, ...), the screen's top,
    // the new way's move.
    [TestCase(new float[0], 960f, 0f, TestName = "ANumberAloneStaysWhereItWasPlaced")]
    [TestCase(new[] { 200f, 400f, 40f, 50f }, 960f, 0f, TestName = "ANumberBesideAnotherCardsStaysWhereItWasPlaced")]
    [TestCase(new[] { 100f, 400f, 40f, 50f }, 960f, 52f, TestName = "ASecondHitsNumberStandsAboveTheFirst")]
    [TestCase(new[] { 100f, 452f, 40f, 50f, 100f, 400f, 40f, 50f }, 960f, 104f, TestName = "AThirdHitsNumberStandsAboveBoth")]
    [TestCase(new[] { 100f, 440f, 40f, 30f }, 960f, 72f, TestName = "ATextWhoseWayReachesDownOntoTheNumberIsPassedAbove")]
    [TestCase(new[] { 100f, 400f, 40f, 50f }, 480f, -52f, TestName = "UnderTheScreensTopTheNumberStandsBelow")]
    public void AFloatingTextStartsClearOfThoseShown(float[] shown, float screenTop, float expected)
    {
        List<Rect> taken = new List<Rect>();
        for (int i = 0; i + 3 < shown.Length; i += 4) taken.Add(new Rect(shown[i], shown[i + 1], shown[i + 2], shown[i + 3]));
        float shift = FloatingLabelStack.ShiftClear(Hit, taken, screenTop);
        Assert.AreEqual(expected, shift, 1e-3f);
        Rect moved = new Rect(Hit.xMin, Hit.yMin + shift, Hit.width, Hit.height);
        foreach (Rect r in taken)
            Assert.IsFalse(r.Overlaps(moved), "meets " + r);
    }

    // With no room above under the screen's top and none below over its
    // foot, the text goes above, where the top cuts the least of its way.
    [Test]
    public void WithNoRoomEitherWayATextStandsAbove()
    {
        Rect low = new Rect(100f, 10f, 40f, 50f);
        Assert.AreEqual(52f, FloatingLabelStack.ShiftClear(low, new List<Rect> { low }, 70f), 1e-3f);
    }

    // A hop's way: its words stretched up by the hop and down by the settle.
    [Test]
    public void AWayReachesFromTheSettlesDipToTheHopsTop()
    {
        Rect way = FloatingLabelStack.Way(new Rect(100f, 400f, 40f, 20f), 30f, 4f);
        Assert.AreEqual(new Rect(100f, 396f, 40f, 54f), way);
    }
}
