using System.Collections.Generic;
using NUnit.Framework;

// The talk window's pages, clicks, skip, its waiting for Next and callbacks, on a
// window opened the game's way through the recording loader. A window
// without its object types each page through at once.
[TestFixture]
public class TalkWindowTests
{
    private List<string> calls;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        ConfigFixture.Reset();
        ConfigFixture.Write(TalkSampleManager.TableName, "1|11,12\n2|21");
        ConfigFixture.Write(TalkLineSampleManager.TableName, "11|Elder|one#two#three|1|0|1\n12|Hero|four|2|0|2\n21|Smith|alone");
        calls = new List<string>();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private TalkWindow Open(int talk)
    {
        WindowManager.get_Instance().OpenWindowWithCallback<TalkWindow>(delegate(TalkWindow w)
        {
            w.panels = new[] { new TalkSpeakerPanel(), new TalkSpeakerPanel() };
        });
        TalkWindow opened = TestWorld.Loader.Last<TalkWindow>();
        opened.Begin(talk, delegate { calls.Add("A"); }, delegate { calls.Add("B"); });
        return opened;
    }

    [TestCase("a[b]c", new[] { "a", "a[b]", "a[b]c" }, TestName = "a markup run comes whole with the character after it")]
    [TestCase("ab[c", new[] { "a", "ab" }, TestName = "an open run shows nothing from its bracket on")]
    [TestCase("[red]hi", new[] { "[red]", "[red]h", "[red]hi" }, TestName = "a leading tag shows whole, then each letter")]
    [TestCase("x\U0001F600y", new[] { "x", "x\U0001F600", "x\U0001F600y" }, TestName = "a character of two units comes whole")]
    [TestCase("", new string[0], TestName = "an empty page types nothing")]
    public void APageTypesInTheseSteps(string page, string[] steps)
    {
        CollectionAssert.AreEqual(steps, TalkWindow.TypingSteps(page));
    }

    [Test]
    public void EachPageShowsOnAClickThenTheNextSpeakerComesInFrontAndTheLastClickEndsTheTalk()
    {
        TalkWindow w = Open(1);
        TalkSpeakerPanel first = w.panels[0], second = w.panels[1];
        Assert.AreEqual(new object[] { "Elder", "one", 3 }, new object[] { first.shownName, first.Text, w.remainingPages });
        w.ButtonClicked(TalkWindow.NextName);
        Assert.AreEqual("two", first.Text);
        w.ButtonClicked(TalkWindow.NextName);
        Assert.AreEqual("three", first.Text);
        CollectionAssert.IsEmpty(calls);
        // The third page's click brings in the second line, on side 2: the
        // first speaker goes behind and darkened, his text cleared.
        w.ButtonClicked(TalkWindow.NextName);
        Assert.AreEqual(new object[] { "Hero", "four", "" }, new object[] { second.shownName, second.Text, first.Text });
        Assert.AreEqual(new[] { false, true, true, false }, new[] { first.inFront, second.inFront, first.darkened, second.darkened });
        Assert.IsFalse(w.moreFollows, "the last page of the last line");
        w.ButtonClicked(TalkWindow.NextName);
        CollectionAssert.AreEqual(new[] { "B", "A" }, calls, "callback B first, then A, once the window is gone");
        Assert.IsTrue(w.isDestroyed);
        Assert.AreEqual(0, TalkManager.GetInstance().talkId, "the talk manager is idle again");
    }

    [Test]
    public void AClickWhileAPageTypesCompletesItAndTheNextClickTurnsIt()
    {
        TalkWindow w = Open(1);
        TalkSpeakerPanel first = w.panels[0];
        first.SetText("o");
        w.ButtonClicked(TalkWindow.NextName);
        Assert.AreEqual(new object[] { "one", 0 }, new object[] { first.Text, w.pageIndex });
        w.ButtonClicked(TalkWindow.NextName);
        Assert.AreEqual(new object[] { "two", 1 }, new object[] { first.Text, w.pageIndex });
    }

    [Test]
    public void SkipEndsTheTalkOnceAndItsCallbacksRunOnce()
    {
        TalkWindow w = Open(1);
        w.ButtonClicked(TalkWindow.SkipName);
        w.ButtonClicked(TalkWindow.SkipName);
        Assert.AreEqual(1, w.closesRun);
        CollectionAssert.AreEqual(new[] { "B", "A" }, calls);
    }

    // A typed page waits for Next wherever the talk is said: on a road, in
    // a battle, on the menu. A minute goes by and the page still stands;
    // the tap turns it.
    [TestCase(true, TestName = "under the mission window a typed page stays until Next")]
    [TestCase(false, TestName = "elsewhere a typed page stays until Next")]
    public void ATypedPageStaysUntilNextIsTapped(bool missionWindow)
    {
        if (missionWindow) WindowManager.get_Instance().missionMainWindow = new MissionMainWindow();
        TalkWindow w = Open(1);
        TestWorld.now += 60000;
        TimerManager.get_Instance().Update();
        Assert.AreEqual(new object[] { "one", "", 0 }, new object[] { w.panels[0].Text, w.panels[1].Text, w.pageIndex });
        Assert.IsFalse(w.isDestroyed);
        w.ButtonClicked(TalkWindow.NextName);
        Assert.AreEqual("two", w.panels[0].Text);
    }

    [Test]
    public void ATalkTheTableLacksIsToldAndEndsWithItsCallbacks()
    {
        Open(5);
        CollectionAssert.AreEqual(new[] { "B", "A" }, calls);
        CollectionAssert.Contains(TestWorld.sink.lines, "error:talk: no talk 5 in the talk table");
    }

    // portrait id -> picture number (-1 none), large.
    [TestCase(2055, 2055, true, TestName = "2055 is a large portrait")]
    [TestCase(3001, 3001, false, TestName = "3001 is a small one")]
    [TestCase(0, -1, false, TestName = "0 shows none")]
    public void APortraitIdIsDrawnSo(int id, int picture, bool large)
    {
        TalkWindow.PortraitLook look = TalkWindow.LookOf(id, "Elder", null);
        Assert.AreEqual(new object[] { picture, large, "Elder" }, new object[] { look.picture, look.large, look.name });
    }
}
