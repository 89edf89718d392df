// Game connection framing against a loopback peer that plays hand-written
// bytes: splits, joins, bad checksums, bad lengths, closes and stalls.
using NUnit.Framework;

[TestFixture]
public class GameConnectTests
{
    private const string Handshake = "00 00 00 00 00 01 00 00 00 02";
    private const string Frame5 = "00 09 01 01 70 01 6B 00 02 61 05";
    private const string Frame6 = "00 09 01 01 70 01 6B 00 02 61 06";
    private const string Frame7 = "00 09 01 01 70 01 6B 00 02 61 07";

    private LoopbackPeer peer;
    private NetHarness net;

    [SetUp]
    public void SetUp()
    {
        peer = new LoopbackPeer();
        net = new NetHarness(peer.Port);
    }

    [TearDown]
    public void TearDown()
    {
        ConnectManager.get_Instance().CloseAll();
        peer.Dispose();
    }

    private int Value(int i)
    {
        return ((ErlByte)net.defaults[i].Get("k")).value;
    }

    // A burst many times the receive buffer, sent at once, while the client
    // takes a bounded number of frames a poll: every frame arrives, without the stream
    // standing still (a buffer shrunk below the window the connection
    // opened with drops what the peer sent, and the peer's resends back
    // off for seconds).
    [Test]
    public void ABurstFarLargerThanTheReceiveBufferArrivesWhole()
    {
        const int Frames = 20000;
        System.Text.StringBuilder burst = new System.Text.StringBuilder(Handshake);
        for (int i = 0; i < Frames; i++) burst.Append(' ').Append(Frame5);
        GameConnect c = (GameConnect)ConnectManager.get_Instance().Open(net.Host, net.Port);
        Assert.IsTrue(net.PumpUntil(delegate { return c.IsConnected(); }));
        peer.Send(burst.ToString());
        System.Diagnostics.Stopwatch still = System.Diagnostics.Stopwatch.StartNew();
        int last = 0;
        while (net.defaults.Count < Frames)
        {
            net.Frame();
            if (net.defaults.Count != last)
            {
                last = net.defaults.Count;
                still.Restart();
            }
            else if (still.ElapsedMilliseconds > 20000)
                Assert.Fail(last + " of " + Frames + " frames, none for 20 s (" + c.DescribeReceive() + ")");
        }
        Assert.AreEqual(5, Value(Frames - 1));
    }

    private sealed class CountingHandler : ConnectHandler
    {
        public int frames;
        public int lastByte = -1;

        public override void OnData(Connect connection, ByteBuffer frame)
        {
            frames++;
            lastByte = frame.GetArray()[frame.Top - 1];
        }
    }

    // The plain connection, whose lengths take one to four bytes, under the
    // same burst, a frame a poll; and one frame's two-byte length and body
    // sent a byte at a time.
    [Test]
    public void APlainConnectionTakesABurstFarLargerThanTheReceiveBufferWhole()
    {
        const int Frames = 20000;
        System.Text.StringBuilder burst = new System.Text.StringBuilder("40 09 00 00 00 00 00 00 00 00 01");
        for (int i = 1; i < Frames; i++) burst.Append(" 40 09 00 00 00 00 00 00 00 00 02");
        CountingHandler counted = new CountingHandler();
        Connect c = new Connect();
        c.Handler = counted;
        c.Open(net.Host, net.Port);
        Assert.IsTrue(net.PumpUntil(delegate { return c.IsConnected(); }));
        peer.Send(burst.ToString());
        System.Diagnostics.Stopwatch still = System.Diagnostics.Stopwatch.StartNew();
        int last = 0;
        while (counted.frames < Frames)
        {
            c.Receive();
            if (counted.frames != last)
            {
                last = counted.frames;
                still.Restart();
            }
            else if (still.ElapsedMilliseconds > 20000)
                Assert.Fail(last + " of " + Frames + " frames, none for 20 s");
        }
        Assert.AreEqual(2, counted.lastByte);
        peer.SendByteByByte("40 03 00 00 07");
        Assert.IsTrue(net.PumpUntil(delegate { c.Receive(); return counted.frames == Frames + 1; }));
        Assert.AreEqual(7, counted.lastByte);
        c.Close();
    }

