// What the controller does with reports of a lost connection: the three
// states over sequences of reports, and the silent reconnection, the retry
// dialog and the re-login over the real socket.
using System.Collections.Generic;
using System.Net;
using System.Net.Sockets;
using NUnit.Framework;

[TestFixture]
public class ReconnectionTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        ConfigFixture.UseGeneratedTables();
        NetworkSettings.offline = false;
    }

    private TcpListener silent;

    [TearDown]
    public void TearDown()
    {
        if (silent != null) silent.Stop();
        silent = null;
        SidListHelper.kinds = null;
        NetworkSettings.offline = false;
        ConfigFixture.Cleanup();
    }

    private static List<SystemMessageWindow> Dialogs()
    {
        List<SystemMessageWindow> list = new List<SystemMessageWindow>();
        foreach (WindowBase w in TestWorld.Windows)
            if (w is SystemMessageWindow) list.Add((SystemMessageWindow)w);
        return list;
    }

    // A logged-in session whose server takes connections and never answers
    // them (the listening socket is never accepted from), so while the
    // clock stands nothing but the state machine acts.
    private GameController LoggedIn(bool entered, bool player)
    {
        GameController c = new GameController();
        GameController.instance = c;
        ConnectManager.get_Instance().Attach(new GameConnectPool());
        silent = new TcpListener(IPAddress.Loopback, 0);
        silent.Start();
        ServerInfoManager servers = ServerInfoManager.GetInstance();
        servers.currentServer = new Json_ServerInfo("1", "127.0.0.1", ((IPEndPoint)silent.LocalEndpoint).Port, "one");
        if (entered) servers.MarkEntered();
        else servers.currentServer.enteredMark = false;
        PlayerManager.GetInstance().hasPlayer = player;
        c.inGame = player;
        return c;
    }

    // Reports in order (t = reconnect, f = not), one frame after each; the
    // state after the last, the dialogs shown and whether the login scene
    // was loaded.
    [TestCase("t", true, false, 0, false, TestName = "AFirstLossReconnectsSilently")]
    [TestCase("tt", false, true, 1, false, TestName = "ASecondLossBeforeTheRefreshAsks")]
    [TestCase("ttt", false, true, 1, false, TestName = "AThirdLossOnlyLogs")]
    [TestCase("f", false, false, 0, true, TestName = "ALossWithoutReconnectGoesToLogin")]
    [TestCase("tf", false, false, 0, true, TestName = "ALossWithoutReconnectEndsAReconnection")]
    [TestCase("ttf", false, false, 0, true, TestName = "ALossWithoutReconnectEndsTheDialogState")]
    public void LossReportsMoveThroughTheStates(string reports, bool tried, bool reconnecting, int dialogs, bool login)
    {
        GameController c = LoggedIn(true, true);
        foreach (char r in reports)
        {
            c.HandleDisconnect(r == 't');
            c.Update();
        }
        Assert.AreEqual(new object[] { tried, reconnecting, dialogs },
            new object[] { c.reconnectTried, c.reconnecting, Dialogs().Count });
        Assert.AreEqual(login, RecordingSceneLoader.lastScene == SceneLoader.MainScene && WindowManager.get_Instance().FindWindow<GameLoginWindow>() != null);
    }

    [Test]
    public void TheDialogComesOnTheNextFrameAndItsButtonsRetryOrLeave()
    {
        GameController c = LoggedIn(true, true);
        c.HandleDisconnect(true);
        c.HandleDisconnect(true);
        Assert.AreEqual(0, Dialogs().Count, "not inside the reporter's call");
        c.Update();
        Assert.AreEqual(1, Dialogs().Count);
        TestWorld.Press(Dialogs()[0], 0);
        Assert.AreEqual(new object[] { true, false, 0 }, new object[] { c.reconnectTried, c.reconnecting, Dialogs().Count }, "retry starts a new silent reconnection");

        c.HandleDisconnect(true);
        c.Update();
        TestWorld.Press(Dialogs()[0], 1);
        Assert.AreEqual(new object[] { false, false, SceneLoader.MainScene }, new object[] { c.reconnectTried, c.reconnecting, RecordingSceneLoader.lastScene });
        Assert.IsNotNull(WindowManager.get_Instance().FindWindow<GameLoginWindow>());
        Assert.IsFalse(PlayerManager.GetInstance().hasPlayer, "the session is gone");
    }

    // The player's own platform code decides, not the SDK's platform text:
    // the devices (8, 11) log in again through the channel while the bridge
    // runs and holds this run's channel login.
    [TestCase(8, true, true, true, TestName = "TheIPhoneLogsInAgainThroughTheChannel")]
    [TestCase(11, true, true, true, TestName = "AnAndroidDeviceLogsInAgainThroughTheChannel")]
    [TestCase(7, true, true, false, TestName = "AnEditorLogsInAgainWithTheAccount")]
    [TestCase(2, true, true, false, TestName = "ADesktopPlayerLogsInAgainWithTheAccount")]
    [TestCase(8, false, true, false, TestName = "NoBridgeMeansNoChannelRelogin")]
    [TestCase(8, true, false, false, TestName = "NoChannelLoginMeansNoChannelRelogin")]
    public void TheReloginPathFollowsThePlatformCode(int platform, bool bridge, bool channelLogin, bool channel)
    {
        Assert.AreEqual(channel, GameController.UsesChannelRelogin(platform, bridge, channelLogin));
    }

    // A build without the test servers has no account login to fall back
    // on: without a channel login the re-login is refused, and the player
    // goes back to the login screen on the next frame instead of waiting
    // behind the mask on a connection that logs in nothing.
    [Test]
    public void ARefusedReloginGoesBackToLoginOnTheNextFrame()
    {
        GameController c = LoggedIn(true, true);
        ChannelSession.Clear();
        c.HandleDisconnect(true);
        c.OnReconnected();
        Assert.IsNull(WindowManager.get_Instance().FindWindow<GameLoginWindow>(), "not inside the connection's callback");
        c.Update();
        Assert.AreEqual(new object[] { false, false, SceneLoader.MainScene }, new object[] { c.reconnectTried, c.reconnecting, RecordingSceneLoader.lastScene });
        Assert.IsNotNull(WindowManager.get_Instance().FindWindow<GameLoginWindow>());
        Assert.IsFalse(PlayerManager.GetInstance().hasPlayer, "the session is gone");
    }

    // Reports that change nothing: offline, no server entered; before the
    // game login a one-button message leads back to the login window.
    [TestCase(true, true, true, 0, TestName = "OfflineIgnoresLosses")]
    [TestCase(false, false, true, 0, TestName = "ALossBeforeAServerIsEnteredIsIgnored")]
    [TestCase(false, true, false, 1, TestName = "ALossBeforeTheGameLoginShowsAMessage")]
    public void LossesOutsideTheGame(bool offline, bool entered, bool player, int messages)
    {
        GameController c = LoggedIn(entered, player);
        NetworkSettings.offline = offline;
        c.HandleDisconnect(true);
        c.Update();
        Assert.AreEqual(new object[] { false, false, messages }, new object[] { c.reconnectTried, c.reconnecting, Dialogs().Count });
        if (messages == 0) return;
        TestWorld.Open<MailWindow>();
        TestWorld.Press(Dialogs()[0], 0);
        Assert.AreEqual(1, TestWorld.Windows.Count);
        Assert.IsNotNull(WindowManager.get_Instance().FindWindow<GameLoginWindow>());
    }

    // A server going down as it is reached: the silent reconnection meets
    // a socket that takes the connection and never hands it a handshake, a
    // server that hands the handshake and never answers the re-login, or a
    // port that no longer listens. Each is a second loss, and the retry
    // dialog comes in place of the waiting mark staying up.
    [TestCase("silent", Connect.ConnectTimeoutMs, "no connection in 10000 ms", TestName = "AConnectionNeverAnsweredAsksThePlayerAfterTheConnectTimeout")]
    [TestCase("handshake", ConnectManager.RequestTimeout, "no re-login answer in 10000 ms", TestName = "AnUnansweredReloginAsksThePlayerAfterTheRequestTimeout")]
    [TestCase("refused", 0, "its connection is gone", TestName = "ARefusedReconnectionAsksThePlayerAtOnce")]
    public void AReconnectionThatComesToNothingShowsTheRetryDialog(string peer, long limitMs, string failure)
    {
        GameController c = LoggedIn(true, true);
        c.useTestServers = true;
        if (peer == "refused") silent.Stop();
        c.HandleDisconnect(true);
        GameConnectPool pool = (GameConnectPool)ConnectManager.get_Instance().Pool;
        Json_ServerInfo server = ServerInfoManager.GetInstance().currentServer;
        Socket taken = null;
        try
        {
            if (peer == "silent")
                Assert.IsTrue(Frames(c, delegate { return pool.Find(server.host, server.port).IsConnected(); }), "the socket takes the connection");
            if (peer == "handshake")
            {
                taken = silent.AcceptSocket();
                taken.Send(new byte[] { 0, 0, 0, 0, 0x05, 0x4D, 0, 0, 0x09, 0xA4 });
                Assert.IsTrue(Frames(c, delegate { return c.reconnectStep == GameController.ReconnectStep.LoggingIn; }), "the handshake, and the re-login sent");
            }
            if (limitMs > 0)
            {
                TestWorld.Advance(limitMs - 1);
                c.Update();
                Assert.AreEqual(new object[] { true, false, 0 }, new object[] { c.reconnectTried, c.reconnecting, Dialogs().Count }, "within the time limit");
                TestWorld.Advance(1);
            }
            Assert.IsTrue(Frames(c, delegate { return Dialogs().Count > 0; }), "the retry dialog");
            Assert.AreEqual(new object[] { false, true, 1 }, new object[] { c.reconnectTried, c.reconnecting, Dialogs().Count });
            Assert.AreEqual(1, TestWorld.sink.Count("warn:reconnection failed: " + failure), string.Join("\n", TestWorld.sink.lines.ToArray()));
            Assert.IsNull(pool.Find(server.host, server.port), "the abandoned connection is closed");
        }
        finally
        {
            if (taken != null) taken.Close();
        }
    }

    // Frames of the game loop until the condition holds, bounded in real
    // time only against a hang.
    private static bool Frames(GameController c, System.Func<bool> until)
    {
        System.Diagnostics.Stopwatch w = System.Diagnostics.Stopwatch.StartNew();
        while (!until())
        {
            if (w.ElapsedMilliseconds > 60000) return false;
            ConnectManager.get_Instance().Pool.Poll();
            c.Update();
            System.Threading.Thread.Sleep(1);
        }
        return true;
    }

    private static string ReloginSteps()
    {
        return "{handshake, 1357, 2468}.\n" +
            "{expect_exact, 'ReloginCommand', [{'AccountKey', \"tester\"}, {'LoginKeyB', 1}]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'LoginStatus7'}}]}.\n";
    }

    [Test]
    public void TheClientReconnectsLogsInAgainAndRefreshesOverANewConnection()
    {
        long exp = LoginChainTests.ExpForLevel(5);
        string chain = LoginChainTests.ChainSteps(exp, 1000000, false);
        // The dungeon data is held after the first login: the refresh does
        // not ask for it again.
        string refresh = chain.Replace("{expect_exact, 'FuBenInfoCommand', [{'KindKey', 502}]}.\n" +
            "{reply, [{'KindKey', 502}, {'EntryListKey', []}, {'UsedKey', 0}]}.\n", "");
        Assert.AreNotEqual(chain, refresh);
        string steps = chain +
            "accept.\n" + ReloginSteps() +
            // The second connection drops before the refresh is through.
            "{expect_exact, 'ClientInfoCommand', []}.\n" +
            "{expect_exact, 'PlayerInfoCommand', []}.\n" +
            "accept.\n" + ReloginSteps() + refresh;
        LoginChainTests.Run(steps, delegate(NetHarness net, GameController c)
        {
            ServerInfoManager.GetInstance().account = "tester";
            PlayerManager.GetInstance().Login();
            // The connection the login goes over, taken as the login opens
            // it: the server's close after the chain can be read in the
            // same poll as the chain's last reply, and the reconnection's
            // connection is in the pool by the time the chain is through.
            GameConnect first = (GameConnect)ConnectManager.get_Instance().Pool.Find(net.Host, net.Port);
            Assert.IsNotNull(first, "the login opens its connection");
            Assert.IsTrue(LoginChainTests.Pump(net, c, delegate { return c.inGame; }), "login chain");
            Player player = PlayerManager.GetInstance().player;

            // The receive path finds the stream closed by the server and
            // reports the loss itself: a silent reconnection starts.
            Assert.IsTrue(LoginChainTests.Pump(net, c, delegate { return c.reconnectTried; }), "the server's close is reported");
            Assert.IsFalse(first.IsLive(), "the closed connection is gone");
            Assert.IsTrue(LoginChainTests.Pump(net, c, delegate { return IsLiveReady(net); }), "the second connection");
            // The second close comes before the refresh is through: the
            // retry dialog is on its way, and a third loss only logs.
            Assert.IsTrue(LoginChainTests.Pump(net, c, delegate { return c.reconnecting; }), "the second close is reported");
            Assert.IsFalse(c.reconnectTried, "the refresh never completed");
            c.HandleDisconnect(true);
            c.Update();
            Assert.AreEqual(1, Dialogs().Count, "one dialog for the second and third loss");
            TestWorld.Press(Dialogs()[0], 0);
            Assert.IsTrue(LoginChainTests.Pump(net, c, delegate { return !c.reconnectTried; }), "refresh after the re-login");
            Assert.AreEqual(new object[] { false, false, 0 }, new object[] { c.reconnectTried, c.reconnecting, Dialogs().Count });
            Assert.AreSame(player, PlayerManager.GetInstance().player, "the same player goes on");
            Assert.AreEqual(2, StorageManager.GetInstance().cards.Count, "the refreshed inventory replaces the old one");
        });
    }

    // Two requests of the game the server's close leaves unanswered: the
    // online award's state, which only reads, is asked again once the game
    // has logged in again; a friend request, which sent twice would be made
    // twice, is refused in words, and its Retry sends it.
    [Test]
    public void RequestsLostWithTheConnectionEndForTheirOwnersAfterTheReconnection()
    {
        long exp = LoginChainTests.ExpForLevel(5);
        string chain = LoginChainTests.ChainSteps(exp, 1000000, false);
        string refresh = chain.Replace("{expect_exact, 'FuBenInfoCommand', [{'KindKey', 502}]}.\n" +
            "{reply, [{'KindKey', 502}, {'EntryListKey', []}, {'UsedKey', 0}]}.\n", "");
        string steps = chain +
            "{expect_exact, 'OnlineAwardStateCommand', []}.\n" +
            "{expect_exact, 'FriendAddCommand', [{'UidKey', \"p7\"}]}.\n" +
            "accept.\n" + ReloginSteps() + refresh +
            "{expect_exact, 'OnlineAwardStateCommand', []}.\n{reply, [{'CommonReplyKey', {100, 60, []}}]}.\n" +
            "{expect_exact, 'FriendAddCommand', [{'UidKey', \"p7\"}]}.\n{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n";
        LoginChainTests.Run(steps, delegate(NetHarness net, GameController c)
        {
            TextTableManager.GetInstance().SetText(PortBase.LostTextKey, "lost before the answer");
            ServerInfoManager.GetInstance().account = "tester";
            PlayerManager.GetInstance().Login();
            Assert.IsTrue(LoginChainTests.Pump(net, c, delegate { return c.inGame; }), "login chain");
            int state = 0, added = 0;
            PortRegistry.get_Instance().GetPort<OnlineAwardStatePort>().Access(delegate { state++; });
            PortRegistry.get_Instance().GetPort<FriendPort>().AccessAdd("p7", delegate { added++; });
            Assert.IsTrue(LoginChainTests.Pump(net, c, delegate { return c.reconnectTried; }), "the server's close is reported");
            Assert.IsTrue(LoginChainTests.Pump(net, c, delegate { return TestWorld.Popup<MessageWindow>() != null; }), "the friend request's end");
            Assert.AreEqual(new object[] { false, 0 }, new object[] { c.reconnectTried, added }, "refused once the game has logged in again");
            MessageWindow box = TestWorld.Popup<MessageWindow>();
            Assert.AreEqual("lost before the answer", box.text);
            Assert.AreEqual(2, box.buttonCount, "with a way on");
            Assert.IsTrue(LoginChainTests.Pump(net, c, delegate { return state > 0; }), "the state asked again and read");
            TestWorld.Press(box, 1);
            Assert.IsTrue(LoginChainTests.Pump(net, c, delegate { return added > 0; }), "the friend request sent again by its Retry");
            Assert.AreEqual(new[] { 1, 1 }, new[] { state, added });
        });
    }

    // Windows ask for a state and make a friend request while the silent
    // reconnection is still making its connection: nothing can be sent yet,
    // which is no second loss (no retry dialog), and as the server never saw
    // either, both are sent once the game has logged in again, with no box.
    [Test]
    public void RequestsMadeWhileTheConnectionIsMadeAgainWaitForItAndNoDialogComes()
    {
        long exp = LoginChainTests.ExpForLevel(5);
        string chain = LoginChainTests.ChainSteps(exp, 1000000, false);
        string refresh = chain.Replace("{expect_exact, 'FuBenInfoCommand', [{'KindKey', 502}]}.\n" +
            "{reply, [{'KindKey', 502}, {'EntryListKey', []}, {'UsedKey', 0}]}.\n", "");
        string steps = chain +
            "accept.\n" + ReloginSteps() + refresh +
            "{expect_exact, 'OnlineAwardStateCommand', []}.\n{reply, [{'CommonReplyKey', {100, 60, []}}]}.\n" +
            "{expect_exact, 'FriendAddCommand', [{'UidKey', \"p7\"}]}.\n{reply, [{'CommonReplyKey', {'$atom', 'SuccessStatus'}}]}.\n";
        LoginChainTests.Run(steps, delegate(NetHarness net, GameController c)
        {
            ServerInfoManager.GetInstance().account = "tester";
            PlayerManager.GetInstance().Login();
            Assert.IsTrue(LoginChainTests.Pump(net, c, delegate { return c.inGame; }), "login chain");
            Assert.IsTrue(LoginChainTests.Pump(net, c, delegate { return c.reconnectTried; }), "the server's close is reported");
            Assert.IsTrue(c.ReconnectionConnecting, "the new connection is being made");
            int state = 0, added = 0;
            PortRegistry.get_Instance().GetPort<OnlineAwardStatePort>().Access(delegate { state++; });
            PortRegistry.get_Instance().GetPort<FriendPort>().AccessAdd("p7", delegate { added++; });
            c.Update();
            Assert.AreEqual(new object[] { true, false, 0 }, new object[] { c.reconnectTried, c.reconnecting, Dialogs().Count },
                "still the silent reconnection");
            Assert.IsTrue(LoginChainTests.Pump(net, c, delegate { return added > 0; }), "both sent once the game is back");
            Assert.AreEqual(new object[] { false, false, 0, 1, 1 },
                new object[] { c.reconnectTried, c.reconnecting, Dialogs().Count, state, added });
            Assert.IsNull(TestWorld.Popup<MessageWindow>(), "no box for a request the server never saw");
        });
    }

    private static bool IsLiveReady(NetHarness net)
    {
        return ConnectManager.get_Instance().IsReady(net.Host, net.Port);
    }
}
