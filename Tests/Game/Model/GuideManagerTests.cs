using System.Collections.Generic;
using NUnit.Framework;
using static ModelWorld;

[TestFixture]
public class GuideManagerTests
{
    private const string Pass = "5,-";
    private GuideManager g;
    private GuideView view;
    private Player player;

    private static readonly int[] Steps =
    {
        7001000, 8001000, 8003000, 8006000, 9001000, 12001000, 13001000, 16001000, 17001000, 19001000, 20001000,
        23001000, 101001000, 103001000, 108001000, 110001000,
    };

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        List<string> rows = new List<string> { GuideFixture.Row(GuideFixture.FirstRow, GuideFixture.FirstRow, 0, Pass) };
        foreach (int s in Steps) rows.Add(GuideFixture.Row(s, s == 19001000 ? 20001000 : s, 0, Pass));
        rows.Add(GuideFixture.Row(301001000, 301001000, 0, "1,10"));
        rows.Add(GuideFixture.Row(302001000, 302001000, 7, "1,20#5,-"));
        rows.Add(GuideFixture.Row(303001000, 303001000, 0, "1,30#1,20"));
        rows.Add(GuideFixture.Row(400001000, 400001000, 0, "2,target_button"));
        rows.Add(GuideFixture.Row(400002000, 400002000, 0, "-"));
        rows.Add(GuideFixture.Row(400003000, 400003000, 0, "3,-"));
        rows.Add(GuideFixture.Row(GuideManager.EndStep, GuideManager.EndStep, 0, "1,1000"));
        view = GuideFixture.Table(rows.ToArray());
        g = GuideManager.GetInstance();
        player = PlayerManager.GetInstance().player;
        player.uid = "p1";
        player.mainCardUid = "main";
        player.level = 1;
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static void Team(int cards)
    {
        string[] uids = { "a", "b", "c", "d", "e", "f" };
        string[] main = new string[5];
        string[] subs = new string[5];
        for (int i = 0; i < cards; i++)
        {
            if (i < 5) main[i] = uids[i];
            else subs[i - 5] = uids[i];
        }
        for (int i = cards; i < 5; i++) main[i] = ConfigMarkers.None;
        ArmyManager.GetInstance().SetArmy(1, 0, "", main, subs, 0);
    }

    // stored step, largest cleared main mission (0: none), team cards,
    // prop 71006 held, main card's skill EXP (-1: no main card), beast owned,
    // astrolabe entries -> step after the login resync.
    [TestCase(19001000, 41004, 0, false, 0, false, 0, 23001000, TestName = "resume mapping first, then the cleared mission")]
    [TestCase(20001000, 41004, 0, false, 0, false, 0, 23001000, TestName = "the fourth mission cleared at its step")]
    [TestCase(7001000, 41001, 0, false, 0, false, 0, 8001000, TestName = "first mission cleared without the prop")]
    [TestCase(7001000, 41001, 0, true, 0, false, 0, 7001000, TestName = "first mission cleared with the prop")]
    [TestCase(8001000, 0, 2, false, 0, false, 0, 8001000, TestName = "two cards go forward and back")]
    [TestCase(8001000, 0, 3, false, 0, false, 0, 9001000, TestName = "three cards go forward")]
    [TestCase(9001000, 41002, 3, false, 5, false, 0, 13001000, TestName = "a trained skill passes the skill step")]
    [TestCase(9001000, 41002, 3, false, -1, false, 0, 12001000, TestName = "no main card matches no rule")]
    [TestCase(16001000, 41003, 0, false, 0, true, 0, 17001000, TestName = "an owned beast passes the beast step")]
    [TestCase(17001000, 0, 0, false, 0, false, 0, 16001000, TestName = "no beast goes back")]
    [TestCase(101001000, 0, 0, false, 0, false, 1, 108001000, TestName = "an active astrolabe entry")]
    [TestCase(110001000, 0, 0, false, 0, false, 0, 103001000, TestName = "the counter that starts at one")]
    public void LoginResync(int step, int mission, int team, bool prop, int skillExp, bool beast, int astrolabe, int expected)
    {
        if (mission != 0) FuBenManager.GetInstance().SetNormalCompleted(new[] { new[] { mission, 1, 0 } });
        if (team > 0) Team(team);
        if (prop) StorageManager.GetInstance().props.Hold(new Prop(71006, 1));
        if (skillExp >= 0)
            StorageManager.GetInstance().cards.Hold(new Card { uid = "main", sid = 1, skills2 = new[] { new Skill { exp = skillExp } } });
        ConfigFixture.Write(BeastEvolveTable.TableName, "11,0|12,600");
        if (beast) StorageManager.GetInstance().cards.Hold(new Card { uid = "beast", sid = 12 });
        if (astrolabe > 0)
        {
            ConfigFixture.Write(GoddessAstrolabeManager.TableName, "1|0|0|-|0|0|1|0|1|A|-");
            ConfigFixture.Write(AstrolabeSampleTable.TableName, "1|1|1");
            GoddessAstrolabeManager.GetInstance().ActivateStar(1);
        }
        g.InitGuide(step, null);
        Assert.AreEqual(expected, g.stepId);
        Assert.AreEqual(GuideManager.IndexOf(expected), g.stepIndex);
    }

