using System;
using System.Collections;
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
        Assert.IsNull(WindowManager.get_Instance().FindWindow<MainWindow>());
        Assert.IsFalse(r.MoveNext());
        Assert.IsNotNull(WindowManager.get_Instance().FindWindow<MainWindow>());
    }

    [Test]
    public void AValueTweenRunsFromItsStartToItsEndOnce()
    {
        float last = -1;
        int ends = 0;
        Hashtable args = FlashBehaviour.Tween(FlashBehaviour.FirstTime, v => last = v);
        args[MotionTween.OnCompleteKey] = (Action)(() => ends++);
        ValueTween t = new ValueTween();
        t.Setup(args);
        t.Step(0.1f);
        Assert.AreEqual(0.5f, last, 1e-5);
        t.Step(0.15f);
        t.Step(0.1f);
        Assert.AreEqual(new object[] { 1f, 1 }, new object[] { last, ends });
        Assert.Throws<ArgumentException>(() => MotionTween.Hash("from", 0f, "to"));
        Assert.Throws<ArgumentException>(() => MotionTween.Hash(1, 0f));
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
