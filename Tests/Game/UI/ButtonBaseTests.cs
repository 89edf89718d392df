using System;
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class ButtonBaseTests
{
    // A window that records each click it is handed, and may fail.
    public class ClickWindow : WindowBase
    {
        public readonly List<string> clicks = new List<string>();
        public bool fail;
        public ButtonBase nested;

        public override void ButtonClicked(string buttonName)
        {
            clicks.Add(buttonName);
            if (nested != null) nested.OnClick();
            if (fail) throw new InvalidOperationException("broken handler");
        }
    }

    // A button that records its callback and its sound in order.
    public class TraceButton : ButtonBase
    {
        public readonly List<string> trace = new List<string>();
        public int longPresses, releases;
        public override void DoClickCallback() { trace.Add("callback"); base.DoClickCallback(); }
        public override void PlayClickSound() { trace.Add("sound"); }
        public override void OnLongPress() { longPresses++; }
        public override void OnReleased() { releases++; }
    }

    private RecordingMaskWindow mask;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ButtonBase.clickBusy = false;
        mask = RecordingMaskWindow.Install();
    }

    private static ClickWindow OpenWindow()
    {
        WindowManager.get_Instance().OpenWindow<ClickWindow>();
        return TestWorld.Loader.Last<ClickWindow>();
    }

    private static TraceButton Button(WindowBase owner, string name)
    {
        TraceButton b = new TraceButton { ownerWindow = owner, nameWithoutObject = name };
        b.TryMarkReady();
        return b;
    }

    // A tap is taken only by a ready button of an open window while no
    // other click runs; otherwise nothing happens: no lock, no handler, no
    // callback, no sound.
    [TestCase("taken", true)]
    [TestCase("busy", false)]
    [TestCase("not ready", false)]
    [TestCase("held back", false)]
    [TestCase("window opening", false)]
    [TestCase("window closing", false)]
    [TestCase("window closed", false)]
    public void ATapRunsOnlyForAReadyButtonOfAnOpenWindow(string state, bool taken)
    {
        ClickWindow w = OpenWindow();
        TraceButton b = Button(w, "go");
        switch (state)
        {
            case "busy": ButtonBase.clickBusy = true; break;
            case "not ready": b.readyState = ButtonBase.NotReady; break;
            case "held back": b.readyState = ButtonBase.HeldBack; b.TryMarkReady(); break;
            case "window opening": w.SetState((int)WindowState.Opening); break;
            case "window closing": w.SetState((int)WindowState.Closing); break;
            case "window closed": w.SetState((int)WindowState.Closed); break;
        }
        bool wasBusy = ButtonBase.clickBusy;
        b.OnClick();
        Assert.AreEqual(taken ? new[] { "go" } : new string[0], w.clicks.ToArray());
        Assert.AreEqual(taken ? new[] { "callback", "sound" } : new string[0], b.trace.ToArray());
        Assert.AreEqual(taken, mask.IsLocked, "the tap locks the screen for the handler to free");
        Assert.AreEqual(wasBusy, ButtonBase.clickBusy, "the guard is left as the tap found it");
    }

    // A button given to no window runs only its own callback: no lock and
    // no handler, since no window was set up to free the lock.
    [Test]
    public void AButtonOfNoWindowRunsOnlyItsCallback()
    {
        TraceButton b = Button(null, "loose");
        b.OnClick();
        Assert.AreEqual(new object[] { "callback,sound", false }, new object[] { string.Join(",", b.trace.ToArray()), mask.IsLocked });
        b.readyState = ButtonBase.HeldBack;
        b.OnClick();
        Assert.AreEqual(2, b.trace.Count, "and only while it is ready");
    }

    [Test]
    public void ATapThatAHandlerCausesOnAnyButtonIsDropped()
    {
        ClickWindow w = OpenWindow();
        TraceButton first = Button(w, "first"), second = Button(w, "second");
        w.nested = second;
        first.OnClick();
        w.nested = first;
        first.OnClick();
        Assert.AreEqual(new[] { "first", "first" }, w.clicks.ToArray(), "neither the other button nor the same one ran inside the handler");
        Assert.IsFalse(ButtonBase.clickBusy);
    }

    [Test]
    public void WithoutLockOrSoundTheTapStillRunsItsHandlerAndCallback()
    {
        ClickWindow w = OpenWindow();
        TraceButton b = Button(w, "quiet");
        b.lockOnClick = false;
        b.playClickSound = false;
        int called = 0;
        b.clickCallback = delegate { called++; };
        b.OnClick();
        Assert.AreEqual(new object[] { 1, 1, false, "callback" }, new object[] { w.clicks.Count, called, mask.IsLocked, string.Join(",", b.trace.ToArray()) });
    }

    // A handler that throws frees the guard and the lock, and the error goes
    // on to the caller without the click sound.
    [Test]
    public void AFailingHandlerFreesTheLockBeforeTheErrorGoesOn()
    {
        ClickWindow w = OpenWindow();
        TraceButton b = Button(w, "go");
        w.fail = true;
        Assert.Throws<InvalidOperationException>(delegate { b.OnClick(); });
        Assert.AreEqual(new object[] { false, false, 0, 1 }, new object[] { ButtonBase.clickBusy, mask.IsLocked, b.trace.Count, TestWorld.sink.Count("error:button go") });
        w.fail = false;
        b.OnClick();
        Assert.AreEqual(2, w.clicks.Count, "the next tap is taken");
    }

    [Test]
    public void MarkReadyReleasesAHeldButtonAndTryMarkReadyDoesNot()
    {
        TraceButton b = new TraceButton { readyState = ButtonBase.HeldBack };
        b.TryMarkReady();
        Assert.AreEqual(ButtonBase.HeldBack, b.readyState);
        b.MarkReady();
        Assert.AreEqual(ButtonBase.Ready, b.readyState);
        b.Start();
        Assert.AreEqual(ButtonBase.Ready, b.readyState);
        TraceButton stored = new TraceButton { readyOnStart = false };
        stored.Start();
        Assert.AreEqual(ButtonBase.NotReady, stored.readyState, "a button not stored ready waits for MarkReady");
    }

    // A press held half a second fires the long press once and disarms; a
    // drag disarms but keeps the time; a tap clears it.
    [Test]
    public void ALongPressFiresOnceAtHalfASecond()
    {
        TraceButton b = new TraceButton();
        b.HandlePress(true);
        b.StepPress(0.3f);
        b.HandleDrag(new NuvraEngine.Vector2(1f, 0f));
        b.StepPress(0.3f);
        Assert.AreEqual(0, b.longPresses, "a drag cancels the press");
        b.HandlePress(true);
        b.StepPress(0.2f);
        Assert.AreEqual(1, b.longPresses, "the dragged press's time counts toward the next");
        b.StepPress(1f);
        Assert.AreEqual(1, b.longPresses, "once per press");
        b.HandlePress(true);
        b.StepPress(0.1f);
        b.HandlePress(false);
        Assert.AreEqual(1, b.releases);
        b.OnClick();
        Assert.AreEqual(0f, b.pressTime);
    }
}
