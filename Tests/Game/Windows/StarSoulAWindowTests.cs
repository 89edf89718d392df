using NUnit.Framework;
using static ModelWorld;

// The slot window's strengthen button: off at the star soul's last level
// and for a star soul of type 0; its EXP bar full at the last level.
[TestFixture]
public class StarSoulAWindowTests
{
    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // Samples of the last level 10: 5001 of type 1, 5000 of type 0.
    [TestCase(5001, 3, true, TestName = "ARisingStarSoulCanBeStrengthened")]
    [TestCase(5001, 10, false, TestName = "AtItsLastLevelItCannot")]
    [TestCase(5000, 3, false, TestName = "AStarSoulOfType0Cannot")]
    public void TheStrengthenButtonFollowsTheLevelAndType(int sid, int level, bool can)
    {
        ConfigFixture.Reset();
        Write(null, null, null, new[] { StarSoulRow(5001, 1, "attack,20,6"), StarSoulRow(5000, 0, "attack,20,6") });
        Assert.AreEqual(can, StarSoulAWindow.CanStrengthen(new StarSoul { sid = sid, level = level }));
    }

    [Test]
    public void TheBarIsFullAtTheLastLevel()
    {
        Assert.AreEqual(new long[] { 30, 80 }, StarSoulAWindow.BarValues(30, 80, false));
        Assert.AreEqual(new long[] { 80, 80 }, StarSoulAWindow.BarValues(30, 80, true));
        Assert.IsFalse(StarSoulAWindow.CanStrengthen(null), "an empty slot");
    }
}
