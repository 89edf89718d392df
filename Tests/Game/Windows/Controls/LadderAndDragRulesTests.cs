using NUnit.Framework;
using NuvraEngine;

// The ladder grid's places, the made-up level of a generated opponent, the
// drag's torque and nudge by the view's mode, and the grey tint.
[TestFixture]
public class LadderAndDragRulesTests
{
    [TestCase(1, 1, 0)]
    [TestCase(3, 1, 6)]
    [TestCase(2, 3, 5)]
    [TestCase(3, 3, 8)]
    [TestCase(0, 1, -1, TestName = "ARowOfZeroLiesOutsideTheGrid")]
    [TestCase(4, 2, -1, TestName = "AFourthRowLiesOutsideTheGrid")]
    [TestCase(2, 4, -1, TestName = "AFourthColumnLiesOutsideTheGrid")]
    public void OpponentsArePlacedByRowAndColumn(int row, int column, int place)
    {
        Assert.AreEqual(place, LadderOpponentGrid.PlaceOf(row, column));
    }

    [Test]
    public void AGeneratedOpponentShowsALevelOfTwelveToNineteen()
    {
        System.Func<int, int, int> saved = GameRandom.source;
        try
        {
            GameRandom.source = delegate(int min, int max) { return min; };
            Assert.AreEqual(12, LadderOpponentButton.ShownLevel(0));
            GameRandom.source = delegate(int min, int max) { return max - 1; };
            Assert.AreEqual(19, LadderOpponentButton.ShownLevel(0));
            Assert.AreEqual(33, LadderOpponentButton.ShownLevel(33), "a real level is shown as it is");
        }
        finally { GameRandom.source = saved; }
    }

    [TestCase(1, -0.4f, -0.2f)]
    [TestCase(0, -0.7f, -0.35f)]
    [TestCase(2, -0.7f, -0.35f)]
    public void TheModelMovesAgainstTheDragByTheViewsMode(int mode, float x, float y)
    {
        Vector3 nudge = DragRotateControl.NudgeOf(new Vector2(100, 50), mode);
        Assert.AreEqual(x, nudge.x, 1e-5f);
        Assert.AreEqual(y, nudge.y, 1e-5f);
        Vector3 torque = DragRotateControl.TorqueOf(new Vector2(100, 50));
        Assert.AreEqual(new[] { 1f, -2f, 0f }, new[] { torque.x, torque.y, torque.z });
    }

    [Test]
    public void HalfGreyIsMidGreyAndOpaque()
    {
        Color c = GreyTintWidget.GreyOf(0.5f);
        Assert.AreEqual(new[] { 0.5f, 0.5f, 0.5f, 1f }, new[] { c.r, c.g, c.b, c.a });
    }
}
