// A skill's row in a feeding's result: the level it may reach and what the
// step gave back.
using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class SkillLevelUpItemTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        Write(new[] { CardRow(101, 2, null) }, null, new[] { SkillRow(1001, "0", 20) }, null);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // Five above the card's level, never past the skill's most of 20.
    [TestCase(30, 20)]
    [TestCase(10, 15)]
    public void TheReachableLevelIsTheCardsPlusFiveWithinTheSkillsMost(int cardLevel, int reachable)
    {
        Card c = CardManager.GetInstance().CreateCard("c", 101, 0, 0);
        c.level = cardLevel;
        Skill s = new Skill(1001, 0, 1);
        Assert.AreEqual(reachable, SkillLevelUpItem.ReachableLevel(s, c));
        Assert.AreEqual("Lv.4/" + reachable, SkillLevelUpItem.LevelText(4, reachable));
    }

    // The level goes up once per boundary the bar reports, whatever level
    // the bar names: 4/20, 5/20, 6/20.
    [Test]
    public void EachBoundaryRaisesTheShownLevelByOne()
    {
        Card c = CardManager.GetInstance().CreateCard("c", 101, 0, 0);
        c.level = 30;
        Skill s = new Skill(1001, 0, 1);
        SkillLevelUpItem row = new SkillLevelUpItem { levelLabel = new UITextLabel() };
        row.Init(new LevelChangeInfo { target = s, oldLevel = 4, newLevel = 6 }, c);
        Assert.AreEqual("Lv.4/20", row.levelLabel.text);
        row.OnLevelUp(99);
        Assert.AreEqual("Lv.5/20", row.levelLabel.text);
        row.OnLevelUp(0);
        Assert.AreEqual("Lv.6/20", row.levelLabel.text);
    }

    // The feeding's refunds are taken once; an empty list opens nothing and
    // is forgotten as well.
    [Test]
    public void PendingAwardsAreTakenOnceAndAnEmptyListOpensNothing()
    {
        IntensifyManager m = IntensifyManager.GetInstance();
        m.feedRefunds = new List<PrizeSample> { new PrizeSample(), new PrizeSample() };
        Assert.AreEqual(2, RefundAwardItem.TakeRefunds().Length);
        Assert.IsNull(m.feedRefunds);
        Assert.IsNull(RefundAwardItem.TakeRefunds());
        m.strengthenRefunds = new List<PrizeSample>();
        Assert.IsFalse(RefundAwardItem.Show());
        Assert.IsNull(m.strengthenRefunds);
    }
}