    // The login reads the guide before the teams and the main chapter: the
    // resync runs again from the reply's step as they come in, and not once
    // the guide has moved on since.
    [TestCase(false, 12001000, TestName = "the team and the cleared mission read later move the step")]
    [TestCase(true, 13001000, TestName = "a step moved on before they came stays")]
    public void LoginResyncOnceTheTeamAndTheChapterAreIn(bool movedOn, int expected)
    {
        g.InitGuide(9001000, null);
        Assert.AreEqual(8001000, g.stepId, "no team read yet: back to putting cards in");
        if (movedOn) g.SetStep(13001000);
        Team(3);
        g.ResyncAfterLogin(false);
        FuBenManager.GetInstance().SetNormalCompleted(new[] { new[] { 41002, 1, 0 } });
        g.ResyncAfterLogin(true);
        Assert.AreEqual(expected, g.stepId);
        g.SetStep(17001000);
        g.ResyncAfterLogin(true);
        Assert.AreEqual(17001000, g.stepId, "the login's resync runs once the chapter is read, not again");
    }

    // Trigger levels 10, 20, 30 on steps A, B, C.
    [TestCase(30, 301001000, GuideManager.EndStep, TestName = "at the last level past its step")]
    [TestCase(25, 301001000, 303001000, TestName = "between levels waits at the next one")]
    [TestCase(20, 302001000, 302001000, TestName = "at its own level step stays")]
    [TestCase(20, 301001000, 303001000, TestName = "at a level past its step moves on")]
    [TestCase(40, 301001000, GuideManager.EndStep, TestName = "above every level")]
    [TestCase(5, 7001000, 7001000, TestName = "below every level")]
    public void LevelGuides(int level, int step, int expected)
    {
        player.level = level;
        g.InitGuide(step, null);
        CollectionAssert.AreEqual(new[] { 10, 20, 30 }, g.triggerLevels, "each level once, 1000 left out");
        CollectionAssert.AreEqual(new[] { 301001000, 302001000, 303001000 }, g.levelGuideSteps);
        Assert.AreEqual(expected, g.stepId);
    }

    [TestCase(400002000, 1, false, TestName = "no conditions")]
    [TestCase(301001000, 5, true, TestName = "a level not reached")]
    [TestCase(301001000, 10, false, TestName = "a level reached")]
    [TestCase(GuideManager.EndStep, 999, true, TestName = "the end step for good")]
    [TestCase(400001000, 1, true, TestName = "a missing object")]
    public void GuideOver(int step, int level, bool over)
    {
        player.level = level;
        g.SetStep(step);
        Assert.AreEqual(over, g.IsGuideOver());
    }

