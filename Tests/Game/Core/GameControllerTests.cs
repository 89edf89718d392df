using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class GameControllerTests
{
    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        GamePrefs.Store = new MemoryPrefs();
    }

    [TearDown]
    public void TearDown() { GamePrefs.Store = null; }

    [Test]
    public void TheSavedServerIsChosenAgainAtTheNextStart()
    {
        RecordingController c = new RecordingController();
        GameController.instance = c;
        List<Json_ServerInfo> list = new List<Json_ServerInfo>
        {
            new Json_ServerInfo("1", "h1", 7001, "one"), new Json_ServerInfo("2", "h2", 7002, "two"),
        };
        Assert.AreEqual("one", c.OnServerListLoaded(list).name, "nothing saved yet");
        ServerInfoManager first = ServerInfoManager.GetInstance();
        first.SaveServer(first.ServerToText(list[1]));

        IPrefStore device = GamePrefs.Store;
        TestWorld.Reset();
        GamePrefs.Store = device;
        GameController.instance = c;
        c.useTestServers = true;
        Json_ServerInfo chosen = c.OnServerListLoaded(new List<Json_ServerInfo>(list));
        Assert.AreEqual(new object[] { "two", "h2", 7002 }, new object[] { chosen.name, chosen.host, chosen.port });
        Assert.AreEqual(16, ServerInfoManager.GetInstance().GetServers().Count, "the test servers follow the list");
        ServerInfoManager m = ServerInfoManager.GetInstance();
        Assert.AreEqual(new object[] { "h2", 7002 }, new object[] { m.GetHost(), m.GetPort() }, "the ports send to the chosen server");
    }
}
