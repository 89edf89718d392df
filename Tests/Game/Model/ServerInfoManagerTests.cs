using System.Collections.Generic;
using NUnit.Framework;

public sealed class MemoryPrefs : IPrefStore
{
    public readonly Dictionary<string, string> values = new Dictionary<string, string>();
    public int saves;

    public string GetString(string key) { string v; return values.TryGetValue(key, out v) ? v : ""; }
    public void SetString(string key, string value) { values[key] = value; }
    public int GetInt(string key, int defaultValue) { string v; return values.TryGetValue(key, out v) ? int.Parse(v) : defaultValue; }
    public void SetInt(string key, int value) { values[key] = value.ToString(); }
    public void DeleteKey(string key) { values.Remove(key); }
    public void Save() { saves++; }
}

[TestFixture]
public class ServerInfoManagerTests
{
    private MemoryPrefs prefs;
    private ServerInfoManager m;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        prefs = new MemoryPrefs();
        GamePrefs.Store = prefs;
        m = ServerInfoManager.GetInstance();
        m.account = "acc";
    }

    [TearDown]
    public void TearDown() { GamePrefs.Store = null; }

    private static Json_ServerInfo Server(string name, int port) { return new Json_ServerInfo("id" + name, "h" + name, port, name); }

    private string[] SavedNames()
    {
        string[] entries = m.GetSavedEntries();
        if (entries == null) return new string[0];
        return System.Array.ConvertAll(entries, e => ServerInfoManager.ParseEntry(e).name);
    }

    [Test]
    public void SavedListKeepsTheLastThreeOldestFirst()
    {
        foreach (string n in new[] { "a", "b", "c", "d" }) m.SaveServer(m.ServerToText(Server(n, 1)));
        Assert.AreEqual(new[] { "b", "c", "d" }, SavedNames());
        m.SaveServer(m.ServerToText(Server("b", 9)));
        Assert.AreEqual(new[] { "c", "d", "b" }, SavedNames(), "a saved name moves to the end");
        Assert.AreEqual(9, ServerInfoManager.ParseEntry(m.GetLastSavedEntry()).port, "rewritten with the new text");
        Assert.AreEqual("acc#idb#hb#9#b#False#True", m.GetLastSavedEntry());
        m.RemoveSavedServer(Server("c", 0));
        m.RemoveSavedServer(Server("zz", 0));
        Assert.AreEqual(new[] { "d", "b" }, SavedNames());
        Assert.Greater(prefs.saves, 0, "written through to the device");
    }

    [TestCase("acc#1#h#80#n#True#False", true, false)]
    [TestCase("acc#1#h#80#n", false, true)]
    [TestCase("acc#1#h#x#n#False", false, true)]
    public void EntriesRestoreTheirFlags(string entry, bool marked, bool open)
    {
        Json_ServerInfo s = ServerInfoManager.ParseEntry(entry);
        Assert.AreEqual(new object[] { "1", "h", "n", marked, open }, new object[] { s.serverId, s.host, s.name, s.marked, s.open });
        Assert.IsNull(ServerInfoManager.ParseEntry("acc#1#h#80"), "fewer than five fields");
    }

    [TestCase("na#me", "host")]
    [TestCase("name", "ho$st")]
    public void EntriesWhoseFieldsHoldASeparatorAreNotSaved(string name, string host)
    {
        m.SaveServer(m.ServerToText(Server("a", 1)));
        m.SaveServer(m.ServerToText(new Json_ServerInfo("1", host, 80, name)));
        Assert.AreEqual(new[] { "a" }, SavedNames(), "the saved list stays whole");
        Assert.AreEqual(1, TestWorld.sink.Count("warn:server entry not saved"));
    }

    [Test]
    public void RestoreChoosesTheSavedServerRefreshedFromTheList()
    {
        Assert.IsNull(m.RestoreSelection(), "no list, nothing saved");
        m.AddServer(Server("a", 1));
        m.AddServer(Server("b", 2));
        m.AddServer(Server("b", 3));
        Assert.AreEqual(2, m.GetServers().Count, "same id and name adds nothing");
        Assert.AreEqual("a", m.RestoreSelection().name);
        Assert.IsNull(m.GetSavedEntries(), "the fallback is not saved");

        m.SaveServer("old#idb#stale#7#b#False#False");
        Assert.AreEqual("b", m.RestoreSelection().name);
        Assert.AreEqual(new object[] { "hb", 2, true, "acc" }, new object[] { m.GetHost(), m.GetPort(), m.currentServer.open, m.account });

        m.SaveServer("acc#x#h#1#gone#False#True");
        Assert.AreEqual("a", m.RestoreSelection().name, "an unlisted saved server falls back to the first");
        Assert.AreEqual(new[] { "b" }, SavedNames(), "and is dropped from the saved list");
    }

    [Test]
    public void EnteringMarksTheServerAndTestServersNeedTheSwitch()
    {
        m.SetCurrentServer(Server("a", 1));
        m.currentServer.enteredMark = false;
        m.MarkEntered();
        Assert.IsTrue(m.entered && m.currentServer.enteredMark);
        m.AddBuiltInServers();
        Assert.AreEqual(0, m.GetServers().Count, "no controller");
        RecordingController c = new RecordingController();
        GameController.instance = c;
        m.AddBuiltInServers();
        Assert.AreEqual(0, m.GetServers().Count, "switch off");
        c.useTestServers = true;
        m.AddBuiltInServers();
        Assert.AreEqual(14, m.GetServers().Count);
        Assert.AreEqual(new[] { 8000, 8002, 7612 }, new[] { m.servers[0].port, m.servers[2].port, m.servers[13].port });
        Assert.IsTrue(m.servers.TrueForAll(s => s.marked));
    }
}
