using NUnit.Framework;

// The equip page's combat power counts a twentieth of the way a frame (at
// least 1) and stops on the frame after it reaches the card's value; a
// slot opens at its level.
[TestFixture]
public class StarSoulEquipPanelTests
{
    [TestCase(1000, 1010, 1, 10)]
    [TestCase(2000, 1000, 50, 20)]
    [TestCase(0, 19, 1, 19)]
    [TestCase(0, 45, 2, 23)]
    public void ThePowerCountsToTheCardsValue(int from, int to, int step, int frames)
    {
        Assert.AreEqual(step, StarSoulEquipPanel.StepOf(from, to));
        int shown = from, n = 0;
        while (shown != to && n < 1000) { shown = StarSoulEquipPanel.NextShown(shown, to, step); n++; }
        Assert.AreEqual(frames, n);
        Assert.AreEqual(to, shown);
    }

    [TestCase(1, 1)]
    [TestCase(3, 20)]
    [TestCase(6, 50)]
    [TestCase(9, 50)]
    [TestCase(0, 1)]
    public void EachSlotHasItsOpeningLevel(int slot, int level)
    {
        Assert.AreEqual(level, StarSoulSlotButton.OpeningLevelOf(slot));
    }
}
