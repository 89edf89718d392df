using NUnit.Framework;

// The battle HUD's strength bars: a bar near its target snaps to it, one
// side at nothing never shows less than the floor, and the targets stay in
// 0..1.
[TestFixture]
public class BattleHudWindowTests
{
    [Test]
    public void ABarNearItsTargetSnapsAndBothRestThere()
    {
        float left = 0.9985f, right = 0.5f;
        BattleHudWindow.StepBars(ref left, 1f, ref right, 0.5f, 0.016f);
        Assert.AreEqual(1f, left);
        Assert.AreEqual(0.5f, right);
        Assert.GreaterOrEqual(left, BattleHudWindow.FullFrom, "the snapped bar shows full");
    }

    [Test]
    public void ASideOfNoStrengthStaysAtTheFloorWhileTheOtherMoves()
    {
        float left = 0f, right = 0.2f;
        for (int frame = 0; frame < 200; frame++)
        {
            BattleHudWindow.StepBars(ref left, 0f, ref right, 0.8f, 0.016f);
            Assert.GreaterOrEqual(left, 0.01f, "frame " + frame);
        }
        Assert.AreEqual(0.8f, right, 1e-6, "the other bar reached its target");
        Assert.Less(left, 0.011f);
    }

    [Test]
    public void TheTargetsStayWithinNothingAndFull()
    {
        BattleHudWindow w = new BattleHudWindow();
        float[][] cases = { new[] { 0.8f, 0.5f, 1f }, new[] { 0.3f, -0.5f, 0f }, new[] { 0.3f, -0.3f, 0f }, new[] { 0.2f, 0.3f, 0.5f } };
        foreach (float[] c in cases)
        {
            w.leftTarget = c[0];
            w.AddToBar(c[1], true);
            Assert.AreEqual(c[2], w.leftTarget, 1e-6, c[0] + " + " + c[1]);
        }
    }

    // The speeds are 1, 1.5 and 2: below level 30 without the privilege the
    // last is withheld and the step from 1.5 goes back to 1, telling why.
    [Test]
    public void TheHighestSpeedIsWithheldBelowLevelThirtyWithoutThePrivilege()
    {
        object[][] cases =
        {
            new object[] { 29, false, 0, 1, false },
            new object[] { 29, false, 1, 0, true },
            new object[] { 29, true, 1, 2, false },
            new object[] { 30, false, 1, 2, false },
            new object[] { 30, false, 2, 0, false },
        };
        foreach (object[] c in cases)
        {
            Player me = new Player { level = (int)c[0], speedPrivilege = (bool)c[1] };
            me.battleSpeedIndex = (int)c[2];
            bool told = BattleHudWindow.StepSpeed(me);
            string what = "level " + c[0] + ", privilege " + c[1] + ", from " + c[2];
            Assert.AreEqual((int)c[3], me.battleSpeedIndex, what);
            Assert.AreEqual((bool)c[4], told, what);
        }
    }
}
