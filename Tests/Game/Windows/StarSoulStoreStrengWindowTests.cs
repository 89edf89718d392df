using NUnit.Framework;
using static ModelWorld;

// The strengthening's buttons by the pool, the level and what the next
// level needs, the experience a request asks for, and the attribute gains
// its reply counts.
[TestFixture]
public class StarSoulStoreStrengWindowTests
{
    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // Star soul 5001 gives attack 20 + 6 a level and hp 40 + 0 a level.
    [TestCase(1, 3, new[] { 12, 0, 0 }, TestName = "TwoLevelsRaiseTheAttackBy12AndTheHpBy0")]
    [TestCase(2, 2, new[] { 0, 0, 0 }, TestName = "NoLevelNoGain")]
    public void TheGainsAreTheAttributesRiseFromTheLevelBefore(int before, int after, int[] gains)
    {
        ConfigFixture.Reset();
        Write(null, null, null, new[] { StarSoulRow(5001, 1, "attack,20,6#hp,40,0") });
        StarSoul was = new StarSoul { sid = 5001, level = before };
        StarSoul now = new StarSoul { sid = 5001, level = after };
        Assert.AreEqual(gains, StarSoulStoreStrengWindow.Gains(was, now));
    }

    [TestCase(0, false, 100, false, false, TestName = "AnEmptyPoolTurnsBothOff")]
    [TestCase(300, false, 500, true, false, TestName = "APoolShortOfTheNextLevelOnlyFillsToTheTop")]
    [TestCase(500, false, 500, true, true, TestName = "APoolOfExactlyTheNextLevelAddsALevel")]
    [TestCase(9000, true, 0, false, false, TestName = "AtTheLastLevelBothAreOff")]
    public void TheButtonsFollowThePool(long pool, bool atMax, long needed, bool toMax, bool oneLevel)
    {
        Assert.AreEqual(toMax, StarSoulStoreStrengWindow.CanAddToMax(pool, atMax));
        Assert.AreEqual(oneLevel, StarSoulStoreStrengWindow.CanAddLevel(pool, atMax, needed));
    }

    // Pool 300 with 500 to the next level sends 300; a full pool sends what
    // the target still needs.
    [TestCase(700, 200, 300, 300)]
    [TestCase(700, 200, 9000, 500)]
    public void TheAmountIsWhatTheTargetNeedsOrThePool(long target, long exp, long pool, long amount)
    {
        Assert.AreEqual(amount, StarSoulStoreStrengWindow.Amount(target, exp, pool));
    }

    [TestCase("Attack+12", "Attack", "12")]
    [TestCase("Attack 12", "Attack 12", null, TestName = "NoPlusKeepsTheTextWhole")]
    [TestCase("A+1+2", "A+1+2", null, TestName = "TwoPlusesKeepTheTextWhole")]
    public void TheAttributeSplitsAtItsOnePlus(string text, string name, string value)
    {
        string[] parts = StarSoulStoreStrengWindow.SplitAttr(text);
        Assert.AreEqual(name, parts[0]);
        Assert.AreEqual(value, parts[1]);
    }
}
