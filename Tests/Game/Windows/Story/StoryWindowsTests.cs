// The story windows opened the game's way through the recording loader: the
// prologue's skip and its talk's end, the level announcement with
// presentations skipped, and which level a player has reached.
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class StoryWindowsTests
{
    private RecordingWindowLoader loader;
    private RecordingMaskWindow mask;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        loader = TestWorld.Loader;
        mask = RecordingMaskWindow.Install();
    }

    private int Requests<T>() { return loader.requests.FindAll(r => r.windowType == typeof(T)).Count; }

    [Test]
    public void TheProloguesFiveLinesEachEndWithTheSeparatorTheLastOneToo()
    {
        string story = StoryPrologueWindow.BuildStory(key => "<" + key + ">");
        Assert.AreEqual("<story_prologue_1>\n<story_prologue_2>\n<story_prologue_3>\n<story_prologue_4>\n<story_prologue_5>\n", story);
    }

    // A skip opens the talk at once and hides the story; a second skip, or
    // the wait's end after it, opens no second talk. The talk's end slides
    // the panel up over the prologue on its behalf; the panel's close takes
    // the prologue with it, the title's splash follows, and only once the
    // splash has gone does what its opener asked for run.
    [Test]
    public void TheSkipOpensTheProloguesTalkOnceAndItsEndRunsWhatFollows()
    {
        StoryPrologueWindow w = TestWorld.Open<StoryPrologueWindow>();
        int followed = 0;
        w.next = delegate { followed++; };
        w.ButtonClicked(StoryPrologueWindow.SkipName);
        w.ButtonClicked(StoryPrologueWindow.SkipName);
        w.OpenTalk();
        Assert.AreEqual(new object[] { 1, true }, new object[] { Requests<TalkWindow>(), w.skipped });
        TalkWindow talk = loader.Last<TalkWindow>();
        Assert.AreEqual(StoryPrologueWindow.TalkId, talk.talkId);
        Assert.IsFalse(loader.requests.Find(r => r.windowType == typeof(TalkWindow)).closePrevious, "the prologue stays under its talk");
        talk.finishB();
        TweenPopupWindow panel = loader.Last<TweenPopupWindow>();
        Assert.AreSame(w, panel.Owner, "the panel stands for the prologue");
        Assert.AreEqual(new object[] { 0, 0 }, new object[] { followed, Requests<FadeSplashWindow>() }, "nothing follows while the panel stands");
        panel.ButtonClicked(TweenPopupWindow.CloseName);
        Assert.IsTrue(w.destroyOnClose, "the panel's close takes the prologue with it");
        Assert.AreEqual(0, Requests<FadeSplashWindow>(), "the splash waits for the panel to slide out");
        panel.OnTweenFinished();
        // Here the splash has no picture to fade and goes at once; what
        // follows runs on its close.
        FadeSplashWindow splash = loader.Last<FadeSplashWindow>();
        Assert.AreEqual(new object[] { true, 1 }, new object[] { splash.closeRequested, followed });
    }

    [Test]
    public void APrologueWithNothingToFollowLeadsToTheMainMenu()
    {
        StoryPrologueWindow w = TestWorld.Open<StoryPrologueWindow>();
        w.ButtonClicked(StoryPrologueWindow.SkipName);
        loader.Last<TalkWindow>().finishB();
        loader.Last<TweenPopupWindow>().ButtonClicked(TweenPopupWindow.CloseName);
        TweenPopupWindow panel = loader.Last<TweenPopupWindow>();
        Assert.AreEqual(0, Requests<MainMenuWindow>(), "the panel stands over the story first");
        panel.OnTweenFinished();
        Assert.GreaterOrEqual(Requests<MainMenuWindow>(), 1);
    }

    // Presentations skipped: no talk, the level's window at once on the
    // announced level, and the screen free.
    [Test]
    public void WithPresentationsSkippedTheLevelsWindowOpensAtOnce()
    {
        RecordingController controller = new RecordingController();
        controller.skipPresentation = true;
        GameController.instance = controller;
        WindowManager.get_Instance().OpenWindowWithCallback<LevelAnnounceWindow>(w => w.SetLevelId(3));
        LevelAnnounceWindow announce = loader.Last<LevelAnnounceWindow>();
        Assert.AreEqual(new object[] { 0, 1, 3, true, "" },
            new object[] { Requests<TalkWindow>(), Requests<LevelWindow>(), loader.Last<LevelWindow>().levelId, announce.isDestroyed, announce.shownText });
        Assert.IsFalse(mask.IsLocked);
    }

    // The level reached is the one opening at the highest player level not
    // above the player's: the forest from 1, the desert from 7, the tower
    // from 12.
    [TestCase(0, 0)]
    [TestCase(1, 1)]
    [TestCase(6, 1)]
    [TestCase(7, 2)]
    [TestCase(11, 2)]
    [TestCase(12, 3)]
    [TestCase(60, 3)]
    public void TheLevelReachedOpensAtTheHighestLevelNotAboveThePlayers(int playerLevel, int levelId)
    {
        LevelTable table = new LevelTable();
        foreach (string row in new[] { "3|12|Tower|lv_tower", "1|1|Forest|lv_forest", "2|7|Desert|lv_desert" }) table.ParseRow(row);
        Assert.AreEqual(levelId, table.ReachedAt(playerLevel));
    }
}
