using System;
using System.Collections;
using NUnit.Framework;

[TestFixture]
public class SceneLoaderTests
{
    // The bar from one frame's progress values: 20 % for the transition
    // scene, 50 % for the target, 30 % for the resources, full past 98 %.
    [TestCase(1, 0.5f, -1f, 0f, 0.1f)]
    [TestCase(2, 1f, 0.5f, 0f, 0.45f)]
    [TestCase(2, 1f, 1f, 0.5f, 0.85f)]
    [TestCase(2, 1f, 0.985f, 1f, 1f)]
    [TestCase(2, 1f, 1f, 0.94f, 1f)]
    public void TheBarWeighsTheLoads(int phase, float transition, float target, float resources, float shown)
    {
        SceneLoader l = new SceneLoader();
        l.phase = phase;
        l.StepProgress(transition, target, resources);
        Assert.AreEqual(shown, l.shownProgress, 1e-5);
    }

    [Test]
    public void TheShownProgressNeverGoesDown()
    {
        SceneLoader l = new SceneLoader();
        l.phase = 1;
        l.StepProgress(1f, -1f, 0f);
        Assert.AreEqual(0.2f, l.shownProgress, 1e-6);
        l.phase = 2;
        l.StepProgress(1f, 0f, 0f);
        l.StepProgress(1f, 0.1f, 0f);
        Assert.AreEqual(0.25f, l.shownProgress, 1e-6);
        l.StepProgress(1f, 0.05f, 0f);
        Assert.AreEqual(0.25f, l.shownProgress, 1e-6, "a lower target progress is not taken");
    }

    [Test]
    public void TheMainSceneDoesNotWaitForResources()
    {
        RecordingSceneLoader.Install();
        SceneLoader.Instance.LoadSceneEx(SceneLoader.MainScene, false, null, null);
        Assert.IsFalse(SceneLoader.Instance.waitForResources);
        SceneLoader.Instance.LoadSceneEx(SceneLoader.BattleScene, false, null, null);
        Assert.IsTrue(SceneLoader.Instance.waitForResources);
    }

    // Delayed calls never call back before their first wait.
    [Test]
    public void DelayedCallsWaitBeforeCallingBack()
    {
        int calls = 0;
        Action count = delegate { calls++; };
        IEnumerator[] routines = {
            SceneLoader.DelayCall(count, 0f), SceneLoader.DelayFrameCall(count, 10), SceneLoader.NextFrameCall(count) };
        foreach (IEnumerator r in routines)
        {
            int before = calls;
            Assert.IsTrue(r.MoveNext(), "a first wait");
            Assert.AreEqual(before, calls, "no call back in the starting frame");
            Assert.IsFalse(r.MoveNext(), "one wait only");
            Assert.AreEqual(before + 1, calls);
        }
        IEnumerator delay = SceneLoader.DelayCall(count, 0f);
        delay.MoveNext();
        Assert.IsInstanceOf<NuvraEngine.WaitForSeconds>(delay.Current, "0 s still waits for the engine's timer");
    }

    [Test]
    public void WaitUntilCallTestsWhenStartedAndThenEachFrame()
    {
        int calls = 0;
        IEnumerator ready = SceneLoader.WaitUntilCall(delegate { return true; }, delegate { calls++; });
        Assert.IsFalse(ready.MoveNext(), "an already true condition calls back at once");
        Assert.AreEqual(1, calls);
        bool flag = false;
        IEnumerator later = SceneLoader.WaitUntilCall(delegate { return flag; }, delegate { calls++; });
        Assert.IsTrue(later.MoveNext());
        Assert.IsTrue(later.MoveNext());
        flag = true;
        Assert.IsFalse(later.MoveNext());
        Assert.AreEqual(2, calls);
    }

    [TestCase("", 0)]
    [TestCase(null, 0)]
    [TestCase("\u4E00\u9EAFa", 5)]
    [TestCase("\u9EB0", 1)]
    public void DisplayWidthCountsIdeographsTwice(string text, int width)
    {
        Assert.AreEqual(width, SceneLoader.GetDisplayWidth(text));
    }

    [Test]
    public void IntArraysAsText()
    {
        Assert.AreEqual("[1,-2,3]", SceneLoader.IntArrayToText(new[] { 1, -2, 3 }));
        Assert.AreEqual("null", SceneLoader.IntArrayToText(null));
    }
}