    [Test]
    public void SplitHandshakeJoinedFramesAndByteByByteFrame()
    {
        peer.Send(Handshake.Substring(0, 17));
        GameConnect c = (GameConnect)ConnectManager.get_Instance().Open(net.Host, net.Port);
        Assert.IsFalse(net.PumpUntil(delegate { return c.HandshakeDone; }, 150));
        peer.Send(Handshake.Substring(18));
        Assert.IsTrue(net.PumpUntil(delegate { return c.HandshakeDone; }));
        // Both frames in the socket before the poll: one poll takes both.
        peer.Send(Frame5 + " " + Frame6);
        Assert.IsTrue(WaitUnread(c, 22), c.DescribeReceive());
        net.Frame();
        Assert.AreEqual(2, net.defaults.Count, "frames that arrived together are taken in one poll");
        peer.SendByteByByte(Frame7);
        Assert.IsTrue(net.PumpUntil(delegate { return net.defaults.Count >= 3; }));
        CollectionAssert.AreEqual(new[] { 5, 6, 7 }, new[] { Value(0), Value(1), Value(2) });
        Assert.AreEqual("p", net.defaults[0].Command);
    }

    // Waits, without reading, until the socket holds the bytes the peer sent.
    private static bool WaitUnread(Connect c, int bytes)
    {
        System.Diagnostics.Stopwatch w = System.Diagnostics.Stopwatch.StartNew();
        while (c.Unread < bytes)
        {
            if (w.ElapsedMilliseconds > 60000) return false;
            System.Threading.Thread.Sleep(1);
        }
        return true;
    }

    private static string FrameOf(int value)
    {
        return "00 09 01 01 70 01 6B 00 02 61 " + value.ToString("X2");
    }

    // A flood far past what one poll takes: the first poll takes many but
    // not all, and the rest follow on later polls, none lost, in order.
    [Test]
    public void AFloodIsTakenOverSeveralPollsWholeAndInOrder()
    {
        const int Frames = 700;
        peer.Send(Handshake);
        GameConnect c = net.OpenReady();
        System.Text.StringBuilder flood = new System.Text.StringBuilder();
        for (int i = 0; i < Frames; i++) flood.Append(' ').Append(FrameOf(i % 100));
        peer.Send(flood.ToString().Trim());
        Assert.IsTrue(WaitUnread(c, Frames * 11), c.DescribeReceive());
        net.Frame();
        int first = net.defaults.Count;
        Assert.Greater(first, 1, "one poll takes more than one message");
        Assert.Less(first, Frames, "one poll stops short of a flood");
        Assert.IsTrue(net.PumpUntil(delegate { return net.defaults.Count >= Frames; }), c.DescribeReceive());
        Assert.AreEqual(Frames, net.defaults.Count);
        for (int i = 0; i < Frames; i++) Assert.AreEqual(i % 100, Value(i), "message " + i);
    }

    private static string ReplyTo(int serial)
    {
        ByteBuffer body = new ByteBuffer();
        body.WriteByte(1);
        body.WriteBytes(new byte[] { (byte)'r' });
        body.WriteByte(0);
        ((ErlEncodable)new ErlInt(serial)).Encode(body);
        ByteBuffer frame = new ByteBuffer();
        frame.WriteShort(body.Top + 1);
        frame.WriteByte(1);
        frame.WriteBytes(body.GetArray(), 0, body.Top);
        return TestWorld.Hex(frame);
    }

    // A reply that is in the socket when a time-out runs out ends its
    // request: the wait mask's count and the dispatcher's check both read
    // what has arrived before they call the connection lost.
    [Test]
    public void AReplyThatArrivedBeforeTheTimeOutIsTakenAndNothingIsLost()
    {
        peer.Send(Handshake);
        GameConnect c = net.OpenReady();
        RecordingMaskWindow mask = RecordingMaskWindow.Install();
        int replies = 0;
        ErlKVMessage waited = new ErlKVMessage("q");
        MaskWindow.ShowWaiting();
        ConnectManager.get_Instance().Send(net.Host, net.Port, waited, delegate { replies++; MaskWindow.HideWaiting(); }, null);
        string reply = ReplyTo(waited.GetSerial());
        peer.Send(reply);
        Assert.IsTrue(WaitUnread(c, reply.Replace(" ", "").Length / 2), c.DescribeReceive());
        // One slow frame longer than the whole wait.
        mask.Tick(MaskWindow.RequestTimeout + 1f);
        Assert.AreEqual(1, replies);
        Assert.IsFalse(mask.waitActive);
        Assert.AreEqual(0, net.controller.disconnects);

        ErlKVMessage expiring = new ErlKVMessage("q");
        ConnectManager.get_Instance().Send(net.Host, net.Port, expiring, delegate { replies++; }, null);
        reply = ReplyTo(expiring.GetSerial());
        peer.Send(reply);
        Assert.IsTrue(WaitUnread(c, reply.Replace(" ", "").Length / 2), c.DescribeReceive());
        TestWorld.Advance(ConnectManager.RequestTimeout + RequestDispatcher.CheckInterval);
        Assert.AreEqual(2, replies);
        Assert.AreEqual(0, net.defaults.Count, "no time-out notice");
        Assert.AreEqual(0, RequestDispatcher.Instance.PendingCount);
    }

