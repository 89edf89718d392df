// The game's facade to the network: installs the driver, opens, tests and
// closes connections by host and port, and sends requests with a reply
// callback through the request dispatcher.
using NuvraEngine;

public class ConnectManager
{
    public const long RequestTimeout = 10000;

    private static ConnectManager instance;

    private GameConnectDriver driver;
    private ConnectPool pool;
    public ReplyCallback defaultReplyCallback;

    public static ConnectManager get_Instance()
    {
        if (instance == null) instance = new ConnectManager();
        return instance;
    }

    public GameConnectDriver Driver { get { return driver; } }
    public ConnectPool Pool { get { return pool; } }

    public void Init(GameObject owner)
    {
        driver = (GameConnectDriver)owner.AddComponent(typeof(GameConnectDriver));
        Attach(driver.Pool);
    }

    // Uses the pool and starts its timers; Init does this with the driver's.
    public void Attach(ConnectPool connections)
    {
        pool = connections;
        pool.StartTimers();
    }

    // Takes what the connections have received so far, outside the frame's
    // own poll: a time-out about to run out calls it first, so a reply that
    // has arrived is handled and the wait it ends is not counted against
    // it. Does nothing before a pool is attached or while one is polling.
    public static void TakeArrived()
    {
        if (instance == null || instance.pool == null) return;
        instance.pool.PollOutside();
    }

    public int GetState(string host, int port)
    {
        GameConnect c = pool.Find(host, port) as GameConnect;
        if (c == null) return 1;
        return c.IsReady() ? 0 : 2;
    }

    public bool IsReady(string host, int port)
    {
        GameConnect c = pool.Find(host, port) as GameConnect;
        return c != null && c.IsReady();
    }

    public Connect Open(string host, int port)
    {
        return pool.GetOrCreate(host, port);
    }

    public Connect Open(string host, int port, System.Action onReady)
    {
        return pool.GetOrCreate(host, port, onReady);
    }

    public void Close(string host, int port) { pool.Close(host, port); }
    public void CloseAll() { pool.CloseAll(); }

    public long GetRoundTrip(string host, int port)
    {
        Connect c = pool.Find(host, port);
        return c == null ? 0 : c.RoundTrip;
    }

    public void Heartbeat() { pool.Heartbeat(); }

    public void Send(string host, int port, ErlKVMessage message, ReplyCallback callback, object argument)
    {
        Send(host, port, message, callback, null, argument);
    }

    // False when the connection was not ready: nothing was sent, and the
    // controller's lost-connection handling has been told, unless its
    // silent reconnection is still making the connection (that is no new
    // loss; the reconnection watches its own connection).
    public bool Send(string host, int port, ErlKVMessage message, ReplyCallback callback, RequestFailedCallback failed, object argument)
    {
        GameConnect c = pool.GetOrCreate(host, port) as GameConnect;
        if (c != null && c.IsReady())
        {
            RequestDispatcher.Instance.Send(c, message, callback ?? defaultReplyCallback, failed, argument, RequestTimeout);
            return true;
        }
        EngineLog.PrintMessage(ProtocolLiterals.NotReadyLine + (c == null ? 1 : 2));
        GameController controller = GameController.instance;
        if (controller != null && !controller.ReconnectionConnecting) controller.HandleDisconnect(true);
        return false;
    }
}
