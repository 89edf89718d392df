using System;
using System.Collections.Generic;
using NUnit.Framework;

// The window manager's stack and popups, through the recording loader:
// every open is recorded and completed with a window made by new.
[TestFixture]
public class WindowManagerTests
{
    public class PlainWindow : WindowBase { }
    public class DerivedWindow : PlainWindow { }
    public class OtherWindow : WindowBase { }
    // Records what each begin saw of the shown-again flag.
    public class BeginRecordingWindow : WindowBase
    {
        public readonly List<bool> begins = new List<bool>();
        public override void OnBegin() { begins.Add(shownAgain); }
    }

    private WindowManager manager;
    private RecordingWindowLoader loader;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        manager = WindowManager.get_Instance();
        loader = TestWorld.Loader;
    }

    private T Open<T>() where T : WindowBase
    {
        manager.OpenWindow<T>();
        return loader.Last<T>();
    }

    private string Stack()
    {
        return string.Join(",", manager.StackedWindows().ConvertAll(w => w.Name).ToArray());
    }

    // (isPopup, closePrevious, hidePrevious) of each open form.
    [TestCase("OpenWindow", false, true, true)]
    [TestCase("OpenWindowWithCallback", false, true, true)]
    [TestCase("OpenWindowHidePrevious", false, false, true)]
    [TestCase("OpenWindowHidePreviousWithCallback", false, false, true)]
    [TestCase("OpenWindowOptionalHide", false, false, false)]
    [TestCase("OpenPopup", true, false, true)]
    [TestCase("OpenPopupWithCallback", true, false, true)]
    [TestCase("OpenPopupNoHide", true, false, false)]
    public void EachOpenFormAsksForItsFlags(string form, bool popup, bool close, bool hide)
    {
        loader.completeAtOnce = false;
        Action<PlainWindow> cb = delegate { };
        switch (form)
        {
            case "OpenWindow": manager.OpenWindow<PlainWindow>(); break;
            case "OpenWindowWithCallback": manager.OpenWindowWithCallback(cb); break;
            case "OpenWindowHidePrevious": manager.OpenWindowHidePrevious<PlainWindow>(); break;
            case "OpenWindowHidePreviousWithCallback": manager.OpenWindowHidePreviousWithCallback(cb); break;
            case "OpenWindowOptionalHide": manager.OpenWindowOptionalHide(cb, false); break;
            case "OpenPopup": manager.OpenPopup<PlainWindow>(); break;
            case "OpenPopupWithCallback": manager.OpenPopupWithCallback(cb); break;
            case "OpenPopupNoHide": manager.OpenPopupNoHide(cb); break;
        }
        WindowOpenRequest r = loader.requests[0];
        Assert.AreEqual(new object[] { typeof(PlainWindow), popup, close, hide, "ui/plainWindow" },
            new object[] { r.windowType, r.isPopup, r.closePrevious, r.hidePrevious, r.PrefabPath });
    }

    [Test]
    public void ThePrefabIsTheClassNameWithASmallFirstLetter()
    {
        Assert.AreEqual("maincardStrengWindow", WindowManager.PrefabNameOf(typeof(MaincardStrengWindow)));
    }

    [Test]
    public void AFullScreenOpenClosesTheWindowBelowAndTheCloseGoesBack()
    {
        PlainWindow a = Open<PlainWindow>();
        manager.OpenWindowHidePrevious<OtherWindow>();
        OtherWindow b = loader.Last<OtherWindow>();
        Assert.AreEqual("PlainWindow,OtherWindow", Stack());
        Assert.AreEqual(new object[] { true, false, (int)WindowState.Closed, (int)WindowAnimationKind.RightInLeftOut },
            new object[] { a.closedByAnimation, a.isDestroyed, a.state, a.animationKind }, "hidden, kept on the stack");
        Assert.AreSame(a, b.GetPreviousWindow());
        b.CloseWindow();
        Assert.AreEqual("PlainWindow", Stack());
        Assert.AreEqual(new object[] { true, (int)WindowState.Open, (int)WindowAnimationKind.LeftInRightOut, false },
            new object[] { b.isDestroyed, a.state, a.animationKind, a.hiddenByNext }, "the revealed window slides in from the left");
    }

    // The hidden flag is gone once the window shows again; its begin step
    // still tells that showing from the first, and the flag does not outlive it.
    [Test]
    public void ABeginAfterTheNextWindowClosedSeesTheWindowShownAgain()
    {
        BeginRecordingWindow a = Open<BeginRecordingWindow>();
        manager.OpenWindowHidePrevious<OtherWindow>();
        loader.Last<OtherWindow>().CloseWindow();
        manager.OpenWindow<OtherWindow>();
        Assert.AreEqual(new object[] { new[] { false, true }, false, false },
            new object[] { a.begins.ToArray(), a.shownAgain, loader.Last<OtherWindow>().shownAgain });
    }

    [Test]
    public void DestroyedEntriesOnTopArePoppedBeforeTheNextOpen()
    {
        PlainWindow bottom = Open<PlainWindow>();
        manager.OpenWindowHidePrevious<OtherWindow>();
        manager.OpenWindowHidePrevious<DerivedWindow>();
        loader.Last<OtherWindow>().isDestroyed = true;
        loader.Last<DerivedWindow>().isDestroyed = true;
        loader.completeAtOnce = false;
        manager.OpenWindow<OtherWindow>();
        Assert.AreEqual(new object[] { "PlainWindow", bottom }, new object[] { Stack(), loader.requests[3].previous });
    }

    [Test]
    public void TheMainMenuIsReusedAndEverythingElseGoes()
    {
        MainMenuWindow menu = Open<MainMenuWindow>();
        manager.OpenWindowHidePrevious<PlainWindow>();
        manager.OpenWindowHidePrevious<OtherWindow>();
        PlainWindow a = loader.Last<PlainWindow>();
        OtherWindow b = loader.Last<OtherWindow>();
        manager.OpenPopup<DerivedWindow>();
        DerivedWindow popup = loader.Last<DerivedWindow>();
        MainMenuWindow given = null;
        int requests = loader.requests.Count;
        manager.OpenWindowWithCallback<MainMenuWindow>(delegate(MainMenuWindow m) { given = m; });
        Assert.AreEqual(requests, loader.requests.Count, "no prefab is loaded");
        Assert.AreSame(menu, given);
        Assert.AreEqual(new object[] { "MainMenuWindow", 0, true, true, true, (int)WindowState.Open },
            new object[] { Stack(), manager.popupWindows.Count, a.isDestroyed, b.isDestroyed, popup.isDestroyed, menu.state });
    }

    // A menu the next window closed, still sliding out, is taken back by a
    // return to the menu: the window opened over it next closes it again,
    // so the menu neither stays open under that window nor is passed over
    // as closing when that window's close goes back.
    [Test]
    public void AMenuTakenBackWhileItSlidesOutClosesUnderTheNextWindow()
    {
        MainMenuWindow menu = Open<MainMenuWindow>();
        menu.SetState((int)WindowState.Closing);
        Open<PlainWindow>();
        Assert.IsTrue(menu.closeRequested && !menu.isDestroyed, "the slide-out has not ended");
        manager.OpenMainWindow();
        Assert.AreEqual("MainMenuWindow", Stack());
        OtherWindow over = Open<OtherWindow>();
        Assert.AreEqual(new object[] { true, false }, new object[] { menu.closeRequested, menu.IsOpen }, "the menu closes under the next window");
        int requests = loader.requests.Count;
        over.CloseWindow();
        Assert.AreEqual(typeof(MainMenuWindow), loader.requests[loader.requests.Count - 1].windowType, "the way back opens a menu again");
        Assert.Greater(loader.requests.Count, requests);
    }

    // The last window goes while a connection failure's notice is still
    // loading: no main menu opens under it, before or after it came; once
    // it is answered and gone, the last window's close opens the menu again.
    [Test]
    public void NoMainMenuOpensUnderASystemNoticeStillOnItsWay()
    {
        PlainWindow last = Open<PlainWindow>();
        loader.completeAtOnce = false;
        SystemMessageWindow.Show("lost", null);
        WindowOpenRequest notice = loader.requests[loader.requests.Count - 1];
        last.CloseWindow();
        Assert.IsFalse(loader.requests.Exists(r => r.windowType == typeof(MainMenuWindow)), "no menu while the notice loads");
        SystemMessageWindow box = (SystemMessageWindow)loader.Complete(notice);
        Assert.IsFalse(loader.requests.Exists(r => r.windowType == typeof(MainMenuWindow)), "no menu under the notice");
        box.isDestroyed = true;
        loader.completeAtOnce = true;
        Open<OtherWindow>().CloseWindow();
        Assert.AreEqual(typeof(MainMenuWindow), loader.requests[loader.requests.Count - 1].windowType);
    }

    [Test]
    public void WithoutALiveMainMenuANewOneIsLoadedOnAnEmptyStack()
    {
        Open<PlainWindow>().isDestroyed = true;
        OtherWindow b = Open<OtherWindow>();
        manager.OpenMainWindow();
        Assert.AreEqual(new object[] { "MainMenuWindow", true }, new object[] { Stack(), b.isDestroyed });
        Assert.AreEqual(typeof(MainMenuWindow), loader.requests[loader.requests.Count - 1].windowType);
    }

    // The window below still sliding out: hidden by the closing one it is
    // shown again; closing for good it is passed over, also once its close
    // has ended and its object is still to go at the frame's end (a loaded
    // machine's tap lands in that frame).
    [TestCase(false, WindowState.Closing, "PlainWindow", TestName = "BackShowsAWindowStillSlidingOutBelow")]
    [TestCase(true, WindowState.Closing, "MainMenuWindow", TestName = "BackPassesOverAWindowClosingForGood")]
    [TestCase(true, WindowState.Closed, "MainMenuWindow", TestName = "BackPassesOverAWindowClosedForGoodNotYetDestroyed")]
    public void BackOverAWindowWhoseCloseAnimationRuns(bool closingForGood, WindowState state, string expected)
    {
        PlainWindow a = Open<PlainWindow>();
        manager.OpenWindowHidePrevious<OtherWindow>();
        a.state = (int)state;
        a.closeRequested = closingForGood;
        loader.Last<OtherWindow>().CloseWindow();
        Assert.AreEqual(expected, Stack());
        if (!closingForGood) Assert.AreEqual(new object[] { (int)WindowState.Open, false }, new object[] { a.state, a.hiddenByNext });
    }

    [Test]
    public void BackWithNothingLiveBelowOpensTheMainMenu()
    {
        Open<PlainWindow>();
        manager.OpenWindowHidePrevious<OtherWindow>();
        loader.Last<PlainWindow>().isDestroyed = true;
        loader.Last<OtherWindow>().CloseWindow();
        Assert.AreEqual("MainMenuWindow", Stack());
    }

    [Test]
    public void CloseUntilWithoutALiveTargetOpensTheMainMenuAndAnswersNull()
    {
        PlainWindow a = Open<PlainWindow>();
        manager.OpenWindowHidePrevious<OtherWindow>();
        Assert.IsNull(manager.CloseUntil<DerivedWindow>());
        Assert.AreEqual(new object[] { "MainMenuWindow", true }, new object[] { Stack(), a.isDestroyed });
    }

    [Test]
    public void CloseUntilShowsTheFirstLiveWindowOfExactlyThatClass()
    {
        PlainWindow a = Open<PlainWindow>();
        manager.OpenWindowHidePrevious<DerivedWindow>();
        manager.OpenWindowHidePrevious<OtherWindow>();
        OtherWindow top = loader.Last<OtherWindow>();
        Assert.AreSame(a, manager.CloseUntil<PlainWindow>());
        Assert.AreEqual(new object[] { "PlainWindow", true, true, (int)WindowState.Open },
            new object[] { Stack(), top.isDestroyed, loader.Last<DerivedWindow>().isDestroyed, a.state });
        manager.CloseUntilType<MainMenuWindow>();
        Assert.AreEqual("", Stack(), "the type form opens nothing");
    }

    [Test]
    public void FindWindowTakesTheLiveStackedWindowOfExactlyT()
    {
        DerivedWindow derived = Open<DerivedWindow>();
        Assert.IsNull(manager.FindWindow<PlainWindow>(), "a subclass is not T");
        manager.OpenWindowHidePrevious<PlainWindow>();
        PlainWindow plain = loader.Last<PlainWindow>();
        Assert.AreSame(plain, manager.FindWindow<PlainWindow>());
        plain.isDestroyed = true;
        Assert.IsNull(manager.FindWindow<PlainWindow>());
        Assert.AreSame(derived, manager.FindWindow<DerivedWindow>());
    }

    [Test]
    public void PopupsListAndTheBackgroundIsNoPopupEntry()
    {
        PlainWindow below = Open<PlainWindow>();
        manager.OpenPopup<OtherWindow>();
        manager.OpenPopup<BackGroundWindow>();
        Assert.AreEqual(new object[] { 1, "PlainWindow", false, (int)WindowState.Open },
            new object[] { manager.popupWindows.Count, Stack(), below.hiddenByNext, below.state }, "a popup leaves the window below alone");
        loader.Last<OtherWindow>().CloseWindow();
        Assert.AreEqual(new object[] { 0, "PlainWindow" }, new object[] { manager.popupWindows.Count, Stack() });
    }

    // A window that stays shown under the next (opened over it without
    // hiding) and is closed by its own control frees the screen its tap
    // locked: no window opens that would free it. One the next window hid
    // or closed keeps the lock for whoever opens on.
    [TestCase(false, false, TestName = "AKeptWindowClosedUnderTheNextFreesTheScreen")]
    [TestCase(true, true, TestName = "AHiddenWindowClosedUnderTheNextLeavesTheLock")]
    public void AWindowClosedUnderTheNext(bool hide, bool stillLocked)
    {
        RecordingMaskWindow mask = RecordingMaskWindow.Install();
        PlainWindow a = Open<PlainWindow>();
        manager.OpenWindowOptionalHide<OtherWindow>(null, hide);
        OtherWindow b = loader.Last<OtherWindow>();
        MaskWindow.Lock();
        a.CloseWindow();
        Assert.AreEqual(new object[] { stillLocked, "PlainWindow,OtherWindow" }, new object[] { mask.IsLocked, Stack() });
        // The next window's close passes over it.
        b.CloseWindow();
        Assert.AreEqual("MainMenuWindow", Stack());
    }

    [Test]
    public void APopupFlagThatContradictsTheOpenReleasesTheLockAndRaises()
    {
        RecordingMaskWindow mask = RecordingMaskWindow.Install();
        MaskWindow.Lock();
        WindowOpenRequest r = new WindowOpenRequest { windowType = typeof(PlainWindow), manager = manager, prefabName = "plainWindow" };
        bool called = false;
        r.callback = delegate { called = true; };
        PlainWindow w = new PlainWindow { isPopup = true };
        Assert.Throws<InvalidOperationException>(delegate { manager.Attach(r, w, null); });
        Assert.AreEqual(new object[] { false, false, "", 0 }, new object[] { mask.IsLocked, called, Stack(), manager.popupWindows.Count });
        StringAssert.Contains("ui/plainWindow", TestWorld.sink.lines[TestWorld.sink.lines.Count - 1]);
    }

    [Test]
    public void EmptyStackAnswers()
    {
        Assert.IsNull(manager.GetTopWindow());
        Assert.IsNull(manager.CloseUntil<PlainWindow>());
        Assert.AreEqual(0, loader.requests.Count, "an empty stack opens nothing");
    }

    [Test]
    public void DestroyWindowsExceptKeepsTheGivenWindowsAndTheStandingPopups()
    {
        PlainWindow a = Open<PlainWindow>();
        manager.OpenWindowHidePrevious<OtherWindow>();
        manager.OpenPopup<RefreshingPopup>();
        RefreshingPopup gone = loader.Last<RefreshingPopup>();
        manager.OpenPopup<DerivedWindow>();
        gone.isDestroyed = true;
        // A menu beginning under a box its opener has just put up (the box
        // came first) destroys the stacked windows: the box stays, found.
        manager.DestroyWindowsExcept(new WindowBase[] { a });
        Assert.AreEqual(new object[] { false, true, false, 1 }, new object[] { a.isDestroyed, loader.Last<OtherWindow>().isDestroyed,
            loader.Last<DerivedWindow>().isDestroyed, manager.popupWindows.Count });
        Assert.AreSame(loader.Last<DerivedWindow>(), manager.FindPopup<DerivedWindow>());
    }

    [Test]
    public void RefreshReachesTheTopAndEveryPopup()
    {
        List<string> refreshed = new List<string>();
        Open<PlainWindow>();
        manager.OpenWindowHidePrevious<RefreshingWindow>();
        loader.Last<RefreshingWindow>().log = refreshed;
        manager.OpenPopupWithCallback<RefreshingPopup>(delegate(RefreshingPopup p) { p.log = refreshed; });
        manager.RefreshOpenWindows();
        CollectionAssert.AreEqual(new[] { "RefreshingWindow", "RefreshingPopup" }, refreshed);
    }

    public class RefreshingWindow : WindowBase
    {
        public List<string> log;
        public override void Refresh() { log.Add(Name); }
    }

    public class RefreshingPopup : RefreshingWindow { }

    [TestCase(640, 960, 960)]
    [TestCase(320, 480, 960)]
    [TestCase(640, 1136, 1136)]
    [TestCase(768, 1024, 960)]
    public void TheManualHeightFitsTheReferenceWidth(int width, int height, int manual)
    {
        Assert.AreEqual(manual, WindowManager.ManualHeightFor(width, height));
    }

    [TestCase("icon_07.png", "07")]
    [TestCase("item_q5.png", "5")]
    [TestCase("a.png", null)]
    [TestCase("", null)]
    [TestCase(null, null)]
    public void SpriteNamesComeFromTheImageNamesEnd(string image, string sprite)
    {
        Assert.AreEqual(sprite, WindowManager.SpriteNameFromImageName(image));
    }

    [Test]
    public void QualityColoursFollowTheTable()
    {
        Assert.AreEqual(12, WindowManager.QualityColors.Length);
        NuvraEngine.Color32 c = WindowManager.QualityColors[4];
        Assert.AreEqual(new[] { 143, 59, 255, 255 }, new[] { (int)c.r, c.g, c.b, c.a });
    }
}
