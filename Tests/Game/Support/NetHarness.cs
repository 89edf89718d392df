// A game connection pool driven the way the frame loop drives it, against a
// real loopback peer, with the game clock under the test's control.
using System;
using System.Diagnostics;
using System.Threading;

public sealed class NetHarness
{
    public readonly GameConnectPool pool = new GameConnectPool();
    public readonly RecordingController controller = new RecordingController();
    public readonly System.Collections.Generic.List<ErlKVMessage> defaults = new System.Collections.Generic.List<ErlKVMessage>();

    public NetHarness(int port)
    {
        TestWorld.Reset();
        GameController.instance = controller;
        ServerInfoManager.GetInstance().currentServer = new Json_ServerInfo { serverId = "1", name = "test", host = "127.0.0.1", port = port };
        ConnectManager.get_Instance().Attach(pool);
        RequestDispatcher.Instance.defaultCallback = delegate(Connect c, ErlKVMessage m)
        {
            defaults.Add(m);
            PushDispatcher.get_Instance().OnPush(c, m);
        };
    }

    public string Host { get { return ServerInfoManager.GetInstance().currentServer.host; } }
    public int Port { get { return ServerInfoManager.GetInstance().currentServer.port; } }

    // One frame of the game loop.
    public void Frame()
    {
        pool.Poll();
        TimerManager.get_Instance().Update();
    }

    // Runs frames until the condition holds; false after the wall-time bound.
    public bool PumpUntil(Func<bool> condition, int boundMs = 60000)
    {
        Stopwatch w = Stopwatch.StartNew();
        while (!condition())
        {
            if (w.ElapsedMilliseconds > boundMs) return false;
            Frame();
            Thread.Sleep(1);
        }
        return true;
    }

    public GameConnect OpenReady()
    {
        bool ready = false;
        GameConnect c = (GameConnect)ConnectManager.get_Instance().Open(Host, Port, delegate { ready = true; });
        if (!PumpUntil(delegate { return ready; })) throw new TimeoutException("handshake not seen");
        return c;
    }
}
