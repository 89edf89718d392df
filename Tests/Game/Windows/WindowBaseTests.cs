using System;
using System.Collections.Generic;
using NUnit.Framework;
using NuvraEngine;

[TestFixture]
public class WindowBaseTests
{
    public class ClickWindow : WindowBase
    {
        public readonly List<string> clicks = new List<string>();
        public bool fail;

        public override void ButtonClicked(string buttonName)
        {
            clicks.Add(buttonName);
            if (fail) throw new InvalidOperationException("broken handler");
        }
    }

    // A window whose handler runs under the shared guard.
    public class GuardedWindow : WindowBase
    {
        public readonly List<string> handled = new List<string>();

        public override void ButtonClicked(string name) { ClickGuarded("guarded window", name, Clicked); }

        private void Clicked(string name)
        {
            if (name == "Broken") throw new InvalidOperationException("broken handler");
            handled.Add(name);
        }
    }

    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [Test]
    public void AFaultInAGuardedHandlerIsLoggedUnderTheWindowsWordAndGoesNoFurther()
    {
        GuardedWindow w = new GuardedWindow();
        w.ButtonClicked("Fine");
        Assert.DoesNotThrow(() => w.ButtonClicked("Broken"));
        Assert.AreEqual(new[] { "Fine" }, w.handled.ToArray());
        List<string> errors = TestWorld.sink.lines.FindAll(l => l.StartsWith("error:"));
        Assert.AreEqual(1, errors.Count);
        StringAssert.StartsWith("error:guarded window: System.InvalidOperationException: broken handler", errors[0]);
    }

    // Where the content starts the open and ends the close, for home (10, 20).
    [TestCase(0, 0f, 0f, 0f, 0f)]
    [TestCase(2, 10f, 520f, 10f, 520f)]
    [TestCase(4, 10f, 520f, 10f, 520f)]
    [TestCase(5, -630f, 20f, 650f, 20f)]
    [TestCase(6, 650f, 20f, -630f, 20f)]
    [TestCase(7, -630f, 20f, -630f, 20f)]
    [TestCase(8, 650f, 20f, 650f, 20f)]
    [TestCase(9, -630f, 20f, -1910f, 20f)]
    [TestCase(10, 650f, 20f, 1930f, 20f)]
    public void EachKindStartsAndEndsWhereItsSlideSays(int kind, float sx, float sy, float ex, float ey)
    {
        Vector2 home = new Vector2(10f, 20f);
        Vector2 start = WindowBase.StartOffsetOf(kind, home);
        Vector2 end = WindowBase.CloseEndOf(kind, start);
        Assert.AreEqual(new[] { sx, sy, ex, ey }, new[] { start.x, start.y, end.x, end.y });
    }

    [Test]
    public void FullScreenWindowsSlideFromTheRightWhatEverTheirPrefabSays()
    {
        WindowBase full = new ClickWindow { animationKind = 3 };
        WindowBase popup = new ClickWindow { animationKind = 3, isPopup = true };
        foreach (WindowBase w in new[] { full, popup })
            typeof(WindowBase).GetMethod("Setup", System.Reflection.BindingFlags.Instance | System.Reflection.BindingFlags.NonPublic).Invoke(w, null);
        Assert.AreEqual(new[] { 10, 3 }, new[] { full.animationKind, popup.animationKind });
    }

    [Test]
    public void ALateCloseEndLeavesAReopenedWindowAlone()
    {
        WindowManager.get_Instance().OpenWindow<ClickWindow>();
        ClickWindow w = TestWorld.Loader.Last<ClickWindow>();
        w.OnCloseAnimationDone();
        Assert.AreEqual(new object[] { (int)WindowState.Open, false, false }, new object[] { w.state, w.closedByAnimation, w.isDestroyed });
    }
}
