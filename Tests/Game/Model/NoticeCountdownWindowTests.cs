using NUnit.Framework;

[TestFixture]
public class NoticeCountdownWindowTests
{
    private const int Start = 2000000;

    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.CopyGenerated(TextTableManager.TableName);
        GameUtil.SetServerTime((Start - 2) * 1000L + 1000, 0);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static string Text(string key) { return TextTableManager.GetInstance().GetText(key); }

    [Test]
    public void TheCountdownRunsFromBeforeTheStartToTheEndAndThenStops()
    {
        NoticeCountdownWindow w = new NoticeCountdownWindow { activityTime = new[] { Start, Start + 2 } };
        w.Start();
        StringAssert.StartsWith(Text(CountdownWindowBase.BeforeStartTextKey), w.countdownText);
        Assert.IsTrue(w.actionDisabled);
        TestWorld.Advance(2000);
        Assert.AreEqual(Text(CountdownWindowBase.RunningTextKey) + " " + DurationText.Format(2), w.countdownText, "running at the start, the time after a space");
        Assert.IsFalse(w.actionDisabled);
        TestWorld.Advance(2000);
        StringAssert.StartsWith(Text(CountdownWindowBase.RunningTextKey), w.countdownText, "still running at the end");
        TestWorld.Advance(1000);
        Assert.AreEqual(Text(CountdownWindowBase.EndedTextKey), w.countdownText);
        Assert.IsNull(w.timer);
        Assert.IsFalse(w.actionDisabled, "the button keeps its last state");
    }

    [Test]
    public void AnEndedActivityShowsItAtOnceAndItsTimerStopsAtItsFirstTick()
    {
        NoticeVipCountdownWindow w = new NoticeVipCountdownWindow { activityTime = new[] { Start - 10, Start - 5 } };
        w.Start();
        Assert.AreEqual(Text(CountdownWindowBase.EndedTextKey), w.countdownText);
        Assert.IsNotNull(w.timer, "the timer is still started");
        TestWorld.Advance(1000);
        Assert.IsNull(w.timer, "and stops at its first tick");
        w.ButtonClicked("other");
        Assert.IsFalse(w.closeRequested);
        w.ButtonClicked(CountdownWindowBase.CloseButtonName);
        Assert.IsTrue(w.closeRequested);
    }

    // A notice the server announces open throughout has the window {0, 0}:
    // nothing to count down to, no end passed.
    [Test]
    public void AnActivityOpenThroughoutHasNoTimeLimitAndItsWayOnStaysOpen()
    {
        NoticeVipCountdownWindow w = new NoticeVipCountdownWindow { activityTime = new[] { 0, 0 } };
        w.Start();
        Assert.AreEqual(new object[] { "No time limit", false }, new object[] { w.countdownText, w.actionDisabled });
        TestWorld.Advance(1000);
        Assert.IsNull(w.timer, "nothing is counted");
        Assert.AreEqual("No time limit", w.countdownText);
    }

    [Test]
    public void TheVipWindowOpensOnTheChosenPageAndBringsTheWindowBack()
    {
        NoticeVipCountdownWindow w = TestWorld.Open<NoticeVipCountdownWindow>();
        w.activityTime = new[] { Start, Start + 100 };
        w.Start();
        VipWindow.selectedTab = 3;
        w.OnAction();
        VipWindow vip = WindowManager.get_Instance().FindWindow<VipWindow>();
        Assert.AreEqual(3, vip.tab);
        Assert.IsTrue(w.closedByAnimation);
        vip.PlayCloseAnimation();
        Assert.AreEqual((int)WindowState.Open, w.state, "shown again");
        w.OnDestroyHook();
        Assert.IsNull(w.timer);
        Assert.AreEqual(0, TimerManager.get_Instance().Count, "the destroyed window's timer is removed");
        VipWindow.selectedTab = 0;
    }
}