    [Test]
    public void ObjectsSweepsAndTheGuideOverWindow()
    {
        g.SetStep(400001000);
        TestWorld.sink.objects.Add("target_button");
        Assert.IsFalse(g.IsGuideOver());
        SweepManager.GetInstance().active = true;
        Assert.IsTrue(g.IsGuideOver());
        SweepManager.GetInstance().active = false;
        g.SetStep(400003000);
        Assert.IsTrue(g.IsGuideOver());
        Assert.IsTrue(g.IsGuideOver());
        Assert.AreEqual(1, TestWorld.Windows.Count, "the guide-over window opens once");
        WindowManager.get_Instance().FindPopup<GuideOverWindow>().advance();
        Assert.AreEqual(GuideManager.EndStep, g.stepId);
    }

    // The guide-over window's next shows the second page, then closes it;
    // its end runs the guide's advance once and lets the window come again.
    [Test]
    public void TheGuideOverWindowsNextTurnsThePageThenCloses()
    {
        g.SetStep(400003000);
        Assert.IsTrue(g.IsGuideOver());
        GuideOverWindow w = WindowManager.get_Instance().FindPopup<GuideOverWindow>();
        w.ShowPage(0);
        w.ButtonClicked(GuideOverWindow.NextName);
        Assert.AreEqual(1, w.page);
        w.ButtonClicked(GuideOverWindow.NextName);
        Assert.AreEqual(2, w.page);
        w.ButtonClicked(GuideOverWindow.NextName);
        Assert.AreEqual(2, w.page, "no third page");
        w.OnDeactivated();
        Assert.AreEqual(new object[] { GuideManager.EndStep, false, null }, new object[] { g.stepId, g.guideOverShown, w.onFinished });
    }

    [Test]
    public void StepsCompareByRow()
    {
        g.SetStep(99);
        Assert.AreEqual(0, g.stepIndex);
        Assert.IsFalse(g.IsCurrentStep(99) || g.IsCurrentStep(GuideFixture.FirstRow), "nothing is current at row 0");
        g.SetStep(9001000);
        Assert.IsTrue(g.IsCurrentStep(9001000));
        Assert.IsTrue(g.IsStepPassed(8006000) && g.IsBeforeStep(12001000) && g.IsAtOrAfterStep(9001000));
        Assert.IsTrue(g.IsNotCurrentStep(8001000));
        Assert.AreEqual("Step 9001000\ngo", g.GetStepText());
    }

    [Test]
    public void NextStepMasksTheView()
    {
        player.level = 10;
        g.SetStep(301001000);
        view.highlightVisible = true;
        g.NextGuideStep();
        Assert.AreEqual(302001000, g.stepId);
        Assert.IsTrue(view.maskVisible && !view.highlightVisible);
    }

    [Test]
    public void NextStepStaysOnALastRowThatMayRun()
    {
        ConfigFixture.Cleanup();
        ConfigFixture.Reset();
        view = GuideFixture.Steps(7001000);
        g = GuideManager.GetInstance();
        g.view = view;
        g.SetStep(7001000);
        g.NextGuideStep();
        Assert.AreEqual(7001000, g.stepId, "the last row stays");
    }

    [Test]
    public void ShowingPicksTheTeamStepAndTheTalks()
    {
        Team(2);
        g.SetStep(8003000);
        g.ShowGuide();
        Assert.AreEqual(8006000, g.stepId);
        Assert.AreEqual(new object[] { true, true, 8006000 }, new object[] { view.active, view.pointerVisible, view.shownStep });

        player.level = 20;
        ConfigFixture.Write(TalkSampleManager.TableName, "7|71");
        ConfigFixture.Write(TalkLineSampleManager.TableName, "71|Elder|Onward.");
        g.SetStep(302001000);
        g.ShowGuide();
        TalkWindow talk = WindowManager.get_Instance().FindWindow<TalkWindow>();
        Assert.AreEqual(7, talk.talkId);
        // The talk's end goes on to the next step.
        talk.ButtonClicked(TalkWindow.NextName);
        Assert.AreEqual(303001000, g.stepId);
    }

