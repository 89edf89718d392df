using NUnit.Framework;

// The beast skill's tips live exactly while the skill is held: a panel that
// finishes opening after the finger lifted goes at once, and only the
// experience kind asks for the experience bar.
[TestFixture]
public class BeastSkillTipsButtonTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    private static BeastSkillTipsButton Held(int kind)
    {
        BeastSkillTipsButton b = new BeastSkillTipsButton { kind = kind };
        b.SetSkill("Ember Bite", "Bites", "Lv.2", 0, 4, "Skill EXP");
        return b;
    }

    [Test]
    public void HoldingShowsTheTipsWithTheSkillsTextsAndReleasingClosesThem()
    {
        BeastSkillTipsButton b = Held(0);
        b.OnPress(true);
        BeastSkillTips w = TestWorld.Popup<BeastSkillTips>();
        Assert.IsNotNull(w);
        Assert.AreSame(w, b.panel);
        Assert.AreEqual(new[] { "Ember Bite", "Bites", "Lv.2" }, (string[])w.firstValue);
        b.OnPress(false);
        Assert.IsTrue(w.isDestroyed, "released, the tips close");
        Assert.IsNull(b.panel);
    }

    [Test]
    public void APanelOpenedAfterTheReleaseGoesAtOnce()
    {
        TestWorld.Loader.completeAtOnce = false;
        BeastSkillTipsButton b = Held(0);
        b.OnPress(true);
        b.OnPress(false);
        BeastSkillTips w = (BeastSkillTips)TestWorld.Loader.Complete(TestWorld.Loader.requests[TestWorld.Loader.requests.Count - 1]);
        Assert.IsTrue(w.isDestroyed);
        Assert.IsNull(b.panel);
    }

    [Test]
    public void ASkillWithNothingToTellOpensNoPanel()
    {
        BeastSkillTipsButton b = new BeastSkillTipsButton();
        b.OnPress(true);
        Assert.AreEqual(0, TestWorld.Loader.requests.Count);
    }
}
