using System.Collections.Generic;
using NUnit.Framework;

// The strengthening window's rules: when the star-up tab opens, the tier
// and lit stars of a star level, the intensify warnings and their order,
// the intensify button, and the star table's bounds.
[TestFixture]
public class EquipChangeWindowTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [TestCase(5, 60, true)]
    [TestCase(6, 80, true)]
    [TestCase(4, 60, false)]
    [TestCase(5, 59, false)]
    public void StarUpOpensFromQualityFiveAtLevelSixty(int quality, int level, bool allowed)
    {
        Assert.AreEqual(allowed, EquipChangeWindow.StarUpAllowed(quality, level));
    }

    [TestCase(0, 0, 0)]
    [TestCase(9, 0, 9)]
    [TestCase(10, 1, 0)]
    [TestCase(19, 1, 9)]
    public void TenStarLevelsMakeATier(int starLevel, int tier, int lit)
    {
        Assert.AreEqual(tier, EquipChangeWindow.TierOf(starLevel));
        Assert.AreEqual(lit, EquipChangeWindow.LitStarsOf(starLevel));
    }

    [Test]
    public void OpenKindHundredShowsTheStarUpTabFirst()
    {
        EquipChangeWindow w = new EquipChangeWindow();
        w.Init(null, EquipChangeWindow.StarUpFirstKind);
        Assert.AreEqual(EquipChangeWindow.StarUpTab, w.currentTab);
        EquipChangeWindow other = new EquipChangeWindow();
        other.Init(null, 3);
        Assert.AreEqual(EquipChangeWindow.IntensifyTab, other.currentTab);
        EquipChangeWindow forCard = new EquipChangeWindow();
        forCard.InitForCard(null, null, 3, null);
        Assert.AreEqual(EquipChangeWindow.StarUpTab, forCard.currentTab);
    }

    // Materials that bring the piece exactly to the start of its highest
    // level overflow by nothing; one point more overflows by 1.
    [TestCase(0, 1000, 1000, 0)]
    [TestCase(0, 1001, 1000, 1)]
    [TestCase(900, 101, 1000, 1)]
    [TestCase(0, 0, 0, 0)]
    [TestCase(3000000000L, 3000000000L, 5000000000L, 1000000000L)]
    public void TheOverflowIsTheExperiencePastTheHighestLevel(long exp, long feed, long cap, long overflow)
    {
        Assert.AreEqual(overflow, EquipChangeWindow.Overflow(exp, feed, cap));
    }

    // Starred materials are asked about first, then the overflow; a high
    // quality material is asked about only when none has stars.
    [TestCase(true, true, true, EquipChangeWindow.Warning.Starred)]
    [TestCase(false, true, true, EquipChangeWindow.Warning.Overflow)]
    [TestCase(false, false, true, EquipChangeWindow.Warning.HighQuality)]
    [TestCase(true, false, true, EquipChangeWindow.Warning.Starred)]
    [TestCase(false, false, false, EquipChangeWindow.Warning.None)]
    public void TheWarningsComeOneAtATime(bool starred, bool overflow, bool highQuality, EquipChangeWindow.Warning next)
    {
        Assert.AreEqual(next, EquipChangeWindow.NextWarning(starred, overflow, highQuality));
    }

    [TestCase(true, 2, 1000, 1000, true)]
    [TestCase(true, 2, 1000, 999, false)]
    [TestCase(true, 0, 0, 5000, false)]
    [TestCase(false, 2, 1000, 5000, false)]
    [TestCase(true, 2, 0, 5000, false)]
    public void TheIntensifyButtonNeedsAPieceMaterialsAndTheMoney(bool main, int materials, int cost, int money, bool enabled)
    {
        Assert.AreEqual(enabled, EquipChangeWindow.CanIntensify(main, materials, cost, money));
    }

    [Test]
    public void TheStarTableIsBoundsChecked()
    {
        EquipStarTable table = new EquipStarTable(new[] { "7|71196,1,1000,0,0#71196,2,2000,1,500" });
        EquipStarRow row = table.GetRow(7);
        Assert.AreEqual(2, row.steps.Count);
        Assert.AreEqual(2000, row.StepAt(1).money);
        Assert.IsNull(row.StepAt(2), "the last star level has no step");
        Assert.IsNull(row.StepAt(-1));
        Assert.IsNull(table.GetRow(8));
        CollectionAssert.AreEqual(new[] { 1, 500 }, table.GetReturns(7, 1));
        CollectionAssert.IsEmpty(table.GetReturns(7, 2));
        CollectionAssert.IsEmpty(table.GetReturns(8, 0));
    }

    [TestCase("7|71196,1,1000")]
    [TestCase("7|71196,1,x,0,0")]
    [TestCase("7|71196,-1,1000,0,0")]
    [TestCase("x|71196,1,1000,0,0")]
    public void ABadStarRowIsRefusedByName(string line)
    {
        ConfigException e = Assert.Throws<ConfigException>(delegate { new EquipStarTable(new[] { line }); });
        StringAssert.StartsWith(EquipStarTable.TableName, e.Message);
    }
}
