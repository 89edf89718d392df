// The live connections of the client, one per host and port, with their
// per-frame polling, heartbeat and idle check. The driver component owns one
// and calls Poll from its Update; keeping the logic here lets it run without
// the engine.
using System;
using System.Collections.Generic;

public class ConnectPool
{
    public const long HeartbeatInterval = 20000;
    public const long IdleCheckInterval = 30000;

    protected readonly List<Connect> connects = new List<Connect>();
    private Timer heartbeatTimer;
    private Timer idleTimer;
    private bool timersStarted;
    private bool failureShown;

    public List<Connect> Connects { get { return connects; } }

    public void StartTimers()
    {
        timersStarted = true;
        heartbeatTimer = TimerManager.get_Instance().CreateTimer(HeartbeatInterval);
        heartbeatTimer.SetOnTick(Heartbeat);
        heartbeatTimer.Start();
        idleTimer = TimerManager.get_Instance().CreateTimer(IdleCheckInterval);
        idleTimer.SetOnTick(CheckIdle);
        idleTimer.Start();
    }

    // Clearing the game timers at logout also ends these; they run for the
    // life of the process, so they come back.
    private void KeepTimers()
    {
        if (timersStarted && (heartbeatTimer.IsFinished() || idleTimer.IsFinished()))
        {
            TimerManager.get_Instance().RemoveTimer(heartbeatTimer);
            TimerManager.get_Instance().RemoveTimer(idleTimer);
            StartTimers();
        }
    }

    private Connect[] Snapshot()
    {
        return connects.ToArray();
    }

    // Polls every connection once, last to first. A broken stream stops this
    // frame's polling, is logged and shown once (until the player confirms
    // it), and its connection is closed so the failure does not repeat every
    // frame; any other failure is logged and polling goes on.
    private bool polling;

    // A poll asked for from inside the game's callbacks (a time-out's check);
    // skipped when it would run inside the frame's own poll.
    public void PollOutside()
    {
        if (polling) return;
        Poll();
    }

    public void Poll()
    {
        if (polling) return;
        polling = true;
        try
        {
            PollAll();
        }
        finally
        {
            polling = false;
        }
    }

    private void PollAll()
    {
        KeepTimers();
        Connect[] all = Snapshot();
        for (int i = all.Length - 1; i >= 0; i--)
        {
            try
            {
                all[i].Receive();
            }
            catch (Exception e)
            {
                EngineLog.LogWarning(e.ToString());
                // Only a broken stream is a lost connection. Anything else
                // came from a reader of one message, which refuses that
                // message alone: the session stays.
                if (!(e is ConnectionProtocolException || e is System.Net.Sockets.SocketException)) continue;
                all[i].Close();
                connects.Remove(all[i]);
                ShowFailure();
                return;
            }
        }
    }

    private void ShowFailure()
    {
        if (failureShown) return;
        failureShown = true;
        SystemMessageWindow.Show(TextTableManager.GetInstance().GetText(ProtocolLiterals.PollFailureTextId), OnFailureConfirmed);
    }

    private void OnFailureConfirmed(MessageHandle answer)
    {
        failureShown = false;
        if (GameController.instance != null) GameController.instance.BackToLogin();
    }

    // The live connection for host and port, or null. Dead ones met on the
    // way are closed and dropped; one still connecting counts as live, so a
    // second connect to the same place is never started.
    public Connect Find(string host, int port)
    {
        Connect[] all = Snapshot();
        for (int i = all.Length - 1; i >= 0; i--)
        {
            Connect c = all[i];
            if (!c.IsLive())
            {
                c.Close();
                connects.Remove(c);
            }
            else if (c.Matches(host, port)) return c;
        }
        return null;
    }

    public Connect GetOrCreate(string host, int port)
    {
        Connect c = Find(host, port);
        if (c != null) return c;
        c = CreateConnect(host, port);
        connects.Add(c);
        return c;
    }

    // onReady runs at once for a connection that is ready, else when its
    // handshake completes.
    public Connect GetOrCreate(string host, int port, Action onReady)
    {
        Connect c = Find(host, port);
        if (c != null)
        {
            if (onReady != null)
            {
                GameConnect g = c as GameConnect;
                if (g == null ? c.IsConnected() : g.IsReady()) onReady();
                else c.OnReady = c.OnReady + onReady;
            }
            return c;
        }
        c = CreateConnect(host, port);
        c.OnReady = onReady;
        connects.Add(c);
        return c;
    }

    public void Remove(Connect c)
    {
        connects.Remove(c);
    }

    public void Close(string host, int port)
    {
        Connect[] all = Snapshot();
        for (int i = all.Length - 1; i >= 0; i--)
        {
            Connect c = all[i];
            if (!c.IsLive() || c.Matches(host, port))
            {
                c.Close();
                connects.Remove(c);
            }
        }
    }

    public void CloseAll()
    {
        foreach (Connect c in Snapshot()) c.Close();
        connects.Clear();
    }

    public void CheckIdle()
    {
        long now = TimeKit.NowMs;
        Connect[] all = Snapshot();
        for (int i = all.Length - 1; i >= 0; i--)
        {
            Connect c = all[i];
            if (c.IsConnected() && c.LastReceive + c.IdleTimeout <= now)
            {
                c.Close();
                connects.Remove(c);
            }
        }
    }

    public virtual void Heartbeat()
    {
        long now = TimeKit.NowMs;
        Connect[] all = Snapshot();
        for (int i = all.Length - 1; i >= 0; i--)
        {
            Connect c = all[i];
            if (!c.IsConnected()) continue;
            if (c.PingSentAt == 0)
            {
                c.PingSentAt = now;
                c.Send(new ByteBuffer(new byte[] { 0, 1, 1 }));
            }
            else
            {
                c.RoundTrip = now - c.PingSentAt;
            }
        }
    }

    public virtual Connect CreateConnect(string host, int port)
    {
        Connect c = new Connect();
        c.Open(host, port);
        return c;
    }
}
