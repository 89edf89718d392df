using NUnit.Framework;

// The skill icon's tips panel lives exactly while the icon is held.
[TestFixture]
public class SkillTipsButtonTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [Test]
    public void HoldingShowsTheTipsAndReleasingClosesThem()
    {
        SkillTipsButton b = new SkillTipsButton();
        b.skillValues = new object[] { 1, 2, 3, 4, 5, 6 };
        b.SetPressed(false);
        Assert.IsNull(b.panel, "a release before any panel closes nothing");
        b.SetPressed(true);
        SkillTipsWindow w = TestWorld.Popup<SkillTipsWindow>();
        Assert.IsNotNull(w, "the tips open while held");
        Assert.AreSame(w, b.panel);
        Assert.AreEqual(new object[] { 1, b, 2, 3, 4, 5 }, new[] { w.firstValue, w.secondValues[0], w.secondValues[1], w.secondValues[2], w.secondValues[3], w.secondValues[4] },
            "the panel is for this icon with its values");
        b.SetPressed(false);
        Assert.IsTrue(w.isDestroyed, "released, the tips close");
        Assert.IsNull(b.panel);
    }
}
