using NUnit.Framework;

// The held button's tips live exactly while the finger is down: the short
// form shows its first, second and seventh values, the full form all seven,
// and a tap shorter than the panel's loading leaves no panel behind.
[TestFixture]
public class HoldTipsButtonTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [Test]
    public void HoldingShowsTheShortValuesAndReleasingClosesThePanel()
    {
        HoldTipsButton b = new HoldTipsButton();
        b.InitShort("Ember Bite", "Lv.2", "Bites");
        Assert.AreEqual(HoldTipsButton.ShortTips, b.tipsMode);
        b.OnPress(true);
        SkillTipsWindow w = TestWorld.Popup<SkillTipsWindow>();
        Assert.IsNotNull(w);
        Assert.AreSame(w, b.tipsWindow);
        Assert.AreEqual(new[] { "Ember Bite", "Lv.2", "Bites" }, w.firstValue);
        Assert.AreEqual(1, w.secondValues.Length, "the short form sets up no more than the place");
        b.OnPress(false);
        Assert.IsTrue(w.isDestroyed, "released, the tips close");
        Assert.IsNull(b.tipsWindow);
        Assert.IsFalse(b.isHeld);
    }

    [Test]
    public void TheFullFormFillsThePanelWithAllSevenValues()
    {
        HoldTipsButton b = new HoldTipsButton();
        b.InitFull(1, 2, 3, 4, 5, 6, 7);
        Assert.AreEqual(HoldTipsButton.FullTips, b.tipsMode);
        b.OnPress(true);
        SkillTipsWindow w = TestWorld.Popup<SkillTipsWindow>();
        Assert.AreEqual(new[] { "1", "2", "7" }, w.firstValue, "opened with the short form's values");
        Assert.AreEqual(new object[] { 1, 2, 3, 4, 5, 6, 7 }, w.secondValues);
    }

    [Test]
    public void APanelOpenedAfterTheReleaseGoesAtOnce()
    {
        TestWorld.Loader.completeAtOnce = false;
        HoldTipsButton b = new HoldTipsButton();
        b.InitShort("a", null, "c");
        b.OnPress(true);
        b.OnPress(false);
        SkillTipsWindow w = (SkillTipsWindow)TestWorld.Loader.Complete(TestWorld.Loader.requests[TestWorld.Loader.requests.Count - 1]);
        Assert.IsTrue(w.isDestroyed);
        Assert.IsNull(b.tipsWindow);
        Assert.AreEqual(new[] { "a", "", "c" }, w.firstValue, "a missing value is an empty line");
    }
}
