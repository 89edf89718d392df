using NUnit.Framework;

// The astrolabe's stars and groups from their table files.
[TestFixture]
public class GoddessAstrolabeManagerTests
{
    private GoddessAstrolabeManager m;

    // Group 1 holds stars 1 and 2 (2 its final star), group 2 stars 3 and 4.
    // Star 1 names a prerequisite the table lacks; star 3 has no requirements.
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.Write(AstrolabeStarTable.TableName, string.Join("\n", new[]
        {
            "1|0|0|level*5*L5|99|0|1|0|1|A|-", "2|0|0|level*5*L5#vip*2*V2|1|0|1|0|1|B|-",
            "3|0|0|-|2|0|1|0|1|C|-", "4|0|0|astrolabe*3*P3|3|0|1|0|1|D|-",
        }));
        ConfigFixture.Write(AstrolabeSampleTable.TableName, "1|1,2|2\n2|3,4|4");
        m = GoddessAstrolabeManager.GetInstance();
        PlayerManager.GetInstance().player.level = 5;
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void GroupsOpenInTurnAsTheirFinalStarsAreLit()
    {
        Assert.IsTrue(m.IsPrerequisiteActivated(m.FindStar(1)), "an unknown prerequisite");
        Assert.AreEqual(new object[] { true, false, false, null }, new object[] { m.IsGroupUnlocked(1), m.IsGroupUnlocked(2), m.IsGroupUnlocked(3), m.GetGroupStars(3) });
        Assert.IsTrue(m.HasActivatableStarInGroup(1));
        m.ActivateStar(1);
        Assert.IsFalse(m.HasActivatableStarInGroup(1), "star 2 wants VIP 2");
        PlayerManager.GetInstance().player.vipLevel = 2;
        Assert.IsTrue(m.HasActivatableStarInGroup(1));
        m.AddActivatedStar(2);
        Assert.AreEqual(new object[] { true, 2, true }, new object[] { m.IsGroupUnlocked(2), m.CountActivatedInGroup(1), m.HasActivatableStarInGroup(2) });
        Assert.IsTrue(m.AreRequirementsMet(m.FindStar(3)), "no requirements");
        m.AddActivatedStar(3);
        m.AddActivatedStar(3);
        Assert.AreEqual(new[] { 3, 3, 2 }, m.info.activatedIds, "newest first, a duplicate kept");
        Assert.IsFalse(m.HasActivatableStar(), "star 4 wants progress 3");
        m.info.progress = 3;
        Assert.IsTrue(m.HasActivatableStar());
    }
}
