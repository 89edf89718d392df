using NUnit.Framework;

// The tutorial's choice window, pressed by its buttons' names at the
// player's levels 10 and 11.
[TestFixture]
public class GuideOptionWindowTests
{
    private GuideOptionWindow w;
    private GuideManager guide;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        GuideFixture.Steps(7001000, 8001000);
        guide = GuideManager.GetInstance();
        guide.SetStep(7001000);
        TextTableManager.GetInstance().SetText(GuideOptionWindow.OkTextKey, "OK");
        TextTableManager.GetInstance().SetText(GuideOptionWindow.DrawLevelTextKey, "The lucky draws open at level %1.");
        WindowManager.get_Instance().OpenWindow<GuideOptionWindow>();
        w = TestWorld.Loader.Last<GuideOptionWindow>();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // level, button -> the window it opens, whether the choice closes
    // itself, the guide step after. The main window's opening takes the
    // choice away by itself; a choice closed with nothing under it goes
    // back to the main window.
    [TestCase(10, GuideOptionWindow.CloseName, "MainMenuWindow", false, 7001000, TestName = "the close opens the main window")]
    [TestCase(10, GuideOptionWindow.IntensifyName, "IntensifyCardWindow", true, 8001000, TestName = "strengthening goes one step on first")]
    [TestCase(10, GuideOptionWindow.TeamName, "TeamEditWindow", true, 7001000, TestName = "the team")]
    [TestCase(11, GuideOptionWindow.DrawName, "LuckyDrawListWindow", true, 7001000, TestName = "the draws at level 11")]
    [TestCase(10, GuideOptionWindow.DrawName, "MessageWindow", false, 7001000, TestName = "the draws at level 10 only say when")]
    [TestCase(10, "elsewhere", "MainMenuWindow", true, 7001000, TestName = "any other name only closes")]
    public void AButtonLeadsOn(int level, string button, string opens, bool closesItself, int stepAfter)
    {
        PlayerManager.GetInstance().player.level = level;
        int before = TestWorld.Loader.made.Count;
        w.ButtonClicked(button);
        System.Collections.Generic.List<string> names = TestWorld.Loader.Names().GetRange(before, TestWorld.Loader.made.Count - before);
        CollectionAssert.AreEqual(new[] { opens }, names);
        if (closesItself) Assert.IsTrue(w.closeRequested, "the choice closed itself");
        else if (opens == "MessageWindow") Assert.IsFalse(w.isDestroyed || w.closeRequested, "the choice stays");
        Assert.AreEqual(stepAfter, guide.stepId);
    }

    [Test]
    public void TheDrawsBelowTheirLevelSayTheLevelInAOneButtonBox()
    {
        PlayerManager.GetInstance().player.level = 10;
        w.ButtonClicked(GuideOptionWindow.DrawName);
        MessageWindow box = TestWorld.Loader.Last<MessageWindow>();
        StringAssert.Contains("The lucky draws open at level 11.", box.text);
        w.ButtonClicked(GuideOptionWindow.DrawName);
        PlayerManager.GetInstance().player.level = 11;
        w.ButtonClicked(GuideOptionWindow.DrawName);
        Assert.IsTrue(TestWorld.Loader.Last<LuckyDrawListWindow>().jumpEntryA, "the draws opened as a guided entry");
    }
}
