using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;
using NUnit.Framework;

// The routines the frame loop steps, the value tween they start and the
// level wheel's scroll, without the engine.
[TestFixture]
public class RoutineAndWheelTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [Test]
    public void TheFlashWaitsThenStartsItsTweensOnce()
    {
        int started = 0;
        IEnumerator r = FlashBehaviour.FlashSteps(true, () => started++);
        Assert.IsTrue(r.MoveNext());
        Assert.IsInstanceOf<WaitForSeconds>(r.Current);
        Assert.AreEqual(0, started);
        Assert.IsFalse(r.MoveNext());
        Assert.IsFalse(r.MoveNext());
        Assert.AreEqual(1, started);
        Assert.Throws<NotSupportedException>(() => r.Reset());

        IEnumerator idle = FlashBehaviour.FlashSteps(false, () => started++);
        Assert.IsFalse(idle.MoveNext(), "an inactive visual does not flash");
        Assert.AreEqual(1, started);
    }

    [Test]
    public void TheGuildRoutineOpensTheMainWindowAfterItsWait()
    {
        IEnumerator r = new GuildManager().OpenMainWindowLater();
        Assert.IsTrue(r.MoveNext());
        Assert.IsNull(WindowManager.get_Instance().FindWindow<MainMenuWindow>());
        Assert.IsFalse(r.MoveNext());
        Assert.IsNotNull(WindowManager.get_Instance().FindWindow<MainMenuWindow>());
    }

    [Test]
    public void TheFlashStartsAShortAndALongValueTweenWithTheirOwnUpdates()
    {
        List<Hashtable> launches = new List<Hashtable>();
        MotionTween.startRecorder = delegate(GameObject o, Hashtable t) { launches.Add(t); };
        try { FlashBehaviour.StartTweens(null); }
        finally { MotionTween.startRecorder = null; }
        Assert.AreEqual(2, launches.Count);
        object[] first = { launches[0]["kind"], launches[0]["method"], launches[0]["origin"], launches[0]["target"], launches[0]["span"], launches[0]["onstep"], launches[0]["curve"] };
        Assert.AreEqual(new object[] { "feed", "scalar", 0f, 1f, 0.2f, "OnFirstUpdate", MotionTween.EaseKind.Linear }, first);
        Assert.AreEqual(new object[] { 0.4f, "OnSecondUpdate" }, new object[] { launches[1]["span"], launches[1]["onstep"] });
    }

    [TestCase(0f, -90f)]
    [TestCase(100f, -60f)]
    [TestCase(300f, 0f)]
    [TestCase(450f, 45f)]
    public void TheWheelTurnsThirtyDegreesPerItem(float x, float angle)
    {
        Assert.AreEqual(angle, LevelWheel.AngleForOffset(x), 1e-4);
    }

    [Test]
    public void ScrollingAndClickingTheWheel()
    {
        ToolkitFixture.UseDetachedClock();
        LevelWheel wheel = new LevelWheel { panel = new UIPanel() };
        wheel.panel.clipOffset = new Vector2(40f, 7f);
        wheel.ScrollToIndex(0);
        Assert.AreEqual(new[] { 0f, 7f }, new[] { wheel.panel.clipOffset.x, wheel.panel.clipOffset.y });
        Assert.AreEqual(-90f, LevelWheel.AngleForOffset(wheel.panel.clipOffset.x));
        LevelWindow window = new LevelWindow { levelId = 3, wheel = wheel };
        window.ScrollWheelTo(2);
        Assert.AreEqual(200f, wheel.panel.clipOffset.x);
        LevelItemClick click = new LevelItemClick { window = window };
        click.ShowLevelOf("3");
        Assert.IsNull(window.info, "the level shown already is not shown again");
    }
}
