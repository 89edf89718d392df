// The loading window opened the way the game opens it: its slot, its
// picture, its tip and the bar's easing.
using System;
using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class LoadingWindowTests
{
    private Func<int, int, int> keptRandom;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        keptRandom = GameRandom.source;
    }

    [TearDown]
    public void TearDown()
    {
        GameRandom.source = keptRandom;
    }

    private static LoadingWindow Open()
    {
        LoadingWindow w = TestWorld.Open<LoadingWindow>();
        w.StartBar();
        return w;
    }

    [Test]
    public void ItTakesTheManagersSlotAndLeavesItWhenClosed()
    {
        LoadingWindow w = Open();
        WindowManager manager = WindowManager.get_Instance();
        Assert.AreSame(w, manager.loadingWindow);
        manager.CloseLoadingWindow();
        Assert.AreEqual(new object[] { true, null }, new object[] { w.isDestroyed, manager.loadingWindow });
    }

    [Test]
    public void WithoutAFedValueTheBarRunsToFull()
    {
        LoadingWindow w = Open();
        Assert.AreEqual(new object[] { 1f, 0f, "0%" }, new object[] { w.targetProgress, w.shownProgress, w.percentText });
        for (int i = 0; i < 200; i++) w.Step(0.05f);
        Assert.AreEqual("99%", w.percentText, "the eased value closes on 1 and the text truncates");
    }

    [Test]
    public void ALowerValueShowsAtOnceAndAHigherOneEasesAtRateThree()
    {
        LoadingWindow w = Open();
        w.shownProgress = 0.7f;
        w.SetProgress(0.5f);
        Assert.AreEqual(new object[] { 0.5f, "50%" }, new object[] { w.shownProgress, w.percentText });

        w.shownProgress = 0.25f;
        w.SetProgress(0.75f);
        w.Step(0.125f);
        Assert.AreEqual(0.4375f, w.shownProgress, 1e-6f, "an eighth of a second closes three eighths of the gap");
        Assert.AreEqual("43%", w.percentText, "the percent truncates");
        w.Step(1f);
        Assert.AreEqual(0.75f, w.shownProgress, 1e-6f, "a long frame's factor is clamped to 1");
        Assert.AreEqual(new[] { "99%", "0%" }, new[] { LoadingWindow.PercentOf(0.999f), LoadingWindow.PercentOf(0.004f) }, "the percent truncates");
    }

    [Test]
    public void EveryPictureFrom2050To2060CanBeChosenAnd2061Never()
    {
        List<int[]> asked = new List<int[]>();
        GameRandom.source = delegate(int min, int max) { asked.Add(new[] { min, max }); return min; };
        Assert.AreEqual(2050, Open().pictureNumber);
        GameRandom.source = delegate(int min, int max) { return max - 1; };
        Assert.AreEqual(2060, LoadingWindow.ChoosePictureNumber());
        CollectionAssert.AreEqual(new[] { 1, 12 }, asked[0], "the upper bound is excluded");
    }

    [Test]
    public void ATipWithoutTextLeavesTheLabelEmpty()
    {
        TextTableManager.GetInstance().SetText("loading_tip_07", "Tip seven");
        GameRandom.source = delegate(int min, int max) { return max == 25 ? 7 : min; };
        Assert.AreEqual("Tip seven", Open().tipText);
        GameRandom.source = delegate(int min, int max) { return max == 25 ? 12 : min; };
        Assert.AreEqual("", Open().tipText, "no text for the key: no tip, never the key");
    }

    [Test]
    public void AClearedCoverFlagIsUsedUpByOneOpening()
    {
        LoadingWindow.showCover = false;
        Open();
        Assert.IsTrue(LoadingWindow.showCover);
    }
}