    // A run whose game clock follows its frames (a virtual clock on a
    // loaded machine) sees game time run ahead of real time: neither the
    // wait mask nor the dispatcher calls a request lost before real time
    // has passed its time-out.
    [Test]
    public void GameTimeAheadOfRealTimeLosesNoRequest()
    {
        peer.Send(Handshake);
        GameConnect c = net.OpenReady();
        RecordingMaskWindow mask = RecordingMaskWindow.Install();
        long gameMs = TimeKit.NowMs;
        TimeKit.SetGameClock(delegate { return gameMs; });
        int replies = 0;
        ErlKVMessage waited = new ErlKVMessage("q");
        MaskWindow.ShowWaiting();
        ConnectManager.get_Instance().Send(net.Host, net.Port, waited, delegate { replies++; MaskWindow.HideWaiting(); }, null);
        gameMs += ConnectManager.RequestTimeout + RequestDispatcher.CheckInterval;
        mask.Tick(MaskWindow.RequestTimeout + 1f);
        TimerManager.get_Instance().Update();
        Assert.AreEqual(0, net.controller.disconnects);
        Assert.AreEqual(0, net.defaults.Count, "no time-out notice");
        Assert.IsTrue(mask.waitActive);

        peer.Send(ReplyTo(waited.GetSerial()));
        Assert.IsTrue(net.PumpUntil(delegate { return replies == 1; }), c.DescribeReceive());
        Assert.IsFalse(mask.waitActive);

        // A request the peer leaves unanswered is lost once real time has
        // passed its time-out as well.
        ConnectManager.get_Instance().Send(net.Host, net.Port, new ErlKVMessage("q"), delegate { replies++; }, null);
        gameMs += ConnectManager.RequestTimeout + RequestDispatcher.CheckInterval;
        TestWorld.Advance(ConnectManager.RequestTimeout + RequestDispatcher.CheckInterval);
        Assert.AreEqual(1, replies);
        Assert.AreEqual(ProtocolLiterals.TimeoutCommand, net.defaults[0].Command);
    }

    [TestCase("00 0D 05 00 00 00 00 01 70 01 6B 00 02 61 05", "print:checksum mismatch", TestName = "WrongChecksum")]
    [TestCase("00 09 01 01 70 01 6B 00 02 83 77", "print:malformed message", TestName = "UnknownTag")]
    [TestCase("00 07 01 01 70 01 6B 00 02", "print:malformed message", TestName = "ValueCutShort")]
    public void BadFrameIsDroppedAndTheNextIsRead(string bad, string line)
    {
        peer.Send(Handshake);
        GameConnect c = net.OpenReady();
        peer.Send(bad + " " + Frame6);
        Assert.IsTrue(net.PumpUntil(delegate { return net.defaults.Count >= 1; }));
        Assert.AreEqual(6, Value(0));
        Assert.AreEqual(1, TestWorld.sink.Count(line));
        Assert.IsTrue(c.IsReady());
    }

    [Test]
    public void ZeroLengthClosesTheConnectionAndShowsOneWindow()
    {
        peer.Send(Handshake);
        GameConnect c = net.OpenReady();
        peer.Send("00 00 " + Frame5 + " 00 00");
        Assert.IsTrue(net.PumpUntil(delegate { return !c.IsLive(); }));
        for (int i = 0; i < 5; i++) net.Frame();
        SystemMessageWindow w = TestWorld.Popup<SystemMessageWindow>();
        Assert.AreEqual(1, TestWorld.Windows.Count);
        Assert.AreEqual(TextTableManager.MissingMarker + ProtocolLiterals.PollFailureTextId, w.text);
        TestWorld.Press(w, 0);
        Assert.AreEqual(1, net.controller.loginResets);
        Assert.AreEqual(0, net.pool.Connects.Count);
    }

