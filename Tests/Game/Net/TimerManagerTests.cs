using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class TimerManagerTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [Test]
    public void LateFramesGiveOneTickEach()
    {
        List<int> ticks = new List<int>();
        Timer t = TimerManager.get_Instance().CreateTimer(1000);
        t.SetOnTick(delegate { ticks.Add(t.TickCount); });
        t.Start();
        TestWorld.Advance(2500);
        TestWorld.Advance(2500);
        TestWorld.Advance(2500);
        CollectionAssert.AreEqual(new[] { 2, 5, 7 }, ticks);
    }

    [Test]
    public void RepeatLimitCompletesAndIsRemoved()
    {
        int ticks = 0, completes = 0;
        Timer t = TimerManager.get_Instance().CreateRepeatTimer(100, 1);
        t.SetOnTick(delegate { ticks++; });
        t.SetOnComplete(delegate { completes++; });
        t.Start();
        TestWorld.Advance(100);
        Assert.AreEqual(1, ticks);
        Assert.AreEqual(1, completes);
        TestWorld.Advance(0);
        Assert.AreEqual(0, TimerManager.get_Instance().Count);
    }

    [Test]
    public void TickNowAndTimersWithoutCallbacks()
    {
        int ticks = 0;
        Timer now = TimerManager.get_Instance().CreateTimer(1000);
        now.SetOnTick(delegate { ticks++; });
        now.Start(true);
        Timer bare = TimerManager.get_Instance().CreateTimer(1000);
        bare.Start();
        TestWorld.Advance(0);
        Assert.AreEqual(1, ticks);
        Assert.IsTrue(bare.IsFinished());
    }

    [Test]
    public void AdjacentFinishedTimersLeaveInOnePassAndTheNextAdvances()
    {
        TimerManager m = TimerManager.get_Instance();
        m.CreateTimer(10).Stop();
        m.CreateTimer(10).Stop();
        int ticks = 0;
        Timer live = m.CreateTimer(10);
        live.SetOnTick(delegate { ticks++; });
        live.Start();
        TestWorld.Advance(10);
        Assert.AreEqual(1, m.Count);
        Assert.AreEqual(1, ticks);
        Timer loose = new Timer(1, 0);
        loose.Start();
        m.RemoveTimer(loose);
        Assert.AreEqual(1, m.Count);
        Assert.IsFalse(loose.IsRunning, "a timer the manager does not hold is stopped all the same");
    }
}
