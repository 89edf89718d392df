using NUnit.Framework;

// The expedition's rules page from its route's rules button.
[TestFixture]
public class ExpeditionRuleWindowTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    private static ExpeditionRuleWindow OpenRules(string text)
    {
        TextTableManager.GetInstance().SetText(ExpeditionRuleWindow.RulesTextKey, text);
        ExpeditionWindow route = TestWorld.Open<ExpeditionWindow>();
        route.ButtonClicked(ExpeditionWindow.RulesName);
        return TestWorld.Loader.Last<ExpeditionRuleWindow>();
    }

    [Test]
    public void TheRulesButtonOpensTheRulesOneLineEach()
    {
        ExpeditionRuleWindow rules = OpenRules("first\nsecond\n\nlast");
        CollectionAssert.AreEqual(new[] { "first", "second", "", "last" }, rules.shownLines);
    }

    [Test]
    public void AnOverlongRulesTextIsCutAndSaysSo()
    {
        ExpeditionRuleWindow rules = OpenRules(string.Join("\n", System.Linq.Enumerable.Repeat("a rule", 500)));
        Assert.AreEqual(ExpeditionRuleWindow.MaxLines, rules.shownLines.Count);
        StringAssert.Contains("expedition rules: 500 lines, the first 40 shown", TestWorld.stdout.ToString());
    }

    [Test]
    public void TheRulesButtonLeavesATutorialStepElsewhereAlone()
    {
        ConfigFixture.Reset();
        GuideFixture.Steps(7001000, 8001000);
        GuideManager guide = GuideManager.GetInstance();
        guide.SetStep(7001000);
        OpenRules("x");
        Assert.AreEqual(7001000, guide.stepId);
    }
}