    [Test]
    public void AbruptCloseIsSeenAndTheRequestTimesOut()
    {
        peer.Send(Handshake);
        GameConnect c = net.OpenReady();
        int replies = 0;
        ConnectManager.get_Instance().Send(net.Host, net.Port, new ErlKVMessage("q"), delegate { replies++; }, null);
        peer.Close();
        Assert.IsTrue(net.PumpUntil(delegate { return !c.IsLive(); }));
        Assert.AreEqual(1, ConnectManager.get_Instance().GetState(net.Host, net.Port));
        TestWorld.Advance(ConnectManager.RequestTimeout);
        TestWorld.Advance(RequestDispatcher.CheckInterval);
        Assert.AreEqual(0, replies);
        Assert.AreEqual(ProtocolLiterals.TimeoutCommand, net.defaults[0].Command);
    }

    [Test]
    public void PeerThatStopsReadingEndsInDisconnectHandling()
    {
        peer.Send(Handshake);
        GameConnect c = (GameConnect)ConnectManager.get_Instance().Open(net.Host, net.Port);
        c.sendTimeoutMs = 100;
        Assert.IsTrue(net.PumpUntil(delegate { return c.IsReady(); }));
        ErlKVMessage big = new ErlKVMessage("big");
        big.Put("s", new ErlString(new string('x', 60000)));
        // The sends that fit the socket buffers cost only encoding and
        // copying, which a loaded machine can stretch at will; what the send
        // timeout bounds is the one send that blocks on the full buffers. It
        // must end well before the default timeout would have let it go.
        long slowest = 0;
        for (int i = 0; i < 1000 && net.controller.disconnects == 0; i++)
        {
            System.Diagnostics.Stopwatch w = System.Diagnostics.Stopwatch.StartNew();
            ConnectManager.get_Instance().Send(net.Host, net.Port, big, null, null);
            slowest = System.Math.Max(slowest, w.ElapsedMilliseconds);
        }
        Assert.AreEqual(1, net.controller.disconnects);
        Assert.IsFalse(c.IsLive());
        Assert.Less(slowest, Connect.DefaultSendTimeoutMs);
    }

    [Test]
    public void SilentPeerIsClosedByTheIdleCheck()
    {
        peer.Send(Handshake);
        GameConnect c = net.OpenReady();
        TestWorld.Advance(150000);
        net.Frame();
        Assert.IsTrue(c.IsReady(), "idle time counts received data only");
        TestWorld.Advance(30000);
        TestWorld.Advance(30000);
        Assert.IsFalse(c.IsLive());
    }

    [Test]
    public void HeartbeatSurvivesClearingTheTimers()
    {
        peer.Send(Handshake);
        GameConnect c = net.OpenReady();
        TimerManager.get_Instance().ClearAll();
        net.Frame();
        TestWorld.Advance(ConnectPool.HeartbeatInterval);
        Assert.AreEqual(1, RequestDispatcher.Instance.PendingCount);
        Assert.AreEqual(TestWorld.now, c.PingSentAt);
        TimerManager.get_Instance().ClearAll();
        TestWorld.Advance(GameConnectPool.PingTimeout);
        net.Frame();
        ConnectManager.get_Instance().Send(net.Host, net.Port, new ErlKVMessage("q"), delegate { }, null);
        TestWorld.Advance(RequestDispatcher.CheckInterval);
        Assert.AreEqual(ProtocolLiterals.TimeoutCommand, net.defaults[0].Command, "time-out check came back");
    }

    [Test]
    public void OneConnectionPerHostAndPort()
    {
        peer.Send(Handshake);
        Connect first = ConnectManager.get_Instance().Open(net.Host, net.Port);
        Assert.AreEqual(2, ConnectManager.get_Instance().GetState(net.Host, net.Port));
        ConnectManager.get_Instance().Send(net.Host, net.Port, new ErlKVMessage("q"), null, null);
        Assert.AreSame(first, ConnectManager.get_Instance().Open(net.Host, net.Port));
        Assert.AreEqual(1, net.pool.Connects.Count);
        Assert.AreEqual(1, net.controller.disconnects);
        Assert.AreEqual(1, TestWorld.sink.Count("print:" + ProtocolLiterals.NotReadyLine));
    }
}
