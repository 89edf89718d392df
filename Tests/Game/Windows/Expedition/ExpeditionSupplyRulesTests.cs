using NUnit.Framework;

[TestFixture]
public class ExpeditionSupplyRulesTests
{
    // The main card never leaves the line-up (places 0 to 4); every other
    // exchange is allowed, the main card's own within the line-up too.
    [TestCase(true, 0, false, 5, false, TestName = "the main card onto a substitute's place")]
    [TestCase(true, 0, false, 9, false, TestName = "the main card onto the last place")]
    [TestCase(false, 6, true, 2, false, TestName = "a substitute onto the main card's place")]
    [TestCase(true, 0, false, 4, true, TestName = "the main card within the line-up")]
    [TestCase(false, 3, true, 1, true, TestName = "a line-up card onto the main card's place")]
    [TestCase(false, 5, false, 1, true, TestName = "a substitute onto another card's place")]
    [TestCase(false, 7, false, 8, true, TestName = "two substitutes")]
    public void TheMainCardStaysInTheLineUp(bool draggedIsMain, int draggedSlot, bool targetIsMain, int targetSlot, bool allowed)
    {
        Assert.AreEqual(allowed, ExpeditionDragCard.CanSwap(draggedIsMain, draggedSlot, targetIsMain, targetSlot));
    }

    // A drop counts only on one of the ten places' names.
    [TestCase("00", true)]
    [TestCase("09", true)]
    [TestCase("10", false)]
    [TestCase("0", false)]
    [TestCase("close", false)]
    [TestCase("", false)]
    public void OnlyTheTenPlacesAreDropTargets(string name, bool slot)
    {
        Assert.AreEqual(slot, ExpeditionDragCard.IsSlotName(name));
    }
}
