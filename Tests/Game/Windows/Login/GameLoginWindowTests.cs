using System;
using System.Collections.Generic;
using NUnit.Framework;
using NuvraEngine;

// The login form's remembered accounts and the login's refusals, on a window
// opened the game's way with five drop-down rows built in code.
[TestFixture]
public class GameLoginWindowTests
{
    private MemoryPrefs prefs;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        RecordingMaskWindow.Install();
        prefs = (MemoryPrefs)GamePrefs.Store;
        TextTableManager.GetInstance().SetText(GameLoginWindow.ChooseServerTextKey, "choose a server");
        TextTableManager.GetInstance().SetText(GameLoginWindow.EnterAccountTextKey, "enter an account");
        ChannelSession.Clear();
    }

    [TearDown]
    public void TearDown() { ChannelSession.Clear(); }

    private static void Remember(params string[] names)
    {
        for (int i = 0; i < names.Length; i++)
            if (names[i] != null) GamePrefs.SetString(GameLoginWindow.NamePrefKey + i, names[i]);
    }

    // A window with the form's parts; OnBegin has loaded the accounts.
    private static GameLoginWindow Form()
    {
        GameLoginWindow w = TestWorld.Open<GameLoginWindow>();
        w.accountInput = new WindowTextField();
        w.passwordInput = new WindowTextField { secret = true };
        w.accountListBack = new UIAtlasSprite();
        for (int i = 0; i < 5; i++)
        {
            w.accountButtons.Add(new ButtonBase());
            w.accountLabels.Add(new UITextLabel());
        }
        w.LoadSavedAccounts();
        return w;
    }

    private static List<string> Names(GameLoginWindow w)
    {
        List<string> names = new List<string>();
        foreach (SavedAccount a in w.savedAccounts) names.Add(a.name);
        return names;
    }

    [TestCase(new[] { "ann", "bob", "cy" }, new[] { "ann", "bob", "cy" }, 155, TestName = "ThreeAccountsInFiveRowsGiveAHeightOf155")]
    [TestCase(new[] { "ann", "bob", null, "dee" }, new[] { "ann", "bob" }, 110, TestName = "AGapInTheStoredRowsEndsTheList")]
    [TestCase(new[] { "a", "b", "c", "d", "e", "f" }, new[] { "a", "b", "c", "d", "e" }, 245, TestName = "NoMoreAccountsLoadThanThereAreRows")]
    public void TheRememberedAccountsFillTheDropDown(string[] stored, string[] listed, int height)
    {
        Remember(stored);
        GameLoginWindow w = Form();
        Assert.AreEqual(listed, Names(w).ToArray());
        Assert.AreEqual(height, w.listBackHeight);
        Assert.AreEqual(listed.Length, w.shownRows, "the rows past the accounts are hidden");
        for (int i = 0; i < listed.Length; i++) Assert.AreEqual(listed[i], w.accountLabels[i].text);
        Assert.AreEqual(listed[0], w.accountInput.text, "the newest account fills the form");
    }

    [Test]
    public void NoRememberedAccountLeavesTheFormAndTheRowsAlone()
    {
        GameLoginWindow w = Form();
        Assert.AreEqual(0, w.savedAccounts.Count);
        Assert.AreEqual("", w.accountInput.text);
        w.ButtonClicked(GameLoginWindow.DropButton);
        Assert.IsFalse(w.accountListShown, "an empty drop-down does not open");
        Assert.IsFalse(TestWorld.Mask.locked);
    }

    [TestCase("bob", new[] { "bob", "ann", "cy" }, TestName = "AReusedNameMovesToTheFront")]
    [TestCase("dee", new[] { "dee", "ann", "bob", "cy" }, TestName = "ANewNameGoesFirstAndTheOthersMoveDown")]
    public void SavingPutsTheAccountUsedNowFirst(string used, string[] stored)
    {
        Remember("ann", "bob", "cy");
        GameLoginWindow w = Form();
        w.accountInput.text = used;
        w.SaveAccount();
        for (int i = 0; i < stored.Length; i++) Assert.AreEqual(stored[i], GamePrefs.GetString(GameLoginWindow.NamePrefKey + i));
        Assert.AreEqual(stored, Names(w).ToArray());
        Assert.AreEqual(used, ServerInfoManager.GetInstance().account);
        Assert.AreEqual(GameLoginWindow.AccountKindText, ServerInfoManager.GetInstance().loginTag);
    }

    // No password is written, with the remember toggle on or off; the one
    // an older build left in the preferences is gone after the first save.
    [TestCase(true, "pw-9", TestName = "WithRememberOnThePasswordStaysInMemoryOnly")]
    [TestCase(false, "", TestName = "WithRememberOffThePasswordIsForgotten")]
    public void PasswordsAreNeverStored(bool remember, string refilled)
    {
        Remember("ann", "bob");
        GamePrefs.SetString(GameLoginWindow.LegacyPasswordPrefKey + 0, "old-secret");
        GamePrefs.SetString(GameLoginWindow.LegacyPasswordPrefKey + 1, "older-secret");
        GameLoginWindow w = Form();
        Assert.AreEqual("", w.passwordInput.text, "a stored password is never read back");
        w.rememberPassword = remember;
        w.accountInput.text = "bob";
        w.passwordInput.text = "pw-9";
        w.SaveAccount();
        foreach (KeyValuePair<string, string> p in prefs.values)
        {
            StringAssert.DoesNotContain("secret", p.Value, p.Key);
            StringAssert.DoesNotContain("pw-9", p.Value, p.Key);
        }
        Assert.IsFalse(prefs.values.ContainsKey(GameLoginWindow.LegacyPasswordPrefKey + 0));
        Assert.IsFalse(prefs.values.ContainsKey(GameLoginWindow.LegacyPasswordPrefKey + 1));

        // Picking the row again fills the password only from this run's memory.
        w.passwordInput.text = "";
        w.accountInput.text = "";
        w.ButtonClicked(GameLoginWindow.RowPrefix + "1");
        Assert.AreEqual("bob", w.accountInput.text);
        Assert.AreEqual(refilled, w.passwordInput.text);
    }

    private static IEnumerable<TestCaseData> ServerlessLogins()
    {
        yield return new TestCaseData(null).SetName("EnterWithNoServerAsksForOne");
        yield return new TestCaseData(new Json_ServerInfo("3", "", 4000, "no host")).SetName("EnterWithoutAHostAsksForAServer");
        yield return new TestCaseData(new Json_ServerInfo("3", "127.0.0.1", 0, "no port")).SetName("EnterWithoutAPortAsksForAServer");
    }

    [TestCaseSource("ServerlessLogins")]
    public void AnEnterWithoutAnAddressShowsTheChooseServerMessageAndUnlocks(Json_ServerInfo server)
    {
        ServerInfoManager.GetInstance().SetCurrentServer(server);
        GameLoginWindow w = Form();
        w.accountInput.text = "ann";
        MaskWindow.Lock();
        w.ButtonClicked(GameLoginWindow.EnterButton);
        Assert.AreEqual("choose a server", TestWorld.Loader.Last<MessageWindow>().text);
        Assert.IsFalse(TestWorld.Mask.locked);
        Assert.AreEqual("", GamePrefs.GetString(GameLoginWindow.NamePrefKey + 0), "nothing is saved");
    }

    // The channel login without a server record or an address for the user:
    // the same message, no connection, and neither the user nor the token
    // in any log line.
    [TestCase(false, TestName = "AChannelLoginWithoutAServerRecordAsksForOne")]
    [TestCase(true, TestName = "AChannelLoginWithoutTheUsersAddressAsksForAServer")]
    public void AChannelLoginWithoutAnAddressIsRefusedQuietly(bool withServer)
    {
        ChannelSession.Set("user-7731", "token-5fd2");
        if (withServer) ServerInfoManager.GetInstance().SetCurrentServer(new Json_ServerInfo("3", "127.0.0.1", 4000, "s"));
        GameLoginWindow w = Form();
        MaskWindow.Lock();
        w.OnSdkLogin();
        Assert.AreEqual("choose a server", TestWorld.Loader.Last<MessageWindow>().text);
        Assert.IsFalse(TestWorld.Mask.locked);
        Assert.IsFalse(TestWorld.Mask.waitActive);
        string logged = string.Join("\n", TestWorld.sink.lines.ToArray()) + TestWorld.stdout;
        StringAssert.DoesNotContain("user-7731", logged);
        StringAssert.DoesNotContain("token-5fd2", logged);
    }

    private static Color ServerInfoName(Json_ServerInfo s)
    {
        GameLoginWindow w = Form();
        w.serverLabel = new UITextLabel();
        w.OnServerInfo(s);
        return w.serverLabel.color;
    }

    // The name stands on the server button's blue face (the common sheet's
    // "btn_blue" button, #3a6ec8): in each state's colour it keeps the
    // contrast large words are read at, 3 to 1. Red, grey and green names
    // are all but lost on that blue.
    [TestCase(false, null, null, TestName = "AClosedServersNameReadsOnTheBlueButton")]
    [TestCase(true, "1", null, TestName = "ABusyServersNameReadsOnTheBlueButton")]
    [TestCase(true, null, "1", TestName = "ANewServersNameReadsOnTheBlueButton")]
    [TestCase(true, null, null, TestName = "AnOpenServersNameReadsOnTheBlueButton")]
    public void TheChosenServersNameReadsOnItsButton(bool open, string hot, string fresh)
    {
        Color name = ServerInfoName(new Json_ServerInfo("5", "127.0.0.1", 4005, "Five") { open = open, hotMark = hot, newMark = fresh });
        Color face = new Color(0x3a / 255f, 0x6e / 255f, 0xc8 / 255f, 1f);
        Assert.GreaterOrEqual(Contrast(name, face), 3f, "the name's colour " + name);
    }

    private static float Contrast(Color a, Color b)
    {
        Func<float, float> lin = v => v <= 0.03928f ? v / 12.92f : (float)Math.Pow((v + 0.055f) / 1.055f, 2.4f);
        Func<Color, float> lum = c => 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
        float la = lum(a), lb = lum(b);
        return (Math.Max(la, lb) + 0.05f) / (Math.Min(la, lb) + 0.05f);
    }

    [Test]
    public void AServerFromTheListNeedsAnAccountName()
    {
        GameLoginWindow w = Form();
        Json_ServerInfo s = new Json_ServerInfo("4", "127.0.0.1", 4000, "four");
        Assert.IsFalse(w.SelectServerAndLogin(s));
        Assert.AreEqual("enter an account", TestWorld.Loader.Last<MessageWindow>().text);
        Assert.IsNull(ServerInfoManager.GetInstance().currentServer);
        w.accountInput.text = "ann";
        Assert.IsTrue(w.SelectServerAndLogin(s));
        Assert.AreSame(s, ServerInfoManager.GetInstance().currentServer);
        Assert.AreEqual("ann", GamePrefs.GetString(GameLoginWindow.NamePrefKey + 0));
    }

    [Test]
    public void TheBridgesServerShowsWithItsStateAndBecomesTheControllersChoice()
    {
        TextTableManager.GetInstance().SetText(ServerEntryButton.StateTextKeys[ServerEntryButton.StateNew], " (new)");
        GameController controller = new GameController();
        GameController.instance = controller;
        GameLoginWindow w = Form();
        w.serverLabel = new UITextLabel();
        w.OnServerInfo(null);
        Assert.AreEqual("", w.serverLabel.text, "a missing record is ignored");
        Json_ServerInfo first = new Json_ServerInfo("1", "127.0.0.1", 4001, "One") { newMark = "1" };
        w.OnServerInfo(first);
        Assert.AreEqual("One (new)", w.serverLabel.text);
        Assert.AreSame(first, controller.chosenServer);
        Json_ServerInfo second = new Json_ServerInfo("2", "127.0.0.1", 4002, "Two");
        w.OnServerInfo(second);
        Assert.AreEqual("Two", w.serverLabel.text, "an open server without a mark keeps its bare name");
        Assert.AreSame(second, controller.chosenServer);
    }
}
