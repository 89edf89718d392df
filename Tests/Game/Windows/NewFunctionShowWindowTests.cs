using NUnit.Framework;

[TestFixture]
public class NewFunctionShowWindowTests
{
    private const int LevelGuide = 123001000, AfterLevelGuide = 123002000;
    private const int Unannounced = 301001000, AfterUnannounced = 301002000, Later = 301003000;
    private GuideManager g;
    private Player player;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        RecordingMaskWindow.Install();
        GuideFixture.Table(
            GuideFixture.Row(GuideFixture.FirstRow, GuideFixture.FirstRow, 0, "5,-"),
            GuideFixture.Row(LevelGuide, LevelGuide, 0, "1,6"),
            GuideFixture.Row(AfterLevelGuide, LevelGuide, 0, "5,-"),
            GuideFixture.Row(Unannounced, Unannounced, 0, "1,6"),
            GuideFixture.Row(AfterUnannounced, Unannounced, 0, "5,-"),
            GuideFixture.Row(Later, Later, 0, "5,-"),
            GuideFixture.Row(GuideManager.EndStep, GuideManager.EndStep, 0, "1,1000"));
        g = GuideManager.GetInstance();
        player = PlayerManager.GetInstance().player;
        player.uid = "p1";
        player.level = 6;
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // The main menu's check at a reached level guide opens the window.
    private NewFunctionShowWindow Announce(int step)
    {
        g.SetStep(step);
        Assert.IsTrue(g.CheckNewFunction());
        NewFunctionShowWindow w = TestWorld.Popup<NewFunctionShowWindow>();
        Assert.IsNotNull(w);
        return w;
    }

    private bool Said(string line) { return TestWorld.stdout.ToString().Contains(line); }

    [Test]
    public void ALevelGuideIsAnnouncedForTwoSecondsThenTheGuideGoesOnOnce()
    {
        NewFunctionShowWindow w = Announce(LevelGuide);
        Assert.IsTrue(Said("game step 27"), "level 6 at this step is reported");
        Assert.IsFalse(TestWorld.Mask.locked, "the check's lock is freed as the window begins");

        TestWorld.Advance(1999);
        Assert.IsFalse(w.closeRequested, "shown for two seconds");
        TestWorld.Advance(1);
        Assert.IsTrue(w.closeRequested);
        Assert.AreEqual(LevelGuide, g.stepId, "the guide waits for the window to go");
        w.OnDeactivated();
        w.OnDeactivated();
        Assert.AreEqual(new object[] { AfterLevelGuide, false }, new object[] { g.stepId, g.newFunctionShown });
        Assert.IsFalse(Said("game step 28"), "only the close button reports its step");
    }

    [Test]
    public void TheCloseButtonBeforeTheTimerEndsItOnceAndTheLateTickAsksNothingMore()
    {
        NewFunctionShowWindow w = Announce(LevelGuide);
        w.ButtonClicked("elsewhere");
        Assert.IsFalse(w.closeRequested);
        w.ButtonClicked(NewFunctionShowWindow.CloseName);
        Assert.IsTrue(Said("game step 28"));
        w.OnDeactivated();
        Assert.AreEqual(AfterLevelGuide, g.stepId);
        TestWorld.Advance(2000);
        w.OnDeactivated();
        Assert.AreEqual(AfterLevelGuide, g.stepId, "the callback ran once");
    }

    [Test]
    public void AStepThatOpensNoFunctionClosesAtOnceAndMovesTheGuideOneStep()
    {
        NewFunctionShowWindow w = Announce(Unannounced);
        Assert.IsTrue(w.closeRequested, "closed without waiting for the timer");
        Assert.AreEqual(AfterUnannounced, g.stepId);
        w.OnDeactivated();
        Assert.AreEqual(AfterUnannounced, g.stepId, "not moved a second time past the next step");
    }

    // The reports belong to a new player's level; another level reports
    // neither.
    [Test]
    public void AnotherLevelReportsNoGameStep()
    {
        player.level = 7;
        NewFunctionShowWindow w = Announce(LevelGuide);
        w.ButtonClicked(NewFunctionShowWindow.CloseName);
        Assert.IsFalse(Said("game step 27") || Said("game step 28"));
    }

    // The steps that open a function, each shown with an icon and a text of
    // its own from the game's texts.
    private static readonly int[] FunctionSteps =
    {
        101001000, 103001000, 104001000, 105001000, 106001000, 107001000, 108001000, 110001000, 111001000, 113001000,
        115001000, 116001000, 117001000, 118001000, 119001000, 120001000, 121001000, 123001000, 126001000, 127001000,
        130001000, 131001000, 132001000, 133001000, 141001000, 142001000, 143001000, 201001000,
    };

    [Test]
    public void EveryFunctionStepIsShownWithItsIconAndATextOfItsOwn()
    {
        System.Collections.Generic.HashSet<string> texts = new System.Collections.Generic.HashSet<string>();
        foreach (int step in FunctionSteps)
        {
            NewFunctionShowWindow w = new NewFunctionShowWindow { iconSprite = new UIAtlasSprite(), textLabel = new UITextLabel() };
            g.SetStep(step);
            w.Show(null);
            string key = NewFunctionShowWindow.TextKey(step);
            Assert.IsFalse(w.closeRequested, step.ToString());
            Assert.AreEqual(TextTableManager.GetInstance().GetText(key), w.textLabel.text, step.ToString());
            Assert.AreNotEqual(key, w.textLabel.text, "the text is in the game's texts: " + step);
            Assert.IsTrue(texts.Add(w.textLabel.text), "a text of its own: " + step);
            Assert.IsNotEmpty(w.iconSprite.spriteName, step.ToString());
        }
        Assert.AreEqual(new System.Collections.Generic.SortedSet<int>(FunctionSteps), new System.Collections.Generic.SortedSet<int>(NewFunctionShowWindow.Icons.Keys));
    }
}
