using NUnit.Framework;

// An arena player's look: its action button says what it does by the
// arena's phase, also when the look is opened with no player.
[TestFixture]
public class MassPlayerWindowTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        TextTableManager texts = TextTableManager.GetInstance();
        texts.SetText(MassPlayerWindow.AuditionsActionKey, "Challenge");
        texts.SetText(MassPlayerWindow.RoundActionKey, "Fight");
        texts.SetText(MassPlayerWindow.OtherActionKey, "Go");
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    // The arena's phase -> the action button's caption on a look with no
    // player: phase 1, phase 3 and any other each have their own.
    [TestCase(1, "Challenge")]
    [TestCase(3, "Fight")]
    [TestCase(5, "Go")]
    public void TheActionButtonIsCaptionedByThePhaseWithoutAPlayer(int phase, string caption)
    {
        ArenaManager.GetInstance().state = phase;
        MassPlayerWindow w = new MassPlayerWindow { actionLabel = new UITextLabel() };
        w.OnBegin();
        Assert.AreEqual(caption, w.actionLabel.text);
    }

    // A look with no player fills nothing of its experience bar, whose
    // meter starts full.
    [Test]
    public void TheExperienceBarIsEmptyWithoutAPlayer()
    {
        UIProgressMeter meter = new UIProgressMeter();
        meter.value = 1f;
        MassPlayerWindow w = new MassPlayerWindow { expBar = new ProgressBarBase { slider = meter } };
        w.OnBegin();
        Assert.AreEqual(0f, meter.value);
    }
}
