using NUnit.Framework;

[TestFixture]
public class FeatureUnlockGateTests
{
    private const int Road = 7001000, Battle = 10001000;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        GuideFixture.Steps(Road, Battle);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // requiredGuideStep, requiredLevel, the guide's step, the player's
    // level, open.
    [TestCase(Battle, 0, Road, 99, false, TestName = "A guide step alone ignores the level")]
    [TestCase(Battle, 0, Battle, 1, true, TestName = "A guide step alone opens at that step")]
    [TestCase(0, 10, Road, 9, false, TestName = "A level alone waits for the level")]
    [TestCase(0, 10, Road, 10, true, TestName = "A level alone opens at the level")]
    [TestCase(Battle, 10, Battle, 9, false, TestName = "Both need the level too")]
    [TestCase(Battle, 10, Road, 10, false, TestName = "Both need the step too")]
    [TestCase(Battle, 10, Battle, 10, true, TestName = "Both met open")]
    [TestCase(0, 0, Road, 1, true, TestName = "Neither set asks about step 0, which every step has reached")]
    public void TheGateOpensByItsStepAndLevel(int step, int level, int at, int playerLevel, bool open)
    {
        GuideManager.GetInstance().SetStep(at);
        PlayerManager.GetInstance().player.level = playerLevel;
        FeatureUnlockGate gate = new FeatureUnlockGate { requiredGuideStep = step, requiredLevel = level };
        Assert.AreEqual(open, gate.IsUnlocked());
    }

    [Test]
    public void AShutGateSaysWhenItsFeatureOpens()
    {
        ConfigFixture.Write(TextTableManager.TableName, FeatureUnlockGate.LevelTextKey + "|Opens at level %1.\n" + FeatureUnlockGate.GuideTextKey + "|Later.\n");
        GuideManager.GetInstance().SetStep(Road);
        PlayerManager.GetInstance().player.level = 3;
        Assert.AreEqual("Opens at level 10.", new FeatureUnlockGate { requiredGuideStep = Battle, requiredLevel = 10 }.LockedText());
        Assert.AreEqual("Later.", new FeatureUnlockGate { requiredGuideStep = Battle }.LockedText());
    }
}
