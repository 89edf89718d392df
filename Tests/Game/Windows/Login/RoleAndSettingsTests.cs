using NUnit.Framework;

// The role name's checks before anything is sent, and the settings
// window's sound switches.
[TestFixture]
public class RoleAndSettingsTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        RecordingMaskWindow.Install();
        BlockedWordTable.GetInstance().words = new[] { "bad" };
    }

    [TestCase("abcdef", null, TestName = "SixCharactersPass")]
    [TestCase("abcdefg", RoleNameWindow.TooLongTextKey, TestName = "SevenCharactersAreTooLong")]
    [TestCase("六个字的名字", null, TestName = "SixWideCharactersPass")]
    [TestCase("", RoleNameWindow.EmptyTextKey, TestName = "AnEmptyNameIsRefused")]
    [TestCase(null, RoleNameWindow.EmptyTextKey, TestName = "NoNameIsRefused")]
    [TestCase("abadx", RoleNameWindow.ForbiddenTextKey, TestName = "AForbiddenWordIsRefused")]
    [TestCase("bad|x", RoleNameWindow.IllegalTextKey, TestName = "AnEscapableCharacterIsReportedBeforeAForbiddenWord")]
    [TestCase("a#b", RoleNameWindow.IllegalTextKey, TestName = "TheEscapeCharacterItselfIsIllegal")]
    [TestCase("abcdefg~", RoleNameWindow.IllegalTextKey, TestName = "AnEscapableCharacterIsReportedBeforeTheLength")]
    public void TheNameChecks(string name, string refusal)
    {
        Assert.AreEqual(refusal, RoleNameWindow.CheckName(name));
    }

    // The name row's lower edge at -392 (Create's): a keyboard whose top is
    // 560 of 960 pixels down (at -80 in the window's units) lifts it 328,
    // to 16 over the keyboard; on a screen of half the pixels the same;
    // a low keyboard that clears it, or none, lifts nothing.
    [TestCase(560f, 400f, 960f, 328f)]
    [TestCase(280f, 200f, 480f, 328f)]
    [TestCase(900f, 60f, 960f, 0f)]
    [TestCase(0f, 0f, 960f, 0f)]
    public void TheNameRowClearsTheKeyboard(float top, float height, float screen, float lift)
    {
        Assert.AreEqual(lift, RoleNameWindow.KeyboardLift(top, height, screen, -392f), 0.01f);
    }

    // A refused name opens its one-button message and sends nothing (no
    // port is registered here, so a send would throw).
    [Test]
    public void ARefusedNameShowsItsMessageAndKeepsTheName()
    {
        TextTableManager.GetInstance().SetText(RoleNameWindow.TooLongTextKey, "too long");
        RoleNameWindow w = new RoleNameWindow();
        w.nameInput = new WindowTextField();
        w.OnBegin();
        w.nameInput.text = "abcdefgh";
        Assert.AreEqual(1, w.nameSource, "typed by the player");
        MaskWindow.Lock();
        w.ButtonClicked(RoleNameWindow.CreateButton);
        Assert.AreEqual("too long", TestWorld.Loader.Last<MessageWindow>().text);
        Assert.AreEqual("abcdefgh", w.nameInput.text);
        Assert.IsFalse(TestWorld.Mask.locked);
    }

    [Test]
    public void TheRandomButtonFillsANameFromTheServersLists()
    {
        RoleNameManager names = RoleNameManager.GetInstance();
        names.nameList1 = new[] { "first" };
        names.nameList2 = new[] { "second" };
        RoleNameWindow w = new RoleNameWindow();
        w.nameInput = new WindowTextField();
        w.OnBegin();
        w.nameListFlag = true;
        w.ButtonClicked(RoleNameWindow.RandomButton);
        Assert.AreEqual(new object[] { "first", 2 }, new object[] { w.nameInput.text, w.nameSource });
        w.nameListFlag = false;
        w.ButtonClicked(RoleNameWindow.RandomButton);
        Assert.AreEqual("second", w.nameInput.text);
    }

    [TestCase(GameSettingWindow.MusicButton, TestName = "TheMusicButtonTwiceRestoresMusicAndItsMarker")]
    [TestCase(GameSettingWindow.SoundButton, TestName = "TheSoundButtonTwiceRestoresSoundAndItsMarker")]
    public void ASwitchPressedTwiceRestoresItsState(string button)
    {
        SoundManager sound = SoundManager.GetInstance();
        bool music = sound.IsMusicOn(), effects = sound.IsSoundOn();
        GameSettingWindow w = new GameSettingWindow();
        w.RefreshToggles();
        bool isMusic = button == GameSettingWindow.MusicButton;
        w.ButtonClicked(button);
        Assert.AreEqual(isMusic ? !music : music, sound.IsMusicOn());
        Assert.AreEqual(isMusic ? music : !effects, sound.IsSoundOn());
        Assert.AreEqual(new[] { sound.IsMusicOn(), sound.IsSoundOn() }, new[] { w.musicMarker, w.soundMarker });
        w.ButtonClicked(button);
        Assert.AreEqual(new[] { music, effects, music, effects }, new[] { sound.IsMusicOn(), sound.IsSoundOn(), w.musicMarker, w.soundMarker });
        Assert.IsFalse(TestWorld.Mask.locked);
    }

    [Test]
    public void AnUnknownButtonOnlyReleasesTheLock()
    {
        GameSettingWindow w = new GameSettingWindow();
        MaskWindow.Lock();
        w.ButtonClicked("nothing");
        Assert.IsFalse(TestWorld.Mask.locked);
        Assert.AreEqual(0, TestWorld.Windows.Count);
    }
}
