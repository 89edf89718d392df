using System.Collections.Generic;
using NUnit.Framework;
using NuvraEngine;

// The shake draw's rules: a shake is a change of more than 1 g on an axis,
// the open window includes its own start and end second, and the countdown
// ends once the free draw is due.
[TestFixture]
public class ShakeDrawRulesTests
{
    [TestCase(1.0f, 0f, 0f, false)]
    [TestCase(1.01f, 0f, 0f, true)]
    [TestCase(0f, -1.0f, 0f, false)]
    [TestCase(0f, -1.01f, 0f, true)]
    [TestCase(0f, 0f, 1.5f, true)]
    [TestCase(0.9f, 0.9f, 0.9f, false)]
    public void AShakeIsMoreThanOneGOnAnAxis(float dx, float dy, float dz, bool shaken)
    {
        Vector3 last = new Vector3(0.25f, -0.5f, -1f);
        Assert.AreEqual(shaken, ShakeDrawView.IsShaken(last, new Vector3(last.x + dx, last.y + dy, last.z + dz)));
    }

    [TestCase(100, true)]
    [TestCase(200, true)]
    [TestCase(99, false)]
    [TestCase(201, false)]
    public void TheOpenWindowHoldsItsOwnEdges(int secondOfDay, bool open)
    {
        Assert.AreEqual(open, ShakeDrawView.InOpenWindow(secondOfDay, 100, 200));
    }

    [TestCase(1000, 1000, 0)]
    [TestCase(1000, 1001, -1)]
    [TestCase(1000, 940, 60)]
    public void TheCountdownStopsOnceTheDrawIsDue(int nextFree, int now, int left)
    {
        Assert.AreEqual(left, ShakeDrawView.CountdownLeft(nextFree, now));
    }

    // The goddess selection's awards: a card for each served reward; a
    // reward naming no card, and an odd last value, give none.
    [TestCase(new[] { 1, 101, 2, 102 }, "5:101x1 5:102x1")]
    [TestCase(new[] { 1, 101, 2, 0 }, "5:101x1")]
    [TestCase(new[] { 1, 101, 2 }, "5:101x1")]
    [TestCase(new int[0], "")]
    public void TheGoddessAwardsAreACardForEachServedReward(int[] pairs, string cards)
    {
        List<string> shown = new List<string>();
        foreach (PrizeSample p in GoddessSelectWindow.AwardPrizes(pairs)) shown.Add(p.type + ":" + p.sid + "x" + p.num);
        Assert.AreEqual(cards, string.Join(" ", shown.ToArray()));
    }
}
