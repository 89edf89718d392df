using System;
using System.Collections.Generic;
using NUnit.Framework;

// Message boxes, floating lines and the system box, opened the game's way
// through the recording loader.
[TestFixture]
public class MessageWindowTests
{
    private RecordingWindowLoader loader;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        loader = TestWorld.Loader;
        TextTableManager t = TextTableManager.GetInstance();
        t.SetText(WindowManager.ConfirmTextKey, "OK");
        t.SetText(WindowManager.CancelTextKey, "Cancel");
    }

    [TestCase(MessageWindow.DismissName, 0, 1)]
    [TestCase(MessageWindow.ConfirmName, 1, 0)]
    [TestCase(MessageWindow.AltFirstName, 2, 0)]
    [TestCase(MessageWindow.AltSecondName, 2, 0)]
    [TestCase("anything", 1, 0)]
    public void TheButtonsNameDecidesTheAnswer(string button, int result, int dismissed)
    {
        MessageHandle got = null;
        MessageWindow.ShowConfirm("sure?", delegate(MessageHandle h) { got = h; });
        loader.Last<MessageWindow>().ButtonClicked(button);
        Assert.AreEqual(new[] { result, dismissed }, new[] { got.resultCode, got.dismissed });
    }

    [Test]
    public void EveryBoxOpensAsAPopupWithCancelFirstAndConfirmSecond()
    {
        MessageWindow.ShowConfirm("a~b", null);
        SystemMessageWindow.Show("lost", null);
        WindowManager.get_Instance().ShowMessage("plain", null);
        foreach (WindowOpenRequest r in loader.requests)
            Assert.AreEqual(new[] { true, false }, new[] { r.isPopup, r.closePrevious }, r.windowType.Name);
        MessageWindow confirm = (MessageWindow)loader.made[0];
        Assert.AreEqual(new object[] { 2, "Cancel", "OK", "a\nb" },
            new object[] { confirm.buttonCount, confirm.firstLabel, confirm.secondLabel, confirm.text });
        Assert.AreEqual(new object[] { typeof(SystemMessageWindow), 1 }, new object[] { loader.made[1].GetType(), ((MessageWindow)loader.made[1]).buttonCount });
    }

    // The system box's two-button form: cancel first, confirm second, and
    // its result routine answered with the button tapped.
    [Test]
    public void TheSystemBoxAsksWithCancelFirstAndAnswersItsRoutine()
    {
        MessageHandle got = null;
        SystemMessageWindow.ShowConfirm("go on?", delegate(MessageHandle h) { got = h; });
        SystemMessageWindow box = loader.Last<SystemMessageWindow>();
        Assert.AreEqual(new object[] { 2, "Cancel", "OK", "go on?" }, new object[] { box.buttonCount, box.firstLabel, box.secondLabel, box.text });
        box.ButtonClicked(MessageWindow.ConfirmName);
        Assert.AreEqual(new[] { 1, 0 }, new[] { got.resultCode, got.dismissed }, "the confirm answers its routine");
    }

    [Test]
    public void TwoBoxesInQuickSuccessionEachAnswerTheirOwnCallback()
    {
        RecordingController controller = new RecordingController();
        GameController.instance = controller;
        List<string> answers = new List<string>();
        MessageWindow.ShowConfirm("first", delegate(MessageHandle h) { answers.Add("first " + h.resultCode); });
        MessageWindow first = loader.Last<MessageWindow>();
        MessageWindow.ShowConfirm("second", delegate(MessageHandle h) { answers.Add("second " + h.resultCode); });
        MessageWindow second = loader.Last<MessageWindow>();
        first.ButtonClicked(MessageWindow.ConfirmName);
        Assert.IsNotNull(controller.messageCallback, "the slot still holds the second box");
        second.ButtonClicked(MessageWindow.DismissName);
        CollectionAssert.AreEqual(new[] { "first 1", "second 0" }, answers);
        Assert.IsNull(controller.messageCallback);
    }

    [Test]
    public void ABoxClosedWithoutAClickAnswersNothingChosen()
    {
        MessageHandle got = null;
        MessageWindow.ShowConfirm("x", delegate(MessageHandle h) { got = h; });
        loader.Last<MessageWindow>().DestroyWindow();
        Assert.AreEqual(new[] { 0, 0 }, new[] { got.resultCode, got.dismissed });
    }

    [Test]
    public void ConfirmEachAsksInTurnAndRunsTheFinalCallbackOnce()
    {
        RecordingMaskWindow mask = RecordingMaskWindow.Install();
        int finals = 0;
        List<string> texts = new List<string> { "a", "b" };
        MessageWindow.ConfirmEach(texts, delegate { finals++; });
        Assert.AreEqual("a", loader.Last<MessageWindow>().text);
        MaskWindow.Lock();
        loader.Last<MessageWindow>().ButtonClicked(MessageWindow.DismissName);
        Assert.AreEqual(new object[] { "b", false, 0 }, new object[] { loader.Last<MessageWindow>().text, mask.IsLocked, finals }, "a dismissal goes on");
        loader.Last<MessageWindow>().ButtonClicked(MessageWindow.ConfirmName);
        Assert.AreEqual(new object[] { 1, 0, 2 }, new object[] { finals, texts.Count, loader.requests.Count });
        MessageWindow.ConfirmEach(null, delegate { finals++; });
        MessageWindow.ConfirmEach(new List<string>(), null);
        Assert.AreEqual(new[] { 1, 2 }, new[] { finals, loader.requests.Count });
    }

    [TestCase(null, null)]
    [TestCase(new object[0], null)]
    [TestCase(new object[] { "alone" }, "alone")]
    [TestCase(new object[] { "a", 7 }, "1. a\n2. 7")]
    public void JoinNumberedNumbersOnlyLists(object[] entries, string joined)
    {
        Assert.AreEqual(joined, MessageWindow.JoinNumbered(entries));
    }

    [Test]
    public void FloatingLinesStackDownwardsAndWrap()
    {
        WindowManager.get_Instance().OpenPopupWithCallback<MessageLineWindow>(delegate(MessageLineWindow w)
        {
            foreach (string t in new[] { "1", "", "2", "3", "4", "5", "6" }) w.AddMessage(t);
        });
        MessageLineWindow lines = loader.Last<MessageLineWindow>();
        Assert.AreEqual(1, lines.shownLines.Count, "one line at a time");
        // Each line's slide end shows the next.
        for (int i = 0; i < 6; i++) lines.ShowNext();
        List<int> offsets = lines.shownLines.ConvertAll(l => l.Value);
        CollectionAssert.AreEqual(new[] { 0, -60, -120, -180, -240, 0 }, offsets, "an empty text is never shown");
    }

    [Test]
    public void OnlyPopupsReleaseTheLockWhenTheyGo()
    {
        RecordingMaskWindow mask = RecordingMaskWindow.Install();
        WindowManager.get_Instance().OpenWindow<MainMenuWindow>();
        MaskWindow.Lock();
        loader.Last<MainMenuWindow>().PlayCloseAnimation();
        Assert.IsTrue(mask.IsLocked, "a full-screen window keeps it");
        MessageWindow.Show("x");
        MaskWindow.Lock();
        loader.Last<MessageWindow>().PlayCloseAnimation();
        Assert.IsFalse(mask.IsLocked, "a popup releases it");
    }

    [Test]
    public void AFloatingLineLeavesALockTakenAfterItBegan()
    {
        RecordingMaskWindow mask = RecordingMaskWindow.Install();
        WindowManager.get_Instance().ShowMessageLine("x");
        MessageLineWindow lines = loader.Last<MessageLineWindow>();
        MaskWindow.Lock();
        lines.OnBegin();
        Assert.IsFalse(mask.IsLocked, "the line releases the lock when it begins");
        // Another action locks the screen while the line still floats; the
        // line's going must leave that lock to its holder.
        MaskWindow.Lock();
        lines.PlayCloseAnimation();
        Assert.IsTrue(mask.IsLocked);
    }
}