    [Test]
    public void NewFunctionOpensOnceForAReachedLevel()
    {
        player.level = 30;
        g.SetStep(303001000);
        Assert.IsTrue(g.CheckNewFunction());
        Assert.IsFalse(g.CheckNewFunction(), "already shown");
        Assert.AreEqual(1, TestWorld.Windows.Count);
        player.guideMarkA = true;
        g.SetStep(101001000);
        Assert.IsFalse(g.CheckNewFunction());
        Assert.AreEqual(131001000, g.stepId);
    }

    [Test]
    public void SubGuideBeginsEachStepOnceThenEnds()
    {
        g.SetStep(GuideManager.EndStep);
        GuideManager.SetSubGuideType(GuideManager.BeastSubGuide);
        for (int step = 900001000; step <= 900004000; step += 1000)
        {
            g.ContinueSubGuide();
            Assert.AreEqual(step, g.subStepId);
            Assert.AreEqual(GuideManager.BeastSubGuide, GuideManager.subGuideType);
        }
        g.ContinueSubGuide();
        Assert.AreEqual(GuideManager.NoSubGuide, GuideManager.subGuideType);
        Assert.IsFalse(view.active || view.highlightVisible, "the view closed");
        CollectionAssert.IsEmpty(g.sessionSubSteps);
    }

    [Test]
    public void BeastSubGuideNeedsAnOwnedFirstQualityStage()
    {
        ModelWorld.Write(new[] { CardRow(11, 2, F(5, 1)), CardRow(12, 2, F(5, 3)), CardRow(13, 2, F(5, 1)) }, null, null, null);
        ConfigFixture.Write(BeastEvolveTable.TableName, "11,0|12,600\n13,0");
        ConfigFixture.Write(ExchangeSampleManager.TableName, "600|X|3|5|12|0|0|0|0|level*20*L|1*0*1");
        g.SetStep(GuideManager.EndStep);
        player.level = 20;
        StorageManager.GetInstance().cards.Hold(new Card { uid = "b1", sid = 11 });
        Assert.AreEqual(GuideManager.NoSubGuide, g.TryStartBeastSubGuide(), "the offer's cost is not held");
        player.currency1 = 1;
        Assert.AreEqual(GuideManager.BeastSubGuide, g.TryStartBeastSubGuide());
        player.level = 25;
        StorageManager.GetInstance().cards.items.Clear();
        StorageManager.GetInstance().cards.Hold(new Card { uid = "b2", sid = 12 });
        Assert.AreEqual(GuideManager.NoSubGuide, g.TryStartBeastSubGuide(), "at the last stage");
        g.SetStep(7001000);
        Assert.AreEqual(GuideManager.NoSubGuide, g.TryStartBeastSubGuide(), "not while the guide runs");
    }

    [Test]
    public void ShowCountsArePerPlayer()
    {
        g.IncrementShowCount(3);
        g.IncrementShowCount(3);
        Assert.AreEqual(2, g.GetShowCount(3));
        player.uid = "p2";
        Assert.AreEqual(0, g.GetShowCount(3));
    }

    [Test]
    public void GuideSkipEndsTheGuideAtLogin()
    {
        GameController.instance = new RecordingController { skipTutorial = true };
        g.InitGuide(7001000, new[] { 900001000 });
        Assert.AreEqual(GuideManager.EndStep, g.stepId);
        Assert.IsTrue(g.IsSubStepDone(900001000));
        Assert.AreSame(view, g.view);
    }
}
