// The handler of every game connection: stamps requests with serials,
// matches replies to them by connection and serial, hands every other
// message (pushes) to the default callback, and ends every request for its
// owner: a request sent with a failure callback hears of its time-out or of
// a reply that could not be read there; one sent without gets the default
// callback's time-out notice as before.
using System.Collections.Generic;

public class RequestDispatcher : ConnectHandler
{
    public const long CheckInterval = 5000;

    private static RequestDispatcher instance;

    public ReplyCallback defaultCallback;
    private Timer timeoutTimer;
    private readonly List<PendingRequest> pending = new List<PendingRequest>();

    public static RequestDispatcher Instance
    {
        get
        {
            if (instance == null) instance = new RequestDispatcher();
            return instance;
        }
    }

    public int PendingCount { get { return pending.Count; } }

    // The pending requests that wait for a reply to read (those sent
    // without a callback only wait for their time-out to leave the list).
    public int RepliesAwaited
    {
        get
        {
            int n = 0;
            foreach (PendingRequest p in pending)
                if (p.callback != null) n++;
            return n;
        }
    }

    // The commands whose replies are still awaited, oldest first.
    public string DescribePending()
    {
        List<string> names = new List<string>();
        foreach (PendingRequest p in pending) names.Add(p.command ?? "?");
        return names.Count == 0 ? "none" : string.Join(", ", names.ToArray());
    }

    public void Send(GameConnect connection, ErlKVMessage message, ReplyCallback callback, object argument, long timeout)
    {
        Send(connection, message, callback, null, argument, timeout);
    }

    public void Send(GameConnect connection, ErlKVMessage message, ReplyCallback callback, RequestFailedCallback failed, object argument, long timeout)
    {
        ByteBuffer buffer = new ByteBuffer();
        message.Encode(buffer);
        PendingRequest p = new PendingRequest();
        p.connection = connection;
        p.callback = callback;
        p.argument = argument;
        p.serial = message.GetSerial();
        p.command = message.Command;
        p.failed = failed;
        // A request's time-out is real time: a run whose game clock follows
        // its frames must not count a slow reply as lost.
        p.expiry = TimeKit.MonotonicMs + timeout;
        pending.Add(p);
        connection.SendFrame(buffer, 1, 1, 1, 1);
        // Logout clears the game timers; the check must outlive that.
        if (timeoutTimer == null || timeoutTimer.IsFinished())
        {
            timeoutTimer = TimerManager.get_Instance().CreateTimer(CheckInterval);
            timeoutTimer.SetOnTick(CheckTimeouts);
            timeoutTimer.Start();
        }
    }

    public override void OnMessage(Connect connection, ErlKVMessage message)
    {
        string command = message.Command;
        if (command == ProtocolLiterals.ReplyCommand || command == ProtocolLiterals.ReplyCommandAlt)
        {
            int serial = message.GetSerial();
            // Serial 0 is also what a reply without one reads as.
            if (serial == 0) return;
            PendingRequest p = TakePending(connection, serial);
            // A late reply (its request already failed) or a serial never
            // issued: its request, if any, ends by its own time-out.
            if (p == null) Log.Debug("reply with serial " + serial + " matches no request, dropped");
            else if (p.callback != null) p.callback(connection, message);
            return;
        }
        message.Put(ProtocolLiterals.CommandKey, new ErlString(command));
        if (defaultCallback != null) defaultCallback(connection, message);
    }

    public PendingRequest TakePending(int serial)
    {
        return TakePending(null, serial);
    }

    // The first pending request with the serial sent on the connection (any
    // connection when null), removed from the list.
    public PendingRequest TakePending(Connect connection, int serial)
    {
        for (int i = 0; i < pending.Count; i++)
        {
            PendingRequest p = pending[i];
            if (p.serial == serial && (connection == null || p.connection == connection))
            {
                pending.RemoveAt(i);
                return p;
            }
        }
        return null;
    }

    public void CheckTimeouts()
    {
        long now = TimeKit.MonotonicMs;
        // A reply that has arrived but not yet been read ends its request:
        // the time-out counts to the reply's arrival, not to the frame that
        // reads it.
        foreach (PendingRequest p in pending)
            if (p.expiry <= now)
            {
                ConnectManager.TakeArrived();
                break;
            }
        List<PendingRequest> expired = new List<PendingRequest>();
        lock (pending)
        {
            foreach (PendingRequest p in pending.ToArray())
            {
                if (p.expiry > now) continue;
                pending.Remove(p);
                if (p.callback != null || p.failed != null) expired.Add(p);
            }
        }
        foreach (PendingRequest p in expired)
            Fail(p, new RequestFailure(RequestFailure.Kind.TimedOut, p.command, "no reply within its time limit"));
    }

    // Ends the request sent on the connection with the serial whose reply
    // could not be read; false when no such request waits (a push, or a
    // reply too damaged to name its request: that one ends by time-out).
    public bool FailUnreadable(Connect connection, int serial, string reason)
    {
        if (serial == 0) return false;
        PendingRequest p = TakePending(connection, serial);
        if (p == null) return false;
        Fail(p, new RequestFailure(RequestFailure.Kind.Unreadable, p.command, reason));
        return true;
    }

    // The connection is closed: the requests sent on it with a failure
    // callback end now, as lost with it; the others run out by time-out.
    public void EndRequestsOf(Connect connection)
    {
        List<PendingRequest> lost = new List<PendingRequest>();
        lock (pending)
        {
            foreach (PendingRequest p in pending.ToArray())
                if (p.connection == connection && p.failed != null)
                {
                    pending.Remove(p);
                    lost.Add(p);
                }
        }
        foreach (PendingRequest p in lost)
            Fail(p, new RequestFailure(RequestFailure.Kind.ConnectionLost, p.command, "its connection was closed"));
    }

    private void Fail(PendingRequest p, RequestFailure failure)
    {
        Log.Debug("request ended: " + failure);
        if (p.failed != null) p.failed(p.connection, failure);
        else if (p.callback != null && defaultCallback != null)
            defaultCallback(p.connection, new ErlKVMessage(ProtocolLiterals.TimeoutCommand));
    }

    public void ClearPending()
    {
        lock (pending) pending.Clear();
    }
}
