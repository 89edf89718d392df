using NUnit.Framework;

// The stage entry's guide steps and the award it shows first, over the
// game's own equipment and prop tables.
[TestFixture]
public class StageEntryRulesTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.CopyGenerated(PropSampleManager.TableName);
        ConfigFixture.CopyGenerated(EquipSampleManager.TableName);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [TestCase(41006, 6, 44)]
    [TestCase(41008, 6, 46)]
    [TestCase(41010, 6, 48)]
    [TestCase(41008, 7, 0, TestName = "TheSameStageAtLevelSevenReportsNothing")]
    [TestCase(41005, 6, 0, TestName = "AStageOutsideTheGuideReportsNothing")]
    public void GuideStagesReportTheirStepAtLevelSixOnly(int stage, int level, int step)
    {
        Assert.AreEqual(step, StageItemButton.StageStepOf(stage, level));
    }

    private static PrizeSample P(int type, int sid) { return PrizeSample.ConstructFromValues(type, sid, 1); }

    [Test]
    public void TheLastEquipmentAboveTheLowestQualityOrSpecialPropIsShown()
    {
        // 2001 quality 3, 2003 quality 1; prop 71200 is of type 7, 71001 of type 1.
        PrizeSample laterEquip = P(PrizeSample.TypeEquip, 2001);
        PrizeSample special = P(PrizeSample.TypeItem, 71200);
        Assert.AreSame(laterEquip, StageItemButton.FirstAwardOf(new[] { special, laterEquip, P(PrizeSample.TypeEquip, 2003) }),
            "of two that qualify the later is shown; the lowest quality does not qualify");
        Assert.AreSame(special, StageItemButton.FirstAwardOf(new[] { special, P(PrizeSample.TypeItem, 71001), P(1, 0) }));
        Assert.IsNull(StageItemButton.FirstAwardOf(new[] { P(PrizeSample.TypeEquip, 2003), P(PrizeSample.TypeItem, 71001), null }));
        Assert.IsNull(StageItemButton.FirstAwardOf(null));
    }
}
