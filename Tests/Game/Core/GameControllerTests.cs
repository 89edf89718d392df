using System;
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

    // The next two reminders by the local hour: today's when the time is
    // before them, tomorrow's from noon (exactly 12 h) and from 18 h on.
    [TestCase("2026-03-04 00:30", "2026-03-05 12:00", "2026-03-05 18:00")]
    [TestCase("2026-03-04 11:59", "2026-03-04 12:00", "2026-03-04 18:00")]
    [TestCase("2026-03-04 12:30", "2026-03-05 12:00", "2026-03-05 18:00")]
    [TestCase("2026-03-04 13:10", "2026-03-04 18:00", "2026-03-05 12:00")]
    [TestCase("2026-03-04 18:00", "2026-03-05 12:00", "2026-03-05 18:00")]
    [TestCase("2026-12-31 23:59", "2027-01-01 12:00", "2027-01-01 18:00")]
    public void RemindersFollowTheHour(string now, string first, string second)
    {
        GameController.Reminder[] r = GameController.NextReminders(DateTime.Parse(now, System.Globalization.CultureInfo.InvariantCulture));
        Assert.AreEqual(new[] { first, second }, new[] { r[0].at.ToString("yyyy-MM-dd HH:mm"), r[1].at.ToString("yyyy-MM-dd HH:mm") });
        string noonFirst = r[0].at.Hour == 12 ? GameController.NoonTextKey : GameController.EveningTextKey;
        Assert.AreEqual(noonFirst, r[0].textKey);
    }

    // The gap between two frames: strict thresholds at 3000 and 120000 ms,
    // nothing out of the game or before the first frame's time.
    [TestCase(true, 1000, 2999, GameController.Suspension.None)]
    [TestCase(true, 1000, 3000, GameController.Suspension.None)]
    [TestCase(true, 1000, 3001, GameController.Suspension.Ping)]
    [TestCase(true, 1000, 5000, GameController.Suspension.Ping)]
    [TestCase(true, 1000, 120000, GameController.Suspension.Ping)]
    [TestCase(true, 1000, 121001, GameController.Suspension.Disconnect)]
    [TestCase(true, 1000, 200000, GameController.Suspension.Disconnect)]
    [TestCase(false, 1000, 200000, GameController.Suspension.None)]
    [TestCase(true, 0, 200000, GameController.Suspension.None)]
    public void TheWatchdogActsOnLongGapsOnly(bool inGame, long last, long gap, GameController.Suspension expected)
    {
        Assert.AreEqual(expected, GameController.SuspensionAction(inGame, last, last + gap));
    }

    // The tutorial's way back leaves the mission; the main card's turns the
    // views on; both end on the menu.
    [Test]
    public void TheTutorialAndMainCardWaysBackEndOnTheMenu()
    {
        ConfigFixture.Reset();
        RecordingController c = new RecordingController();
        GameController.instance = c;
        try
        {
            MissionSampleManager.GetInstance().Add(new MissionSample { sid = 7 });
            MissionManager.GetInstance().SetCurrentMission(7, 1);
            c.OnGuideReturn();
            Assert.IsNull(MissionManager.GetInstance().currentMission);
            Assert.IsNotNull(TestWorld.Popup<MainMenuWindow>(), "the menu");
            c.SetAlternateView(false);
            c.OnMainCardReturn();
            Assert.IsTrue(c.IsAlternateView());
            Assert.IsNotNull(TestWorld.Popup<MainMenuWindow>(), "the menu again");
        }
        finally
        {
            ConfigFixture.Cleanup();
            GameController.instance = null;
        }
    }

    [Test]
    public void TheAlternateViewsSwitchAgainstEachOther()
    {
        RecordingController c = new RecordingController();
        c.SetAlternateView(false);
        Assert.IsFalse(c.IsAlternateView(), "without views only the flag is stored");
        c.alternateViews = new NuvraEngine.Component[0];
        c.SetAlternateView(true);
        Assert.IsTrue(c.IsAlternateView());
        c.SetSceneObjectActive(true);
        Assert.IsTrue(c.IsSceneObjectActive(), "no scene object: the flag alone");
    }

    // The message-box slot is cleared after the call, so a callback stored
    // during it goes too; with nothing stored the coroutine only waits.
    [Test]
    public void TheMessageCallbackRunsOnceAfterTheWait()
    {
        RecordingController c = new RecordingController();
        List<object> got = new List<object>();
        c.SetMessageCallback(delegate(object r) { got.Add(r); c.SetMessageCallback(delegate { got.Add("again"); }); });
        System.Collections.IEnumerator routine = c.InvokeMessageCallbackLater("result");
        Assert.IsTrue(routine.MoveNext());
        Assert.IsInstanceOf<NuvraEngine.WaitForSeconds>(routine.Current);
        Assert.AreEqual(0, got.Count, "nothing before the wait");
        Assert.IsFalse(routine.MoveNext());
        Assert.AreEqual(new object[] { "result" }, got.ToArray());
        Assert.IsNull(c.messageCallback);
        routine = c.InvokeMessageCallbackLater("other");
        routine.MoveNext();
        Assert.IsFalse(routine.MoveNext());
        Assert.AreEqual(1, got.Count);
    }
}
