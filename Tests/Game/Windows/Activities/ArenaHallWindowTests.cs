// The competitions' hall and its tiles: the tutorial's step, the one
// ticking timer, the lock by level and the arena's phase texts.
using NUnit.Framework;

[TestFixture]
public class ArenaHallWindowTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        GuideFixture.Table(GuideFixture.Row(104, 104, 0, "-"), GuideFixture.Row(133002000, 133002000, 0, "-"), GuideFixture.Row(141002000, 141002000, 0, "-"),
            GuideFixture.Row(141003000, 141003000, 0, "-"), GuideFixture.Row(142002000, 142002000, 0, "-"), GuideFixture.Row(GuideManager.EndStep, GuideManager.EndStep, 0, "-"));
        PlayerManager.GetInstance().player.level = 20;
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // At the hall's step the tutorial moves on by one, though the steps
    // after it are hall steps too.
    [Test]
    public void TheHallsTutorialStepMovesOnOnce()
    {
        GuideManager guide = GuideManager.GetInstance();
        guide.stepIndex = GuideManager.IndexOf(141002000);
        TestWorld.Open<ArenaHallWindow>();
        Assert.AreEqual(GuideManager.IndexOf(141003000), guide.stepIndex);
    }

    // Shown twice over, the hall keeps one timer running; a tick over an
    // empty list does nothing.
    [Test]
    public void ReshowingKeepsOneTimerAndAnEmptyListTicksNothing()
    {
        ArenaHallWindow hall = TestWorld.Open<ArenaHallWindow>();
        System.Collections.Generic.List<Timer> made = new System.Collections.Generic.List<Timer> { hall.tickTimer };
        for (int i = 0; i < 2; i++)
        {
            hall.OnDeactivated();
            hall.OnBegin();
            made.Add(hall.tickTimer);
        }
        Assert.AreEqual(3, new System.Collections.Generic.HashSet<Timer>(made).Count, "each showing has a timer of its own");
        Assert.IsFalse(made[0].IsRunning || made[1].IsRunning, "the earlier ones are stopped");
        Assert.IsTrue(made[2].IsRunning);
        hall.items.Clear();
        Assert.DoesNotThrow(hall.OnTick);
        hall.OnDeactivated();
        Assert.IsFalse(made[2].IsRunning, "a hidden hall ticks no more");
        Assert.IsNull(hall.tickTimer);
    }

    // A player exactly at the level has the tile open; below it the tile
    // is locked and its tap only frees the screen.
    [TestCase(20, true)]
    [TestCase(19, false)]
    public void ATileOpensAtItsLevel(int level, bool unlocked)
    {
        PlayerManager.GetInstance().player.level = level;
        ActivityEntryButton tile = new ActivityEntryButton();
        tile.Init(new ActivityEntryData(ActivityEntryData.Mine, 20), null);
        Assert.AreEqual(unlocked, tile.unlocked);
        if (unlocked) return;
        RecordingMaskWindow.Install();
        MaskWindow.Lock();
        tile.DoClickCallback();
        Assert.IsFalse(TestWorld.Mask.locked);
        Assert.AreEqual(0, TestWorld.Loader.made.Count, "nothing opens");
    }

    // Phases 0 and 8 share a text, and so do 1 and 9; a phase outside the
    // ten shows none.
    [TestCase(0, 8)]
    [TestCase(1, 9)]
    public void ArenaPhasesShareTheirTexts(int a, int b)
    {
        TextTableManager t = TextTableManager.GetInstance();
        for (int p = 0; p < 8; p++) t.SetText("activity_arena_phase_" + p, "phase " + p + " %1");
        Assert.AreEqual(ActivityEntryButton.ArenaPhaseText(a, 60), ActivityEntryButton.ArenaPhaseText(b, 60));
        StringAssert.StartsWith("phase " + a + " ", ActivityEntryButton.ArenaPhaseText(b, 60));
        Assert.AreEqual("", ActivityEntryButton.ArenaPhaseText(10, 60));
    }
}
