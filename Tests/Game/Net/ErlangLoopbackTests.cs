// The client against the loopback game server on the Erlang VM: the VM's own
// framing, term encoder and decoder check both directions of the protocol.
using System.Text;
using NUnit.Framework;

[TestFixture]
public class ErlangLoopbackTests
{
    private static string PlayerTuple()
    {
        StringBuilder s = new StringBuilder("{\"p1001\", \"t1\", 2, 3, 4, \"t5\", \"123456789012\", 7, \"9876543210\"");
        for (int i = 9; i <= 19; i++) s.Append(", ").Append(i);
        s.Append(", \"t20\", \"$noname\"");
        for (int i = 22; i <= 28; i++) s.Append(", ").Append(i);
        s.Append(", \"5000000000\", 30, 31, -32, {1, 2, 300}, 34, 35, 36, 37}");
        return s.ToString();
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    [Test]
    public void HandshakeLoginPlayerDataPushAndTimeout()
    {
        // The snapshot's experience takes the level tables.
        ConfigFixture.Reset();
        ConfigFixture.UseGeneratedTables();
        string longName = new string('n', 70);
        string scenario =
            "{handshake_split, 123456789, -987654321}.\n" +
            "{expect, 'LoginCommand', [{'LoginKeyA', 1}, {'LoginKeyB', 1}, {'AccountKey', \"tester\"}]}.\n" +
            "{reply, [{'CommonReplyKey', {'$atom', 'LoginStatus1'}}]}.\n" +
            "{expect, 'PlayerInfoCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', " + PlayerTuple() + "}]}.\n" +
            "{push, 'GameEventPush', [{'CommonReplyKey', {1, [{a, 2}, {b, -3}], \"x\"}}]}.\n" +
            "{expect, 'RoleCommand', [{'RoleNameKey', \"" + longName + "\"}, {'RoleKeyA', 1}, {'RoleKeyB', 255}, {'RoleKeyC', -70000}]}.\n" +
            "{reply_plain, [{'CommonReplyKey', {'$atom', 'RoleStatus1'}}]}.\n" +
            "{expect, 'PlayerTextListCommand', []}.\n" +
            "{delay, 300}.\n" +
            "close.\n";
        using (ErlangServer server = new ErlangServer(scenario))
        {
            NetHarness net = new NetHarness(server.port);
            GamePrefs.SetInt("p1001" + Player.BattleSpeedSuffix, 4);
            TextTableManager.GetInstance().SetText(ProtocolLiterals.DefaultNameTextId, "Newcomer");
            GameConnect c = net.OpenReady();
            PortRegistry ports = PortRegistry.get_Instance();

            int logins = 0;
            ports.GetPort<LoginPort>().Access("1", "1", "tester", delegate { logins++; });
            Assert.IsTrue(net.PumpUntil(delegate { return logins == 1; }), "login reply");

            bool loaded = false;
            ports.GetPort<PlayerInfoPort>().Access(delegate { loaded = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return loaded; }), "player reply");
            Player p = PlayerManager.GetInstance().player;
            Assert.AreEqual(new object[] { "p1001", "t1", "t20", "Newcomer" }, new object[] { p.uid, p.name, p.infoTextA, p.infoTextB });
            Assert.AreEqual(2, p.battleSpeedIndex, "a stored index past the table is held at its end");
            Assert.AreEqual(123456789012L, p.exp);
            Assert.AreEqual(5000000000L - 1000, GameUtil.GetServerTimeMs(), "the server clock follows the snapshot");
            Assert.AreEqual(-32, p.attrL);
            CollectionAssert.AreEqual(new[] { 1, 2, 300 }, p.vipTable);

            Assert.IsTrue(net.PumpUntil(delegate { return net.defaults.Count == 1; }), "push");
            ErlKVMessage push = net.defaults[0];
            Assert.AreEqual(ProtocolLiterals.GameEventPush, ((ErlString)push.Get(ProtocolLiterals.CommandKey)).value);
            ErlArray value = (ErlArray)push.Get(ProtocolLiterals.CommonReplyKey);
            Assert.AreEqual("[1,[{a:2,{b:-3],x]", value.GetValueText().Replace("}", ""));

            bool created = false;
            ports.GetPort<RoleCreatePort>().Access(longName, 1, 255, -70000, delegate { created = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return created; }), "role reply");

            int texts = 0;
            ports.GetPort<PlayerTextListPort>().Access(delegate { texts++; });
            net.Frame();
            TestWorld.Advance(ConnectManager.RequestTimeout + RequestDispatcher.CheckInterval);
            // The time-out ends the request for its port, which refuses it in
            // words with a way on; nothing of it reaches the push handler.
            Assert.AreEqual(0, texts);
            Assert.AreEqual(1, net.defaults.Count);
            SystemMessageWindow refusal = TestWorld.Popup<SystemMessageWindow>();
            Assert.IsNotNull(refusal, "the request's refusal");
            Assert.AreEqual(2, refusal.buttonCount, "try again, or go back");

            Assert.IsTrue(net.PumpUntil(delegate { return !c.IsLive(); }), "peer close seen");
            Assert.AreEqual(1, ConnectManager.get_Instance().GetState(net.Host, net.Port));
            Assert.AreEqual("OK", server.Verdict(), server.Output);
        }
    }

    // A client done with its checks may close while the server still sends
    // (a reply, a pushed message, a heartbeat's answer): those sends meet a
    // closed connection and are no fault, and the request the client sent
    // before its close is still read and checked.
    [Test]
    public void SendsAfterTheClientsCloseAreNoFaultAndItsLastRequestIsStillRead()
    {
        string scenario =
            "{handshake, 123456789, -987654321}.\n" +
            "{expect, 'PlayerTextListCommand', []}.\n" +
            // The client sends its second request and closes meanwhile.
            "{delay, 500}.\n" +
            "{reply, [{'CommonReplyKey', []}]}.\n" +
            "{push, 'GameEventPush', [{'CommonReplyKey', 1}]}.\n" +
            "{push, 'GameEventPush', [{'CommonReplyKey', 2}]}.\n" +
            "{expect, 'PlayerInfoCommand', []}.\n" +
            "expect_closed.\n";
        using (ErlangServer server = new ErlangServer(scenario))
        {
            NetHarness net = new NetHarness(server.port);
            net.OpenReady();
            PortRegistry ports = PortRegistry.get_Instance();
            ports.GetPort<PlayerTextListPort>().Access(delegate { });
            ports.GetPort<PlayerInfoPort>().Access(delegate { });
            net.Frame();
            ConnectManager.get_Instance().CloseAll();
            Assert.AreEqual("OK", server.Verdict(), server.Output);
        }
    }
    // A heartbeat that comes while the scenario waits for the close is
    // answered and passed over; any other request there fails the run.
    [TestCase(true, "OK")]
    [TestCase(false, "request_before_close")]
    public void AWaitForTheCloseAnswersAHeartbeatAndRefusesOtherRequests(bool heartbeat, string verdict)
    {
        string scenario =
            "{handshake, 123456789, -987654321}.\n" +
            "{expect, 'PlayerTextListCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', []}]}.\n" +
            "expect_closed.\n";
        using (ErlangServer server = new ErlangServer(scenario))
        {
            NetHarness net = new NetHarness(server.port);
            GameConnect c = net.OpenReady();
            int texts = 0;
            PortRegistry.get_Instance().GetPort<PlayerTextListPort>().Access(delegate { texts++; });
            Assert.IsTrue(net.PumpUntil(delegate { return texts == 1; }), "the list's reply");
            bool answered = false;
            if (heartbeat)
                RequestDispatcher.Instance.Send(c, new ErlKVMessage(ProtocolLiterals.PingCommand), delegate { answered = true; }, null, 5000);
            else
                PortRegistry.get_Instance().GetPort<PlayerInfoPort>().Access(delegate { });
            if (heartbeat) Assert.IsTrue(net.PumpUntil(delegate { return answered; }), "the heartbeat's answer");
            else net.Frame();
            ConnectManager.get_Instance().CloseAll();
            StringAssert.Contains(verdict, server.Verdict() + server.Output);
        }
    }

    // The server's waits are for a hang only: a client that takes its time
    // (a loaded machine, a scene still loading) is no fault, whatever wait
    // the scenario names, and a silence counts from the last exchange, not
    // from when a held-up server came to the step. The client here acts two
    // seconds after its reply, past every wait the scenario names.
    [TestCase("{frame_timeout, 1000}.\n", "{expect, 'PlayerTextListCommand', []}.\n", TestName = "AFrameWaitShorterThanTheClientTakesIsNoFault")]
    [TestCase("", "{expect_within, 1000, 'PlayerTextListCommand', []}.\n", TestName = "AnExpectWithinShorterThanTheClientTakesIsNoFault")]
    [TestCase("", "{delay, 3000}.\n{expect_silence, 1000}.\n{expect, 'PlayerTextListCommand', []}.\n", TestName = "ASilenceAServerCameToLateCountsFromItsLastSend")]
    public void AClientThatTakesItsTimeIsNoFault(string first, string wait)
    {
        string scenario = first +
            "{handshake, 123456789, -987654321}.\n" +
            "{expect, 'PlayerTextListCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', []}]}.\n" +
            wait +
            "{reply, [{'CommonReplyKey', []}]}.\n" +
            "expect_closed.\n";
        using (ErlangServer server = new ErlangServer(scenario))
        {
            NetHarness net = new NetHarness(server.port);
            net.OpenReady();
            PortRegistry ports = PortRegistry.get_Instance();
            int lists = 0;
            ports.GetPort<PlayerTextListPort>().Access(delegate { lists++; });
            Assert.IsTrue(net.PumpUntil(delegate { return lists == 1; }), "the list's reply");
            System.Threading.Thread.Sleep(2000);
            ports.GetPort<PlayerTextListPort>().Access(delegate { lists++; });
            Assert.IsTrue(net.PumpUntil(delegate { return lists == 2; }, 150000), "the late request's reply");
            ConnectManager.get_Instance().CloseAll();
            Assert.AreEqual("OK", server.Verdict(), server.Output);
        }
    }

    // A request inside the silence still fails the run, and one the silence
    // let through is still checked by the step after it.
    [TestCase("{expect_silence, 60000}.\n{expect, 'PlayerInfoCommand', []}.\n", false, "error:{request_during_silence,", TestName = "ARequestInsideTheSilenceFails")]
    [TestCase("{delay, 1500}.\n{expect_silence, 500}.\n{expect, 'MailListCommand', []}.\n", true, "error:{command,", TestName = "ARequestAfterTheSilenceIsCheckedByTheNextStep")]
    public void WhatTheSilenceLetsThroughIsStillChecked(string steps, bool late, string reason)
    {
        string scenario =
            "{handshake, 123456789, -987654321}.\n" +
            "{expect, 'PlayerTextListCommand', []}.\n" +
            "{reply, [{'CommonReplyKey', []}]}.\n" +
            steps +
            "{reply, [{'CommonReplyKey', []}]}.\n" +
            "expect_closed.\n";
        using (ErlangServer server = new ErlangServer(scenario))
        {
            NetHarness net = new NetHarness(server.port);
            GameConnect c = net.OpenReady();
            PortRegistry ports = PortRegistry.get_Instance();
            bool listed = false;
            ports.GetPort<PlayerTextListPort>().Access(delegate { listed = true; });
            Assert.IsTrue(net.PumpUntil(delegate { return listed; }), "the list's reply");
            if (late) System.Threading.Thread.Sleep(1000);
            ports.GetPort<PlayerInfoPort>().Access(delegate { });
            // The server refuses the request and goes, closing the connection.
            Assert.IsTrue(net.PumpUntil(delegate { return !c.IsLive(); }, 150000), "the server's close");
            ConnectManager.get_Instance().CloseAll();
            string verdict = server.Verdict();
            StringAssert.StartsWith("FAIL", verdict, server.Output);
            StringAssert.Contains(reason, verdict, server.Output);
        }
    }
}
