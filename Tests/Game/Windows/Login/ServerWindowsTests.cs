using System;
using System.IO;
using NUnit.Framework;

// The server list's saved server and data file, and the server entry's looks
// and host input.
[TestFixture]
public class ServerWindowsTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        RecordingMaskWindow.Install();
    }

    [TestCase("keep#x#7#10.0.0.2#4000#Alpha", "7", "10.0.0.2", 4000, "Alpha", TestName = "ASixFieldTextGivesItsServer")]
    [TestCase("keep#x#7#10.0.0.2#65535#Top", "7", "10.0.0.2", 65535, "Top", TestName = "TheHighestPortIsRead")]
    [TestCase("keep#x#7#10.0.0.2#4000", null, null, 0, null, TestName = "FiveFieldsAreIgnored")]
    [TestCase("keep#x#7#10.0.0.2#4000#Alpha#extra", null, null, 0, null, TestName = "SevenFieldsAreIgnored")]
    [TestCase("keep#x#7#10.0.0.2#0#Alpha", null, null, 0, null, TestName = "PortZeroIsIgnored")]
    [TestCase("keep#x#7#10.0.0.2#65536#Alpha", null, null, 0, null, TestName = "APortAbove65535IsIgnored")]
    [TestCase("keep#x#7#10.0.0.2#port#Alpha", null, null, 0, null, TestName = "ANonNumericPortIsIgnored")]
    public void ParseSavedServer(string text, string id, string host, int port, string name)
    {
        ServerSelectWindow w = new ServerSelectWindow { currentButton = new ServerSelectItem { nameLabel = new UITextLabel() } };
        Json_ServerInfo s = w.ParseSavedServer(text);
        ServerInfoManager servers = ServerInfoManager.GetInstance();
        if (id == null)
        {
            Assert.IsNull(s);
            Assert.IsNull(servers.currentServer);
            Assert.IsNull(servers.account, "an unreadable text gives the manager nothing");
            Assert.AreEqual(1, TestWorld.sink.Count("warn:server list"));
            return;
        }
        Assert.AreEqual(new object[] { id, host, port, name }, new object[] { s.serverId, s.host, s.port, s.name });
        Assert.AreSame(s, servers.currentServer);
        Assert.AreEqual(name, w.currentButton.nameLabel.text);
        Assert.AreEqual("keep", servers.account);
    }

    // The channel login goes straight back to a server only when the device
    // saved it as its last choice and the delivered list has it open.
    [TestCase(null, "Alpha", true, false, TestName = "NothingSavedWaitsForTheTap")]
    [TestCase("a#7#10.0.0.2#4000#Alpha#False#True", "Alpha", true, true, TestName = "TheSavedServerStillOpenIsEntered")]
    [TestCase("a#7#10.0.0.2#4000#Beta#False#True", "Alpha", true, false, TestName = "AnotherSavedServerWaitsForTheTap")]
    [TestCase("a#7#10.0.0.2#4000#Alpha#False#True", "Alpha", false, false, TestName = "TheSavedServerClosedWaitsForTheTap")]
    public void AReturnGoesStraightToTheSavedServer(string saved, string listed, bool open, bool straight)
    {
        if (saved != null) ServerInfoManager.GetInstance().SaveServer(saved);
        Json_ServerInfo shown = new Json_ServerInfo("7", "10.0.0.2", 4000, listed) { open = open };
        Assert.AreEqual(straight, GameLoginWindow.IsReturnToSavedServer(shown));
    }

    [Test]
    public void TheSavedTextsFirstFieldOnlyFillsAnEmptyAccount()
    {
        ServerInfoManager.GetInstance().account = "mine";
        new ServerSelectWindow().ParseSavedServer("keep#x#7#10.0.0.2#4000#Alpha");
        Assert.AreEqual("mine", ServerInfoManager.GetInstance().account);
    }

    [Test]
    public void TheDataFileIsMadeWithItsFolderAndKeepsWhatItHeld()
    {
        string root = Path.Combine(Path.GetTempPath(), "server-data-" + Guid.NewGuid().ToString("N"));
        try
        {
            string path = Path.Combine(Path.Combine(root, "Documents"), "server_data");
            Assert.IsTrue(ServerSelectWindow.TouchFile(path), "a missing folder is made");
            Assert.AreEqual(0, new FileInfo(path).Length);
            File.WriteAllText(path, "kept");
            Assert.IsTrue(ServerSelectWindow.TouchFile(path));
            Assert.AreEqual("kept", File.ReadAllText(path), "opening does not truncate");

            // A folder where the file should be: logged, and the window goes on.
            string blocked = Path.Combine(root, "blocked");
            Directory.CreateDirectory(blocked);
            Assert.IsFalse(ServerSelectWindow.TouchFile(blocked));
            Assert.AreEqual(1, TestWorld.sink.Count("warn:server list: the data file blocked"));
        }
        finally
        {
            if (Directory.Exists(root)) Directory.Delete(root, true);
        }
    }

    [TestCase(8, false)]
    [TestCase(9, true)]
    public void TheScrollHintShowsFromNineServers(int servers, bool shown)
    {
        Assert.AreEqual(shown, ServerSelectWindow.ShowsScrollHint(servers));
    }

    private static Json_ServerInfo Server(bool open, string hot, string fresh)
    {
        return new Json_ServerInfo("5", "10.0.0.5", 4005, "Five") { open = open, hotMark = hot, newMark = fresh };
    }

    [TestCase(false, "1", "1", "Five (closed)", 0, TestName = "AClosedServerShowsClosedWhateverItsMarks")]
    [TestCase(true, "1", "1", "Five (hot)", 1, TestName = "AnOpenHotServerShowsHotBeforeNew")]
    [TestCase(true, "0", "1", "Five (new)", 2, TestName = "AnOpenNewServerShowsNew")]
    [TestCase(true, null, "0", "Five", 3, TestName = "AnOpenUnmarkedServerKeepsItsBareName")]
    public void TheEntryShowsItsServersState(bool open, string hot, string fresh, string shown, int colour)
    {
        TextTableManager t = TextTableManager.GetInstance();
        t.SetText(ServerEntryButton.StateTextKeys[0], " (closed)");
        t.SetText(ServerEntryButton.StateTextKeys[1], " (hot)");
        t.SetText(ServerEntryButton.StateTextKeys[2], " (new)");
        ServerEntryButton b = new ServerEntryButton { nameLabel = new UITextLabel() };
        b.SetServer(Server(open, hot, fresh));
        Assert.AreEqual(shown, b.nameLabel.text);
        Assert.AreEqual(ServerEntryButton.StateColours[colour], b.nameLabel.color);
    }

    [TestCase("192.168.1.9:7000", "192.168.1.9", 7000, TestName = "AHostAndPortReplaceTheEntrysAddress")]
    [TestCase("192.168.1.9:65535", "192.168.1.9", 65535, TestName = "TheHighestPortIsTaken")]
    [TestCase("192.168.1.9:0", "10.0.0.5", 4005, TestName = "PortZeroKeepsTheEntrysAddress")]
    [TestCase("192.168.1.9:65536", "10.0.0.5", 4005, TestName = "APortAbove65535KeepsTheEntrysAddress")]
    [TestCase("192.168.1.9:abc", "10.0.0.5", 4005, TestName = "ANonNumericPortKeepsTheEntrysAddress")]
    [TestCase("192.168.1.9", "10.0.0.5", 4005, TestName = "AHostWithoutPortKeepsTheEntrysAddress")]
    [TestCase("a:1:2", "10.0.0.5", 4005, TestName = "ThreePartsKeepTheEntrysAddress")]
    [TestCase("", "10.0.0.5", 4005, TestName = "AnEmptyInputKeepsTheEntrysAddress")]
    public void TheHostInputOverridesTheEntrysAddress(string input, string host, int port)
    {
        string h = "10.0.0.5";
        int p = 4005;
        ServerEntryButton.ApplyHostInput(input, ref h, ref p);
        Assert.AreEqual(new object[] { host, port }, new object[] { h, p });
    }

    [Test]
    public void OnlyTheDevicePlatformsLogInThroughTheChannel()
    {
        Assert.IsTrue(ServerEntryButton.ThroughChannel(NuvraEngine.PlatformKind.IPhonePlayer, true, false));
        Assert.IsTrue(ServerEntryButton.ThroughChannel(NuvraEngine.PlatformKind.Android, true, false));
        Assert.IsFalse(ServerEntryButton.ThroughChannel(NuvraEngine.PlatformKind.IPhonePlayer, false, false), "no bridge");
        Assert.IsFalse(ServerEntryButton.ThroughChannel(NuvraEngine.PlatformKind.IPhonePlayer, true, true), "a direct server");
        Assert.IsFalse(ServerEntryButton.ThroughChannel(NuvraEngine.PlatformKind.OSXEditor, true, false), "the bridge on another platform");
    }
}
