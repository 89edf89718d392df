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

    // The formation choice's heads: a slot stands on its battle position
    // less one; a position of 0, a slot the formation does not list and a
    // position past the board hide the slot's head.
    [Test]
    public void AHeadStandsOnItsSlotsBattlePositionOrIsHidden()
    {
        FormationSample sample = new FormationSample { positions = new[] { 2, 0, 14, 16 } };
        CollectionAssert.AreEqual(new[] { 1, -1, 13, -1, -1 }, FormationSelectWindow.PlacesOf(sample, 5, 15));
        CollectionAssert.AreEqual(new[] { -1, -1, -1, -1, -1 }, FormationSelectWindow.PlacesOf(null, 5, 15));
    }

    // A sample joins the first group whose first entry has its name, else a
    // new group at the end.
    [Test]
    public void ASampleJoinsTheFirstGroupOfItsName()
    {
        FormationSample a1 = new FormationSample { sid = 1, name = "Arrow" }, b = new FormationSample { sid = 2, name = "Wall" };
        FormationSample a2 = new FormationSample { sid = 3, name = "Arrow" }, c = new FormationSample { sid = 4, name = "Ring" };
        var groups = new System.Collections.Generic.List<System.Collections.Generic.List<FormationSample>>();
        foreach (FormationSample s in new[] { a1, b, a2, c }) FormationSelectWindow.AddToGroupList(groups, s);
        Assert.AreEqual(3, groups.Count);
        CollectionAssert.AreEqual(new[] { a1, a2 }, groups[0]);
        CollectionAssert.AreEqual(new[] { b }, groups[1]);
        CollectionAssert.AreEqual(new[] { c }, groups[2]);
    }

    // The list springs to bring the selected item to its middle, but never
    // past its right end (x 0) nor its left (x -899).
    [TestCase(0f, 400f, -400f)]
    [TestCase(0f, -50f, 0f)]
    [TestCase(-400f, 600f, -899f)]
    [TestCase(-800f, -400f, -400f)]
    public void TheListsSpringStaysWithinItsEnds(float x, float offset, float target)
    {
        Assert.AreEqual(target, x - FormationSelectWindow.ClampScroll(x, new NuvraEngine.Vector3(offset, 7f, 0f)).x, 0.001f);
    }
}
