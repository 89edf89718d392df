using NUnit.Framework;
using NuvraEngine;

[TestFixture]
public class MapNodeViewTests
{
    private class Button : INodeButton
    {
        public bool enabled, marker;
        public string label;
        public bool Shown { get; set; }
        public bool Enabled { set { enabled = value; } }
        public bool MarkerShown { set { marker = value; } }
        public string Label { set { label = value; } }
    }

    private static GoddessAstrolabeSample Star(int prerequisite, string conditions)
    {
        return new GoddessAstrolabeSample("7|1|2|" + conditions + "|" + prerequisite + "|1|0.5|0|0|Dawn|-");
    }

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        GuideFixture.Table(GuideFixture.Row(104, 104, 0, "-"), GuideFixture.Row(AstrolabeNodeView.OpeningGuideStep, AstrolabeNodeView.OpeningGuideStep, 0, "-"),
            GuideFixture.Row(GuideManager.EndStep, GuideManager.EndStep, 0, "-"));
        PlayerManager.GetInstance().player.level = 20;
    }

    [TearDown]
    public void TearDown()
    {
        AstrolabeNodeView.isNodeOpen = delegate { return false; };
        ConfigFixture.Cleanup();
    }

    [TestCase("level", "20", true)]
    [TestCase("level", "21", false)]
    [TestCase("friends", "1", false)]
    [TestCase("astrolabe", "0", true)]
    [TestCase("unknown", "999", true)]
    public void RequirementsCompareTheirKindsValue(string kind, string amount, bool met)
    {
        Assert.AreEqual(met, AstrolabeNodeView.IsRequirementMet(new AstrolabeStarCondition(kind + "*" + amount + "*t")));
    }

    [Test]
    public void ANodeWithoutPrerequisiteWaitsForTheGuideStep()
    {
        Button b = new Button();
        AstrolabeNodeView v = new AstrolabeNodeView { button = b, node = Star(0, "level*1*t") };
        GuideManager.GetInstance().stepIndex = GuideManager.IndexOf(AstrolabeNodeView.OpeningGuideStep);
        v.Refresh();
        Assert.IsTrue(b.Shown && b.marker);
        Assert.IsFalse(b.enabled);
        Assert.AreEqual("Dawn", b.label);
        GuideManager.GetInstance().stepIndex = GuideManager.IndexOf(GuideManager.EndStep);
        v.Refresh();
        Assert.IsTrue(b.enabled);
    }

    [Test]
    public void AnOpenNodeMarksUnmetRequirementsAndAClosedOneHides()
    {
        Button b = new Button();
        AstrolabeNodeView v = new AstrolabeNodeView { button = b, node = Star(3, "level*1*t#vip*5*u") };
        v.Refresh();
        Assert.IsFalse(b.Shown || b.enabled);
        AstrolabeNodeView.isNodeOpen = delegate { return true; };
        v.Refresh();
        Assert.IsTrue(b.Shown && b.enabled && b.marker);
        Assert.AreEqual(AstrolabeNodeView.UnmetPrefix + "Dawn", b.label);
        PlayerManager.GetInstance().player.vipLevel = 5;
        v.UpdateLabel();
        Assert.AreEqual("Dawn", b.label);
        v.ShowDone();
        Assert.AreEqual("", b.label);
        Assert.IsFalse(b.marker);
    }

    [TestCase(NamePlatePlacement.PlayerPlateRise, 130.1667f)]
    [TestCase(NamePlatePlacement.LadderPlateRise, 177.5f)]
    public void PlatesRiseInProportionToTheScreenHeight(float rise, float expected)
    {
        Vector3 p = NamePlatePlacement.PlatePosition(new Vector3(10, 20, 5), rise, 1136,
            delegate(Vector3 w) { return w; }, delegate(Vector3 s) { return s; });
        Assert.AreEqual(20 + expected, p.y, 0.01f);
        Assert.AreEqual(0, p.z);
    }
}
