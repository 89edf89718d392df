using NUnit.Framework;

[TestFixture]
public class FormationViewRuleTests
{
    // The third layout is {1, 2, 0, 0, 1}, and any index but 0 and 1 gives it.
    [TestCase(2)]
    [TestCase(3)]
    [TestCase(-1)]
    public void AnIndexPastTheFirstTwoGivesTheThirdLayout(int index)
    {
        CollectionAssert.AreEqual(new[] { 1, 2, 0, 0, 1 }, FormationLayoutView.GetLayout(index));
    }

    // Modes 3, 4 and 5 have colours of their own, every other mode the default.
    [Test]
    public void TheModesThreeToFiveColourTheirPositions()
    {
        Assert.AreEqual(FormationLayoutView.DefaultColour, FormationLayoutView.GetPositionColour(0));
        Assert.AreEqual(FormationLayoutView.DefaultColour, FormationLayoutView.GetPositionColour(6));
        Assert.AreNotEqual(FormationLayoutView.GetPositionColour(3), FormationLayoutView.GetPositionColour(4));
        Assert.AreNotEqual(FormationLayoutView.GetPositionColour(4), FormationLayoutView.GetPositionColour(5));
        Assert.AreNotEqual(FormationLayoutView.DefaultColour, FormationLayoutView.GetPositionColour(5));
    }

    // A battle position's row, five positions a row from the front.
    [TestCase(1, 0)]
    [TestCase(5, 0)]
    [TestCase(6, 1)]
    [TestCase(11, 2)]
    [TestCase(15, 2)]
    [TestCase(0, 0)]
    public void ABattlePositionsRowIsItsType(int battle, int type)
    {
        Assert.AreEqual(type, FormationLayoutView.PositionType(battle));
    }
}
